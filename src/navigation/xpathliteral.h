#pragma once

#include <QString>

namespace navigation {

// A location-path string literal holding exactly the value, quotes included:
// 'value', "value" when it holds an apostrophe, or a concat() of pieces when it
// holds both kinds of quote.
QString xpathLiteral(const QString &value);

} // namespace navigation
