/*
 * Reads the parameter list of a CREATE PROCEDURE or CREATE FUNCTION header. It finds the header,
 * takes the text up to the parenthesis that closes the first one, splits it into parameters at
 * top-level commas and each parameter into words at top-level blanks. The first word is the name
 * and the second the type, with an optional length in parentheses; a DEFAULT among the later words
 * makes the parameter optional.
 */
#include "querytools/procedureheader.h"

#include <QStringList>

namespace querytools {

namespace {

// Tab, CR and LF only; the space is added in isBlank, so leading spaces survive
// withoutLeadingLineSpace and sourcePiece.
bool isLineSpace(QChar c)
{
    return c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || isLineSpace(c);
}

QString withoutLeadingLineSpace(const QString &text)
{
    qsizetype start = 0;
    while (start < text.size() && isLineSpace(text.at(start)))
        ++start;
    return text.mid(start);
}

// Splits at every character `isSeparator` accepts that stands outside
// parentheses; runs of separators give no empty pieces unless `keepEmpty`.
template <typename Predicate>
QStringList splitOutsideParentheses(const QString &text, Predicate isSeparator, bool keepEmpty)
{
    QStringList pieces;
    QString piece;
    int depth = 0;
    // Depth is updated before the separator test, and a ')' with no open '(' leaves it at zero, so
    // an unbalanced close does not hide later separators.
    for (const QChar c : text) {
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')') && depth > 0)
            --depth;
        if (depth == 0 && isSeparator(c)) {
            if (keepEmpty || !piece.isEmpty())
                pieces.append(piece);
            piece.clear();
            continue;
        }
        piece += c;
    }
    if (keepEmpty || !piece.isEmpty())
        pieces.append(piece);
    return pieces;
}

qsizetype headerStart(const QString &source)
{
    // CREATE PROCEDURE wins wherever it stands; CREATE FUNCTION is searched only when it is
    // absent.
    const qsizetype procedure = source.indexOf(QLatin1StringView("CREATE PROCEDURE "), 0, Qt::CaseInsensitive);
    if (procedure >= 0)
        return procedure;
    return source.indexOf(QLatin1StringView("CREATE FUNCTION "), 0, Qt::CaseInsensitive);
}

} // namespace

ProcedureHeader parseProcedureHeader(const QString &source)
{
    ProcedureHeader header;
    const qsizetype start = headerStart(source);
    if (start < 0)
        return header;
    const qsizetype open = source.indexOf(QLatin1Char('('), start);
    if (open < 0)
        return header;
    header.found = true;

    // Counts nesting from the first '(' to its partner; without one, close ends at the text's end
    // and the rest of the source becomes parameter text.
    int depth = 1;
    qsizetype close = open + 1;
    for (; close < source.size(); ++close) {
        if (source.at(close) == QLatin1Char('('))
            ++depth;
        else if (source.at(close) == QLatin1Char(')') && --depth == 0)
            break;
    }
    const QString parameterText = withoutLeadingLineSpace(source.mid(open + 1, close - open - 1)).trimmed();
    if (parameterText.isEmpty())
        return header;

    // Empty pieces are kept so that a doubled or trailing comma yields a piece with no words,
    // which marks the header invalid.
    const QStringList pieces = splitOutsideParentheses(
        parameterText, [](QChar c) { return c == QLatin1Char(','); }, true);
    for (const QString &piece : pieces) {
        const QStringList words = splitOutsideParentheses(piece, isBlank, false);
        if (words.size() < 2) {
            header.invalidParameterText = parameterText;
            return header;
        }
        ProcedureParameter parameter;
        parameter.name = words.at(0);
        const QString &type = words.at(1);
        // For "DECIMAL(10, 2)" the type is "DECIMAL" and the length "10, 2"; with no ')' after the
        // '(' the length stays empty.
        const qsizetype parenthesis = type.indexOf(QLatin1Char('('));
        if (parenthesis >= 0) {
            parameter.type = type.left(parenthesis);
            const qsizetype end = type.indexOf(QLatin1Char(')'), parenthesis);
            if (end >= 0)
                parameter.length = type.mid(parenthesis + 1, end - parenthesis - 1);
        } else {
            parameter.type = type;
        }
        for (qsizetype i = 2; i < words.size(); ++i) {
            if (words.at(i).compare(QLatin1StringView("DEFAULT"), Qt::CaseInsensitive) == 0)
                parameter.required = false;
        }
        header.parameters.push_back(parameter);
    }
    return header;
}

QString invalidHeaderMessage(const QString &parameterText)
{
    return QStringLiteral("Invalid header definition for stored proc:\r\n") + parameterText;
}

QString sourcePiece(const QString &data)
{
    return withoutLeadingLineSpace(data);
}

} // namespace querytools
