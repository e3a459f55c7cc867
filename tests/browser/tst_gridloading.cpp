/*
 * Checks browser::LoadGridFromRecordset, which fills a ui::Grid from an open db::Recordset. Row 0
 * takes the field names as captions and column keys, each record follows in its own row, and the
 * grid is resized to fit, dropping what it held before. The data-driven cells case fixes the text
 * each kind of value becomes. The other slots cover key lookup, reloading over a larger grid, an
 * empty result, a null or closed recordset, a server-side cursor, fixed leading columns and a grid
 * with no caption row. Every slot reads from one SQLite fixture made in initTestCase.
 */
#include "browser/windows/gridloading.h"
#include "platform/db/recordset.h"
#include "sqlitefixture.h"
#include "support/testregistry.h"
#include "ui/grid/grid.h"

#include <QTest>

namespace {

class GridLoadingTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cells_data();
    void cells();
    void captionsAndKeys();
    void reloadReplacesRows();
    void emptyResultLeavesCaptions();
    void closedOrMissingLeavesGridAlone();
    void serverSideRecordsetLoads();
    void fixedColumnsStayInFront();
    void withoutCaptionRow();

private:
    // Made once and shared, so the slots only read from it.
    std::unique_ptr<SqliteFixture> fixture_;
};

const QString query =
    QStringLiteral("select id, name, notes, created, picture, amount from items order by id");

void GridLoadingTest::initTestCase()
{
    fixture_ = std::make_unique<SqliteFixture>();
    QVERIFY(fixture_->isValid());
}

void GridLoadingTest::cells_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("expected");

    // Dates appear in the grid's colon-and-dash form, such as 2009-03-04:13-45-07, and the picture
    // column shows the {binary} marker instead of data.
    QTest::newRow("values of every kind")
        << 1
        << QStringList{"1", "first", "line one\r\nline two", "2009-03-04:13-45-07", "{binary}",
                       "1.5"};
    // Null fields become empty cells, but the picture column still shows {binary}.
    QTest::newRow("nulls are empty, binary still marked")
        << 2 << QStringList{"2", "", "", "", "{binary}", ""};
    // Unlike GetFieldText, the name that is garbled in storage comes out repaired here, and the
    // notes keep their leading tab.
    QTest::newRow("garbled text repaired, long text as stored")
        << 3
        << QStringList{"3", "caf\u00e9", "\ttabbed", "1999-12-31:23-59-59", "{binary}", "-2"};
    QTest::newRow("empty long text, fractional number")
        << 4 << QStringList{"4", "x", "", "2024-02-29:00-00-00", "{binary}", "0.1"};
}

void GridLoadingTest::cells()
{
    QFETCH(int, row);
    QFETCH(QStringList, expected);

    db::Recordset recordset;
    recordset.open(query, fixture_->connection());
    ui::Grid grid;
    browser::LoadGridFromRecordset(grid, &recordset);

    // The row count is the number of records plus one caption row.
    QCOMPARE(grid.rows(), SqliteFixture::rowCount + 1);
    QStringList actual;
    for (int col = 0; col < grid.cols(); ++col)
        actual += grid.text(row, col);
    QCOMPARE(actual, expected);
    // The grid's redraw state must read true once loading is done.
    QVERIFY(grid.redraw());
}

void GridLoadingTest::captionsAndKeys()
{
    db::Recordset recordset;
    // The column aliases become captions exactly as spelled.
    recordset.open(QStringLiteral("select id as ObjectID, name as Alias from items"),
                   fixture_->connection());
    ui::Grid grid;
    browser::LoadGridFromRecordset(grid, &recordset);

    QCOMPARE(grid.cols(), 2);
    QCOMPARE(grid.text(0, 0), QStringLiteral("ObjectID"));
    QCOMPARE(grid.text(0, 1), QStringLiteral("Alias"));
    QCOMPARE(grid.colKey(1), QStringLiteral("Alias"));
    // Key lookup ignores letter case: "objectid" finds the column keyed "ObjectID".
    QCOMPARE(grid.colIndex(QStringLiteral("objectid")), 0);
}

