#pragma once

#include "ui/grid/grid.h"

#include <QString>

namespace ui {
class Dialogs;
}

namespace browser {

// The main window's comma-separated exports of the data grid and its
// clipboard commands. Both exports ask for the file, ask before replacing an
// existing one and write it whole or not at all through the grid's one writer.
class GridExport final {
public:
    GridExport(ui::Grid &grid, ui::Dialogs &dialogs);
    Q_DISABLE_COPY_MOVE(GridExport)

    void exportEntireGrid(const QString &tableName);  // mnuExportEntireGrid / File menu F8
    void exportVisibleRows(const QString &tableName); // mnuExportVisibleRows / File menu F9
    // "Copy": the current cell's text to the clipboard.
    void copyCell();
    // The hidden "Dump Tables": every row's name (column 0, caption row
    // included), each followed by CR LF, to the clipboard.
    static void dumpTables(const ui::Grid &tables, ui::Dialogs &dialogs);

private:
    void exportRows(const QString &tableName, ui::Grid::CsvRows which, const QString &title,
                    const QString &procedure);

    ui::Grid &grid_;
    ui::Dialogs &dialogs_;
};

} // namespace browser
