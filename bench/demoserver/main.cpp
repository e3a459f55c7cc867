// Demo server benchmark: the large demo built (when its files are missing or
// out of date), then its biggest table read row by row through the demo
// server's cursor, against the SQLite shell writing the same table as CSV.

#include "sqliteshell.h"

#include "demoserver/content/populate.h"
#include "demoserver/contentsource.h"
#include "demoserver/databasefiles.h"
#include "demoserver/databases.h"
#include "demoserver/demodriver.h"
#include "platform/db/error.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <cstdio>
#include <limits>

namespace {

// Best of three runs per side.
constexpr int runs = 3;

// Connection string for the demo driver; only the Database field changes between calls.
QString connectionString(const QString &database)
{
    return QStringLiteral("Driver=IBM INFORMIX ODBC DRIVER;Host=demo;Server=norlaxorvia;Service=20532;"
                          "Protocol=onsoctcp;Database=%1;UID=informix;PWD=demo;DB_LOCALE=en_us.utf8")
        .arg(database);
}

// The table to read: its database, its name and the row count the catalogue reports.
struct Table {
    QString database;
    QString name;
    qint64 rows = 0;
};

// Asks each demo database's systables for the 'T' table with the largest nrows and keeps the
// largest across databases. A database returning no row is skipped, and ties keep the earlier
// table because only a strictly larger count replaces it. If nothing is found, rows stays 0 and
// the name stays empty.
Table biggestTable(demo::DemoDriver &driver)
{
    Table biggest;
    for (const QString &database : demo::databaseNames()) {
        std::unique_ptr<db::Session> session = driver.connect(connectionString(database), 0);
        std::unique_ptr<db::Cursor> cursor = session->execute(
            QStringLiteral("select first 1 tabname, nrows from systables where tabtype = 'T' order by nrows desc"), 0);
        if (!cursor->fetch())
            continue;
        // nrows arrives as a real cell and is truncated to an integer.
        const qint64 rows = qint64(cursor->cell(1).real);
        if (rows > biggest.rows)
            biggest = {database, QString::fromUtf8(cursor->cell(0).bytes), rows};
    }
    return biggest;
}

// Seconds to read every cell of the table; `rows` gets the count read.
double scan(demo::DemoDriver &driver, const Table &table, qint64 *rows)
{
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<db::Session> session = driver.connect(connectionString(table.database), 0);
    std::unique_ptr<db::Cursor> cursor = session->execute(QStringLiteral("select * from ") + table.name, 0);
    const int columns = int(cursor->columns().size());
    qint64 count = 0;
    qint64 bytes = 0;
    // Every cell of every row is read. bytes adds each cell's length plus one when it is not NULL,
    // so it only falls below the row count when nearly every cell is NULL and empty.
    while (cursor->fetch()) {
        for (int i = 0; i < columns; ++i) {
            const db::Cell cell = cursor->cell(i);
            bytes += cell.bytes.size() + (cell.kind == db::Cell::Null ? 0 : 1);
        }
        ++count;
    }
    *rows = count;
    if (bytes < count)
        std::printf("note: fewer bytes than rows\n");
    return timer.nsecsElapsed() / 1e9;
}

double reference(const QString &file, const Table &table)
{
    return runSqliteCsv(file, QStringLiteral("select * from ") + table.name).wall;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QDir folder(qEnvironmentVariable("KASKEL_BENCH_DIR", QDir::currentPath()));
    demo::ContentOptions options;
    options.large = true;
    demo::DemoDriver driver(folder.filePath(QStringLiteral("demo-large")),
                            demo::standardContent(QStringLiteral(KASKEL_ASSET_DIR "/demo"), options));
    try {
        // Checked before prepare(), so the build time is printed only on a run that found the
        // headers not current.
        const bool built = driver.files().headersCurrent();
        QElapsedTimer timer;
        timer.start();
        driver.prepare();
        if (!built)
            std::printf("large demo built in %.1f s\n", timer.nsecsElapsed() / 1e9);

        const Table table = biggestTable(driver);
        const QString file = driver.files().path(table.database);
        std::printf("biggest table: %s:%s, %lld rows\n", qPrintable(table.database), qPrintable(table.name),
                    table.rows);
        reference(file, table); // warms the file cache for both sides
        double best = std::numeric_limits<double>::max();
        double shell = std::numeric_limits<double>::max();
        // Each run reads through the cursor first, then runs the shell. A row count other than the
        // catalogue's nrows ends the program, so every kept time is of a complete read.
        for (int run = 0; run < runs; ++run) {
            qint64 rows = 0;
            best = qMin(best, scan(driver, table, &rows));
            if (rows != table.rows)
                qFatal("read %lld rows, not %lld", rows, table.rows);
            shell = qMin(shell, reference(file, table));
        }
        std::printf("sqlite3 -csv: %.3f s; demo server cursor: %.3f s (best of %d)\n", shell, best, runs);
        // A cursor time of 0.9 s against a shell time of 0.6 s prints 1.50, just at the target;
        // the exit code is 0 either way.
        std::printf("demo-scan ratio=%.2f (target <= 1.5)\n", best / shell);
    } catch (const db::Error &error) {
        // Any db::Error from preparing, connecting or reading ends the program with its number and
        // text.
        qFatal("demo server: %ld %s", error.number(), error.what());
    }
    return 0;
}
