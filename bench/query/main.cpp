// Query benchmark: a million-row SELECT typed into the query window and run
// with "Execute" (statement on its own connection, rows into gridSQL, columns
// sized), against the SQLite shell writing the same SELECT on the same file as CSV.

#include "largedemo.h"
#include "sqliteshell.h"

#include "app/session.h"
#include "demoserver/databasefiles.h"
#include "platform/db/error.h"
#include "platform/paths.h"
#include "platform/registry/registryapi.h"
#include "platform/settings/settings.h"
#include "querytools/windows/frmquerybuilder.h"
#include "ui/dialogs/dialogs.h"
#include "ui/editor/sqleditor.h"
#include "ui/grid/grid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <limits>

namespace {

// Each timing reported is the best of this many runs.
constexpr int runs = 3;
const QString database = QStringLiteral("orviarptdb");
const QString statement = QStringLiteral("select * from tbl_CallHistory");

// Any dialog during a run is a failure of the benchmark.
class FailingDialogs final : public ui::Dialogs {
public:
    // qFatal ends the program, so these overrides never return and need no value to return.
    void message(const QString &text, const QString &) override { qFatal("message: %s", qPrintable(text)); }
    bool questionYesNo(const QString &text, const QString &) override { qFatal("question: %s", qPrintable(text)); }
    bool questionOkCancel(const QString &text, const QString &) override { qFatal("question: %s", qPrintable(text)); }
    std::optional<QString> inputBox(const QString &text, const QString &, const QString &) override
    {
        qFatal("input: %s", qPrintable(text));
    }
    std::optional<QString> openFile(const ui::FileRequest &) override { qFatal("open file"); }
    std::optional<QString> saveFile(const ui::FileRequest &) override { qFatal("save file"); }
};

// Seconds from Execute to a filled grid, and its rows.
std::pair<double, int> execute(querytools::frmQueryBuilder &window)
{
    // The grid is found by its object name so its row count can be read after the run.
    auto *grid = window.findChild<ui::Grid *>(QStringLiteral("gridSQL"));
    QElapsedTimer timer;
    timer.start();
    // Execute only starts the statement; the loop below keeps events flowing until the window
    // stops running. WaitForMoreEvents blocks between events instead of spinning.
    window.cmdExecute_Click();
    while (window.isRunning())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // One grid row is left out of the count: a grid of 1,000,001 rows reports 1,000,000.
    return {timer.nsecsElapsed() / 1e9, grid->rows() - 1};
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    try {
        // The driver is declared before the session and window, so it is destroyed after them.
        const std::unique_ptr<demo::DemoDriver> demoDriver = largeDemoDriver();
        demo::DemoDriver &driver = *demoDriver;
        // Settings, registry and data files go into this directory, which is removed at the end of
        // the scope.
        QTemporaryDir state;
        app::Session session(driver);
        const app::LoginFields login = benchmarkLogin();
        session.strServerName = login.server;
        session.strPort = login.port;
        session.strLoginName = login.login;
        session.strPassword = login.password;
        session.strDatabase = database;
        session.cnMain.open(app::connectionString(login, database));
        FailingDialogs dialogs;
        settings::Settings settings(state.filePath(QStringLiteral("settings.ini")));
        registry::RegistryAPI registry(state.filePath(QStringLiteral("registry.json")));
        const platform::AppPaths paths(QStringLiteral(KASKEL_ASSET_DIR), state.filePath(QStringLiteral("data")),
                                       state.filePath(QStringLiteral("machine")));
        // Everything handed to the window is declared above it, so it all outlives the window,
        // which is destroyed first.
        querytools::frmQueryBuilder window({session, dialogs, settings, registry, paths});
        window.show();
        window.findChild<ui::SqlEditor *>(QStringLiteral("CodeMaxSQL"))->setText(statement);

        const QString file = driver.files().path(database);
        // This run is outside the best-of loop; its row count becomes the one every later run must
        // match.
        const auto [firstSeconds, rows] = execute(window); // also warms the file cache
        std::printf("%s: %d rows\n", qPrintable(statement), rows);
        // With fewer rows the benchmark would not measure the million-row case it is meant for.
        if (rows < 1000000)
            qFatal("only %d rows", rows);
        // An untimed shell run, so the shell also starts the timed runs warm.
        runSqliteCsv(file, statement);
        // Starting at the largest double lets the first qMin take the first run's time.
        double query = std::numeric_limits<double>::max();
        double shell = std::numeric_limits<double>::max();
        for (int run = 0; run < runs; ++run) {
            // Shell and window runs alternate within each round, so both see the same cache state.
            shell = qMin(shell, runSqliteCsv(file, statement).wall);
            const auto [seconds, again] = execute(window);
            if (again != rows)
                qFatal("showed %d rows, then %d", rows, again);
            query = qMin(query, seconds);
        }
        std::printf("sqlite3 -csv: %.3f s; query window: %.3f s (best of %d)\n", shell, query, runs);
        // Lower is better: query 1.2 s against shell 0.8 s gives 1.50, just at the target.
        std::printf("query ratio=%.2f (target <= 1.5)\n", query / shell);
    } catch (const db::Error &error) {
        // A database error at any step ends the benchmark with its number and text.
        qFatal("demo server: %ld %s", error.number(), error.what());
    }
    return 0;
}
