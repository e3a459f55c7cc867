#pragma once

#include <QString>

namespace platform {

// Where every file of the program lives. Shipped files are read-only assets;
// the "program folder" that the program reads and writes is the user's data
// folder, filled with the assets that it does not hold yet when it is first
// used by this version of the program.
class AppPaths final {
public:
    // The installed or source-tree assets, the user's data folder and the
    // platform's machine-wide folder.
    AppPaths();
    // Explicit roots, for tests.
    AppPaths(QString assetsDir, QString dataDir, QString machineDir);

    // On the demo server the login history and the machine-wide store are the
    // demo's own, so trying the demo leaves the real ones as they were.
    void setDemo(bool demo) { demo_ = demo; }

    const QString &assetsDir() const { return assetsDir_; }
    // The writable program folder, seeded from the assets on first use.
    QString dataDir() const;
    QString whereFilesDir() const;
    QString orderByFilesDir() const;
    QString dataDictionaryDir() const;
    QString helpDir() const;
    // The local login history database.
    QString serverInfoDatabase() const;
    // The demo server's database files.
    QString demoDir() const;
    // The machine-wide registry store, or the user's own when the machine-wide
    // folder cannot be written.
    QString registryFile() const;

    // Copies the assets that the data folder lacks, unless this version of the
    // program did so already. False when the folder cannot be made or filled.
    bool seedDataDir() const;

    // The first existing of <executable>/../share/kaskel and the source tree's assets.
    static QString installedAssetsDir();

private:
    QString inData(const QString &name) const;

    QString assetsDir_;
    QString dataDir_;
    QString machineDir_;
    mutable bool seeded_ = false;
    bool demo_ = false;
};

} // namespace platform
