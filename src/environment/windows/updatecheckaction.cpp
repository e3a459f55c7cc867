/*
 * Wraps UpdateCheck for the menu command. A click sets busy_ and the override cursor and starts
 * the check. checkFinished restores the cursor, shows the message for the verdict, clears busy_
 * and emits done. Because clicks are ignored while busy_ is set, each override cursor is matched
 * by exactly one restore.
 */
#include "environment/windows/updatecheckaction.h"

#include "ui/dialogs/dialogs.h"

#include <QCursor>
#include <QGuiApplication>

namespace environment {

UpdateCheckAction::UpdateCheckAction(ui::Dialogs &dialogs, UpdateSite site, QString ownVersion,
                                     PageOpener openPage, QObject *parent)
    : QObject(parent), dialogs_(dialogs), site_(std::move(site)),
      ownVersion_(std::move(ownVersion)), openPage_(std::move(openPage)),
      check_(new UpdateCheck(this))
{
    connect(check_, &UpdateCheck::finished, this,
            [this](UpdateCheck::Verdict verdict, const QString &) { checkFinished(verdict); });
}

void UpdateCheckAction::mnuCheckForUpdatedVersion_Click()
{
    if (busy_)
        return;
    busy_ = true;
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    // An empty application name makes the search key just ^key^ifram_a.
    check_->start(site_.homePage, {}, ownVersion_);
}

void UpdateCheckAction::checkFinished(UpdateCheck::Verdict verdict)
{
    QGuiApplication::restoreOverrideCursor();
    switch (verdict) {
    case UpdateCheck::Verdict::Unknown:
        dialogs_.message(UpdateCheck::unknownText(site_.siteName));
        break;
    case UpdateCheck::Verdict::UpdateAvailable:
        // The page opens only when the user answers OK and an opener was given.
        if (dialogs_.questionOkCancel(UpdateCheck::updateAvailableText(site_.siteName),
                                      UpdateCheck::updateAvailableTitle())
            && openPage_)
            openPage_(site_.homePage);
        break;
    case UpdateCheck::Verdict::UpToDate:
        dialogs_.message(UpdateCheck::upToDateText());
        break;
    }
    // busy_ is cleared only after the message call returns, so clicks made earlier are ignored.
    busy_ = false;
    emit done();
}

} // namespace environment
