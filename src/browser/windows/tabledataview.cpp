/*
 * Shows the table picked in the table list: its dictionary description, its column list and its
 * rows, and manages the WHERE and ORDER BY boxes with their sticky clause files.
 * UpdateTableInformation is the centre; it does nothing when the table and database match
 * strLastTable and strLastDatabase, so Apply clears strLastTable and the other commands go through
 * showAgain to run it again. tableData_ is null after the server refused the statement, and
 * showData, showStatus, applyClause, mnuRefresh_Click and showObjectOnly all check it. edits_ is
 * detached before each refill and attached after a successful one.
 */
#include "browser/windows/tabledataview.h"

#include "app/connectionstring.h"
#include "app/session.h"
#include "app/windows/frmsplashscreen.h"
#include "browser/catalogstatements.h"
#include "browser/dataquery.h"
#include "browser/windows/gridloading.h"
#include "browser/windows/highlightwords.h"
#include "dictionary/databaselist.h"
#include "dictionary/descriptions.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/xml/document.h"
#include "platform/errorreport.h"
#include "platform/paths.h"
#include "ui/dialogs/dialogs.h"
#include "ui/grid/grid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

#include <utility>

namespace browser {

using app::MainControls;
using app::Session;
using app::ViewOption;

// clauseFiles_ is rooted in the two clause folders; edits_ and status_ work on the data grid, the
// main connection and the status bar.
TableDataView::TableDataView(const app::MainWindowParts &parts, QObject *parent)
    : QObject(parent), parts_(parts),
      clauseFiles_(parts.services.paths.whereFilesDir(), parts.services.paths.orderByFilesDir()),
      edits_(*parts.controls.gridData, parts.services.session.cnMain, parts.services.dialogs),
      status_(*parts.controls.StatusBar1)
{
    const MainControls &c = parts_.controls;
    const app::MainMenus &m = parts_.menus;
    // The rows shown, in another order; the statement stays as it is.
    c.gridData->setSortOnHeaderClick(true);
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
    // Both menu items reach one handler; it reads the row limit from the session option, not from
    // which item was clicked.
    connect(m.mnuShowDataAll, &QAction::triggered, this, &TableDataView::mnuShowData_Click);
    connect(m.mnuShowDataTop100, &QAction::triggered, this, &TableDataView::mnuShowData_Click);
    connect(m.mnuLockAliasColumn, &QAction::triggered, this, &TableDataView::mnuLockColumn_Click);
    connect(m.mnuLockUniqueColumn, &QAction::triggered, this, &TableDataView::mnuLockColumn_Click);
}

TableDataView::~TableDataView() = default;

// The record sets are closed but kept, so tableData_ stays non-null.
void TableDataView::closeRecordsets()
{
    for (db::Recordset *recordset : {columnList_.get(), tableData_.get()}) {
        if (recordset)
            recordset->close();
    }
}

// A Clause gathers the box, sticky check box, Apply button and tab of one kind, so applying,
// clearing and sticky handling are written once for both kinds.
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
    // Row 0 is the caption row; with it or nothing selected there is no table to show.
    if (selected < 1)
        return;
    const QString table = tables.text(selected, 0);
    const QString tabid = tables.text(selected, 1);
    Session &session = parts_.services.session;
    // Compared without regard to case: the same table of the same database is not reloaded.
    if (table.compare(strLastTable, Qt::CaseInsensitive) == 0
        && session.strDatabase.compare(strLastDatabase, Qt::CaseInsensitive) == 0)
        return;
    strLastTable = table;
    strLastDatabase = session.strDatabase;
    // The pending filter is used for this one showing and emptied, so the next showing is
    // unfiltered unless one is set again.
    objectFilter_ = std::exchange(pendingObjectFilter_, QString());

    const app::WaitIndicator wait(parts_, !parts_.splash.isVisible());
    ui::Grid &data = *parts_.controls.gridData;
    // The grid is read-only while it is emptied and refilled; showData attaches again on success.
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
    // Sticky clauses are read only when the clause tabs are in use.
    if (session.option(ViewOption::ShowWhereClause)) {
        loadStickyClause(clause(ClauseKind::Where), newTable);
        loadStickyClause(clause(ClauseKind::OrderBy), newTable);
    }
    showTableInformation(table);
    // The column names feed the data query; after a failed column list they are empty.
    const QStringList columns = showColumnList(tabid);
    showData(table, columns);
    strFetchColumnDescription();
    showStatus();
}

