#include "app/commandline.h"
#include "app/windows/application.h"
#include "demoserver/accounts.h"
#include "demoserver/contentsource.h"
#include "demoserver/demodriver.h"
#include "platform/db/odbc/odbcdriver.h"
#include "platform/paths.h"
#include "platform/secrets/keychainstore.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

QStringList rawArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

QList<app::LoginFields> demoAccounts()
{
    QList<app::LoginFields> accounts;
    for (const demo::Account &account : demo::accounts())
        accounts.append({QStringLiteral("localhost"), QStringLiteral("20532"), account.login,
                         account.password});
    return accounts;
}

QIcon applicationIcon()
{
    // Every size rendered from the drawing is among the resources.
    QIcon icon;
    for (const QFileInfo &file : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files))
        icon.addFile(file.filePath());
    return icon;
}

} // namespace

int main(int argc, char *argv[])
{
    // --help and --version answer without a display.
    const app::StartupOptions early = app::readStartupOptions(rawArguments(argc, argv));
    if (!early.errorText.isEmpty()) {
        std::fprintf(stderr, "%s\n\n%s", qPrintable(early.errorText), qPrintable(app::usageText()));
        return 2;
    }
    if (early.help) {
        std::fputs(qPrintable(app::usageText()), stdout);
        return 0;
    }
    if (early.version) {
        std::printf("kaskel %s\n", KASKEL_VERSION);
        return 0;
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kaskel"));
    QApplication::setApplicationVersion(QStringLiteral(KASKEL_VERSION));
    // Lets the desktop match the windows to the installed desktop entry.
    QApplication::setDesktopFileName(QStringLiteral(KASKEL_APP_ID));
    QApplication::setWindowIcon(applicationIcon());
    // Qt's own options are gone from arguments() now; the rest are the program's.
    const app::StartupOptions options = app::readStartupOptions(QApplication::arguments());

    platform::AppPaths paths;
    paths.setDemo(options.demo);
    paths.seedDataDir();
    // The demo's own login history lives in its folder, before the demo server first makes it.
    if (options.demo)
        QDir().mkpath(paths.demoDir());
    std::unique_ptr<db::Driver> driver;
    if (options.demo)
        driver = std::make_unique<demo::DemoDriver>(
            paths.demoDir(), demo::standardContent(QDir(paths.assetsDir()).filePath("demo")));
    else
        driver = std::make_unique<db::OdbcDriver>();

    // The demo's passwords are published with it: there is nothing to keep in
    // the desktop's keyring, and no keyring prompt stands in the way of trying it.
    std::optional<secrets::KeychainStore> secrets;
    if (!options.demo)
        secrets.emplace(QStringLiteral("kaskel"));
    app::ApplicationSetup setup{*driver, paths, options.commandLine, {}, nullptr, {}, secrets ? &*secrets : nullptr};
    if (options.demo)
        setup.demoAccounts = demoAccounts();
    app::Application kaskel(setup);
    kaskel.start();
    return QApplication::exec();
}
