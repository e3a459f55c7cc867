#pragma once

#include <QString>
#include <QStringList>

namespace app {

// The "ServerList" registry value: every server ever connected to, separated by
// ";". Pieces of a single character are left out.
QStringList serverListEntries(const QString &serverList);

// The list after connecting to `server`. A server that already occurs anywhere
// in the list, even as part of a longer name, leaves it unchanged.
QString serverListWith(const QString &serverList, const QString &server);

} // namespace app
