#pragma once

#include <QString>
#include <QStringList>

namespace browser {

// The menu options and clause boxes of the main window that shape the data query.
struct DataQueryOptions {
    bool showAllRows = false;      // otherwise only the first 100 rows
    bool lockAliasColumn = true;   // pins "Alias" and "Component" at the left
    bool lockUniqueColumn = true;  // pins "objectid" at the left
    bool whereTabVisible = false;  // a hidden tab's text is not used
    QString whereText;
    bool orderByTabVisible = false;
    QString orderByText;
    // Set: only the row with this objectid, whatever the clause boxes say (a
    // jump to a row the user's clauses or the row limit would hide).
    QString objectIdFilter;
};

struct DataQuery {
    QString statement;
    int lockedColumnCount = 0; // columns to freeze at the left of the data grid
};

// The SELECT that fills the data grid. `columns` are the table's column names in
// the order of the column list (sorted by name by its query).
DataQuery buildDataQuery(const QString &table, const QStringList &columns,
                         const DataQueryOptions &options);

// A clause as typed in a clause box, without surrounding blanks and line breaks.
QString trimmedClause(const QString &text);

} // namespace browser
