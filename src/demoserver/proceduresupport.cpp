/*
 * Helpers that procedure bodies share: values for the server functions their SPL sources call, and
 * running SQL with bound values on the call's handle. auditWrite builds on run to append one row
 * to orviarptdb's audit log, reaching it through the call's schema mapping.
 */
#include "demoserver/proceduresupport.h"

#include "demoserver/sqlitestatement.h"

#include <QDateTime>
#include <QUuid>

#include <sqlite3.h>

namespace demo::support {

QString newObjectId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

QString now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

namespace {

void bindAll(SqliteStatement &statement, const QVariantList &values)
{
    // SQLite placeholders count from 1, so values[0] fills ?1.
    for (int i = 0; i < values.size(); ++i)
        statement.bind(i + 1, values[i]);
}

} // namespace

qint64 run(const ProcedureCall &call, const QString &sql, const QVariantList &values)
{
    SqliteStatement statement(call.handle(), sql);
    bindAll(statement, values);
    statement.run();
    // sqlite3_changes64 reports the rows changed by the connection's most recent INSERT, UPDATE or
    // DELETE, so for a statement that writes nothing it repeats an earlier count.
    return sqlite3_changes64(call.handle());
}

QVariant scalar(const ProcedureCall &call, const QString &sql, const QVariantList &values)
{
    SqliteStatement statement(call.handle(), sql);
    bindAll(statement, values);
    // Only one step is taken; any further rows are left unread.
    return statement.step() ? statement.value(0) : QVariant();
}

void auditWrite(const ProcedureCall &call, const QString &procedure, const QString &target)
{
    // RecordID is a SERIAL: the server numbers the row.
    const QString log = call.schema(QStringLiteral("orviarptdb")) + QStringLiteral(".tbl_AuditLog");
    // The new RecordID is max+1 worked out inside the same INSERT, so the first row of an empty
    // log gets 1. ?1 to ?6 take, in order, the time, the pAuditAlias and pAuditComponent arguments
    // (null when the procedure has no such parameter), the procedure name, the owning database and
    // the target.
    run(call,
        QStringLiteral("INSERT INTO %1 (RecordID, EventTime, AuditAlias, AuditComponent, ProcedureName, "
                       "DatabaseName, Description) VALUES ((SELECT coalesce(max(RecordID), 0) + 1 FROM %1), "
                       "?1, ?2, ?3, ?4, ?5, ?6)")
            .arg(log),
        {now(), call.value(QStringLiteral("pAuditAlias")), call.value(QStringLiteral("pAuditComponent")), procedure,
         call.database(), target});
}

} // namespace demo::support
