/*
 * Tests loadDataDictionary with the dictionary files it is given. A mailbox dictionary,
 * OrviaMbxDB.xml in any letter case, goes through a lower-cased copy named lowercasedictionary.xml
 * in the program folder; other files are parsed from memory. The tests also cover a missing file,
 * an XML error, byte-order-marked encodings, a copy that cannot be written, and the shipped
 * dictionaries. init gives each test a new temporary program folder containing
 * DataDictionary/QTR90, and write puts sample files into it.
 */
#include "dictionary/databaselist.h"
#include "dictionary/dictionaryloader.h"
#include "dictionary/lookup.h"
#include "platform/errorreport.h"
#include "sampledictionary.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

namespace {

class DictionaryLoaderTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void mailboxStoreGoesThroughTheLowerCaseCopy_data();
    void mailboxStoreGoesThroughTheLowerCaseCopy();
    void otherDictionariesParseFromMemory();
    void missingFileKeepsThePreviousDocument_data();
    void missingFileKeepsThePreviousDocument();
    void parseErrorLeavesNothingToFind();
    void encodingsWithAByteOrderMark_data();
    void encodingsWithAByteOrderMark();
    void unwritableCopyIsAnError();
    void shippedDictionariesLoad();

private:
    QString write(const QString &name, const QString &text);

    // Replaced in init before every test, so files and the lower-case copy from one test never
    // reach the next.
    std::unique_ptr<QTemporaryDir> program_;
};

void DictionaryLoaderTest::init()
{
    program_ = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(program_->path()).mkpath(QStringLiteral("DataDictionary/QTR90")));
}

QString DictionaryLoaderTest::write(const QString &name, const QString &text)
{
    // If the file cannot be opened, an empty path is returned and the caller passes it on as it
    // is.
    const QString path = program_->filePath(QStringLiteral("DataDictionary/QTR90/") + name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // Written as UTF-8 with no byte-order mark; encodingsWithAByteOrderMark covers the marked
    // forms.
    file.write(text.toUtf8());
    return path;
}

void DictionaryLoaderTest::mailboxStoreGoesThroughTheLowerCaseCopy_data()
{
    QTest::addColumn<QString>("fileName");
    // The second row changes the case of both the name and the extension, so the mailbox check
    // must ignore case.
    QTest::newRow("as the database list names it") << "OrviaMbxDB.xml";
    QTest::newRow("in another case") << "orviambxdb.XML";
}

void DictionaryLoaderTest::mailboxStoreGoesThroughTheLowerCaseCopy()
{
    QFETCH(QString, fileName);
    const QString path = write(fileName, SampleDictionary::text());
    xml::Document document;
    QCOMPARE(dictionary::loadDataDictionary(document, path, program_->path()),
             dictionary::LoadResult::Loaded);

    QFile copy(program_->filePath(QStringLiteral("lowercasedictionary.xml")));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    // The copy is the whole sample lower-cased; TBL_OLD is still found, and its description still
    // reads "retired".
    QCOMPARE(QString::fromUtf8(copy.readAll()), SampleDictionary::text().toLower());
    QCOMPARE(dictionary::tableNode(document, QStringLiteral("TBL_OLD"))
                 .attribute(QStringLiteral("description")),
             QStringLiteral("retired"));
}

void DictionaryLoaderTest::otherDictionariesParseFromMemory()
{
    const QString path = write(QStringLiteral("OrviaDirDB.xml"), SampleDictionary::text());
    xml::Document document;
    QCOMPARE(dictionary::loadDataDictionary(document, path, program_->path()),
             dictionary::LoadResult::Loaded);
    // A file that is not the mailbox dictionary leaves no lower-case copy behind.
    QVERIFY(!QFile::exists(program_->filePath(QStringLiteral("lowercasedictionary.xml"))));
    QVERIFY(dictionary::viewNode(document, QStringLiteral("VW_USER")));
}

void DictionaryLoaderTest::missingFileKeepsThePreviousDocument_data()
{
    QTest::addColumn<QString>("relative");
    QTest::newRow("no such file") << "DataDictionary/QTR90/OrviaRptDB.xml";
    // A system database has no file name: the path is the folder itself.
    QTest::newRow("folder without file name") << "DataDictionary/QTR90/";
}

void DictionaryLoaderTest::missingFileKeepsThePreviousDocument()
{
    QFETCH(QString, relative);
    const QString path = write(QStringLiteral("OrviaDirDB.xml"), SampleDictionary::text());
    xml::Document document;
    QCOMPARE(dictionary::loadDataDictionary(document, path, program_->path()),
             dictionary::LoadResult::Loaded);

    // Loading a path that is not there returns NoFile, and the document keeps what the earlier
    // load put in it.
    QCOMPARE(dictionary::loadDataDictionary(document, program_->filePath(relative), program_->path()),
             dictionary::LoadResult::NoFile);
    QVERIFY(dictionary::tableNode(document, QStringLiteral("tbl_user")));
}

void DictionaryLoaderTest::parseErrorLeavesNothingToFind()
{
    xml::Document document;
    const QString good = write(QStringLiteral("OrviaDirDB.xml"), SampleDictionary::text());
    QCOMPARE(dictionary::loadDataDictionary(document, good, program_->path()),
             dictionary::LoadResult::Loaded);

    // XML that breaks off with its elements left open, so parsing fails.
    const QString bad = write(QStringLiteral("OrviaDynDB.xml"),
                              QStringLiteral("<OrviaDataDictionary><Tables><Table Name=\"x\">"));
    // The log says where; the user is told the short message.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("XML problem in .*OrviaDynDB.xml at line 1, column \\d+")));
    QCOMPARE(dictionary::loadDataDictionary(document, bad, program_->path()),
             dictionary::LoadResult::ParseError);
    // After a ParseError, neither the earlier table nor the table from the broken file can be
    // found, so the previous contents are gone.
    QVERIFY(!dictionary::tableNode(document, QStringLiteral("tbl_user")));
    QVERIFY(!dictionary::tableNode(document, QStringLiteral("x")));
    QCOMPARE(dictionary::xmlProblemMessage(), QStringLiteral("XML problem at startup"));
}

void DictionaryLoaderTest::encodingsWithAByteOrderMark_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("encoding");
    // The mailbox file and an ordinary file each go through all three encodings, covering both
    // load paths.
    for (const char *name : {"OrviaDirDB.xml", "OrviaMbxDB.xml"}) {
        QTest::addRow("%s, UTF-16 little-endian", name) << name << int(QStringConverter::Utf16LE);
        QTest::addRow("%s, UTF-16 big-endian", name) << name << int(QStringConverter::Utf16BE);
        QTest::addRow("%s, UTF-8 with a mark", name) << name << int(QStringConverter::Utf8);
    }
}

