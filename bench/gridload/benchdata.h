#pragma once

#include <QString>

// The data set of the grid-load benchmark: a SQLite file with one table `t` of
// a million rows and seven columns (an identifier, text of several widths, an
// integer, a date-time and a long text that is mostly NULL), made once and
// reused while it is complete. Returns false with a reason when it cannot be made.
bool ensureBenchData(const QString &path, qint64 rows, QString *error);
