/*
 * Runs a parsed SPL program statement by statement on the session's SQLite handle. Variables live
 * in one hash keyed by lower-case name. Every expression, condition and SQL statement goes first
 * through bindable, which turns the tokens into text with "(?N)" placeholders and fills bound_,
 * and then through execute, which translates the text, binds bound_ and steps once. RETURN unwinds
 * to run by throwing Return, with any row already put in result_. changed_ keeps the row count of
 * the last execute for DBINFO('sqlca.sqlerrd2').
 */
#include "demoserver/splinterpreter.h"

#include "demoserver/informixerror.h"
#include "demoserver/informixtype.h"
#include "demoserver/proceduresupport.h"
#include "demoserver/sessionhandle.h"
#include "demoserver/sqliteerror.h"
#include "demoserver/sqlitestatement.h"
#include "demoserver/sqlitevalue.h"
#include "demoserver/translator.h"
#include "demoserver/userstatement.h"
#include "demoserver/valueconversion.h"

#include <QCryptographicHash>
#include <QDateTime>

#include <sqlite3.h>

namespace demo {

namespace {

// Null is false. Text is true for "t" or "true", in any case and with blanks around it, or for a
// non-zero number, so " TRUE " and "0.5" are true while "f" and "yes" are false. Other values are
// true when they are non-zero as numbers.
bool truth(const QVariant &value)
{
    if (value.isNull())
        return false;
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed().toLower();
        return text == u"t" || text == u"true" || text.toDouble() != 0;
    }
    return value.toDouble() != 0;
}

// The index of the ")" that closes the "(" at `open`.
size_t closing(const SplTokens &tokens, size_t open)
{
    // Depth rises at each "(" and falls at each ")", so from the first "(" of "f ( a ( b ) )" it
    // gives the index of the last token. Without a match the tokens are refused with -201.
    int depth = 0;
    for (size_t i = open; i < tokens.size(); ++i) {
        depth += tokens[i].isSymbol(QLatin1StringView("(")) ? 1 : tokens[i].isSymbol(QLatin1StringView(")")) ? -1 : 0;
        if (depth == 0)
            return i;
    }
    throw informixError(-201);
}

// CURRENT YEAR TO SECOND ± n UNITS unit, from `from`: the moment, or nothing
// when the tokens are not of that form. `operand` gives the value of n's token.
template <class Operand>
std::optional<QString> movedNow(const SplTokens &tokens, size_t from, Operand operand)
{
    const auto word = [&](size_t at, const char *text) {
        return at < tokens.size() && tokens[at].isWord(QLatin1StringView(text));
    };
    if (!(word(from, "CURRENT") && word(from + 1, "YEAR") && word(from + 2, "TO") && word(from + 3, "SECOND")
          && from + 7 < tokens.size() && word(from + 6, "UNITS")))
        return std::nullopt;
    const bool minus = tokens[from + 4].isSymbol(QLatin1StringView("-"));
    if (!minus && !tokens[from + 4].isSymbol(QLatin1StringView("+")))
        return std::nullopt;
    const QVariant count = operand(tokens[from + 5]);
    bool ok = false;
    // The count is read through operand, so a variable works as well as a literal. A count that is
    // not an integer raises -1213. For "- 3 UNITS DAY", n is -3.
    const qint64 n = count.toLongLong(&ok) * (minus ? -1 : 1);
    if (!ok)
        throw informixError(-1213);
    // The result is the current local time, shifted by n units. Hours and minutes become seconds,
    // so 2 HOUR adds 7200. An unknown unit is refused with -201.
    QDateTime moment = QDateTime::currentDateTime();
    const QString unit = tokens[from + 7].text.toUpper();
    if (unit == u"YEAR")
        moment = moment.addYears(int(n));
    else if (unit == u"MONTH")
        moment = moment.addMonths(int(n));
    else if (unit == u"DAY")
        moment = moment.addDays(n);
    else if (unit == u"HOUR")
        moment = moment.addSecs(n * 3600);
    else if (unit == u"MINUTE")
        moment = moment.addSecs(n * 60);
    else if (unit == u"SECOND")
        moment = moment.addSecs(n);
    else
        throw informixError(-201);
    return moment.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

} // namespace

SplInterpreter::SplInterpreter(SessionHandle &session, const Translator &translator, RoutineCaller caller)
    : session_(session), translator_(translator), caller_(std::move(caller))
{
}

ProcedureResult SplInterpreter::run(const SplProgram &program, const ProcedureCall &call, const SplHeader &header)
{
    // Arguments go in first, with no type. The loop over the parameters then sets the types, and
    // operator[] makes a null variable for any parameter the call did not pass.
    for (const ProcedureArgument &argument : call.arguments())
        variables_.insert(argument.name.toLower(), {argument.value, {}});
    for (const SplHeader::Parameter &parameter : header.parameters)
        variables_[parameter.name.toLower()].type = parameter.type;
    // A RETURN at any depth ends up here. A program that runs off its end gives whatever rows
    // result_ holds, possibly none.
    try {
        block(program.statements);
    } catch (const Return &) {
    }
    return std::move(result_);
}

void SplInterpreter::block(const std::vector<SplStatement> &statements)
{
    for (const SplStatement &one : statements)
        statement(one);
}

void SplInterpreter::statement(const SplStatement &statement)
{
    using Kind = SplStatement::Kind;
    switch (statement.kind) {
    case Kind::Define:
        // QHash::insert replaces, so defining a name again resets its value to null and gives it
        // the new type.
        for (const QString &name : statement.targets)
            variables_.insert(name.toLower(), {QVariant(), statement.type});
        return;
    case Kind::Let: {
        // A LET with several targets runs only when the parser has turned it into a call.
        if (statement.targets.size() != 1)
            throw informixError(-201);
        assign(statement.targets[0], evaluate(statement.tokens));
        return;
    }
    case Kind::If:
        // The first branch whose condition holds runs. The ELSE branch has an empty condition, so
        // it is taken when reached.
        for (const SplStatement::Branch &branch : statement.branches) {
            if (branch.condition.empty() || holds(branch.condition)) {
                block(branch.block);
                return;
            }
        }
        return;
    case Kind::While:
        while (holds(statement.branches[0].condition))
            block(statement.branches[0].block);
        return;
    case Kind::Raise: {
        const long number = long(evaluate(statement.number).toLongLong());
        const QString message = statement.tokens.empty() ? QString() : evaluate(statement.tokens).toString();
        // Number -746 goes through raise with the message alone. Any other number becomes an error
        // with that number and the message, which is empty when none was given.
        if (number == -746)
            throw raise(message);
        throw informixError(number, message);
    }
    case Kind::Return: {
        // A bare RETURN adds no row but still stops the program.
        std::vector<QVariant> row;
        for (const SplTokens &expression : statement.list)
            row.push_back(evaluate(expression));
        if (!row.empty())
            result_.rows.push_back(std::move(row));
        throw Return();
    }
    case Kind::Call: {
        const ProcedureResult called = call(statement);
        for (qsizetype i = 0; i < statement.targets.size(); ++i) {
            // Values are taken by position from the callee's first row. Targets beyond its values,
            // or all targets when it gave no row, are set to null.
            const bool given = !called.rows.empty() && size_t(i) < called.rows[0].size();
            assign(statement.targets[i], given ? called.rows[0][size_t(i)] : QVariant());
        }
        return;
    }
    case Kind::Sql: {
        // The column count asked for is the number of INTO targets, which is zero for INSERT,
        // UPDATE or DELETE. When no row comes back, the targets keep their values.
        const std::optional<std::vector<QVariant>> row =
            execute(bindable(statement.tokens), int(statement.targets.size()));
        for (qsizetype i = 0; row && i < statement.targets.size(); ++i)
            assign(statement.targets[i], (*row)[size_t(i)]);
        return;
    }
    }
}

void SplInterpreter::assign(const QString &name, const QVariant &value)
{
    const auto found = variables_.find(name.toLower());
    if (found == variables_.end())
        throw informixError(-201);
    const InformixType type = InformixType::parse(found->type);
    // The declared type is parsed on each assignment. When the type is not known, the value is
    // stored as it comes.
    found->value = type.known() ? convertValue(value, type) : value;
}

QVariant SplInterpreter::evaluate(const SplTokens &expression)
{
    // bindable runs before execute and fills bound_ for it. The value is the first column of the
    // single row.
    return execute(QStringLiteral("SELECT ") + bindable(expression), 1).value()[0];
}

bool SplInterpreter::holds(const SplTokens &condition)
{
    return truth(evaluate(condition));
}

// The tokens as a statement with every variable, new identifier and
// DBINFO('sqlca.sqlerrd2') replaced by a bound value.
QString SplInterpreter::bindable(const SplTokens &tokens)
{
    // bound_ holds the placeholders of the latest bindable call only, so its text must reach
    // execute before bindable runs again.
    bound_.clear();
    SplTokens out;
    const auto placeholder = [&](const QVariant &value) {
        bound_.append(value);
        // Placeholders are numbered from 1 in the order they appear, which matches execute's bind
        // index. With two variables, "x + y" becomes "(?1) + (?2)".
        out.push_back({Token::Kind::Symbol, QStringLiteral("(?%1)").arg(bound_.size()), 0});
    };
    const auto operand = [&](const Token &token) {
        return token.kind == Token::Kind::Word ? variables_.value(token.text.toLower()).value : QVariant(token.text);
    };
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token &token = tokens[i];
        if (const std::optional<QString> moment = movedNow(tokens, i, operand)) {
            // The demo's SQL has no date arithmetic; the moment is worked out here.
            placeholder(*moment);
            // Together with the loop's own step, this skips all eight tokens of the CURRENT form.
            i += 7;
            continue;
        }
        const bool called = i + 1 < tokens.size() && tokens[i + 1].isSymbol(QLatin1StringView("("));
        // A word after "." or ":" is part of a qualified name, so it is never taken for a
        // variable.
        const bool qualified = i > 0 && (tokens[i - 1].isSymbol(QLatin1StringView("."))
                                         || tokens[i - 1].isSymbol(QLatin1StringView(":")));
        if (token.kind == Token::Kind::Word && called && token.isWord(QLatin1StringView("fn_NewObjectID"))) {
            i = closing(tokens, i + 1);
            placeholder(support::newObjectId());
        } else if (token.kind == Token::Kind::Word && called && token.isWord(QLatin1StringView("fn_HashCredential"))) {
            // The server keeps secrets hashed; its own function, so it is done here.
            const size_t end = closing(tokens, i + 1);
            // The inner evaluate calls bindable, which clears bound_, so the placeholders made so
            // far are saved here and put back afterwards.
            const QVariantList outer = bound_;
            const QVariant secret = evaluate(SplTokens(tokens.begin() + qsizetype(i) + 2, tokens.begin() + qsizetype(end)));
            bound_ = outer;
            i = end;
            // A null argument stays null. Otherwise the UTF-8 bytes of its text are hashed with
            // SHA-256 and bound as 64 lower-case hex characters.
            placeholder(secret.isNull() ? QVariant()
                                        : QVariant(QString::fromLatin1(QCryptographicHash::hash(
                                              secret.toString().toUtf8(), QCryptographicHash::Sha256).toHex())));
        } else if (token.kind == Token::Kind::Word && called && token.isWord(QLatin1StringView("DBINFO"))) {
            const size_t end = closing(tokens, i + 1);
            // Only DBINFO('sqlca.sqlerrd2'), in any case and with just that one argument, is
            // accepted. It binds changed_ from the statement run before this one.
            if (end != i + 3 || tokens[i + 2].unquoted().compare(u"sqlca.sqlerrd2", Qt::CaseInsensitive) != 0)
                throw informixError(-201);
            i = end;
            placeholder(changed_);
        } else if (token.kind == Token::Kind::Word && !called && !qualified
                   && variables_.contains(token.text.toLower())) {
            // Only a defined variable that is neither called nor qualified is replaced. Other
            // words, such as column names, stay as text.
            placeholder(variables_.value(token.text.toLower()).value);
        } else {
            out.push_back(token);
        }
    }
    return splText(out);
}

