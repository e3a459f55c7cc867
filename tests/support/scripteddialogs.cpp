/*
 * Stands in for the program's dialogs in tests. Every request is appended to shown_, and every
 * dialog except a plain message takes its answer from a queue that the answer and choose methods
 * fill. take() checks the front answer against the dialog's kind. It reports an empty queue or a
 * mismatch through the failure callback, and the dialog then reads as No, Cancel or no value.
 * Open- and save-file dialogs share one answer kind.
 */
#include "support/scripteddialogs.h"

#include <QTest>

namespace testing {

// Without a callback, failures go to QTest::qFail, which fails the running test function but
// returns, so the dialog still gets its fallback answer.
ScriptedDialogs::ScriptedDialogs(Failure failure)
    : failure_(failure ? std::move(failure) : [](const QString &text) {
          QTest::qFail(qPrintable(text), __FILE__, __LINE__);
      })
{
}

void ScriptedDialogs::answerYes()
{
    answers_.push_back({Kind::YesNo, true, {}});
}

void ScriptedDialogs::answerNo()
{
    answers_.push_back({Kind::YesNo, false, {}});
}

void ScriptedDialogs::answerOk()
{
    answers_.push_back({Kind::OkCancel, true, {}});
}

void ScriptedDialogs::answerCancel()
{
    answers_.push_back({Kind::OkCancel, false, {}});
}

void ScriptedDialogs::answerInput(const QString &text)
{
    answers_.push_back({Kind::Input, true, text});
}

void ScriptedDialogs::cancelInput()
{
    answers_.push_back({Kind::Input, false, {}});
}

void ScriptedDialogs::chooseFile(const QString &path)
{
    // One answer serves either file dialog; which one opened is in shown().
    answers_.push_back({Kind::OpenFile, true, path});
}

void ScriptedDialogs::cancelFile()
{
    answers_.push_back({Kind::OpenFile, false, {}});
}

QStringList ScriptedDialogs::texts() const
{
    QStringList result;
    for (const Shown &item : shown_)
        result << item.text;
    return result;
}

QStringList ScriptedDialogs::messages() const
{
    QStringList result;
    for (const Shown &item : shown_) {
        if (item.kind == Kind::Message)
            result << item.text;
    }
    return result;
}

void ScriptedDialogs::clear()
{
    shown_.clear();
    answers_.clear();
}

QString ScriptedDialogs::kindName(Kind kind)
{
    switch (kind) {
    case Kind::Message:
        return QStringLiteral("message");
    case Kind::YesNo:
        return QStringLiteral("Yes/No question");
    case Kind::OkCancel:
        return QStringLiteral("OK/Cancel question");
    case Kind::Input:
        return QStringLiteral("input box");
    case Kind::OpenFile:
        return QStringLiteral("open-file dialog");
    case Kind::SaveFile:
        return QStringLiteral("save-file dialog");
    }
    // Reached only for a value outside the enumeration.
    return {};
}

void ScriptedDialogs::record(const Shown &shown)
{
    beforeShowing();
    if (watcher_)
        watcher_(shown);
    shown_.append(shown);
}

std::optional<ScriptedDialogs::Answer> ScriptedDialogs::take(const Shown &shown)
{
    // Recording comes before the queue check, so a dialog that fails the test still shows up in
    // shown() and texts().
    record(shown);
    const QString what = kindName(shown.kind) + QStringLiteral(" \"") + shown.text
                         + QStringLiteral("\"");
    if (answers_.empty()) {
        failure_(QStringLiteral("No answer queued for the ") + what);
        return std::nullopt;
    }
    // A save-file dialog takes an open-file answer, so chooseFile("/tmp/a.csv") answers saveFile
    // with "/tmp/a.csv" too.
    const Kind wanted = shown.kind == Kind::SaveFile ? Kind::OpenFile : shown.kind;
    if (answers_.front().kind != wanted) {
        // An open-file answer fits both file dialogs, so the message calls it just a file dialog.
        const QString queued = answers_.front().kind == Kind::OpenFile
                                   ? QStringLiteral("file dialog")
                                   : kindName(answers_.front().kind);
        failure_(QStringLiteral("The next answer (for the ") + queued
                 + QStringLiteral(") does not fit the ") + what);
        // A mismatched answer is not popped: it stays at the front for later dialogs, and
        // allAnswered() stays false.
        return std::nullopt;
    }
    Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

void ScriptedDialogs::message(const QString &text, const QString &title)
{
    // Messages never consume an answer, so queued answers are left for the next question.
    record({Kind::Message, title, text});
}

bool ScriptedDialogs::questionYesNo(const QString &text, const QString &title)
{
    const std::optional<Answer> answer = take({Kind::YesNo, title, text});
    // When no answer fits, the question reads as No or OK/Cancel reads as Cancel.
    return answer && answer->accepted;
}

bool ScriptedDialogs::questionOkCancel(const QString &text, const QString &title)
{
    const std::optional<Answer> answer = take({Kind::OkCancel, title, text});
    return answer && answer->accepted;
}

std::optional<QString> ScriptedDialogs::inputBox(const QString &prompt, const QString &title,
                                                 const QString &defaultText)
{
    // The default text is only recorded; a queued answer's text is returned as queued, whatever
    // the default.
    const std::optional<Answer> answer = take({Kind::Input, title, prompt, defaultText});
    if (!answer || !answer->accepted)
        return std::nullopt;
    return answer->text;
}

std::optional<QString> ScriptedDialogs::fileAnswer(Kind kind, const ui::FileRequest &request)
{
    const std::optional<Answer> answer =
        take({kind, request.title, request.proposedName, {}, request.folder, request.filter,
              request.confirmOverwrite});
    if (!answer || !answer->accepted)
        return std::nullopt;
    return answer->text;
}

std::optional<QString> ScriptedDialogs::openFile(const ui::FileRequest &request)
{
    return fileAnswer(Kind::OpenFile, request);
}

std::optional<QString> ScriptedDialogs::saveFile(const ui::FileRequest &request)
{
    return fileAnswer(Kind::SaveFile, request);
}

} // namespace testing
