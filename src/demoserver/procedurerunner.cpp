/*
 * Carries out a stored procedure call on the session's SQLite connection and returns its rows as a
 * cursor. run evaluates the argument expressions. invoke finds the routine's source in
 * sysprocedures and sysprocbody, binds the arguments to its parameters, and runs either a
 * registered native body or the interpreted SPL program. runBody wraps each run in a savepoint so
 * a failed routine's changes are undone. Calls that an interpreted routine makes to other routines
 * come back into invoke, and depth_, shared by these nested calls, stops them past a fixed depth.
 */
#include "demoserver/procedurerunner.h"

#include "demoserver/informixerror.h"
#include "demoserver/informixtype.h"
#include "demoserver/rowscursor.h"
#include "demoserver/sessionhandle.h"
#include "demoserver/sqliteerror.h"
#include "demoserver/sqlitestatement.h"
#include "demoserver/splprogram.h"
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
    // Non-decimal types, null values, and decimals without a precision or without a scale pass
    // through unchanged.
    if (!decimal || value.isNull() || type.precision() <= 0 || type.scale() < 0)
        return value;
    // Example for DECIMAL(5,2): 123.456 becomes 123.46, while 1234.5 reaches 10^3 and raises
    // -1226.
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
    // A database named in the call wins over the session's current one; with neither, error -349
    // is raised before anything runs.
    const QString database = call.procedureDatabase.isEmpty() ? translator_.currentDatabase()
                                                              : call.procedureDatabase;
    if (database.isEmpty())
        throw informixError(-349);
    QStringList expressions;
    for (const Translation::Argument &argument : call.arguments)
        expressions << argument.expression;
    // All argument expressions are evaluated together in one SELECT, so the values line up with
    // call.arguments by index.
    const std::vector<QVariant> values = evaluate(expressions, call.schemas);
    std::vector<RoutineArgument> given;
    for (size_t i = 0; i < values.size(); ++i)
        given.push_back({call.arguments[i].name, values[i]});
    Invocation invocation = invoke(database, call.procedure.toLower(), given);
    const SplHeader &header = invocation.header;
    ProcedureResult &result = invocation.result;

    // Columns the body reports take precedence; otherwise the header's return values name and type
    // the columns.
    std::vector<ProcedureResult::Column> declared = result.columns;
    if (declared.empty()) {
        for (const SplHeader::Value &value : header.returns)
            declared.push_back({value.name, value.type});
    }
    // The first row may hold more values than were declared; the extra columns get an Unknown
    // type, the name "(expression)" and values left unconverted.
    const size_t width = result.rows.empty() ? declared.size() : std::max(declared.size(), result.rows[0].size());
    std::vector<db::Column> columns;
    std::vector<InformixType::Storage> storage;
    for (size_t i = 0; i < width && !(result.rows.empty() && declared.empty()); ++i) {
        const InformixType type = InformixType::parse(i < declared.size() ? declared[i].type : QString());
        const QString name = i < declared.size() ? declared[i].name : QString();
        columns.push_back({name.isEmpty() ? QStringLiteral("(expression)") : name, type.adoType(), type.definedSize()});
        storage.push_back(type.storage());
        // A column's values are converted only when its declared type parses to a known base.
        for (std::vector<QVariant> &row : result.rows) {
            if (i < row.size() && type.known())
                row[i] = convertValue(row[i], type);
        }
    }
    return std::make_unique<RowsCursor>(std::move(columns), std::move(storage), std::move(result.rows),
                                        result.affectedRows);
}

ProcedureRunner::Invocation ProcedureRunner::invoke(const QString &database, const QString &routine,
                                                    const std::vector<RoutineArgument> &given)
{
    // The session's current database is SQLite's main schema; any other database is used by its
    // own name as the schema.
    const QString schema = database == translator_.currentDatabase() ? QStringLiteral("main") : database;
    QString source;
    {
        SqliteStatement find(session_->get(), QStringLiteral("SELECT procid FROM %1.sysprocedures "
                                                             "WHERE procname = ?1").arg(schema));
        find.bind(1, routine);
        // A routine with no sysprocedures row is reported as -674, the error for a routine that
        // cannot be resolved.
        if (!find.step())
            throw informixError(-674, routine);
        // The source is stored in pieces; those with datakey 'T' are joined in seqno order.
        SqliteStatement pieces(session_->get(), QStringLiteral("SELECT data FROM %1.sysprocbody WHERE procid = ?1 "
                                                               "AND datakey = 'T' ORDER BY seqno").arg(schema));
        pieces.bind(1, find.integer(0));
        while (pieces.step())
            source += pieces.text(0);
    }
    // A routine the demo cannot carry out is missing, as far as a caller can
    // tell: it must never report success having done nothing. The interpreter
    // reads the routine's tables as the session's own, so it runs only
    // routines of the session's database.
    const ProcedureBody *body = procedures_.find(routine);
    std::optional<SplProgram> program;
    // A native body registered under the routine's name takes precedence, and the stored source is
    // parsed only when no such body exists.
    if (!body && database == translator_.currentDatabase())
        program = SplProgram::parse(source);
    if (!body && !program)
        throw informixError(-674, routine);
    // Routines that call each other without end are stopped, as the server's
    // stack would stop them.
    constexpr int deepest = 32;
    // With deepest at 32, a call made when 32 are already running fails with -674 instead of going
    // deeper.
    if (depth_ >= deepest)
        throw informixError(-674, routine);

    Invocation invocation;
    // A source whose header cannot be parsed gets a default header built from the routine name
    // alone.
    invocation.header = SplHeader::parse(source).value_or(SplHeader{routine, false, {}, {}});
    std::vector<ProcedureArgument> arguments = bind(given, invocation.header, routine);
    const ProcedureCall call(session_->get(), database, translator_.currentDatabase(), std::move(arguments));
    // depth_ is raised only while the body runs and is lowered on both the normal and the
    // exception path, so a failed nested call does not leave the count raised.
    ++depth_;
    try {
        if (body) {
            invocation.result = runBody(*body, call);
        } else {
            const ProcedureBody interpreted = [&](const ProcedureCall &inner) {
                SplInterpreter interpreter(*session_, translator_,
                                           [&](const QString &callee, std::vector<RoutineArgument> values) {
                                               // Nested calls are resolved in the caller's database
                                               // and go back through invoke, so they share depth_
                                               // and each gets its own savepoint.
                                               return invoke(database, callee.toLower(), values).result;
                                           });
                return interpreter.run(*program, inner, invocation.header);
            };
            invocation.result = runBody(interpreted, call);
        }
    } catch (...) {
        --depth_;
        throw;
    }
    --depth_;
    return invocation;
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
    // The SELECT has no FROM and must yield a row; an interruption is reported as the session's
    // interruption, and any other code goes through sqliteError.
    if (code != SQLITE_ROW) {
        if (code == SQLITE_INTERRUPT)
            throw session_->interruption();
        throw sqliteError(session_->get(), code, false);
    }
    // Values are read by position, one column per expression.
    for (int i = 0; i < expressions.size(); ++i)
        values.push_back(sqlitevalue::fromColumn(statement, i));
    return values;
}

