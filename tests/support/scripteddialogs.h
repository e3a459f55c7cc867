#pragma once

#include "ui/dialogs/dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

namespace testing {

// Dialogs for tests: records every dialog shown, in order, and answers from a
// queue that the test fills beforehand. A dialog with no answer queued, or with
// an answer meant for another kind of dialog, fails the running test with a
// message naming the dialog; it then answers No, Cancel or nothing.
class ScriptedDialogs final : public ui::Dialogs {
public:
    enum class Kind { Message, YesNo, OkCancel, Input, OpenFile, SaveFile };

    struct Shown {
        Kind kind = Kind::Message;
        QString title{};
        // The message, question or prompt; the proposed name for file dialogs.
        QString text{};
        // Input boxes: the default text. File dialogs: the folder and filter.
        QString defaultText{};
        QString folder{};
        QString filter{};
        bool confirmOverwrite = false;
    };

    // The failure report; by default the running Qt Test function fails.
    using Failure = std::function<void(const QString &)>;
    explicit ScriptedDialogs(Failure failure = {});

    void answerYes();
    void answerNo();
    void answerOk();
    void answerCancel();
    void answerInput(const QString &text);
    void cancelInput();
    void chooseFile(const QString &path);
    void cancelFile();

    const QList<Shown> &shown() const { return shown_; }
    // The texts of every dialog shown, in order.
    QStringList texts() const;
    // The texts of the plain messages only.
    QStringList messages() const;
    // True when every queued answer was used.
    bool allAnswered() const { return answers_.empty(); }
    void clear();
    // Called as each dialog shows, after the program's own preparation, to look
    // at the screen as the user would see it behind the dialog.
    void setWatcher(std::function<void(const Shown &)> watcher) { watcher_ = std::move(watcher); }

    void message(const QString &text, const QString &title = {}) override;
    bool questionYesNo(const QString &text, const QString &title = {}) override;
    bool questionOkCancel(const QString &text, const QString &title = {}) override;
    std::optional<QString> inputBox(const QString &prompt, const QString &title = {},
                                    const QString &defaultText = {}) override;
    std::optional<QString> openFile(const ui::FileRequest &request) override;
    std::optional<QString> saveFile(const ui::FileRequest &request) override;

    static QString kindName(Kind kind);

private:
    // An answer is a yes/ok (accepted) or a no/cancel, with text for input and file dialogs.
    struct Answer {
        Kind kind;
        bool accepted;
        QString text;
    };
    void record(const Shown &shown);
    std::optional<Answer> take(const Shown &shown);
    std::optional<QString> fileAnswer(Kind kind, const ui::FileRequest &request);

    Failure failure_;
    std::function<void(const Shown &)> watcher_;
    QList<Shown> shown_;
    std::deque<Answer> answers_;
};

} // namespace testing
