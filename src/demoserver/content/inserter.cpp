/*
 * Inserter prepares one parameterised INSERT for a table and column list. Its add method then
 * binds each row's values to that statement and runs it. fail turns an SQLite error into a
 * std::runtime_error that carries SQLite's message. execute runs free-standing SQL the same way,
 * throwing on failure.
 */
#include "demoserver/content/inserter.h"

#include <sqlite3.h>

#include <stdexcept>

namespace demo::content {

namespace {

[[noreturn]] void fail(sqlite3 *handle, const std::string &context)
{
    throw std::runtime_error(context + ": " + sqlite3_errmsg(handle));
}

} // namespace

Inserter::Inserter(sqlite3 *handle, const std::string &table,
                   std::initializer_list<const char *> columns)
    : handle_(handle), table_(table), columns_(static_cast<int>(columns.size()))
{
    // Builds matching column and placeholder lists. For example, {"A", "B"} gives "INSERT INTO t
    // (A, B) VALUES (?, ?)".
    std::string names;
    std::string marks;
    for (const char *column : columns) {
        if (!names.empty()) {
            names += ", ";
            marks += ", ";
        }
        names += column;
        marks += '?';
    }
    const std::string sql = "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")";
    if (sqlite3_prepare_v2(handle_, sql.c_str(), -1, &statement_, nullptr) != SQLITE_OK)
        fail(handle_, "preparing " + sql);
}

Inserter::~Inserter()
{
    // Releases the prepared statement when the Inserter goes away.
    sqlite3_finalize(statement_);
}

void Inserter::add(std::initializer_list<Value> values)
{
    // A row must have exactly one value per column given to the constructor; otherwise nothing is
    // bound and add throws.
    if (static_cast<int>(values.size()) != columns_)
        throw std::runtime_error(table_ + ": a row of " + std::to_string(values.size())
                                 + " values for " + std::to_string(columns_) + " columns");
    // SQLite parameters are numbered from 1.
    int index = 1;
    for (const Value &value : values) {
        const auto &data = value.data();
        int result = SQLITE_OK;
        if (const auto *number = std::get_if<qint64>(&data))
            result = sqlite3_bind_int64(statement_, index, *number);
        else if (const auto *real = std::get_if<double>(&data))
            result = sqlite3_bind_double(statement_, index, *real);
        else if (const auto *text = std::get_if<std::string>(&data))
            result = sqlite3_bind_text(statement_, index, text->data(), static_cast<int>(text->size()),
                                       SQLITE_TRANSIENT);
        else if (const auto *bytes = std::get_if<QByteArray>(&data))
            result = sqlite3_bind_blob(statement_, index, bytes->constData(),
                                       static_cast<int>(bytes->size()), SQLITE_TRANSIENT);
        else
            result = sqlite3_bind_null(statement_, index);
        if (result != SQLITE_OK)
            fail(handle_, "binding a value for " + table_);
        ++index;
    }
    // An INSERT that succeeds finishes with SQLITE_DONE; anything else, such as a constraint
    // failure, throws.
    if (sqlite3_step(statement_) != SQLITE_DONE)
        fail(handle_, "inserting into " + table_);
    // Resetting lets the same statement take the next row; count_ only counts rows that were
    // inserted.
    sqlite3_reset(statement_);
    ++count_;
}

void execute(sqlite3 *handle, const std::string &sql)
{
    char *message = nullptr;
    if (sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        // sqlite3_exec may leave message null, hence the fallback text; the message is freed
        // before throwing.
        const std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        throw std::runtime_error(sql + ": " + text);
    }
}

} // namespace demo::content
