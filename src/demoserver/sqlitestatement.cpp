/*
 * Wraps one SQLite prepared statement and reports engine failures as db::Error. The constructor
 * compiles the SQL, and bind, step and the column readers then work on that compiled statement
 * until the destructor finalizes it. run steps to the end and then resets, so the same object can
 * be bound and run again. execute runs a whole script on a handle with no prepared statement, and
 * StatementFinalizer lets a unique_ptr finalize statements that were compiled elsewhere.
 */
#include "demoserver/sqlitestatement.h"

#include "demoserver/sqliteerror.h"
#include "demoserver/sqlitevalue.h"

#include <sqlite3.h>

namespace demo {

void StatementFinalizer::operator()(sqlite3_stmt *statement) const
{
    sqlite3_finalize(statement);
}

SqliteStatement::SqliteStatement(sqlite3 *handle, const QString &sql) : handle_(handle)
{
    const QByteArray text = sql.toUtf8();
    // The byte length is passed, so the text needs no terminating zero. With no tail pointer, any
    // text after the first statement is not compiled.
    const int code = sqlite3_prepare_v2(handle_, text.constData(), int(text.size()), &statement_, nullptr);
    if (code != SQLITE_OK)
        throw sqliteError(handle_, code, true);
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(statement_);
}

SqliteStatement &SqliteStatement::bind(int parameter, const QVariant &value)
{
    sqlitevalue::bind(statement_, parameter, value);
    return *this;
}

bool SqliteStatement::step()
{
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    // The error is built from the handle before the reset. The reset leaves the statement ready to
    // be stepped again once the exception has been caught.
    const db::Error error = sqliteError(handle_, code, false);
    sqlite3_reset(statement_);
    throw error;
}

void SqliteStatement::run()
{
    while (step()) {
    }
    // reset also clears the bindings, so a finished run leaves no parameter values behind for the
    // next one.
    reset();
}

void SqliteStatement::reset()
{
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

QVariant SqliteStatement::value(int column) const
{
    return sqlitevalue::fromColumn(statement_, column);
}

qint64 SqliteStatement::integer(int column) const
{
    return sqlite3_column_int64(statement_, column);
}

QString SqliteStatement::text(int column) const
{
    // The byte count is passed, so text holding zero characters is read in full.
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement_, column)),
                             sqlite3_column_bytes(statement_, column));
}

int SqliteStatement::columnCount() const
{
    return sqlite3_column_count(statement_);
}

void SqliteStatement::execute(sqlite3 *handle, const QString &sql)
{
    char *message = nullptr;
    const int code = sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, &message);
    // The engine's message is freed at once; sqliteError reads the failure from the handle
    // instead.
    sqlite3_free(message);
    if (code != SQLITE_OK)
        throw sqliteError(handle, code, false);
}

} // namespace demo
