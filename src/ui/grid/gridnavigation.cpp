/*
 * Keeps the grid's current cell in row_ and col_ and mirrors it into two views: frozen_ shows the
 * columns below pinnedCols(), and main_ shows the rest. setCurrentCell stores the cell, calls
 * syncCurrent, scrolls it into view with showCell and emits rowColChange and selChange.
 * onCurrentChanged works the other way, for when a view moves its own current index, and ignores
 * changes while syncing_ is set. While redraw_ is off, scroll requests are parked in the pending
 * fields and the views are left alone. eventFilter watches the views and their header viewports:
 * it records the cell under the pointer, turns presses and releases into click signals, and lets
 * arrow keys cross between the two views.
 */
#include "ui/grid/grid.h"

#include "ui/grid/gridmodel.h"
#include "ui/grid/gridview.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

// The current cell, scrolling, and what the pointer does over the grid.
namespace ui {

int Grid::row() const
{
    return row_;
}

int Grid::col() const
{
    return col_;
}

void Grid::setRow(int row)
{
    // With no current column yet, this picks the first non-fixed column, clamped to the last
    // column. For example, 2 fixed of 5 columns gives column 2, and 3 fixed of 2 columns gives
    // column 1.
    setCurrentCell(row, col_ >= 0 ? col_ : std::min(fixedCols(), cols() - 1));
}

void Grid::setCol(int col)
{
    setCurrentCell(row_ >= 0 ? row_ : std::min(fixedRows(), rows() - 1), col);
}

void Grid::setCurrentCell(int row, int col)
{
    // A cell outside the grid is ignored with no signal, which also covers a grid with no rows or
    // columns.
    if (row < 0 || row >= rows() || col < 0 || col >= cols())
        return;
    // This is taken before the assignment. syncCurrent and showCell run even for the same cell, so
    // a repeated call still scrolls it into view, but the signals fire only on a real change.
    const bool changed = row != row_ || col != col_;
    row_ = row;
    col_ = col;
    syncCurrent();
    showCell(row, col);
    if (changed) {
        emit rowColChange();
        emit selChange();
    }
}

void Grid::showCell(int row, int col)
{
    if (row < 0 || row >= rows() || col < 0 || col >= cols())
        return;
    // With redraw off, only the latest request is kept in the pending fields; a later call
    // overwrites an earlier one.
    if (!redraw_) {
        pendingShowRow_ = row;
        pendingShowCol_ = col;
        return;
    }
    // A row the views do not draw (the caption, a hidden row) only scrolls sideways.
    const bool drawn = row >= fixedRows() && !isRowHidden(row);
    // For an undrawn row, the current top row of main_ is reused, so only the horizontal position
    // changes; if main_ shows no row, rowAt gives -1 and nothing scrolls.
    const int verticalRow = drawn ? row : main_->rowAt(0);
    if (verticalRow < 0)
        return;
    if (col < pinnedCols()) {
        // The pinned view never scrolls sideways; its vertical scroll is shared.
        frozen_->scrollTo(model_->index(verticalRow, col));
    } else {
        main_->scrollTo(model_->index(verticalRow, col));
    }
}

int Grid::topRow() const
{
    // This is the row at the top pixel of main_'s viewport, or -1 when none is drawn there.
    return main_->rowAt(0);
}

void Grid::setTopRow(int row)
{
    if (row < 0 || row >= rows())
        return;
    if (!redraw_) {
        pendingTopRow_ = row;
        return;
    }
    // scrollTo needs an index in a visible column. This prefers the first visible scrolling column
    // in main_; otherwise the loop below takes the first visible pinned column in frozen_, and it
    // stops as soon as col is set.
    const int scrolling = firstScrollingVisibleCol();
    GridView *view = scrolling >= 0 ? main_ : frozen_;
    int col = scrolling;
    for (int candidate = 0; col < 0 && candidate < pinnedCols(); ++candidate) {
        if (!isColHidden(candidate))
            col = candidate;
    }
    if (col < 0)
        return;
    QScrollBar *sideways = view->horizontalScrollBar();
    // scrollTo may also scroll sideways to bring the column into view; restoring this value keeps
    // the call to a vertical move only.
    const int keep = sideways->value();
    view->scrollTo(model_->index(row, col), QAbstractItemView::PositionAtTop);
    sideways->setValue(keep);
}

int Grid::leftCol() const
{
    return main_->columnAt(0);
}

void Grid::setLeftCol(int col)
{
    if (col < 0 || col >= cols())
        return;
    if (!redraw_) {
        pendingLeftCol_ = col;
        return;
    }
    // Pinned columns live in frozen_, so main_ goes back to its start. Otherwise sectionPosition
    // gives the column's pixel offset, which fits the per-pixel horizontal scrolling set in
    // GridView.
    main_->horizontalScrollBar()->setValue(col < pinnedCols() ? 0 : main_->horizontalHeader()->sectionPosition(col));
}

int Grid::mouseRow() const
{
    return mouseRow_;
}

int Grid::mouseCol() const
{
    return mouseCol_;
}

QRect Grid::cellRect(int row, int col) const
{
    // The result is in the grid's own coordinates and clipped to what is on screen; an empty rect
    // means the cell is off range, hidden or scrolled out.
    if (row < 0 || row >= rows() || col < 0 || col >= cols())
        return {};
    const GridView *view = viewOf(col);
    if (!view->isVisible())
        return {};
    QRect rect;
    const QWidget *area = nullptr;
    // Fixed rows are drawn as the horizontal header, so any fixed row maps to the header section
    // at the header's full height.
    if (row < fixedRows()) {
        const QHeaderView *header = view->horizontalHeader();
        if (header->isHidden() || header->isSectionHidden(col))
            return {};
        area = header->viewport();
        rect = QRect(header->sectionViewportPosition(col), 0, header->sectionSize(col), area->height());
    } else {
        area = view->viewport();
        rect = view->visualRect(model_->index(row, col));
    }
    // A cell partly scrolled out is cut to the visible part; a cell wholly out becomes empty and
    // is returned as such.
    rect = rect.intersected(area->rect());
    if (rect.isEmpty())
        return {};
    // The translation by the area's offset in the grid turns viewport coordinates into grid
    // coordinates.
    return rect.translated(area->mapTo(this, QPoint(0, 0)));
}

void Grid::onCurrentChanged(const QModelIndex &current, const QModelIndex &)
{
    // A view change made by syncCurrent, or one to the cell already held, would otherwise emit the
    // signals twice.
    if (syncing_ || !current.isValid() || (current.row() == row_ && current.column() == col_))
        return;
    row_ = current.row();
    col_ = current.column();
    emit rowColChange();
    emit selChange();
}

bool Grid::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint local = mouse->position().toPoint();
        // The pointer cell is updated first, so handlers of mouseMove and mouseDown read mouseRow
        // and mouseCol for this very event.
        trackMouse(watched, local);
        const QPoint position = static_cast<QWidget *>(watched)->mapTo(this, local);
        if (event->type() == QEvent::MouseMove) {
            emit mouseMove(mouse->buttons(), mouse->modifiers(), position);
        } else if (event->type() == QEvent::MouseButtonPress) {
            // Only a press seen here arms the click that the matching release emits.
            pressed_ = true;
            trackHeaderClick(watched, *mouse);
            emit mouseDown(mouse->button(), mouse->modifiers(), position);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // trackHeaderClick pairs this release with the press on a header section and may sort
            // the rows.
            trackHeaderClick(watched, *mouse);
            // The release that ends a double click is not another click.
            if (std::exchange(pressed_, false) && mouse->button() == Qt::LeftButton)
                emit click();
        } else {
            // Only a MouseButtonPress sets the flag, so the release following the double click
            // finds it clear.
            pressed_ = false;
            emit dblClick();
        }
        break;
    }
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Returning true swallows the key, so the view does not also move its own cursor; keys
        // with modifiers keep their usual handling.
        if (key->modifiers() == Qt::NoModifier && crossPinnedEdge(watched, key->key()))
            return true;
        break;
    }
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

