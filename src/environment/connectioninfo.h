#pragma once

#include "platform/net/ping.h"

#include <QString>

namespace environment {

// What the connection information window reports about the server.
struct ConnectionFacts {
    // The server's address as resolved from the login's server text; empty
    // when the name does not resolve.
    QString address;
    // The address's registered name; empty when it has none.
    QString name;
    net::PingResult ping;
    QString login;
    QString port;
    QString version;
};

// The lines of the window, each ending in CR LF, labels padded so the colons
// line up: address, name or "(unknown)", round trip, login, port, version.
QString connectionInfoText(const ConnectionFacts &facts);

} // namespace environment
