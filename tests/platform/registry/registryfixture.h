#pragma once

#include "platform/registry/registrytypes.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// What the registry tests share: the program's own key and raw file access.
namespace registryfixture {

inline const QString tavlo = QStringLiteral("SOFTWARE\\Norlax\\TAVLO");
inline constexpr auto machine = registry::RootKey::LocalMachine;

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace registryfixture
