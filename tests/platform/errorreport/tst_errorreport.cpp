/*
 * Checks the exact wording of the program's error messages. trappedErrorText builds one sentence
 * from an error number, its description, the failing procedure and that procedure's owner, using
 * one of three lead-ins. errorInText and dictionaryFetchErrorText tag a description with the
 * routine that raised it. Each row pairs inputs with the full expected string, so any change in
 * spacing, punctuation or word order fails that row.
 */
#include "platform/errorreport.h"
#include "support/testregistry.h"

#include <QTest>

using platform::Lead;
using platform::Owner;

namespace {

class ErrorReportTest final : public QObject {
    Q_OBJECT

private slots:
    void trappedErrorText_data();
    void trappedErrorText();
    void errorInText_data();
    void errorInText();
};

// Each row fixes one combination of owner kind and lead. The owner kind is spelled out before the
// owner's name, so Owner::Form with "frmMain" ends the text in "of Form frmMain".
void ErrorReportTest::trappedErrorText_data()
{
    QTest::addColumn<long>("number");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<Owner>("owner");
    QTest::addColumn<QString>("ownerName");
    QTest::addColumn<Lead>("lead");
    QTest::addColumn<QString>("text");

    QTest::newRow("window") << 1001L << "Unable to create the registry key" << "WriteRegistryData"
                            << Owner::Form << "frmRemoteConnection" << Lead::Error
                            << "Error 1001 (Unable to create the registry key) in procedure "
                               "WriteRegistryData of Form frmRemoteConnection";
    QTest::newRow("module") << 75L << "Path/File access error" << "SaveSettings" << Owner::Module
                            << "Module1" << Lead::Error
                            << "Error 75 (Path/File access error) in procedure SaveSettings of "
                               "Module Module1";
    // Lead::ErrorColon writes "(error):" with no blank before the number, so a negative number
    // reads "(error):-2147467259". Lead::ErrorBlank, two rows further on, puts one blank there
    // instead.
    QTest::newRow("(error): in a window")
        << -2147467259L << "[Informix][Informix ODBC Driver]Unable to connect" << "InitalizeDB"
        << Owner::Form << "frmMain" << Lead::ErrorColon
        << "(error):-2147467259 ([Informix][Informix ODBC Driver]Unable to connect) in procedure "
           "InitalizeDB of Form frmMain";
    QTest::newRow("(error): in a module")
        << 13L << "Type mismatch" << "PadVersionString" << Owner::Module << "modUpdateCheck"
        << Lead::ErrorColon
        << "(error):13 (Type mismatch) in procedure PadVersionString of Module modUpdateCheck";
    QTest::newRow("(error) with a blank")
        << 3021L << "No current record" << "strPullConfigurationString" << Owner::Form << "frmMain"
        << Lead::ErrorBlank
        << "(error) 3021 (No current record) in procedure strPullConfigurationString of Form "
           "frmMain";
    // An empty description still leaves its parentheses, giving "Error 5 ()". The text keeps the
    // same shape whatever the description holds.
    QTest::newRow("empty description kept") << 5L << "" << "Form_Load" << Owner::Form
                                            << "frmQueryBuilder" << Lead::Error
                                            << "Error 5 () in procedure Form_Load of Form "
                                               "frmQueryBuilder";
}

void ErrorReportTest::trappedErrorText()
{
    QFETCH(long, number);
    QFETCH(QString, description);
    QFETCH(QString, procedure);
    QFETCH(Owner, owner);
    QFETCH(QString, ownerName);
    QFETCH(Lead, lead);
    QFETCH(QString, text);

    QCOMPARE(platform::trappedErrorText(number, description, procedure, owner, ownerName, lead),
             text);
}

// The texts are built here in the data function and the test slot only compares them, because each
// row needs different arguments to a different builder.
void ErrorReportTest::errorInText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // With no separator given, the tag and the description are joined by a bare colon. Passing ":
    // " as a third argument, as in the next row, adds the blank.
    QTest::newRow("routine tag") << platform::errorInText("SaveQuery", "Permission denied")
                                 << "Error in SaveQuery:Permission denied";
    QTest::newRow("blank after the colon")
        << platform::errorInText("InitalizeLanguages", "File not found", ": ")
        << "Error in InitalizeLanguages: File not found";
    QTest::newRow("free tag") << platform::errorInText("form load routine", "Out of memory")
                              << "Error in form load routine:Out of memory";
    // dictionaryFetchErrorText adds " on frmDictionaryFetch" after the routine name, so its text
    // differs from what errorInText gives for the same two arguments.
    QTest::newRow("dictionary download")
        << platform::dictionaryFetchErrorText("DoAttach", "Connection refused")
        << "Error in DoAttach on frmDictionaryFetch:Connection refused";
}

void ErrorReportTest::errorInText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

} // namespace

KASKEL_TEST(ErrorReportTest)
#include "tst_errorreport.moc"
