/*
 * Implements the browsing-test helpers on the main window's grids and menus. selectRow scans data
 * rows from 1, skipping caption row 0, matches column 0 case-insensitively and selects the first
 * match; table and column selection share it. captions reads row 0, and firstColumn reads column 0
 * from row 1 down.
 */
#include "support/browsing.h"

#include "app/windows/frmmain.h"
#include "browser/windows/tabledataview.h"
#include "platform/db/recordset.h"
#include "ui/grid/grid.h"

#include <QAction>

namespace {

bool selectRow(ui::Grid &grid, const QString &name)
{
    for (int row = 1; row < grid.rows(); ++row) {
        if (grid.text(row, 0).compare(name, Qt::CaseInsensitive) == 0) {
            grid.setRow(row);
            return true;
        }
    }
    return false;
}

} // namespace

bool selectTable(app::frmMain &main, const QString &table)
{
    return selectRow(*main.controls().gridTables, table);
}

bool selectColumn(app::frmMain &main, const QString &column)
{
    return selectRow(*main.controls().gridColumns, column);
}

QStringList captions(const ui::Grid &grid)
{
    QStringList names;
    for (int col = 0; col < grid.cols(); ++col)
        names << grid.text(0, col);
    return names;
}

QStringList firstColumn(const ui::Grid &grid)
{
    QStringList names;
    for (int row = 1; row < grid.rows(); ++row)
        names << grid.text(row, 0);
    return names;
}

void chooseDatabase(app::frmMain &main, const QString &menuItem)
{
    main.menus().databaseItem(menuItem)->trigger();
}

QString dataStatement(app::frmMain &main)
{
    const db::Recordset *data = main.dataView().tableData();
    // A missing recordset and a closed one both give an empty string.
    return data && data->isOpen() ? data->source() : QString();
}
