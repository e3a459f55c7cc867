/*
 * Starts the main window through MainWindowSession on a demo-server connection and checks its
 * start-up state, menus and their order, mnemonics, keyboard paths, command-line switches, the
 * gating of feature items by an action registry, saved settings, what exit saves, the warning
 * blink, paired options, the clause tabs, the layout and splitter, and where the splash goes. A
 * session can be given a command line, preset settings as "Group/Key" values and an action
 * registry; most tests call start(), which returns false when the program ends instead, before
 * using the window. Sizes and positions are compared after converting twips with the window's
 * logical DPI, so the expectations hold at any resolution.
 */
#include "support/browsing.h"
#include "support/mainsession.h"

#include "app/mainlayout.h"
#include "app/orviaversion.h"
#include "app/twips.h"
#include "app/windows/frmmain.h"
#include "app/windows/frmsplashscreen.h"
#include "platform/settings/settings.h"
#include "support/testregistry.h"
#include "ui/actions/actionregistry.h"
#include "ui/grid/grid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

// Object names of a menu's actions in order; separators are actions too, so they appear under
// their own names.
QStringList itemNames(QMenu *menu)
{
    QStringList names;
    for (QAction *item : menu->actions())
        names << item->objectName();
    return names;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // After start the title names the server, the session holds server and database, edit mode is
    // off, no dialog appeared, the splash is hidden, and both timers run: keep-alive at 60000 ms
    // and blink at 800 ms.
    void startUp()
    {
        MainWindowSession session;
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        QCOMPARE(main.windowTitle(), "Kaskel - demo-host");
        QCOMPARE(session.fixture().session().strServerName, "demo-host");
        QCOMPARE(session.fixture().session().strDatabase, "orviadirdb");
        QVERIFY(!session.fixture().session().bEditMode);
        QVERIFY(session.fixture().dialogs().shown().isEmpty());
        // The demo server's version is read once, right after the login.
        QVERIFY(!session.version().strServerVersion.isEmpty());
        QVERIFY(session.version().iServerMajor > 0);
        QVERIFY(!main.splash().isVisible());
        QVERIFY(main.controls().timerBlink->isActive());
        QVERIFY(main.controls().timerKeepAlive->isActive());
        QCOMPARE(main.controls().timerKeepAlive->interval(), 60000);
        QCOMPARE(main.controls().timerBlink->interval(), 800);
        // Each grid must exist as a ui::Grid under its object name, so a missing or differently
        // typed grid fails here.
        for (const char *name : {"gridTables", "gridColumns", "gridData"})
            QVERIFY(main.findChild<ui::Grid *>(name));
        QCOMPARE(main.findChild<QPushButton *>("cmdBack")->text(), "<< Back");
        QVERIFY(!main.findChild<QPushButton *>("cmdBack")->isEnabled());
        QCOMPARE(main.findChild<QLabel *>("lblRows")->text(), "Rows in table:");
        QCOMPARE(main.findChild<QLabel *>("lblMaxRowsWarning")->text(),
                 "[Only top 100 rows being returned]");
        QVERIFY(main.findChild<QWidget *>("StatusBar1")->isVisible());
        // Four tabs exist, but the two clause tabs stay hidden until the WHERE option is on.
        auto *tabs = main.findChild<QTabWidget *>("tabInfo");
        QCOMPARE(tabs->count(), 4);
        QCOMPARE(tabs->tabText(0), "Table Info");
        QCOMPARE(tabs->tabText(1), "Column Info");
        QCOMPARE(tabs->tabText(2), "WHERE filter");
        QCOMPARE(tabs->tabText(3), "ORDER BY");
        QVERIFY(!tabs->isTabVisible(2) && !tabs->isTabVisible(3));
    }

    // Closing the connection before start makes start fail and end the program exactly once; the
    // spy is attached first so the signal is caught.
    void closedConnectionEndsTheProgram()
    {
        MainWindowSession session;
        session.fixture().session().cnMain.close();
        QSignalSpy ended(&session.main(), &app::frmMain::programEnded);
        QVERIFY(!session.start());
        QCOMPARE(ended.count(), 1);
    }

    // Rows name each menu by object name and list its actions in order, separators included under
    // their own object names.
    void menuOrder_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("popup") << "mnuGridDataPopup"
                               << QStringList{"mnuCopy", "mnuJump", "seperator9",
                                              "mnuExportEntireGrid", "mnuExportVisibleRows"};
        QTest::newRow("File") << "mnuFile"
                              << QStringList{"mnuFindValueinOrviaDirDB", "seperator4",
                                             "mnuExportGridToCSVFile", "mnuExportVisibleRowsToCSV",
                                             "seperator74", "mnuFetchDataDictionary",
                                             "seperatorDD", "mnuExit"};
        QTest::newRow("View") << "mnuView"
                              << QStringList{"mnuStoredProcs", "mnuQueryBuilder",
                                             "mnuOrviaConfigurationTree", "mnuObjectView",
                                             "mnuSearchSpaces", "mnuExamineViewSource",
                                             "seperator81", "mnuRefresh"};
        // The database menu lists nine stores, then a separator and the two system databases.
        QTest::newRow("Database")
            << "mnuDatabase"
            << QStringList{"OrviaDirDB",  "OrviaRptDb",  "OrviaDynDB",   "OrviaMbxDb1",
                           "OrviaMbxDb2", "OrviaMbxDb3", "OrviaMbxDb4",  "OrviaMbxDb5",
                           "OrviaMbxDb6", "seperatorSys", "dbSysMaster", "dbSysUtils"};
        QTest::newRow("Options") << "mnuOptions"
                                 << QStringList{"mnuUseTables",       "mnuUseViews",
                                                "seperator3",         "mnuLockAliasColumn",
                                                "mnuLockUniqueColumn", "seperator2",
                                                "mnuShowObjectIDInToolTip", "mnuShowWhereClause",
                                                "seperator5",         "mnuShowDataAll",
                                                "mnuShowDataTop100",  "seperator6",
                                                "mnuAlwaysOnTop",     "mnuDumpTables"};
        QTest::newRow("Help") << "Help"
                              << QStringList{"mnuHelp", "seperator", "mnuAbout",
                                             "mnuCheckForUpdatedVersion", "mnuConnectionInfo"};
    }
    void menuOrder()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, items);
        MainWindowSession session;
        QVERIFY(session.start());
        QCOMPARE(itemNames(session.main().findChild<QMenu *>(menu)), items);
    }

    // No start() here: the menu bar's titles are already in place on the constructed window.
    void menuBarOrder()
    {
        MainWindowSession session;
        QStringList titles;
        for (QAction *entry : session.main().menuBar()->actions())
            titles << entry->text();
        QCOMPARE(titles, (QStringList{"&File", "&View", "&Database", "&Options", "&Help"}));
    }

    // Alt and a letter reach every menu and, inside it, every item but the
    // databases (whose names share their letters); no letter serves twice.
    void mnemonicsAreUniquePerMenu()
    {
        MainWindowSession session;
        QVERIFY(session.start());
        // The grid popup, each bar menu and the bar itself are checked separately, since a letter
        // only has to be unique among its siblings.
        QList<QMenu *> menus{session.main().findChild<QMenu *>("mnuGridDataPopup")};
        QList<QAction *> bar = session.main().menuBar()->actions();
        for (QAction *entry : bar)
            menus << entry->menu();
        // A null entry stands for the bar, whose actions are taken from bar below.
        menus << nullptr; // the bar itself
        for (QMenu *menu : menus) {
            QSet<QChar> letters;
            const QList<QAction *> items = menu ? menu->actions() : bar;
            for (QAction *item : items) {
                // Separators carry no text, and the database menu is exempt.
                if (item->isSeparator() || menu == session.main().menus().mnuDatabase)
                    continue;
                const qsizetype mark = item->text().indexOf('&');
                // Each item needs an '&' with a character after it.
                QVERIFY2(mark >= 0 && mark + 1 < item->text().size(), qPrintable(item->text()));
                // Letters are compared in lower case, so "&File" and "&find" would clash.
                const QChar letter = item->text().at(mark + 1).toLower();
                QVERIFY2(!letters.contains(letter), qPrintable(item->text()));
                letters.insert(letter);
            }
        }
    }

    // With the WHERE option saved as on, F10 opens the File menu, Ctrl+Return in each clause box
    // applies it, and Tab leaves the box; the final data statement carries both clauses.
    void keysReachMenusAndClauses()
    {
        MainWindowSession session({}, {{"Config/ShowWHEREClause", "True"}});
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        main.show();
        QApplication::setActiveWindow(&main);
        QVERIFY(QTest::qWaitForWindowActive(&main));

        QTest::keyClick(&main, Qt::Key_F10);
        QCOMPARE(main.menuBar()->activeAction(), main.menus().mnuFile->menuAction());
        // The menu pops up only after events are processed, so the check retries.
        QTRY_VERIFY(main.menus().mnuFile->isVisible());
        main.menus().mnuFile->close();

        const app::MainControls &c = main.controls();
        for (QPlainTextEdit *box : {c.txtWhere, c.txtOrderBy}) {
            // Activation is asked for again on each pass before the box is given focus.
            QApplication::setActiveWindow(&main);
            // The box's page is made current first, since a widget on a hidden tab page cannot
            // take focus.
            c.tabInfo->setCurrentWidget(box->parentWidget());
            box->setFocus();
            QTRY_VERIFY(box->hasFocus());
            box->setPlainText(box == c.txtWhere ? "1 = 1" : "1");
            QTest::keyClick(box, Qt::Key_Return, Qt::ControlModifier);
            // Ctrl+Return applies without adding a line break, and the matching Apply button is
            // disabled once applied.
            QCOMPARE(box->toPlainText(), box == c.txtWhere ? "1 = 1" : "1");
            QVERIFY(!(box == c.txtWhere ? c.cmdApply : c.cmdApplyOrderBy)->isEnabled());
            // Tab moves on instead of typing a tab into the clause.
            QTest::keyClick(box, Qt::Key_Tab);
            QVERIFY(!box->hasFocus());
        }
        // Both applied clauses end up in the data statement, WHERE before ORDER BY.
        QVERIFY(dataStatement(main).endsWith(" WHERE 1 = 1 ORDER BY 1"));
        QVERIFY(session.dialogs().shown().isEmpty());
    }

    // One row per item with name, caption, shortcut, checked, visible and enabled; an empty
    // shortcut means none.
    void menuItems_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("enabled");

        // name, caption, shortcut, checked, visible, enabled (items whose windows
        // come later are disabled)
        const auto row = [](const char *name, const char *caption, const char *shortcut,
                            bool checked, bool visible, bool enabled) {
            QTest::newRow(name) << name << caption << shortcut << checked << visible << enabled;
        };
        row("mnuCopy", "Copy", "", false, true, true);
        row("mnuJump", "Jump to this object", "", false, true, true);
        row("mnuExportEntireGrid", "Export entire grid data to CSV file", "", false, true, true);
        row("mnuExportVisibleRows", "Export only visible rows to CSV file", "", false, true, true);
        row("mnuFindValueinOrviaDirDB", "Find value in current DB tables", "", false, true, false);
        row("mnuExportGridToCSVFile", "Export entire grid data to CSV file", "F8", false, true, true);
        // The trailing space is part of the expected caption, since captions are compared exactly.
        row("mnuExportVisibleRowsToCSV", "Export visible rows to CSV file ", "F9", false, true, true);
        row("mnuFetchDataDictionary", "Fetch data dictionary", "", false, true, false);
        row("mnuExit", "Exit", "", false, true, true);
        row("mnuStoredProcs", "Stored Procedures", "", false, true, false);
        row("mnuQueryBuilder", "Query Builder", "", false, true, false);
        row("mnuOrviaConfigurationTree", "Configuration Tree", "", false, true, false);
        row("mnuObjectView", "Object View", "", false, true, false);
        row("mnuSearchSpaces", "Search Spaces", "", false, true, false);
        row("mnuExamineViewSource", "Examine View Source", "", false, true, false);
        row("mnuRefresh", "Refresh", "F5", false, true, true);
        row("OrviaDirDB", "OrviaDirDB", "", true, true, true);
        row("OrviaRptDb", "OrviaRptDb", "", false, true, true);
        // The demo server has three mailbox stores.
        row("OrviaMbxDb3", "OrviaMbxDb3", "", false, true, true);
        // Hidden actions count as disabled.
        row("OrviaMbxDb4", "OrviaMbxDb4", "", false, false, false);
        row("dbSysMaster", "SysMaster", "", false, false, false);
        row("dbSysUtils", "SysUtils", "", false, false, false);
        // The separator before the system databases is hidden together with them.
        row("seperatorSys", "", "", false, false, false);
        row("mnuUseTables", "Use Tables", "", false, true, true);
        row("mnuUseViews", "Use Views", "", true, true, true);
        row("mnuLockAliasColumn", "Lock alias column to left", "", true, true, true);
        row("mnuLockUniqueColumn", "Lock unique ID column to left", "", true, true, true);
        row("mnuShowObjectIDInToolTip", "Show ObjectID data in tooltip text", "", true, true, true);
        row("mnuShowWhereClause", "Show WHERE clause option", "", false, true, true);
        row("mnuShowDataAll", "Show all data", "", false, true, true);
        row("mnuShowDataTop100", "Limit data to top 100 rows only", "", true, true, true);
        row("mnuAlwaysOnTop", "Always on top", "", false, true, true);
        row("mnuDumpTables", "Dump Tables", "", false, false, false);
        row("mnuHelp", "Help", "", false, true, false);
        row("mnuAbout", "About", "", false, true, false);
        row("mnuCheckForUpdatedVersion", "Check for updated version", "", false, true, false);
        row("mnuConnectionInfo", "Current connection information", "", false, true, false);
    }
    // Each row starts its own session and checks one action found with action().
    void menuItems()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        QFETCH(bool, checked);
        QFETCH(bool, visible);
        QFETCH(bool, enabled);
        MainWindowSession session;
        QVERIFY(session.start());
        QAction *item = action(session.main(), name);
        QVERIFY(item);
        // A copy is taken because remove changes the string; dropping '&' compares the caption
        // without its mnemonic mark.
        QCOMPARE(QString(item->text()).remove('&'), caption);
        // An action without a shortcut gives an empty string here.
        QCOMPARE(item->shortcut().toString(), shortcut);
        QCOMPARE(item->isChecked(), checked);
        QCOMPARE(item->isVisible(), visible);
        QCOMPARE(item->isEnabled(), enabled);
    }

    // Switches match in any letter case and position; /Edit turns edit mode on and hides the fetch
    // item with its separator, and /showsystables shows the two system databases and their
    // separator.
    void switches_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<bool>("editMode");
        QTest::addColumn<bool>("fetchShown");
        QTest::addColumn<bool>("systemShown");
        QTest::newRow("none") << "" << false << true << false;
        QTest::newRow("edit alone hides the fetch item") << "/Edit" << true << false << false;
        QTest::newRow("any case, any position")
            << "/fetchdd x /showsystables" << false << true << true;
    }
    void switches()
    {
        QFETCH(QString, commandLine);
        QFETCH(bool, editMode);
        QFETCH(bool, fetchShown);
        QFETCH(bool, systemShown);
        MainWindowSession session(commandLine);
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        QCOMPARE(session.fixture().session().bEditMode, editMode);
        QCOMPARE(action(main, "mnuFetchDataDictionary")->isVisible(), fetchShown);
        QCOMPARE(action(main, "seperatorDD")->isVisible(), fetchShown);
        for (const char *name : {"dbSysMaster", "dbSysUtils", "seperatorSys"})
            QCOMPARE(action(main, name)->isVisible(), systemShown);
    }

    // Feature items appear only when the registry serves them: shown items must be visible,
    // enabled and run their handler when triggered, and hidden ones stay invisible. A served fetch
    // item is still hidden under /Edit.
    void onlyBuiltFeaturesAreOffered_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QStringList>("served");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        // With nothing served, every item in this list is hidden, the fetch item even under
        // /FetchDD.
        const QStringList features{"mnuFindValueinOrviaDirDB", "mnuFetchDataDictionary", "mnuStoredProcs",
                                   "mnuQueryBuilder", "mnuOrviaConfigurationTree", "mnuObjectView",
                                   "mnuSearchSpaces", "mnuExamineViewSource", "mnuAbout",
                                   "mnuCheckForUpdatedVersion", "mnuConnectionInfo"};
        QTest::newRow("none served") << "/FetchDD" << QStringList{} << QStringList{}
                                     << features + QStringList{"seperatorDD"};
        QTest::newRow("some served")
            << "" << QStringList{"mnuQueryBuilder", "mnuConnectionInfo"}
            << QStringList{"mnuQueryBuilder", "mnuConnectionInfo"}
            << QStringList{"mnuObjectView", "mnuAbout", "mnuFetchDataDictionary", "seperatorDD"};
        QTest::newRow("fetch served, switch given") << "/FetchDD" << QStringList{"mnuFetchDataDictionary"}
                                                    << QStringList{"mnuFetchDataDictionary", "seperatorDD"}
                                                    << QStringList{"mnuStoredProcs"};
        QTest::newRow("fetch served, other switch") << "/Edit" << QStringList{"mnuFetchDataDictionary"}
                                                    << QStringList{}
                                                    << QStringList{"mnuFetchDataDictionary", "seperatorDD"};
    }
    void onlyBuiltFeaturesAreOffered()
    {
        QFETCH(QString, commandLine);
        QFETCH(QStringList, served);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        ui::ActionRegistry registry;
        QStringList triggered;
        // Each handler captures its name by value and the shared list by reference, so a trigger
        // records which item ran.
        for (const QString &name : served)
            registry.add(name, [&triggered, name] { triggered << name; });
        MainWindowSession session(commandLine, {}, &registry);
        QVERIFY(session.start());
        for (const QString &name : shown) {
            QAction *item = action(session.main(), name);
            QVERIFY2(item->isVisible(), qPrintable(name));
            // Separators have no handler, so only their visibility is checked.
            if (!item->isSeparator()) {
                QVERIFY2(item->isEnabled(), qPrintable(name));
                item->trigger();
                QCOMPARE(triggered.last(), name);
            }
        }
        for (const QString &name : hidden)
            QVERIFY2(!action(session.main(), name)->isVisible(), qPrintable(name));
        // The items every build has stay as they are.
        QVERIFY(action(session.main(), "mnuExit")->isVisible());
        QVERIFY(action(session.main(), "mnuRefresh")->isVisible());
    }

    // Values are in twips; the saved tables and all-data choices are overridden, while LockAlias
    // False and the WHERE option are kept as saved.
    void savedSettingsApplied()
    {
        MainWindowSession session({}, {{"Settings/MainLeft", "1500"},
                             {"Settings/MainTop", "1200"},
                             {"Settings/MainWidth", "15000"},
                             {"Settings/MainHeight", "8000"},
                             {"Settings/SplitterPos", "3000"},
                             {"Config/UseTables", "True"},
                             {"Config/LockAlias", "False"},
                             {"Config/ShowWHEREClause", "True"},
                             {"Config/ShowAllData", "True"}});
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        QCOMPARE(main.height(), app::twipsToPixels(8000, main.logicalDpiY()));
        // Wider than the screen: no wider than it, unless the window's minimum is.
        const int screenWidth = main.screen()->availableGeometry().width();
        // Expected width is the converted width capped at the screen, then raised to the minimum:
        // with 1000 converted pixels, an 800-pixel screen and a 600-pixel minimum it is
        // max(min(1000, 800), 600) = 800.
        QCOMPARE(main.width(), std::max(std::min(app::twipsToPixels(15000, main.logicalDpiX()),
                                                 screenWidth),
                                        main.minimumWidth()));
        // splitterTop is reported in twips and keeps the saved 3000.
        QCOMPARE(main.splitterTop(), 3000);
        // Views and the top-100 limit, whatever was saved.
        QVERIFY(action(main, "mnuUseViews")->isChecked());
        QVERIFY(!action(main, "mnuUseTables")->isChecked());
        QVERIFY(action(main, "mnuShowDataTop100")->isChecked());
        QVERIFY(!action(main, "mnuShowDataAll")->isChecked());
        // The warning label shows because the top-100 limit is on.
        QVERIFY(!main.controls().lblMaxRowsWarning->isHidden());
        QVERIFY(!action(main, "mnuLockAliasColumn")->isChecked());
        QVERIFY(action(main, "mnuShowWhereClause")->isChecked());
        auto *tabs = main.findChild<QTabWidget *>("tabInfo");
        QVERIFY(tabs->isTabVisible(2) && tabs->isTabVisible(3));
    }

    // Exit saves the options; a minimised window saves neither its place and size nor the splitter
    // position.
    void exitSavesSettings_data()
    {
        QTest::addColumn<bool>("minimised");
        QTest::newRow("normal window") << false;
        QTest::newRow("minimised: place and size are not saved") << true;
    }
    void exitSavesSettings()
    {
        QFETCH(bool, minimised);
        MainWindowSession session;
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        // LockAlias starts on, so one trigger turns it off and the save must record "False".
        action(main, "mnuLockAliasColumn")->trigger();
        if (minimised) {
            main.showMinimized();
            QTRY_VERIFY(main.isMinimized());
        }
        QSignalSpy ended(&main, &app::frmMain::programEnded);
        action(main, "mnuExit")->trigger();
        QCOMPARE(ended.count(), 1);
        QCOMPARE(session.settings().get("Config", "LockAlias"), "False");
        QCOMPARE(session.settings().get("Config", "UseTables"), "False");
        QCOMPARE(session.settings().get("Config", "OrviaDirDB"), "True");
        QCOMPARE(session.settings().get("Config", "OrviaMbxDB3"), "False");
        QCOMPARE(session.settings().get("Config", "ShowDataTop100"), "True");
        // The key is absent exactly when the window was minimised.
        QCOMPARE(session.settings().get("Settings", "MainWidth", "missing") == "missing", minimised);
        QCOMPARE(session.settings().get("Settings", "SplitterPos", "missing") == "missing", minimised);
        // Closing the window afterwards does not save or end twice.
        main.close();
        QCOMPARE(ended.count(), 1);
    }

    // Closing the window takes the exit path: the program ends once and the unchanged LockAlias
    // default, True, is saved.
    void closingTheWindowExits()
    {
        MainWindowSession session;
        QVERIFY(session.start());
        QSignalSpy ended(&session.main(), &app::frmMain::programEnded);
        session.main().close();
        QCOMPARE(ended.count(), 1);
        QCOMPARE(session.settings().get("Config", "LockAlias"), "True");
    }

    // Fourteen calls of the blink handler alternate the warning between hidden and shown, starting
    // hidden and ending shown, after which the timer is stopped and the label stays visible.
    void warningBlinksOnceThenStays()
    {
        MainWindowSession session;
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        QLabel *warning = main.controls().lblMaxRowsWarning;
        QList<bool> shown;
        // Each call stands for one timer tick, driven by hand instead of waiting.
        for (int tick = 0; tick < 14; ++tick) {
            main.timerBlink_Timer();
            shown << !warning->isHidden();
        }
        QCOMPARE(shown, (QList<bool>{false, true, false, true, false, true, false, true, false,
                                     true, false, true, false, true}));
        QVERIFY(!main.controls().timerBlink->isActive());
    }

    // Choosing all data hides the warning and stops the blink at the next tick; triggering the
    // checked data item leaves it checked, and going back to top 100 shows the warning again.
    void allDataStopsTheBlinking()
    {
        MainWindowSession session;
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        action(main, "mnuShowDataAll")->trigger();
        QVERIFY(!action(main, "mnuShowDataTop100")->isChecked());
        main.timerBlink_Timer();
        QVERIFY(main.controls().lblMaxRowsWarning->isHidden());
        QVERIFY(!main.controls().timerBlink->isActive());
        // Triggering the checked item again keeps it checked.
        action(main, "mnuShowDataAll")->trigger();
        QVERIFY(action(main, "mnuShowDataAll")->isChecked());
        action(main, "mnuShowDataTop100")->trigger();
        QVERIFY(!action(main, "mnuShowDataAll")->isChecked());
        QVERIFY(!main.controls().lblMaxRowsWarning->isHidden());
    }

    // Unlike the data pair, triggering the checked Views item flips the choice to Tables instead
    // of keeping it, so each trigger switches which of the two is checked.
    void tablesAndViewsToggleAsAPair()
    {
        MainWindowSession session;
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        QAction *tables = action(main, "mnuUseTables");
        QAction *views = action(main, "mnuUseViews");
        views->trigger();
        QVERIFY(tables->isChecked() && !views->isChecked());
        views->trigger();
        QVERIFY(!tables->isChecked() && views->isChecked());
        tables->trigger();
        QVERIFY(tables->isChecked() && !views->isChecked());
    }

    // Turning the WHERE option on shows both clause tabs and selects the WHERE tab at index 2;
    // turning it off hides both.
    void clauseTabsFollowTheOption()
    {
        MainWindowSession session;
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        auto *tabs = main.findChild<QTabWidget *>("tabInfo");
        action(main, "mnuShowWhereClause")->trigger();
        QVERIFY(tabs->isTabVisible(2) && tabs->isTabVisible(3));
        QCOMPARE(tabs->currentIndex(), 2);
        action(main, "mnuShowWhereClause")->trigger();
        QVERIFY(!tabs->isTabVisible(2) && !tabs->isTabVisible(3));
    }

    // Both Apply buttons start disabled, and text in each clause box enables only its own button.
    void typingEnablesApply()
    {
        MainWindowSession session;
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        auto *apply = main.findChild<QPushButton *>("cmdApply");
        auto *applyOrderBy = main.findChild<QPushButton *>("cmdApplyOrderBy");
        QVERIFY(!apply->isEnabled() && !applyOrderBy->isEnabled());
        main.findChild<QPlainTextEdit *>("txtWhere")->setPlainText("x > 1");
        QVERIFY(apply->isEnabled());
        QVERIFY(!applyOrderBy->isEnabled());
        main.findChild<QPlainTextEdit *>("txtOrderBy")->setPlainText("x");
        QVERIFY(applyOrderBy->isEnabled());
    }

    // Changing the on-top flag must leave the window visible and its size unchanged; setting
    // window flags hides a top-level Qt widget, which is why visibility is checked.
    void alwaysOnTop()
    {
        MainWindowSession session;
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        const QSize size = main.size();
        action(main, "mnuAlwaysOnTop")->trigger();
        QVERIFY(main.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(main.isVisible());
        QCOMPARE(main.size(), size);
        action(main, "mnuAlwaysOnTop")->trigger();
        QVERIFY(!main.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    // A splitter saved at 500 twips lies above the 2000-twip floor and is moved down to it;
    // tables, columns and the tab sit above the bar from left to right, with the data grid below
    // it.
    void layoutFollowsTheWindow()
    {
        MainWindowSession session({}, {{"Settings/SplitterPos", "500"}});
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        // A splitter saved too high is pulled down to 2000 twips.
        QCOMPARE(main.splitterTop(), 2000);
        const app::MainControls &c = main.controls();
        const QRect splitter = main.findChild<QWidget *>("imgSplitter")->geometry();
        QCOMPARE(splitter.top(), app::twipsToPixels(2000, main.logicalDpiY()));
        QCOMPARE(splitter.width(), main.centralWidget()->width());
        QVERIFY(c.gridTables->geometry().bottom() < splitter.top());
        QVERIFY(c.gridColumns->geometry().left() > c.gridTables->geometry().right());
        QVERIFY(c.tabInfo->geometry().left() > c.gridColumns->geometry().right());
        QVERIFY(c.tabInfo->geometry().bottom() < splitter.top());
        QVERIFY(c.tabInfo->geometry().right() < main.centralWidget()->width());
        QVERIFY(c.gridData->geometry().top() > splitter.bottom());
        QVERIFY(c.gridData->geometry().bottom() < main.centralWidget()->height());
        // The WHERE box ends above the stick checkbox.
        QVERIFY(c.txtWhere->geometry().bottom() < c.chkStickWhere->geometry().top());
        // The window cannot be made smaller than its minimum.
        main.resize(100, 100);
        // The two-pixel slack leaves room for rounding when the minimum width is converted from
        // twips.
        QVERIFY(main.centralWidget()->width()
                >= app::twipsToPixels(app::mainMinimumWidth, main.logicalDpiX()) - 2);
    }

    // Shrinking to the minimum height pulls the splitter up to fit; growing back restores the
    // saved 5000, and ExitProgram saves 5000, not the pulled-up value.
    void splitterComesBackWhenTheWindowGrows()
    {
        MainWindowSession session({}, {{"Settings/SplitterPos", "5000"}});
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        QCOMPARE(main.splitterTop(), 5000);
        const QSize size = main.size();
        main.resize(size.width(), main.minimumHeight());
        QVERIFY(main.splitterTop() < 5000);
        main.resize(size);
        QCOMPARE(main.splitterTop(), 5000);
        main.ExitProgram();
        QCOMPARE(session.settings().get("Settings", "SplitterPos").toDouble(), 5000.0);
    }

    // A left of 300000 twips, a negative top and a height of 200000 twips all lie beyond the
    // screen; the window's top-left is brought onto the available area and its height cut to fit.
    void placeSavedOffTheScreensIsBroughtBack()
    {
        MainWindowSession session({}, {{"Settings/MainLeft", "300000"},
                                       {"Settings/MainTop", "-90000"},
                                       {"Settings/MainHeight", "200000"}});
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        const QRect screen = main.screen()->availableGeometry();
        QVERIFY2(screen.contains(main.pos()), qPrintable(QStringLiteral("%1,%2").arg(main.x()).arg(main.y())));
        QVERIFY(main.height() <= screen.height());
    }

    // Dragging the bar 30 pixels down moves the splitter by the same distance in twips: with 1440
    // twips to the inch, 30 pixels at 96 DPI is 450 twips.
    void splitterDrag()
    {
        MainWindowSession session;
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QWidget *bar = main.findChild<QWidget *>("imgSplitter");
        const int before = main.splitterTop();
        const QPoint grip(bar->width() / 2, bar->height() / 2);
        QTest::mousePress(bar, Qt::LeftButton, {}, grip);
        // The move is built by hand so that it carries the held left button in its buttons state.
        QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(0, 30)),
                         bar->mapToGlobal(QPointF(grip + QPoint(0, 30))), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, grip + QPoint(0, 30));
        // Rounded to whole twips, as splitterTop is.
        const int moved = int(std::lround(app::pixelsToTwips(30, main.logicalDpiY())));
        QCOMPARE(main.splitterTop(), before + moved);
        QCOMPARE(bar->y(), app::twipsToPixels(before + moved, main.logicalDpiY()));

        // Far down: never closer than the limits to the bottom edge.
        main.moveSplitterBy(100000);
        const int height = int(app::pixelsToTwips(main.centralWidget()->height(), main.logicalDpiY()));
        // The bar must stop at least 1500 twips above the central widget's bottom edge.
        QVERIFY(main.splitterTop() <= height - 1500);
        // Far up: the resize pulls it back to 2000.
        main.moveSplitterBy(-100000);
        // Moving far up still lands on the 2000-twip floor.
        QCOMPARE(main.splitterTop(), 2000);
    }

    // Shown over the main window, the splash's top is 1700 twips below the owner frame's top, its
    // centre within two pixels of the owner's, and it stays on top.
    void splashSitsBelowTheOwnersTop()
    {
        MainWindowSession session;
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        main.splash().showOver(main);
        const QRect owner = main.frameGeometry();
        const QRect splash = main.splash().geometry();
        QCOMPARE(splash.top(), owner.top() + app::twipsToPixels(1700, main.logicalDpiY()));
        // Two pixels of slack absorb rounding when an odd width is centred.
        QVERIFY(qAbs(splash.center().x() - owner.center().x()) <= 2);
        QVERIFY(main.splash().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        main.splash().close();
    }
};

KASKEL_TEST(MainWindowTest)
#include "tst_mainwindow.moc"
