#pragma once

#include "app/connectionstring.h"

#include <QList>
#include <QString>

#include <memory>

namespace db {
class Driver;
}
namespace platform {
class AppPaths;
}
namespace secrets {
class SecretStore;
}
namespace ui {
class Dialogs;
}

namespace app {

class frmMain;
class frmRemoteConnection;

// Everything the program is started with.
struct ApplicationSetup {
    db::Driver &driver;
    const platform::AppPaths &paths;
    QString commandLine;             // the product switches as given
    QList<LoginFields> demoAccounts; // empty unless running on the demo server
    ui::Dialogs *dialogs = nullptr;  // message boxes on screen unless given
    QString settingsFile;            // the platform's per-user store unless given
    secrets::SecretStore *secrets = nullptr; // where passwords are remembered; none without
};

// Owns the shared state objects and the windows, and hands over from the login
// window to the main window.
class Application final {
public:
    explicit Application(const ApplicationSetup &setup);
    ~Application();
    Q_DISABLE_COPY_MOVE(Application)

    // Loads and shows the login window.
    void start();

    frmRemoteConnection &login();
    // Null until the login succeeded.
    frmMain *mainWindow();

private:
    void showMainWindow();

    struct State;
    std::unique_ptr<State> state_;
};

} // namespace app
