/*
 * The main browser window: it builds menus and controls, then gives the catalog to
 * DatabaseCatalog, the data grid to TableDataView, Jump and Back to MainNavigation and exports to
 * GridExport. Form_Load runs after a successful login: it copies the login fields into the
 * session, reads the switches, the server version and the settings, initialises the database and
 * lays the window out. Layout is computed in twips by layoutMainWindow and turned into pixels at
 * the current logical DPI; the splitter keeps both a wanted and a laid-out position. ExitProgram
 * saves settings, closes record sets and emits programEnded a single time.
 */
#include "app/windows/frmmain.h"

#include "app/mainlayout.h"
#include "app/mainsettings.h"
#include "app/session.h"
#include "app/twips.h"
#include "app/windowplace.h"
#include "app/windows/frmremoteconnection.h"
#include "app/windows/frmsplashscreen.h"
#include "app/windows/mainkeys.h"
#include "app/windows/sessionmenus.h"
#include "app/windows/splitterbar.h"
#include "browser/windows/databasecatalog.h"
#include "browser/windows/gridexport.h"
#include "browser/windows/tabledataview.h"
#include "navigation/windows/mainnavigation.h"
#include "ui/actions/actionregistry.h"
#include "ui/dialogs/dialogs.h"
#include "ui/grid/grid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

namespace app {

frmMain::frmMain(MainServices services, QWidget *parent)
    : QMainWindow(parent), services_(std::move(services))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Kaskel"));
    auto *area = new QWidget(this);
    area->setObjectName(QStringLiteral("mainArea"));
    setCentralWidget(area);
    // MainWindowParts refers to menus_ and controls_, so both are built before the data view and
    // the catalog.
    menus_ = MainMenus::build(*this);
    // Before any handler of the check items: they read the session as the
    // click left it.
    bindSessionToMenus(services_.session, menus_);
    controls_ = MainControls::build(*this, *area);
    setStatusBar(controls_.StatusBar1);
    // The splash is a child of this window and is deleted with it.
    splash_ = new frmSplashScreen(this);
    // A message must not sit behind the "please wait" window or under the
    // hourglass: both end before any dialog shows.
    services_.dialogs.setBeforeShowing([this] { endWait(); });
    const MainWindowParts parts{*this, services_, controls_, menus_, *splash_};
    // The data view comes first because the catalog is given a reference to it.
    dataView_ = std::make_unique<browser::TableDataView>(parts);
    catalog_ = std::make_unique<browser::DatabaseCatalog>(parts, *dataView_);
    // Both connections relay a helper's signal as this window's own, which connectNavigation
    // passes on to the navigation.
    connect(catalog_.get(), &browser::DatabaseCatalog::databaseInitialised, this,
            &frmMain::databaseInitialised);
    connect(dataView_.get(), &browser::TableDataView::dataGridRefilled, this,
            &frmMain::dataGridRefilled);
    gridExport_ = std::make_unique<browser::GridExport>(*controls_.gridData, services_.dialogs);
    bindMainKeys(*this, controls_, *dataView_);
    connectNavigation();

    const double dpiX = logicalDpiX();
    const double dpiY = logicalDpiY();
    // Example: at 120 dpi, 9000 twips gives lround(9000 * 120 / 1440) = 750 pixels.
    setMinimumSize(twipsToPixels(mainMinimumWidth, dpiX), twipsToPixels(mainMinimumHeight, dpiY));
    // Where the window stands until its settings are read.
    const MainSettings initialPlace;
    move(twipsToPixels(initialPlace.left, dpiX), twipsToPixels(initialPlace.top, dpiY));
    resize(twipsToPixels(initialPlace.width, dpiX), twipsToPixels(initialPlace.height, dpiY));
    setClauseTabsVisible(false);
    // The filter lets placeTabControls run again whenever a tab page is resized.
    for (int tab = 0; tab < controls_.tabInfo->count(); ++tab)
        controls_.tabInfo->widget(tab)->installEventFilter(this);

