/*
 * Checks the Jump and Back commands of JumpState through Window, a scripted main window. Window
 * has a views list and a tables list, the table shown, its selected row, the state of Back and any
 * reported errors. jumpTo sets the target table and identifier and clicks Jump. Each jump records
 * the place left behind in the history, and cmdBack_Click returns there without recording. The
 * tests cover a history longer than it can hold, places without an identifier column, mapping a
 * target onto a view or the other list, an empty target and a step that throws.
 */
#include "navigation/jumpstate.h"
#include "navigation/jumpview.h"
#include "platform/db/error.h"
#include "support/testregistry.h"

#include <QTest>

namespace {

using navigation::TableList;

// The main window as the Jump command sees it: a table list in two modes, the
// table shown and its selected row.
class Window final : public navigation::JumpView {
public:
    QStringList views;
    QStringList tables;
    TableList list = TableList::Views;
    QString table;
    QString row;          // the selected row's identifier
    bool hasObjectIdColumn = true;
    bool backEnabled = false;
    QString failingTable; // showing this table fails
    QStringList reports;

    QString currentTableName() const override { return table; }
    // A table without an ObjectID column yields an empty identifier.
    QString currentObjectId() const override { return hasObjectIdColumn ? row : QString(); }
    TableList tableList() const override { return list; }
    void showTableList(TableList shown) override
    {
        list = shown;
        // Switching lists shows the list's first name and clears the selected row.
        table = names().value(0);
        row.clear();
    }
    void showTable(const QString &name) override
    {
        // Throws before changing anything, so the table shown stays as it was.
        if (name == failingTable)
            throw db::Error(-206, QStringLiteral("The specified table (%1) is not in the database.")
                                      .arg(name));
        // Names match without regard to case and the list's spelling is shown; with no match, the
        // table and row are left alone.
        for (const QString &candidate : names()) {
            if (candidate.compare(name, Qt::CaseInsensitive) == 0) {
                table = candidate;
                row.clear();
            }
        }
    }
    void showRow(const QString &objectId) override { row = objectId; }
    void setBackEnabled(bool enabled) override { backEnabled = enabled; }
    void refreshColumnDescription() override {}
    void report(const QString &message) override { reports << message; }

private:
    const QStringList &names() const { return list == TableList::Views ? views : tables; }
};

class JumpStateTest final : public QObject {
    Q_OBJECT

private slots:
    void elevenJumpsTenBacks();
    void backAfterOneJump();
    void placeWithoutIdentifierColumn();
    void targetTableMappedToItsView_data();
    void targetTableMappedToItsView();
    void noTargetNoJump();
    void failingStepIsReportedAndSkipped();
};

// Place n is the view vw_Placen, selected at row ID-n; for example, place 3 is vw_Place3 at ID-3.
QString placeTable(int place)
{
    return QStringLiteral("vw_Place%1").arg(place);
}

QString placeRow(int place)
{
    return QStringLiteral("ID-%1").arg(place);
}

void jumpTo(navigation::JumpState &state, Window &window, int place)
{
    state.strJumpTable = placeTable(place);
    state.strJumpObjectID = placeRow(place);
    state.mnuJump_Click(window);
}

// Holds views for places 0 to count - 1 and shows place 0.
Window placesWindow(int count)
{
    Window window;
    for (int place = 0; place < count; ++place)
        window.views << placeTable(place);
    window.table = placeTable(0);
    window.row = placeRow(0);
    return window;
}

void JumpStateTest::elevenJumpsTenBacks()
{
    // Twelve views, so that places 0 to 11 all exist.
    Window window = placesWindow(12);
    navigation::JumpState state;
    for (int place = 1; place <= 11; ++place) {
        jumpTo(state, window, place);
        QCOMPARE(window.table, placeTable(place));
        QCOMPARE(window.row, placeRow(place));
        QVERIFY(window.backEnabled);
    }
    // The oldest place was shifted out: the way back ends where the second
    // jump started.
    for (int place = 10; place >= 1; --place) {
        QVERIFY(window.backEnabled);
        state.cmdBack_Click(window);
        QCOMPARE(window.table, placeTable(place));
        QCOMPARE(window.row, placeRow(place));
    }
    // After ten Backs the index is 0 and Back is off.
    QVERIFY(!window.backEnabled);
    QCOMPARE(state.history.iJumpIndex(), 0);
    // The going-back flag is cleared once Back has finished.
    QVERIFY(!state.bGoingBack);
    QCOMPARE(window.reports, QStringList());
}

void JumpStateTest::backAfterOneJump()
{
    Window window = placesWindow(3);
    navigation::JumpState state;
    jumpTo(state, window, 2);
    // One jump records one place, the starting place 0.
    QCOMPARE(state.history.iJumpIndex(), 1);
    QVERIFY(window.backEnabled);

    state.cmdBack_Click(window);
    QCOMPARE(window.table, placeTable(0));
    QCOMPARE(window.row, placeRow(0));
    QVERIFY(!window.backEnabled);

    // Going back recorded nothing: the next jump records at slot 1 again.
    jumpTo(state, window, 1);
    QCOMPARE(state.history.iJumpIndex(), 1);
    // Slot 1 now holds place 0 again, the place this jump left.
    QCOMPARE(state.history.slot(1).table, placeTable(0));
}

void JumpStateTest::placeWithoutIdentifierColumn()
{
    Window window = placesWindow(3);
    navigation::JumpState state;
    jumpTo(state, window, 1);
    window.hasObjectIdColumn = false;
    jumpTo(state, window, 2);
    // The place left, place 1, is recorded with an empty identifier because its table had no
    // ObjectID column.
    QCOMPARE(state.history.slot(2).table, placeTable(1));
    QCOMPARE(state.history.slot(2).objectId, QString());

    state.cmdBack_Click(window);
    QCOMPARE(window.table, placeTable(1));
    // Back shows the table but selects no row.
    QCOMPARE(window.row, QString());
}

void JumpStateTest::targetTableMappedToItsView_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("listBefore");
    QTest::addColumn<int>("listAfter");
    QTest::addColumn<QString>("shown");

