#include "app/backgroundconnect.h"
#include "platform/db/odbc/odbcdriver.h"
#include "support/testregistry.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

using app::BackgroundConnect;

namespace {

// A server on 127.0.0.1 that takes connections and never says a word: the
// driver waits on it as on a host that does not answer.
class SilentServer final {
public:
    SilentServer()
    {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket *socket = server_.nextPendingConnection())
                sockets_.append(socket);
        });
    }
    quint16 port() const { return server_.serverPort(); }

private:
    QTcpServer server_;
    QList<QTcpSocket *> sockets_;
};

// Attempts given up on finish on their own threads later: the driver they use
// lives as long as the program.
db::OdbcDriver &driver()
{
    static db::OdbcDriver odbc;
    return odbc;
}

QString silentConnectionString(quint16 port)
{
    return QStringLiteral("Driver=PostgreSQL Unicode;Server=127.0.0.1;Port=%1;Database=x;UID=u;PWD=p")
        .arg(port);
}

} // namespace

// The connect runs beside the event loop: the program stays responsive while
// a server does not answer, Cancel ends the wait, and the time-out holds.
class BackgroundConnectTest final : public QObject {
    Q_OBJECT

private slots:
    void refusedConnectionIsTheDriversError()
    {
        BackgroundConnect attempt;
        const auto result = attempt.run(driver(), QStringLiteral("Driver=No Such Driver;Database=x"), 5);
        QCOMPARE(result.outcome, BackgroundConnect::Outcome::Failed);
        QVERIFY(result.error);
        QVERIFY(!result.error->description().isEmpty());
        QVERIFY(!result.session);
    }

    void cancelEndsTheWaitAndTheLoopKeepsRunning()
    {
        SilentServer silent;
        BackgroundConnect attempt;
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&] { ++ticks; });
        ticker.start(20);
        QTimer::singleShot(600, this, [&] { attempt.cancel(); });
        QElapsedTimer clock;
        clock.start();
        const auto result = attempt.run(driver(), silentConnectionString(silent.port()), 30);
        QCOMPARE(result.outcome, BackgroundConnect::Outcome::Cancelled);
        QVERIFY(!result.session);
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        // The event loop went on while the driver waited.
        QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
        QVERIFY(!attempt.running());
    }

    void silentServerEndsWithinTheTimeOut()
    {
        SilentServer silent;
        BackgroundConnect attempt;
        QElapsedTimer clock;
        clock.start();
        const auto result = attempt.run(driver(), silentConnectionString(silent.port()), 1);
        // The driver's own time-out or the program's, whichever comes first.
        QVERIFY(result.outcome == BackgroundConnect::Outcome::TimedOut
                || result.outcome == BackgroundConnect::Outcome::Failed);
        QVERIFY(result.error);
        QVERIFY(!result.session);
        QVERIFY2(clock.elapsed() < 6000, qPrintable(QString::number(clock.elapsed())));
    }
};

KASKEL_TEST(BackgroundConnectTest)
#include "tst_backgroundconnect.moc"
