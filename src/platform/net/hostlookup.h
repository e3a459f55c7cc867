#pragma once

#include <QString>

#include <functional>

class QObject;

namespace net {

// Name lookups that run on Qt's lookup threads and answer on the thread of
// `context`; no answer comes once `context` is gone.

// The first address of the name, IPv4 preferred, in its usual text form
// ("10.1.2.3"); empty text when the name does not resolve. A name that already
// is an address gives itself.
void lookupAddress(const QString &name, QObject *context,
                   std::function<void(const QString &address)> done);

// The registered name of the address; empty text when there is none or the
// text is not an address.
void lookupName(const QString &address, QObject *context,
                std::function<void(const QString &name)> done);

} // namespace net
