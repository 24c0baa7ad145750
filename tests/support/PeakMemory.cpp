/*
 * Reads and resets this process's memory figures through /proc, and asks getrusage() for those of
 * finished children. Call reset() before a step and peak() after it to measure that step.
 */
#include "PeakMemory.h"

#include <QFile>

#include <sys/resource.h>

namespace PeakMemory {

qint64 statusBytes(const QByteArray &field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The colon prevents a match on a longer field name. "VmHWM: 2048 kB" gives 2048 * 1024 =
        // 2097152.
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

bool reset()
{
    QFile clear("/proc/self/clear_refs");
    // QFile buffers the write, so flush() is what hands it to the kernel and reveals a refusal.
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1 && clear.flush();
}

qint64 childrenPeak()
{
    rusage usage{};
    return getrusage(RUSAGE_CHILDREN, &usage) == 0 ? qint64(usage.ru_maxrss) * 1024 : -1;
}

} // namespace PeakMemory
