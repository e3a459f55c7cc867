/*
 * Exercises MainNavigation through a NavigationWindow on demo data. The tests cover hover
 * tooltips, the Jump item of the data grid's popup menu, the Back button's history, and how a
 * lookup error is reported. init builds a fresh window for each test and cleanup destroys it, so
 * history, menu settings, dictionary changes and dialog records never carry from one test to the
 * next. Expected texts are built from queries on the same database, so they follow whatever the
 * demo content holds.
 */
#include "navigationwindow.h"

#include "demoserver/content/landmarks.h"
#include "support/testregistry.h"
#include "ui/grid/grid.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

using namespace demo::landmarks;

// Tooltip lines are separated by CRLF, while the Jump caption shows the same text with two spaces
// in their place.
const QString crlf = QStringLiteral("\r\n");

class MainNavigationTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void hoverDescribesTheCell_data();
    void hoverDescribesTheCell();
    void movingWithinOneCellLooksNothingUp();
    void headerRowClearsTheTooltipButKeepsTheJumpText();
    void tooltipSwitchedOffKeepsTheJumpCaption();
    void rightClickOnCellNamingNothingHidesJump();
    void jumpShowsTheTargetRowAndBackReturns();
    void jumpThatSwitchesTheListCanStillGoBack();
    void elevenJumpsAndTenBacks();
    void lookupErrorIsShownOnce();

private:
    // Shows the table and points at the cell of the row with this ObjectID.
    void hoverCell(const QString &table, const QString &objectId, const QString &header);

    std::unique_ptr<NavigationWindow> w_;
};

void MainNavigationTest::init()
{
    w_ = std::make_unique<NavigationWindow>();
    // The shown table must have at least one data row below the header.
    QVERIFY(w_->controls.gridData->rows() > 1);
}

void MainNavigationTest::cleanup()
{
    w_.reset();
}

void MainNavigationTest::hoverCell(const QString &table, const QString &objectId,
                                   const QString &header)
{
    w_->selectTable(table);
    const int row = w_->dataRow(objectId);
    const int column = w_->dataColumn(header);
    // row > 0 rules out the header row and a missing ObjectID.
    QVERIFY2(row > 0 && column >= 0, qPrintable(table + " " + objectId + " " + header));
    w_->hover(row, column);
}

void MainNavigationTest::hoverDescribesTheCell_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("objectId");
    QTest::addColumn<QString>("header");
    // The expected text: %1 is the first column of the query's first row.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("query");

    const QString cosName = QStringLiteral("select DisplayName from tbl_Cos where ObjectID='%1'");
    QTest::newRow("row's own identifier")
        << "vw_Cos" << QString(standardCos) << "ObjectID"
        << "Class of Service" + crlf + "Display Name=%1" << cosName.arg(standardCos);
    // The view's identifier is looked up under the table the dictionary names.
    QTest::newRow("class of service without a name keeps the table name")
        << "vw_Cos" << QString(cosWithoutName) << "ObjectID" << "tbl_cos" << QString();
    QTest::newRow("column linked in the dictionary")
        << "vw_User" << QString(exampleSubscriber) << "CosObjectID"
        << "Class of Service" + crlf + "Display Name=%1"
        << QStringLiteral("select c.DisplayName from tbl_Cos c, tbl_User u where "
                          "u.CosObjectID = c.ObjectID and u.ObjectID='%1'")
               .arg(exampleSubscriber);
    QTest::newRow("well-known location column")
        << "vw_User" << QString(exampleSubscriber) << "LocationObjectID"
        << "Location" + crlf + "Display Name=%1"
        << QStringLiteral("select l.DisplayName from tbl_Location l, tbl_User u where "
                          "u.LocationObjectID = l.ObjectID and u.ObjectID='%1'")
               .arg(exampleSubscriber);
    QTest::newRow("column naming nothing") << "vw_User" << QString(exampleSubscriber)
                                           << "DisplayName" << QString() << QString();
    // "Alias" has five characters, below the eight a column name needs before it is looked up.
    QTest::newRow("header shorter than eight characters")
        << "vw_User" << QString(exampleSubscriber) << "Alias" << QString() << QString();
}

void MainNavigationTest::hoverDescribesTheCell()
{
    QFETCH(QString, table);
    QFETCH(QString, objectId);
    QFETCH(QString, header);
    QFETCH(QString, text);
    QFETCH(QString, query);

    const QString expected = query.isEmpty() ? text : text.arg(w_->value(query));
    // The query must find a non-empty value; otherwise %1 would be filled with nothing and a wrong
    // text could still match.
    QVERIFY(query.isEmpty() || !w_->value(query).isEmpty());
    hoverCell(table, objectId, header);
    QCOMPARE(w_->tooltipText(), expected);
    // The same text is kept as the jump state's strObjectIDText, which the Jump caption is later
    // built from.
    QCOMPARE(w_->navigation().jumpState().strObjectIDText, expected);
    // The grid's own Qt tooltip stays empty; the text is only available through the navigation's
    // tooltip object.
    QCOMPARE(w_->controls.gridData->toolTip(), QString());
    QCOMPARE(w_->dialogs.texts(), QStringList());
}

