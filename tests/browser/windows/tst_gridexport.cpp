/*
 * Tests browser::GridExport, which writes a grid to CSV or copies from it, while ScriptedDialogs
 * answers the save, question and message dialogs in the order they were queued. Before each test
 * and data row, init() makes a fresh temporary folder. Each test fills a ui::Grid with captions in
 * row 0 and data rows after them, runs an export, and reads the file back with a strict CSV parser
 * to compare it with the input. Failures are forced for real: FileSizeLimit lowers the process
 * file-size limit so writes fail partway, and a folder is placed where the file should go. The
 * tests then check that old files survive and that no stray files are left.
 */
#include "browser/windows/gridexport.h"
#include "support/scripteddialogs.h"
#include "support/strictcsv.h"
#include "support/testregistry.h"
#include "ui/grid/grid.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using testing::CsvTable;
using testing::ScriptedDialogs;

namespace {
// Selects which of the two export entry points exportAs calls, so data-driven rows can run both.
enum class ExportKind { EntireGrid, VisibleRows };
} // namespace

namespace {

void exportAs(browser::GridExport &exporter, ExportKind kind, const QString &table)
{
    if (kind == ExportKind::EntireGrid)
        exporter.exportEntireGrid(table);
    else
        exporter.exportVisibleRows(table);
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file yields the marker <missing>, which no expected content equals.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failed check here returns only from this helper, but QTest still records the failure for
    // the running test.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A grid as the data grid holds it: captions in row 0, then the rows.
void fill(ui::Grid &grid, const CsvTable &rows)
{
    // The row count is reset to the caption row alone before data rows are appended.
    grid.setRows(1);
    // An empty table gives zero columns, so the caption loop never reads rows.first().
    grid.setCols(rows.isEmpty() ? 0 : int(rows.first().size()));
    for (int col = 0; col < grid.cols(); ++col)
        grid.setText(0, col, rows.first().at(col));
    for (qsizetype row = 1; row < rows.size(); ++row)
        grid.appendRow(rows.at(row));
}

// Files larger than the limit cannot be written while it lasts, as on a full disk.
class FileSizeLimit final {
public:
    // Saves the old limit and the SIGXFSZ handler first. The signal is ignored because a write
    // past the limit would otherwise end the process; ignored, the write fails with an error
    // instead. Only the soft limit is lowered, so the destructor can raise it back.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        // Puts back the saved limit and handler. Copying is disabled, so this happens exactly once
        // per limit.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    Q_DISABLE_COPY_MOVE(FileSizeLimit)

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

class GridExportTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void readsBackExactly_data();
    void readsBackExactly();
    void visibleRowsSkipHiddenRows();
    void saveDialog_data();
    void saveDialog();
    void overwriteQuestion_data();
    void overwriteQuestion();
    void cancelWritesNothing();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void copyCell();
    void dumpTables();

private:
    // Replaced by init() before every test function and data row, so each one starts with an empty
    // folder.
    std::unique_ptr<QTemporaryDir> folder_;
};

void GridExportTest::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
}

void GridExportTest::readsBackExactly_data()
{
    QTest::addColumn<CsvTable>("rows");

    QTest::newRow("comma") << CsvTable{{"Alias", "Note"}, {"a,b", ","}, {"x", "y"}};
    QTest::newRow("double quotes with and without commas")
        << CsvTable{{"Alias", "Note"}, {"a,\"b", "say \"hi\""}, {"\"", "\"\""}};
    QTest::newRow("line breaks")
        << CsvTable{{"Alias", "Note"}, {"one\r\ntwo", "lf\nonly"}, {"cr\ronly", "\r\n"}};
    QTest::newRow("empty cells") << CsvTable{{"A", "B", "C"}, {"", "", ""}, {"", "x", ""}};
    QTest::newRow("one column") << CsvTable{{"Alias"}, {"jdoe"}, {""}, {"a,b"}};
    QTest::newRow("non-ASCII") << CsvTable{{"Name", "City"}, {"Zoë Øster", "東京"}, {"€", "ß"}};
    // With captions only, the file holds just the caption line.
    QTest::newRow("captions only") << CsvTable{{"Alias", "Note"}};
    // Leading and trailing blanks must not be trimmed on export or when read back.
    QTest::newRow("blanks kept") << CsvTable{{" A", "B "}, {"  ", " x "}};
}

void GridExportTest::readsBackExactly()
{
    QFETCH(CsvTable, rows);

    ui::Grid grid;
    fill(grid, rows);
    // Both kinds run on the same grid, each into its own file and with a fresh dialog script.
    for (const ExportKind kind : {ExportKind::EntireGrid, ExportKind::VisibleRows}) {
        const QString path = folder_->filePath(kind == ExportKind::EntireGrid
                                                   ? QStringLiteral("entire.csv")
                                                   : QStringLiteral("visible.csv"));
        ScriptedDialogs dialogs;
        dialogs.chooseFile(path);
        browser::GridExport exporter(grid, dialogs);
        exportAs(exporter, kind, QStringLiteral("vw_user"));
        QCOMPARE(dialogs.messages(), QStringList{QStringLiteral("File saved")});
        const std::optional<CsvTable> table = testing::readCsvStrictly(bytesOf(path));
        // readCsvStrictly gives no value for malformed CSV, and the raw bytes are then shown in
        // the failure message.
        QVERIFY2(table.has_value(), bytesOf(path).constData());
        QCOMPARE(*table, rows);
    }
}

void GridExportTest::visibleRowsSkipHiddenRows()
{
    ui::Grid grid;
    fill(grid, {{"Alias", "Id"}, {"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}});
    // Rows 2 and 4 (b and d) are hidden, so the visible export keeps only a and c. The caption row
    // is row 0.
    grid.setRowHidden(2, true);
    grid.setRowHidden(4, true);
    grid.setColHidden(1, true); // columns are exported hidden or not

    const QString visible = folder_->filePath(QStringLiteral("visible.csv"));
    const QString entire = folder_->filePath(QStringLiteral("entire.csv"));
    ScriptedDialogs dialogs;
    dialogs.chooseFile(visible);
    dialogs.chooseFile(entire);
    browser::GridExport exporter(grid, dialogs);
    exporter.exportVisibleRows(QStringLiteral("vw_user"));
    exporter.exportEntireGrid(QStringLiteral("vw_user"));
    // Every line ends in CR LF, the last one included.
    QCOMPARE(bytesOf(visible), QByteArray("Alias,Id\r\na,1\r\nc,3\r\n"));
    QCOMPARE(bytesOf(entire), QByteArray("Alias,Id\r\na,1\r\nb,2\r\nc,3\r\nd,4\r\n"));
}

void GridExportTest::saveDialog_data()
{
    QTest::addColumn<ExportKind>("kind");
    QTest::addColumn<QString>("title");

    QTest::newRow("entire grid") << ExportKind::EntireGrid
                                 << QStringLiteral("Select CSV file name to save entire table to");
    QTest::newRow("visible rows") << ExportKind::VisibleRows
                                  << QStringLiteral("Select CSV file name to save visible rows to");
}

void GridExportTest::saveDialog()
{
    QFETCH(ExportKind, kind);
    QFETCH(QString, title);

    ui::Grid grid;
    fill(grid, {{"Alias"}, {"a"}});
    ScriptedDialogs dialogs;
    dialogs.chooseFile(folder_->filePath(QStringLiteral("out.csv")));
    browser::GridExport exporter(grid, dialogs);
    exportAs(exporter, kind, QStringLiteral("vw_location"));

    // Two dialogs are expected: the save dialog and the File saved message.
    QCOMPARE(dialogs.shown().size(), 2);
    const ScriptedDialogs::Shown &asked = dialogs.shown().first();
    QCOMPARE(asked.kind, ScriptedDialogs::Kind::SaveFile);
    QCOMPARE(asked.title, title);
    // The proposed name is the table name followed by _Export.CSV, in the home folder.
    QCOMPARE(asked.text, QStringLiteral("vw_location_Export.CSV"));
    QCOMPARE(asked.folder, QDir::homePath());
    // The program asks its own question, so the dialog must not ask as well.
    QVERIFY(!asked.confirmOverwrite);
    QCOMPARE(dialogs.messages(), QStringList{QStringLiteral("File saved")});
}

void GridExportTest::overwriteQuestion_data()
{
    QTest::addColumn<ExportKind>("kind");
    QTest::addColumn<bool>("overwrite");

    QTest::newRow("entire grid, No") << ExportKind::EntireGrid << false;
    QTest::newRow("visible rows, No") << ExportKind::VisibleRows << false;
    QTest::newRow("entire grid, Yes") << ExportKind::EntireGrid << true;
    QTest::newRow("visible rows, Yes") << ExportKind::VisibleRows << true;
}

void GridExportTest::overwriteQuestion()
{
    QFETCH(ExportKind, kind);
    QFETCH(bool, overwrite);

    ui::Grid grid;
    fill(grid, {{"Alias"}, {"new"}});
    const QString path = folder_->filePath(QStringLiteral("existing.CSV"));
    // The old file is longer than the export, so a write that did not truncate it would leave old
    // bytes after the new text.
    const QByteArray old("the user's old file, longer than the export\r\nsecond line");
    writeBytes(path, old);

    ScriptedDialogs dialogs;
    dialogs.chooseFile(path);
    if (overwrite)
        dialogs.answerYes();
    else
        dialogs.answerNo();
    browser::GridExport exporter(grid, dialogs);
    exportAs(exporter, kind, QStringLiteral("vw_user"));

    // Dialog 0 is the save dialog, so dialog 1 must be the overwrite question.
    QCOMPARE(dialogs.shown().at(1).kind, ScriptedDialogs::Kind::YesNo);
    QCOMPARE(dialogs.shown().at(1).text, QStringLiteral("File name already exists, overwrite?"));
    if (overwrite) {
        QCOMPARE(bytesOf(path), QByteArray("Alias\r\nnew\r\n"));
        QCOMPARE(dialogs.messages(), QStringList{QStringLiteral("File saved")});
    } else {
        QCOMPARE(bytesOf(path), old);
        QCOMPARE(dialogs.messages(), QStringList());
    }
    // Only the target file may remain, whichever answer was given.
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("existing.CSV")});
}

void GridExportTest::cancelWritesNothing()
{
    ui::Grid grid;
    fill(grid, {{"Alias"}, {"a"}});
    ScriptedDialogs dialogs;
    // Queued twice, so both exports are cancelled at their save dialogs.
    dialogs.cancelFile();
    dialogs.cancelFile();
    browser::GridExport exporter(grid, dialogs);
    // A proposed name that would land in the working folder if it were used.
    const QString working = QDir::currentPath();
    // The guard restores the working folder even when a check below returns early.
    const auto restore = qScopeGuard([&working] { QDir::setCurrent(working); });
    // The working folder becomes the temporary one, so any file written under the bare proposed
    // name would show up in it.
    QVERIFY(QDir::setCurrent(folder_->path()));
    exporter.exportEntireGrid(QStringLiteral("vw_user"));
    exporter.exportVisibleRows(QStringLiteral("vw_user"));
    // Only the two save dialogs appear, with no question and no message.
    QCOMPARE(dialogs.shown().size(), 2);
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList());
}

void GridExportTest::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<ExportKind>("kind");
    QTest::addColumn<QString>("procedure");

