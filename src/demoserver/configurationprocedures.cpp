/*
 * Registers stored procedures that change one value of tbl_Configuration in the schema that
 * call.schema gives for "orviadirdb". Each one finds the value by pFullName among leaf rows and
 * uses its Type code to pick the Value column, then writes the converted pValue there. It then
 * inserts an unprocessed row into tbl_ConfigurationChange of the "orviadyndb" schema, writes an
 * audit entry and reports one affected row. The typed procedures refuse a value of another type,
 * csp_ConfigurationModifyValue converts by the stored type, and csp_ConfigurationNotify only
 * inserts the change row.
 */
#include "demoserver/configurationprocedures.h"

#include "demoserver/informixtype.h"
#include "demoserver/proceduresupport.h"
#include "demoserver/valueconversion.h"

namespace demo {

namespace {

// The type codes of tbl_Configuration.Type.
enum TypeCode { Long = 3, Float = 5, Date = 7, String = 8, Bool = 11, Guid = 88 };

// The row found and its Type code; 0 until read.
struct Target {
    QString objectId;
    int type = 0;
};

QString configurationTable(const ProcedureCall &call)
{
    return call.schema(QStringLiteral("orviadirdb")) + QStringLiteral(".tbl_Configuration");
}

// Throws when no leaf row (HasChildNodes = 0) has the full name. A null Type reads as 0, which
// matches no code, so the typed procedures refuse it and csp_ConfigurationModifyValue stores the
// value as text.
Target find(const ProcedureCall &call)
{
    const QString fullName = call.value(QStringLiteral("pFullName")).toString();
    const QVariant id = support::scalar(call, QStringLiteral("SELECT ObjectID FROM %1 WHERE FullName = ?1 AND "
                                                             "HasChildNodes = 0").arg(configurationTable(call)),
                                        {fullName});
    if (id.isNull())
        throw raise(QStringLiteral("No configuration value is named ") + fullName);
    const QVariant type = support::scalar(call, QStringLiteral("SELECT Type FROM %1 WHERE ObjectID = ?1")
                                                    .arg(configurationTable(call)),
                                          {id});
    return {id.toString(), type.toInt()};
}

// The column name is written into the SQL text; here it only ever comes from fixed names.
void store(const ProcedureCall &call, const Target &target, const QString &column, const QVariant &value)
{
    support::run(call, QStringLiteral("UPDATE %1 SET %2 = ?1 WHERE ObjectID = ?2").arg(configurationTable(call), column),
                 {value, target.objectId});
}

// csp_ConfigurationNotify: tells the server's processes that a value changed.
void notify(const ProcedureCall &call, const QVariant &objectId)
{
    // Each change row gets a new ObjectID and the current time.
    support::run(call,
                 QStringLiteral("INSERT INTO %1.tbl_ConfigurationChange (ObjectID, ConfigurationObjectID, ChangeTime, "
                                "Processed) VALUES (?1, ?2, ?3, 'f')")
                     .arg(call.schema(QStringLiteral("orviadyndb"))),
                 {support::newObjectId(), objectId, support::now()});
}

// As every one of them ends: the change noted, then audited.
ProcedureResult finish(const ProcedureCall &call, const Target &target, const QString &procedure)
{
    // The change row first, then the audit entry under the procedure's own name.
    notify(call, target.objectId);
    support::auditWrite(call, procedure, call.value(QStringLiteral("pFullName")).toString());
    ProcedureResult result;
    result.affectedRows = 1;
    return result;
}

QVariant converted(const QVariant &value, const char *type)
{
    return convertValue(value, InformixType::parse(QString::fromLatin1(type)));
}

QVariant yesOrNo(const QVariant &value)
{
    // Null, or any number other than 0 or 1, throws: 2 is refused and 1 becomes "t".
    if (value.isNull() || (value.toLongLong() != 0 && value.toLongLong() != 1))
        throw raise(QStringLiteral("A yes or no value must be 0 or 1"));
    return value.toLongLong() == 1 ? QStringLiteral("t") : QStringLiteral("f");
}

QVariant asIs(const QVariant &value)
{
    return value;
}

QVariant asFloat(const QVariant &value)
{
    return converted(value, "FLOAT");
}

QVariant lowerCase(const QVariant &value)
{
    // Null stays null rather than becoming empty text.
    return value.isNull() ? value : QVariant(value.toString().toLower());
}

// The procedures for one type each: they refuse a value of another type.
struct Typed {
    // The name registered, the Type code a value must have, the word for the error message, the
    // column written and the conversion applied to pValue.
    const char *procedure;
    int code;
    const char *word;
    const char *column;
    QVariant (*prepare)(const QVariant &);
};

// Registered in this order.
constexpr Typed typedProcedures[] = {
    {"csp_ConfigurationModifyBool", Bool, "Bool", "ValueBool", yesOrNo},
    {"csp_ConfigurationModifyLong", Long, "Long", "ValueLong", asIs},
    {"csp_ConfigurationModifyString", String, "String", "ValueString", asIs},
    {"csp_ConfigurationModifyDate", Date, "Date", "ValueDate", asIs},
    {"csp_ConfigurationModifyFloat", Float, "Float", "ValueFloat", asFloat},
    {"csp_ConfigurationModifyGuid", Guid, "Guid", "ValueGUID", lowerCase},
};

// The type is checked before anything is written, so a refused call changes nothing.
ProcedureResult modifyTyped(const ProcedureCall &call, const Typed &typed)
{
    const Target target = find(call);
    if (target.type != typed.code)
        throw raise(call.value(QStringLiteral("pFullName")).toString() + QStringLiteral(" is not a value of type ")
                    + QLatin1StringView(typed.word));
    store(call, target, QString::fromLatin1(typed.column), typed.prepare(call.value(QStringLiteral("pValue"))));
    return finish(call, target, QString::fromLatin1(typed.procedure));
}

// The value given as text, stored in the column of the value's own type.
ProcedureResult modifyValue(const ProcedureCall &call)
{
    // pValue is stored in the column that matches the row's own Type.
    const Target target = find(call);
    const QVariant value = call.value(QStringLiteral("pValue"));
    switch (target.type) {
    case Long:
        store(call, target, QStringLiteral("ValueLong"), converted(value, "INT"));
        break;
    case Float:
        store(call, target, QStringLiteral("ValueFloat"), asFloat(value));
        break;
    case Date:
        store(call, target, QStringLiteral("ValueDate"), converted(value, "DATETIME YEAR TO SECOND"));
        break;
    case Bool: {
        const QString text = value.toString();
        // Only "1", "t" and "true", in exactly that case, count as yes: "TRUE" stores "f". Null
        // stays null.
        const bool yes = text == u"1" || text == u"t" || text == u"true";
        store(call, target, QStringLiteral("ValueBool"), value.isNull() ? QVariant() : QVariant(yes ? "t" : "f"));
        break;
    }
    case Guid:
        store(call, target, QStringLiteral("ValueGUID"), lowerCase(value));
        break;
    // String and any unknown code land in ValueString unchanged.
    default:
        store(call, target, QStringLiteral("ValueString"), value);
        break;
    }
    return finish(call, target, QStringLiteral("csp_ConfigurationModifyValue"));
}

} // namespace

void addConfigurationProcedures(Procedures &procedures)
{
    for (const Typed &typed : typedProcedures) {
        procedures.add(QString::fromLatin1(typed.procedure),
                       [&typed](const ProcedureCall &call) { return modifyTyped(call, typed); });
    }
    procedures.add(QStringLiteral("csp_ConfigurationModifyValue"), modifyValue);
    // Takes the ObjectID directly; there is no lookup, no audit entry and no affected-row count.
    procedures.add(QStringLiteral("csp_ConfigurationNotify"), [](const ProcedureCall &call) {
        notify(call, call.value(QStringLiteral("pObjectID")));
        return ProcedureResult{};
    });
}

} // namespace demo
