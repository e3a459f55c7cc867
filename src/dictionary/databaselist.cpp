/*
 * Holds the fixed table of the Database menu entries in one static array built on first use, and
 * answers lookups over it. These are by menu item name, by the slice of mailbox stores, and for
 * the current database chosen through a caller's predicate. Returned pointers and spans refer into
 * that static array, so they stay valid for the rest of the program.
 */
#include "dictionary/databaselist.h"

#include <array>

namespace dictionary {

namespace {

DatabaseInfo product(const char *menuItem, const char *file, const char *prefix)
{
    const QString name = QString::fromLatin1(menuItem);
    // Product entries use the menu item as both caption and name, with the lower-cased item as the
    // database name.
    return {name, name, name.toLower(), QString::fromLatin1(file), QString::fromLatin1(prefix),
            false};
}

DatabaseInfo system(const char *menuItem, const char *caption)
{
    const QString title = QString::fromLatin1(caption);
    // System entries take the lower-cased caption as database name and have no dictionary file or
    // clause prefix.
    return {QString::fromLatin1(menuItem), title, title.toLower(), {}, {}, true};
}

const std::array<DatabaseInfo, 11> &entries()
{
    static const std::array<DatabaseInfo, 11> list = {
        product("OrviaDirDB", "OrviaDirDB.xml", "OrviaDirDB_"),
        product("OrviaRptDb", "OrviaRptDB.xml", "OrviaRptDB_"),
        product("OrviaDynDB", "OrviaDynDB.xml", "OrviaDynDB_"),
        product("OrviaMbxDb1", "OrviaMbxDB.xml", "OrviaMbxDB1_"),
        product("OrviaMbxDb2", "OrviaMbxDB.xml", "OrviaMbxDB2_"),
        product("OrviaMbxDb3", "OrviaMbxDB.xml", "OrviaMbxDB3_"),
        product("OrviaMbxDb4", "OrviaMbxDB.xml", "OrviaMbxDB4_"),
        product("OrviaMbxDb5", "OrviaMbxDB.xml", "OrviaMbxDB5_"),
        product("OrviaMbxDb6", "OrviaMbxDB.xml", "OrviaMbxDB6_"),
        system("dbSysMaster", "SysMaster"),
        system("dbSysUtils", "SysUtils"),
    };
    return list;
}

} // namespace

std::span<const DatabaseInfo> databaseList()
{
    return entries();
}

const DatabaseInfo *findDatabase(const QString &menuItem)
{
    for (const DatabaseInfo &info : entries()) {
        if (info.menuItem == menuItem)
            return &info;
    }
    return nullptr;
}

std::span<const DatabaseInfo> mailboxDatabases()
{
    // Entries 3 to 8 are the six mailbox stores, so this depends on the order of the array above.
    return std::span<const DatabaseInfo>(entries()).subspan(3, 6);
}

std::optional<DataDictionaryInfo>
strFetchCurrentDataDictionaryInfo(const std::function<bool(const QString &menuItem)> &isCurrent)
{
    // The order the items are tried in, which decides should two be checked.
    static const std::array<const char *, 11> order = {
        "OrviaDirDB",  "OrviaDynDB",  "OrviaMbxDb1", "OrviaMbxDb2", "OrviaMbxDb3", "OrviaMbxDb4",
        "OrviaMbxDb5", "OrviaMbxDb6", "OrviaRptDb",  "dbSysMaster", "dbSysUtils",
    };
    // The first item that isCurrent accepts wins. This order differs from menu order and puts the
    // report database after the mailbox stores.
    for (const char *menuItem : order) {
        const QString name = QString::fromLatin1(menuItem);
        if (isCurrent(name)) {
            const DatabaseInfo *info = findDatabase(name);
            // Every name in `order` also appears in the array, so findDatabase never returns null
            // here.
            return DataDictionaryInfo{info->databaseName, info->dictionaryFile,
                                      info->systemDatabase};
        }
    }
    return std::nullopt;
}

QString invalidDatabaseSelectionMessage()
{
    return QStringLiteral(
        "Invalid database selection value in strFetchCurrentDataDictionaryInfo on Module1");
}

} // namespace dictionary