bool Grid::crossPinnedEdge(QObject *watched, int key)
{
    // Each part only knows its own columns; the arrow keys still walk from
    // one part into the other, as if it were one table.
    if (row_ < 0)
        return false;
    // This is the last visible pinned column past the fixed ones, which the keyboard never stops
    // on. For example, with 1 fixed and 3 pinned columns and column 2 hidden, it is 1.
    int lastPinned = -1;
    for (int col = fixedCols(); col < pinnedCols(); ++col) {
        if (!isColHidden(col))
            lastPinned = col;
    }
    const int firstScrolling = firstScrollingVisibleCol();
    if (lastPinned < 0 || firstScrolling < 0)
        return false;
    // Only at the edge: Left in main_ on its first visible column, or Right in frozen_ on its last
    // visible column.
    if (watched == main_ && key == Qt::Key_Left && col_ == firstScrolling) {
        setCurrentCell(row_, lastPinned);
        // Focus follows the cell, so the next arrow key goes to the view now holding it.
        frozen_->setFocus();
        return true;
    }
    if (watched == frozen_ && key == Qt::Key_Right && col_ == lastPinned) {
        setCurrentCell(row_, firstScrolling);
        main_->setFocus();
        return true;
    }
    return false;
}

void Grid::trackMouse(QObject *watched, QPoint position)
{
    // Over the cell area, rowAt and columnAt give -1 off any cell. Over a header, the row is 0
    // when fixed rows exist. Any other widget leaves the values as they were.
    for (const GridView *view : {main_, frozen_}) {
        if (watched == view->viewport()) {
            mouseRow_ = view->rowAt(position.y());
            mouseCol_ = view->columnAt(position.x());
            return;
        }
        if (watched == view->horizontalHeader()->viewport()) {
            mouseRow_ = fixedRows() > 0 ? 0 : -1;
            mouseCol_ = view->horizontalHeader()->logicalIndexAt(position.x());
            return;
        }
    }
}

GridView *Grid::viewOf(int col) const
{
    return col < pinnedCols() ? frozen_ : main_;
}

int Grid::firstScrollingVisibleCol() const
{
    // The first non-hidden column at or past pinnedCols(), or -1 when every scrolling column is
    // hidden or there are none.
    for (int col = pinnedCols(); col < cols(); ++col) {
        if (!hiddenCols_[size_t(col)])
            return col;
    }
    return -1;
}

} // namespace ui