    QTest::newRow("visible rows") << ExportKind::VisibleRows
                                  << QStringLiteral("mnuExportVisibleRows_Click");
    QTest::newRow("entire grid") << ExportKind::EntireGrid
                                 << QStringLiteral("mnuExportEntireGrid_Click");
}

void GridExportTest::failedWriteKeepsOldFile()
{
    QFETCH(ExportKind, kind);
    QFETCH(QString, procedure);

    ui::Grid grid;
    fill(grid, {{"Alias", "Note"}});
    // Each row takes about two dozen bytes, so 3000 rows come to around 75 KB, well past the 16
    // KiB limit below; the write therefore fails partway.
    for (int row = 0; row < 3000; ++row)
        grid.appendRow(QStringList{QStringLiteral("user%1").arg(row), QStringLiteral("a note, quoted")});
    const QString path = folder_->filePath(QStringLiteral("old.csv"));
    const QByteArray old("Alias\r\nkept\r\n");
    writeBytes(path, old);

    ScriptedDialogs dialogs;
    dialogs.chooseFile(path);
    dialogs.answerYes();
    browser::GridExport exporter(grid, dialogs);
    {
        // Scoped so that the limit is lifted before the checks below read and list files.
        const FileSizeLimit full(16 * 1024);
        exportAs(exporter, kind, QStringLiteral("vw_user"));
    }
    const QString expected = QStringLiteral("(error):75 (Path/File access error) in procedure ")
                             + procedure + QStringLiteral(" of Form frmMain");
    QCOMPARE(dialogs.messages(), QStringList{expected});
    // The old content must be intact, and no other file may be left beside it.
    QCOMPARE(bytesOf(path), old);
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("old.csv")});

    // A folder where the file should go is reported the same way, and nothing is written.
    const QString folderInTheWay = folder_->filePath(QStringLiteral("taken.csv"));
    QVERIFY(QDir().mkpath(folderInTheWay));
    // The script is cleared before the second run's answers are queued, and exactly one message is
    // then expected.
    dialogs.clear();
    dialogs.chooseFile(folderInTheWay);
    dialogs.answerYes();
    exportAs(exporter, kind, QStringLiteral("vw_user"));
    QCOMPARE(dialogs.messages().size(), 1);
    QVERIFY2(dialogs.messages().first().startsWith(QLatin1String("(error):"))
                 && dialogs.messages().first().endsWith(QStringLiteral(" in procedure ") + procedure
                                                        + QStringLiteral(" of Form frmMain")),
             qPrintable(dialogs.messages().first()));
    // The folder in the way is left as it was.
    QVERIFY(QFileInfo(folderInTheWay).isDir());
}

