/*
 * Tests that the dictionary description builders return exact CRLF-joined text plus a label string
 * for tables, views, columns and custom types. The expected text is checked against a sample
 * dictionary that initTestCase loads once into sample_, and every test function reads that same
 * sample. Data functions supply a name, a mode and the expected text, and the matching slot
 * fetches the row and compares the builder's result. columnLabelsColourTypeButNotMin passes the
 * text and labels through browser::highlightedWords to see which words end up coloured.
 * emptyDocumentGivesHeaderOnly checks what a document with no content yields.
 */
#include "browser/labelhighlight.h"
#include "dictionary/descriptions.h"
#include "dictionary/lookup.h"
#include "sampledictionary.h"
#include "support/testregistry.h"

#include <QTest>

namespace {

class DescriptionsTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void tableInformation_data();
    void tableInformation();
    void columnDescription_data();
    void columnDescription();
    void customData_data();
    void customData();
    void columnLabelsColourTypeButNotMin();
    void emptyDocumentGivesHeaderOnly();

private:
    // Created in initTestCase and shared by all test functions, so the sample dictionary is built
    // a single time for the whole case.
    std::unique_ptr<SampleDictionary> sample_;
};

// Expected labels for a table description. They are compared verbatim, so the spaces and colons
// matter; unlike viewLabels, this string has no trailing space.
const QString tableLabels = QStringLiteral(" Table: Notes: Description: **Reference_info:");
const QString viewLabels = QStringLiteral(" View: Notes: Description: **Table_Reference_info: ");
// Lists no Min: or Max:, so those lines appear in column text without being coloured, as
// columnLabelsColourTypeButNotMin checks.
const QString columnLabels =
    QStringLiteral(" Column: Datatype: Length: Description: Notes: Restrictions: Enumeration: ");
// A whole CRLF-terminated line added after the other markers for private entries; table rows and
// column rows both reuse it.
const QString privateMarker =
    QStringLiteral("Private - table or view is internal only and can change without notice.\r\n");

void DescriptionsTest::initTestCase()
{
    sample_ = std::make_unique<SampleDictionary>();
    // A failure here stops the whole case, since every later test depends on the sample.
    QVERIFY(sample_->isLoaded());
}

void DescriptionsTest::tableInformation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("viewMode");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("labels");
    QTest::addColumn<bool>("found");

    // found says whether a node came back. The text is the header, a blank line, then each field,
    // with two CRLFs between sections.
    QTest::newRow("table with notes")
        << "tbl_User" << false
        << "Table: tbl_User\r\n\r\nDescription: people who log in\r\n\r\nNotes: one row per user."
        << tableLabels << true;
    // A missing entry still gives the header and an empty Description label, but the node is null.
    QTest::newRow("table without entry")
        << "tbl_Nothing" << false << "Table: tbl_Nothing\r\n\r\nDescription: " << tableLabels
        << false;
    // Marker lines follow the notes text directly with no separator, and each marker line ends
    // with its own CRLF.
    QTest::newRow("markers follow the notes on the same line")
        << "TBL_OLD" << false
        << "Table: TBL_OLD\r\n\r\nDescription: retired\r\n\r\nNotes: gone.Deprecated - no longer "
           "used.\r\nObsolete - no longer used.\r\n"
               + privateMarker
        << tableLabels << true;
    // The entry exists, so found is true, yet the text stops at an empty Description; the row name
    // says a marker other than exactly 1 adds no line.
    QTest::newRow("entry without description or notes, marker not exactly 1")
        << "tbl_Plain" << false << "Table: tbl_Plain\r\n\r\nDescription: " << tableLabels << true;
    // In view mode, the view's own text is followed by three CRLFs, then **Table_Reference_info:
    // and the underlying table's description and notes, with viewLabels in place of tableLabels.
    QTest::newRow("view with its table")
        << "vw_User" << true
        << "View: vw_User\r\n\r\nDescription: users as shown\r\n\r\nNotes: joins the user "
           "tables.Deprecated - no longer used.\r\n\r\n\r\n**Table_Reference_info:\r\n\r\n"
           "Description: people who log in\r\n\r\nNotes: one row per user."
        << viewLabels << true;
    // If the referenced table is missing, the reference section still appears with an empty
    // Description, and found stays true because the view node exists.
    QTest::newRow("view whose table is missing")
        << "vw_Lonely" << true
        << "View: vw_Lonely\r\n\r\nDescription: no table behind\r\n\r\n\r\n"
           "**Table_Reference_info:\r\n\r\nDescription: "
        << viewLabels << true;
    // viewMode false sets the header word to Table:, but the name VW_USER finds the view entry, so
    // the body and labels are the view's.
    QTest::newRow("header word follows the mode, the entry the name")
        << "VW_USER" << false
        << "Table: VW_USER\r\n\r\nDescription: users as shown\r\n\r\nNotes: joins the user "
           "tables.Deprecated - no longer used.\r\n\r\n\r\n**Table_Reference_info:\r\n\r\n"
           "Description: people who log in\r\n\r\nNotes: one row per user."
        << viewLabels << true;
    // The apostrophe has to reach the lookup intact; here the text ends after the description,
    // with no Notes section.
    QTest::newRow("apostrophe in the name")
        << "O'Brien" << false << "Table: O'Brien\r\n\r\nDescription: an apostrophe in the name\r\n"
        << tableLabels << true;
}

