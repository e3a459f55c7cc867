/*
 * Tests querytools::QueryHistory, which saves each run statement as a registry value under
 * queriesKey, named after its run time to the second. Each test gets a new registry in a temporary
 * folder from init and builds its own QueryHistory over it. The rows check how the history trims
 * itself as runs pile up, how a save in the same second replaces a value, how entries() orders and
 * caps what it returns, how captions are made, and that long texts come back whole. One test also
 * stores a long query through QueryFavorites on the same registry.
 */
#include "platform/registry/registryapi.h"
#include "querytools/queryfavorites.h"
#include "querytools/queryhistory.h"
#include "querytools/querystore.h"
#include "support/testregistry.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

using registry::RootKey;

// Every save adds whole seconds to this start time, so each gets its own value name. valueName
// turns it into fourteen digits, from year down to second.
const QDateTime firstRun(QDate(2026, 3, 9), QTime(14, 5, 7));

class QueryHistoryTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void trimsToNineteenAboveTwenty_data();
    void trimsToNineteenAboveTwenty();
    void sameSecondReplacesAndKeepsPlace();
    void popupListsNewestFirstAndAtMostTwentyOne();
    void captionIsOneLineOfNinetyCharacters_data();
    void captionIsOneLineOfNinetyCharacters();
    void longTextsReadBackWhole();
    void missingEntryReadsEmpty();

private:
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<registry::RegistryAPI> registry_;
};

void QueryHistoryTest::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    registry_ = std::make_unique<registry::RegistryAPI>(folder_->filePath(QStringLiteral("store")));
}

void QueryHistoryTest::trimsToNineteenAboveTwenty_data()
{
    QTest::addColumn<int>("runs");
    QTest::addColumn<int>("kept");
    // Traced: the first 20 saves never exceed 20 values. The 21st makes 21, which is trimmed to
    // 19. The 22nd brings it back to 20, and the 23rd makes 21 again, which is trimmed to 19.
    QTest::newRow("20 runs keep 20") << 20 << 20;
    QTest::newRow("21 runs keep 19") << 21 << 19;
    QTest::newRow("22 runs keep 20") << 22 << 20;
    QTest::newRow("23 runs keep 19") << 23 << 19;
}

void QueryHistoryTest::trimsToNineteenAboveTwenty()
{
    QFETCH(int, runs);
    QFETCH(int, kept);
    querytools::QueryHistory history(*registry_);
    for (int i = 0; i < runs; ++i)
        history.save(QStringLiteral("select %1").arg(i), firstRun.addSecs(i));

    const QList<registry::NamedValue> values = registry_->EnumKeyValues(RootKey::LocalMachine, querytools::queriesKey);
    QCOMPARE(values.size(), kept);
    // The oldest went; the newest is last.
    QCOMPARE(values.first().data.toString(), QStringLiteral("select %1").arg(runs - kept));
    // The last value's name comes from the newest run time, runs - 1 seconds after firstRun.
    QCOMPARE(values.last().name, querytools::QueryHistory::valueName(firstRun.addSecs(runs - 1)));
}

void QueryHistoryTest::sameSecondReplacesAndKeepsPlace()
{
    querytools::QueryHistory history(*registry_);
    history.save(QStringLiteral("select 1"), firstRun);
    history.save(QStringLiteral("select 2"), firstRun.addSecs(1));
    // 400 ms after firstRun falls in the same second, so valueName is the same and the text of
    // "select 1" is replaced in its older slot.
    history.save(QStringLiteral("select 3"), firstRun.addMSecs(400)); // same second as the first

    const QList<querytools::HistoryEntry> entries = history.entries();
    QCOMPARE(entries.size(), 2);
    // entries() lists the newest first: "select 2" at one second later, then the replaced entry.
    QCOMPARE(entries.at(0).caption, QStringLiteral("select 2"));
    QCOMPARE(entries.at(1).caption, QStringLiteral("select 3"));
    // The replaced entry keeps the name built from firstRun's second.
    QCOMPARE(entries.at(1).valueName, QStringLiteral("20260309140507"));
}

void QueryHistoryTest::popupListsNewestFirstAndAtMostTwentyOne()
{
    querytools::QueryHistory history(*registry_);
    QVERIFY(history.entries().isEmpty());

    // More values than the program keeps can only come from outside.
    registry_->CreateKey(RootKey::LocalMachine, querytools::queriesKey);
    // Writing 25 values directly gets past the trimming that save does.
    for (int i = 0; i < 25; ++i)
        registry_->SetKeyValue(RootKey::LocalMachine, querytools::queriesKey,
                               querytools::QueryHistory::valueName(firstRun.addSecs(i)),
                               registry::ValueType::String, QStringLiteral("q%1").arg(i));
    const QList<querytools::HistoryEntry> entries = history.entries();
    // entries() caps the list at 21, newest first: q24 down to q4, since 24 - 20 = 4.
    QCOMPARE(entries.size(), 21);
    QCOMPARE(entries.first().caption, QStringLiteral("q24"));
    QCOMPARE(entries.last().caption, QStringLiteral("q4"));
}

void QueryHistoryTest::captionIsOneLineOfNinetyCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    // A CR/LF pair becomes one blank, not two.
    QTest::newRow("CRLF becomes one blank") << "select *\r\nfrom t" << "select * from t";
    // A lone LF also becomes a blank, and a trailing one leaves a trailing blank.
    QTest::newRow("LF alone too") << "select *\nfrom t\n" << "select * from t ";
    // Only the first 90 characters are kept.
    QTest::newRow("100 characters show 90") << QString(100, QLatin1Char('x')) << QString(90, QLatin1Char('x'));
    QTest::newRow("non-ASCII kept") << "select 'Ærø ñ 日本'" << "select 'Ærø ñ 日本'";
}

void QueryHistoryTest::captionIsOneLineOfNinetyCharacters()
{
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QCOMPARE(querytools::QueryHistory::caption(text), caption);
}

void QueryHistoryTest::longTextsReadBackWhole()
{
    // Just over a million characters, to show the store does not cut long values.
    const QString big = QStringLiteral("select '") + QString(1024 * 1024, QLatin1Char('y')) + QStringLiteral("'");
    querytools::QueryHistory history(*registry_);
    history.save(big, firstRun);
    history.save(QStringLiteral("select 2"), firstRun.addSecs(1));
    // text looks the entry up by its value name, the firstRun second, and returns the whole
    // statement.
    QCOMPARE(history.text(QStringLiteral("20260309140507")), big);
    QCOMPARE(history.entries().size(), 2);

    // A favorite's query goes to the same registry and is also read back whole.
    querytools::QueryFavorites favorites(*registry_);
    favorites.store(QStringLiteral("big"), {big, QStringLiteral("orviadirdb")});
    QCOMPARE(favorites.read(QStringLiteral("BIG"))->query, big);
}

void QueryHistoryTest::missingEntryReadsEmpty()
{
    querytools::QueryHistory history(*registry_);
    history.save(QStringLiteral("select 1"), firstRun);
    // A value name that is not stored reads back as an empty string.
    QCOMPARE(history.text(QStringLiteral("20990101000000")), QString());
}

} // namespace

KASKEL_TEST(QueryHistoryTest)
#include "tst_queryhistory.moc"
