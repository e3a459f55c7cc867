#include "app/windows/features.h"

#include "environment/windows/environmentactions.h"
#include "ui/actions/actionregistry.h"

namespace app {

void registerFeatures(ui::ActionRegistry &registry, const FeatureContext &context)
{
    if (context.showHelp)
        registry.add(QStringLiteral("mnuHelp"), context.showHelp);
    registry.add(QStringLiteral("mnuConnectionInfo"), environment::connectionInfoHandler(context));
    registry.add(QStringLiteral("mnuCheckForUpdatedVersion"),
                 environment::updateCheckHandler(context));
}

} // namespace app
