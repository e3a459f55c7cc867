/*
 * Drives the main browser window through a fresh MainWindowSession in each slot, optionally
 * started with a command line or settings. Each slot waits for start() to succeed, then selects
 * views or columns, triggers menu actions by object name or clicks buttons. It then checks the
 * data grid, the generated statement, the info boxes and the dialogs the session scripts and
 * records. The helpers read a character's colour, plant a dictionary file that must be written
 * before start(), and click a column caption through the widget under it. No state is shared
 * between slots.
 */
#include "support/browsing.h"
#include "support/mainsession.h"

#include "app/windows/frmsplashscreen.h"
#include "browser/windows/tabledataview.h"
#include "platform/db/recordset.h"
#include "platform/xml/document.h"
#include "support/testregistry.h"
#include "ui/grid/grid.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>

namespace {

// The colour of the character at `position` of an information box.
QColor colourAt(QTextEdit *box, int position)
{
    QTextCursor cursor(box->document());
    // QTextCursor::charFormat reports the character before the cursor, so the cursor goes one past
    // `position`; for position 0 it sits at 1 and reads the first character.
    cursor.setPosition(position + 1);
    return cursor.charFormat().foreground().color();
}

// A dictionary file for the directory database in the session's program
// folder, in place before the window loads it.
void writeDirectoryDictionary(MainWindowSession &session, const QByteArray &text)
{
    // QVERIFY in a void helper returns only from the helper; the failure is still recorded for the
    // running test, which goes on.
    QVERIFY(session.paths().seedDataDir());
    QFile file(session.paths().dataDictionaryDir() + "/QTR90/OrviaDirDB.xml");
    // Truncate replaces whatever dictionary the seeded folder already held.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// Clicks the caption of a data grid column where the user sees it.
bool clickHeader(ui::Grid &grid, int column)
{
    // Row 0 is the caption row; an empty rectangle means the caption is not on screen, so there is
    // nothing to click.
    const QRect caption = grid.cellRect(0, column);
    if (caption.isEmpty())
        return false;
    // The click is sent to the child widget under the caption centre, in that widget's own
    // coordinates.
    QWidget *header = grid.childAt(caption.center());
    if (!header)
        return false;
    QTest::mouseClick(header, Qt::LeftButton, {}, header->mapFrom(&grid, caption.center()));
    return true;
}

} // namespace

// Each slot checks one browsing behaviour against the live window of its own session.
class BrowsingTest : public QObject {
    Q_OBJECT

private slots:
    void startUpShowsTheFirstView()
    {
        MainWindowSession session;
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        const ui::Grid &tables = *main.controls().gridTables;
        // Grid row 0 holds captions, so the list starts at row 1.
        const QStringList names = firstColumn(tables);
        // The default database is expected to hold more than 50 views, every one named with the
        // vw_ prefix.
        QVERIFY(names.size() > 50);
        for (const QString &name : names)
            QVERIFY2(name.startsWith("vw_", Qt::CaseInsensitive), qPrintable(name));
        QStringList sorted = names;
        std::sort(sorted.begin(), sorted.end());
        // A sorted copy equal to the original shows the list already arrives sorted, by QString's
        // case-sensitive ordering.
        QCOMPARE(names, sorted);
        QVERIFY(tables.isColHidden(tables.colIndex("tabid")));
        // Row 1 is the first view under the caption row, so start-up selects the first view.
        QCOMPARE(tables.row(), 1);

        const ui::Grid &data = *main.controls().gridData;
        QVERIFY(data.rows() > 1);
        // 101 is the caption row plus at most 100 data rows under the FIRST 100 limit.
        QVERIFY(data.rows() <= 101);
        // The row counter excludes the caption row.
        QCOMPARE(main.controls().txtRows->text(), QString::number(data.rows() - 1));
        QVERIFY(main.controls().txtTableInfo->toPlainText().startsWith("View: " + names.first()));
        QVERIFY(!main.xmlDictionary().documentElement().isNull());
        QVERIFY(session.dialogs().shown().isEmpty());
    }

