/*
 * Checks how login fields and a database name become an ODBC connection string, and how
 * maskPasswords hides passwords in any text. The build rows fix the exact attribute order and the
 * quoting rule. Values are written as typed unless they contain a semicolon or a closing brace;
 * then they are wrapped in braces, with each closing brace doubled. The variants slot covers the
 * protocol choice and two fixed-purpose strings. The masking rows pin down which names count as
 * password attributes and where a value ends.
 */
#include "app/connectionstring.h"
#include "support/testregistry.h"

#include <QTest>

using app::LoginFields;

class ConnectionStringTest : public QObject {
    Q_OBJECT

private slots:
    void build_data()
    {
        QTest::addColumn<LoginFields>("fields");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("expected");

        // LoginFields is brace-initialised as host, port, login and password, which land in Host,
        // Service, UID and PWD. Server and Protocol come from the builder itself.
        QTest::newRow("plain values stay as typed")
            << LoginFields{"vm01.example.com", "20532", "informix", "s3cret"} << "OrviaDirDb"
            << "Driver=IBM INFORMIX ODBC DRIVER;Host=vm01.example.com;Server=norlaxorvia;"
               "Service=20532;Protocol=onsoctcp;Database=OrviaDirDb;UID=informix;PWD=s3cret;"
               "DB_LOCALE=en_us.utf8;CLIENT_LOCALE=en_us.utf8";
        QTest::newRow("semicolon in the password is braced")
            << LoginFields{"10.0.0.5", "20532", "admin", "a;b"} << "orviadyndb"
            << "Driver=IBM INFORMIX ODBC DRIVER;Host=10.0.0.5;Server=norlaxorvia;"
               "Service=20532;Protocol=onsoctcp;Database=orviadyndb;UID=admin;PWD={a;b};"
               "DB_LOCALE=en_us.utf8;CLIENT_LOCALE=en_us.utf8";
        // Worked example: p{w}d contains a closing brace, so it is wrapped in braces and that
        // brace is doubled, giving {p{w}}d}. The opening brace stays single.
        QTest::newRow("closing brace is doubled inside braces")
            << LoginFields{"srv", "1", "user}x", "p{w}d"} << "db"
            << "Driver=IBM INFORMIX ODBC DRIVER;Host=srv;Server=norlaxorvia;Service=1;"
               "Protocol=onsoctcp;Database=db;UID={user}}x};PWD={p{w}}d};"
               "DB_LOCALE=en_us.utf8;CLIENT_LOCALE=en_us.utf8";
        // Quotes, equals signs and spaces pass through unbraced.
        QTest::newRow("other punctuation and spaces are not quoted")
            << LoginFields{"my host", "20532", "o'brien", "p=w'd \"x\""} << "db"
            << "Driver=IBM INFORMIX ODBC DRIVER;Host=my host;Server=norlaxorvia;Service=20532;"
               "Protocol=onsoctcp;Database=db;UID=o'brien;PWD=p=w'd \"x\";"
               "DB_LOCALE=en_us.utf8;CLIENT_LOCALE=en_us.utf8";
        // Default LoginFields and an empty database still yield every attribute, each with an
        // empty value.
        QTest::newRow("empty values")
            << LoginFields{} << ""
            << "Driver=IBM INFORMIX ODBC DRIVER;Host=;Server=norlaxorvia;Service=;"
               "Protocol=onsoctcp;Database=;UID=;PWD=;DB_LOCALE=en_us.utf8;"
               "CLIENT_LOCALE=en_us.utf8";
    }
    void build()
    {
        QFETCH(LoginFields, fields);
        QFETCH(QString, database);
        QFETCH(QString, expected);
        QCOMPARE(app::connectionString(fields, database), expected);
    }

    void variants()
    {
        const LoginFields fields{"srv", "20532", "informix", "pw"};
        // The protocol argument changes only the Protocol attribute; both locale attributes
        // remain.
        QCOMPARE(app::connectionString(fields, "orviadirdb", app::Protocol::Olsoctcp),
                 "Driver=IBM INFORMIX ODBC DRIVER;Host=srv;Server=norlaxorvia;Service=20532;"
                 "Protocol=olsoctcp;Database=orviadirdb;UID=informix;PWD=pw;"
                 "DB_LOCALE=en_us.utf8;CLIENT_LOCALE=en_us.utf8");
        // Both fixed-purpose strings use their own database and end after DB_LOCALE, with no
        // CLIENT_LOCALE. They differ from each other in database and protocol.
        QCOMPARE(app::mailboxDiscoveryConnectionString(fields),
                 "Driver=IBM INFORMIX ODBC DRIVER;Host=srv;Server=norlaxorvia;Service=20532;"
                 "Protocol=onsoctcp;Database=OrviaDirDB;UID=informix;PWD=pw;DB_LOCALE=en_us.utf8");
        QCOMPARE(app::referenceReportConnectionString(fields),
                 "Driver=IBM INFORMIX ODBC DRIVER;Host=srv;Server=norlaxorvia;Service=20532;"
                 "Protocol=olsoctcp;Database=orviambxdb1;UID=informix;PWD=pw;DB_LOCALE=en_us.utf8");
    }

