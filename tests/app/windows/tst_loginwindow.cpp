/*
 * Exercises the login window built by WindowFixture: its initial widgets, which field gets focus,
 * the order of the empty-field checks, the digits-only port rule, refused and successful
 * connections, and what a success leaves in the registry, the history file and the secret store.
 * Each test makes its own fixture, opens a window with login(), fills or clicks widgets looked up
 * by object name, and reads the outcome back from the fixture's recorded dialogs, its session
 * connection and its stores. Calling login() again on the same fixture opens a new window over the
 * same stores, which is how the tests check what a later start shows.
 */
#include "support/windowfixture.h"

#include "app/loginhistory.h"
#include "app/serverregistry.h"
#include "platform/db/error.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using app::LoginFields;
using registry::RootKey;
using registry::ValueType;

namespace {

// These lookups go by object name; findChild gives null when no widget has the name, and callers
// use the result at once.
QComboBox *server(QWidget &w) { return w.findChild<QComboBox *>("txtServer"); }
QLineEdit *edit(QWidget &w, const char *name) { return w.findChild<QLineEdit *>(name); }
QPushButton *button(QWidget &w, const char *name) { return w.findChild<QPushButton *>(name); }

// Reads one string value under the server registry key of the local-machine root; "(missing)"
// comes back when the value does not exist, so comparing with it proves nothing was written.
QString stored(registry::RegistryAPI &store, const QString &value)
{
    return store.GetKeyValue(RootKey::LocalMachine, app::ServerRegistry::keyPath(), value,
                             ValueType::String, QStringLiteral("(missing)"))
        .toString();
}

// Collects item texts in index order, so comparing against a list checks the order as well as the
// entries.
QStringList items(QComboBox *box)
{
    QStringList result;
    for (int i = 0; i < box->count(); ++i)
        result << box->itemText(i);
    return result;
}

// Expected as the second of the two messages shown after a refused connection.
const QString referToHelp = QStringLiteral("Refer to the help file for connection instructions.");

} // namespace

class LoginWindowTest : public QObject {
    Q_OBJECT

private slots:
    // A fresh fixture with nothing stored: empty editable server box, default port 20532, 6- and
    // 20-character limits, hidden password echo, captions carrying & mnemonics, and no dialog
    // shown.
    void firstStart()
    {
        WindowFixture fixture;
        app::frmRemoteConnection &window = fixture.login();
        QCOMPARE(window.windowTitle(), "Norlax Orvia Vantra Login");
        QCOMPARE(server(window)->currentText(), "");
        QVERIFY(server(window)->isEditable());
        QCOMPARE(edit(window, "txtPort")->text(), "20532");
        QCOMPARE(edit(window, "txtPort")->maxLength(), 6);
        QCOMPARE(edit(window, "txtLogin")->maxLength(), 20);
        QCOMPARE(edit(window, "txtPassword")->maxLength(), 20);
        QCOMPARE(edit(window, "txtPassword")->echoMode(), QLineEdit::Password);
        QCOMPARE(button(window, "cmdConnect")->text(), "&OK");
        QCOMPARE(button(window, "cmdCancel")->text(), "&Cancel");
        QCOMPARE(button(window, "cmdHelp")->text(), "&Help");
        QStringList labels;
        for (QLabel *label : window.findChildren<QLabel *>())
            labels << label->text();
        // findChildren lists the labels in child order, so this comparison also fixes the order in
        // which they were added.
        QCOMPARE(labels, (QStringList{"Server:", "Port:", "Login:", "Password:"}));
        QVERIFY(fixture.dialogs().shown().isEmpty());
        // The history file exists as soon as the window opens, before any login has been recorded.
        QVERIFY(QFile::exists(fixture.historyFile()));
    }

