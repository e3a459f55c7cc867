/*
 * Reads resident and peak resident memory from the VmRSS and VmHWM lines of /proc/self/status,
 * converting the kB figure to bytes; -1 means the file or the line was not found. Writing 5 to
 * /proc/self/clear_refs resets the peak.
 */
#include "peakmemory.h"

#include <QFile>

namespace peakmemory {

namespace {

qint64 statusValue(const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

} // namespace

qint64 resident()
{
    return statusValue("VmRSS");
}

qint64 peak()
{
    return statusValue("VmHWM");
}

bool resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

} // namespace peakmemory
