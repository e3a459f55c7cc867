/*
 * Checks querytools::MemberLists, which builds from a database connection a sorted list of table
 * and view names and, for each, its column names. One test reads the window fixture's demo
 * database. Another reads a small SQLite catalogue made on the spot and opened through the ODBC
 * driver. The last uses a connection that was never opened.
 */
#include "app/connectionstring.h"
#include "platform/db/connection.h"
#include "platform/db/odbc/odbcdriver.h"
#include "querytools/memberlists.h"
#include "support/testregistry.h"
#include "support/windowfixture.h"

#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

namespace {

class MemberListsTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void tablesAndTheirColumns();
    void tableWithoutColumnsHasAnEmptyList();
    void closedConnectionEndsTheBuild();

private:
    WindowFixture fixture_;
    // Opened once in initTestCase with the demo login against orviadirdb.
    std::unique_ptr<db::Connection> connection_;
};

void MemberListsTest::initTestCase()
{
    connection_ = std::make_unique<db::Connection>(fixture_.session().driver);
    connection_->open(app::connectionString(WindowFixture::demoLogin(), QStringLiteral("orviadirdb")));
}

void MemberListsTest::tablesAndTheirColumns()
{
    querytools::MemberLists lists;
    QCOMPARE(lists.build(*connection_), std::nullopt);
    const QStringList tables = lists.tables();
    // More than fifty names, each starting with vw_ or tbl_. System tables such as systables are
    // left out.
    QVERIFY(tables.size() > 50);
    for (const QString &name : tables)
        QVERIFY2(name.startsWith(QLatin1String("vw_")) || name.startsWith(QLatin1String("tbl_")), qPrintable(name));
    QVERIFY(std::is_sorted(tables.begin(), tables.end()));
    QVERIFY(!tables.contains(QStringLiteral("systables")));

    // Lookup ignores case and surrounding blanks, so " TBL_LOCATION " finds its table.
    const std::optional<QStringList> columns = lists.columns(QStringLiteral(" TBL_LOCATION "));
    QVERIFY(columns);
    QVERIFY(columns->contains(QStringLiteral("objectid"), Qt::CaseInsensitive));
    QVERIFY(columns->contains(QStringLiteral("displayname"), Qt::CaseInsensitive));
    // A name outside the list gives no value at all, unlike a listed table without columns.
    QVERIFY(!lists.columns(QStringLiteral("systables")));
    QVERIFY(!lists.columns(QStringLiteral("nosuchtable")));
}

void MemberListsTest::tableWithoutColumnsHasAnEmptyList()
{
    // A catalogue of our own, read through the ODBC driver manager.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("catalogue.db"));
    sqlite3 *handle = nullptr;
    QCOMPARE(sqlite3_open(file.toUtf8().constData(), &handle), SQLITE_OK);
    // The rows are chosen so that tblx matches through the wildcard, tb is too short to match, and
    // systables is left out. The column orphan has a tabid that no table uses.
    const char *setup = "create table systables (tabname varchar(128), tabid integer);"
                        "create table syscolumns (colname varchar(128), tabid integer);"
                        "insert into systables values ('tbl_b', 101), ('vw_a', 102), ('tbl_empty', 103),"
                        " ('systables', 1), ('tblx', 104), ('tb', 105);"
                        "insert into syscolumns values ('zeta', 101), ('alpha', 101), ('mid', 102),"
                        " ('tabname', 1), ('orphan', 999);";
    QCOMPARE(sqlite3_exec(handle, setup, nullptr, nullptr, nullptr), SQLITE_OK);
    // The file is closed before the ODBC driver opens it.
    sqlite3_close(handle);

    db::OdbcDriver driver;
    db::Connection connection(driver);
    connection.open(QStringLiteral("Driver=SQLite3;Database=") + file);
    querytools::MemberLists lists;
    QCOMPARE(lists.build(connection), std::nullopt);
    // The underscore is the catalogue query's wildcard, as the server reads it.
    QCOMPARE(lists.tables(), (QStringList{"tbl_b", "tbl_empty", "tblx", "vw_a"}));
    // Columns come back sorted: zeta was inserted before alpha.
    QCOMPARE(lists.columns(QStringLiteral("tbl_b")), (QStringList{"alpha", "zeta"}));
    QCOMPARE(lists.columns(QStringLiteral("vw_a")), QStringList{QStringLiteral("mid")});
    // A listed table with no columns gives an empty list, not a missing value.
    QCOMPARE(lists.columns(QStringLiteral("tbl_empty")), QStringList());
    QVERIFY(!lists.columns(QStringLiteral("tb")));
}

void MemberListsTest::closedConnectionEndsTheBuild()
{
    db::Connection closed(fixture_.session().driver);
    querytools::MemberLists lists;
    // Success is nullopt, so a value here means the build failed on the closed connection. The
    // lists stay empty.
    QVERIFY(lists.build(closed).has_value());
    QVERIFY(lists.tables().isEmpty());
}

} // namespace

KASKEL_TEST(MemberListsTest)
#include "tst_memberlists.moc"
