#pragma once

#include "platform/db/error.h"

#include <QString>

// The errors the demo server reports, with the numbers and texts the real
// server gives for them.
namespace demo {

// The error `number` with its message; `argument` fills the message's
// parenthesised name where it has one (a table, a column, a routine).
db::Error informixError(long number, const QString &argument = {});

// An error raised inside an SQL function travels through SQLite as text; these
// two carry the number across.
QString encodeError(const db::Error &error);
// False when the text was not made by encodeError.
bool decodeError(const QString &text, db::Error *error);

} // namespace demo
