#pragma once
// A srcpeel that takes a Zeno book's source out for as long as a test needs: it writes the start
// of a package into its output folder, then waits a minute. The editor runs the srcpeel it
// finds beside its own program first, then the one on the search path.

#include <QString>

namespace SlowSrcpeel {

// Writes the stand-in as folder/srcpeel. Once it runs, pidFile holds its process id, written
// whole. False when it could not be written.
bool write(const QString &folder, const QString &pidFile);

// The editor program, hard-linked (or copied) into folder, so that the srcpeel there is the one
// it runs. Its path, or empty when it could not be placed.
QString placeEditor(const QString &folder);

// The process id in pidFile; 0 while the stand-in has not started.
qint64 pid(const QString &pidFile);

// Whether a process with that id exists, a finished one not yet waited for included.
bool exists(qint64 pid);

// The signals set in one line ("SigIgn", "SigBlk", ...) of /proc/<pid>/status; -1 when the
// process or the line is missing.
qint64 signalMask(qint64 pid, const QString &line);

} // namespace SlowSrcpeel
