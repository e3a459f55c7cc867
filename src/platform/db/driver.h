#pragma once

#include "platform/db/cell.h"

#include <QString>

#include <memory>
#include <span>
#include <vector>

// The seam between the record-set interface and whatever answers the SQL:
// the ODBC driver manager, or the embedded demo server.
namespace db {

struct Column {
    QString name;
    int type = 0;            // ADO type code
    qint64 definedSize = 0;  // declared size in characters or bytes, 0 when unknown
};

// The rows of one executed statement, read forward once.
class Cursor {
public:
    virtual ~Cursor() = default;
    // Empty when the statement returns no rows.
    virtual const std::vector<Column> &columns() const = 0;
    // Moves to the next row; false at the end. Throws db::Error.
    virtual bool fetch() = 0;
    // A value of the current row; valid until the next fetch.
    virtual Cell cell(int column) const = 0;
    // Every value of the current row, one per column of `out`: one call for a
    // whole row where rows are copied by the million.
    virtual void cells(std::span<Cell> out) const
    {
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = cell(int(i));
    }
    // Rows changed by an INSERT, UPDATE or DELETE; -1 when not known.
    virtual qint64 affectedRows() const = 0;
};

// One open connection to a server.
class Session {
public:
    virtual ~Session() = default;
    // Runs one statement; a time-out of 0 waits for ever. Throws db::Error.
    virtual std::unique_ptr<Cursor> execute(const QString &sql, int timeoutSeconds) = 0;
    // Asks a running statement to stop; safe to call from another thread.
    virtual void cancel() = 0;
};

// Opens sessions from connection strings exactly as the program builds them.
class Driver {
public:
    virtual ~Driver() = default;
    // Throws db::Error when the server refuses or does not answer in time.
    virtual std::unique_ptr<Session> connect(const QString &connectionString,
                                             int timeoutSeconds) = 0;
};

} // namespace db
