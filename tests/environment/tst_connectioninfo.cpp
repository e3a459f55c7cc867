/*
 * Tests connectionInfoText, which writes ConnectionFacts as a fixed CRLF report, and
 * ConnectionProbe, which resolves a server string, measures a round trip and emits finished with
 * the filled-in facts. known() supplies the login, port and version shared by both tests.
 * registeredName repeats the reverse lookup, so the probe test can predict the Server Name line on
 * any machine.
 */
#include "environment/connectioninfo.h"
#include "environment/connectionprobe.h"
#include "support/testregistry.h"

#include <QHostInfo>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

namespace {

using environment::ConnectionFacts;
using Method = net::PingResult::Method;

ConnectionFacts known()
{
    ConnectionFacts facts;
    facts.login = QStringLiteral("informix");
    facts.port = QStringLiteral("20532");
    facts.version = QStringLiteral("8.6.1.20");
    return facts;
}

// What the system answers for the address, as the window shows it.
QString registeredName(const QString &address)
{
    const QString name = QHostInfo::fromName(address).hostName();
    // An empty answer, or one that just repeats the address, is shown as (unknown).
    return name.isEmpty() || name == address ? QStringLiteral("(unknown)") : name;
}

class ConnectionInfoTest final : public QObject {
    Q_OBJECT

private slots:
    void text_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("milliseconds");
        QTest::addColumn<QString>("nameLine");
        QTest::addColumn<QString>("pingLine");

        // An empty name gives (unknown); a TcpConnect ping adds the port it connected to after the
        // milliseconds.
        QTest::newRow("echo") << "10.1.2.3" << "vm1.example.com" << int(Method::IcmpEcho) << 12
                              << "Server Name : vm1.example.com" << "Ping Time   : 12 ms";
        QTest::newRow("no registered name") << "10.1.2.3" << "" << int(Method::IcmpEcho) << 0
                                            << "Server Name : (unknown)" << "Ping Time   : 0 ms";
        QTest::newRow("connect instead of echo")
            << "10.1.2.3" << "vm1" << int(Method::TcpConnect) << 3 << "Server Name : vm1"
            << "Ping Time   : 3 ms (TCP connect to port 20532)";
    }
    void text()
    {
        QFETCH(QString, address);
        QFETCH(QString, name);
        QFETCH(int, method);
        QFETCH(int, milliseconds);
        QFETCH(QString, nameLine);
        QFETCH(QString, pingLine);
        ConnectionFacts facts = known();
        facts.address = address;
        facts.name = name;
        // replied is set only when milliseconds is above zero, so the 0 ms row is a ping with no
        // reply.
        facts.ping = {Method(method), 20532, milliseconds > 0, milliseconds};
        const QString crlf = QStringLiteral("\r\n");
        // The layout is a header, a blank line, then one padded line per field, each ending with
        // CRLF; Vantra version= has no padding.
        QCOMPARE(environment::connectionInfoText(facts),
                 "Remote connection info:" + crlf + crlf + "IP Address  : " + address + crlf
                     + nameLine + crlf + pingLine + crlf + "Logged in as: informix" + crlf
                     + "Remote port : 20532" + crlf + "Vantra version=8.6.1.20" + crlf);
    }

    // The server text as typed at login, through real lookups and a real round trip.
    void probe_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("replied");

        // A name that does not resolve and an empty server both leave the address empty and
        // replied false.
        QTest::newRow("dotted address") << "127.0.0.1" << "127.0.0.1" << true;
        QTest::newRow("name of this machine") << "localhost" << "127.0.0.1" << true;
        QTest::newRow("name that does not resolve") << "no-such-host.invalid" << "" << false;
        QTest::newRow("no server text") << "" << "" << false;
    }
    void probe()
    {
        QFETCH(QString, server);
        QFETCH(QString, address);
        QFETCH(bool, replied);

        // Where echoes are not allowed, the round trip is a connect to this port.
        QTcpServer listener;
        // A listening loopback socket gives the TCP fallback a real port to reach; facts.port is
        // overwritten with that port.
        QVERIFY(listener.listen(QHostAddress::LocalHost));
        ConnectionFacts facts = known();
        facts.port = QString::number(listener.serverPort());

        environment::ConnectionProbe probe;
        QSignalSpy finished(&probe, &environment::ConnectionProbe::finished);
        probe.start(server, facts);
        // The probe has up to ten seconds to finish, and it must signal exactly once.
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.size(), 1);
        // The first signal argument carries the ConnectionFacts as a QVariant.
        const auto found = finished.first().first().value<ConnectionFacts>();
        QCOMPARE(found.address, address);
        QCOMPARE(found.ping.replied, replied);
        // The login passes through the probe unchanged.
        QCOMPARE(found.login, facts.login);
        const QString text = environment::connectionInfoText(found);
        // With no address, the report shows (unknown) and 0 ms.
        if (address.isEmpty()) {
            QVERIFY(text.contains("Server Name : (unknown)\r\n"));
            QVERIFY(text.contains("Ping Time   : 0 ms"));
        } else {
            QVERIFY(text.contains("Server Name : " + registeredName(address) + "\r\n"));
            // The port is compared only when the probe fell back to a TCP connect.
            if (found.ping.method == Method::TcpConnect)
                QCOMPARE(found.ping.port, listener.serverPort());
        }
    }
};

} // namespace

KASKEL_TEST(ConnectionInfoTest)
#include "tst_connectioninfo.moc"
