#pragma once

#include "platform/db/driver.h"
#include "platform/db/odbc/handle.h"
#include "platform/db/odbc/watchdog.h"

#include <memory>

namespace db::odbc {

// One connection through the driver manager.
class Session final : public db::Session {
public:
    // Connects with the string exactly as given. Throws db::Error.
    Session(std::shared_ptr<Handle> environment, const QString &connectionString,
            int timeoutSeconds);
    ~Session() override = default;
    Q_DISABLE_COPY_MOVE(Session)

    std::unique_ptr<db::Cursor> execute(const QString &sql, int timeoutSeconds) override;
    void cancel() override;

    // What the driver lets SQLGetData do (SQL_GD_* flags), which decides how rows
    // are read. Narrowing it reads rows as for a driver that offers less.
    SQLUINTEGER getDataExtensions() const { return getDataExtensions_; }
    void limitGetDataExtensions(SQLUINTEGER extensions) { getDataExtensions_ &= extensions; }

private:
    std::shared_ptr<Handle> connection_;
    std::shared_ptr<Watchdog> watchdog_;
    SQLUINTEGER getDataExtensions_ = 0;
};

} // namespace db::odbc
