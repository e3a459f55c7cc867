#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

namespace dictionary {

// Answers whether the server's version is at least major.minor.build.revision.
using VersionCheck = std::function<bool(quint16, quint16, quint16, quint16)>;

// The folder holding the dictionary files for the server's schema version:
// the program folder, "DataDictionary/" and the version folder, with a trailing
// separator; empty for servers older than 2.0. A missing folder is created so
// that a download can go into it; failing to create it is not reported.
QString strGetDataDictionaryFolder(const VersionCheck &isVersionAtLeast,
                                   const QString &programFolder);

} // namespace dictionary
