#include "platform/db/odbc/columnbuffer.h"

#include "platform/db/odbc/vendortypes.h"

#include <charconv>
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

// Room for the text of any 64-bit integer, and of a date-time with a fraction
// of nanoseconds, each with the terminating zero.
constexpr SQLLEN integerWidth = 24;
constexpr SQLLEN dateTimeWidth = 40;

bool digitsAt(QByteArrayView text, qsizetype at, qsizetype count)
{
    if (at + count > text.size())
        return false;
    for (qsizetype i = at; i < at + count; ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

bool isIsoDate(QByteArrayView text)
{
    return text.size() >= 10 && digitsAt(text, 0, 4) && text[4] == '-' && digitsAt(text, 5, 2)
           && text[7] == '-' && digitsAt(text, 8, 2);
}

bool isIsoTime(QByteArrayView text)
{
    return text.size() >= 8 && digitsAt(text, 0, 2) && text[2] == ':' && digitsAt(text, 3, 2)
           && text[5] == ':' && digitsAt(text, 6, 2);
}

} // namespace

ColumnBuffer::ColumnBuffer(SQLSMALLINT sqlType, SQLULEN columnSize, bool getDataBeyondBlocks)
{
    // The vendor's own types are read as the standard ones they stand for.
    switch (vendor::readingOf(sqlType)) {
    case vendor::Reading::LongText: sqlType = SQL_LONGVARCHAR; break;
    case vendor::Reading::LongBinary: sqlType = SQL_LONGVARBINARY; break;
    case vendor::Reading::Integer: sqlType = SQL_BIGINT; break;
    case vendor::Reading::Standard: break;
    }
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
    // Integers, dates and times are read as the driver's text and parsed here:
    // drivers that hold them as text (SQLite's does) would otherwise turn text
    // into a number and we would turn it back into text for every cell shown.
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
        kind_ = Cell::Integer;
        valueType_ = SQL_C_CHAR;
        width_ = integerWidth;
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
        valueType_ = SQL_C_CHAR;
        width_ = dateTimeWidth;
        break;
    case SQL_TYPE_TIME:
    case SQL_TIME:
        kind_ = Cell::Time;
        valueType_ = SQL_C_CHAR;
        width_ = dateTimeWidth;
        break;
    case SQL_TYPE_TIMESTAMP:
    case SQL_TIMESTAMP:
        kind_ = Cell::DateTime;
        valueType_ = SQL_C_CHAR;
        width_ = dateTimeWidth;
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
    if (wholeIsNull_)
        return {};
    return textCell(QByteArrayView(whole_));
}

// A value the driver gave as text, as the cell of its column's kind. Dates and
// times are handed over as ISO text: a date-time written with a "T" gets the
// space, one without its time becomes a date. A value that does not read as
// its kind is handed over as the text it came as.
Cell ColumnBuffer::textCell(QByteArrayView text) const
{
    Cell cell;
    cell.bytes = text;
    switch (kind_) {
    case Cell::Text:
    case Cell::Binary:
        cell.kind = kind_;
        return cell;
    case Cell::Integer: {
        const auto [end, error] = std::from_chars(text.begin(), text.end(), cell.integer);
        cell.kind = error == std::errc() && end == text.end() ? Cell::Integer : Cell::Text;
        if (cell.kind == Cell::Integer)
            cell.bytes = {};
        return cell;
    }
    case Cell::Time:
        cell.kind = isIsoTime(text) ? Cell::Time : Cell::Text;
        return cell;
    case Cell::Date:
    case Cell::DateTime:
        break;
    default:
        cell.kind = Cell::Text;
        return cell;
    }
    if (!isIsoDate(text)) {
        cell.kind = Cell::Text;
        return cell;
    }
    if (kind_ == Cell::Date || text.size() == 10) {
        cell.kind = Cell::Date;
        cell.bytes = text.first(10);
        return cell;
    }
    cell.kind = Cell::DateTime;
    if (text[10] == 'T' && text.size() <= qsizetype(sizeof text_)) {
        std::memcpy(text_, text.data(), size_t(text.size()));
        text_[10] = ' ';
        cell.bytes = QByteArrayView(text_, text.size());
    }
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
    case Cell::Boolean:
        cell.integer = *reinterpret_cast<const SQLCHAR *>(value) != 0;
        break;
    case Cell::Real:
        std::memcpy(&cell.real, value, sizeof cell.real);
        break;
    case Cell::Integer:
    case Cell::Date:
    case Cell::Time:
    case Cell::DateTime:
        cell = textCell(QByteArrayView(value, qMin(length, width_ - 1)));
        break;
    case Cell::Null:
        break;
    }
    return cell;
}

} // namespace db::odbc
