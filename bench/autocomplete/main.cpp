// Auto-completion benchmark: the query editor's table and column lists built
// from the catalogue of the large demo directory, against the SQLite shell
// reading the same two catalogue queries from the same file.

#include "largedemo.h"
#include "sqliteshell.h"

#include "demoserver/databasefiles.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "querytools/memberlists.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <limits>

namespace {

// Each printed time is the best of this many runs, for the lists and for the shell alike.
constexpr int runs = 5;
// Catalogue database the lists are built from; the shell reads the same database's file, which the
// demo driver's files() gives.
const QString database = QStringLiteral("orviadirdb");

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    try {
        const std::unique_ptr<demo::DemoDriver> driver = largeDemoDriver();
        db::Connection connection(*driver);
        connection.open(app::connectionString(benchmarkLogin(), database));
        const QString file = driver->files().path(database);

        // Times one full build of the lists over the open connection, in seconds; a failure
        // message from build ends the program, so every returned time is of a successful build.
        auto build = [&connection](querytools::MemberLists &lists) {
            QElapsedTimer timer;
            timer.start();
            if (const std::optional<QString> failure = lists.build(connection))
                qFatal("building the lists failed: %s", qPrintable(*failure));
            return timer.nsecsElapsed() / 1e9;
        };
        // Wall-clock seconds of the two catalogue queries the lists run, summed, each query run as
        // its own sqlite3 process.
        auto reference = [&file] {
            return runSqliteCsv(file, querytools::MemberLists::tablesQuery).wall
                   + runSqliteCsv(file, querytools::MemberLists::columnsQuery).wall;
        };

        querytools::MemberLists lists;
        build(lists); // also warms the file cache
        // Total columns over every listed table, used only in the summary line.
        qsizetype columns = 0;
        for (const QString &table : lists.tables())
            columns += lists.columns(table)->size();
        std::printf("%lld tables and views, %lld columns\n", qlonglong(lists.tables().size()), qlonglong(columns));
        reference();
        // Both start at the largest double, so the first run's time always replaces them in qMin.
        double built = std::numeric_limits<double>::max();
        double shell = std::numeric_limits<double>::max();
        // Shell and build alternate within each run, so both meet the same cache state, and each
        // side keeps its best time.
        for (int run = 0; run < runs; ++run) {
            shell = qMin(shell, reference());
            built = qMin(built, build(lists));
        }

        // Opening the member list after "." is a lookup.
        QElapsedTimer lookup;
        lookup.start();
        // Each table name is looked up upper-cased. The printed figure divides the elapsed time by
        // the table count, with a floor of one so an empty list does not divide by zero: 2 ms over
        // 400 tables is 2000 us / 400 = 5.00 us.
        for (const QString &table : lists.tables())
            lists.columns(table.toUpper());
        std::printf("sqlite3: %.4f s; lists: %.4f s (best of %d); one lookup: %.2f us\n", shell, built, runs,
                    lookup.nsecsElapsed() / 1e3 / qMax<qsizetype>(1, lists.tables().size()));
        // The ratio is only printed; the exit code stays 0 whatever it is.
        std::printf("autocomplete ratio=%.2f (target <= 2)\n", built / shell);
    } catch (const db::Error &error) {
        qFatal("demo server: %ld %s", error.number(), error.what());
    }
    return 0;
}
