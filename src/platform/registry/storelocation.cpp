/*
 * Picks the store file: registry.json in the machine-wide folder when that folder can be made and
 * written to, otherwise in the user's folder. machineStoreFolder gives the per-platform machine
 * folder.
 */
#include "platform/registry/storelocation.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace registry {

namespace {

constexpr auto storeName = "registry.json";

// Creates the folder if it is missing. True only when the folder is writable and the store either
// does not exist yet or is writable. An empty folder name is false.
bool writable(const QString &folder)
{
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    const QFileInfo folderInfo(folder);
    const QFileInfo fileInfo(QDir(folder).filePath(QLatin1StringView(storeName)));
    return folderInfo.isWritable() && (!fileInfo.exists() || fileInfo.isWritable());
}

} // namespace

QString chooseStoreFile(const QString &machineFolder, const QString &userFolder)
{
    // The user folder is taken unchecked.
    const QString folder = writable(machineFolder) ? machineFolder : userFolder;
    return QDir(folder).filePath(QLatin1StringView(storeName));
}

QString machineStoreFolder()
{
    // Under test the machine must stay untouched, whoever runs the tests.
    if (QStandardPaths::isTestModeEnabled())
        return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
            .filePath(QStringLiteral("kaskel-machine"));
#ifdef Q_OS_WIN
    // Falls back to the usual folder when the variable is unset.
    const QString programData = qEnvironmentVariable("ProgramData", QStringLiteral("C:/ProgramData"));
    return QDir(programData).filePath(QStringLiteral("kaskel"));
#else
    return QStringLiteral("/var/lib/kaskel");
#endif
}

} // namespace registry
