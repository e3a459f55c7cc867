/*
 * Drives the main window through database switches and checks what each switch leaves behind: the
 * session's database name, which menu actions are checked or visible, the tables and data grids,
 * the loaded dictionary and any dialogs. Each test builds its own MainWindowSession and calls
 * start() before touching the window. Signal spies on databaseInitialised and dataGridRefilled
 * count how often a switch reinitialises and refills. countOf asks the server directly, so grid
 * contents can be compared with the catalogue.
 */
#include "support/browsing.h"
#include "support/mainsession.h"

#include "app/session.h"
#include "browser/windows/databasecatalog.h"
#include "dictionary/lookup.h"
#include "platform/db/recordset.h"
#include "support/testregistry.h"
#include "ui/grid/grid.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

namespace {

// Runs a single-value query such as select count(*) on the session's main connection and returns
// the first field as a number. The query must yield a row, because the field is read without
// checking for end of data.
qint64 countOf(app::Session &parameters, const QString &sql)
{
    db::Recordset count;
    count.open(sql, parameters.cnMain, db::CursorLocation::Client);
    return count.field(0).value().toLongLong();
}

} // namespace

class DatabaseSwitchTest : public QObject {
    Q_OBJECT

private slots:
    void mailboxStoreSwitch()
    {
        MainWindowSession session;
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        // Enabled beforehand, so the later check shows that the switch itself disables the Back
        // button.
        main.controls().cmdBack->setEnabled(true);
        // The spies are attached after start(), so they count only the signals raised by the
        // switch below; one of each is expected.
        QSignalSpy initialised(&main, &app::frmMain::databaseInitialised);
        QSignalSpy refilled(&main, &app::frmMain::dataGridRefilled);

        chooseDatabase(main, "OrviaMbxDb2");
        // The menu caption is in mixed case, while the session holds the database name in lower
        // case.
        QCOMPARE(session.fixture().session().strDatabase, "orviambxdb2");
        QVERIFY(action(main, "OrviaMbxDb2")->isChecked());
        QVERIFY(!action(main, "OrviaDirDB")->isChecked());
        QVERIFY(!main.controls().cmdBack->isEnabled());
        QCOMPARE(initialised.count(), 1);
        QCOMPARE(refilled.count(), 1);
        // The demo server has three mailbox stores.
        for (const char *shown : {"OrviaMbxDb1", "OrviaMbxDb2", "OrviaMbxDb3"})
            QVERIFY2(action(main, shown)->isVisible(), shown);
        // Entries for stores beyond the three still exist as actions, so they are looked up and
        // must be hidden rather than absent.
        for (const char *hidden : {"OrviaMbxDb4", "OrviaMbxDb5", "OrviaMbxDb6"})
            QVERIFY2(!action(main, hidden)->isVisible(), hidden);

        const QStringList names = firstColumn(*main.controls().gridTables);
        QVERIFY(!names.isEmpty());
        // vw_location belongs to the directory database, so its absence shows that the tables grid
        // was refilled from the store.
        QVERIFY(!names.contains("vw_location", Qt::CaseInsensitive));
        QVERIFY(main.controls().gridData->rows() > 1);
        // The store dictionary goes through its lower-cased copy.
        const QString copy = QDir(session.paths().dataDir()).filePath("lowercasedictionary.xml");
        QVERIFY(QFileInfo::exists(copy));
        // The first listed table must have a view node in the dictionary now loaded.
        QVERIFY(!dictionary::viewNode(main.xmlDictionary(), names.first()).isNull());
        QVERIFY(session.dialogs().shown().isEmpty());
    }

    void systemDatabaseListsEveryCatalogueRow()
    {
        // Started with the /ShowSysTables command line, so system catalogue tables may be listed.
        MainWindowSession session("/ShowSysTables");
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        chooseDatabase(main, "dbSysMaster");
        QCOMPARE(session.fixture().session().strDatabase, "sysmaster");
        QVERIFY(main.catalog().bSystemDatabase());
        const QStringList names = firstColumn(*main.controls().gridTables);
        // The grid must list as many names as systables has rows, so no catalogue row is filtered
        // out.
        QCOMPARE(qint64(names.size()),
                 countOf(session.fixture().session(), "select count(*) from systables"));
        QVERIFY(names.contains("systables"));
        QVERIFY(main.controls().gridData->rows() > 1);
        // No dictionary of its own: the directory's stays loaded.
        QVERIFY(!dictionary::viewNode(main.xmlDictionary(), "vw_location").isNull());
        QVERIFY(session.dialogs().shown().isEmpty());
    }

