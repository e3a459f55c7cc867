#pragma once

#include "platform/db/driver.h"
#include "demoserver/procedures.h"
#include "demoserver/splheader.h"
#include "demoserver/splinterpreter.h"
#include "demoserver/translator.h"

#include <memory>

namespace demo {

class SessionHandle;

// Runs an EXECUTE PROCEDURE / EXECUTE FUNCTION call as the server does: the
// routine must be in the catalogue of its database, the arguments are bound
// to its header by name or position and converted to the parameters' types,
// missing ones take their DEFAULT; then its body runs as one unit (all its
// changes or none). A body in C++ runs when there is one; otherwise the
// source itself is carried out, if the interpreter knows all it uses.
class ProcedureRunner final {
public:
    ProcedureRunner(std::shared_ptr<SessionHandle> session, const Translator &translator,
                    const Procedures &procedures);

    // Throws db::Error.
    std::unique_ptr<db::Cursor> run(const Translation &call);

private:
    struct Invocation {
        SplHeader header;
        ProcedureResult result;
    };

    // Runs a routine of `database` with arguments already evaluated.
    Invocation invoke(const QString &database, const QString &routine, const std::vector<RoutineArgument> &given);
    std::vector<QVariant> evaluate(const QStringList &expressions, const QStringList &schemas) const;
    std::vector<ProcedureArgument> bind(const std::vector<RoutineArgument> &given, const SplHeader &header,
                                        const QString &routine) const;
    ProcedureResult runBody(const ProcedureBody &body, const ProcedureCall &call) const;

    std::shared_ptr<SessionHandle> session_;
    const Translator &translator_;
    const Procedures &procedures_;
    int depth_ = 0; // routines calling routines
};

} // namespace demo
