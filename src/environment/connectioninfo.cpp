#include "environment/connectioninfo.h"

#include <QCoreApplication>

namespace environment {

namespace {

QString pingText(const net::PingResult &ping)
{
    QString text = QString::number(ping.milliseconds) + QStringLiteral(" ms");
    // Where no echo could be sent the figure is a connect's round trip; say so.
    if (ping.method == net::PingResult::Method::TcpConnect)
        text += QCoreApplication::translate("environment::ConnectionInfo",
                                            " (TCP connect to port %1)")
                    .arg(ping.port);
    return text;
}

} // namespace

QString connectionInfoText(const ConnectionFacts &facts)
{
    static const QString crlf = QStringLiteral("\r\n");
    const QString name = facts.name.isEmpty() ? QStringLiteral("(unknown)") : facts.name;
    return QStringLiteral("Remote connection info:") + crlf + crlf
           + QStringLiteral("IP Address  : ") + facts.address + crlf
           + QStringLiteral("Server Name : ") + name + crlf
           + QStringLiteral("Ping Time   : ") + pingText(facts.ping) + crlf
           + QStringLiteral("Logged in as: ") + facts.login + crlf
           + QStringLiteral("Remote port : ") + facts.port + crlf
           + QStringLiteral("Vantra version=") + facts.version + crlf;
}

} // namespace environment
