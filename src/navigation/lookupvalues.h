#pragma once

#include <QString>

namespace db {
class Recordset;
}

// How the identifier lookups read values of the current row and put values
// into their queries.
namespace navigation::lookup {

// Thrown when a plainly joined value is null: the text being built is dropped
// and the lookup text keeps what it had.
struct NullValue {};

// The value of a column (or of the first column when the name is empty).
// Throws NullValue for null, db::Error for a missing column or row.
QString plain(const db::Recordset &recordset, const QString &column);
// The value, or "(empty)" when it is null.
QString orEmpty(const db::Recordset &recordset, const QString &column);
// The value, or empty text when it is null, the name is empty or the record
// set is not open.
QString nullSafe(const db::Recordset &recordset, const QString &column);
// Whether the column's value is null. Throws db::Error for a missing column or row.
bool isNull(const db::Recordset &recordset, const QString &column);

// A number as the classic number-to-text conversion gives it: a leading blank
// for a number that is not negative (" 5", "-5", " .25"). Throws NullValue for
// null and platform::Error 13 for a value that is not a number.
QString numberText(const db::Recordset &recordset, const QString &column);

// The value for a quoted SQL literal: every "'" doubled, so no value can end
// the literal early.
QString literal(const QString &value);

// Whether a table name can go into a statement as it is: letters, digits and
// "_", optionally qualified by a database ("db:" or "db@server:").
bool isPlainTableName(const QString &name);

} // namespace navigation::lookup
