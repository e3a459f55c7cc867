/*
 * Configures a QScintilla widget for SQL and turns two keystrokes into requests the owner answers:
 * a bare F1 emits tableListRequested, and a typed "." emits dotTyped with the word before it. The
 * owner replies through showMemberList(), which records in listStart_ where the list opened.
 * Choosing a name replaces the text from there to the caret. Both choosing and cancelling reset
 * listStart_ and emit memberListClosed.
 */
#include "ui/editor/sqleditor.h"

#include "ui/editor/sqllexer.h"

#include <QFontDatabase>
#include <QKeyEvent>

namespace ui {

namespace {

constexpr int memberListId = 1;

} // namespace

SqlEditor::SqlEditor(QWidget *parent) : QsciScintilla(parent)
{
    auto *lexer = new SqlLexer(this);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    lexer->setDefaultFont(fixed);
    lexer->setFont(fixed);
    setLexer(lexer);
    setUtf8(true);
    // The line number margin is as wide as five digits.
    setMarginWidth(0, QStringLiteral("00000"));
    setMarginLineNumbers(0, true);
    setTabWidth(4);
    setBraceMatching(QsciScintilla::SloppyBraceMatch);
    setAutoCompletionCaseSensitivity(false);
    // The horizontal scroll bar appears only for lines wider than the editor.
    SendScintilla(SCI_SETSCROLLWIDTH, 1);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1);
    // Statements are stored and shown with the server's line ends.
    setEolMode(QsciScintilla::EolWindows);
    connect(this, &QsciScintilla::SCN_CHARADDED, this, &SqlEditor::onCharacterAdded);
    connect(this, &QsciScintilla::userListActivated, this, &SqlEditor::onMemberChosen);
    connect(this, &QsciScintillaBase::SCN_AUTOCCANCELLED, this, [this] {
        listStart_ = -1;
        emit memberListClosed();
    });
}

void SqlEditor::showMemberList(const QStringList &names)
{
    if (names.isEmpty())
        return;
    // A selection is what the chosen name replaces.
    listStart_ = int(SendScintilla(SCI_GETSELECTIONSTART));
    showUserList(memberListId, names);
}

void SqlEditor::keyPressEvent(QKeyEvent *event)
{
    // Only F1 without modifiers is taken; with any modifier it goes to the editor as usual.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        event->accept();
        emit tableListRequested();
        return;
    }
    QsciScintilla::keyPressEvent(event);
}

void SqlEditor::onCharacterAdded(int character)
{
    if (character != '.')
        return;
    int line = 0;
    int index = 0;
    getCursorPosition(&line, &index);
    const QString before = text(line).left(index);
    // The "." itself is the last character before the caret.
    qsizetype start = before.size() - 1;
    // Walks back over letters, digits and underscores. On "select t." the caret index is 9, start
    // goes from 8 to 7 and stops at the space, so the word is "t"; at the start of a line the loop
    // stops at 0.
    while (start > 0 && (before.at(start - 1).isLetterOrNumber() || before.at(start - 1) == QLatin1Char('_')))
        --start;
    emit dotTyped(before.mid(start, before.size() - 1 - start));
}

void SqlEditor::onMemberChosen(int id, const QString &name)
{
    if (id != memberListId)
        return;
    const int caret = int(SendScintilla(SCI_GETCURRENTPOS));
    // A missing start, or one past the caret, inserts at the caret without replacing anything.
    const int start = listStart_ >= 0 && listStart_ <= caret ? listStart_ : caret;
    SendScintilla(SCI_SETSEL, start, caret);
    replaceSelectedText(name);
    listStart_ = -1;
    emit memberListClosed();
}

} // namespace ui
