/*
 * Tests StatementRunner, which runs one statement on the demo server and reports through signals:
 * columnsArrived, rowsArrived with a batch and a running total, and finished with an outcome. Run
 * gathers those signals for one start, and wait uses qWaitFor to keep the event loop going until
 * the outcome arrives. A runner refuses a second start while a statement runs and takes the next
 * one once the first has finished. The tests cover batched rows, count-only statements, refused
 * statements and logins, cancel during and before a statement, and destroying a runner while its
 * statement runs.
 */
#include "app/connectionstring.h"
#include "demoserver/demodriver.h"
#include "platform/db/rowstore.h"
#include "platform/db/statementrunner.h"
#include "support/testregistry.h"
#include "support/windowfixture.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

namespace {

// Long enough on the demo server that only a cancel ends it in time.
const QString longStatement = QStringLiteral(
    "select count(*) from syscolumns a, syscolumns b, syscolumns c, syscolumns d");

// What one run handed over, gathered from the runner's signals.
struct Run {
    std::vector<db::Column> columns;
    qint64 rows = 0;
    // The total that came with the latest batch; it should equal the sum of the batch sizes.
    qint64 lastTotal = 0;
    int batches = 0;
    // Set once finished arrives; wait polls it.
    std::optional<db::StatementOutcome> outcome;

    explicit Run(db::StatementRunner &runner)
    {
        // Each Run gets every signal emitted after it connects, so a Run made after the first
        // statement has finished sees only the next statement.
        QObject::connect(&runner, &db::StatementRunner::columnsArrived, &runner,
                         [this](const std::vector<db::Column> &arrived) { columns = arrived; });
        QObject::connect(&runner, &db::StatementRunner::rowsArrived, &runner,
                         [this](std::shared_ptr<const db::RowStore> batch, qint64 total) {
                             rows += batch->size();
                             lastTotal = total;
                             ++batches;
                         });
        QObject::connect(&runner, &db::StatementRunner::finished, &runner,
                         [this](const db::StatementOutcome &ended) { outcome = ended; });
    }
    // Returns false if no outcome arrives within the given time, 30 s by default.
    bool wait(int milliseconds = 30000)
    {
        return QTest::qWaitFor([this] { return outcome.has_value(); }, milliseconds);
    }
};

class StatementRunnerTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void rowsArriveInBatches();
    void noRecordsGivesOnlyTheCount_data();
    void noRecordsGivesOnlyTheCount();
    void refusedStatementReportsDriverText();
    void cancelStopsLongStatement();
    void cancelBeforeTheStatementStarts();
    void destroyingWhileRunningDoesNotHang();

private:
    WindowFixture fixture_;
    db::StatementRunner::Request request(const QString &sql, bool noRecords = false) const
    {
        db::StatementRunner::Request request;
        request.connectionString = app::connectionString(WindowFixture::demoLogin(), QStringLiteral("orviadirdb"));
        request.sql = sql;
        // Gives a 60 s command timeout, well above the waits used in these tests.
        request.commandTimeout = 60;
        request.noRecords = noRecords;
        return request;
    }
};

void StatementRunnerTest::initTestCase()
{
    // The demo databases are built before the first statement is timed.
    auto *demoDriver = dynamic_cast<demo::DemoDriver *>(&fixture_.session().driver);
    // Fails the whole test case if the session's driver is not the demo driver.
    QVERIFY(demoDriver);
    demoDriver->prepare();
}

void StatementRunnerTest::rowsArriveInBatches()
{
    db::StatementRunner runner(fixture_.session().driver);
    Run run(runner);
    // The cross join yields over 50000 rows, so they must come in more than one batch.
    QVERIFY(runner.start(request(QStringLiteral("select a.colname, a.tabid from syscolumns a, systables b"))));
    QVERIFY(runner.isRunning());
    // A second start while the first statement runs is refused; the checks after wait show that
    // the first run is not disturbed.
    QVERIFY(!runner.start(request(QStringLiteral("select 1 from systables"))));
    QVERIFY(run.wait());
    QVERIFY(!runner.isRunning());

    // On failure, prints the driver's description.
    QVERIFY2(!run.outcome->error, qPrintable(run.outcome->error ? run.outcome->error->description() : QString()));
    QVERIFY(run.outcome->returnedRows);
    QCOMPARE(run.columns.size(), size_t(2));
    QCOMPARE(run.columns.at(0).name.toLower(), QStringLiteral("colname"));
    QVERIFY(run.rows > 50000);
    QVERIFY(run.batches > 1);
    QCOMPARE(run.lastTotal, run.rows);
    QCOMPARE(run.outcome->rowsRead, run.rows);

    // The runner serves the next statement.
    Run again(runner);
    // A query that matches nothing still counts as returning rows and still reports its one
    // column.
    QVERIFY(runner.start(request(QStringLiteral("select tabname from systables where 1 = 0"))));
    QVERIFY(again.wait());
    QVERIFY(again.outcome->returnedRows);
    QCOMPARE(again.rows, 0);
    QCOMPARE(again.columns.size(), size_t(1));
}

