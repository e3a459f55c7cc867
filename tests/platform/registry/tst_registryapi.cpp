/*
 * Tests RegistryAPI, which keeps registry-style keys and values in the file whose path its
 * constructor takes, with a separate tree for each root key. Key and value names match ignoring
 * letter case but keep the case first used. Sub-keys list sorted ignoring case, and values list in
 * creation order. Writes reach the file at once, so a second RegistryAPI on the same path sees
 * them; several tests read back through a fresh object for that reason. Failure shows as false
 * from setters and deleters, or as platform::Error 1001 from CreateKey and typed reads.
 */
#include "platform/errorreport.h"
#include "platform/registry/registryapi.h"
#include "registryfixture.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using registry::RegistryAPI;
using registry::RootKey;
using registry::ValueType;

namespace {

using namespace registryfixture;

class RegistryApiTest final : public QObject {
    Q_OBJECT

private slots:
    void init();

    void createKeyMakesParents();
    void keyExists_data();
    void keyExists();
    void rootsAreSeparate();
    void createKeyFailureRaises();

    void subKeysSortedIgnoringCase();
    void valuesInCreationOrder();
    void valueTypes_data();
    void valueTypes();
    void longValuesReadBackWhole();
    void missingValueReturnsDefault_data();
    void missingValueReturnsDefault();
    void unsupportedTypeRaises();
    void setValueNeedsExistingKey();
    void deleteValue();

    void deleteKeyOnlyWithoutSubKeys();
    void deleteKeyTreeRemovesEverythingBelow();
    void rootIsNeverDeleted();

private:
    QString storePath() const { return dir_->filePath(QStringLiteral("registry.json")); }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<RegistryAPI> api_;
};

// Each test gets a new temporary folder, so the store file does not exist yet when the object is
// made.
void RegistryApiTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    api_ = std::make_unique<RegistryAPI>(storePath());
}

void RegistryApiTest::createKeyMakesParents()
{
    // One call creates every missing level, from "SOFTWARE" down to "Favorites".
    api_->CreateKey(machine, tavlo + QStringLiteral("\\Queries\\Favorites"));
    QVERIFY(api_->KeyExists(machine, QStringLiteral("SOFTWARE")));
    QVERIFY(api_->KeyExists(machine, tavlo));
    QVERIFY(api_->KeyExists(machine, tavlo + QStringLiteral("\\Queries")));
    QVERIFY(api_->KeyExists(machine, tavlo + QStringLiteral("\\Queries\\Favorites")));
    // Another instance sees it: it is in the file, not in this object.
    QVERIFY(RegistryAPI(storePath()).KeyExists(machine, tavlo + QStringLiteral("\\Queries")));

    // Creating again in other letter case adds nothing and keeps the first case.
    api_->CreateKey(machine, QStringLiteral("software\\norlax\\tavlo\\QueryEditor"));
    // The path differing only in case reuses the existing keys. SOFTWARE still has a single child,
    // spelled as first created, and only "QueryEditor" is new.
    QCOMPARE(api_->EnumSubKeys(machine, QStringLiteral("SOFTWARE")), QStringList{"Norlax"});
    QCOMPARE(api_->EnumSubKeys(machine, tavlo), (QStringList{"Queries", "QueryEditor"}));
}

void RegistryApiTest::keyExists_data()
{
    QTest::addColumn<QString>("subKey");
    QTest::addColumn<bool>("exists");

    // Lookups ignore letter case and a trailing backslash, and an empty sub-key names the root
    // itself. Matching is on whole key names only, and a value name never counts as a key.
    QTest::newRow("as created") << tavlo << true;
    QTest::newRow("other letter case") << "software\\NORLAX\\tavlo" << true;
    QTest::newRow("trailing separator") << tavlo + "\\" << true;
    QTest::newRow("parent") << "SOFTWARE\\Norlax" << true;
    QTest::newRow("the root itself") << "" << true;
    QTest::newRow("missing child") << tavlo + "\\Queries" << false;
    QTest::newRow("name is only a prefix") << "SOFTWARE\\Norl" << false;
    QTest::newRow("value name is no key") << tavlo + "\\ServerName" << false;
}

