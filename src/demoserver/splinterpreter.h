#pragma once

#include "demoserver/procedures.h"
#include "demoserver/splheader.h"
#include "demoserver/splprogram.h"

#include <QHash>

#include <functional>
#include <optional>

namespace demo {

class SessionHandle;
class Translator;

// A call of another routine from inside a routine: its name and the values
// of its arguments, by position or by name.
struct RoutineArgument {
    QString name; // empty for a positional argument
    QVariant value;
};
using RoutineCaller = std::function<ProcedureResult(const QString &routine, std::vector<RoutineArgument>)>;

// Carries out an SPL program on the session's handle. Parameters and
// variables go into every statement as bound values, never as text; each
// expression and statement is translated as a user's statement would be.
// RAISE EXCEPTION and every refusal of a statement come out as db::Error.
class SplInterpreter final {
public:
    SplInterpreter(SessionHandle &session, const Translator &translator, RoutineCaller caller);

    // `header` gives the parameters' types, which values assigned to them take.
    ProcedureResult run(const SplProgram &program, const ProcedureCall &call, const SplHeader &header);

private:
    struct Variable {
        QVariant value;
        QString type; // empty: taken as it comes
    };
    struct Return {};

    void block(const std::vector<SplStatement> &statements);
    void statement(const SplStatement &statement);
    void assign(const QString &name, const QVariant &value);
    QVariant evaluate(const SplTokens &expression);
    bool holds(const SplTokens &condition);
    // Runs a statement; the first row's values when it gives one.
    std::optional<std::vector<QVariant>> execute(const QString &sql, int columns);
    QString bindable(const SplTokens &tokens);
    ProcedureResult call(const SplStatement &statement);

    SessionHandle &session_;
    const Translator &translator_;
    RoutineCaller caller_;
    QHash<QString, Variable> variables_;
    QVariantList bound_;
    qint64 changed_ = 0;
    ProcedureResult result_;
};

} // namespace demo
