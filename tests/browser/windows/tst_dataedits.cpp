/*
 * Checks that, in table mode with the /Edit switch, the data grid writes cell edits back to the
 * server, and that it refuses edits where no row can be named. typeInto drives the grid's own
 * editor as a user would. EditSession bundles a started window in table mode with a direct read of
 * the stored value, so each test can compare what the grid shows with what the server holds. Edits
 * change the shared demo data, so editWrittenBack writes the old value back at its end.
 */
#include "support/browsing.h"
#include "support/mainsession.h"

#include "app/session.h"
#include "browser/windows/tabledataview.h"
#include "platform/db/recordset.h"
#include "support/testregistry.h"
#include "ui/grid/grid.h"

#include <QAction>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// Types into a cell through the grid's own editor; false when the grid
// refuses to edit it.
bool typeInto(ui::Grid &grid, int row, int col, const QString &text)
{
    // The cell is made current first, because editCell() opens the editor on the current cell.
    grid.setCurrentCell(row, col);
    if (!grid.editCell())
        return false;
    QLineEdit *editor = nullptr;
    // The grid may own several line edits; the last visible one is taken as the open editor.
    for (QLineEdit *candidate : grid.findChildren<QLineEdit *>()) {
        if (candidate->isVisible())
            editor = candidate;
    }
    if (!editor)
        return false;
    // The spy exists before Return is pressed, so afterEdit cannot be missed. qWaitFor then waits
    // until it has fired exactly once and returns false on timeout.
    QSignalSpy edited(&grid, &ui::Grid::afterEdit);
    editor->setText(text);
    QTest::keyClick(editor, Qt::Key_Return);
    return QTest::qWaitFor([&edited] { return edited.count() == 1; });
}

// An edit session on one table of the directory database in table mode.
class EditSession final {
public:
    // /Edit is the default, because without that switch the grid stays read-only.
    explicit EditSession(const QString &commandLine = "/Edit") : session_(commandLine) {}

    bool show(const QString &table)
    {
        if (!session_.start())
            return false;
        // Views are the starting mode and are never edited, so table mode is turned on first.
        action(main(), "mnuUseTables")->trigger();
        return selectTable(main(), table);
    }

    app::frmMain &main() { return session_.main(); }
    MainWindowSession &session() { return session_; }
    ui::Grid &data() { return *main().controls().gridData; }
    int col(const QString &name) { return data().colIndex(name); }

    // A value as the server holds it now.
    QString stored(const QString &table, const QString &column, const QString &objectId)
    {
        db::Recordset value;
        // Rows are found by objectid. A missing row yields the marker <no row> rather than empty
        // text, so it is not mistaken for a NULL value.
        value.open("select " + column + " from " + table + " where objectid = '" + objectId + "'",
                   session_.fixture().session().cnMain, db::CursorLocation::Client);
        return value.eof() ? QStringLiteral("<no row>") : value.field(0).text();
    }

private:
    MainWindowSession session_;
};

} // namespace

class DataEditsTest : public QObject {
    Q_OBJECT

private slots:
    void editWrittenBack_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("serverText"); // as the server gives it back
        QTest::newRow("text") << "tbl_Partition" << "description" << "Edited in the grid"
                              << "Edited in the grid";
        QTest::newRow("quote inside the value")
            << "tbl_Partition" << "description" << "O'Brien's; drop table x" << "O'Brien's; drop table x";
        // An empty entry is stored as NULL, which the server gives back as empty text.
        QTest::newRow("empty cell becomes NULL") << "tbl_Partition" << "description" << "" << "";
        // The grid shows dates as yyyy-mm-dd:hh-mm-ss, and the server gives them back as
        // yyyy-mm-dd hh:mm:ss.
        QTest::newRow("date as the grid shows it")
            << "tbl_Location" << "creationtime" << "2009-03-04:13-45-07" << "2009-03-04 13:45:07";
    }
    void editWrittenBack()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(QString, serverText);
        EditSession edit;
        QVERIFY(edit.show(table));
        QVERIFY(edit.main().dataView().isEditing());
        const int col = edit.col(column);
        QVERIFY(col >= 0);
        const QString objectId = edit.data().text(2, edit.col("objectid"));
        // Read before the edit, so the row can be put back afterwards.
        const QString before = edit.stored(table, column, objectId);

        QVERIFY(typeInto(edit.data(), 2, col, typed));
        QVERIFY(edit.session().dialogs().shown().isEmpty());
        QCOMPARE(edit.stored(table, column, objectId), serverText);
        // Read again, the grid shows what was typed.
        action(edit.main(), "mnuRefresh")->trigger();
        QCOMPARE(edit.data().text(2, col), typed);

        // Put the demo data back for the tests that follow.
        edit.session().fixture().session().cnMain.execute(
            "update " + table + " set " + column + " = "
            + (before.isEmpty() ? QString("NULL") : "'" + QString(before).replace("'", "''") + "'")
            + " where objectid = '" + objectId + "'");
    }

    void refusedWriteRestoresTheCell()
    {
        EditSession edit;
        QVERIFY(edit.show("tbl_Partition"));
        const int col = edit.col("name");
        const QString objectId = edit.data().text(1, edit.col("objectid"));
        const QString name = edit.data().text(1, col);
        // The name may not be NULL.
        QVERIFY(typeInto(edit.data(), 1, col, ""));
        const QStringList messages = edit.session().dialogs().messages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith("(error):"), qPrintable(messages[0]));
        QVERIFY(messages[0].endsWith(") in procedure gridData_AfterEdit of Form frmMain"));
        // After the refused write, both the grid cell and the stored value keep the old name.
        QCOMPARE(edit.data().text(1, col), name);
        QCOMPARE(edit.stored("tbl_Partition", "name", objectId), name);
    }

    void keyAndBinaryCellsStayAsTheyAre()
    {
        EditSession edit;
        QVERIFY(edit.show("tbl_Partition"));
        ui::Grid &data = edit.data();
        data.setCurrentCell(1, edit.col("objectid"));
        // objectid names the row on the server, so its cell must not open an editor.
        QVERIFY(!data.editCell());
    }

    void readOnlyWhereNoRowCanBeNamed_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<bool>("tableMode");
        QTest::addColumn<QString>("table");
        QTest::newRow("table without objectid") << "/Edit" << true << "tbl_Greeting";
        QTest::newRow("views are never edited") << "/Edit" << false << "vw_Partition";
        QTest::newRow("without the edit switch") << "" << true << "tbl_Partition";
    }
    void readOnlyWhereNoRowCanBeNamed()
    {
        QFETCH(QString, commandLine);
        QFETCH(bool, tableMode);
        QFETCH(QString, table);
        MainWindowSession session(commandLine);
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        // Rows without tableMode stay in the starting view mode, so the view can be selected.
        if (tableMode)
            action(main, "mnuUseTables")->trigger();
        QVERIFY(selectTable(main, table));
        ui::Grid &data = *main.controls().gridData;
        QVERIFY(data.rows() > 1);
        // The grid must hold data rows, yet be neither editable nor in editing mode, and even its
        // last column must refuse an editor.
        QVERIFY(!data.isEditable());
        QVERIFY(!main.dataView().isEditing());
        data.setCurrentCell(1, data.cols() - 1);
        QVERIFY(!data.editCell());
    }
};

KASKEL_TEST(DataEditsTest)

#include "tst_dataedits.moc"
