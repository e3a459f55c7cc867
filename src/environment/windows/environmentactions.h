#pragma once

#include "environment/updatecheck.h"
#include "environment/windows/updatecheckaction.h"
#include "ui/actions/actionregistry.h"

namespace app {
struct FeatureContext;
}

namespace environment {

// Help > "Current connection information": the connection information window
// over the main window, for the session's login.
ui::ActionRegistry::Handler connectionInfoHandler(const app::FeatureContext &context);

// Help > "Check for updated version" against the given site; the page opens
// in the desktop's browser unless another opener is given.
ui::ActionRegistry::Handler updateCheckHandler(const app::FeatureContext &context,
                                               const UpdateSite &site = UpdateSite::builtIn(),
                                               UpdateCheckAction::PageOpener openPage = {});

} // namespace environment
