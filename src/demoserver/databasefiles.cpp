/*
 * Keeps one SQLite file per database in a folder and rebuilds the whole set when any file is
 * missing, damaged or made from other content. The constructor hashes the engine format, the
 * content version, the variant and every script and procedure source into a 31-bit stamp. finish()
 * writes that stamp as user_version, beside applicationId. ensure() holds the mutex and a lock
 * file, asks sound() whether each file carries both values, has every catalogue table and passes
 * quick_check, and otherwise calls build(). build() writes schema, rows and catalogue into ".new"
 * files and renames them over the old ones only after every step has succeeded, deleting the new
 * files when a step throws.
 */
#include "demoserver/databasefiles.h"

#include "demoserver/catalogue.h"
#include "demoserver/databases.h"
#include "demoserver/informixerror.h"
#include "demoserver/sqliteerror.h"
#include "demoserver/sqlitestatement.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLockFile>

#include <sqlite3.h>

#include <exception>
#include <memory>

namespace demo {

namespace {

// Bumped whenever the engine lays its files out differently.
constexpr int engineFormat = 1;

// Lets unique_ptr close a handle with sqlite3_close_v2 when it leaves scope, including while an
// exception unwinds.
struct HandleCloser {
    void operator()(sqlite3 *handle) const { sqlite3_close_v2(handle); }
};
using Handle = std::unique_ptr<sqlite3, HandleCloser>;

// The raw handle is wrapped before the code is checked, so a handle returned together with a
// failure code is still closed when the error is thrown.
Handle open(const QString &file, int flags)
{
    sqlite3 *raw = nullptr;
    const int code = sqlite3_open_v2(QFile::encodeName(file).constData(), &raw, flags, nullptr);
    Handle handle(raw);
    if (code != SQLITE_OK)
        throw sqliteError(raw, code, false);
    return handle;
}

// Keeps the number and state of the base error and appends the reason to its description, so every
// build failure reaches callers as the same kind of error.
db::Error buildFailure(const QString &why)
{
    db::Error base = informixError(-908, QStringLiteral("norlaxorvia"));
    return {base.number(), base.description() + QLatin1Char(' ') + why, base.state()};
}

// A missing or unreadable file gives an empty string rather than an error, and createSchema then
// runs no script.
QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Removes the file with the WAL, shared-memory and rollback-journal files SQLite may keep beside
// it, so a leftover companion is not paired with a different main file.
void removeWithCompanions(const QString &file)
{
    for (const char *suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(file + QLatin1StringView(suffix));
}

// Created in sysmaster only when its schema script has not already defined the table.
const char *sysdatabases =
    "CREATE TABLE sysdatabases (name CHAR(128), partnum INTEGER, owner CHAR(32), created DATE, "
    "is_logging INTEGER, is_buff_log INTEGER, is_ansi INTEGER, is_nls INTEGER, is_case_insens INTEGER, "
    "flags SMALLINT)";

} // namespace

DatabaseFiles::DatabaseFiles(QString folder, ContentSource content)
    : folder_(std::move(folder)), content_(std::move(content))
{
    // Everything the files are made from goes into their stamp, so any change
    // to the scripts, the sources or the generator rebuilds them.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QStringLiteral("engine=%1;content=%2;variant=%3;")
                     .arg(engineFormat)
                     .arg(content_.version)
                     .arg(content_.variant)
                     .toUtf8());
    // Sorted so the hash does not depend on the order in which the directory iterator returns
    // files.
    QStringList files;
    QDirIterator it(content_.assetFolder, {QStringLiteral("*.sql"), QStringLiteral("*.spl")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    for (const QString &file : files) {
        // The relative path is hashed too, so moving or renaming a source changes the stamp even
        // when its bytes stay the same.
        hash.addData(QDir(content_.assetFolder).relativeFilePath(file).toUtf8());
        QFile source(file);
        // A file that cannot be opened contributes only its path.
        if (source.open(QIODevice::ReadOnly))
            hash.addData(source.readAll());
    }
    const QByteArray digest = hash.result();
    // Takes the first four digest bytes big-endian and clears the top bit, so the stamp is never
    // negative; bytes 9A 01 02 03 give 0x1A010203.
    stamp_ = qint32((quint32(quint8(digest[0])) << 24 | quint32(quint8(digest[1])) << 16
                     | quint32(quint8(digest[2])) << 8 | quint32(quint8(digest[3])))
                    & 0x7FFFFFFF);
    // A freshly created SQLite file has user_version 0, so a zero stamp would let an unbuilt file
    // pass the check; zero is mapped to 1.
    if (stamp_ == 0)
        stamp_ = 1;
}

QString DatabaseFiles::path(const QString &database) const
{
    // The name is used as given: "sysmaster" in folder /data gives /data/sysmaster.db.
    return folder_ + QLatin1Char('/') + database + QStringLiteral(".db");
}

void DatabaseFiles::invalidate()
{
    // Takes the mutex so the flag is not cleared halfway through an ensure() running on another
    // thread.
    std::lock_guard guard(mutex_);
    checked_ = false;
}

void DatabaseFiles::ensure()
{
    // The mutex covers the whole check and build, so threads sharing this object build at most
    // once; the lock file below does the same across processes.
    std::lock_guard guard(mutex_);
    if (checked_)
        return;
    if (!QDir().mkpath(folder_))
        throw buildFailure(QStringLiteral("The folder %1 cannot be created.").arg(folder_));
    // Another program may be building the same folder.
    QLockFile lock(folder_ + QStringLiteral("/.build.lock"));
    // A lock file older than ten minutes (600000 ms) is treated as stale and taken over.
    lock.setStaleLockTime(10 * 60 * 1000);
    // lock() waits until another holder releases the lock, so a second process checks the files
    // only after the first has finished building them.
    if (!lock.lock())
        throw buildFailure(QStringLiteral("The folder %1 cannot be locked.").arg(folder_));
    // sound() runs under the lock, so files that another process has just built are accepted
    // rather than built again.
    if (!sound())
        build();
    // Set only after a successful check or build; a throw leaves it false, so the next ensure()
    // tries again.
    checked_ = true;
}

bool DatabaseFiles::headersCurrent() const
{
    // Reads a big-endian 32-bit integer, the byte order the SQLite header uses.
    auto number = [](const QByteArray &header, int offset) {
        return qint32(quint32(quint8(header[offset])) << 24 | quint32(quint8(header[offset + 1])) << 16
                      | quint32(quint8(header[offset + 2])) << 8 | quint32(quint8(header[offset + 3])));
    };
    for (const QString &database : databaseNames()) {
        QFile file(path(database));
        // A missing file counts as out of date.
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray header = file.read(100);
        // The SQLite file header keeps user_version at 60 and application_id at 68.
        if (header.size() < 100 || !header.startsWith(QByteArrayView("SQLite format 3\0", 16))
            || number(header, 60) != stamp_ || number(header, 68) != applicationId)
            return false;
    }
    return true;
}

bool DatabaseFiles::sound() const
{
    // Any db::Error from opening or querying, such as a file that is not a database, makes the
    // files unsound instead of propagating.
    try {
        for (const QString &database : databaseNames()) {
            if (!QFile::exists(path(database)))
                return false;
            Handle handle = open(path(database), SQLITE_OPEN_READWRITE);
            // One query returns both header values and how many catalogue table names appear in
            // sqlite_master; the names ['a','b'] become IN ('a', 'b'), and a count below the full
            // list means an unfinished or foreign file.
            SqliteStatement check(handle.get(),
                                  QStringLiteral("SELECT (SELECT application_id FROM pragma_application_id), "
                                                 "(SELECT user_version FROM pragma_user_version), "
                                                 "(SELECT count(*) FROM sqlite_master WHERE type = 'table' "
                                                 "AND name IN ('%1'))")
                                      .arg(Catalogue::tableNames().join(QStringLiteral("', '"))));
            if (!check.step() || check.integer(0) != applicationId || check.integer(1) != stamp_
                || check.integer(2) != Catalogue::tableNames().size())
                return false;
            // quick_check reads the whole file and catches damage the header values miss; it
            // answers the single row "ok" when it finds none.
            SqliteStatement quick(handle.get(), QStringLiteral("PRAGMA quick_check"));
            if (!quick.step() || quick.text(0) != u"ok")
                return false;
        }
        return true;
    } catch (const db::Error &) {
        return false;
    }
}

void DatabaseFiles::build()
{
    const QString suffix = QStringLiteral(".new");
    const QStringList databases = databaseNames();
    try {
        for (const QString &database : databases) {
            // Leftovers from an interrupted build are removed first, so each schema starts on an
            // empty file.
            removeWithCompanions(path(database) + suffix);
            createSchema(database, path(database) + suffix);
        }
        // Rows are filled only after every schema exists, because populate attaches all the files
        // at once.
        populate(suffix);
        // finish() adds the catalogue and writes the stamp last, so a file that stops before this
        // point fails sound().
        for (const QString &database : databases)
            finish(database, path(database) + suffix);
    } catch (const db::Error &error) {
        for (const QString &database : databases)
            removeWithCompanions(path(database) + suffix);
        throw buildFailure(error.description());
    } catch (const std::exception &error) {
        for (const QString &database : databases)
            removeWithCompanions(path(database) + suffix);
        throw buildFailure(QString::fromUtf8(error.what()));
    }
    // Only whole files take the place of the old ones.
    for (const QString &database : databases) {
        // The old file's WAL and shared-memory files go too, so SQLite does not replay an old log
        // onto the new file.
        removeWithCompanions(path(database));
        // If a rename fails, the old file is already gone, so the next ensure() finds it missing
        // and builds everything again.
        if (!QFile::rename(path(database) + suffix, path(database)))
            throw buildFailure(QStringLiteral("%1 cannot be written.").arg(path(database)));
    }
}

void DatabaseFiles::createSchema(const QString &database, const QString &file) const
{
    Handle handle = open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // Journal and syncing are off because the file is thrown away on any failure until it is
    // renamed.
    SqliteStatement::execute(handle.get(), QStringLiteral("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF"));
    const QString script = readText(content_.assetFolder + QStringLiteral("/schema/") + contentName(database)
                                     + QStringLiteral(".sql"));
    // The script and the sysdatabases rows are committed as one transaction.
    SqliteStatement::execute(handle.get(), QStringLiteral("BEGIN"));
    // An empty or missing script leaves the file holding only what this method adds.
    if (!script.trimmed().isEmpty())
        SqliteStatement::execute(handle.get(), script);
    // sysmaster also gets a sysdatabases table, unless its script made one, with one row per
    // database.
    if (database == u"sysmaster") {
        SqliteStatement exists(handle.get(), QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = 'sysdatabases'"));
        if (!exists.step()) {
            SqliteStatement::execute(handle.get(), QString::fromLatin1(sysdatabases));
            SqliteStatement insert(handle.get(),
                                   QStringLiteral("INSERT INTO sysdatabases VALUES (?1, ?2, 'informix', ?3, 1, 0, "
                                                  "0, 0, 0, 0)"));
            // partnum counts up from 0x100100 in databaseNames() order, so orviadirdb gets
            // 0x100100 and sysutils, the eighth name, gets 0x100107.
            int partnum = 0x100100;
            // Each row's created column is today's date in ISO form.
            for (const QString &name : databaseNames())
                insert.bind(1, name).bind(2, partnum++).bind(3, QDate::currentDate().toString(Qt::ISODate)).run();
        }
    }
    SqliteStatement::execute(handle.get(), QStringLiteral("COMMIT"));
}

void DatabaseFiles::populate(const QString &suffix) const
{
    // Without a generator the files keep only what their schema scripts insert.
    if (!content_.populate)
        return;
    // An in-memory main with every .new file attached under its lower-case name, which is the
    // layout ContentSource::populate is called with.
    Handle handle = open(QStringLiteral(":memory:"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    for (const QString &database : databaseNames()) {
        // The alias is put into the SQL text while the path is bound as a parameter.
        SqliteStatement attach(handle.get(), QStringLiteral("ATTACH DATABASE ?1 AS %1").arg(database));
        attach.bind(1, path(database) + suffix).run();
        // Journaling is switched off per attached schema; the in-memory main's settings do not
        // carry over to attached files.
        SqliteStatement::execute(handle.get(), QStringLiteral("PRAGMA %1.journal_mode=OFF; PRAGMA %1.synchronous=OFF")
                                                   .arg(database));
    }
    content_.populate(handle.get());
}

void DatabaseFiles::finish(const QString &database, const QString &file) const
{
    std::vector<ProcedureSource> procedures;
    // Each .spl file directly in the database's procedure folder becomes one procedure named after
    // the file without its last extension; the three mailbox stores read the same folder.
    QDirIterator it(content_.assetFolder + QStringLiteral("/procedures/") + contentName(database),
                    {QStringLiteral("*.spl")}, QDir::Files);
    while (it.hasNext()) {
        const QString source = it.next();
        procedures.push_back({QFileInfo(source).completeBaseName(), readText(source)});
    }
    Handle handle = open(file, SQLITE_OPEN_READWRITE);
    SqliteStatement::execute(handle.get(), QStringLiteral("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF"));
    Catalogue::build(handle.get(), procedures);
    // WAL is switched on for the sessions that will share the file, and application_id and the
    // stamp are written last to mark the file finished.
    SqliteStatement::execute(handle.get(), QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA application_id=%1; "
                                                          "PRAGMA user_version=%2")
                                               .arg(applicationId)
                                               .arg(stamp_));
}

} // namespace demo
