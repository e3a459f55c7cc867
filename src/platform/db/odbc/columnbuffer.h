#pragma once

#include "platform/db/cell.h"
#include "platform/db/driver.h"

#include <QByteArray>
#include <QtGlobal>

#include <sql.h>
#include <sqlext.h>

#include <vector>

namespace db::odbc {

// How one result column is read: bound to a buffer that takes a block of rows at
// each fetch; a value that does not fit is read again whole with SQLGetData in
// chunks, and a column that cannot be bound is read that way every time.
class ColumnBuffer final {
public:
    // `getDataBeyondBlocks`: the driver can read any column with SQLGetData while
    // a block of rows is fetched; without it, values whose size the driver cannot
    // vouch for (binary ones) are treated as long values too.
    ColumnBuffer(SQLSMALLINT sqlType, SQLULEN columnSize, bool getDataBeyondBlocks);
    Q_DISABLE_COPY_MOVE(ColumnBuffer)

    Cell::Kind kind() const { return kind_; }
    SQLSMALLINT valueType() const { return valueType_; }
    // Values may be longer than any buffer: the buffer only takes their start.
    bool isLong() const { return long_; }
    // Bytes a bound row takes in the buffer.
    SQLLEN width() const { return width_; }

    // Room for a block of `rows` values.
    void allocate(SQLULEN rows);
    SQLRETURN bind(SQLHSTMT statement, SQLUSMALLINT number);
    // Reads the value of the current row into the slot of `row`, as binding would.
    SQLRETURN getData(SQLHSTMT statement, SQLUSMALLINT number, SQLULEN row);
    // The bound value at `row` did not fit its buffer. Asked of every value read.
    bool truncated(SQLULEN row) const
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
    // What the buffer holds of a cut value, and the whole length the driver gave
    // (SQL_NO_TOTAL when it did not know).
    QByteArrayView boundBytes(SQLULEN row) const;
    SQLLEN indicator(SQLULEN row) const { return indicators_[row]; }

    // The whole value of the current row, filled by the cursor with SQLGetData;
    // while it is set it takes the place of the bound value.
    QByteArray &whole() { return whole_; }
    void setWhole(bool isNull);
    void clearWhole() { hasWhole_ = false; }

    Cell cell(SQLULEN row) const;

private:
    Cell wholeCell() const;
    Cell boundCell(SQLULEN row) const;
    Cell textCell(QByteArrayView text) const;

    Cell::Kind kind_;
    SQLSMALLINT valueType_;
    SQLLEN width_;
    bool long_ = false;
    std::vector<char> buffer_;
    std::vector<SQLLEN> indicators_;
    QByteArray whole_;
    bool hasWhole_ = false;
    bool wholeIsNull_ = false;
    // A date-time the driver wrote with a "T", rewritten with a space.
    mutable char text_[40] = {};
};

} // namespace db::odbc
