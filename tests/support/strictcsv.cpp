/*
 * Parses CSV bytes into rows of strings and reads a grid into the same shape, so a test can
 * compare an exported file with what the grid shows. readCsvStrictly() walks the bytes field by
 * field. It returns no table at the first byte that breaks the rules.
 */
#include "support/strictcsv.h"

#include "ui/grid/grid.h"

namespace testing {

std::optional<CsvTable> readCsvStrictly(const QByteArray &bytes)
{
    CsvTable table;
    QStringList record;
    QByteArray field;
    qsizetype at = 0;
    const qsizetype end = bytes.size();
    while (at < end) {
        field.clear();
        // Inside quotes, a doubled quote adds one quote and a single quote ends the field, e.g.
        // "a""b" reads as a"b.
        if (bytes[at] == '"') {
            for (++at;; ++at) {
                if (at >= end)
                    return std::nullopt; // unterminated
                if (bytes[at] == '"') {
                    if (at + 1 < end && bytes[at + 1] == '"') {
                        field += '"';
                        ++at;
                        continue;
                    }
                    ++at;
                    break;
                }
                field += bytes[at];
            }
        } else {
            // An unquoted field ends at a comma or CR; a quote or a bare LF inside it refuses the
            // whole input.
            while (at < end && bytes[at] != ',' && bytes[at] != '\r') {
                if (bytes[at] == '"' || bytes[at] == '\n')
                    return std::nullopt;
                field += bytes[at++];
            }
        }
        record << QString::fromUtf8(field);
        if (at < end && bytes[at] == ',') {
            ++at;
            continue;
        }
        // A field must be followed by a comma or CR LF, so "a,b" without CR LF is refused. Empty
        // input gives an empty table.
        if (bytes.mid(at, 2) != "\r\n")
            return std::nullopt;
        at += 2;
        table << record;
        record.clear();
    }
    return table;
}

CsvTable gridTable(const ui::Grid &grid)
{
    CsvTable table;
    // Starts at row 0, so the header row is the table's first record.
    for (int row = 0; row < grid.rows(); ++row) {
        QStringList record;
        for (int col = 0; col < grid.cols(); ++col)
            record << grid.text(row, col);
        table << record;
    }
    return table;
}

} // namespace testing
