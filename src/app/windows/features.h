#pragma once

#include <functional>

namespace platform {
class AppPaths;
}
namespace registry {
class RegistryAPI;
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
class frmMain;

// What a feature's windows work with.
struct FeatureContext {
    Session &session;
    ui::Dialogs &dialogs;
    settings::Settings &settings;
    // The machine-wide store.
    registry::RegistryAPI &registry;
    const platform::AppPaths &paths;
    // The main window, owner of the features' windows; nullptr before login.
    std::function<frmMain *()> mainWindow;
    // Shows the help window.
    std::function<void()> showHelp;
};

// Every feature of the program adds the menu items it serves, with the
// windows they open, to the registry.
void registerFeatures(ui::ActionRegistry &registry, const FeatureContext &context);

} // namespace app
