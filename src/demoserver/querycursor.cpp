/*
 * Presents one prepared SQLite statement as a db::Cursor. The constructor names each column and
 * chooses a read plan from its declared Informix type. It then steps once, so that columns without
 * a declared type can be typed from the first row's value; that row is held back as pending and
 * handed out by the first fetch. cell reads the current row by each column's plan as views into
 * SQLite's buffers, copying only date-times written with a "T". The shared SessionHandle keeps the
 * connection open and supplies the error when SQLite reports an interruption.
 */
#include "demoserver/querycursor.h"

#include "platform/db/adotype.h"
#include "demoserver/sessionhandle.h"
#include "demoserver/sqliteerror.h"

#include <sqlite3.h>

#include <cstring>

namespace demo {

namespace {

using Storage = InformixType::Storage;

QByteArrayView textOf(sqlite3_stmt *statement, int column)
{
    // sqlite3_column_text is called before sqlite3_column_bytes so that the length counts the
    // UTF-8 form. The view borrows SQLite's buffer, which lasts only until the statement steps
    // again or is reset.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    return {text, sqlite3_column_bytes(statement, column)};
}

} // namespace

QueryCursor::QueryCursor(std::shared_ptr<SessionHandle> session, sqlite3_stmt *statement, bool changesRows)
    : session_(std::move(session)), owned_(statement), statement_(statement)
{
    const int count = sqlite3_column_count(statement_);
    columns_.resize(size_t(count));
    plans_.resize(size_t(count));
    scratch_.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
        db::Column &column = columns_[size_t(i)];
        column.name = QString::fromUtf8(sqlite3_column_name(statement_, i));
        const char *declared = sqlite3_column_decltype(statement_, i);
        // sqlite3_column_decltype gives null for an expression column, which parses to an unknown
        // type and keeps Plan::Dynamic.
        const InformixType type = InformixType::parse(declared ? QString::fromUtf8(declared) : QString());
        if (!type.known())
            continue; // typed by the first row below
        column.type = type.adoType();
        column.definedSize = type.definedSize();
        // The table is indexed by the integer value of type.storage(), so its entries must stay in
        // the order of InformixType::Storage.
        static constexpr Plan byStorage[] = {Plan::Integer,  Plan::Real, Plan::Text, Plan::Binary,
                                             Plan::DateTime, Plan::Date, Plan::Time, Plan::Boolean};
        plans_[size_t(i)] = byStorage[int(type.storage())];
    }

    // Stepping here runs the statement; a statement without result rows completes now.
    pending_ = step();
    // A count of rows changed is taken only for a statement with no columns or no rows, and only
    // when changesRows is set; e.g. an UPDATE gives its count, while a SELECT that returns rows
    // keeps -1.
    if (count == 0 || !pending_)
        affectedRows_ = changesRows ? qint64(sqlite3_changes64(session_->get())) : -1;
    for (int i = 0; i < count; ++i) {
        if (plans_[size_t(i)] != Plan::Dynamic)
            continue;
        db::Column &column = columns_[size_t(i)];
        // With no first row, every undeclared column falls to the default case: VarChar of size
        // 255.
        switch (pending_ ? sqlite3_column_type(statement_, i) : SQLITE_NULL) {
        case SQLITE_INTEGER: {
            const qint64 value = sqlite3_column_int64(statement_, i);
            // The bounds are symmetric, so -2147483648 is typed BigInt with size 8.
            const bool small = value >= -2147483647 && value <= 2147483647;
            column.type = small ? db::ado::Integer : db::ado::BigInt;
            column.definedSize = small ? 4 : 8;
            break;
        }
        case SQLITE_FLOAT:
            column.type = db::ado::Double;
            column.definedSize = 8;
            break;
        case SQLITE_BLOB:
            column.type = db::ado::LongVarBinary;
            column.definedSize = 2147483647;
            break;
        default:
            column.type = db::ado::VarChar;
            column.definedSize = 255;
            break;
        }
    }
}

