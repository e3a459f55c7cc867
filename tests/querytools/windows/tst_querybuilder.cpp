/*
 * GUI tests of the query builder window, run inside one MainWindowSession for the whole test case.
 * The session supplies the main window, a registry fixture, settings and scripted dialogs.
 * initTestCase starts the session and attaches the program's real menu wiring. init clears the
 * history and any queued dialog answers, and cleanup closes the window, waits until it is deleted
 * and checks that every queued answer was used. Each test opens the window through its menu item
 * and, where it runs SQL, waits for isRunning to clear. It then checks the editor, the grid, the
 * popups, the favorites menu, the registry and the settings.
 */
#include "support/mainsession.h"
#include "support/testregistry.h"

#include "app/windows/features.h"
#include "platform/registry/registryapi.h"
#include "querytools/querystore.h"
#include "querytools/windows/frmmanagefavorites.h"
#include "querytools/windows/frmquerybuilder.h"
#include "ui/actions/actionregistry.h"
#include "ui/editor/sqleditor.h"
#include "ui/grid/grid.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

using registry::RootKey;

// Joining the column catalogue to itself four times runs long enough that there is time to cancel
// it.
const QString longStatement = QStringLiteral(
    "select count(*) from syscolumns a, syscolumns b, syscolumns c, syscolumns d");

class QueryBuilderTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensOnceWithItsDatabase();
    void outcomeOfAStatement_data();
    void outcomeOfAStatement();
    void cancelStopsALongStatement();
    void historyPopupRecallsNewestFirst();
    void addFavoriteChecksNames_data();
    void addFavoriteChecksNames();
    void overwriteKeepsStoredCase();
    void recallSwitchesDatabaseNotLists();
    void manageWithoutFavorites();
    void managerDeletesAndRenames();
    void tableListInsertsAtCaret();
    void dotAfterTableShowsItsColumns();
    void closeKeepsPlaceAndGridFollowsWindow();
    void minimisedCloseKeepsStoredPlace();
    void gridExportsWriteCsv_data();
    void gridExportsWriteCsv();

private:
    querytools::frmQueryBuilder &open();
    // Both helpers find children by object name and dereference the result without checking it, so
    // they need an open window.
    ui::SqlEditor &editor() { return *window_->findChild<ui::SqlEditor *>(QStringLiteral("CodeMaxSQL")); }
    ui::Grid &grid() { return *window_->findChild<ui::Grid *>(QStringLiteral("gridSQL")); }
    // Runs the editor text and waits for the statement to end.
    void run(const QString &sql);
    // These are the raw history values under queriesKey, oldest first, as the first() check on a
    // saved statement relies on.
    QList<registry::NamedValue> history()
    {
        return session_->fixture().registry().EnumKeyValues(RootKey::LocalMachine, querytools::queriesKey);
    }
    QList<QAction *> favoriteItems();

    // The session outlives every test. The QPointer becomes null once the window is deleted, which
    // is what cleanup waits for.
    std::unique_ptr<MainWindowSession> session_;
    ui::ActionRegistry actions_;
    QPointer<querytools::frmQueryBuilder> window_;
};

void QueryBuilderTest::initTestCase()
{
    session_ = std::make_unique<MainWindowSession>();
    // Every later test needs a running main window, so the case stops here if start fails.
    QVERIFY(session_->start());
    // The program's own wiring of the menu item.
    app::registerFeatures(actions_, session_->featureContext());
    actions_.attach(session_->main());
}

void QueryBuilderTest::init()
{
    // Before each test the whole queriesKey tree is removed, so the history counts start at zero.
    session_->fixture().registry().DeleteKeyTree(RootKey::LocalMachine, querytools::queriesKey);
    session_->dialogs().clear();
}

void QueryBuilderTest::cleanup()
{
    // The window may already be gone, for example when a test closed it.
    if (window_)
        window_->close();
    // Gone before the next test opens its own.
    QTRY_VERIFY(window_.isNull());
    // Any queued answer left unused means a dialog the test expected never came.
    QVERIFY(session_->dialogs().allAnswered());
}

