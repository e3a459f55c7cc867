#pragma once

#include "platform/db/driver.h"

#include <memory>

namespace db {

namespace odbc {
class Handle;
}

// Sessions through the system's ODBC driver manager.
class OdbcDriver final : public Driver {
public:
    OdbcDriver();
    ~OdbcDriver() override;
    Q_DISABLE_COPY_MOVE(OdbcDriver)

    // The string goes to the driver manager unchanged. Throws db::Error.
    std::unique_ptr<Session> connect(const QString &connectionString,
                                     int timeoutSeconds) override;

private:
    std::shared_ptr<odbc::Handle> environment_;
};

} // namespace db