void DescriptionsTest::tableInformation()
{
    QFETCH(QString, name);
    QFETCH(bool, viewMode);
    QFETCH(QString, expected);
    QFETCH(QString, labels);
    QFETCH(bool, found);

    const auto information = dictionary::tableInformation(sample_->document(), name, viewMode);
    QCOMPARE(information.description.text, expected);
    QCOMPARE(information.description.labels, labels);
    // found is compared with a non-null node, so a missing entry must give a null node, not an
    // empty one.
    QCOMPARE(!information.node.isNull(), found);
}

void DescriptionsTest::columnDescription_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("coloured");

    // Shared by the tbl_User Alias row and the vw_User Alias row. The matching text shows that a
    // view column resolves to its table column, including the Min/Max lines, the default value,
    // the regex restriction and the marker.
    const QString aliasLines = QStringLiteral(
        "Column: alias\r\nDatatype: varchar\r\nLength: 64\r\nMin: 1\r\nMax: 64\r\n"
        "Description: login name\r\n\r\nNotes: unique.\r\nDefault value=none\r\n\r\n"
        "Restrictions: letters and digits\r\n\r\nno spaces\r\nregex=^[a-z0-9]+$\r\n"
        "Deprecated - no longer used.\r\n");

    // The first Column: line repeats the name as asked (ObjectID); the second shows the stored,
    // lower-case name (objectid).
    QTest::newRow("plain column")
        << "tbl_User" << "ObjectID"
        << "Column: ObjectID\r\n\r\nColumn: objectid\r\nDatatype: char\r\nLength: 36\r\n"
           "Description: unique key\r\n\r\nNotes: set when the user is made.\r\n"
        << true;
    QTest::newRow("range, default, regex type, marker")
        << "tbl_User" << "Alias" << "Column: Alias\r\n\r\n" + aliasLines << true;
    // The enumeration values stay in document order (1033, 1031, 1036, not sorted), and the Notes:
    // label is printed even when the notes are empty.
    QTest::newRow("enumeration in document order, empty notes")
        << "tbl_User" << "LANGUAGE"
        << "Column: LANGUAGE\r\n\r\nColumn: language\r\nDatatype: integer\r\nLength: 4\r\n"
           "Description: the type: of language\r\n\r\nNotes: \r\n\r\nRestrictions: a language\r\n"
           "\r\nEnumeration:\r\n1033, english, us english\r\n1031, german, germany\r\n"
           "1036, french, france\r\n\r\n"
        << true;
    // With no description or notes, those lines are left out entirely; the length type adds min=4,
    // max=20 before the two marker lines.
    QTest::newRow("no description or notes, length type, two markers")
        << "tbl_User" << "Pin"
        << "Column: Pin\r\n\r\nColumn: pin\r\nDatatype: varchar\r\nLength: 20\r\n\r\n"
           "Restrictions: digits\r\n\r\nmin=4, max=20\r\nObsolete - no longer used.\r\n"
               + privateMarker
        << true;
    // A custom type that has no restrictions leaves a bare Restrictions: label; this matches the
    // empty customData result for baretype.
    QTest::newRow("custom type without restrictions leaves a bare label")
        << "tbl_User" << "Nick"
        << "Column: Nick\r\n\r\nColumn: nick\r\nDatatype: varchar\r\nLength: 10\r\n"
           "Description: short\r\n\r\nNotes: n\r\n\r\nRestrictions: \r\n"
        << true;
    // Only a Max: line is present, yet the restriction text still states min=0.
    QTest::newRow("range with only a maximum, integer type")
        << "tbl_User" << "Level"
        << "Column: Level\r\n\r\nColumn: level\r\nDatatype: smallint\r\nLength: 2\r\nMax: 9\r\n"
           "Description: lvl\r\n\r\nNotes: x\r\n\r\nRestrictions: small number\r\n\r\n"
           "min=0, max=9\r\n"
        << true;
    // An unknown column gives only the header and a blank line, but the labels are still filled
    // in.
    QTest::newRow("column not in the dictionary")
        << "tbl_User" << "Nope" << "Column: Nope\r\n\r\n" << true;
    QTest::newRow("table not in the dictionary")
        << "tbl_Nothing" << "Alias" << "Column: Alias\r\n\r\n" << true;
    QTest::newRow("view column shows the table column")
        << "vw_User" << "Alias" << "Column: Alias\r\n\r\n" + aliasLines << true;
    // A table-column reference with no dot ends the lookup, and labels comes back empty, which the
    // coloured flag encodes as false.
    QTest::newRow("reference without a dot stops, uncoloured")
        << "vw_User" << "Broken" << "Column: Broken\r\n\r\n" << false;
    QTest::newRow("reference to a missing column")
        << "vw_User" << "Gone" << "Column: Gone\r\n\r\n" << true;
    // A view column with no reference to a table column is described from its own attributes.
    QTest::newRow("view column of its own")
        << "vw_User" << "Extra"
        << "Column: Extra\r\n\r\nColumn: extra\r\nDatatype: integer\r\nLength: 4\r\n"
           "Description: own column\r\n\r\nNotes: own.\r\n"
        << true;
}

