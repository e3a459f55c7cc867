#include "querytools/memberlists.h"

#include "platform/db/error.h"
#include "platform/db/recordset.h"

namespace querytools {

const QString MemberLists::tablesQuery = QStringLiteral(
    "select tabname, tabid from systables where tabname like 'vw_%' or tabname like 'tbl_%' order by tabname");
const QString MemberLists::columnsQuery = QStringLiteral("SELECT ColName, tabID FROM SysColumns ORDER BY ColName");

void MemberLists::clear()
{
    tables_.clear();
    columns_.clear();
}

std::optional<QString> MemberLists::build(db::Connection &connection)
{
    clear();
    try {
        db::Recordset tables;
        tables.open(tablesQuery, connection, db::CursorLocation::Client);
        db::Recordset columns;
        columns.open(columnsQuery, connection, db::CursorLocation::Client);

        // One pass over the columns, grouped by table, in place of a filter
        // per table: the same lists at a fraction of the cost on a large catalogue.
        QHash<QString, QStringList> byTabid;
        for (; !columns.eof(); columns.moveNext())
            byTabid[columns.field(1).text().trimmed()].append(columns.field(0).text().trimmed());

        for (; !tables.eof(); tables.moveNext()) {
            const QString name = tables.field(0).text().trimmed();
            tables_.append(name);
            // A table without columns still gets its (empty) list.
            columns_.insert(name.toLower(), byTabid.value(tables.field(1).text().trimmed()));
        }
    } catch (const db::Error &error) {
        return error.description();
    }
    return std::nullopt;
}

std::optional<QStringList> MemberLists::columns(const QString &table) const
{
    const auto found = columns_.constFind(table.trimmed().toLower());
    if (found == columns_.constEnd())
        return std::nullopt;
    return *found;
}

} // namespace querytools