querytools::frmQueryBuilder &QueryBuilderTest::open()
{
    QAction *item = action(session_->main(), QStringLiteral("mnuQueryBuilder"));
    item->trigger();
    // The first matching child is taken, which is enough because a second trigger does not open
    // another window.
    window_ = session_->main().findChild<querytools::frmQueryBuilder *>();
    return *window_;
}

void QueryBuilderTest::run(const QString &sql)
{
    editor().setText(sql);
    // Execution returns at once. The loop then polls isRunning for up to 30 seconds.
    window_->cmdExecute_Click();
    QTRY_VERIFY_WITH_TIMEOUT(!window_->isRunning(), 30000);
}

QList<QAction *> QueryBuilderTest::favoriteItems()
{
    QList<QAction *> items = window_->findChild<QMenu *>(QStringLiteral("mnuFavoritesHeader"))->actions();
    // The first three menu actions are skipped, leaving the favorite entries.
    return items.mid(3);
}

void QueryBuilderTest::opensOnceWithItsDatabase()
{
    querytools::frmQueryBuilder &window = open();
    QVERIFY(window.isVisible());
    // The title carries the host and the current database.
    QCOMPARE(window.windowTitle(), QStringLiteral("Query Builder - demo-host - DB=orviadirdb"));
    // Opening the window creates the favorites key but stores no history.
    QVERIFY(session_->fixture().registry().KeyExists(RootKey::LocalMachine, querytools::favoritesKey));
    QVERIFY(history().isEmpty());

    // Triggering the menu again does not add a second window.
    action(session_->main(), QStringLiteral("mnuQueryBuilder"))->trigger();
    QCOMPARE(session_->main().findChildren<querytools::frmQueryBuilder *>().size(), 1);

    window.cmdPreviousQueries_Click();
    auto *popup = window.findChild<QMenu *>(QStringLiteral("mnuPreviousQueriesPopup"));
    // With no history the popup holds one placeholder action.
    QCOMPARE(popup->actions().size(), 1);
    QCOMPARE(popup->actions().first()->text(), QStringLiteral("No previous queries stored"));
    popup->close();
}

void QueryBuilderTest::outcomeOfAStatement_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("message"); // empty: rows in the grid
    QTest::addColumn<int>("historyEntries");
    QTest::addColumn<QString>("firstCell");

    // A select adds one history entry even when it returns no rows.
    QTest::newRow("select with rows") << "select tabname from systables where tabname = 'systables'" << QString()
                                      << 1 << "systables";
    QTest::newRow("select without rows enters history") << "select tabname from systables where 1 = 0"
                                                        << QString() << 1 << QString();
    // Updates and deletes report their count, here 0, and do not enter the history.
    QTest::newRow("update in lower case") << "update tbl_Location set DisplayName = DisplayName where 1 = 0"
                                          << "Records affected on update=0" << 0 << QString();
    QTest::newRow("delete reports its count") << "DELETE FROM tbl_Location WHERE 1 = 0"
                                              << "Records affected on update=0" << 0 << QString();
    // Four characters are refused with a message of their own. The data table shows five blanks
    // are passed on and rejected there.
    QTest::newRow("four characters") << "sel " << "Invalid SQL query" << 0 << QString();
    QTest::newRow("five blanks reach the server") << "     " << "Invalid SQL entry:\r\n" << 0 << QString();
    QTest::newRow("refused statement") << "select * from tbl_NoSuchTable" << "Invalid SQL entry:\r\n" << 0
                                       << QString();
    QTest::newRow("non-ASCII text") << "select 'Ærø ñ' from systables where tabname = 'systables'" << QString()
                                    << 1 << "Ærø ñ";
}

