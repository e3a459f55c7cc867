#pragma once

#include "platform/registry/registrytypes.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace registry {

// One key of the store: its values in creation order and its sub-keys. Names
// of keys and of values compare without regard to case and keep the case they
// were created with.
class KeyNode {
public:
    KeyNode() = default;
    explicit KeyNode(QString name) : name(std::move(name)) {}

    QString name;
    std::vector<NamedValue> values;
    std::vector<KeyNode> keys;

    KeyNode *child(QStringView childName);
    KeyNode &childOrNew(const QString &childName);
    // The key at the end of the path below this one; this key for an empty path.
    KeyNode *find(const QStringList &path);

    NamedValue *value(QStringView valueName);
    // Sets the value in place, or appends it when the key has no value of that name.
    void setValue(NamedValue value);
    bool removeValue(QStringView valueName);
    bool removeChild(QStringView childName);
};

// The path of a sub-key below a root, split at "\"; empty parts (a trailing or
// doubled separator) are dropped.
QStringList keyPath(RootKey root, const QString &subKey);

} // namespace registry
