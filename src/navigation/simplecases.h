#pragma once

#include <QLatin1StringView>
#include <QString>

#include <array>

// The identifier lookups that run one query and build their text from the
// first row: which keys they serve, what they ask and what they show.
namespace navigation {

// How a value joins the text, which decides what a null does.
enum class Join {
    Plain,    // a null drops the whole text
    OrEmpty,  // a null shows as "(empty)"
    NullSafe, // a null shows as nothing
};

struct CaseLine {
    QLatin1StringView label;
    QLatin1StringView column; // empty: the row's first column
    Join join = Join::Plain;
};

struct SimpleCase {
    std::array<QLatin1StringView, 3> keys;
    QLatin1StringView query;   // followed by the identifier and "'"
    QLatin1StringView heading; // empty: the text has no heading line
    std::array<CaseLine, 2> lines; // a line with an empty label is unused
    QLatin1StringView notFound;
};

// The case serving the key, or null.
const SimpleCase *simpleCase(const QString &key);

// The text of a key that needs no query, or empty text.
QString fixedCaseText(const QString &key);

} // namespace navigation
