/*
 * Checks AppPaths, which is built from three roots (assets, per-user data and machine-wide) and
 * derives from them the folders and files the program uses. Shipped assets are copied into the
 * data folder without overwriting files the user already has. A ".seeded" marker records the
 * version that seeded, so later versions only add assets that are missing. Demo mode and an
 * unusable machine folder redirect the stores. Each test uses roots inside a fresh temporary
 * folder that init fills with assets.
 */
#include "platform/paths.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using platform::AppPaths;

namespace {

class AppPathsTest final : public QObject {
    Q_OBJECT

private slots:
    void init();

    void folders_data();
    void folders();
    void seedsMissingAssetsOnce();
    void newVersionAddsNewAssetsOnly();
    void registryFallsBackToUser();
    void demoKeepsItsOwnStores();
    void defaultsStayInTestArea();

private:
    QString path(const QString &name) const { return dir_->filePath(name); }
    bool put(const QString &name, const QByteArray &bytes) const;
    QByteArray content(const QString &name) const;
    // The roots are the "assets", "data" and "machine" subfolders of the temporary folder; each
    // call builds a new AppPaths from them.
    AppPaths paths() const
    {
        return {path(QStringLiteral("assets")), path(QStringLiteral("data")),
                path(QStringLiteral("machine"))};
    }

