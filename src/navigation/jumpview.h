#pragma once

#include "navigation/tableviewmap.h"

#include <QString>

namespace navigation {

// What the Jump and Back commands need of the main window: its table list,
// its data grid and the Back button. Any step may throw db::Error or
// platform::Error; the command reports it and goes on with its next step.
class JumpView {
public:
    virtual ~JumpView() = default;

    // The table name in the table list's current row.
    virtual QString currentTableName() const = 0;
    // The value of the data grid's first "ObjectID" column (any letter case) in
    // its current row; empty when there is no such column or no current row.
    virtual QString currentObjectId() const = 0;

    virtual TableList tableList() const = 0;
    // Switches the table list between tables and views.
    virtual void showTableList(TableList list) = 0;
    // Selects the first table list row whose name equals the name (any letter
    // case), which shows that table; the list stays put when no row matches.
    virtual void showTable(const QString &name) = 0;
    // Selects the first data grid row whose "ObjectID" value equals the
    // identifier (any letter case), loading it when the rows shown do not
    // hold it; says so when the table has no such row.
    virtual void showRow(const QString &objectId) = 0;

    virtual void setBackEnabled(bool enabled) = 0;
    // Makes the column description refresh on the next column list event.
    virtual void refreshColumnDescription() = 0;

    // Shows a trapped error once, with an OK button.
    virtual void report(const QString &message) = 0;
};

} // namespace navigation
