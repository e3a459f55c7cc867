#pragma once

#include "platform/db/connection.h"
#include "platform/db/odbc/odbcdriver.h"

#include <QTemporaryDir>

#include <memory>

// A small SQLite database reached through the real ODBC driver manager and the
// SQLite ODBC driver, with one row for each way a value can look.
class SqliteFixture final {
public:
    SqliteFixture();
    Q_DISABLE_COPY_MOVE(SqliteFixture)

    bool isValid() const { return connection_ && connection_->isOpen(); }
    db::Connection &connection() { return *connection_; }

    // The table "items" (id, name varchar, notes text, created timestamp,
    // picture blob, amount double); ids 1..rowCount in order.
    static constexpr int rowCount = 4;

private:
    QTemporaryDir folder_;
    db::OdbcDriver driver_;
    std::unique_ptr<db::Connection> connection_;
};
