#pragma once

#include <QString>

namespace db {
class Recordset;
}

// Null-safe readers of a field of the current record, for code that looks
// values up by position or by name rather than filling a grid.
namespace browser {

// "" when the record set is not open or the value is NULL; otherwise the value
// as text with its leading tabs and line breaks removed.
QString GetFieldText(const db::Recordset &recordset, int index);

// "" when the name is empty, the record set is not open or the value is NULL;
// otherwise the value as text, unchanged. An unknown name throws db::Error.
QString GetFieldTextByName(const db::Recordset &recordset, const QString &name);

} // namespace browser
