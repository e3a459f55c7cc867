/*
 * Drives a shown ui::Grid as a user would: scrolling with pinned columns, arrow and tab keys,
 * pointer moves and clicks, cell editing and check boxes. init builds a fresh 200-row, 12-column
 * grid for each test and waits until its window is active; cleanup destroys it. The grid shows
 * pinned columns in one inner table view and the rest in another, and the helpers find both by
 * object name. Events go straight to the widget under a point or to the view under test. Row 0
 * holds captions, so data cells read "rNcM".
 */
#include "gridfill.h"
#include "support/testregistry.h"
#include "ui/grid/grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

// The grid as the user meets it: pinned columns, the pointer, editing.
namespace {

QTableView *scrollingView(ui::Grid &grid)
{
    // The object name is the only link to the grid's inner view; if the grid renames it, every
    // test using this helper breaks.
    return grid.findChild<QTableView *>(QStringLiteral("gridScrollingView"));
}

QTableView *frozenView(ui::Grid &grid)
{
    return grid.findChild<QTableView *>(QStringLiteral("gridFrozenView"));
}

// Sends a pointer move to whichever part of the grid is at that point.
void moveMouse(ui::Grid &grid, QPoint position)
{
    // childAt picks the inner view or viewport under the point, so the move reaches the same
    // widget a real pointer would.
    QWidget *target = grid.childAt(position);
    QVERIFY(target != nullptr);
    // The event needs coordinates local to that widget, while position is in grid coordinates.
    const QPoint local = target->mapFrom(&grid, position);
    QMouseEvent move(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(target, &move);
}

class GridPointerTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void frozenColumnsStayWhileScrolling();
    void frozenColumnsScrollWithTheRows();
    void arrowKeysCrossThePinnedEdge();
    void tabLeavesTheGrid_data();
    void tabLeavesTheGrid();
    void mouseRowAndColumn_data();
    void mouseRowAndColumn();
    void clicksAndMouseDown();
    void editing_data();
    void editing();
    void editingOffOrFixedRefuses();
    void checkBoxToggledByTheUser();

private:
    std::unique_ptr<ui::Grid> grid_;
};

void GridPointerTest::init()
{
    grid_ = std::make_unique<ui::Grid>();
    // The window is small, so 12 columns and 200 rows cannot all fit and the scrolling tests have
    // something to scroll.
    grid_->resize(360, 240);
    fillGrid(*grid_, 200, 12);
    grid_->show();
    grid_->activateWindow();
    // Key clicks reach only widgets in the active window, so every test waits for it here.
    QVERIFY(QTest::qWaitForWindowActive(grid_.get()));
}

void GridPointerTest::cleanup()
{
    grid_.reset();
}

void GridPointerTest::frozenColumnsStayWhileScrolling()
{
    ui::Grid &grid = *grid_;
    grid.setFrozenCols(2);
    QVERIFY(frozenView(grid)->isVisible());
    const QRect pinned = grid.cellRect(1, 0);
    const QRect second = grid.cellRect(1, 1);
    const QRect firstScrolling = grid.cellRect(1, 2);
    QVERIFY(!pinned.isEmpty());
    // Columns meet exactly across the pinned edge: column 2 starts where column 1 ends.
    QCOMPARE(firstScrolling.left(), second.left() + grid.colWidth(1)); // no gap, no overlap

    grid.setLeftCol(9);
    QCOMPARE(grid.leftCol(), 9);
    QCOMPARE(grid.cellRect(1, 0), pinned);
    QCOMPARE(grid.cellRect(1, 1), second);
    // Column 2 has been scrolled past, so it is out of view, and cellRect reports that as an empty
    // rectangle.
    QVERIFY(grid.cellRect(1, 2).isEmpty()); // scrolled away under nothing: gone
    // Column 9 now sits where column 2 sat before the scroll.
    QCOMPARE(grid.cellRect(1, 9).left(), firstScrolling.left());
    QCOMPARE(grid.text(1, 9), QStringLiteral("r1c9"));

    // Hiding a pinned column narrows the pinned block.
    grid.setColHidden(0, true);
    // Worked example: hiding column 0 moves every scrolling column left by exactly that column's
    // width.
    QCOMPARE(grid.cellRect(1, 9).left(), firstScrolling.left() - grid.colWidth(0));

    // No frozen columns: one view, everything scrolls.
    grid.setFrozenCols(0);
    QVERIFY(!frozenView(grid)->isVisible());
    // With no pinned block, column 1 lies left of the scrolled position and is out of view.
    QVERIFY(grid.cellRect(1, 1).isEmpty());
}

void GridPointerTest::frozenColumnsScrollWithTheRows()
{
    ui::Grid &grid = *grid_;
    grid.setFixedCols(1);
    grid.setFrozenCols(1);
    grid.setTopRow(120);
    // Both views must show the same top row, or a row would sit at different heights in the two
    // parts.
    QCOMPARE(frozenView(grid)->rowAt(0), 120);
    QCOMPARE(scrollingView(grid)->rowAt(0), 120);
    // A row lies at the same height in both parts.
    QVERIFY(!grid.cellRect(125, 2).isEmpty());
    QCOMPARE(grid.cellRect(125, 1).top(), grid.cellRect(125, 2).top());

    // Scrolling the pinned part (the wheel over it) moves the other part too.
    frozenView(grid)->scrollTo(frozenView(grid)->model()->index(30, 1), QAbstractItemView::PositionAtTop);
    // Syncing works both ways: scrolling only the pinned view moved the scrolling one as well.
    QCOMPARE(scrollingView(grid)->rowAt(0), 30);

    // The very last rows line up as well, above the sideways scroll bar.
    grid.setTopRow(199);
    QVERIFY(!grid.cellRect(199, 2).isEmpty());
    QCOMPARE(grid.cellRect(199, 0).top(), grid.cellRect(199, 2).top());
}

void GridPointerTest::arrowKeysCrossThePinnedEdge()
{
    ui::Grid &grid = *grid_;
    grid.setFixedCols(1);
    grid.setFrozenCols(2);
    grid.setCurrentCell(5, 3);
    // Counts only the changes made from here on; the setCurrentCell call above is not counted.
    QSignalSpy rowColChange(&grid, &ui::Grid::rowColChange);

    // Worked example: from column 3, two Lefts reach column 1, a third stays because column 0 is
    // fixed, and two Rights cross the edge back to column 3; row 5 never changes.
    QTest::keyClick(scrollingView(grid), Qt::Key_Left);
    QCOMPARE(grid.col(), 2);
    QCOMPARE(rowColChange.count(), 1);
    QTest::keyClick(frozenView(grid), Qt::Key_Left);
    QCOMPARE(grid.col(), 1);
    QTest::keyClick(frozenView(grid), Qt::Key_Left); // the fixed column is not a stop
    QCOMPARE(grid.col(), 1);
    QTest::keyClick(frozenView(grid), Qt::Key_Right);
    QTest::keyClick(frozenView(grid), Qt::Key_Right);
    QCOMPARE(grid.col(), 3);
    QCOMPARE(grid.row(), 5);
}

void GridPointerTest::tabLeavesTheGrid_data()
{
    QTest::addColumn<bool>("fromPinnedPart");
    QTest::newRow("scrolling part") << false;
    QTest::newRow("pinned part") << true;
}

void GridPointerTest::tabLeavesTheGrid()
{
    QFETCH(bool, fromPinnedPart);
    QWidget window;
    // Created in this order, so the focus chain runs before, grid, after.
    auto *before = new QLineEdit(&window);
    auto *grid = new ui::Grid(&window);
    auto *after = new QLineEdit(&window);
    grid->setGeometry(0, 30, 300, 200);
    after->move(0, 240);
    fillGrid(*grid, 20, 6);
    grid->setFrozenCols(2);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    grid->setCurrentCell(3, fromPinnedPart ? 1 : 4);
    QWidget *part = fromPinnedPart ? static_cast<QWidget *>(frozenView(*grid))
                                   : static_cast<QWidget *>(scrollingView(*grid));
    part->setFocus();
    QVERIFY(part->hasFocus());

    QTest::keyClick(part, Qt::Key_Tab);
    // Tab leaves the grid instead of moving to the next cell, and the current cell is unchanged.
    QVERIFY(after->hasFocus());
    QCOMPARE(grid->row(), 3);
    QCOMPARE(grid->col(), fromPinnedPart ? 1 : 4);
    QTest::keyClick(after, Qt::Key_Backtab);
    // Back-tab re-enters at the scrolling view, whichever part had focus before.
    QVERIFY(scrollingView(*grid)->hasFocus());
    QTest::keyClick(scrollingView(*grid), Qt::Key_Backtab);
    // A second back-tab goes straight to before, so the pinned view is not a separate tab stop.
    QVERIFY(before->hasFocus());
}

void GridPointerTest::mouseRowAndColumn_data()
{
    // frozen is the pinned-column count for the case; a point on the caption row reports row 0.
    QTest::addColumn<int>("frozen");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");

    QTest::newRow("scrolling cell") << 0 << 3 << 2;
    QTest::newRow("pinned cell") << 2 << 4 << 1;
    QTest::newRow("cell right of the pinned block") << 2 << 5 << 2;
    QTest::newRow("header counts as row 0") << 0 << 0 << 1;
    QTest::newRow("pinned header") << 1 << 0 << 0;
}

void GridPointerTest::mouseRowAndColumn()
{
    QFETCH(int, frozen);
    QFETCH(int, row);
    QFETCH(int, col);

    ui::Grid &grid = *grid_;
    grid.setFrozenCols(frozen);
    QSignalSpy moves(&grid, &ui::Grid::mouseMove);
    // A start value that no case expects, so the comparisons fail if the slot never ran.
    int rowSeen = -2;
    int colSeen = -2;
    // Reads mouseRow and mouseCol inside the signal, where they must already describe the point
    // just moved to.
    connect(&grid, &ui::Grid::mouseMove, this, [&] {
        rowSeen = grid.mouseRow();
        colSeen = grid.mouseCol();
    });
    const QRect cell = grid.cellRect(row, col);
    QVERIFY(!cell.isEmpty());
    moveMouse(grid, cell.center());
    QCOMPARE(moves.count(), 1);
    QCOMPARE(rowSeen, row);
    QCOMPARE(colSeen, col);
    // The signal's third argument is the point in grid coordinates, the same space cellRect uses.
    QCOMPARE(moves.first().at(2).toPoint(), cell.center());
}

void GridPointerTest::clicksAndMouseDown()
{
    ui::Grid &grid = *grid_;
    QSignalSpy down(&grid, &ui::Grid::mouseDown);
    QSignalSpy clicks(&grid, &ui::Grid::click);
    QSignalSpy doubleClicks(&grid, &ui::Grid::dblClick);
    QSignalSpy rowColChange(&grid, &ui::Grid::rowColChange);

    const QRect cell = grid.cellRect(4, 2);
    // The click goes to the inner widget under the cell, not to the grid itself.
    QWidget *area = grid.childAt(cell.center());
    const QPoint local = area->mapFrom(&grid, cell.center());
    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, local);
    QCOMPARE(down.count(), 1);
    // mouseDown carries the pressed button as its first argument.
    QCOMPARE(down.first().at(0).value<Qt::MouseButton>(), Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(grid.row(), 4);
    QCOMPARE(grid.col(), 2);
    // A left click makes the clicked cell current and signals that once.
    QCOMPARE(rowColChange.count(), 1);
    QCOMPARE(grid.mouseRow(), 4);

    QTest::mouseClick(area, Qt::RightButton, Qt::NoModifier, local);
    QCOMPARE(down.count(), 2);
    QCOMPARE(down.last().at(0).value<Qt::MouseButton>(), Qt::RightButton);
    QCOMPARE(clicks.count(), 1); // a right click is no click

    clicks.clear();
    QTest::mouseDClick(area, Qt::LeftButton, Qt::NoModifier, local);
    QCOMPARE(doubleClicks.count(), 1);
    // At most one click is allowed, the one from the press that began the double click.
    QVERIFY(clicks.count() <= 1); // the release ending a double click is not a second click
}

void GridPointerTest::editing_data()
{
    // cancel is what the beforeEdit handler answers; expected is the cell text afterwards, either
    // the typed text or the fillGrid text.
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("expected");

    QTest::newRow("accepted") << false << "xyz";
    QTest::newRow("cancelled before the edit") << true << "r3c1";
}

void GridPointerTest::editing()
{
    QFETCH(bool, cancel);
    QFETCH(QString, expected);

    ui::Grid &grid = *grid_;
    grid.setEditable(true);
    grid.setCurrentCell(3, 1);
    QList<QPair<int, int>> asked;
    // The handler refuses through its bool reference, and the grid must ask before it opens any
    // editor.
    connect(&grid, &ui::Grid::beforeEdit, this, [&](int row, int col, bool &refuse) {
        asked.append({row, col});
        refuse = cancel;
    });
    QSignalSpy after(&grid, &ui::Grid::afterEdit);

    QTableView *view = scrollingView(grid);
    view->setFocus();
    // Typing opens the editor with the key typed; the rest goes to the editor.
    QTest::keyClick(view, Qt::Key_X);
    auto *editor = view->viewport()->findChild<QLineEdit *>();
    // A refused edit opens no editor, so none is found in the viewport.
    QCOMPARE(editor != nullptr, !cancel);
    if (editor != nullptr) {
        QTest::keyClicks(editor, QStringLiteral("yz"));
        // Return commits the editor: X, y and z give "xyz".
        QTest::keyClick(editor, Qt::Key_Return);
    }

    QVERIFY(!asked.isEmpty());
    QCOMPARE(asked.first(), qMakePair(3, 1));
    QTRY_COMPARE(grid.text(3, 1), expected); // the editor commits on its next turn
    QCOMPARE(after.count(), cancel ? 0 : 1);
    if (!cancel) {
        QCOMPARE(after.first().at(0).toInt(), 3);
        QCOMPARE(after.first().at(1).toInt(), 1);
    }
    // The neighbouring cell keeps its text, so only the current cell was edited.
    QCOMPARE(grid.text(3, 2), QStringLiteral("r3c2"));
}

void GridPointerTest::editingOffOrFixedRefuses()
{
    ui::Grid &grid = *grid_;
    int asked = 0;
    connect(&grid, &ui::Grid::beforeEdit, this, [&asked] { ++asked; });
    grid.setCurrentCell(2, 2);
    // With editing off, editCell fails and typed keys are ignored, and beforeEdit is never sent.
    QVERIFY(!grid.editCell());
    QTest::keyClicks(scrollingView(grid), QStringLiteral("no"));
    QCOMPARE(grid.text(2, 2), QStringLiteral("r2c2"));
    QCOMPARE(asked, 0);

    grid.setEditable(true);
    grid.setFixedCols(1);
    grid.setCurrentCell(2, 0);
    // Column 0 is fixed, so the edit is refused even with editing on, again without asking.
    QVERIFY(!grid.editCell());
    grid.setCurrentCell(2, 3);
    QVERIFY(grid.editCell());
    // Only the editable, non-fixed cell reached beforeEdit, and only once.
    QCOMPARE(asked, 1);
}

void GridPointerTest::checkBoxToggledByTheUser()
{
    ui::Grid &grid = *grid_;
    grid.setEditable(true);
    grid.setCheck(2, 3, ui::Grid::Check::Unchecked);
    grid.setCurrentCell(2, 3);
    bool refuse = false;
    int asked = 0;
    connect(&grid, &ui::Grid::beforeEdit, this, [&](int, int, bool &cancel) {
        ++asked;
        cancel = refuse;
    });
    QSignalSpy after(&grid, &ui::Grid::afterEdit);
    QTableView *view = scrollingView(grid);
    view->setFocus();

    QTest::keyClick(view, Qt::Key_Space);
    // Space toggles the box instead of opening a text editor, and it passes through beforeEdit and
    // afterEdit like a text edit.
    QCOMPARE(grid.check(2, 3), ui::Grid::Check::Checked);
    QCOMPARE(asked, 1);
    QCOMPARE(after.count(), 1);
    QVERIFY(view->viewport()->findChild<QLineEdit *>() == nullptr); // no text editor opened

    refuse = true;
    QTest::keyClick(view, Qt::Key_Space);
    // Refused: this Space would have unchecked the box, but the box stays checked and no afterEdit
    // is sent.
    QCOMPARE(grid.check(2, 3), ui::Grid::Check::Checked);
    QCOMPARE(after.count(), 1);

    // Without editing the box is for show only.
    refuse = false;
    grid.setEditable(false);
    QTest::keyClick(view, Qt::Key_Space);
    // With editing off, Space leaves the box unchanged.
    QCOMPARE(grid.check(2, 3), ui::Grid::Check::Checked);
}

} // namespace

KASKEL_TEST(GridPointerTest)

#include "tst_gridpointer.moc"
