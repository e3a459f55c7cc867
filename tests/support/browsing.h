#pragma once

#include <QString>
#include <QStringList>

namespace app {
class frmMain;
}
namespace ui {
class Grid;
}

// Steps a user takes in the main window, for the browsing tests.

// Selects the table list's row of `table` (as the user's click would); false
// when the list does not hold it.
bool selectTable(app::frmMain &main, const QString &table);
// Selects a row of the column list by column name; false when absent.
bool selectColumn(app::frmMain &main, const QString &column);
// The captions of a grid's columns, left to right.
QStringList captions(const ui::Grid &grid);
// Column 0 of every data row.
QStringList firstColumn(const ui::Grid &grid);
// Picks a "Database" menu item.
void chooseDatabase(app::frmMain &main, const QString &menuItem);
// The statement behind the data grid, empty when none ran.
QString dataStatement(app::frmMain &main);
