// Grid-load benchmark: a million rows read through the ODBC driver into a
// client-side record set and from there into a grid, against the SQLite shell
// writing the same table as CSV.

#include "benchdata.h"
#include "peakmemory.h"
#include "sqliteshell.h"

#include "browser/windows/gridloading.h"
#include "platform/db/odbc/odbcdriver.h"
#include "platform/db/recordset.h"
#include "ui/grid/grid.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <sqlite3.h>
#include <sys/resource.h>

#include <cstdio>
#include <limits>

namespace {

constexpr int runs = 5;

using Time = RunTime;

struct Load {
    Time time;
    double openProcessor = 0; // of which reading into the record set
    qint64 memoryGrowth = 0;
    int gridRows = 0;
};

// Runs the SQLite shell on the table; its output goes to `output`.
Time referenceRun(const QString &database, const QString &output)
{
    return runSqliteCsv(database, QStringLiteral("select * from t"), output);
}

Load loadRun(const QString &database)
{
    const bool reset = peakmemory::resetPeak();
    const qint64 before = reset ? peakmemory::resident() : peakmemory::peak();
    Load load;
    const double processor = processorSeconds(RUSAGE_SELF);
    db::OdbcDriver driver;
    db::Connection connection(driver);
    db::Recordset recordset;
    ui::Grid grid;
    QElapsedTimer timer;
    timer.start();
    // The driver's step mode hands rows over as SQLite produces them, as a
    // server's driver does, instead of copying the whole result before the
    // first fetch.
    connection.open(QStringLiteral("Driver=SQLite3;Database=%1;StepAPI=1").arg(database));
    recordset.open(QStringLiteral("select * from t"), connection, db::CursorLocation::Client);
    load.openProcessor = processorSeconds(RUSAGE_SELF) - processor;
    browser::LoadGridFromRecordset(grid, &recordset);
    load.time = {timer.nsecsElapsed() / 1e9, processorSeconds(RUSAGE_SELF) - processor};
    load.memoryGrowth = peakmemory::peak() - before;
    load.gridRows = grid.rows() - 1;
    return load;
}

} // namespace

int main(int argc, char *argv[])
{
    // The SQLite shell runs its engine without locking; the driver's connection
    // is used by one thread at a time, so its engine is set up the same way to
    // compare like with like: no connection locks, no memory statistics (which
    // take a global lock on every allocation). This must come before SQLite is
    // first used.
    if (sqlite3_config(SQLITE_CONFIG_MULTITHREAD) != SQLITE_OK
        || sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) != SQLITE_OK)
        std::printf("note: SQLite keeps its locking (already initialised)\n");
    QApplication application(argc, argv);
    const BenchDataSet data = prepareBenchData(application.arguments(), QStringLiteral("gridload"));
    const qint64 rows = data.rows;
    const QDir &folder = data.folder;
    const QString &database = data.database;

    // Also warms the file cache for both sides.
    const QString csv = folder.filePath(QStringLiteral("gridload.csv"));
    referenceRun(database, csv);
    const qint64 csvSize = QFileInfo(csv).size();
    QFile::remove(csv);

    const double most = std::numeric_limits<double>::max();
    Time reference{most, most};
    Time best{most, most};
    const auto keepBest = [](Time &kept, const Time &time) {
        kept = {qMin(kept.wall, time.wall), qMin(kept.processor, time.processor)};
    };
    qint64 memory = 0;
    double open = std::numeric_limits<double>::max();
    for (int run = 0; run < runs; ++run) {
        keepBest(reference, referenceRun(database, QStringLiteral("/dev/null")));
        const Load load = loadRun(database);
        if (load.gridRows != rows)
            qFatal("the grid holds %d rows, not %lld", load.gridRows, rows);
        keepBest(best, load.time);
        open = qMin(open, load.openProcessor);
        // Later runs reuse memory the first one left to the allocator.
        if (run == 0)
            memory = load.memoryGrowth;
    }

    std::printf("rows: %lld, csv size: %.1f MB\n", rows, csvSize / 1e6);
    std::printf("sqlite3 -csv: %.3f s, processor %.3f s (best of %d)\n", reference.wall,
                reference.processor, runs);
    std::printf("ODBC -> client-side record set -> grid: %.3f s, processor %.3f s (best of %d)\n",
                best.wall, best.processor, runs);
    std::printf("  of which opening the record set: processor %.3f s\n", open);
    std::printf("wall-clock ratio %.2f, processor-time ratio %.2f\n", best.wall / reference.wall,
                best.processor / reference.processor);
    std::printf("peak memory growth: %.1f MB\n", memory / 1e6);
    std::printf("grid-load ratio=%.2f (target <= 1.5) peak-memory=%.2f x csv-size (target <= 3)\n",
                best.wall / reference.wall, double(memory) / double(csvSize));
    return 0;
}
