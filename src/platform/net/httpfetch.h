#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace net {

// Fetches one address over HTTP(S) without blocking the caller's thread. The
// body is cut off, and the fetch fails, when it grows beyond the given size,
// so a wrong address cannot fill the memory.
class HttpFetch final : public QObject {
    Q_OBJECT
public:
    struct Result {
        bool ok = false;
        QByteArray body;
        // Why the fetch failed, for the log; empty on success.
        QString error;
    };

    explicit HttpFetch(QObject *parent = nullptr);
    ~HttpFetch() override;
    Q_DISABLE_COPY_MOVE(HttpFetch)

    // Starts the fetch; `finished` follows once, also for an invalid address.
    // A fetch still running is stopped first.
    void get(const QUrl &address, qint64 maximumSize, int timeoutMs);
    // Stops a running fetch; `finished` then does not follow.
    void abort();
    bool isRunning() const { return reply_ != nullptr; }

signals:
    void finished(const net::HttpFetch::Result &result);

private:
    void finish(Result result);

    QNetworkAccessManager *manager_;
    QNetworkReply *reply_ = nullptr;
    qint64 maximumSize_ = 0;
    bool tooLarge_ = false;
};

} // namespace net
