/*
 * Settles the log file's path first, building the appender on it and adding that to the logger
 * before the settings choose the level.
 */
#include "ApplicationLog.h"

#include "AppInfo.h"

#include "book/LXSettings.h"
#include "platform/Logger.h"

using Vellor::Log::Level;
using Vellor::Log::Logger;
using Vellor::Log::RollingFileAppender;

QDir ApplicationLog::logDirectory()
{
    QDir dir = QDir::home();
    if (dir.cd(AppInfo::kLogFolderName))
        return dir;
    // A failed cd leaves dir at the home folder, so mkdir works there; a plain file of that name
    // makes it fail.
    if (dir.mkdir(AppInfo::kLogFolderName) && dir.cd(AppInfo::kLogFolderName))
        return dir;
    return QDir::home();
}

QString ApplicationLog::logFilePath()
{
    return logDirectory().absoluteFilePath(AppInfo::kLogFileName);
}

std::shared_ptr<RollingFileAppender> ApplicationLog::setUp()
{
    auto appender = std::make_shared<RollingFileAppender>(logFilePath(), AppInfo::kMaxLogFileSize,
                                                          AppInfo::kMaxLogBackupIndex);
    Logger::addAppender(appender);
    const bool debug = LXSettings::instance()->isAttributeEnabled(LXSettings::LogLevel);
    Logger::setRootLevel(debug ? Level::Debug : Level::Info);
    return appender;
}

QString ApplicationLog::versionLine()
{
    // Gives "Version: 1.160 and Revision:cf63ffb"; both values are substituted in one pass.
    return QStringLiteral("Version: %1 and Revision:%2").arg(AppInfo::kVersion, AppInfo::kRevision);
}
