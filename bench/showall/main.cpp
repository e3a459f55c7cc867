// Show-all benchmark: the main window's "Show all data" on the view over the
// largest table of the large demo directory, from the column list to a filled
// grid with its frozen columns, against the SQLite shell writing the same
// SELECT on the same file as CSV.

#include "sqliteshell.h"

#include "app/connectionstring.h"
#include "browser/catalogstatements.h"
#include "browser/dataquery.h"
#include "browser/windows/gridloading.h"
#include "platform/db/connection.h"
#include "demoserver/content/populate.h"
#include "demoserver/contentsource.h"
#include "demoserver/databasefiles.h"
#include "demoserver/demodriver.h"
#include "platform/db/error.h"
#include "platform/db/field.h"
#include "platform/db/recordset.h"
#include "ui/grid/grid.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>

#include <cstdio>
#include <limits>

namespace {

constexpr int runs = 3;
const QString database = QStringLiteral("orviarptdb");
const QString view = QStringLiteral("vw_CallHistory");

struct Load {
    double seconds = 0;
    QString statement;
    int rows = 0;
};

// What the main window does for the selected view: its columns from the
// catalogue, the data query built from them, the rows into the data grid and
// the pinned columns frozen.
Load showView(db::Connection &connection, bool showAllRows)
{
    QElapsedTimer timer;
    timer.start();
    db::Recordset tabids;
    tabids.open(browser::tabIdStatement(view), connection, db::CursorLocation::Client);
    if (tabids.eof())
        qFatal("no catalogue row for %s", qPrintable(view));
    const QString tabid = tabids.field(0).text();

    db::Recordset columnList;
    columnList.open(browser::columnListStatement(tabid), connection, db::CursorLocation::Client);
    QStringList columns;
    for (; !columnList.eof(); columnList.moveNext())
        columns << columnList.field(0).text();

    browser::DataQueryOptions options;
    options.showAllRows = showAllRows;
    options.lockAliasColumn = true;
    options.lockUniqueColumn = true;
    const browser::DataQuery query = browser::buildDataQuery(view, columns, options);

    db::Recordset data;
    data.open(query.statement, connection, db::CursorLocation::Server, db::LockType::ReadOnly);
    ui::Grid grid;
    browser::LoadGridFromRecordset(grid, &data);
    grid.setFrozenCols(query.lockedColumnCount);
    return {timer.nsecsElapsed() / 1e9, query.statement, grid.rows() - 1};
}

double referenceRun(const QString &file, const QString &statement)
{
    return runSqliteCsv(file, statement).wall;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QDir folder(qEnvironmentVariable("KASKEL_BENCH_DIR", QDir::currentPath()));
    demo::ContentOptions content;
    content.large = true;
    demo::DemoDriver driver(folder.filePath(QStringLiteral("demo-large")),
                            demo::standardContent(QStringLiteral(KASKEL_ASSET_DIR "/demo"), content));
    try {
        driver.prepare();
        db::Connection connection(driver);
        const app::LoginFields login{QStringLiteral("demo"), QStringLiteral("20532"),
                                     QStringLiteral("informix"), QStringLiteral("demo")};
        connection.open(app::connectionString(login, database));
        const QString file = driver.files().path(database);

        double top = std::numeric_limits<double>::max();
        for (int run = 0; run < runs; ++run) {
            const Load load = showView(connection, false);
            if (load.rows != 100)
                qFatal("top-100 mode showed %d rows", load.rows);
            top = qMin(top, load.seconds);
        }
        std::printf("top-100 mode: %.1f ms (best of %d)\n", top * 1e3, runs);

        const Load first = showView(connection, true); // also warms the file cache
        std::printf("%s: %d rows\n", qPrintable(first.statement), first.rows);
        referenceRun(file, first.statement);
        double all = std::numeric_limits<double>::max();
        double shell = std::numeric_limits<double>::max();
        for (int run = 0; run < runs; ++run) {
            shell = qMin(shell, referenceRun(file, first.statement));
            const Load load = showView(connection, true);
            if (load.rows != first.rows)
                qFatal("showed %d rows, then %d", first.rows, load.rows);
            all = qMin(all, load.seconds);
        }
        std::printf("sqlite3 -csv: %.3f s; show all: %.3f s (best of %d)\n", shell, all, runs);
        std::printf("show-all ratio=%.2f (target <= 1.5)\n", all / shell);
    } catch (const db::Error &error) {
        qFatal("demo server: %ld %s", error.number(), error.what());
    }
    return 0;
}