bool QueryCursor::step()
{
    if (done_)
        return false;
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW)
        return true;
    // done_ is set before any return or throw, so later fetch calls return false without stepping
    // the reset statement again.
    done_ = true;
    if (code == SQLITE_DONE) {
        sqlite3_reset(statement_); // lets go of the read lock at once
        return false;
    }
    // The session tells whether the interruption came from its deadline or from cancel().
    const db::Error error = code == SQLITE_INTERRUPT ? session_->interruption()
                                                     : sqliteError(session_->get(), code, false);
    sqlite3_reset(statement_);
    throw error;
}

bool QueryCursor::fetch()
{
    // The row read by the constructor is handed out once; after that every fetch steps.
    if (pending_) {
        pending_ = false;
        return true;
    }
    return step();
}

db::Cell QueryCursor::cell(int column) const
{
    db::Cell cell;
    // The storage class of the current value is read first; NULL leaves the default cell whatever
    // the column's plan.
    const int type = sqlite3_column_type(statement_, column);
    if (type == SQLITE_NULL)
        return cell;
    Plan plan = plans_[size_t(column)];
    // An undeclared column is read by the storage class of each value, so a later row can give a
    // different kind from the first row that set the column's type.
    if (plan == Plan::Dynamic) {
        plan = type == SQLITE_INTEGER ? Plan::Integer
               : type == SQLITE_FLOAT ? Plan::Real
               : type == SQLITE_BLOB  ? Plan::Binary
                                      : Plan::Text;
    }
    switch (plan) {
    case Plan::Integer:
        cell.kind = db::Cell::Integer;
        cell.integer = sqlite3_column_int64(statement_, column);
        break;
    case Plan::Real:
        cell.kind = db::Cell::Real;
        cell.real = sqlite3_column_double(statement_, column);
        break;
    case Plan::Boolean:
        cell.kind = db::Cell::Boolean;
        if (type == SQLITE_TEXT) {
            const QByteArrayView text = textOf(statement_, column);
            // Text booleans count as true only for "t", "T", "1" or "true"; any other text, such
            // as "f" or "false", gives 0.
            cell.integer = text == "t" || text == "T" || text == "1" || text == "true" ? 1 : 0;
        } else {
            cell.integer = sqlite3_column_int64(statement_, column) != 0 ? 1 : 0;
        }
        break;
    case Plan::Binary:
        cell.kind = db::Cell::Binary;
        cell.bytes = QByteArrayView(static_cast<const char *>(sqlite3_column_blob(statement_, column)),
                                    sqlite3_column_bytes(statement_, column));
        break;
    case Plan::DateTime: {
        cell.kind = db::Cell::DateTime;
        cell.bytes = textOf(statement_, column);
        // A value shaped "yyyy-MM-ddThh:mm:ss" has 'T' at index 10. It is copied into this
        // column's scratch buffer with a blank there, so SQLite's buffer is left alone; the view
        // stays valid until cell is called again for the same column.
        if (cell.bytes.size() > 10 && cell.bytes[10] == 'T') {
            QByteArray &copy = scratch_[size_t(column)];
            copy.resize(cell.bytes.size());
            std::memcpy(copy.data(), cell.bytes.data(), size_t(cell.bytes.size()));
            copy[10] = ' ';
            cell.bytes = copy;
        } else if (cell.bytes.size() == 10) {
            cell.kind = db::Cell::Date; // a date stored without its time
        }
        break;
    }
    case Plan::Date:
        cell.kind = db::Cell::Date;
        cell.bytes = textOf(statement_, column);
        // Any time part is cut off; "yyyy-MM-dd hh:mm:ss" becomes its first 10 bytes, and shorter
        // text is kept whole.
        cell.bytes = cell.bytes.first(qMin<qsizetype>(cell.bytes.size(), 10));
        break;
    case Plan::Time:
        cell.kind = db::Cell::Time;
        cell.bytes = textOf(statement_, column);
        break;
    case Plan::Text:
        cell.kind = db::Cell::Text;
        cell.bytes = textOf(statement_, column);
        break;
    // Never reached: a Dynamic plan is resolved to a concrete one above.
    case Plan::Dynamic:
        break;
    }
    return cell;
}

} // namespace demo
