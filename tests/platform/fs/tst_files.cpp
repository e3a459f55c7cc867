/*
 * Exercises the fs helpers against a fresh temporary folder. init creates that folder for every
 * test function and seeds one file with known content. put and content write and read raw bytes
 * around the helpers. failures checks that each helper reports trouble by throwing platform::Error
 * with a set number, and that nothing was created and the seeded file still holds its first bytes.
 */
#include "platform/errorreport.h"
#include "platform/fs/files.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

class FilesTest final : public QObject {
    Q_OBJECT

private slots:
    void init();

    void exists_data();
    void exists();
    void createFolderWithParents();
    void readTextWhole();
    void writeTextReplacesWhole();
    void removeReadOnlyFile();
    void listFilesSorted();
    void failures_data();
    void failures();

private:
    // Only valid after init has created dir_; every name is taken relative to the temporary
    // folder.
    QString path(const QString &name) const { return dir_->filePath(name); }
    bool put(const QString &name, const QByteArray &bytes) const;
    QByteArray content(const QString &name) const;

    std::unique_ptr<QTemporaryDir> dir_;
};

// Creates missing parent folders first, so a name like "WhereFiles/x.TXT" works in the empty
// temporary folder. Returns true only when every byte was written.
bool FilesTest::put(const QString &name, const QByteArray &bytes) const
{
    QDir().mkpath(QFileInfo(path(name)).absolutePath());
    QFile file(path(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Returns the marker "<missing>" rather than an empty array when the file can't be opened, so a
// removed file and an emptied one compare differently.
QByteArray FilesTest::content(const QString &name) const
{
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void FilesTest::init()
{
    // Replacing dir_ destroys the previous QTemporaryDir, which deletes its folder. Each test
    // function therefore starts from the same single seeded file.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QVERIFY(put(QStringLiteral("WhereFiles/OrviaDirDB_vw_user.TXT"), "alias like 'a%'"));
}

void FilesTest::exists_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("file");
    QTest::addColumn<bool>("folder");

    QTest::newRow("file") << "WhereFiles/OrviaDirDB_vw_user.TXT" << true << false;
    QTest::newRow("folder") << "WhereFiles" << false << true;
    QTest::newRow("missing") << "ORDERBYFiles" << false << false;
    // A path that continues below a regular file is neither a file nor a folder.
    QTest::newRow("below a file") << "WhereFiles/OrviaDirDB_vw_user.TXT/x" << false << false;
}

void FilesTest::exists()
{
    QFETCH(QString, name);
    QFETCH(bool, file);
    QFETCH(bool, folder);

    QCOMPARE(fs::fileExists(path(name)), file);
    QCOMPARE(fs::folderExists(path(name)), folder);
}

void FilesTest::createFolderWithParents()
{
    const QString folder = path(QStringLiteral("DataDictionary/QTR90"));
    // Called twice to show that creating an existing folder is not an error. The missing parent
    // "DataDictionary" is made along the way.
    fs::createFolder(folder);
    QVERIFY(QFileInfo(folder).isDir());
    fs::createFolder(folder);
    QVERIFY(QFileInfo(folder).isDir());
}

void FilesTest::readTextWhole()
{
    // The bytes start with the UTF-8 byte order mark and the expected string lacks it. readText
    // must decode UTF-8, drop the mark and keep the CR LF line ends as they are.
    const QByteArray text = "\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<r>Gr\xC3\xBC\xC3\x9F""e</r>\r\n";
    QVERIFY(put(QStringLiteral("dictionary.xml"), text));
    QCOMPARE(fs::readText(path(QStringLiteral("dictionary.xml"))),
             QStringLiteral("<?xml version=\"1.0\"?>\r\n<r>Grüße</r>\r\n"));
    QVERIFY(put(QStringLiteral("empty.TXT"), ""));
    // An empty file reads as empty text, not as an error.
    QCOMPARE(fs::readText(path(QStringLiteral("empty.TXT"))), QString());
}

void FilesTest::writeTextReplacesWhole()
{
    const QString file = path(QStringLiteral("WhereFiles/OrviaDirDB_vw_user.TXT"));
    fs::writeText(file, QStringLiteral("x"));
    QCOMPARE(content(QStringLiteral("WhereFiles/OrviaDirDB_vw_user.TXT")), QByteArray("x"));
    // The line is 32 characters, so 1000 repeats give 32 000 characters, far longer than the "x"
    // written first. The read-back fails if old bytes stayed past the new end or if only short
    // text were handled.
    const QString longer = QStringLiteral("dtmodified > '2024-01-01' -- é\r\n").repeated(1000);
    fs::writeText(file, longer);
    QCOMPARE(fs::readText(file), longer);
    // Nothing but the file itself is left in the folder.
    QCOMPARE(QDir(path(QStringLiteral("WhereFiles"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{"OrviaDirDB_vw_user.TXT"});
}

void FilesTest::removeReadOnlyFile()
{
    const QString file = path(QStringLiteral("WhereFiles/OrviaDirDB_vw_user.TXT"));
    // Only read permission is left, so removeFile must succeed on a file that cannot be written.
    QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    fs::removeFile(file);
    QVERIFY(!QFile::exists(file));
}

void FilesTest::listFilesSorted()
{
    // The names mix letter case and include a dot-file, and a folder is added beside them. The
    // expected list shows that listFiles sorts ignoring case, includes hidden files and leaves out
    // folders.
    for (const char *name : {"Beta_DLL", "alpha.xml", "Gamma.DLL", ".hidden", "delta"})
        QVERIFY(put(QStringLiteral("program/") + QLatin1StringView(name), "x"));
    QVERIFY(QDir().mkpath(path(QStringLiteral("program/Also a folder"))));
    QCOMPARE(fs::listFiles(path(QStringLiteral("program"))),
             (QStringList{".hidden", "alpha.xml", "Beta_DLL", "delta", "Gamma.DLL"}));
    QVERIFY(QDir().mkpath(path(QStringLiteral("empty"))));
    // An empty folder yields an empty list, not an error.
    QVERIFY(fs::listFiles(path(QStringLiteral("empty"))).isEmpty());
}

void FilesTest::failures_data()
{
    using Operation = std::function<void(const QString &)>;
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("name");
    QTest::addColumn<long>("number");

    // Each helper is wrapped in a lambda of one signature so a single test slot can drive them
    // all. Return values are discarded because only the thrown error matters.
    const Operation read = [](const QString &p) { fs::readText(p); };
    const Operation write = [](const QString &p) { fs::writeText(p, QStringLiteral("x")); };
    const Operation remove = [](const QString &p) { fs::removeFile(p); };
    const Operation list = [](const QString &p) { fs::listFiles(p); };
    const Operation create = [](const QString &p) { fs::createFolder(p); };

    // The numbers tell causes apart. 53 means the file itself is missing or is a folder. 76 means
    // the folder part of the path is missing or blocked. 75 means a write targets an existing
    // folder.
    QTest::newRow("read a missing file") << read << "WhereFiles/none.TXT" << 53L;
    QTest::newRow("read in a missing folder") << read << "ORDERBYFiles/none.TXT" << 76L;
    QTest::newRow("read a folder") << read << "WhereFiles" << 53L;
    QTest::newRow("write into a missing folder") << write << "ORDERBYFiles/x.TXT" << 76L;
    QTest::newRow("write over a folder") << write << "WhereFiles" << 75L;
    QTest::newRow("remove a missing file") << remove << "WhereFiles/none.TXT" << 53L;
    QTest::newRow("list a missing folder") << list << "ORDERBYFiles" << 76L;
    QTest::newRow("create below a file") << create << "WhereFiles/OrviaDirDB_vw_user.TXT/sub"
                                         << 76L;
}

void FilesTest::failures()
{
    using Operation = std::function<void(const QString &)>;
    QFETCH(Operation, operation);
    QFETCH(QString, name);
    QFETCH(long, number);

    // If the operation returns normally, QFAIL ends the test. An exception of any other type is
    // not caught here.
    try {
        operation(path(name));
        QFAIL("no error raised");
    } catch (const platform::Error &error) {
        QCOMPARE(error.number(), number);
        // Only the number is fixed; the description merely has to be non-empty, so its wording may
        // change.
        QVERIFY(!error.description().isEmpty());
    }
    // A failed write leaves nothing behind and the existing file untouched.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("ORDERBYFiles"))));
    // This check runs after every failure row, so no failed operation of any kind may alter the
    // seeded file.
    QCOMPARE(content(QStringLiteral("WhereFiles/OrviaDirDB_vw_user.TXT")),
             QByteArray("alias like 'a%'"));
}

} // namespace

KASKEL_TEST(FilesTest)
#include "tst_files.moc"