    // The statement that reaches the server, the column order on screen and
    // the frozen block, by lock options.
    void statementAndColumns_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<bool>("lockAlias");
        QTest::addColumn<bool>("lockObjectId");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<int>("frozen");

        // The columns shared by the first three rows, after whichever columns are pinned.
        const QString userTemplateRest = "callhandlerobjectid, cosobjectid, description, "
                                         "displayname, isdefault, locationobjectid";
        // Both locks on: Alias then objectid lead the statement and form a frozen block of 2.
        QTest::newRow("alias and objectid pinned")
            << "vw_UserTemplate" << true << true
            << "SELECT FIRST 100 Alias, objectid, " + userTemplateRest + " FROM vw_usertemplate"
            << 2;
        // Only objectid is pinned; alias, now lower case, takes its alphabetical place among the
        // rest.
        QTest::newRow("alias lock off: objectid first, alias among the others")
            << "vw_UserTemplate" << false << true
            << "SELECT FIRST 100 objectid, alias, " + userTemplateRest + " FROM vw_usertemplate"
            << 1;
        // No pins: every column, objectid included, in name order.
        QTest::newRow("both locks off: name order, nothing frozen")
            << "vw_UserTemplate" << false << false
            << "SELECT FIRST 100 alias, callhandlerobjectid, cosobjectid, description, displayname, "
               "isdefault, locationobjectid, objectid FROM vw_usertemplate"
            << 0;
        // vw_Partition has no alias column, so the alias lock pins nothing and only objectid is
        // frozen.
        QTest::newRow("no alias column")
            << "vw_Partition" << true << true
            << "SELECT FIRST 100 objectid, description, locationobjectid, name FROM vw_partition"
            << 1;
    }
    void statementAndColumns()
    {
        QFETCH(QString, view);
        QFETCH(bool, lockAlias);
        QFETCH(bool, lockObjectId);
        QFETCH(QString, statement);
        QFETCH(int, frozen);
        // Lock settings are stored as the strings True and False.
        MainWindowSession session({}, {{"Config/LockAlias", lockAlias ? "True" : "False"},
                             {"Config/LockObjectID", lockObjectId ? "True" : "False"}});
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        QVERIFY(selectTable(main, view));
        QCOMPARE(dataStatement(main), statement);
        const ui::Grid &data = *main.controls().gridData;
        // Expected captions come from the statement: the text before " FROM " minus the limit
        // prefix, so "SELECT FIRST 100 objectid, description, locationobjectid, name FROM
        // vw_partition" gives "objectid, description, locationobjectid, name".
        const QString columns = statement.section(" FROM ", 0, 0).mid(QString("SELECT FIRST 100 ").size());
        // Compared in lower case because the statement spells Alias with a capital.
        QCOMPARE(captions(data).join(", ").toLower(), columns.toLower());
        QCOMPARE(data.frozenCols(), frozen);
        // The grid and the data view must agree on the frozen count.
        QCOMPARE(main.dataView().lockedColumnCount(), frozen);
    }

    void lockMenuAppliesAtOnce()
    {
        MainWindowSession session;
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        QVERIFY(selectTable(main, "vw_UserTemplate"));
        QCOMPARE(main.controls().gridData->frozenCols(), 2);
        // The menu unpins objectid with no Apply: the statement is rebuilt at once, objectid no
        // longer follows Alias, and the frozen block drops from 2 to 1.
        action(main, "mnuLockUniqueColumn")->trigger();
        QVERIFY(!action(main, "mnuLockUniqueColumn")->isChecked());
        QVERIFY(dataStatement(main).startsWith("SELECT FIRST 100 Alias, callhandlerobjectid, "));
        QCOMPARE(main.controls().gridData->frozenCols(), 1);
    }

