/*
 * Runs FetchServerVersionInfo and strPullConfigurationString against SQLite files. Each case
 * rebuilds server.db from its own SQL through the SQLite C API, then opens a db::Connection whose
 * connection string names the SQLite3 driver and that file. The version rows check the returned
 * message, the stored version text and the parsed revision. The configuration rows check the value
 * and an empty errorMessage, and one separate case covers a query that fails.
 */
#include "app/configurationvalue.h"
#include "app/orviaversion.h"
#include "platform/db/connection.h"
#include "platform/db/odbc/odbcdriver.h"
#include "support/testregistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

// The version and configuration lookups against a real ODBC driver (SQLite's)
// on a small database holding the two views they read.
class ServerQueriesTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    // One driver serves every connection the test opens.
    db::OdbcDriver driver_;

    QString path() const { return folder_.filePath("server.db"); }

    void createDatabase(const QString &sql)
    {
        // The old file is removed first, because sqlite3_open would reopen it and keep rows from
        // an earlier case.
        QFile::remove(path());
        sqlite3 *handle = nullptr;
        QCOMPARE(sqlite3_open(path().toUtf8().constData(), &handle), SQLITE_OK);
        char *error = nullptr;
        // sqlite3_exec runs the statements in the string one after another and stops at the first
        // error, leaving its text in error.
        const int result = sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, &error);
        // The text is copied before sqlite3_free releases the buffer. sqlite3_free accepts a null
        // pointer when there was no error.
        const QString message = error ? QString::fromUtf8(error) : QString();
        sqlite3_free(error);
        sqlite3_close(handle);
        QVERIFY2(result == SQLITE_OK, qPrintable(message));
    }

    void open(db::Connection &connection)
    {
        connection.open("Driver=SQLite3;Database=" + path());
    }

private slots:
    void fetchVersion_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("revision");

        const QString table = "CREATE TABLE vw_Schemainformation (product TEXT, IsCurrent INTEGER);";
        QTest::newRow("current version")
            << table + "INSERT INTO vw_Schemainformation VALUES ('8.5.0.1', 0), ('8.6.1.20ES5', 1);"
            << "" << "8.6.1.20ES5" << 20;
        // A missing view returns the fetch message and leaves the version text empty.
        QTest::newRow("no view")
            << "CREATE TABLE other (x);"
            << "Could not fetch version information from remote database" << "" << 0;
        // Two current rows are refused with the same message as no current row.
        QTest::newRow("two current rows")
            << table + "INSERT INTO vw_Schemainformation VALUES ('8.5.0.1', 1), ('8.6.1.2', 1);"
            << "Could not find current version information from remote database" << "" << 0;
        QTest::newRow("no current row")
            << table + "INSERT INTO vw_Schemainformation VALUES ('8.5.0.1', 0);"
            << "Could not find current version information from remote database" << "" << 0;
        // A current row with a bad version keeps its text but returns the parse message, and the
        // revision stays 0.
        QTest::newRow("three parts")
            << table + "INSERT INTO vw_Schemainformation VALUES ('9.0.1', 1);"
            << "Invalid version string pulled from database" << "9.0.1" << 0;
    }
    void fetchVersion()
    {
        QFETCH(QString, sql);
        QFETCH(QString, message);
        QFETCH(QString, version);
        QFETCH(int, revision);
        createDatabase(sql);
        db::Connection connection(driver_);
        open(connection);
        app::OrviaVersion record;
        QCOMPARE(record.FetchServerVersionInfo(connection), message);
        QCOMPARE(record.strServerVersion, version);
        QCOMPARE(int(record.iServerRevision), revision);
    }

    void closedConnectionReadsNothing()
    {
        // The connection is never opened, so the fetch returns no message and reads no version.
        db::Connection connection(driver_);
        app::OrviaVersion record;
        QCOMPARE(record.FetchServerVersionInfo(connection), QString());
        QVERIFY(record.strServerVersion.isEmpty());
    }

    void configurationValue_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");

        QTest::newRow("one row") << "System/Messaging/MaxLength" << "300";
        // A NULL value reads as an empty string, the same as no row or an empty name, and none of
        // these sets an error.
        QTest::newRow("null value") << "System/Empty" << "";
        QTest::newRow("no row") << "System/Missing" << "";
        QTest::newRow("empty name") << "" << "";
        // A name with quotes in it is found, so a quote does not break the lookup.
        QTest::newRow("quote in the name is found") << "System/O'Brien's" << "quoted";
        // Two matching rows still leave errorMessage empty. The complaint comes back as the value
        // itself.
        QTest::newRow("two rows")
            << "System/Twice"
            << "(error) more than one value found in vw_Configuration view for "
               "fullNodeName='System/Twice'";
    }
    void configurationValue()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        // Doubled quotes are SQLite's escape, so the stored name contains single quotes.
        createDatabase("CREATE TABLE vw_Configuration (FullName TEXT, Value TEXT);"
                       "INSERT INTO vw_Configuration VALUES"
                       " ('System/Messaging/MaxLength', '300'), ('System/Empty', NULL),"
                       " ('System/O''Brien''s', 'quoted'), ('System/Twice', 'a'),"
                       " ('System/Twice', 'b');");
        db::Connection connection(driver_);
        open(connection);
        const app::ConfigurationValue result = app::strPullConfigurationString(connection, name);
        QCOMPARE(result.value, value);
        QCOMPARE(result.errorMessage, QString());
    }

    void configurationFailureReported()
    {
        createDatabase("CREATE TABLE other (x);");
        db::Connection connection(driver_);
        open(connection);
        const app::ConfigurationValue result =
            app::strPullConfigurationString(connection, "System/Anything");
        QCOMPARE(result.value, QString());
        // The driver's text in the middle is not fixed, so only the start, the view name and the
        // ending are checked.
        QVERIFY2(result.errorMessage.startsWith("(error) ")
                     && result.errorMessage.contains("vw_Configuration")
                     && result.errorMessage.endsWith(
                         ") in procedure strPullConfigurationString of Form frmMain"),
                 qPrintable(result.errorMessage));
    }
};

KASKEL_TEST(ServerQueriesTest)
#include "tst_serverqueries.moc"
