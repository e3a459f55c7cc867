/*
 * Checks a parameter value typed by the user against its declared type before use.
 * checkParameterValue strips the type name, looks it up in a fixed table of type names and sends
 * the value to the test for its kind. The tests are number parsing, fixed digit sets, a length
 * limit, a GUID shape or date formats. isNumeric and isDateOrTime are also offered on their own,
 * and the range and length helpers build on isNumeric.
 */
#include "querytools/valuecheck.h"

#include <QDateTime>
#include <QLocale>
#include <QHash>

#include <array>
#include <limits>

namespace querytools {

namespace {

// Each type name in the table maps to one of these; names not in the table fall to Unknown.
enum class Kind { Bit, Boolean, Int, BigInt, SmallInt, TinyInt, Number, Guid, Text, Date, Binary, Unknown };

struct TypeRule {
    Kind kind;
    // Limit of a character type declared without a length; 0 means none.
    qsizetype undeclaredLimit = 0;
};

// The lookup is exact on the whole name, so the caller upper-cases and trims first; "VARCHAR(10)"
// is not found and counts as Unknown.
TypeRule ruleOf(const QString &type)
{
    static const QHash<QString, TypeRule> rules = {
        {QStringLiteral("BIT"), {Kind::Bit}},
        {QStringLiteral("BOOLEAN"), {Kind::Boolean}},
        {QStringLiteral("INT"), {Kind::Int}},
        {QStringLiteral("INTEGER"), {Kind::Int}},
        {QStringLiteral("SERIAL"), {Kind::Int}},
        {QStringLiteral("BIGINT"), {Kind::BigInt}},
        {QStringLiteral("INT8"), {Kind::BigInt}},
        {QStringLiteral("SERIAL8"), {Kind::BigInt}},
        {QStringLiteral("BIGSERIAL"), {Kind::BigInt}},
        {QStringLiteral("SMALLINT"), {Kind::SmallInt}},
        {QStringLiteral("TINYINT"), {Kind::TinyInt}},
        {QStringLiteral("DECIMAL"), {Kind::Number}},
        {QStringLiteral("DEC"), {Kind::Number}},
        {QStringLiteral("NUMERIC"), {Kind::Number}},
        {QStringLiteral("MONEY"), {Kind::Number}},
        {QStringLiteral("FLOAT"), {Kind::Number}},
        {QStringLiteral("SMALLFLOAT"), {Kind::Number}},
        {QStringLiteral("REAL"), {Kind::Number}},
        {QStringLiteral("DOUBLE"), {Kind::Number}},
        {QStringLiteral("UNIQUEIDENTIFIER"), {Kind::Guid}},
        {QStringLiteral("CHAR"), {Kind::Text, 1}},
        {QStringLiteral("CHARACTER"), {Kind::Text, 1}},
        {QStringLiteral("NCHAR"), {Kind::Text, 1}},
        {QStringLiteral("VARCHAR"), {Kind::Text, 255}},
        {QStringLiteral("NVARCHAR"), {Kind::Text, 255}},
        {QStringLiteral("LVARCHAR"), {Kind::Text, 2048}},
        {QStringLiteral("TEXT"), {Kind::Text, 0}},
        {QStringLiteral("DATETIME"), {Kind::Date}},
        {QStringLiteral("DATE"), {Kind::Date}},
        {QStringLiteral("VARBINARY"), {Kind::Binary}},
    };
    return rules.value(type, TypeRule{Kind::Unknown});
}

// Strips only tabs, carriage returns and line feeds from the front; blanks stay, so the caller
// still trims before the lookup.
QString withoutLeadingLineSpace(const QString &text)
{
    qsizetype start = 0;
    while (start < text.size()
           && (text.at(start) == QLatin1Char('\t') || text.at(start) == QLatin1Char('\r')
               || text.at(start) == QLatin1Char('\n')))
        ++start;
    return text.mid(start);
}

// Both bounds count as inside, and any number in range passes, fractions included; text that is
// not a number fails.
bool numberBetween(const QString &value, double low, double high)
{
    double number = 0;
    return isNumeric(value, &number) && number >= low && number <= high;
}

// Braces and hyphens are dropped wherever they stand, and only the length of what is left is
// tested.
bool isGuid(QString value)
{
    value.remove(QLatin1Char('{'));
    value.remove(QLatin1Char('}'));
    value.remove(QLatin1Char('-'));
    return value.size() == 32;
}

// The declared length as a whole number; 0 when there is none.
qsizetype declaredLength(const QString &length)
{
    double number = 0;
    // A missing, non-numeric or negative length gives 0, which the caller reads as "no declared
    // length".
    if (!isNumeric(length, &number) || number < 0)
        return 0;
    // The conversion cuts off any fraction, so "12.9" gives a limit of 12.
    return qsizetype(number);
}

} // namespace

// The C locale is tried first, so text it accepts gets its C reading even where the user's locale
// would read it another way; the user's locale is tried only when that fails.
bool isNumeric(const QString &text, double *number)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    bool ok = false;
    double result = QLocale::c().toDouble(trimmed, &ok);
    if (!ok)
        result = QLocale().toDouble(trimmed, &ok);
    // `number` may be null, and it is written only on success.
    if (ok && number)
        *number = result;
    return ok;
}

