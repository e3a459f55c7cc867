/*
 * Builds the SQL text of the main window's catalogue and keep-alive queries, with ids and names
 * passed through db::quotedLiteral before being joined in. It also turns a mailbox store count
 * into the menu items to show.
 */
#include "browser/catalogstatements.h"

#include "dictionary/databaselist.h"
#include "platform/db/sqlliteral.h"

namespace browser {

QString tableListStatement(bool systemDatabase, bool useViews)
{
    // A system database lists every systables row unsorted. Otherwise only names matching the
    // 'vw_%' or 'tbl_%' pattern are listed, chosen by useViews.
    if (systemDatabase)
        return QStringLiteral("select tabname, tabid from systables");
    if (useViews)
        return QStringLiteral(
            "select tabname, tabid from systables where tabname like 'vw_%' order by tabname");
    return QStringLiteral(
        "select tabname,tabid from systables where tabname like 'tbl_%' order by tabname");
}

QString columnListStatement(const QString &tabid)
{
    return QStringLiteral("select colname as colname from syscolumns where tabid=")
        + db::quotedLiteral(tabid) + QStringLiteral(" ORDER By colname");
}

QString tabIdStatement(const QString &table)
{
    return QStringLiteral("select tabid, tabname from systables WHERE tabname=")
        + db::quotedLiteral(table.toLower());
}

QString mailboxStoreStatement()
{
    return QStringLiteral("SELECT MailDatabase FROM tbl_MailboxStoreMap");
}

QString keepAliveStatement()
{
    return QStringLiteral("SELECT DisplayName FROM VW_Location");
}

QStringList mailboxMenuItemsToShow(qint64 storeCount)
{
    QStringList items;
    const auto stores = dictionary::mailboxDatabases();
    // Starts at index 1 and stops at the smaller of the list size and storeCount. A count of 3
    // with five stores gives items 1 and 2, and a count of 0 or 1 gives none.
    for (qsizetype store = 1; store < qsizetype(stores.size()) && store < storeCount; ++store)
        items += stores[store].menuItem;
    return items;
}

QString noMailboxStoresMessage()
{
    return QStringLiteral("No mailstores found in the remote Vantra server - invalid configuration.");
}

} // namespace browser
