/*
 * Checks the stored procedure sources shipped with the demo server. Each .spl file sits in one
 * folder per database and is read as text. It is matched against a CREATE header pattern and
 * passed to readHeader, and the parameters that come back go through the same value check the
 * procedure window uses. The folder scan supplies the data rows, so headersRead runs once per
 * file. The other tests scan the directory database's folder, or every folder, and assert that the
 * demo covers each header layout, type name and return form the window has to handle.
 */
#include "contentfixture.h"
#include "procedureheader.h"
#include "querytools/valuecheck.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTest>


// The procedure sources: headers the stored procedure window can read, with
// types its value check knows.
class ProceduresTest final : public QObject {
    Q_OBJECT

private slots:
    void headersRead_data();
    void headersRead();
    void headerLayoutsVary();
    void serverTypeNamesDeclared();
    void configurationProceduresTakeNameAndValue_data();
    void configurationProceduresTakeNameAndValue();
    void someProceduresReturnValues();
};

void ProceduresTest::headersRead_data()
{
    QTest::addColumn<QString>("path");
    const QDir root(ContentFixture::assetPath(QStringLiteral("demo/procedures")));
    int count = 0;
    // Only one level of subfolders is scanned. Each row is tagged database/file: for example, a
    // file csp_X.spl in folder db gives the tag db/csp_X.spl, and the row carries the file's full
    // path.
    for (const QString &database : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const QString &file : QDir(root.filePath(database)).entryList({QStringLiteral("*.spl")}, QDir::Files)) {
            QTest::newRow(qPrintable(database + QLatin1Char('/') + file)) << root.filePath(database + QLatin1Char('/') + file);
            ++count;
        }
    }
    // A floor on the number of files makes a missing or moved asset folder fail here, instead of
    // producing a test with no rows to run.
    QVERIFY(count >= 20);
}

