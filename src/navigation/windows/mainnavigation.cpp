#include "navigation/windows/mainnavigation.h"

#include "app/session.h"
#include "app/windows/maincontrols.h"
#include "app/windows/mainmenus.h"
#include "ui/dialogs/dialogs.h"
#include "ui/grid/grid.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>

namespace navigation {

namespace {

using namespace Qt::StringLiterals;

// The first column whose caption equals the header, in any letter case; -1
// when there is none.
int columnOf(const ui::Grid &grid, const QString &header)
{
    for (int column = 0; column < grid.cols(); ++column) {
        if (grid.text(0, column).compare(header, Qt::CaseInsensitive) == 0)
            return column;
    }
    return -1;
}

// The first data row whose value in the column equals the text, in any letter
// case; -1 when none does.
int rowOf(const ui::Grid &grid, int column, const QString &text)
{
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        if (grid.text(row, column).compare(text, Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}

// The text of the column in the grid's current row; empty without either.
QString currentText(const ui::Grid &grid, int column)
{
    if (column < 0 || grid.row() < grid.fixedRows())
        return {};
    return grid.text(grid.row(), column);
}

// Makes the row current and the top row shown; the current column stays
// where it was when there is one.
void selectRow(ui::Grid &grid, int row, int column)
{
    grid.setCurrentCell(row, grid.col() >= grid.fixedCols() ? grid.col() : column);
    grid.setTopRow(row);
}

// The table list is bound to "tabname, tabid"; its names are in the first column.
int tableNameColumn(const ui::Grid &tables)
{
    const int column = tables.colIndex(u"tabname"_s);
    return column >= 0 ? column : 0;
}

} // namespace

MainNavigation::MainNavigation(QMainWindow &window, const app::MainMenus &menus,
                               const app::MainControls &controls, app::Session &session,
                               ui::Dialogs &dialogs, NavigationHooks hooks)
    : QObject(&window), window_(window), menus_(menus), controls_(controls), session_(session),
      dialogs_(dialogs), hooks_(std::move(hooks)), references_(session.xmlDictionary()),
      resolver_(session.cnMain), hover_(references_, resolver_, jump_)
{
    ui::Grid *grid = controls_.gridData;
    connect(grid, &ui::Grid::mouseMove, this, &MainNavigation::gridData_MouseMove);
    connect(grid, &ui::Grid::mouseDown, this, &MainNavigation::gridData_MouseDown);
    menus_.mnuJump->setEnabled(true);
    connect(menus_.mnuJump, &QAction::triggered, this, &MainNavigation::mnuJump_Click);
    connect(controls_.cmdBack, &QPushButton::clicked, this, &MainNavigation::cmdBack_Click);
    connect(menus_.mnuShowObjectIDInToolTip, &QAction::triggered, this,
            &MainNavigation::mnuShowObjectIDInToolTip_Click);
}

MainNavigation::~MainNavigation() = default;

void MainNavigation::databaseInitialised()
{
    jump_.history.reset();
    hover_.forgetReportedErrors();
    hover_.forgetCell();
    controls_.cmdBack->setEnabled(false);
    resolver_.setAliasesByGlobalUser(session_.version.bIsVersionGreaterThanOrEqualTo(7, 0, 0, 1));
    if (!tooltip_.hwnd()) {
        tooltip_.Create(&window_);
        tooltip_.setMaxTipWidth(400);
        tooltip_.AddTool(controls_.gridData);
    }
}

void MainNavigation::dataReloaded()
{
    hover_.forgetCell();
}

void MainNavigation::gridData_MouseMove()
{
    const ui::Grid &grid = *controls_.gridData;
    const std::optional<HoverUpdate> update = hover_.gridData_MouseMove(
        grid.mouseRow(), grid.mouseCol(), *this,
        session_.option(app::ViewOption::ShowObjectIdInToolTip));
    if (!update)
        return;
    setTooltipText(update->tooltip);
    // Each lookup error once: the pointer crossing cells must not raise a box per cell.
    for (const QString &error : update->errors)
        dialogs_.message(error);
}

void MainNavigation::setTooltipText(const QString &text)
{
    controls_.gridData->setToolTip(QString());
    tooltip_.setToolText(controls_.gridData, text);
}

void MainNavigation::gridData_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers,
                                        QPoint position)
{
    if (button != Qt::RightButton)
        return;
    gridData_MouseMove();
    ui::Grid &grid = *controls_.gridData;
    if (grid.mouseRow() >= grid.fixedRows() && grid.mouseCol() >= 0)
        grid.setCurrentCell(grid.mouseRow(), grid.mouseCol());

    QAction *jump = menus_.mnuJump;
    jump->setVisible(!jump_.strObjectIDText.isEmpty());
    // An ampersand in an object's name is text, not a shortcut mark.
    QString caption = jumpCaption(jump_.strObjectIDText);
    jump->setText(caption.replace(u'&', u"&&"_s));
    for (QAction *item : menus_.mnuGridDataPopup->actions()) {
        if (item != jump)
            item->setVisible(true);
    }
    menus_.mnuGridDataPopup->popup(grid.mapToGlobal(position));
}

void MainNavigation::mnuJump_Click()
{
    jump_.mnuJump_Click(*this);
}

void MainNavigation::cmdBack_Click()
{
    jump_.cmdBack_Click(*this);
}

void MainNavigation::mnuShowObjectIDInToolTip_Click()
{
    // The tip follows at once instead of at the next cell.
    if (session_.option(app::ViewOption::ShowObjectIdInToolTip))
        hover_.forgetCell();
    else
        setTooltipText(QString());
}

QString MainNavigation::currentTableName() const
{
    const ui::Grid &tables = *controls_.gridTables;
    return currentText(tables, tableNameColumn(tables));
}

QString MainNavigation::columnHeader(int column) const
{
    return controls_.gridData->text(0, column);
}

QString MainNavigation::cellText(int row, int column) const
{
    return controls_.gridData->text(row, column);
}

QString MainNavigation::currentRowText(const QString &header) const
{
    const ui::Grid &grid = *controls_.gridData;
    return currentText(grid, columnOf(grid, header));
}

QString MainNavigation::currentObjectId() const
{
    return currentRowText(u"ObjectID"_s);
}

TableList MainNavigation::tableList() const
{
    return session_.tableMode() == app::TableMode::Tables ? TableList::Tables : TableList::Views;
}

void MainNavigation::showTableList(TableList list)
{
    session_.setTableMode(list == TableList::Tables ? app::TableMode::Tables
                                                    : app::TableMode::Views);
    // Reloading the list starts a fresh history; the jump that asked for the
    // switch still needs the places it recorded, or Back could never return.
    const JumpHistory kept = jump_.history;
    if (hooks_.reinitialiseTableList)
        hooks_.reinitialiseTableList();
    jump_.history = kept;
}

void MainNavigation::showTable(const QString &name)
{
    ui::Grid &tables = *controls_.gridTables;
    const int column = tableNameColumn(tables);
    const int row = rowOf(tables, column, name);
    targetShown_ = row >= 0;
    if (row >= 0)
        selectRow(tables, row, column);
}

void MainNavigation::showRow(const QString &objectId)
{
    ui::Grid &grid = *controls_.gridData;
    int column = columnOf(grid, u"ObjectID"_s);
    if (column < 0)
        return;
    int row = rowOf(grid, column, objectId);
    // A target table missing from the list leaves the rows of another table:
    // the identifier is only looked for among them.
    if (row < 0 && !targetShown_)
        return;
    // The row limit or the user's clauses hide the row: the table is shown
    // with that row alone rather than leaving another row selected.
    if (row < 0 && hooks_.showObjectOnly && hooks_.showObjectOnly(objectId)) {
        column = columnOf(grid, u"ObjectID"_s);
        row = column >= 0 ? rowOf(grid, column, objectId) : -1;
    }
    if (row >= 0) {
        selectRow(grid, row, column);
        return;
    }
    dialogs_.message(tr("There is no row with the ObjectID %1 in %2.")
                         .arg(objectId, currentTableName()));
}

void MainNavigation::setBackEnabled(bool enabled)
{
    controls_.cmdBack->setEnabled(enabled);
}

void MainNavigation::refreshColumnDescription()
{
    if (hooks_.refreshColumnDescription)
        hooks_.refreshColumnDescription();
}

void MainNavigation::report(const QString &message)
{
    dialogs_.message(message);
}

} // namespace navigation