void MainNavigationTest::movingWithinOneCellLooksNothingUp()
{
    hoverCell("vw_User", exampleSubscriber, "LocationObjectID");
    const QString text = w_->tooltipText();
    QVERIFY(text.startsWith("Location" + crlf));

    // Were the cell looked up again, the changed identifier would show.
    ui::Grid &grid = *w_->controls.gridData;
    const int row = grid.mouseRow();
    const int column = grid.mouseCol();
    // Writing deletedLocation into the cell makes any second lookup visible, because it no longer
    // finds a location.
    grid.setText(row, column, QString(deletedLocation));
    // The offset keeps the pointer inside the same cell.
    w_->hover(row, column, QPoint(3, 2));
    QCOMPARE(w_->tooltipText(), text);

    // Another cell is looked up, and so is this one once the pointer comes back.
    w_->hover(row, column - 1);
    QVERIFY(w_->tooltipText() != text);
    w_->hover(row, column);
    // Coming back to the cell does look it up again, now with the changed identifier.
    QCOMPARE(w_->tooltipText(), QStringLiteral("(error) could not find location for this ObjectID"));
}

void MainNavigationTest::headerRowClearsTheTooltipButKeepsTheJumpText()
{
    hoverCell("vw_User", exampleSubscriber, "LocationObjectID");
    const QString text = w_->tooltipText();
    QVERIFY(!text.isEmpty());

    // Row 0 is the header.
    w_->hover(0, w_->dataColumn("LocationObjectID"));
    QCOMPARE(w_->tooltipText(), QString());
    w_->rightClick(0, w_->dataColumn("LocationObjectID"));
    QVERIFY(w_->menus.mnuJump->isVisible());
    // The caption is the last cell's text with each CRLF replaced by two spaces, kept from before
    // the header row cleared the tooltip.
    QCOMPARE(w_->menus.mnuJump->text(), QString(text).replace(crlf, "  "));
}

void MainNavigationTest::tooltipSwitchedOffKeepsTheJumpCaption()
{
    hoverCell("vw_User", exampleSubscriber, "CosObjectID");
    QVERIFY(w_->tooltipText().startsWith("Class of Service" + crlf));

    // The option starts checked, so this trigger switches it off.
    w_->menus.mnuShowObjectIDInToolTip->trigger();
    QVERIFY(!w_->menus.mnuShowObjectIDInToolTip->isChecked());
    QCOMPARE(w_->tooltipText(), QString());

    const int row = w_->dataRow(exampleSubscriber);
    // The right click still looks the cell up for the Jump caption, even though the tooltip stays
    // empty.
    w_->rightClick(row, w_->dataColumn("LocationObjectID"));
    QCOMPARE(w_->tooltipText(), QString());
    const QString caption = w_->menus.mnuJump->text();
    QVERIFY2(caption.startsWith("Location  Display Name="), qPrintable(caption));
    QVERIFY(w_->menus.mnuJump->isVisible());

    // Switched on again, the cell under the pointer shows at the next move.
    w_->menus.mnuShowObjectIDInToolTip->trigger();
    w_->hover(row, w_->dataColumn("LocationObjectID"), QPoint(2, 1));
    // The caption and tooltip hold the same text, differing only in line separators.
    QCOMPARE(w_->tooltipText(), QString(caption).replace("  ", crlf));
}

void MainNavigationTest::rightClickOnCellNamingNothingHidesJump()
{
    w_->selectTable("vw_User");
    const int row = w_->dataRow(exampleSubscriber);
    const int column = w_->dataColumn("DisplayName");
    w_->rightClick(row, column);
    QVERIFY(!w_->menus.mnuJump->isVisible());
    // These items stay visible while Jump is hidden; the names must match the actions' object
    // names exactly.
    for (const char *name : {"mnuCopy", "seperator9", "mnuExportEntireGrid", "mnuExportVisibleRows"})
        QVERIFY2(w_->menus.mnuGridDataPopup->findChild<QAction *>(name)->isVisible(), name);
    // The right click also moves the current cell onto the clicked cell.
    QCOMPARE(w_->controls.gridData->row(), row);
    QCOMPARE(w_->controls.gridData->col(), column);
}

void MainNavigationTest::jumpShowsTheTargetRowAndBackReturns()
{
    w_->selectTable("vw_User");
    const int row = w_->dataRow(exampleSubscriber);
    w_->rightClick(row, w_->dataColumn("LocationObjectID"));
    const QString location = w_->controls.gridData->text(row, w_->dataColumn("LocationObjectID"));
    QVERIFY(w_->menus.mnuJump->isEnabled());
    w_->menus.mnuJump->trigger();

    QCOMPARE(w_->currentTable().toLower(), QStringLiteral("vw_location"));
    QCOMPARE(w_->currentObjectId(), location);
    // After the jump, the target row is scrolled to the top of the grid.
    QCOMPARE(w_->controls.gridData->topRow(), w_->controls.gridData->row());
    QVERIFY(w_->controls.cmdBack->isEnabled());

    QTest::mouseClick(w_->controls.cmdBack, Qt::LeftButton);
    QCOMPARE(w_->currentTable().toLower(), QStringLiteral("vw_user"));
    QCOMPARE(w_->currentObjectId(), QString(exampleSubscriber));
    QVERIFY(!w_->controls.cmdBack->isEnabled());
    // Only one description refresh is counted across the whole test.
    QCOMPARE(w_->descriptionRefreshes, 1);
    QCOMPARE(w_->dialogs.texts(), QStringList());
}

