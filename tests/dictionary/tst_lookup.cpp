/*
 * Tests the dictionary lookup helpers against a sample dictionary that initTestCase loads once.
 * xpathLiteral must quote any value as one XPath literal; tableNode must find tables whatever the
 * case of the name and must never let a name change the query. The remaining helpers reach link
 * data, view columns, custom types and stored procedures below the root.
 */
#include "dictionary/lookup.h"
#include "sampledictionary.h"
#include "support/testregistry.h"

#include <QTest>

namespace {

class LookupTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void literal_data();
    void literal();
    void tableByName_data();
    void tableByName();
    void pathsBelowTheRoot();

private:
    std::unique_ptr<SampleDictionary> sample_;
};

void LookupTest::initTestCase()
{
    sample_ = std::make_unique<SampleDictionary>();
    QVERIFY(sample_->isLoaded());
}

void LookupTest::literal_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    // With no apostrophe, the value goes in single quotes; with an apostrophe but no double quote,
    // in double quotes; with both, in concat(). In that last case the value is split at each
    // apostrophe, each apostrophe is written as "'", and a final '' argument is added.
    QTest::newRow("plain") << "tbl_user" << "'tbl_user'";
    QTest::newRow("empty") << "" << "''";
    QTest::newRow("apostrophe") << "o'brien" << "\"o'brien\"";
    QTest::newRow("double quote") << "say \"hi\"" << "'say \"hi\"'";
    QTest::newRow("both kinds") << "say \"hi\" o'k" << "concat('say \"hi\" o',\"'\",'k', '')";
    // With apostrophes at both ends, the result starts and ends with a "'" argument and has '"'
    // between them, plus the trailing ''.
    QTest::newRow("apostrophes at the ends") << "'\"'" << "concat(\"'\",'\"',\"'\", '')";
}

void LookupTest::literal()
{
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QCOMPARE(dictionary::xpathLiteral(value), expected);
}

void LookupTest::tableByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description"); // empty: not found

    QTest::newRow("mixed case finds the lower-cased entry") << "TBL_User" << "people who log in";
    QTest::newRow("apostrophe") << "O'Brien" << "an apostrophe in the name";
    QTest::newRow("both kinds of quote") << "say \"hi\" o'k" << "both kinds of quote";
    // A name built to close the literal and add a second path matches nothing, because the quoting
    // keeps it a single literal.
    QTest::newRow("a name cannot widen the path")
        << "x'] | //table[@name='tbl_old" << "";
    QTest::newRow("unknown") << "tbl_nothing" << "";
}

void LookupTest::tableByName()
{
    QFETCH(QString, name);
    QFETCH(QString, description);
    const xml::Node node = dictionary::tableNode(sample_->document(), name);
    // An empty description stands for not found; the attribute of a null node is compared with the
    // empty string.
    QCOMPARE(node.isNull(), description.isEmpty());
    QCOMPARE(node.attribute(QStringLiteral("description")), description);
}

void LookupTest::pathsBelowTheRoot()
{
    const xml::Document &document = sample_->document();

    const xml::Node link =
        dictionary::linkDataNode(document, QStringLiteral("TBL_USER"), QStringLiteral("LocationObjectID"));
    QCOMPARE(link.attribute(QStringLiteral("table")), QStringLiteral("tbl_location"));

    const xml::Node viewColumn =
        dictionary::viewColumnNode(document, QStringLiteral("VW_User"), QStringLiteral("ALIAS"));
    QCOMPARE(viewColumn.attribute(QStringLiteral("tablecolumnref")), QStringLiteral("tbl_user.alias"));
    // A column name containing an apostrophe gives a null node.
    QVERIFY(!dictionary::viewColumnNode(document, QStringLiteral("vw_user"), QStringLiteral("o'k")));

    const xml::Node value = dictionary::customTypeFirstValue(document, QStringLiteral("languagecode"));
    QCOMPARE(value.attribute(QStringLiteral("value")), QStringLiteral("1033"));
    // nextSibling of the first value gives 1031, so the values are read in document order.
    QCOMPARE(value.nextSibling().attribute(QStringLiteral("value")), QStringLiteral("1031"));
    QVERIFY(dictionary::customTypeRestrictions(document, QStringLiteral("pindigits")));
    // pindigits has a restrictions node and baretype has none, matching the customData results for
    // these types.
    QVERIFY(!dictionary::customTypeRestrictions(document, QStringLiteral("baretype")));

    QCOMPARE(dictionary::storedProcNode(document, QStringLiteral("CSP_UserCreate"))
                 .attribute(QStringLiteral("description")),
             QStringLiteral("makes a user"));
    QCOMPARE(dictionary::storedProcParamNode(document, QStringLiteral("csp_usercreate"),
                                             QStringLiteral("@AuditAlias"))
                 .attribute(QStringLiteral("description")),
             QStringLiteral("who did it"));
    QCOMPARE(dictionary::storedProcExceptionList(document, QStringLiteral("csp_UserCreate"))
                 .firstChild()
                 .attribute(QStringLiteral("name")),
             QStringLiteral("e1"));
}

} // namespace

KASKEL_TEST(LookupTest)
#include "tst_lookup.moc"
