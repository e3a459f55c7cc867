#include "procedureheader.h"

#include <QStringList>

namespace {

QString stripLeadingBreaks(QString text)
{
    while (!text.isEmpty() && (text.front() == QLatin1Char('\t') || text.front() == QLatin1Char('\r')
                               || text.front() == QLatin1Char('\n')))
        text.remove(0, 1);
    return text;
}

} // namespace

QString parameterText(const QString &source)
{
    qsizetype start = source.indexOf(QLatin1String("CREATE PROCEDURE "), 0, Qt::CaseInsensitive);
    if (start < 0)
        start = source.indexOf(QLatin1String("CREATE FUNCTION "), 0, Qt::CaseInsensitive);
    const qsizetype open = start < 0 ? -1 : source.indexOf(QLatin1Char('('), start);
    if (open < 0)
        return {};
    qsizetype position = open + 1;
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
    const QString raw = parameterText(source);
    if (raw.isNull()) {
        *error = QStringLiteral("no header");
        return parameters;
    }
    const QString text = stripLeadingBreaks(raw).trimmed();
    if (text.isEmpty())
        return parameters;
    for (const QString &part : text.split(QLatin1Char(','))) {
        const QString piece = stripLeadingBreaks(part);
        const QStringList words = piece.split(QLatin1Char(' '));
        if (words.size() < 2) {
            *error = QStringLiteral("Invalid header definition for stored proc: ") + piece;
            return parameters;
        }
        HeaderParameter parameter{words[0], words[1], {}, !piece.contains(QLatin1String(" DEFAULT "), Qt::CaseInsensitive)};
        if (const qsizetype bracket = parameter.type.indexOf(QLatin1Char('(')); bracket >= 0) {
            parameter.length = parameter.type.mid(bracket + 1).section(QLatin1Char(')'), 0, 0);
            parameter.type = parameter.type.left(bracket);
        }
        parameters << parameter;
    }
    return parameters;
}
