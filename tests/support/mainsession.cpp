/*
 * Builds a logged-in main window for tests. The constructor seeds the settings file, then logs in
 * through a real login window with the demo account, and only then builds frmMain over the
 * fixture's session, dialogs and that login window. start() must follow to load and show it.
 * featureContext() hands the same parts to features, and returns the main window lazily through a
 * callback.
 */
#include "support/mainsession.h"

#include <QAction>
#include <QDir>

MainWindowSession::MainWindowSession(const QString &commandLine, const QList<QPair<QString, QString>> &storedSettings,
                                     const ui::ActionRegistry *actions)
    : settings_(QDir(fixture_.folder()).filePath("settings.ini")),
      paths_(WindowFixture::assetsDir(), QDir(fixture_.folder()).filePath("program"),
             QDir(fixture_.folder()).filePath("machine"))
{
    // Each path splits at its first slash into section and key, e.g. "Grid/Widths/A" saves key
    // "Widths/A" in section "Grid".
    for (const auto &[path, text] : storedSettings)
        settings_.save(path.section('/', 0, 0), path.section('/', 1), text);
    login_ = &fixture_.login();
    WindowFixture::fill(*login_, WindowFixture::demoLogin());
    login_->cmdConnect_Click();
    main_ = std::make_unique<app::frmMain>(app::MainServices{fixture_.session(), *login_, settings_,
                                                             fixture_.dialogs(), paths_,
                                                             commandLine, actions});
}

app::FeatureContext MainWindowSession::featureContext()
{
    return {fixture_.session(), fixture_.dialogs(), settings_, fixture_.registry(), paths_,
            [this] { return main_.get(); }, {}};
}

bool MainWindowSession::start()
{
    // The window is shown only when Form_Load succeeds, so after a failed load it stays hidden.
    const bool loaded = main_->Form_Load();
    if (loaded)
        main_->show();
    return loaded;
}

QAction *action(QWidget &window, const QString &name)
{
    return window.findChild<QAction *>(name);
}
