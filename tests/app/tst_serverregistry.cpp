/*
 * Tests ServerRegistry, which keeps the last server, its port and a server list in a RegistryAPI
 * store backed by a JSON file. init removes that file before each case, so every case starts from
 * an empty store. The cases cover reading an empty store, writing and then reading back, and two
 * writes that fail by throwing platform::Error. After such a failure, reading still gives what the
 * store held before.
 */
#include "app/serverregistry.h"
#include "platform/errorreport.h"
#include "platform/registry/registryapi.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using app::ServerRegistry;
using registry::RootKey;
using registry::ValueType;

class ServerRegistryTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    QString storePath() const { return folder_.filePath("registry.json"); }

private slots:
    void init() { QFile::remove(storePath()); }

    void emptyStore()
    {
        registry::RegistryAPI store(storePath());
        const ServerRegistry::Stored stored = ServerRegistry(store).read();
        // With no file, read reports the key as missing and gives an empty list.
        QVERIFY(!stored.keyExists);
        QVERIFY(stored.servers.isEmpty());
    }

    void writeThenRead()
    {
        registry::RegistryAPI store(storePath());
        ServerRegistry servers(store);
        servers.write("vm01", "20532");
        servers.write("10.1.2.30", "20533");
        // A name that is part of one already listed does not grow the list.
        servers.write("10.1.2.3", "20534");

        // A new ServerRegistry reads the values back, so they must have reached the store.
        const ServerRegistry::Stored stored = ServerRegistry(store).read();
        QVERIFY(stored.keyExists);
        // The last write sets the current name and port even though that name did not join the
        // list.
        QCOMPARE(stored.serverName, "10.1.2.3");
        QCOMPARE(stored.port, "20534");
        // The list keeps the order in which the names were written.
        QCOMPARE(stored.servers, (QStringList{"vm01", "10.1.2.30"}));
        // The list is held as one string value under the machine root, with the names joined by
        // semicolons.
        QCOMPARE(store.GetKeyValue(RootKey::LocalMachine, "SOFTWARE\\Norlax\\TAVLO", "ServerList",
                                   ValueType::String, {})
                     .toString(),
                 "vm01;10.1.2.30");
    }

    void storeInPlaceOfAFolderRaises()
    {
        // A plain file stands where a folder would have to be, so the store path below it cannot
        // be created.
        QFile blocker(folder_.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        registry::RegistryAPI store(blocker.fileName() + "/registry.json");
        QVERIFY_THROWS_EXCEPTION(platform::Error, ServerRegistry(store).write("vm01", "20532"));
        // After the failed write, read still finds no key.
        QVERIFY(!ServerRegistry(store).read().keyExists);
    }

    void unwritableStoreRaisesAndKeepsWhatWasStored()
    {
        const QString folder = folder_.filePath("locked");
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/registry.json";
        {
            registry::RegistryAPI store(path);
            ServerRegistry(store).write("vm01", "20532");
        }
        // The folder and the file are made read-only for their owner.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QFile::setPermissions(path, QFileDevice::ReadOwner);
        // Some accounts can write in spite of the permissions. Rights are then restored before the
        // case is skipped.
        if (QFileInfo(path).isWritable()) {
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                              | QFileDevice::ExeOwner);
            QSKIP("running with rights that ignore file permissions");
        }
        registry::RegistryAPI store(path);
        QVERIFY_THROWS_EXCEPTION(platform::Error, ServerRegistry(store).write("vm02", "1"));
        const ServerRegistry::Stored stored = ServerRegistry(store).read();
        // The failed write of vm02 left the earlier contents as they were.
        QCOMPARE(stored.serverName, "vm01");
        QCOMPARE(stored.servers, QStringList{"vm01"});
        // Rights are restored so that QTemporaryDir can remove the folder.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                          | QFileDevice::ExeOwner);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
};

KASKEL_TEST(ServerRegistryTest)
#include "tst_serverregistry.moc"
