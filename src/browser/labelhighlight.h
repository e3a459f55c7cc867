#pragma once

#include <QString>

#include <vector>

namespace browser {

struct TextRange {
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const TextRange &, const TextRange &) = default;
};

// The words of an information text to colour as labels: each word (text between
// single spaces, a CR LF pair counting as two spaces) that, followed by one
// space, occurs anywhere in `labels`, letter case ignored. Ranges index `text`.
std::vector<TextRange> highlightedWords(const QString &text, const QString &labels);

} // namespace browser
