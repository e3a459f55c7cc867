/*
 * Times the sqlite3 command-line shell as the common reference. A timer gives one run's wall-clock
 * seconds, and the growth of the finished children's getrusage totals gives its processor seconds.
 */
#include "sqliteshell.h"

#include <QElapsedTimer>
#include <QProcess>

#include <sys/resource.h>

double processorSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    // User and system time added, whole seconds and microseconds summed separately: 1 s 600000 us
    // user with 0 s 500000 us system gives 1 + 1.1 = 2.1.
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

RunTime runSqliteCsv(const QString &database, const QString &statement, const QString &output)
{
    QProcess shell;
    shell.setStandardOutputFile(output.isEmpty() ? QProcess::nullDevice() : output);
    const double processor = processorSeconds(RUSAGE_CHILDREN);
    QElapsedTimer timer;
    timer.start();
    shell.start(QStringLiteral("sqlite3"), {QStringLiteral("-csv"), database, statement});
    if (!shell.waitForFinished(-1) || shell.exitCode() != 0)
        qFatal("sqlite3 failed: %s", qPrintable(shell.errorString()));
    return {timer.nsecsElapsed() / 1e9, processorSeconds(RUSAGE_CHILDREN) - processor};
}
