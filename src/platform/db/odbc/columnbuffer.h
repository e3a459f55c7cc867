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
// each fetch, or, for long values, read whole with SQLGetData in chunks.
class ColumnBuffer final {
public:
    // `getDataBeyondBlocks`: the driver can read any column with SQLGetData while
    // a block of rows is fetched; without it, values whose size the driver cannot
    // vouch for (binary ones) are read as long values too.
    ColumnBuffer(SQLSMALLINT sqlType, SQLULEN columnSize, bool getDataBeyondBlocks);
    Q_DISABLE_COPY_MOVE(ColumnBuffer)

    Cell::Kind kind() const { return kind_; }
    SQLSMALLINT valueType() const { return valueType_; }
    bool isLong() const { return width_ == 0; }
    // Bytes a bound row takes in the buffer; 0 for a long column.
    SQLLEN width() const { return width_; }

    // Room for a block of `rows` values.
    void allocate(SQLULEN rows);
    SQLRETURN bind(SQLHSTMT statement, SQLUSMALLINT number);
    // Reads the value of the current row into the slot of `row`, as binding would.
    SQLRETURN getData(SQLHSTMT statement, SQLUSMALLINT number, SQLULEN row);
    // The bound value at `row` did not fit its buffer.
    bool truncated(SQLULEN row) const;

    // The whole value of the current row, filled by the cursor with SQLGetData;
    // while it is set it takes the place of the bound value.
    QByteArray &whole() { return whole_; }
    void setWhole(bool isNull);
    void clearWhole() { hasWhole_ = false; }

    Cell cell(SQLULEN row) const;

private:
    Cell wholeCell() const;
    Cell boundCell(SQLULEN row) const;

    Cell::Kind kind_;
    SQLSMALLINT valueType_;
    SQLLEN width_;
    std::vector<char> buffer_;
    std::vector<SQLLEN> indicators_;
    QByteArray whole_;
    bool hasWhole_ = false;
    bool wholeIsNull_ = false;
    // Dates and times are bound as structures and handed over as ISO text.
    mutable char text_[40] = {};
};

} // namespace db::odbc