void TableDataView::showTableInformation(const QString &table)
{
    Session &session = parts_.services.session;
    const dictionary::TableInformation information = dictionary::tableInformation(
        session.xmlDictionary(), table, session.tableMode() == app::TableMode::Views);
    nodeCurrentTable_ = information.node;
    showDescription(*parts_.controls.txtTableInfo, information.description.text,
                             information.description.labels);
}

QStringList TableDataView::showColumnList(const QString &tabid)
{
    ui::Grid &grid = *parts_.controls.gridColumns;
    QStringList names;
    try {
        auto list = std::make_unique<db::Recordset>();
        list->open(columnListStatement(tabid), parts_.services.session.cnMain,
                   db::CursorLocation::Client);
        columnList_ = std::move(list);
        LoadGridFromRecordset(grid, columnList_.get());
    } catch (const platform::Error &) {
        // Skipped like any other step: the data query goes on without columns.
        grid.setRows(1);
        // An empty list: showData builds its query without column names.
        return names;
    }
    // Row 0 holds captions; each row named objectid, matched without regard to case, is made bold
    // and shaded across all columns.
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
    // Recording the current row keeps the next row-change signal from fetching the same
    // description again.
    lastColumnRow_ = grid.row();
    return names;
}

void TableDataView::showData(const QString &table, const QStringList &columns)
{
    const MainControls &c = parts_.controls;
    Session &session = parts_.services.session;
    DataQueryOptions options;
    options.showAllRows = session.option(ViewOption::ShowDataAll);
    options.lockAliasColumn = session.option(ViewOption::LockAliasColumn);
    options.lockUniqueColumn = session.option(ViewOption::LockUniqueColumn);
    options.whereTabVisible = c.tabInfo->isTabVisible(MainControls::whereTab);
    options.whereText = c.txtWhere->toPlainText();
    options.orderByTabVisible = c.tabInfo->isTabVisible(MainControls::orderByTab);
    options.orderByText = c.txtOrderBy->toPlainText();
    options.objectIdFilter = objectFilter_;
    const DataQuery query = buildDataQuery(table, columns, options);
    lockedColumnCount_ = query.lockedColumnCount;
    // Only the trimmed clauses of visible tabs count as in force; showStatus reports them.
    whereInForce_ = options.whereTabVisible ? trimmedClause(options.whereText) : QString();
    orderByInForce_ = options.orderByTabVisible ? trimmedClause(options.orderByText) : QString();
    QElapsedTimer loading;
    loading.start();

    // Editing needs table mode and edit mode; it opens a client cursor with pessimistic locks,
    // while browsing opens a read-only server cursor.
    const bool editable = session.tableMode() == app::TableMode::Tables && session.bEditMode;
    ui::Grid &data = *c.gridData;
    try {
        auto rows = std::make_unique<db::Recordset>();
        rows->open(query.statement, session.cnMain,
                   editable ? db::CursorLocation::Client : db::CursorLocation::Server,
                   editable ? db::LockType::Pessimistic : db::LockType::ReadOnly);
        tableData_ = std::move(rows);
    } catch (const platform::Error &error) {
        // A null tableData_ marks the statement as refused; LoadGridFromRecordset then leaves only
        // the emptied grid.
        tableData_.reset();
        ui::Dialogs &dialogs = parts_.services.dialogs;
        dialogs.message(QStringLiteral("Badly formed SQL query: ") + error.description());
        // The second hint appears only when a visible tab holds a non-blank clause, as only then
        // could the user's text be at fault.
        const bool clauseUsed =
            (options.whereTabVisible && !trimmedClause(options.whereText).isEmpty())
            || (options.orderByTabVisible && !trimmedClause(options.orderByText).isEmpty());
        if (clauseUsed)
            dialogs.message(
                QStringLiteral("Check the syntaxt of your WHERE and/or ORDER BY clause and try again"));
    }
    try {
        LoadGridFromRecordset(data, tableData_.get());
    } catch (const platform::Error &) {
        // The rows read so far stay.
    }
    loadMilliseconds_ = loading.elapsed();
    emit dataGridRefilled();
    showRowCount();
    // Columns are frozen only when the query ran.
    data.setFrozenCols(tableData_ ? lockedColumnCount_ : 0);
    if (tableData_)
        edits_.attach(table, *tableData_, editable);
}

