#include "dictionary/dictionaryfolder.h"

#include "platform/errorreport.h"
#include "platform/fs/files.h"

#include <QDir>

namespace dictionary {

QString strGetDataDictionaryFolder(const VersionCheck &isVersionAtLeast,
                                   const QString &programFolder)
{
    struct Row {
        quint16 major;
        quint16 minor;
        const char *folder;
    };
    static constexpr Row rows[] = {
        {9, 0, "QTR90"}, {8, 6, "QTR86"}, {8, 5, "QTR85"}, {8, 0, "QTR80"},
        {7, 1, "QTR71"}, {7, 0, "QTR70"}, {2, 0, "QTR21"},
    };
    for (const Row &row : rows) {
        if (!isVersionAtLeast(row.major, row.minor, 0, 0))
            continue;
        const QString folder = QDir(programFolder).filePath(
            QStringLiteral("DataDictionary/") + QLatin1StringView(row.folder));
        // Parents too: a fresh program folder may not hold "DataDictionary" yet.
        try {
            fs::createFolder(folder);
        } catch (const platform::Error &) {
            // A folder that cannot be made shows up later as a missing file.
        }
        return folder + QLatin1Char('/');
    }
    return {};
}

} // namespace dictionary
