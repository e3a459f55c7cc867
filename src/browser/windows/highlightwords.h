#pragma once

#include <QString>

class QTextEdit;

namespace browser {

// Colours the labels of an information box blue and everything else black,
// leaving the caret where it was and nothing selected. `labels` is a label
// list as highlightedWords() reads it.
void HighlightWords(QTextEdit &box, const QString &labels);

// Writes a description into a box and colours its labels; with an empty label
// list the whole text is black. Lines may be separated by CR LF.
void showDescription(QTextEdit &box, const QString &text, const QString &labels);

} // namespace browser
