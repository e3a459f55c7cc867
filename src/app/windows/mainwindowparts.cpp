#include "app/windows/mainwindowparts.h"

#include "app/windows/frmsplashscreen.h"
#include "dictionary/databaselist.h"

#include <QAction>
#include <QApplication>

namespace app {

const dictionary::DatabaseInfo *MainWindowParts::checkedDatabase() const
{
    for (QAction *database : menus.databaseItems) {
        if (database->isChecked())
            return dictionary::findDatabase(database->objectName());
    }
    return nullptr;
}

WaitIndicator::WaitIndicator(const MainWindowParts &parts, bool show)
    : parts_(parts), shown_(show)
{
    if (!shown_)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    parts_.splash.showOver(parts_.window);
}

WaitIndicator::~WaitIndicator()
{
    if (!shown_)
        return;
    parts_.splash.close();
    QApplication::restoreOverrideCursor();
}

} // namespace app
