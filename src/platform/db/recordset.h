#pragma once

#include "platform/db/connection.h"
#include "platform/db/field.h"

#include <QString>

#include <memory>
#include <optional>

namespace db {

class RowStore;

// Rows of a query. A client-side record set reads every row at open and holds
// them compactly; a server-side one streams them forward from the session.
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
    void close();
    bool isOpen() const;

    // Runs the same statement again and moves to the first record. Throws db::Error.
    void requery();

    bool eof() const;
    bool bof() const;
    void moveFirst();
    void moveNext();
    // -1 for a server-side record set, which does not know its length.
    qint64 recordCount() const;
    // Position of the current record from 0 (client side).
    qint64 absolutePosition() const;

    int fieldCount() const;
    Field field(int index) const;
    // Name lookup ignores letter case; throws db::Error when no such field.
    Field field(const QString &name) const;
    // -1 when there is no such field.
    int fieldIndex(const QString &name) const;
    const std::vector<Column> &columns() const;

    // Client side: shows only the records whose field equals the value (text, no
    // case); an empty name removes the filter.
    void setFilter(const QString &fieldName, const QString &value);

    const QString &source() const { return sql_; }
    qint64 affectedRows() const { return affectedRows_; }

    // Used by Field.
    Cell cell(int index) const;

private:
    QString sql_;
    Connection *connection_ = nullptr;
    std::unique_ptr<Connection> ownConnection_;
    std::unique_ptr<Cursor> cursor_;          // server side
    std::unique_ptr<RowStore> rows_;          // client side
    CursorLocation location_ = CursorLocation::Client;
    std::vector<Column> columns_;
    qint64 affectedRows_ = -1;
    bool open_ = false;
    bool eof_ = true;
};

} // namespace db
