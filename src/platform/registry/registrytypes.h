#pragma once

#include <QString>
#include <QVariant>

namespace registry {

// The top of a key path. The program keeps its values under the machine-wide
// root; the per-user one exists so the store can hold both.
enum class RootKey { LocalMachine, CurrentUser };

// Value types by their numbers: text, bytes and 32-bit numbers. Other numbers
// can be asked for and are refused.
enum class ValueType : int { String = 1, Binary = 3, Number = 4 };

// One value of a key as listed: its name, its type and its data (QString,
// QByteArray or qint32 by type).
struct NamedValue {
    QString name;
    ValueType type = ValueType::String;
    QVariant data;
};

// The error number of every registry failure that is raised.
inline constexpr long registryErrorNumber = 1001;

} // namespace registry
