/*
 * Resolves the program's folders and files from three roots: read-only assets, the user's writable
 * data folder and a machine-wide folder. The first call of dataDir, direct or through any path
 * built on it, seeds the data folder once per AppPaths object. Seeding copies assets the folder
 * lacks and writes a marker holding the version, so later runs of the same version skip the copy.
 * Demo mode redirects only the login history database and the registry file into the data folder's
 * demo subfolder.
 */
#include "platform/paths.h"

#include "platform/registry/storelocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform {

namespace {

// Records which program version seeded the folder, so a newer one adds its new files.
constexpr auto seedMarker = ".seeded";
constexpr auto demoFolder = "demo";

QByteArray versionText()
{
    return QByteArrayLiteral(KASKEL_VERSION);
}

// Walks every file under from, hidden ones and subfolders included, and copies each one that is
// missing in to. It keeps going past failures and returns false if any copy or permission change
// failed.
bool copyMissing(const QString &from, const QString &to)
{
    bool complete = true;
    QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    const QDir source(from);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString relative = source.relativeFilePath(file);
        // The demo server's sources are read from the assets; the program
        // folder's demo folder holds the demo databases themselves.
        if (relative.startsWith(QLatin1StringView(demoFolder) + QLatin1Char('/')))
            continue;
        const QString target = QDir(to).filePath(relative);
        // An existing target is kept as it is and does not count as a failure.
        if (QFile::exists(target))
            continue;
        // Files the user changed or downloaded are never replaced.
        const bool copied = QDir().mkpath(QFileInfo(target).absolutePath())
                            && QFile::copy(file, target);
        // Assets are installed read-only; the copies belong to the user.
        complete &= copied
                    && QFile::setPermissions(target, QFile::permissions(target)
                                                         | QFileDevice::WriteOwner
                                                         | QFileDevice::WriteUser);
    }
    return complete;
}

} // namespace

AppPaths::AppPaths()
    : AppPaths(installedAssetsDir(),
               QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation),
               registry::machineStoreFolder())
{
}

AppPaths::AppPaths(QString assetsDir, QString dataDir, QString machineDir)
    : assetsDir_(std::move(assetsDir)), dataDir_(std::move(dataDir)),
      machineDir_(std::move(machineDir))
{
}

QString AppPaths::installedAssetsDir()
{
    QStringList candidates;
    // applicationDirPath needs an application object, so without one only the build-time folder is
    // tried.
    if (QCoreApplication::instance())
        candidates << QDir(QCoreApplication::applicationDirPath())
                          .absoluteFilePath(QStringLiteral("../share/kaskel"));
    candidates << QStringLiteral(KASKEL_ASSET_DIR);
    for (const QString &candidate : candidates) {
        if (QDir(candidate).exists())
            return QDir::cleanPath(candidate);
    }
    // When neither exists, the build-time folder is still returned; seedDataDir then copies
    // nothing because that folder does not exist.
    return QDir::cleanPath(candidates.last());
}

QString AppPaths::dataDir() const
{
    if (!seeded_)
        seedDataDir();
    return dataDir_;
}

bool AppPaths::seedDataDir() const
{
    // seeded_ is set first, so a failed seed is not retried by later calls and dataDir still
    // returns the folder.
    seeded_ = true;
    if (!QDir().mkpath(dataDir_))
        return false;
    const QString marker = QDir(dataDir_).filePath(QLatin1StringView(seedMarker));
    QFile markerFile(marker);
    // Only a marker exactly equal to this version skips the copy; a missing, unreadable or
    // different marker leads to copying whatever is missing.
    if (markerFile.open(QIODevice::ReadOnly) && markerFile.readAll() == versionText())
        return true;
    markerFile.close();
    // Without an assets folder nothing is copied, but the marker is still written. After an
    // incomplete copy no marker is written, so the next AppPaths object tries again.
    if (QDir(assetsDir_).exists() && !copyMissing(assetsDir_, dataDir_))
        return false;
    // QSaveFile replaces the marker only on commit, so a failed write never leaves a partial
    // version text.
    QSaveFile out(marker);
    return out.open(QIODevice::WriteOnly) && out.write(versionText()) == versionText().size()
           && out.commit();
}

QString AppPaths::inData(const QString &name) const
{
    return QDir(dataDir()).filePath(name);
}

QString AppPaths::whereFilesDir() const
{
    return inData(QStringLiteral("WhereFiles"));
}

QString AppPaths::orderByFilesDir() const
{
    return inData(QStringLiteral("ORDERBYFiles"));
}

QString AppPaths::dataDictionaryDir() const
{
    return inData(QStringLiteral("DataDictionary"));
}

QString AppPaths::helpDir() const
{
    return inData(QStringLiteral("Help"));
}

QString AppPaths::serverInfoDatabase() const
{
    // demoDir goes through dataDir as well, so seeding still happens before any demo path is
    // returned.
    if (demo_)
        return QDir(demoDir()).filePath(QStringLiteral("ServerInfo.db"));
    return inData(QStringLiteral("ServerInfo.db"));
}

QString AppPaths::demoDir() const
{
    return inData(QLatin1StringView(demoFolder));
}

QString AppPaths::registryFile() const
{
    if (demo_)
        return QDir(demoDir()).filePath(QStringLiteral("registry.json"));
    // dataDir() rather than dataDir_ is passed, so the folder is seeded and created before the
    // store file is chosen.
    return registry::chooseStoreFile(machineDir_, dataDir());
}

} // namespace platform
