/*
 * Tests sticky WHERE and ORDER BY clauses. A clause applied with its stick box ticked is saved as
 * a text file named by database prefix and table, then loaded back, box ticked, when that table is
 * shown again. The tests drive the window and check or plant the files through a StickyClauseFiles
 * built on the session's folders. Its save and load take kind, prefix and table, and load gives an
 * empty optional when nothing is kept. Most sessions start with the clause tabs shown, since only
 * then are kept clauses loaded.
 */
#include "support/browsing.h"
#include "support/mainsession.h"

#include "browser/stickyclauses.h"
#include "support/testregistry.h"
#include "ui/grid/grid.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using browser::ClauseKind;

namespace {

// Shows the clause tabs at start-up; without it no kept clause is loaded.
const QList<QPair<QString, QString>> clausesShown{{"Config/ShowWHEREClause", "True"}};

QString fileText(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file yields a null string, so the comparison fails rather than the
    // test stopping.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

browser::StickyClauseFiles clauseFiles(const MainWindowSession &session)
{
    // Built on the same folders as the window, so tests can plant and inspect its files.
    return {session.paths().whereFilesDir(), session.paths().orderByFilesDir()};
}

// The first table of the current list, as the table grid spells it.
QString firstTable(app::frmMain &main)
{
    return main.controls().gridTables->text(1, 0);
}

} // namespace

class ClauseFilesTest : public QObject {
    Q_OBJECT

private slots:
    void keptPerDatabase()
    {
        MainWindowSession session({}, clausesShown);
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        const app::MainControls &c = main.controls();
        chooseDatabase(main, "OrviaMbxDb2");
        const QString table = firstTable(main);
        c.txtWhere->setPlainText("1 = 1");
        // Ticking before Apply makes Apply also save the clause.
        c.chkStickWhere->click();
        QVERIFY(c.chkStickWhere->isChecked());
        c.cmdApply->click();
        // The file name is the database prefix, an underscore, the table and ".TXT"; it holds the
        // clause with no line break.
        const QString file = session.paths().whereFilesDir() + "/OrviaMbxDB2_" + table + ".TXT";
        QCOMPARE(fileText(file), "1 = 1");
        QVERIFY(dataStatement(main).endsWith(" WHERE 1 = 1"));

        // The same table in the next store has no clause.
        chooseDatabase(main, "OrviaMbxDb3");
        QCOMPARE(firstTable(main), table);
        QVERIFY(c.txtWhere->toPlainText().isEmpty());
        QVERIFY(!c.chkStickWhere->isChecked());
        QVERIFY(!dataStatement(main).contains(" WHERE "));

        // Returning reloads the clause, ticks the box and runs the statement with it; Apply stays
        // disabled as nothing is pending.
        chooseDatabase(main, "OrviaMbxDb2");
        QCOMPARE(c.txtWhere->toPlainText(), "1 = 1");
        QVERIFY(c.chkStickWhere->isChecked());
        QVERIFY(!c.cmdApply->isEnabled());
        QVERIFY(dataStatement(main).endsWith(" WHERE 1 = 1"));
        QVERIFY(session.dialogs().shown().isEmpty());
    }

    void stickyBoxNeedsAClause_data()
    {
        QTest::addColumn<bool>("orderBy");
        QTest::addColumn<QString>("message");
        QTest::newRow("WHERE") << false << "You must apply a WHERE clause before you can make it sticky";
        QTest::newRow("ORDER BY")
            << true << "You must apply an ORDER BY clause before you can make it sticky";
    }
    void stickyBoxNeedsAClause()
    {
        QFETCH(bool, orderBy);
        QFETCH(QString, message);
        MainWindowSession session({}, clausesShown);
        QVERIFY(session.start());
        const app::MainControls &c = session.main().controls();
        QCheckBox *sticky = orderBy ? c.chkStickOrderBy : c.chkStickWhere;
        (orderBy ? c.txtOrderBy : c.txtWhere)->setPlainText("  \n");
        sticky->click();
        // Ticking is refused with one message and the box stays unticked.
        QCOMPARE(session.dialogs().messages(), QStringList{message});
        QVERIFY(!sticky->isChecked());
    }

