#pragma once

#include "platform/registry/registrytypes.h"
#include "platform/registry/storefile.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace registry {

// Keys and values of the machine-wide store: the server list, the query
// history and favorites, the query editor's profile key. Key paths use "\"
// between names. CreateKey and GetKeyValue raise platform::Error 1001 on
// failure; every other operation reports failure only through its result.
class RegistryAPI final {
public:
    explicit RegistryAPI(const QString &storeFile);

    const QString &storeFile() const { return store_.path(); }
    // The file itself: its health, its observer, whether it may be written.
    StoreFile &store() { return store_; }
    const StoreFile &store() const { return store_; }

    bool KeyExists(RootKey root, const QString &subKey) const;
    // Creates the key and its missing parents.
    void CreateKey(RootKey root, const QString &subKey);
    // Deletes a key that has no sub-keys.
    bool DeleteKey(RootKey root, const QString &subKey);

    // The value as QString, QByteArray or qint32 by type, whole whatever its
    // length; the default when the key or the value is missing or the value is
    // of another type.
    QVariant GetKeyValue(RootKey root, const QString &subKey, const QString &valueName,
                         ValueType type, const QVariant &defaultValue) const;
    // Writes into an existing key.
    bool SetKeyValue(RootKey root, const QString &subKey, const QString &valueName,
                     ValueType type, const QVariant &value);
    bool DeleteKeyValue(RootKey root, const QString &subKey, const QString &valueName);

    // Sub-key names sorted by name without regard to case.
    QStringList EnumSubKeys(RootKey root, const QString &subKey) const;
    // The values in the order they were created.
    QList<NamedValue> EnumKeyValues(RootKey root, const QString &subKey) const;

    // Deletes the key with everything below it, in one write.
    bool DeleteKeyTree(RootKey root, const QString &subKey);

private:
    // Removes the key in one write; with withSubKeys false only a key without sub-keys.
    bool removeKey(RootKey root, const QString &subKey, bool withSubKeys);

    StoreFile store_;
};

} // namespace registry
