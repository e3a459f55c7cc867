#pragma once

#include "demoserver/procedures.h"

#include <QString>
#include <QVariantList>

// What the demo server's procedure bodies share: the server functions their
// SPL sources call, and running SQL on the call's handle.
namespace demo::support {

// fn_NewObjectID(): a new identifier, as lower-case GUID text.
QString newObjectId();
// CURRENT YEAR TO SECOND.
QString now();
// Runs a statement with ?1, ?2, ... bound to `values`; gives the rows it changed.
qint64 run(const ProcedureCall &call, const QString &sql, const QVariantList &values = {});
// The first column of the first row, null when there is none.
QVariant scalar(const ProcedureCall &call, const QString &sql, const QVariantList &values = {});
// csp_AuditWrite: one row in orviarptdb's audit log for the procedure's change.
void auditWrite(const ProcedureCall &call, const QString &procedure, const QString &target);

} // namespace demo::support
