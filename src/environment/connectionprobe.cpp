/*
 * Chains three asynchronous steps, each callback starting the next one: address lookup, then name
 * lookup, then a ping. Results build up in facts_ between the steps. For each start, finished is
 * emitted once: straight after an empty address, or after the ping answers.
 */
#include "environment/connectionprobe.h"

#include "platform/net/hostlookup.h"

namespace environment {

ConnectionProbe::ConnectionProbe(QObject *parent) : QObject(parent) {}

void ConnectionProbe::start(const QString &server, ConnectionFacts facts)
{
    facts_ = std::move(facts);
    // Address, name and ping always start empty or zero here, whatever the caller put in them.
    facts_.address.clear();
    facts_.name.clear();
    facts_.ping = {};
    net::lookupAddress(server, this, [this](const QString &address) { addressFound(address); });
}

void ConnectionProbe::addressFound(const QString &address)
{
    facts_.address = address;
    if (address.isEmpty()) {
        // Nothing to ask or ping: "(unknown)" and 0 ms.
        emit finished(facts_);
        return;
    }
    net::lookupName(address, this, [this](const QString &name) { nameFound(name); });
}

void ConnectionProbe::nameFound(const QString &name)
{
    facts_.name = name;
    bool portValid = false;
    // Example: a port of " 20532 " trims and parses to 20532. Text such as "abc" or "70000" makes
    // ping receive port 0 instead.
    const uint port = facts_.port.trimmed().toUInt(&portValid);
    net::ping(facts_.address, portValid && port <= 65535 ? static_cast<quint16>(port) : 0,
              pingTimeoutMs, this, [this](const net::PingResult &result) {
                  facts_.ping = result;
                  emit finished(facts_);
              });
}

} // namespace environment
