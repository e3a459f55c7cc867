#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <span>

namespace dictionary {

// One entry of the main window's "Database" menu: everything the catalogue, the
// sticky clauses and the dictionary need to know about that database.
struct DatabaseInfo {
    QString menuItem;           // object name of the menu item
    QString caption;
    QString databaseName;       // as used in connection strings
    QString dictionaryFile;     // empty for databases without a dictionary
    QString stickyClausePrefix; // empty for databases without clause files
    bool systemDatabase = false;
};

// The fixed list, in menu order.
std::span<const DatabaseInfo> databaseList();

// The entry of a menu item (object name, compared exactly), or nullptr.
const DatabaseInfo *findDatabase(const QString &menuItem);

// The menu items of the mailbox store databases, store 1 first.
std::span<const DatabaseInfo> mailboxDatabases();

struct DataDictionaryInfo {
    QString databaseName;
    QString dictionaryFile;
    bool systemDatabase = false;
};

// The current database's name, dictionary file and system flag, from whichever
// menu item `isCurrent` names. Nothing when none is: the caller shows
// invalidDatabaseSelectionMessage() and goes on with empty values.
std::optional<DataDictionaryInfo>
strFetchCurrentDataDictionaryInfo(const std::function<bool(const QString &menuItem)> &isCurrent);

QString invalidDatabaseSelectionMessage();

} // namespace dictionary
