/*
 * Implements the registry operations on StoreFile. Reads take a whole copy of the key tree from
 * read(). Each change goes through modify(), whose callback edits the tree and answers Changed or
 * Unchanged. The writers pair the bool that modify returns with a flag set inside the callback,
 * and return true only when both hold. Only CreateKey, when its write fails, and GetKeyValue, on
 * an unsupported type, throw platform::Error.
 */
#include "platform/registry/registryapi.h"

#include "platform/errorreport.h"

#include <algorithm>
#include <optional>

namespace registry {

namespace {

bool isSupported(ValueType type)
{
    return type == ValueType::String || type == ValueType::Binary || type == ValueType::Number;
}

// The data in the form its type keeps; nothing when the value cannot be
// stored as that type.
std::optional<QVariant> typedData(ValueType type, const QVariant &value)
{
    switch (type) {
    case ValueType::String:
        if (!value.canConvert<QString>())
            return std::nullopt;
        return QVariant(value.toString());
    case ValueType::Binary:
        if (!value.canConvert<QByteArray>())
            return std::nullopt;
        return QVariant(value.toByteArray());
    case ValueType::Number: {
        bool ok = false;
        // toInt with an ok flag refuses input that is not a whole number, such as the text "12x".
        const qint32 number = value.toInt(&ok);
        if (!ok)
            return std::nullopt;
        return QVariant(number);
    }
    }
    // Reached only for a type value outside the three enumerators, such as one cast from another
    // number.
    return std::nullopt;
}

} // namespace

RegistryAPI::RegistryAPI(const QString &storeFile) : store_(storeFile) {}

bool RegistryAPI::KeyExists(RootKey root, const QString &subKey) const
{
    // The tree is a local copy, so one query sees a single consistent state of the store.
    KeyNode tree = store_.read();
    // Roots exist whether or not anything was written below them.
    const QStringList path = keyPath(root, subKey);
    return path.size() == 1 || tree.find(path) != nullptr;
}

void RegistryAPI::CreateKey(RootKey root, const QString &subKey)
{
    // The early check spares a write for an existing key; the check inside the callback covers a
    // key that appeared before the tree was modified.
    if (KeyExists(root, subKey))
        return;
    const QStringList path = keyPath(root, subKey);
    const bool written = store_.modify([&](KeyNode &tree) {
        if (tree.find(path))
            return StoreFile::Outcome::Unchanged;
        KeyNode *node = &tree;
        // Every missing level is created: Software\App under an empty store adds LocalMachine,
        // Software and App.
        for (const QString &part : path)
            node = &node->childOrNew(part);
        return StoreFile::Outcome::Changed;
    });
    // A false result from modify is raised here, unlike the boolean results of the other writers.
    if (!written)
        throw platform::Error(registryErrorNumber, QStringLiteral("Unable to create the registry key"));
}

bool RegistryAPI::DeleteKey(RootKey root, const QString &subKey)
{
    return removeKey(root, subKey, false);
}

bool RegistryAPI::removeKey(RootKey root, const QString &subKey, bool withSubKeys)
{
    const QStringList path = keyPath(root, subKey);
    // A root is never deleted: an empty key name must not wipe the store.
    if (path.size() == 1)
        return false;
    bool deleted = false;
    const bool written = store_.modify([&](KeyNode &tree) {
        // The parent is found through all parts but the last; a missing parent leaves nothing to
        // delete.
        KeyNode *parent = tree.find(path.mid(0, path.size() - 1));
        const KeyNode *key = parent ? parent->child(path.last()) : nullptr;
        // Without withSubKeys a key that has children stays, and DeleteKey returns false.
        if (!key || (!withSubKeys && !key->keys.empty()))
            return StoreFile::Outcome::Unchanged;
        deleted = parent->removeChild(path.last());
        return StoreFile::Outcome::Changed;
    });
    return written && deleted;
}

QVariant RegistryAPI::GetKeyValue(RootKey root, const QString &subKey, const QString &valueName,
                                  ValueType type, const QVariant &defaultValue) const
{
    // An unsupported type throws even when the key is missing, before the store is read.
    if (!isSupported(type))
        throw platform::Error(registryErrorNumber, QStringLiteral("Unsupported value type"));
    KeyNode tree = store_.read();
    KeyNode *key = tree.find(keyPath(root, subKey));
    const NamedValue *value = key ? key->value(valueName) : nullptr;
    // A value stored under another type gives the default instead of being converted.
    if (!value || value->type != type)
        return defaultValue;
    return value->data;
}

bool RegistryAPI::SetKeyValue(RootKey root, const QString &subKey, const QString &valueName,
                              ValueType type, const QVariant &value)
{
    // The value is converted before the store is touched, so an unconvertible value returns false
    // without a write.
    const std::optional<QVariant> data = typedData(type, value);
    if (!data)
        return false;
    const QStringList path = keyPath(root, subKey);
    bool set = false;
    const bool written = store_.modify([&](KeyNode &tree) {
        KeyNode *key = tree.find(path);
        // The key must exist; a root is created on its first value.
        if (!key && path.size() == 1)
            key = &tree.childOrNew(path.first());
        if (!key)
            return StoreFile::Outcome::Unchanged;
        // A name that differs only in case overwrites the existing value instead of adding a
        // second one.
        key->setValue({valueName, type, *data});
        set = true;
        return StoreFile::Outcome::Changed;
    });
    return written && set;
}

bool RegistryAPI::DeleteKeyValue(RootKey root, const QString &subKey, const QString &valueName)
{
    const QStringList path = keyPath(root, subKey);
    bool deleted = false;
    const bool written = store_.modify([&](KeyNode &tree) {
        KeyNode *key = tree.find(path);
        deleted = key && key->removeValue(valueName);
        // Unchanged is reported when no value matched.
        return deleted ? StoreFile::Outcome::Changed : StoreFile::Outcome::Unchanged;
    });
    return written && deleted;
}

QStringList RegistryAPI::EnumSubKeys(RootKey root, const QString &subKey) const
{
    KeyNode tree = store_.read();
    const KeyNode *key = tree.find(keyPath(root, subKey));
    if (!key)
        return {};
    QStringList names;
    names.reserve(static_cast<qsizetype>(key->keys.size()));
    for (const KeyNode &child : key->keys)
        names.append(child.name);
    // Only the returned copy is sorted; the stored sub-keys stay in creation order.
    std::sort(names.begin(), names.end(), [](const QString &left, const QString &right) {
        return left.compare(right, Qt::CaseInsensitive) < 0;
    });
    return names;
}

QList<NamedValue> RegistryAPI::EnumKeyValues(RootKey root, const QString &subKey) const
{
    KeyNode tree = store_.read();
    const KeyNode *key = tree.find(keyPath(root, subKey));
    if (!key)
        return {};
    // Unlike EnumSubKeys, values keep their stored order, which is the order they were first set.
    return QList<NamedValue>(key->values.begin(), key->values.end());
}

bool RegistryAPI::DeleteKeyTree(RootKey root, const QString &subKey)
{
    return removeKey(root, subKey, true);
}

} // namespace registry
