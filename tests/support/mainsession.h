#pragma once

#include "app/windows/features.h"
#include "app/windows/frmmain.h"
#include "platform/paths.h"
#include "platform/settings/settings.h"
#include "support/windowfixture.h"

#include <QPair>

#include <memory>

class QAction;
class QWidget;

// A logged-in demo session with a main window over a settings file and a
// program folder of its own (seeded from the source tree's assets).
class MainWindowSession final {
public:
    // `actions`, when given, serves the features' menu items as the program's registry does.
    explicit MainWindowSession(const QString &commandLine = {},
                               const QList<QPair<QString, QString>> &storedSettings = {},
                               const ui::ActionRegistry *actions = nullptr);

    app::frmMain &main() { return *main_; }
    WindowFixture &fixture() { return fixture_; }
    settings::Settings &settings() { return settings_; }
    app::OrviaVersion &version() { return fixture_.session().version; }
    const platform::AppPaths &paths() const { return paths_; }
    testing::ScriptedDialogs &dialogs() { return fixture_.dialogs(); }
    app::frmRemoteConnection &login() { return *login_; }

    // Loads and shows the main window as the program does after the login.
    bool start();

    // What the program hands its features, over this session's parts.
    app::FeatureContext featureContext();

private:
    WindowFixture fixture_;
    settings::Settings settings_;
    platform::AppPaths paths_;
    app::frmRemoteConnection *login_ = nullptr;
    std::unique_ptr<app::frmMain> main_;
};

QAction *action(QWidget &window, const QString &name);
