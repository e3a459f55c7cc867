#pragma once

#include "platform/db/driver.h"
#include "demoserver/informixtype.h"
#include "demoserver/sqlitestatement.h"

#include <QByteArray>

#include <memory>
#include <vector>

struct sqlite3_stmt;

namespace demo {

class SessionHandle;

// The rows of one SQLite statement, read lazily. Columns are typed from the
// Informix type each one is declared with; a column without a declared type
// (an expression) takes its type from the first row's value.
class QueryCursor final : public db::Cursor {
public:
    // Takes the prepared statement and runs it to its first row, or to its end
    // when it returns no rows. Throws db::Error.
    QueryCursor(std::shared_ptr<SessionHandle> session, sqlite3_stmt *statement, bool changesRows);
    Q_DISABLE_COPY_MOVE(QueryCursor)

    const std::vector<db::Column> &columns() const override { return columns_; }
    bool fetch() override;
    db::Cell cell(int column) const override;
    qint64 affectedRows() const override { return affectedRows_; }

private:
    enum class Plan { Dynamic, Integer, Real, Text, Binary, DateTime, Date, Time, Boolean };

    bool step();

    std::shared_ptr<SessionHandle> session_;
    OwnedStatement owned_;
    sqlite3_stmt *statement_;
    std::vector<db::Column> columns_;
    std::vector<Plan> plans_;
    mutable std::vector<QByteArray> scratch_; // date-times written with a "T"
    qint64 affectedRows_ = -1;
    bool pending_ = false; // the first row is read but not yet handed out
    bool done_ = false;
};

} // namespace demo
