/*
 * Keeps the main window's check items in step with the Session. showAll copies the options, table
 * mode and database into the marks. Session signals redraw the matching group, and item clicks
 * call a session setter and then redraw every group. The lambdas copy MainMenus, a struct of
 * pointers, so they do not depend on the caller's value staying alive.
 */
#include "app/windows/sessionmenus.h"

#include "app/session.h"
#include "app/windows/mainmenus.h"

#include <QAction>
#include <QMenu>

#include <utility>

namespace app {

namespace {

void showOptions(const Session &session, const MainMenus &menus)
{
    // This mapping is repeated in switches below, so a new option item must be added to both
    // lists.
    const std::pair<QAction *, ViewOption> items[] = {
        {menus.mnuLockAliasColumn, ViewOption::LockAliasColumn},
        {menus.mnuLockUniqueColumn, ViewOption::LockUniqueColumn},
        {menus.mnuShowObjectIDInToolTip, ViewOption::ShowObjectIdInToolTip},
        {menus.mnuShowWhereClause, ViewOption::ShowWhereClause},
        {menus.mnuAlwaysOnTop, ViewOption::AlwaysOnTop},
    };
    for (const auto &[item, option] : items)
        item->setChecked(session.option(option));
    // One option drives both data items: true checks Show all and clears Top 100, and false does
    // the reverse.
    const bool all = session.option(ViewOption::ShowDataAll);
    menus.mnuShowDataAll->setChecked(all);
    menus.mnuShowDataTop100->setChecked(!all);
}

void showTableMode(const Session &session, const MainMenus &menus)
{
    menus.mnuUseTables->setChecked(session.tableMode() == TableMode::Tables);
    menus.mnuUseViews->setChecked(session.tableMode() == TableMode::Views);
}

void showDatabase(const Session &session, const MainMenus &menus)
{
    for (QAction *database : menus.databaseItems)
        database->setChecked(database->objectName() == session.databaseItem());
}

void showAll(const Session &session, const MainMenus &menus)
{
    showOptions(session, menus);
    showTableMode(session, menus);
    showDatabase(session, menus);
}

} // namespace

void bindSessionToMenus(Session &session, const MainMenus &menus)
{
    showAll(session, menus);
    // With the menus as context objects, these connections end when those menus are destroyed.
    QObject::connect(&session, &Session::optionChanged, menus.mnuOptions,
                     [&session, menus] { showOptions(session, menus); });
    QObject::connect(&session, &Session::tableModeChanged, menus.mnuOptions,
                     [&session, menus] { showTableMode(session, menus); });
    QObject::connect(&session, &Session::databaseChanged, menus.mnuDatabase,
                     [&session, menus] { showDatabase(session, menus); });

    // A click toggles the item's own check first; whatever the session makes
    // of the click, the marks are set from it afterwards.
    const auto onClick = [&session, menus](QAction *item, auto change) {
        // Redrawing every group after the setter means the marks follow the session even when the
        // setter sends no change signal.
        QObject::connect(item, &QAction::triggered, item, [&session, menus, change](bool checked) {
            change(checked);
            showAll(session, menus);
        });
    };
    const std::pair<QAction *, ViewOption> switches[] = {
        {menus.mnuLockAliasColumn, ViewOption::LockAliasColumn},
        {menus.mnuLockUniqueColumn, ViewOption::LockUniqueColumn},
        {menus.mnuShowObjectIDInToolTip, ViewOption::ShowObjectIdInToolTip},
        {menus.mnuShowWhereClause, ViewOption::ShowWhereClause},
        {menus.mnuAlwaysOnTop, ViewOption::AlwaysOnTop},
    };
    for (const auto &[item, option] : switches)
        onClick(item, [&session, option](bool checked) { session.setOption(option, checked); });
    // These ignore the toggled state. Clicking an already checked Show all unchecks it, the setter
    // sets true again, and showAll restores the mark.
    onClick(menus.mnuShowDataAll,
            [&session](bool) { session.setOption(ViewOption::ShowDataAll, true); });
    onClick(menus.mnuShowDataTop100,
            [&session](bool) { session.setOption(ViewOption::ShowDataAll, false); });
    // The two list items toggle as a pair.
    onClick(menus.mnuUseTables, [&session](bool checked) {
        session.setTableMode(checked ? TableMode::Tables : TableMode::Views);
    });
    onClick(menus.mnuUseViews, [&session](bool checked) {
        session.setTableMode(checked ? TableMode::Views : TableMode::Tables);
    });
    for (QAction *database : menus.databaseItems) {
        // The object name is copied when binding, and that name is what setDatabaseItem receives.
        onClick(database, [&session, name = database->objectName()](bool) {
            session.setDatabaseItem(name);
        });
    }
}

} // namespace app
