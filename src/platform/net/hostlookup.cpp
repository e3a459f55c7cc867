/*
 * Turns QHostInfo's asynchronous lookups into two one-shot calls that each hand a single string to
 * a callback: an address for a name, or a name for an address. Blank or unparsable input never
 * starts a lookup; it gets empty text through a queued call on context instead. The callback
 * therefore never runs inside the call itself.
 */
#include "platform/net/hostlookup.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QMetaObject>
#include <QObject>

namespace net {

namespace {

// Answers from the event loop, as a real lookup does, so callers see one order.
void answerLater(QObject *context, std::function<void(const QString &)> done)
{
    QMetaObject::invokeMethod(context, [done = std::move(done)] { done({}); },
                              Qt::QueuedConnection);
}

} // namespace

void lookupAddress(const QString &name, QObject *context,
                   std::function<void(const QString &address)> done)
{
    if (name.trimmed().isEmpty()) {
        answerLater(context, std::move(done));
        return;
    }
    QHostInfo::lookupHost(name.trimmed(), context, [done = std::move(done)](const QHostInfo &info) {
        const QList<QHostAddress> addresses = info.error() == QHostInfo::NoError
                                                  ? info.addresses()
                                                  : QList<QHostAddress>();
        for (const QHostAddress &address : addresses) {
            if (address.protocol() == QAbstractSocket::IPv4Protocol) {
                done(address.toString());
                return;
            }
        }
        // With no IPv4 address, the first address of any protocol is used.
        done(addresses.isEmpty() ? QString() : addresses.first().toString());
    });
}

void lookupName(const QString &address, QObject *context,
                std::function<void(const QString &name)> done)
{
    const QHostAddress parsed(address.trimmed());
    if (parsed.isNull()) {
        answerLater(context, std::move(done));
        return;
    }
    // The parsed form, not the raw input, is compared below, so surrounding spaces in the input do
    // not stop an echoed address from counting as no name.
    const QString text = parsed.toString();
    QHostInfo::lookupHost(text, context, [text, done = std::move(done)](const QHostInfo &info) {
        // Without a registered name the answer repeats the address.
        const QString name = info.error() == QHostInfo::NoError ? info.hostName() : QString();
        done(name == text ? QString() : name);
    });
}

} // namespace net
