#pragma once

#include "environment/updatecheck.h"

#include <QObject>

#include <functional>

namespace ui {
class Dialogs;
}

namespace environment {

// "Check for updated version": runs the check with the busy pointer, tells
// the user what it found and, when asked, opens the tool's home page.
class UpdateCheckAction final : public QObject {
    Q_OBJECT
public:
    using PageOpener = std::function<void(const QUrl &)>;

    UpdateCheckAction(ui::Dialogs &dialogs, UpdateSite site, QString ownVersion,
                      PageOpener openPage, QObject *parent = nullptr);

    // Starts a check; a click while one runs is ignored.
    void mnuCheckForUpdatedVersion_Click();

signals:
    // The user has read the answer.
    void done();

private:
    void checkFinished(UpdateCheck::Verdict verdict);

    ui::Dialogs &dialogs_;
    UpdateSite site_;
    QString ownVersion_;
    PageOpener openPage_;
    UpdateCheck *check_;
    bool busy_ = false;
};

} // namespace environment
