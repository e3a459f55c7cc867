/*
 * Exercises Settings on files in a per-test temporary folder. The covered ground is text values
 * kept apart by section and key, flags and numbers written as text and parsed back, and a default
 * when a key is missing. It also checks the exact lines and owner-only permissions of the written
 * file, the error raised when the file cannot be written, and the per-user default location. Some
 * tests write with one instance in an inner scope and read with a second, so values must go
 * through the file on disk.
 */
#include "platform/errorreport.h"
#include "platform/settings/settings.h"
#include "support/testregistry.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using settings::Settings;

namespace {

class SettingsTest final : public QObject {
    Q_OBJECT

private slots:
    void init();

    void textRoundTrip();
    void storedAsPlainText();
    void flags_data();
    void flags();
    void numberText_data();
    void numberText();
    void numbers_data();
    void numbers();
    void unwritableStoreRaises();
    void defaultStoreIsPerUser();

private:
    // Named TAVLO.ini, the same name defaultStoreIsPerUser expects for the default store.
    QString file() const { return dir_->filePath(QStringLiteral("TAVLO.ini")); }

    std::unique_ptr<QTemporaryDir> dir_;
};

void SettingsTest::init()
{
    // Runs before every test, so no store file carries over from one test to the next.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void SettingsTest::textRoundTrip()
{
    {
        // The inner scope ends this instance before a second one opens the file, so the round trip
        // goes through disk.
        Settings store(file());
        store.save(QStringLiteral("Settings"), QStringLiteral("MainLeft"), QStringLiteral("1500"));
        store.save(QStringLiteral("Config"), QStringLiteral("Note"),
                   QStringLiteral("a, b; \"c\" = é"));
        store.save(QStringLiteral("Config"), QStringLiteral("MainLeft"), QStringLiteral("other"));
    }
    const Settings store(file());
    QCOMPARE(store.get(QStringLiteral("Settings"), QStringLiteral("MainLeft")),
             QStringLiteral("1500"));
    QCOMPARE(store.get(QStringLiteral("Config"), QStringLiteral("Note")),
             QStringLiteral("a, b; \"c\" = é"));
    // Sections keep keys apart.
    QCOMPARE(store.get(QStringLiteral("Config"), QStringLiteral("MainLeft")),
             QStringLiteral("other"));
    // A missing key returns the given default, here 1000.
    QCOMPARE(store.get(QStringLiteral("Settings"), QStringLiteral("MainTop"),
                       QStringLiteral("1000")),
             QStringLiteral("1000"));
}

void SettingsTest::storedAsPlainText()
{
    {
        Settings store(file());
        store.saveFlag(QStringLiteral("Config"), QStringLiteral("UseTables"), true);
        store.saveFlag(QStringLiteral("Config"), QStringLiteral("ShowAllData"), false);
        store.saveNumber(QStringLiteral("Settings"), QStringLiteral("SplitterPos"), 2512.5f);
    }
    QFile ini(file());
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray content = ini.readAll();
    // Flags are written as True and False, and numbers without trailing zeros.
    QVERIFY2(content.contains("UseTables=True\n"), content.constData());
    QVERIFY2(content.contains("ShowAllData=False\n"), content.constData());
    QVERIFY2(content.contains("SplitterPos=2512.5\n"), content.constData());
    // Written for its owner only, and kept so by the writes that replace it.
    QCOMPARE(QFile::permissions(file())
                 & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                    | QFileDevice::WriteOther),
             QFileDevice::Permissions());
}

void SettingsTest::flags_data()
{
    QTest::addColumn<std::optional<QString>>("stored");
    QTest::addColumn<std::optional<bool>>("flag");

    QTest::newRow("True") << std::optional<QString>("True") << std::optional<bool>(true);
    QTest::newRow("False") << std::optional<QString>("False") << std::optional<bool>(false);
    QTest::newRow("lower case") << std::optional<QString>("true") << std::optional<bool>(true);
    QTest::newRow("upper case") << std::optional<QString>("FALSE") << std::optional<bool>(false);
    // -1 and 0 also count as flags, as well as true and false in any letter case.
    QTest::newRow("minus one") << std::optional<QString>("-1") << std::optional<bool>(true);
    QTest::newRow("zero") << std::optional<QString>("0") << std::optional<bool>(false);
    // Unrecognised or empty text gives an empty optional, not the default; only a missing key
    // gives the default true.
    QTest::newRow("not a flag") << std::optional<QString>("yes") << std::optional<bool>();
    QTest::newRow("empty") << std::optional<QString>("") << std::optional<bool>();
    QTest::newRow("missing gives the default") << std::optional<QString>()
                                               << std::optional<bool>(true);
}

void SettingsTest::flags()
{
    QFETCH(std::optional<QString>, stored);
    QFETCH(std::optional<bool>, flag);

    Settings store(file());
    if (stored)
        store.save(QStringLiteral("Config"), QStringLiteral("ShowWHEREClause"), *stored);
    QCOMPARE(store.flag(QStringLiteral("Config"), QStringLiteral("ShowWHEREClause"), true), flag);
}

void SettingsTest::numberText_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole twips") << 10000.0f << "10000";
    QTest::newRow("half twip") << 1234.5f << "1234.5";
    QTest::newRow("negative") << -250.0f << "-250";
    // 0.1f is not exactly a tenth, yet the text must read 0.1, so the float's full decimal
    // expansion is not what gets written.
    QTest::newRow("tenth has no float noise") << 0.1f << "0.1";
    // 16777216 is 2 to the 24th power, which a float holds exactly; it must print without exponent
    // or rounding.
    QTest::newRow("largest exact whole") << 16777216.0f << "16777216";
    QTest::newRow("zero") << 0.0f << "0";
}

