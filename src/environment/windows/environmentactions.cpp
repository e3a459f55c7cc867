/*
 * Builds menu action handlers. Each returned lambda captures its own shared state, so that state
 * lives as long as the handler or any copy of it.
 */
#include "environment/windows/environmentactions.h"

#include "app/session.h"
#include "app/windows/features.h"
#include "app/windows/frmmain.h"
#include "environment/version.h"
#include "environment/windows/frmconnectioninfo.h"
#include "ui/actions/singlewindow.h"

#include <QDesktopServices>

#include <memory>

namespace environment {

ui::ActionRegistry::Handler connectionInfoHandler(const app::FeatureContext &context)
{
    // One SingleWindow is created per handler and shared by all its copies; show receives a
    // factory that builds the window.
    auto window = std::make_shared<ui::SingleWindow<frmConnectionInfo>>();
    return [context, window] {
        // The inner lambda refers to the outer lambda's own copy of context.
        window->show([&context] {
            // Each opening gathers the facts afresh.
            auto *info = new frmConnectionInfo(context.session.strServerName,
                                               frmConnectionInfo::knownFacts(context.session),
                                               context.mainWindow());
            // The window frees itself when closed, so each opening builds a new one.
            info->setAttribute(Qt::WA_DeleteOnClose);
            return info;
        });
    };
}

ui::ActionRegistry::Handler updateCheckHandler(const app::FeatureContext &context,
                                               const UpdateSite &site,
                                               UpdateCheckAction::PageOpener openPage)
{
    if (!openPage)
        openPage = [](const QUrl &page) { QDesktopServices::openUrl(page); };
    // One UpdateCheckAction is made per handler, so every click through this handler meets the
    // same busy guard.
    auto action = std::make_shared<UpdateCheckAction>(context.dialogs, site, ownVersion(),
                                                      std::move(openPage));
    return [action] { action->mnuCheckForUpdatedVersion_Click(); };
}

} // namespace environment
