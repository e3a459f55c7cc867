/*
 * Assembles a login window over real parts for tests. The constructor picks the driver, builds the
 * session on it, starts the private secret service, and opens a keychain store under a name unique
 * to this fixture. login() then builds, loads and shows a window over these parts. fill() and
 * demoLogin() supply the fields for a demo login.
 */
#include "support/windowfixture.h"

#include "demoserver/accounts.h"
#include "demoserver/contentsource.h"
#include "demoserver/demodriver.h"
#include "platform/db/odbc/odbcdriver.h"
#include "support/secretservice.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QUuid>

namespace {

// Building the demo databases takes a moment: once per test program.
demo::DemoDriver &sharedDemoDriver()
{
    // Both statics live until the program ends, so every fixture shares one demo driver and its
    // files.
    static QTemporaryDir files;
    static demo::DemoDriver driver(files.path(),
                                   demo::standardContent(WindowFixture::assetsDir() + "/demo"));
    return driver;
}

} // namespace

// registry_ can use folder_ here because folder_ is declared first and so is already built.
WindowFixture::WindowFixture(Server server, const QString &registryFile)
    : registry_(registryFile.isEmpty() ? folder_.filePath("registry.json") : registryFile)
{
    db::Driver *driver = nullptr;
    if (server == Server::Demo) {
        driver = &sharedDemoDriver();
    } else {
        ownDriver_ = std::make_unique<db::OdbcDriver>();
        driver = ownDriver_.get();
    }
    session_ = std::make_unique<app::Session>(*driver);
    // A missing secret service only warns; the fixture still builds its keychain store.
    const QString error = testing::SecretService::start();
    if (!error.isEmpty())
        qWarning("No secret service for the login window: %s", qPrintable(error));
    // A random UUID suffix keeps each fixture's stored entries apart from every other fixture's.
    secrets_ = std::make_unique<secrets::KeychainStore>(testing::SecretService::serviceName() + QLatin1Char('-')
                                                        + QUuid::createUuid().toString(QUuid::WithoutBraces));
}

WindowFixture::~WindowFixture() = default;

QString WindowFixture::assetsDir()
{
    // KASKEL_SOURCE_DIR, when set, overrides the asset path fixed at build time.
    return qEnvironmentVariableIsSet("KASKEL_SOURCE_DIR")
               ? qEnvironmentVariable("KASKEL_SOURCE_DIR") + "/assets"
               : QStringLiteral(KASKEL_ASSET_DIR);
}

QString WindowFixture::historyFile() const
{
    return folder_.filePath("ServerInfo.db");
}

app::frmRemoteConnection &WindowFixture::login(const QString &windowsUser,
                                               const QList<app::LoginFields> &demoAccounts,
                                               std::function<void()> showHelp)
{
    // Each call destroys the previous login window, so a reference from an earlier call must not
    // be used after this one.
    login_ = std::make_unique<app::frmRemoteConnection>(app::LoginServices{
        *session_, dialogs_, registry_, historyFile(), windowsUser, demoAccounts,
        std::move(showHelp), secrets_.get()});
    login_->Form_Load();
    login_->show();
    return *login_;
}

void WindowFixture::fill(app::frmRemoteConnection &window, const app::LoginFields &fields)
{
    // Fields are found by object name, so these names must match the ones the window gives its
    // widgets.
    window.findChild<QComboBox *>("txtServer")->setCurrentText(fields.server);
    window.findChild<QLineEdit *>("txtPort")->setText(fields.port);
    window.findChild<QLineEdit *>("txtLogin")->setText(fields.login);
    window.findChild<QLineEdit *>("txtPassword")->setText(fields.password);
}

app::LoginFields WindowFixture::demoLogin(const QString &server)
{
    // Uses the first of the demo server's accounts.
    const demo::Account account = demo::accounts().front();
    return {server, QStringLiteral("20532"), account.login, account.password};
}
