/*
 * Moves the real mouse pointer onto grid cells so that hover and right-click handling runs as it
 * would for a user. cellTarget scrolls the cell into view, finds the child widget under the cell
 * centre plus offset and maps that point into it. pointAt moves there and succeeds only when the
 * grid's own mouse row and column then match. rightClickOn presses, records whether the popup
 * opened, hides it, then releases.
 */
#include "gridpointer.h"

#include "ui/grid/grid.h"

#include <QMenu>
#include <QTest>

namespace testing {

namespace {

// The widget drawing the cell and the cell's centre (plus offset) in it.
QWidget *cellTarget(ui::Grid &grid, int row, int column, QPoint offset, QPoint &position)
{
    // Row 0 is the caption row, which is not scrolled to.
    if (row > 0)
        grid.showCell(row, column);
    const QRect cell = grid.cellRect(row, column);
    if (cell.isEmpty())
        return nullptr;
    const QPoint inGrid = cell.center() + offset;
    QWidget *target = grid.childAt(inGrid);
    if (target)
        position = target->mapFrom(&grid, inGrid);
    return target;
}

QWidget *pointAt(ui::Grid &grid, int row, int column, QWidget *from, QPoint offset,
                 QPoint &position)
{
    QWidget *target = cellTarget(grid, row, column, offset, position);
    if (!target)
        return nullptr;
    // With no offset, the pointer first goes to (5, 5) in from, so moving onto the cell is a real
    // change of position even when the pointer was already there.
    if (offset.isNull())
        QTest::mouseMove(from, QPoint(5, 5));
    QTest::mouseMove(target, position);
    return grid.mouseRow() == row && grid.mouseCol() == column ? target : nullptr;
}

} // namespace

bool movePointerOnto(ui::Grid &grid, int row, int column, QWidget *from, QPoint offset)
{
    QPoint position;
    return pointAt(grid, row, column, from, offset, position) != nullptr;
}

bool rightClickOn(ui::Grid &grid, int row, int column, QWidget *from, QMenu &popup)
{
    QPoint position;
    QWidget *target = pointAt(grid, row, column, from, {}, position);
    if (!target)
        return false;
    QTest::mousePress(target, Qt::RightButton, {}, position);
    const bool opened = popup.isVisible();
    popup.hide();
    QTest::mouseRelease(target, Qt::RightButton, {}, position);
    return opened;
}

} // namespace testing
