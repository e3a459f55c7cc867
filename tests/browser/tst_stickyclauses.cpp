/*
 * Checks StickyClauseFiles, which keeps a WHERE or ORDER BY clause for one database prefix and
 * table in a text file under the data folder, with one subfolder per clause kind. ProgramFolder
 * gives each test its own temporary program folder and builds the store from platform::AppPaths.
 * Its filesWritten lists every .TXT file below the root, so a test can show that nothing was
 * written. The slots cover the file-name layout, exact byte-for-byte round trips, persistence
 * across fresh stores, separation by prefix and kind, whole-file replacement, removal, refusal of
 * unsafe table names and of an empty prefix, failed saves, and the user-facing messages.
 */
#include "browser/stickyclauses.h"
#include "platform/paths.h"
#include "support/testregistry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using browser::ClauseKind;
using browser::StickyClauseFiles;

// Lets ClauseKind serve as a QTest column type.
Q_DECLARE_METATYPE(browser::ClauseKind)

namespace {

// A program folder of its own per test, reached the way the program reaches it.
struct ProgramFolder {
    // Deleted together with the object, so each test starts from an empty folder.
    QTemporaryDir root;
    // Only assets is made in the constructor; the data folder is left to the store, which
    // fileNames shows creating it.
    QString assets = root.filePath(QStringLiteral("assets"));
    QString data = root.filePath(QStringLiteral("data"));

