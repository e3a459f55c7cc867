/*
 * Finds label words in an information text by splitting it at single spaces and testing each word,
 * with one space after it, against the labels string.
 */
#include "browser/labelhighlight.h"

#include <QList>

namespace browser {

std::vector<TextRange> highlightedWords(const QString &text, const QString &labels)
{
    QString spaced = text;
    // A CR LF pair becomes two spaces, so the lengths stay the same and the ranges still index the
    // original text.
    spaced.replace(QStringLiteral("\r\n"), QStringLiteral("  "));

    std::vector<TextRange> ranges;
    QString probe;
    qsizetype position = 0;
    for (const QStringView word : QStringView(spaced).split(QLatin1Char(' '))) {
        if (!word.isEmpty()) {
            // A substring test, not a word match: "type:" is found inside "Datatype: ".
            probe = word.toString() + QLatin1Char(' ');
            if (labels.contains(probe, Qt::CaseInsensitive))
                ranges.push_back({position, word.size()});
        }
        // Empty words between consecutive spaces still move the position by their one separator.
        position += word.size() + 1;
    }
    return ranges;
}

} // namespace browser
