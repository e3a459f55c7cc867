#include "app/windows/features.h"

#include "ui/actions/actionregistry.h"

namespace app {

void registerFeatures(ui::ActionRegistry &registry, const FeatureContext &context)
{
    if (context.showHelp)
        registry.add(QStringLiteral("mnuHelp"), context.showHelp);
}

} // namespace app
