// Export benchmark: the grid of a million rows written to a CSV file by the
// main window's export, against the SQLite shell writing the same rows as CSV
// to a file. The grid already holds the text, so filling it is not timed.

#include "benchdata.h"
#include "sqliteshell.h"

#include "browser/windows/gridexport.h"
#include "ui/dialogs/dialogs.h"
#include "ui/grid/grid.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <sqlite3.h>

#include <cstdio>
#include <limits>
#include <vector>

namespace {

// Best of three runs per side.
constexpr int runs = 3;

// Answers the export's dialogs as a user saving to one file would.
class SaveTo final : public ui::Dialogs {
public:
    // Keeps the path that every save request is answered with.
    explicit SaveTo(QString path) : path_(std::move(path)) {}

    // Text of the last message the export showed; exportRun compares it with "File saved" to tell
    // success from failure.
    QString lastMessage;

    void message(const QString &text, const QString &) override { lastMessage = text; }
    // Both kinds of question are answered yes or OK, so the export never waits on a user.
    bool questionYesNo(const QString &, const QString &) override { return true; }
    bool questionOkCancel(const QString &, const QString &) override { return true; }
    // No text input and no file to open is ever supplied.
    std::optional<QString> inputBox(const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    std::optional<QString> openFile(const ui::FileRequest &) override { return std::nullopt; }
    // Every save dialog returns the same path.
    std::optional<QString> saveFile(const ui::FileRequest &) override { return path_; }

private:
    QString path_;
};

// The table as the data grid holds it: captions, then every row as text.
void fillGrid(ui::Grid &grid, const QString &database)
{
    sqlite3 *handle = nullptr;
    sqlite3_stmt *statement = nullptr;
    // Opens the file read-only and prepares select * from t; either step failing ends the program
    // with SQLite's message.
    if (sqlite3_open_v2(database.toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK
        || sqlite3_prepare_v2(handle, "select * from t", -1, &statement, nullptr) != SQLITE_OK)
        qFatal("cannot read %s: %s", qPrintable(database), sqlite3_errmsg(handle));
    const int columns = sqlite3_column_count(statement);
    grid.setRedraw(false);
    grid.setCols(columns);
    for (int col = 0; col < columns; ++col)
        grid.setText(0, col, QString::fromUtf8(sqlite3_column_name(statement, col)));
    // One view per column, refilled for every row. Each view points into SQLite's buffer for the
    // current step, which holds only until the next sqlite3_step, so the row is passed to
    // appendRow before that step.
    std::vector<QByteArrayView> cells(static_cast<size_t>(columns));
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int col = 0; col < columns; ++col) {
            // A NULL value yields a null pointer and 0 bytes, so a NULL cell becomes an empty
            // view.
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, col));
            cells[size_t(col)] = QByteArrayView(text, sqlite3_column_bytes(statement, col));
        }
        grid.appendRow(cells);
    }
    sqlite3_finalize(statement);
    sqlite3_close(handle);
}

// The shell writes the table as CSV to output; only wall-clock time is kept.
double referenceRun(const QString &database, const QString &output)
{
    return runSqliteCsv(database, QStringLiteral("select * from t"), output).wall;
}

// Removes the previous output so each run writes a new file, then times exportEntireGrid alone. A
// last message other than "File saved" ends the program.
double exportRun(ui::Grid &grid, const QString &output)
{
    QFile::remove(output);
    SaveTo dialogs(output);
    browser::GridExport exporter(grid, dialogs);
    QElapsedTimer timer;
    timer.start();
    exporter.exportEntireGrid(QStringLiteral("t"));
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (dialogs.lastMessage != QLatin1String("File saved"))
        qFatal("export failed: %s", qPrintable(dialogs.lastMessage));
    return seconds;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const BenchDataSet data = prepareBenchData(application.arguments(), QStringLiteral("export"));
    const qint64 rows = data.rows;
    const QDir &folder = data.folder;
    const QString &database = data.database;

    ui::Grid grid;
    fillGrid(grid, database);
    // rows() includes the caption row, hence the minus one: a million records give 1000001 grid
    // rows.
    if (grid.rows() - 1 != rows)
        qFatal("the grid holds %d rows, not %lld", grid.rows() - 1, rows);

    const QString referenceFile = folder.filePath(QStringLiteral("export-reference.csv"));
    const QString exportFile = folder.filePath(QStringLiteral("export-grid.csv"));
    // Warms the file cache and the page cache for both sides.
    referenceRun(database, referenceFile);
    exportRun(grid, exportFile);

    double reference = std::numeric_limits<double>::max();
    double best = std::numeric_limits<double>::max();
    // Shell and export alternate within each run, and each side keeps its best time.
    for (int run = 0; run < runs; ++run) {
        reference = qMin(reference, referenceRun(database, referenceFile));
        best = qMin(best, exportRun(grid, exportFile));
    }
    // Sizes come from the last run's files before both are removed; the grid file also holds the
    // caption row.
    const qint64 referenceSize = QFileInfo(referenceFile).size();
    const qint64 exportSize = QFileInfo(exportFile).size();
    QFile::remove(referenceFile);
    QFile::remove(exportFile);

    std::printf("rows: %lld, sqlite3 csv %.1f MB, grid csv %.1f MB (with the caption row)\n", rows,
                referenceSize / 1e6, exportSize / 1e6);
    std::printf("sqlite3 -csv to a file: %.3f s (best of %d)\n", reference, runs);
    std::printf("grid export to a file: %.3f s (best of %d)\n", best, runs);
    // Below 1.0 the export beats the shell; the exit code is 0 either way.
    std::printf("export ratio=%.2f (target <= 1.0)\n", best / reference);
    return 0;
}
