#pragma once

class QMainWindow;

namespace browser {
class TableDataView;
}

namespace app {

struct MainControls;

// The main window's keys beyond the menu shortcuts: F10 opens the menu bar,
// Ctrl+Enter in a clause box applies the clause, Tab leaves the clause boxes.
void bindMainKeys(QMainWindow &window, const MainControls &controls,
                  browser::TableDataView &dataView);

} // namespace app
