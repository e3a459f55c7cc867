#pragma once

#include <QString>
#include <QStringList>

namespace browser {

// What the main window's status bar tells about the rows on screen.
struct StatusFacts {
    QString database;     // as the Database menu names it
    QString table;        // empty while no table is shown
    bool views = true;    // the table list holds views
    int rows = 0;         // data rows in the grid
    bool firstHundredOnly = true;
    QString where;        // the clauses in force, trimmed; empty when none
    bool whereSticky = false;
    QString orderBy;
    bool orderBySticky = false;
    QString objectId;     // set: the rows are limited to this one object
    bool refused = false; // the server refused the statement
    qint64 loadMilliseconds = -1; // -1: nothing loaded yet
};

// The status bar's fields, left to right: database, table, rows, clauses,
// load time. Every text is translated.
QStringList statusTexts(const StatusFacts &facts);

} // namespace browser
