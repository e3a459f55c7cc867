#pragma once

#include <QString>

// The reference every benchmark measures against: the SQLite shell writing a
// query's rows as CSV.

// Wall-clock and processor seconds of one run.
struct RunTime {
    double wall = 0;
    double processor = 0;
};

// Processor seconds used so far by this process (RUSAGE_SELF) or by its
// finished children (RUSAGE_CHILDREN).
double processorSeconds(int who);

// Runs `sqlite3 -csv <database> <statement>` with its output going to `output`
// (discarded when empty). Ends the program when the shell fails.
RunTime runSqliteCsv(const QString &database, const QString &statement, const QString &output = {});
