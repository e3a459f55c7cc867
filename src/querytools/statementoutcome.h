#pragma once

#include <QString>
#include <QtGlobal>

// What the query window does with a statement before and after it runs.
namespace querytools {

// Statements shorter than this, blanks included, are not run.
inline constexpr int minimumStatementLength = 5;

// An UPDATE runs for its affected-row count only. The test takes the first
// seven characters, blank included, so "update\t" runs for rows.
bool isUpdateStatement(const QString &commandText);

// What came back: no record set (the UPDATE path), an open one (rows, perhaps
// none) or a closed one (a statement without rows).
enum class ResultState { None, Open, Closed };

enum class Outcome {
    AffectedOnUpdate,  // "Records affected on update=" and the count
    AffectedWithoutRows, // "Records affected=" and the count
    FillGrid,          // the rows stay in the grid and the statement enters the history
};

Outcome decideOutcome(qint64 affectedRows, ResultState state);
// The message of an outcome; empty for FillGrid.
QString outcomeMessage(Outcome outcome, qint64 affectedRows);

} // namespace querytools