void SettingsTest::numberText()
{
    QFETCH(float, value);
    QFETCH(QString, text);

    QCOMPARE(Settings::numberText(value), text);
    Settings store(file());
    store.saveNumber(QStringLiteral("Settings"), QStringLiteral("MainWidth"), value);
    QCOMPARE(store.get(QStringLiteral("Settings"), QStringLiteral("MainWidth")), text);
    // Reading the text back must give the same float exactly, so nothing is lost in writing.
    QCOMPARE(store.number(QStringLiteral("Settings"), QStringLiteral("MainWidth"), -1.0f),
             std::optional<float>(value));
}

void SettingsTest::numbers_data()
{
    QTest::addColumn<std::optional<QString>>("stored");
    QTest::addColumn<std::optional<float>>("number");

    QTest::newRow("whole") << std::optional<QString>("8500") << std::optional<float>(8500.0f);
    QTest::newRow("blanks around") << std::optional<QString>(" 2500 ")
                                   << std::optional<float>(2500.0f);
    QTest::newRow("exponent") << std::optional<QString>("1e3") << std::optional<float>(1000.0f);
    // Blanks around the digits and exponent form are accepted. Trailing letters, empty text and
    // inf each give an empty optional rather than the default 1000.
    QTest::newRow("malformed") << std::optional<QString>("12abc") << std::optional<float>();
    QTest::newRow("empty") << std::optional<QString>("") << std::optional<float>();
    QTest::newRow("not finite") << std::optional<QString>("inf") << std::optional<float>();
    QTest::newRow("missing gives the default") << std::optional<QString>()
                                               << std::optional<float>(1000.0f);
}

void SettingsTest::numbers()
{
    QFETCH(std::optional<QString>, stored);
    QFETCH(std::optional<float>, number);

    Settings store(file());
    if (stored)
        store.save(QStringLiteral("Settings"), QStringLiteral("MainHeight"), *stored);
    QCOMPARE(store.number(QStringLiteral("Settings"), QStringLiteral("MainHeight"), 1000.0f),
             number);
}

void SettingsTest::unwritableStoreRaises()
{
    const QString blocker = dir_->filePath(QStringLiteral("blocker"));
    // A plain file takes the place of the folder the store file needs, so the save cannot create
    // the file.
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    Settings store(blocker + QStringLiteral("/TAVLO.ini"));
    // The save must throw platform::Error, and the test fails if save returns normally.
    try {
        store.save(QStringLiteral("Settings"), QStringLiteral("MainLeft"), QStringLiteral("1"));
        QFAIL("save did not raise");
    } catch (const platform::Error &error) {
        // The test expects the number 75 and a non-empty description.
        QCOMPARE(error.number(), 75L);
        QVERIFY(!error.description().isEmpty());
    }
}

void SettingsTest::defaultStoreIsPerUser()
{
    // With no file name, Settings picks its own path, which must be under the user's generic
    // config folder and end in /TAVLO.ini.
    const Settings store;
    const QString configRoot = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QVERIFY2(store.fileName().startsWith(configRoot), qPrintable(store.fileName()));
    QVERIFY2(store.fileName().endsWith(QStringLiteral("/TAVLO.ini")), qPrintable(store.fileName()));
}

} // namespace

KASKEL_TEST(SettingsTest)
#include "tst_settings.moc"
