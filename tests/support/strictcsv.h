#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <optional>

namespace ui {
class Grid;
}

namespace testing {

using CsvTable = QList<QStringList>;

// Reads comma-separated text by the common rules and nothing looser: records
// end in CR LF, a quoted field may hold anything with its quotes doubled, an
// unquoted one no quote, CR or LF. Anything else is refused.
std::optional<CsvTable> readCsvStrictly(const QByteArray &bytes);

// Every cell of the grid, row by row, as its text.
CsvTable gridTable(const ui::Grid &grid);

} // namespace testing