std::vector<ProcedureArgument> ProcedureRunner::bind(const std::vector<RoutineArgument> &given,
                                                     const SplHeader &header, const QString &routine) const
{
    const std::vector<SplHeader::Parameter> &parameters = header.parameters;
    // More arguments than parameters cannot be bound, so -674 is raised as it is for a missing
    // routine.
    if (given.size() > parameters.size())
        throw informixError(-674, routine);

    // Which parameter each argument goes to: named ones by name, the others in order.
    std::vector<int> target(parameters.size(), -1);
    for (size_t i = 0; i < given.size(); ++i) {
        size_t to = i;
        // A named argument goes to the parameter of that name, compared without regard to case; an
        // unnamed one goes to the parameter at its own position.
        if (!given[i].name.isEmpty()) {
            to = parameters.size();
            for (size_t p = 0; p < parameters.size(); ++p) {
                if (parameters[p].name.compare(given[i].name, Qt::CaseInsensitive) == 0)
                    to = p;
            }
        }
        // An unknown name, or two arguments aimed at the same parameter, is refused. Example: for
        // parameters (a, b, c), the arguments 1 and c => 2 fill a and c and leave b to its
        // default.
        if (to >= parameters.size() || target[to] >= 0)
            throw informixError(-674, routine);
        target[to] = int(i);
    }

    QStringList defaults;
    for (size_t p = 0; p < parameters.size(); ++p) {
        if (target[p] >= 0)
            continue;
        // A parameter left without an argument must have a default, or the call fails with -674.
        if (!parameters[p].defaultValue)
            throw informixError(-674, routine);
        // The default is translated as a SELECT so its expression gets the same rewriting as a
        // query; then the first seven characters, the length of "SELECT ", are dropped.
        defaults << translator_.translate(QStringLiteral("SELECT ") + *parameters[p].defaultValue).sql.mid(7);
    }
    // All defaults are evaluated in one SELECT without schemas, in parameter order, and the
    // nextDefault counter below takes them in that same order.
    const std::vector<QVariant> defaultValues = evaluate(defaults, {});

    std::vector<ProcedureArgument> arguments;
    size_t nextDefault = 0;
    for (size_t p = 0; p < parameters.size(); ++p) {
        const QVariant value = target[p] >= 0 ? given[size_t(target[p])].value : defaultValues[nextDefault++];
        const InformixType type = InformixType::parse(parameters[p].type);
        // A value too long for its parameter is refused rather than cut short.
        arguments.push_back({parameters[p].name, type.known() ? fitDecimal(convertValue(value, type, false), type) : value});
    }
    return arguments;
}

ProcedureResult ProcedureRunner::runBody(const ProcedureBody &body, const ProcedureCall &call) const
{
    sqlite3 *handle = call.handle();
    // SQLite savepoints nest, so a routine that calls another opens a second procedure_call
    // savepoint, and RELEASE or ROLLBACK TO act on the most recent one of that name.
    SqliteStatement::execute(handle, QStringLiteral("SAVEPOINT procedure_call"));
    try {
        ProcedureResult result = body(call);
        SqliteStatement::execute(handle, QStringLiteral("RELEASE procedure_call"));
        return result;
    } catch (...) {
        // On any failure the body's changes are undone and the savepoint is removed before the
        // error is passed on.
        SqliteStatement::execute(handle, QStringLiteral("ROLLBACK TO procedure_call; RELEASE procedure_call"));
        // When the session was interrupted, its interruption is thrown in place of whatever the
        // body threw, so callers see the cancellation itself.
        if (session_->interrupted())
            throw session_->interruption();
        throw;
    }
}

} // namespace demo
