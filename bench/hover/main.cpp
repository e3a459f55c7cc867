// Hover benchmark: the time from the pointer entering another cell of the data
// grid to the tooltip text, over the identifier columns of a mix of views on the
// demo server. The reference is the plainest lookup there is, one row of vw_COS
// by its identifier, on the same connection.

#include "latency.h"
#include "tablegrid.h"

#include "app/connectionstring.h"
#include "dictionary/dictionaryloader.h"
#include "navigation/hover.h"
#include "navigation/jumpstate.h"
#include "navigation/objectresolver.h"
#include "navigation/references.h"
#include "platform/db/connection.h"
#include "demoserver/accounts.h"
#include "demoserver/content/populate.h"
#include "demoserver/demodriver.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/paths.h"
#include "platform/xml/document.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Views whose identifier columns lead to the different kinds of lookup.
const char *const views[] = {
    "vw_Subscriber", "vw_CallHandler", "vw_Handler", "vw_DistributionList",
    "vw_DistributionListMember", "vw_DtmfAccessId", "vw_MenuEntry", "vw_TransferOption",
    "vw_Greeting", "vw_User", "vw_GlobalUser", "vw_Contact", "vw_Location", "vw_Cos",
    "vw_CallAction", "vw_NotificationDevice", "vw_NotificationRule", "vw_RoutingRule",
    "vw_SearchSpaceMember", "vw_Mailbox", "vw_MediaPort", "vw_MediaSwitch", "vw_VMSServer",
    "vw_InterviewHandler", "vw_DirectoryHandler", "vw_Schedule",
};

// Row argument each view's grid is built with; every identifier cell of its rows is hovered in
// each pass.
constexpr int rowsPerView = 40;
// Pass 0 only warms the caches, so with 3 passes each cell is measured twice.
constexpr int passes = 3;