void RegistryApiTest::keyExists()
{
    QFETCH(QString, subKey);
    QFETCH(bool, exists);

    api_->CreateKey(machine, tavlo);
    // The ServerName value exists so that the last row can show a value of that name is not found
    // as a key.
    QVERIFY(api_->SetKeyValue(machine, tavlo, QStringLiteral("ServerName"), ValueType::String,
                              QStringLiteral("vm1")));
    QCOMPARE(api_->KeyExists(machine, subKey), exists);
}

void RegistryApiTest::rootsAreSeparate()
{
    api_->CreateKey(machine, tavlo);
    // The same path under CurrentUser is untouched by a LocalMachine write, and the CurrentUser
    // root lists no sub-keys.
    QVERIFY(!api_->KeyExists(RootKey::CurrentUser, tavlo));
    QVERIFY(api_->EnumSubKeys(RootKey::CurrentUser, QString()).isEmpty());
}

void RegistryApiTest::createKeyFailureRaises()
{
    // A store below a plain file can never be written, whoever runs the test.
    const QString blocker = dir_->filePath(QStringLiteral("blocker"));
    QVERIFY(writeFile(blocker, "a file, not a folder"));
    RegistryAPI blocked(blocker + QStringLiteral("/registry.json"));
    try {
        blocked.CreateKey(machine, tavlo);
        QFAIL("CreateKey did not raise");
    } catch (const platform::Error &error) {
        // CreateKey reports failure by throwing, whereas SetKeyValue returns false, as the last
        // line checks.
        QCOMPARE(error.number(), 1001L);
        QCOMPARE(error.description(), QStringLiteral("Unable to create the registry key"));
    }
    QVERIFY(!blocked.SetKeyValue(machine, QString(), QStringLiteral("x"), ValueType::String, 1));
}

void RegistryApiTest::subKeysSortedIgnoringCase()
{
    const QString favorites = tavlo + QStringLiteral("\\Queries\\Favorites");
    // Letters are compared as lower case, which puts "_" (code 95) before every letter. Plain
    // code-point order would instead put "Alpha" and "Delta" first.
    for (const char *name : {"beta", "Alpha", "gamma", "Delta", "_first", "alpha2"})
        api_->CreateKey(machine, favorites + QLatin1Char('\\') + QLatin1StringView(name));
    QCOMPARE(api_->EnumSubKeys(machine, favorites),
             (QStringList{"_first", "Alpha", "alpha2", "beta", "Delta", "gamma"}));
    // A key without children and a missing key both list nothing rather than failing.
    QVERIFY(api_->EnumSubKeys(machine, favorites + QStringLiteral("\\beta")).isEmpty());
    QVERIFY(api_->EnumSubKeys(machine, tavlo + QStringLiteral("\\Missing")).isEmpty());
}

void RegistryApiTest::valuesInCreationOrder()
{
    const QString queries = tavlo + QStringLiteral("\\Queries");
    api_->CreateKey(machine, queries);
    // The names are written out of numeric order and must come back in the order written, not
    // sorted.
    for (const char *name : {"20240102030405", "20240101000000", "20240103000000"})
        QVERIFY(api_->SetKeyValue(machine, queries, QLatin1StringView(name), ValueType::String,
                                  QStringLiteral("select %1").arg(QLatin1StringView(name))));
    // Overwritten in another letter case: data changes, name and place stay.
    QVERIFY(api_->SetKeyValue(machine, queries, QStringLiteral("20240101000000"),
                              ValueType::String, QStringLiteral("second run")));
    // A value on the parent key must not appear in the Queries list.
    QVERIFY(api_->SetKeyValue(machine, tavlo, QStringLiteral("Port"), ValueType::String,
                              QStringLiteral("20532")));

    // Writing to an existing name replaces its data in place. The second entry therefore holds
    // "second run" and keeps its second position.
    const QList<registry::NamedValue> values = api_->EnumKeyValues(machine, queries);
    QStringList names;
    QStringList texts;
    for (const registry::NamedValue &value : values) {
        names << value.name;
        texts << value.data.toString();
    }
    QCOMPARE(names, (QStringList{"20240102030405", "20240101000000", "20240103000000"}));
    QCOMPARE(texts, (QStringList{"select 20240102030405", "second run", "select 20240103000000"}));
    // Listing the values of a missing key gives an empty list.
    QVERIFY(api_->EnumKeyValues(machine, queries + QStringLiteral("\\Favorites")).isEmpty());
}

