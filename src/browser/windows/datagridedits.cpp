/*
 * Turns edits in the data grid into one-row UPDATE statements. attach records the table, one
 * column type per record set column and the grid column of "objectid", then makes the grid
 * editable; isActive is true only while that key column is known. beforeEdit vetoes edits that
 * cannot be written and saves the cell's text in oldText_. afterEdit builds and runs the statement
 * and uses restore to put oldText_ back whenever no statement comes out, no row is touched or the
 * server raises db::Error. detach undoes attach.
 */
#include "browser/windows/datagridedits.h"

#include "app/connectionstring.h"
#include "browser/rowupdate.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/errorreport.h"
#include "ui/dialogs/dialogs.h"
#include "ui/grid/grid.h"

namespace browser {

DataGridEdits::DataGridEdits(ui::Grid &grid, db::Connection &connection, ui::Dialogs &dialogs,
                             QObject *parent)
    : QObject(parent), grid_(grid), connection_(connection), dialogs_(dialogs)
{
    // The old text must be taken before the editor changes the cell.
    connect(&grid_, &ui::Grid::beforeEdit, this, &DataGridEdits::beforeEdit,
            Qt::DirectConnection);
    connect(&grid_, &ui::Grid::afterEdit, this, &DataGridEdits::afterEdit);
}

void DataGridEdits::attach(const QString &table, const db::Recordset &data, bool allowed)
{
    // Detaching first means a refused attach leaves the grid read-only, with no table name or
    // types left from the table shown before.
    detach();
    if (!allowed || !data.isOpen())
        return;
    // colIndex gives a negative index when no column carries the "objectid" key; rows can then not
    // be named, so editing stays off.
    const int key = grid_.colIndex(QStringLiteral("objectid"));
    if (key < 0)
        return;
    table_ = table;
    for (const db::Column &column : data.columns())
        types_.push_back(column.type);
    // keyColumn_ is set last because isActive depends on it alone.
    keyColumn_ = key;
    grid_.setEditable(true);
}

void DataGridEdits::detach()
{
    grid_.setEditable(false);
    table_.clear();
    types_.clear();
    keyColumn_ = -1;
}

void DataGridEdits::beforeEdit(int row, int col, bool &cancel)
{
    // The key itself, shown-only values and rows without a key stay as they are.
    if (!isActive() || col == keyColumn_ || col < 0 || col >= int(types_.size())
        || !browser::isWritableType(types_[size_t(col)])
        || grid_.text(row, keyColumn_).isEmpty()) {
        // A veto here also keeps oldText_ from being overwritten, so afterEdit never compares
        // against text from a cell that was not edited.
        cancel = true;
        return;
    }
    // Only one pending edit is tracked; afterEdit and restore both read this text for the same
    // cell.
    oldText_ = grid_.text(row, col);
}

void DataGridEdits::afterEdit(int row, int col)
{
    if (!isActive() || col < 0 || col >= int(types_.size()))
        return;
    const QString text = grid_.text(row, col);
    // Leaving an editor without changing the text sends nothing to the server.
    if (text == oldText_)
        return;
    // The objectid is read from the edited row itself, so a grid re-sorted by header click still
    // updates the right row.
    const QString objectId = grid_.text(row, keyColumn_);
    const std::optional<QString> statement = browser::rowUpdateStatement(
        table_, grid_.colKey(col), objectId, text, types_[size_t(col)]);
    // No statement can be built for this text and type: the cell is reset without a query.
    if (!statement) {
        restore(row, col);
        return;
    }
    try {
        // execute returns the number of rows affected; zero means no row has this objectid.
        if (connection_.execute(*statement) == 0) {
            dialogs_.message(browser::rowNotFoundMessage(objectId));
            restore(row, col);
        }
    } catch (const db::Error &error) {
        // The error text goes through maskPasswords before it is shown.
        dialogs_.message(app::maskPasswords(platform::trappedErrorText(
            error.number(), error.description(), QStringLiteral("gridData_AfterEdit"),
            platform::Owner::Form, QStringLiteral("frmMain"), platform::Lead::ErrorColon)));
        restore(row, col);
    }
}

void DataGridEdits::restore(int row, int col)
{
    grid_.setText(row, col, oldText_);
}

} // namespace browser
