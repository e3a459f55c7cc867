/*
 * Runs statements for one connection on a SQLite handle. The session's own database is opened as
 * main, and other databases are attached by name the first time a translated statement refers to
 * them. Every file opened or attached must carry the stamp the files were built with. execute()
 * translates the SQL, runs procedures through ProcedureRunner with every database attached, runs
 * other statements as cursors, and refreshes the catalogue and the cached table lists after a
 * definition changes.
 */
#include "demoserver/demosession.h"

#include "demoserver/catalogue.h"
#include "demoserver/databasefiles.h"
#include "demoserver/databases.h"
#include "demoserver/informixerror.h"
#include "demoserver/procedurerunner.h"
#include "demoserver/querycursor.h"
#include "demoserver/sessionhandle.h"
#include "demoserver/sqlfunctions.h"
#include "demoserver/sqliteerror.h"
#include "demoserver/sqlitestatement.h"
#include "demoserver/userstatement.h"

#include <QFile>

#include <sqlite3.h>

namespace demo {

namespace {

// Waits this long for another connection's write before giving up.
constexpr int busyMilliseconds = 5000;

std::shared_ptr<SessionHandle> openHandle(const QString &path)
{
    sqlite3 *raw = nullptr;
    // Opened read-write without CREATE, so a missing file fails here instead of being created
    // empty.
    const int code = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    if (code != SQLITE_OK) {
        const db::Error error = sqliteError(raw, code, false);
        sqlite3_close_v2(raw);
        throw error;
    }
    auto handle = std::make_shared<SessionHandle>(raw);
    // Waits up to five seconds for writers in other sessions before SQLite reports the database as
    // busy.
    sqlite3_busy_timeout(raw, busyMilliseconds);
    // SQLite functions belong to one connection, so they are registered on every new handle.
    registerFunctions(raw);
    return handle;
}

// Files another program rebuilt, or broke, since they were checked.
void checkStamp(sqlite3 *handle, const QString &schema, qint32 stamp)
{
    // A file rebuilt from other content, or emptied, has a different user_version and fails with
    // the same error as an unknown database.
    SqliteStatement check(handle, QStringLiteral("PRAGMA %1.user_version").arg(schema));
    if (!check.step() || check.integer(0) != stamp)
        throw informixError(-329);
}

// Rebuilds the whole cache of lower-cased table and view names for every schema on the handle,
// including main and temp, and hands it to the handle.
void loadTables(SessionHandle &handle)
{
    QHash<QString, QStringList> tables;
    SqliteStatement schemas(handle.get(), QStringLiteral("SELECT name FROM pragma_database_list"));
    while (schemas.step()) {
        const QString schema = schemas.text(0);
        SqliteStatement list(handle.get(), QStringLiteral("SELECT lower(name) FROM \"%1\".sqlite_master "
                                                          "WHERE type IN ('table', 'view')").arg(schema));
        QStringList &names = tables[schema];
        while (list.step())
            names << list.text(0);
    }
    handle.setTables(std::move(tables));
}

// Decides whether the cursor reports changed rows.
bool changesRows(const QString &verb)
{
    return verb == u"INSERT" || verb == u"UPDATE" || verb == u"DELETE";
}

bool changesDefinitions(const QString &verb)
{
    return verb == u"CREATE" || verb == u"DROP" || verb == u"ALTER" || verb == u"RENAME";
}

} // namespace

DemoSession::DemoSession(const DatabaseFiles &files, const QString &database,
                         std::shared_ptr<const Procedures> procedures)
    : database_(database), translator_(database, databaseNames()), procedures_(std::move(procedures)),
      stamp_(files.stamp())
{
    // Every database's path is kept so attach() can find any of them later.
    for (const QString &name : databaseNames())
        paths_.insert(name, files.path(name));
    // Without a current database, main is an empty in-memory schema and no stamp is checked for
    // it.
    handle_ = openHandle(database.isEmpty() ? QStringLiteral(":memory:") : files.path(database));
    if (!database.isEmpty())
        checkStamp(handle_->get(), QStringLiteral("main"), stamp_);
    loadTables(*handle_);
}

// Other databases are attached when a statement first names one: most
// connections never leave their own database, and opening is then cheap.
void DemoSession::attach(const QStringList &schemas)
{
    bool added = false;
    for (const QString &schema : schemas) {
        // Skips the session's own database, main, anything already attached and names that are not
        // demo databases, so repeated calls cost little.
        if (schema == database_ || schema == u"main" || attached_.contains(schema) || !paths_.contains(schema))
            continue;
        SqliteStatement attach(handle_->get(), QStringLiteral("ATTACH DATABASE ?1 AS %1").arg(schema));
        attach.bind(1, paths_.value(schema)).run();
        attached_ << schema;
        added = true;
        // Checked right after attaching, so a stale file fails the first statement that names it.
        checkStamp(handle_->get(), schema, stamp_);
    }
    // The table cache is reloaded once, and only when something new was attached.
    if (added)
        loadTables(*handle_);
}

DemoSession::~DemoSession() = default;

void DemoSession::cancel()
{
    handle_->cancel();
}

std::unique_ptr<db::Cursor> DemoSession::execute(const QString &sql, int timeoutSeconds)
{
    // start() and finish() bracket each statement: Finish calls finish() on every exit, including
    // a throw from translation or preparation.
    handle_->start(timeoutSeconds);
    struct Finish {
        SessionHandle &handle;
        ~Finish() { handle.finish(); }
    } finish{*handle_};

    const Translation translation = translator_.translate(sql);
    if (translation.kind == Translation::Kind::Procedure) {
        attach(databaseNames()); // a procedure's body may reach any database
        return ProcedureRunner(handle_, translator_, *procedures_).run(translation);
    }
    attach(translation.schemas);
    std::unique_ptr<db::Cursor> cursor = query(translation);
    // describeAgain runs only after the cursor was created without an error.
    if (changesDefinitions(translation.verb))
        describeAgain(translation);
    return cursor;
}

std::unique_ptr<db::Cursor> DemoSession::query(const Translation &translation)
{
    sqlite3_stmt *statement = prepareUserStatement(*handle_, translation.sql, translation.schemas,
                                                   !database_.isEmpty(), changesDefinitions(translation.verb));
    return std::make_unique<QueryCursor>(handle_, statement, changesRows(translation.verb));
}

// The server's catalogue follows every change of a definition.
void DemoSession::describeAgain(const Translation &translation)
{
    // With current database orviadirdb and a statement naming sysutils, the catalogue is refreshed
    // for main and then sysutils.
    QStringList schemas = translation.schemas;
    if (!database_.isEmpty())
        schemas.prepend(QStringLiteral("main"));
    for (const QString &schema : schemas)
        Catalogue::refreshObjects(handle_->get(), schema);
    loadTables(*handle_);
}

} // namespace demo
