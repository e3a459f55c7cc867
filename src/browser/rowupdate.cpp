/*
 * Turns an edited grid cell into an UPDATE statement. Table and column names must match a plain
 * identifier pattern, the grid text is mapped back to the server's literal form, and the value and
 * objectid go in as quoted literals.
 */
#include "browser/rowupdate.h"

#include "platform/db/adotype.h"
#include "platform/db/sqlliteral.h"

#include <QRegularExpression>

namespace browser {

namespace {

bool isPlainName(const QString &name)
{
    // The pattern is anchored at both ends and built once: "Orders_2" matches, while "my table" or
    // "a;b" do not.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return plain.match(name).hasMatch();
}

} // namespace

bool isWritableType(int adoType)
{
    return adoType != db::ado::Binary && adoType != db::ado::VarBinary
           && adoType != db::ado::LongVarBinary;
}

std::optional<QString> serverValue(const QString &gridText, int adoType)
{
    // An empty cell gives nothing, which rowUpdateStatement writes as the bare NULL keyword.
    if (gridText.isEmpty())
        return std::nullopt;
    // The grid shows dates as yyyy-mm-dd:hh-nn-ss; the server reads
    // yyyy-mm-dd hh:nn:ss. Anything else is passed on for the server to judge.
    static const QRegularExpression shown(
        QStringLiteral("^(\\d{4}-\\d{2}-\\d{2}):(\\d{2})-(\\d{2})-(\\d{2})$"));
    const auto match = shown.match(gridText);
    if (!match.hasMatch())
        return gridText;
    const QString date = match.captured(1);
    // Captures 2 to 4, for example "13", "07", "09", give "13:07:09".
    const QString time = match.captured(2) + QLatin1Char(':') + match.captured(3)
                         + QLatin1Char(':') + match.captured(4);
    // DBDate keeps only the date, DBTime only the time, and Date and DBTimeStamp both. Any other
    // type keeps the text as typed, even when it looks like a date.
    switch (adoType) {
    case db::ado::DBDate:
        return date;
    case db::ado::DBTime:
        return time;
    case db::ado::Date:
    case db::ado::DBTimeStamp:
        return date + QLatin1Char(' ') + time;
    default:
        return gridText;
    }
}

std::optional<QString> rowUpdateStatement(const QString &table, const QString &column,
                                          const QString &objectId, const QString &gridText,
                                          int adoType)
{
    // Names are checked before anything is built, so a name that fails never appears in any
    // statement text.
    if (!isPlainName(table) || !isPlainName(column) || !isWritableType(adoType))
        return std::nullopt;
    const std::optional<QString> value = serverValue(gridText, adoType);
    // A value that is present is quoted; a missing one becomes NULL without quotes.
    return QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + column
           + QStringLiteral(" = ") + (value ? db::quotedLiteral(*value) : QStringLiteral("NULL"))
           + QStringLiteral(" WHERE objectid = ") + db::quotedLiteral(objectId);
}

QString rowNotFoundMessage(const QString &objectId)
{
    return QStringLiteral("The row with objectid ") + objectId
           + QStringLiteral(" is no longer in the table; nothing was changed.");
}

} // namespace browser
