#pragma once

#include "app/session.h"
#include "app/windows/maincontrols.h"
#include "app/windows/mainmenus.h"
#include "navigation/windows/mainnavigation.h"
#include "support/scripteddialogs.h"

#include <QMainWindow>
#include <QTemporaryDir>

#include <memory>

// A main window as far as the navigation needs one: the window's own menus and
// controls, the table list and data grid filled from the demo server, and a
// table list reload and table display of its own in place of the window's.
class NavigationWindow final {
public:
    NavigationWindow();
    ~NavigationWindow();
    Q_DISABLE_COPY_MOVE(NavigationWindow)

    QMainWindow window;
    app::MainMenus menus;
    app::MainControls controls;
    testing::ScriptedDialogs dialogs;

    navigation::MainNavigation &navigation() { return *navigation_; }
    app::Session &session() { return *session_; }
    db::Connection &connection() { return session_->cnMain; }

    // Loads the table list for the session's list mode and shows its first table.
    void initialise();
    // Selects the table in the table list, as a click on its row would.
    void selectTable(const QString &name);
    // Selects the data row with this ObjectID, as a click would; false when none.
    bool selectRow(const QString &objectId);

    // Moves the pointer over a cell of the data grid (row 0: the header), from
    // outside the grid unless an offset within the cell is given.
    void hover(int row, int column, QPoint offset = {});
    // A right click on a data grid cell; the popup menu is closed again.
    void rightClick(int row, int column);

    // The data grid row and column holding these values; -1 when absent.
    int dataRow(const QString &objectId) const;
    int dataColumn(const QString &header) const;
    QString currentTable() const;
    QString currentObjectId() const;
    QString tooltipText() const;

    // The first column of the first row of a query on the directory database.
    QString value(const QString &sql);

    int initialisations = 0;
    int tablesShown = 0;
    int descriptionRefreshes = 0;

private:
    void showCurrentTable();

    QTemporaryDir folder_;
    std::unique_ptr<app::Session> session_;
    std::unique_ptr<navigation::MainNavigation> navigation_;
};
