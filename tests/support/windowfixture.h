#pragma once

#include "app/session.h"
#include "app/windows/frmremoteconnection.h"
#include "platform/registry/registryapi.h"
#include "platform/secrets/keychainstore.h"
#include "support/scripteddialogs.h"

#include <QTemporaryDir>

#include <memory>

namespace db {
class Driver;
}

// A login window over real parts in a temporary folder: the registry store and
// the history file there, the demo server (built once per test program) or the
// system's ODBC driver manager, a secret service on the program's own D-Bus
// (passwords under a name of this fixture's own), and dialogs that record what
// they show.
class WindowFixture final {
public:
    enum class Server { Demo, OdbcDriverManager };

    // The registry store lives in the folder unless another file is given.
    explicit WindowFixture(Server server = Server::Demo, const QString &registryFile = {});
    ~WindowFixture();
    Q_DISABLE_COPY_MOVE(WindowFixture)

    QString folder() const { return folder_.path(); }
    QString historyFile() const;
    registry::RegistryAPI &registry() { return registry_; }
    testing::ScriptedDialogs &dialogs() { return dialogs_; }
    secrets::KeychainStore &secrets() { return *secrets_; }
    app::Session &session() { return *session_; }

    // A new login window for the workstation user, loaded (Form_Load) and shown.
    app::frmRemoteConnection &login(const QString &windowsUser = QStringLiteral("alice"),
                                    const QList<app::LoginFields> &demoAccounts = {},
                                    std::function<void()> showHelp = {});

    // Types into the login window's fields.
    static void fill(app::frmRemoteConnection &window, const app::LoginFields &fields);

    // The source tree's assets.
    static QString assetsDir();

    // A login the demo server accepts.
    static app::LoginFields demoLogin(const QString &server = QStringLiteral("demo-host"));

private:
    QTemporaryDir folder_;
    registry::RegistryAPI registry_;
    testing::ScriptedDialogs dialogs_;
    std::unique_ptr<secrets::KeychainStore> secrets_;
    std::unique_ptr<db::Driver> ownDriver_;
    std::unique_ptr<app::Session> session_;
    std::unique_ptr<app::frmRemoteConnection> login_;
};
