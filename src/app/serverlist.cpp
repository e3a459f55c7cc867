/*
 * Splits and extends the semicolon-separated server list kept as a single string.
 */
#include "app/serverlist.h"

namespace app {

QStringList serverListEntries(const QString &serverList)
{
    QStringList entries;
    if (serverList.size() < 2)
        return entries;
    // Example: "ab;c;de" yields ab and de.
    for (const QString &piece : serverList.split(u';')) {
        if (piece.size() > 1)
            entries << piece;
    }
    return entries;
}

QString serverListWith(const QString &serverList, const QString &server)
{
    if (serverList.contains(server, Qt::CaseInsensitive))
        return serverList;
    // A list shorter than two characters, such as "x", is replaced by the server alone.
    if (serverList.size() < 2)
        return server;
    return serverList + u';' + server;
}

} // namespace app
