/*
 * Opens one connection under the shared environment and hands out cursors that share its
 * connection handle and its one watchdog, so cancel() stops whichever statement of this session is
 * running at that moment.
 */
#include "platform/db/odbc/session.h"

#include "platform/db/odbc/cursor.h"

namespace db::odbc {

Session::Session(std::shared_ptr<Handle> environment, const QString &connectionString,
                 int timeoutSeconds)
    : connection_(std::make_shared<Handle>(SQL_HANDLE_DBC, std::move(environment))),
      watchdog_(std::make_shared<Watchdog>())
{
    SQLHDBC connection = connection_->get();
    // A zero or negative time-out leaves the driver's own login time-out in place, and a failure
    // to set the attribute is ignored.
    if (timeoutSeconds > 0)
        SQLSetConnectAttr(connection, SQL_ATTR_LOGIN_TIMEOUT,
                          reinterpret_cast<SQLPOINTER>(SQLULEN(timeoutSeconds)), 0);
    QByteArray text = connectionString.toUtf8();
    connection_->check(SQLDriverConnect(connection, nullptr,
                                        reinterpret_cast<SQLCHAR *>(text.data()), SQL_NTS,
                                        nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT));
    connection_->setConnected(true);
    // A driver that cannot report its SQLGetData extensions is treated as offering none, which is
    // the narrowest way of reading rows.
    if (!succeeded(SQLGetInfo(connection, SQL_GETDATA_EXTENSIONS, &getDataExtensions_,
                              sizeof getDataExtensions_, nullptr)))
        getDataExtensions_ = 0;
}

std::unique_ptr<db::Cursor> Session::execute(const QString &sql, int timeoutSeconds)
{
    return std::make_unique<Cursor>(connection_, watchdog_, getDataExtensions_, sql,
                                    timeoutSeconds);
}

void Session::cancel()
{
    watchdog_->cancel();
}

} // namespace db::odbc