void QueryBuilderTest::outcomeOfAStatement()
{
    QFETCH(QString, sql);
    QFETCH(QString, message);
    QFETCH(int, historyEntries);
    QFETCH(QString, firstCell);
    open();
    run(sql);
    const QStringList shown = session_->dialogs().messages();
    // An empty expected message means rows go to the grid. Row 0 holds the headers, so rows() is 1
    // with no data and 2 with one row.
    if (message.isEmpty()) {
        QCOMPARE(shown, QStringList());
        QVERIFY(grid().cols() >= 1);
        QCOMPARE(grid().text(1, 0), firstCell);
        QCOMPARE(grid().rows(), firstCell.isEmpty() ? 1 : 2);
    } else {
        QCOMPARE(shown.size(), 1);
        // The message only has to start with the expected text. When that text ends in a line
        // break, further text must follow it.
        QVERIFY2(shown.first().startsWith(message), qPrintable(shown.first()));
        if (message.endsWith(QLatin1Char('\n')))
            QVERIFY(shown.first().size() > message.size()); // the driver's own text follows
        // The shown error must not contain a "PWD=" part.
        QVERIFY(!shown.first().contains(QStringLiteral("PWD=")));
    }
    QCOMPARE(history().size(), historyEntries);
    if (historyEntries > 0)
        QCOMPARE(history().first().data.toString(), sql);
}

void QueryBuilderTest::cancelStopsALongStatement()
{
    open();
    editor().setText(longStatement);
    window_->cmdExecute_Click();
    // The statement runs without blocking, so the window is still running here and Cancel is
    // enabled.
    QVERIFY(window_->isRunning());
    auto *cancel = window_->findChild<QPushButton *>(QStringLiteral("cmdCancel"));
    QVERIFY(cancel->isEnabled());
    // The 300 ms wait lets the statement start before Cancel is clicked.
    QTest::qWait(300);
    QTest::mouseClick(cancel, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!window_->isRunning(), 5000);
    QVERIFY(session_->dialogs().messages().isEmpty());
    // A cancelled statement only changes the status text. It shows no dialog and adds no history.
    QVERIFY(window_->findChild<QLabel *>(QStringLiteral("lblStatus"))->text().contains(QStringLiteral("cancelled")));
    QVERIFY(history().isEmpty());

    // Closed while running, the window hides at once and goes when the statement has stopped.
    editor().setText(longStatement);
    window_->cmdExecute_Click();
    QVERIFY(window_->isRunning());
    window_->close();
    QVERIFY(window_ && !window_->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(window_.isNull(), 5000);
    QVERIFY(session_->dialogs().messages().isEmpty());
    // window_ is null by now, so open() takes the new window.
    open();

    // The window is usable at once.
    run(QStringLiteral("select tabname from systables where tabname = 'systables'"));
    QCOMPARE(grid().text(1, 0), QStringLiteral("systables"));
}

void QueryBuilderTest::historyPopupRecallsNewestFirst()
{
    open();
    // The CR/LF stays in the stored text, while the popup caption shows a blank in its place.
    run(QStringLiteral("select tabname\r\nfrom systables where 1 = 0"));
    // Names are only precise to the second, so a second run within the same second would replace
    // the first entry.
    QTest::qWait(1100); // one entry per second
    run(QStringLiteral("select tabid from systables where 1 = 0"));
    window_->cmdPreviousQueries_Click();
    auto *popup = window_->findChild<QMenu *>(QStringLiteral("mnuPreviousQueriesPopup"));
    const QList<QAction *> items = popup->actions();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0)->text(), QStringLiteral("select tabid from systables where 1 = 0"));
    QCOMPARE(items.at(1)->text(), QStringLiteral("select tabname from systables where 1 = 0"));
    popup->close();

    editor().setText(QStringLiteral("something else"));
    // Choosing an entry puts its full stored text, line break included, back into the editor.
    items.at(1)->trigger();
    QCOMPARE(editor().text(), QStringLiteral("select tabname\r\nfrom systables where 1 = 0"));
}

void QueryBuilderTest::addFavoriteChecksNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("80 characters") << QString(80, QLatin1Char('a')) << QString();
    QTest::newRow("81 characters") << QString(81, QLatin1Char('a')) << "Favorite name must be 80 characers or less";
    QTest::newRow("backslash") << "mine\\yours" << "A favorite name cannot hold a backslash or a control character";
    QTest::newRow("control character") << "mine\tyours"
                                       << "A favorite name cannot hold a backslash or a control character";
}