void RegistryApiTest::valueTypes_data()
{
    QTest::addColumn<ValueType>("type");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<QVariant>("read");

    QTest::newRow("text") << ValueType::String << QVariant("Überserver;vm2")
                          << QVariant("Überserver;vm2");
    QTest::newRow("empty text") << ValueType::String << QVariant("") << QVariant("");
    // Number values read back as int. Text that parses is converted, and both ends of the 32-bit
    // signed range survive. Each row checks the type that is read back as well as the content.
    QTest::newRow("number given as text") << ValueType::Number << QVariant("-42") << QVariant(-42);
    QTest::newRow("largest number") << ValueType::Number << QVariant(2147483647)
                                    << QVariant(2147483647);
    QTest::newRow("smallest number") << ValueType::Number << QVariant(-2147483647 - 1)
                                     << QVariant(-2147483647 - 1);
    // Binary data may contain zero bytes, a leading one included, and must come back at the same
    // length. An empty array stays an empty binary value.
    const QByteArray bytes("\x00\x01\xff\x00z", 5);
    QTest::newRow("bytes with zeros") << ValueType::Binary << QVariant(bytes) << QVariant(bytes);
    QTest::newRow("no bytes") << ValueType::Binary << QVariant(QByteArray())
                              << QVariant(QByteArray());
}

void RegistryApiTest::valueTypes()
{
    QFETCH(ValueType, type);
    QFETCH(QVariant, written);
    QFETCH(QVariant, read);

    api_->CreateKey(machine, tavlo);
    QVERIFY(api_->SetKeyValue(machine, tavlo, QStringLiteral("Value"), type, written));

    // Read back by a fresh object so the data went through the file.
    RegistryAPI reader(storePath());
    // The name is read as "value" though written as "Value", so value lookup also ignores case.
    // "none" would come back only if nothing matched.
    const QVariant result =
        reader.GetKeyValue(machine, tavlo, QStringLiteral("value"), type, QStringLiteral("none"));
    // Comparing metaType fixes the type each ValueType reads back as, not just the content.
    QCOMPARE(result.metaType(), read.metaType());
    QCOMPARE(result, read);
    const QList<registry::NamedValue> values = reader.EnumKeyValues(machine, tavlo);
    QCOMPARE(values.size(), 1);
    QCOMPARE(values.first().type, type);
    QCOMPARE(values.first().data, read);
}

void RegistryApiTest::longValuesReadBackWhole()
{
    // 46 characters repeated 3000 times give 138 000 characters of text, alongside 100 000 bytes.
    // Both must come back whole.
    const QString text = QString(QStringLiteral("select * from vw_subscriber where alias='é';\r\n"))
                             .repeated(3000);
    QByteArray bytes(100000, '\0');
    // Because 7 shares no factor with 256, i * 7 cycles through every byte value, zero included,
    // so the data is far from plain text.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7);
    api_->CreateKey(machine, tavlo);
    QVERIFY(api_->SetKeyValue(machine, tavlo, QStringLiteral("Query"), ValueType::String, text));
    QVERIFY(api_->SetKeyValue(machine, tavlo, QStringLiteral("Blob"), ValueType::Binary, bytes));
    QCOMPARE(api_->GetKeyValue(machine, tavlo, QStringLiteral("Query"), ValueType::String, {})
                 .toString(),
             text);
    QCOMPARE(api_->GetKeyValue(machine, tavlo, QStringLiteral("Blob"), ValueType::Binary, {})
                 .toByteArray(),
             bytes);
}

