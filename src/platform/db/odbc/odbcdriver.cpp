#include "platform/db/odbc/odbcdriver.h"

#include "platform/db/odbc/handle.h"
#include "platform/db/odbc/session.h"

namespace db {

OdbcDriver::OdbcDriver() = default;
OdbcDriver::~OdbcDriver() = default;

std::unique_ptr<Session> OdbcDriver::connect(const QString &connectionString, int timeoutSeconds)
{
    // The environment is made on first use so that a missing driver manager is
    // reported like any other connection failure.
    if (!environment_) {
        auto environment = std::make_shared<odbc::Handle>(SQL_HANDLE_ENV, nullptr);
        environment->check(SQLSetEnvAttr(environment->get(), SQL_ATTR_ODBC_VERSION,
                                         reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0));
        environment_ = std::move(environment);
    }
    return std::make_unique<odbc::Session>(environment_, connectionString, timeoutSeconds);
}

} // namespace db
