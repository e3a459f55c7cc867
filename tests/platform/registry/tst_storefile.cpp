/*
 * Drives RegistryAPI against a real store file in a fresh temporary folder per test. It checks how
 * the store handles crash leftovers, damaged or newer files, a folder in the file's place and two
 * concurrent writers, and how chooseStoreFile picks a location. Each test builds its own
 * RegistryAPI on storePath(), plants raw bytes with writeFile and checks the bytes on disk with
 * readFile, so file contents are asserted as well as the API view. Damage and version problems are
 * collected through the observer set on api.store(), and the tests inspect them after calling
 * check().
 */
#include "platform/errorreport.h"
#include "platform/registry/registryapi.h"
#include "platform/registry/storelocation.h"
#include "registryfixture.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

using registry::RegistryAPI;
using registry::RootKey;
using registry::ValueType;

namespace {

using namespace registryfixture;

// A lock file as a process leaves it when it dies holding the lock: this
// process's own lock text with a process number that is not running.
QByteArray lockOfDeadProcess()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("probe.lock"));
    // Taking a real lock makes QLockFile write its own lock text, so the forged file has exactly
    // the format QLockFile itself writes.
    QLockFile probe(path);
    // If the probe cannot be locked the result is empty, and the caller then writes an empty lock
    // file.
    if (!probe.lock())
        return {};
    QByteArray text = readFile(path);
    probe.unlock();
    // Everything from the first newline on is kept, so only the leading process number is
    // replaced; text with no newline gives an empty result.
    const qsizetype endOfNumber = text.indexOf('\n');
    return endOfNumber < 0 ? QByteArray() : "2147483646" + text.mid(endOfNumber);
}

// The store as a file on disk: what survives crashes, damage and other instances.
class StoreFileTest final : public QObject {
    Q_OBJECT

private slots:
    void init();

    void leftoversOfACrashDoNotBreakTheStore();
    void damagedFileReadsEmptyAndIsKept();
    void damagedStoreIsSetAsideAndTold_data();
    void damagedStoreIsSetAsideAndTold();
    void newerStoreIsReadButNeverWritten();
    void unreadableStoreIsNotReplaced();
    void twoInstancesKeepEachOthersWrites();

    void storeLocation_data();
    void storeLocation();

private:
    // Sibling files such as .lock, .damaged and .damaged.2 are named by appending to this path.
    QString storePath() const { return dir_->filePath(QStringLiteral("registry.json")); }

    // Held by pointer so init() can replace it, which deletes the previous test's folder and gives
    // each test an empty one.
    std::unique_ptr<QTemporaryDir> dir_;
};

void StoreFileTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void StoreFileTest::leftoversOfACrashDoNotBreakTheStore()
{
    RegistryAPI api(storePath());
    api.CreateKey(machine, tavlo);
    QVERIFY(api.SetKeyValue(machine, tavlo, QStringLiteral("Port"), ValueType::String,
                            QStringLiteral("20532")));

    // A writer that died half-way leaves its partial temporary file and its lock.
    QVERIFY(writeFile(storePath() + QStringLiteral(".Xy12ab"), "{\"format\":\"kaskel-reg"));
    // The lock names a process that is not running; the read and write below pass only if such a
    // lock does not block the store.
    QVERIFY(writeFile(storePath() + QStringLiteral(".lock"), lockOfDeadProcess()));

    QCOMPARE(api.GetKeyValue(machine, tavlo, QStringLiteral("Port"), ValueType::String, {}),
             QVariant(QStringLiteral("20532")));
    QVERIFY(api.SetKeyValue(machine, tavlo, QStringLiteral("ServerName"), ValueType::String,
                            QStringLiteral("vm1")));
    // A second RegistryAPI reads from disk, so a count of 2 shows the write made after the
    // leftovers reached the file next to the earlier Port value.
    QCOMPARE(RegistryAPI(storePath()).EnumKeyValues(machine, tavlo).size(), 2);
}

void StoreFileTest::damagedFileReadsEmptyAndIsKept()
{
    // Cut off inside a name, so the text is not valid JSON.
    const QByteArray damaged = "{\"format\":\"kaskel-registry\",\"version\":1,\"tree\":{\"na";
    QVERIFY(writeFile(storePath(), damaged));
    RegistryAPI api(storePath());
    QVERIFY(!api.KeyExists(machine, QStringLiteral("SOFTWARE")));
    QCOMPARE(api.GetKeyValue(machine, tavlo, QStringLiteral("Port"), ValueType::String,
                             QStringLiteral("none")),
             QVariant(QStringLiteral("none")));
    QVERIFY(api.EnumSubKeys(machine, QString()).isEmpty());
    // Reading leaves the file alone.
    QCOMPARE(readFile(storePath()), damaged);
    // Reading makes no copy; the .damaged copy is expected only once something is written.
    QVERIFY(!QFile::exists(storePath() + QStringLiteral(".damaged")));

    // The first write keeps a copy, then starts afresh.
    api.CreateKey(machine, tavlo);
    // The damaged bytes are kept aside unchanged before the new tree replaces the file.
    QCOMPARE(readFile(storePath() + QStringLiteral(".damaged")), damaged);
    QVERIFY(api.KeyExists(machine, tavlo));

    // A second damage does not overwrite the first copy.
    QVERIFY(writeFile(storePath(), "[\"well-formed but not a store\"]"));
    // The same api object sees the replaced file, so it reads the file again rather than answering
    // from the tree it wrote last.
    QVERIFY(!api.KeyExists(machine, tavlo));
    api.CreateKey(machine, tavlo);
    QCOMPARE(readFile(storePath() + QStringLiteral(".damaged")), damaged);
    // With .damaged already taken, the next copy gets the suffix .2.
    QCOMPARE(readFile(storePath() + QStringLiteral(".damaged.2")),
             QByteArray("[\"well-formed but not a store\"]"));
}

