/*
 * Parses an Informix type declaration into a base type plus its lengths, precision, scale or
 * date-time fields. From that it derives what the server and its ODBC driver report: storage kind,
 * ADO type, defined size, and the syscolumns coltype and collength. parse reads the tokens through
 * a Reader and picks the base from the first word. It then hands the reader to readFields for
 * DATETIME and INTERVAL, or to readLengths for every other base; both clamp out-of-range numbers
 * and mark the reader ill-formed rather than failing. The reporting methods look the base up in
 * the traits table, where the declared and computed sentinels defer to the parsed values.
 */
#include "demoserver/informixtype.h"

#include "platform/db/adotype.h"
#include "demoserver/sqltokenizer.h"

#include <optional>
#include <vector>

namespace demo {

namespace {

using Base = InformixType::Base;

struct Name {
    const char *word;
    Base base;
};

// The first word is compared against each entry; synonyms such as INT and INTEGER share a base,
// and a word found in no entry leaves the type Unknown.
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

// Returns the Field code of a date-time keyword, or -1 for any other token; FRACTION maps to
// Second + 3, which readFields replaces with Second plus the declared digits.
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
    // Example: YEAR gives 4, MONTH through SECOND give 2, and FRACTION(5), encoded as 15, gives 5.
    if (field == InformixType::Year)
        return 4;
    if (field > InformixType::Second)
        return field - InformixType::Second;
    return 2;
}

// Walks the significant tokens of a declaration; bad input does not throw here, it only clears
// wellFormed_, so the caller reads the whole declaration and checks wellFormed() at the end.
class Reader {
public:
    explicit Reader(QStringView text)
    {
        // Only tokens the tokenizer marks significant are kept, so the other methods see words,
        // numbers and symbols back to back.
        for (Token &token : SqlTokenizer::tokenize(text.toString())) {
            if (token.significant())
                tokens_.push_back(std::move(token));
        }
    }
    // Both return null past the last token, so callers test for null before using the token.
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
    // "(n)" or "(n, m)"; absent numbers stay -1. Anything else inside the
    // parentheses, or a number no column could have, makes the text ill-formed.
    void numbers(int *first, int *second)
    {
        // Without an opening parenthesis nothing is read and both outputs keep their values, which
        // callers set to -1 beforehand.
        if (!takeSymbol(QLatin1StringView("(")))
            return;
        *first = number();
        if (takeSymbol(QLatin1StringView(",")))
            *second = number();
        // A missing ")" (as in "(10,2,3)") marks the text ill-formed; the numbers already read are
        // kept.
        if (!takeSymbol(QLatin1StringView(")")))
            wellFormed_ = false;
    }
    bool atEnd() const { return index_ == tokens_.size(); }
    bool wellFormed() const { return wellFormed_; }
    void refuse() { wellFormed_ = false; }

private:
    int number()
    {
        if (!peek() || peek()->kind != Token::Kind::Number) {
            wellFormed_ = false;
            return -1;
        }
        bool ok = false;
        const qlonglong value = next()->text.toLongLong(&ok);
        // Only whole numbers from 0 to 32767 are accepted; anything else yields -1 and refuses the
        // text.
        if (!ok || value < 0 || value > maximumNumber) {
            wellFormed_ = false;
            return -1;
        }
        return int(value);
    }

    static constexpr qlonglong maximumNumber = 32767;

    std::vector<Token> tokens_;
    size_t index_ = 0;
    bool wellFormed_ = true;
};

// Whether `value` (-1 when absent) is absent or within [low, high].
bool within(int value, int low, int high)
{
    // Example: within(-1, 1, 9) and within(5, 1, 9) hold, while within(0, 1, 9) and within(10, 1,
    // 9) do not.
    return value < 0 || (value >= low && value <= high);
}

} // namespace

