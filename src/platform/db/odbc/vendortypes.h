#pragma once

#include <sql.h>

// SQL type codes of its own that the server vendor's ODBC driver reports beside
// the standard ones (the values of its published client header).
namespace db::odbc::vendor {

inline constexpr SQLSMALLINT opaqueFixed = -100;
inline constexpr SQLSMALLINT opaqueVarying = -101;
inline constexpr SQLSMALLINT blob = -102;
inline constexpr SQLSMALLINT clob = -103;
inline constexpr SQLSMALLINT lvarchar = -104;
inline constexpr SQLSMALLINT row = -105;
inline constexpr SQLSMALLINT collection = -106;
inline constexpr SQLSMALLINT list = -107;
inline constexpr SQLSMALLINT set = -108;
inline constexpr SQLSMALLINT multiset = -109;
inline constexpr SQLSMALLINT unsupported = -110;
inline constexpr SQLSMALLINT bigint = -114;

// How values of a type are read.
enum class Reading { Standard, LongText, LongBinary, Integer };

constexpr Reading readingOf(SQLSMALLINT sqlType)
{
    switch (sqlType) {
    case lvarchar:
    case clob:
    // Rows and collections come as their text form, which has no length limit.
    case row:
    case collection:
    case list:
    case set:
    case multiset:
        return Reading::LongText;
    case blob:
    case opaqueFixed:
    case opaqueVarying:
        return Reading::LongBinary;
    case bigint:
        return Reading::Integer;
    default:
        return Reading::Standard;
    }
}

} // namespace db::odbc::vendor