// A store with the program's key and a server list: the shape a damaged file had.
QByteArray storeText(const QByteArray &version, const QByteArray &keys, const QByteArray &values)
{
    // The version, the innermost key's values and its subkeys are pasted in raw, so callers can
    // give them the wrong JSON types; for example, values "[]" and keys "[]" make the text end in
    // "values":[],"keys":[]}]}]}]}]}}.
    return "{\"format\":\"kaskel-registry\",\"version\":" + version
           + ",\"tree\":{\"name\":\"\",\"values\":[],\"keys\":[{\"name\":\"LocalMachine\","
             "\"values\":[],\"keys\":[{\"name\":\"SOFTWARE\",\"values\":[],\"keys\":[{\"name\":\"Norlax\","
             "\"values\":[],\"keys\":[{\"name\":\"TAVLO\",\"values\":"
           + values + ",\"keys\":" + keys + "}]}]}]}]}}";
}

void StoreFileTest::damagedStoreIsSetAsideAndTold_data()
{
    QTest::addColumn<QByteArray>("damaged");
    const QByteArray serverList =
        "[{\"name\":\"ServerList\",\"type\":1,\"text\":\"vm1;vm2;vm3\"}]";
    QTest::newRow("keys not a list") << storeText("1", "{\"0\":{}}", serverList);
    QTest::newRow("values not a list") << storeText("1", "[]", "{\"ServerList\":\"vm1;vm2\"}");
    // Only the innermost key has an empty keys list, since every outer one holds a key, so this
    // removes exactly that member.
    QTest::newRow("keys missing") << storeText("1", "[]", serverList).replace(",\"keys\":[]", "");
    // 120 bytes stop well before the closing brackets, leaving invalid JSON.
    QTest::newRow("truncated") << storeText("1", "[]", serverList).left(120);
    QTest::newRow("version not a number") << storeText("\"1\"", "[]", serverList);
    QTest::newRow("version zero") << storeText("0", "[]", serverList);
    QTest::newRow("a list, not a store") << QByteArray("[1,2,3]");
}

void StoreFileTest::damagedStoreIsSetAsideAndTold()
{
    QFETCH(QByteArray, damaged);
    QVERIFY(writeFile(storePath(), damaged));
    RegistryAPI api(storePath());
    QList<registry::StoreFile::Notice> notices;
    api.store().setObserver([&](const registry::StoreFile::Notice &notice) { notices << notice; });
    // A damaged store reads as empty.
    QVERIFY(api.EnumKeyValues(machine, tavlo).isEmpty());

    // Exactly one notice is expected, even though the store was already read once above.
    api.store().check();
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices[0].kind, registry::StoreFile::Notice::Kind::DamagedKeptAside);
    QCOMPARE(notices[0].file, storePath());
    // The plain .damaged suffix, because the fresh folder holds no earlier copy.
    QCOMPARE(notices[0].copy, storePath() + QStringLiteral(".damaged"));
    QCOMPARE(readFile(notices[0].copy), damaged);

    // What follows starts afresh and leaves the copy alone.
    api.CreateKey(machine, tavlo);
    QVERIFY(api.SetKeyValue(machine, tavlo, QStringLiteral("ServerList"), ValueType::String, QStringLiteral("vm9")));
    QCOMPARE(readFile(storePath() + QStringLiteral(".damaged")), damaged);
    // Later writes add no further notice.
    QCOMPARE(notices.size(), 1);
}

