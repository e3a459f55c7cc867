/*
 * Decides what the query window does after a statement runs: decideOutcome picks an outcome from
 * the affected-row count and the result state, and outcomeMessage turns it into the text shown.
 */
#include "querytools/statementoutcome.h"

namespace querytools {

bool isUpdateStatement(const QString &commandText)
{
    return commandText.left(7).compare(QLatin1String("UPDATE "), Qt::CaseInsensitive) == 0;
}

Outcome decideOutcome(qint64 affectedRows, ResultState state)
{
    // A count the driver reports wins over rows, whatever the statement.
    if (affectedRows >= 0)
        return Outcome::AffectedOnUpdate;
    // Only a count of -1 or lower gets here; then an open record set fills the grid, and None or
    // Closed gives "Records affected=-1".
    return state == ResultState::Open ? Outcome::FillGrid : Outcome::AffectedWithoutRows;
}

QString outcomeMessage(Outcome outcome, qint64 affectedRows)
{
    switch (outcome) {
    case Outcome::AffectedOnUpdate:
        return QStringLiteral("Records affected on update=") + QString::number(affectedRows);
    case Outcome::AffectedWithoutRows:
        return QStringLiteral("Records affected=") + QString::number(affectedRows);
    case Outcome::FillGrid:
        break;
    }
    return {};
}

} // namespace querytools
