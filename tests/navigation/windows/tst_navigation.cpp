/*
 * Drives a started main window through its data grid to check four things: cell tooltips, the
 * right-click jump to a referenced row, the Back button that returns from that jump, and what a
 * database switch does to that history. Free helpers read the grid by header text and by ObjectID.
 * Browser wraps a MainWindowSession and adds those lookups, pointer moves and direct queries on
 * the session's own database. Each test builds its own Browser and must call start before it
 * touches the window. Expected texts are read from the same database, so the checks follow
 * whatever the fixture holds.
 */
#include "support/browsing.h"
#include "support/mainsession.h"

#include "app/session.h"
#include "app/windows/maincontrols.h"
#include "navigation/windows/mainnavigation.h"
#include "demoserver/content/landmarks.h"
#include "platform/db/recordset.h"
#include "support/gridpointer.h"
#include "support/testregistry.h"
#include "ui/grid/grid.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

using namespace demo::landmarks;

// Tooltip lines are separated by CR LF; the jump menu shows the same text with each CR LF turned
// into two spaces.
const QString crlf = QStringLiteral("\r\n");

// Row 0 holds the headers. The match ignores case, so "objectid" finds an "ObjectID" header. The
// first matching column wins, and -1 means no header matched.
int columnOf(const ui::Grid &grid, const QString &header)
{
    for (int column = 0; column < grid.cols(); ++column) {
        if (grid.text(0, column).compare(header, Qt::CaseInsensitive) == 0)
            return column;
    }
    return -1;
}

