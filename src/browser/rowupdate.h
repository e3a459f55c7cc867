#pragma once

#include <QString>

#include <optional>

// Writing a cell edited in the data grid back to its table.
namespace browser {

// Whether a column of the given ADO type can be written from its grid text:
// binary columns show "{binary}" rather than their value, so they cannot.
bool isWritableType(int adoType);

// The value as the server reads it from the grid text: date and time columns
// turn the grid's "yyyy-mm-dd:hh-nn-ss" back into the server's literal form,
// every other type is taken as typed. Nothing for an empty cell (NULL).
std::optional<QString> serverValue(const QString &gridText, int adoType);

// The UPDATE of one column of the one row whose objectid is `objectId`.
// Values go in as quoted literals with their quotes doubled, an empty cell as
// NULL. Nothing when the table or column is not a plain name, or the type is
// not writable: such names never reach the statement.
std::optional<QString> rowUpdateStatement(const QString &table, const QString &column,
                                          const QString &objectId, const QString &gridText,
                                          int adoType);

// The message for an update that found no row to change.
QString rowNotFoundMessage(const QString &objectId);

} // namespace browser
