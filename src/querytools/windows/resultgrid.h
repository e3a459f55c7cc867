#pragma once

#include "platform/db/driver.h"

#include <QByteArray>

#include <vector>

namespace db {
class RowStore;
}
namespace ui {
class Grid;
}

namespace querytools {

// Fills a grid with the rows of a statement as they arrive in batches, with
// the same cell texts as the main window's grids. The grid does not redraw
// while it fills; finish() sizes the columns and shows it.
class ResultGrid final {
public:
    explicit ResultGrid(ui::Grid &grid) : grid_(grid) {}

    // Empties the grid to its caption row without columns, redraw off.
    void clear();
    // Shows the grid as it is now, then goes on without redrawing.
    void show();
    // The columns of the result as captions and column keys.
    void begin(const std::vector<db::Column> &columns);
    void append(const db::RowStore &rows);
    // Redraws, after sizing every column to its contents when asked to.
    void finish(bool sizeColumns);

private:
    ui::Grid &grid_;
    std::vector<db::Column> columns_;
    QByteArray texts_; // one row's formatted texts, reused
};

} // namespace querytools
