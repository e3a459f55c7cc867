/*
 * Scoped wait indicator: the constructor shows the hourglass and the splash only when asked, and
 * the destructor undoes only what was shown.
 */
#include "app/windows/mainwindowparts.h"

#include "app/windows/frmsplashscreen.h"

#include <QApplication>

namespace app {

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