// The data row holding this ObjectID; -1 when none does.
int rowOf(const ui::Grid &grid, const QString &objectId)
{
    // Without an ObjectID column, column is -1 and the loop condition stops before the first pass,
    // so the result is -1.
    const int column = columnOf(grid, QStringLiteral("ObjectID"));
    // Starts at row 1 so that the header row can never be taken for a data row.
    for (int row = 1; column >= 0 && row < grid.rows(); ++row) {
        if (grid.text(row, column).compare(objectId, Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}

// The table named in column 0 of the tables grid's current row, lower-cased so that checks can
// compare against literals such as "vw_location".
QString shownTable(app::frmMain &main)
{
    const ui::Grid &tables = *main.controls().gridTables;
    return tables.text(tables.row(), 0).toLower();
}

// Empty while the current row is the header row (row < 1); otherwise the ObjectID cell of the
// current row.
QString currentObjectId(app::frmMain &main)
{
    const ui::Grid &grid = *main.controls().gridData;
    return grid.row() < 1 ? QString() : grid.text(grid.row(), columnOf(grid, "ObjectID"));
}

// A started session on the directory views with the tooltip switch as stored
// and the ObjectID column pinned first.
class Browser final {
public:
    // Both keys go in as stored settings. hoverAndRightClickDescribeTheCell checks that
    // ShowObjectID sets the check mark of mnuShowObjectIDInToolTip after start.
    explicit Browser(bool showObjectId = true)
        : session_({}, {{"Config/ShowObjectID", showObjectId ? "True" : "False"},
                        {"Config/LockObjectID", "True"}})
    {
    }

    bool start()
    {
        // The && skips the wait when start fails. Otherwise start returns only once the window is
        // exposed, so later pointer moves reach a shown window.
        return session_.start() && QTest::qWaitForWindowExposed(&session_.main());
    }

    app::frmMain &main() { return session_.main(); }
    MainWindowSession &session() { return session_; }
    ui::Grid &data() { return *main().controls().gridData; }

    // Shows the table and finds the cell of the row with this ObjectID.
    bool findCell(const QString &table, const QString &objectId, const QString &header, int &row,
                  int &column)
    {
        // When selectTable fails, row and column keep the values the caller passed in.
        if (!selectTable(main(), table))
            return false;
        row = rowOf(data(), objectId);
        column = columnOf(data(), header);
        // row > 0 rules out both the -1 of a missing ObjectID and the header row.
        return row > 0 && column >= 0;
    }

    bool hover(int row, int column)
    {
        // Returns whether the pointer helper succeeded, so callers can wrap it in QVERIFY.
        return testing::movePointerOnto(data(), row, column, main().controls().gridTables);
    }
    bool rightClick(int row, int column)
    {
        // The data grid's popup menu goes along with the click. Tests then read mnuJump's
        // visibility and text from the menus.
        return testing::rightClickOn(data(), row, column, main().controls().gridTables,
                                     *main().menus().mnuGridDataPopup);
    }

    // Empty when the tooltip is switched off in the settings, as the data rows with showObjectId
    // false expect.
    QString tooltipText() { return main().navigation().tooltip().ToolText(&data()); }

    // The first column of the first row of a query on the current database.
    QString value(const QString &sql) { return values(sql).value(0); }

    // The first column of every row of a query on the current database.
    QStringList values(const QString &sql)
    {
        // Reads through the fixture's main connection with a client-side cursor. The same
        // connection serves the window, so the test sees the data the window sees.
        db::Recordset recordset;
        recordset.open(sql, session_.fixture().session().cnMain, db::CursorLocation::Client);
        // With no rows the list stays empty, and value() then returns an empty string through
        // QStringList::value(0).
        QStringList texts;
        for (; !recordset.eof(); recordset.moveNext())
            texts << recordset.field(0).text();
        return texts;
    }

    // A subscriber that the first 100 rows of vw_User do not show.
    QString userBeyondTheFirstHundred()
    {
        // Empty when vw_User cannot be shown.
        if (!selectTable(main(), "vw_User"))
            return {};
        // Lower-cased ObjectIDs of every row the grid loaded, so that ObjectIDs differing only in
        // case count as the same.
        QStringList loaded;
        const int column = columnOf(data(), "ObjectID");
        for (int row = 1; row < data().rows(); ++row)
            loaded << data().text(row, column).toLower();
        // The first tbl_user ObjectID the grid did not load. The result is empty when the grid
        // holds all of them.
        for (const QString &id : values("select objectid from tbl_user")) {
            if (!loaded.contains(id.toLower()))
                return id;
        }
        return {};
    }

private:
    // Owns the session and its main window for as long as the Browser lives.
    MainWindowSession session_;
};

} // namespace

// Each slot opens a fresh Browser, so no state from one test reaches the next.
class NavigationTest : public QObject {
    Q_OBJECT

private slots:
    // One row per kind of cell. text may hold %1, which is filled from the first value of query.
    // An empty query means text is the expected text as it stands.
    void hoverAndRightClickDescribeTheCell_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("objectId");
        QTest::addColumn<QString>("header");
        QTest::addColumn<bool>("showObjectId");
        // The expected text: %1 is the first column of the query's first row.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("query");

        // The display name of the location that exampleSubscriber's LocationObjectID points to.
        const QString userLocation =
            QStringLiteral("select l.DisplayName from tbl_Location l, tbl_User u where "
                           "u.LocationObjectID = l.ObjectID and u.ObjectID='%1'")
                .arg(exampleSubscriber);
        QTest::newRow("column linked to another table")
            << "vw_User" << QString(exampleSubscriber) << "LocationObjectID" << true
            << "Location" + crlf + "Display Name=%1" << userLocation;
        QTest::newRow("row's own identifier")
            << "vw_Cos" << QString(standardCos) << "ObjectID" << true
            << "Class of Service" + crlf + "Display Name=%1"
            << QStringLiteral("select DisplayName from tbl_Cos where ObjectID='%1'")
                   .arg(standardCos);
        // Same cell and text as the first row: only the tooltip should go quiet, while the jump
        // menu still names the location.
        QTest::newRow("tooltip switched off in the settings")
            << "vw_User" << QString(exampleSubscriber) << "LocationObjectID" << false
            << "Location" + crlf + "Display Name=%1" << userLocation;
        // DisplayName references nothing, so both the tooltip and the jump entry must stay empty.
        QTest::newRow("column naming nothing") << "vw_User" << QString(exampleSubscriber)
                                               << "DisplayName" << true << QString() << QString();
    }

    void hoverAndRightClickDescribeTheCell()
    {
        QFETCH(QString, table);
        QFETCH(QString, objectId);
        QFETCH(QString, header);
        QFETCH(bool, showObjectId);
        QFETCH(QString, text);
        QFETCH(QString, query);

        Browser browser(showObjectId);
        QVERIFY(browser.start());
        app::frmMain &main = browser.main();
        // The stored ShowObjectID setting must reach the menu check mark.
        QCOMPARE(main.menus().mnuShowObjectIDInToolTip->isChecked(), showObjectId);
        // For example, if userLocation returns "Main Office", expected becomes "Location", CR LF,
        // then "Display Name=Main Office".
        const QString expected = query.isEmpty() ? text : text.arg(browser.value(query));
        // A query matching nothing would leave %1 empty and still produce a non-empty expectation,
        // so this demands a real value.
        QVERIFY(query.isEmpty() || !browser.value(query).isEmpty());

        int row = 0;
        int column = 0;
        QVERIFY(browser.findCell(table, objectId, header, row, column));
        QVERIFY(browser.hover(row, column));
        // With the switch off the tooltip is empty even though the cell references a row.
        QCOMPARE(browser.tooltipText(), showObjectId ? expected : QString());

        // Start from another cell so that the click's own hover does the lookup.
        browser.data().setCurrentCell(row, column == 0 ? 1 : 0);
        QVERIFY(browser.rightClick(row, column));
        QAction *jump = main.menus().mnuJump;
        // Visibility follows the expected text, not the tooltip switch: the switched-off row still
        // shows the jump.
        QCOMPARE(jump->isVisible(), !expected.isEmpty());
        if (!expected.isEmpty())
            QCOMPARE(jump->text(), QString(expected).replace(crlf, "  "));
        // The right-click must move the current cell onto the clicked cell.
        QCOMPARE(browser.data().row(), row);
        QCOMPARE(browser.data().col(), column);
        // No message box may appear on the way.
        QCOMPARE(browser.session().dialogs().texts(), QStringList());
    }

    // returnTable is lower case because shownTable lower-cases what it reads.
    void jumpShowsTheReferencedRowAndBackReturns_data()
    {
        QTest::addColumn<bool>("useTables");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("returnTable");

        QTest::newRow("within the views") << false << "vw_User" << "vw_user";
        // The location's view is only in the view list: the jump switches the
        // list, and Back switches it again.
        QTest::newRow("from the tables into the views") << true << "tbl_User" << "tbl_user";
    }

    void jumpShowsTheReferencedRowAndBackReturns()
    {
        QFETCH(bool, useTables);
        QFETCH(QString, table);
        QFETCH(QString, returnTable);

        Browser browser;
        QVERIFY(browser.start());
        app::frmMain &main = browser.main();
        const app::MainMenus &menus = main.menus();
        // Switches the table list from views to tables before the cell is looked up in tbl_User.
        if (useTables)
            menus.mnuUseTables->trigger();
        QCOMPARE(menus.mnuUseTables->isChecked(), useTables);

        int row = 0;
        int column = 0;
        QVERIFY(browser.findCell(table, exampleSubscriber, "LocationObjectID", row, column));
        // The ObjectID of the location, which the jump must land on.
        const QString location = browser.data().text(row, column);
        QVERIFY(!location.isEmpty());
        QVERIFY(browser.rightClick(row, column));
        QVERIFY(menus.mnuJump->isVisible());
        menus.mnuJump->trigger();

        // Whichever list was showing, the jump lands in the view list on vw_location.
        QCOMPARE(shownTable(main), QStringLiteral("vw_location"));
        QVERIFY(menus.mnuUseViews->isChecked());
        QVERIFY(dataStatement(main).contains("vw_location", Qt::CaseInsensitive));
        QCOMPARE(currentObjectId(main), location);
        // The target row is scrolled to the top of the grid.
        QCOMPARE(browser.data().topRow(), browser.data().row());
        QPushButton *back = main.controls().cmdBack;
        QVERIFY(back->isEnabled());

        // Back must restore the table, the list choice and the subscriber's row.
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(shownTable(main), returnTable);
        QCOMPARE(menus.mnuUseTables->isChecked(), useTables);
        QVERIFY(dataStatement(main).contains(returnTable, Qt::CaseInsensitive));
        QCOMPARE(currentObjectId(main), QString(exampleSubscriber));
        // After one jump and one Back no step is left, so the button is disabled again.
        QVERIFY(!back->isEnabled());
        QCOMPARE(browser.session().dialogs().texts(), QStringList());
    }

    // exists picks a live user the grid did not load; otherwise the target is deletedUser, whose
    // row is absent.
    void jumpShowsARowTheLoadedRowsLeaveOut_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("beyond the first 100 rows") << true;
        QTest::newRow("a deleted subscriber") << false;
    }

    void jumpShowsARowTheLoadedRowsLeaveOut()
    {
        QFETCH(bool, exists);
        Browser browser;
        QVERIFY(browser.start());
        app::frmMain &main = browser.main();
        // Found before the location view is selected, because userBeyondTheFirstHundred switches
        // to vw_User.
        const QString target = exists ? browser.userBeyondTheFirstHundred() : QString(deletedUser);
        QVERIFY(!target.isEmpty());
        QVERIFY(selectTable(main, "vw_Location"));
        // A known row to come back to, checked after Back at the end.
        browser.data().setCurrentCell(2, 0);
        const QString location = currentObjectId(main);
        QVERIFY(!location.isEmpty());

        // As the object view asks for it.
        navigation::JumpState &jump = main.navigation().jumpState();
        // Sets the jump target and calls the menu handler directly, without a right-click.
        jump.strJumpTable = "tbl_User";
        jump.strJumpObjectID = target;
        main.navigation().mnuJump_Click();
        // The target's table is shown even when its row does not exist.
        QCOMPARE(shownTable(main), QStringLiteral("vw_user"));
        if (exists) {
            QCOMPARE(currentObjectId(main), target);
            // The shown rows come from a statement naming the target, which is how a row outside
            // the loaded ones gets shown.
            QVERIFY(dataStatement(main).contains(target));
            QCOMPARE(browser.session().dialogs().texts(), QStringList());
        } else {
            // Said so, and the table shows its usual rows, none of them picked as the target.
            const QStringList texts = browser.session().dialogs().texts();
            QCOMPARE(texts.size(), 1);
            QVERIFY2(texts[0].startsWith("There is no row with the ObjectID " + target + " in vw_"),
                     qPrintable(texts[0]));
            QVERIFY(!dataStatement(main).contains(target));
            // More than 100 rows means the usual row set was loaded rather than a narrowed one.
            QVERIFY(browser.data().rows() > 100);
            QVERIFY(currentObjectId(main).compare(target, Qt::CaseInsensitive) != 0);
        }

        // In both cases Back returns to row 2 of vw_location.
        QTest::mouseClick(main.controls().cmdBack, Qt::LeftButton);
        QCOMPARE(shownTable(main), QStringLiteral("vw_location"));
        QCOMPARE(currentObjectId(main), location);
    }

    void backReturnsToARowOnlyAClauseShowed()
    {
        Browser browser;
        QVERIFY(browser.start());
        app::frmMain &main = browser.main();
        const app::MainControls &c = main.controls();
        const QString user = browser.userBeyondTheFirstHundred();
        QVERIFY(!user.isEmpty());
        // Shows the where-clause editor so that the filter can be typed and applied.
        main.menus().mnuShowWhereClause->trigger();
        c.txtWhere->setPlainText("objectid = '" + user + "'");
        c.cmdApply->click();
        // The header row plus the one matching user.
        QCOMPARE(browser.data().rows(), 2);

        const int column = columnOf(browser.data(), "LocationObjectID");
        QVERIFY(column >= 0);
        // Row 1 is the only data row, which is that user.
        QVERIFY(browser.rightClick(1, column));
        main.menus().mnuJump->trigger();
        QCOMPARE(shownTable(main), QStringLiteral("vw_location"));

        // The clause was not kept: vw_User comes back without it, its first
        // 100 rows leave the user out, and Back still returns to that user.
        QTest::mouseClick(c.cmdBack, Qt::LeftButton);
        QCOMPARE(shownTable(main), QStringLiteral("vw_user"));
        // The row is found again even though the reloaded grid did not load it.
        QCOMPARE(currentObjectId(main), user);
        QCOMPARE(browser.session().dialogs().texts(), QStringList());
    }

    void refilledGridIsLookedUpAgain()
    {
        Browser browser;
        QVERIFY(browser.start());
        app::frmMain &main = browser.main();
        QVERIFY(selectTable(main, "vw_Location"));
        // LockObjectID pins ObjectID to column 0 in each table, so the same grid cell is hovered
        // in both tables.
        QCOMPARE(columnOf(browser.data(), "ObjectID"), 0);
        QVERIFY(browser.hover(1, 0));
        QVERIFY(browser.tooltipText().startsWith("Location" + crlf));

        // The same cell of another table names another object.
        QVERIFY(selectTable(main, "vw_Cos"));
        QCOMPARE(columnOf(browser.data(), "ObjectID"), 0);
        QVERIFY(browser.hover(1, 0));
        QVERIFY2(browser.tooltipText().startsWith("Class of Service" + crlf),
                 qPrintable(browser.tooltipText()));
    }

    void databaseSwitchStartsAFreshHistory()
    {
        Browser browser;
        QVERIFY(browser.start());
        app::frmMain &main = browser.main();
        int row = 0;
        int column = 0;
        QVERIFY(browser.findCell("vw_User", exampleSubscriber, "LocationObjectID", row, column));
        QVERIFY(browser.rightClick(row, column));
        main.menus().mnuJump->trigger();
        QPushButton *back = main.controls().cmdBack;
        QVERIFY(back->isEnabled());

        // Switching to another database must clear the jump history.
        chooseDatabase(main, "OrviaMbxDb1");
        QVERIFY(!back->isEnabled());
        chooseDatabase(main, "OrviaDirDB");
        // Switching back does not bring the old history back.
        QVERIFY(!back->isEnabled());
        const QString first = shownTable(main);
        // Clicked anyway, Back has no place of the old list to return to.
        main.navigation().cmdBack_Click();
        QCOMPARE(shownTable(main), first);

        // One tooltip, over the data grid, however often the database changes.
        QCOMPARE(main.navigation().tooltip().ToolCount(), 1);
        // The tooltip keeps its width limit of 400 after the switches.
        QCOMPARE(main.navigation().tooltip().MaxTipWidth(), 400);
        QVERIFY(browser.findCell("vw_User", exampleSubscriber, "LocationObjectID", row, column));
        QVERIFY(browser.hover(row, column));
        // The one tooltip still describes cells after the database changes.
        QVERIFY(browser.tooltipText().startsWith("Location" + crlf));
        QCOMPARE(browser.session().dialogs().texts(), QStringList());
    }
};

KASKEL_TEST(NavigationTest)
#include "tst_navigation.moc"