void TableDataView::showRowCount()
{
    // The caption row is not counted: 101 grid rows show "100".
    parts_.controls.txtRows->setText(QString::number(parts_.controls.gridData->rows() - 1));
}

bool TableDataView::isKept(ClauseKind kind, const QString &clause) const
{
    const dictionary::DatabaseInfo *database = parts_.services.session.database();
    // A clause counts as sticky only when it is non-empty and the database has a prefix for clause
    // files.
    if (clause.isEmpty() || !database || database->stickyClausePrefix.isEmpty())
        return false;
    const std::optional<QString> kept =
        clauseFiles_.load(kind, database->stickyClausePrefix, strLastTable);
    // The saved text is trimmed before comparing, as the in-force clause was.
    return kept && trimmedClause(*kept) == clause;
}

void TableDataView::showStatus()
{
    const Session &session = parts_.services.session;
    StatusFacts facts;
    const dictionary::DatabaseInfo *database = session.database();
    facts.database = database ? database->caption : session.strDatabase;
    facts.table = strLastTable;
    facts.views = session.tableMode() == app::TableMode::Views;
    facts.rows = parts_.controls.gridData->rows() - 1;
    facts.firstHundredOnly = !session.option(ViewOption::ShowDataAll);
    facts.where = whereInForce_;
    facts.whereSticky = isKept(ClauseKind::Where, whereInForce_);
    facts.orderBy = orderByInForce_;
    facts.orderBySticky = isKept(ClauseKind::OrderBy, orderByInForce_);
    facts.objectId = objectFilter_;
    // Refused means a table was chosen but its statement gave no record set.
    facts.refused = !strLastTable.isEmpty() && !tableData_;
    facts.loadMilliseconds = loadMilliseconds_;
    status_.show(facts);
}

void TableDataView::strFetchColumnDescription()
{
    const ui::Grid &columns = *parts_.controls.gridColumns;
    const int row = columns.row();
    QTextEdit &box = *parts_.controls.txtColumnInfo;
    // The caption row or no selection empties the description box.
    if (row < 1) {
        box.clear();
        return;
    }
    // A current column of -1 is read as column 0.
    const QString column = columns.text(row, qMax(columns.col(), 0));
    ui::Grid &data = *parts_.controls.gridData;
    // The data grid scrolls so that the first column whose caption matches, without regard to
    // case, is leftmost.
    for (int col = 0; col < data.cols(); ++col) {
        if (data.text(0, col).compare(column, Qt::CaseInsensitive) == 0) {
            data.setLeftCol(col);
            break;
        }
    }
    const dictionary::Description description =
        dictionary::strFetchColumnDescription(parts_.services.session.xmlDictionary(),
                                              nodeCurrentTable_, column);
    showDescription(box, description.text, description.labels);
}

void TableDataView::gridColumns_RowColChange()
{
    const int row = parts_.controls.gridColumns->row();
    // Moving between columns of one row fetches nothing; only a row change does.
    if (row == lastColumnRow_)
        return;
    lastColumnRow_ = row;
    strFetchColumnDescription();
}

// Everything shown is emptied and strLastTable cleared, so picking any table afterwards, the same
// one included, loads it again.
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
    tableData_.reset();
    strLastTable.clear();
    whereInForce_.clear();
    orderByInForce_.clear();
    objectFilter_.clear();
    loadMilliseconds_ = -1;
    showStatus();
}

std::optional<QString> TableDataView::clausePrefix(ClauseKind kind) const
{
    const dictionary::DatabaseInfo *database = parts_.services.session.database();
    // Without a database or prefix the user is told and callers skip the clause file.
    if (!database || database->stickyClausePrefix.isEmpty()) {
        parts_.services.dialogs.message(invalidDatabaseSelectionMessage(kind));
        return std::nullopt;
    }
    return database->stickyClausePrefix;
}

