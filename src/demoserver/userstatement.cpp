/*
 * Compiles one user statement on the session's SQLite handle while the session is restricted to
 * the named schemas and, when asked, to definitions. The restriction is lifted as soon as
 * preparing ends. Each failure code is then mapped to one of the server's error numbers, and any
 * text left after the first statement is refused.
 */
#include "demoserver/userstatement.h"

#include "demoserver/informixerror.h"
#include "demoserver/sessionhandle.h"
#include "demoserver/sqliteerror.h"

#include <sqlite3.h>

namespace demo {

sqlite3_stmt *prepareUserStatement(SessionHandle &session, const QString &sql, const QStringList &schemas,
                                   bool hasDatabase, bool definitions)
{
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt *statement = nullptr;
    const char *tail = nullptr;
    session.restrict(schemas, definitions);
    const int code = sqlite3_prepare_v2(session.get(), text.constData(), int(text.size()), &statement, &tail);
    // The restriction is lifted before any error is thrown, so a refused statement never leaves
    // the handle restricted.
    session.unrestrict();
    if (code != SQLITE_OK) {
        if (code == SQLITE_INTERRUPT)
            throw session.interruption();
        if (code == SQLITE_AUTH && session.refusedStatement())
            throw informixError(-201);
        if (code == SQLITE_AUTH)
            throw hasDatabase ? informixError(-206, session.refusedTable()) : informixError(-349);
        const db::Error error = sqliteError(session.get(), code, true);
        if (!hasDatabase && error.number() == -206)
            throw informixError(-349);
        throw error;
    }
    if (!statement)
        throw informixError(-201);
    // The translator lets one statement through; anything after it is not SQL.
    for (const char *rest = tail; rest && *rest; ++rest) {
        if (*rest != ' ' && *rest != '\t' && *rest != '\n' && *rest != '\r') {
            sqlite3_finalize(statement);
            throw informixError(-201);
        }
    }
    return statement;
}

} // namespace demo