    // The first empty field among server, port and login takes the focus, and the password box
    // does when all three are filled; the "port empty" row leaves login and password empty too,
    // yet the port wins because it is checked first.
    void focusOnFirstEmptyField_data()
    {
        QTest::addColumn<LoginFields>("fields");
        QTest::addColumn<QString>("focused");
        QTest::newRow("server empty") << LoginFields{"", "1", "me", "pw"} << "txtServer";
        QTest::newRow("port empty") << LoginFields{"srv", "", "", ""} << "txtPort";
        QTest::newRow("login empty") << LoginFields{"srv", "1", "", "pw"} << "txtLogin";
        QTest::newRow("all filled: password") << LoginFields{"srv", "1", "me", "pw"}
                                              << "txtPassword";
    }
    void focusOnFirstEmptyField()
    {
        QFETCH(LoginFields, fields);
        QFETCH(QString, focused);
        WindowFixture fixture;
        app::frmRemoteConnection &window = fixture.login();
        // The window is activated and waited for before the focus is examined.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        WindowFixture::fill(window, fields);
        // Form_Activate is called by hand after filling, so the focus choice sees the filled
        // values rather than the empty start.
        window.Form_Activate();
        QVERIFY(window.focusWidget());
        QWidget *focus = window.focusWidget();
        // The server box's line edit takes the focus for its combo box.
        if (focus->parentWidget() && focus->parentWidget()->objectName() == "txtServer")
            focus = focus->parentWidget();
        QCOMPARE(focus->objectName(), focused);
    }

    // Checks run login, then password, then port, then server, and only the first failure is
    // reported: with all four empty the user sees just the login message, and the server message
    // appears only once login, password and port are all filled.
    void validationOrder_data()
    {
        QTest::addColumn<LoginFields>("fields");
        QTest::addColumn<QString>("message");
        QTest::newRow("all empty: only the login message")
            << LoginFields{"", "", "", ""}
            << "You must provide a login name to connect to the remote database";
        QTest::newRow("password before port")
            << LoginFields{"", "", "me", ""}
            << "You must provide a password to connect to the remote database";
        QTest::newRow("port before server")
            << LoginFields{"", "", "me", "pw"}
            << "You must supply a port to connect to the remote database";
        QTest::newRow("server last")
            << LoginFields{"", "20532", "me", "pw"}
            << "You must provide the name or IP address of the remote server";
    }
    // A failed check must leave the connection closed, the window shown, OK still enabled and
    // connected not emitted.
    void validationOrder()
    {
        QFETCH(LoginFields, fields);
        QFETCH(QString, message);
        WindowFixture fixture;
        app::frmRemoteConnection &window = fixture.login();
        WindowFixture::fill(window, fields);
        QSignalSpy connected(&window, &app::frmRemoteConnection::connected);
        QTest::mouseClick(button(window, "cmdConnect"), Qt::LeftButton);
        // A one-entry list proves exactly one dialog was shown for the click.
        QCOMPARE(fixture.dialogs().messages(), QStringList{message});
        QVERIFY(!fixture.session().cnMain.isOpen());
        QVERIFY(window.isVisible());
        QVERIFY(button(window, "cmdConnect")->isEnabled());
        QCOMPARE(connected.count(), 0);
    }

    // Typing "20a3" and then tabbing to the login box triggers the port check on leaving: one
    // message, the port box emptied and the focus sent back to it.
    void portWithLetterRefusedWhenLeavingTheBox()
    {
        WindowFixture fixture;
        app::frmRemoteConnection &window = fixture.login();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QLineEdit *port = edit(window, "txtPort");
        port->setFocus();
        port->clear();
        QTest::keyClicks(port, "20a3");
        // TabFocusReason makes the focus move look like the user pressed Tab.
        edit(window, "txtLogin")->setFocus(Qt::TabFocusReason);
        QCOMPARE(fixture.dialogs().messages(), QStringList{"Only digits allow for port number"});
        QCOMPARE(port->text(), "");
        QCOMPARE(window.focusWidget(), port);

        // Digits pass without a word.
        fixture.dialogs().clear();
        // The refusal emptied the box, so these clicks leave exactly "20533" in it.
        QTest::keyClicks(port, "20533");
        edit(window, "txtLogin")->setFocus(Qt::TabFocusReason);
        QVERIFY(fixture.dialogs().shown().isEmpty());
    }

