/*
 * Tests how the browser turns a fetched cell into display bytes, along with the two text helpers
 * behind it. appendCellText takes the cell's kind and the column's ADO type. The kind picks which
 * field holds the value. The type decides whether text loses its leading control characters, is
 * repaired from double-encoded UTF-8, or is kept exactly. RepairUtf8 and StripControlChars are
 * also tested on their own with QString input.
 */
#include "browser/cellformat.h"
#include "platform/db/adotype.h"
#include "support/testregistry.h"

#include <QTest>

namespace {

class CellFormatTest final : public QObject {
    Q_OBJECT

private slots:
    void cellText_data();
    void cellText();
    void longTextIsExact();
    void repairUtf8_data();
    void repairUtf8();
    void stripControlChars_data();
    void stripControlChars();
};

using db::Cell;
namespace ado = db::ado;

// Every row fills all cell fields. The kind decides which of integer, real or bytes the formatter
// reads; the other fields are left zero or empty.
void CellFormatTest::cellText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<qint64>("integer");
    QTest::addColumn<double>("real");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("adoType");
    QTest::addColumn<QByteArray>("expected");

    const auto text = [](const char *name, const QByteArray &bytes, int type,
                         const QByteArray &expected) {
        QTest::newRow(name) << int(Cell::Text) << qint64(0) << 0.0 << bytes << type << expected;
    };
    const auto null = [](const char *name, int type, const QByteArray &expected) {
        QTest::newRow(name) << int(Cell::Null) << qint64(0) << 0.0 << QByteArray() << type
                            << expected;
    };

    null("null varchar is empty", ado::VarChar, "");
    null("null long text is empty", ado::LongVarChar, "");
    null("null integer is empty", ado::Integer, "");
    null("null timestamp is empty", ado::DBTimeStamp, "");
    // Binary columns show the placeholder even when null, while every other null here shows
    // nothing.
    null("null binary still says binary", ado::Binary, "{binary}");
    null("null long binary still says binary", ado::LongVarBinary, "{binary}");
    QTest::newRow("binary value is not shown")
        << int(Cell::Binary) << qint64(0) << 0.0 << QByteArray("\x01\x02", 2) << int(ado::VarBinary)
        << QByteArray("{binary}");

    QTest::newRow("timestamp")
        << int(Cell::DateTime) << qint64(0) << 0.0 << QByteArray("2009-03-04 13:45:07")
        << int(ado::DBTimeStamp) << QByteArray("2009-03-04:13-45-07");
    // Fractional seconds are cut, not rounded, so .999 still shows 07.
    QTest::newRow("timestamp fraction dropped")
        << int(Cell::DateTime) << qint64(0) << 0.0 << QByteArray("2009-03-04 13:45:07.999")
        << int(ado::DBTimeStamp) << QByteArray("2009-03-04:13-45-07");
    // Missing seconds are filled in as 00.
    QTest::newRow("timestamp without seconds")
        << int(Cell::DateTime) << qint64(0) << 0.0 << QByteArray("2009-03-04 13:45")
        << int(ado::DBTimeStamp) << QByteArray("2009-03-04:13-45-00");
    QTest::newRow("date alone at midnight")
        << int(Cell::Date) << qint64(0) << 0.0 << QByteArray("2009-03-04") << int(ado::DBDate)
        << QByteArray("2009-03-04:00-00-00");
    // A time with no date is placed on 1899-12-30.
    QTest::newRow("time alone on the zero day")
        << int(Cell::Time) << qint64(0) << 0.0 << QByteArray("07:05:09") << int(ado::DBTime)
        << QByteArray("1899-12-30:07-05-09");
    // A date-typed column delivered as text is parsed and shown in the same date format.
    text("date type delivered as text", "2009-03-04 13:45:07", ado::Date, "2009-03-04:13-45-07");
    // Text that does not parse as a date falls back to text handling, which drops the leading tab.
    text("date type holding no date", "\tsoon", ado::DBTimeStamp, "soon");

