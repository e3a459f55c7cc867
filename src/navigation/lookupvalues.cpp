/*
 * Reads values of the lookup record set's current row as text for the describing texts, and checks
 * table names before they are spliced into statements. Column access goes through fieldOf, so an
 * empty column name means the first column. Values are formatted by browser::appendValueText,
 * while numbers follow the classic conversion rules.
 */
#include "navigation/lookupvalues.h"

#include "browser/cellformat.h"
#include "browser/fieldtext.h"
#include "platform/db/recordset.h"
#include "platform/db/sqlliteral.h"
#include "platform/errorreport.h"

#include <cmath>

namespace navigation::lookup {

namespace {

db::Field fieldOf(const db::Recordset &recordset, const QString &column)
{
    return column.isEmpty() ? recordset.field(0) : recordset.field(column);
}

QString valueText(const db::Field &field)
{
    QByteArray text;
    browser::appendValueText(text, field.cell(), field.type());
    return QString::fromUtf8(text);
}

// Fifteen significant digits, no exponent for ordinary magnitudes, and no zero
// before the decimal point, as the classic conversion prints fractions.
QString realText(double value)
{
    // Example: 0.25 gives "0.25", then ".25"; -0.5 gives "-.5"; 12.5 stays "12.5".
    QString text = QString::number(value, 'g', 15);
    if (text.startsWith(QLatin1StringView("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1StringView("-0.")))
        text.remove(1, 1);
    return text;
}

QString signedText(double value, const QString &digits)
{
    // Zero and positive values get the blank: 5 gives " 5", -5 gives "-5".
    return value < 0 ? digits : QLatin1Char(' ') + digits;
}

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

bool isPlainName(QStringView name)
{
    if (name.isEmpty())
        return false;
    for (QChar c : name) {
        // Characters above 127 are rejected even when Qt counts them as letters, so only ASCII
        // names pass.
        if (c.unicode() > 127 || !isNameChar(c))
            return false;
    }
    return true;
}

} // namespace

QString plain(const db::Recordset &recordset, const QString &column)
{
    const db::Field field = fieldOf(recordset, column);
    if (field.isNull())
        throw NullValue{};
    return valueText(field);
}

QString orEmpty(const db::Recordset &recordset, const QString &column)
{
    const db::Field field = fieldOf(recordset, column);
    return field.isNull() ? QStringLiteral("(empty)") : valueText(field);
}

QString nullSafe(const db::Recordset &recordset, const QString &column)
{
    return browser::GetFieldTextByName(recordset, column);
}

bool isNull(const db::Recordset &recordset, const QString &column)
{
    return fieldOf(recordset, column).isNull();
}

QString numberText(const db::Recordset &recordset, const QString &column)
{
    const db::Field field = fieldOf(recordset, column);
    const db::Cell cell = field.cell();
    switch (cell.kind) {
    case db::Cell::Null:
        throw NullValue{};
    case db::Cell::Integer:
        return signedText(double(cell.integer), QString::number(cell.integer));
    case db::Cell::Boolean:
        // Booleans get no leading blank.
        return cell.integer != 0 ? QStringLiteral("True") : QStringLiteral("False");
    case db::Cell::Real:
        return signedText(cell.real, realText(cell.real));
    default:
        break;
    }
    bool isNumber = false;
    // Other kinds are parsed from their text: " 3.5 " gives " 3.5", while "abc", infinity or NaN
    // raise error 13.
    const double value = valueText(field).trimmed().toDouble(&isNumber);
    if (!isNumber || !std::isfinite(value))
        throw platform::Error(13, QStringLiteral("Type mismatch"));
    return signedText(value, realText(value));
}

QString literal(const QString &value)
{
    return db::escapedQuotes(value);
}

bool isPlainTableName(const QString &name)
{
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return isPlainName(name);
    // Example: "Dir@Srv1:tbl_Schedule" splits into database "Dir", server "Srv1" and table
    // "tbl_Schedule", all plain, so it passes. A second colon lands in the table part and fails
    // it, as does an empty part such as ":tbl_Schedule".
    QStringView database = QStringView(name).first(colon);
    const qsizetype at = database.indexOf(QLatin1Char('@'));
    if (at >= 0) {
        if (!isPlainName(database.sliced(at + 1)))
            return false;
        database = database.first(at);
    }
    return isPlainName(database) && isPlainName(QStringView(name).sliced(colon + 1));
}

} // namespace navigation::lookup
