#pragma once

#include <QObject>
#include <QString>

#include <vector>

namespace db {
class Connection;
class Recordset;
}
namespace ui {
class Dialogs;
class Grid;
}

namespace browser {

// Edits in the data grid written back to the table shown: each changed cell
// becomes an UPDATE of its one row, found by the row's objectid. A write the
// server refuses is reported and the cell gets its old text back. Without an
// objectid column there is no way to name the row, so the grid stays read-only.
class DataGridEdits final : public QObject {
    Q_OBJECT

public:
    DataGridEdits(ui::Grid &grid, db::Connection &connection, ui::Dialogs &dialogs,
                  QObject *parent = nullptr);
    Q_DISABLE_COPY_MOVE(DataGridEdits)

    // Called after the grid was filled from `data` for `table`: the grid
    // becomes editable when `allowed` and the rows carry an objectid.
    void attach(const QString &table, const db::Recordset &data, bool allowed);
    // Read-only again, as for a query that failed.
    void detach();
    bool isActive() const { return keyColumn_ >= 0; }

private:
    void beforeEdit(int row, int col, bool &cancel);
    void afterEdit(int row, int col);
    void restore(int row, int col);

    ui::Grid &grid_;
    db::Connection &connection_;
    ui::Dialogs &dialogs_;
    QString table_;
    std::vector<int> types_; // ADO type per grid column
    int keyColumn_ = -1;
    QString oldText_;
};

} // namespace browser
