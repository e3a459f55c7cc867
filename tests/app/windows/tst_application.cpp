/*
 * Drives Application start-up end to end on a DemoDriver, with seeded data folders and scripted
 * dialogs so that nothing waits for a user. The first case checks that the login window is shown
 * first, filled from the setup's connection entry. It then checks that help opens from the login
 * window, that the connect button swaps to the main window, and that the main window's help action
 * works. The second case plants a store file that start treats as damaged. It expects one dialog
 * message naming both the store and the copy kept beside it.
 */
#include "support/windowfixture.h"

#include "app/windows/application.h"
#include "app/windows/frmmain.h"
#include "app/windows/frmremoteconnection.h"
#include "demoserver/accounts.h"
#include "demoserver/contentsource.h"
#include "demoserver/demodriver.h"
#include "platform/paths.h"
#include "support/scripteddialogs.h"
#include "support/testregistry.h"
#include "ui/help/frmhelp.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// The whole hand-over as the program runs it: the login window filled for the
// demo server, OK, the main window, help from both.
class ApplicationTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

private slots:
    void loginThenMainWindow()
    {
        const QString assets = WindowFixture::assetsDir();
        platform::AppPaths paths(assets, folder_.filePath("data"), folder_.filePath("machine"));
        QVERIFY(paths.seedDataDir());
        // The demo server keeps its files in its own folder and serves the standard content from
        // the assets.
        demo::DemoDriver driver(folder_.filePath("demo"), demo::standardContent(assets + "/demo"));
        testing::ScriptedDialogs dialogs;
        // The first demo account supplies the login and password for the connection entry, so
        // connecting needs no typing.
        const demo::Account account = demo::accounts().front();
        app::ApplicationSetup setup{driver,  paths, "/ShowSysTables",
                                    {{"localhost", "20532", account.login, account.password}},
                                    &dialogs, folder_.filePath("settings.ini")};
        app::Application application(setup);
        application.start();

        app::frmRemoteConnection &login = application.login();
        QVERIFY(login.isVisible());
        QCOMPARE(login.findChild<QComboBox *>("txtServer")->currentText(), "localhost");
        QCOMPARE(login.findChild<QLineEdit *>("txtLogin")->text(), account.login);
        // Before connecting there is no main window.
        QVERIFY(!application.mainWindow());

        login.findChild<QPushButton *>("cmdHelp")->click();
        // Help windows are collected from the top-level widgets on each call, so the count
        // reflects the windows present at that moment.
        const auto helpWindows = [] {
            QList<ui::frmHelp *> found;
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (auto *window = qobject_cast<ui::frmHelp *>(top))
                    found << window;
            }
            return found;
        };
        QCOMPARE(helpWindows().size(), 1);
        QVERIFY(helpWindows().front()->isVisible());
        helpWindows().front()->close();

        login.findChild<QPushButton *>("cmdConnect")->click();
        // No scripted dialog was shown, so the connection went through without an error message.
        QVERIFY(dialogs.shown().isEmpty());
        QVERIFY(!login.isVisible());
        app::frmMain *main = application.mainWindow();
        QVERIFY(main);
        QVERIFY(main->isVisible());
        QCOMPARE(main->windowTitle(), "Kaskel - localhost");
        QVERIFY(main->findChild<QAction *>("dbSysMaster")->isVisible());

        QAction *helpItem = main->findChild<QAction *>("mnuHelp");
        QVERIFY(helpItem->isEnabled());
        helpItem->trigger();
        // Help from the main window must still leave a single visible help window, not a second
        // one.
        QCOMPARE(helpWindows().size(), 1);
        QVERIFY(helpWindows().front()->isVisible());
    }

    // A damaged machine-wide store is set aside before the login reads it, and
    // the user hears once where the copy is.
    void damagedStoreIsToldOnceAtStart()
    {
        // A separate temporary folder keeps this case apart from the files the first case left.
        QTemporaryDir folder;
        const QString assets = WindowFixture::assetsDir();
        platform::AppPaths paths(assets, folder.filePath("data"), folder.filePath("machine"));
        QVERIFY(paths.seedDataDir());
        QVERIFY(QDir().mkpath(folder.filePath("machine")));
        const QByteArray damaged = "{\"format\":\"kaskel-registry\",\"version\":1,\"tree\":{\"name\":\"\","
                                   "\"values\":[],\"keys\":{\"servers\":\"vm1;vm2;vm3\"}}}";
        QFile store(paths.registryFile());
        QVERIFY(store.open(QIODevice::WriteOnly));
        store.write(damaged);
        store.close();

        demo::DemoDriver driver(folder.filePath("demo"), demo::standardContent(assets + "/demo"));
        testing::ScriptedDialogs dialogs;
        app::ApplicationSetup setup{driver, paths, {}, {}, &dialogs, folder.filePath("settings.ini")};
        app::Application application(setup);
        application.start();

        // Exactly one message is shown at start.
        QCOMPARE(dialogs.messages().size(), 1);
        // Paths are looked for in native separators, as the message shows them.
        QVERIFY(dialogs.messages().front().contains(QDir::toNativeSeparators(paths.registryFile())));
        const QString copy = paths.registryFile() + ".damaged";
        QVERIFY(dialogs.messages().front().contains(QDir::toNativeSeparators(copy)));
        QFile kept(copy);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The copy must hold the damaged bytes unchanged.
        QCOMPARE(kept.readAll(), damaged);
    }
};

KASKEL_TEST(ApplicationTest)
#include "tst_application.moc"
