#pragma once

#include "demoserver/procedures.h"

namespace demo {

// csp_ConfigurationModifyBool, ...Long, ...String, ...Date, ...Float, ...Guid
// and ...Value: they change one configuration value (a row of
// tbl_Configuration that has no child nodes), named by its full name, note the
// change for the server's processes (csp_ConfigurationNotify, also callable
// alone) and write the audit log.
void addConfigurationProcedures(Procedures &procedures);

} // namespace demo
