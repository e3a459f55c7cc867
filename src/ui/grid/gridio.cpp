/*
 * Writes the grid's rows out as comma-separated text. writeCsv builds rows in a memory buffer and
 * hands it to the device about every megabyte. saveCsv runs writeCsv through a QSaveFile, so the
 * named file is replaced only when opening, writing and committing all succeed.
 */
#include "ui/grid/grid.h"

#include "ui/grid/csvrow.h"
#include "ui/grid/gridmodel.h"

#include <QSaveFile>
#include <QScopeGuard>

#include <algorithm>
#include <climits>

// Writing the grid out as comma-separated text.
namespace ui {

namespace {

constexpr qsizetype CsvFlushBytes = 1 << 20;

} // namespace

bool Grid::writeCsv(QIODevice &device, CsvRows which) const
{
    QByteArray out;
    // The extra 64 KiB gives room for the row that pushes the buffer past the flush size, so that
    // row usually fits without the buffer growing.
    out.reserve(CsvFlushBytes + 64 * 1024);
    std::vector<QByteArrayView> fields;
    // With no hidden rows, Visible and All give the same rows, so the per-row isRowVisible check
    // is skipped.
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
        // Drops the partial temporary file so the target file keeps its old content.
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace ui
