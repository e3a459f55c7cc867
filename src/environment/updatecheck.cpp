/*
 * UpdateCheck owns one HttpFetch. start stores the search key and own version before calling get,
 * and the finished handler wired in the constructor reads both members once the body arrives. The
 * handler reduces the body to a published version and emits exactly one verdict with that text.
 * The static text functions only format messages for whoever shows the verdict.
 */
#include "environment/updatecheck.h"

#include "environment/downloadslist.h"
#include "environment/version.h"
#include "platform/net/httpfetch.h"


namespace environment {

UpdateSite UpdateSite::builtIn()
{
    return {QUrl(QStringLiteral("https://tools.norlax.com/orvia/kaskel/")),
            QStringLiteral("tools.norlax.com")};
}

UpdateCheck::UpdateCheck(QObject *parent) : QObject(parent), fetch_(new net::HttpFetch(this))
{
    connect(fetch_, &net::HttpFetch::finished, this, [this](const net::HttpFetch::Result &result) {
        const QString published =
            result.ok ? downloadslist::publishedVersion(QString::fromUtf8(result.body), searchKey_)
                      : QString();
        // isVersion rejects empty text too. So a failed fetch, a missing entry and a malformed
        // version such as "2..1" all give Unknown, still passing on whatever text was found.
        if (!isVersion(published))
            emit finished(Verdict::Unknown, published);
        else if (compareVersions(ownVersion_, published) < 0)
            emit finished(Verdict::UpdateAvailable, published);
        else
            emit finished(Verdict::UpToDate, published);
    });
}

void UpdateCheck::start(const QUrl &homePage, const QString &applicationName,
                        const QString &ownVersion)
{
    // Both keys come from the same home page that listAddress uses below, so the entry looked for
    // belongs to that site's list.
    searchKey_ = downloadslist::searchKey(downloadslist::toolKey(homePage), applicationName);
    ownVersion_ = ownVersion;
    // An unusable home page gives an empty address, which the fetch reports
    // as failed like any unreachable site.
    fetch_->get(downloadslist::listAddress(homePage), downloadslist::maximumSize, timeoutMs);
}

bool UpdateCheck::isRunning() const
{
    return fetch_->isRunning();
}

QString UpdateCheck::unknownText(const QString &siteName)
{
    return tr("Unable to contact application home page to check for version.  You can access the "
              "home page and check for updated versions of all Norlax Orvia tools by going to %1")
        .arg(siteName);
}

QString UpdateCheck::updateAvailableText(const QString &siteName)
{
    return tr("An updated version of this tool is available on %1.  Click OK to open the "
              "application home page now")
        .arg(siteName);
}

QString UpdateCheck::updateAvailableTitle()
{
    return tr("Updated version is available");
}

QString UpdateCheck::upToDateText()
{
    return tr("You have the most up to date version of this tool installed");
}

} // namespace environment