    // With every other field filled, the port check run by OK is the only one that fails, and the
    // box is emptied just as when leaving it.
    void portWithLetterRefusedOnOk()
    {
        WindowFixture fixture;
        app::frmRemoteConnection &window = fixture.login();
        WindowFixture::fill(window, {"srv", "2x", "me", "pw"});
        button(window, "cmdConnect")->click();
        QCOMPARE(fixture.dialogs().messages(), QStringList{"Only digits allow for port number"});
        QCOMPARE(edit(window, "txtPort")->text(), "");
        QVERIFY(!fixture.session().cnMain.isOpen());
    }

    // Two ways to be refused: a fixture whose server is the ODBC driver manager with no driver
    // registered, and the demo server with a wrong password. The first password holds ';' and
    // braces, characters with a meaning in ODBC connection strings, so the leak check also covers
    // such a password.
    void refusedConnectionKeepsWindowAndSecrets_data()
    {
        QTest::addColumn<int>("server");
        QTest::addColumn<QString>("password");
        QTest::newRow("no such driver registered")
            << int(WindowFixture::Server::OdbcDriverManager) << "Se;cr{et}";
        QTest::newRow("wrong password on the demo server")
            << int(WindowFixture::Server::Demo) << "wrong-Passw0rd";
    }
    void refusedConnectionKeepsWindowAndSecrets()
    {
        QFETCH(int, server);
        QFETCH(QString, password);
        // The server kind travels through the data table as an int and is cast back here.
        WindowFixture fixture{WindowFixture::Server(server)};
        app::frmRemoteConnection &window = fixture.login();
        LoginFields fields = WindowFixture::demoLogin();
        fields.password = password;
        WindowFixture::fill(window, fields);
        QSignalSpy connected(&window, &app::frmRemoteConnection::connected);
        button(window, "cmdConnect")->click();

        // Expected: an "Error ... in procedure cmdConnect_Click of Form frmRemoteConnection" line,
        // then the help hint, and no message containing the password typed.
        const QStringList messages = fixture.dialogs().messages();
        QCOMPARE(messages.size(), 2);
        QVERIFY2(messages[0].startsWith("Error ")
                     && messages[0].endsWith(
                         ") in procedure cmdConnect_Click of Form frmRemoteConnection"),
                 qPrintable(messages[0]));
        QCOMPARE(messages[1], referToHelp);
        for (const QString &message : messages)
            QVERIFY2(!message.contains(password), qPrintable(message));
        QCOMPARE(connected.count(), 0);
        QVERIFY(window.isVisible());
        QVERIFY(button(window, "cmdConnect")->isEnabled());
        QVERIFY(button(window, "cmdCancel")->isEnabled());
        // The server list is written only by a successful login, so after a refusal the value is
        // still missing.
        QCOMPARE(stored(fixture.registry(), "ServerList"), "(missing)");

        // The window stays usable: the right password logs in.
        if (WindowFixture::Server(server) == WindowFixture::Server::Demo) {
            // Earlier messages are cleared so the emptiness check below sees only the second
            // attempt.
            fixture.dialogs().clear();
            WindowFixture::fill(window, WindowFixture::demoLogin());
            button(window, "cmdConnect")->click();
            QCOMPARE(connected.count(), 1);
            QVERIFY(fixture.dialogs().shown().isEmpty());
        }
    }

