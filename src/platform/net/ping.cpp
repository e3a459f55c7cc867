/*
 * Measures one round trip to an address. On Linux it first tries an ICMP echo on a datagram
 * socket. It falls back to timing a TCP connect elsewhere, or when no such socket can be opened or
 * the address is not IPv4. pingOnce picks the method and blocks while it waits. ping runs pingOnce
 * on the global thread pool and hands the result back through a QPromise and a QFutureWatcher
 * parented to context, whose finished signal calls the callback.
 */
#include "platform/net/ping.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QHostAddress>
#include <QPromise>
#include <QTcpSocket>
#include <QThreadPool>

#include <cstring>
#include <memory>
#include <optional>

#ifdef Q_OS_LINUX
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace net {

namespace {

int elapsedMs(const QElapsedTimer &timer)
{
    return static_cast<int>(timer.elapsed());
}

#ifdef Q_OS_LINUX
// The echo through a datagram ICMP socket: the kernel fills in the identifier
// and the checksum and hands back only our own replies. Nothing when the
// system does not offer such sockets to this user.
std::optional<PingResult> icmpEcho(const QHostAddress &address, int timeoutMs)
{
    // An IPv6 address returns nothing here and is measured by the TCP connect instead.
    if (address.protocol() != QAbstractSocket::IPv4Protocol)
        return std::nullopt;
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (socket < 0)
        return std::nullopt;

    // The header and the 10-byte payload "testing123", nothing more.
    static constexpr char payload[] = "testing123";
    // sizeof payload counts the terminating null, hence the minus one: the 8 header bytes plus 10
    // payload bytes.
    char request[sizeof(icmphdr) + sizeof payload - 1];
    icmphdr header{};
    header.type = ICMP_ECHO;
    header.un.echo.sequence = htons(1);
    std::memcpy(request, &header, sizeof header);
    std::memcpy(request + sizeof header, payload, sizeof payload - 1);

    sockaddr_in target{};
    target.sin_family = AF_INET;
    // toIPv4Address gives host byte order; htonl converts it to the network order sin_addr
    // expects.
    target.sin_addr.s_addr = htonl(address.toIPv4Address());

    PingResult result;
    QElapsedTimer timer;
    timer.start();
    if (::sendto(socket, request, sizeof request, 0, reinterpret_cast<sockaddr *>(&target),
                 sizeof target)
        == static_cast<ssize_t>(sizeof request)) {
        // Each poll waits only for the time left, so packets that are not echo replies cannot
        // stretch the total wait past timeoutMs.
        while (elapsedMs(timer) < timeoutMs) {
            pollfd wait{socket, POLLIN, 0};
            // A poll error or timeout ends the wait with replied still false.
            if (::poll(&wait, 1, timeoutMs - elapsedMs(timer)) <= 0)
                break;
            char reply[278];
            const ssize_t size = ::recv(socket, reply, sizeof reply, 0);
            icmphdr answer{};
            if (size >= static_cast<ssize_t>(sizeof answer))
                std::memcpy(&answer, reply, sizeof answer);
            // Short reads and other ICMP types are skipped, and the loop waits again.
            if (size >= static_cast<ssize_t>(sizeof answer) && answer.type == ICMP_ECHOREPLY) {
                result.replied = true;
                result.milliseconds = elapsedMs(timer);
                break;
            }
        }
    }
    ::close(socket);
    // A timeout still returns a result, IcmpEcho and not replied, so pingOnce does not fall back
    // to TCP in that case.
    return result;
}
#endif

// Blocks in waitForConnected for at most timeoutMs; the measured time runs from connectToHost
// until the connect succeeds or is refused.
PingResult tcpConnect(const QHostAddress &address, quint16 port, int timeoutMs)
{
    PingResult result;
    result.method = PingResult::Method::TcpConnect;
    result.port = port;
    QTcpSocket socket;
    QElapsedTimer timer;
    timer.start();
    socket.connectToHost(address, port);
    const bool connected = socket.waitForConnected(timeoutMs);
    // A refusal is an answer from the host as well.
    if (connected || socket.error() == QAbstractSocket::ConnectionRefusedError) {
        result.replied = true;
        result.milliseconds = elapsedMs(timer);
    }
    // abort drops the connection at once, without waiting for a graceful close.
    socket.abort();
    return result;
}

} // namespace

PingResult pingOnce(const QString &address, quint16 port, int timeoutMs)
{
    const QHostAddress host(address.trimmed());
#ifdef Q_OS_LINUX
    // An unparsable address gives a default PingResult: IcmpEcho, not replied, 0 ms.
    if (host.isNull())
        return {};
    if (const std::optional<PingResult> echo = icmpEcho(host, timeoutMs))
        return *echo;
#else
    // Here an unparsable address gives a not-replied TCP result that names the port.
    if (host.isNull())
        return {PingResult::Method::TcpConnect, port};
#endif
    return tcpConnect(host, port, timeoutMs);
}

void ping(const QString &address, quint16 port, int timeoutMs, QObject *context,
          std::function<void(const PingResult &result)> done)
{
    // The promise is shared so the pool task keeps it alive until it has added the result and
    // finished.
    auto promise = std::make_shared<QPromise<PingResult>>();
    auto *watcher = new QFutureWatcher<PingResult>(context);
    QObject::connect(watcher, &QFutureWatcher<PingResult>::finished, context,
                     [watcher, done = std::move(done)] {
                         done(watcher->result());
                         // The watcher deletes itself after the one callback; if context goes
                         // first, context deletes it as its parent.
                         watcher->deleteLater();
                     });
    watcher->setFuture(promise->future());
    promise->start();
    // address is captured by value because the task outlives this call.
    QThreadPool::globalInstance()->start([promise, address, port, timeoutMs] {
        promise->addResult(pingOnce(address, port, timeoutMs));
        promise->finish();
    });
}

} // namespace net
