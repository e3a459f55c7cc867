/*
 * Runs SQL text for the demo driver on a SQLite connection. The constructor opens the named
 * database file, or an in-memory database when the name is empty. It attaches every other known
 * database under its own name, checks each file's stamp and caches the table and view names of
 * each schema. execute translates each statement and sends procedure calls to ProcedureRunner and
 * everything else through prepareUserStatement into a QueryCursor. After a CREATE, DROP, ALTER or
 * RENAME it refreshes the catalogue and the cached names.
 */
#include "platform/db/demo/demosession.h"

#include "platform/db/demo/catalogue.h"
#include "platform/db/demo/databasefiles.h"
#include "platform/db/demo/databases.h"
#include "platform/db/demo/informixerror.h"
#include "platform/db/demo/procedurerunner.h"
#include "platform/db/demo/querycursor.h"
#include "platform/db/demo/sessionhandle.h"
#include "platform/db/demo/sqlfunctions.h"
#include "platform/db/demo/sqliteerror.h"
#include "platform/db/demo/sqlitestatement.h"
#include "platform/db/demo/userstatement.h"

#include <QFile>

#include <sqlite3.h>

namespace demo {

namespace {

// Waits this long for another connection's write before giving up.
constexpr int busyMilliseconds = 5000;

std::shared_ptr<SessionHandle> openHandle(const DatabaseFiles &files, const QString &database)
{
    // An empty name opens a private in-memory main database, and every named file is then attached
    // to it.
    const QString main = database.isEmpty() ? QStringLiteral(":memory:") : files.path(database);
    sqlite3 *raw = nullptr;
    const int code = sqlite3_open_v2(QFile::encodeName(main).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    if (code != SQLITE_OK) {
        const db::Error error = sqliteError(raw, code, false);
        sqlite3_close_v2(raw);
        throw error;
    }
    auto handle = std::make_shared<SessionHandle>(raw);
    sqlite3_busy_timeout(raw, busyMilliseconds);
    registerFunctions(raw);
    QStringList schemas;
    // The opened file is the schema "main". An in-memory main has no stamp to check, so it is left
    // out.
    if (!database.isEmpty())
        schemas << QStringLiteral("main");
    for (const QString &other : databaseNames()) {
        if (other == database)
            continue;
        // The path is bound as a parameter, while the schema name is spliced into the text as the
        // alias.
        SqliteStatement attach(raw, QStringLiteral("ATTACH DATABASE ?1 AS %1").arg(other));
        attach.bind(1, files.path(other)).run();
        schemas << other;
    }
    // Files another program rebuilt, or broke, since they were checked.
    for (const QString &schema : schemas) {
        // Each file must carry the stamp that DatabaseFiles expects in user_version. A missing row
        // or a different value raises Informix error -329.
        SqliteStatement stamp(raw, QStringLiteral("PRAGMA %1.user_version").arg(schema));
        if (!stamp.step() || stamp.integer(0) != files.stamp())
            throw informixError(-329);
    }
    return handle;
}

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
      handle_(openHandle(files, database))
{
    loadTables(*handle_);
}

DemoSession::~DemoSession() = default;

void DemoSession::cancel()
{
    handle_->cancel();
}

std::unique_ptr<db::Cursor> DemoSession::execute(const QString &sql, int timeoutSeconds)
{
    // start arms the time-out for this statement. The Finish guard calls finish on every exit,
    // including a throw from translate or from the query.
    handle_->start(timeoutSeconds);
    struct Finish {
        SessionHandle &handle;
        ~Finish() { handle.finish(); }
    } finish{*handle_};

    const Translation translation = translator_.translate(sql);
    // Procedure calls return the cursor that ProcedureRunner builds and skip the definition
    // refresh below.
    if (translation.kind == Translation::Kind::Procedure)
        return ProcedureRunner(handle_, translator_, *procedures_).run(translation);
    std::unique_ptr<db::Cursor> cursor = query(translation);
    // The refresh follows query and is done only for verbs that change definitions.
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
    QStringList schemas = translation.schemas;
    // main is a real database file only when a name was given, so only then is it refreshed, ahead
    // of the statement's own schemas.
    if (!database_.isEmpty())
        schemas.prepend(QStringLiteral("main"));
    for (const QString &schema : schemas)
        Catalogue::refreshObjects(handle_->get(), schema);
    loadTables(*handle_);
}

} // namespace demo