    // A server name with an apostrophe and a non-default port 20533 show that both are stored as
    // typed; the window hides, the connection opens on OrviaDirDb, and the session's connection
    // string matches app::connectionString for the same fields.
    void successfulLoginIsRemembered()
    {
        // The fixture outlives the inner block, which scopes the first window and its spy, so the
        // files and a second login can be checked afterwards.
        WindowFixture fixture;
        {
            app::frmRemoteConnection &window = fixture.login();
            LoginFields fields = WindowFixture::demoLogin("o'brien-host");
            fields.port = "20533";
            WindowFixture::fill(window, fields);
            QSignalSpy connected(&window, &app::frmRemoteConnection::connected);
            button(window, "cmdConnect")->click();
            QVERIFY(fixture.dialogs().shown().isEmpty());
            QCOMPARE(connected.count(), 1);
            QVERIFY(!window.isVisible());
            QVERIFY(fixture.session().cnMain.isOpen());
            QCOMPARE(fixture.session().strDatabase, "OrviaDirDb");
            QCOMPARE(fixture.session().strConnectionString,
                     app::connectionString(fields, "OrviaDirDb"));
            QCOMPARE(stored(fixture.registry(), "ServerName"), "o'brien-host");
            QCOMPARE(stored(fixture.registry(), "Port"), "20533");
            QCOMPARE(stored(fixture.registry(), "ServerList"), "o'brien-host");
        }
        QFile historyFile(fixture.historyFile());
        QVERIFY(historyFile.open(QIODevice::ReadOnly));
        // The password's bytes must not appear anywhere in the history file.
        QVERIFY(!historyFile.readAll().contains(WindowFixture::demoLogin().password.toUtf8()));
        // Group and other read bits must both be clear, leaving the file readable only by its
        // owner.
        QCOMPARE(QFile::permissions(fixture.historyFile())
                     & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());
        // The password lives in the secret store instead, under a key built from the user, the
        // server and the login.
        QCOMPARE(fixture.secrets()
                     .read(app::SavedLogins::secretKey("alice", "o'brien-host", WindowFixture::demoLogin().login))
                     .secret,
                 WindowFixture::demoLogin().password);

        // The next start offers the server again with its login; the port box
        // starts at the default until the server is picked from the list.
        fixture.session().cnMain.close();
        // A second window over the same stores shows the remembered server, login and password.
        app::frmRemoteConnection &again = fixture.login();
        QCOMPARE(items(server(again)), QStringList{"o'brien-host"});
        QCOMPARE(server(again)->currentText(), "o'brien-host");
        QCOMPARE(edit(again, "txtLogin")->text(), WindowFixture::demoLogin().login);
        QCOMPARE(edit(again, "txtPassword")->text(), WindowFixture::demoLogin().password);
        // The saved port 20533 is not loaded at start; the box holds the default until the list
        // item is activated.
        QCOMPARE(edit(again, "txtPort")->text(), "20532");
        // activated is emitted by hand because setCurrentIndex does not emit it, and the port is
        // filled only on activation.
        emit server(again)->activated(0);
        QCOMPARE(edit(again, "txtPort")->text(), "20533");
    }

    // Three connections by two users are recorded through SavedLogins; each user then sees only
    // their own servers, newest first, with the newest server's login filled in.
    void historyPerUserMostRecentFirst()
    {
        WindowFixture fixture;
        {
            app::SavedLogins saved(&fixture.secrets());
            // An empty string from open means success; otherwise it carries the error text.
            QCOMPARE(saved.open(fixture.historyFile()), QString());
            saved.recordConnection("alice", "vm-old", "a1", "1", "p1");
            saved.recordConnection("bob", "bob-box", "b", "2", "p2");
            saved.recordConnection("alice", "vm-new", "a2", "3", "p3");
            // No notice was raised while recording.
            QCOMPARE(saved.takeNotice(), QString());
        }
        app::frmRemoteConnection &alice = fixture.login("alice");
        QCOMPARE(items(server(alice)), (QStringList{"vm-new", "vm-old"}));
        QCOMPARE(edit(alice, "txtLogin")->text(), "a2");
        // Picking the older entry fills login, password and port from that entry: "a1", "p1" and
        // "1".
        server(alice)->setCurrentIndex(1);
        emit server(alice)->activated(1);
        QCOMPARE(edit(alice, "txtLogin")->text(), "a1");
        QCOMPARE(edit(alice, "txtPassword")->text(), "p1");
        QCOMPARE(edit(alice, "txtPort")->text(), "1");

        app::frmRemoteConnection &bob = fixture.login("bob");
        QCOMPARE(items(server(bob)), QStringList{"bob-box"});
        QCOMPARE(edit(bob, "txtLogin")->text(), "b");
    }

