#pragma once

#include <QStringList>

// Rows for the walk over every shipped procedure on the standard demo:
// database, setup statement (may be empty), call, check query (empty: the
// call's own rows are checked), expected rows as DemoFixture::joined writes
// them, or "refused N: message".
void addProcedureWalkRows();
// The rows' names, each beginning with the procedure's name.
QStringList procedureWalkTags();
