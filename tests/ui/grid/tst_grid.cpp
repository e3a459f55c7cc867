/*
 * Tests ui::Grid, a grid of text cells addressed by row and column and shown through an inner
 * QTableView named gridScrollingView. By default row 0 is the caption row, hidden as a model row
 * and shown as the horizontal header. The cases write, read, resize and sort cells and check that
 * marks, formats, hidden state and the current cell stay with their rows. setRedraw(false) is used
 * to batch changes, which the model then announces as one reset when redraw is switched back on.
 * Current-cell changes are expected to send rowColChange only when the current cell is set or the
 * user moves, not when a resize pulls it back.
 */
#include "gridfill.h"
#include "support/testregistry.h"
#include "ui/grid/grid.h"

#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace {

// Looks up the inner view by object name; the tests reach both the model and the view through it.
QTableView *scrollingView(ui::Grid &grid)
{
    return grid.findChild<QTableView *>(QStringLiteral("gridScrollingView"));
}

// Column 0 of every data row.
QStringList firstColumn(const ui::Grid &grid)
{
    // Starts below the fixed rows, so the caption row is left out.
    QStringList texts;
    for (int row = grid.fixedRows(); row < grid.rows(); ++row)
        texts << grid.text(row, 0);
    return texts;
}

class GridTest final : public QObject {
    Q_OBJECT

private slots:
    void textRoundTrip_data();
    void sortRows_data();
    void sortRows();
    void sortingMovesWholeRows();
    void textRoundTrip();
    void captionRowIsTheHeader();
    void withoutFixedRowRowZeroIsData();
    void emptyingKeepsOnlyTheCaption();
    void rowsAddedAtTheEnd();
    void keysIgnoreCase_data();
    void keysIgnoreCase();
    void hiddenColumns();
    void rowVisibility();
    void checkAndFormatting();
    void redrawOffHoldsBackSignals();
    void currentCell();
    void currentCellSettlesSilently();
    void topRowAndLeftColumn();
    void autoSizeMeasuresASample();
};

void GridTest::textRoundTrip_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // fillGrid makes 4 rows by 3 columns, so rows 0 to 3 and columns 0 to 2 exist, with row 0 as
    // the caption.
    QTest::newRow("plain") << 2 << 1 << "Alice" << "Alice";
    QTest::newRow("accented and beyond Latin-1") << 1 << 0 << "caf\u00e9 \u4e2d\u6587" << "caf\u00e9 \u4e2d\u6587";
    QTest::newRow("line breaks kept") << 3 << 2 << "one\r\ntwo" << "one\r\ntwo";
    QTest::newRow("caption cell") << 0 << 2 << "Name" << "Name";
    QTest::newRow("emptied") << 2 << 2 << "" << "";
    // Writes outside the grid are dropped, and reads there return an empty string; row 4 is one
    // past the last.
    QTest::newRow("row outside ignored") << 4 << 0 << "lost" << "";
    QTest::newRow("column outside ignored") << 1 << 3 << "lost" << "";
    QTest::newRow("negative ignored") << -1 << 0 << "lost" << "";
}

void GridTest::textRoundTrip()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    ui::Grid grid;
    fillGrid(grid, 4, 3);
    grid.setText(row, col, text);
    QCOMPARE(grid.text(row, col), expected);
    // textUtf8 gives the same cell as UTF-8 bytes, so both reads must agree.
    QCOMPARE(grid.textUtf8(row, col).toByteArray(), expected.toUtf8());
    // The neighbours are untouched.
    if (row >= 1 && row < 4 && col >= 0 && col + 1 < 3)
        QCOMPARE(grid.text(row, col + 1), QStringLiteral("r%1c%2").arg(row).arg(col + 1));
    // No write, valid or not, changes the grid's size.
    QCOMPARE(grid.rows(), 4);
    QCOMPARE(grid.cols(), 3);
}

