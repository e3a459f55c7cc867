#include "platform/db/odbc/typemap.h"

#include "platform/db/adotype.h"
#include "platform/db/odbc/vendortypes.h"

#include <sqlext.h>
#include <sqlucode.h>

namespace db::odbc {

int adoTypeOf(SQLSMALLINT sqlType)
{
    switch (sqlType) {
    case SQL_CHAR: return ado::Char;
    case SQL_VARCHAR: return ado::VarChar;
    case SQL_LONGVARCHAR: return ado::LongVarChar;
    case SQL_WCHAR: return ado::WChar;
    case SQL_WVARCHAR: return ado::VarWChar;
    case SQL_WLONGVARCHAR: return ado::LongVarWChar;
    case SQL_SMALLINT: return ado::SmallInt;
    case SQL_INTEGER: return ado::Integer;
    case SQL_BIGINT: return ado::BigInt;
    case SQL_TINYINT: return ado::TinyInt;
    case SQL_REAL: return ado::Single;
    case SQL_FLOAT:
    case SQL_DOUBLE: return ado::Double;
    // Both exact numeric types come through as Numeric, the code the server's
    // DECIMAL and MONEY columns are known by.
    case SQL_DECIMAL:
    case SQL_NUMERIC: return ado::Numeric;
    case SQL_BIT: return ado::Boolean;
    case SQL_TYPE_DATE:
    case SQL_DATE: return ado::DBDate;
    case SQL_TYPE_TIME:
    case SQL_TIME: return ado::DBTime;
    case SQL_TYPE_TIMESTAMP:
    case SQL_TIMESTAMP: return ado::DBTimeStamp;
    case SQL_BINARY: return ado::Binary;
    case SQL_VARBINARY: return ado::VarBinary;
    case SQL_LONGVARBINARY: return ado::LongVarBinary;
    case SQL_GUID: return ado::Guid;
    // The vendor's own codes: INT8 and BIGINT are numbers, LVARCHAR, CLOB, rows
    // and collections long text, BLOB and opaque types long binary.
    case vendor::bigint: return ado::BigInt;
    case vendor::lvarchar:
    case vendor::clob:
    case vendor::row:
    case vendor::collection:
    case vendor::list:
    case vendor::set:
    case vendor::multiset: return ado::LongVarChar;
    case vendor::blob:
    case vendor::opaqueFixed:
    case vendor::opaqueVarying: return ado::LongVarBinary;
    default: return ado::VarChar;
    }
}

} // namespace db::odbc
