/*
 * Tests two free function sets in querytools. isUpdateStatement decides from a statement's start
 * whether it takes the update path. decideOutcome and outcomeMessage turn an affected-row count
 * and a ResultState into an Outcome and the message shown for it.
 */
#include "querytools/statementoutcome.h"
#include "support/testregistry.h"

#include <QTest>

namespace {

using querytools::Outcome;
using querytools::ResultState;

class StatementOutcomeTest final : public QObject {
    Q_OBJECT

private slots:
    void updatePath_data();
    void updatePath();
    void outcome_data();
    void outcome();
};

void StatementOutcomeTest::updatePath_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("update");
    QTest::newRow("upper case") << "UPDATE t SET a = 1" << true;
    QTest::newRow("lower case") << "update t set a = 1" << true;
    // Only a plain blank after the keyword counts. A tab, a line break or nothing at all after
    // "update" gives false.
    QTest::newRow("tab after keyword") << "update\tt set a = 1" << false;
    QTest::newRow("line break after keyword") << "update\r\nt set a = 1" << false;
    QTest::newRow("keyword alone") << "update" << false;
    QTest::newRow("select") << "select * from t" << false;
    // The keyword must end at the blank, so "updates" does not match.
    QTest::newRow("longer word") << "updates t" << false;
}

void StatementOutcomeTest::updatePath()
{
    QFETCH(QString, text);
    QFETCH(bool, update);
    QCOMPARE(querytools::isUpdateStatement(text), update);
}

void StatementOutcomeTest::outcome_data()
{
    QTest::addColumn<qint64>("affected");
    QTest::addColumn<ResultState>("state");
    QTest::addColumn<Outcome>("expected");
    QTest::addColumn<QString>("message");

    // Any count of zero or more means AffectedOnUpdate, whatever the state. Even Open with a count
    // of 0 does not fill the grid.
    QTest::newRow("update with a count") << qint64(3) << ResultState::None << Outcome::AffectedOnUpdate
                                         << "Records affected on update=3";
    // A count of -1 gives AffectedWithoutRows unless the state is Open.
    QTest::newRow("update without a count") << qint64(-1) << ResultState::None << Outcome::AffectedWithoutRows
                                            << "Records affected=-1";
    QTest::newRow("count zero wins over rows") << qint64(0) << ResultState::Open << Outcome::AffectedOnUpdate
                                               << "Records affected on update=0";
    QTest::newRow("delete with a count") << qint64(12) << ResultState::Closed << Outcome::AffectedOnUpdate
                                         << "Records affected on update=12";
    // Only -1 with an Open result fills the grid, and that outcome has an empty message.
    QTest::newRow("rows") << qint64(-1) << ResultState::Open << Outcome::FillGrid << QString();
    QTest::newRow("closed record set") << qint64(-1) << ResultState::Closed << Outcome::AffectedWithoutRows
                                       << "Records affected=-1";
}

void StatementOutcomeTest::outcome()
{
    QFETCH(qint64, affected);
    QFETCH(ResultState, state);
    QFETCH(Outcome, expected);
    QFETCH(QString, message);
    QCOMPARE(querytools::decideOutcome(affected, state), expected);
    // The message is built from the expected outcome in the data table, so this check stands even
    // if decideOutcome disagrees.
    QCOMPARE(querytools::outcomeMessage(expected, affected), message);
}

} // namespace

KASKEL_TEST(StatementOutcomeTest)
#include "tst_statementoutcome.moc"
