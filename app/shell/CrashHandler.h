#pragma once
// Writes a readable crash report (signal, faulting address, stack with source lines) into a
// folder when the process dies of a fatal signal, then lets the signal end the process.

#include <QString>

class CrashHandler
{
public:
    // Installs the handler for the process; reports go to folder as "PX2-crash-<time>-<pid>.txt".
    explicit CrashHandler(const QString &folder);
    // Restores the default handling of the signals.
    ~CrashHandler();

    CrashHandler(const CrashHandler &) = delete;
    CrashHandler &operator=(const CrashHandler &) = delete;

    static QString reportPrefix();
};
