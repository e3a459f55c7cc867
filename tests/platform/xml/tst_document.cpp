/*
 * Checks xml::Document: loading from text and from file, path lookup with attribute predicates,
 * attribute and text access, walking children and siblings, and the parse error record on failure.
 * One shared document is loaded once from a lower-cased copy of the sample dictionary, markup
 * included. Because of that, every path and attribute name in the lookup tests is lower case, and
 * matching is exact. Separate local documents cover failed loads, mixed content, and a document
 * type declaration whose external file the test does not provide.
 */
#include "platform/xml/document.h"
#include "support/testregistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A dictionary as a server ships it: mixed case, lower-cased whole before parsing.
const QString dictionary = QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<OrviaDataDictionary>
  <!-- generated -->
  <Tables>
    <Table Name="tbl_User" Description="Users &amp; subscribers" Deprecated="0">
      <Notes>  One row per user.
      </Notes>
      <Columns>
        <Column Name="Alias" DataType="nvarchar" Length="64" CustomType="AliasType">
          <Restrictions><Range Min="1" Max="64"/></Restrictions>
        </Column>
        <Column Name="LocationObjectId" DataType="char" Length="36"/>
      </Columns>
      <Links>
        <Link ObjectId="locationobjectid"><LinkData Table="tbl_Location"/></Link>
      </Links>
    </Table>
  </Tables>
  <Views>
    <View Name="vw_User" RefTable="tbl_User">
      <Columns><Column Name="Alias" TableColumnRef="tbl_User.Alias"/></Columns>
    </View>
  </Views>
  <CustomTypes>
    <CustomType Name="AliasType" Description="Alias text">
      <Restrictions>
        <Restriction Type="Enumeration">
          <Values>
            <Value Value="1" Name="First"/>
            <Value Value="2" Name="Second"/>
            <Value Value="3" Name="Third"/>
          </Values>
        </Restriction>
      </Restrictions>
    </CustomType>
  </CustomTypes>
  <StoredProcs>
    <StoredProc Name="sp_UserCreate" Description="Creates a user">Notes on creation.
      <Params><Param Name="@AuditAlias" Description="Who">Audit</Param></Params>
    </StoredProc>
  </StoredProcs>
</OrviaDataDictionary>
)");

class DocumentTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void locationPaths_data();
    void locationPaths();
    void relativePath();
    void attributes();
    void text_data();
    void text();
    void childrenAndSiblings();

    void parseErrors_data();
    void parseErrors();
    void failedLoadFindsNothing();
    void loadFile();
    void missingFile();
    void documentTypeWithoutItsFile();

private:
    // Shared by the test functions. initTestCase fills it, and QTest runs that before any of them.
    xml::Document document_;
};

void DocumentTest::initTestCase()
{
    // A single load here serves every data row below. Lower-casing the whole text also lower-cases
    // element and attribute names.
    QVERIFY(document_.loadText(dictionary.toLower()));
    // Code 0 marks a load without error.
    QCOMPARE(document_.parseError().code, 0);
}

void DocumentTest::locationPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("value");

    // The &amp; entity in the source comes back as a plain ampersand.
    QTest::newRow("table") << "orviadatadictionary/tables/table[@name='tbl_user']"
                           << "description" << "users & subscribers";
    QTest::newRow("view column")
        << "orviadatadictionary/views/view[@name='vw_user']/columns/column[@name='alias']"
        << "tablecolumnref" << "tbl_user.alias";
    QTest::newRow("link target")
        << "orviadatadictionary/tables/table[@name='tbl_user']/links/link[@objectid="
           "'locationobjectid']/linkdata"
        << "table" << "tbl_location";
    // Without a predicate the first matching element is taken, here the first of three values.
    QTest::newRow("first enumeration value")
        << "orviadatadictionary/customtypes/customtype[@name='aliastype']/restrictions/"
           "restriction/values/value"
        << "name" << "first";
    QTest::newRow("parameter")
        << "orviadatadictionary/storedprocs/storedproc[@name='sp_usercreate']/params/"
           "param[@name='@auditalias']"
        << "description" << "who";
    // Predicate values are compared exactly, so a mixed-case name misses the lower-cased document.
    QTest::newRow("mixed-case name finds nothing")
        << "orviadatadictionary/tables/table[@name='tbl_User']" << "" << "";
    QTest::newRow("missing table") << "orviadatadictionary/tables/table[@name='tbl_none']" << ""
                                   << "";
    // An apostrophe inside the quoted value yields a null node, not a match.
    QTest::newRow("quote in a name is no valid path")
        << "orviadatadictionary/tables/table[@name='o'brien']" << "" << "";
    QTest::newRow("empty path") << "" << "" << "";
}