    void optionOffLoadsNothing()
    {
        MainWindowSession session;
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        const app::MainControls &c = main.controls();
        // Clauses are planted for vw_location while the tabs are hidden.
        QVERIFY(clauseFiles(session).save(ClauseKind::Where, "OrviaDirDB_", "vw_location",
                                          "locationtype = 1"));
        QVERIFY(clauseFiles(session).save(ClauseKind::OrderBy, "OrviaDirDB_", "vw_location",
                                          "displayname"));
        QVERIFY(selectTable(main, "vw_location"));
        QVERIFY(c.txtWhere->toPlainText().isEmpty());
        QVERIFY(c.txtOrderBy->toPlainText().isEmpty());
        // With the tabs hidden nothing is loaded or used.
        QVERIFY(!dataStatement(main).contains(" WHERE "));

        // Once the tab is shown, leaving and reselecting the table loads both clauses and ticks
        // both boxes.
        action(main, "mnuShowWhereClause")->trigger();
        QVERIFY(selectTable(main, "vw_partition"));
        QVERIFY(selectTable(main, "vw_location"));
        QCOMPARE(c.txtWhere->toPlainText(), "locationtype = 1");
        QCOMPARE(c.txtOrderBy->toPlainText(), "displayname");
        QVERIFY(c.chkStickWhere->isChecked() && c.chkStickOrderBy->isChecked());
        // WHERE comes before ORDER BY in the statement.
        QVERIFY(dataStatement(main).endsWith(" WHERE locationtype = 1 ORDER BY displayname"));
    }

    void applyUncheckedOrClearRemovesTheFile()
    {
        MainWindowSession session({}, clausesShown);
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        const app::MainControls &c = main.controls();
        const browser::StickyClauseFiles files = clauseFiles(session);
        QVERIFY(files.save(ClauseKind::Where, "OrviaDirDB_", "vw_location", "locationtype = 1"));
        QVERIFY(files.save(ClauseKind::OrderBy, "OrviaDirDB_", "vw_location", "displayname"));
        QVERIFY(selectTable(main, "vw_location"));
        const int rows = c.gridData->rows();

        // Unticked and applied: the file goes, the clause is still used this once.
        c.chkStickOrderBy->click();
        QVERIFY(c.cmdApplyOrderBy->isEnabled());
        c.cmdApplyOrderBy->click();
        QVERIFY(!files.load(ClauseKind::OrderBy, "OrviaDirDB_", "vw_location"));
        // The file is gone, yet the clause is still used for this run.
        QVERIFY(dataStatement(main).endsWith(" ORDER BY displayname"));

        // Clear: box and file emptied, rows kept until the user applies.
        c.cmdClear->click();
        QVERIFY(!files.load(ClauseKind::Where, "OrviaDirDB_", "vw_location"));
        QVERIFY(c.txtWhere->toPlainText().isEmpty());
        QVERIFY(!c.chkStickWhere->isChecked());
        QVERIFY(c.cmdApply->isEnabled());
        QCOMPARE(c.gridData->rows(), rows);

        // The ORDER BY tab's Clear works the same way.
        QVERIFY(files.save(ClauseKind::OrderBy, "OrviaDirDB_", "vw_location", "displayname"));
        c.cmdClearOrderby->click();
        QVERIFY(!files.load(ClauseKind::OrderBy, "OrviaDirDB_", "vw_location"));
        QVERIFY(c.txtOrderBy->toPlainText().isEmpty());
        QVERIFY(session.dialogs().shown().isEmpty());
    }

