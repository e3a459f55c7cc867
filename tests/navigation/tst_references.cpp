/*
 * Tests navigation::References against a small dictionary held in memory, checking how a table and
 * column pair resolves to a target table or view name. The tests also check how a view column maps
 * back to its source table and column, and which fallback targets referenceOf supplies.
 * initTestCase loads the dictionary text once, lower-cased, and every test then builds its own
 * References over that shared document. The data-driven rows feed externalReference,
 * viewColumnSource and fallbackColumns. linkWithoutTargetIsReported checks the error list that a
 * link without a target fills.
 */
#include "navigation/references.h"
#include "platform/xml/document.h"
#include "support/testregistry.h"

#include <QTest>

namespace {

class ReferencesTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void externalReference_data();
    void externalReference();
    void linkWithoutTargetIsReported();
    void viewColumnSource_data();
    void viewColumnSource();
    void fallbackColumns_data();
    void fallbackColumns();

private:
    // Filled by initTestCase before any test runs, then only read, so every References built below
    // sees the same lower-cased dictionary.
    xml::Document dictionary_;
};

// Written in mixed case as dictionary files are; the program reads them lower-cased.
const char *const dictionaryText = R"(<?xml version="1.0"?>
<OrviaDataDictionary>
  <Tables>
    <Table Name="tbl_CallHandler">
      <Links>
        <Link ObjectID="PartitionObjectID"><LinkData Table="vw_SearchSpace"/></Link>
        <Link ObjectID="LocationObjectID"><LinkData/></Link>
      </Links>
    </Table>
    <Table Name="tbl_User">
      <Links>
        <Link ObjectID="ObjectID"><LinkData Table="vw_GlobalUser"/></Link>
        <Link ObjectID="Admin_UserObjectID"><LinkData Table="vw_UserTemplate"/></Link>
      </Links>
    </Table>
    <Table Name="tbl_Alias">
      <Links>
        <Link ObjectID="Object_GlobalUserObjectID"><LinkData Table="vw_GlobalUser"/></Link>
      </Links>
    </Table>
    <Table Name="tbl_O'Brien&quot;s">
      <Links>
        <Link ObjectID="OwnerObjectID"><LinkData Table="vw_Cos"/></Link>
      </Links>
    </Table>
  </Tables>
  <Views>
    <View Name="vw_Subscriber" RefTable="tbl_UserSubscriber">
      <Columns>
        <Column Name="ObjectID" TableColumnRef="tbl_UserSubscriber.ObjectID"/>
        <Column Name="AliasObjectID" TableColumnRef="tbl_Alias.Object_GlobalUserObjectID"/>
        <Column Name="LocationObjectID" TableColumnRef=".LocationObjectID"/>
        <Column Name="CosObjectID" TableColumnRef="tbl_UserCos"/>
        <Column Name="ScheduleObjectID" DataType="char" Length="36"/>
      </Columns>
    </View>
  </Views>
</OrviaDataDictionary>
)";

void ReferencesTest::initTestCase()
{
    // Because the whole text is lower-cased, every name taken from the dictionary comes back
    // lower-case, as "vw_searchspace" below. Fixed targets such as "vw_Location" keep their own
    // case.
    QVERIFY(dictionary_.loadText(QString::fromUtf8(dictionaryText).toLower()));
}

void ReferencesTest::externalReference_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("target");

    // Only the exact lower-case column "handlerid" is recognised, for any table; the next row
    // shows "HandlerID" gives nothing.
    QTest::newRow("handlerid of any table") << "tbl_Anything" << "handlerid" << "vw_Handler";
    QTest::newRow("HandlerID in another case is nothing") << "tbl_Anything" << "HandlerID" << "";
    QTest::newRow("no table") << "" << "LocationObjectID" << "";
    // "ObjectI" has seven characters, one short of the eight the lookup needs, so the result is
    // empty.
    QTest::newRow("column shorter than 8") << "tbl_Cos" << "ObjectI" << "";
    QTest::newRow("column without ObjectID") << "tbl_Cos" << "DisplayName" << "";
    // tbl_CallHandler's dictionary link sends PartitionObjectID to vw_SearchSpace (lower-cased
    // here). For tbl_Cos, with no link, the same column gives the fixed vw_partition.
    QTest::newRow("dictionary link wins over the fixed table")
        << "tbl_CallHandler" << "PartitionObjectID" << "vw_searchspace";
    QTest::newRow("fixed table, lower case") << "tbl_Cos" << "partitionobjectid" << "vw_partition";
    QTest::newRow("fixed table, upper case") << "tbl_Cos" << "PARTITIONOBJECTID" << "vw_partition";
    QTest::newRow("fixed table keeps its letter case")
        << "tbl_Cos" << "LocationObjectID" << "vw_Location";
    QTest::newRow("fixed table keeps the vm_ prefix")
        << "tbl_Cos" << "ClusterMasterObjectID" << "vm_vmcluster";
    QTest::newRow("fixed table, message") << "tbl_Cos" << "MessageObjectID" << "vw_Message";
    QTest::newRow("unknown identifier column") << "tbl_Cos" << "SomeOtherObjectID" << "";
    // An ObjectID column with no dictionary link names the table it sits in, keeping the caller's
    // letter case.
    QTest::newRow("own ObjectID names its table") << "tbl_Cos" << "ObjectID" << "tbl_Cos";
    QTest::newRow("own objectid in any case") << "tbl_Cos" << "OBJECTID" << "tbl_Cos";
    QTest::newRow("dictionary link on the own ObjectID wins")
        << "tbl_User" << "ObjectID" << "vw_globaluser";
    // vw_Subscriber's RefTable is tbl_UserSubscriber, so the view's own identifier resolves to
    // that table, lower-cased.
    QTest::newRow("view ObjectID names the source table")
        << "vw_Subscriber" << "ObjectID" << "tbl_usersubscriber";
    QTest::newRow("view unknown to the dictionary names itself")
        << "vw_Location" << "ObjectID" << "vw_Location";
    QTest::newRow("view prefix in any case")
        << "VW_SUBSCRIBER" << "ObjectID" << "tbl_usersubscriber";
    // Two steps: AliasObjectID maps to tbl_Alias.Object_GlobalUserObjectID, and that table
    // column's link names vw_GlobalUser.
    QTest::newRow("view column mapped to a linked table column")
        << "vw_Subscriber" << "AliasObjectID" << "vw_globaluser";
    // The TableColumnRef ".LocationObjectID" is skipped, so the column falls through to the fixed
    // target vw_Location.
    QTest::newRow("reference starting with a dot is ignored")
        << "vw_Subscriber" << "LocationObjectID" << "vw_Location";
    // "tbl_UserCos" has no dot and is skipped, and CosObjectID has no fixed target, so the result
    // is empty.
    QTest::newRow("reference without a dot is ignored")
        << "vw_Subscriber" << "CosObjectID" << "";
    // The table name holds an apostrophe and a double quote (the &quot; entity in the dictionary
    // text). The lookup must still find its link.
    QTest::newRow("quotes in a name do not break the lookup")
        << "tbl_O'Brien\"s" << "OwnerObjectID" << "vw_cos";
}