void DocumentTest::locationPaths()
{
    QFETCH(QString, path);
    QFETCH(QString, attribute);
    QFETCH(QString, value);

    const xml::Node node = document_.selectSingleNode(path);
    // Rows with an empty attribute column expect a null node. The others expect a node whose
    // attribute has the given value.
    QCOMPARE(node.isNull(), attribute.isEmpty());
    if (!attribute.isEmpty())
        QCOMPARE(node.attribute(attribute), value);
}

void DocumentTest::relativePath()
{
    const xml::Node table =
        document_.selectSingleNode(QStringLiteral("orviadatadictionary/tables/table[@name='tbl_user']"));
    const xml::Node column =
        table.selectSingleNode(QStringLiteral("columns/column[@name='locationobjectid']"));
    QCOMPARE(column.attribute(QStringLiteral("length")), QStringLiteral("36"));
    // Relative to the table, not to the document.
    QVERIFY(table.selectSingleNode(QStringLiteral("views")).isNull());
    // A null node answers any path with another null node.
    QVERIFY(xml::Node().selectSingleNode(QStringLiteral("columns")).isNull());
    // Going up two parents from the column, through columns, reaches a node equal to the table it
    // was looked up from.
    QCOMPARE(column.parent().parent(), table);
}

void DocumentTest::attributes()
{
    const xml::Node table =
        document_.selectSingleNode(QStringLiteral("orviadatadictionary/tables/table"));
    QVERIFY(table.hasAttribute(QStringLiteral("deprecated")));
    QCOMPARE(table.attribute(QStringLiteral("deprecated")), QStringLiteral("0"));
    QVERIFY(!table.hasAttribute(QStringLiteral("obsolete")));
    // A missing attribute reads as a null QString, not as an error.
    QCOMPARE(table.attribute(QStringLiteral("obsolete")), QString());
    // Names were lower-cased with the text.
    QVERIFY(!table.hasAttribute(QStringLiteral("Description")));
    QCOMPARE(xml::Node().attribute(QStringLiteral("name")), QString());
}

void DocumentTest::text_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");

    // The text "  One row per user.\n      " is lower-cased and trimmed at both ends.
    QTest::newRow("notes trimmed") << "orviadatadictionary/tables/table/notes"
                                   << "one row per user.";
    // The element's own text is joined with its descendants' text. The line break and indentation
    // between them stay, but both ends are trimmed: "notes on creation.\n      " plus "audit".
    QTest::newRow("text of the element and its children")
        << "orviadatadictionary/storedprocs/storedproc"
        << "notes on creation.\n      audit";
    QTest::newRow("element without text") << "orviadatadictionary/views/view/columns/column" << "";
}

void DocumentTest::text()
{
    QFETCH(QString, path);
    QFETCH(QString, text);
    QCOMPARE(document_.selectSingleNode(path).text(), text);
}

void DocumentTest::childrenAndSiblings()
{
    const xml::Node values = document_.selectSingleNode(
        QStringLiteral("orviadatadictionary/customtypes/customtype/restrictions/restriction/values"));
    QStringList names;
    // A null node converts to false, so the loop ends after the last sibling.
    for (xml::Node value = values.firstChild(); value; value = value.nextSibling())
        names << value.name() + QLatin1Char('=') + value.attribute(QStringLiteral("name"));
    QCOMPARE(names, (QStringList{"value=first", "value=second", "value=third"}));

    // The restriction element is read as the first child, whatever its name; the
    // comment and the white space between elements are no nodes.
    const xml::Node column = document_.selectSingleNode(
        QStringLiteral("orviadatadictionary/tables/table/columns/column[@name='alias']"));
    const xml::Node range = column.selectSingleNode(QStringLiteral("restrictions")).firstChild();
    QCOMPARE(range.name(), QStringLiteral("range"));
    QCOMPARE(range.attribute(QStringLiteral("max")), QStringLiteral("64"));
    // The comment before the tables element is skipped, so the root's first child is tables.
    QCOMPARE(document_.documentElement().firstChild().name(), QStringLiteral("tables"));

    xml::Document mixed;
    // Mixed content: text, a CDATA section, an empty element, then more text.
    QVERIFY(mixed.loadText(QStringLiteral("<r>a <![CDATA[<b> & ]]><i/>c</r>")));
    const xml::Node first = mixed.documentElement().firstChild();
    // Text and CDATA children count as nodes here, under the DOM names #text and #cdata-section.
    QCOMPARE(first.name(), QStringLiteral("#text"));
    QCOMPARE(first.nextSibling().name(), QStringLiteral("#cdata-section"));
    QCOMPARE(first.nextSibling().nextSibling().name(), QStringLiteral("i"));
    QVERIFY(first.firstChild().isNull());
    // CDATA content is taken literally, so its < and & appear unescaped in the joined text.
    QCOMPARE(mixed.documentElement().text(), QStringLiteral("a <b> & c"));
    QVERIFY(xml::Node().nextSibling().isNull());
}