void RegistryApiTest::missingValueReturnsDefault_data()
{
    QTest::addColumn<QString>("subKey");
    QTest::addColumn<QString>("valueName");
    QTest::addColumn<ValueType>("type");

    // Each case must return the default unchanged: a missing key, a missing value, or a string
    // value asked for as a number or as bytes. "20532" parses as a number, yet it is not
    // converted.
    QTest::newRow("missing key") << tavlo + "\\Queries" << "ServerList" << ValueType::String;
    QTest::newRow("missing value") << tavlo << "ServerList" << ValueType::String;
    QTest::newRow("text asked as number") << tavlo << "Port" << ValueType::Number;
    QTest::newRow("text asked as bytes") << tavlo << "Port" << ValueType::Binary;
}

void RegistryApiTest::missingValueReturnsDefault()
{
    QFETCH(QString, subKey);
    QFETCH(QString, valueName);
    QFETCH(ValueType, type);

    api_->CreateKey(machine, tavlo);
    QVERIFY(api_->SetKeyValue(machine, tavlo, QStringLiteral("Port"), ValueType::String,
                              QStringLiteral("20532")));
    const QVariant fallback(QStringLiteral("the default"));
    // The fallback is a string even for number and binary requests, so the result must be the
    // default itself, not a converted value.
    QCOMPARE(api_->GetKeyValue(machine, subKey, valueName, type, fallback), fallback);
}

void RegistryApiTest::unsupportedTypeRaises()
{
    api_->CreateKey(machine, tavlo);
    QVERIFY(api_->SetKeyValue(machine, tavlo, QStringLiteral("Port"), ValueType::String,
                              QStringLiteral("20532")));
    // Each of the type codes 0, 2 and 7 must make GetKeyValue throw error 1001, even though the
    // value exists.
    for (int type : {0, 2, 7}) {
        try {
            api_->GetKeyValue(machine, tavlo, QStringLiteral("Port"), static_cast<ValueType>(type),
                              QString());
            QFAIL(qPrintable(QStringLiteral("type %1 did not raise").arg(type)));
        } catch (const platform::Error &error) {
            QCOMPARE(error.number(), 1001L);
            QCOMPARE(error.description(), QStringLiteral("Unsupported value type"));
        }
    }
    // Writing an unknown type writes nothing.
    QVERIFY(!api_->SetKeyValue(machine, tavlo, QStringLiteral("Port"), static_cast<ValueType>(2),
                               QStringLiteral("1")));
    // The refused write left the stored "20532" in place.
    QCOMPARE(api_->GetKeyValue(machine, tavlo, QStringLiteral("Port"), ValueType::String, {}),
             QVariant(QStringLiteral("20532")));
}

void RegistryApiTest::setValueNeedsExistingKey()
{
    // SetKeyValue does not create the key it writes into; it returns false and the key still does
    // not exist afterwards.
    QVERIFY(!api_->SetKeyValue(machine, tavlo, QStringLiteral("Port"), ValueType::String,
                               QStringLiteral("20532")));
    QVERIFY(!api_->KeyExists(machine, tavlo));
    // A number value whose text does not parse, written at the root, is refused as well, and no
    // value appears there.
    QVERIFY(!api_->SetKeyValue(machine, QString(), QStringLiteral("n"), ValueType::Number,
                               QStringLiteral("not a number")));
    QVERIFY(api_->EnumKeyValues(machine, QString()).isEmpty());
}

void RegistryApiTest::deleteValue()
{
    api_->CreateKey(machine, tavlo);
    for (const char *name : {"ServerName", "Port", "ServerList"})
        QVERIFY(api_->SetKeyValue(machine, tavlo, QLatin1StringView(name), ValueType::String,
                                  QStringLiteral("x")));
    // Deletion matches the name ignoring case. The second attempt finds nothing and returns false,
    // as does deleting from a missing key.
    QVERIFY(api_->DeleteKeyValue(machine, tavlo, QStringLiteral("port")));
    QVERIFY(!api_->DeleteKeyValue(machine, tavlo, QStringLiteral("Port")));
    QVERIFY(!api_->DeleteKeyValue(machine, tavlo + QStringLiteral("\\Missing"),
                                  QStringLiteral("Port")));
    const QList<registry::NamedValue> values = api_->EnumKeyValues(machine, tavlo);
    QCOMPARE(values.size(), 2);
    // Removing the middle value keeps the others in their original order.
    QCOMPARE(values.at(0).name, QStringLiteral("ServerName"));
    QCOMPARE(values.at(1).name, QStringLiteral("ServerList"));
}

