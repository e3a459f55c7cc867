/*
 * Tests querytools::QueryFavorites on a RegistryAPI that keeps its data in a new temporary folder
 * for each test, so no test sees another's favorites. init builds the folder, then the registry
 * inside it, then the favorites object over that registry, because each one depends on the one
 * before. The test data pins down how names are checked, how lookup ignores case while the first
 * stored spelling is kept, how names sort, and what rename and remove return. The last test checks
 * what ensureKey leaves in an empty store.
 */
#include "platform/registry/registryapi.h"
#include "querytools/queryfavorites.h"
#include "querytools/querystore.h"
#include "support/testregistry.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

using Check = querytools::QueryFavorites::NameCheck;

// The slots run in declaration order. init runs before each one and swaps in a new store.
class QueryFavoritesTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void nameChecks_data();
    void nameChecks();
    void overwriteIgnoresCaseAndKeepsStoredCase();
    void namesAreSortedWithoutCase();
    void renameMovesBothValues();
    void renameToTakenNameIsRefused_data();
    void renameToTakenNameIsRefused();
    void removeDeletesOnlyThatFavorite();
    void ensureKeyCreatesBothKeys();

private:
    // The members are declared in dependency order, so they are destroyed in reverse: favorites
    // first, then the registry, then the folder it writes into.
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<registry::RegistryAPI> registry_;
    std::unique_ptr<querytools::QueryFavorites> favorites_;
};

void QueryFavoritesTest::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    // The registry data lives in a "store" path inside the temporary folder.
    registry_ = std::make_unique<registry::RegistryAPI>(folder_->filePath(QStringLiteral("store")));
    favorites_ = std::make_unique<querytools::QueryFavorites>(*registry_);
}

void QueryFavoritesTest::nameChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Check>("check");
    // A null QString counts as Empty, not as a name that is too short.
    QTest::newRow("empty") << QString() << Check::Empty;
    // 80 characters is the largest accepted length. One more gives TooLong.
    QTest::newRow("80 characters") << QString(80, QLatin1Char('n')) << Check::Valid;
    QTest::newRow("81 characters") << QString(81, QLatin1Char('n')) << Check::TooLong;
    // A backslash separates key levels in a registry path, so a name holding one would refer to a
    // subkey.
    QTest::newRow("backslash would nest a key") << "users\\all" << Check::ForbiddenCharacter;
    QTest::newRow("tab") << "users\tall" << Check::ForbiddenCharacter;
    QTest::newRow("line break") << "users\nall" << Check::ForbiddenCharacter;
    // A slash, blanks and non-ASCII letters all pass. Only the backslash and control characters
    // are refused.
    QTest::newRow("blanks and non-ASCII") << "Ærø users / all" << Check::Valid;
}

void QueryFavoritesTest::nameChecks()
{
    QFETCH(QString, name);
    QFETCH(Check, check);
    // checkName is static and needs no store.
    QCOMPARE(querytools::QueryFavorites::checkName(name), check);
}

void QueryFavoritesTest::overwriteIgnoresCaseAndKeepsStoredCase()
{
    favorites_->store(QStringLiteral("All Users"), {QStringLiteral("select 1"), QStringLiteral("orviadirdb")});
    // Lookup in any case returns the spelling that was stored.
    QCOMPARE(favorites_->find(QStringLiteral("ALL USERS")), QStringLiteral("All Users"));
    // Storing under the same name in another case overwrites the entry and does not add a second
    // one.
    favorites_->store(QStringLiteral("all users"), {QStringLiteral("select 2"), QStringLiteral("orviadyndb")});

    // After the overwrite the list still shows the first spelling, "All Users".
    QCOMPARE(favorites_->names(), QStringList{QStringLiteral("All Users")});
    const auto read = favorites_->read(QStringLiteral("all USERS"));
    QVERIFY(read);
    QCOMPARE(read->query, QStringLiteral("select 2"));
    QCOMPARE(read->dbName, QStringLiteral("orviadyndb"));
    // A trailing blank is part of the name and is not trimmed away, so this lookup finds nothing.
    QVERIFY(!favorites_->find(QStringLiteral("All Users ")));
}

