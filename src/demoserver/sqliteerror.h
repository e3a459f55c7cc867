#pragma once

#include "platform/db/error.h"

struct sqlite3;

// A failure of the SQLite engine, told as the server tells it.
namespace demo {

// `code` is the result code of the failed call; `preparing` says whether the
// statement failed to compile (the server's syntax and name checks) or while
// it ran.
db::Error sqliteError(sqlite3 *handle, int code, bool preparing);

} // namespace demo
