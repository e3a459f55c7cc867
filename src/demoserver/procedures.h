#pragma once

#include "platform/db/error.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

struct sqlite3;

// Stored procedures of the demo server. A procedure exists when its SPL source
// is in the database's catalogue; what it does is a C++ body registered here
// under its name, or else its source carried out by the SPL interpreter. A
// source the interpreter cannot carry out is refused as missing.
namespace demo {

// One argument after binding to the procedure's header: the parameter's name
// as the header spells it, and the value converted to the parameter's type
// (a null QVariant for NULL).
struct ProcedureArgument {
    QString name;
    QVariant value;
};

// What a body is given when it runs.
class ProcedureCall final {
public:
    ProcedureCall(sqlite3 *handle, QString database, QString currentDatabase,
                  std::vector<ProcedureArgument> arguments);

    // The session's handle; every demo database is reachable on it.
    sqlite3 *handle() const { return handle_; }
    // The database the procedure belongs to, lower case.
    const QString &database() const { return database_; }
    // The schema name that reaches a demo database on the handle ("main" for the
    // session's own database), ready to put in front of a table name.
    QString schema(const QString &databaseName) const;
    // schema(database()) + "." + table.
    QString table(const QString &tableName) const;

    // The value of a parameter, named in any letter case; null for NULL.
    QVariant value(const QString &parameter) const;
    const std::vector<ProcedureArgument> &arguments() const { return arguments_; }

private:
    sqlite3 *handle_;
    QString database_;
    QString currentDatabase_;
    std::vector<ProcedureArgument> arguments_;
};

// What a body gives back. Rows are the values the procedure returns; their
// columns are named and typed by the RETURNING clause of the procedure's
// header unless `columns` says otherwise.
struct ProcedureResult {
    struct Column {
        QString name;
        QString type; // Informix type name, e.g. "VARCHAR(36)"
    };
    std::vector<Column> columns;
    std::vector<std::vector<QVariant>> rows;
    qint64 affectedRows = -1;
};

// A body throws db::Error to refuse; raise() builds the error that an SPL
// RAISE EXCEPTION with a message gives.
using ProcedureBody = std::function<ProcedureResult(const ProcedureCall &)>;

db::Error raise(const QString &message);

// Bodies by procedure name (any letter case).
class Procedures final {
public:
    void add(const QString &name, ProcedureBody body);
    // Null when no body is registered under the name.
    const ProcedureBody *find(const QString &name) const;

    // Every body the demo server ships with.
    static Procedures standard();

private:
    QHash<QString, ProcedureBody> bodies_;
};

} // namespace demo
