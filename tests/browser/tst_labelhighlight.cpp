/*
 * Checks browser::highlightedWords, which finds the words in a text that match a label string and
 * returns each one as a start and a length. words turns every range back into "start:word" using
 * the same text, so each case fixes both the position and what it covers. The cases show that
 * letter case is ignored, that only CR LF separates words across lines, that type: is coloured
 * because of Datatype: while Min: is not, and that empty text or empty labels give no ranges.
 */
#include "browser/labelhighlight.h"
#include "support/testregistry.h"

#include <QTest>

namespace {

class LabelHighlightTest final : public QObject {
    Q_OBJECT

private slots:
    void words_data();
    void words();
};

// Each label ends in a colon, and the labels are separated by spaces.
const QString tableLabels = QStringLiteral(" Table: Notes: Description: **Reference_info:");
const QString columnLabels = QStringLiteral(
    " Column: Datatype: Length: Description: Notes: Restrictions: Enumeration: ");

void LabelHighlightTest::words_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("labels");
    QTest::addColumn<QStringList>("expected"); // "start:word"

    // Trace: "Table: tbl_user" is 15 characters and two CR LF pairs add 4, so Description: starts
    // at 19; "Description: users" adds 18 and CR LF adds 2, so Notes: starts at 39.
    QTest::newRow("positions count each line break as two characters")
        << QStringLiteral("Table: tbl_user\r\n\r\nDescription: users\r\nNotes: x") << tableLabels
        << QStringList{"0:Table:", "19:Description:", "39:Notes:"};
    // "Min: 1" plus CR LF is 8 characters, so Description: starts at 8, and "Description: the "
    // adds 17, putting type: at 25.
    QTest::newRow("type: inside a label is coloured, Min: is not")
        << QStringLiteral("Min: 1\r\nDescription: the type: x") << columnLabels
        << QStringList{"8:Description:", "25:type:"};
    QTest::newRow("letter case ignored")
        << QStringLiteral("NOTES: n") << tableLabels << QStringList{"0:NOTES:"};
    QTest::newRow("label at the very end")
        << QStringLiteral("Notes: a\r\nDescription:") << tableLabels
        << QStringList{"0:Notes:", "10:Description:"};
    // Without a CR before it, the line feed leaves "a\nNotes:" as one word, which matches no
    // label.
    QTest::newRow("a lone line feed does not separate words")
        << QStringLiteral("a\nNotes: b") << tableLabels << QStringList{};
    QTest::newRow("plain text") << QStringLiteral("nothing to see") << columnLabels
                                << QStringList{};
    QTest::newRow("empty text") << QString() << columnLabels << QStringList{};
    QTest::newRow("empty labels colour nothing")
        << QStringLiteral("Column: x") << QString() << QStringList{};
}

void LabelHighlightTest::words()
{
    QFETCH(QString, text);
    QFETCH(QString, labels);
    QFETCH(QStringList, expected);

    QStringList actual;
    for (const browser::TextRange &range : browser::highlightedWords(text, labels))
        actual += QString::number(range.start) + QLatin1Char(':') + text.mid(range.start, range.length);
    QCOMPARE(actual, expected);
}

} // namespace

KASKEL_TEST(LabelHighlightTest)
#include "tst_labelhighlight.moc"
