/*
 * Supplies the demo versions of the csp_ConfigurationModify procedures, which
 * addConfigurationProcedures registers by name. Each one first finds a leaf row of
 * tbl_Configuration by pFullName and reads its Type code. It then checks that code or switches on
 * it, and writes pValue into the matching Value column. Last, finish records a
 * tbl_ConfigurationChange row and an audit entry. A bad name or a wrong type raises before
 * anything is written.
 */
#include "platform/db/demo/configurationprocedures.h"

#include "platform/db/demo/informixtype.h"
#include "platform/db/demo/proceduresupport.h"
#include "platform/db/demo/valueconversion.h"

namespace demo {

namespace {

// The type codes of tbl_Configuration.Type.
enum TypeCode { Long = 3, Float = 5, Date = 7, String = 8, Bool = 11, Guid = 88 };

// The row a call changes: its ObjectID as text and its Type code.
struct Target {
    QString objectId;
    int type = 0;
};

// Qualified with the schema that call.schema gives for orviadirdb.
QString configurationTable(const ProcedureCall &call)
{
    return call.schema(QStringLiteral("orviadirdb")) + QStringLiteral(".tbl_Configuration");
}

Target find(const ProcedureCall &call)
{
    const QString fullName = call.value(QStringLiteral("pFullName")).toString();
    // HasChildNodes = 0 limits the match to leaf entries, so the name of a node with children
    // counts as not found and raises.
    const QVariant id = support::scalar(call, QStringLiteral("SELECT ObjectID FROM %1 WHERE FullName = ?1 AND "
                                                             "HasChildNodes = 0").arg(configurationTable(call)),
                                        {fullName});
    if (id.isNull())
        throw raise(QStringLiteral("No configuration value is named ") + fullName);
    // Type is read in a second query by the ObjectID found. A null Type becomes 0 through toInt; 0
    // matches no code, so modifyValue sends it to ValueString.
    const QVariant type = support::scalar(call, QStringLiteral("SELECT Type FROM %1 WHERE ObjectID = ?1")
                                                    .arg(configurationTable(call)),
                                          {id});
    return {id.toString(), type.toInt()};
}

void require(const ProcedureCall &call, const Target &target, int code, const QString &word)
{
    // A mismatch raises with the name and the expected type word. For example, calling ModifyLong
    // on a row of Type 8 reports that it is not a value of type Long.
    if (target.type != code)
        throw raise(call.value(QStringLiteral("pFullName")).toString() + QStringLiteral(" is not a value of type ")
                    + word);
}

void store(const ProcedureCall &call, const Target &target, const QString &column, const QVariant &value)
{
    // Only the value and the ObjectID are bound; the column name is spliced into the text, so
    // callers pass only fixed Value column names.
    support::run(call, QStringLiteral("UPDATE %1 SET %2 = ?1 WHERE ObjectID = ?2").arg(configurationTable(call), column),
                 {value, target.objectId});
}

// csp_ConfigurationNotify and csp_AuditWrite, as every one of them ends.
ProcedureResult finish(const ProcedureCall &call, const Target &target, const QString &procedure)
{
    // The change row goes to the schema given for orviadyndb, with a fresh ObjectID, the current
    // time and Processed set to 'f'.
    support::run(call,
                 QStringLiteral("INSERT INTO %1.tbl_ConfigurationChange (ObjectID, ConfigurationObjectID, ChangeTime, "
                                "Processed) VALUES (?1, ?2, ?3, 'f')")
                     .arg(call.schema(QStringLiteral("orviadyndb"))),
                 {support::newObjectId(), target.objectId, support::now()});
    support::auditWrite(call, procedure, call.value(QStringLiteral("pFullName")).toString());
    // Each procedure here reports one affected row, whatever the UPDATE itself reported.
    ProcedureResult result;
    result.affectedRows = 1;
    return result;
}

QVariant converted(const QVariant &value, const char *type)
{
    // The type text is parsed as an Informix type on each call, and convertValue then turns the
    // value into that type.
    return convertValue(value, InformixType::parse(QString::fromLatin1(type)));
}

ProcedureResult modifyBool(const ProcedureCall &call)
{
    const Target target = find(call);
    require(call, target, Bool, QStringLiteral("Bool"));
    const QVariant value = call.value(QStringLiteral("pValue"));
    // Only 0 and 1 are accepted. A null value or, say, 2 raises before any write. 1 is stored as
    // 't' and 0 as 'f'.
    if (value.isNull() || (value.toLongLong() != 0 && value.toLongLong() != 1))
        throw raise(QStringLiteral("A yes or no value must be 0 or 1"));
    store(call, target, QStringLiteral("ValueBool"), value.toLongLong() == 1 ? QStringLiteral("t") : QStringLiteral("f"));
    return finish(call, target, QStringLiteral("csp_ConfigurationModifyBool"));
}

ProcedureResult modifyLong(const ProcedureCall &call)
{
    const Target target = find(call);
    require(call, target, Long, QStringLiteral("Long"));
    store(call, target, QStringLiteral("ValueLong"), call.value(QStringLiteral("pValue")));
    return finish(call, target, QStringLiteral("csp_ConfigurationModifyLong"));
}

ProcedureResult modifyString(const ProcedureCall &call)
{
    const Target target = find(call);
    require(call, target, String, QStringLiteral("String"));
    store(call, target, QStringLiteral("ValueString"), call.value(QStringLiteral("pValue")));
    return finish(call, target, QStringLiteral("csp_ConfigurationModifyString"));
}

ProcedureResult modifyDate(const ProcedureCall &call)
{
    const Target target = find(call);
    require(call, target, Date, QStringLiteral("Date"));
    store(call, target, QStringLiteral("ValueDate"), call.value(QStringLiteral("pValue")));
    return finish(call, target, QStringLiteral("csp_ConfigurationModifyDate"));
}

ProcedureResult modifyFloat(const ProcedureCall &call)
{
    const Target target = find(call);
    require(call, target, Float, QStringLiteral("Float"));
    // Among the typed procedures, only Float converts pValue first; Long, String and Date store it
    // as given.
    store(call, target, QStringLiteral("ValueFloat"), converted(call.value(QStringLiteral("pValue")), "FLOAT"));
    return finish(call, target, QStringLiteral("csp_ConfigurationModifyFloat"));
}

ProcedureResult modifyGuid(const ProcedureCall &call)
{
    const Target target = find(call);
    require(call, target, Guid, QStringLiteral("Guid"));
    // Stored in lower case. Unlike modifyValue, this does not keep a null pValue apart.
    store(call, target, QStringLiteral("ValueGUID"), call.value(QStringLiteral("pValue")).toString().toLower());
    return finish(call, target, QStringLiteral("csp_ConfigurationModifyGuid"));
}

// The value given as text, stored in the column of the value's own type.
ProcedureResult modifyValue(const ProcedureCall &call)
{
    const Target target = find(call);
    const QVariant value = call.value(QStringLiteral("pValue"));
    switch (target.type) {
    case Long:
        store(call, target, QStringLiteral("ValueLong"), converted(value, "INT"));
        break;
    case Float:
        store(call, target, QStringLiteral("ValueFloat"), converted(value, "FLOAT"));
        break;
    case Date:
        // Each branch names the Informix type the value is converted to before it is stored.
        store(call, target, QStringLiteral("ValueDate"), converted(value, "DATETIME YEAR TO SECOND"));
        break;
    case Bool: {
        const QString text = value.toString();
        // The comparison is case-sensitive. Only "1", "t" and "true" mean yes, so "True" or "yes"
        // mean no. A null value stays null.
        const bool yes = text == u"1" || text == u"t" || text == u"true";
        store(call, target, QStringLiteral("ValueBool"), value.isNull() ? QVariant() : QVariant(yes ? "t" : "f"));
        break;
    }
    case Guid:
        store(call, target, QStringLiteral("ValueGUID"), value.isNull() ? QVariant() : QVariant(value.toString().toLower()));
        break;
    // Type codes other than the five handled above, String included, store pValue unconverted in
    // ValueString.
    default:
        store(call, target, QStringLiteral("ValueString"), value);
        break;
    }
    return finish(call, target, QStringLiteral("csp_ConfigurationModifyValue"));
}

} // namespace

// Each name matches the procedure name that its function passes to finish, so the audit records
// the procedure that was called.
void addConfigurationProcedures(Procedures &procedures)
{
    procedures.add(QStringLiteral("csp_ConfigurationModifyBool"), modifyBool);
    procedures.add(QStringLiteral("csp_ConfigurationModifyLong"), modifyLong);
    procedures.add(QStringLiteral("csp_ConfigurationModifyString"), modifyString);
    procedures.add(QStringLiteral("csp_ConfigurationModifyDate"), modifyDate);
    procedures.add(QStringLiteral("csp_ConfigurationModifyFloat"), modifyFloat);
    procedures.add(QStringLiteral("csp_ConfigurationModifyGuid"), modifyGuid);
    procedures.add(QStringLiteral("csp_ConfigurationModifyValue"), modifyValue);
}

} // namespace demo