void MainNavigationTest::jumpThatSwitchesTheListCanStillGoBack()
{
    // Starting from the tables list, the jump must switch lists.
    w_->session().setTableMode(app::TableMode::Tables);
    w_->initialise();
    w_->selectTable("tbl_User");
    const int row = w_->dataRow(exampleSubscriber);
    w_->rightClick(row, w_->dataColumn("LocationObjectID"));
    const int initialisations = w_->initialisations;
    w_->menus.mnuJump->trigger();

    // The target is a view: the list switched to views and was reloaded.
    QCOMPARE(w_->initialisations, initialisations + 1);
    QVERIFY(w_->menus.mnuUseViews->isChecked());
    QVERIFY(!w_->menus.mnuUseTables->isChecked());
    QCOMPARE(w_->currentTable().toLower(), QStringLiteral("vw_location"));
    QVERIFY(w_->controls.cmdBack->isEnabled());

    // The catalogue's lower-case table name has no view: Back returns to the tables.
    QTest::mouseClick(w_->controls.cmdBack, Qt::LeftButton);
    QCOMPARE(w_->initialisations, initialisations + 2);
    QVERIFY(w_->menus.mnuUseTables->isChecked());
    // Compared exactly: the reloaded list holds the catalogue's lower-case name.
    QCOMPARE(w_->currentTable(), QStringLiteral("tbl_user"));
    QCOMPARE(w_->currentObjectId(), QString(exampleSubscriber));
    QVERIFY(!w_->controls.cmdBack->isEnabled());
}

void MainNavigationTest::elevenJumpsAndTenBacks()
{
    // In the tables a row's own identifier leads to its own table.
    w_->session().setTableMode(app::TableMode::Tables);
    w_->initialise();
    w_->selectTable("tbl_User");
    ui::Grid &grid = *w_->controls.gridData;
    // At least 13 rows are needed: the header plus the rows 1 to 12 the jumps use.
    QVERIFY(grid.rows() > 13);
    const int idColumn = w_->dataColumn("ObjectID");
    // The first jump starts from row 1.
    grid.setCurrentCell(1, idColumn);
    // Each jump goes from the current row to the next one through its own
    // identifier, so jump k leaves row k.
    for (int row = 2; row <= 12; ++row) {
        w_->hover(row, idColumn);
        w_->menus.mnuJump->trigger();
        QCOMPARE(grid.row(), row);
    }
    // Ten Backs retrace rows 11 down to 2; the history keeps only ten places, so row 1's is gone.
    for (int back = 1; back <= 10; ++back) {
        QVERIFY(w_->controls.cmdBack->isEnabled());
        QTest::mouseClick(w_->controls.cmdBack, Qt::LeftButton);
        QCOMPARE(w_->currentTable(), QStringLiteral("tbl_user"));
        QCOMPARE(grid.row(), 12 - back);
    }
    // Back at the place the second jump left; the first one's has dropped out.
    QCOMPARE(grid.row(), 2);
    QVERIFY(!w_->controls.cmdBack->isEnabled());
    // With Back disabled, a click changes nothing.
    QTest::mouseClick(w_->controls.cmdBack, Qt::LeftButton);
    QCOMPARE(grid.row(), 2);
}

void MainNavigationTest::lookupErrorIsShownOnce()
{
    // A dictionary link without a target table is reported by every lookup.
    QVERIFY(w_->session().xmlDictionary().loadText(QStringLiteral(
        "<orviadatadictionary><tables><table name=\"vw_user\"><links>"
        "<link objectid=\"cosobjectid\"><linkdata/></link>"
        "</links></table></tables></orviadatadictionary>")));
    const QString error = QStringLiteral(
        "Error 94 (Invalid use of Null) in procedure strExternalReference of Form frmMain");
    w_->selectTable("vw_User");
    const int column = w_->dataColumn("CosObjectID");
    // Three lookups in a row, yet only one message is shown.
    for (int row = 1; row <= 3; ++row)
        w_->hover(row, column);
    QCOMPARE(w_->dialogs.messages(), QStringList{error});

    // A new database may show it again.
    w_->initialise();
    w_->selectTable("vw_User");
    w_->hover(2, column);
    w_->hover(3, column);
    QCOMPARE(w_->dialogs.messages(), QStringList({error, error}));
}

} // namespace

KASKEL_TEST(MainNavigationTest)
#include "tst_mainnavigation.moc"
