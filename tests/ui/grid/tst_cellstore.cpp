/*
 * Tests ui::CellStore, which keeps each cell's text as bytes in rows of a set column count. Cells
 * are filled by appendRow from spans of views or by setText, and are read back as views through
 * text and rowTexts. The cases check that a rewrite of any length leaves neighbouring rows intact
 * and that a view into the store can be written back into it. They also check that shrinking
 * forgets text for good and that appended rows are cut or padded to the column count. Through
 * allocatedBytes they check that repeated rewrites and a million rows keep memory close to the
 * live text.
 */
#include "support/testregistry.h"
#include "ui/grid/cellstore.h"

#include <QTest>

#include <array>

namespace {

class CellStoreTest final : public QObject {
    Q_OBJECT

private slots:
    void rewritesKeepNeighbours_data();
    void rewritesKeepNeighbours();
    void textCopiedFromItsOwnRow();
    void shrinkingDropsText();
    void appendedRowsFollowColumnCount();
    void rewritingStaysCompact();
    void millionRowsStayCompact();
};

using Edit = std::pair<int, QByteArray>; // column, new text

void CellStoreTest::rewritesKeepNeighbours_data()
{
    QTest::addColumn<QList<Edit>>("edits");
    QTest::addColumn<QList<QByteArray>>("expected");

    QTest::newRow("written out of order")
        << QList<Edit>{{2, "c"}, {0, "a"}, {1, "b"}} << QList<QByteArray>{"a", "b", "c", ""};
    // The text grows past 255 bytes and then shrinks to one byte, so the cell is rewritten both
    // longer and shorter.
    QTest::newRow("longer then shorter")
        << QList<Edit>{{1, "short"}, {1, QByteArray(300, 'x')}, {1, "s"}}
        << QList<QByteArray>{"", "s", "", ""};
    QTest::newRow("last cell cleared")
        << QList<Edit>{{0, "a"}, {3, "d"}, {3, ""}} << QList<QByteArray>{"a", "", "", ""};
    QTest::newRow("every cell cleared")
        << QList<Edit>{{0, "a"}, {1, "b"}, {0, ""}, {1, ""}} << QList<QByteArray>{"", "", "", ""};
    // Cells hold bytes, so an embedded zero and UTF-8 sequences must come back unchanged.
    QTest::newRow("bytes of any value, multi-byte text")
        << QList<Edit>{{0, QByteArray("a\0b", 3)}, {1, "\xc3\xa9t\xc3\xa9"}}
        << QList<QByteArray>{QByteArray("a\0b", 3), "\xc3\xa9t\xc3\xa9", "", ""};
    // Both lengths exceed 127, the most one seven-bit varint byte holds: 200 needs two bytes and
    // 20000 needs three.
    QTest::newRow("length over one varint byte")
        << QList<Edit>{{3, QByteArray(200, 'y')}, {0, QByteArray(20000, 'z')}}
        << QList<QByteArray>{QByteArray(20000, 'z'), "", "", QByteArray(200, 'y')};
}

void CellStoreTest::rewritesKeepNeighbours()
{
    QFETCH(QList<Edit>, edits);
    QFETCH(QList<QByteArray>, expected);

    // The edited row sits between two written rows, so a rewrite that spills
    // over its neighbours shows.
    ui::CellStore store;
    store.setCols(4);
    const std::array<QByteArrayView, 4> before{"b0", "b1", "b2", "b3"};
    const std::array<QByteArrayView, 4> after{"a0", "a1", "a2", "a3"};
    store.appendRow(before);
    // An empty span gives a row of four empty cells to edit.
    store.appendRow({});
    store.appendRow(after);
    for (const Edit &edit : edits)
        store.setText(1, edit.first, edit.second);

    for (int col = 0; col < 4; ++col) {
        QCOMPARE(store.text(1, col).toByteArray(), expected[col]);
        QCOMPARE(store.text(0, col).toByteArray(), before[size_t(col)].toByteArray());
        QCOMPARE(store.text(2, col).toByteArray(), after[size_t(col)].toByteArray());
    }
    std::vector<QByteArrayView> row;
    // rowTexts fills the vector with one view per column, and these must match text() cell by
    // cell.
    store.rowTexts(1, row);
    QCOMPARE(row.size(), size_t(4));
    for (int col = 0; col < 4; ++col)
        QCOMPARE(row[size_t(col)].toByteArray(), expected[col]);
}

void CellStoreTest::textCopiedFromItsOwnRow()
{
    ui::CellStore store;
    store.setCols(3);
    const std::array<QByteArrayView, 3> cells{"first", "second", "third"};
    store.appendRow(cells);
    // The source is a view into the same row being written, so the store must take the bytes
    // before it changes that row.
    store.setText(0, 2, store.text(0, 0));
    // Column 0 is then filled from column 1, the reverse direction, after column 2 already holds
    // "first".
    store.setText(0, 0, store.text(0, 1));
    QCOMPARE(store.text(0, 0).toByteArray(), QByteArray("second"));
    QCOMPARE(store.text(0, 1).toByteArray(), QByteArray("second"));
    QCOMPARE(store.text(0, 2).toByteArray(), QByteArray("first"));
}

void CellStoreTest::shrinkingDropsText()
{
    ui::CellStore store;
    store.setCols(3);
    store.setRows(3);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col)
            store.setText(row, col, QByteArray::number(row * 10 + col));
    }
    // Shrinking to 2x2 drops column 2 and row 2 along with their text.
    store.setCols(2);
    store.setRows(2);
    QVERIFY(store.text(1, 2).isEmpty());
    QVERIFY(store.text(2, 0).isEmpty());

    // Growing again must not bring the dropped text back.
    store.setCols(3);
    store.setRows(3);
    // Cell (1,1) lies inside both sizes and keeps "11".
    QCOMPARE(store.text(1, 1).toByteArray(), QByteArray("11"));
    QVERIFY(store.text(1, 2).isEmpty());
    QVERIFY(store.text(2, 0).isEmpty());
    QCOMPARE(store.text(0, 0).toByteArray(), QByteArray("0"));

    store.setRows(0);
    // With no rows left the store is expected to hold no memory at all.
    QCOMPARE(store.allocatedBytes(), qint64(0));
}

