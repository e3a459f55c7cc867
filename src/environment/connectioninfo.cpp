#include "environment/connectioninfo.h"

#include <QCoreApplication>

namespace environment {

namespace {

// The window's texts, translated under one name.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(environment::ConnectionInfo)
};

QString pingText(const net::PingResult &ping)
{
    QString line = QString::number(ping.milliseconds) + Texts::tr(" ms");
    // Where no echo could be sent the figure is a connect's round trip; say so.
    if (ping.method == net::PingResult::Method::TcpConnect)
        line += Texts::tr(" (TCP connect to port %1)").arg(ping.port);
    return line;
}

} // namespace

QString connectionInfoText(const ConnectionFacts &facts)
{
    static const QString crlf = QStringLiteral("\r\n");
    const QString name = facts.name.isEmpty() ? Texts::tr("(unknown)") : facts.name;
    return Texts::tr("Remote connection info:") + crlf + crlf
           + Texts::tr("IP Address  : ") + facts.address + crlf
           + Texts::tr("Server Name : ") + name + crlf
           + Texts::tr("Ping Time   : ") + pingText(facts.ping) + crlf
           + Texts::tr("Logged in as: ") + facts.login + crlf
           + Texts::tr("Remote port : ") + facts.port + crlf
           + Texts::tr("Vantra version=") + facts.version + crlf;
}

} // namespace environment
