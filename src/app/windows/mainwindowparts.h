#pragma once

#include "app/windows/maincontrols.h"
#include "app/windows/mainmenus.h"
#include "app/windows/mainservices.h"

#include <memory>

class QWidget;

namespace db {
class Recordset;
}
namespace dictionary {
struct DatabaseInfo;
}

namespace app {

class frmSplashScreen;

// The pieces of the main window that its catalogue and data view work on.
struct MainWindowParts {
    QWidget &window;
    MainServices &services;
    const MainControls &controls;
    const MainMenus &menus;
    frmSplashScreen &splash;
    std::unique_ptr<db::Recordset> &tableList;
    std::unique_ptr<db::Recordset> &columnList;
    std::unique_ptr<db::Recordset> &tableData;

    // The database of the checked "Database" item; nullptr when none is checked.
    const dictionary::DatabaseInfo *checkedDatabase() const;
};

// The splash window and the hourglass for a long step, shown only when asked
// and taken down again by the one that showed them.
class WaitIndicator final {
public:
    WaitIndicator(const MainWindowParts &parts, bool show);
    ~WaitIndicator();
    Q_DISABLE_COPY_MOVE(WaitIndicator)

private:
    const MainWindowParts &parts_;
    bool shown_;
};

} // namespace app
