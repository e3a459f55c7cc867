#pragma once

#include "platform/db/driver.h"
#include "platform/db/odbc/columnbuffer.h"
#include "platform/db/odbc/handle.h"
#include "platform/db/odbc/watchdog.h"

#include <memory>
#include <vector>

namespace db::odbc {

// The rows of one statement. Rows come a block at a time into bound buffers;
// values too long for them are read again with SQLGetData in chunks. When the
// driver cannot combine the two, a result with long values is fetched a row at
// a time; a query whose cut value cannot be read again inside a block runs
// again a row at a time.
class Cursor final : public db::Cursor {
public:
    // Runs `sql` on the connection. Throws db::Error.
    Cursor(std::shared_ptr<Handle> connection, std::shared_ptr<Watchdog> watchdog,
           SQLUINTEGER getDataExtensions, const QString &sql, int timeoutSeconds);
    ~Cursor() override = default;
    Q_DISABLE_COPY_MOVE(Cursor)

    const std::vector<Column> &columns() const override { return columns_; }
    bool fetch() override;
    Cell cell(int column) const override;
    void cells(std::span<Cell> out) const override;
    qint64 affectedRows() const override { return affectedRows_; }

private:
    template <typename Call>
    SQLRETURN call(Call driverCall)
    {
        return watchdog_->run(statement_.get(), timeout_, driverCall);
    }

    SQLRETURN execute();
    void describe(SQLSMALLINT count);
    // Decides between blocks and single rows and which columns are read alone.
    void plan();
    void bindColumns();
    // Runs the query again a row at a time and comes back to the current row;
    // false when it must not or already does.
    bool restartRowByRow();
    bool fetchBlock();
    void completeRow();
    void positionOnRow();
    // Reads the value of the current row whole into the column's buffer.
    // False when the driver cannot give a bound value a second time.
    bool readWhole(int column);
    // Reads a bound value that came back cut; false when that cannot be done.
    bool readAgain(int column);
    void readFixed(int column);

    Handle statement_;
    QByteArray sql_;
    bool rerunnable_ = false;
    bool rowByRow_ = false;
    bool countsRows_ = true;
    qint64 rowsHanded_ = 0;
    std::shared_ptr<Watchdog> watchdog_;
    int timeout_;
    SQLUINTEGER getDataExtensions_;
    std::vector<Column> columns_;
    std::vector<std::unique_ptr<ColumnBuffer>> buffers_;
    // Columns read per row with SQLGetData instead of being bound.
    std::vector<bool> deferred_;
    bool canReadBoundAgain_ = false;
    std::vector<SQLUSMALLINT> rowStatus_;
    SQLULEN blockRows_ = 1;
    SQLULEN rowsFetched_ = 0;
    SQLULEN row_ = 0;
    bool positioned_ = false;
    bool done_ = false;
    qint64 affectedRows_ = -1;
};

} // namespace db::odbc
