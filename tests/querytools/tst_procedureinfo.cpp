/*
 * Checks storedProcInfo and parameterInfo, which render dictionary entries as label-and-value
 * text. The lower-case dictionary holds one table, one custom type and one procedure, and it is
 * loaded once. The rows then compare the whole text, line breaks included, and whether any label
 * text comes back.
 */
#include "querytools/procedureinfo.h"
#include "platform/xml/document.h"
#include "support/testregistry.h"

#include <QTest>

namespace {

// A dictionary as the stored procedure window holds it: lower case throughout.
const char *const dictionaryText = 
    "<orviadatadictionary>"
    "  <tables>"
    "    <table name='tbl_user'>"
    "      <columns>"
    "        <column name='objectid' datatype='char' length='36' description='the identifier of the user.' default=''>"
    "          <notes>set by the server.</notes>"
    "        </column>"
    "        <column name='cos' datatype='int' description='class.' customtype='costype'>"
    "          <restrictions><range min='1' max='9'/></restrictions>"
    "        </column>"
    "      </columns>"
    "    </table>"
    "  </tables>"
    "  <customtypes>"
    "    <customtype name='costype' description='the kinds.'>"
    "      <restrictions><restriction type='enumeration'><values>"
    "        <value value='1' name='basic' description='plain user'/><value value='2' name='full' description='all features'/>"
    "      </values></restriction></restrictions>"
    "    </customtype>"
    "  </customtypes>"
    "  <storedprocs>"
    "    <storedproc name='csp_usermodify' description='changes a user.'>only for tests."
    "      <params>"
    "        <param name='@objectid' description='the user.' reftable='tbl_user' refcolumn='objectid'></param>"
    "        <param name='@cos' description='the class.' reftable='tbl_user' refcolumn='cos'></param>"
    "        <param name='@newname' description='the new name.'></param>"
    "        <param name='@auditalias' description='ignored.'></param>"
    "        <param name='@auditcomponent' description='ignored.'></param>"
    "      </params>"
    "      <exceptionlist>"
    "        <exception name='usernotfound' description='no such user.'/>"
    "        <exception name='nameinuse' description='taken.'/>"
    "      </exceptionlist>"
    "    </storedproc>"
    "  </storedprocs>"
    "</orviadatadictionary>";

class ProcedureInfoTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void procedureText_data();
    void procedureText();
    void parameterText_data();
    void parameterText();

private:
    // Filled once by initTestCase and read by every row.
    xml::Document document_;
};

void ProcedureInfoTest::initTestCase()
{
    QVERIFY(document_.loadText(QString::fromUtf8(dictionaryText)));
}

void ProcedureInfoTest::procedureText_data()
{
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<QString>("expected");
    // Lookup ignores case, while the text shows the name as the dictionary stores it. Each section
    // ends in a blank line, and each exception reads name: description.
    QTest::newRow("in the dictionary, name in any case")
        << "csp_UserModify"
        << "Stored_Procedure: csp_usermodify\r\n\r\nDescription: changes a user.\r\n\r\nNotes: only for tests."
           "\r\n\r\nExceptions:\r\nusernotfound: no such user.\r\nnameinuse: taken.\r\n";
    // An unknown procedure still yields the labels, with empty values and no blank lines.
    QTest::newRow("not in the dictionary")
        << "csp_Missing" << "Stored_Procedure: \r\nDescription: Exceptions:\r\n";
}

void ProcedureInfoTest::procedureText()
{
    QFETCH(QString, procedure);
    QFETCH(QString, expected);
    const querytools::InfoText info = querytools::storedProcInfo(document_, procedure);
    QCOMPARE(info.text, expected);
    // The label list is the same whether or not the procedure is found.
    QCOMPARE(info.labels, QStringLiteral(" Stored_Procedure: Notes: Description: Exceptions: "));
}

void ProcedureInfoTest::parameterText_data()
{
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("coloured");
    // pObjectID finds @objectid, case ignored. Type, length, description, default and notes come
    // from the referenced column. Default shows even though its attribute is empty.
    QTest::newRow("column of a table")
        << "pObjectID"
        << "Parameter: pObjectID\r\n\r\nDatatype: char\r\n\r\nLength: 36\r\n\r\nDescription: the identifier of the user."
           "\r\n\r\nDefault: \r\n\r\nNotes: set by the server.\r\n"
        << true;
    // The column has no length, default or notes attributes, so those lines are left out. The
    // range gives Min and Max. The custom type adds its description and one "value, description"
    // line for each enumeration entry.
    QTest::newRow("column with range and enumeration")
        << "pCos"
        << "Parameter: pCos\r\n\r\nDatatype: int\r\n\r\nDescription: class.\r\n\r\nMin: 1\r\nMax: 9\r\n"
           "\r\nRestrictions: the kinds.\r\n\r\nEnumeration:\r\n1, plain user\r\n2, all features\r\n\r\n"
        << true;
    // With no reference, the parameter's own description is used and Notes is printed empty.
    QTest::newRow("own description")
        << "pNewName" << "Parameter: pNewName\r\n\r\nDescription: the new name.\r\n\r\nNotes: \r\n\r\n" << true;
    // The audit parameters get fixed text in place of the dictionary's description, whatever the
    // case of the name.
    QTest::newRow("audit alias")
        << "PAUDITALIAS"
        << "Parameter: PAUDITALIAS\r\n\r\nDescription: alias of user calling the stored procedure.  Used for "
           "audit trails.  TAVLO fills this in automatically.\r\n\r\nNotes: \r\n\r\n"
        << true;
    QTest::newRow("audit component")
        << "pAuditComponent"
        << "Parameter: pAuditComponent\r\n\r\nDescription: Component being used to call the stored procedure.  "
           "Used for audit trails.  TAVLO fills this in automatically.\r\n\r\nNotes: \r\n\r\n"
        << true;
    // A parameter missing from the dictionary gives only its name line and no labels.
    QTest::newRow("not in the dictionary") << "pOther" << "Parameter: pOther\r\n\r\n" << false;
}

void ProcedureInfoTest::parameterText()
{
    QFETCH(QString, parameter);
    QFETCH(QString, expected);
    QFETCH(bool, coloured);
    const querytools::InfoText info = querytools::parameterInfo(document_, QStringLiteral("csp_UserModify"), parameter);
    QCOMPARE(info.text, expected);
    // In every row, labels come back exactly when the parameter was found.
    QCOMPARE(!info.labels.isEmpty(), coloured);
}

} // namespace

KASKEL_TEST(ProcedureInfoTest)
#include "tst_procedureinfo.moc"
