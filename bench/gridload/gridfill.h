#pragma once

namespace db {
class Recordset;
}
namespace ui {
class Grid;
}

// Copies an open record set into the grid as text, the way result grids are
// filled: field names in the caption row and as column keys, one row per
// record, each value formatted by its field's type, redraw off meanwhile and
// the columns sized once at the end.
void fillGrid(ui::Grid &grid, db::Recordset &recordset);
