#pragma once

#include <QString>
#include <QStringList>

// The catalogue queries of the main window and the rules that read their answers.
namespace browser {

// The table grid's list: every catalogue row for a system database, otherwise
// the views or the tables of the product, sorted by name.
QString tableListStatement(bool systemDatabase, bool useViews);

// The column grid's list of a table, sorted by name.
QString columnListStatement(const QString &tabid);

// The tabid of a table, looked up by its lower-cased name.
QString tabIdStatement(const QString &table);

QString mailboxStoreStatement();
QString keepAliveStatement();

// The mailbox store menu items (beyond the first, always offered) to show for
// the number of rows tbl_MailboxStoreMap returned.
QStringList mailboxMenuItemsToShow(qint64 storeCount);
QString noMailboxStoresMessage();

} // namespace browser
