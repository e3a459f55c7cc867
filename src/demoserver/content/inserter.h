#pragma once

#include "demoserver/content/value.h"

#include <QtGlobal>

#include <initializer_list>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace demo::content {

// One prepared INSERT into a table of an attached database, reused for every
// row. Throws std::runtime_error with SQLite's message when a row is refused.
class Inserter final {
public:
    Inserter(sqlite3 *handle, const std::string &table, std::initializer_list<const char *> columns);
    ~Inserter();
    Q_DISABLE_COPY_MOVE(Inserter)

    void add(std::initializer_list<Value> values);
    qint64 count() const { return count_; }

private:
    sqlite3 *handle_;
    sqlite3_stmt *statement_ = nullptr;
    std::string table_;
    int columns_;
    qint64 count_ = 0;
};

// Runs statements that return no rows, such as BEGIN and COMMIT.
void execute(sqlite3 *handle, const std::string &sql);

} // namespace demo::content
