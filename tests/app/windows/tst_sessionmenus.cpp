/*
 * Checks the two-way binding between the main window's menu items and the session. Session setters
 * must move the check marks. Triggering an item must change the session and leave the marks
 * agreeing with it. Each test builds a fresh MenusOverSession, so no state carries over between
 * tests or data rows. Items are reached through the MainMenus fields or, in the data-driven test,
 * by object name through the window.
 */
#include "app/session.h"
#include "app/windows/mainmenus.h"
#include "app/windows/sessionmenus.h"
#include "platform/db/odbc/odbcdriver.h"
#include "support/testregistry.h"

#include <QAction>
#include <QMainWindow>
#include <QTest>

// The main window's check items show the session and change it; nothing is
// read back from a check mark.
namespace {

// Members are constructed in declaration order, and this order relies on it: session needs driver,
// and menus are built from window. The binding in the constructor body runs only once all four
// exist.
struct MenusOverSession {
    db::OdbcDriver driver;
    app::Session session{driver};
    QMainWindow window;
    app::MainMenus menus = app::MainMenus::build(window);
    MenusOverSession() { app::bindSessionToMenus(session, menus); }
};

class SessionMenusTest final : public QObject {
    Q_OBJECT

private slots:
    void marksFollowTheSession();
    void clicksChangeTheSession_data();
    void clicksChangeTheSession();
    void databaseItemsAreExclusive();
    void handlersConnectedLaterSeeTheNewState();
};

void SessionMenusTest::marksFollowTheSession()
{
    MenusOverSession m;
    // The state of a first start.
    QVERIFY(m.menus.mnuUseViews->isChecked() && !m.menus.mnuUseTables->isChecked());
    QVERIFY(m.menus.mnuShowDataTop100->isChecked() && !m.menus.mnuShowDataAll->isChecked());
    QVERIFY(m.menus.mnuLockAliasColumn->isChecked());
    QVERIFY(!m.menus.mnuShowWhereClause->isChecked());
    // OrviaDirDB is the database item checked on a first start.
    QVERIFY(m.menus.databaseItem("OrviaDirDB")->isChecked());

    // Whoever changes the session, the marks follow.
    m.session.setTableMode(app::TableMode::Tables);
    m.session.setOption(app::ViewOption::ShowDataAll, true);
    m.session.setOption(app::ViewOption::LockAliasColumn, false);
    // The item is set by its name, and the session also keeps a lower-case form of it in
    // strDatabase, which is checked at the end of this test.
    m.session.setDatabaseItem("OrviaDynDB");
    QVERIFY(m.menus.mnuUseTables->isChecked() && !m.menus.mnuUseViews->isChecked());
    QVERIFY(m.menus.mnuShowDataAll->isChecked() && !m.menus.mnuShowDataTop100->isChecked());
    QVERIFY(!m.menus.mnuLockAliasColumn->isChecked());
    QVERIFY(m.menus.databaseItem("OrviaDynDB")->isChecked());
    QVERIFY(!m.menus.databaseItem("OrviaDirDB")->isChecked());
    QCOMPARE(m.session.strDatabase, QStringLiteral("orviadyndb"));
}

// Each row names an item by object name, says how many times to trigger it, and gives the session
// state expected afterwards. Every row starts from the first-start state: views, top 100 rows and
// no where clause.
void SessionMenusTest::clicksChangeTheSession_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("useTables");
    QTest::addColumn<bool>("showDataAll");
    QTest::addColumn<bool>("whereClause");

    QTest::newRow("use tables") << "mnuUseTables" << 1 << true << false << false;
    // A checked item clicked again unchecks itself; its partner takes over.
    QTest::newRow("use views while shown") << "mnuUseViews" << 1 << true << false << false;
    QTest::newRow("use tables twice") << "mnuUseTables" << 2 << false << false << false;
    QTest::newRow("all rows") << "mnuShowDataAll" << 1 << false << true << false;
    // A row limit item stays checked however often it is clicked.
    QTest::newRow("all rows twice") << "mnuShowDataAll" << 2 << false << true << false;
    // Triggering the already checked top 100 item leaves the session on top 100, so showDataAll
    // stays false.
    QTest::newRow("top 100 while shown") << "mnuShowDataTop100" << 1 << false << false << false;
    QTest::newRow("where clause") << "mnuShowWhereClause" << 1 << false << false << true;
    // The where clause item toggles, so two clicks bring it back to off.
    QTest::newRow("where clause twice") << "mnuShowWhereClause" << 2 << false << false << false;
}

void SessionMenusTest::clicksChangeTheSession()
{
    QFETCH(QString, item);
    QFETCH(int, clicks);
    QFETCH(bool, useTables);
    QFETCH(bool, showDataAll);
    QFETCH(bool, whereClause);

    MenusOverSession m;
    // findChild matches objectName, so each item must carry its field name as its object name; a
    // missing name fails the row at the check below.
    QAction *clicked = m.window.findChild<QAction *>(item);
    QVERIFY(clicked);
    // On a checkable action, trigger() flips the check state and emits triggered, just as a user
    // click does.
    for (int i = 0; i < clicks; ++i)
        clicked->trigger();

    QCOMPARE(m.session.tableMode() == app::TableMode::Tables, useTables);
    QCOMPARE(m.session.option(app::ViewOption::ShowDataAll), showDataAll);
    QCOMPARE(m.session.option(app::ViewOption::ShowWhereClause), whereClause);
    // The marks agree with the session after any click.
    QCOMPARE(m.menus.mnuUseTables->isChecked(), useTables);
    QCOMPARE(m.menus.mnuUseViews->isChecked(), !useTables);
    QCOMPARE(m.menus.mnuShowDataAll->isChecked(), showDataAll);
    QCOMPARE(m.menus.mnuShowDataTop100->isChecked(), !showDataAll);
    QCOMPARE(m.menus.mnuShowWhereClause->isChecked(), whereClause);
}

void SessionMenusTest::databaseItemsAreExclusive()
{
    MenusOverSession m;
    // The catalogue enables the items once it serves them.
    for (QAction *database : m.menus.databaseItems)
        database->setEnabled(true);
    // A disabled QAction ignores trigger(), so without enabling the items above this click would
    // change nothing.
    m.menus.databaseItem("OrviaRptDb")->trigger();
    QCOMPARE(m.session.databaseItem(), QStringLiteral("OrviaRptDb"));
    // The current database clicked again stays current and checked.
    m.menus.databaseItem("OrviaRptDb")->trigger();
    QCOMPARE(m.session.databaseItem(), QStringLiteral("OrviaRptDb"));
    // After the repeated click, exactly one database item may be checked.
    int checked = 0;
    for (QAction *database : m.menus.databaseItems)
        checked += database->isChecked() ? 1 : 0;
    QCOMPARE(checked, 1);
    QVERIFY(m.menus.databaseItem("OrviaRptDb")->isChecked());
}

void SessionMenusTest::handlersConnectedLaterSeeTheNewState()
{
    MenusOverSession m;
    bool seenAll = false;
    // The lambda is connected after bindSessionToMenus, so Qt calls it after the binding's own
    // handler. Using the window as context object drops the connection when m is destroyed.
    QObject::connect(m.menus.mnuShowDataAll, &QAction::triggered, &m.window, [&] {
        seenAll = m.session.option(app::ViewOption::ShowDataAll);
    });
    m.menus.mnuShowDataAll->trigger();
    // This holds only if the session was already updated by the time later handlers run.
    QVERIFY(seenAll);
}

} // namespace

KASKEL_TEST(SessionMenusTest)

#include "tst_sessionmenus.moc"
