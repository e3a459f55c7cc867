/*
 * Builds the five status bar texts from StatusFacts, each translated in the "StatusLine" context.
 * Separate helpers give the rows text, the clauses text and the load time, and an empty table name
 * short-circuits to placeholder texts.
 */
#include "browser/statusline.h"

#include <QCoreApplication>

namespace browser {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("StatusLine", text);
}

QString clauseText(const StatusFacts &facts)
{
    // An objectid limit is reported instead of the clauses, because with it the clauses are not
    // applied.
    if (!facts.objectId.isEmpty())
        return tr("Only ObjectID %1").arg(facts.objectId);
    QStringList clauses;
    if (!facts.where.isEmpty())
        clauses << (facts.whereSticky ? tr("WHERE (sticky)") : tr("WHERE"));
    if (!facts.orderBy.isEmpty())
        clauses << (facts.orderBySticky ? tr("ORDER BY (sticky)") : tr("ORDER BY"));
    if (clauses.isEmpty())
        return tr("No WHERE or ORDER BY");
    return clauses.join(QStringLiteral(", "));
}

QString rowText(const StatusFacts &facts)
{
    if (facts.refused)
        return tr("No rows: the query was refused");
    // A count of exactly one takes the singular form; zero and every other count take the plural
    // form.
    const QString count = facts.rows == 1 ? tr("1 row") : tr("%1 rows").arg(facts.rows);
    // A full first hundred is where the limit may have cut rows off.
    if (facts.firstHundredOnly && facts.rows >= 100 && facts.objectId.isEmpty())
        return tr("%1 (the first 100 only)").arg(count);
    return count;
}

QString loadTime(qint64 milliseconds)
{
    // A negative time means nothing has loaded yet, so the field is left empty.
    if (milliseconds < 0)
        return {};
    if (milliseconds < 1000)
        return tr("Loaded in %1 ms").arg(milliseconds);
    // At one second or more the time is shown in seconds with two decimals: 1234 ms gives "1.23
    // s", while 999 ms stays "999 ms".
    return tr("Loaded in %1 s").arg(double(milliseconds) / 1000.0, 0, 'f', 2);
}

} // namespace

QStringList statusTexts(const StatusFacts &facts)
{
    // Five entries are still returned, the last three empty, so the bar keeps the same number of
    // fields.
    if (facts.table.isEmpty())
        return {tr("Database: %1").arg(facts.database), tr("No table shown"), {}, {}, {}};
    const QString table = facts.views ? tr("View: %1") : tr("Table: %1");
    return {tr("Database: %1").arg(facts.database), table.arg(facts.table), rowText(facts),
            clauseText(facts), loadTime(facts.loadMilliseconds)};
}

} // namespace browser
