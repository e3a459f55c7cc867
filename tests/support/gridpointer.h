#pragma once

#include <QPoint>

class QMenu;
class QWidget;

namespace ui {
class Grid;
}

namespace testing {

// Scrolls a data cell into view and moves the pointer onto it (row 0: the
// header). Without an offset the pointer comes from `from` first, since a
// move to where it already is (the grid scrolled beneath it) sends nothing;
// with one it moves within the cell from where it stands. False when the
// cell cannot be shown or the grid sees another cell under the pointer.
bool movePointerOnto(ui::Grid &grid, int row, int column, QWidget *from, QPoint offset = {});

// A right click on the cell, as movePointerOnto comes to it; the popup it
// should open is closed again. False when the pointer missed the cell or
// the popup did not open.
bool rightClickOn(ui::Grid &grid, int row, int column, QWidget *from, QMenu &popup);

} // namespace testing
