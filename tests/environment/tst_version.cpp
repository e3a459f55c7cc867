/*
 * Table-driven checks of compareVersions and isVersion. Versions compare component by component as
 * numbers, a missing component counts as 0, leading zeros are ignored, and components wider than
 * 64 bits still order correctly. isVersion accepts one or more dot-separated digit runs, none of
 * them empty. The program's own version must pass isVersion too.
 */
#include "environment/version.h"
#include "support/testregistry.h"

#include <QTest>

namespace {

class VersionTest final : public QObject {
    Q_OBJECT

private slots:
    void compare_data()
    {
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("published");
        QTest::addColumn<int>("order");

        QTest::newRow("2.1.9 is older than 2.1.45") << "2.1.9" << "2.1.45" << -1;
        QTest::newRow("2.1.45 is newer than 2.1.9") << "2.1.45" << "2.1.9" << 1;
        QTest::newRow("equal") << "3.0.12" << "3.0.12" << 0;
        // Padded text put 9999 after 10000.
        QTest::newRow("five-digit component") << "1.9999" << "1.10000" << -1;
        QTest::newRow("five-digit component, own newer") << "1.10001" << "1.10000" << 1;
        QTest::newRow("first component decides") << "10.0.0" << "9.99.99" << 1;
        // 2.1 against 2.1.0 pads the third component with 0, so the two are equal.
        QTest::newRow("missing component counts as 0") << "2.1" << "2.1.0" << 0;
        QTest::newRow("extra component is newer") << "2.1" << "2.1.1" << -1;
        QTest::newRow("leading zeros") << "2.01.0009" << "2.1.9" << 0;
        // Both second components exceed the 64-bit range; 99999999999999999999 has 20 digits and
        // 100000000000000000000 has 21, so own is older.
        QTest::newRow("beyond 64 bits") << "1.99999999999999999999" << "1.100000000000000000000"
                                        << -1;
    }
    void compare()
    {
        QFETCH(QString, own);
        QFETCH(QString, published);
        QFETCH(int, order);
        const int result = environment::compareVersions(own, published);
        // Only the sign is compared, so for example -7 becomes -1 and 3 becomes 1.
        QCOMPARE((result > 0) - (result < 0), order);
    }

    void isVersion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("three parts") << "2.1.45" << true;
        QTest::newRow("one part") << "7" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("trailing point") << "2.1." << false;
        QTest::newRow("double point") << "2..1" << false;
        QTest::newRow("letters") << "2.1b" << false;
        QTest::newRow("only points") << "..." << false;
    }
    void isVersion()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(environment::isVersion(text), valid);
    }

    void ownVersionIsComparable() { QVERIFY(environment::isVersion(environment::ownVersion())); }
};

} // namespace

KASKEL_TEST(VersionTest)
#include "tst_version.moc"
