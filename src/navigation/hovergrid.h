#pragma once

#include <QString>

namespace navigation {

// What the hover over the data grid reads of the main window.
class HoverGrid {
public:
    virtual ~HoverGrid() = default;

    // The table name in the table list's current row.
    virtual QString currentTableName() const = 0;
    // The header (row 0) of a data grid column.
    virtual QString columnHeader(int column) const = 0;
    virtual QString cellText(int row, int column) const = 0;
    // The value of the column with this header in the grid's current (selected)
    // row; empty when there is no such column or no current row.
    virtual QString currentRowText(const QString &header) const = 0;
};

} // namespace navigation