std::optional<std::vector<QVariant>> SplInterpreter::execute(const QString &sql, int columns)
{
    const QVariantList values = bound_;
    const Translation translation = translator_.translate(sql);
    // Only statements the translator classes as queries run, and never CREATE, DROP or ALTER. Both
    // kinds of refusal raise -201.
    if (translation.kind != Translation::Kind::Query)
        throw informixError(-201);
    const bool definitions = translation.verb == u"CREATE" || translation.verb == u"DROP" || translation.verb == u"ALTER";
    if (definitions)
        throw informixError(-201);
    sqlite3_stmt *statement = prepareUserStatement(session_, translation.sql, translation.schemas, true);
    const OwnedStatement owned(statement);
    for (int i = 0; i < values.size(); ++i)
        sqlitevalue::bind(statement, i + 1, values[i]);
    const int code = sqlite3_step(statement);
    if (code != SQLITE_ROW && code != SQLITE_DONE) {
        if (code == SQLITE_INTERRUPT)
            throw session_.interruption();
        throw sqliteError(session_.get(), code, false);
    }
    const bool query = sqlite3_stmt_readonly(statement);
    // For a read-only statement, changed_ is 1 when a row came back and 0 otherwise, however many
    // rows match. For any other statement it is SQLite's count of changed rows, such as 3 for an
    // UPDATE of three rows.
    changed_ = query ? (code == SQLITE_ROW ? 1 : 0) : sqlite3_changes64(session_.get());
    if (code != SQLITE_ROW)
        return std::nullopt;
    if (sqlite3_column_count(statement) < columns)
        throw informixError(-201);
    std::vector<QVariant> row;
    for (int i = 0; i < columns; ++i)
        row.push_back(sqlitevalue::fromColumn(statement, i));
    // SELECT … INTO takes one row; more is the server's error, not a choice.
    if (columns > 0 && sqlite3_step(statement) == SQLITE_ROW)
        throw informixError(-284);
    return row;
}

ProcedureResult SplInterpreter::call(const SplStatement &statement)
{
    std::vector<RoutineArgument> arguments;
    for (const SplTokens &argument : statement.list) {
        // A word followed by "=" at the start makes a named argument. Anything else is positional.
        // The arguments are evaluated in order before the callee runs.
        if (argument.size() > 2 && argument[0].kind == Token::Kind::Word && argument[1].isSymbol(QLatin1StringView("=")))
            arguments.push_back({argument[0].text, evaluate(SplTokens(argument.begin() + 2, argument.end()))});
        else
            arguments.push_back({{}, evaluate(argument)});
    }
    return caller_(statement.routine, std::move(arguments));
}

} // namespace demo