void RegistryApiTest::deleteKeyOnlyWithoutSubKeys()
{
    const QString queries = tavlo + QStringLiteral("\\Queries");
    api_->CreateKey(machine, queries + QStringLiteral("\\Favorites"));
    QVERIFY(api_->SetKeyValue(machine, queries, QStringLiteral("q"), ValueType::String,
                              QStringLiteral("select 1")));
    // DeleteKey refuses a key that still has sub-keys, and nothing below that key is removed.
    QVERIFY(!api_->DeleteKey(machine, queries));
    QVERIFY(api_->KeyExists(machine, queries + QStringLiteral("\\Favorites")));

    // The name here matches ignoring case, as it does for lookups.
    QVERIFY(api_->DeleteKey(machine, queries + QStringLiteral("\\FAVORITES")));
    QVERIFY(!api_->KeyExists(machine, queries + QStringLiteral("\\Favorites")));
    // A key with values but no sub-keys goes, values and all.
    QVERIFY(api_->DeleteKey(machine, queries));
    QVERIFY(!api_->KeyExists(machine, queries));
    // Deleting a key that is already gone returns false.
    QVERIFY(!api_->DeleteKey(machine, queries));
}

void RegistryApiTest::deleteKeyTreeRemovesEverythingBelow()
{
    const QString favorites = tavlo + QStringLiteral("\\Queries\\Favorites");
    // "dailyReport" starts with "daily", so the tree delete must match whole key names rather than
    // a string prefix of the path.
    for (const char *name : {"daily\\nested\\deeper", "daily\\other", "dailyReport"})
        api_->CreateKey(machine, favorites + QLatin1Char('\\') + QLatin1StringView(name));
    for (const char *key : {"daily", "daily\\nested", "daily\\nested\\deeper", "dailyReport"})
        QVERIFY(api_->SetKeyValue(machine, favorites + QLatin1Char('\\') + QLatin1StringView(key),
                                  QStringLiteral("Query"), ValueType::String,
                                  QStringLiteral("select 1")));
    QVERIFY(api_->SetKeyValue(machine, favorites, QStringLiteral("kept"), ValueType::Number, 7));

    // The delete removes "daily" with all its descendants and their values, matching
    // case-insensitively. The parent's own value "kept" and its other child survive.
    QVERIFY(api_->DeleteKeyTree(machine, favorites + QStringLiteral("\\DAILY")));

    QCOMPARE(api_->EnumSubKeys(machine, favorites), QStringList{"dailyReport"});
    QVERIFY(!api_->KeyExists(machine, favorites + QStringLiteral("\\daily\\nested\\deeper")));
    QCOMPARE(api_->GetKeyValue(machine, favorites + QStringLiteral("\\dailyReport"),
                               QStringLiteral("Query"), ValueType::String, {}),
             QVariant(QStringLiteral("select 1")));
    QCOMPARE(api_->GetKeyValue(machine, favorites, QStringLiteral("kept"), ValueType::Number, 0),
             QVariant(7));
    // A second tree delete of the same key returns false.
    QVERIFY(!api_->DeleteKeyTree(machine, favorites + QStringLiteral("\\daily")));
}

void RegistryApiTest::rootIsNeverDeleted()
{
    api_->CreateKey(machine, tavlo);
    // An empty path and paths made only of backslashes all name the root, which neither delete
    // removes. Both return false and the created key stays.
    for (const QString &subKey : {QString(), QStringLiteral("\\"), QStringLiteral("\\\\")}) {
        QVERIFY(!api_->DeleteKeyTree(machine, subKey));
        QVERIFY(!api_->DeleteKey(machine, subKey));
    }
    QVERIFY(api_->KeyExists(machine, tavlo));
}

} // namespace

KASKEL_TEST(RegistryApiTest)
#include "tst_registryapi.moc"
