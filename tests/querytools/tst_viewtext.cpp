/*
 * Tests querytools::ViewTextFormatter, which reflows view SQL that arrives in pieces. It puts
 * CR/LF before certain keywords and breaks long runs at a comma or a blank. The formatter keeps a
 * character counter across formatPiece calls, so one formatter must see a view's pieces in order,
 * as format does.
 */
#include "querytools/viewtext.h"
#include "support/testregistry.h"

#include <QTest>

namespace {

class ViewTextTest final : public QObject {
    Q_OBJECT

private slots:
    void format_data();
    void format();
    void longViewCountsWithoutOverflow();
};

void ViewTextTest::format_data()
{
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QString>("expected");

    // Lower-case "where" and "and" each get a break before them and are written in upper case.
    QTest::newRow("lower-case where and and")
        << QStringList{"select a from t where a=1 and b=2"}
        << "select a from t\r\nWHERE a=1\r\nAND b=2";
    // An upper-case WHERE gets no break, while AND after it still does.
    QTest::newRow("upper-case WHERE stays, AND breaks")
        << QStringList{"SELECT a FROM t WHERE a=1 AND b=2"}
        << "SELECT a FROM t WHERE a=1\r\nAND b=2";
    // "end" gets a break after it as well as before, so "z" starts its own line.
    QTest::newRow("or, case, when, end")
        << QStringList{"x or y case when 1 end z"}
        << "x\r\nOR y\r\nCASE\r\nWHEN 1\r\nEND\r\nz";
    // After a comma, CASE gets the break and two blanks before "x".
    QTest::newRow("case after a comma")
        << QStringList{"a,CASE x"} << "a,\r\nCASE  x";
    QTest::newRow("union")
        << QStringList{"select 1 union select 2"} << "select 1\r\nUNION select 2";
    // A keyword at the very start of a piece is not matched, and no blank is added between the
    // pieces.
    QTest::newRow("keyword at the start of a piece stays")
        << QStringList{"select a", "and b"} << "select aand b";
    // Each piece is scanned on its own, so "an" + "d" is never seen as AND.
    QTest::newRow("keyword split across pieces stays")
        << QStringList{"select a an", "d b"} << "select a and b";
    QTest::newRow("long piece breaks at the first comma after counter - 40")
        << QStringList{"select aaaaaaaaaa, bbbbbbbbbb, cccccccccc, dddddddddd"}
        // 52 characters: search from position 12, the comma at 18
        << "select aaaaaaaaaa,\r\n bbbbbbbbbb, cccccccccc, dddddddddd";
    // With no comma in reach, the break goes after the blank, which stays at the end of the first
    // line.
    QTest::newRow("long piece without comma breaks at a blank")
        << QStringList{"selectaaaaaaaaaaaaaaaa from bbbbbbbbbbbbbbbbbbbb"}
        << "selectaaaaaaaaaaaaaaaa \r\nfrom bbbbbbbbbbbbbbbbbbbb";
    // The first piece leaves the counter at 30. The second brings the total to 46, past 40, so it
    // breaks after its comma.
    QTest::newRow("counter carries over to the next piece")
        << QStringList{"012345678901234567890123456789", "abcdefghij,klmno"}
        << "012345678901234567890123456789abcdefghij,\r\nklmno";
    // 40 characters in all is not more than 40, so the text is left as it is.
    QTest::newRow("exactly 40 characters gets no break")
        << QStringList{"0123456789,123456789012345678901234567 9"}
        << "0123456789,123456789012345678901234567 9";
}

void ViewTextTest::format()
{
    QFETCH(QStringList, pieces);
    QFETCH(QString, expected);
    querytools::ViewTextFormatter formatter;
    QString text;
    for (const QString &piece : pieces)
        text += formatter.formatPiece(piece);
    QCOMPARE(text, expected);
}

void ViewTextTest::longViewCountsWithoutOverflow()
{
    // Each piece starts its search for a break beyond its own end, so none is
    // broken. A 16-bit counter wraps after 65536 characters, comes back small
    // and breaks a piece at its blank.
    querytools::ViewTextFormatter formatter;
    // Each piece is 1000 characters long with a single blank at position 500.
    const QString piece = QString(500, QLatin1Char('x')) + QLatin1Char(' ') + QString(499, QLatin1Char('x'));
    // 70 pieces make 70000 characters, past 65536, so a counter that wrapped would show here.
    for (int i = 0; i < 70; ++i)
        QCOMPARE(formatter.formatPiece(piece), piece);
}

} // namespace

KASKEL_TEST(ViewTextTest)
#include "tst_viewtext.moc"