    void stickyBoxShowsWhetherAClauseIsKept()
    {
        MainWindowSession session({}, clausesShown);
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        const app::MainControls &c = main.controls();
        const browser::StickyClauseFiles files = clauseFiles(session);
        QVERIFY(selectTable(main, "vw_location"));

        // Applied without the tick: used, not kept, and not shown as kept.
        c.txtWhere->setPlainText("locationtype = 1");
        c.cmdApply->click();
        QVERIFY(dataStatement(main).endsWith(" WHERE locationtype = 1"));
        QVERIFY(!c.chkStickWhere->isChecked());
        QVERIFY(!files.load(ClauseKind::Where, "OrviaDirDB_", "vw_location"));

        // Ticking and applying again saves the same clause.
        c.chkStickWhere->click();
        c.cmdApply->click();
        QVERIFY(c.chkStickWhere->isChecked());
        QCOMPARE(files.load(ClauseKind::Where, "OrviaDirDB_", "vw_location"),
                 std::optional<QString>("locationtype = 1"));

        // Leaving the table unticks the box; returning loads the clause and ticks it again.
        QVERIFY(selectTable(main, "vw_partition"));
        QVERIFY(!c.chkStickWhere->isChecked());
        QVERIFY(selectTable(main, "vw_location"));
        QVERIFY(c.chkStickWhere->isChecked());
        QCOMPARE(c.txtWhere->toPlainText(), "locationtype = 1");
        QVERIFY(session.dialogs().shown().isEmpty());
    }

    void refusedClauseIsNotKept_data()
    {
        QTest::addColumn<bool>("orderBy");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("refused");
        QTest::newRow("WHERE, none kept before") << false << "" << "nosuchcolumn = 1";
        QTest::newRow("WHERE, one kept before") << false << "locationtype = 1" << "nosuchcolumn = 1";
        QTest::newRow("ORDER BY, one kept before") << true << "displayname" << "displayname desc desc";
    }
    void refusedClauseIsNotKept()
    {
        QFETCH(bool, orderBy);
        QFETCH(QString, kept);
        QFETCH(QString, refused);
        MainWindowSession session({}, clausesShown);
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        const app::MainControls &c = main.controls();
        const ClauseKind kind = orderBy ? ClauseKind::OrderBy : ClauseKind::Where;
        QPlainTextEdit *box = orderBy ? c.txtOrderBy : c.txtWhere;
        QCheckBox *sticky = orderBy ? c.chkStickOrderBy : c.chkStickWhere;
        QPushButton *apply = orderBy ? c.cmdApplyOrderBy : c.cmdApply;
        const browser::StickyClauseFiles files = clauseFiles(session);
        // A clause is planted only in rows that name one.
        if (!kept.isEmpty())
            QVERIFY(files.save(kind, "OrviaDirDB_", "vw_location", kept));
        QVERIFY(selectTable(main, "vw_location"));
        // The box starts ticked only when a clause was kept.
        QCOMPARE(sticky->isChecked(), !kept.isEmpty());

        box->setPlainText(refused);
        // Ticked so the refused clause would be saved if the server accepted it.
        if (!sticky->isChecked())
            sticky->click();
        apply->click();
        // The server error and the syntax hint.
        QCOMPARE(session.dialogs().messages().size(), 2);
        // The file keeps the earlier clause, or stays absent when none was kept.
        QCOMPARE(files.load(kind, "OrviaDirDB_", "vw_location").value_or(QString()), kept);
        QCOMPARE(sticky->isChecked(), !kept.isEmpty());

        // Shown again, as after a restart: the table opens.
        session.dialogs().clear();
        QVERIFY(selectTable(main, "vw_partition"));
        QVERIFY(selectTable(main, "vw_location"));
        QCOMPARE(box->toPlainText(), kept);
        QVERIFY(c.gridData->rows() > 1);
        QVERIFY(session.dialogs().shown().isEmpty());
    }

    void systemDatabaseHasNoClauseFiles()
    {
        // The command line lists the system database alongside the others.
        MainWindowSession session("/ShowSysTables", clausesShown);
        QVERIFY(session.start());
        app::frmMain &main = session.main();
        chooseDatabase(main, "dbSysMaster");
        // Choosing it gives one message per clause kind, WHERE first.
        QCOMPARE(session.dialogs().messages(),
                 (QStringList{browser::invalidDatabaseSelectionMessage(ClauseKind::Where),
                              browser::invalidDatabaseSelectionMessage(ClauseKind::OrderBy)}));
        QCOMPARE(session.dialogs().messages().first(),
                 "Invalid database selection configuration in strGetWhereClausefileName.");
        // The data grid still fills despite the messages.
        QVERIFY(main.controls().gridData->rows() > 1);
    }
};

KASKEL_TEST(ClauseFilesTest)

#include "tst_clausefiles.moc"
