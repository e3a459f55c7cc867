/*
 * Lists the demo's databases in a fixed order and maps each one to the name its schema script and
 * procedure folder are stored under.
 */
#include "demoserver/databases.h"

namespace demo {

QStringList databaseNames()
{
    return {QStringLiteral("orviadirdb"),  QStringLiteral("orviadyndb"),  QStringLiteral("orviambxdb1"),
            QStringLiteral("orviambxdb2"), QStringLiteral("orviambxdb3"), QStringLiteral("orviarptdb"),
            QStringLiteral("sysmaster"),   QStringLiteral("sysutils")};
}

QString contentName(const QString &database)
{
    if (database.startsWith(QLatin1StringView("orviambxdb")))
        return QStringLiteral("orviambxdb");
    return database;
}

} // namespace demo
