#pragma once

#include <QString>

#include <functional>

namespace platform {
class AppPaths;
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

// What the main window works with.
struct MainServices {
    ConnectionParameters &parameters;
    OrviaVersion &version;
    frmRemoteConnection &login;
    settings::Settings &settings;
    ui::Dialogs &dialogs;
    // The program folder (dictionary files, clause files) and the assets.
    const platform::AppPaths &paths;
    QString commandLine; // the program's switches, as given
    // Shows the help window; "Help" stays disabled without it.
    std::function<void()> showHelp;
};

} // namespace app