void QueryFavoritesTest::namesAreSortedWithoutCase()
{
    // The dbName is left empty, which store accepts.
    for (const char *name : {"beta", "Alpha", "gamma", "Delta"})
        favorites_->store(QString::fromLatin1(name), {QStringLiteral("select 1"), {}});
    // The order ignores case. A plain ordinal sort would put the capitalised "Alpha" and "Delta"
    // before "beta".
    QCOMPARE(favorites_->names(), (QStringList{"Alpha", "beta", "Delta", "gamma"}));
}

void QueryFavoritesTest::renameMovesBothValues()
{
    favorites_->store(QStringLiteral("old"), {QStringLiteral("select 1"), QStringLiteral("orviarptdb")});
    // The old name matches in any case. The new name keeps the spelling it was given.
    QVERIFY(favorites_->rename(QStringLiteral("OLD"), QStringLiteral("New")));
    QCOMPARE(favorites_->names(), QStringList{QStringLiteral("New")});
    const auto read = favorites_->read(QStringLiteral("new"));
    QVERIFY(read);
    QCOMPARE(read->query, QStringLiteral("select 1"));
    QCOMPARE(read->dbName, QStringLiteral("orviarptdb"));
    // The old name is gone, so renaming it again returns false.
    QVERIFY(!favorites_->rename(QStringLiteral("old"), QStringLiteral("other"))); // gone now
}

void QueryFavoritesTest::renameToTakenNameIsRefused_data()
{
    QTest::addColumn<QString>("newName");
    // A rename to the favorite's own name is refused, even when only the case differs.
    QTest::newRow("own name") << "mine";
    QTest::newRow("own name in other case") << "MINE";
    QTest::newRow("another favorite") << "Theirs";
}

void QueryFavoritesTest::renameToTakenNameIsRefused()
{
    QFETCH(QString, newName);
    favorites_->store(QStringLiteral("mine"), {QStringLiteral("select 1"), {}});
    favorites_->store(QStringLiteral("theirs"), {QStringLiteral("select 2"), {}});
    // A refused rename leaves both stored queries as they were.
    QVERIFY(!favorites_->rename(QStringLiteral("mine"), newName));
    QCOMPARE(favorites_->read(QStringLiteral("mine"))->query, QStringLiteral("select 1"));
    QCOMPARE(favorites_->read(QStringLiteral("theirs"))->query, QStringLiteral("select 2"));
}

void QueryFavoritesTest::removeDeletesOnlyThatFavorite()
{
    favorites_->store(QStringLiteral("one"), {QStringLiteral("select 1"), {}});
    favorites_->store(QStringLiteral("two"), {QStringLiteral("select 2"), {}});
    // Removing a missing name or an empty name returns false and leaves the store unchanged.
    QVERIFY(!favorites_->remove(QStringLiteral("three")));
    QVERIFY(!favorites_->remove(QString()));
    // Remove matches in any case, and only "two" is left.
    QVERIFY(favorites_->remove(QStringLiteral("ONE")));
    QCOMPARE(favorites_->names(), QStringList{QStringLiteral("two")});
}

void QueryFavoritesTest::ensureKeyCreatesBothKeys()
{
    // The fresh store has no queries key before ensureKey runs.
    QVERIFY(!registry_->KeyExists(registry::RootKey::LocalMachine, querytools::queriesKey));
    favorites_->ensureKey();
    QVERIFY(registry_->KeyExists(registry::RootKey::LocalMachine, querytools::favoritesKey));
    // After ensureKey the queries key holds no values, and no favorites are listed.
    QVERIFY(registry_->EnumKeyValues(registry::RootKey::LocalMachine, querytools::queriesKey).isEmpty());
    QVERIFY(favorites_->names().isEmpty());
}

} // namespace

KASKEL_TEST(QueryFavoritesTest)
#include "tst_queryfavorites.moc"
