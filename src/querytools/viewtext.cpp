/*
 * Breaks a view's definition into lines as its stored pieces come in. formatPiece puts the SQL
 * keywords on new lines and, once the running character count passes the line width, adds one
 * break after a comma or blank.
 */
#include "querytools/viewtext.h"

#include <array>

namespace querytools {

namespace {

struct Replacement {
    const char *find;
    const char *replaceWith;
    Qt::CaseSensitivity sensitivity;
};

// Applied in this order; only a lower-case " where " is broken out.
constexpr std::array replacements = {
    Replacement{" and ", "\r\nAND ", Qt::CaseInsensitive},
    Replacement{" or ", "\r\nOR ", Qt::CaseInsensitive},
    Replacement{" where ", "\r\nWHERE ", Qt::CaseSensitive},
    Replacement{" case ", "\r\nCASE ", Qt::CaseInsensitive},
    Replacement{",case", ",\r\nCASE ", Qt::CaseInsensitive},
    Replacement{" when ", "\r\nWHEN ", Qt::CaseInsensitive},
    Replacement{" end ", "\r\nEND\r\n", Qt::CaseInsensitive},
    Replacement{" union ", "\r\nUNION ", Qt::CaseInsensitive},
};

constexpr qint64 lineWidth = 40;

} // namespace

QString ViewTextFormatter::formatPiece(QString piece)
{
    // The raw length is counted before the replacements add their line breaks.
    counter_ += piece.size();
    for (const Replacement &replacement : replacements)
        piece.replace(QLatin1StringView(replacement.find), QLatin1StringView(replacement.replaceWith),
                      replacement.sensitivity);
    if (counter_ > lineWidth) {
        // Example: the counter is at 30 and a 20-character piece arrives, giving 50; from = 9, so
        // the first comma at or after index 9 gets a break after it.
        const qint64 from = counter_ - lineWidth - 1; // positions count from 1
        if (from < piece.size()) {
            qsizetype at = piece.indexOf(QLatin1Char(','), from);
            if (at < 0)
                at = piece.indexOf(QLatin1Char(' '), from);
            if (at >= 0) {
                const qsizetype p = at + 1;
                piece.insert(p, QLatin1StringView("\r\n"));
                // The count restarts with the characters after the new break; with no comma or
                // blank found, it keeps growing.
                counter_ = piece.size() - p;
            }
        }
    }
    return piece;
}

} // namespace querytools
