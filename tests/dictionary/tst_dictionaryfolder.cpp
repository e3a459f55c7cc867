/*
 * Tests that strGetDataDictionaryFolder turns the server's version into a QTR folder under
 * DataDictionary in the program folder, or into an empty string for versions below 2.0. The server
 * is simulated by a VersionCheck callback that compares each version the function asks about with
 * one fixed four-part version. Each row runs in a fresh temporary folder, so folder creation can
 * be seen on disk.
 */
#include "dictionary/dictionaryfolder.h"
#include "support/testregistry.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <array>

namespace {

class DictionaryFolderTest final : public QObject {
    Q_OBJECT

private slots:
    void versionFolder_data();
    void versionFolder();
    void existingFolderIsKept();
};

using Version = std::array<quint16, 4>;

// The server's version compared part by part from the left, as the version
// record answers it.
dictionary::VersionCheck serverAt(Version server)
{
    return [server](quint16 major, quint16 minor, quint16 build, quint16 revision) {
        return server >= Version{major, minor, build, revision};
    };
}

dictionary::VersionCheck serverAt(const QString &text)
{
    // Missing or non-numeric parts become 0, since value() returns an empty string and toUInt
    // gives 0 for it; so "8.6" reads as {8,6,0,0}.
    Version version{};
    const QStringList parts = text.split(QLatin1Char('.'));
    for (int i = 0; i < 4; ++i)
        version[i] = quint16(parts.value(i).toUInt());
    return serverAt(version);
}

void DictionaryFolderTest::versionFolder_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("folder");

    QTest::newRow("9.x") << QStringLiteral("9.2.1.7") << "QTR90";
    QTest::newRow("8.6") << QStringLiteral("8.6.0.0") << "QTR86";
    QTest::newRow("8.5.9") << QStringLiteral("8.5.9.0") << "QTR85";
    QTest::newRow("8.0") << QStringLiteral("8.0.1.3") << "QTR80";
    QTest::newRow("7.1") << QStringLiteral("7.1.0.0") << "QTR71";
    QTest::newRow("7.0") << QStringLiteral("7.0.5.0") << "QTR70";
    QTest::newRow("6.9") << QStringLiteral("6.9.0.0") << "QTR21";
    QTest::newRow("exactly 2.0") << QStringLiteral("2.0.0.0") << "QTR21";
    QTest::newRow("1.9 has none") << QStringLiteral("1.9.0.0") << "";
    QTest::newRow("no version read") << QStringLiteral("0.0.0.0") << "";
}

void DictionaryFolderTest::versionFolder()
{
    QFETCH(QString, server);
    QFETCH(QString, folder);

    QTemporaryDir program;
    QVERIFY(program.isValid());
    const QString result = dictionary::strGetDataDictionaryFolder(serverAt(server), program.path());
    // When no folder applies, the result is empty and not even the DataDictionary parent is
    // created.
    if (folder.isEmpty()) {
        QCOMPARE(result, QString());
        QVERIFY(!QDir(program.filePath(QStringLiteral("DataDictionary"))).exists());
        return;
    }
    const QString expected = program.filePath(QStringLiteral("DataDictionary/")) + folder;
    // The returned path ends in a slash, so a file name can be appended directly.
    QCOMPARE(result, expected + QLatin1Char('/'));
    // Created on first use, parent included, so a download can go into it.
    QVERIFY(QDir(expected).exists());
}

void DictionaryFolderTest::existingFolderIsKept()
{
    QTemporaryDir program;
    // The folder and a file in it exist before the call; the check confirms that the file survives
    // and that the same path comes back.
    QVERIFY(QDir(program.path()).mkpath(QStringLiteral("DataDictionary/QTR86")));
    const QString file = program.filePath(QStringLiteral("DataDictionary/QTR86/OrviaDirDB.xml"));
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("<orviadatadictionary/>");
    }
    const QString result =
        dictionary::strGetDataDictionaryFolder(serverAt({8, 6, 2, 0}), program.path());
    QCOMPARE(result + QStringLiteral("OrviaDirDB.xml"), file);
    QVERIFY(QFile::exists(file));
}

} // namespace

KASKEL_TEST(DictionaryFolderTest)
#include "tst_dictionaryfolder.moc"
