#pragma once

#include "app/windows/maincontrols.h"
#include "app/windows/mainmenus.h"
#include "app/windows/mainservices.h"

class QWidget;

namespace app {

class frmSplashScreen;

// The pieces of the main window that its catalogue and data view work on:
// the controls they fill and the menu items whose clicks they answer. The
// state those items show is the session's.
struct MainWindowParts {
    QWidget &window;
    MainServices &services;
    const MainControls &controls;
    const MainMenus &menus;
    frmSplashScreen &splash;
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
