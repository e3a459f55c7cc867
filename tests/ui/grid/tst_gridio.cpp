/*
 * Tests that a grid writes its cells as comma-separated text, both to a buffer with writeCsv and
 * to a file with saveCsv. Tricky cell texts are saved to a file in the shared temporary folder,
 * parsed back strictly and compared with gridTable's reading of the grid. Small grids are checked
 * byte for byte. Saving must replace an older, longer file completely, or fail with an error and
 * leave no file. initTestCase confirms the folder exists before any case writes into it.
 */
#include "gridfill.h"
#include "support/strictcsv.h"
#include "support/testregistry.h"
#include "ui/grid/grid.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// Grid text out as comma-separated text.
namespace {

using testing::gridTable;
using testing::readCsvStrictly;
using Table = testing::CsvTable;

class GridIoTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void csvRoundTrip_data();
    void csvRoundTrip();
    void csvExactBytes();
    void saveReplacesWholeOrFails();

private:
    QTemporaryDir folder_;
};

void GridIoTest::initTestCase()
{
    QVERIFY(folder_.isValid());
}

void GridIoTest::csvRoundTrip_data()
{
    QTest::addColumn<QStringList>("cells");

    QTest::newRow("plain") << QStringList{"alpha", "beta"};
    QTest::newRow("comma") << QStringList{"a,b", ","};
    QTest::newRow("quotes") << QStringList{"say \"hi\"", "\""};
    QTest::newRow("line breaks") << QStringList{"one\r\ntwo", "lf\nonly", "cr\ronly"};
    QTest::newRow("empty cells") << QStringList{"", "", "x", ""};
    QTest::newRow("blanks kept") << QStringList{" lead", "trail "};
    QTest::newRow("everything at once") << QStringList{"\",\r\n\"", "caf\u00e9"};
}

void GridIoTest::csvRoundTrip()
{
    QFETCH(QStringList, cells);

    ui::Grid grid;
    grid.setCols(int(cells.size()));
    for (int col = 0; col < cells.size(); ++col)
        grid.setText(0, col, QStringLiteral("Head,%1").arg(col));
    grid.appendRow(cells);
    grid.appendRow(QStringList{}); // a row of nothing but empty cells
    grid.setColHidden(0, true);    // the whole grid is saved, hidden or not

    const QString file = folder_.filePath(QStringLiteral("roundtrip.csv"));
    QString error;
    QVERIFY2(grid.saveCsv(file, &error), qPrintable(error));
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Malformed quoting is rejected here rather than guessed at, and an empty optional means the
    // file did not parse.
    const std::optional<Table> table = readCsvStrictly(saved.readAll());
    QVERIFY(table.has_value());
    // gridTable reads the grid as it stands, so the hidden column and the empty row must both be
    // present in the file.
    QCOMPARE(*table, gridTable(grid));
}

void GridIoTest::csvExactBytes()
{
    ui::Grid grid;
    grid.setCols(3);
    grid.setText(0, 0, QStringLiteral("Name"));
    grid.setText(0, 1, QStringLiteral("Note"));
    grid.setText(0, 2, QStringLiteral("Id"));
    grid.appendRow(QStringList{"Ann", "a \"quoted\", text", "7"});
    grid.appendRow(QStringList{"", "", ""});
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(grid.writeCsv(buffer));
    // Worked example: the middle cell holds quotes and a comma, so it is wrapped in quotes and
    // each inner quote doubled; three empty cells give two bare commas; every line, the last
    // included, ends in CR LF.
    QCOMPARE(buffer.data(), QByteArray("Name,Note,Id\r\nAnn,\"a \"\"quoted\"\", text\",7\r\n,,\r\n"));

    // A grid of a single column has no separators at all.
    ui::Grid narrow;
    narrow.setCols(1);
    narrow.appendRow(QStringList{"x"});
    QBuffer single;
    single.open(QIODevice::WriteOnly);
    QVERIFY(narrow.writeCsv(single));
    // The header cell was never set, so the output opens with an empty line.
    QCOMPARE(single.data(), QByteArray("\r\nx\r\n"));
}

void GridIoTest::saveReplacesWholeOrFails()
{
    ui::Grid grid;
    fillGrid(grid, 3, 2);
    const QString file = folder_.filePath(QStringLiteral("replaced.csv"));
    {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The old content is far longer than the new, so the exact comparison below shows that
        // none of its tail is left.
        old.write(QByteArray(10000, 'o'));
    }
    QVERIFY(grid.saveCsv(file));
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("Caption0,Caption1\r\nr1c0,r1c1\r\nr2c0,r2c1\r\n"));

    const QString nowhere = folder_.filePath(QStringLiteral("missing/folder/out.csv"));
    QString error;
    // A parent folder that does not exist makes the save fail; it must give a reason and create
    // nothing.
    QVERIFY(!grid.saveCsv(nowhere, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(nowhere));
}

} // namespace

KASKEL_TEST(GridIoTest)

#include "tst_gridio.moc"
