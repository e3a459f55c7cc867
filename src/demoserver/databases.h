#pragma once

#include <QString>
#include <QStringList>

// The databases of the demo server.
namespace demo {

// Lower case, in the order they are built.
QStringList databaseNames();
// The schema script and procedure folder a database takes its objects from:
// the three mailbox stores share one.
QString contentName(const QString &database);

} // namespace demo
