/*
 * Checks buildCallText, which turns a procedure name and typed arguments into an execute procedure
 * statement. Each row gives the arguments and the exact text expected. The rows cover dropped
 * empty or blank values, NULL handling, lvarchar casts and doubled quotes.
 */
#include "querytools/proccall.h"
#include "support/testregistry.h"

#include <QTest>

// Lets CallArgument values be carried in QTest data rows.
Q_DECLARE_METATYPE(querytools::CallArgument)

namespace {

using querytools::CallArgument;
using Arguments = std::vector<CallArgument>;

class ProcCallTest final : public QObject {
    Q_OBJECT

private slots:
    void callText_data();
    void callText();
};

void ProcCallTest::callText_data()
{
    QTest::addColumn<Arguments>("arguments");
    QTest::addColumn<QString>("expected");

    // Each argument is name, type, value. A blank follows the opening parenthesis whenever at
    // least one argument is kept.
    QTest::newRow("empty value left out")
        << Arguments{{"pA", "INT", "1"}, {"pB", "VARCHAR", ""}} << "execute procedure csp_x( pA='1')";
    QTest::newRow("no arguments") << Arguments{} << "execute procedure csp_x()";
    QTest::newRow("every value empty")
        << Arguments{{"pA", "INT", ""}} << "execute procedure csp_x()";
    QTest::newRow("blank-only value left out")
        << Arguments{{"pA", "VARCHAR", "   "}, {"pB", "INT", "2"}} << "execute procedure csp_x( pB='2')";
    // null in any case becomes a bare NULL for types other than lvarchar.
    QTest::newRow("null for varchar")
        << Arguments{{"pA", "VARCHAR", "null"}, {"pB", "INT", "NULL"}} << "execute procedure csp_x( pA=NULL,pB=NULL)";
    // For LVARCHAR, null stays a quoted string with the ::lvarchar cast.
    QTest::newRow("null for lvarchar stays text")
        << Arguments{{"pA", "LVARCHAR", "null"}} << "execute procedure csp_x( pA='null'::lvarchar)";
    QTest::newRow("lvarchar in lower case")
        << Arguments{{"pA", "lvarchar", "x"}} << "execute procedure csp_x( pA='x'::lvarchar)";
    QTest::newRow("quote doubled")
        << Arguments{{"pName", "VARCHAR", "O'Brien"}} << "execute procedure csp_x( pName='O''Brien')";
    // Quotes are doubled inside the literal before the cast is added, so the whole value stays one
    // string.
    QTest::newRow("quote doubled in lvarchar")
        << Arguments{{"pText", "LVARCHAR", "a'); drop table t; --"}}
        << "execute procedure csp_x( pText='a''); drop table t; --'::lvarchar)";
    // Values that are not blank pass unchanged, keeping inner spaces and braces.
    QTest::newRow("value kept as typed")
        << Arguments{{"pA", "VARCHAR", " x "}, {"pG", "UNIQUEIDENTIFIER", "{AB-CD}"}}
        << "execute procedure csp_x( pA=' x ',pG='{AB-CD}')";
}

void ProcCallTest::callText()
{
    QFETCH(Arguments, arguments);
    QFETCH(QString, expected);
    QCOMPARE(querytools::buildCallText(QStringLiteral("csp_x"), arguments), expected);
}

} // namespace

KASKEL_TEST(ProcCallTest)
#include "tst_proccall.moc"