InformixType InformixType::parse(QStringView declared)
{
    InformixType type;
    // A type name that holds keywords may be quoted in a schema script.
    declared = declared.trimmed();
    // Only a pair of the same quote character around the whole text is removed; a lone or
    // mismatched quote stays in the text.
    if (declared.size() >= 2 && (declared.front() == u'"' || declared.front() == u'\'')
        && declared.back() == declared.front())
        declared = declared.mid(1, declared.size() - 2);
    std::optional<Reader> reader;
    // If tokenizing throws, the default type is returned: Unknown and not well-formed.
    try {
        reader.emplace(declared);
    } catch (...) {
        return type;
    }
    const Token *word = reader->next();
    if (!word)
        return type;
    for (const Name &name : names) {
        if (word->isWord(QLatin1StringView(name.word)))
            type.base_ = name.base;
    }
    // CHAR VARYING is read as VARCHAR, and FLOAT may be followed by PRECISION, which covers DOUBLE
    // PRECISION because DOUBLE maps to Float.
    if (type.base_ == Base::Char && reader->takeWord(QLatin1StringView("VARYING")))
        type.base_ = Base::VarChar;
    if (type.base_ == Base::Float)
        reader->takeWord(QLatin1StringView("PRECISION"));

    if (type.base_ == Base::DateTime || type.base_ == Base::Interval)
        type.readFields(*reader);
    else
        type.readLengths(*reader);
    // A well-formed type needs a known base, no refusal while reading, and every token consumed;
    // "INTEGER(4)" and "CHAR(10) extra" fail here but keep their parsed base.
    type.wellFormed_ = type.known() && reader->wellFormed() && reader->atEnd();
    return type;
}

template <class Reader>
void InformixType::readFields(Reader &reader)
{
    // INTERVAL defaults to DAY TO SECOND; either default stands when no field keyword follows, as
    // in a bare "DATETIME".
    first_ = Year;
    last_ = Second + 3; // the server's default: YEAR TO FRACTION(3)
    if (base_ == Base::Interval) {
        first_ = Day;
        last_ = Second;
    }
    if (!reader.peek() || fieldCode(*reader.peek()) < 0)
        return;
    first_ = fieldCode(*reader.next());
    int leading = -1;
    int unused = -1;
    reader.numbers(&leading, &unused);
    // Only an interval's first field, or a fraction, takes a precision.
    const bool fraction = first_ > Second;
    // Refused: a second number, a precision outside 1..9 (1..5 for FRACTION), or a precision on a
    // DATETIME field other than FRACTION. So INTERVAL DAY(3) and DATETIME FRACTION(2) pass, but
    // DATETIME YEAR(4) does not.
    if (unused >= 0 || !within(leading, 1, fraction ? 5 : 9) || (leading >= 0 && base_ != Base::Interval && !fraction))
        reader.refuse();
    // Even after a refusal the precision is clamped, so the field codes stay in range; for
    // FRACTION the first field becomes Second plus the digits, so FRACTION(2) gives 12.
    leading = qBound(-1, leading, fraction ? 5 : 9);
    leadingPrecision_ = leading > 0 ? leading : 0;
    if (fraction)
        first_ = Second + (leading > 0 ? leading : 3);
    // A single field with no TO is a one-field range: DATETIME HOUR is HOUR TO HOUR.
    last_ = first_;
    if (!reader.takeWord(QLatin1StringView("TO")))
        return;
    if (!reader.peek() || fieldCode(*reader.peek()) < 0) {
        reader.refuse();
        return;
    }
    last_ = fieldCode(*reader.next());
    int digits = -1;
    reader.numbers(&digits, &unused);
    // After TO only FRACTION may carry digits, from 1 to 5; YEAR TO FRACTION(7) is refused and
    // kept as FRACTION(5).
    if (unused >= 0 || !within(digits, 1, 5) || (digits >= 0 && last_ <= Second))
        reader.refuse();
    if (last_ > Second)
        last_ = Second + (digits > 0 ? qMin(digits, 5) : 3);
    // The range must run forward, and a FRACTION start allows only that same FRACTION as its end.
    if (last_ < first_ || (fraction && last_ != first_))
        reader.refuse();
}

