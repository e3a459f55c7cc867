#pragma once

#include "app/commandline.h"
#include "app/mainlayout.h"
#include "app/windows/maincontrols.h"
#include "app/windows/mainmenus.h"
#include "app/windows/mainservices.h"

#include <QMainWindow>

#include <functional>
#include <memory>

namespace browser {
class DatabaseCatalog;
class GridExport;
class TableDataView;
}
namespace navigation {
class MainNavigation;
}
namespace xml {
class Document;
}

namespace app {

class frmSplashScreen;

// The hub: menus, the table and column lists, the information tabs and the data
// grid, divided by a splitter that the user drags.
class frmMain final : public QMainWindow {
    Q_OBJECT

public:
    explicit frmMain(MainServices services, QWidget *parent = nullptr);
    ~frmMain() override;
    Q_DISABLE_COPY_MOVE(frmMain)

    // The start-up sequence; false when the program is ending instead.
    bool Form_Load();
    void Form_Resize();
    void ExitProgram();
    void LoadSettings();
    void SaveSettings();
    void timerBlink_Timer();

    // Rebuilds the table list, the dictionary and the first table's view for
    // the current database; false after a reported failure.
    bool InitalizeDB(bool &reconnect);
    // Shows the table selected in gridTables.
    void UpdateTableInformation(bool &newTable);
    // The tabid of a table of the current database; empty when not found.
    QString strGetTabID(const QString &table);
    const xml::Document &xmlDictionary() const;
    browser::DatabaseCatalog &catalog() { return *catalog_; }
    browser::TableDataView &dataView() { return *dataView_; }
    // Hover, the data grid's context menu, Jump and Back.
    navigation::MainNavigation &navigation() { return *navigation_; }

    const MainControls &controls() const { return controls_; }
    const MainMenus &menus() const { return menus_; }
    frmSplashScreen &splash() { return *splash_; }
    const ProductSwitches &switches() const { return switches_; }

    // The splitter's top in twips, as shown.
    int splitterTop() const { return splitterTop_; }
    void moveSplitterBy(int offsetTwips);
    // Takes the "please wait" window and the hourglass down, whoever put them up.
    void endWait();

signals:
    // ExitProgram has saved the settings and closed the record sets; the
    // program ends at once.
    void programEnded();
    // Hook: a database initialisation (a switch, a table/view mode change, the
    // start-up) has ended, well or not. The jump history, the Back button and
    // the errors already reported belong to the old table list. Emitted before
    // the first table of the new list is shown.
    void databaseInitialised();
    // Hook: gridData holds new rows (a table shown, an applied clause, a
    // refresh); what was known about the cell under the pointer is stale.
    void dataGridRefilled();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void connectMenus();
    void connectExports();
    void connectNavigation();
    // The table selected in the table grid, for the export file names.
    QString selectedTable() const;
    void showWhereClauseTabs();
    void placeOnTop();
    void applyMenuSwitches();
    bool offered(const QAction &item) const;
    void setClauseTabsVisible(bool visible);
    void placeTabControls();
    QRect toPixels(const TwipRect &twips) const;

    MainServices services_;
    MainMenus menus_;
    MainControls controls_;
    frmSplashScreen *splash_;
    std::unique_ptr<browser::TableDataView> dataView_;
    std::unique_ptr<browser::DatabaseCatalog> catalog_;
    std::unique_ptr<browser::GridExport> gridExport_;
    // Goes before the grids it reads.
    std::unique_ptr<navigation::MainNavigation> navigation_;
    ProductSwitches switches_;
    MainLayout layout_;
    // The splitter's top as shown, and where the user put it: a window made
    // too small pushes it up, and growing again brings it back.
    int splitterTop_ = 2500;
    int splitterWanted_ = 2500;
    int blinkTicks_ = 0;
    bool ended_ = false;
};

} // namespace app
