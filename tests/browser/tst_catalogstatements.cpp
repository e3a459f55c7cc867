/*
 * Pins the exact SQL text the browser builds for catalogue lookups against systables and
 * syscolumns. Also pins which mailbox menu items are shown for a given store count. Expected
 * strings are compared character for character, so their spacing, case and quoting are part of
 * what is tested.
 */
#include "browser/catalogstatements.h"
#include "support/testregistry.h"

#include <QTest>

namespace {

class CatalogStatementsTest final : public QObject {
    Q_OBJECT

private slots:
    void tableList_data();
    void tableList();
    void lookupsQuoteTheirValues();
    void mailboxItems_data();
    void mailboxItems();
};

void CatalogStatementsTest::tableList_data()
{
    QTest::addColumn<bool>("system");
    QTest::addColumn<bool>("views");
    QTest::addColumn<QString>("expected");

    // With system set, the views flag has no effect: the list is neither filtered nor ordered.
    QTest::newRow("system database lists everything")
        << true << true << QStringLiteral("select tabname, tabid from systables");
    QTest::newRow("system database in table mode")
        << true << false << QStringLiteral("select tabname, tabid from systables");
    QTest::newRow("views") << false << true
                           << QStringLiteral("select tabname, tabid from systables where tabname "
                                             "like 'vw_%' order by tabname");
    // Table mode filters names on the tbl_ prefix instead of vw_.
    QTest::newRow("tables") << false << false
                            << QStringLiteral("select tabname,tabid from systables where tabname "
                                              "like 'tbl_%' order by tabname");
}

void CatalogStatementsTest::tableList()
{
    QFETCH(bool, system);
    QFETCH(bool, views);
    QFETCH(QString, expected);
    QCOMPARE(browser::tableListStatement(system, views), expected);
}

void CatalogStatementsTest::lookupsQuoteTheirValues()
{
    // The table id is quoted as a string even though it is numeric.
    QCOMPARE(browser::columnListStatement(QStringLiteral("105")),
             QStringLiteral(
                 "select colname as colname from syscolumns where tabid='105' ORDER By colname"));
    // The table name is lower-cased before it goes into the statement.
    QCOMPARE(browser::tabIdStatement(QStringLiteral("TBL_User")),
             QStringLiteral("select tabid, tabname from systables WHERE tabname='tbl_user'"));
    // An embedded single quote is doubled, so the value stays a single SQL literal.
    QCOMPARE(browser::tabIdStatement(QStringLiteral("o'brien")),
             QStringLiteral("select tabid, tabname from systables WHERE tabname='o''brien'"));
}

void CatalogStatementsTest::mailboxItems_data()
{
    QTest::addColumn<qint64>("stores");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("none") << qint64(0) << QStringList{};
    // A single store yields no items, because the first mailbox item is offered whatever the
    // count.
    QTest::newRow("one store: only the first, always offered") << qint64(1) << QStringList{};
    // For n stores, the items run from OrviaMbxDb2 up to OrviaMbxDbn.
    QTest::newRow("three stores")
        << qint64(3) << QStringList{"OrviaMbxDb2", "OrviaMbxDb3"};
    QTest::newRow("six stores")
        << qint64(6)
        << QStringList{"OrviaMbxDb2", "OrviaMbxDb3", "OrviaMbxDb4", "OrviaMbxDb5", "OrviaMbxDb6"};
    // The list stops at OrviaMbxDb6, however many stores there are.
    QTest::newRow("more stores than items")
        << qint64(9)
        << QStringList{"OrviaMbxDb2", "OrviaMbxDb3", "OrviaMbxDb4", "OrviaMbxDb5", "OrviaMbxDb6"};
}

void CatalogStatementsTest::mailboxItems()
{
    QFETCH(qint64, stores);
    QFETCH(QStringList, expected);
    QCOMPARE(browser::mailboxMenuItemsToShow(stores), expected);
}

} // namespace

KASKEL_TEST(CatalogStatementsTest)
#include "tst_catalogstatements.moc"
