// Stored procedure benchmark: the time from selecting another procedure in
// the stored procedure window's list to its parameter grid and both info
// panes being filled (source fetched, header parsed), over every procedure of
// the demo's directory database. The reference is the source fetch alone.

#include "latency.h"
#include "app/connectionstring.h"
#include "app/session.h"
#include "demoserver/accounts.h"
#include "demoserver/contentsource.h"
#include "demoserver/demodriver.h"
#include "platform/db/error.h"
#include "platform/paths.h"
#include "platform/settings/settings.h"
#include "querytools/windows/frmdbviewsource.h"
#include "querytools/windows/frmstoredprocs.h"
#include "ui/dialogs/widgetdialogs.h"
#include "ui/grid/grid.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
// The first pass only warms up, so 4 passes are measured.
constexpr int passes = 5;

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QString assets = platform::AppPaths::installedAssetsDir();
    // Unlike the temporary folder below, this path is not removed when the program ends.
    const QString cache = QDir(qEnvironmentVariable("KASKEL_BENCH_DIR", QDir::tempPath()))
                              .filePath(QStringLiteral("storedprocs-demo"));
    QTemporaryDir folder;
    const QString programFolder = QDir(folder.path()).filePath(QStringLiteral("program"));
    // The program folder handed to AppPaths is temporary and gets its own copy of the directory
    // database's data dictionary file under DataDictionary/QTR90.
    QDir().mkpath(programFolder + QStringLiteral("/DataDictionary/QTR90"));
    QFile::copy(QDir(assets).filePath(QStringLiteral("DataDictionary/QTR90/OrviaDirDB.xml")),
                programFolder + QStringLiteral("/DataDictionary/QTR90/OrviaDirDB.xml"));

    try {
        demo::DemoDriver driver(cache, demo::standardContent(QDir(assets).filePath(QStringLiteral("demo"))));
        driver.prepare();
        app::Session session(driver);
        const demo::Account account = demo::accounts().front();
        session.strServerName = QStringLiteral("localhost");
        session.strPort = QStringLiteral("20532");
        session.strLoginName = account.login;
        session.strPassword = account.password;
        // The connection string on the next line takes session.strDatabase after the database item
        // is set.
        session.setDatabaseItem(QStringLiteral("OrviaDirDB"));
        session.cnMain.open(app::connectionString(session.loginFields(), session.strDatabase));
        // The server version is fetched on the open connection before any window is built.
        session.version.FetchServerVersionInfo(session.cnMain);

        settings::Settings settings(QDir(folder.path()).filePath(QStringLiteral("settings.ini")));
        const platform::AppPaths paths(assets, programFolder, QDir(folder.path()).filePath(QStringLiteral("machine")));
        ui::WidgetDialogs dialogs;

        // The opening time covers construction, show and one processEvents pass.
        const Clock::time_point opening = Clock::now();
        auto *window = new querytools::frmStoredProcs({session, dialogs, settings, paths});
        window->show();
        // One pass of the event loop lets the shown window handle its pending events before the
        // clock stops.
        application.processEvents();
        const double openWindow = milliseconds(Clock::now() - opening);

        // The procedure list is the grid with object name gridSPs; every selection below goes
        // through it.
        ui::Grid &list = *window->findChild<ui::Grid *>(QStringLiteral("gridSPs"));
        std::vector<double> selects;
        std::vector<double> fetches;
        for (int pass = 0; pass < passes; ++pass) {
            for (int row = 0; row < list.rows(); ++row) {
                // Each step moves to the next row and wraps: with 12 rows and row 11 current, the
                // target is row 0. The inner loop runs once per row, so each pass visits every
                // procedure.
                const int target = (list.row() + 1) % list.rows();
                const Clock::time_point start = Clock::now();
                // Selecting the cell is timed on its own, apart from the source fetch.
                list.setCurrentCell(target, 1);
                const Clock::time_point selected = Clock::now();
                // The source is fetched again by the name in column 2, and that time is the
                // reference the selection is compared with.
                window->FetchSource(list.text(target, 2));
                const Clock::time_point fetched = Clock::now();
                // The first pass warms the caches up.
                if (pass == 0)
                    continue;
                // Only passes 1 to 4 are recorded: with 30 procedures that is 120 samples in each
                // vector.
                selects.push_back(milliseconds(selected - start));
                fetches.push_back(milliseconds(fetched - selected));
            }
        }
        // The count is read before the window, which owns the list, is deleted.
        const int procedures = list.rows();
        delete window;

        const Clock::time_point viewOpening = Clock::now();
        // The view source window is timed the same way, after the procedure window is gone.
        auto *views = new querytools::frmDBViewSource(session, settings);
        views->show();
        application.processEvents();
        const double openViews = milliseconds(Clock::now() - viewOpening);
        delete views;

        const double p95 = percentile(selects, 0.95);
        const double fetchP95 = percentile(fetches, 0.95);
        std::printf("procedures=%d selections=%zu median=%.3f ms; source fetch p95=%.3f ms; ratio=%.1f\n",
                    procedures, selects.size(), percentile(selects, 0.5), fetchP95,
                    fetchP95 > 0 ? p95 / fetchP95 : 0.0);
        std::printf("open stored procedure window=%.1f ms; open view source window=%.1f ms\n", openWindow,
                    openViews);
        std::printf("sp-select p95=%.3f ms (target <= 20)\n", p95);
        // The exit code is 0 when the selection p95 is at most 20 ms, 1 when it is over, and 2
        // after an exception.
        return p95 <= 20.0 ? 0 : 1;
    } catch (const db::Error &error) {
        // Database errors carry a number and a description; other standard exceptions only a
        // message.
        std::fprintf(stderr, "storedprocs: %ld %s\n", error.number(), qPrintable(error.description()));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "storedprocs: %s\n", error.what());
    }
    return 2;
}
