#include "QtMessageLog.h"

#include "platform/Logger.h"

#include <QtGlobal>

PX_LOGGER("Qt")

namespace {

QtMessageHandler previousHandler = nullptr;

// A request about a window the X server had just destroyed (a dialog closing while the window
// manager still reports on it) comes back as BadWindow; Qt carries on, nothing went wrong.
bool isStaleWindowReport(const QMessageLogContext &context, const QString &message)
{
    return context.category && qstrcmp(context.category, "qt.qpa.xcb") == 0
           && message.contains(QLatin1String("(BadWindow)"));
}

void logMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    using Vellor::Log::Level;
    Level level = Level::Debug;
    switch (type) {
    case QtDebugMsg: level = Level::Debug; break;
    case QtInfoMsg: level = Level::Info; break;
    case QtWarningMsg: level = isStaleWindowReport(context, message) ? Level::Debug : Level::Warn; break;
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
