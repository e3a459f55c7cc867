#pragma once

#include "ui/grid/grid.h"

#include <QString>

// A grid of `rows` rows (caption row included) and `cols` columns whose cells
// read "r<row>c<col>", so a misplaced cell shows where it came from.
inline void fillGrid(ui::Grid &grid, int rows, int cols)
{
    grid.setRedraw(false);
    grid.setRows(1);
    grid.setCols(cols);
    for (int col = 0; col < cols; ++col)
        grid.setText(0, col, QStringLiteral("Caption%1").arg(col));
    QStringList cells;
    for (int row = 1; row < rows; ++row) {
        cells.clear();
        for (int col = 0; col < cols; ++col)
            cells << QStringLiteral("r%1c%2").arg(row).arg(col);
        grid.appendRow(cells);
    }
    grid.setRedraw(true);
}