void ProceduresTest::headersRead()
{
    QFETCH(QString, path);
    const QString source = ContentFixture::readText(path);
    // completeBaseName drops only the last suffix, so csp_Foo.spl gives csp_Foo, which must equal
    // the name in the CREATE header.
    const QString name = QFileInfo(path).completeBaseName();
    QVERIFY(name.startsWith(QLatin1String("csp_")));
    // The pattern is anchored at the start of the text, so any text before CREATE, including a
    // comment, fails the match. Capture 1 is the kind, capture 2 the name.
    static const QRegularExpression header(QStringLiteral(R"(^CREATE (PROCEDURE|FUNCTION) (\w+)\()"));
    const QRegularExpressionMatch match = header.match(source);
    QVERIFY(match.hasMatch());
    QCOMPARE(match.captured(2), name);
    // The closing line must name the same kind: a FUNCTION ends in END FUNCTION; and a PROCEDURE
    // in END PROCEDURE;, once trailing whitespace is trimmed.
    QVERIFY(source.trimmed().endsWith(QStringLiteral("END %1;").arg(match.captured(1))));
    // RETURNING anywhere in the text is tied to the kind: it must be present in every function and
    // absent from every procedure.
    QCOMPARE(source.contains(QLatin1String("RETURNING")), match.captured(1) == QLatin1String("FUNCTION"));

    QString error;
    const QList<HeaderParameter> parameters = readHeader(source, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    static const QRegularExpression parameterName(QStringLiteral(R"(^p[A-Z]\w*$)"));
    bool optionalSeen = false;
    for (const HeaderParameter &parameter : parameters) {
        QVERIFY2(parameterName.match(parameter.name).hasMatch(), qPrintable(parameter.name));
        // The window's value check knows the type: it can be given a value.
        const std::optional<QString> refusal = querytools::checkParameterValue(parameter.type, parameter.length, QStringLiteral("x"));
        // The probe value x may be refused for other reasons, such as not being a number. Only a
        // refusal that starts with Unrecognized type fails, since that means the check has no rule
        // for the declared type.
        QVERIFY2(!refusal || !refusal->startsWith(QLatin1String("Unrecognized type")), qPrintable(parameter.type));
        // Text without a length would refuse every value typed for it.
        if (parameter.type.endsWith(QLatin1String("CHAR")))
            QVERIFY2(parameter.length.toInt() > 0, qPrintable(parameter.name));
        // Parameters with a default come after those without.
        QVERIFY2(!(optionalSeen && parameter.required), qPrintable(parameter.name));
        // Once an optional parameter is seen the flag stays set, so any later required parameter
        // fails the check above.
        optionalSeen = optionalSeen || !parameter.required;
    }
    // When the last parameter is pAuditComponent, the pair pAuditAlias, pAuditComponent must close
    // the list and the component must have a default.
    const bool audited = !parameters.isEmpty() && parameters.back().name == QLatin1String("pAuditComponent");
    if (audited) {
        QVERIFY(parameters.size() >= 2);
        QCOMPARE(parameters[parameters.size() - 2].name, QStringLiteral("pAuditAlias"));
        QVERIFY(!parameters.back().required);
    }
}

void ProceduresTest::headerLayoutsVary()
{
    const QDir root(ContentFixture::assetPath(QStringLiteral("demo/procedures/orviadirdb")));
    // Counts three layouts in the directory database's folder: parameters split over lines (comma,
    // newline, tab), at least two parameters on one line, and no parameters at all. Each must
    // occur at least once so the reader is exercised on all three.
    int split = 0, joined = 0, empty = 0;
    for (const QString &file : root.entryList({QStringLiteral("*.spl")}, QDir::Files)) {
        const QString header = parameterText(ContentFixture::readText(root.filePath(file)));
        split += header.contains(QLatin1String(",\n\t")) ? 1 : 0;
        joined += header.contains(QLatin1Char(',')) && !header.contains(QLatin1Char('\n')) ? 1 : 0;
        empty += header.isEmpty() ? 1 : 0;
    }
    QVERIFY(split > 0);
    QVERIFY(joined > 0);
    QVERIFY(empty > 0);
}

// The procedures declare their parameters with the server's own type names,
// so the window meets each kind of declaration on the demo.
void ProceduresTest::serverTypeNamesDeclared()
{
    const QDir root(ContentFixture::assetPath(QStringLiteral("demo/procedures")));
    QSet<QString> declared;
    bool literalDefault = false;
    for (const QString &database : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir folder(root.filePath(database));
        for (const QString &file : folder.entryList({QStringLiteral("*.spl")}, QDir::Files)) {
            const QString source = ContentFixture::readText(folder.filePath(file));
            // Set once any procedure has a quoted text default written exactly as DEFAULT 't' with
            // a leading space.
            literalDefault = literalDefault || source.contains(QLatin1String(" DEFAULT 't'"));
            QString error;
            for (const HeaderParameter &parameter : readHeader(source, &error))
                declared.insert(parameter.length.isEmpty() ? parameter.type : parameter.type + QLatin1String("(n)"));
        }
    }
    for (const char *type : {"INTEGER", "SMALLINT", "INT8", "BOOLEAN", "DECIMAL(n)", "CHAR(n)", "VARCHAR(n)",
                             "LVARCHAR(n)", "DATETIME", "DATE"})
        QVERIFY2(declared.contains(QLatin1String(type)), type);
    QVERIFY(literalDefault);
}

void ProceduresTest::configurationProceduresTakeNameAndValue_data()
{
    QTest::addColumn<QString>("procedure");
    // One row per suffix: for example, Bool gives csp_ConfigurationModifyBool, read from the
    // directory database's folder.
    for (const char *type : {"Bool", "Long", "String", "Date", "Float", "Guid", "Value"})
        QTest::newRow(type) << QStringLiteral("csp_ConfigurationModify") + QLatin1String(type);
}

// The configuration window fills pFullName and moves the user to pValue.
void ProceduresTest::configurationProceduresTakeNameAndValue()
{
    QFETCH(QString, procedure);
    const QString source = ContentFixture::readText(
        ContentFixture::assetPath(QStringLiteral("demo/procedures/orviadirdb/%1.spl").arg(procedure)));
    QString error;
    const QList<HeaderParameter> parameters = readHeader(source, &error);
    QVERIFY(error.isEmpty());
    // Only the first two positions are fixed; further parameters may follow them.
    QVERIFY(parameters.size() >= 2);
    QCOMPARE(parameters[0].name, QStringLiteral("pFullName"));
    QVERIFY(parameters[0].required);
    QCOMPARE(parameters[1].name, QStringLiteral("pValue"));
    QVERIFY(parameters[1].required);
}

void ProceduresTest::someProceduresReturnValues()
{
    const QDir root(ContentFixture::assetPath(QStringLiteral("demo/procedures/orviadirdb")));
    int returning = 0;
    for (const QString &file : root.entryList({QStringLiteral("*.spl")}, QDir::Files))
        returning += ContentFixture::readText(root.filePath(file)).contains(QLatin1String("\tRETURNING ")) ? 1 : 0;
    QVERIFY2(returning >= 5, qPrintable(QString::number(returning)));
}

KASKEL_TEST(ProceduresTest)
#include "tst_procedures.moc"