void QueryBuilderTest::addFavoriteChecksNames()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    open();
    // With an empty editor AddFavorite refuses before asking for a name, so the queued input is
    // still there for the next call.
    editor().setText(QString());
    window_->AddFavorite();
    QCOMPARE(session_->dialogs().messages(), QStringList{QStringLiteral("No query to save")});
    session_->dialogs().clear();

    editor().setText(QStringLiteral("select 1 from systables"));
    // The queued text is what the name prompt returns inside AddFavorite.
    session_->dialogs().answerInput(name);
    window_->AddFavorite();
    if (message.isEmpty()) {
        QCOMPARE(session_->dialogs().messages(), QStringList());
        QCOMPARE(favoriteItems().size(), 1);
        QCOMPARE(favoriteItems().first()->text(), name);
    } else {
        QCOMPARE(session_->dialogs().messages(), QStringList{message});
        QVERIFY(favoriteItems().isEmpty());
    }
}

void QueryBuilderTest::overwriteKeepsStoredCase()
{
    open();
    editor().setText(QStringLiteral("select 1 from systables"));
    session_->dialogs().answerInput(QStringLiteral("My Tables"));
    window_->AddFavorite();
    editor().setText(QStringLiteral("select 2 from systables"));
    session_->dialogs().answerInput(QStringLiteral("MY TABLES"));
    // The yes answer is consumed by the overwrite question that a name taken in another case
    // brings up.
    session_->dialogs().answerYes();
    window_->AddFavorite();
    QCOMPARE(session_->dialogs().texts().last(), QStringLiteral("That favorite name is already used - overwrite it?"));
    QCOMPARE(favoriteItems().size(), 1);
    // The menu keeps the first spelling, while the query under it is replaced.
    QCOMPARE(favoriteItems().first()->text(), QStringLiteral("My Tables"));
    QCOMPARE(window_->strGetFavorite(QStringLiteral("my tables")), QStringLiteral("select 2 from systables"));
}

void QueryBuilderTest::recallSwitchesDatabaseNotLists()
{
    open();
    // The table list comes from the database the window opened with.
    const QStringList tablesBefore = window_->memberLists().tables();
    QVERIFY(tablesBefore.contains(QStringLiteral("vw_Location"), Qt::CaseInsensitive));
    registry::RegistryAPI &store = session_->fixture().registry();
    // The favorite is written directly as a subkey of favoritesKey with Query and DBName values.
    const QString key = querytools::favoritesKey + QStringLiteral("\\Reports");
    store.CreateKey(RootKey::LocalMachine, key);
    store.SetKeyValue(RootKey::LocalMachine, key, QStringLiteral("Query"), registry::ValueType::String,
                      QStringLiteral("select 3 from systables"));
    store.SetKeyValue(RootKey::LocalMachine, key, QStringLiteral("DBName"), registry::ValueType::String,
                      QStringLiteral("orviarptdb"));
    // LoadFavorites rebuilds the menu from the store.
    window_->LoadFavorites();
    QCOMPARE(favoriteItems().size(), 1);
    favoriteItems().first()->trigger();
    QCOMPARE(editor().text(), QStringLiteral("select 3 from systables"));
    // Recalling the favorite switches the window to its database but leaves the table list as it
    // was.
    QCOMPARE(window_->databaseName(), QStringLiteral("orviarptdb"));
    QVERIFY(window_->windowTitle().endsWith(QStringLiteral("DB=orviarptdb")));
    QCOMPARE(window_->memberLists().tables(), tablesBefore);

    // Gone meanwhile: the message, then an empty editor.
    store.DeleteKeyTree(RootKey::LocalMachine, key);
    // The menu entry is still there after the key is deleted, so triggering it shows the message
    // and clears the editor.
    favoriteItems().first()->trigger();
    QCOMPARE(session_->dialogs().messages(), QStringList{QStringLiteral("Favorite entry not found in registry")});
    QCOMPARE(editor().text(), QString());
}

void QueryBuilderTest::manageWithoutFavorites()
{
    open();
    window_->ManageFavorites();
    QCOMPARE(session_->dialogs().messages(), QStringList{QStringLiteral("No favorites to manage")});
}