void CellStoreTest::appendedRowsFollowColumnCount()
{
    ui::CellStore store;
    store.setCols(2);
    const std::array<QByteArrayView, 3> tooMany{"a", "b", "c"};
    const std::array<QByteArrayView, 1> tooFew{"x"};
    // Three texts for two columns lose "c", and one text is padded with an empty cell.
    store.appendRow(tooMany);
    store.appendRow(tooFew);
    QCOMPARE(store.rows(), 2);
    QCOMPARE(store.text(0, 1).toByteArray(), QByteArray("b"));
    QCOMPARE(store.text(1, 0).toByteArray(), QByteArray("x"));
    QVERIFY(store.text(1, 1).isEmpty());
    store.setCols(3);
    // A column added later is empty in existing rows.
    QVERIFY(store.text(0, 2).isEmpty());
}

void CellStoreTest::rewritingStaysCompact()
{
    // Rewriting early rows again and again moves them to the end; the holes
    // they leave must be reclaimed rather than pile up.
    ui::CellStore store;
    store.setCols(2);
    const QByteArray text(100, 't');
    const std::array<QByteArrayView, 2> cells{text, text};
    for (int row = 0; row < 1000; ++row)
        store.appendRow(cells);
    for (int round = 0; round < 50; ++round) {
        for (int row = 0; row < 1000; row += 2)
            store.setText(row, round % 2, QByteArray(100 + round % 3, 'u'));
    }
    // A generous measure of live data: 1000 rows of two cells of at most 102 bytes, plus one byte
    // per row, gives 205000 bytes. The bound allows three times that plus 1 MiB.
    const qint64 live = 1000 * (2 * 102 + 1);
    QVERIFY2(store.allocatedBytes() < 3 * live + (1 << 20),
             qPrintable(QString::number(store.allocatedBytes())));
    // Row 998 is even, so round 49, being odd, wrote its column 1 last with 100 + 49 % 3 = 101
    // bytes.
    QCOMPARE(store.text(998, 1).size(), qsizetype(100 + 49 % 3));
    // Odd rows are never rewritten and keep the original text.
    QCOMPARE(store.text(999, 0).toByteArray(), text);
}

void CellStoreTest::millionRowsStayCompact()
{
    ui::CellStore store;
    store.setCols(7);
    // Room for all rows is reserved before the bulk append.
    store.reserveRows(1000000);
    qint64 csvBytes = 0;
    std::array<QByteArray, 7> texts;
    std::array<QByteArrayView, 7> cells;
    for (int row = 0; row < 1000000; ++row) {
        texts[0] = QByteArray::number(row);
        texts[1] = "subscriber";
        // The product modulo 100000 gives values below 100000 that vary from row to row.
        texts[2] = QByteArray::number(qint64(row) * 7919 % 100000);
        texts[3] = "2009-03-04:13-45-07";
        // Every tenth row carries a longer note and the rest an empty cell, so empty cells are
        // counted too.
        texts[4] = row % 10 == 0 ? QByteArray("a longer note about this row") : QByteArray();
        texts[5] = "{binary}";
        texts[6] = "8C1F4D2E-1A2B-4C3D-9E8F-0123456789AB";
        for (size_t i = 0; i < cells.size(); ++i) {
            cells[i] = texts[i];
            // Each cell counts its text plus one byte for a comma or line end.
            csvBytes += texts[i].size() + 1;
        }
        store.appendRow(cells);
    }
    QCOMPARE(store.rows(), 1000000);
    QCOMPARE(store.text(123456, 0).toByteArray(), QByteArray("123456"));
    QCOMPARE(store.text(999990, 4).toByteArray(), QByteArray("a longer note about this row"));
    // The text plus a length per cell, against the same rows as CSV.
    QVERIFY2(store.allocatedBytes() < csvBytes * 11 / 10,
             qPrintable(QStringLiteral("%1 bytes for %2 bytes of CSV").arg(store.allocatedBytes()).arg(csvBytes)));
}

} // namespace

KASKEL_TEST(CellStoreTest)

#include "tst_cellstore.moc"