    std::unique_ptr<QTemporaryDir> dir_;
};

bool AppPathsTest::put(const QString &name, const QByteArray &bytes) const
{
    QDir().mkpath(QFileInfo(path(name)).absolutePath());
    QFile file(path(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray AppPathsTest::content(const QString &name) const
{
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void AppPathsTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QVERIFY(put(QStringLiteral("assets/DataDictionary/QTR90/OrviaDirDB.xml"), "<shipped/>"));
    QVERIFY(put(QStringLiteral("assets/Help/TAVLE.htm"), "<html/>"));
    QVERIFY(put(QStringLiteral("assets/demo/schema/orviadirdb.sql"), "create table t(a int);"));
    // The help page is made read-only among the assets, so the seeding tests can show whether the
    // copy gets write permission back.
    QVERIFY(QFile::setPermissions(path(QStringLiteral("assets/Help/TAVLE.htm")),
                                  QFileDevice::ReadOwner | QFileDevice::ReadUser));
}

void AppPathsTest::folders_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");

    // The roots here are plain strings and nothing on disk is touched. Each folder is the data
    // root plus one fixed name, so "/d" and "WhereFiles" give "/d/WhereFiles".
    const AppPaths paths(QStringLiteral("/a"), QStringLiteral("/d"), QStringLiteral("/m"));
    QTest::newRow("where files") << paths.whereFilesDir() << "WhereFiles";
    QTest::newRow("order by files") << paths.orderByFilesDir() << "ORDERBYFiles";
    QTest::newRow("data dictionary") << paths.dataDictionaryDir() << "DataDictionary";
    QTest::newRow("help") << paths.helpDir() << "Help";
    QTest::newRow("login history") << paths.serverInfoDatabase() << "ServerInfo.db";
    QTest::newRow("demo server") << paths.demoDir() << "demo";
}

void AppPathsTest::folders()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QCOMPARE(folder, QStringLiteral("/d/") + name);
}

void AppPathsTest::seedsMissingAssetsOnce()
{
    // A file the user already has (a downloaded dictionary) is kept.
    QVERIFY(put(QStringLiteral("data/DataDictionary/QTR90/OrviaDirDB.xml"), "<downloaded/>"));
    // No seedDataDir call comes before the checks that follow, so constructing the object or
    // reading a folder from it has already copied the assets. The existing dictionary file keeps
    // its "<downloaded/>" content.
    const AppPaths first = paths();
    QCOMPARE(first.dataDictionaryDir(), path(QStringLiteral("data/DataDictionary")));
    QCOMPARE(content(QStringLiteral("data/DataDictionary/QTR90/OrviaDirDB.xml")),
             QByteArray("<downloaded/>"));
    QCOMPARE(content(QStringLiteral("data/Help/TAVLE.htm")), QByteArray("<html/>"));
    // The demo server reads its sources from the assets; its folder holds only databases.
    QVERIFY(!QFile::exists(path(QStringLiteral("data/demo/schema/orviadirdb.sql"))));
    // The copy of a read-only asset can be replaced by the program.
    QVERIFY(QFile::permissions(path(QStringLiteral("data/Help/TAVLE.htm")))
            & QFileDevice::WriteOwner);

    // Deleted by the user after seeding: this version does not bring it back.
    QVERIFY(QFile::remove(path(QStringLiteral("data/Help/TAVLE.htm"))));
    // This second seeding finds the marker for the current version and copies nothing, so a file
    // the user deleted stays gone.
    QVERIFY(paths().seedDataDir());
    QVERIFY(!QFile::exists(path(QStringLiteral("data/Help/TAVLE.htm"))));
}

void AppPathsTest::newVersionAddsNewAssetsOnly()
{
    // A marker holding an older version makes seeding run again. The edited help page is kept, the
    // missing dictionary file is copied, and the marker is rewritten to a different version.
    QVERIFY(put(QStringLiteral("data/.seeded"), "0.0.1"));
    QVERIFY(put(QStringLiteral("data/Help/TAVLE.htm"), "<edited/>"));
    QVERIFY(paths().seedDataDir());
    QCOMPARE(content(QStringLiteral("data/Help/TAVLE.htm")), QByteArray("<edited/>"));
    QCOMPARE(content(QStringLiteral("data/DataDictionary/QTR90/OrviaDirDB.xml")),
             QByteArray("<shipped/>"));
    QVERIFY(content(QStringLiteral("data/.seeded")) != QByteArray("0.0.1"));
}

void AppPathsTest::registryFallsBackToUser()
{
    // With a usable machine root, the registry store lives there.
    QCOMPARE(paths().registryFile(), path(QStringLiteral("machine/registry.json")));

    // A plain file at the machine folder's parent makes that folder impossible to create, so
    // registryFile falls back to the data root.
    QVERIFY(put(QStringLiteral("blocker"), "a file, not a folder"));
    const AppPaths blocked(path(QStringLiteral("assets")), path(QStringLiteral("data")),
                           path(QStringLiteral("blocker/machine")));
    QCOMPARE(blocked.registryFile(), path(QStringLiteral("data/registry.json")));
}

void AppPathsTest::demoKeepsItsOwnStores()
{
    AppPaths demo(path(QStringLiteral("assets")), path(QStringLiteral("data")), path(QStringLiteral("machine")));
    const QString realHistory = demo.serverInfoDatabase();
    const QString realStore = demo.registryFile();
    // In demo mode the history database and the registry store both move under demoDir, away from
    // the real ones read just before.
    demo.setDemo(true);
    QVERIFY(demo.serverInfoDatabase() != realHistory);
    QVERIFY(demo.registryFile() != realStore);
    QVERIFY(demo.serverInfoDatabase().startsWith(demo.demoDir()));
    QVERIFY(demo.registryFile().startsWith(demo.demoDir()));
}

void AppPathsTest::defaultsStayInTestArea()
{
    // Tests must never touch the user's own files or the machine's.
    const AppPaths paths;
    const QString testArea = QDir::home().filePath(QStringLiteral(".qttest"));
    QVERIFY2(paths.dataDir().startsWith(testArea), qPrintable(paths.dataDir()));
    QVERIFY2(paths.registryFile().startsWith(testArea), qPrintable(paths.registryFile()));
    QVERIFY(QDir(paths.assetsDir()).exists());
}

} // namespace

KASKEL_TEST(AppPathsTest)
#include "tst_apppaths.moc"