void StatementRunnerTest::noRecordsGivesOnlyTheCount_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("noRecords");
    QTest::addColumn<bool>("returnedRows");
    // With noRecords set, even a select returns no rows; a delete returns none either way.
    QTest::newRow("update matching nothing") << "update tbl_Location set DisplayName = DisplayName where 1 = 0"
                                             << true << false;
    QTest::newRow("select run for its count") << "select * from systables" << true << false;
    QTest::newRow("delete matching nothing") << "delete from tbl_Location where 1 = 0" << false << false;
}

void StatementRunnerTest::noRecordsGivesOnlyTheCount()
{
    QFETCH(QString, sql);
    QFETCH(bool, noRecords);
    QFETCH(bool, returnedRows);
    db::StatementRunner runner(fixture_.session().driver);
    Run run(runner);
    runner.start(request(sql, noRecords));
    QVERIFY(run.wait());
    QVERIFY2(!run.outcome->error, qPrintable(run.outcome->error ? run.outcome->error->description() : QString()));
    QCOMPARE(run.outcome->returnedRows, returnedRows);
    QCOMPARE(run.rows, 0);
    QVERIFY(run.columns.empty());
    // Only update and delete have an affected count to check here.
    if (sql.startsWith(QLatin1String("update")) || sql.startsWith(QLatin1String("delete")))
        QCOMPARE(run.outcome->affectedRows, 0);
}

void StatementRunnerTest::refusedStatementReportsDriverText()
{
    db::StatementRunner runner(fixture_.session().driver);
    Run run(runner);
    runner.start(request(QStringLiteral("select * from tbl_NoSuchTable")));
    QVERIFY(run.wait());
    QVERIFY(run.outcome->error);
    QVERIFY(!run.outcome->cancelled);
    QVERIFY(!run.outcome->error->description().isEmpty());

    auto wrongLogin = request(QStringLiteral("select 1 from systables"));
    // Putting x in front of the password makes the login fail. The failure arrives as an error in
    // the outcome.
    wrongLogin.connectionString.replace(QStringLiteral("PWD="), QStringLiteral("PWD=x"));
    Run refused(runner);
    runner.start(wrongLogin);
    QVERIFY(refused.wait());
    QVERIFY(refused.outcome->error);
}

void StatementRunnerTest::cancelStopsLongStatement()
{
    db::StatementRunner runner(fixture_.session().driver);
    Run run(runner);
    runner.start(request(longStatement));
    // Waits 300 ms so that the statement is under way before the cancel.
    QTest::qWait(300);
    QVERIFY(runner.isRunning());
    QElapsedTimer clock;
    clock.start();
    runner.cancel();
    QVERIFY(run.wait(10000));
    // Cancel must end the statement within 5 s, and the outcome is marked both cancelled and
    // failed.
    QVERIFY(clock.elapsed() < 5000);
    QVERIFY(run.outcome->cancelled);
    QVERIFY(run.outcome->error);
}

void StatementRunnerTest::cancelBeforeTheStatementStarts()
{
    db::StatementRunner runner(fixture_.session().driver);
    Run run(runner);
    runner.start(request(longStatement));
    // Cancels right after start, which may be before the statement reaches the server; the outcome
    // must still be cancelled.
    runner.cancel();
    QVERIFY(run.wait(10000));
    QVERIFY(run.outcome->cancelled);
}

void StatementRunnerTest::destroyingWhileRunningDoesNotHang()
{
    QElapsedTimer clock;
    clock.start();
    {
        // The runner is destroyed when this scope ends, while its statement is still running; the
        // destructor must return within 5 s.
        db::StatementRunner runner(fixture_.session().driver);
        runner.start(request(longStatement));
        QTest::qWait(200);
    }
    QVERIFY(clock.elapsed() < 5000);
}

} // namespace

KASKEL_TEST(StatementRunnerTest)
#include "tst_statementrunner.moc"