// A column counts as an identifier when its header contains ObjectID in any case, or is exactly
// handlerid.
bool isIdentifierColumn(const QString &header)
{
    return header.contains(QLatin1StringView("ObjectID"), Qt::CaseInsensitive)
           || header == QLatin1StringView("handlerid");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    // --large selects the large demo content and its own cache folder, so the two sizes never
    // share files.
    const bool large = application.arguments().contains(QStringLiteral("--large"));
    const QString assets = platform::AppPaths::installedAssetsDir();
    const QString cache = QDir(qEnvironmentVariable("KASKEL_BENCH_DIR", QDir::tempPath()))
                              .filePath(large ? QStringLiteral("hover-demo-large")
                                              : QStringLiteral("hover-demo"));
    // Folder handed to the dictionary loader; QTemporaryDir removes it when it goes out of scope.
    QTemporaryDir programFolder;

    try {
        demo::ContentOptions options;
        options.large = large;
        demo::DemoDriver driver(cache, demo::standardContent(
                                           QDir(assets).filePath(QStringLiteral("demo")), options));
        driver.prepare();
        db::Connection connection(driver);
        // Client-side cursors on this connection, the same location the reference lookups below
        // use.
        connection.setCursorLocation(db::CursorLocation::Client);
        // Logs in with the first account the demo server lists.
        const demo::Account account = demo::accounts().front();
        connection.open(app::connectionString({QStringLiteral("localhost"),
                                               QStringLiteral("20532"), account.login,
                                               account.password},
                                              QStringLiteral("orviadirdb")));

        xml::Document dictionary;
        dictionary::loadDataDictionary(
            dictionary,
            QDir(assets).filePath(QStringLiteral("DataDictionary/QTR90/OrviaDirDB.xml")),
            programFolder.path());
        // The hover works from the dictionary's references, the resolver's lookups on the
        // connection and the jump state, all kept alive for the whole measurement.
        const navigation::References references(dictionary);
        navigation::ObjectResolver resolver(connection);
        navigation::JumpState jump;
        navigation::Hover hover(references, resolver, jump);

        // One grid per view, all made on the same connection.
        std::vector<TableGrid> grids;
        for (const char *view : views)
            grids.emplace_back(connection, QString::fromLatin1(view), rowsPerView);

        std::vector<double> cellChanges;
        std::vector<double> sameCell;
        double slowest = 0;
        QString slowestCell;
        int described = 0;
        for (int pass = 0; pass < passes; ++pass) {
            for (const TableGrid &grid : grids) {
                hover.forgetCell();
                for (int row = 1; row <= grid.rowCount(); ++row) {
                    for (int column = 0; column < grid.columnCount(); ++column) {
                        if (!isIdentifierColumn(grid.columnHeader(column)))
                            continue;
                        const Clock::time_point start = Clock::now();
                        // Two moves to the same cell: the first is timed as entering it, the
                        // second as staying on it. Only the first move's update is checked for a
                        // tooltip.
                        const auto update = hover.gridData_MouseMove(row, column, grid, true);
                        const Clock::time_point entered = Clock::now();
                        hover.gridData_MouseMove(row, column, grid, true);
                        const Clock::time_point stayed = Clock::now();
                        // The first pass warms the caches up.
                        if (pass == 0)
                            continue;
                        // Time to enter the cell, in milliseconds; the largest value seen is kept
                        // with its view and column for the report.
                        cellChanges.push_back(milliseconds(entered - start));
                        if (cellChanges.back() > slowest) {
                            slowest = cellChanges.back();
                            slowestCell = grid.currentTableName() + QLatin1Char('.')
                                          + grid.columnHeader(column);
                        }
                        sameCell.push_back(milliseconds(stayed - entered));
                        // described counts entered cells whose update carries a non-empty tooltip.
                        if (update && !update->tooltip.isEmpty())
                            ++described;
                    }
                }
            }
        }

        std::vector<double> reference;
        const QString cos = QString::fromLatin1("0cb1e29c-658c-4a14-95e6-0af593bd04cf");
        db::Recordset recordset;
        // One lookup per measured cell change, so both percentiles rest on the same number of
        // samples.
        for (int i = 0; i < int(cellChanges.size()); ++i) {
            const Clock::time_point start = Clock::now();
            // Opening and closing the record set are timed together, on the same connection the
            // resolver uses.
            recordset.open(QStringLiteral("select DisplayName from vw_COS WHERE ObjectID='")
                               + cos + QLatin1Char('\''),
                           connection, db::CursorLocation::Client);
            recordset.close();
            reference.push_back(milliseconds(Clock::now() - start));
        }

        // percentile sorts a copy, so the vectors keep their order. The nearest rank for 100
        // samples is index 0.95 × 99 + 0.5 = 94.55, truncated to 94.
        const double p95 = percentile(cellChanges, 0.95);
        const double referenceP95 = percentile(reference, 0.95);
        std::printf("cell changes=%zu described=%d median=%.3f ms max=%.3f ms (%s)\n",
                    cellChanges.size(), described, percentile(cellChanges, 0.5), slowest,
                    qPrintable(slowestCell));
        // With a zero reference p95 the ratio prints 0 instead of dividing by zero.
        std::printf("same cell p95=%.4f ms; one-row lookup p95=%.3f ms; ratio=%.1f\n",
                    percentile(sameCell, 0.95), referenceP95,
                    referenceP95 > 0 ? p95 / referenceP95 : 0.0);
        std::printf("hover p95=%.3f ms (target <= 2)\n", p95);
        // Exit code is 0 when p95 is at most 2 ms, 1 when it is above, and 2 after a caught error.
        return p95 <= 2.0 ? 0 : 1;
    } catch (const db::Error &error) {
        // A db::Error reports its number and description, any other standard exception its what();
        // both fall through to exit code 2.
        std::fprintf(stderr, "hover: %ld %s\n", error.number(), qPrintable(error.description()));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "hover: %s\n", error.what());
    }
    return 2;
}
