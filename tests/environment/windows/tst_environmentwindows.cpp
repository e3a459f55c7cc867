/*
 * Exercises the two Help menu items, connection info and update check, on a logged-in main window.
 * HelpMenu starts a main-window session, registers the two handlers under their menu object names
 * and attaches them. It records any page the update handler asks to open instead of opening it.
 * connectionInfo reads the modal info window line by line for a resolvable and an unresolvable
 * server name. updateCheck serves a downloads list locally and checks the single dialog shown and
 * whether the home page was opened, while programServesBothItems checks the program's own feature
 * registration.
 */
#include "app/windows/features.h"
#include "environment/version.h"
#include "environment/windows/environmentactions.h"
#include "environment/windows/frmconnectioninfo.h"
#include "support/localhttpserver.h"
#include "support/mainsession.h"
#include "support/testregistry.h"

#include <QAction>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

using Shown = testing::ScriptedDialogs::Shown;
using Kind = testing::ScriptedDialogs::Kind;

const QString listPath = QStringLiteral("/SiteList/AllDownloads/AllDownloads.XML");

// A logged-in main window whose Help items are served by this feature.
struct HelpMenu {
    MainWindowSession session;
    ui::ActionRegistry registry;
    QList<QUrl> opened;

    app::FeatureContext context() { return session.featureContext(); }
    // Defaults to the built-in site; returns false when the session fails to start or when
    // attaching reports anything.
    bool start(const environment::UpdateSite &site = environment::UpdateSite::builtIn())
    {
        if (!session.start())
            return false;
        registry.add("mnuConnectionInfo", environment::connectionInfoHandler(context()));
        // The opener lambda captures this, so the HelpMenu must outlive every click.
        registry.add("mnuCheckForUpdatedVersion",
                     environment::updateCheckHandler(context(), site,
                                                     [this](const QUrl &page) { opened << page; }));
        return registry.attach(session.main()).isEmpty();
    }
    void click(const QString &item) { action(session.main(), item)->trigger(); }
    environment::frmConnectionInfo *infoWindow()
    {
        // Returns null once the window has been closed, which the OK step relies on.
        return session.main().findChild<environment::frmConnectionInfo *>("frmConnectionInfo");
    }
};

class EnvironmentWindowsTest final : public QObject {
    Q_OBJECT

private slots:
    void programServesBothItems()
    {
        MainWindowSession session;
        QVERIFY(session.start());
        ui::ActionRegistry registry;
        // Uses the program's full registration rather than HelpMenu's, so both items must be wired
        // without test help.
        app::registerFeatures(registry, session.featureContext());
        QVERIFY(registry.attach(session.main()).isEmpty());
        QVERIFY(action(session.main(), "mnuConnectionInfo")->isEnabled());
        QVERIFY(action(session.main(), "mnuCheckForUpdatedVersion")->isEnabled());
    }

    void connectionInfo_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("addressLine");