void GridTest::captionRowIsTheHeader()
{
    ui::Grid grid;
    fillGrid(grid, 5, 3);
    QTableView *view = scrollingView(grid);
    QCOMPARE(grid.fixedRows(), 1);
    // The caption row's texts serve as the model's horizontal header data.
    QCOMPARE(view->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Caption1"));
    // Model row 0 is the caption and is hidden, so the view starts at the first data row.
    QVERIFY(view->isRowHidden(0));
    QVERIFY(!view->isRowHidden(1));
    QVERIFY(!view->horizontalHeader()->isHidden());

    // A caption set later reaches the header at once.
    grid.setText(0, 1, QStringLiteral("Renamed"));
    QCOMPARE(view->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Renamed"));
    // rowAt(0) gives the row at the top pixel, which is row 1 because row 0 is hidden.
    QCOMPARE(view->rowAt(0), 1);
}

void GridTest::withoutFixedRowRowZeroIsData()
{
    ui::Grid grid;
    fillGrid(grid, 5, 3);
    // With no fixed rows the caption cells become ordinary data, and the header is hidden.
    grid.setFixedRows(0);
    QTableView *view = scrollingView(grid);
    QVERIFY(!view->isRowHidden(0));
    QVERIFY(view->horizontalHeader()->isHidden());
    QCOMPARE(view->rowAt(0), 0);
    QCOMPARE(grid.text(0, 0), QStringLiteral("Caption0"));
}

void GridTest::emptyingKeepsOnlyTheCaption()
{
    ui::Grid grid;
    fillGrid(grid, 50, 4);
    // Keeping one row keeps only the caption, and the current row becomes -1 because no data row
    // is left.
    grid.setRows(1);
    QCOMPARE(grid.rows(), 1);
    QCOMPARE(grid.text(0, 3), QStringLiteral("Caption3"));
    QCOMPARE(scrollingView(grid)->model()->rowCount(), 1);
    QCOMPARE(grid.row(), -1);

    // Rows that come back are empty.
    grid.setRows(3);
    QCOMPARE(grid.text(1, 0), QString());
    QCOMPARE(grid.text(2, 3), QString());
}

void GridTest::rowsAddedAtTheEnd()
{
    ui::Grid grid;
    fillGrid(grid, 3, 3);
    // addRow appends one empty row.
    grid.addRow();
    QCOMPARE(grid.rows(), 4);
    QCOMPARE(grid.text(3, 0), QString());
    grid.setText(3, 1, QStringLiteral("filled"));
    // A short list leaves the rest of the row empty, and a long one loses its extra cells.
    grid.appendRow(QStringList{QStringLiteral("a"), QStringLiteral("b")});
    grid.appendRow(QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    QCOMPARE(grid.rows(), 6);
    QCOMPARE(grid.text(3, 1), QStringLiteral("filled"));
    QCOMPARE(grid.text(4, 1), QStringLiteral("b"));
    QCOMPARE(grid.text(4, 2), QString());
    QCOMPARE(grid.text(5, 2), QStringLiteral("3"));
    QCOMPARE(grid.text(2, 2), QStringLiteral("r2c2"));
    // With redraw on, the model follows each append at once.
    QCOMPARE(scrollingView(grid)->model()->rowCount(), 6);
}

void GridTest::keysIgnoreCase_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("expected");

    // Keys match whatever their case, but nothing is trimmed.
    QTest::newRow("as set") << "Key" << 1;
    QTest::newRow("lower case") << "key" << 1;
    QTest::newRow("upper case") << "OBJECTID" << 2;
    QTest::newRow("blank is part of the key") << "Key " << -1;
    QTest::newRow("unknown") << "Alias" << -1;
    // An empty key finds nothing, not even column 3, whose key was cleared.
    QTest::newRow("empty matches no keyless column") << "" << -1;
}

void GridTest::keysIgnoreCase()
{
    QFETCH(QString, key);
    QFETCH(int, expected);

    ui::Grid grid;
    fillGrid(grid, 2, 4);
    grid.setColKey(0, QStringLiteral("Name"));
    grid.setColKey(1, QStringLiteral("Key"));
    grid.setColKey(2, QStringLiteral("ObjectId"));
    grid.setColKey(3, QStringLiteral("Other"));
    grid.setColKey(3, QString()); // a key can be taken away again
    QCOMPARE(grid.colIndex(key), expected);
    // colKey returns the key with the case it was set in.
    QCOMPARE(grid.colKey(1), QStringLiteral("Key"));
}

void GridTest::hiddenColumns()
{
    ui::Grid grid;
    fillGrid(grid, 3, 3);
    grid.setColHidden(2, true);
    QVERIFY(grid.isColHidden(2));
    QVERIFY(scrollingView(grid)->isColumnHidden(2));
    // Hiding a column keeps its text.
    QCOMPARE(grid.text(1, 2), QStringLiteral("r1c2"));

    // Hidden state survives a refill with redraw off.
    fillGrid(grid, 4, 3);
    QVERIFY(scrollingView(grid)->isColumnHidden(2));
    grid.setColHidden(2, false);
    QVERIFY(!scrollingView(grid)->isColumnHidden(2));
}

void GridTest::rowVisibility()
{
    ui::Grid grid;
    fillGrid(grid, 6, 2);
    grid.setRowHidden(3, true);
    QVERIFY(!grid.isRowVisible(3));
    QVERIFY(scrollingView(grid)->isRowHidden(3));
    QVERIFY(grid.isRowVisible(0)); // the caption row is exported like any row
    QVERIFY(grid.isRowVisible(5));
    // Rows outside the grid count as not visible.
    QVERIFY(!grid.isRowVisible(6));
    QVERIFY(!grid.isRowVisible(-1));

    // A hidden row that goes away does not hide the row that later takes its place.
    grid.setRows(3);
    grid.setRows(6);
    QVERIFY(grid.isRowVisible(3));
    QVERIFY(!scrollingView(grid)->isRowHidden(3));
}

void GridTest::checkAndFormatting()
{
    ui::Grid grid;
    fillGrid(grid, 4, 3);
    QAbstractItemModel *model = scrollingView(grid)->model();
    // A fresh cell has no check mark, and the model gives no check-state data for it.
    QCOMPARE(grid.check(1, 2), ui::Grid::Check::None);
    QVERIFY(!model->data(model->index(1, 2), Qt::CheckStateRole).isValid());

    // Checked and Unchecked are both marks; only None leaves CheckStateRole empty.
    grid.setCheck(1, 2, ui::Grid::Check::Checked);
    grid.setCheck(2, 2, ui::Grid::Check::Unchecked);
    QCOMPARE(grid.check(1, 2), ui::Grid::Check::Checked);
    QCOMPARE(grid.check(2, 2), ui::Grid::Check::Unchecked);
    QCOMPARE(model->data(model->index(1, 2), Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(model->data(model->index(2, 2), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));

    grid.setBold(3, 0, true);
    grid.setShaded(3, 0, true);
    grid.setShaded(3, 1, true);
    QVERIFY(grid.isBold(3, 0));
    QVERIFY(!grid.isBold(3, 1));
    // Bold reaches the view as a bold font in FontRole and shading as a BackgroundRole value;
    // unshaded cells have none.
    QVERIFY(model->data(model->index(3, 0), Qt::FontRole).value<QFont>().bold());
    QVERIFY(model->data(model->index(3, 1), Qt::BackgroundRole).isValid());
    QVERIFY(!model->data(model->index(2, 1), Qt::BackgroundRole).isValid());

    // Formats are cell state, not text: clearing the text keeps them, and
    // cells that go away take their formats with them.
    grid.setText(3, 0, QString());
    QVERIFY(grid.isBold(3, 0));
    grid.setShaded(3, 1, false);
    QVERIFY(!grid.isShaded(3, 1));
    // Keeping two rows drops rows 2 and 3, so after regrowth their bold and check are gone, while
    // row 1 keeps its check.
    grid.setRows(2);
    grid.setRows(4);
    QVERIFY(!grid.isBold(3, 0));
    QCOMPARE(grid.check(2, 2), ui::Grid::Check::None);
    QCOMPARE(grid.check(1, 2), ui::Grid::Check::Checked);
}

void GridTest::redrawOffHoldsBackSignals()
{
    ui::Grid grid;
    fillGrid(grid, 3, 3);
    QAbstractItemModel *model = scrollingView(grid)->model();
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);

    // With redraw off, 200 rows are added, written and made bold without a single model signal.
    grid.setRedraw(false);
    for (int row = 0; row < 200; ++row) {
        grid.addRow();
        grid.setText(grid.rows() - 1, 1, QStringLiteral("bulk"));
        grid.setBold(grid.rows() - 1, 0, true);
    }
    QCOMPARE(changed.count(), 0);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(reset.count(), 0);
    grid.setRedraw(true);
    // Switching redraw back on announces all of it as one model reset.
    QCOMPARE(reset.count(), 1);
    // 3 filled rows plus 200 added rows.
    QCOMPARE(model->rowCount(), 203);
    QCOMPARE(scrollingView(grid)->verticalHeader()->count(), 203);
    QVERIFY(scrollingView(grid)->isRowHidden(0)); // still the header after the reset

    // With redraw on, each change is announced as it happens.
    grid.setText(1, 1, QStringLiteral("live"));
    QCOMPARE(changed.count(), 1);
    grid.addRow();
    QCOMPARE(inserted.count(), 1);
    // Switching on when nothing changed does not rebuild the views.
    grid.setRedraw(false);
    grid.setRedraw(true);
    QCOMPARE(reset.count(), 1);
}

void GridTest::currentCell()
{
    ui::Grid grid;
    grid.resize(400, 200);
    // 1000 rows in a 200-pixel-high grid, so row 500 starts out of view.
    fillGrid(grid, 1000, 4);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QSignalSpy rowColChange(&grid, &ui::Grid::rowColChange);

    QCOMPARE(grid.row(), 1); // the first data cell is current after a fill
    QCOMPARE(grid.col(), 0);
    // Setting the first cell during the fill sends no signal.
    QCOMPARE(rowColChange.count(), 0);

    grid.setCurrentCell(500, 3);
    QCOMPARE(grid.row(), 500);
    QCOMPARE(grid.col(), 3);
    QCOMPARE(rowColChange.count(), 1);
    QTableView *view = scrollingView(grid);
    QCOMPARE(view->currentIndex().row(), 500);
    QCOMPARE(view->currentIndex().column(), 3);
    QVERIFY(!grid.cellRect(500, 3).isEmpty()); // scrolled into view
    // Row 1 has scrolled out, so its rect is empty.
    QVERIFY(grid.cellRect(1, 3).isEmpty());

    grid.setRow(500); // no change, no signal
    QCOMPARE(rowColChange.count(), 1);
    grid.setCol(1);
    QCOMPARE(grid.col(), 1);
    QCOMPARE(rowColChange.count(), 2);
    grid.setCurrentCell(1000, 0); // outside: ignored
    // A negative column is ignored as well, so row 500 stays current.
    grid.setCurrentCell(2, -1);
    QCOMPARE(grid.row(), 500);
    QCOMPARE(rowColChange.count(), 2);

    // Moves by the user are announced too.
    view->setFocus();
    // A Down key in the view moves one row and is reported like a call.
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(grid.row(), 501);
    QCOMPARE(rowColChange.count(), 3);
}

void GridTest::currentCellSettlesSilently()
{
    ui::Grid grid;
    fillGrid(grid, 20, 3);
    grid.setCurrentCell(15, 2);
    QSignalSpy rowColChange(&grid, &ui::Grid::rowColChange);

    // Dropping the current row moves the current cell to the new last row, 9, without a signal;
    // the same holds for columns and for emptying to -1.
    grid.setRows(10);
    QCOMPARE(grid.row(), 9);
    grid.setCols(2);
    QCOMPARE(grid.col(), 1);
    grid.setRows(1);
    QCOMPARE(grid.row(), -1);
    // The first data row to appear becomes current at column 0, again silently.
    grid.addRow();
    QCOMPARE(grid.row(), 1);
    QCOMPARE(grid.col(), 0);
    QCOMPARE(rowColChange.count(), 0);
}

void GridTest::topRowAndLeftColumn()
{
    ui::Grid grid;
    grid.resize(300, 200);
    fillGrid(grid, 1000, 20);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // The first data row is at the top because the caption row is hidden.
    QCOMPARE(grid.topRow(), 1);
    QCOMPARE(grid.leftCol(), 0);

    grid.setTopRow(700);
    QCOMPARE(grid.topRow(), 700);
    grid.setLeftCol(12);
    QCOMPARE(grid.leftCol(), 12);
    // The sideways scroll must not change the top row.
    QCOMPARE(grid.topRow(), 700); // sideways scrolling leaves the rows alone

    // Asked for while redraw is off, done once it is back on.
    grid.setRedraw(false);
    grid.setTopRow(40);
    grid.setRedraw(true);
    QCOMPARE(grid.topRow(), 40);
    QCOMPARE(grid.leftCol(), 12);
}

void GridTest::autoSizeMeasuresASample()
{
    ui::Grid grid;
    grid.resize(400, 300);
    grid.setRedraw(false);
    grid.setCols(3);
    // 100001 rows are the caption plus 100000 data rows, written with redraw off so no signal is
    // sent per cell.
    grid.setRows(100001);
    for (int row = 1; row < 100001; ++row)
        grid.setText(row, 0, QStringLiteral("short"));
    grid.setText(0, 0, QStringLiteral("Id"));
    grid.setText(0, 2, QStringLiteral("A caption much longer than its cells"));
    // The last row gets a 5000-character text that lies outside the rows autoSize samples.
    grid.setText(100000, 0, QString(5000, QLatin1Char('W')));
    grid.setText(3, 1, QString(60, QLatin1Char('W')));
    grid.setText(4, 1, QStringLiteral("x"));
    grid.setRedraw(true);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    // Sizes columns 0 through 2.
    grid.autoSize(0, 2);
    const QFontMetrics metrics(scrollingView(grid)->font());
    // The huge text far down is not measured; the long one near the top is.
    QVERIFY2(grid.colWidth(0) < metrics.horizontalAdvance(QStringLiteral("short")) * 3,
             qPrintable(QString::number(grid.colWidth(0))));
    QVERIFY(grid.colWidth(0) >= metrics.horizontalAdvance(QStringLiteral("short")));
    // Row 3 is near the top and inside the sample, and column 2 shows that the caption is measured
    // as well.
    QVERIFY(grid.colWidth(1) >= metrics.horizontalAdvance(QString(60, QLatin1Char('W'))));
    QVERIFY(grid.colWidth(2) >= metrics.horizontalAdvance(QStringLiteral("A caption much longer than its cells")));
    // The width is applied to the view's column too.
    QCOMPARE(scrollingView(grid)->columnWidth(1), grid.colWidth(1));

    // Rows in view count as part of the sample.
    grid.setTopRow(99990);
    grid.autoSize(0, 0);
    // With row 99990 on top the last row is in view, so column 0 must now be at least as wide as
    // 1000 W's.
    QVERIFY(grid.colWidth(0) >= metrics.horizontalAdvance(QString(1000, QLatin1Char('W'))));
}

void GridTest::sortRows_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QStringList>("expected");
    // Numbers compare by value, so "9" comes before "10" and "-1.5" first.
    QTest::newRow("numbers by value, not by text")
        << QStringList{"10", "9", "-1.5", "100"} << false << QStringList{"-1.5", "9", "10", "100"};
    // Empty cells sort first, then numbers, then text ignoring case.
    QTest::newRow("empty, then numbers, then text in any case")
        << QStringList{"beta", "2", "", "Alpha", "1"} << false
        << QStringList{"", "1", "2", "Alpha", "beta"};
    // Descending order ignores case too: C, then b, then a.
    QTest::newRow("descending") << QStringList{"b", "C", "a"} << true << QStringList{"C", "b", "a"};
    // Timestamps in this format sort from earliest to latest.
    QTest::newRow("dates as the grid writes them")
        << QStringList{"2009-03-04:13-45-07", "2008-12-31:23-59-59"} << false
        << QStringList{"2008-12-31:23-59-59", "2009-03-04:13-45-07"};
}

void GridTest::sortRows()
{
    QFETCH(QStringList, cells);
    QFETCH(bool, descending);
    QFETCH(QStringList, expected);
    ui::Grid grid;
    grid.setCols(1);
    grid.setText(0, 0, QStringLiteral("Caption"));
    for (const QString &cell : cells)
        grid.appendRow(QStringList{cell});
    grid.sortRows(0, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    QCOMPARE(firstColumn(grid), expected);
    // The caption row stays in place through the sort.
    QCOMPARE(grid.text(0, 0), QStringLiteral("Caption"));
    // sortCol reports the column last sorted on.
    QCOMPARE(grid.sortCol(), 0);
}

void GridTest::sortingMovesWholeRows()
{
    ui::Grid grid;
    grid.setCols(3);
    grid.setFrozenCols(1);
    for (const char *key : {"c", "a", "b", "a"})
        grid.appendRow(QStringList{QString::fromLatin1(key), QStringLiteral("k%1").arg(grid.rows()),
                                   QString()});
    grid.setBold(1, 2, true); // row "c"
    grid.setRowHidden(2, true); // the first "a"
    grid.setCurrentCell(4, 1); // the second "a"
    QSignalSpy moved(&grid, &ui::Grid::rowColChange);

    // Ascending on column 0 turns the keys c, a, b, a into a, a, b, c.
    grid.sortRows(0, Qt::AscendingOrder);
    QCOMPARE(firstColumn(grid), (QStringList{"a", "a", "b", "c"}));
    // Equal keys keep their order; every cell, mark and state goes with its row.
    QCOMPARE(grid.text(1, 1), QStringLiteral("k2"));
    QCOMPARE(grid.text(2, 1), QStringLiteral("k4"));
    QVERIFY(grid.isBold(4, 2));
    QVERIFY(!grid.isBold(1, 2));
    // The first "a", which was hidden, now sits at row 1 and is still hidden.
    QVERIFY(grid.isRowHidden(1));
    QVERIFY(!grid.isRowHidden(2));
    // The current cell follows the second "a" from row 4 to row 2, and no rowColChange is sent.
    QCOMPARE(grid.row(), 2);
    QCOMPARE(grid.col(), 1);
    QCOMPARE(moved.count(), 0);
    // The frozen column count is unchanged by sorting.
    QCOMPARE(grid.frozenCols(), 1);

    // New rows come in their own order.
    grid.setRows(1);
    // Once the rows are gone, sortCol returns -1.
    QCOMPARE(grid.sortCol(), -1);
}

} // namespace

KASKEL_TEST(GridTest)

#include "tst_grid.moc"
