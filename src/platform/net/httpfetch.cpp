/*
 * Runs one GET at a time through a private QNetworkAccessManager and turns its reply into one
 * finished signal carrying a Result. reply_ marks the fetch in flight: get sets it, and abort or
 * finish clears it. A download-progress handler aborts the reply once more than maximumSize_ bytes
 * have arrived. tooLarge_ then lets the finished handler report that cause rather than the abort's
 * own error.
 */
#include "platform/net/httpfetch.h"

#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace net {

HttpFetch::HttpFetch(QObject *parent) : QObject(parent), manager_(new QNetworkAccessManager(this))
{
}

HttpFetch::~HttpFetch()
{
    abort();
}

void HttpFetch::get(const QUrl &address, qint64 maximumSize, int timeoutMs)
{
    // Aborting first drops the handlers of any earlier reply, so only the new fetch can emit
    // finished.
    abort();
    if (!address.isValid() || address.isRelative()) {
        // Reported from the event loop, as a real fetch would be.
        QMetaObject::invokeMethod(
            this, [this] { emit finished({false, {}, QStringLiteral("invalid address")}); },
            Qt::QueuedConnection);
        return;
    }
    maximumSize_ = maximumSize;
    tooLarge_ = false;
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("HTTP Generic"));
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    reply_ = manager_->get(request);
    connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
        if (received > maximumSize_ && reply_) {
            tooLarge_ = true;
            reply_->abort();
        }
    });
    connect(reply_, &QNetworkReply::finished, this, [this, reply = reply_] {
        // A finished signal from a reply that is no longer the current one is ignored.
        if (reply != reply_)
            return;
        Result result;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // The size check comes before the network error because the handler's own abort also sets
        // an error on the reply.
        if (tooLarge_)
            result.error = QStringLiteral("answer larger than %1 bytes").arg(maximumSize_);
        else if (reply->error() != QNetworkReply::NoError)
            result.error = reply->errorString();
        else if (status != 200)
            result.error = QStringLiteral("HTTP status %1").arg(status);
        else {
            result.ok = true;
            result.body = reply->readAll();
        }
        finish(std::move(result));
    });
}

void HttpFetch::abort()
{
    if (!reply_)
        return;
    QNetworkReply *reply = reply_;
    // reply_ is cleared and the handlers disconnected before abort, since QNetworkReply::abort
    // emits finished, and that must not become a finished signal here.
    reply_ = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void HttpFetch::finish(Result result)
{
    // reply_ is cleared before emitting, so a slot reads isRunning as false and may call get again
    // for a new fetch.
    reply_->deleteLater();
    reply_ = nullptr;
    emit finished(result);
}

} // namespace net
