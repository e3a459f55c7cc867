#pragma once

#include "navigation/hover.h"
#include "navigation/hovergrid.h"
#include "navigation/jumpstate.h"
#include "navigation/jumpview.h"
#include "navigation/objectresolver.h"
#include "navigation/references.h"
#include "ui/tooltip/ctooltip.h"

#include <QObject>
#include <QPoint>

#include <functional>

class QMainWindow;

namespace app {
class Session;
struct MainControls;
struct MainMenus;
}
namespace ui {
class Dialogs;
class Grid;
}

namespace navigation {

// What the navigation asks of the main window beyond its controls.
struct NavigationHooks {
    // Reloads the table list for the checked one of "Use Tables" and "Use
    // Views", as choosing either item does (InitalizeDB without reconnecting).
    std::function<void()> reinitialiseTableList;
    // Makes the column description refresh on the next column list event.
    std::function<void()> refreshColumnDescription;
    // Shows only the row with this objectid of the table shown; false when
    // the table holds none.
    std::function<bool(const QString &)> showObjectOnly;
};

// The main window's side of the object navigation: the hover over the data
// grid with its tooltip, the grid's context menu, Jump and Back. It reads and
// drives the window's own controls and menus.
class MainNavigation final : public QObject, public HoverGrid, public JumpView {
    Q_OBJECT

public:
    MainNavigation(QMainWindow &window, const app::MainMenus &menus,
                   const app::MainControls &controls, app::Session &session,
                   ui::Dialogs &dialogs, NavigationHooks hooks);
    ~MainNavigation() override;
    Q_DISABLE_COPY_MOVE(MainNavigation)

    // A database (or the table list mode) was initialised: no places to go
    // back to, lookup errors may be shown again, and the tooltip exists.
    void databaseInitialised();
    // The data grid was filled anew: the cell under the pointer is examined again.
    void dataReloaded();

    // The object view sets the target here and runs mnuJump_Click.
    JumpState &jumpState() { return jump_; }
    const ui::cTooltip &tooltip() const { return tooltip_; }

    void gridData_MouseMove();
    void gridData_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                            QPoint position);
    void mnuJump_Click();
    void cmdBack_Click();

    // HoverGrid and JumpView, over the window's grids and menus.
    QString currentTableName() const override;
    QString columnHeader(int column) const override;
    QString cellText(int row, int column) const override;
    QString currentRowText(const QString &header) const override;
    QString currentObjectId() const override;
    TableList tableList() const override;
    void showTableList(TableList list) override;
    void showTable(const QString &name) override;
    void showRow(const QString &objectId) override;
    void setBackEnabled(bool enabled) override;
    void refreshColumnDescription() override;
    void report(const QString &message) override;

private:
    void mnuShowObjectIDInToolTip_Click();
    void setTooltipText(const QString &text);

    QMainWindow &window_;
    const app::MainMenus &menus_;
    const app::MainControls &controls_;
    app::Session &session_;
    ui::Dialogs &dialogs_;
    NavigationHooks hooks_;
    References references_;
    ObjectResolver resolver_;
    JumpState jump_;
    Hover hover_;
    ui::cTooltip tooltip_;
    // Whether the last jump found its table in the list.
    bool targetShown_ = true;
};

} // namespace navigation