template <class Reader>
void InformixType::readLengths(Reader &reader)
{
    int first = -1;
    int second = -1;
    reader.numbers(&first, &second);
    // The server's limits; a text beyond them is refused, and never stored as is.
    auto limit = [&](int low, int high, int secondHigh) {
        if (!within(first, low, high) || !within(second, 0, secondHigh) || (first < 0 && second >= 0))
            reader.refuse();
        first = qBound(-1, first, high);
        second = qBound(-1, second, secondHigh);
    };
    switch (base_) {
    case Base::Char:
    case Base::NChar:
        limit(1, 32767, -1);
        length_ = first > 0 ? first : 1;
        break;
    case Base::VarChar:
    case Base::NVarChar:
        // The reserved minimum may not exceed the maximum: VARCHAR(10,20) is refused and keeps a
        // minimum of 10.
        limit(1, 255, qMax(first, 0));
        length_ = first > 0 ? first : 1;
        minimumLength_ = second > 0 ? second : 0;
        break;
    case Base::LVarChar:
        limit(1, 32739, -1);
        // LVARCHAR without a length reports 2048 characters.
        length_ = first > 0 ? first : 2048;
        break;
    case Base::VarBinary:
        limit(1, 32767, -1);
        length_ = first > 0 ? first : 0;
        break;
    case Base::Float:
        limit(1, 53, -1); // the precision is accepted and ignored
        break;
    case Base::UniqueIdentifier:
        // UNIQUEIDENTIFIER takes no parenthesised numbers and its length is set to 36 whatever was
        // read.
        limit(-1, -1, -1);
        length_ = 36;
        break;
    case Base::Decimal:
    case Base::Money:
        // Precision runs from 1 to 32, and the scale may be no greater than the precision. A bare
        // DECIMAL is precision 16 with scale -1, a floating decimal; a bare MONEY gets scale 2.
        limit(1, 32, qMax(first, 0));
        precision_ = first > 0 ? first : 16;
        scale_ = second >= 0 ? second : (base_ == Base::Money ? 2 : -1);
        break;
    // Every other base, such as INTEGER or DATE, takes no numbers; Unknown lands here too.
    default:
        limit(-1, -1, -1);
        break;
    }
}

namespace {

using Storage = InformixType::Storage;

// What the server and its driver report for each type. A size of `declared`
// is the declared length; `computed` comes from precision or fields.
constexpr int declared = -1;
// declared and computed are negative so they cannot clash with a real size; unbounded is the
// largest 32-bit int.
constexpr int computed = -2;
constexpr int unbounded = 2147483647;

// One row per base: its ADO type, syscolumns column type, storage kind, defined size and column
// length, where either size may be one of the sentinels.
struct Traits {
    Base base;
    int ado;
    int columnType;
    Storage storage;
    int definedSize;
    int columnLength;
};

constexpr Traits traits[] = {
    {Base::Unknown, db::ado::VarChar, 13, Storage::Text, 0, 0},
    {Base::Char, db::ado::Char, 0, Storage::Text, declared, declared},
    {Base::NChar, db::ado::Char, 15, Storage::Text, declared, declared},
    {Base::VarChar, db::ado::VarChar, 13, Storage::Text, declared, computed},
    {Base::NVarChar, db::ado::VarChar, 16, Storage::Text, declared, computed},
    {Base::LVarChar, db::ado::LongVarChar, 43, Storage::Text, declared, declared},
    {Base::Text, db::ado::LongVarChar, 12, Storage::Text, unbounded, 56},
    {Base::Clob, db::ado::LongVarChar, 41, Storage::Text, unbounded, 0},
    {Base::Byte, db::ado::LongVarBinary, 11, Storage::Binary, unbounded, 56},
    {Base::Blob, db::ado::LongVarBinary, 41, Storage::Binary, unbounded, 0},
    {Base::VarBinary, db::ado::LongVarBinary, 11, Storage::Binary, declared, declared},
    {Base::SmallInt, db::ado::SmallInt, 1, Storage::Integer, 2, 2},
    {Base::TinyInt, db::ado::SmallInt, 1, Storage::Integer, 2, 2},
    {Base::Integer, db::ado::Integer, 2, Storage::Integer, 4, 4},
    {Base::BigInt, db::ado::BigInt, 52, Storage::Integer, 8, 8},
    {Base::Int8, db::ado::BigInt, 17, Storage::Integer, 8, 10},
    {Base::Serial, db::ado::Integer, 6, Storage::Integer, 4, 4},
    {Base::Serial8, db::ado::BigInt, 18, Storage::Integer, 8, 10},
    {Base::BigSerial, db::ado::BigInt, 53, Storage::Integer, 8, 8},
    {Base::SmallFloat, db::ado::Single, 4, Storage::Real, 4, 4},
    {Base::Float, db::ado::Double, 3, Storage::Real, 8, 8},
    // The driver reports DECIMAL as SQL_DECIMAL, which the ODBC provider hands on as adNumeric.
    {Base::Decimal, db::ado::Numeric, 5, Storage::Real, computed, computed},
    {Base::Money, db::ado::Numeric, 8, Storage::Real, computed, computed},
    {Base::Date, db::ado::DBDate, 7, Storage::Date, 6, 4},
    {Base::DateTime, db::ado::DBTimeStamp, 10, Storage::DateTime, 16, computed},
    {Base::Interval, db::ado::VarChar, 14, Storage::Text, computed, computed},
    {Base::Boolean, db::ado::Boolean, 45, Storage::Boolean, 2, 1},
    {Base::UniqueIdentifier, db::ado::Char, 0, Storage::Text, 36, 36},
};

// A base without a row of its own falls back to the first row, the one for Unknown.
const Traits &traitsOf(Base base)
{
    for (const Traits &entry : traits) {
        if (entry.base == base)
            return entry;
    }
    return traits[0];
}

} // namespace

