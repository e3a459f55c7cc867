#include "browser/windows/gridloading.h"

#include "browser/cellformat.h"
#include "platform/db/recordset.h"
#include "ui/grid/grid.h"

#include <span>
#include <vector>

namespace browser {

namespace {

// Redrawing comes back on and the columns are sized once, however loading ends.
class DeferredRedraw final {
public:
    DeferredRedraw(ui::Grid &grid, int columns) : grid_(grid), columns_(columns)
    {
        grid_.setRedraw(false);
    }
    ~DeferredRedraw()
    {
        if (columns_ > 0)
            grid_.autoSize(0, columns_ - 1);
        grid_.setRedraw(true);
    }
    Q_DISABLE_COPY_MOVE(DeferredRedraw)

private:
    ui::Grid &grid_;
    int columns_;
};

} // namespace

void LoadGridFromRecordset(ui::Grid &grid, db::Recordset *recordset)
{
    if (recordset == nullptr || !recordset->isOpen())
        return;
    const std::vector<db::Column> &fields = recordset->columns();
    const int count = int(fields.size());
    // The grid's own fixed columns stay in front, empty; the captions go to
    // its caption row when it has one.
    const int first = grid.fixedCols();
    const bool captions = grid.fixedRows() > 0;

    grid.setRows(0); // the old captions go too, those over the fixed columns included
    grid.setRows(grid.fixedRows());
    grid.setCols(first + count);
    DeferredRedraw redraw(grid, first + count);
    for (int i = 0; i < count; ++i) {
        if (captions)
            grid.setText(0, first + i, fields[size_t(i)].name);
        grid.setColKey(first + i, fields[size_t(i)].name);
    }
    if (count == 0)
        return;

    recordset->moveFirst();
    const qint64 expected = recordset->recordCount();
    if (expected > 0)
        grid.reserveRows(int(qMin<qint64>(expected + grid.fixedRows(), INT_MAX)));

    // One buffer for the texts of a row, kept from row to row and made large
    // enough for them at any length before they are written, so that it never
    // moves under the cells that view it.
    QByteArray row;
    std::vector<QByteArrayView> cells(static_cast<size_t>(first + count));
    while (!recordset->eof()) {
        // Formatting a value cannot fail; a NULL one (a missing date or long
        // text included) leaves its cell empty.
        const std::span<const db::Cell> values = recordset->cells();
        qsizetype room = 0;
        for (const db::Cell &value : values)
            room += cellTextBound(value);
        if (row.size() < room)
            row.resize(room);
        char *end = row.data();
        for (int i = 0; i < count; ++i) {
            char *const start = end;
            end = writeCellText(start, values[size_t(i)], fields[size_t(i)].type);
            cells[size_t(first + i)] = QByteArrayView(start, end - start);
        }
        grid.appendRow(cells);
        recordset->moveNext();
    }
}

} // namespace browser
