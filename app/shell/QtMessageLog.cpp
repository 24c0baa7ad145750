#include "QtMessageLog.h"

#include "platform/Logger.h"

#include <QtGlobal>

PX_LOGGER("Qt")

namespace {

QtMessageHandler previousHandler = nullptr;

void logMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    using Vellor::Log::Level;
    Level level = Level::Debug;
    switch (type) {
    case QtDebugMsg: level = Level::Debug; break;
    case QtInfoMsg: level = Level::Info; break;
    case QtWarningMsg: level = Level::Warn; break;
    case QtCriticalMsg:
    case QtFatalMsg: level = Level::Error; break;
    }
    logger()->log(level, message);
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

void QtMessageLog::install()
{
    QtMessageHandler previous = qInstallMessageHandler(&logMessage);
    if (previous != &logMessage)
        previousHandler = previous;
}