InformixType::Storage InformixType::storage() const
{
    // A DATETIME that starts at HOUR or later has no date part, so it is handed out as a time.
    if (base_ == Base::DateTime && first_ >= Hour)
        return Storage::Time;
    return traitsOf(base_).storage;
}

int InformixType::adoType() const
{
    return traitsOf(base_).ado;
}

qint64 InformixType::definedSize() const
{
    const int size = traitsOf(base_).definedSize;
    if (size == declared)
        return length_;
    // Example: DECIMAL(10,2) reports 10, and INTERVAL DAY(3) TO SECOND reports 9, the digit count
    // in the high part of its column length 2378.
    if (size == computed)
        return base_ == Base::Interval ? columnLength() / 256 : precision_;
    return size;
}

int InformixType::columnType() const
{
    return traitsOf(base_).columnType;
}

int InformixType::columnLength() const
{
    const int length = traitsOf(base_).columnLength;
    if (length == declared)
        return length_;
    if (length != computed)
        return length;
    switch (base_) {
    // Example: VARCHAR(36,10) gives 10 * 256 + 36 = 2596.
    case Base::VarChar:
    case Base::NVarChar:
        // The reserved minimum goes in the high byte.
        return minimumLength_ * 256 + length_;
    // Example: DECIMAL(10,2) gives 10 * 256 + 2 = 2562, and DECIMAL(10) gives 10 * 256 + 255 =
    // 2815.
    case Base::Decimal:
    case Base::Money:
        // A floating decimal (no scale) stores 255 as its scale.
        return precision_ * 256 + (scale_ < 0 ? 255 : scale_);
    default: {
        // DATETIME and INTERVAL: digits, first field and last field.
        int digits = 0;
        // Field codes are two apart, so the loop adds every whole field from first_ up to SECOND
        // at most. YEAR TO SECOND gives 4 + 5 * 2 = 14 digits, and 14 * 256 + 0 * 16 + 10 = 3594.
        for (int field = first_; field <= qMin(last_, int(Second)); field += 2)
            digits += fieldDigits(field);
        // A range that is only a FRACTION counts just its own digits; otherwise a FRACTION end
        // adds its digits, so YEAR TO FRACTION(3) gives 17 digits and 17 * 256 + 13 = 4365.
        if (first_ > Second)
            digits = fieldDigits(first_);
        else if (last_ > Second)
            digits += fieldDigits(last_);
        // An interval's leading precision replaces the default digits of its first field: INTERVAL
        // DAY(3) TO SECOND gives 8 - 2 + 3 = 9 digits, so 9 * 256 + 4 * 16 + 10 = 2378.
        if (base_ == Base::Interval && leadingPrecision_ > 0 && first_ <= Second)
            digits += leadingPrecision_ - fieldDigits(first_);
        return digits * 256 + first_ * 16 + last_;
    }
    }
}

} // namespace demo
