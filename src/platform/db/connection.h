#pragma once

#include "platform/db/driver.h"

#include <QString>

#include <memory>

namespace db {

enum class CursorLocation { Client, Server };
enum class LockType { ReadOnly, Pessimistic };

// A connection opened from a connection string through a driver.
class Connection final {
public:
    explicit Connection(Driver &driver);
    ~Connection();
    Q_DISABLE_COPY_MOVE(Connection)

    // Throws db::Error; an open connection is closed first.
    void open(const QString &connectionString);
    void close();
    bool isOpen() const;
    // Takes over a session the driver opened elsewhere (on a worker thread,
    // say) for the connection string; an open connection is closed first.
    void adopt(const QString &connectionString, std::unique_ptr<Session> session);

    const QString &connectionString() const { return connectionString_; }
    int connectionTimeout() const { return connectionTimeout_; }
    void setConnectionTimeout(int seconds) { connectionTimeout_ = seconds; }
    int commandTimeout() const { return commandTimeout_; }
    void setCommandTimeout(int seconds) { commandTimeout_ = seconds; }
    CursorLocation cursorLocation() const { return cursorLocation_; }
    void setCursorLocation(CursorLocation location) { cursorLocation_ = location; }

    // Runs a statement that returns no rows; gives the affected-row count (-1 when
    // the driver does not know it, and for statements that return rows). Throws db::Error.
    qint64 execute(const QString &sql);
    qint64 execute(const QString &sql, int timeoutSeconds);

    Driver &driver() const { return driver_; }
    // The open session; throws db::Error when the connection is closed.
    Session &session() const;

private:
    Driver &driver_;
    std::unique_ptr<Session> session_;
    QString connectionString_;
    int connectionTimeout_ = 15;
    int commandTimeout_ = 30;
    CursorLocation cursorLocation_ = CursorLocation::Server;
};

} // namespace db