void ReferencesTest::externalReference()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, target);

    const navigation::References references(dictionary_);
    QStringList errors;
    QCOMPARE(references.strExternalReference(table, column, &errors), target);
    // Every row above must resolve without adding an error, including the rows that give an empty
    // result.
    QCOMPARE(errors, QStringList());
}

void ReferencesTest::linkWithoutTargetIsReported()
{
    const navigation::References references(dictionary_);
    QStringList errors;
    // tbl_CallHandler's LocationObjectID link has an empty LinkData. The result is empty and
    // exactly one message is recorded.
    QCOMPARE(references.strExternalReference(QStringLiteral("tbl_CallHandler"),
                                             QStringLiteral("LocationObjectID"), &errors),
             QString());
    QCOMPARE(errors, QStringList{QStringLiteral("Error 94 (Invalid use of Null) in procedure "
                                                "strExternalReference of Form frmMain")});
}

void ReferencesTest::viewColumnSource_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("tableColumn");

    // When found, view and column are overwritten with the lower-cased table and column parts of
    // the TableColumnRef.
    QTest::newRow("known view column") << "vw_Subscriber" << "AliasObjectID" << true
                                       << "tbl_alias" << "object_globaluserobjectid";
    // When not found, both arguments come back exactly as passed, in their original case.
    QTest::newRow("unknown view") << "vw_Nothing" << "ObjectID" << false << "vw_Nothing"
                                  << "ObjectID";
    QTest::newRow("unknown column") << "vw_Subscriber" << "Nothing" << false << "vw_Subscriber"
                                    << "Nothing";
    QTest::newRow("leading dot") << "vw_Subscriber" << "LocationObjectID" << false
                                 << "vw_Subscriber" << "LocationObjectID";
    QTest::newRow("no dot") << "vw_Subscriber" << "CosObjectID" << false << "vw_Subscriber"
                            << "CosObjectID";
    // ScheduleObjectID carries DataType and Length but no TableColumnRef, so there is nothing to
    // follow.
    QTest::newRow("column described in place") << "vw_Subscriber" << "ScheduleObjectID" << false
                                               << "vw_Subscriber" << "ScheduleObjectID";
}

void ReferencesTest::viewColumnSource()
{
    QFETCH(QString, view);
    QFETCH(QString, column);
    QFETCH(bool, found);
    QFETCH(QString, table);
    QFETCH(QString, tableColumn);

    const navigation::References references(dictionary_);
    // Both view and column are passed as in-out arguments; the two checks that follow compare what
    // the call left in them.
    QCOMPARE(references.bFetchViewReferenceTableAndColumn(view, column), found);
    QCOMPARE(view, table);
    QCOMPARE(column, tableColumn);
}

void ReferencesTest::fallbackColumns_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("target");

    QTest::newRow("distribution list admin") << "tbl_Cos" << "Admin_DistributionListObjectID"
                                             << "tbl_DistributionList";
    QTest::newRow("user admin in any case") << "tbl_Cos" << "ADMIN_USEROBJECTID" << "tbl_User";
    // tbl_User's dictionary link for Admin_UserObjectID gives vw_usertemplate ahead of the
    // tbl_User fallback that tbl_Cos gets above.
    QTest::newRow("a dictionary link comes first")
        << "tbl_User" << "Admin_UserObjectID" << "vw_usertemplate";
    QTest::newRow("other columns have no fallback") << "tbl_Cos" << "OwnerObjectID" << "";
}

void ReferencesTest::fallbackColumns()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, target);

    const navigation::References references(dictionary_);
    // referenceOf takes no error list, unlike strExternalReference.
    QCOMPARE(references.referenceOf(table, column), target);
}

} // namespace

KASKEL_TEST(ReferencesTest)
#include "tst_references.moc"
