#pragma once

#include "environment/connectioninfo.h"

#include <QObject>

namespace environment {

// Gathers the connection facts without blocking: the server text is resolved
// to an address, the address back to a name, and the address pinged once, each
// step on a worker; `finished` follows once with everything found.
class ConnectionProbe final : public QObject {
    Q_OBJECT
public:
    // How long the echo waits for its answer.
    static constexpr int pingTimeoutMs = 500;

    explicit ConnectionProbe(QObject *parent = nullptr);

    // `facts` holds the login, port and version to report; the rest is found
    // for `server`. The TCP round trip, where one is needed, goes to the port.
    void start(const QString &server, ConnectionFacts facts);

signals:
    void finished(const environment::ConnectionFacts &facts);

private:
    void addressFound(const QString &address);
    void nameFound(const QString &name);

    ConnectionFacts facts_;
};

} // namespace environment
