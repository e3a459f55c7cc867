#include "browser/windows/tabledataview.h"

#include "app/connectionparameters.h"
#include "app/connectionstring.h"
#include "app/windows/frmsplashscreen.h"
#include "browser/catalogstatements.h"
#include "browser/dataquery.h"
#include "browser/windows/gridloading.h"
#include "browser/windows/highlightwords.h"
#include "dictionary/databaselist.h"
#include "dictionary/descriptions.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/errorreport.h"
#include "platform/paths.h"
#include "ui/dialogs/dialogs.h"
#include "ui/grid/grid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

namespace app {

using browser::ClauseKind;

TableDataView::TableDataView(const MainWindowParts &parts, const xml::Document &xmlDictionary,
                             QObject *parent)
    : QObject(parent), parts_(parts), xmlDictionary_(xmlDictionary),
      clauseFiles_(parts.services.paths.whereFilesDir(), parts.services.paths.orderByFilesDir()),
      edits_(*parts.controls.gridData, parts.services.parameters.cnMain, parts.services.dialogs)
{
    const MainControls &c = parts_.controls;
    const MainMenus &m = parts_.menus;
    connect(c.gridColumns, &ui::Grid::click, this, &TableDataView::strFetchColumnDescription);
    connect(c.gridColumns, &ui::Grid::rowColChange, this,
            &TableDataView::gridColumns_RowColChange);
    connect(c.cmdApply, &QPushButton::clicked, this, &TableDataView::cmdApply_Click);
    connect(c.cmdApplyOrderBy, &QPushButton::clicked, this, &TableDataView::cmdApplyOrderBy_Click);
    connect(c.cmdClear, &QPushButton::clicked, this, &TableDataView::cmdClear_Click);
    connect(c.cmdClearOrderby, &QPushButton::clicked, this, &TableDataView::cmdClearOrderby_Click);
    connect(c.chkStickWhere, &QCheckBox::clicked, this, &TableDataView::chkStickWhere_Click);
    connect(c.chkStickOrderBy, &QCheckBox::clicked, this, &TableDataView::chkStickOrderBy_Click);
    m.mnuRefresh->setEnabled(true);
    connect(m.mnuRefresh, &QAction::triggered, this, &TableDataView::mnuRefresh_Click);
    connect(m.mnuShowDataAll, &QAction::triggered, this, &TableDataView::mnuShowDataAll_Click);
    connect(m.mnuShowDataTop100, &QAction::triggered, this,
            &TableDataView::mnuShowDataTop100_Click);
    connect(m.mnuLockAliasColumn, &QAction::triggered, this, &TableDataView::mnuLockColumn_Click);
    connect(m.mnuLockUniqueColumn, &QAction::triggered, this, &TableDataView::mnuLockColumn_Click);
}

TableDataView::Clause TableDataView::clause(ClauseKind kind) const
{
    const MainControls &c = parts_.controls;
    if (kind == ClauseKind::Where)
        return {kind, c.txtWhere, c.chkStickWhere, c.cmdApply, MainControls::whereTab};
    return {kind, c.txtOrderBy, c.chkStickOrderBy, c.cmdApplyOrderBy, MainControls::orderByTab};
}

void TableDataView::UpdateTableInformation(bool &newTable)
{
    const ui::Grid &tables = *parts_.controls.gridTables;
    const int selected = tables.row();
    if (selected < 1)
        return;
    const QString table = tables.text(selected, 0);
    const QString tabid = tables.text(selected, 1);
    ConnectionParameters &parameters = parts_.services.parameters;
    if (table.compare(strLastTable, Qt::CaseInsensitive) == 0
        && parameters.strDatabase.compare(strLastDatabase, Qt::CaseInsensitive) == 0)
        return;
    strLastTable = table;
    strLastDatabase = parameters.strDatabase;

    const WaitIndicator wait(parts_, !parts_.splash.isVisible());
    ui::Grid &data = *parts_.controls.gridData;
    edits_.detach();
    data.setRows(1);
    data.setCols(0);
    data.setFixedCols(0);
    data.setFrozenCols(0);
    lockedColumnCount_ = 0;

    if (newTable) {
        // An empty box stays untouched: emptying it would enable its Apply.
        for (QPlainTextEdit *box : {parts_.controls.txtWhere, parts_.controls.txtOrderBy}) {
            if (!box->document()->isEmpty())
                box->clear();
        }
    }
    if (parts_.menus.mnuShowWhereClause->isChecked()) {
        loadStickyClause(clause(ClauseKind::Where));
        loadStickyClause(clause(ClauseKind::OrderBy));
    }
    showTableInformation(table);
    const QStringList columns = showColumnList(tabid);
    showData(table, columns);
    strFetchColumnDescription();
}

void TableDataView::showTableInformation(const QString &table)
{
    const dictionary::TableInformation information = dictionary::tableInformation(
        xmlDictionary_, table, parts_.menus.mnuUseViews->isChecked());
    nodeCurrentTable_ = information.node;
    browser::showDescription(*parts_.controls.txtTableInfo, information.description.text,
                             information.description.labels);
}

QStringList TableDataView::showColumnList(const QString &tabid)
{
    ui::Grid &grid = *parts_.controls.gridColumns;
    QStringList names;
    try {
        auto list = std::make_unique<db::Recordset>();
        list->open(browser::columnListStatement(tabid), parts_.services.parameters.cnMain,
                   db::CursorLocation::Client);
        parts_.columnList = std::move(list);
        grid.bindRecordset(*parts_.columnList);
        grid.autoSize(0, grid.cols() - 1);
    } catch (const db::Error &) {
        // Skipped like any other step: the data query goes on without columns.
        grid.setRows(1);
        return names;
    }
    for (int row = 1; row < grid.rows(); ++row) {
        const QString name = grid.text(row, 0);
        names << name;
        if (name.compare(QLatin1StringView("objectid"), Qt::CaseInsensitive) != 0)
            continue;
        for (int col = 0; col < grid.cols(); ++col) {
            grid.setBold(row, col, true);
            grid.setShaded(row, col, true);
        }
    }
    lastColumnRow_ = grid.row();
    return names;
}

void TableDataView::showData(const QString &table, const QStringList &columns)
{
    const MainControls &c = parts_.controls;
    const MainMenus &m = parts_.menus;
    browser::DataQueryOptions options;
    options.showAllRows = m.mnuShowDataAll->isChecked();
    options.lockAliasColumn = m.mnuLockAliasColumn->isChecked();
    options.lockUniqueColumn = m.mnuLockUniqueColumn->isChecked();
    options.whereTabVisible = c.tabInfo->isTabVisible(MainControls::whereTab);
    options.whereText = c.txtWhere->toPlainText();
    options.orderByTabVisible = c.tabInfo->isTabVisible(MainControls::orderByTab);
    options.orderByText = c.txtOrderBy->toPlainText();
    const browser::DataQuery query = browser::buildDataQuery(table, columns, options);
    lockedColumnCount_ = query.lockedColumnCount;

    ConnectionParameters &parameters = parts_.services.parameters;
    const bool editable = m.mnuUseTables->isChecked() && parameters.bEditMode;
    ui::Grid &data = *c.gridData;
    try {
        auto rows = std::make_unique<db::Recordset>();
        rows->open(query.statement, parameters.cnMain,
                   editable ? db::CursorLocation::Client : db::CursorLocation::Server,
                   editable ? db::LockType::Pessimistic : db::LockType::ReadOnly);
        parts_.tableData = std::move(rows);
    } catch (const db::Error &error) {
        parts_.tableData.reset();
        ui::Dialogs &dialogs = parts_.services.dialogs;
        dialogs.message(QStringLiteral("Badly formed SQL query: ") + error.description());
        const bool clauseUsed =
            (options.whereTabVisible && !browser::trimmedClause(options.whereText).isEmpty())
            || (options.orderByTabVisible && !browser::trimmedClause(options.orderByText).isEmpty());
        if (clauseUsed)
            dialogs.message(
                QStringLiteral("Check the syntaxt of your WHERE and/or ORDER BY clause and try again"));
    }
    try {
        browser::LoadGridFromRecordset(data, parts_.tableData.get());
    } catch (const db::Error &) {
        // The rows read so far stay.
    }
    emit dataGridRefilled();
    showRowCount();
    data.setFrozenCols(parts_.tableData ? lockedColumnCount_ : 0);
    if (parts_.tableData)
        edits_.attach(table, *parts_.tableData, editable);
}

void TableDataView::showRowCount()
{
    parts_.controls.txtRows->setText(QString::number(parts_.controls.gridData->rows() - 1));
}

void TableDataView::strFetchColumnDescription()
{
    const ui::Grid &columns = *parts_.controls.gridColumns;
    const int row = columns.row();
    QTextEdit &box = *parts_.controls.txtColumnInfo;
    if (row < 1) {
        box.clear();
        return;
    }
    const QString column = columns.text(row, qMax(columns.col(), 0));
    ui::Grid &data = *parts_.controls.gridData;
    for (int col = 0; col < data.cols(); ++col) {
        if (data.text(0, col).compare(column, Qt::CaseInsensitive) == 0) {
            data.setLeftCol(col);
            break;
        }
    }
    const dictionary::Description description =
        dictionary::strFetchColumnDescription(xmlDictionary_, nodeCurrentTable_, column);
    browser::showDescription(box, description.text, description.labels);
}

void TableDataView::gridColumns_RowColChange()
{
    const int row = parts_.controls.gridColumns->row();
    if (row == lastColumnRow_)
        return;
    lastColumnRow_ = row;
    strFetchColumnDescription();
}

void TableDataView::clear()
{
    edits_.detach();
    for (ui::Grid *grid : {parts_.controls.gridColumns, parts_.controls.gridData}) {
        grid->setRows(1);
        grid->setCols(0);
        grid->setFrozenCols(0);
    }
    parts_.controls.txtTableInfo->clear();
    parts_.controls.txtColumnInfo->clear();
    parts_.controls.txtRows->clear();
    nodeCurrentTable_ = xml::Node();
    lockedColumnCount_ = 0;
}

std::optional<QString> TableDataView::clausePrefix(ClauseKind kind) const
{
    const dictionary::DatabaseInfo *database = parts_.checkedDatabase();
    if (!database || database->stickyClausePrefix.isEmpty()) {
        parts_.services.dialogs.message(browser::invalidDatabaseSelectionMessage(kind));
        return std::nullopt;
    }
    return database->stickyClausePrefix;
}

void TableDataView::loadStickyClause(const Clause &clause)
{
    if (const std::optional<QString> prefix = clausePrefix(clause.kind)) {
        if (const std::optional<QString> text = clauseFiles_.load(clause.kind, *prefix, strLastTable))
            clause.text->setPlainText(*text);
    }
    clause.apply->setEnabled(false);
    clause.sticky->setChecked(!clause.text->toPlainText().isEmpty());
}

void TableDataView::applyClause(const Clause &clause)
{
    const QString text = clause.text->toPlainText();
    if (!clause.sticky->isChecked() || browser::trimmedClause(text).isEmpty()) {
        if (const std::optional<QString> prefix = clausePrefix(clause.kind))
            clauseFiles_.remove(clause.kind, *prefix, strLastTable);
        clause.sticky->setChecked(false);
    } else if (const std::optional<QString> prefix = clausePrefix(clause.kind)) {
        clauseFiles_.save(clause.kind, *prefix, strLastTable, text);
    }
    clause.apply->setEnabled(false);
    strLastTable.clear();
    bool newTable = false;
    UpdateTableInformation(newTable);
}

void TableDataView::clearClause(const Clause &clause)
{
    clause.sticky->setChecked(false);
    clause.apply->setEnabled(false);
    if (const std::optional<QString> prefix = clausePrefix(clause.kind))
        clauseFiles_.remove(clause.kind, *prefix, strLastTable);
    // Emptying the box enables Apply again; the rows stay until the user applies.
    clause.text->clear();
}

void TableDataView::stickyClicked(const Clause &clause)
{
    if (clause.sticky->isChecked()
        && browser::trimmedClause(clause.text->toPlainText()).isEmpty()) {
        parts_.services.dialogs.message(browser::emptyClauseMessage(clause.kind));
        clause.sticky->setChecked(false);
        return;
    }
    clause.apply->setEnabled(true);
}

void TableDataView::cmdApply_Click() { applyClause(clause(ClauseKind::Where)); }
void TableDataView::cmdApplyOrderBy_Click() { applyClause(clause(ClauseKind::OrderBy)); }
void TableDataView::cmdClear_Click() { clearClause(clause(ClauseKind::Where)); }
void TableDataView::cmdClearOrderby_Click() { clearClause(clause(ClauseKind::OrderBy)); }
void TableDataView::chkStickWhere_Click() { stickyClicked(clause(ClauseKind::Where)); }
void TableDataView::chkStickOrderBy_Click() { stickyClicked(clause(ClauseKind::OrderBy)); }

void TableDataView::mnuRefresh_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        if (!parts_.tableData)
            throw db::Error::closed();
        parts_.tableData->requery();
        browser::LoadGridFromRecordset(*parts_.controls.gridData, parts_.tableData.get());
        parts_.controls.gridData->setFrozenCols(lockedColumnCount_);
    } catch (const db::Error &error) {
        parts_.services.dialogs.message(maskPasswords(platform::trappedErrorText(
            error.number(), error.description(), QStringLiteral("mnuRefresh_Click"),
            platform::Owner::Form, QStringLiteral("frmMain"), platform::Lead::ErrorColon)));
    }
    emit dataGridRefilled();
    // The count follows the rows now shown, not those of the last selection.
    showRowCount();
    QApplication::restoreOverrideCursor();
}

void TableDataView::showAgain()
{
    forgetShownTable();
    bool newTable = true;
    UpdateTableInformation(newTable);
}

void TableDataView::mnuShowDataAll_Click()
{
    parts_.menus.mnuShowDataAll->setChecked(true);
    parts_.menus.mnuShowDataTop100->setChecked(false);
    parts_.controls.lblMaxRowsWarning->setVisible(false);
    showAgain();
}

void TableDataView::mnuShowDataTop100_Click()
{
    parts_.menus.mnuShowDataTop100->setChecked(true);
    parts_.menus.mnuShowDataAll->setChecked(false);
    parts_.controls.lblMaxRowsWarning->setVisible(true);
    showAgain();
}

void TableDataView::mnuLockColumn_Click()
{
    showAgain();
}

} // namespace app
