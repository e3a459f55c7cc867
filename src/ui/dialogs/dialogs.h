#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace ui {

// What a file dialog starts with.
struct FileRequest {
    QString title;
    QString folder;
    QString proposedName;
    // Qt filter text, e.g. "CSV files (*.csv);;All files (*)".
    QString filter;
    // Save dialogs: let the dialog itself ask before replacing a file. Off when
    // the caller asks its own question.
    bool confirmOverwrite = false;
};

// The message boxes, questions, input boxes and file dialogs the program shows.
// Windows and logic talk to this interface so tests can read every text shown
// and script the answers.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A plain message with an OK button. An empty title means the program's title.
    virtual void message(const QString &text, const QString &title = {}) = 0;
    // Yes and No; true for Yes.
    virtual bool questionYesNo(const QString &text, const QString &title = {}) = 0;
    // OK and Cancel; true for OK.
    virtual bool questionOkCancel(const QString &text, const QString &title = {}) = 0;
    // The text entered, or nothing when cancelled.
    virtual std::optional<QString> inputBox(const QString &prompt, const QString &title = {},
                                            const QString &defaultText = {}) = 0;
    // The chosen path, or nothing when cancelled.
    virtual std::optional<QString> openFile(const FileRequest &request) = 0;
    virtual std::optional<QString> saveFile(const FileRequest &request) = 0;

    // Runs before any dialog shows: whoever keeps a "please wait" window or a
    // busy pointer up ends it here, so no box appears behind or under either.
    void setBeforeShowing(std::function<void()> hook) { beforeShowing_ = std::move(hook); }

protected:
    void beforeShowing() const
    {
        if (beforeShowing_)
            beforeShowing_();
    }

private:
    std::function<void()> beforeShowing_;
};

} // namespace ui
