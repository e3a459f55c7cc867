/*
 * Keeps menu-item handlers by object name in insertion order. attach finds each named QAction in a
 * window, enables it and connects it to its handler.
 */
#include "ui/actions/actionregistry.h"

#include <QAction>
#include <QWidget>

#include <algorithm>

namespace ui {

void ActionRegistry::add(const QString &itemName, Handler handler)
{
    // A linear search by name; a repeated name replaces the handler in place and keeps its
    // position.
    const auto same = [&itemName](const auto &entry) { return entry.first == itemName; };
    const auto found = std::find_if(entries_.begin(), entries_.end(), same);
    if (found != entries_.end())
        found->second = std::move(handler);
    else
        entries_.emplace_back(itemName, std::move(handler));
}

bool ActionRegistry::contains(const QString &itemName) const
{
    return std::any_of(entries_.begin(), entries_.end(),
                       [&itemName](const auto &entry) { return entry.first == itemName; });
}

QStringList ActionRegistry::attach(QWidget &window) const
{
    QStringList missing;
    for (const auto &[name, handler] : entries_) {
        QAction *item = window.findChild<QAction *>(name);
        if (!item) {
            missing << name;
            continue;
        }
        item->setEnabled(true);
        // The item is the connection's context, so the connection ends when the item is deleted.
        // The lambda holds its own copy of the handler. Each attach call adds another connection.
        QObject::connect(item, &QAction::triggered, item, [handler = handler] { handler(); });
    }
    return missing;
}

} // namespace ui
