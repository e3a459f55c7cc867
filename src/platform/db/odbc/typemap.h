#pragma once

#include <sql.h>

namespace db::odbc {

// The ADO type code of an ODBC SQL type; unknown types read as text are VarChar.
int adoTypeOf(SQLSMALLINT sqlType);

} // namespace db::odbc