    void tablesAndViewsReinitialise()
    {
        MainWindowSession session;
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        QSignalSpy initialised(&main, &app::frmMain::databaseInitialised);
        // mnuUseTables toggles the mode: this trigger lists tables, and the second trigger below
        // returns to views with mnuUseViews checked. Each trigger reinitialises once.
        action(main, "mnuUseTables")->trigger();
        QStringList names = firstColumn(*main.controls().gridTables);
        QVERIFY(!names.isEmpty());
        for (const QString &name : names)
            QVERIFY2(name.startsWith("tbl_", Qt::CaseInsensitive), qPrintable(name));
        QVERIFY(main.controls().txtTableInfo->toPlainText().startsWith("Table: " + names.first()));
        // The data statement selects from the first listed table, so that table is also the one
        // whose data is shown.
        QVERIFY(dataStatement(main).endsWith(" FROM " + names.first()));

        action(main, "mnuUseTables")->trigger();
        QVERIFY(action(main, "mnuUseViews")->isChecked());
        names = firstColumn(*main.controls().gridTables);
        QVERIFY(names.first().startsWith("vw_", Qt::CaseInsensitive));
        QVERIFY(main.controls().txtTableInfo->toPlainText().startsWith("View: "));
        QCOMPARE(initialised.count(), 2);
    }

    void lostConnectionIsReportedWithTheSecretMasked()
    {
        MainWindowSession session;
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        const app::LoginFields good = WindowFixture::demoLogin();
        // Only the password differs from the working login, so the failure below comes from it
        // alone.
        app::LoginFields wrong = good;
        wrong.password = "not-the-password";
        WindowFixture::fill(session.login(), wrong);
        QSignalSpy initialised(&main, &app::frmMain::databaseInitialised);

        // The wrong password makes this switch fail with two messages: an error naming InitalizeDB
        // and the connection string, then a pointer to the help file.
        chooseDatabase(main, "OrviaRptDb");
        const QStringList messages = session.dialogs().messages();
        QCOMPARE(messages.size(), 2);
        QVERIFY2(messages[0].startsWith("(error):"), qPrintable(messages[0]));
        QVERIFY(messages[0].contains(
            ") in procedure InitalizeDB of Form frmMain.  Using connection string=Driver="));
        QVERIFY(messages[0].contains("Database=orviarptdb"));
        // The password in the reported connection string must appear as PWD=*, and the typed
        // password nowhere in the message.
        QVERIFY(messages[0].contains("PWD=*"));
        QVERIFY(!messages[0].contains(wrong.password));
        QCOMPARE(messages[1], "Refer to the help file for connection instructions.");
        // The failed switch still counts as one initialisation.
        QCOMPARE(initialised.count(), 1);
        // Nothing of the directory database is left on screen as if it were this one.
        QCOMPARE(main.controls().gridTables->rows(), 1);
        QCOMPARE(main.controls().gridData->rows(), 1);
        QVERIFY(main.controls().txtTableInfo->toPlainText().isEmpty());

        // With the right password another pick works again.
        WindowFixture::fill(session.login(), good);
        chooseDatabase(main, "OrviaDirDB");
        // Still two messages, so the successful switch adds none.
        QCOMPARE(session.dialogs().messages().size(), 2);
        QVERIFY(main.controls().gridTables->rows() > 1);
        QVERIFY(main.controls().gridData->rows() > 1);
    }

    void keepAliveIsSilent()
    {
        MainWindowSession session;
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        // The keep-alive tick runs once on the good connection and once after the connection
        // string is made unusable. Neither run may raise a dialog.
        main.catalog().timerKeepAlive_Timer();
        session.fixture().session().strConnectionString = "Driver=nothing;PWD=x";
        main.catalog().timerKeepAlive_Timer();
        QVERIFY(session.dialogs().shown().isEmpty());
    }

    void tabIdOfATable()
    {
        MainWindowSession session;
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        // selectTable makes vw_location's row current, so tables.row() below is that row, and
        // column 1 holds its tab id.
        QVERIFY(selectTable(main, "vw_location"));
        const ui::Grid &tables = *main.controls().gridTables;
        const QString tabid = tables.text(tables.row(), 1);
        QVERIFY(!tabid.isEmpty());
        // The lookup ignores case, so VW_Location finds the vw_location row; an unknown name gives
        // an empty string.
        QCOMPARE(main.strGetTabID("VW_Location"), tabid);
        QCOMPARE(main.strGetTabID("no_such_table"), QString());
    }
};

KASKEL_TEST(DatabaseSwitchTest)

#include "tst_databaseswitch.moc"
