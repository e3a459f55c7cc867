/*
 * Exercises SavedLogins, which records connections in a history file and keeps their passwords in
 * a KeychainStore. It runs first with only a session bus and then after the test secret service
 * has been started. Each case builds its store under a service name with a fresh UUID, so entries
 * written by another case or an earlier run are never found. History files in the older layout are
 * built with LoginHistory and storeOldPassword. Opening one must remove the scrambled password
 * from the file, either moving it into the store or dropping it.
 */
#include "app/passwordscramble.h"
#include "app/savedlogins.h"
#include "oldhistory.h"
#include "platform/secrets/keychainstore.h"
#include "support/secretservice.h"
#include "support/testregistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>


using app::SavedLogins;

namespace {

// A history file as an older version left it: a row with a scrambled password.
bool writeOldHistory(const QString &path, const QString &password)
{
    app::LoginHistory history;
    // open returns an error text, which is empty on success. Any error makes the helper report
    // failure before anything is recorded.
    if (!history.open(path).isEmpty())
        return false;
    history.recordConnection("alice", "vm01", "informix", "20532");
    history.close();
    // The row is recorded and the file closed first, then storeOldPassword puts the password into
    // that server's row in the older form. Its result becomes the helper's result.
    return storeOldPassword(path, "vm01", password);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array rather than an error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString freshServiceName()
{
    // The UUID suffix gives each store a service name of its own.
    return testing::SecretService::serviceName() + QLatin1Char('-') + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

// Remembered passwords live in the desktop's secret store, never in the file;
// without a secret store nothing is remembered and the user hears it once.
// The cases without a secret service come first: it is started after them.
class SavedLoginsTest final : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    QString path(const char *name) const { return folder_.filePath(QString::fromLatin1(name)); }

private slots:
    void initTestCase()
    {
        // Only the session bus is started here, and the secret service itself is left for the
        // cases that need it.
        const QString error = testing::SecretService::startBus();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void withoutASecretStoreNothingIsRememberedAndTheUserIsToldOnce()
    {
        secrets::KeychainStore store(freshServiceName(), 10000);
        SavedLogins saved(&store);
        QCOMPARE(saved.open(path("none.db")), QString());
        // Without a working store the connection is still recorded with its login name, the
        // password is not kept, and a notice is left for the user.
        saved.recordConnection("alice", "vm01", "informix", "20532", "s3cret-pw");
        QVERIFY(!saved.takeNotice().isEmpty());
        // A second failure on another server raises no new notice. takeNotice has already emptied
        // the first one, and none is added again.
        saved.recordConnection("alice", "vm02", "informix", "20532", "s3cret-pw");
        QCOMPARE(saved.takeNotice(), QString());
        const auto entry = saved.find("alice", "vm01");
        QVERIFY(entry);
        QCOMPARE(entry->loginName, "informix");
        QCOMPARE(entry->password, QString());
        // The password must not end up in the history file in clear text instead.
        QVERIFY(!fileBytes(path("none.db")).contains("s3cret-pw"));
    }

    void withoutASecretStoreOldPasswordsAreDropped()
    {
        QVERIFY(writeOldHistory(path("old-dropped.db"), "0ld-Passw0rd"));
        secrets::KeychainStore store(freshServiceName(), 10000);
        SavedLogins saved(&store);
        QCOMPARE(saved.open(path("old-dropped.db")), QString());
        QCOMPARE(saved.find("alice", "vm01")->password, QString());
        // The old row is looked for by the scrambled text it had, made with the history key and no
        // salt.
        const QByteArray scrambled = app::ScramblePassword("0ld-Passw0rd", app::loginHistoryKey, false).toUtf8();
        QVERIFY(!fileBytes(path("old-dropped.db")).contains(scrambled));
    }

    void oldPasswordsMoveToTheSecretStore()
    {
        // The next case calls start again and expects no error there either.
        const QString error = testing::SecretService::start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(writeOldHistory(path("old-moved.db"), "0ld-Passw0rd"));
        secrets::KeychainStore store(freshServiceName());
        {
            // The inner scope ends the first SavedLogins before the file is read and the store is
            // checked.
            SavedLogins saved(&store);
            QCOMPARE(saved.open(path("old-moved.db")), QString());
        }
        const QByteArray scrambled = app::ScramblePassword("0ld-Passw0rd", app::loginHistoryKey, false).toUtf8();
        QVERIFY(!fileBytes(path("old-moved.db")).contains(scrambled));
        // secretKey builds the store entry from user, server and login name, and the moved
        // password is found under it.
        QCOMPARE(store.read(SavedLogins::secretKey("alice", "vm01", "informix")).secret, "0ld-Passw0rd");
        SavedLogins again(&store);
        QCOMPARE(again.open(path("old-moved.db")), QString());
        // Lookup ignores case in the user and server names, so upper-case names find the row
        // recorded in lower case.
        QCOMPARE(again.find("ALICE", "VM01")->password, "0ld-Passw0rd");
        // A store that works leaves no notice for the user.
        QCOMPARE(again.takeNotice(), QString());
    }

    void passwordsAreKeptPerUserServerAndLogin()
    {
        QVERIFY(testing::SecretService::start().isEmpty());
        secrets::KeychainStore store(freshServiceName());
        SavedLogins saved(&store);
        QCOMPARE(saved.open(path("kept.db")), QString());
        saved.recordConnection("alice", "vm01", "informix", "1", "alice-pw");
        saved.recordConnection("bob", "vm01", "informix", "1", "bob-pw");
        // Semicolons, braces and non-ASCII characters must come back from the store unchanged.
        saved.recordConnection("alice", "vm02", "admin", "1", QStringLiteral("pä;ss{wö}rd€"));
        QCOMPARE(saved.find("alice", "vm01")->password, "alice-pw");
        QCOMPARE(saved.find("bob", "vm01")->password, "bob-pw");
        QCOMPARE(saved.find("alice", "vm02")->password, QStringLiteral("pä;ss{wö}rd€"));
        // Another login on the same server: the earlier password is not offered for it.
        saved.recordConnection("alice", "vm02", "other", "1", "other-pw");
        // find gives the password of the login recorded most recently for that user and server.
        QCOMPARE(saved.find("alice", "vm02")->password, "other-pw");
        QCOMPARE(saved.takeNotice(), QString());
        // None of the three passwords may appear in the file in clear text.
        for (const char *password : {"alice-pw", "bob-pw", "other-pw"})
            QVERIFY(!fileBytes(path("kept.db")).contains(password));
    }
};

KASKEL_TEST(SavedLoginsTest)
#include "tst_savedlogins.moc"