// As an editor saves a dictionary: with a byte-order mark and, for UTF-16, a
// declaration that says so. It loads as the UTF-8 file does.
void DictionaryLoaderTest::encodingsWithAByteOrderMark()
{
    QFETCH(QString, fileName);
    QFETCH(int, encoding);
    QString text = SampleDictionary::text();
    // Only the UTF-16 forms get a declaration that names UTF-16; UTF-8 relies on its mark alone.
    if (encoding != QStringConverter::Utf8)
        text.prepend(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n"));
    QStringEncoder encoder(QStringConverter::Encoding(encoding), QStringConverter::Flag::WriteBom);
    const QByteArray bytes = encoder.encode(text);
    const QString path = program_->filePath(QStringLiteral("DataDictionary/QTR90/") + fileName);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    xml::Document document;
    QCOMPARE(dictionary::loadDataDictionary(document, path, program_->path()),
             dictionary::LoadResult::Loaded);
    QCOMPARE(dictionary::tableNode(document, QStringLiteral("TBL_OLD"))
                 .attribute(QStringLiteral("description")),
             QStringLiteral("retired"));
    QVERIFY(dictionary::viewNode(document, QStringLiteral("VW_USER")));
}

void DictionaryLoaderTest::unwritableCopyIsAnError()
{
    const QString path = write(QStringLiteral("OrviaMbxDB.xml"), SampleDictionary::text());
    xml::Document document;
    // The lower-case copy goes to a folder that does not exist, and the load throws
    // platform::Error instead of returning a result.
    const QString missingFolder = program_->filePath(QStringLiteral("not/there"));
    QVERIFY_THROWS_EXCEPTION(platform::Error,
                             dictionary::loadDataDictionary(document, path, missingFolder));
}

void DictionaryLoaderTest::shippedDictionariesLoad()
{
    // If KASKEL_SOURCE_DIR is unset, the path starts at /assets and normally finds nothing, which
    // leads to the skip below.
    const QDir shipped(qEnvironmentVariable("KASKEL_SOURCE_DIR")
                       + QStringLiteral("/assets/DataDictionary"));
    // Only the files the database list names: the folder holds other documents too.
    QStringList names;
    // Database entries with no file name are skipped, and names listed more than once are kept
    // once.
    for (const auto &database : dictionary::databaseList()) {
        if (!database.dictionaryFile.isEmpty() && !names.contains(database.dictionaryFile))
            names += database.dictionaryFile;
    }
    QStringList files;
    // Each version subfolder is combined with each named file, and only files that exist are kept.
    for (const QString &version : shipped.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const QString &name : names) {
            const QString file = shipped.filePath(version + QLatin1Char('/') + name);
            if (QFile::exists(file))
                files += file;
        }
    }
    if (files.isEmpty())
        QSKIP("no dictionary files shipped yet");
    for (const QString &file : files) {
        xml::Document document;
        QCOMPARE(dictionary::loadDataDictionary(document, file, program_->path()),
                 dictionary::LoadResult::Loaded);
        // qPrintable(file) puts the failing path in the message, so a broken shipped file can be
        // identified.
        QVERIFY2(document.selectSingleNode(QStringLiteral("orviadatadictionary/tables/table")),
                 qPrintable(file));
    }
}

} // namespace

KASKEL_TEST(DictionaryLoaderTest)
#include "tst_dictionaryloader.moc"
