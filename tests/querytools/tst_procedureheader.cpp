/*
 * Checks parseProcedureHeader. It finds a CREATE PROCEDURE or CREATE FUNCTION header in source
 * text and splits its parameter list into name, type, length and whether a value is required. The
 * rows cover separators, line breaks, types with scale, DEFAULT clauses and headers with no list.
 * Further tests cover a piece that cannot be split, the message built from it, and how sourcePiece
 * trims a piece.
 */
#include "querytools/procedureheader.h"
#include "support/testregistry.h"

#include <QTest>

// Lets ProcedureParameter values be carried in QTest data rows.
Q_DECLARE_METATYPE(querytools::ProcedureParameter)

namespace {

using querytools::ProcedureParameter;
using Parameters = std::vector<ProcedureParameter>;

class ProcedureHeaderTest final : public QObject {
    Q_OBJECT

private slots:
    void parameters_data();
    void parameters();
    void invalidPieceKeepsEarlierRows();
    void pieceLosesOnlyLeadingLineSpace();
};

void ProcedureHeaderTest::parameters_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("found");
    QTest::addColumn<Parameters>("expected");

    // The fields are name, type, length and required. A DEFAULT clause makes a parameter not
    // required, as pB shows.
    const ProcedureParameter pA{"pA", "INT", "", true};
    const ProcedureParameter pB{"pB", "VARCHAR", "10", false};
    QTest::newRow("directly after each comma")
        << "CREATE PROCEDURE csp_x(pA INT,pB VARCHAR(10) DEFAULT NULL);" << true << Parameters{pA, pB};
    QTest::newRow("on a new line indented by a tab")
        << "create procedure csp_x(pA INT,\r\n\tpB VARCHAR(10) DEFAULT NULL)\r\nEND PROCEDURE" << true
        << Parameters{pA, pB};
    QTest::newRow("function header") << "CREATE FUNCTION csp_x(pA INT) RETURNING INT;" << true << Parameters{pA};
    // The procedure's list is read even though a function header comes first in the text.
    QTest::newRow("procedure header wins over an earlier function")
        << "CREATE FUNCTION f(q INT); CREATE PROCEDURE csp_x(pA INT);" << true << Parameters{pA};
    // The comma inside DECIMAL(10,2) belongs to the type and starts no new parameter. The length
    // keeps "10,2".
    QTest::newRow("decimal with scale is one type")
        << "CREATE PROCEDURE csp_x(pAmount DECIMAL(10,2), pA INT)" << true
        << Parameters{{"pAmount", "DECIMAL", "10,2", true}, pA};
    // A blank inside the type's parentheses stays in the length as written.
    QTest::newRow("blank inside the type's parentheses")
        << "CREATE PROCEDURE csp_x(pAmount DECIMAL(10, 2) DEFAULT 0)" << true
        << Parameters{{"pAmount", "DECIMAL", "10, 2", false}};
    QTest::newRow("blank after a comma")
        << "CREATE PROCEDURE csp_x(pA INT, pB VARCHAR(10) DEFAULT NULL)" << true << Parameters{pA, pB};
    QTest::newRow("two blanks between name and type")
        << "CREATE PROCEDURE csp_x(pA  INT)" << true << Parameters{pA};
    // Only the first word of a multi-word type is kept. DATETIME YEAR TO SECOND gives type
    // DATETIME with no length.
    QTest::newRow("multi-line header with several types")
        << "CREATE PROCEDURE csp_x(\n    pWhen DATETIME YEAR TO SECOND,\n    pOn BOOLEAN DEFAULT 't',\n"
           "    pBig INT8,\n    pNote LVARCHAR(2000)\n)"
        << true
        << Parameters{{"pWhen", "DATETIME", "", true},
                      {"pOn", "BOOLEAN", "", false},
                      {"pBig", "INT8", "", true},
                      {"pNote", "LVARCHAR", "2000", true}};
    // DEFAULT is recognised in any case, and its value is not kept.
    QTest::newRow("default in lower case") << "CREATE PROCEDURE csp_x(pA INT default 1)" << true
                                           << Parameters{{"pA", "INT", "", false}};
    // DEFAULT counts only as a word of its own, so pDefaultName stays required.
    QTest::newRow("word containing default is no clause")
        << "CREATE PROCEDURE csp_x(pDefaultName VARCHAR(10))" << true
        << Parameters{{"pDefaultName", "VARCHAR", "10", true}};
    QTest::newRow("no parameters") << "CREATE PROCEDURE csp_x() RETURNING INT;" << true << Parameters{};
    QTest::newRow("only blanks between the parentheses")
        << "CREATE PROCEDURE csp_x(\r\n\t  )" << true << Parameters{};
    // Without a header or an opening parenthesis, found is false and there are no parameters.
    QTest::newRow("no header") << "SELECT 1 FROM systables" << false << Parameters{};
    QTest::newRow("no opening parenthesis") << "CREATE PROCEDURE csp_x;" << false << Parameters{};
    // Without a closing parenthesis, the list runs to the end of the text.
    QTest::newRow("unclosed parenthesis reads to the end")
        << "CREATE PROCEDURE csp_x(pA INT" << true << Parameters{pA};
}

void ProcedureHeaderTest::parameters()
{
    QFETCH(QString, source);
    QFETCH(bool, found);
    QFETCH(Parameters, expected);
    const querytools::ProcedureHeader header = querytools::parseProcedureHeader(source);
    QCOMPARE(header.found, found);
    // None of these rows may leave text that could not be split.
    QVERIFY(header.invalidParameterText.isEmpty());
    QCOMPARE(header.parameters.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(header.parameters[i].name, expected[i].name);
        QCOMPARE(header.parameters[i].type, expected[i].type);
        QCOMPARE(header.parameters[i].length, expected[i].length);
        QCOMPARE(header.parameters[i].required, expected[i].required);
    }
}

void ProcedureHeaderTest::invalidPieceKeepsEarlierRows()
{
    const querytools::ProcedureHeader header =
        querytools::parseProcedureHeader("CREATE PROCEDURE csp_x(pA INT, pLonely, pB INT)");
    QCOMPARE(header.invalidParameterText, QStringLiteral("pA INT, pLonely, pB INT"));
    QCOMPARE(header.parameters.size(), 1u);
    QCOMPARE(header.parameters[0].name, QStringLiteral("pA"));
    // The message joins its fixed heading and the list text with CR LF.
    QCOMPARE(querytools::invalidHeaderMessage(header.invalidParameterText),
             QStringLiteral("Invalid header definition for stored proc:\r\npA INT, pLonely, pB INT"));
}

void ProcedureHeaderTest::pieceLosesOnlyLeadingLineSpace()
{
    // The line break and the tab are removed, but the two spaces after the tab and the trailing
    // line break stay.
    QCOMPARE(querytools::sourcePiece(QStringLiteral("\r\n\t  LET x = 1;\r\n")), QStringLiteral("  LET x = 1;\r\n"));
}

} // namespace

KASKEL_TEST(ProcedureHeaderTest)
#include "tst_procedureheader.moc"