    void maskPasswords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        // The value up to the next semicolon becomes eight asterisks, whatever its length.
        QTest::newRow("built string")
            << app::connectionString({"srv", "1", "me", "hunter2"}, "db")
            << "Driver=IBM INFORMIX ODBC DRIVER;Host=srv;Server=norlaxorvia;Service=1;"
               "Protocol=onsoctcp;Database=db;UID=me;PWD=********;DB_LOCALE=en_us.utf8;"
               "CLIENT_LOCALE=en_us.utf8";
        // A braced value is replaced whole, including its inner semicolon and doubled brace, so
        // masking follows the same brace rule as the builder. Locales::DatabaseOnly drops
        // CLIENT_LOCALE.
        QTest::newRow("braced password with semicolon and doubled brace")
            << app::connectionString({"srv", "1", "me", "a;b}c"}, "db", app::Protocol::Onsoctcp,
                                     app::Locales::DatabaseOnly)
            << "Driver=IBM INFORMIX ODBC DRIVER;Host=srv;Server=norlaxorvia;Service=1;"
               "Protocol=onsoctcp;Database=db;UID=me;PWD=********;DB_LOCALE=en_us.utf8";
        // Without a trailing semicolon the value runs to the end of the text, and the name keeps
        // its own case.
        QTest::newRow("password last, no trailing semicolon")
            << "UID=me;pwd=secret" << "UID=me;pwd=********";
        QTest::newRow("inside an error message")
            << "(error): 5 (failed) Using connection string=Host=x;PWD=topsecret;DB_LOCALE=y"
            << "(error): 5 (failed) Using connection string=Host=x;PWD=********;DB_LOCALE=y";
        // An empty value is masked too, so the output does not show that the password was empty.
        QTest::newRow("empty password is masked as well")
            << "UID=me;PWD=;X=1" << "UID=me;PWD=********;X=1";
        // A name that is only the tail of a longer name, like OLDPWD or mypassword, is not treated
        // as a password.
        QTest::newRow("a longer attribute name ending in PWD is not a password")
            << "OLDPWD=keep;PWD=drop" << "OLDPWD=keep;PWD=********";
        QTest::newRow("no password") << "Host=a;UID=b" << "Host=a;UID=b";
        // Blanks and tabs around the equals sign are kept. Trailing blanks before the semicolon go
        // with the value: 'PWD = secret ;' becomes 'PWD = ********;'.
        QTest::newRow("blank before the equals sign") << "UID=me;PWD =secret;X=1" << "UID=me;PWD =********;X=1";
        QTest::newRow("blanks on both sides") << "PWD = secret ;X=1" << "PWD = ********;X=1";
        // Both PWD and Password are recognised, in any mix of case.
        QTest::newRow("long name") << "UID=me;Password=secret" << "UID=me;Password=********";
        QTest::newRow("long name in capitals with blanks")
            << "PASSWORD\t=\tsecret;UID=me" << "PASSWORD\t=\t********;UID=me";
        QTest::newRow("mixed case") << "pWd=secret;UID=me" << "pWd=********;UID=me";
        // A blank before a braced value does not stop the brace rule, so {a;b}}c} is taken whole.
        QTest::newRow("braced after a blank") << "PWD= {a;b}}c};UID=me" << "PWD= ********;UID=me";
        // Every occurrence is masked, not only the first.
        QTest::newRow("two passwords in one text")
            << "first PWD=a;then password=b" << "first PWD=********;then password=********";
        QTest::newRow("a word ending in password is not one") << "mypassword=keep" << "mypassword=keep";
        // The name needs an equals sign after it to count, so prose that uses the word is left
        // alone.
        QTest::newRow("password in prose is left") << "Password incorrect" << "Password incorrect";
    }
    void maskPasswords()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(app::maskPasswords(text), expected);
    }
};

KASKEL_TEST(ConnectionStringTest)
#include "tst_connectionstring.moc"
