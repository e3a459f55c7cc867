#pragma once

#include <Qsci/qsciscintilla.h>

#include <QStringList>

namespace ui {

// The SQL editor of the query tools: server keywords coloured, and a member
// list of names to choose from. F1 asks for the table list and a "." typed
// after a word asks for that word's members; the owner answers with
// showMemberList(). A chosen name replaces what was typed since the list
// opened, so a name is inserted at the caret and the word before it stays.
class SqlEditor final : public QsciScintilla {
    Q_OBJECT

public:
    explicit SqlEditor(QWidget *parent = nullptr);

    // Shows the names; nothing happens for an empty list.
    void showMemberList(const QStringList &names);
    bool isMemberListShown() const { return isListActive(); }

    // Editor commands callers need by name.
    void clearAll() { setText(QString()); }

signals:
    // F1 was pressed in the editor.
    void tableListRequested();
    // A "." was typed right after `word` (empty when there is none).
    void dotTyped(const QString &word);
    // The member list went away, chosen from or not.
    void memberListClosed();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void onCharacterAdded(int character);
    void onMemberChosen(int id, const QString &name);

    int listStart_ = -1; // position where the member list opened
};

} // namespace ui