    connectMenus();
    connect(controls_.imgSplitter, &SplitterBar::dragged, this, [this](int offset) {
        // The drag offset in pixels becomes twips at the vertical DPI: 10 pixels at 96 dpi is 150
        // twips.
        moveSplitterBy(int(std::lround(pixelsToTwips(offset, logicalDpiY()))));
    });
    connect(controls_.timerBlink, &QTimer::timeout, this, &frmMain::timerBlink_Timer);
    connect(controls_.txtWhere, &QPlainTextEdit::textChanged, controls_.cmdApply,
            [this] { controls_.cmdApply->setEnabled(true); });
    connect(controls_.txtOrderBy, &QPlainTextEdit::textChanged, controls_.cmdApplyOrderBy,
            [this] { controls_.cmdApplyOrderBy->setEnabled(true); });
}

frmMain::~frmMain()
{
    services_.dialogs.setBeforeShowing({});
}

void frmMain::endWait()
{
    splash_->close();
    // Override cursors stack, so each one set needs its own restore until none is left.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void frmMain::connectMenus()
{
    connect(menus_.mnuExit, &QAction::triggered, this, &frmMain::ExitProgram);
    connectExports();
    // Without an action registry every item counts as offered and none is hidden.
    if (services_.actions)
        services_.actions->attach(*this);
    // A feature this build does not have is not offered at all.
    for (QAction *item : menus_.featureItems()) {
        if (!offered(*item))
            item->setVisible(false);
    }
    // The separator follows the fetch item's visibility after the hiding loop.
    menus_.seperatorDD->setVisible(menus_.mnuFetchDataDictionary->isVisible());
    // The on value is not used; both handlers read the option back from the session.
    connect(&services_.session, &Session::optionChanged, this, [this](ViewOption option) {
        if (option == ViewOption::ShowWhereClause)
            showWhereClauseTabs();
        else if (option == ViewOption::AlwaysOnTop)
            placeOnTop();
    });
}

void frmMain::connectNavigation()
{
    // The navigation owns Jump, Back, the tooltip switch and the pointer over gridData.
    navigation_ = std::make_unique<navigation::MainNavigation>(
        *this, menus_, controls_, services_.session, services_.dialogs,
        navigation::NavigationHooks{[this] {
                                        // The navigation's hooks reinitialise the database without
                                        // reconnecting, forget the data view's column row and show
                                        // a single object by its id.
                                        bool reconnect = false;
                                        InitalizeDB(reconnect);
                                    },
                                    [this] { dataView_->forgetColumnRow(); },
                                    [this](const QString &objectId) {
                                        return dataView_->showObjectOnly(objectId);
                                    }});
    connect(this, &frmMain::databaseInitialised, navigation_.get(),
            &navigation::MainNavigation::databaseInitialised);
    connect(this, &frmMain::dataGridRefilled, navigation_.get(),
            &navigation::MainNavigation::dataReloaded);
}

void frmMain::connectExports()
{
    // Each export has two menu items doing the same thing; all are enabled here.
    for (QAction *entireGrid : {menus_.mnuExportEntireGrid, menus_.mnuExportGridToCSVFile}) {
        entireGrid->setEnabled(true);
        connect(entireGrid, &QAction::triggered, this,
                [this] { gridExport_->exportEntireGrid(selectedTable()); });
    }
    for (QAction *visibleRows : {menus_.mnuExportVisibleRows, menus_.mnuExportVisibleRowsToCSV}) {
        visibleRows->setEnabled(true);
        connect(visibleRows, &QAction::triggered, this,
                [this] { gridExport_->exportVisibleRows(selectedTable()); });
    }
    menus_.mnuCopy->setEnabled(true);
    connect(menus_.mnuCopy, &QAction::triggered, this, [this] { gridExport_->copyCell(); });
    menus_.mnuDumpTables->setEnabled(true);
    connect(menus_.mnuDumpTables, &QAction::triggered, this,
            [this] { browser::GridExport::dumpTables(*controls_.gridTables, services_.dialogs); });
}

QString frmMain::selectedTable() const
{
    const ui::Grid &tables = *controls_.gridTables;
    // The text in column 0 of gridTables' current row, which the exports take as the selected
    // table.
    return tables.text(tables.row(), 0);
}

bool frmMain::Form_Load()
{
    Session &session = services_.session;
    // Without an open connection the program ends at once; false tells the caller not to show the
    // window.
    if (!session.cnMain.isOpen()) {
        ExitProgram();
        return false;
    }
    splash_->showOver(*this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Set directly, not through setDatabaseItem, so no databaseChanged signal is emitted here.
    session.strDatabase = QStringLiteral("orviadirdb");
    // The login fields are copied once; later edits in the login window do not reach the session.
    const LoginFields fields = services_.login.fields();
    session.strServerName = fields.server;
    session.strPort = fields.port;
    session.strLoginName = fields.login;
    session.strPassword = fields.password;
    setWindowTitle(QStringLiteral("Kaskel") + QStringLiteral(" - ") + session.strServerName);

    session.bEditMode = false;
    switches_ = readProductSwitches(services_.commandLine);
    // Edit mode is false until the switches are read, then taken from them.
    session.bEditMode = switches_.edit;
    applyMenuSwitches();

    const QString versionMessage = session.version.FetchServerVersionInfo(session.cnMain);
    // Only a non-empty text from FetchServerVersionInfo is shown.
    if (!versionMessage.isEmpty())
        services_.dialogs.message(versionMessage);

    LoadSettings();
    // The browser always starts on the views, whatever was saved.
    session.setTableMode(TableMode::Views);

    // InitalizeDB takes reconnect by reference, so it needs a named variable.
    bool reconnect = false;
    InitalizeDB(reconnect);
    Form_Resize();
    bool newTable = true;
    UpdateTableInformation(newTable);
    // The hourglass and splash end here on success; a dialog shown during loading ends them
    // earlier through endWait.
    QApplication::restoreOverrideCursor();
    splash_->close();
    // The blink timer drives the row-limit warning until it settles.
    controls_.timerBlink->start();
    controls_.timerKeepAlive->start();
    return true;
}

bool frmMain::InitalizeDB(bool &reconnect)
{
    return catalog_->InitalizeDB(reconnect);
}

void frmMain::UpdateTableInformation(bool &newTable)
{
    dataView_->UpdateTableInformation(newTable);
}

QString frmMain::strGetTabID(const QString &table)
{
    return catalog_->strGetTabID(table);
}

const xml::Document &frmMain::xmlDictionary() const
{
    return services_.session.xmlDictionary();
}

bool frmMain::offered(const QAction &item) const
{
    // Example: with a registry that lacks "mnuQueryBuilder", that item is not offered.
    return !services_.actions || services_.actions->contains(item.objectName());
}

void frmMain::applyMenuSwitches()
{
    // With an empty command line the menus stay as connectMenus left them.
    if (switches_.commandLineEmpty)
        return;
    // The fetch item shows only when the switch asks for it and the registry offers it; its
    // separator follows.
    const bool fetch = switches_.showFetchDataDictionary() && offered(*menus_.mnuFetchDataDictionary);
    menus_.mnuFetchDataDictionary->setVisible(fetch);
    menus_.seperatorDD->setVisible(fetch);
    for (QAction *database : menus_.databaseItems) {
        // Only items whose object name begins with "dbSys" follow the system-databases switch;
        // others keep their visibility.
        if (database->objectName().startsWith(QLatin1String("dbSys")))
            database->setVisible(switches_.showSystemDatabases());
    }
    menus_.seperatorSys->setVisible(switches_.showSystemDatabases());
}

void frmMain::LoadSettings()
{
    MainSettings current;
    const double dpiX = logicalDpiX();
    const double dpiY = logicalDpiY();
    // current holds the present place in twips, which loadMainSettings receives as the values to
    // fall back on.
    current.left = pixelsToTwips(x(), dpiX);
    current.top = pixelsToTwips(y(), dpiY);
    current.width = pixelsToTwips(width(), dpiX);
    current.height = pixelsToTwips(height(), dpiY);
    current.splitterTop = splitterTop_;
    const MainSettings s = loadMainSettings(services_.settings, current);

    // The place was saved on the screens of that day, maybe at another scale.
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    // Example: a saved left of 15000 twips is 1000 pixels at 96 dpi; if the only screen is now 800
    // pixels wide, the window is pulled back onto it.
    const QRect place = fitToScreens(QRect(twipsToPixels(s.left, dpiX), twipsToPixels(s.top, dpiY),
                                           twipsToPixels(s.width, dpiX),
                                           twipsToPixels(s.height, dpiY)),
                                     screens);
    move(place.topLeft());
    resize(place.size());
    // Both splitter values start from the saved one; Form_Resize may change splitterTop_ to fit
    // while splitterWanted_ keeps the request.
    splitterTop_ = splitterWanted_ = int(std::lround(s.splitterTop));
    Session &session = services_.session;
    session.setTableMode(s.useTables ? TableMode::Tables : TableMode::Views);
    session.setOption(ViewOption::LockAliasColumn, s.lockAlias);
    session.setOption(ViewOption::LockUniqueColumn, s.lockObjectId);
    session.setOption(ViewOption::ShowObjectIdInToolTip, s.showObjectId);
    session.setOption(ViewOption::ShowWhereClause, s.showWhereClause);
    session.setOption(ViewOption::ShowDataAll, s.showDataAll);
    // The warning shows only while the row limit applies, that is while ShowDataAll is off.
    controls_.lblMaxRowsWarning->setVisible(!s.showDataAll);

    // One of the product databases is always the current one.
    if (databaseSettingKey(session.databaseItem()).isEmpty())
        session.setDatabaseItem(QStringLiteral("OrviaDirDB"));
}

void frmMain::SaveSettings()
{
    MainSettings s;
    const double dpiX = logicalDpiX();
    const double dpiY = logicalDpiY();
    s.left = pixelsToTwips(x(), dpiX);
    s.top = pixelsToTwips(y(), dpiY);
    s.width = pixelsToTwips(width(), dpiX);
    s.height = pixelsToTwips(height(), dpiY);
    // The wanted splitter is saved, not the laid-out one, so a position reduced for a small window
    // returns when it is larger.
    s.splitterTop = splitterWanted_;
    const Session &session = services_.session;
    s.useTables = session.tableMode() == TableMode::Tables;
    s.lockAlias = session.option(ViewOption::LockAliasColumn);
    s.lockObjectId = session.option(ViewOption::LockUniqueColumn);
    s.showObjectId = session.option(ViewOption::ShowObjectIdInToolTip);
    s.showWhereClause = session.option(ViewOption::ShowWhereClause);
    s.showDataAll = session.option(ViewOption::ShowDataAll);
    // Top 100 is saved as the opposite of show-all.
    s.showDataTop100 = !s.showDataAll;
    // One check per database item that has a setting key, true only for the current item.
    for (QAction *database : menus_.databaseItems) {
        const QString key = databaseSettingKey(database->objectName());
        if (!key.isEmpty())
            s.databaseChecks.append({key, database->objectName() == session.databaseItem()});
    }
    const QString message = saveMainSettings(services_.settings, s, isMinimized());
    if (!message.isEmpty())
        services_.dialogs.message(message);
}

void frmMain::ExitProgram()
{
    // ExitProgram is reached from mnuExit, closeEvent and Form_Load; only the first call saves and
    // emits.
    if (ended_)
        return;
    ended_ = true;
    SaveSettings();
    catalog_->closeRecordsets();
    dataView_->closeRecordsets();
    controls_.timerBlink->stop();
    controls_.timerKeepAlive->stop();
    // Application connects this signal to QCoreApplication::exit(0).
    emit programEnded();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    ExitProgram();
    // A close is always accepted.
    event->accept();
}

void frmMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void frmMain::Form_Resize()
{
    // A minimised window keeps its last layout.
    if (isMinimized())
        return;
    // Before the window is first shown its inner area has not followed a resize
    // yet; the splitter limits must see the real size.
    layout()->activate();
    const QWidget *area = centralWidget();
    const double dpiX = logicalDpiX();
    const double dpiY = logicalDpiY();
    // The central area's size in twips and the wanted splitter give the twip rectangles of every
    // control; the splitter actually used goes to splitterTop_.
    layout_ = layoutMainWindow(int(pixelsToTwips(area->width(), dpiX)),
                               int(pixelsToTwips(area->height(), dpiY)), splitterWanted_);
    splitterTop_ = layout_.splitterTop;

    controls_.gridTables->setGeometry(toPixels(layout_.gridTables));
    controls_.gridColumns->setGeometry(toPixels(layout_.gridColumns));
    controls_.tabInfo->setGeometry(toPixels(layout_.tabInfo));
    controls_.cmdBack->setGeometry(toPixels(layout_.cmdBack));
    controls_.lblRows->setGeometry(toPixels(layout_.lblRows));
    controls_.txtRows->setGeometry(toPixels(layout_.txtRows));
    controls_.lblMaxRowsWarning->setGeometry(toPixels(layout_.lblMaxRowsWarning));
    controls_.imgSplitter->setGeometry(toPixels(layout_.imgSplitter));
    controls_.gridData->setGeometry(toPixels(layout_.gridData));
    placeTabControls();
    // The clause tabs follow the option again on every resize.
    setClauseTabsVisible(services_.session.option(ViewOption::ShowWhereClause));
}

QRect frmMain::toPixels(const TwipRect &twips) const
{
    const double dpiX = logicalDpiX();
    const double dpiY = logicalDpiY();
    const int left = twipsToPixels(twips.left, dpiX);
    const int top = twipsToPixels(twips.top, dpiY);
    // Both edges are converted and subtracted, so rounding cannot open gaps: at 96 dpi, left 100
    // and right 115 twips give 7 and 8 pixels, width 1.
    return {left, top, twipsToPixels(twips.right(), dpiX) - left,
            twipsToPixels(twips.bottom(), dpiY) - top};
}

// The controls inside the tabs are measured from the tab control's own corner;
// the pages sit below the tab bar, and only know where once they are laid out.
void frmMain::placeTabControls()
{
    const auto place = [this](QWidget *control, const TwipRect &twips) {
        // page is the offset of the control's page inside tabInfo; subtracting it turns a place
        // measured from tabInfo's corner into page coordinates.
        const QPoint page = control->parentWidget()->mapTo(controls_.tabInfo, QPoint());
        control->setGeometry(toPixels(twips).translated(-page));
    };
    // Each pair shares one rectangle, one control on each of two tabs.
    place(controls_.txtTableInfo, layout_.infoText);
    place(controls_.txtColumnInfo, layout_.infoText);
    place(controls_.lblWhere, layout_.clauseLabel);
    place(controls_.lblOrderBy, layout_.clauseLabel);
    place(controls_.txtWhere, layout_.clauseText);
    place(controls_.txtOrderBy, layout_.clauseText);
    place(controls_.chkStickWhere, layout_.stickyCheck);
    place(controls_.chkStickOrderBy, layout_.stickyCheck);
    place(controls_.cmdApply, layout_.applyButton);
    place(controls_.cmdApplyOrderBy, layout_.applyButton);
    place(controls_.cmdClear, layout_.clearButton);
    place(controls_.cmdClearOrderby, layout_.clearButton);
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    // Only the tab pages are watched.
    if (event->type() == QEvent::Resize)
        placeTabControls();
    // The event is passed on and never consumed here.
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::moveSplitterBy(int offsetTwips)
{
    const int windowHeight = int(pixelsToTwips(centralWidget()->height(), logicalDpiY()));
    const int top = splitterTopAfterDrag(splitterTop_, offsetTwips, windowHeight);
    // An unchanged result means no move and no new layout.
    if (top == splitterTop_)
        return;
    // A drag sets both values, so the dragged position is the one saved.
    splitterTop_ = splitterWanted_ = top;
    Form_Resize();
}

void frmMain::setClauseTabsVisible(bool visible)
{
    controls_.tabInfo->setTabVisible(MainControls::whereTab, visible);
    controls_.tabInfo->setTabVisible(MainControls::orderByTab, visible);
}

void frmMain::timerBlink_Timer()
{
    // With ShowDataAll the warning is hidden and the blinking stops at once.
    if (services_.session.option(ViewOption::ShowDataAll)) {
        controls_.timerBlink->stop();
        controls_.lblMaxRowsWarning->setVisible(false);
        return;
    }
    ++blinkTicks_;
    // Ticks 1 to 13 toggle the label; tick 14 leaves it shown and stops the timer.
    if (blinkTicks_ < 14) {
        // isHidden tests the label's own flag, so the toggle works even while the window is not
        // shown.
        controls_.lblMaxRowsWarning->setVisible(controls_.lblMaxRowsWarning->isHidden());
        return;
    }
    controls_.lblMaxRowsWarning->setVisible(true);
    controls_.timerBlink->stop();
}

void frmMain::showWhereClauseTabs()
{
    const bool shown = services_.session.option(ViewOption::ShowWhereClause);
    setClauseTabsVisible(shown);
    // Turning the clause tabs on also selects the WHERE tab.
    if (shown)
        controls_.tabInfo->setCurrentIndex(MainControls::whereTab);
    Form_Resize();
}

void frmMain::placeOnTop()
{
    const QRect place = geometry();
    // Changing a window flag hides the window in Qt, so the geometry is saved before, set back
    // after, and show brings the window back.
    setWindowFlag(Qt::WindowStaysOnTopHint, services_.session.option(ViewOption::AlwaysOnTop));
    setGeometry(place);
    show();
}

} // namespace app