    void allDataAndTop100()
    {
        MainWindowSession session;
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        QVERIFY(selectTable(main, "vw_User"));
        // vw_User holds more than 100 rows, so the limit shows exactly 100.
        QCOMPARE(main.controls().txtRows->text(), "100");
        action(main, "mnuShowDataAll")->trigger();
        QVERIFY(dataStatement(main).startsWith("SELECT Alias, objectid, "));
        QVERIFY(main.controls().txtRows->text().toInt() > 100);
        // Without the limit the counter still equals grid rows minus the caption row.
        QCOMPARE(main.controls().txtRows->text(),
                 QString::number(main.controls().gridData->rows() - 1));
        action(main, "mnuShowDataTop100")->trigger();
        QVERIFY(dataStatement(main).startsWith("SELECT FIRST 100 "));
        QCOMPARE(main.controls().txtRows->text(), "100");
    }

    void clauseTabsDecideWhatIsUsed()
    {
        MainWindowSession session;
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        QVERIFY(selectTable(main, "vw_Partition"));
        // The clause boxes are filled while their tabs are hidden.
        main.controls().txtWhere->setPlainText("1 = 0");
        main.controls().txtOrderBy->setPlainText("name desc");
        // Hidden tabs: the boxes' text is not used.
        action(main, "mnuLockAliasColumn")->trigger();
        QCOMPARE(dataStatement(main).section(" FROM ", 1), "vw_partition");
        // Rows come back even though "1 = 0" would match none, so the box text was not used.
        QVERIFY(main.controls().gridData->rows() > 1);

        action(main, "mnuShowWhereClause")->trigger();
        // Leading spaces and a CRLF ending, to show the statement uses a trimmed clause.
        main.controls().txtWhere->setPlainText("  1 = 0\r\n");
        main.controls().txtOrderBy->setPlainText("name desc");
        main.controls().cmdApply->click();
        QCOMPARE(dataStatement(main).section(" FROM ", 1),
                 "vw_partition WHERE 1 = 0 ORDER BY name desc");
        // One row is the caption row alone; the counter shows 0.
        QCOMPARE(main.controls().gridData->rows(), 1);
        QCOMPARE(main.controls().txtRows->text(), "0");
        // Apply keeps what the user typed.
        QCOMPARE(main.controls().txtWhere->toPlainText(), "  1 = 0\n");
        // Apply is disabled once what is in the boxes has been applied.
        QVERIFY(!main.controls().cmdApply->isEnabled());
    }

    void reselectingRunsNoQueryApplyDoes()
    {
        // The setting shows the WHERE tab from the start.
        MainWindowSession session({}, {{"Config/ShowWHEREClause", "True"}});
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        QVERIFY(selectTable(main, "vw_Location"));
        ui::Grid &data = *main.controls().gridData;
        // The recordset pointer identifies the query result now shown.
        const db::Recordset *shown = main.dataView().tableData();
        // A marker written straight into a cell survives only if the grid is not refilled.
        data.setText(1, 1, "marker");
        // Reselecting the same view in other case, then clicking the table grid, must neither
        // query again nor repaint.
        QVERIFY(selectTable(main, "VW_LOCATION"));
        emit main.controls().gridTables->click();
        QCOMPARE(main.dataView().tableData(), shown);
        QCOMPARE(data.text(1, 1), "marker");

        // The same clause again: Apply still runs the query.
        main.controls().txtWhere->setPlainText("");
        main.controls().cmdApply->click();
        QVERIFY(main.dataView().tableData() != shown);
        QVERIFY(data.text(1, 1) != "marker");
    }

