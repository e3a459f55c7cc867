#pragma once

#include "app/connectionstring.h"
#include "platform/db/connection.h"

#include <QString>

namespace db {
class Driver;
}

namespace app {

// The connection state every window shares: the login fields as copied at the
// main window's start-up, the current database, the last connection string built
// and the main window's open connection.
class ConnectionParameters final {
public:
    explicit ConnectionParameters(db::Driver &driver) : driver(driver), cnMain(driver) {}
    Q_DISABLE_COPY_MOVE(ConnectionParameters)

    // Every connection of the program is opened through this driver: the ODBC
    // driver manager, or the embedded demo server.
    db::Driver &driver;

    QString strServerName;
    QString strPort;
    QString strLoginName;
    QString strPassword;
    QString strDatabase;
    QString strConnectionString;
    db::Connection cnMain;
    bool bEditMode = false;

    LoginFields loginFields() const { return {strServerName, strPort, strLoginName, strPassword}; }
};

} // namespace app
