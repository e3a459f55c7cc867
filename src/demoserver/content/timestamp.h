#pragma once

#include <QtGlobal>

#include <string>

namespace demo::content {

// The moment the demo pretends to be now; every generated time lies before it,
// so the content does not depend on the day it is built.
inline constexpr qint64 demoNow = 1718359200; // 2024-06-14 10:00:00

// "YYYY-MM-DD hh:mm:ss" for seconds since 1970, as the server writes
// DATETIME YEAR TO SECOND values.
std::string timestamp(qint64 seconds);
// "YYYY-MM-DD", as the server writes DATE values.
std::string datestamp(qint64 seconds);

} // namespace demo::content
