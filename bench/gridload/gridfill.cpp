/*
 * Copies a record set into a grid as text in one pass. Column names and types are read once, each
 * record's values are formatted by type into one reused buffer, and the grid receives each row as
 * views into that buffer.
 */
#include "gridfill.h"

#include "browser/cellformat.h"
#include "platform/db/recordset.h"
#include "ui/grid/grid.h"

#include <vector>

void fillGrid(ui::Grid &grid, db::Recordset &recordset)
{
    const int fields = recordset.fieldCount();
    grid.setRedraw(false);
    // One row for the captions; records are appended after it.
    grid.setRows(1);
    grid.setCols(fields);
    std::vector<int> types(size_t(fields), 0);
    for (int i = 0; i < fields; ++i) {
        const db::Column &column = recordset.column(i);
        grid.setText(0, i, column.name);
        grid.setColKey(i, column.name);
        types[size_t(i)] = column.type;
    }
    const qint64 count = recordset.recordCount();
    // Reserves space only when the record count is known and positive, with one extra row for the
    // captions.
    if (count > 0)
        grid.reserveRows(int(count + 1));

    // One buffer for the texts of a row, reused: no allocation per cell.
    QByteArray text;
    // ends[i] is where field i's text stops in the buffer: texts "12" and "abc" give ends 2 and 5,
    // so the views cover [0,2) and [2,5).
    std::vector<qsizetype> ends(size_t(fields), 0);
    std::vector<QByteArrayView> cells(static_cast<size_t>(fields));
    for (recordset.moveFirst(); !recordset.eof(); recordset.moveNext()) {
        text.resize(0);
        for (int i = 0; i < fields; ++i) {
            browser::appendCellText(text, recordset.cell(i), types[size_t(i)]);
            ends[size_t(i)] = text.size();
        }
        qsizetype start = 0;
        for (int i = 0; i < fields; ++i) {
            cells[size_t(i)] = QByteArrayView(text.constData() + start, ends[size_t(i)] - start);
            start = ends[size_t(i)];
        }
        grid.appendRow(cells);
    }
    grid.autoSize(0, fields - 1);
    grid.setRedraw(true);
}
