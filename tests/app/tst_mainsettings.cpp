/*
 * Checks how MainSettings is read from and written to a settings file in a temporary folder. It
 * covers defaults, the parsing rules for flags and numbers, a full save-and-load round trip, what
 * a minimised window saves, and the message when the store cannot be written. loadWith stores the
 * given pairs first and then loads over a default MainSettings. init deletes the file before each
 * slot, so no slot sees another's values.
 */
#include "app/mainsettings.h"
#include "platform/settings/settings.h"
#include "support/testregistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using app::MainSettings;

class MainSettingsTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    QString file() const { return folder_.filePath("settings.ini"); }

    MainSettings loadWith(const QList<QPair<QString, QString>> &stored)
    {
        settings::Settings store(file());
        for (const auto &[path, text] : stored)
            store.save(path.section('/', 0, 0), path.section('/', 1), text);
        // Loading starts from MainSettings{}, so any value that is missing or unreadable keeps its
        // default.
        return app::loadMainSettings(store, MainSettings{});
    }

private slots:
    void init() { QFile::remove(file()); }

    void defaultsWhenNothingStored()
    {
        const MainSettings s = loadWith({});
        QCOMPARE(s.left, 1000.0);
        QCOMPARE(s.top, 1000.0);
        QCOMPARE(s.width, 10000.0);
        QCOMPARE(s.height, 8500.0);
        QCOMPARE(s.splitterTop, 2500.0);
        QVERIFY(s.useTables && s.lockAlias && s.lockObjectId && s.showObjectId);
        QVERIFY(!s.showWhereClause);
        QVERIFY(!s.showDataAll && s.showDataTop100);
    }

    void readingRules_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");

        // These flags are true only for the exact text True; any other text, including true and 1,
        // reads as false.
        QTest::newRow("exact True") << "Config/LockAlias" << "True" << true;
        QTest::newRow("lower-case true is not exact") << "Config/LockAlias" << "true" << false;
        QTest::newRow("anything else is false") << "Config/ShowObjectID" << "1" << false;
        // ShowWHEREClause is converted more loosely. Lower-case true and a nonzero number give
        // true, and text that does not convert leaves the default false.
        QTest::newRow("where clause: lower-case true converts") << "Config/ShowWHEREClause"
                                                                << "true" << true;
        QTest::newRow("where clause: number converts") << "Config/ShowWHEREClause" << "-1" << true;
        QTest::newRow("where clause: malformed keeps the initial state")
            << "Config/ShowWHEREClause" << "yes" << false;
        // A stored True for ShowAllData does not carry over, and showDataTop100 stays on.
        QTest::newRow("all data stored still starts limited") << "Config/ShowAllData" << "True"
                                                               << false;
    }
    void readingRules()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(bool, expected);
        const MainSettings s = loadWith({{key, text}});
        // Only the key under test is looked up in this map.
        const QMap<QString, bool> read{{"Config/LockAlias", s.lockAlias},
                                       {"Config/ShowObjectID", s.showObjectId},
                                       {"Config/ShowWHEREClause", s.showWhereClause},
                                       {"Config/ShowAllData", s.showDataAll}};
        QCOMPARE(read.value(key), expected);
        QVERIFY(s.showDataTop100);
    }

    void malformedNumberKeepsCurrent()
    {
        // Text that is not a number leaves the default in place, while a decimal value is read as
        // written.
        const MainSettings s = loadWith({{"Settings/MainLeft", "abc"}, {"Settings/MainTop", "1234.5"}});
        QCOMPARE(s.left, 1000.0);
        QCOMPARE(s.top, 1234.5);
    }

    void roundTrip()
    {
        MainSettings saved;
        saved.left = 2400;
        saved.top = 1815;
        saved.width = 15000;
        saved.height = 9000;
        saved.splitterTop = 3210;
        saved.useTables = false;
        saved.lockAlias = false;
        saved.showWhereClause = true;
        // Database check boxes are saved in Config under their own names, as True or False.
        saved.databaseChecks = {{"OrviaDirDB", false}, {"OrviaMbxDB2", true}};
        {
            settings::Settings store(file());
            // An empty return means the save succeeded.
            QCOMPARE(app::saveMainSettings(store, saved, false), QString());
        }
        settings::Settings store(file());
        const MainSettings read = app::loadMainSettings(store, MainSettings{});
        QCOMPARE(read.left, 2400.0);
        QCOMPARE(read.top, 1815.0);
        QCOMPARE(read.width, 15000.0);
        QCOMPARE(read.height, 9000.0);
        QCOMPARE(read.splitterTop, 3210.0);
        QVERIFY(!read.useTables);
        QVERIFY(!read.lockAlias);
        // lockObjectId was never changed, so it comes back at its default, true.
        QVERIFY(read.lockObjectId);
        QVERIFY(read.showWhereClause);
        QCOMPARE(store.get("Config", "OrviaMbxDB2"), "True");
        QCOMPARE(store.get("Config", "OrviaDirDB"), "False");
        // ShowDataTop100 is written as True although the test never set it.
        QCOMPARE(store.get("Config", "ShowDataTop100"), "True");
        QCOMPARE(store.get("Settings", "MainWidth"), "15000");
    }

    void minimisedSavesOnlyOptions()
    {
        MainSettings saved;
        saved.left = 42;
        saved.lockAlias = false;
        settings::Settings store(file());
        // With minimised set, position and splitter keys stay unwritten, but option flags are
        // still saved.
        QCOMPARE(app::saveMainSettings(store, saved, true), QString());
        QCOMPARE(store.get("Settings", "MainLeft", "missing"), "missing");
        QCOMPARE(store.get("Settings", "SplitterPos", "missing"), "missing");
        QCOMPARE(store.get("Config", "LockAlias"), "False");
    }

    void tinySizeNotSaved()
    {
        MainSettings saved;
        // Width 10 is skipped while height 11 is written, so each dimension is judged on its own.
        saved.width = 10;
        saved.height = 11;
        settings::Settings store(file());
        app::saveMainSettings(store, saved, false);
        QCOMPARE(store.get("Settings", "MainWidth", "missing"), "missing");
        QCOMPARE(store.get("Settings", "MainHeight"), "11");
    }

    void refusedStoreReported()
    {
        // A plain file named blocker stands where a folder is needed, so nothing can be written
        // below it.
        QFile blocker(folder_.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        settings::Settings store(blocker.fileName() + "/settings.ini");
        const QString message = app::saveMainSettings(store, MainSettings{}, false);
        // Only the start and the end of the message are fixed text; the middle carries the error
        // details.
        QVERIFY2(message.startsWith("Error ") && message.endsWith(") in procedure SaveSettings of Module Module1"),
                 qPrintable(message));
    }

    void databaseKeys_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("key");
        // databaseSettingKey normalises the item's spelling, for example OrviaRptDb to OrviaRptDB.
        // The system database item gets an empty key.
        QTest::newRow("directory") << "OrviaDirDB" << "OrviaDirDB";
        QTest::newRow("reports") << "OrviaRptDb" << "OrviaRptDB";
        QTest::newRow("dynamic") << "OrviaDynDB" << "OrviaDynDB";
        QTest::newRow("mailbox store 4") << "OrviaMbxDb4" << "OrviaMbxDB4";
        QTest::newRow("system database has none") << "dbSysMaster" << "";
    }
    void databaseKeys()
    {
        QFETCH(QString, item);
        QFETCH(QString, key);
        QCOMPARE(app::databaseSettingKey(item), key);
    }
};

KASKEL_TEST(MainSettingsTest)
#include "tst_mainsettings.moc"
