/*
 * Tests navigation::strMapTableToView. Given a name and the list currently shown (tables or
 * views), it returns the name to select and, optionally, the list to switch to. Each row gives the
 * input name, the shown list, the expected name and the expected switch, where `stays` means no
 * switch is expected.
 */
#include "navigation/tableviewmap.h"
#include "support/testregistry.h"

#include <QTest>

namespace {

using navigation::TableList;

class TableViewMapTest final : public QObject {
    Q_OBJECT

private slots:
    void mapping_data();
    void mapping();
};

// -1: the list stays as it is.
constexpr int stays = -1;

void TableViewMapTest::mapping_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("switchTo");

    // TableList values travel through int data columns; mapping() converts them back with
    // TableList(shown).
    const int tables = int(TableList::Tables);
    const int views = int(TableList::Views);

    QTest::newRow("table with a same-named view")
        << "tbl_User" << views << "vw_User" << stays;
    QTest::newRow("first of the same-named views")
        << "tbl_Agency" << views << "vw_Agency" << stays;
    QTest::newRow("last of the same-named views")
        << "tbl_WaveFormat" << views << "vw_WaveFormat" << stays;
    // The mapped view name is spelt "vw_Callhandler", not simply the table name with the prefix
    // changed.
    QTest::newRow("call handler view spelt differently")
        << "tbl_CallHandler" << views << "vw_Callhandler" << stays;
    QTest::newRow("interview question under the handler question view")
        << "tbl_InterviewQuestion" << views << "vw_InterviewHandlerQuestion" << stays;
    QTest::newRow("mailbox map under the mailbox view")
        << "tbl_MailboxMap" << views << "vw_Mailbox" << stays;
    QTest::newRow("user subscriber under the subscriber view")
        << "tbl_UserSubscriber" << views << "vw_Subscriber" << stays;
    QTest::newRow("table without a view switches to tables")
        << "tbl_Location" << views << "tbl_Location" << tables;
    QTest::newRow("alias table has no view either")
        << "tbl_Alias" << views << "tbl_Alias" << tables;
    // The lookup is case-sensitive: "tbl_user" misses although "tbl_User" maps, so the name is
    // kept and the list switches to tables.
    QTest::newRow("lower-case name misses the map")
        << "tbl_user" << views << "tbl_user" << tables;
    QTest::newRow("unknown table switches to tables")
        << "tbl_Nothing" << views << "tbl_Nothing" << tables;
    QTest::newRow("table list already shows tables")
        << "tbl_User" << tables << "tbl_User" << stays;
    // A vw_ name while tables are shown keeps its name and asks for the views list. The next row
    // shows the prefix matches in any case.
    QTest::newRow("view while tables are shown switches to views")
        << "vw_Location" << tables << "vw_Location" << views;
    QTest::newRow("view prefix in any case")
        << "VW_cos" << tables << "VW_cos" << views;
    QTest::newRow("view while views are shown")
        << "vw_Handler" << views << "vw_Handler" << stays;
    // A vm_ name is not a vw_ name, so even in the views list it asks for the tables list.
    QTest::newRow("other prefix in the views list")
        << "vm_vmcluster" << views << "vm_vmcluster" << tables;
}

void TableViewMapTest::mapping()
{
    QFETCH(QString, table);
    QFETCH(int, shown);
    QFETCH(QString, name);
    QFETCH(int, switchTo);

    const navigation::ViewMapping mapping =
        navigation::strMapTableToView(table, TableList(shown));
    QCOMPARE(mapping.name, name);
    // switchTo must be empty exactly when the row expects `stays`; its value is only compared when
    // present.
    QCOMPARE(mapping.switchTo.has_value(), switchTo != stays);
    if (mapping.switchTo)
        QCOMPARE(int(*mapping.switchTo), switchTo);
}

} // namespace

KASKEL_TEST(TableViewMapTest)
#include "tst_tableviewmap.moc"