void GridExportTest::copyCell()
{
    ui::Grid grid;
    fill(grid, {{"Alias", "Note"}, {"jdoe", "first line\r\nsecond, Zoë"}, {"asmith", "x"}});
    ScriptedDialogs dialogs;
    browser::GridExport exporter(grid, dialogs);
    QClipboard *clipboard = QGuiApplication::clipboard();

    // Row 1, column 1 is jdoe's note, and the copy must keep its CR LF and non-ASCII text
    // unchanged.
    grid.setCurrentCell(1, 1);
    exporter.copyCell();
    QCOMPARE(clipboard->text(), QStringLiteral("first line\r\nsecond, Zoë"));
    grid.setCurrentCell(2, 0);
    exporter.copyCell();
    QCOMPARE(clipboard->text(), QStringLiteral("asmith"));
    QCOMPARE(dialogs.shown().size(), 0);
}

void GridExportTest::dumpTables()
{
    ui::Grid tables;
    fill(tables, {{"Table", "Description"}, {"vw_location", "locations"}, {"vw_user", "users"}, {"", ""}});
    // The clipboard is filled first, so the check shows that the dump replaces its text.
    QGuiApplication::clipboard()->setText(QStringLiteral("something older"));
    ScriptedDialogs dialogs;
    browser::GridExport::dumpTables(tables, dialogs);
    // Only the first column is dumped, captions included, one line per row; the empty last row
    // becomes an empty line.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("Table\r\nvw_location\r\nvw_user\r\n\r\n"));
    QCOMPARE(dialogs.messages(), QStringList{QStringLiteral("Text on the clipboard")});
}

} // namespace

KASKEL_TEST(GridExportTest)
#include "tst_gridexport.moc"