// Tries each fixed format in order, then the user's short date-time and date formats; the first
// match accepts the text.
bool isDateOrTime(const QString &text)
{
    const QString value = text.trimmed();
    if (value.isEmpty())
        return false;
    static const std::array formats = {
        QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-dd HH:mm:ss.z"),
        QStringLiteral("yyyy-MM-dd HH:mm"),    QStringLiteral("yyyy-MM-ddTHH:mm:ss"),
        QStringLiteral("yyyy-MM-dd"),          QStringLiteral("M/d/yyyy"),
        QStringLiteral("M/d/yyyy H:mm:ss"),    QStringLiteral("M/d/yyyy H:mm"),
        QStringLiteral("d.M.yyyy"),            QStringLiteral("d.M.yyyy H:mm:ss"),
        QStringLiteral("H:mm:ss"),             QStringLiteral("H:mm"),
    };
    for (const QString &format : formats) {
        // The formats that start with H are also tried as a bare time of day.
        if (QDateTime::fromString(value, format).isValid()
            || (format.startsWith(QLatin1Char('H')) && QTime::fromString(value, format).isValid()))
            return true;
    }
    const QLocale locale;
    return locale.toDateTime(value, QLocale::ShortFormat).isValid()
        || locale.toDate(value, QLocale::ShortFormat).isValid();
}

std::optional<QString> checkParameterValue(const QString &type, const QString &length, const QString &value)
{
    // An empty value passes before the type is even looked at, so it fits even an unknown type.
    if (value.isEmpty())
        return std::nullopt;
    // `shown` keeps the name as given apart from leading line space; it is used only in the
    // Unrecognized message.
    const QString shown = withoutLeadingLineSpace(type);
    const TypeRule rule = ruleOf(shown.trimmed().toUpper());
    switch (rule.kind) {
    case Kind::Bit:
        // No trimming here: " 1" is rejected.
        if (value == QLatin1StringView("1") || value == QLatin1StringView("0"))
            return std::nullopt;
        return QStringLiteral("Value is a Bit - it can be only 0 or 1");
    case Kind::Boolean: {
        // t and f match in any case; 1 and 0 are compared as given.
        const QString lower = value.toLower();
        if (lower == QLatin1StringView("t") || lower == QLatin1StringView("f") || value == QLatin1StringView("1")
            || value == QLatin1StringView("0"))
            return std::nullopt;
        return QStringLiteral("Value is a Boolean - it can be only t, f, 1 or 0");
    }
    case Kind::Int:
        if (numberBetween(value, -2147483648.0, 2147483647.0))
            return std::nullopt;
        return QStringLiteral("Value must be a number between -2,147,483,648 and 2,147,483,647");
    case Kind::BigInt:
    // BIGINT and the decimal kinds share one test with no range: any number passes.
    case Kind::Number:
        if (isNumeric(value))
            return std::nullopt;
        return QStringLiteral("Value must be a number");
    case Kind::SmallInt:
        if (numberBetween(value, -32768.0, 32767.0))
            return std::nullopt;
        return QStringLiteral("Value must be a number between -32768 and 32767 ");
    case Kind::TinyInt:
        if (numberBetween(value, 0.0, 255.0))
            return std::nullopt;
        return QStringLiteral("Value must be a number between 0 and 255");
    case Kind::Guid:
        if (isGuid(value))
            return std::nullopt;
        return QStringLiteral("Invalid GUID");
    case Kind::Text: {
        // A declared length wins; without one the type's own limit applies. For example, VARCHAR
        // with an empty length allows 255 characters, so a 256-character value is rejected, and
        // CHAR allows 1.
        qsizetype limit = declaredLength(length);
        if (limit == 0)
            limit = rule.undeclaredLimit;
        // A limit of 0, as for TEXT, accepts any length.
        if (limit == 0 || value.size() <= limit)
            return std::nullopt;
        return QStringLiteral("String exceeds max length for this field");
    }
    case Kind::Date:
        if (isDateOrTime(value))
            return std::nullopt;
        return QStringLiteral("invalid date/time format");
    case Kind::Binary:
        // Binary values are not checked.
        return std::nullopt;
    case Kind::Unknown:
        break;
    }
    // For example, type "VARCHAR(10)" gives "Unrecognized type: VARCHAR(10)".
    return QStringLiteral("Unrecognized type: ") + shown;
}

} // namespace querytools
