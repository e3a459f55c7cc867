/*
 * Finds the parameter text of a procedure or function header by counting parentheses, and turns
 * the querytools parser's result into this test's HeaderParameter records, keeping the parser's
 * message.
 */
#include "procedureheader.h"

#include "querytools/procedureheader.h"

QString parameterText(const QString &source)
{
    qsizetype start = source.indexOf(QLatin1String("CREATE PROCEDURE "), 0, Qt::CaseInsensitive);
    // CREATE FUNCTION is searched only when no CREATE PROCEDURE appears anywhere in the source.
    if (start < 0)
        start = source.indexOf(QLatin1String("CREATE FUNCTION "), 0, Qt::CaseInsensitive);
    const qsizetype open = start < 0 ? -1 : source.indexOf(QLatin1Char('('), start);
    if (open < 0)
        return {};
    qsizetype position = open + 1;
    // Depth starts at 1 for the opening parenthesis, so in "(a int, b varchar(10))" the inner pair
    // rises and falls and the loop stops on the last ")"; with no match, position reaches the end
    // and the rest of the source is returned.
    for (int depth = 1; position < source.size(); ++position) {
        depth += source[position] == QLatin1Char('(') ? 1 : source[position] == QLatin1Char(')') ? -1 : 0;
        if (depth == 0)
            break;
    }
    return source.mid(open + 1, position - open - 1);
}

QList<HeaderParameter> readHeader(const QString &source, QString *error)
{
    QList<HeaderParameter> parameters;
    const querytools::ProcedureHeader header = querytools::parseProcedureHeader(source);
    if (!header.found) {
        *error = QStringLiteral("no header");
        return parameters;
    }
    // A message for an unreadable parameter is set, but the readable parameters are still
    // returned; error must not be null.
    if (!header.invalidParameterText.isEmpty())
        *error = querytools::invalidHeaderMessage(header.invalidParameterText);
    for (const querytools::ProcedureParameter &parameter : header.parameters)
        parameters << HeaderParameter{parameter.name, parameter.type, parameter.length, parameter.required};
    return parameters;
}
