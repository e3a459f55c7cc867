/*
 * Tests when the demo driver builds, keeps or rebuilds its database files in the fixture's files
 * folder. A marker row inserted into tbl_Location acts as a witness: once a driver is made over
 * the same folder, a surviving marker means the existing files were kept and a missing one means
 * they were built again. Files whose names contain .new are build output not yet in place, so an
 * empty leftovers list shows no half-built file remained. Each slot makes its own DemoFixture and
 * drives one or more DemoDriver objects over its folder.
 */
#include "demofixture.h"

#include "demoserver/databases.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <thread>

namespace {

// A row that a rebuild takes away.
void mark(demo::DemoDriver &driver)
{
    std::unique_ptr<db::Session> session = driver.connect(DemoFixture::connectionString(), 5);
    session->execute(QStringLiteral("insert into tbl_Location values ('marker', 'Added after the build')"), 5);
}

// True while the marker row is still present, that is, while the files have not been rebuilt since
// mark.
bool marked(demo::DemoDriver &driver)
{
    std::unique_ptr<db::Session> session = driver.connect(DemoFixture::connectionString(), 5);
    return !DemoFixture::rows(*session, QStringLiteral("select * from tbl_Location where ObjectID = 'marker'")).isEmpty();
}

QStringList leftovers(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.new*")}, QDir::Files);
}

} // namespace

// The demo's files: built on first use, rebuilt when damaged or out of date,
// never half built.
class DemoFilesTest : public QObject {
    Q_OBJECT

private slots:
    void builtOnFirstUse()
    {
        DemoFixture fixture;
        // The folder starts without orviadirdb.db; the first connect builds a .db file for every
        // name demo::databaseNames returns.
        QVERIFY(!QFile::exists(fixture.filesFolder() + QStringLiteral("/orviadirdb.db")));
        QVERIFY(fixture.connect());
        for (const QString &database : demo::databaseNames())
            QVERIFY2(QFile::exists(fixture.filesFolder() + QLatin1Char('/') + database + QStringLiteral(".db")),
                     qPrintable(database));
        QCOMPARE(leftovers(fixture.filesFolder()), QStringList());
    }

    void keptWhileCurrent()
    {
        DemoFixture fixture;
        mark(fixture.driver());
        // A second driver with the same folder and content finds the files current and keeps the
        // marker.
        demo::DemoDriver again(fixture.filesFolder(), fixture.content(), demo::Procedures());
        QVERIFY(marked(again));
    }

    void rebuiltAfterDamage_data()
    {
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("damage");

        QTest::newRow("directory emptied") << "orviadirdb" << "empty";
        QTest::newRow("directory cut in half") << "orviadirdb" << "half";
        QTest::newRow("directory header overwritten") << "orviadirdb" << "header";
        QTest::newRow("directory replaced by text") << "orviadirdb" << "text";
        QTest::newRow("mailbox store deleted") << "orviambxdb2" << "delete";
        QTest::newRow("system database header overwritten") << "sysmaster" << "header";
    }

    void rebuiltAfterDamage()
    {
        QFETCH(QString, database);
        QFETCH(QString, damage);
        DemoFixture fixture;
        mark(fixture.driver());
        const QString path = fixture.filesFolder() + QLatin1Char('/') + database + QStringLiteral(".db");
        QFile file(path);
        // delete removes the file, text replaces its content, header overwrites its first 100
        // bytes, and empty and half fall to the last branch, which cuts the file to zero or to
        // half its size.
        if (damage == u"delete") {
            QVERIFY(file.remove());
        } else if (damage == u"text") {
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("this is not a database at all\n");
        } else if (damage == u"header") {
            QVERIFY(file.open(QIODevice::ReadWrite));
            file.write(QByteArray(100, '\x5a'));
        } else {
            QVERIFY(file.resize(damage == u"half" ? file.size() / 2 : 0));
        }
        file.close();

        // The next start of the program finds the damage and builds everything again.
        demo::DemoDriver restarted(fixture.filesFolder(), fixture.content(), demo::Procedures());
        // The marker is gone even when the damaged file was orviambxdb2 or sysmaster, so damage to
        // one database's file rebuilds all of them; the damaged database then answers catalogue
        // queries again.
        QVERIFY(!marked(restarted));
        std::unique_ptr<db::Session> session = restarted.connect(DemoFixture::connectionString(database), 5);
        QVERIFY(!DemoFixture::rows(*session, QStringLiteral("select * from systables")).isEmpty());
        QCOMPARE(leftovers(fixture.filesFolder()), QStringList());
    }

