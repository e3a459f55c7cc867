/*
 * Tests reachability checks and host lookups. pingOnce blocks and returns a PingResult within its
 * time-out. ping, lookupAddress and lookupName instead answer later through a callback tied to a
 * context QObject. A local QTcpServer supplies a port on this machine that is either open or has
 * just been closed.
 */
#include "platform/net/hostlookup.h"
#include "platform/net/ping.h"
#include "support/testregistry.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTest>
#include <QThreadPool>

#include <memory>

namespace {

using Method = net::PingResult::Method;

// Reserved for documentation; whether anything answers depends on the network.
const QString remoteAddress = QStringLiteral("198.51.100.1");

class PingTest final : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("listening");
        QTest::addColumn<bool>("replied");

        // replied counts any answer from the host, so a local port that refuses the connection
        // still counts as a reply. Text that is not an address, or empty text, never replies.
        QTest::newRow("this machine, port open") << "127.0.0.1" << true << true;
        // A refusal is an answer too.
        QTest::newRow("this machine, port closed") << "127.0.0.1" << false << true;
        QTest::newRow("not an address") << "no-such-host" << true << false;
        QTest::newRow("empty") << "" << true << false;
    }
    void roundTrip()
    {
        QFETCH(QString, address);
        QFETCH(bool, listening);
        QFETCH(bool, replied);

        // Listening first and closing afterwards gives, for the closed-port row, a port number
        // that was free on this machine a moment ago.
        QTcpServer listener;
        QVERIFY(listener.listen(QHostAddress::LocalHost));
        const quint16 port = listener.serverPort();
        if (!listening)
            listener.close();

        QElapsedTimer timer;
        timer.start();
        const net::PingResult result = net::pingOnce(address, port, 300);
        // 2000 ms leaves room above the 300 ms time-out for start-up costs but fails a call that
        // ignores the time-out.
        QVERIFY2(timer.elapsed() < 2000, "the time-out holds");
        QCOMPARE(result.replied, replied);
        QVERIFY(result.milliseconds >= 0 && result.milliseconds <= 300);
        // A result without a reply must report 0 ms, not the time spent waiting.
        if (!replied)
            QCOMPARE(result.milliseconds, 0);
        // A connect's round trip says where it went.
        if (result.method == Method::TcpConnect && !address.isEmpty()
            && address != "no-such-host")
            QCOMPARE(result.port, port);
    }

    void answerComesOnTheCallersThread()
    {
        QObject context;
        std::optional<net::PingResult> answer;
        QThread *answeredOn = nullptr;
        // The check right after the call shows the callback never runs inside ping itself. The
        // later check shows it runs on this thread once the event loop turns.
        net::ping("127.0.0.1", 9, 300, &context, [&](const net::PingResult &result) {
            answer = result;
            answeredOn = QThread::currentThread();
        });
        QVERIFY(!answer);
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 5000);
        QCOMPARE(answeredOn, QThread::currentThread());
    }

    // Deleting the context before any reply must drop the answer. The test waits up to 5 s for the
    // global thread pool, then runs the event loop for 50 ms so a late answer could be delivered.
    // The callback, which captures a local by reference, must never have run.
    void noAnswerOnceTheAskerIsGone()
    {
        bool answered = false;
        auto context = std::make_unique<QObject>();
        net::ping(remoteAddress, 9, 200, context.get(), [&](const net::PingResult &) {
            answered = true;
        });
        context.reset();
        QThreadPool::globalInstance()->waitForDone(5000);
        QTest::qWait(50);
        QVERIFY(!answered);
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::newRow("dotted address is itself") << "127.0.0.1" << "127.0.0.1";
        QTest::newRow("this machine by name") << "localhost" << "127.0.0.1";
        // Blanks around the name are trimmed before lookup. A name that does not resolve and empty
        // text both still call back, with an empty address.
        QTest::newRow("surrounding blanks") << " 127.0.0.1 " << "127.0.0.1";
        QTest::newRow("does not resolve") << "no-such-host.invalid" << "";
        QTest::newRow("empty") << "" << "";
    }
    void lookups()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        QObject context;
        std::optional<QString> found;
        net::lookupAddress(name, &context, [&](const QString &answer) { found = answer; });
        // Up to 10 s is allowed because resolving a name can take a while.
        QTRY_VERIFY_WITH_TIMEOUT(found.has_value(), 10000);
        QCOMPARE(*found, address);
    }

    void reverseLookupOfNoAddressIsEmpty()
    {
        QObject context;
        std::optional<QString> found;
        // A reverse lookup of text that is not an address still calls back, with empty text.
        net::lookupName("not an address", &context, [&](const QString &answer) { found = answer; });
        QTRY_VERIFY_WITH_TIMEOUT(found.has_value(), 5000);
        QCOMPARE(*found, QString());
    }
};

} // namespace

KASKEL_TEST(PingTest)
#include "tst_ping.moc"
