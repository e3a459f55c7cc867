#pragma once

#include "demoserver/procedures.h"

namespace demo {

// Procedures of the directory that change users, call handlers and lists or
// report on them, and give a value back: csp_UserModifyDisplayName,
// csp_CallHandlerModifyDisplayName, csp_DistributionListMemberAdd,
// csp_GetDirectoryCounts, csp_GetNextDtmfAccessId; and csp_AuditWrite, which
// they all end with.
void addDirectoryProcedures(Procedures &procedures);

} // namespace demo
