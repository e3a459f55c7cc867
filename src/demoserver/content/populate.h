#pragma once

#include <QtGlobal>

struct sqlite3;

// Fills the demo server's databases with a realistic, internally consistent
// directory. The schema scripts under assets/demo/schema must have run first.
namespace demo {

struct ContentOptions {
    bool large = false; // a directory big enough for benchmarks
    quint32 seed = 1;   // the same seed always gives the same rows
};

// Changes whenever the generated content changes, so stored demo files built
// by an older generator can be rebuilt.
int contentVersion();

// Expects every database ATTACHed on the handle under its lower-case name
// (orviadirdb, orviadyndb, orviambxdb1..3, orviarptdb, sysutils) and writes
// all rows in one transaction. Throws std::runtime_error on a SQLite error.
void populate(sqlite3 *handle, const ContentOptions &options);

} // namespace demo