    // Only control characters at the very start are removed, and that includes the tab right after
    // the line break.
    text("leading line break dropped", "\r\n\tabc", ado::VarChar, "abc");
    text("inner and trailing breaks kept", "a\r\nb\tc\n", ado::VarChar, "a\r\nb\tc\n");
    text("only control chars", "\r\n\t", ado::BSTR, "");
    // LongVarChar text is neither stripped nor repaired, so its leading break survives.
    text("long text keeps its leading break", "\r\nfirst\r\nsecond", ado::LongVarChar,
         "\r\nfirst\r\nsecond");
    text("wide long text unchanged", "\tx", ado::LongVarWChar, "\tx");
    // Spaces are not control characters, so the padding stays.
    text("fixed char stripped", "\n  padded  ", ado::Char, "  padded  ");
    text("varchar repaired", "caf\xc3\x83\xc2\xa9", ado::VarChar, "caf\xc3\xa9");
    // Stripping happens first, then the repair runs on what remains.
    text("bstr repaired after the strip", "\n\xc3\x83\xc2\xa9", ado::BSTR, "\xc3\xa9");
    // Fixed char columns are stripped but keep their bytes otherwise; repair applies here only to
    // VarChar and BSTR.
    text("fixed char not repaired", "caf\xc3\x83\xc2\xa9", ado::Char, "caf\xc3\x83\xc2\xa9");
    text("long text not repaired", "caf\xc3\x83\xc2\xa9", ado::LongVarChar, "caf\xc3\x83\xc2\xa9");

    const auto number = [](const char *name, int kind, qint64 integer, double real, int type,
                           const QByteArray &expected) {
        QTest::newRow(name) << kind << integer << real << QByteArray() << type << expected;
    };
    number("integer", Cell::Integer, 42, 0, ado::Integer, "42");
    // This value is 2^53 + 1, which a double cannot hold exactly, so the expected text requires
    // the integer to be printed without passing through floating point.
    number("negative big integer", Cell::Integer, -9007199254740993LL, 0, ado::BigInt,
           "-9007199254740993");
    // The cell kind wins over the column type: an integer in a text column is printed as a number.
    number("integer in a text column", Cell::Integer, 7, 0, ado::VarChar, "7");
    number("double", Cell::Real, 0, 1.5, ado::Double, "1.5");
    // 0.1 + 0.2 is not exactly 0.3 in binary, so the expected text requires rounding for display
    // rather than full precision.
    number("double sum shown rounded", Cell::Real, 0, 0.1 + 0.2, ado::Double, "0.3");
    // Very large and very small magnitudes switch to exponent form, with an upper-case E, a sign
    // and at least two exponent digits.
    number("large double in exponent form", Cell::Real, 0, 1e20, ado::Double, "1E+20");
    number("small double in exponent form", Cell::Real, 0, 1.5e-7, ado::Double, "1.5E-07");
    // The float is widened to double here, yet it must show as 0.1, without the extra digits the
    // widened value carries.
    number("single precision", Cell::Real, 0, double(0.1f), ado::Single, "0.1");
    number("boolean true", Cell::Boolean, 1, 0, ado::Boolean, "True");
    number("boolean false", Cell::Boolean, 0, 0, ado::Boolean, "False");
    // A Boolean column turns integer 1 into True, whatever the cell kind.
    number("bit delivered as integer", Cell::Integer, 1, 0, ado::Boolean, "True");
}

void CellFormatTest::cellText()
{
    QFETCH(int, kind);
    QFETCH(qint64, integer);
    QFETCH(double, real);
    QFETCH(QByteArray, bytes);
    QFETCH(int, adoType);
    QFETCH(QByteArray, expected);

    Cell cell;
    cell.kind = Cell::Kind(kind);
    cell.integer = integer;
    cell.real = real;
    cell.bytes = bytes;

    // The prefix checks that appendCellText appends to the buffer rather than replacing it.
    QByteArray out("prefix|");
    browser::appendCellText(out, cell, adoType);
    QCOMPARE(out, QByteArray("prefix|") + expected);
}

