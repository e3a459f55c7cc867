/*
 * Registers each menu action the features serve with the action registry, keyed by the item's
 * object name. Each window-opening action holds its own shared SingleWindow and passes it a
 * factory that builds the window with the main window as parent. The context is copied into every
 * handler, so the handlers do not depend on the caller's FeatureContext staying alive.
 */
#include "app/windows/features.h"

#include "app/windows/frmmain.h"
#include "app/windows/frmsplashscreen.h"
#include "environment/windows/environmentactions.h"
#include "querytools/windows/frmdbviewsource.h"
#include "querytools/windows/frmquerybuilder.h"
#include "querytools/windows/frmstoredprocs.h"
#include "ui/actions/actionregistry.h"
#include "ui/actions/singlewindow.h"

#include <memory>

namespace app {

void registerFeatures(ui::ActionRegistry &registry, const FeatureContext &context)
{
    // Without a help callback mnuHelp is not added to the registry at all.
    if (context.showHelp)
        registry.add(QStringLiteral("mnuHelp"), context.showHelp);

    auto queryWindow = std::make_shared<ui::SingleWindow<querytools::frmQueryBuilder>>();
    registry.add(QStringLiteral("mnuQueryBuilder"), [context, queryWindow] {
        // The factory refers to the handler's own copy of context, which lives as long as the
        // handler.
        queryWindow->show([&context] {
            return new querytools::frmQueryBuilder(
                {context.session, context.dialogs, context.settings, context.registry, context.paths},
                context.mainWindow());
        });
    });

    auto procedureWindow = std::make_shared<ui::SingleWindow<querytools::frmStoredProcs>>();
    registry.add(QStringLiteral("mnuStoredProcs"), [context, procedureWindow] {
        procedureWindow->show([&context] {
            // Shown while the list and the dictionary load; gone when the window has loaded.
            frmSplashScreen splash(context.mainWindow());
            // Before login mainWindow() is null: the splash is not placed and the new window gets
            // no parent.
            if (context.mainWindow())
                splash.showOver(*context.mainWindow());
            return new querytools::frmStoredProcs({context.session, context.dialogs, context.settings, context.paths},
                                                  context.mainWindow());
        });
    });

    auto viewSourceWindow = std::make_shared<ui::SingleWindow<querytools::frmDBViewSource>>();
    registry.add(QStringLiteral("mnuExamineViewSource"), [context, viewSourceWindow] {
        viewSourceWindow->show([&context] {
            return new querytools::frmDBViewSource(context.session, context.settings, context.mainWindow());
        });
    });

    // These two handlers are built by the environment feature from the same context.
    registry.add(QStringLiteral("mnuConnectionInfo"), environment::connectionInfoHandler(context));
    registry.add(QStringLiteral("mnuCheckForUpdatedVersion"),
                 environment::updateCheckHandler(context));
}

} // namespace app
