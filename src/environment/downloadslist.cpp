/*
 * Pure helpers for the update check. They derive the list address and the search key from the home
 * page, then pull the version text that follows the tool's entry out of the fetched list.
 */
#include "environment/downloadslist.h"

#include <QHostAddress>

namespace environment::downloadslist {

namespace {

bool isLocalMachine(const QString &host)
{
    // Only the name localhost (in any case) or a literal loopback address counts. No other host
    // name is resolved.
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool isVersionCharacter(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.');
}

} // namespace

QUrl listAddress(const QUrl &homePage)
{
    // toolKey is empty when the home page has no path beyond "/", so such a page is refused here.
    if (!homePage.isValid() || homePage.host().isEmpty() || toolKey(homePage).isEmpty())
        return {};
    const QString scheme = homePage.scheme().toLower();
    const bool secure = scheme == QLatin1String("https");
    const bool localPlain = scheme == QLatin1String("http") && isLocalMachine(homePage.host());
    if (!secure && !localPlain)
        return {};
    QUrl list;
    list.setScheme(scheme);
    list.setHost(homePage.host());
    // The home page's port is copied as is; -1 keeps the scheme's default port.
    list.setPort(homePage.port());
    list.setPath(QStringLiteral("/SiteList/AllDownloads/AllDownloads.XML"));
    return list;
}

QString toolKey(const QUrl &homePage)
{
    const QString key = homePage.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority
                                          | QUrl::RemoveFragment | QUrl::FullyEncoded);
    // A bare site ("https://host/") names no tool.
    return key == QLatin1String("/") ? QString() : key;
}

QString searchKey(const QString &toolKey, const QString &applicationName)
{
    const QString key = QLatin1Char('^') + toolKey + QLatin1String("^ifram_a");
    // Example: key /a/ with application name "T" gives ^/a/^ifram_a, while name "Tool" gives
    // Tool^/a/^ifram_a.
    return applicationName.size() > 1 ? applicationName + key : key;
}

QString publishedVersion(const QString &list, const QString &searchKey)
{
    // Text shorter than 10 characters is treated as holding no entries.
    if (list.size() < 10 || searchKey.isEmpty())
        return {};
    const qsizetype entry = list.indexOf(searchKey, 0, Qt::CaseInsensitive);
    if (entry < 0)
        return {};
    static const QString cell = QStringLiteral("<cell>");
    // The search starts after the key, so it finds the first cell that follows this entry, not one
    // belonging to an earlier entry.
    const qsizetype cellAt = list.indexOf(cell, entry + searchKey.size(), Qt::CaseInsensitive);
    if (cellAt < 0)
        return {};
    qsizetype end = cellAt + cell.size();
    const qsizetype start = end;
    // Example: <cell>2.1.45</cell> yields 2.1.45. Copying stops at the first character that is
    // neither a digit nor a point; if the very first one is not, the result is empty.
    while (end < list.size() && isVersionCharacter(list.at(end)))
        ++end;
    return list.mid(start, end - start);
}

} // namespace environment::downloadslist
