#pragma once

#include <QString>
#include <QStringList>

namespace registry {
class RegistryAPI;
}

namespace app {

// The login values kept machine-wide: the server and port last used and every
// server ever connected to.
class ServerRegistry final {
public:
    explicit ServerRegistry(registry::RegistryAPI &registry) : registry_(registry) {}

    struct Stored {
        QStringList servers;
        bool keyExists = false;
        QString serverName; // meaningful only when the key exists
        QString port;
    };

    // Throws platform::Error when the store cannot be read.
    Stored read() const;
    // Remembers a successful connection. Throws platform::Error when the store
    // cannot be written.
    void write(const QString &server, const QString &port);

    static QString keyPath();

private:
    registry::RegistryAPI &registry_;
};

} // namespace app
