/*
 * Builds the SELECT that fills the data grid from a table name, its column list and the window's
 * options. Columns named Alias, Component or objectid, in any letter case, go into a pinned prefix
 * and are counted as locked columns; every other column follows in list order. A row limit comes
 * next, then either an objectid filter, which replaces the clause boxes, or the visible WHERE and
 * ORDER BY clauses.
 */
#include "browser/dataquery.h"

#include "platform/db/sqlliteral.h"

namespace browser {

// QString::trimmed drops blanks, tabs and line breaks at both ends, so a box holding only
// whitespace gives an empty clause.
QString trimmedClause(const QString &text)
{
    return text.trimmed();
}

DataQuery buildDataQuery(const QString &table, const QStringList &columns,
                         const DataQueryOptions &options)
{
    const QString separator = QStringLiteral(", ");
    // Case is ignored, so a column spelled "ALIAS" or "objectID" is pinned as well.
    const auto named = [](const QString &column, QLatin1StringView name) {
        return column.compare(name, Qt::CaseInsensitive) == 0;
    };

    DataQuery query;
    QString pinned;
    QString others;
    for (const QString &column : columns) {
        // Pinned names are written as the program spells them, whatever the
        // table's case; "Alias" always comes first.
        if (options.lockAliasColumn && named(column, QLatin1StringView("Alias"))) {
            // Prepending keeps Alias first even when Component or objectid came earlier in the
            // list: Component, objectid, alias gives "Alias, Component, objectid, ".
            pinned.prepend(QStringLiteral("Alias") + separator);
            ++query.lockedColumnCount;
        } else if (options.lockAliasColumn && named(column, QLatin1StringView("Component"))) {
            pinned += QStringLiteral("Component") + separator;
            ++query.lockedColumnCount;
        } else if (options.lockUniqueColumn && named(column, QLatin1StringView("objectid"))) {
            pinned += QStringLiteral("objectid") + separator;
            ++query.lockedColumnCount;
        } else {
            others += column + separator;
        }
    }

    QString statement = options.showAllRows ? QStringLiteral("SELECT ")
                                            : QStringLiteral("SELECT FIRST 100 ");
    statement += pinned + others;
    // Only the separator is dropped: with no columns at all the keyword stays whole.
    if (statement.endsWith(separator))
        statement.chop(separator.size());
    statement += QStringLiteral(" FROM ") + table;

    // The filter returns before the clause boxes are read, but the FIRST 100 limit chosen above
    // still stays in the statement.
    if (!options.objectIdFilter.isEmpty()) {
        query.statement = statement + QStringLiteral(" WHERE objectid = ")
                          + db::quotedLiteral(options.objectIdFilter);
        return query;
    }
    // A hidden tab's text is dropped, and a clause that trims to nothing adds no WHERE or ORDER BY
    // keyword.
    const QString where = options.whereTabVisible ? trimmedClause(options.whereText) : QString();
    const QString orderBy =
        options.orderByTabVisible ? trimmedClause(options.orderByText) : QString();
    if (!where.isEmpty())
        statement += QStringLiteral(" WHERE ") + where;
    if (!orderBy.isEmpty())
        statement += QStringLiteral(" ORDER BY ") + orderBy;
    query.statement = statement;
    return query;
}

} // namespace browser
