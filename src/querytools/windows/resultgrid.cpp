/*
 * Fills a grid with a result set in stages. begin sets up captions and column keys, append adds
 * each batch of rows formatted through one reused byte buffer, and finish sizes the columns and
 * turns redraw back on. Redraw stays off between these calls; show() only flashes it on to paint
 * the present state.
 */
#include "querytools/windows/resultgrid.h"

#include "browser/cellformat.h"
#include "platform/db/rowstore.h"
#include "ui/grid/grid.h"

#include <QByteArrayView>

namespace querytools {

void ResultGrid::clear()
{
    grid_.setRedraw(false);
    grid_.setRows(1);
    grid_.setCols(0);
    columns_.clear();
}

void ResultGrid::show()
{
    grid_.setRedraw(true);
    grid_.setRedraw(false);
}

void ResultGrid::begin(const std::vector<db::Column> &columns)
{
    columns_ = columns;
    grid_.setRedraw(false);
    grid_.setRows(0); // the old captions go too
    // After dropping every row, only the fixed rows are restored, so the caption row starts fresh.
    grid_.setRows(grid_.fixedRows());
    grid_.setCols(int(columns_.size()));
    for (int i = 0; i < int(columns_.size()); ++i) {
        if (grid_.fixedRows() > 0)
            grid_.setText(0, i, columns_[size_t(i)].name);
        grid_.setColKey(i, columns_[size_t(i)].name);
    }
    // The captions show at once, not the last result's rows while the new ones load.
    show();
}

void ResultGrid::append(const db::RowStore &rows)
{
    const size_t count = columns_.size();
    // No columns (before begin or after clear) means there is nowhere to put cells, so the rows
    // are ignored.
    if (count == 0)
        return;
    // The sum is taken in qint64 and clamped to INT_MAX, because the grid counts rows as int.
    grid_.reserveRows(int(qMin<qint64>(grid_.rows() + rows.size(), INT_MAX)));
    std::vector<db::Cell> values;
    std::vector<QByteArrayView> cells(count);
    for (qint64 row = 0; row < rows.size(); ++row) {
        rows.read(row, values);
        // The buffer only grows to the largest row's bound and is never shrunk.
        qsizetype room = 0;
        for (const db::Cell &value : values)
            room += browser::cellTextBound(value);
        // Sized before writing, so the views into it stay valid for the row.
        if (texts_.size() < room)
            texts_.resize(room);
        char *end = texts_.data();
        for (size_t i = 0; i < count; ++i) {
            char *const start = end;
            end = browser::writeCellText(start, values[i], columns_[i].type);
            cells[i] = QByteArrayView(start, end - start);
        }
        grid_.appendRow(cells);
    }
}

void ResultGrid::finish(bool sizeColumns)
{
    if (sizeColumns && grid_.cols() > 0)
        grid_.autoSize(0, grid_.cols() - 1);
    grid_.setRedraw(true);
}

} // namespace querytools