void DocumentTest::parseErrors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");

    // Lines and columns count from 1. In "  </c>", column 5 is the c of the wrong end tag.
    QTest::newRow("mismatched end tag") << "<a>\n  <b>\n  </c>\n</a>" << 3 << 5;
    // In "<b x=1/>", column 6 is the unquoted 1.
    QTest::newRow("unquoted attribute") << "<a>\n<b x=1/></a>" << 2 << 6;
    // Found missing only at the end of the text.
    QTest::newRow("unclosed element") << "<a>\n<b></b>\n" << 2 << 8;
    QTest::newRow("no element") << "" << 1 << 1;
    QTest::newRow("unclosed comment") << "<a>\r\n<b x='1'/></a>\r\n<!-- c" << 3 << 6;
}

void DocumentTest::parseErrors()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(int, column);

    xml::Document document;
    QVERIFY(!document.loadText(text));
    const xml::ParseError &error = document.parseError();
    QVERIFY(error.code != 0);
    QVERIFY(!error.reason.isEmpty());
    QCOMPARE(error.line, line);
    QCOMPARE(error.column, column);
}

void DocumentTest::failedLoadFindsNothing()
{
    xml::Document document;
    QVERIFY(document.loadText(QStringLiteral("<orviadatadictionary><tables/></orviadatadictionary>")));
    // A failed load drops the tree from the earlier successful load, so its elements can no longer
    // be found.
    QVERIFY(!document.loadText(QStringLiteral("<orviadatadictionary><tables><table name='t'>")));
    QVERIFY(document.selectSingleNode(QStringLiteral("orviadatadictionary/tables")).isNull());
    QVERIFY(document.documentElement().isNull());

    // A later successful load resets the error code to 0 and empties the reason.
    QVERIFY(document.loadText(QStringLiteral("<r/>")));
    QCOMPARE(document.parseError().code, 0);
    QCOMPARE(document.parseError().reason, QString());
    QCOMPARE(document.documentElement().name(), QStringLiteral("r"));
}

void DocumentTest::loadFile()
{
    QTemporaryDir dir;
    // QTemporaryDir removes the directory and this file when dir goes out of scope.
    const QString path = dir.filePath(QStringLiteral("lowercasedictionary.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\xEF\xBB\xBF" + dictionary.toLower().toUtf8());
    file.close();

    xml::Document document;
    QVERIFY(document.loadFile(path));
    QCOMPARE(document.selectSingleNode(QStringLiteral("orviadatadictionary/customtypes/customtype"))
                 .attribute(QStringLiteral("description")),
             QStringLiteral("alias text"));
}

void DocumentTest::missingFile()
{
    xml::Document document;
    QVERIFY(document.loadText(QStringLiteral("<r/>")));
    // A missing file fails the way bad text does. An error code and reason are set, and the
    // earlier <r/> tree is dropped.
    QVERIFY(!document.loadFile(QStringLiteral("/nonexistent/OrviaDirDB.xml")));
    QVERIFY(document.parseError().code != 0);
    QVERIFY(!document.parseError().reason.isEmpty());
    QVERIFY(document.documentElement().isNull());
}

void DocumentTest::documentTypeWithoutItsFile()
{
    xml::Document document;
    const QString text = QStringLiteral(
        "<?xml version=\"1.0\"?>\n<!DOCTYPE OrviaConfigurationData SYSTEM "
        "\"OrviaConfigurationData.dtd\"[]>\n<OrviaConfigurationData><Product name=\"QTR2.0\">"
        "<Node name=\"Telephony\" type=\"int\">Ports</Node></Product></OrviaConfigurationData>");
    // The declaration names an external file that is not present, yet the load must succeed. If it
    // fails, the reason is printed with the failure.
    QVERIFY2(document.loadText(text), qPrintable(document.parseError().reason));
    // This document keeps its mixed case, so the path uses the same case. The predicate value
    // contains a dot.
    QCOMPARE(document
                 .selectSingleNode(QStringLiteral(
                     "OrviaConfigurationData/Product[@name='QTR2.0']/Node[@name='Telephony']"))
                 .text(),
             QStringLiteral("Ports"));
}

} // namespace

KASKEL_TEST(DocumentTest)
#include "tst_document.moc"
