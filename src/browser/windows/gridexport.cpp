/*
 * Writes the data grid to a CSV file and copies grid text to the clipboard. Both menu exports go
 * through exportRows, which differ only in which rows the grid writes, the dialog title and the
 * procedure name used in an error report. exportRows asks for a file name, asks before replacing a
 * file and writes through a QSaveFile. copyCell and dumpTables each replace the clipboard's
 * contents with plain text.
 */
#include "browser/windows/gridexport.h"

#include "platform/errorreport.h"
#include "platform/fs/files.h"
#include "ui/dialogs/dialogs.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>

namespace browser {

GridExport::GridExport(ui::Grid &grid, ui::Dialogs &dialogs) : grid_(grid), dialogs_(dialogs) {}

void GridExport::exportEntireGrid(const QString &tableName)
{
    // The procedure name is passed only to name the command in a failure message.
    exportRows(tableName, ui::Grid::CsvRows::All,
               QStringLiteral("Select CSV file name to save entire table to"),
               QStringLiteral("mnuExportEntireGrid_Click"));
}

void GridExport::exportVisibleRows(const QString &tableName)
{
    exportRows(tableName, ui::Grid::CsvRows::Visible,
               QStringLiteral("Select CSV file name to save visible rows to"),
               QStringLiteral("mnuExportVisibleRows_Click"));
}

void GridExport::exportRows(const QString &tableName, ui::Grid::CsvRows which,
                            const QString &title, const QString &procedure)
{
    ui::FileRequest request;
    request.title = title;
    request.folder = QDir::homePath();
    // The proposed name is the table's with a fixed suffix: table "Orders" gives
    // "Orders_Export.CSV", offered in the home folder.
    request.proposedName = tableName + QLatin1String("_Export.CSV");
    request.filter = QStringLiteral("CSV files (*.csv);;All files (*)");
    request.confirmOverwrite = false; // asked below, in the program's own words
    const std::optional<QString> chosen = dialogs_.saveFile(request);
    // A cancelled dialog and an empty name both end the command without a message.
    if (!chosen || chosen->isEmpty())
        return;
    if (fs::fileExists(*chosen)
        && !dialogs_.questionYesNo(QStringLiteral("File name already exists, overwrite?")))
        return;

    // Written beside the old file and swapped in only when complete, so a
    // failing disk leaves the user's old file as it was.
    QSaveFile file(*chosen);
    // Each step runs only when the one before succeeded, so a failed open skips the writing and a
    // failed write skips the commit; all three failures share one report.
    if (!file.open(QIODevice::WriteOnly) || !grid_.writeCsv(file, which) || !file.commit()) {
        // The cause is read before cancelWriting so that the report names the failure that
        // happened.
        const platform::Error error = fs::errorOf(file);
        file.cancelWriting();
        dialogs_.message(platform::trappedErrorText(error.number(), error.description(), procedure,
                                                    platform::Owner::Form,
                                                    QStringLiteral("frmMain"),
                                                    platform::Lead::ErrorColon));
        return;
    }
    dialogs_.message(QStringLiteral("File saved"));
}

void GridExport::copyCell()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // row() and col() give the current cell.
    clipboard->setText(grid_.text(grid_.row(), grid_.col()));
}

void GridExport::dumpTables(const ui::Grid &tables, ui::Dialogs &dialogs)
{
    QString text;
    // Row 0 is included; three rows "A", "B", "C" give "A\r\nB\r\nC\r\n".
    for (int row = 0; row < tables.rows(); ++row)
        text += tables.text(row, 0) + QLatin1String("\r\n");
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
    dialogs.message(QStringLiteral("Text on the clipboard"));
}

} // namespace browser