    // List modes travel through the data columns as ints.
    const int views = int(TableList::Views);
    const int tables = int(TableList::Tables);
    // A tbl_ name is shown under its vw_ view when the views list has one, and otherwise the list
    // switches to tables. A view named while the tables list is shown switches back to views, and
    // a differently cased name is shown in the list's spelling.
    QTest::newRow("table shown under its view") << "tbl_User" << views << views << "vw_User";
    QTest::newRow("table without a view") << "tbl_Location" << views << tables << "tbl_Location";
    QTest::newRow("view from the tables list") << "vw_Cos" << tables << views << "vw_Cos";
    QTest::newRow("view name in another case") << "VW_COS" << views << views << "vw_Cos";
    // A target in neither list leaves the table shown unchanged.
    QTest::newRow("target missing from the list stays put")
        << "vw_Nothing" << views << views << "vw_Handler";
}

void JumpStateTest::targetTableMappedToItsView()
{
    QFETCH(QString, target);
    QFETCH(int, listBefore);
    QFETCH(int, listAfter);
    QFETCH(QString, shown);

    Window window;
    window.views = {QStringLiteral("vw_Cos"), QStringLiteral("vw_Handler"),
                    QStringLiteral("vw_User")};
    window.tables = {QStringLiteral("tbl_Cos"), QStringLiteral("tbl_Location"),
                     QStringLiteral("tbl_User")};
    window.list = TableList(listBefore);
    window.table = QStringLiteral("vw_Handler");
    navigation::JumpState state;
    state.strJumpTable = target;
    state.strJumpObjectID = QStringLiteral("ABC");
    state.mnuJump_Click(window);

    QCOMPARE(int(window.list), listAfter);
    QCOMPARE(window.table, shown);
    // The grid is searched for the identifier even when the list stayed put.
    QCOMPARE(window.row, QStringLiteral("ABC"));
}

void JumpStateTest::noTargetNoJump()
{
    Window window = placesWindow(2);
    navigation::JumpState state;
    state.strJumpObjectID = placeRow(1);
    // With no target table set, the click changes nothing and records nothing.
    state.mnuJump_Click(window);
    QCOMPARE(window.table, placeTable(0));
    QCOMPARE(state.history.iJumpIndex(), 0);
    QVERIFY(!window.backEnabled);
}

void JumpStateTest::failingStepIsReportedAndSkipped()
{
    Window window = placesWindow(3);
    window.failingTable = placeTable(2);
    navigation::JumpState state;
    jumpTo(state, window, 2);
    // The report gives the error code and description, followed by the procedure and form names.
    QCOMPARE(window.reports,
             QStringList{QStringLiteral("(error):-206 (The specified table (vw_Place2) is not in "
                                        "the database.) in procedure mnuJump_Click of Form "
                                        "frmMain")});
    // The next steps ran: Back is on and the identifier was looked for.
    QVERIFY(window.backEnabled);
    QCOMPARE(window.row, placeRow(2));
}

} // namespace

KASKEL_TEST(JumpStateTest)
#include "tst_jumpstate.moc"
