/*
 * Builds the main window's popup menu and the File, View, Database, Options and Help menus, giving
 * each menu, item and separator an object name and keeping the pointers in a MainMenus value.
 * Items passed notYet start disabled. Check items get their starting marks here. The database
 * items are the only ones built from data, one per dictionary::databaseList entry, and
 * databaseItem finds them again by object name.
 */
#include "app/windows/mainmenus.h"

#include "dictionary/databaselist.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace app {

namespace {

// The menu is parented to the given widget so Qt owns it; build adds it to the bar separately with
// addMenu.
QMenu *menu(QWidget *parent, const char *name, const QString &title)
{
    auto *created = new QMenu(title, parent);
    created->setObjectName(QString::fromLatin1(name));
    return created;
}

// enabled defaults to true, so only items passed notYet start greyed out.
QAction *item(QMenu *menu, const char *name, const QString &caption, bool enabled = true)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setEnabled(enabled);
    return action;
}

QAction *checkItem(QMenu *menu, const char *name, const QString &caption, bool checked)
{
    QAction *action = item(menu, name, caption);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

// Separators are named too, and returned so that build can keep the ones it later hides.
QAction *separator(QMenu *menu, const char *name)
{
    QAction *action = menu->addSeparator();
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// Items whose windows come with later parts of the program.
constexpr bool notYet = false;

} // namespace

MainMenus MainMenus::build(QMainWindow &window)
{
    MainMenus m;
    // The popup is parented to the window but never added to the menu bar, and it has no title.
    m.mnuGridDataPopup = menu(&window, "mnuGridDataPopup", QString());
    m.mnuCopy = item(m.mnuGridDataPopup, "mnuCopy", "&Copy", notYet);
    m.mnuJump = item(m.mnuGridDataPopup, "mnuJump", "&Jump to this object", notYet);
    separator(m.mnuGridDataPopup, "seperator9");
    m.mnuExportEntireGrid = item(m.mnuGridDataPopup, "mnuExportEntireGrid",
                                 "Export &entire grid data to CSV file", notYet);
    m.mnuExportVisibleRows = item(m.mnuGridDataPopup, "mnuExportVisibleRows",
                                  "Export only &visible rows to CSV file", notYet);

    QMenuBar *bar = window.menuBar();
    m.mnuFile = menu(bar, "mnuFile", "&File");
    m.mnuFindValueinOrviaDirDB =
        item(m.mnuFile, "mnuFindValueinOrviaDirDB", "&Find value in current DB tables", notYet);
    separator(m.mnuFile, "seperator4");
    m.mnuExportGridToCSVFile =
        item(m.mnuFile, "mnuExportGridToCSVFile", "Export &entire grid data to CSV file", notYet);
    // F8, F9 and F5 sit on items that start disabled, and a disabled action's shortcut does not
    // fire.
    m.mnuExportGridToCSVFile->setShortcut(Qt::Key_F8);
    m.mnuExportVisibleRowsToCSV =
        item(m.mnuFile, "mnuExportVisibleRowsToCSV", "Export &visible rows to CSV file ", notYet);
    m.mnuExportVisibleRowsToCSV->setShortcut(Qt::Key_F9);
    separator(m.mnuFile, "seperator74");
    m.mnuFetchDataDictionary =
        item(m.mnuFile, "mnuFetchDataDictionary", "Fetch &data dictionary", notYet);
    m.seperatorDD = separator(m.mnuFile, "seperatorDD");
    m.mnuExit = item(m.mnuFile, "mnuExit", "E&xit");
    bar->addMenu(m.mnuFile);

    m.mnuView = menu(bar, "mnuView", "&View");
    m.mnuStoredProcs = item(m.mnuView, "mnuStoredProcs", "&Stored Procedures", notYet);
    m.mnuQueryBuilder = item(m.mnuView, "mnuQueryBuilder", "&Query Builder", notYet);
    m.mnuOrviaConfigurationTree =
        item(m.mnuView, "mnuOrviaConfigurationTree", "&Configuration Tree", notYet);
    m.mnuObjectView = item(m.mnuView, "mnuObjectView", "&Object View", notYet);
    m.mnuSearchSpaces = item(m.mnuView, "mnuSearchSpaces", "Search S&paces", notYet);
    m.mnuExamineViewSource = item(m.mnuView, "mnuExamineViewSource", "&Examine View Source", notYet);
    separator(m.mnuView, "seperator81");
    m.mnuRefresh = item(m.mnuView, "mnuRefresh", "&Refresh", notYet);
    m.mnuRefresh->setShortcut(Qt::Key_F5);
    bar->addMenu(m.mnuView);

    m.mnuDatabase = menu(bar, "mnuDatabase", "&Database");
    // The first system database adds one hidden separator before it; later ones skip this because
    // seperatorSys is then set. For example, user entries A and B followed by system entries C and
    // D give A, B, a hidden separator, hidden C and hidden D.
    for (const dictionary::DatabaseInfo &info : dictionary::databaseList()) {
        if (info.systemDatabase && !m.seperatorSys) {
            m.seperatorSys = separator(m.mnuDatabase, "seperatorSys");
            m.seperatorSys->setVisible(false);
        }
        // The menu name becomes the action's object name through a Latin-1 copy, and databaseItem
        // compares against that name.
        const QByteArray name = info.menuItem.toLatin1();
        // Only the entry whose menuItem equals this literal starts checked, and every database
        // item starts disabled.
        QAction *database = checkItem(m.mnuDatabase, name.constData(), info.caption,
                                      info.menuItem == QLatin1String("OrviaDirDB"));
        database->setEnabled(notYet);
        database->setVisible(!info.systemDatabase);
        m.databaseItems << database;
    }
    bar->addMenu(m.mnuDatabase);

    m.mnuOptions = menu(bar, "mnuOptions", "&Options");
    m.mnuUseTables = checkItem(m.mnuOptions, "mnuUseTables", "Use &Tables", true);
    m.mnuUseViews = checkItem(m.mnuOptions, "mnuUseViews", "Use &Views", false);
    separator(m.mnuOptions, "seperator3");
    m.mnuLockAliasColumn =
        checkItem(m.mnuOptions, "mnuLockAliasColumn", "Lock &alias column to left", true);
    m.mnuLockUniqueColumn =
        checkItem(m.mnuOptions, "mnuLockUniqueColumn", "Lock &unique ID column to left", true);
    separator(m.mnuOptions, "seperator2");
    m.mnuShowObjectIDInToolTip = checkItem(m.mnuOptions, "mnuShowObjectIDInToolTip",
                                           "Show &ObjectID data in tooltip text", true);
    m.mnuShowWhereClause =
        checkItem(m.mnuOptions, "mnuShowWhereClause", "Show &WHERE clause option", false);
    separator(m.mnuOptions, "seperator5");
    // The two data items start as a complementary pair, with the top 100 item checked.
    m.mnuShowDataAll = checkItem(m.mnuOptions, "mnuShowDataAll", "Show all &data", false);
    m.mnuShowDataTop100 = checkItem(m.mnuOptions, "mnuShowDataTop100",
                                    "&Limit data to top 100 rows only", true);
    separator(m.mnuOptions, "seperator6");
    m.mnuAlwaysOnTop = checkItem(m.mnuOptions, "mnuAlwaysOnTop", "Always on to&p", false);
    m.mnuDumpTables = item(m.mnuOptions, "mnuDumpTables", "Du&mp Tables", notYet);
    m.mnuDumpTables->setVisible(false);
    bar->addMenu(m.mnuOptions);

    m.mnuHelpMenu = menu(bar, "Help", "&Help");
    m.mnuHelp = item(m.mnuHelpMenu, "mnuHelp", "&Help", notYet);
    separator(m.mnuHelpMenu, "seperator");
    m.mnuAbout = item(m.mnuHelpMenu, "mnuAbout", "&About", notYet);
    m.mnuCheckForUpdatedVersion =
        item(m.mnuHelpMenu, "mnuCheckForUpdatedVersion", "Check for &updated version", notYet);
    m.mnuConnectionInfo =
        item(m.mnuHelpMenu, "mnuConnectionInfo", "Current &connection information", notYet);
    bar->addMenu(m.mnuHelpMenu);
    return m;
}

// Returns a new list on each call, in File, View, Help order. The popup, export, refresh, exit,
// option and database items are not in it.
QList<QAction *> MainMenus::featureItems() const
{
    return {mnuFindValueinOrviaDirDB, mnuFetchDataDictionary,    mnuStoredProcs,
            mnuQueryBuilder,          mnuOrviaConfigurationTree, mnuObjectView,
            mnuSearchSpaces,          mnuExamineViewSource,      mnuAbout,
            mnuCheckForUpdatedVersion, mnuConnectionInfo};
}

// This is a linear search in menu order: with duplicate names the first item wins, and an unknown
// name gives nullptr.
QAction *MainMenus::databaseItem(const QString &name) const
{
    for (QAction *database : databaseItems) {
        if (database->objectName() == name)
            return database;
    }
    return nullptr;
}

} // namespace app
