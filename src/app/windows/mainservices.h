#pragma once

#include <QString>

namespace platform {
class AppPaths;
}
namespace settings {
class Settings;
}
namespace ui {
class ActionRegistry;
class Dialogs;
}

namespace app {

class Session;
class frmRemoteConnection;

// What the main window works with.
struct MainServices {
    Session &session;
    frmRemoteConnection &login;
    settings::Settings &settings;
    ui::Dialogs &dialogs;
    // The program folder (dictionary files, clause files) and the assets.
    const platform::AppPaths &paths;
    QString commandLine; // the program's switches, as given
    // The menu items the features serve; an item without its feature is hidden.
    const ui::ActionRegistry *actions = nullptr;
};

} // namespace app
