#pragma once

#include <QString>
#include <QUrl>

namespace environment {

// The maker's list of downloads, as the update check reads it: each tool's
// entry holds "^" key "^ifram_a", and further on "<cell>" right before the
// published version.
namespace downloadslist {

// A list larger than this is not a downloads list; the fetch stops there.
inline constexpr qint64 maximumSize = 4 * 1024 * 1024;

// Where the list lives: the fixed file on the home page's site. Empty when
// the home page cannot be used: not an address, no path, or plain http to
// anything but this machine (the list decides what the user is offered).
QUrl listAddress(const QUrl &homePage);

// The tool's key in the list: the home page address after scheme and host.
QString toolKey(const QUrl &homePage);

// "^" key "^ifram_a", led by the application name when one of two or more
// characters is given.
QString searchKey(const QString &toolKey, const QString &applicationName);

// The published version of the tool named by the search key, or empty text
// when the list is too short, lacks the key, or holds no version after it.
QString publishedVersion(const QString &list, const QString &searchKey);

} // namespace downloadslist
} // namespace environment
