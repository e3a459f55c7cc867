#include "gridfill.h"
#include "platform/db/connection.h"
#include "platform/db/odbc/odbcdriver.h"
#include "platform/db/recordset.h"
#include "support/strictcsv.h"
#include "support/testregistry.h"
#include "ui/grid/grid.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <optional>

// Text into the grid from a record set, and out of it as comma-separated text.
namespace {

using testing::gridTable;
using testing::readCsvStrictly;
using Table = testing::CsvTable;

class GridIoTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void csvRoundTrip_data();
    void csvRoundTrip();
    void csvExactBytes();
    void saveReplacesWholeOrFails();
    void bindFillsFromRecordset();
    void bindWithoutFixedRowOrColumn();

private:
    QTemporaryDir folder_;
    db::OdbcDriver driver_;
    std::unique_ptr<db::Connection> connection_;
};

void GridIoTest::initTestCase()
{
    QVERIFY(folder_.isValid());
    const QString file = folder_.filePath(QStringLiteral("binding.db"));
    sqlite3 *handle = nullptr;
    QCOMPARE(sqlite3_open(file.toUtf8().constData(), &handle), SQLITE_OK);
    const char *script = "create table systables (tabname varchar(40), tabid integer, note text);"
                         "insert into systables values ('vw_location', 101, null);"
                         "insert into systables values ('vw_user', 102, 'caf' || char(233));"
                         "insert into systables values ('vw_empty', 103, '');";
    const int created = sqlite3_exec(handle, script, nullptr, nullptr, nullptr);
    sqlite3_close(handle);
    QCOMPARE(created, SQLITE_OK);
    connection_ = std::make_unique<db::Connection>(driver_);
    connection_->setCursorLocation(db::CursorLocation::Client);
    connection_->open(QStringLiteral("Driver=SQLite3;Database=") + file);
    QVERIFY(connection_->isOpen());
}

void GridIoTest::csvRoundTrip_data()
{
    QTest::addColumn<QStringList>("cells");

    QTest::newRow("plain") << QStringList{"alpha", "beta"};
    QTest::newRow("comma") << QStringList{"a,b", ","};
    QTest::newRow("quotes") << QStringList{"say \"hi\"", "\""};
    QTest::newRow("line breaks") << QStringList{"one\r\ntwo", "lf\nonly", "cr\ronly"};
    QTest::newRow("empty cells") << QStringList{"", "", "x", ""};
    QTest::newRow("blanks kept") << QStringList{" lead", "trail "};
    QTest::newRow("everything at once") << QStringList{"\",\r\n\"", "caf\u00e9"};
}

void GridIoTest::csvRoundTrip()
{
    QFETCH(QStringList, cells);

    ui::Grid grid;
    grid.setCols(int(cells.size()));
    for (int col = 0; col < cells.size(); ++col)
        grid.setText(0, col, QStringLiteral("Head,%1").arg(col));
    grid.appendRow(cells);
    grid.appendRow(QStringList{}); // a row of nothing but empty cells
    grid.setColHidden(0, true);    // the whole grid is saved, hidden or not

    const QString file = folder_.filePath(QStringLiteral("roundtrip.csv"));
    QString error;
    QVERIFY2(grid.saveCsv(file, &error), qPrintable(error));
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const std::optional<Table> table = readCsvStrictly(saved.readAll());
    QVERIFY(table.has_value());
    QCOMPARE(*table, gridTable(grid));
}

void GridIoTest::csvExactBytes()
{
    ui::Grid grid;
    grid.setCols(3);
    grid.setText(0, 0, QStringLiteral("Name"));
    grid.setText(0, 1, QStringLiteral("Note"));
    grid.setText(0, 2, QStringLiteral("Id"));
    grid.appendRow(QStringList{"Ann", "a \"quoted\", text", "7"});
    grid.appendRow(QStringList{"", "", ""});
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(grid.writeCsv(buffer));
    QCOMPARE(buffer.data(), QByteArray("Name,Note,Id\r\nAnn,\"a \"\"quoted\"\", text\",7\r\n,,\r\n"));

    // A grid of a single column has no separators at all.
    ui::Grid narrow;
    narrow.setCols(1);
    narrow.appendRow(QStringList{"x"});
    QBuffer single;
    single.open(QIODevice::WriteOnly);
    QVERIFY(narrow.writeCsv(single));
    QCOMPARE(single.data(), QByteArray("\r\nx\r\n"));
}

void GridIoTest::saveReplacesWholeOrFails()
{
    ui::Grid grid;
    fillGrid(grid, 3, 2);
    const QString file = folder_.filePath(QStringLiteral("replaced.csv"));
    {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(10000, 'o'));
    }
    QVERIFY(grid.saveCsv(file));
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("Caption0,Caption1\r\nr1c0,r1c1\r\nr2c0,r2c1\r\n"));

    const QString nowhere = folder_.filePath(QStringLiteral("missing/folder/out.csv"));
    QString error;
    QVERIFY(!grid.saveCsv(nowhere, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(nowhere));
}

void GridIoTest::bindFillsFromRecordset()
{
    ui::Grid grid;
    grid.setFixedCols(1);
    fillGrid(grid, 10, 6); // whatever was there before goes

    db::Recordset recordset;
    recordset.open(QStringLiteral("select tabname, tabid, note from systables order by tabid"), *connection_);
    grid.bindRecordset(recordset);
    QVERIFY(grid.redraw());
    QCOMPARE(grid.rows(), 4);
    QCOMPARE(grid.cols(), 4);
    const Table expected{{"", "tabname", "tabid", "note"},
                         {"", "vw_location", "101", ""},
                         {"", "vw_user", "102", "caf\u00e9"},
                         {"", "vw_empty", "103", ""}};
    QCOMPARE(gridTable(grid), expected);
    QCOMPARE(grid.colIndex(QStringLiteral("TABID")), 2);
    QCOMPARE(grid.colKey(1), QStringLiteral("tabname"));

    // Binding again to a smaller result replaces the rows.
    recordset.close();
    recordset.open(QStringLiteral("select tabname, tabid from systables where tabid > 102"), *connection_);
    grid.bindRecordset(recordset);
    QCOMPARE(grid.rows(), 2);
    QCOMPARE(grid.cols(), 3);
    QCOMPARE(grid.text(1, 1), QStringLiteral("vw_empty"));
}

void GridIoTest::bindWithoutFixedRowOrColumn()
{
    ui::Grid grid;
    grid.setFixedRows(0);
    db::Recordset recordset;
    recordset.open(QStringLiteral("select tabname, tabid from systables order by tabname"), *connection_);
    grid.bindRecordset(recordset);
    // The records start at row 0; the names are still the keys.
    QCOMPARE(grid.rows(), 3);
    QCOMPARE(grid.text(0, 0), QStringLiteral("vw_empty"));
    QCOMPARE(grid.text(2, 1), QStringLiteral("102"));
    QCOMPARE(grid.colIndex(QStringLiteral("TabName")), 0);
}

} // namespace

KASKEL_TEST(GridIoTest)

#include "tst_gridio.moc"
