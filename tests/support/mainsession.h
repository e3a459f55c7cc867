#pragma once

#include "app/orviaversion.h"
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
class Session final {
public:
    explicit Session(const QString &commandLine = {},
                     const QList<QPair<QString, QString>> &storedSettings = {});

    app::frmMain &main() { return *main_; }
    WindowFixture &fixture() { return fixture_; }
    settings::Settings &settings() { return settings_; }
    app::OrviaVersion &version() { return version_; }
    const platform::AppPaths &paths() const { return paths_; }
    testing::ScriptedDialogs &dialogs() { return fixture_.dialogs(); }
    app::frmRemoteConnection &login() { return *login_; }

    // Loads and shows the main window as the program does after the login.
    bool start();

private:
    WindowFixture fixture_;
    settings::Settings settings_;
    platform::AppPaths paths_;
    app::OrviaVersion version_;
    app::frmRemoteConnection *login_ = nullptr;
    std::unique_ptr<app::frmMain> main_;
};

QAction *action(QWidget &window, const QString &name);