    void refusedClauseGivesTwoMessagesAndAnEmptyGrid_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("orderBy");
        // One row fails in the WHERE clause, the other in ORDER BY.
        QTest::newRow("unknown column in WHERE") << "nosuchcolumn = 1" << "";
        QTest::newRow("broken ORDER BY") << "" << "name desc desc";
    }
    void refusedClauseGivesTwoMessagesAndAnEmptyGrid()
    {
        QFETCH(QString, where);
        QFETCH(QString, orderBy);
        MainWindowSession session({}, {{"Config/ShowWHEREClause", "True"}});
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        // What the user sees behind each box: neither the "please wait"
        // window nor the hourglass.
        QStringList waitStates;
        // The watcher runs as each dialog appears, recording splash and cursor state at that
        // moment.
        session.dialogs().setWatcher([&](const testing::ScriptedDialogs::Shown &) {
            waitStates << QStringLiteral("splash %1, pointer %2")
                              .arg(main.splash().isVisible() ? "shown" : "gone",
                                   QApplication::overrideCursor() ? "busy" : "normal");
        });
        QVERIFY(selectTable(main, "vw_Partition"));
        main.controls().txtWhere->setPlainText(where);
        main.controls().txtOrderBy->setPlainText(orderBy);
        main.controls().cmdApply->click();
        const QStringList messages = session.dialogs().messages();
        QCOMPARE(messages.size(), 2);
        // The prefix is 24 characters, so more than 25 means at least two characters of server
        // detail follow it.
        QVERIFY2(messages[0].startsWith("Badly formed SQL query: ") && messages[0].size() > 25,
                 qPrintable(messages[0]));
        QCOMPARE(messages[1], "Check the syntaxt of your WHERE and/or ORDER BY clause and try again");
        QCOMPARE(main.controls().gridData->rows(), 1);
        // One row with no columns: the grid is emptied, not left with the previous view's data.
        QCOMPARE(main.controls().gridData->cols(), 0);
        QCOMPARE(main.controls().txtRows->text(), "0");
        // Both messages appear after the wait window and the busy cursor are gone.
        QCOMPARE(waitStates, QStringList(2, "splash gone, pointer normal"));
        QVERIFY(!main.splash().isVisible());
        QVERIFY(!QApplication::overrideCursor());

        // Refresh runs the statement again, which the server refuses again;
        // clearing lets the view work again.
        session.dialogs().clear();
        action(main, "mnuRefresh")->trigger();
        QCOMPARE(session.dialogs().messages(), messages);
        QVERIFY(!QApplication::overrideCursor());
        main.controls().txtWhere->clear();
        main.controls().txtOrderBy->clear();
        main.controls().cmdApply->click();
        // With both boxes empty, Apply brings rows back.
        QVERIFY(main.controls().gridData->rows() > 1);
    }

    void headerClickSortsTheRowsShown()
    {
        MainWindowSession session;
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        main.show();
        // The window must be shown and exposed so caption rectangles and child widgets have real
        // geometry.
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QVERIFY(selectTable(main, "vw_User"));
        ui::Grid &data = *main.controls().gridData;
        const int frozen = data.frozenCols();
        QVERIFY(frozen >= 1);
        const QString statement = dataStatement(main);
        // Each data row is read as UTF-8 cells joined by "|", so a row can be compared whole.
        const auto wholeRows = [&data] {
            QStringList rows;
            std::vector<QByteArrayView> cells;
            for (int row = 1; row < data.rows(); ++row) {
                data.rowTextsUtf8(row, cells);
                QStringList texts;
                for (QByteArrayView cell : cells)
                    texts << QString::fromUtf8(cell);
                rows << texts.join(u'|');
            }
            return rows;
        };
        QStringList before = wholeRows();
        const int column = data.colIndex("DisplayName");
        QVERIFY(column >= frozen);
        // DisplayName lies beyond the frozen block, so the grid scrolls it in before its caption
        // can be clicked.
        data.setLeftCol(column);

        // The first click sorts ascending, the second descending.
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            QVERIFY(clickHeader(data, column));
            QCOMPARE(data.sortCol(), column);
            QCOMPARE(data.sortOrder(), order);
            for (int row = 2; row < data.rows(); ++row) {
                // Each adjacent pair is compared without case, from rows 1 and 2 onward.
                const int step = data.text(row - 1, column).compare(data.text(row, column),
                                                                    Qt::CaseInsensitive);
                QVERIFY2(order == Qt::AscendingOrder ? step <= 0 : step >= 0,
                         qPrintable(data.text(row, column)));
            }
            // The rows move whole, the pinned columns stay pinned, the statement stays.
            QStringList after = wholeRows();
            // Sorting both lists compares them as multisets: the same whole rows, only reordered.
            std::sort(before.begin(), before.end());
            std::sort(after.begin(), after.end());
            QCOMPARE(after, before);
            QCOMPARE(data.frozenCols(), frozen);
            // An unchanged statement shows the sort happened in the grid, with no new query.
            QCOMPARE(dataStatement(main), statement);
        }
        // A pinned column sorts too.
        QVERIFY(clickHeader(data, 0));
        QCOMPARE(data.sortCol(), 0);
        QCOMPARE(data.frozenCols(), frozen);

        // Rows read again come in the statement's order.
        action(main, "mnuRefresh")->trigger();
        // After Refresh, -1 means no grid sort is in force.
        QCOMPARE(data.sortCol(), -1);
        QVERIFY(session.dialogs().shown().isEmpty());
    }

    void refreshReadsTheRowsAgain()
    {
        MainWindowSession session;
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        QVERIFY(selectTable(main, "vw_Partition"));
        ui::Grid &data = *main.controls().gridData;
        const QString first = data.text(1, 1);
        data.setText(1, 1, "marker");
        // Refresh rereads the rows, replacing the marker with the stored value.
        action(main, "mnuRefresh")->trigger();
        QCOMPARE(data.text(1, 1), first);
        // vw_Partition has no alias column, so only objectid stays frozen.
        QCOMPARE(data.frozenCols(), 1);
        QVERIFY(session.dialogs().shown().isEmpty());
    }

    void tableAndColumnDescriptions()
    {
        MainWindowSession session;
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        QVERIFY(selectTable(main, "vw_Location"));
        QTextEdit *table = main.controls().txtTableInfo;
        const QString text = table->toPlainText();
        QVERIFY2(text.startsWith("View: vw_location\n\nDescription: "), qPrintable(text));
        // More than five characters beyond the label prove a description was found.
        QVERIFY(text.size() > QString("View: vw_location\n\nDescription: ").size() + 5);
        const QColor blue(0, 0, 255);
        const QColor black(0, 0, 0);
        QCOMPARE(colourAt(table, 0), blue);                       // "View:"
        QCOMPARE(colourAt(table, int(text.indexOf("vw_location"))), black);
        QCOMPARE(colourAt(table, int(text.indexOf("Description:"))), blue);
        // "Description:" is 12 characters and a space follows, so offset 14 is the second
        // character of the value, which is black.
        QCOMPARE(colourAt(table, int(text.indexOf("Description:")) + 14), black);

        // Selecting a column fills the column info box and scrolls the data grid to it.
        QVERIFY(selectColumn(main, "hostaddress"));
        QTextEdit *column = main.controls().txtColumnInfo;
        const QString columnText = column->toPlainText();
        QVERIFY2(columnText.startsWith("Column: hostaddress\n\n"), qPrintable(columnText));
        QVERIFY(columnText.contains("Datatype: "));
        QCOMPARE(colourAt(column, int(columnText.indexOf("Datatype:"))), blue);
        // The data grid scrolled to that column.
        const ui::Grid &data = *main.controls().gridData;
        // The leftmost visible data column's caption is the chosen column.
        QCOMPARE(data.text(0, data.leftCol()).toLower(), "hostaddress");
    }

    void objectIdRowStandsOutInTheColumnList()
    {
        MainWindowSession session;
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        QVERIFY(selectTable(main, "vw_Partition"));
        const ui::Grid &columns = *main.controls().gridColumns;
        // Row 0 of the column list holds captions, so checks start at row 1.
        for (int row = 1; row < columns.rows(); ++row) {
            const bool key = columns.text(row, 0).compare("objectid", Qt::CaseInsensitive) == 0;
            // Only the objectid row is bold and shaded.
            QCOMPARE(columns.isBold(row, 0), key);
            QCOMPARE(columns.isShaded(row, 0), key);
        }
    }

    void mixedCaseDictionary()
    {
        MainWindowSession session;
        // The dictionary is written before start() so the window loads this text.
        writeDirectoryDictionary(
            session,
            "<OrviaDataDictionary><Views><View Name=\"VW_Location\" Description=\"Where The "
            "Servers Stand\" Deprecated=\"1\"><Notes>Kept For Old Tools</Notes></View></Views>"
            "</OrviaDataDictionary>");
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        QVERIFY(selectTable(main, "vw_Location"));
        // The view matched despite different case; texts are shown lower-cased, and the deprecated
        // note follows the notes with no separator.
        QCOMPARE(main.controls().txtTableInfo->toPlainText(),
                 "View: vw_location\n\nDescription: where the servers stand\n\n"
                 "Notes: kept for old toolsDeprecated - no longer used.\n");
        QVERIFY(session.dialogs().shown().isEmpty());
    }

    void malformedDictionaryIsReportedAndBrowsingGoesOn()
    {
        MainWindowSession session;
        // Unclosed tags make the dictionary unreadable.
        writeDirectoryDictionary(session, "<OrviaDataDictionary><Tables><Table name=\"x\">");
        QVERIFY(session.start());
        // Exactly one message; start-up still succeeds.
        QCOMPARE(session.dialogs().messages(), QStringList{"XML problem at startup"});
        app::frmMain &main = session.main();
        QVERIFY(main.controls().gridTables->rows() > 1);
        QVERIFY(main.controls().gridData->rows() > 1);
        // Without a dictionary the description stays empty.
        QVERIFY(main.controls().txtTableInfo->toPlainText().endsWith("Description: "));
    }

    void exportMenusWriteTheDataGrid()
    {
        MainWindowSession session;
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        QVERIFY(selectTable(main, "vw_Partition"));
        const QString path = QDir(session.fixture().folder()).filePath("partitions.csv");
        // The next file dialog is answered with this path.
        session.dialogs().chooseFile(path);
        action(main, "mnuExportGridToCSVFile")->trigger();
        QVERIFY(session.dialogs().allAnswered());
        // The first dialog proposes the view name plus "_Export.CSV".
        QCOMPARE(session.dialogs().shown().first().text, "vw_partition_Export.CSV");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // trimmed drops any line-end character before comparing the header with the comma-joined
        // captions.
        QCOMPARE(lines.first().trimmed(), captions(*main.controls().gridData).join(',').toUtf8());
        // The caption line, one line per data row and the empty piece after the final newline
        // together match grid rows plus one.
        QCOMPARE(lines.size() - 1, main.controls().gridData->rows());
    }

    void missingVersionFolderIsCreated()
    {
        MainWindowSession session;
        QVERIFY(session.paths().seedDataDir());
        QDir folder(session.paths().dataDictionaryDir() + "/QTR90");
        // The version folder is removed after seeding so start-up must make it again.
        QVERIFY(folder.removeRecursively());
        QVERIFY(session.start());
        QVERIFY(folder.exists());
        // No file: no descriptions, no message.
        QVERIFY(session.dialogs().shown().isEmpty());
        // With no dictionary file the document is empty and nothing is reported.
        QVERIFY(session.main().xmlDictionary().documentElement().isNull());
    }
};

KASKEL_TEST(BrowsingTest)

#include "tst_browsing.moc"
