/*
 * Checks the database table in dictionary/databaselist. strFetchCurrentDataDictionaryInfo takes a
 * predicate that says whether a menu item is checked. It returns the details of the first checked
 * item in its own lookup order, or nothing when none is checked. findDatabase maps a menu item to
 * its entry in databaseList.
 */
#include "dictionary/databaselist.h"
#include "support/testregistry.h"

#include <QTest>

namespace {

class DatabaseListTest final : public QObject {
    Q_OBJECT

private slots:
    void checkedItem_data();
    void checkedItem();
    void noItemChecked();
    void firstInOrderWinsWhenTwoAreChecked();
    void menuItemsAreUnique();
};

// Every mailbox store shares OrviaMbxDB.xml, and the system databases have no dictionary file at
// all.
void DatabaseListTest::checkedItem_data()
{
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("databaseName");
    QTest::addColumn<QString>("dictionaryFile");
    QTest::addColumn<bool>("system");

    QTest::newRow("directory") << "OrviaDirDB" << "orviadirdb" << "OrviaDirDB.xml" << false;
    QTest::newRow("report") << "OrviaRptDb" << "orviarptdb" << "OrviaRptDB.xml" << false;
    QTest::newRow("dynamic") << "OrviaDynDB" << "orviadyndb" << "OrviaDynDB.xml" << false;
    QTest::newRow("first mailbox store") << "OrviaMbxDb1" << "orviambxdb1" << "OrviaMbxDB.xml"
                                         << false;
    QTest::newRow("sixth mailbox store shares the file")
        << "OrviaMbxDb6" << "orviambxdb6" << "OrviaMbxDB.xml" << false;
    QTest::newRow("sysmaster has no dictionary") << "dbSysMaster" << "sysmaster" << "" << true;
    QTest::newRow("sysutils has no dictionary") << "dbSysUtils" << "sysutils" << "" << true;
}

void DatabaseListTest::checkedItem()
{
    QFETCH(QString, menuItem);
    QFETCH(QString, databaseName);
    QFETCH(QString, dictionaryFile);
    QFETCH(bool, system);

    // The predicate is true only for this row's item, so exactly one item counts as checked.
    const auto info = dictionary::strFetchCurrentDataDictionaryInfo(
        [&](const QString &item) { return item == menuItem; });
    QVERIFY(info.has_value());
    QCOMPARE(info->databaseName, databaseName);
    QCOMPARE(info->dictionaryFile, dictionaryFile);
    QCOMPARE(info->systemDatabase, system);
}

void DatabaseListTest::noItemChecked()
{
    const auto info =
        dictionary::strFetchCurrentDataDictionaryInfo([](const QString &) { return false; });
    QVERIFY(!info.has_value());
    // The message is a fixed text and does not depend on the failed lookup.
    QCOMPARE(dictionary::invalidDatabaseSelectionMessage(),
             QStringLiteral(
                 "Invalid database selection value in strFetchCurrentDataDictionaryInfo on Module1"));
}

void DatabaseListTest::firstInOrderWinsWhenTwoAreChecked()
{
    // The report database comes first in the menu but is tried after the stores.
    const auto info = dictionary::strFetchCurrentDataDictionaryInfo([](const QString &item) {
        return item == QLatin1String("OrviaRptDb") || item == QLatin1String("OrviaMbxDb3");
    });
    QVERIFY(info.has_value());
    // The mailbox store is returned even though the report item is also checked.
    QCOMPARE(info->databaseName, QStringLiteral("orviambxdb3"));
}

void DatabaseListTest::menuItemsAreUnique()
{
    QStringList items;
    for (const auto &info : dictionary::databaseList()) {
        QVERIFY2(!items.contains(info.menuItem), qPrintable(info.menuItem));
        items += info.menuItem;
        // Comparing addresses shows that findDatabase points at the same element that databaseList
        // yields, not at a copy.
        QCOMPARE(dictionary::findDatabase(info.menuItem), &info);
    }
    // Eleven entries, each with a distinct menu item.
    QCOMPARE(items.size(), 11);
    // Lookup is by menu item and is case-sensitive, so a lower-case database name finds nothing.
    QCOMPARE(dictionary::findDatabase(QStringLiteral("orviadirdb")), nullptr);
}

} // namespace

KASKEL_TEST(DatabaseListTest)
#include "tst_databaselist.moc"
