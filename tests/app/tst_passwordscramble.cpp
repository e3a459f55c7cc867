/*
 * Pins the password scrambler to fixed byte vectors and checks its string wrapper and its salted
 * form. knownVectors runs each pair through scrambleBytes, unscrambleBytes and ScramblePassword,
 * so the byte layer and the string layer must agree. roundTrip checks that UnscramblePassword
 * inverts ScramblePassword for empty, one-character, ASCII and non-Latin-1 text, with and without
 * salt. The salt cases show that salting adds four bytes that vary from call to call.
 */
#include "app/passwordscramble.h"
#include "support/testregistry.h"

#include <QTest>

// Reference values worked out by hand from the four passes with the history's key
// (k1 = 204, k2 = 113, k3 = 90, k4 = 43).
class PasswordScrambleTest : public QObject {
    Q_OBJECT

private slots:
    void knownVectors_data()
    {
        QTest::addColumn<QByteArray>("clear");
        QTest::addColumn<QByteArray>("scrambled");

        QTest::newRow("empty") << QByteArray() << QByteArray();
        // Length decides how many passes apply: one byte is left as it is, and two bytes get only
        // the first two passes.
        QTest::newRow("one character passes unchanged") << QByteArray("a") << QByteArray("a");
        QTest::newRow("two characters: first two passes only")
            << QByteArray("ab") << QByteArray::fromHex("f14f");
        QTest::newRow("three characters") << QByteArray("abc") << QByteArray::fromHex("dbcfef");
        QTest::newRow("six characters") << QByteArray("secret") << QByteArray::fromHex("957614889257");
        QTest::newRow("mixed characters")
            << QByteArray("Pa55w0rd!") << QByteArray::fromHex("d02ff579c4adcf3641");
    }
    void knownVectors()
    {
        QFETCH(QByteArray, clear);
        QFETCH(QByteArray, scrambled);
        // Each vector is checked in both directions. fromLatin1 maps each byte to one character of
        // the same value, so the string form can be compared with the same vectors.
        QCOMPARE(app::scrambleBytes(clear, app::loginHistoryKey, false), scrambled);
        QCOMPARE(app::unscrambleBytes(scrambled, app::loginHistoryKey, false), clear);
        QCOMPARE(app::ScramblePassword(QString::fromLatin1(clear), app::loginHistoryKey, false),
                 QString::fromLatin1(scrambled));
    }

    void keyChangesResult()
    {
        // A different key gives different bytes for the same input.
        QCOMPARE(app::scrambleBytes("ab", 7, false), QByteArray::fromHex("ded1"));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("salt");

        for (bool salt : {false, true}) {
            const char *suffix = salt ? " with salt" : "";
            QTest::addRow("ascii%s", suffix) << QStringLiteral("Pa55w0rd!") << salt;
            QTest::addRow("one character%s", suffix) << QStringLiteral("x") << salt;
            QTest::addRow("empty%s", suffix) << QString() << salt;
            // The euro sign and the other accented characters check that text outside Latin-1
            // survives the string round trip.
            QTest::addRow("accents and symbols%s", suffix) << QStringLiteral("pässwörd€;'\"") << salt;
        }
    }
    void roundTrip()
    {
        QFETCH(QString, password);
        QFETCH(bool, salt);
        const QString scrambled = app::ScramblePassword(password, app::loginHistoryKey, salt);
        // Empty and one-character passwords can scramble to themselves, as the vectors show, so
        // inequality is only required for longer ones.
        if (password.size() > 1)
            QVERIFY(scrambled != password);
        QCOMPARE(app::UnscramblePassword(scrambled, app::loginHistoryKey, salt), password);
    }

    void saltAddsFourRandomBytes()
    {
        const QByteArray first = app::scrambleBytes("secret", app::loginHistoryKey, true);
        // Six clear bytes plus four salt bytes give ten.
        QCOMPARE(first.size(), 10);
        // Two scrambles of the same text differ almost always; try a few times so a
        // chance collision of the random bytes cannot fail the test.
        bool differed = false;
        for (int i = 0; i < 8 && !differed; ++i)
            differed = app::scrambleBytes("secret", app::loginHistoryKey, true) != first;
        QVERIFY(differed);
        // The first salted result still unscrambles, whatever random bytes it got.
        QCOMPARE(app::unscrambleBytes(first, app::loginHistoryKey, true), QByteArray("secret"));
    }

    void unsaltingTooShortGivesEmpty()
    {
        // With salt expected, three bytes are fewer than the four salt bytes, and the result is an
        // empty array.
        QCOMPARE(app::unscrambleBytes("abc", app::loginHistoryKey, true), QByteArray());
    }
};

KASKEL_TEST(PasswordScrambleTest)
#include "tst_passwordscramble.moc"