void TableDataView::loadStickyClause(const Clause &clause, bool refill)
{
    bool kept = false;
    if (const std::optional<QString> prefix = clausePrefix(clause.kind)) {
        const std::optional<QString> text = clauseFiles_.load(clause.kind, *prefix, strLastTable);
        kept = text.has_value();
        if (text && refill)
            clause.text->setPlainText(*text);
    }
    // Disabled after the box may have been filled, which would otherwise leave Apply enabled.
    clause.apply->setEnabled(false);
    // Whether a clause is kept, not whether one is typed: an applied clause
    // that was not made sticky must not look as if it were.
    clause.sticky->setChecked(kept);
}

void TableDataView::applyClause(const Clause &clause)
{
    const QString text = clause.text->toPlainText();
    // A blank clause is never kept, even with the box checked.
    const bool keep = clause.sticky->isChecked() && !trimmedClause(text).isEmpty();
    // Copied because strLastTable is cleared below and the file is named by table.
    const QString table = strLastTable;
    if (!keep) {
        // A clause not kept loses its file: unchecking sticky and applying drops the saved clause.
        if (const std::optional<QString> prefix = clausePrefix(clause.kind))
            clauseFiles_.remove(clause.kind, *prefix, table);
        clause.sticky->setChecked(false);
    }
    clause.apply->setEnabled(false);
    // Clearing strLastTable forces the reload of the same table; newTable false keeps the typed
    // clause in its box.
    strLastTable.clear();
    bool newTable = false;
    UpdateTableInformation(newTable);
    // Kept only once the server took it: a refused clause saved as sticky
    // would make the table fail every time it is shown.
    if (!keep || !tableData_)
        return;
    if (const std::optional<QString> prefix = clausePrefix(clause.kind))
        clause.sticky->setChecked(clauseFiles_.save(clause.kind, *prefix, table, text));
    showStatus();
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
    // An empty clause cannot be made sticky.
    if (clause.sticky->isChecked()
        && trimmedClause(clause.text->toPlainText()).isEmpty()) {
        parts_.services.dialogs.message(emptyClauseMessage(clause.kind));
        clause.sticky->setChecked(false);
        return;
    }
    // Stickiness takes effect only when applied, so any change enables Apply.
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
    if (!tableData_) {
        // The last statement failed and left nothing to re-query: it runs again.
        showAgain(false);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QElapsedTimer loading;
    loading.start();
    try {
        // requery runs the same statement again, with the clauses in force at the last showing,
        // not any typed since.
        tableData_->requery();
        LoadGridFromRecordset(*parts_.controls.gridData, tableData_.get());
        // Loading leaves no frozen columns, so the count from the last showData is set again.
        parts_.controls.gridData->setFrozenCols(lockedColumnCount_);
        loadMilliseconds_ = loading.elapsed();
    } catch (const platform::Error &error) {
        parts_.services.dialogs.message(app::maskPasswords(platform::trappedErrorText(
            error.number(), error.description(), QStringLiteral("mnuRefresh_Click"),
            platform::Owner::Form, QStringLiteral("frmMain"), platform::Lead::ErrorColon)));
    }
    emit dataGridRefilled();
    // The count follows the rows now shown, not those of the last selection.
    showRowCount();
    showStatus();
    // The cursor is restored after the catch so that a reported failure does not leave it waiting.
    QApplication::restoreOverrideCursor();
}

void TableDataView::showAgain(bool newTable)
{
    forgetShownTable();
    UpdateTableInformation(newTable);
}

// Shows only the row with this objectid; when that fails or finds nothing, the table is shown
// again unfiltered and false returned.
bool TableDataView::showObjectOnly(const QString &objectId)
{
    pendingObjectFilter_ = objectId;
    showAgain(false);
    // Cleared here too, because UpdateTableInformation consumes the filter only when it gets past
    // its early returns.
    pendingObjectFilter_.clear();
    // More than one row means at least one data row below the captions.
    if (tableData_ && parts_.controls.gridData->rows() > 1)
        return true;
    showAgain(false);
    return false;
}

void TableDataView::mnuShowData_Click()
{
    // The warning shows while only the first hundred rows are fetched.
    parts_.controls.lblMaxRowsWarning->setVisible(
        !parts_.services.session.option(ViewOption::ShowDataAll));
    // True empties the clause boxes, so only sticky clauses come back.
    showAgain(true);
}

void TableDataView::mnuLockColumn_Click()
{
    // The locked column options are read from the session while the query is built, so the table
    // is queried again.
    showAgain(true);
}

} // namespace browser
