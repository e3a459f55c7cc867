#include "platform/db/odbc/cursor.h"

#include "platform/db/error.h"
#include "platform/db/odbc/diagnostics.h"
#include "platform/db/odbc/typemap.h"

#include <algorithm>

namespace db::odbc {

namespace {

constexpr SQLULEN mostRowsPerBlock = 512;
constexpr SQLLEN blockBytes = 4 * 1024 * 1024;
constexpr SQLLEN chunkBytes = 64 * 1024;

bool has(SQLUINTEGER extensions, SQLUINTEGER wanted)
{
    return (extensions & wanted) == wanted;
}

// A query that can run twice with the same rows and no effect: a SELECT (not
// one that makes a table). Statements that may change data never run twice.
bool isPlainQuery(const QString &sql)
{
    const QString text = sql.trimmed();
    qsizetype start = 0;
    while (start < text.size() && (text[start] == u'(' || text[start].isSpace()))
        ++start;
    return QStringView(text).mid(start, 6).compare(u"select", Qt::CaseInsensitive) == 0
           && !text.contains(QLatin1StringView(" into "), Qt::CaseInsensitive);
}

} // namespace

Cursor::Cursor(std::shared_ptr<Handle> connection, std::shared_ptr<Watchdog> watchdog,
               SQLUINTEGER getDataExtensions, const QString &sql, int timeoutSeconds)
    : statement_(SQL_HANDLE_STMT, std::move(connection)), watchdog_(std::move(watchdog)),
      timeout_(qMax(timeoutSeconds, 0)), getDataExtensions_(getDataExtensions)
{
    // Drivers that honour the attribute stop by themselves; the watchdog covers the rest.
    if (timeout_ > 0)
        SQLSetStmtAttr(statement_.get(), SQL_ATTR_QUERY_TIMEOUT,
                       reinterpret_cast<SQLPOINTER>(SQLULEN(timeout_)), 0);

    sql_ = sql.toUtf8();
    rerunnable_ = isPlainQuery(sql);
    const SQLRETURN result = execute();
    if (result != SQL_NO_DATA)
        statement_.check(result);

    SQLSMALLINT count = 0;
    statement_.check(SQLNumResultCols(statement_.get(), &count));
    if (count == 0) {
        SQLLEN rows = -1;
        if (succeeded(SQLRowCount(statement_.get(), &rows)))
            affectedRows_ = rows;
        else if (result == SQL_NO_DATA)
            affectedRows_ = 0;
        done_ = true;
        return;
    }
    describe(count);
    plan();
    bindColumns();
}

SQLRETURN Cursor::execute()
{
    return call([&] {
        return SQLExecDirect(statement_.get(), reinterpret_cast<SQLCHAR *>(sql_.data()),
                             SQLINTEGER(sql_.size()));
    });
}

void Cursor::describe(SQLSMALLINT count)
{
    const bool blockGetData =
        has(getDataExtensions_, SQL_GD_BLOCK | SQL_GD_ANY_COLUMN | SQL_GD_BOUND);
    for (SQLUSMALLINT number = 1; number <= SQLUSMALLINT(count); ++number) {
        QByteArray name(256, '\0');
        SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        auto describeColumn = [&] {
            return SQLDescribeCol(statement_.get(), number,
                                  reinterpret_cast<SQLCHAR *>(name.data()),
                                  SQLSMALLINT(name.size()), &nameLength, &type, &size, &digits,
                                  &nullable);
        };
        SQLRETURN result = describeColumn();
        if (succeeded(result) && nameLength >= name.size()) {
            name.resize(nameLength + 1);
            result = describeColumn();
        }
        statement_.check(result);
        name.resize(qMin<qsizetype>(nameLength, name.size() - 1));
        columns_.push_back({QString::fromUtf8(name), adoTypeOf(type), qint64(size)});
        buffers_.push_back(std::make_unique<ColumnBuffer>(type, size, blockGetData));
    }
}

void Cursor::plan()
{
    const bool blockGetData =
        has(getDataExtensions_, SQL_GD_BLOCK | SQL_GD_ANY_COLUMN | SQL_GD_BOUND);

    // Whether blocks of rows can be used, and which columns are read with
    // SQLGetData alone. A long value that does not fit its buffer is read again
    // with SQLGetData, which inside a block needs SQL_GD_BLOCK; without it a
    // result with long values comes a row at a time.
    //
    // A driver may also hand over more than a column's declared size (short
    // sizes for long or multi-byte text). Where it cannot give a bound value a
    // second time, every text and binary column is read with SQLGetData, so
    // that no value is ever cut.
    const bool bound = has(getDataExtensions_, SQL_GD_BOUND);
    auto readAlone = [&](const ColumnBuffer &buffer) {
        return buffer.isLong()
               || (!bound && (buffer.kind() == Cell::Text || buffer.kind() == Cell::Binary));
    };
    const bool anyAlone = std::any_of(buffers_.begin(), buffers_.end(),
                                      [&](const auto &buffer) { return readAlone(*buffer); });
    const bool blocks = !rowByRow_ && (!anyAlone || blockGetData);
    deferred_.assign(buffers_.size(), false);
    if (!blocks && !bound) {
        bool afterAlone = false;
        for (size_t i = 0; i < buffers_.size(); ++i) {
            afterAlone = afterAlone || readAlone(*buffers_[i]);
            // Without SQL_GD_ANY_COLUMN no bound column may follow one read by SQLGetData.
            deferred_[i] = readAlone(*buffers_[i])
                           || (afterAlone && !has(getDataExtensions_, SQL_GD_ANY_COLUMN));
        }
    }
    SQLLEN rowWidth = 1;
    for (size_t i = 0; i < buffers_.size(); ++i)
        if (!deferred_[i])
            rowWidth += buffers_[i]->width();
    blockRows_ =
        blocks ? qBound<SQLULEN>(1, SQLULEN(blockBytes / rowWidth), mostRowsPerBlock) : 1;
}

void Cursor::bindColumns()
{
    SQLHSTMT statement = statement_.get();
    if (blockRows_ > 1) {
        const SQLRETURN result = SQLSetStmtAttr(statement, SQL_ATTR_ROW_ARRAY_SIZE,
                                                reinterpret_cast<SQLPOINTER>(blockRows_), 0);
        SQLULEN granted = 1;
        if (succeeded(result)
            && succeeded(SQLGetStmtAttr(statement, SQL_ATTR_ROW_ARRAY_SIZE, &granted, 0, nullptr)))
            blockRows_ = qBound<SQLULEN>(1, granted, blockRows_);
        else
            blockRows_ = 1;
    }
    rowStatus_.assign(blockRows_, SQL_ROW_NOROW);
    // Without the row status and the count a block's rows cannot be told apart:
    // a driver that refuses either gets one row per fetch, counted here.
    countsRows_ = succeeded(SQLSetStmtAttr(statement, SQL_ATTR_ROW_STATUS_PTR, rowStatus_.data(), 0))
                  && succeeded(SQLSetStmtAttr(statement, SQL_ATTR_ROWS_FETCHED_PTR, &rowsFetched_, 0));
    if (!countsRows_) {
        SQLSetStmtAttr(statement, SQL_ATTR_ROW_STATUS_PTR, nullptr, 0);
        SQLSetStmtAttr(statement, SQL_ATTR_ROWS_FETCHED_PTR, nullptr, 0);
        if (blockRows_ > 1
            && !succeeded(SQLSetStmtAttr(statement, SQL_ATTR_ROW_ARRAY_SIZE,
                                         reinterpret_cast<SQLPOINTER>(SQLULEN(1)), 0)))
            throw errorFrom(SQL_HANDLE_STMT, statement, QStringLiteral("Rows cannot be fetched."));
        blockRows_ = 1;
        rowStatus_.assign(1, SQL_ROW_NOROW);
    }
    canReadBoundAgain_ = has(getDataExtensions_, SQL_GD_BOUND)
                         && (blockRows_ == 1 || has(getDataExtensions_, SQL_GD_BLOCK | SQL_GD_ANY_COLUMN | SQL_GD_BOUND));
    for (size_t i = 0; i < buffers_.size(); ++i) {
        ColumnBuffer &buffer = *buffers_[i];
        buffer.allocate(blockRows_);
        if (!deferred_[i])
            statement_.check(buffer.bind(statement, SQLUSMALLINT(i + 1)));
    }
}

bool Cursor::fetch()
{
    if (done_)
        return false;
    if (++row_ >= rowsFetched_) {
        if (!fetchBlock()) {
            done_ = true;
            // Let the server release the cursor now rather than when we are destroyed.
            SQLFreeStmt(statement_.get(), SQL_CLOSE);
            return false;
        }
        row_ = 0;
    }
    completeRow();
    ++rowsHanded_;
    return true;
}

bool Cursor::restartRowByRow()
{
    if (!rerunnable_ || rowByRow_)
        return false;
    SQLHSTMT statement = statement_.get();
    SQLFreeStmt(statement, SQL_CLOSE);
    SQLFreeStmt(statement, SQL_UNBIND);
    SQLSetStmtAttr(statement, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(SQLULEN(1)), 0);
    rowByRow_ = true;
    statement_.check(execute());
    plan();
    bindColumns();
    // The rows handed over already are passed by; a result that no longer has
    // them is reported rather than shown shifted.
    for (qint64 passed = 0; passed <= rowsHanded_; ++passed) {
        if (!fetchBlock())
            throw Error(0, QStringLiteral("The rows changed while a long value was read again."),
                        QStringLiteral("01004"));
    }
    row_ = 0;
    return true;
}

bool Cursor::fetchBlock()
{
    rowsFetched_ = 0;
    const SQLRETURN result = call([&] { return SQLFetch(statement_.get()); });
    if (result == SQL_NO_DATA)
        return false;
    statement_.check(result);
    if (!countsRows_) {
        rowsFetched_ = 1;
        rowStatus_[0] = result == SQL_SUCCESS_WITH_INFO ? SQL_ROW_SUCCESS_WITH_INFO : SQL_ROW_SUCCESS;
    }
    for (SQLULEN row = 0; row < rowsFetched_; ++row)
        if (rowStatus_[row] == SQL_ROW_ERROR)
            throw errorFrom(SQL_HANDLE_STMT, statement_.get(),
                            QStringLiteral("A row could not be read."));
    return rowsFetched_ > 0;
}

void Cursor::completeRow()
{
    positioned_ = blockRows_ == 1;
    for (size_t i = 0; i < buffers_.size(); ++i) {
        ColumnBuffer &buffer = *buffers_[i];
        buffer.clearWhole();
        const int column = int(i);
        if (deferred_[i]) {
            if (buffer.isLong() || buffer.kind() == Cell::Text || buffer.kind() == Cell::Binary)
                readWhole(column);
            else
                readFixed(column);
        } else if (buffer.truncated(row_) && !readAgain(column)) {
            // Inside a block some drivers cannot give the value again: read the
            // rows once more, one at a time, where they can.
            if (restartRowByRow()) {
                completeRow();
                return;
            }
            throw Error(0,
                        QStringLiteral("Data truncated: a value of column %1 is longer than "
                                       "it could be read.")
                            .arg(columns_[i].name),
                        QStringLiteral("01004"));
        }
    }
}

bool Cursor::readAgain(int column)
{
    if (!canReadBoundAgain_)
        return false;
    const ColumnBuffer &buffer = *buffers_[size_t(column)];
    const SQLLEN length = buffer.indicator(row_);
    const QByteArrayView start = buffer.boundBytes(row_);
    if (!readWhole(column))
        return false;
    // A driver that went on from where the buffer stopped instead of starting
    // again would give a value that neither starts like nor is as long as this one.
    const QByteArrayView value = buffer.cell(row_).bytes;
    return value.startsWith(start) && (length == SQL_NO_TOTAL || length == value.size());
}

void Cursor::positionOnRow()
{
    if (positioned_)
        return;
    const SQLRETURN result = call([&] {
        return SQLSetPos(statement_.get(), SQLSETPOSIROW(row_ + 1), SQL_POSITION,
                         SQL_LOCK_NO_CHANGE);
    });
    statement_.check(result);
    positioned_ = true;
}

bool Cursor::readWhole(int column)
{
    positionOnRow();
    ColumnBuffer &buffer = *buffers_[column];
    QByteArray &value = buffer.whole();
    const bool text = buffer.valueType() == SQL_C_CHAR;
    // Each text chunk ends in a terminating zero that is not part of the value.
    const SQLLEN room = text ? chunkBytes - 1 : chunkBytes;
    qsizetype used = 0;
    for (;;) {
        value.resize(used + chunkBytes);
        SQLLEN indicator = 0;
        const SQLRETURN result = call([&] {
            return SQLGetData(statement_.get(), SQLUSMALLINT(column + 1), buffer.valueType(),
                              value.data() + used, chunkBytes, &indicator);
        });
        if (result == SQL_NO_DATA) {
            // Nothing at all means the driver handed the bound value over already
            // and cannot give it again.
            if (used == 0 && !deferred_[size_t(column)])
                return false;
            break;
        }
        statement_.check(result);
        if (indicator == SQL_NULL_DATA) {
            value.resize(0);
            buffer.setWhole(true);
            return true;
        }
        if (indicator != SQL_NO_TOTAL && indicator <= room) {
            used += indicator;
            break;
        }
        used += room;
        if (indicator != SQL_NO_TOTAL)
            value.reserve(used + (indicator - room) + chunkBytes);
    }
    value.resize(used);
    buffer.setWhole(false);
    return true;
}

void Cursor::readFixed(int column)
{
    positionOnRow();
    ColumnBuffer &buffer = *buffers_[column];
    const SQLRETURN result = call([&] {
        return buffer.getData(statement_.get(), SQLUSMALLINT(column + 1), row_);
    });
    statement_.check(result);
}

void Cursor::cells(std::span<Cell> out) const
{
    const size_t count = qMin(out.size(), buffers_.size());
    for (size_t i = 0; i < count; ++i)
        out[i] = buffers_[i]->cell(row_);
}

Cell Cursor::cell(int column) const
{
    if (column < 0 || size_t(column) >= buffers_.size())
        return {};
    return buffers_[size_t(column)]->cell(row_);
}

} // namespace db::odbc
