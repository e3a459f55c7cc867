/*
 * Sorts the non-fixed rows by one column's text and rearranges the model to match. sortRows turns
 * each row's text into a SortKey, stable-sorts the row positions and builds a permutation for
 * model_->reorderRows. It then maps the hidden rows and the current row through the inverse
 * permutation, so they follow their data. Header presses and releases come from the grid's event
 * filter into trackHeaderClick, which turns a real click into headerClicked and, when
 * sortOnHeaderClick_ is set, into a sort that alternates between ascending and descending.
 * sortCol_, sortOrder_ and the headers' sort indicators record the last sort, and forgetSort
 * clears them.
 */
#include "ui/grid/grid.h"

#include "ui/grid/gridmodel.h"
#include "ui/grid/gridview.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>

#include <algorithm>
#include <numeric>
#include <utility>

// Sorting the rows shown, and the header clicks that ask for it.
namespace ui {

namespace {

// Empty cells first, then numbers by value, then other text in any letter case.
struct SortKey {
    // kind is compared first, so it ranks the groups before any value is looked at.
    int kind = 0; // 0 empty, 1 number, 2 text
    double number = 0;
    QString text;
};

SortKey sortKey(QByteArrayView utf8)
{
    SortKey key;
    // Only a truly empty cell is kind 0; a cell of spaces trims to nothing, fails to parse and
    // sorts as text.
    if (utf8.isEmpty())
        return key;
    bool isNumber = false;
    // Surrounding spaces are trimmed before parsing, so " 12 " is the number 12, while "12a" fails
    // to parse and is text.
    const double number = QByteArray(utf8.data(), utf8.size()).trimmed().toDouble(&isNumber);
    if (isNumber) {
        key.kind = 1;
        key.number = number;
    } else {
        key.kind = 2;
        // The text key keeps the untrimmed text.
        key.text = QString::fromUtf8(utf8);
    }
    return key;
}

bool before(const SortKey &a, const SortKey &b)
{
    // Equal keys give false both ways, so stable_sort keeps their earlier order.
    if (a.kind != b.kind)
        return a.kind < b.kind;
    if (a.kind == 1)
        return a.number < b.number;
    return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
}

} // namespace

void Grid::sortRows(int col, Qt::SortOrder order)
{
    if (col < 0 || col >= cols())
        return;
    // Fixed rows keep their places; only rows from fixedRows() onward are sorted.
    const int first = fixedRows();
    const int count = rows() - first;
    if (count > 0) {
        std::vector<SortKey> keys(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            keys[size_t(i)] = sortKey(model_->text(first + i, col));
        std::vector<int> byKey(static_cast<size_t>(count));
        std::iota(byKey.begin(), byKey.end(), 0);
        // Descending swaps the arguments instead of reversing the result, so equal keys keep their
        // original order in both directions.
        std::stable_sort(byKey.begin(), byKey.end(), [&](int a, int b) {
            return order == Qt::AscendingOrder ? before(keys[size_t(a)], keys[size_t(b)])
                                               : before(keys[size_t(b)], keys[size_t(a)]);
        });
        // rowOrder[new place] holds the old row. For example, with 1 fixed row and rows 1 to 3
        // holding "b", "" and "a", ascending gives byKey [1,2,0] and rowOrder [0,2,3,1].
        std::vector<int> rowOrder(static_cast<size_t>(rows()));
        std::iota(rowOrder.begin(), rowOrder.begin() + first, 0);
        for (int i = 0; i < count; ++i)
            rowOrder[size_t(first + i)] = first + byKey[size_t(i)];
        // This is the inverse, with placeOf[old row] giving the new place; in the example it is
        // [0,3,1,2].
        std::vector<int> placeOf(rowOrder.size());
        for (size_t row = 0; row < rowOrder.size(); ++row)
            placeOf[size_t(rowOrder[row])] = int(row);

        model_->reorderRows(rowOrder);
        QSet<int> hidden;
        // The hidden set is rewritten in new row numbers, so the same data stays hidden after the
        // move.
        for (int row : std::as_const(hiddenRows_))
            hidden.insert(placeOf[size_t(row)]);
        hiddenRows_ = hidden;
        if (row_ >= 0)
            row_ = placeOf[size_t(row_)];
        // With redraw off, the views are left as they are.
        if (redraw_)
            syncViews();
        if (row_ >= 0 && col_ >= 0)
            showCell(row_, col_);
    }
    // The column and order are recorded even when there are no rows to sort, so the indicator
    // still shows the choice.
    sortCol_ = col;
    sortOrder_ = order;
    for (GridView *view : {main_, frozen_})
        view->horizontalHeader()->setSortIndicator(col, order);
}

void Grid::setSortOnHeaderClick(bool on)
{
    sortOnHeaderClick_ = on;
    for (GridView *view : {main_, frozen_})
        view->horizontalHeader()->setSortIndicatorShown(on);
    // Toggling the setting clears any earlier sort, so the next click on a header sorts ascending.
    forgetSort();
}

void Grid::forgetSort()
{
    sortCol_ = -1;
    sortOrder_ = Qt::AscendingOrder;
    for (GridView *view : {main_, frozen_})
        view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
}

void Grid::trackHeaderClick(QObject *watched, const QMouseEvent &mouse)
{
    const QHeaderView *header = nullptr;
    for (const GridView *view : {main_, frozen_}) {
        if (watched == view->horizontalHeader()->viewport())
            header = view->horizontalHeader();
    }
    // A non-left button, or an event outside both headers, drops any pending press.
    if (!header || mouse.button() != Qt::LeftButton) {
        headerPressed_ = nullptr;
        return;
    }
    const QPoint position = mouse.position().toPoint();
    const int col = header->logicalIndexAt(position.x());
    if (mouse.type() == QEvent::MouseButtonPress) {
        // A press on a section's edge starts a resize, not a click.
        const bool onEdge = header->viewport()->cursor().shape() == Qt::SplitHCursor;
        headerPressed_ = onEdge ? nullptr : watched;
        headerPressPosition_ = position;
        headerPressCol_ = col;
        return;
    }
    // A click needs the release over the same header and section as the press, moved less than the
    // drag distance. For example, with a distance of 10, a press at (5,5) and a release at (12,8)
    // are 10 apart and make no click.
    const bool click = headerPressed_ == watched && col == headerPressCol_ && col >= 0
                       && (position - headerPressPosition_).manhattanLength()
                              < QApplication::startDragDistance();
    headerPressed_ = nullptr;
    if (!click)
        return;
    emit headerClicked(col);
    if (!sortOnHeaderClick_)
        return;
    // A second click on the column sorted ascending turns it descending; any other click,
    // including a third one, sorts ascending.
    const bool again = col == sortCol_ && sortOrder_ == Qt::AscendingOrder;
    sortRows(col, again ? Qt::DescendingOrder : Qt::AscendingOrder);
}

} // namespace ui
