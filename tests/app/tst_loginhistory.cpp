/*
 * Exercises LoginHistory against a real SQLite file in a temporary folder. It covers creation,
 * per-user server order, case-insensitive lookup, handing over old scrambled passwords, file
 * permissions, and errors for damaged, read-only or unreachable files. init deletes the file
 * before every slot, so each slot starts from nothing. Several slots write through one
 * LoginHistory in an inner scope and then reopen, so the checks see what the file itself kept. Two
 * helpers read the file without the class: one through SQLite, one as raw bytes.
 */
#include "app/loginhistory.h"
#include "app/passwordscramble.h"
#include "oldhistory.h"
#include "support/testregistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

using app::LoginHistory;

namespace {

// Returns fixed UTC times a minute apart, so ordering by time is deterministic. minute must stay
// within 0–59 for QTime to be valid.
QDateTime at(int minute)
{
    return QDateTime(QDate(2024, 5, 1), QTime(10, minute), Qt::UTC);
}

// The password column as the file holds it, read past the class.
QByteArray storedPasswordBytes(const QString &path, const QString &server)
{
    sqlite3 *handle = nullptr;
    // The file is opened read-only so the check cannot change it. column_blob returns the stored
    // bytes as they are.
    sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(handle, "SELECT PWHash FROM Servers WHERE ServerName=?1", -1, &statement,
                       nullptr);
    const QByteArray name = server.toUtf8();
    sqlite3_bind_text(statement, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    QByteArray bytes;
    // When no row matches, bytes stays empty, so a missing server and an empty password look the
    // same to callers.
    if (sqlite3_step(statement) == SQLITE_ROW)
        bytes = QByteArray(static_cast<const char *>(sqlite3_column_blob(statement, 0)),
                           sqlite3_column_bytes(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    return bytes;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class LoginHistoryTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    // Every slot uses this one path inside folder_, which lives as long as the test object.
    QString path() const { return folder_.filePath("ServerInfo.db"); }

private slots:
    void init()
    {
        QFile::remove(path());
    }

    void createdWhenMissing()
    {
        LoginHistory history;
        QCOMPARE(history.open(path()), QString());
        QVERIFY(QFile::exists(path()));
        // A fresh file answers with empty results rather than an error.
        QCOMPARE(history.servers("alice"), QStringList());
        QVERIFY(!history.find("alice", "vm01"));
    }

    void mostRecentFirstPerUser()
    {
        LoginHistory history;
        QCOMPARE(history.open(path()), QString());
        history.recordConnection("alice", "vm01", "informix", "20532", at(1));
        history.recordConnection("bob", "bobserver", "bob", "1", at(2));
        history.recordConnection("alice", "10.0.0.7", "admin", "20533", at(3));
        history.recordConnection("alice", "vm01", "informix", "20532", at(5));

        QCOMPARE(history.servers("alice"), (QStringList{"vm01", "10.0.0.7"}));
        QCOMPARE(history.servers("bob"), QStringList{"bobserver"});
        QCOMPARE(history.servers("carol"), QStringList());
        QVERIFY(!history.find("bob", "vm01"));
    }

    void sameSecondKeepsCallOrder()
    {
        LoginHistory history;
        QCOMPARE(history.open(path()), QString());
        history.recordConnection("alice", "first", "a", "1", at(1));
        history.recordConnection("alice", "second", "a", "1", at(1));
        // When timestamps are equal, call order decides, with the newest call first.
        QCOMPARE(history.servers("alice"), (QStringList{"second", "first"}));
    }

    void rowRefilledAndUpdated_data()
    {
        QTest::addColumn<QString>("server");
        QTest::newRow("plain") << "vm01";
        // A quote in the name must round-trip through the file unchanged.
        QTest::newRow("quote in the server name") << "o'brien's box";
    }
    void rowRefilledAndUpdated()
    {
        QFETCH(QString, server);
        {
            LoginHistory history;
            QCOMPARE(history.open(path()), QString());
            history.recordConnection("alice", server, "old", "1", at(1));
            // The second call updates the same row, replacing login, port and time.
            history.recordConnection("alice", server, "informix", "20532", at(2));
        }
        // A fresh open reads what the file keeps.
        LoginHistory history;
        QCOMPARE(history.open(path()), QString());
        // Lookup ignores case for both user and server, while serverName comes back as it was
        // stored.
        const auto entry = history.find("ALICE", server.toUpper());
        QVERIFY(entry);
        QCOMPARE(entry->serverName, server);
        QCOMPARE(entry->loginName, "informix");
        QCOMPARE(entry->port, "20532");
        // recordConnection takes no password, and the file's column stays empty as well.
        QCOMPARE(entry->password, QString());
        QCOMPARE(entry->lastConnectTime, at(2));
        QCOMPARE(history.servers("alice"), QStringList{server});
        QVERIFY(storedPasswordBytes(path(), server).isEmpty());
    }

    // What older versions left: passwords scrambled with a fixed key. They are
    // handed over once, and no byte of them stays in the file.
    void oldPasswordsAreTakenOut_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("plain") << "s3cret-Passw0rd";
        QTest::newRow("scrambling to a zero byte") << "pwaaS";
        QTest::newRow("non-ASCII") << QStringLiteral("pässwörd€");
    }
    void oldPasswordsAreTakenOut()
    {
        QFETCH(QString, password);
        // The expected bytes are computed with the same routine and key the helper uses, so the
        // raw-file search below can find them.
        const QString scrambled = app::ScramblePassword(password, app::loginHistoryKey, false);
        {
            LoginHistory history;
            QCOMPARE(history.open(path()), QString());
            history.recordConnection("alice", "vm01", "informix", "20532", at(1));
            history.recordConnection("bob", "vm02", "bob", "1", at(2));
        }
        // The rows must exist first, because the helper only updates existing rows. bob's row gets
        // no password, so exactly one entry is handed over.
        QVERIFY(storeOldPassword(path(), "vm01", password));
        QVERIFY(fileBytes(path()).contains(scrambled.toUtf8()));

        LoginHistory history;
        QCOMPARE(history.open(path()), QString());
        // The password comes back descrambled, together with user, server and login from its row.
        const QList<LoginHistory::Entry> taken = history.takeOldPasswords();
        QCOMPARE(taken.size(), 1);
        QCOMPARE(taken[0].windowsLoginName, "alice");
        QCOMPARE(taken[0].serverName, "vm01");
        QCOMPARE(taken[0].loginName, "informix");
        QCOMPARE(taken[0].password, password);
        // A second call finds nothing, because taking the passwords cleared them.
        QVERIFY(history.takeOldPasswords().isEmpty());
        // The history is closed before the file is read without the class.
        history.close();

        QVERIFY(storedPasswordBytes(path(), "vm01").isEmpty());
        // No copy of the scrambled bytes may remain anywhere in the file, not just in the column.
        QVERIFY(!fileBytes(path()).contains(scrambled.toUtf8()));
        QCOMPARE(LoginHistory().open(path()), QString());
    }

    // Other users of the workstation may not read it, however it came to be.
    void fileIsTheOwnersOnly()
    {
        // These are the group and other read and write bits; only the owner may hold them.
        const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                            | QFileDevice::WriteOther;
        {
            LoginHistory history;
            QCOMPARE(history.open(path()), QString());
            history.recordConnection("alice", "vm01", "informix", "20532", at(1));
        }
        QCOMPARE(QFile::permissions(path()) & others, QFileDevice::Permissions());
        QVERIFY(QFile::permissions(path()) & QFileDevice::WriteOwner);

        // Loosening the bits by hand and then reopening shows that open() tightens them again on
        // an existing file.
        QVERIFY(QFile::setPermissions(path(), QFile::permissions(path()) | others));
        LoginHistory history;
        QCOMPARE(history.open(path()), QString());
        QCOMPARE(QFile::permissions(path()) & others, QFileDevice::Permissions());
        QCOMPARE(history.servers("alice"), QStringList{"vm01"});
    }

    void damagedFileReportedAndKept()
    {
        // A file full of x lacks a SQLite header, so open must fail with a "not a database"
        // message.
        const QByteArray garbage(4096, 'x');
        {
            QFile file(path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(garbage);
        }
        LoginHistory history;
        const QString error = history.open(path());
        QVERIFY2(error.contains("not a database"), qPrintable(error));
        // After a failed open, queries throw HistoryError instead of answering.
        QVERIFY(!history.isOpen());
        QVERIFY_THROWS_EXCEPTION(app::HistoryError, history.servers("alice"));
        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The damaged file is left byte for byte as it was, not replaced by a new database.
        QCOMPARE(file.readAll(), garbage);
    }

    void readOnlyFileStillAnswers()
    {
        {
            LoginHistory history;
            QCOMPARE(history.open(path()), QString());
            history.recordConnection("alice", "vm01", "informix", "20532", at(1));
        }
        QFile::setPermissions(path(), QFileDevice::ReadOwner);
        // Some accounts can write whatever the permission bits say, and then this test proves
        // nothing.
        if (QFileInfo(path()).isWritable())
            QSKIP("running with rights that ignore file permissions");
        LoginHistory history;
        // Opening a read-only file succeeds and reads work; only the write throws.
        QCOMPARE(history.open(path()), QString());
        QCOMPARE(history.servers("alice"), QStringList{"vm01"});
        try {
            history.recordConnection("alice", "vm02", "x", "1", at(2));
            QFAIL("writing a read-only history succeeded");
        } catch (const app::HistoryError &error) {
            // The SQLite error text reaches the exception's description.
            QVERIFY2(error.description().contains("readonly"), qPrintable(error.description()));
        }
        // Write access is restored so later slots can remove and rewrite the file.
        QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void missingFolderReported()
    {
        LoginHistory history;
        // open() does not create missing folders; it reports a nonempty message instead.
        QVERIFY(!history.open(folder_.filePath("no/such/folder/ServerInfo.db")).isEmpty());
        QVERIFY(!history.isOpen());
    }
};

KASKEL_TEST(LoginHistoryTest)
#include "tst_loginhistory.moc"
