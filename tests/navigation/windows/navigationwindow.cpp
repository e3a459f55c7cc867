/*
 * Builds a main window tied to the demo server and lets tests drive it as a user would. The
 * constructor builds the window's menus and controls, opens a session on a shared demo driver and
 * loads the data dictionary. It then creates MainNavigation with hooks that reload the list and
 * count description refreshes, and finally loads the views list. initialise fills the table grid
 * from systables and tells the navigation the database was initialised. showCurrentTable runs on
 * each current-cell change of the table grid, reloading the data grid and then calling
 * dataReloaded. The lookup helpers search grid text case-insensitively and treat row 0 as the
 * header.
 */
#include "navigationwindow.h"

#include "app/connectionstring.h"
#include "app/windows/sessionmenus.h"
#include "browser/windows/gridloading.h"
#include "dictionary/dictionaryloader.h"
#include "demoserver/accounts.h"
#include "demoserver/contentsource.h"
#include "demoserver/demodriver.h"
#include "platform/db/recordset.h"
#include "support/gridpointer.h"
#include "ui/grid/grid.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTest>

namespace {

QString sourceDir()
{
    // The asset paths below are built on this directory, so the variable must be set when the
    // tests run.
    return qEnvironmentVariable("KASKEL_SOURCE_DIR");
}

// Building the demo databases takes a moment: once per test program.
demo::DemoDriver &sharedDemoDriver()
{
    // Static locals live until program exit and are shared by every NavigationWindow. The
    // directory is declared first so it exists before the driver is given its path.
    static QTemporaryDir files;
    static demo::DemoDriver driver(files.path(),
                                   demo::standardContent(sourceDir() + "/assets/demo"));
    return driver;
}

} // namespace

NavigationWindow::NavigationWindow()
{
    auto *area = new QWidget(&window);
    window.setCentralWidget(area);
    menus = app::MainMenus::build(window);
    controls = app::MainControls::build(window, *area);
    controls.gridTables->setGeometry(0, 0, 300, 200);
    controls.gridData->setGeometry(0, 210, 1180, 580);
    window.resize(1200, 860);

    // The session must exist before navigation_, which is given a reference to it.
    session_ = std::make_unique<app::Session>(sharedDemoDriver());
    app::bindSessionToMenus(*session_, menus);
    db::Connection &connection = session_->cnMain;
    connection.setCursorLocation(db::CursorLocation::Client);
    // The first demo account supplies the login.
    const demo::Account account = demo::accounts().front();
    connection.open(app::connectionString(
        {QStringLiteral("localhost"), QStringLiteral("20532"), account.login, account.password},
        QStringLiteral("orviadirdb")));
    session_->version.FetchServerVersionInfo(connection);
    dictionary::loadDataDictionary(session_->xmlDictionary(),
                                   sourceDir() + "/assets/DataDictionary/QTR90/OrviaDirDB.xml",
                                   folder_.path());

    navigation_ = std::make_unique<navigation::MainNavigation>(
        window, menus, controls, *session_, dialogs,
        navigation::NavigationHooks{[this] { initialise(); }, [this] { ++descriptionRefreshes; }, {}});
    // Each change of the current cell in the table list reloads the data grid, just as a click
    // would.
    QObject::connect(controls.gridTables, &ui::Grid::rowColChange, &window,
                     [this] { showCurrentTable(); });

    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    // The browser starts on the views, as the window does.
    session_->setTableMode(app::TableMode::Views);
    // The mode is set before initialise, so its query lists the vw_ tables.
    initialise();
}

NavigationWindow::~NavigationWindow()
{
    // The navigation's lookups run on the connection: it goes first.
    navigation_.reset();
}