void CellFormatTest::longTextIsExact()
{
    QByteArray stored;
    // Twenty thousand lines give a long value. Mixing CRLF and tab endings checks that none are
    // dropped or changed in a LongVarChar column.
    for (int i = 0; i < 20000; ++i)
        stored += "line " + QByteArray::number(i) + (i % 3 == 0 ? "\r\n" : "\t");
    Cell cell;
    cell.kind = Cell::Text;
    cell.bytes = stored;
    QByteArray out;
    browser::appendCellText(out, cell, db::ado::LongVarChar);
    QCOMPARE(out, stored);
}

void CellFormatTest::repairUtf8_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    const QString eAcute = QStringLiteral("\u00e9");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("plain ascii") << QStringLiteral("Main Menu") << QStringLiteral("Main Menu");
    QTest::newRow("accented letter read as two characters")
        << QStringLiteral("caf\u00c3\u00a9") << QStringLiteral("caf") + eAcute;
    QTest::newRow("accented letter after a long plain start")
        << QStringLiteral("Greetings from the caf\u00c3\u00a9")
        << QStringLiteral("Greetings from the caf") + eAcute;
    QTest::newRow("several letters")
        << QStringLiteral("\u00c3\u00bcber Gr\u00c3\u00b6\u00c3\u0178e")
        << QStringLiteral("\u00fcber Gr\u00f6\u00dfe");
    // The repair goes through a code page, so garbled sequences that include that page's extra
    // characters are repaired too.
    QTest::newRow("quote mark through the code page's extra characters")
        << QStringLiteral("it\u00e2\u20ac\u2122s") << QStringLiteral("it\u2019s");
    QTest::newRow("correct accented text left alone")
        << QStringLiteral("caf") + eAcute << QStringLiteral("caf") + eAcute;
    QTest::newRow("euro sign left alone") << QStringLiteral("\u20ac 5") << QStringLiteral("\u20ac 5");
    // If any character lies outside the code page, the whole string comes back unchanged,
    // including the garbled pair after it.
    QTest::newRow("characters outside the code page left alone")
        << QStringLiteral("\u65e5\u672c \u00c3\u00a9") << QStringLiteral("\u65e5\u672c \u00c3\u00a9");
    // A string that already holds a correct accented letter is likewise left alone, garbled part
    // included.
    QTest::newRow("mixed correct and garbled left alone")
        << QStringLiteral("\u00c3\u00a9 ") + eAcute << QStringLiteral("\u00c3\u00a9 ") + eAcute;
}

void CellFormatTest::repairUtf8()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(browser::RepairUtf8(text), expected);
}

void CellFormatTest::stripControlChars_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("leadingOnly");
    QTest::addColumn<QString>("expected");

    // With leadingOnly set, stripping stops at the first character that is not CR, LF or tab,
    // which here is the space.
    QTest::newRow("leading only")
        << QStringLiteral("\r\n\t a\tb\r\n") << true << QStringLiteral(" a\tb\r\n");
    // Without leadingOnly, CR, LF and tab are removed anywhere in the text, while the space stays.
    QTest::newRow("everywhere")
        << QStringLiteral("\r\n\t a\tb\r\nc\n") << false << QStringLiteral(" abc");
    QTest::newRow("nothing to strip") << QStringLiteral("a b") << true << QStringLiteral("a b");
    QTest::newRow("all control chars, leading")
        << QStringLiteral("\t\t\n") << true << QString();
    // Vertical tab and form feed are not among the characters stripped.
    QTest::newRow("other whitespace kept") << QStringLiteral("\v\f x") << false
                                           << QStringLiteral("\v\f x");
}

void CellFormatTest::stripControlChars()
{
    QFETCH(QString, text);
    QFETCH(bool, leadingOnly);
    QFETCH(QString, expected);
    QCOMPARE(browser::StripControlChars(text, leadingOnly), expected);
}

} // namespace

KASKEL_TEST(CellFormatTest)
#include "tst_cellformat.moc"
