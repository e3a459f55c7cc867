#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

namespace net {
class HttpFetch;
}

namespace environment {

// Where the program looks for newer versions of itself.
struct UpdateSite {
    // This tool's page on the maker's tools site; its path is the tool's key in
    // the site's downloads list.
    QUrl homePage;
    // The site's name as the messages give it.
    QString siteName;

    static UpdateSite builtIn();
};

// Whether a newer version than ours is published, found without blocking:
// the downloads list is fetched, the tool's entry found and its version
// compared with ours component by component.
class UpdateCheck final : public QObject {
    Q_OBJECT
public:
    enum class Verdict {
        // The list could not be fetched or does not name this tool's version.
        Unknown,
        UpdateAvailable,
        UpToDate,
    };

    // How long the fetch may go without data before it is given up.
    static constexpr int timeoutMs = 15000;

    explicit UpdateCheck(QObject *parent = nullptr);

    // Starts the check of `ownVersion` against the list of the home page's
    // site; `applicationName` (may be empty) picks the tool's entry where
    // several share the key. A check still running is dropped.
    void start(const QUrl &homePage, const QString &applicationName, const QString &ownVersion);
    bool isRunning() const;

    // The texts the user reads for a verdict.
    static QString unknownText(const QString &siteName);
    static QString updateAvailableText(const QString &siteName);
    static QString updateAvailableTitle();
    static QString upToDateText();

signals:
    // `published` is the version found, empty when there is none.
    void finished(environment::UpdateCheck::Verdict verdict, const QString &published);

private:
    net::HttpFetch *fetch_;
    QString searchKey_;
    QString ownVersion_;
};

} // namespace environment
