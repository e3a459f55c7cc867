#include "browser/windows/highlightwords.h"

#include "browser/labelhighlight.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace browser {

void HighlightWords(QTextEdit &box, const QString &labels)
{
    box.setUpdatesEnabled(false);
    const int caret = box.textCursor().position();

    QTextCharFormat black;
    black.setForeground(QColor(0, 0, 0));
    QTextCursor all(box.document());
    all.select(QTextCursor::Document);
    all.setCharFormat(black);

    // The box keeps one character per line break where the text had CR LF; a
    // single space per break keeps the words apart and the positions the box's.
    QString text = box.toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QTextCharFormat blue;
    blue.setForeground(QColor(0, 0, 255));
    for (const TextRange &range : highlightedWords(text, labels)) {
        QTextCursor word(box.document());
        word.setPosition(int(range.start));
        word.setPosition(int(range.start + range.length), QTextCursor::KeepAnchor);
        word.mergeCharFormat(blue);
    }

    QTextCursor restored(box.document());
    restored.setPosition(qMin(caret, box.document()->characterCount() - 1));
    box.setTextCursor(restored);
    box.setUpdatesEnabled(true);
    box.viewport()->update();
}

void showDescription(QTextEdit &box, const QString &text, const QString &labels)
{
    box.setPlainText(text);
    HighlightWords(box, labels);
}

} // namespace browser
