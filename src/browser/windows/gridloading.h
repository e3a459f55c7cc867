#pragma once

namespace db {
class Recordset;
}
namespace ui {
class Grid;
}

namespace browser {

// Copies a record set into a grid as text: the field names as captions (when
// the grid has a caption row) and column keys, then one row per record
// formatted by field type, after the grid's fixed columns. The columns are
// sized to their texts. The grid holds plain text afterwards, not a binding. Nothing happens when the record set is
// missing or closed. A value that cannot be read leaves its cell empty; a
// failing move to the next record throws db::Error with the rows read so far
// in the grid.
void LoadGridFromRecordset(ui::Grid &grid, db::Recordset *recordset);

} // namespace browser
