#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

// The data set of the grid-load benchmark: a SQLite file with one table `t` of
// a million rows and seven columns (an identifier, text of several widths, an
// integer, a date-time and a long text that is mostly NULL), made once and
// reused while it is complete. Returns false with a reason when it cannot be made.
bool ensureBenchData(const QString &path, qint64 rows, QString *error);

// The data set a benchmark runs on: `--rows N` rows (a million unless given) in
// <stem>-<rows>.db of the folder KASKEL_BENCH_DIR names (the working folder
// when unset). Ends the program when the data set cannot be made.
struct BenchDataSet {
    qint64 rows = 0;
    QDir folder;
    QString database;
};
BenchDataSet prepareBenchData(const QStringList &arguments, const QString &stem);
