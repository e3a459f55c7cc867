#pragma once

#include <QString>

#include <optional>

namespace querytools {

// Whether `value` fits a parameter of the declared type and length; the
// message to show when it does not. An empty value always fits. Besides the
// short names (INT, BIT, UNIQUEIDENTIFIER, …) the server's own type names are
// checked by the rule of their kind: INTEGER as INT, INT8 as BIGINT, the
// decimal kinds as numbers, DATE and DATETIME as dates, the character kinds
// by length (without a declared length, by the type's own limit).
std::optional<QString> checkParameterValue(const QString &type, const QString &length, const QString &value);

// The platform's number recognition: blanks around the number are allowed.
bool isNumeric(const QString &text, double *number = nullptr);
// The platform's date-or-time recognition.
bool isDateOrTime(const QString &text);

} // namespace querytools
