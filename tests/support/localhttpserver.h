#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTcpServer>
#include <QUrl>

// A small HTTP server on 127.0.0.1 for tests: answers GET requests for the
// paths it was given, 404 for others, from the test's own event loop.
class LocalHttpServer final : public QObject {
    Q_OBJECT
public:
    LocalHttpServer();

    // Serves `body` with status 200 at `path`.
    void serve(const QString &path, const QByteArray &body);
    // Closes the connection without an answer for requests to `path`.
    void hangUp(const QString &path);

    quint16 port() const { return server_.serverPort(); }
    // http://127.0.0.1:<port><path>
    QUrl address(const QString &path) const;
    // The paths asked for, in order.
    const QStringList &requests() const { return requests_; }

private:
    void answer(QTcpSocket *socket);

    QTcpServer server_;
    QHash<QString, QByteArray> bodies_;
    QStringList hangUps_;
    QStringList requests_;
};