void NavigationWindow::initialise()
{
    ++initialisations;
    db::Recordset list;
    list.open(session_->tableMode() == app::TableMode::Views
                  ? QStringLiteral("select tabname, tabid from systables where tabname like "
                                   "'vw_%' order by tabname")
                  : QStringLiteral("select tabname,tabid from systables where tabname like "
                                   "'tbl_%' order by tabname"),
              session_->cnMain);
    browser::LoadGridFromRecordset(*controls.gridTables, &list);
    // Column 1 holds tabid, which the query needs but the list does not show.
    controls.gridTables->setColHidden(1, true);
    // The navigation is told before the first table is shown, so dataReloaded follows
    // databaseInitialised.
    navigation_->databaseInitialised();
    // setCurrentCell only signals when the cell changes. If the counter has not moved, no table
    // was shown, so it is shown here; otherwise showing it again would double the reload.
    const int shown = tablesShown;
    controls.gridTables->setCurrentCell(1, 0);
    if (tablesShown == shown)
        showCurrentTable();
}

void NavigationWindow::showCurrentTable()
{
    ++tablesShown;
    db::Recordset data;
    data.open(QStringLiteral("select * from ") + currentTable(), session_->cnMain);
    browser::LoadGridFromRecordset(*controls.gridData, &data);
    navigation_->dataReloaded();
}

void NavigationWindow::selectTable(const QString &name)
{
    ui::Grid &tables = *controls.gridTables;
    // Row 0 is the header, so the search starts at row 1.
    for (int row = 1; row < tables.rows(); ++row) {
        if (tables.text(row, 0).compare(name, Qt::CaseInsensitive) == 0) {
            tables.setCurrentCell(row, 0);
            return;
        }
    }
    // QFAIL only returns from this function; the calling test goes on, and its later checks fail
    // instead.
    QFAIL(qPrintable("no table " + name));
}

bool NavigationWindow::selectRow(const QString &objectId)
{
    const int row = dataRow(objectId);
    if (row < 0)
        return false;
    controls.gridData->setCurrentCell(row, 0);
    return true;
}

int NavigationWindow::dataRow(const QString &objectId) const
{
    const ui::Grid &grid = *controls.gridData;
    const int column = dataColumn(QStringLiteral("ObjectID"));
    // Without an ObjectID column the loop never runs and the result is -1.
    for (int row = 1; column >= 0 && row < grid.rows(); ++row) {
        if (grid.text(row, column).compare(objectId, Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}

int NavigationWindow::dataColumn(const QString &header) const
{
    const ui::Grid &grid = *controls.gridData;
    for (int column = 0; column < grid.cols(); ++column) {
        if (grid.text(0, column).compare(header, Qt::CaseInsensitive) == 0)
            return column;
    }
    return -1;
}

QString NavigationWindow::currentTable() const
{
    const ui::Grid &tables = *controls.gridTables;
    return tables.text(tables.row(), 0);
}

QString NavigationWindow::currentObjectId() const
{
    const ui::Grid &grid = *controls.gridData;
    // A current row below 1 is the header or no row at all, giving an empty identifier.
    return grid.row() < 1 ? QString() : grid.text(grid.row(), dataColumn("ObjectID"));
}

QString NavigationWindow::tooltipText() const
{
    return navigation_->tooltip().ToolText(controls.gridData);
}

void NavigationWindow::hover(int row, int column, QPoint offset)
{
    // A failed check here ends only hover, not the calling test.
    QVERIFY2(testing::movePointerOnto(*controls.gridData, row, column, controls.gridTables, offset),
             qPrintable(QStringLiteral("pointer not on cell %1,%2").arg(row).arg(column)));
}

void NavigationWindow::rightClick(int row, int column)
{
    QVERIFY(testing::rightClickOn(*controls.gridData, row, column, controls.gridTables,
                                  *menus.mnuGridDataPopup));
}

QString NavigationWindow::value(const QString &sql)
{
    db::Recordset recordset;
    recordset.open(sql, session_->cnMain);
    // No rows give an empty string rather than an error.
    return recordset.eof() ? QString() : recordset.field(0).text();
}
