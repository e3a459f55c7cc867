#include "ui/grid/grid.h"

#include "platform/db/cellvalue.h"
#include "platform/db/recordset.h"
#include "ui/grid/csvrow.h"
#include "ui/grid/gridmodel.h"

#include <QSaveFile>
#include <QScopeGuard>

#include <algorithm>
#include <climits>

// Filling the grid from a record set and writing it out as comma-separated text.
namespace ui {

namespace {

constexpr qsizetype CsvFlushBytes = 1 << 20;

} // namespace

void Grid::bindRecordset(db::Recordset &recordset)
{
    const bool wasOn = redraw_;
    setRedraw(false);
    const auto restore = qScopeGuard([this, wasOn] {
        if (wasOn)
            setRedraw(true);
    });
    const int first = fixedCols();
    const int fields = recordset.isOpen() ? recordset.fieldCount() : 0;
    setRows(0); // the old captions go too, those over the fixed columns included
    setRows(fixedRows());
    setCols(first + fields);
    for (int i = 0; i < fields; ++i) {
        const QString name = recordset.field(i).name();
        if (fixedRows() > 0)
            setText(0, first + i, name);
        setColKey(first + i, name);
    }
    if (fields == 0)
        return;
    if (recordset.recordCount() > 0)
        reserveRows(fixedRows() + int(std::min<qint64>(recordset.recordCount(), INT_MAX - 1)));
    std::vector<QByteArrayView> cells(size_t(first + fields));
    std::vector<QByteArray> converted(static_cast<size_t>(fields));
    for (recordset.moveFirst(); !recordset.eof(); recordset.moveNext()) {
        for (int i = 0; i < fields; ++i) {
            const db::Cell cell = recordset.cell(i);
            if (cell.kind == db::Cell::Text) {
                cells[size_t(first + i)] = cell.bytes;
            } else {
                converted[size_t(i)] = db::textOf(cell).toUtf8();
                cells[size_t(first + i)] = converted[size_t(i)];
            }
        }
        appendRow(cells);
    }
}

bool Grid::writeCsv(QIODevice &device, CsvRows which) const
{
    QByteArray out;
    out.reserve(CsvFlushBytes + 64 * 1024);
    std::vector<QByteArrayView> fields;
    const bool everyRow = which == CsvRows::All || hiddenRows_.isEmpty();
    for (int row = 0; row < rows(); ++row) {
        if (!everyRow && !isRowVisible(row))
            continue;
        model_->rowTexts(row, fields);
        appendCsvRow(out, fields);
        if (out.size() >= CsvFlushBytes) {
            if (device.write(out) != out.size())
                return false;
            out.resize(0);
        }
    }
    return device.write(out) == out.size();
}

bool Grid::saveCsv(const QString &fileName, QString *error) const
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || !writeCsv(file) || !file.commit()) {
        if (error != nullptr)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace ui
