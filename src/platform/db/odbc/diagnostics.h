#pragma once

#include "platform/db/error.h"

#include <QString>

#include <sql.h>

#include <vector>

namespace db::odbc {

struct Diagnostic {
    QString state;
    long native = 0;
    QString message;
};

// Every diagnostic record the last call left on the handle.
std::vector<Diagnostic> diagnostics(SQLSMALLINT type, SQLHANDLE handle);

// The error of a failed call: the first record's native number and message, with
// any further messages on lines of their own (the server often explains the first
// error in a second one). `fallback` is used when the driver left no record.
Error errorFrom(SQLSMALLINT type, SQLHANDLE handle, const QString &fallback);

} // namespace db::odbc