void StoreFileTest::newerStoreIsReadButNeverWritten()
{
    // A version above the 1 that the other tests write.
    const QByteArray newer = storeText(
        "2", "[]", "[{\"name\":\"ServerList\",\"type\":1,\"text\":\"vm1;vm2\"}]");
    QVERIFY(writeFile(storePath(), newer));
    RegistryAPI api(storePath());
    QList<registry::StoreFile::Notice> notices;
    api.store().setObserver([&](const registry::StoreFile::Notice &notice) { notices << notice; });

    // readOnly is already set after construction, before any value is read or check() runs.
    QVERIFY(api.store().readOnly());
    QCOMPARE(api.GetKeyValue(machine, tavlo, QStringLiteral("ServerList"), ValueType::String, {}),
             QVariant(QStringLiteral("vm1;vm2")));
    api.store().check();
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices[0].kind, registry::StoreFile::Notice::Kind::Newer);

    // Each write is refused: SetKeyValue and DeleteKeyTree return false, and CreateKey throws
    // platform::Error.
    QVERIFY(!api.SetKeyValue(machine, tavlo, QStringLiteral("ServerList"), ValueType::String,
                             QStringLiteral("vm3")));
    QVERIFY_THROWS_EXCEPTION(platform::Error, api.CreateKey(machine, tavlo + QStringLiteral("\\New")));
    QVERIFY(!api.DeleteKeyTree(machine, tavlo));
    // The bytes are unchanged and no .damaged copy is made, unlike with a damaged store.
    QCOMPARE(readFile(storePath()), newer);
    QVERIFY(!QFile::exists(storePath() + QStringLiteral(".damaged")));
}

void StoreFileTest::unreadableStoreIsNotReplaced()
{
    // A folder where the store should be cannot be read; it must not be clobbered.
    QVERIFY(QDir().mkpath(storePath()));
    QVERIFY(writeFile(storePath() + QStringLiteral("/inside"), "keep me"));
    RegistryAPI api(storePath());
    // CreateKey throws instead of putting a store file where the folder is.
    QVERIFY_THROWS_EXCEPTION(platform::Error, api.CreateKey(machine, tavlo));
    QCOMPARE(readFile(storePath() + QStringLiteral("/inside")), QByteArray("keep me"));
}

void StoreFileTest::twoInstancesKeepEachOthersWrites()
{
    // Created first, so both writers only add values to a key that already exists.
    RegistryAPI(storePath()).CreateKey(machine, tavlo + QStringLiteral("\\Queries"));
    constexpr int perWriter = 25;
    // Each thread builds its own RegistryAPI and shares nothing in memory with the other, so their
    // writes can only meet through the file. allWritten stays true only if all 25 SetKeyValue
    // calls succeed.
    auto writer = [this](const QString &prefix, bool &allWritten) {
        RegistryAPI api(storePath());
        allWritten = true;
        for (int i = 0; i < perWriter; ++i)
            allWritten &= api.SetKeyValue(machine, tavlo + QStringLiteral("\\Queries"),
                                          prefix + QString::number(i), ValueType::String,
                                          QStringLiteral("select %1").arg(i));
    };
    bool firstWritten = false;
    bool secondWritten = false;
    // std::ref lets each thread set its flag, which is read only after join.
    std::thread first(writer, QStringLiteral("a"), std::ref(firstWritten));
    std::thread second(writer, QStringLiteral("b"), std::ref(secondWritten));
    first.join();
    second.join();
    QVERIFY(firstWritten);
    QVERIFY(secondWritten);

    const QList<registry::NamedValue> values =
        RegistryAPI(storePath()).EnumKeyValues(machine, tavlo + QStringLiteral("\\Queries"));
    // 50 values means neither writer replaced the file with a view that lacked the other's writes.
    QCOMPARE(values.size(), 2 * perWriter);
    QStringList names;
    for (const registry::NamedValue &value : values)
        names << value.name;
    for (int i = 0; i < perWriter; ++i) {
        QVERIFY(names.contains(QStringLiteral("a%1").arg(i)));
        QVERIFY(names.contains(QStringLiteral("b%1").arg(i)));
    }
}

void StoreFileTest::storeLocation_data()
{
    QTest::addColumn<QString>("machineFolder");
    QTest::addColumn<bool>("machineChosen");

    QTest::newRow("writable machine folder") << "machine" << true;
    QTest::newRow("machine folder created when missing") << "new/machine" << true;
    // blocker is a plain file in every row, so blocker/machine cannot become a folder and the user
    // location is expected.
    QTest::newRow("machine folder cannot exist") << "blocker/machine" << false;
    // An empty name gives a null machinePath.
    QTest::newRow("no machine folder") << "" << false;
}

void StoreFileTest::storeLocation()
{
    QFETCH(QString, machineFolder);
    QFETCH(bool, machineChosen);

    QVERIFY(writeFile(dir_->filePath(QStringLiteral("blocker")), "a file, not a folder"));
    const QString machinePath = machineFolder.isEmpty() ? QString() : dir_->filePath(machineFolder);
    const QString user = dir_->filePath(QStringLiteral("user"));
    const QString chosen = registry::chooseStoreFile(machinePath, user);
    // For example, the row "machine folder cannot exist" expects <temporary
    // folder>/user/registry.json.
    QCOMPARE(chosen, QDir(machineChosen ? machinePath : user)
                         .filePath(QStringLiteral("registry.json")));

    // Whatever was chosen can be written.
    RegistryAPI api(chosen);
    // The test never creates the user folder itself, yet the chosen file must exist after one
    // write.
    api.CreateKey(machine, tavlo);
    QVERIFY(QFile::exists(chosen));
}

} // namespace

KASKEL_TEST(StoreFileTest)
#include "tst_storefile.moc"
