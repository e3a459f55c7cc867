#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class QObject;

namespace net {

// One round trip to a host. Where the system lets ordinary users send ICMP
// echoes (datagram ICMP sockets), that is an echo; elsewhere it is the time a
// TCP connect to the given port takes to be answered, accepted or refused.
// Needs no privileges either way.
struct PingResult {
    enum class Method { IcmpEcho, TcpConnect };
    Method method = Method::IcmpEcho;
    // The port the TCP connect went to.
    quint16 port = 0;
    bool replied = false;
    // The round trip in whole milliseconds; 0 without a reply.
    int milliseconds = 0;
};

// Blocks for at most `timeoutMs`; call it off the user-interface thread.
PingResult pingOnce(const QString &address, quint16 port, int timeoutMs);

// Runs pingOnce on a worker and answers on the thread of `context`; no answer
// comes once `context` is gone.
void ping(const QString &address, quint16 port, int timeoutMs, QObject *context,
          std::function<void(const PingResult &result)> done);

} // namespace net