void QueryBuilderTest::managerDeletesAndRenames()
{
    open();
    for (const char *name : {"alpha", "beta"}) {
        editor().setText(QStringLiteral("select '%1' from systables").arg(QLatin1String(name)));
        session_->dialogs().answerInput(QString::fromLatin1(name));
        window_->AddFavorite();
    }
    // The manager is built directly over the same dialogs and registry. It selects and previews
    // its first name.
    querytools::frmManageFavorites manager(*window_, session_->dialogs(), session_->fixture().registry());
    auto *names = manager.findChild<QListWidget *>(QStringLiteral("listQueryNames"));
    auto *preview = manager.findChild<ui::SqlEditor *>(QStringLiteral("CodeMaxQueryFavorite"));
    QCOMPARE(names->count(), 2);
    QCOMPARE(preview->text(), QStringLiteral("select 'alpha' from systables"));

    // Its own name, in other case, is taken.
    session_->dialogs().answerInput(QStringLiteral("ALPHA"));
    manager.cmdRename_Click();
    QCOMPARE(session_->dialogs().messages().last(), QStringLiteral("That name is already assigned to another favorite"));
    session_->dialogs().answerInput(QString(81, QLatin1Char('x')));
    manager.cmdRename_Click();
    QCOMPARE(session_->dialogs().messages().last(), QStringLiteral("Favorite names must be 80 characters or less."));

    // The name input and the confirmation are queued in the order cmdRename_Click asks for them.
    session_->dialogs().answerInput(QStringLiteral("gamma"));
    session_->dialogs().answerYes();
    manager.cmdRename_Click();
    QCOMPARE(session_->dialogs().texts().last(),
             QStringLiteral("Are you sure you want to rename the favorite: alphato: gamma?"));
    // The list is re-sorted after the rename, so "gamma" follows "beta".
    QCOMPARE(names->item(0)->text(), QStringLiteral("beta"));
    QCOMPARE(names->item(1)->text(), QStringLiteral("gamma"));
    QCOMPARE(window_->strGetFavorite(QStringLiteral("gamma")), QStringLiteral("select 'alpha' from systables"));

    session_->dialogs().answerYes();
    // The confirmation names "beta", which is then removed both from the list and from the
    // window's favorites menu.
    manager.cmdDelete_Click();
    QCOMPARE(session_->dialogs().texts().last(), QStringLiteral("Are you sure you want to delete the favorite: beta?"));
    QCOMPARE(names->count(), 1);
    QCOMPARE(favoriteItems().size(), 1);
    QCOMPARE(favoriteItems().first()->text(), QStringLiteral("gamma"));
}

void QueryBuilderTest::tableListInsertsAtCaret()
{
    open();
    // The window must be shown and exposed before key presses reach the editor.
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    ui::SqlEditor &text = editor();
    text.setText(QStringLiteral("select * from "));
    text.setCursorPosition(0, 14);
    text.setFocus();
    // F1 opens the table list at the caret.
    QTest::keyClick(&text, Qt::Key_F1);
    QVERIFY(text.isMemberListShown());
    // Typing narrows the list and Return inserts the choice. The result is compared in lower case
    // because the inserted name's case may differ.
    QTest::keyClicks(&text, QStringLiteral("vw_locati"));
    QTest::keyClick(&text, Qt::Key_Return);
    QVERIFY(!text.isMemberListShown());
    QCOMPARE(text.text().toLower(), QStringLiteral("select * from vw_location"));

    // Unknown words show nothing and say nothing.
    text.setText(QString());
    // A dot after an unknown word opens no list and shows no dialog.
    QTest::keyClicks(&text, QStringLiteral("nosuchtable."));
    QVERIFY(!text.isMemberListShown());
    QVERIFY(session_->dialogs().shown().isEmpty());
}

void QueryBuilderTest::dotAfterTableShowsItsColumns()
{
    open();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    // The column lookup ignores the case of the table name and returns nothing for tables it does
    // not know.
    const std::optional<QStringList> columns = window_->memberLists().columns(QStringLiteral("VW_LOCATION"));
    QVERIFY(columns);
    QVERIFY(columns->contains(QStringLiteral("displayname"), Qt::CaseInsensitive));

    ui::SqlEditor &text = editor();
    text.setText(QString());
    text.setFocus();
    // Typing a dot after a known table name opens its column list.
    QTest::keyClicks(&text, QStringLiteral("select vw_location."));
    QVERIFY(text.isMemberListShown());
    QTest::keyClicks(&text, QStringLiteral("displayn"));
    QTest::keyClick(&text, Qt::Key_Return);
    QCOMPARE(text.text().toLower(), QStringLiteral("select vw_location.displayname"));
}

