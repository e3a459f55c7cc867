/*
 * Checks KeychainStore against a secret service on a private D-Bus session run by
 * testing::SecretService. It first runs with only the bus up, where writes and reads report
 * Unavailable, then with the service started, where secrets must be written, overwritten, read and
 * removed under their exact key. Order matters: withoutASecretServiceNothingIsKept must run before
 * any call to start(), and the slots are declared in that order.
 */
#include "platform/secrets/keychainstore.h"
#include "support/secretservice.h"
#include "support/testregistry.h"

#include <QTest>

using secrets::KeychainStore;
using Outcome = secrets::SecretStore::Outcome;

// The desktop's secret store through the program's own private D-Bus session:
// first with nothing answering, then with a real secret service.
class KeychainStoreTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString error = testing::SecretService::startBus();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // Runs before the service is started: nothing may be kept anywhere else.
    void withoutASecretServiceNothingIsKept()
    {
        KeychainStore store(testing::SecretService::serviceName(), 10000);
        QCOMPARE(store.write(QStringLiteral("alice/vm01/informix"), QStringLiteral("pw")),
                 Outcome::Unavailable);
        const auto reading = store.read(QStringLiteral("alice/vm01/informix"));
        // The outcome, not the secret, tells failure apart from a stored empty secret, which the
        // "empty secret" row shows is allowed.
        QCOMPARE(reading.outcome, Outcome::Unavailable);
        QCOMPARE(reading.secret, QString());
    }

    void secretsComeBackByKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("secret");
        QTest::newRow("plain") << "alice/vm01/informix" << "s3cret";
        QTest::newRow("special characters") << "alice/o'brien-host/we;ird" << QStringLiteral("pä;ss{wö}rd€ ");
        QTest::newRow("empty secret") << "bob/vm02/bob" << "";
    }
    void secretsComeBackByKey()
    {
        // start() runs for every data row and must succeed even when an earlier row has already
        // started the service.
        const QString error = testing::SecretService::start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QFETCH(QString, key);
        QFETCH(QString, secret);
        KeychainStore store(testing::SecretService::serviceName());
        // NotFound at the start of each row relies on the previous row removing both of its keys
        // at the end.
        QCOMPARE(store.read(key).outcome, Outcome::NotFound);
        QCOMPARE(store.write(key, secret), Outcome::Done);
        QCOMPARE(store.write(key + QStringLiteral("-other"), QStringLiteral("other")), Outcome::Done);
        // A separate KeychainStore reads the secret back, so it comes from the service, not from
        // the object that wrote it.
        const auto reading = KeychainStore(testing::SecretService::serviceName()).read(key);
        QCOMPARE(reading.outcome, Outcome::Done);
        QCOMPARE(reading.secret, secret);

        QCOMPARE(store.write(key, secret + QStringLiteral("2")), Outcome::Done);
        QCOMPARE(store.read(key).secret, secret + QStringLiteral("2"));
        QCOMPARE(store.remove(key), Outcome::Done);
        QCOMPARE(store.read(key).outcome, Outcome::NotFound);
        // The -other key survives removing its neighbour, so removal matches the whole key only.
        QCOMPARE(store.read(key + QStringLiteral("-other")).secret, QStringLiteral("other"));
        QCOMPARE(store.remove(key + QStringLiteral("-other")), Outcome::Done);
    }
};

KASKEL_TEST(KeychainStoreTest)
#include "tst_keychainstore.moc"
