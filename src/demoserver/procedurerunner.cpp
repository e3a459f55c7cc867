#include "demoserver/procedurerunner.h"

#include "demoserver/informixerror.h"
#include "demoserver/informixtype.h"
#include "demoserver/rowscursor.h"
#include "demoserver/sessionhandle.h"
#include "demoserver/sqliteerror.h"
#include "demoserver/sqlitestatement.h"
#include "demoserver/sqlitevalue.h"
#include "demoserver/userstatement.h"
#include "demoserver/valueconversion.h"

#include <sqlite3.h>

#include <cmath>
#include <optional>

namespace demo {

namespace {

// A DECIMAL(p,s) or MONEY(p,s) parameter keeps s places and refuses a value
// with more than p - s places before the point, as the server does.
QVariant fitDecimal(const QVariant &value, const InformixType &type)
{
    const bool decimal = type.base() == InformixType::Base::Decimal || type.base() == InformixType::Base::Money;
    if (!decimal || value.isNull() || type.precision() <= 0 || type.scale() < 0)
        return value;
    const double factor = std::pow(10.0, type.scale());
    const double rounded = std::round(value.toDouble() * factor) / factor;
    if (std::abs(rounded) >= std::pow(10.0, type.precision() - type.scale()))
        throw informixError(-1226);
    return rounded;
}

} // namespace

ProcedureRunner::ProcedureRunner(std::shared_ptr<SessionHandle> session, const Translator &translator,
                                 const Procedures &procedures)
    : session_(std::move(session)), translator_(translator), procedures_(procedures)
{
}

std::unique_ptr<db::Cursor> ProcedureRunner::run(const Translation &call)
{
    const QString database = call.procedureDatabase.isEmpty() ? translator_.currentDatabase()
                                                              : call.procedureDatabase;
    if (database.isEmpty())
        throw informixError(-349);
    const QString schema = database == translator_.currentDatabase() ? QStringLiteral("main") : database;
    const QString routine = call.procedure.toLower();

    QString source;
    {
        SqliteStatement find(session_->get(), QStringLiteral("SELECT procid FROM %1.sysprocedures "
                                                             "WHERE procname = ?1").arg(schema));
        find.bind(1, routine);
        if (!find.step())
            throw informixError(-674, routine);
        SqliteStatement pieces(session_->get(), QStringLiteral("SELECT data FROM %1.sysprocbody WHERE procid = ?1 "
                                                               "AND datakey = 'T' ORDER BY seqno").arg(schema));
        pieces.bind(1, find.integer(0));
        while (pieces.step())
            source += pieces.text(0);
    }
    // A routine the demo cannot carry out is missing, as far as a caller can
    // tell: it must never report success having done nothing.
    const ProcedureBody *body = procedures_.find(routine);
    if (!body)
        throw informixError(-674, routine);
    const SplHeader header = SplHeader::parse(source).value_or(SplHeader{routine, false, {}, {}});
    std::vector<ProcedureArgument> arguments = bind(call, header, routine);
    ProcedureResult result = runBody(*body, ProcedureCall(session_->get(), database, translator_.currentDatabase(),
                                                          std::move(arguments)));

    std::vector<ProcedureResult::Column> declared = result.columns;
    if (declared.empty()) {
        for (const SplHeader::Value &value : header.returns)
            declared.push_back({value.name, value.type});
    }
    const size_t width = result.rows.empty() ? declared.size() : std::max(declared.size(), result.rows[0].size());
    std::vector<db::Column> columns;
    std::vector<InformixType::Storage> storage;
    for (size_t i = 0; i < width && !(result.rows.empty() && declared.empty()); ++i) {
        const InformixType type = InformixType::parse(i < declared.size() ? declared[i].type : QString());
        const QString name = i < declared.size() ? declared[i].name : QString();
        columns.push_back({name.isEmpty() ? QStringLiteral("(expression)") : name, type.adoType(), type.definedSize()});
        storage.push_back(type.storage());
        for (std::vector<QVariant> &row : result.rows) {
            if (i < row.size() && type.known())
                row[i] = convertValue(row[i], type);
        }
    }
    return std::make_unique<RowsCursor>(std::move(columns), std::move(storage), std::move(result.rows),
                                        result.affectedRows);
}

std::vector<QVariant> ProcedureRunner::evaluate(const QStringList &expressions, const QStringList &schemas) const
{
    std::vector<QVariant> values;
    if (expressions.isEmpty())
        return values;
    sqlite3_stmt *statement = prepareUserStatement(*session_, QStringLiteral("SELECT ") + expressions.join(u", "),
                                                   schemas, !translator_.currentDatabase().isEmpty());
    const OwnedStatement owned(statement);
    const int code = sqlite3_step(statement);
    if (code != SQLITE_ROW) {
        if (code == SQLITE_INTERRUPT)
            throw session_->interruption();
        throw sqliteError(session_->get(), code, false);
    }
    for (int i = 0; i < expressions.size(); ++i)
        values.push_back(sqlitevalue::fromColumn(statement, i));
    return values;
}

std::vector<ProcedureArgument> ProcedureRunner::bind(const Translation &call, const SplHeader &header,
                                                     const QString &routine) const
{
    const std::vector<SplHeader::Parameter> &parameters = header.parameters;
    if (call.arguments.size() > parameters.size())
        throw informixError(-674, routine);

    // Which parameter each argument goes to: named ones by name, the others in order.
    std::vector<int> given(parameters.size(), -1);
    for (size_t i = 0; i < call.arguments.size(); ++i) {
        size_t target = i;
        if (!call.arguments[i].name.isEmpty()) {
            target = parameters.size();
            for (size_t p = 0; p < parameters.size(); ++p) {
                if (parameters[p].name.compare(call.arguments[i].name, Qt::CaseInsensitive) == 0)
                    target = p;
            }
        }
        if (target >= parameters.size() || given[target] >= 0)
            throw informixError(-674, routine);
        given[target] = int(i);
    }

    QStringList expressions;
    for (size_t p = 0; p < parameters.size(); ++p) {
        if (given[p] >= 0) {
            expressions << call.arguments[size_t(given[p])].expression;
        } else if (parameters[p].defaultValue) {
            expressions << translator_.translate(QStringLiteral("SELECT ") + *parameters[p].defaultValue)
                               .sql.mid(7);
        } else {
            throw informixError(-674, routine);
        }
    }
    const std::vector<QVariant> values = evaluate(expressions, call.schemas);

    std::vector<ProcedureArgument> arguments;
    for (size_t p = 0; p < parameters.size(); ++p) {
        const InformixType type = InformixType::parse(parameters[p].type);
        // A value too long for its parameter is refused rather than cut short.
        arguments.push_back(
            {parameters[p].name, type.known() ? fitDecimal(convertValue(values[p], type, false), type) : values[p]});
    }
    return arguments;
}

ProcedureResult ProcedureRunner::runBody(const ProcedureBody &body, const ProcedureCall &call) const
{
    sqlite3 *handle = call.handle();
    SqliteStatement::execute(handle, QStringLiteral("SAVEPOINT procedure_call"));
    try {
        ProcedureResult result = body(call);
        SqliteStatement::execute(handle, QStringLiteral("RELEASE procedure_call"));
        return result;
    } catch (...) {
        SqliteStatement::execute(handle, QStringLiteral("ROLLBACK TO procedure_call; RELEASE procedure_call"));
        if (session_->interrupted())
            throw session_->interruption();
        throw;
    }
}

} // namespace demo
