#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace ui {

// The menu items that the program's features serve, by object name. A window
// builds its menus with every item present and disabled; each feature adds the
// items it answers and what a click does, and the window attaches the registry
// once its menus exist. A window thus gains no member for each feature.
class ActionRegistry final {
public:
    using Handler = std::function<void()>;

    // A second handler for the same item replaces the first.
    void add(const QString &itemName, Handler handler);
    bool contains(const QString &itemName) const;

    // Enables every registered item among the window's actions and connects
    // it to its handler. Gives the names the window does not hold.
    QStringList attach(QWidget &window) const;

private:
    std::vector<std::pair<QString, Handler>> entries_;
};

} // namespace ui
