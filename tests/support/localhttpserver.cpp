/*
 * Answers tests' HTTP requests from fixed tables on a loopback port that the system picks. Every
 * accepted connection calls answer() each time bytes arrive. answer() gathers the request head
 * across reads and records the path. It then drops the connection, as hangUp() asked, or writes
 * one whole response and closes. serve() and hangUp() only fill the tables that answer() reads, so
 * they take effect for any request that arrives after them.
 */
#include "support/localhttpserver.h"

#include <QTcpSocket>

LocalHttpServer::LocalHttpServer()
{
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = server_.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    // No port is given, so the system chooses a free one, which port() and address() read back.
    server_.listen(QHostAddress::LocalHost);
}

void LocalHttpServer::serve(const QString &path, const QByteArray &body)
{
    bodies_.insert(path, body);
}

void LocalHttpServer::hangUp(const QString &path)
{
    hangUps_ << path;
}

QUrl LocalHttpServer::address(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
}

void LocalHttpServer::answer(QTcpSocket *socket)
{
    // Waits for the whole head of the request; GETs carry no body.
    const QByteArray request = socket->property("head").toByteArray() + socket->readAll();
    // A partial head is stored on the socket as a dynamic property, so each connection collects
    // its own bytes until the blank line arrives.
    if (!request.contains("\r\n\r\n")) {
        socket->setProperty("head", request);
        return;
    }
    // The path is the request line's second word, e.g. "GET /feed.xml HTTP/1.1" gives "/feed.xml";
    // a one-word line gives an empty path.
    const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    const QString path = words.size() > 1 ? QString::fromLatin1(words.at(1)) : QString();
    requests_ << path;
    // Hang-ups are checked before bodies, so a path that is both served and hung up is dropped,
    // yet still listed in requests().
    if (hangUps_.contains(path)) {
        socket->abort();
        return;
    }
    const bool found = bodies_.contains(path);
    const QByteArray body = found ? bodies_.value(path) : QByteArray("not found");
    socket->write((found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n")
                  + QByteArray("Content-Type: text/xml\r\nContent-Length: ")
                  + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}
