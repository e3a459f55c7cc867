#include "app/windows/features.h"

#include "app/windows/frmmain.h"
#include "querytools/windows/frmquerybuilder.h"
#include "ui/actions/actionregistry.h"
#include "ui/actions/singlewindow.h"

#include <memory>

namespace app {

void registerFeatures(ui::ActionRegistry &registry, const FeatureContext &context)
{
    if (context.showHelp)
        registry.add(QStringLiteral("mnuHelp"), context.showHelp);

    auto queryWindow = std::make_shared<ui::SingleWindow<querytools::frmQueryBuilder>>();
    registry.add(QStringLiteral("mnuQueryBuilder"), [context, queryWindow] {
        queryWindow->show([&context] {
            return new querytools::frmQueryBuilder(
                {context.session, context.dialogs, context.settings, context.registry, context.paths},
                context.mainWindow());
        });
    });
}

} // namespace app
