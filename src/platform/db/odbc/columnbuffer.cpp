#include "platform/db/odbc/columnbuffer.h"

#include <cstring>

namespace db::odbc {

namespace {

// Character columns wider than this are treated as long values, which keeps a
// block of rows small.
constexpr SQLULEN widestBoundColumn = 8000;
// A driver may count characters where we receive UTF-8 bytes.
constexpr SQLLEN bytesPerCharacter = 4;
// How much of a long value is bound: most long values in practice are short or
// NULL and need no further call.
constexpr SQLLEN longValueStart = 2048;

bool fitsBuffer(SQLULEN columnSize)
{
    return columnSize > 0 && columnSize <= widestBoundColumn;
}

char *digits(char *out, unsigned value, int count)
{
    for (int i = count - 1; i >= 0; --i) {
        out[i] = char('0' + value % 10);
        value /= 10;
    }
    return out + count;
}

char *writeDate(char *out, int year, unsigned month, unsigned day)
{
    out = digits(out, unsigned(qBound(0, year, 9999)), 4);
    *out++ = '-';
    out = digits(out, month, 2);
    *out++ = '-';
    return digits(out, day, 2);
}

char *writeTime(char *out, unsigned hour, unsigned minute, unsigned second)
{
    out = digits(out, hour, 2);
    *out++ = ':';
    out = digits(out, minute, 2);
    *out++ = ':';
    return digits(out, second, 2);
}

// Milliseconds as ".fff"; finer fractions keep all their digits.
char *writeFraction(char *out, SQLUINTEGER nanoseconds)
{
    if (nanoseconds == 0)
        return out;
    *out++ = '.';
    if (nanoseconds % 1000000 == 0)
        return digits(out, nanoseconds / 1000000, 3);
    if (nanoseconds % 1000 == 0)
        return digits(out, nanoseconds / 1000, 6);
    return digits(out, nanoseconds, 9);
}

} // namespace

ColumnBuffer::ColumnBuffer(SQLSMALLINT sqlType, SQLULEN columnSize, bool getDataBeyondBlocks)
{
    switch (sqlType) {
    case SQL_LONGVARCHAR:
    case SQL_WLONGVARCHAR:
        kind_ = Cell::Text;
        valueType_ = SQL_C_CHAR;
        long_ = true;
        width_ = longValueStart + 1;
        break;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        kind_ = Cell::Binary;
        valueType_ = SQL_C_BINARY;
        // Not every driver keeps binary values to their declared size, and a cut
        // value inside a block cannot be read again without block-wide SQLGetData.
        long_ = sqlType == SQL_LONGVARBINARY || !getDataBeyondBlocks || !fitsBuffer(columnSize);
        width_ = long_ ? longValueStart : SQLLEN(columnSize);
        break;
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
        kind_ = Cell::Integer;
        valueType_ = SQL_C_SBIGINT;
        width_ = sizeof(SQLBIGINT);
        break;
    case SQL_BIT:
        kind_ = Cell::Boolean;
        valueType_ = SQL_C_BIT;
        width_ = sizeof(SQLCHAR);
        break;
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
        kind_ = Cell::Real;
        valueType_ = SQL_C_DOUBLE;
        width_ = sizeof(SQLDOUBLE);
        break;
    case SQL_TYPE_DATE:
    case SQL_DATE:
        kind_ = Cell::Date;
        valueType_ = SQL_C_TYPE_DATE;
        width_ = sizeof(SQL_DATE_STRUCT);
        break;
    case SQL_TYPE_TIME:
    case SQL_TIME:
        kind_ = Cell::Time;
        valueType_ = SQL_C_TYPE_TIME;
        width_ = sizeof(SQL_TIME_STRUCT);
        break;
    case SQL_TYPE_TIMESTAMP:
    case SQL_TIMESTAMP:
        kind_ = Cell::DateTime;
        valueType_ = SQL_C_TYPE_TIMESTAMP;
        width_ = sizeof(SQL_TIMESTAMP_STRUCT);
        break;
    case SQL_DECIMAL:
    case SQL_NUMERIC:
        // Exact numbers come as text so that no digit is lost; room for sign,
        // point and an exponent.
        kind_ = Cell::Text;
        valueType_ = SQL_C_CHAR;
        width_ = qMax<SQLLEN>(SQLLEN(columnSize) + 8, 40) + 1;
        break;
    default:
        kind_ = Cell::Text;
        valueType_ = SQL_C_CHAR;
        long_ = !fitsBuffer(columnSize);
        width_ = long_ ? longValueStart + 1 : SQLLEN(columnSize) * bytesPerCharacter + 1;
        break;
    }
}

void ColumnBuffer::allocate(SQLULEN rows)
{
    buffer_.assign(size_t(width_) * rows, '\0');
    indicators_.assign(rows, SQL_NULL_DATA);
}

SQLRETURN ColumnBuffer::bind(SQLHSTMT statement, SQLUSMALLINT number)
{
    return SQLBindCol(statement, number, valueType_, buffer_.data(), width_, indicators_.data());
}

SQLRETURN ColumnBuffer::getData(SQLHSTMT statement, SQLUSMALLINT number, SQLULEN row)
{
    return SQLGetData(statement, number, valueType_, buffer_.data() + size_t(width_) * row, width_,
                      &indicators_[row]);
}

bool ColumnBuffer::truncated(SQLULEN row) const
{
    const SQLLEN length = indicators_[row];
    if (length == SQL_NO_TOTAL)
        return true;
    if (valueType_ == SQL_C_CHAR)
        return length >= width_;
    if (valueType_ == SQL_C_BINARY)
        return length > width_;
    return false;
}

QByteArrayView ColumnBuffer::boundBytes(SQLULEN row) const
{
    const SQLLEN room = valueType_ == SQL_C_CHAR ? width_ - 1 : width_;
    return QByteArrayView(buffer_.data() + size_t(width_) * row, room);
}

void ColumnBuffer::setWhole(bool isNull)
{
    hasWhole_ = true;
    wholeIsNull_ = isNull;
}

Cell ColumnBuffer::cell(SQLULEN row) const
{
    return hasWhole_ ? wholeCell() : boundCell(row);
}

Cell ColumnBuffer::wholeCell() const
{
    Cell cell;
    if (wholeIsNull_)
        return cell;
    cell.kind = kind_;
    cell.bytes = QByteArrayView(whole_);
    return cell;
}

Cell ColumnBuffer::boundCell(SQLULEN row) const
{
    Cell cell;
    if (indicators_.empty())
        return cell;
    const SQLLEN length = indicators_[row];
    if (length == SQL_NULL_DATA)
        return cell;
    const char *value = buffer_.data() + size_t(width_) * row;
    cell.kind = kind_;
    switch (kind_) {
    case Cell::Text:
        cell.bytes = QByteArrayView(value, qMin(length, width_ - 1));
        break;
    case Cell::Binary:
        cell.bytes = QByteArrayView(value, qMin(length, width_));
        break;
    case Cell::Integer: {
        SQLBIGINT number;
        std::memcpy(&number, value, sizeof number);
        cell.integer = number;
        break;
    }
    case Cell::Boolean:
        cell.integer = *reinterpret_cast<const SQLCHAR *>(value) != 0;
        break;
    case Cell::Real:
        std::memcpy(&cell.real, value, sizeof cell.real);
        break;
    case Cell::Date: {
        SQL_DATE_STRUCT date;
        std::memcpy(&date, value, sizeof date);
        const char *end = writeDate(text_, date.year, date.month, date.day);
        cell.bytes = QByteArrayView(text_, end - text_);
        break;
    }
    case Cell::Time: {
        SQL_TIME_STRUCT time;
        std::memcpy(&time, value, sizeof time);
        const char *end = writeTime(text_, time.hour, time.minute, time.second);
        cell.bytes = QByteArrayView(text_, end - text_);
        break;
    }
    case Cell::DateTime: {
        SQL_TIMESTAMP_STRUCT stamp;
        std::memcpy(&stamp, value, sizeof stamp);
        char *end = writeDate(text_, stamp.year, stamp.month, stamp.day);
        *end++ = ' ';
        end = writeTime(end, stamp.hour, stamp.minute, stamp.second);
        end = writeFraction(end, stamp.fraction);
        cell.bytes = QByteArrayView(text_, end - text_);
        break;
    }
    case Cell::Null:
        break;
    }
    return cell;
}

} // namespace db::odbc
