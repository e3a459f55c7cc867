/*
 * Builds all shared objects inside one State and hands over from the login window to the main
 * window. The State constructor makes the session, the machine-wide registry, the settings, the
 * dialogs, the routing of store notices, the login window and the features' menu items. start
 * checks the store and shows the login window; the login's connected signal creates the main
 * window a single time. The destructor removes the main window before the login window it refers
 * to.
 */
#include "app/windows/application.h"

#include "app/session.h"
#include "app/storenotices.h"
#include "app/windows/features.h"
#include "app/windows/frmmain.h"
#include "app/windows/frmremoteconnection.h"
#include "platform/paths.h"
#include "platform/registry/registryapi.h"
#include "platform/settings/settings.h"
#include "platform/workstation/workstationinfo.h"
#include "ui/actions/actionregistry.h"
#include "ui/dialogs/widgetdialogs.h"
#include "ui/help/frmhelp.h"

#include <QCoreApplication>

namespace app {

struct Application::State {
    State(const ApplicationSetup &setup)
        : session(setup.driver), registry(setup.paths.registryFile()),
          settings(setup.settingsFile), paths(setup.paths), commandLine(setup.commandLine)
    {
        // Without dialogs from the caller, State owns widget-based ones; dialogs points to
        // whichever is in use.
        if (!setup.dialogs)
            ownDialogs = std::make_unique<ui::WidgetDialogs>(nullptr, QStringLiteral("Kaskel"));
        dialogs = setup.dialogs ? setup.dialogs : ownDialogs.get();
        storeNotices = std::make_unique<StoreNotices>(*dialogs);
        // Every notice the store raises is passed to StoreNotices::tell through a plain pointer to
        // the owned object.
        registry.store().setObserver(
            [notices = storeNotices.get()](const registry::StoreFile::Notice &notice) { notices->tell(notice); });
        helpPage = ui::frmHelp::helpPage(setup.paths);
        // The help callback captures this, the State, which keeps one address inside its
        // unique_ptr.
        login = std::make_unique<frmRemoteConnection>(LoginServices{
            session, *dialogs, registry, setup.paths.serverInfoDatabase(),
            workstation::WorkStationInfo().UserName(), setup.demoAccounts,
            [this] { showHelp(); }, setup.secrets});
        // The main window is handed over as a callback, so features see null before login and the
        // window once it exists.
        registerFeatures(actions, FeatureContext{session, *dialogs, settings, registry, paths,
                                                 [this] { return main.get(); },
                                                 [this] { showHelp(); }});
    }

    // One help window, not modal, for the login and the main window alike.
    void showHelp()
    {
        // The help window is created on first use and reused afterwards.
        if (!help) {
            help = std::make_unique<ui::frmHelp>(helpPage);
            // An open help window does not keep the program running.
            help->setAttribute(Qt::WA_QuitOnClose, false);
        }
        help->show();
        help->raise();
        help->activateWindow();
    }

    Session session;
    registry::RegistryAPI registry;
    settings::Settings settings;
    const platform::AppPaths &paths;
    QString commandLine;
    std::unique_ptr<ui::Dialogs> ownDialogs;
    ui::Dialogs *dialogs = nullptr;
    std::unique_ptr<StoreNotices> storeNotices;
    // The features' menu items and the windows they own: they outlive the
    // main window and go before the session they work on.
    ui::ActionRegistry actions;
    // The main window goes before the login window whose fields it reads.
    std::unique_ptr<frmRemoteConnection> login;
    std::unique_ptr<frmMain> main;
    QString helpPage;
    std::unique_ptr<ui::frmHelp> help;
};

Application::Application(const ApplicationSetup &setup) : state_(std::make_unique<State>(setup))
{
    // The login window is the context object, so the connection ends when the login window is
    // destroyed.
    QObject::connect(state_->login.get(), &frmRemoteConnection::connected, state_->login.get(),
                     [this] { showMainWindow(); });
}

Application::~Application()
{
    // The main window holds a reference to the login window, so it is reset first; the other
    // members then go in reverse order of declaration.
    state_->main.reset();
    state_->login.reset();
}

void Application::start()
{
    // Owned dialogs take the login window as parent so messages show over it; showMainWindow later
    // moves them to the main window.
    if (auto *widgetDialogs = dynamic_cast<ui::WidgetDialogs *>(state_->ownDialogs.get()))
        widgetDialogs->setParent(state_->login.get());
    // A damaged store is set aside before the login window reads the server list.
    state_->registry.store().check();
    // Form_Load runs before the window is shown and Form_Activate after.
    state_->login->Form_Load();
    state_->login->show();
    state_->login->Form_Activate();
}

frmRemoteConnection &Application::login()
{
    return *state_->login;
}

frmMain *Application::mainWindow()
{
    return state_->main.get();
}

void Application::showMainWindow()
{
    // A second connected signal does nothing once the main window exists.
    if (state_->main)
        return;
    state_->main = std::make_unique<frmMain>(MainServices{state_->session, *state_->login,
                                                          state_->settings, *state_->dialogs,
                                                          state_->paths, state_->commandLine,
                                                          &state_->actions});
    if (auto *widgetDialogs = dynamic_cast<ui::WidgetDialogs *>(state_->ownDialogs.get()))
        widgetDialogs->setParent(state_->main.get());
    // Connected before Form_Load: when the shared connection is closed, Form_Load calls
    // ExitProgram, whose programEnded must already reach this exit.
    QObject::connect(state_->main.get(), &frmMain::programEnded, state_->main.get(),
                     [] { QCoreApplication::exit(0); });
    // A false result means the program is ending, and the window is not shown.
    if (state_->main->Form_Load())
        state_->main->show();
}

} // namespace app
