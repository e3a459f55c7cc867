#pragma once

#include <QString>
#include <QtGlobal>

namespace db {
class Connection;
}

namespace app {

// The server's product version, read once after login. All four numbers stay 0
// until a valid version has been read.
class OrviaVersion final {
public:
    QString strServerVersion;
    qint16 iServerMajor = 0;
    qint16 iServerMinor = 0;
    qint16 iServerBuild = 0;
    qint16 iServerRevision = 0;

    // Takes a product text such as "8.6.1.20" or "8.6.1.20ES5". Gives the message
    // to show when it is not a valid version; the numbers are then left as they
    // were, and nothing changes at all when the text is too short.
    QString setFromProductText(const QString &product);

    // Reads the current version from the server. Gives the message to show, empty
    // when none; after a message the numbers keep their previous values.
    QString FetchServerVersionInfo(db::Connection &connection);

    // True when the server version is at least the given one, compared part by
    // part from the left.
    bool bIsVersionGreaterThanOrEqualTo(qint16 major, qint16 minor, qint16 build,
                                        qint16 revision) const;
};

} // namespace app
