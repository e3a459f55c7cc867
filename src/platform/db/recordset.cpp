/*
 * Gives record-set navigation over a statement's rows in two modes. With a client location,
 * adopt() reads every row into a RowStore, and a move indexes into it, through visible_ when a
 * filter is set. With a server location, the cursor is kept and each move fetches forward; going
 * back to the start runs the statement again. Every open goes through run(), which leaves the
 * record set closed if opening throws. chunkRead_ holds how far chunk() has read each column of
 * the current record and is cleared on every move.
 */
#include "platform/db/recordset.h"

#include "platform/db/cellvalue.h"
#include "platform/db/error.h"
#include "platform/db/rowstore.h"

namespace db {

Recordset::Recordset() = default;
Recordset::~Recordset() = default;

void Recordset::open(const QString &sql, Connection &connection,
                     std::optional<CursorLocation> location, LockType lock)
{
    close();
    sql_ = sql;
    connection_ = &connection;
    // Without a location given, the connection's default is used.
    location_ = location.value_or(connection.cursorLocation());
    lock_ = lock;
    timeout_ = connection.commandTimeout();
    run([this] { return connection_->session().execute(sql_, timeout_); });
}

void Recordset::open(const QString &sql, Driver &driver, const QString &connectionString,
                     CursorLocation location, LockType lock)
{
    close();
    sql_ = sql;
    location_ = location;
    lock_ = lock;
    // Connecting happens inside run(), so a failed connect or execute also closes the record set
    // and releases the connection just made.
    run([&] {
        ownConnection_ = std::make_unique<Connection>(driver);
        ownConnection_->open(connectionString);
        connection_ = ownConnection_.get();
        timeout_ = connection_->commandTimeout();
        return connection_->session().execute(sql_, timeout_);
    });
}

void Recordset::open(std::unique_ptr<Cursor> cursor, const QString &sql, Connection &connection,
                     CursorLocation location, int timeoutSeconds)
{
    close();
    sql_ = sql;
    connection_ = &connection;
    location_ = location;
    timeout_ = timeoutSeconds;
    run([&] { return std::move(cursor); });
}

void Recordset::close()
{
    cursor_.reset();
    rows_.reset();
    current_.clear();
    columns_.clear();
    visible_.clear();
    filterField_ = -1;
    filterValue_.clear();
    open_ = false;
    // eof() and bof() read true once open_ is false.
    eof_ = true;
    position_ = 0;
    streamed_ = 0;
    // A closed record set gives up what it owned, its own connection included.
    connection_ = nullptr;
    ownConnection_.reset();
}

void Recordset::run(const std::function<std::unique_ptr<Cursor>()> &execute)
{
    try {
        adopt(execute());
    } catch (...) {
        // Whatever the failure, the record set is left closed rather than half open before the
        // error goes on.
        close();
        throw;
    }
}

void Recordset::adopt(std::unique_ptr<Cursor> cursor)
{
    cursor_.reset();
    rows_.reset();
    columns_ = cursor->columns();
    affectedRows_ = cursor->affectedRows();
    streamed_ = 0;
    // A statement with no result columns, such as an update, leaves the record set closed and
    // keeps only affectedRows_.
    open_ = !columns_.empty();
    if (!open_)
        return;
    // A client location drains the cursor here, so the cursor goes when adopt returns; a server
    // location keeps it for fetching forward.
    if (location_ == CursorLocation::Client) {
        rows_ = std::make_unique<RowStore>(int(columns_.size()));
        while (cursor->fetch())
            rows_->append(*cursor);
    } else {
        cursor_ = std::move(cursor);
    }
    // A filter kept across requery is dropped when the new result has no column at its index.
    if (filterField_ >= int(columns_.size()))
        filterField_ = -1;
    restart();
}

void Recordset::requery()
{
    if (!open_)
        throw Error::closed();
    run([this] { return connection_->session().execute(sql_, timeout_); });
}

// Back to the first record the filter shows.
void Recordset::restart()
{
    position_ = 0;
    chunkRead_.assign(columns_.size(), 0);
    if (rows_) {
        visible_.clear();
        // visible_ lists the matching row numbers in order; without a filter it stays empty and
        // positions are row numbers.
        if (filterField_ >= 0) {
            std::vector<Cell> cells;
            for (qint64 row = 0; row < rows_->size(); ++row) {
                rows_->read(row, cells);
                if (matches(cells[size_t(filterField_)]))
                    visible_.push_back(row);
            }
        }
        load();
        return;
    }
    // Server side: the cursor only goes forward, so anything but its first row
    // means running the statement again.
    if (streamed_ == 1 && !eof_) {
        if (filterField_ >= 0 && !matches(cursor_->cell(filterField_)))
            advance();
        return;
    }
    // Once the cursor has passed its first row or reached the end, the old cursor is freed and the
    // statement runs again.
    if (streamed_ > 0) {
        cursor_.reset();
        cursor_ = connection_->session().execute(sql_, timeout_);
        streamed_ = 0;
    }
    advance();
}

void Recordset::load()
{
    // visibleCount() is -1 only without rows_, and load() is used only with rows_.
    eof_ = position_ >= visibleCount();
    std::fill(chunkRead_.begin(), chunkRead_.end(), 0);
    if (!eof_)
        rows_->read(filterField_ >= 0 ? visible_[size_t(position_)] : position_, current_);
}

void Recordset::advance()
{
    std::fill(chunkRead_.begin(), chunkRead_.end(), 0);
    for (;;) {
        // streamed_ counts every row fetched, including those the filter skips, which is how
        // restart() knows whether the cursor has left its first row.
        if (!cursor_->fetch()) {
            eof_ = true;
            return;
        }
        ++streamed_;
        if (filterField_ < 0 || matches(cursor_->cell(filterField_))) {
            eof_ = false;
            return;
        }
    }
}

bool Recordset::matches(const Cell &cell) const
{
    // The cell's text is compared with the filter value ignoring case, so a filter of "abc"
    // matches "ABC".
    return textOf(cell).compare(filterValue_, Qt::CaseInsensitive) == 0;
}

qint64 Recordset::visibleCount() const
{
    // A server cursor keeps no rows, so there is no count to give.
    if (!rows_)
        return -1;
    return filterField_ >= 0 ? qint64(visible_.size()) : rows_->size();
}

bool Recordset::eof() const
{
    return !open_ || eof_;
}

bool Recordset::bof() const
{
    // bof is true on an empty or wholly filtered-out result; after moving past the last row it
    // stays false, because position_ is above 0.
    return !open_ || (eof_ && position_ == 0);
}

void Recordset::moveFirst()
{
    if (!open_)
        throw Error::closed();
    if (rows_) {
        position_ = 0;
        load();
    } else if (position_ > 0) {
        restart();
    }
}

void Recordset::moveNext()
{
    if (!open_)
        throw Error::closed();
    if (eof_)
        throw Error::noCurrentRecord();
    // position_ also counts moves on a server cursor, where it indexes nothing but tells
    // moveFirst() and bof() whether the record set has moved.
    ++position_;
    if (rows_)
        load();
    else
        advance();
}

qint64 Recordset::recordCount() const
{
    if (!open_)
        throw Error::closed();
    return visibleCount();
}

Field Recordset::field(int index) const
{
    // Called for its checks only: it throws when the record set is closed or the index is out of
    // range.
    column(index);
    return Field(*this, index);
}

Field Recordset::field(const QString &name) const
{
    const int index = fieldIndex(name);
    if (index < 0)
        throw Error::noSuchItem();
    return Field(*this, index);
}

int Recordset::fieldIndex(const QString &name) const
{
    // The first column whose name matches, ignoring case, wins, so a duplicate name reaches only
    // the first such column.
    for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

const Column &Recordset::column(int index) const
{
    if (!open_)
        throw Error::closed();
    if (index < 0 || index >= fieldCount())
        throw Error::noSuchItem();
    return columns_[size_t(index)];
}

void Recordset::setFilter(const QString &fieldName, const QString &value)
{
    if (!open_)
        throw Error::closed();
    int field = -1;
    // An empty field name clears the filter.
    if (!fieldName.isEmpty()) {
        field = fieldIndex(fieldName);
        if (field < 0)
            throw Error::noSuchItem();
    }
    filterField_ = field;
    filterValue_ = field >= 0 ? value : QString();
    restart();
}

Cell Recordset::cell(int index) const
{
    column(index);
    if (eof_)
        throw Error::noCurrentRecord();
    // A server cursor reads the cell from its current row on every call.
    return rows_ ? current_[size_t(index)] : cursor_->cell(index);
}

std::span<const Cell> Recordset::cells() const
{
    if (!open_)
        throw Error::closed();
    if (eof_)
        throw Error::noCurrentRecord();
    if (rows_)
        return current_;
    // The span points into a member buffer that the next cells() call overwrites.
    streamedRow_.resize(columns_.size());
    cursor_->cells(streamedRow_);
    return streamedRow_;
}

// Gives a value out piece by piece. Text and binary cells are sliced as their bytes, and other
// kinds as their UTF-8 text. Each call goes on from where the last call for that column stopped: a
// 10-byte value read 4 bytes at a time gives 4, 4 and then 2 bytes.
QByteArray Recordset::chunk(int index, qint64 bytes) const
{
    const Cell value = cell(index);
    if (value.isNull() || bytes <= 0)
        return {};
    const bool raw = value.kind == Cell::Text || value.kind == Cell::Binary;
    const QByteArray text = raw ? QByteArray() : textOf(value).toUtf8();
    const QByteArrayView whole = raw ? value.bytes : QByteArrayView(text);
    qint64 &read = chunkRead_[size_t(index)];
    const qint64 size = qMin(bytes, qint64(whole.size()) - read);
    // Past the end, an empty but non-null array comes back, unlike the null one returned for a
    // null value or a size of zero or less.
    if (size <= 0)
        return QByteArray("");
    const QByteArray part = whole.sliced(read, size).toByteArray();
    read += size;
    return part;
}

} // namespace db
