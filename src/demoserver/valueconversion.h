#pragma once

#include "demoserver/informixtype.h"

#include <QVariant>

// Values converted to a declared type as the server converts them when a value
// is cast or passed to a procedure parameter.
namespace demo {

// Null stays null. Integers give qint64, floating and decimal types double,
// BOOLEAN bool, BYTE QByteArray, everything else QString (dates as
// "YYYY-MM-DD", date-times as "YYYY-MM-DD hh:mm:ss[.fff]" cut to the type's
// fields). Character values longer than the declared length are cut, as a
// cast does, or refused when `cut` is false. Throws db::Error when the value
// does not convert.
QVariant convertValue(const QVariant &value, const InformixType &type, bool cut = true);

} // namespace demo