        QTest::newRow("dotted address") << "127.0.0.1" << "IP Address  : 127.0.0.1";
        // Names under .invalid never resolve, which leaves the address empty.
        QTest::newRow("name that does not resolve") << "no-such-host.invalid"
                                                    << "IP Address  : ";
    }
    void connectionInfo()
    {
        QFETCH(QString, server);
        QFETCH(QString, addressLine);

        HelpMenu help;
        QVERIFY(help.start());
        app::Session &session = help.session.fixture().session();
        session.strServerName = server;
        help.click("mnuConnectionInfo");
        environment::frmConnectionInfo *window = help.infoWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible() && window->isModal());
        // The facts arrive after the window shows, so the text is polled for up to 10 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!window->infoText().isEmpty(), 10000);

        // Lines end in CRLF, and each label is padded to twelve characters before the colon, for
        // example "IP Address" plus two spaces.
        const QStringList lines = window->infoText().split("\r\n");
        QCOMPARE(lines.value(0), "Remote connection info:");
        QCOMPARE(lines.value(1), "");
        QCOMPARE(lines.value(2), addressLine);
        QVERIFY2(lines.value(3).startsWith("Server Name : "), qPrintable(lines.value(3)));
        if (server != "127.0.0.1") {
            QCOMPARE(lines.value(3), "Server Name : (unknown)");
            QCOMPARE(lines.value(4), "Ping Time   : 0 ms");
        } else {
            QVERIFY2(lines.value(4).startsWith("Ping Time   : "), qPrintable(lines.value(4)));
        }
        QCOMPARE(lines.value(5), "Logged in as: " + session.strLoginName);
        QCOMPARE(lines.value(6), "Remote port : " + session.strPort);
        QCOMPARE(lines.value(7), "Vantra version=" + session.version.strServerVersion);
        // Guards against the comparisons above passing on empty session values.
        QVERIFY(!session.strLoginName.isEmpty() && !session.version.strServerVersion.isEmpty());

        QPlainTextEdit *txtInfo = window->findChild<QPlainTextEdit *>("txtInfo");
        QVERIFY(txtInfo && txtInfo->isReadOnly());
        // The edit shows the same text with CRLF turned into LF.
        QCOMPARE(txtInfo->toPlainText(), QString(window->infoText()).replace("\r\n", "\n"));
        QVERIFY(QFontInfo(txtInfo->font()).fixedPitch());

        // OK ends the window; the next click gathers the facts afresh.
        QPushButton *ok = window->findChild<QPushButton *>("cmdOK");
        QVERIFY(ok);
        ok->click();
        // The window may go away only on a later event after OK, hence the polling.
        QTRY_VERIFY(!help.infoWindow());
        // A second click with a different server must show the new address, proving nothing was
        // kept from the first click.
        session.strServerName = "127.0.0.1";
        help.click("mnuConnectionInfo");
        QVERIFY(help.infoWindow());
        QTRY_VERIFY_WITH_TIMEOUT(help.infoWindow()->infoText().contains("IP Address  : 127.0.0.1"),
                                 10000);
    }

    void updateCheck_data()
    {
        QTest::addColumn<QString>("published");
        QTest::addColumn<bool>("answerOk");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("pageOpened");

        const QString site = QStringLiteral("the test site");
        // published is the version the list gives for this program; answerOk is the scripted
        // reply, which is used only when an OK/Cancel dialog is shown.
        QTest::newRow("update, OK opens the page")
            << "99.0" << true
            << "An updated version of this tool is available on the test site.  Click OK to open "
               "the application home page now"
            << "Updated version is available" << true;
        QTest::newRow("update, Cancel leaves it")
            << "99.0" << false
            << "An updated version of this tool is available on the test site.  Click OK to open "
               "the application home page now"
            << "Updated version is available" << false;
        // A published version equal to the program's own gives a plain message with no title.
        QTest::newRow("same version") << environment::ownVersion() << false
                                      << "You have the most up to date version of this tool "
                                         "installed"
                                      << "" << false;
        // An empty published value serves a list with only another key, so the verdict is Unknown
        // and the message points to the site name.
        QTest::newRow("not in the list")
            << "" << false
            << "Unable to contact application home page to check for version.  You can access the "
               "home page and check for updated versions of all Norlax Orvia tools by going to "
               "the test site"
            << "" << false;
    }
    void updateCheck()
    {
        QFETCH(QString, published);
        QFETCH(bool, answerOk);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(bool, pageOpened);

        LocalHttpServer server;
        const QUrl homePage = server.address("/orvia/kaskel");
        server.serve(listPath, published.isEmpty()
                                   ? QByteArray("<rows><row><cell>^/orvia/other^ifram_a</cell>"
                                                "<cell>9.0</cell></row></rows>")
                                   : "<rows><row><cell>^/orvia/kaskel^ifram_a</cell><cell>"
                                         + published.toUtf8() + "</cell></row></rows>");
        HelpMenu help;
        // The site name given here appears in the expected dialog texts.
        QVERIFY(help.start({homePage, "the test site"}));
        testing::ScriptedDialogs &dialogs = help.session.dialogs();
        // Drops any dialogs recorded before the click.
        dialogs.clear();
        // Only the OK/Cancel dialog takes a scripted answer; the plain messages have no title.
        if (!title.isEmpty())
            answerOk ? dialogs.answerOk() : dialogs.answerCancel();

        help.click("mnuCheckForUpdatedVersion");
        // A second click while the first check runs starts nothing more.
        help.click("mnuCheckForUpdatedVersion");
        QTRY_COMPARE_WITH_TIMEOUT(dialogs.shown().size(), 1, 10000);
        // Waits a little after the first dialog so that a late second one would still be counted.
        QTest::qWait(50);
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(dialogs.shown().first().text, text);
        QCOMPARE(dialogs.shown().first().title, title);
        QCOMPARE(dialogs.shown().first().kind, title.isEmpty() ? Kind::Message : Kind::OkCancel);
        QCOMPARE(help.opened, pageOpened ? QList<QUrl>{homePage} : QList<QUrl>{});
        // A single request also shows that the second click started no second check.
        QCOMPARE(server.requests(), QStringList{listPath});
    }
};

} // namespace

KASKEL_TEST(EnvironmentWindowsTest)
#include "tst_environmentwindows.moc"
