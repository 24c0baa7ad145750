#pragma once
// The editor's one application log: a rolling file in the log folder, attached to the root
// logger so that every named logger writes to it.

#include <QDir>

#include <memory>

namespace Vellor {
namespace Log {
class RollingFileAppender;
}
}

class ApplicationLog
{
public:
    // ".vellor" in the home folder, created on demand; the home folder itself when it cannot be.
    static QDir logDirectory();
    static QString logFilePath();

    // Attaches the rolling file appender to the root logger and sets the root level (DEBUG only
    // with the log-level debug switch on). The caller owns the appender.
    static std::shared_ptr<Vellor::Log::RollingFileAppender> setUp();

    static QString versionLine();

private:
    ApplicationLog() = delete;
};
