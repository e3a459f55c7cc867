/*
 * Checks which connection strings the demo server's driver accepts and how it refuses the others.
 * A single DemoFixture built in initTestCase supplies the driver for every slot. refusals expects
 * each bad string to throw db::Error with an exact number and description. The two acceptance
 * tests connect and then run a query, so a session that opens but cannot read still fails.
 */
#include "demofixture.h"

#include "demoserver/accounts.h"
#include "support/testregistry.h"

#include <QTest>

// What the demo server lets in, and how it turns the rest away.
class DemoLoginTest : public QObject {
    Q_OBJECT

private slots:
    // QTest runs initTestCase before any other slot, so fixture_ is set before every test below
    // reads it.
    void initTestCase() { fixture_ = std::make_unique<DemoFixture>(); }

    // The first three rows build their strings through connectionString, giving database, then
    // login, then password. The last two spell the string out so a single key can be bent.
    void refusals_data()
    {
        QTest::addColumn<QString>("connection");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("message");

        // Accepted strings use the password demo, so a password differing only in letter case is
        // refused. Passwords therefore compare case-sensitively, and the message names the user
        // followed by @demo.
        QTest::newRow("wrong password")
            << DemoFixture::connectionString(QStringLiteral("OrviaDirDb"), QStringLiteral("informix"), QStringLiteral("Demo"))
            << -951 << "Incorrect password or user informix@demo is not known on the database server.";
        QTest::newRow("unknown user")
            << DemoFixture::connectionString(QStringLiteral("OrviaDirDb"), QStringLiteral("guest"), QStringLiteral("demo"))
            << -951 << "Incorrect password or user guest@demo is not known on the database server.";
        // The mailbox databases numbered 1 and 2 exist, but number 4 does not, so only the
        // database name makes this string fail.
        QTest::newRow("unknown database") << DemoFixture::connectionString(QStringLiteral("OrviaMbxDb4")) << -329
                                          << "Database not found or no system permission.";
        // A Service value that is not numeric gives -908, and the message carries the Server value
        // rather than the host.
        QTest::newRow("service that is no port")
            << "Driver=IBM INFORMIX ODBC DRIVER;Host=demo;Server=norlaxorvia;Service=abc;Protocol=onsoctcp;"
               "Database=OrviaDirDB;UID=informix;PWD=demo"
            << -908 << "Attempt to connect to database server (norlaxorvia) failed.";
        // An empty Host gives -930, with the empty host name placed verbatim between the
        // parentheses.
        QTest::newRow("no host")
            << "Driver=IBM INFORMIX ODBC DRIVER;Host=;Server=norlaxorvia;Service=20532;Database=OrviaDirDB;"
               "UID=informix;PWD=demo"
            << -930 << "Cannot connect to database server ().";
    }

    // connect must throw, so reaching QFAIL means the string was let in. number is cast to long to
    // match the type of error.number(), which QCOMPARE requires.
    void refusals()
    {
        QFETCH(QString, connection);
        QFETCH(int, number);
        QFETCH(QString, message);
        try {
            fixture_->driver().connect(connection, 5);
            QFAIL("let in");
        } catch (const db::Error &error) {
            QCOMPARE(error.number(), long(number));
            QCOMPARE(error.description(), message);
        }
    }

    // Requiring at least two accounts makes the loop prove more than one login. Each account must
    // reach OrviaDirDb and count exactly one row in tbl_Location, and count(*) arrives as qint64.
    void everyAccountGetsIn()
    {
        QVERIFY(demo::accounts().size() >= 2);
        for (const demo::Account &account : demo::accounts()) {
            std::unique_ptr<db::Session> session = fixture_->driver().connect(
                DemoFixture::connectionString(QStringLiteral("OrviaDirDb"), account.login, account.password), 5);
            QCOMPARE(DemoFixture::rows(*session, QStringLiteral("select count(*) from tbl_Location")),
                     (QList<QVariantList>{{qint64(1)}}));
        }
    }

    // Each row copies a connection string the way the program writes it, varying Host, Protocol,
    // database and locale keys. Each one must connect and then read from the named table.
    void everyVariantOfTheProgramsStringGetsIn_data()
    {
        QTest::addColumn<QString>("connection");
        QTest::addColumn<QString>("table");

        QTest::newRow("database switch") << DemoFixture::connectionString(QStringLiteral("orviarptdb")) << "systables";
        QTest::newRow("stored procedure window")
            << "Driver=IBM INFORMIX ODBC DRIVER;Host=10.0.0.7;Server=norlaxorvia;Service=20532;Protocol=olsoctcp;"
               "Database=OrviaDirDB;UID=informix;PWD=demo;DB_LOCALE=en_us.utf8;CLIENT_LOCALE=en_us.utf8"
            << "tbl_User";
        QTest::newRow("mailbox store discovery")
            << "Driver=IBM INFORMIX ODBC DRIVER;Host=vantra;Server=norlaxorvia;Service=20532;Protocol=onsoctcp;"
               "Database=OrviaDirDB;UID=informix;PWD=demo;DB_LOCALE=en_us.utf8"
            << "tbl_Location";
        QTest::newRow("reference report messages")
            << "Driver=IBM INFORMIX ODBC DRIVER;Host=vantra;Server=norlaxorvia;Service=20532;Protocol=olsoctcp;"
               "Database=orviambxdb1;UID=informix;PWD=demo;DB_LOCALE=en_us.utf8"
            << "tbl_Message";
        // This string has no Driver, Server or Protocol key and wraps its password in braces, yet
        // it must still reach sysutils.
        QTest::newRow("password in braces")
            << "Host=demo;Service=20532;Database=sysutils;UID=vantra;PWD={Vantra2009}" << "systables";
    }

    // A non-empty result shows that the connection worked and that the table exists in the
    // database the string names.
    void everyVariantOfTheProgramsStringGetsIn()
    {
        QFETCH(QString, connection);
        QFETCH(QString, table);
        std::unique_ptr<db::Session> session = fixture_->driver().connect(connection, 5);
        QVERIFY(!DemoFixture::rows(*session, QStringLiteral("select first 1 * from ") + table).isEmpty());
    }

private:
    std::unique_ptr<DemoFixture> fixture_;
};

KASKEL_TEST(DemoLoginTest)
#include "tst_demologin.moc"