    // With no history, the registry's server list fills the box in the order written and selects
    // the last one, vm02; the port box stays at the default 20532 although a port was stored with
    // each server.
    void registryFillsFieldsWithoutHistory()
    {
        WindowFixture fixture;
        app::ServerRegistry(fixture.registry()).write("vm01", "1234");
        app::ServerRegistry(fixture.registry()).write("vm02", "4321");
        app::frmRemoteConnection &window = fixture.login();
        QCOMPARE(items(server(window)), (QStringList{"vm01", "vm02"}));
        QCOMPARE(server(window)->currentText(), "vm02");
        QCOMPARE(edit(window, "txtPort")->text(), "20532");
        QVERIFY(fixture.dialogs().shown().isEmpty());
    }

    // A history file of 2048 'z' bytes is reported once at start, yet the login still works, shows
    // no further dialog and leaves the file byte for byte as it was.
    void damagedHistoryIsReportedAndKept()
    {
        WindowFixture fixture;
        const QByteArray garbage(2048, 'z');
        {
            QFile file(fixture.historyFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(garbage);
        }
        app::frmRemoteConnection &window = fixture.login();
        QCOMPARE(fixture.dialogs().messages(),
                 QStringList{"Error in InitServerInfoDB:file is not a database"});
        fixture.dialogs().clear();
        WindowFixture::fill(window, WindowFixture::demoLogin());
        QSignalSpy connected(&window, &app::frmRemoteConnection::connected);
        button(window, "cmdConnect")->click();
        QCOMPARE(connected.count(), 1);
        QVERIFY(fixture.dialogs().shown().isEmpty());
        QFile file(fixture.historyFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), garbage);
    }

    // The registry path runs through an ordinary file as though it were a folder, so the registry
    // key cannot be created; the write failure is reported, but the login still completes and the
    // history is still saved.
    void unwritableRegistryStillLogsIn()
    {
        // The temporary folder, and the blocker file inside it, are removed when the test ends.
        QTemporaryDir elsewhere;
        QFile blocker(elsewhere.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        WindowFixture fixture(WindowFixture::Server::Demo, blocker.fileName() + "/registry.json");
        app::frmRemoteConnection &window = fixture.login();
        WindowFixture::fill(window, WindowFixture::demoLogin());
        QSignalSpy connected(&window, &app::frmRemoteConnection::connected);
        button(window, "cmdConnect")->click();
        QCOMPARE(fixture.dialogs().messages(),
                 QStringList{"Error 1001 (Unable to create the registry key) in procedure "
                             "WriteRegistryData of Form frmRemoteConnection"});
        QCOMPARE(connected.count(), 1);
        // The history is still written.
        app::LoginHistory history;
        QCOMPARE(history.open(fixture.historyFile()), QString());
        QCOMPARE(history.servers("alice"), QStringList{"demo-host"});
    }

    // A demo account passed to login() supplies login and password; the server comes from it only
    // when no history exists, and a stored login the demo account does not match still keeps the
    // stored server, vm01.
    void demoAccountFillsTheWindow_data()
    {
        QTest::addColumn<QString>("storedLogin");
        QTest::addColumn<QString>("server");
        QTest::newRow("nothing stored") << "" << "localhost";
        QTest::newRow("a login the demo does not know") << "someone" << "vm01";
    }
    void demoAccountFillsTheWindow()
    {
        QFETCH(QString, storedLogin);
        QFETCH(QString, server);
        WindowFixture fixture;
        // Rows with a stored login first record one connection for the user, so the window starts
        // from history.
        if (!storedLogin.isEmpty()) {
            app::LoginHistory history;
            QCOMPARE(history.open(fixture.historyFile()), QString());
            history.recordConnection("alice", "vm01", storedLogin, "1");
        }
        LoginFields account = WindowFixture::demoLogin("localhost");
        app::frmRemoteConnection &window = fixture.login("alice", {account});
        // The :: prefix reaches the file's helper, which the local QString named server hides.
        QCOMPARE(::server(window)->currentText(), server);
        QCOMPARE(edit(window, "txtLogin")->text(), account.login);
        QCOMPARE(edit(window, "txtPassword")->text(), account.password);
    }

    // Without a help callback the Help button is disabled; with one, a click calls it exactly
    // once.
    void helpButton()
    {
        WindowFixture fixture;
        // This first window is only inspected; the second, on the same fixture, gets the callback.
        QVERIFY(!button(fixture.login(), "cmdHelp")->isEnabled());
        int shown = 0;
        app::frmRemoteConnection &window = fixture.login("alice", {}, [&shown] { ++shown; });
        button(window, "cmdHelp")->click();
        QCOMPARE(shown, 1);
    }

    // Cancel hides the window without opening the connection.
    void cancelClosesTheWindow()
    {
        WindowFixture fixture;
        app::frmRemoteConnection &window = fixture.login();
        button(window, "cmdCancel")->click();
        QVERIFY(!window.isVisible());
        QVERIFY(!fixture.session().cnMain.isOpen());
    }

    // Tab moves through server, port, login, password, OK and Cancel in that order; Return on a
    // focused Cancel cancels, while Enter in a text box presses OK.
    void keysOfADialog()
    {
        WindowFixture fixture;
        app::frmRemoteConnection &window = fixture.login();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        WindowFixture::fill(window, WindowFixture::demoLogin());
        server(window)->setFocus();
        QStringList order;
        for (int step = 0; step < 4; ++step) {
            // The key goes to whatever holds focus now, since each Tab moves it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, (QStringList{"txtPort", "txtLogin", "txtPassword", "cmdConnect"}));

        // Enter on the focused Cancel cancels rather than logging in.
        QSignalSpy connected(&window, &app::frmRemoteConnection::connected);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), "cmdCancel");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!window.isVisible());
        QCOMPARE(connected.count(), 0);

