#pragma once

#include "platform/db/connection.h"
#include "platform/db/recordset.h"

#include <QString>

#include <memory>

namespace db {

// An SQL text run on an active connection with a time-out of its own.
class Command final {
public:
    Command() = default;
    Q_DISABLE_COPY_MOVE(Command)

    void setText(const QString &sql) { text_ = sql; }
    const QString &text() const { return text_; }
    void setActiveConnection(Connection *connection) { connection_ = connection; }
    Connection *activeConnection() const { return connection_; }
    void setTimeout(int seconds) { timeout_ = seconds; }
    int timeout() const { return timeout_; }

    // Runs the text for rows (client side). Throws db::Error.
    std::unique_ptr<Recordset> execute();
    // Runs the text expecting no rows; gives the affected-row count. Throws db::Error.
    qint64 executeNoRecords();
    // Affected rows of the last run, -1 when not known.
    qint64 recordsAffected() const { return recordsAffected_; }

private:
    // Throws db::Error when there is no open connection.
    Connection &openConnection() const;

    QString text_;
    Connection *connection_ = nullptr;
    int timeout_ = 30;
    qint64 recordsAffected_ = -1;
};

} // namespace db
