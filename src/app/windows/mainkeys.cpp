/*
 * Adds the main window's extra shortcuts. F10 activates the first visible, enabled menu bar entry
 * and does nothing if there is none. Ctrl with Return or keypad Enter in a clause box calls the
 * matching apply slot of the data view.
 */
#include "app/windows/mainkeys.h"

#include "app/windows/maincontrols.h"
#include "browser/windows/tabledataview.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QShortcut>

namespace app {

namespace {

void applyOnCtrlEnter(QPlainTextEdit *box, browser::TableDataView &dataView,
                      void (browser::TableDataView::*apply)())
{
    // A clause has no use for a tab character; Tab moves on, as elsewhere.
    box->setTabChangesFocus(true);
    for (const QKeyCombination key : {Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter}) {
        auto *shortcut = new QShortcut(QKeySequence(key), box);
        // WidgetShortcut makes the shortcut fire only while this box has focus, so each box
        // reaches its own apply.
        shortcut->setContext(Qt::WidgetShortcut);
        QObject::connect(shortcut, &QShortcut::activated, box,
                         [&dataView, apply] { (dataView.*apply)(); });
    }
}

} // namespace

void bindMainKeys(QMainWindow &window, const MainControls &controls,
                  browser::TableDataView &dataView)
{
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    QObject::connect(f10, &QShortcut::activated, &window, [&window] {
        QMenuBar *bar = window.menuBar();
        for (QAction *menu : bar->actions()) {
            if (menu->isVisible() && menu->isEnabled()) {
                bar->setActiveAction(menu);
                return;
            }
        }
    });
    applyOnCtrlEnter(controls.txtWhere, dataView, &browser::TableDataView::cmdApply_Click);
    applyOnCtrlEnter(controls.txtOrderBy, dataView, &browser::TableDataView::cmdApplyOrderBy_Click);
}

} // namespace app
