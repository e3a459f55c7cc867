/*
 * Checks how the version record parses a product string and how it compares itself with an asked
 * version. Each parse row gives an input, the message setFromProductText should return and the
 * four numbers it should leave behind. Accepted input returns an empty message and its four parts,
 * and every rejected input returns one fixed message with all four parts zero. The compare rows
 * parse a server string the same way and then feed the asked parts to
 * bIsVersionGreaterThanOrEqualTo.
 */
#include "app/orviaversion.h"
#include "support/testregistry.h"

#include <QTest>

class OrviaVersionTest : public QObject {
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QList<int>>("numbers");

        const QString invalid = QStringLiteral("Invalid version string pulled from database");
        QTest::newRow("four parts") << "8.6.1.20" << "" << QList<int>{8, 6, 1, 20};
        QTest::newRow("engineering special") << "8.6.1.20ES5" << "" << QList<int>{8, 6, 1, 20};
        QTest::newRow("engineering special, lower case") << "9.0.2.7es12" << ""
                                                         << QList<int>{9, 0, 2, 7};
        // Exactly four dot-separated parts are needed, and three or five are both rejected.
        // Rejection zeroes all four numbers rather than keeping the parts that were read.
        QTest::newRow("three parts") << "9.0.1" << invalid << QList<int>{0, 0, 0, 0};
        QTest::newRow("five parts") << "1.2.3.4.5" << invalid << QList<int>{0, 0, 0, 0};
        QTest::newRow("shorter than five characters") << "8.6." << invalid
                                                      << QList<int>{0, 0, 0, 0};
        QTest::newRow("letters in a part") << "8.x.1.20" << invalid << QList<int>{0, 0, 0, 0};
        // 40000 does not fit the signed 16-bit values that the comparison takes, and the parser
        // rejects the whole string.
        QTest::newRow("beyond sixteen bits") << "8.6.1.40000" << invalid << QList<int>{0, 0, 0, 0};
        // A suffix needs digits in front of it, so a fourth part made only of the marker is
        // rejected.
        QTest::newRow("nothing before the marker") << "8.6.1.ES5" << invalid
                                                   << QList<int>{0, 0, 0, 0};
        // A minus sign is not taken as part of a number.
        QTest::newRow("negative part") << "8.-6.1.2" << invalid << QList<int>{0, 0, 0, 0};
    }
    void parse()
    {
        QFETCH(QString, product);
        QFETCH(QString, message);
        QFETCH(QList<int>, numbers);
        app::OrviaVersion version;
        // The message and the four fields are checked separately, so both the return value and the
        // stored numbers must be right.
        QCOMPARE(version.setFromProductText(product), message);
        QCOMPARE((QList<int>{version.iServerMajor, version.iServerMinor, version.iServerBuild,
                             version.iServerRevision}),
                 numbers);
    }

    // The text field takes 9.0.1 even though its parts are rejected. The later, shorter 9.0 leaves
    // that value in place.
    void versionTextKeptWhenPartsAreWrong()
    {
        app::OrviaVersion version;
        version.setFromProductText("9.0.1");
        QCOMPARE(version.strServerVersion, "9.0.1");
        version.setFromProductText("9.0");
        QCOMPARE(version.strServerVersion, "9.0.1");
    }

    void compare_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QList<int>>("asked");
        QTest::addColumn<bool>("atLeast");

        QTest::newRow("exactly the asked version") << "8.5.1.0" << QList<int>{8, 5, 1, 0} << true;
        QTest::newRow("higher build beats higher revision")
            << "8.5.1.0" << QList<int>{8, 5, 0, 99} << true;
        QTest::newRow("lower minor") << "8.5.1.0" << QList<int>{8, 6, 0, 0} << false;
        QTest::newRow("higher major") << "9.0.0.0" << QList<int>{8, 9, 9, 9} << true;
        QTest::newRow("lower revision only") << "8.5.1.3" << QList<int>{8, 5, 1, 4} << false;
        QTest::newRow("invalid version compares as zeros, asked zeros")
            << "9.0.1" << QList<int>{0, 0, 0, 0} << true;
        QTest::newRow("invalid version compares as zeros")
            << "9.0.1" << QList<int>{0, 0, 0, 1} << false;
    }
    void compare()
    {
        QFETCH(QString, server);
        QFETCH(QList<int>, asked);
        QFETCH(bool, atLeast);
        app::OrviaVersion version;
        version.setFromProductText(server);
        // The asked values are narrowed to qint16 to match the parameters. Every row fits, so no
        // value wraps.
        QCOMPARE(version.bIsVersionGreaterThanOrEqualTo(qint16(asked[0]), qint16(asked[1]),
                                                        qint16(asked[2]), qint16(asked[3])),
                 atLeast);
    }
};

KASKEL_TEST(OrviaVersionTest)
#include "tst_orviaversion.moc"