    void damageFoundByARunningDriver()
    {
        DemoFixture fixture;
        mark(fixture.driver());
        QFile file(fixture.filesFolder() + QStringLiteral("/orviadyndb.db"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.write(QByteArray(100, '\x00'));
        file.close();
        // The driver that built the files notices the overwritten header on its next connect,
        // without a restart, and rebuilds.
        QVERIFY(!marked(fixture.driver()));
    }

    void rebuiltForNewContent()
    {
        DemoFixture fixture;
        mark(fixture.driver());
        // Content made with a different argument than the fixture's files counts as out of date
        // and forces a rebuild.
        demo::DemoDriver newer(fixture.filesFolder(), fixture.content(2), demo::Procedures());
        QVERIFY(!marked(newer));
    }

    void rebuiltForChangedScripts()
    {
        DemoFixture fixture;
        mark(fixture.driver());
        // Appending a table to the mailbox schema script also makes the files out of date; the
        // rebuilt orviambxdb1 has the new table, empty.
        QFile script(fixture.assetFolder() + QStringLiteral("/schema/orviambxdb.sql"));
        QVERIFY(script.open(QIODevice::Append));
        script.write("CREATE TABLE tbl_Folder (Name VARCHAR(20));\n");
        script.close();
        demo::DemoDriver newer(fixture.filesFolder(), fixture.content(), demo::Procedures());
        QVERIFY(!marked(newer));
        std::unique_ptr<db::Session> store = newer.connect(DemoFixture::connectionString(QStringLiteral("orviambxdb1")), 5);
        QCOMPARE(DemoFixture::rows(*store, QStringLiteral("select count(*) from tbl_Folder")), (QList<QVariantList>{{qint64(0)}}));
    }

    void failedBuildLeavesTheOldFiles()
    {
        DemoFixture fixture;
        mark(fixture.driver());
        demo::ContentSource broken = fixture.content(3);
        // content(3) differs from the built content, so a build starts, and its populate step
        // throws.
        broken.populate = [](sqlite3 *) { throw std::runtime_error("generator stopped"); };
        demo::DemoDriver failing(fixture.filesFolder(), broken, demo::Procedures());
        try {
            failing.connect(DemoFixture::connectionString(), 5);
            QFAIL("connected without its files");
        } catch (const db::Error &error) {
            // The failure reaches connect as db::Error -908, whose description carries the thrown
            // message.
            QCOMPARE(error.number(), -908L);
            QVERIFY2(error.description().contains(QStringLiteral("generator stopped")), qPrintable(error.description()));
        }
        QCOMPARE(leftovers(fixture.filesFolder()), QStringList());
        // With the original content the old files count as current, and the marker shows they were
        // never replaced.
        demo::DemoDriver old(fixture.filesFolder(), fixture.content(), demo::Procedures());
        QVERIFY(marked(old));
    }

    void twoProgramsBuildTheSameFolder()
    {
        DemoFixture fixture;
        demo::DemoDriver first(fixture.filesFolder(), fixture.content(), demo::Procedures());
        demo::DemoDriver second(fixture.filesFolder(), fixture.content(), demo::Procedures());
        bool firstIn = false;
        bool secondIn = false;
        // Catches db::Error so a failed build shows up in the flags; an exception escaping a
        // std::thread would end the program.
        auto connect = [](demo::DemoDriver &driver, bool &in) {
            try {
                in = driver.connect(DemoFixture::connectionString(), 5) != nullptr;
            } catch (const db::Error &) {
                in = false;
            }
        };
        // Both drivers connect at once to a fresh folder, so both start a build of the same files;
        // each must still get a session.
        std::thread one([&] { connect(first, firstIn); });
        std::thread two([&] { connect(second, secondIn); });
        one.join();
        two.join();
        QVERIFY(firstIn);
        QVERIFY(secondIn);
    }
};

KASKEL_TEST(DemoFilesTest)
#include "tst_demofiles.moc"
