/*
 * Reads and writes the last server, port and server list as string values under one machine-wide
 * key through RegistryAPI. read fills Stored, taking server and port only when the key exists.
 * write creates each level of the key, merges the server into the stored list and sets all three
 * values, unless the store is read-only.
 */
#include "app/serverregistry.h"

#include "app/serverlist.h"
#include "platform/errorreport.h"
#include "platform/registry/registryapi.h"

namespace app {

namespace {

using registry::RootKey;
using registry::ValueType;

const QString serverNameValue = QStringLiteral("ServerName");
const QString portValue = QStringLiteral("Port");
const QString serverListValue = QStringLiteral("ServerList");

QString text(const registry::RegistryAPI &registry, const QString &value)
{
    return registry.GetKeyValue(RootKey::LocalMachine, ServerRegistry::keyPath(), value,
                                ValueType::String, QString())
        .toString();
}

} // namespace

QString ServerRegistry::keyPath()
{
    return QStringLiteral("SOFTWARE\\Norlax\\TAVLO\\");
}

ServerRegistry::Stored ServerRegistry::read() const
{
    Stored stored;
    // The list is read before the key check, so servers is filled whether or not the key exists.
    stored.servers = serverListEntries(text(registry_, serverListValue));
    stored.keyExists = registry_.KeyExists(RootKey::LocalMachine, keyPath());
    if (stored.keyExists) {
        stored.serverName = text(registry_, serverNameValue);
        stored.port = text(registry_, portValue);
    }
    return stored;
}

void ServerRegistry::write(const QString &server, const QString &port)
{
    // A store of a newer version is left as it is; the user was told at start.
    if (registry_.store().readOnly())
        return;
    // The parent key is created before the full path, one level at a time.
    registry_.CreateKey(RootKey::LocalMachine, QStringLiteral("SOFTWARE\\norlax"));
    registry_.CreateKey(RootKey::LocalMachine, keyPath());
    // The merge starts from the list as stored now, so a server already in it, even inside a
    // longer name, is not added again.
    const QString list = serverListWith(text(registry_, serverListValue), server);
    // The && chain stops at the first failed write: later values keep their old contents, and a
    // single error is thrown for whichever write failed.
    const bool written =
        registry_.SetKeyValue(RootKey::LocalMachine, keyPath(), serverNameValue, ValueType::String,
                              server)
        && registry_.SetKeyValue(RootKey::LocalMachine, keyPath(), portValue, ValueType::String,
                                 port)
        && registry_.SetKeyValue(RootKey::LocalMachine, keyPath(), serverListValue,
                                 ValueType::String, list);
    if (!written)
        throw platform::Error(registry::registryErrorNumber,
                              QStringLiteral("Unable to write the registry value"));
}

} // namespace app