void QueryBuilderTest::closeKeepsPlaceAndGridFollowsWindow()
{
    open();
    window_->resize(800, 600);
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    const QRect gridBefore = grid().geometry();
    window_->resize(900, 700);
    // Growing the window by 100 by 100 pixels grows the grid by the same amount.
    QTRY_COMPARE(grid().geometry().size(), gridBefore.size() + QSize(100, 100));
    const QRect editorPlace = editor().geometry();
    // The editor's top stays 106 pixels above where the grid's top was.
    QCOMPARE(editorPlace.top(), gridBefore.top() - 106);

    window_->close();
    // Closing the window saves its width in the settings and creates the editor key.
    QVERIFY(session_->settings().number(QStringLiteral("Settings"), QStringLiteral("QueryWidth"), 0).value() > 0);
    QVERIFY(session_->fixture().registry().KeyExists(RootKey::LocalMachine, querytools::editorKey));
}

void QueryBuilderTest::minimisedCloseKeepsStoredPlace()
{
    // The stored width is set to a known value so the test can see whether closing changes it.
    session_->settings().save(QStringLiteral("Settings"), QStringLiteral("QueryWidth"), QStringLiteral("12345"));
    open();
    window_->showMinimized();
    QTRY_VERIFY(window_->isMinimized());
    window_->close();
    // A minimised window does not overwrite the stored size when it closes.
    QCOMPARE(session_->settings().get(QStringLiteral("Settings"), QStringLiteral("QueryWidth")), QStringLiteral("12345"));
}

void QueryBuilderTest::gridExportsWriteCsv_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("proposedName");
    QTest::addColumn<QString>("title");
    // Each export item proposes its own file name and uses its own dialog title.
    QTest::newRow("entire grid") << "mnuExportGridToCSV" << "SQLQueryBuilder_Export.CSV"
                                 << "Select CSV file name to save table data to";
    QTest::newRow("visible rows") << "mnuExportVisibleRows" << "SQLQuery_Export.CSV"
                                  << "Select CSV file name to save visible rows to";
}

void QueryBuilderTest::gridExportsWriteCsv()
{
    QFETCH(QString, item);
    QFETCH(QString, proposedName);
    QFETCH(QString, title);
    open();
    // The second column holds a comma, so the CSV must quote it.
    run(QStringLiteral("select tabname, 'a,b' from systables where tabname = 'systables'"));
    const QString file = session_->fixture().folder() + QStringLiteral("/export.csv");
    session_->dialogs().chooseFile(file);
    action(*window_, item)->trigger();
    // The first dialog shown is the file prompt, whose text is the proposed file name.
    const testing::ScriptedDialogs::Shown &asked = session_->dialogs().shown().first();
    QCOMPARE(asked.text, proposedName);
    QCOMPARE(asked.title, title);
    QCOMPARE(session_->dialogs().messages(), QStringList{QStringLiteral("File saved")});
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray csv = written.readAll();
    // Lines end in CR/LF. A header line plus one row gives exactly two of them.
    QVERIFY2(csv.endsWith("systables,\"a,b\"\r\n"), csv.constData());
    QCOMPARE(csv.count("\r\n"), 2);

    // A second export asks before replacing the file.
    session_->dialogs().clear();
    session_->dialogs().chooseFile(file);
    // Answering no to the overwrite question leaves the file and shows no "File saved".
    session_->dialogs().answerNo();
    action(*window_, item)->trigger();
    QCOMPARE(session_->dialogs().texts().last(), QStringLiteral("File name already exists, overwrite?"));
    QVERIFY(session_->dialogs().messages().isEmpty());
    // The file is removed so the next data row's first export finds no existing file.
    QFile::remove(file);
}

} // namespace

KASKEL_TEST(QueryBuilderTest)
#include "tst_querybuilder.moc"
