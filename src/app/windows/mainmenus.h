#pragma once

#include <QList>

class QAction;
class QMainWindow;
class QMenu;

namespace app {

// The main window's menus and items, named as the product names them. Items
// whose windows are not part of the program yet are present and disabled.
struct MainMenus {
    QMenu *mnuGridDataPopup = nullptr;
    QAction *mnuCopy = nullptr;
    QAction *mnuJump = nullptr;
    QAction *mnuExportEntireGrid = nullptr;
    QAction *mnuExportVisibleRows = nullptr;

    QMenu *mnuFile = nullptr;
    QAction *mnuFindValueinOrviaDirDB = nullptr;
    QAction *mnuExportGridToCSVFile = nullptr;
    QAction *mnuExportVisibleRowsToCSV = nullptr;
    QAction *mnuFetchDataDictionary = nullptr;
    QAction *seperatorDD = nullptr;
    QAction *mnuExit = nullptr;

    QMenu *mnuView = nullptr;
    QAction *mnuStoredProcs = nullptr;
    QAction *mnuQueryBuilder = nullptr;
    QAction *mnuOrviaConfigurationTree = nullptr;
    QAction *mnuObjectView = nullptr;
    QAction *mnuSearchSpaces = nullptr;
    QAction *mnuExamineViewSource = nullptr;
    QAction *mnuRefresh = nullptr;

    QMenu *mnuDatabase = nullptr;
    QList<QAction *> databaseItems; // in menu order, the system databases last
    QAction *seperatorSys = nullptr;

    QMenu *mnuOptions = nullptr;
    QAction *mnuUseTables = nullptr;
    QAction *mnuUseViews = nullptr;
    QAction *mnuLockAliasColumn = nullptr;
    QAction *mnuLockUniqueColumn = nullptr;
    QAction *mnuShowObjectIDInToolTip = nullptr;
    QAction *mnuShowWhereClause = nullptr;
    QAction *mnuShowDataAll = nullptr;
    QAction *mnuShowDataTop100 = nullptr;
    QAction *mnuAlwaysOnTop = nullptr;
    QAction *mnuDumpTables = nullptr;

    QMenu *mnuHelpMenu = nullptr; // object name "Help"
    QAction *mnuHelp = nullptr;
    QAction *mnuAbout = nullptr;
    QAction *mnuCheckForUpdatedVersion = nullptr;
    QAction *mnuConnectionInfo = nullptr;

    // Builds every menu into the window's menu bar, in their initial state.
    static MainMenus build(QMainWindow &window);

    // The database item by its object name, or nullptr.
    QAction *databaseItem(const QString &name) const;

    // The items that open a feature's window or run a feature's action.
    QList<QAction *> featureItems() const;
};

} // namespace app
