#pragma once

#include "platform/db/connection.h"
#include "platform/db/field.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace db {

class RowStore;

// Rows of a query. A client-side record set reads every row at open and holds
// them compactly; a server-side one streams them forward from the session.
// A statement that returns no rows leaves the record set closed, with its
// affected-row count. The connection it was opened on must stay open while it
// is re-queried (or, server side, moved back to the first record).
class Recordset final {
public:
    Recordset();
    ~Recordset();
    Q_DISABLE_COPY_MOVE(Recordset)

    // Opens on an open connection, inheriting its cursor location unless given.
    // Throws db::Error.
    void open(const QString &sql, Connection &connection,
              std::optional<CursorLocation> location = std::nullopt,
              LockType lock = LockType::ReadOnly);
    // Opens a connection of its own from the string, owned by the record set.
    void open(const QString &sql, Driver &driver, const QString &connectionString,
              CursorLocation location = CursorLocation::Client,
              LockType lock = LockType::ReadOnly);
    // Takes over a statement already run on the connection (as Command does);
    // requery runs it again with the same time-out. Throws db::Error.
    void open(std::unique_ptr<Cursor> cursor, const QString &sql, Connection &connection,
              CursorLocation location, int timeoutSeconds);
    void close();
    bool isOpen() const { return open_; }

    // Runs the same statement again, keeps the filter and moves to the first
    // record. Throws db::Error.
    void requery();

    bool eof() const;
    // True only for a record set without records: records are never passed backwards.
    bool bof() const;
    // Throws db::Error; on a server-side record set that has moved, this runs
    // the statement again.
    void moveFirst();
    // Throws db::Error at the end.
    void moveNext();
    // -1 for a server-side record set, which does not know its length.
    qint64 recordCount() const;
    // Position of the current record from 0, counting only records the filter shows.
    qint64 absolutePosition() const { return position_; }

    int fieldCount() const { return int(columns_.size()); }
    Field field(int index) const;
    // Name lookup ignores letter case; throws db::Error when no such field.
    Field field(const QString &name) const;
    // -1 when there is no such field.
    int fieldIndex(const QString &name) const;
    const std::vector<Column> &columns() const { return columns_; }
    // Throws db::Error when there is no such field.
    const Column &column(int index) const;

    // Shows only the records whose field equals the value (as text, ignoring
    // case) and moves to the first of them; an empty name removes the filter.
    // Throws db::Error.
    void setFilter(const QString &fieldName, const QString &value);

    const QString &source() const { return sql_; }
    qint64 affectedRows() const { return affectedRows_; }
    CursorLocation cursorLocation() const { return location_; }
    LockType lockType() const { return lock_; }

    // Used by Field. Both throw db::Error without a current record.
    Cell cell(int index) const;
    // Every value of the current record in field order, valid until the record
    // set moves. Throws db::Error without a current record.
    std::span<const Cell> cells() const;
    QByteArray chunk(int index, qint64 bytes) const;

private:
    // Takes the cursor `execute` gives; leaves the record set closed on failure.
    void run(const std::function<std::unique_ptr<Cursor>()> &execute);
    void adopt(std::unique_ptr<Cursor> cursor);
    void restart();
    void load();
    void advance();
    bool matches(const Cell &cell) const;
    qint64 visibleCount() const;

    QString sql_;
    Connection *connection_ = nullptr;
    std::unique_ptr<Connection> ownConnection_;
    std::unique_ptr<Cursor> cursor_;          // server side
    std::unique_ptr<RowStore> rows_;          // client side
    CursorLocation location_ = CursorLocation::Client;
    LockType lock_ = LockType::ReadOnly;
    int timeout_ = 30;
    std::vector<Column> columns_;
    qint64 affectedRows_ = -1;
    bool open_ = false;

    qint64 position_ = 0;
    bool eof_ = true;
    qint64 streamed_ = 0;                     // rows taken from the cursor
    std::vector<Cell> current_;               // client side: the current row
    mutable std::vector<Cell> streamedRow_;   // server side: cells() of the current row
    mutable std::vector<qint64> chunkRead_;   // bytes already given by chunk(), per field

    int filterField_ = -1;
    QString filterValue_;
    std::vector<qint64> visible_;             // client side, while filtered
};

} // namespace db