void GridLoadingTest::reloadReplacesRows()
{
    ui::Grid grid;
    // The grid starts larger than the result and holds stale text, to show that loading shrinks it
    // and clears it.
    grid.setCols(8);
    grid.setRows(20);
    grid.setText(10, 7, QStringLiteral("left over"));

    db::Recordset recordset;
    recordset.open(QStringLiteral("select name from items where id = 4"), fixture_->connection());
    browser::LoadGridFromRecordset(grid, &recordset);

    // One record plus the caption row gives 2 rows, and the single field gives 1 column.
    QCOMPARE(grid.rows(), 2);
    QCOMPARE(grid.cols(), 1);
    QCOMPARE(grid.text(1, 0), QStringLiteral("x"));
    // Cell 10,7 lies outside the new size and reads empty, so the old text is gone.
    QCOMPARE(grid.text(10, 7), QString());
}

void GridLoadingTest::emptyResultLeavesCaptions()
{
    db::Recordset recordset;
    // "limit 0" returns no records, yet the captions still come from the field list.
    recordset.open(query + QStringLiteral(" limit 0"), fixture_->connection());
    ui::Grid grid;
    browser::LoadGridFromRecordset(grid, &recordset);
    QCOMPARE(grid.rows(), 1);
    QCOMPARE(grid.cols(), 6);
    QCOMPARE(grid.text(0, 5), QStringLiteral("amount"));
}

void GridLoadingTest::closedOrMissingLeavesGridAlone()
{
    ui::Grid grid;
    grid.setCols(2);
    grid.setRows(3);
    grid.setText(2, 1, QStringLiteral("kept"));

    // Both a null pointer and a recordset that was never opened leave the grid's size and text as
    // they were.
    browser::LoadGridFromRecordset(grid, nullptr);
    db::Recordset closed;
    browser::LoadGridFromRecordset(grid, &closed);

    QCOMPARE(grid.rows(), 3);
    QCOMPARE(grid.text(2, 1), QStringLiteral("kept"));
}

void GridLoadingTest::serverSideRecordsetLoads()
{
    db::Recordset recordset;
    // The same query through a server-side cursor must still load every record; x in the last row
    // shows the read reached the end.
    recordset.open(query, fixture_->connection(), db::CursorLocation::Server);
    ui::Grid grid;
    browser::LoadGridFromRecordset(grid, &recordset);
    QCOMPARE(grid.rows(), SqliteFixture::rowCount + 1);
    QCOMPARE(grid.text(SqliteFixture::rowCount, 1), QStringLiteral("x"));
}

void GridLoadingTest::fixedColumnsStayInFront()
{
    ui::Grid grid;
    // One fixed column is set before loading; it stays in front as a blank column, and the data
    // columns start at 1.
    grid.setFixedCols(1);
    grid.setCols(6);
    grid.setRows(10);
    grid.setText(0, 0, QStringLiteral("old caption"));

    db::Recordset recordset;
    recordset.open(QStringLiteral("select id, name from items where id <= 2 order by id"),
                   fixture_->connection());
    browser::LoadGridFromRecordset(grid, &recordset);

    // 2 records plus the caption row give 3 rows, and 1 fixed column plus 2 fields give 3 columns.
    QCOMPARE(grid.rows(), 3);
    QCOMPARE(grid.cols(), 3);
    // The old caption over the fixed column goes with the rest.
    QCOMPARE(grid.text(0, 0), QString());
    QCOMPARE(grid.text(0, 1), QStringLiteral("id"));
    QCOMPARE(grid.text(2, 1), QStringLiteral("2"));
    QCOMPARE(grid.text(1, 2), QStringLiteral("first"));
    QCOMPARE(grid.text(1, 0), QString());
    // The keys shift along with the data, so "NAME" finds column 2 instead of 1.
    QCOMPARE(grid.colIndex(QStringLiteral("NAME")), 2);
}

void GridLoadingTest::withoutCaptionRow()
{
    ui::Grid grid;
    // With no fixed rows there is no caption row.
    grid.setFixedRows(0);
    db::Recordset recordset;
    recordset.open(QStringLiteral("select name, id from items where id <= 2 order by id"),
                   fixture_->connection());
    browser::LoadGridFromRecordset(grid, &recordset);

    // The records start at row 0; the names are still the keys.
    QCOMPARE(grid.rows(), 2);
    QCOMPARE(grid.text(0, 0), QStringLiteral("first"));
    QCOMPARE(grid.text(1, 1), QStringLiteral("2"));
    // The column keys are still set even though no captions are shown.
    QCOMPARE(grid.colIndex(QStringLiteral("Id")), 1);
}

} // namespace

KASKEL_TEST(GridLoadingTest)
#include "tst_gridloading.moc"