void DescriptionsTest::columnDescription()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, expected);
    QFETCH(bool, coloured);

    const auto &document = sample_->document();
    // The current node is a view node or a table node, chosen from the name by isViewName; a
    // missing one is passed on as a null node.
    const xml::Node current = dictionary::isViewName(table) ? dictionary::viewNode(document, table)
                                                            : dictionary::tableNode(document, table);
    const auto description = dictionary::strFetchColumnDescription(document, current, column);
    QCOMPARE(description.text, expected);
    // coloured false requires labels to equal an empty QString.
    QCOMPARE(description.labels, coloured ? columnLabels : QString());
}

void DescriptionsTest::customData_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("expected");

    // Every case that yields an empty string: no name, an unknown type, no restrictions (the
    // description is dropped too), and an enumeration with no values.
    QTest::newRow("no name") << "" << "";
    QTest::newRow("unknown type") << "nosuch" << "";
    QTest::newRow("no restrictions: nothing, not even the description") << "baretype" << "";
    QTest::newRow("length") << "pindigits" << "digits\r\n\r\nmin=4, max=20";
    QTest::newRow("integer, kind in any case") << "bounded" << "small number\r\n\r\nmin=0, max=9";
    // When a bound is missing, the result is the description plus a blank line, with no min/max
    // line.
    QTest::newRow("length with a bound missing") << "halflength" << "min missing\r\n\r\n";
    QTest::newRow("regex") << "aliastext"
                           << "letters and digits\r\n\r\nno spaces\r\nregex=^[a-z0-9]+$";
    QTest::newRow("enumeration")
        << "languagecode"
        << "a language\r\n\r\nEnumeration:\r\n1033, english, us english\r\n1031, german, "
           "germany\r\n1036, french, france\r\n";
    QTest::newRow("enumeration without values") << "emptylist" << "";
    // A kind the code does not know still gives its description followed by a blank line.
    QTest::newRow("unknown kind") << "oddtype" << "unknown kind\r\n\r\n";
}

void DescriptionsTest::customData()
{
    QFETCH(QString, type);
    QFETCH(QString, expected);
    QCOMPARE(dictionary::strFetchCustomData(sample_->document(), type), expected);
}

void DescriptionsTest::columnLabelsColourTypeButNotMin()
{
    const auto &document = sample_->document();
    // A lower-case name is used here, so the table lookup must not depend on case.
    const xml::Node user = dictionary::tableNode(document, QStringLiteral("tbl_user"));
    QStringList coloured;
    for (const char *column : {"Alias", "Language"}) {
        const auto description =
            dictionary::strFetchColumnDescription(document, user, QLatin1StringView(column));
        // highlightedWords returns ranges into the text; cutting each one out collects the exact
        // coloured words from both columns.
        for (const auto &range : browser::highlightedWords(description.text, description.labels))
            coloured += description.text.mid(range.start, range.length);
    }
    // type: is expected among the coloured words along with Datatype: and Enumeration:, while the
    // Min: and Max: lines in the Alias text must stay plain.
    QVERIFY(coloured.contains(QStringLiteral("type:")));
    QVERIFY(coloured.contains(QStringLiteral("Datatype:")));
    QVERIFY(coloured.contains(QStringLiteral("Enumeration:")));
    QVERIFY(!coloured.contains(QStringLiteral("Min:")));
    QVERIFY(!coloured.contains(QStringLiteral("Max:")));
}

void DescriptionsTest::emptyDocumentGivesHeaderOnly()
{
    // A default-constructed document, with no dictionary loaded.
    const xml::Document empty;
    const auto information =
        dictionary::tableInformation(empty, QStringLiteral("vw_User"), true);
    // Even with no data, the header for view mode and the Description label are produced.
    QCOMPARE(information.description.text, QStringLiteral("View: vw_User\r\n\r\nDescription: "));
    QVERIFY(information.node.isNull());
    // The null node from the failed view lookup is passed straight on; the column text then holds
    // only its header and a blank line.
    const auto column = dictionary::strFetchColumnDescription(empty, information.node,
                                                              QStringLiteral("alias"));
    QCOMPARE(column.text, QStringLiteral("Column: alias\r\n\r\n"));
}

} // namespace

KASKEL_TEST(DescriptionsTest)
#include "tst_descriptions.moc"
