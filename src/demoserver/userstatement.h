#pragma once

#include <QString>
#include <QStringList>

struct sqlite3_stmt;

namespace demo {

class SessionHandle;

// Compiles a translated statement of a user, keeping it to the session's own
// database and the `schemas` it names; refusals come back as the server's
// errors. `hasDatabase` is false for a session opened without a database;
// `definitions` is true for CREATE, DROP and ALTER. Never null; throws db::Error.
sqlite3_stmt *prepareUserStatement(SessionHandle &session, const QString &sql, const QStringList &schemas,
                                   bool hasDatabase, bool definitions = false);

} // namespace demo