        // Enter in a field presses OK.
        window.show();
        // Cancel hid the window, so it is shown and activated again before the next key.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit(window, "txtPassword")->setFocus();
        // Key_Enter is the keypad key, unlike the Return used on Cancel; it still presses OK.
        QTest::keyClick(edit(window, "txtPassword"), Qt::Key_Enter);
        QCOMPARE(connected.count(), 1);
        QVERIFY(fixture.session().cnMain.isOpen());
    }

    // Escape in a text box hides the window without connecting or showing a dialog, even with
    // every field filled.
    void escapeCancels()
    {
        WindowFixture fixture;
        app::frmRemoteConnection &window = fixture.login();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        WindowFixture::fill(window, WindowFixture::demoLogin());
        edit(window, "txtLogin")->setFocus();
        QTest::keyClick(edit(window, "txtLogin"), Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        QVERIFY(!fixture.session().cnMain.isOpen());
        QVERIFY(fixture.dialogs().shown().isEmpty());
    }

    // After a login, changing strDatabase and calling UpdateConnectionString reconnects to the new
    // database and rebuilds the string; an unknown name throws db::Error and leaves the connection
    // closed.
    void databaseSwitchReconnects()
    {
        WindowFixture fixture;
        app::frmRemoteConnection &window = fixture.login();
        WindowFixture::fill(window, WindowFixture::demoLogin());
        button(window, "cmdConnect")->click();
        QVERIFY(fixture.session().cnMain.isOpen());
        fixture.session().strDatabase = "orviadyndb";
        window.UpdateConnectionString();
        QVERIFY(fixture.session().cnMain.isOpen());
        QCOMPARE(fixture.session().strConnectionString,
                 app::connectionString(WindowFixture::demoLogin(), "orviadyndb"));
        fixture.session().strDatabase = "nosuchdb";
        QVERIFY_THROWS_EXCEPTION(db::Error, window.UpdateConnectionString());
        QVERIFY(!fixture.session().cnMain.isOpen());
    }
};

KASKEL_TEST(LoginWindowTest)
#include "tst_loginwindow.moc"