    ProgramFolder() { QDir().mkpath(assets); }
    platform::AppPaths paths() const
    {
        return {assets, data, root.filePath(QStringLiteral("machine"))};
    }
    StickyClauseFiles files() const
    {
        const platform::AppPaths appPaths = paths();
        // The WHERE folder is passed first and the ORDER BY folder second.
        return {appPaths.whereFilesDir(), appPaths.orderByFilesDir()};
    }
    // Every clause file below the root, wherever it landed.
    QStringList filesWritten() const
    {
        QStringList found;
        // Searches subfolders and includes hidden files, so a clause file written anywhere below
        // the root is counted.
        QDirIterator it(root.path(), {QStringLiteral("*.TXT")}, QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found += QDir(root.path()).relativeFilePath(it.next());
        return found;
    }
};

// An unreadable or absent file reads as "<missing>", which differs from every clause, including an
// empty one.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class StickyClausesTest final : public QObject {
    Q_OBJECT

private slots:
    void fileNames_data();
    void fileNames();
    void clauseKeptExactly_data();
    void clauseKeptExactly();
    void clausesStickAcrossRestarts();
    void databasesAndKindsKeptApart();
    void saveReplacesWholeFile();
    void missingOrRemovedFileLoadsNothing();
    void unsafeTableNamesStayInside_data();
    void unsafeTableNamesStayInside();
    void systemDatabaseHasNoFile();
    void failedSaveKeepsOldClause();
    void messages();
};

void StickyClausesTest::fileNames_data()
{
    QTest::addColumn<ClauseKind>("kind");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("expected"); // relative to the data folder

    // WHERE files go under WhereFiles and are named prefix plus table plus ".TXT".
    QTest::newRow("where clause of a directory view")
        << ClauseKind::Where << QStringLiteral("OrviaDirDB_") << QStringLiteral("vw_location")
        << QStringLiteral("WhereFiles/OrviaDirDB_vw_location.TXT");
    // ORDER BY files go under ORDERBYFiles, with the folder name spelled in that case.
    QTest::newRow("order by clause of a mailbox table")
        << ClauseKind::OrderBy << QStringLiteral("OrviaMbxDB2_") << QStringLiteral("tbl_Message")
        << QStringLiteral("ORDERBYFiles/OrviaMbxDB2_tbl_Message.TXT");
    QTest::newRow("table name kept as shown, dots included")
        << ClauseKind::Where << QStringLiteral("OrviaRptDB_") << QStringLiteral("a.b")
        << QStringLiteral("WhereFiles/OrviaRptDB_a.b.TXT");
}

void StickyClausesTest::fileNames()
{
    QFETCH(ClauseKind, kind);
    QFETCH(QString, prefix);
    QFETCH(QString, table);
    QFETCH(QString, expected);

    ProgramFolder folder;
    const QString name = folder.files().fileName(kind, prefix, table);
    // The whole path is compared, not just the file name.
    QCOMPARE(name, QDir(folder.data).filePath(expected));
    // The folder is there once a name has been worked out, so the save can go ahead.
    QVERIFY(QFileInfo(QFileInfo(name).path()).isDir());
}

void StickyClausesTest::clauseKeptExactly_data()
{
    QTest::addColumn<QString>("clause");

    QTest::newRow("plain") << QStringLiteral("Alias LIKE 'a%'");
    // Blanks at both ends are kept, unlike the query builder, which trims its clauses.
    QTest::newRow("blanks at both ends") << QStringLiteral("  DisplayName DESC  ");
    // Mixed CR LF and LF line ends must come back exactly as written.
    QTest::newRow("several lines") << QStringLiteral("a = 1\r\nAND b = 2\nAND c = 3");
    QTest::newRow("trailing line end") << QStringLiteral("x = 'y'\r\n");
    QTest::newRow("non-ASCII") << QStringLiteral("Name = 'Zoë Øster 東京'");
    QTest::newRow("quotes") << QStringLiteral("a = \"b\" OR c = 'd''e'");
}

void StickyClausesTest::clauseKeptExactly()
{
    QFETCH(QString, clause);

    ProgramFolder folder;
    const StickyClauseFiles files = folder.files();
    const QString prefix = QStringLiteral("OrviaDirDB_");
    const QString table = QStringLiteral("vw_subscriber");
    QVERIFY(files.save(ClauseKind::Where, prefix, table, clause));
    QCOMPARE(files.load(ClauseKind::Where, prefix, table), std::optional<QString>(clause));
    // UTF-8 with nothing added, so the file reads the same anywhere.
    QCOMPARE(bytesOf(files.fileName(ClauseKind::Where, prefix, table)), clause.toUtf8());
}

void StickyClausesTest::clausesStickAcrossRestarts()
{
    ProgramFolder folder;
    QVERIFY(folder.files().save(ClauseKind::OrderBy, QStringLiteral("OrviaDynDB_"),
                                QStringLiteral("vw_port"), QStringLiteral("PortNumber")));
    // A fresh store on the same program folder, as after starting again.
    const StickyClauseFiles again = folder.files();
    // A separate store object finds the clause, so the state lives only in the file.
    QCOMPARE(again.load(ClauseKind::OrderBy, QStringLiteral("OrviaDynDB_"), QStringLiteral("vw_port")),
             std::optional<QString>(QStringLiteral("PortNumber")));
}

void StickyClausesTest::databasesAndKindsKeptApart()
{
    ProgramFolder folder;
    const StickyClauseFiles files = folder.files();
    const QString table = QStringLiteral("vw_message");
    QVERIFY(files.save(ClauseKind::Where, QStringLiteral("OrviaMbxDB2_"), table,
                       QStringLiteral("Subject = 'two'")));
    QVERIFY(files.save(ClauseKind::OrderBy, QStringLiteral("OrviaMbxDB2_"), table,
                       QStringLiteral("ArrivalTime")));

    // A different prefix with the same table finds nothing, for either kind.
    QCOMPARE(files.load(ClauseKind::Where, QStringLiteral("OrviaMbxDB3_"), table), std::nullopt);
    QCOMPARE(files.load(ClauseKind::OrderBy, QStringLiteral("OrviaMbxDB3_"), table), std::nullopt);

    QVERIFY(files.save(ClauseKind::Where, QStringLiteral("OrviaMbxDB3_"), table,
                       QStringLiteral("Subject = 'three'")));
    QCOMPARE(files.load(ClauseKind::Where, QStringLiteral("OrviaMbxDB2_"), table),
             std::optional<QString>(QStringLiteral("Subject = 'two'")));
    QCOMPARE(files.load(ClauseKind::Where, QStringLiteral("OrviaMbxDB3_"), table),
             std::optional<QString>(QStringLiteral("Subject = 'three'")));
    QCOMPARE(files.load(ClauseKind::OrderBy, QStringLiteral("OrviaMbxDB2_"), table),
             std::optional<QString>(QStringLiteral("ArrivalTime")));

    // Removing one kind for one prefix leaves the other two files alone.
    files.remove(ClauseKind::Where, QStringLiteral("OrviaMbxDB2_"), table);
    QCOMPARE(files.load(ClauseKind::Where, QStringLiteral("OrviaMbxDB2_"), table), std::nullopt);
    QCOMPARE(files.load(ClauseKind::Where, QStringLiteral("OrviaMbxDB3_"), table),
             std::optional<QString>(QStringLiteral("Subject = 'three'")));
    QCOMPARE(files.load(ClauseKind::OrderBy, QStringLiteral("OrviaMbxDB2_"), table),
             std::optional<QString>(QStringLiteral("ArrivalTime")));
}

void StickyClausesTest::saveReplacesWholeFile()
{
    ProgramFolder folder;
    const StickyClauseFiles files = folder.files();
    const QString prefix = QStringLiteral("OrviaDirDB_");
    const QString table = QStringLiteral("vw_user");
    QVERIFY(files.save(ClauseKind::Where, prefix, table,
                       QStringLiteral("a very long clause that leaves a tail behind")));
    QVERIFY(files.save(ClauseKind::Where, prefix, table, QStringLiteral("short")));
    // A shorter save must not leave the tail of the longer clause behind.
    QCOMPARE(bytesOf(files.fileName(ClauseKind::Where, prefix, table)), QByteArray("short"));
    QVERIFY(files.save(ClauseKind::Where, prefix, table, QString()));
    // An empty clause is saved as an empty file and loads as an empty string rather than nullopt,
    // so having a file differs from having content.
    QCOMPARE(files.load(ClauseKind::Where, prefix, table), std::optional<QString>(QString()));
}

void StickyClausesTest::missingOrRemovedFileLoadsNothing()
{
    ProgramFolder folder;
    const StickyClauseFiles files = folder.files();
    const QString prefix = QStringLiteral("OrviaDirDB_");
    const QString table = QStringLiteral("vw_location");
    QCOMPARE(files.load(ClauseKind::OrderBy, prefix, table), std::nullopt);
    // Removing a file that is not there raises no error.
    files.remove(ClauseKind::OrderBy, prefix, table); // nothing there: no harm
    QVERIFY(files.save(ClauseKind::OrderBy, prefix, table, QStringLiteral("Alias")));
    files.remove(ClauseKind::OrderBy, prefix, table);
    QCOMPARE(files.load(ClauseKind::OrderBy, prefix, table), std::nullopt);
    // remove deletes the file rather than emptying it.
    QVERIFY(!QFile::exists(files.fileName(ClauseKind::OrderBy, prefix, table)));
}

void StickyClausesTest::unsafeTableNamesStayInside_data()
{
    QTest::addColumn<QString>("table");

    QTest::newRow("empty") << QString();
    QTest::newRow("parent folder") << QStringLiteral("..");
    QTest::newRow("climbs with slashes") << QStringLiteral("../../escaped");
    QTest::newRow("climbs with backslashes") << QStringLiteral("..\\..\\escaped");
    QTest::newRow("absolute path") << QStringLiteral("/tmp/escaped");
    QTest::newRow("sub-folder") << QStringLiteral("sub/table");
    QTest::newRow("drive letter") << QStringLiteral("c:escaped");
    QTest::newRow("line feed") << QStringLiteral("vw_a\nvw_b");
    QTest::newRow("nul character") << QString(QStringLiteral("vw_a") + QChar(0) + QStringLiteral("x"));
    QTest::newRow("wildcard") << QStringLiteral("vw_*");
}

void StickyClausesTest::unsafeTableNamesStayInside()
{
    QFETCH(QString, table);

    ProgramFolder folder;
    const StickyClauseFiles files = folder.files();
    for (const ClauseKind kind : {ClauseKind::Where, ClauseKind::OrderBy}) {
        // Each unsafe name gets an empty file name, a failed save and no load, for both kinds.
        QCOMPARE(files.fileName(kind, QStringLiteral("OrviaDirDB_"), table), QString());
        QVERIFY(!files.save(kind, QStringLiteral("OrviaDirDB_"), table, QStringLiteral("x = 1")));
        QCOMPARE(files.load(kind, QStringLiteral("OrviaDirDB_"), table), std::nullopt);
    }
    // No clause file may appear anywhere below the root.
    QCOMPARE(folder.filesWritten(), QStringList());
}

void StickyClausesTest::systemDatabaseHasNoFile()
{
    ProgramFolder folder;
    const StickyClauseFiles files = folder.files();
    for (const ClauseKind kind : {ClauseKind::Where, ClauseKind::OrderBy}) {
        // An empty prefix gets no file name, so save fails, load gives nothing and remove does
        // nothing.
        QCOMPARE(files.fileName(kind, QString(), QStringLiteral("systables")), QString());
        QVERIFY(!files.save(kind, QString(), QStringLiteral("systables"), QStringLiteral("tabid > 99")));
        QCOMPARE(files.load(kind, QString(), QStringLiteral("systables")), std::nullopt);
        files.remove(kind, QString(), QStringLiteral("systables"));
    }
    QCOMPARE(folder.filesWritten(), QStringList());
}

void StickyClausesTest::failedSaveKeepsOldClause()
{
    ProgramFolder folder;
    const StickyClauseFiles files = folder.files();
    const QString prefix = QStringLiteral("OrviaDirDB_");
    QVERIFY(files.save(ClauseKind::Where, prefix, QStringLiteral("vw_user"), QStringLiteral("old")));
    // A folder standing where the file should be: the save cannot replace it.
    const QString blocked = files.fileName(ClauseKind::Where, prefix, QStringLiteral("vw_blocked"));
    // A folder sitting at the file's path makes the write fail.
    QVERIFY(QDir().mkpath(blocked));
    QVERIFY(!files.save(ClauseKind::Where, prefix, QStringLiteral("vw_blocked"), QStringLiteral("new")));
    // The blocking folder does not load as a clause.
    QCOMPARE(files.load(ClauseKind::Where, prefix, QStringLiteral("vw_blocked")), std::nullopt);

    // A program folder whose clause folder cannot be made reports the save as failed.
    QTemporaryDir root;
    // A plain file named WhereFiles takes the place where the clause folder would be created.
    QFile plainFile(root.filePath(QStringLiteral("WhereFiles")));
    QVERIFY(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();
    // This store is built directly from explicit folders instead of through AppPaths.
    const StickyClauseFiles noFolder(plainFile.fileName(), root.filePath(QStringLiteral("ORDERBYFiles")));
    QVERIFY(!noFolder.save(ClauseKind::Where, prefix, QStringLiteral("vw_user"), QStringLiteral("x")));
    QCOMPARE(noFolder.load(ClauseKind::Where, prefix, QStringLiteral("vw_user")), std::nullopt);
    // The clause saved earlier in the working folder is untouched by either failure.
    QCOMPARE(files.load(ClauseKind::Where, prefix, QStringLiteral("vw_user")),
             std::optional<QString>(QStringLiteral("old")));
}

void StickyClausesTest::messages()
{
    // The messages are compared word for word.
    QCOMPARE(browser::emptyClauseMessage(ClauseKind::Where),
             QStringLiteral("You must apply a WHERE clause before you can make it sticky"));
    QCOMPARE(browser::emptyClauseMessage(ClauseKind::OrderBy),
             QStringLiteral("You must apply an ORDER BY clause before you can make it sticky"));
    // The text names strGetWhereClausefileName with exactly that spelling; for ORDER BY only the
    // name inside the text is checked.
    QCOMPARE(browser::invalidDatabaseSelectionMessage(ClauseKind::Where),
             QStringLiteral("Invalid database selection configuration in strGetWhereClausefileName."));
    QVERIFY(browser::invalidDatabaseSelectionMessage(ClauseKind::OrderBy)
                .contains(QLatin1String("strGetORDERBYClauseFileName")));
}

} // namespace

KASKEL_TEST(StickyClausesTest)
#include "tst_stickyclauses.moc"
