#pragma once

#include "app/windows/mainwindowparts.h"
#include "browser/stickyclauses.h"
#include "browser/windows/datagridedits.h"
#include "browser/windows/datastatusbar.h"
#include "platform/xml/node.h"

#include <QObject>
#include <QString>

#include <memory>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace db {
class Recordset;
}

namespace browser {

// The table chosen in the table list, shown: its rows in the data grid (one
// SELECT built from the options and the clause boxes), its columns in the
// column list, its description and that of the selected column, and the
// clause boxes with their sticky files.
class TableDataView final : public QObject {
    Q_OBJECT

public:
    explicit TableDataView(const app::MainWindowParts &parts, QObject *parent = nullptr);
    ~TableDataView() override;
    Q_DISABLE_COPY_MOVE(TableDataView)

    // Shows the table selected in the table list unless it is shown already.
    // `newTable` set: the clause boxes are refilled from the sticky files;
    // clear: they keep what the user typed.
    void UpdateTableInformation(bool &newTable);
    // The next UpdateTableInformation shows the table even if it is the same.
    void forgetShownTable() { strLastTable.clear(); }
    // Shows only the row of the shown table with this objectid, whatever the
    // clauses and the row limit would hide; false when the table holds no such
    // row, and then the table is shown again as before.
    bool showObjectOnly(const QString &objectId);
    // The objectid the rows shown are limited to; empty for the usual rows.
    const QString &objectFilter() const { return objectFilter_; }
    // The next row change of the column list describes its column even if
    // the row is the one described last.
    void forgetColumnRow() { lastColumnRow_ = -1; }
    // Empties the grids and the boxes, as after a failed database switch.
    void clear();
    // The record sets behind the column list and the data grid; nullptr
    // while none is open.
    db::Recordset *columnList() const { return columnList_.get(); }
    db::Recordset *tableData() const { return tableData_.get(); }
    void closeRecordsets();
    void strFetchColumnDescription();

    void cmdApply_Click();
    void cmdApplyOrderBy_Click();
    void cmdClear_Click();
    void cmdClearOrderby_Click();
    void chkStickWhere_Click();
    void chkStickOrderBy_Click();
    void mnuRefresh_Click();
    // Either row limit item: the session holds the new limit.
    void mnuShowData_Click();
    // Either lock item: the new column order applies at once.
    void mnuLockColumn_Click();

    // The table and database shown last.
    QString strLastTable;
    QString strLastDatabase;
    int lockedColumnCount() const { return lockedColumnCount_; }
    const xml::Node &nodeCurrentTable() const { return nodeCurrentTable_; }
    bool isEditing() const { return edits_.isActive(); }

signals:
    // The data grid holds new rows (a table shown, a refresh).
    void dataGridRefilled();

private:
    struct Clause {
        ClauseKind kind;
        QPlainTextEdit *text;
        QCheckBox *sticky;
        QPushButton *apply;
        int tab;
    };
    Clause clause(ClauseKind kind) const;
    // The sticky-file prefix of the current database; after the message for a
    // system database, nothing.
    std::optional<QString> clausePrefix(ClauseKind kind) const;
    // Ticks the sticky box exactly when the table has a clause file; with
    // `refill`, the box takes the file's text.
    void loadStickyClause(const Clause &clause, bool refill);
    void applyClause(const Clause &clause);
    void clearClause(const Clause &clause);
    void stickyClicked(const Clause &clause);
    void showAgain(bool newTable);
    void showTableInformation(const QString &table);
    QStringList showColumnList(const QString &tabid);
    void showData(const QString &table, const QStringList &columns);
    void showRowCount();
    // Tells the status bar what the rows on screen are.
    void showStatus();
    // Whether the clause in force is the one kept in the table's file.
    bool isKept(ClauseKind kind, const QString &clause) const;
    void gridColumns_RowColChange();

    app::MainWindowParts parts_;
    StickyClauseFiles clauseFiles_;
    DataGridEdits edits_;
    DataStatusBar status_;
    std::unique_ptr<db::Recordset> columnList_;
    std::unique_ptr<db::Recordset> tableData_;
    xml::Node nodeCurrentTable_;
    QString pendingObjectFilter_;
    QString objectFilter_;
    // The clauses the rows on screen were read with, and how long that took.
    QString whereInForce_;
    QString orderByInForce_;
    qint64 loadMilliseconds_ = -1;
    int lockedColumnCount_ = 0;
    int lastColumnRow_ = -1;
};

} // namespace browser
