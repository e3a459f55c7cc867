#pragma once

#include "app/commandline.h"
#include "app/mainlayout.h"
#include "app/windows/maincontrols.h"
#include "app/windows/mainmenus.h"

#include <QMainWindow>

#include <functional>
#include <memory>

namespace db {
class Recordset;
}
namespace settings {
class Settings;
}
namespace ui {
class Dialogs;
}

namespace app {

class ConnectionParameters;
class OrviaVersion;
class frmRemoteConnection;
class frmSplashScreen;

// What the main window works with.
struct MainServices {
    ConnectionParameters &parameters;
    OrviaVersion &version;
    frmRemoteConnection &login;
    settings::Settings &settings;
    ui::Dialogs &dialogs;
    QString commandLine; // the program's switches, as given
    // Shows the help window; "Help" stays disabled without it.
    std::function<void()> showHelp;
};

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

    const MainControls &controls() const { return controls_; }
    const MainMenus &menus() const { return menus_; }
    frmSplashScreen &splash() { return *splash_; }
    const ProductSwitches &switches() const { return switches_; }

    // The splitter's top in twips.
    int splitterTop() const { return splitterTop_; }
    void moveSplitterBy(int offsetTwips);

    // The record sets the main window keeps open while it lives: the table list,
    // the column list, the table data and the object identifier lookups.
    std::unique_ptr<db::Recordset> tableList;
    std::unique_ptr<db::Recordset> columnList;
    std::unique_ptr<db::Recordset> tableData;
    std::unique_ptr<db::Recordset> objectLookup;

signals:
    // ExitProgram has saved the settings and closed the record sets; the
    // program ends at once.
    void programEnded();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void connectMenus();
    void mnuUseTablesOrViews_Click(QAction *clicked, bool checked);
    void mnuShowWhereClause_Click();
    void mnuShowDataAll_Click();
    void mnuShowDataTop100_Click();
    void mnuAlwaysOnTop_Click();
    void applyMenuSwitches();
    void setClauseTabsVisible(bool visible);
    void placeTabControls();
    QRect toPixels(const TwipRect &twips) const;

    MainServices services_;
    MainMenus menus_;
    MainControls controls_;
    frmSplashScreen *splash_;
    ProductSwitches switches_;
    MainLayout layout_;
    int splitterTop_ = 2500;
    int blinkTicks_ = 0;
    bool ended_ = false;
};

} // namespace app
