#pragma once
// The peak resident memory of this process, for a step run in a process of its own
// (FileSizeLimit::run), so that what is measured is the step's.

#include <QByteArray>
#include <QtGlobal>

namespace PeakMemory {

// A field of /proc/self/status in bytes (its value is in kB); -1 when missing.
qint64 statusBytes(const QByteArray &field);

// The peak resident memory starts again from what is resident now.
bool reset();

// The peak resident memory (VmHWM) in bytes; -1 when unknown.
inline qint64 peak() { return statusBytes("VmHWM"); }

// The peak resident memory of the largest child process this process has waited for (a tool it
// ran), in bytes; -1 when unknown.
qint64 childrenPeak();

} // namespace PeakMemory
