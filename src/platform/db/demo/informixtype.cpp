/*
 * Turns a declared SQL column type such as "DECIMAL(10,2)" or "DATETIME YEAR TO FRACTION(3)" into
 * an InformixType, and derives from it the storage class, ADO type, defined size and the numeric
 * column type and length codes. parse trims the text and strips matching quotes, then reads it
 * through a Reader that keeps only significant tokens. It maps the first word through the names
 * table and then reads either date-time field qualifiers or a parenthesised "(n, m)" pair. The
 * other methods only read the fields parse sets. columnLength packs several of them into one
 * integer, and an interval's definedSize takes its digit count back out of that integer.
 */
#include "platform/db/demo/informixtype.h"

#include "platform/db/adotype.h"
#include "platform/db/demo/sqltokenizer.h"

#include <optional>
#include <vector>

namespace demo {

namespace {

using Base = InformixType::Base;

// One spelling of a type keyword and the base type it stands for; several spellings may share a
// base.
struct Name {
    const char *word;
    Base base;
};

// Looked up by parse with a full scan, so a word that matches no entry leaves the base of a
// default-constructed type.
constexpr Name names[] = {
    {"CHAR", Base::Char},         {"CHARACTER", Base::Char},      {"NCHAR", Base::NChar},
    {"VARCHAR", Base::VarChar},   {"NVARCHAR", Base::NVarChar},   {"LVARCHAR", Base::LVarChar},
    {"TEXT", Base::Text},         {"CLOB", Base::Clob},           {"BYTE", Base::Byte},
    {"BLOB", Base::Blob},         {"VARBINARY", Base::VarBinary}, {"SMALLINT", Base::SmallInt},
    {"TINYINT", Base::TinyInt},   {"INT", Base::Integer},         {"INTEGER", Base::Integer},
    {"BIGINT", Base::BigInt},     {"INT8", Base::Int8},           {"SERIAL", Base::Serial},
    {"SERIAL8", Base::Serial8},   {"BIGSERIAL", Base::BigSerial}, {"SMALLFLOAT", Base::SmallFloat},
    {"REAL", Base::SmallFloat},   {"FLOAT", Base::Float},         {"DOUBLE", Base::Float},
    {"DECIMAL", Base::Decimal},   {"DEC", Base::Decimal},         {"NUMERIC", Base::Decimal},
    {"MONEY", Base::Money},       {"DATE", Base::Date},           {"DATETIME", Base::DateTime},
    {"INTERVAL", Base::Interval}, {"BOOLEAN", Base::Boolean},     {"BIT", Base::Boolean},
    {"UNIQUEIDENTIFIER", Base::UniqueIdentifier},
};

// Maps a date-time qualifier word to its field code, or -1 for any other token. FRACTION maps to
// Second + 3, the code for three fraction digits, which parse replaces when a precision is given.
int fieldCode(const Token &token)
{
    static constexpr struct {
        const char *word;
        int code;
    } fields[] = {{"YEAR", InformixType::Year},     {"MONTH", InformixType::Month},
                  {"DAY", InformixType::Day},       {"HOUR", InformixType::Hour},
                  {"MINUTE", InformixType::Minute}, {"SECOND", InformixType::Second},
                  {"FRACTION", InformixType::Second + 3}};
    for (const auto &field : fields) {
        if (token.isWord(QLatin1StringView(field.word)))
            return field.code;
    }
    return -1;
}

// Digits a date-time field takes; FRACTION(n) takes n.
int fieldDigits(int field)
{
    if (field == InformixType::Year)
        return 4;
    if (field > InformixType::Second)
        return field - InformixType::Second;
    return 2;
}

// A forward-only cursor over the significant tokens of a declaration; peek and next return null at
// the end, and takeWord and takeSymbol consume a token only when it matches.
class Reader {
public:
    explicit Reader(QStringView text)
    {
        for (Token &token : SqlTokenizer::tokenize(text.toString())) {
            if (token.significant())
                tokens_.push_back(std::move(token));
        }
    }
    const Token *peek() const { return index_ < tokens_.size() ? &tokens_[index_] : nullptr; }
    const Token *next() { return index_ < tokens_.size() ? &tokens_[index_++] : nullptr; }
    bool takeWord(QLatin1StringView word)
    {
        if (peek() && peek()->isWord(word)) {
            ++index_;
            return true;
        }
        return false;
    }
    bool takeSymbol(QLatin1StringView symbol)
    {
        if (peek() && peek()->isSymbol(symbol)) {
            ++index_;
            return true;
        }
        return false;
    }
    // "(n)" or "(n, m)"; absent numbers stay -1.
    void numbers(int *first, int *second)
    {
        if (!takeSymbol(QLatin1StringView("(")))
            return;
        if (peek() && peek()->kind == Token::Kind::Number)
            *first = next()->text.toInt();
        if (takeSymbol(QLatin1StringView(",")) && peek() && peek()->kind == Token::Kind::Number)
            *second = next()->text.toInt();
        takeSymbol(QLatin1StringView(")"));
    }

private:
    std::vector<Token> tokens_;
    size_t index_ = 0;
};

} // namespace

// Never throws: text the tokenizer rejects, or an empty declaration, yields the
// default-constructed type.
InformixType InformixType::parse(QStringView declared)
{
    InformixType type;
    // A type name that holds keywords may be quoted in a schema script.
    declared = declared.trimmed();
    // For example "'CHAR(10)'" becomes CHAR(10); a lone quote or mismatched quotes are left alone.
    if (declared.size() >= 2 && (declared.front() == u'"' || declared.front() == u'\'')
        && declared.back() == declared.front())
        declared = declared.mid(1, declared.size() - 2);
    std::optional<Reader> reader;
    try {
        reader.emplace(declared);
    } catch (...) {
        return type;
    }
    const Token *word = reader->next();
    if (!word)
        return type;
    // There is no break, so if several entries matched, the last would win.
    for (const Name &name : names) {
        if (word->isWord(QLatin1StringView(name.word)))
            type.base_ = name.base;
    }
    // "CHARACTER VARYING" and "DOUBLE PRECISION" are two-word spellings, so their second word is
    // consumed here before any "(n)" is read.
    if (type.base_ == Base::Char && reader->takeWord(QLatin1StringView("VARYING")))
        type.base_ = Base::VarChar;
    if (type.base_ == Base::Float)
        reader->takeWord(QLatin1StringView("PRECISION"));

    if (type.base_ == Base::DateTime || type.base_ == Base::Interval) {
        type.first_ = Year;
        type.last_ = Second + 3; // the server's default: YEAR TO FRACTION(3)
        if (type.base_ == Base::Interval) {
            type.first_ = Day;
            type.last_ = Second;
        }
        // Without a qualifier the defaults above stand. With one, a lone field such as "DATETIME
        // HOUR" gives first_ == last_ == Hour.
        if (reader->peek() && fieldCode(*reader->peek()) >= 0) {
            type.first_ = fieldCode(*reader->next());
            int leading = -1;
            int unused = -1;
            // For a leading field the number is its precision, e.g. "DAY(5)". For FRACTION it is
            // the digit count, so "FRACTION(2)" alone gives first_ = last_ = Second + 2.
            reader->numbers(&leading, &unused);
            type.leadingPrecision_ = leading > 0 ? leading : 0;
            if (type.first_ > Second)
                type.first_ = Second + (leading > 0 ? leading : 3);
            type.last_ = type.first_;
            // "TO" followed by something that is not a field word leaves last_ equal to first_.
            if (reader->takeWord(QLatin1StringView("TO")) && reader->peek()
                && fieldCode(*reader->peek()) >= 0) {
                type.last_ = fieldCode(*reader->next());
                int digits = -1;
                reader->numbers(&digits, &unused);
                if (type.last_ > Second)
                    type.last_ = Second + (digits > 0 ? qMin(digits, 5) : 3);
            }
        }
        return type;
    }

    int first = -1;
    int second = -1;
    // Only the first pair of parentheses after the type word is read. A number that is absent,
    // zero or negative falls back to the default of each case below.
    reader->numbers(&first, &second);
    switch (type.base_) {
    case Base::Char:
    case Base::NChar:
        type.length_ = first > 0 ? first : 1;
        break;
    case Base::VarChar:
    case Base::NVarChar:
        type.length_ = first > 0 ? first : 1;
        // The optional second number is the reserved minimum that columnLength puts in the high
        // byte.
        type.minimumLength_ = second > 0 ? second : 0;
        break;
    case Base::LVarChar:
        type.length_ = first > 0 ? first : 2048;
        break;
    case Base::VarBinary:
        type.length_ = first > 0 ? first : 0;
        break;
    case Base::UniqueIdentifier:
        type.length_ = 36;
        break;
    case Base::Decimal:
        type.precision_ = first > 0 ? first : 16;
        // A missing scale stays -1, marking a floating decimal; MONEY instead defaults to a scale
        // of 2.
        type.scale_ = second >= 0 ? second : -1;
        break;
    case Base::Money:
        type.precision_ = first > 0 ? first : 16;
        type.scale_ = second >= 0 ? second : 2;
        break;
    default:
        break;
    }
    return type;
}

bool InformixType::isCharacter() const
{
    switch (base_) {
    case Base::Char:
    case Base::NChar:
    case Base::VarChar:
    case Base::NVarChar:
    case Base::LVarChar:
    case Base::Text:
    case Base::Clob:
    case Base::UniqueIdentifier:
        return true;
    default:
        return false;
    }
}

// A DATETIME whose first field is Hour or later has no date part and is stored as a time. Types
// not listed, INTERVAL among them, are stored as text.
InformixType::Storage InformixType::storage() const
{
    switch (base_) {
    case Base::SmallInt:
    case Base::TinyInt:
    case Base::Integer:
    case Base::BigInt:
    case Base::Int8:
    case Base::Serial:
    case Base::Serial8:
    case Base::BigSerial:
        return Storage::Integer;
    case Base::SmallFloat:
    case Base::Float:
    case Base::Decimal:
    case Base::Money:
        return Storage::Real;
    case Base::Byte:
    case Base::Blob:
    case Base::VarBinary:
        return Storage::Binary;
    case Base::DateTime:
        return first_ >= Hour ? Storage::Time : Storage::DateTime;
    case Base::Date:
        return Storage::Date;
    case Base::Boolean:
        return Storage::Boolean;
    default:
        return Storage::Text;
    }
}

// VARCHAR, NVARCHAR and INTERVAL are not listed and fall through to the VarChar default.
int InformixType::adoType() const
{
    switch (base_) {
    case Base::Char:
    case Base::NChar:
    case Base::UniqueIdentifier:
        return db::ado::Char;
    case Base::LVarChar:
    case Base::Text:
    case Base::Clob:
        return db::ado::LongVarChar;
    case Base::Byte:
    case Base::Blob:
    case Base::VarBinary:
        return db::ado::LongVarBinary;
    case Base::SmallInt:
    case Base::TinyInt:
        return db::ado::SmallInt;
    case Base::Integer:
    case Base::Serial:
        return db::ado::Integer;
    case Base::BigInt:
    case Base::Int8:
    case Base::Serial8:
    case Base::BigSerial:
        return db::ado::BigInt;
    case Base::SmallFloat:
        return db::ado::Single;
    case Base::Float:
        return db::ado::Double;
    case Base::Decimal:
    case Base::Money:
        // The driver reports SQL_DECIMAL, which the ODBC provider hands on as adNumeric.
        return db::ado::Numeric;
    case Base::Date:
        return db::ado::DBDate;
    case Base::DateTime:
        return db::ado::DBTimeStamp;
    case Base::Boolean:
        return db::ado::Boolean;
    default:
        return db::ado::VarChar;
    }
}

// Large-object types report 2147483647, the largest 32-bit signed integer. An interval reports the
// digit count that columnLength keeps above its low byte.
qint64 InformixType::definedSize() const
{
    switch (base_) {
    case Base::Char:
    case Base::NChar:
    case Base::VarChar:
    case Base::NVarChar:
    case Base::LVarChar:
    case Base::VarBinary:
    case Base::UniqueIdentifier:
        return length_;
    case Base::Text:
    case Base::Clob:
    case Base::Byte:
    case Base::Blob:
        return 2147483647;
    case Base::SmallInt:
    case Base::TinyInt:
        return 2;
    case Base::Integer:
    case Base::Serial:
    case Base::SmallFloat:
        return 4;
    case Base::BigInt:
    case Base::Int8:
    case Base::Serial8:
    case Base::BigSerial:
    case Base::Float:
        return 8;
    case Base::Decimal:
    case Base::Money:
        return precision_;
    case Base::Date:
        return 6;
    case Base::DateTime:
        return 16;
    case Base::Boolean:
        return 2;
    case Base::Interval:
        return columnLength() / 256;
    default:
        return 0;
    }
}

// Types not listed share code 13 with VARCHAR.
int InformixType::columnType() const
{
    switch (base_) {
    case Base::Char:
    case Base::UniqueIdentifier:
        return 0;
    case Base::SmallInt:
    case Base::TinyInt:
        return 1;
    case Base::Integer:
        return 2;
    case Base::Float:
        return 3;
    case Base::SmallFloat:
        return 4;
    case Base::Decimal:
        return 5;
    case Base::Serial:
        return 6;
    case Base::Date:
        return 7;
    case Base::Money:
        return 8;
    case Base::DateTime:
        return 10;
    case Base::Byte:
    case Base::VarBinary:
        return 11;
    case Base::Text:
        return 12;
    case Base::VarChar:
        return 13;
    case Base::Interval:
        return 14;
    case Base::NChar:
        return 15;
    case Base::NVarChar:
        return 16;
    case Base::Int8:
        return 17;
    case Base::Serial8:
        return 18;
    case Base::Blob:
    case Base::Clob:
        return 41;
    case Base::LVarChar:
        return 43;
    case Base::Boolean:
        return 45;
    case Base::BigInt:
        return 52;
    case Base::BigSerial:
        return 53;
    default:
        return 13;
    }
}

// Several values are packed into one integer with multipliers of 256, e.g. VARCHAR(100, 10) gives
// 10 * 256 + 100 = 2660.
int InformixType::columnLength() const
{
    switch (base_) {
    case Base::Char:
    case Base::NChar:
    case Base::LVarChar:
    case Base::UniqueIdentifier:
        return length_;
    case Base::VarChar:
    case Base::NVarChar:
        // The reserved minimum goes in the high byte.
        return minimumLength_ * 256 + length_;
    case Base::SmallInt:
    case Base::TinyInt:
        return 2;
    case Base::Integer:
    case Base::Serial:
    case Base::SmallFloat:
    case Base::Date:
        return 4;
    case Base::Float:
    case Base::BigInt:
    case Base::BigSerial:
        return 8;
    case Base::Int8:
    case Base::Serial8:
        return 10;
    case Base::Boolean:
        return 1;
    case Base::Text:
    case Base::Byte:
        return 56;
    case Base::Decimal:
    case Base::Money:
        // A floating decimal (no scale) stores 255 as its scale.
        return precision_ * 256 + (scale_ < 0 ? 255 : scale_);
    case Base::DateTime:
    case Base::Interval: {
        int digits = 0;
        // Sums the digits of each whole field from first_ up to Second, stepping the field code by
        // two. A fraction is never part of this sum because the loop stops at Second.
        for (int field = first_; field <= qMin(last_, int(Second)); field += 2)
            digits += fieldDigits(field);
        // A qualifier made only of a fraction counts just its own digits; otherwise a trailing
        // fraction adds its digit count, e.g. three for FRACTION(3).
        if (first_ > Second)
            digits = fieldDigits(first_);
        else if (last_ > Second)
            digits += fieldDigits(last_);
        // A declared leading precision replaces the leading field's usual width. For example
        // DAY(5) adds 5 - 2 = 3 more digits.
        if (base_ == Base::Interval && leadingPrecision_ > 0 && first_ <= Second)
            digits += leadingPrecision_ - fieldDigits(first_);
        // The total digits go above the low byte, with first_ in the upper and last_ in the lower
        // of the two low nibbles' positions.
        return digits * 256 + first_ * 16 + last_;
    }
    default:
        return 0;
    }
}

} // namespace demo
