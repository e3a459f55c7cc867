#pragma once

#include <QString>

namespace db {

// The inside of a quoted SQL literal: every "'" doubled, so that no value can
// end the literal early.
inline QString escapedQuotes(QString text)
{
    return text.replace(QLatin1Char('\''), QStringLiteral("''"));
}

// The text as a quoted SQL literal.
inline QString quotedLiteral(const QString &text)
{
    return QLatin1Char('\'') + escapedQuotes(text) + QLatin1Char('\'');
}

} // namespace db
