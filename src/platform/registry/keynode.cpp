/*
 * Implements lookup and editing on the tree of keys and values. Each key holds its values and
 * sub-keys in vectors that are searched linearly. Every name comparison goes through sameName, so
 * finding, replacing and removing all ignore case.
 */
#include "platform/registry/keynode.h"

#include <algorithm>

namespace registry {

namespace {

bool sameName(QStringView left, QStringView right)
{
    return left.compare(right, Qt::CaseInsensitive) == 0;
}

} // namespace

KeyNode *KeyNode::child(QStringView childName)
{
    const auto found = std::find_if(keys.begin(), keys.end(),
                                    [&](const KeyNode &key) { return sameName(key.name, childName); });
    // Returns the first match. The pointer points into keys, so any later insertion into or
    // removal from that vector invalidates it.
    return found == keys.end() ? nullptr : &*found;
}

KeyNode &KeyNode::childOrNew(const QString &childName)
{
    if (KeyNode *existing = child(childName))
        return *existing;
    // Appends only when no name matches in any case, so names stay unique; emplace_back may
    // reallocate keys and invalidate pointers taken earlier.
    return keys.emplace_back(childName);
}

KeyNode *KeyNode::find(const QStringList &path)
{
    KeyNode *node = this;
    // Each part is looked up under the node found for the part before, so the first missing part
    // ends the search with null.
    for (const QString &part : path) {
        node = node->child(part);
        if (!node)
            return nullptr;
    }
    return node;
}

NamedValue *KeyNode::value(QStringView valueName)
{
    const auto found = std::find_if(values.begin(), values.end(), [&](const NamedValue &value) {
        return sameName(value.name, valueName);
    });
    return found == values.end() ? nullptr : &*found;
}

void KeyNode::setValue(NamedValue value)
{
    if (NamedValue *existing = this->value(value.name)) {
        // An overwritten value keeps its name and its place in the order.
        existing->type = value.type;
        existing->data = std::move(value.data);
        return;
    }
    values.push_back(std::move(value));
}

bool KeyNode::removeValue(QStringView valueName)
{
    // Every value whose name matches is removed; the returned count tells whether any existed.
    return std::erase_if(values, [&](const NamedValue &value) {
               return sameName(value.name, valueName);
           }) > 0;
}

bool KeyNode::removeChild(QStringView childName)
{
    return std::erase_if(keys, [&](const KeyNode &key) { return sameName(key.name, childName); })
           > 0;
}

QStringList keyPath(RootKey root, const QString &subKey)
{
    QStringList path{root == RootKey::LocalMachine ? QStringLiteral("LocalMachine")
                                                   : QStringLiteral("CurrentUser")};
    // For example, LocalMachine with "Software\App\" gives [LocalMachine, Software, App].
    path += subKey.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    return path;
}

} // namespace registry
