#pragma once

namespace app {

class Session;
struct MainMenus;

// Ties the main window's check items to the session: a click changes the
// session, and every change of the session, whoever made it, moves the check
// marks. Bind before any other handler of these items is connected, so that
// those handlers see the session as the click left it.
void bindSessionToMenus(Session &session, const MainMenus &menus);

} // namespace app
