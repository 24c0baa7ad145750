// The editor program PX2.

#include "shell/AppInfo.h"
#include "shell/BookController.h"
#include "shell/CrashHandler.h"
#include "shell/LXApplication.h"
#include "shell/MainWindow.h"
#include "shell/QtMessageLog.h"
#include "shell/TerminationSignals.h"

#include "book/QFileUtils.h"
#include "platform/Logger.h"
#include "web/core/ScriptEngineOptions.h"
#include "web/core/XmlEntityPolicy.h"

#include <QSettings>

#include <signal.h>

PX_LOGGER("PX2")

namespace {

void fileSizeLimitReached(int) {}

// A file that may not grow (a size limit, a quota) then fails the write that would grow it, as a
// full disk does, and the author's work stays open: the signal's default would end the editor.
// Caught rather than ignored, since the programs the editor starts get a caught signal back at
// its default but keep an ignored one; ignored from the start, it stays ignored for them too.
void keepTheEditorAtFileSizeLimits()
{
    struct sigaction current = {};
    if (::sigaction(SIGXFSZ, nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
        return;
    struct sigaction action = {};
    action.sa_handler = fileSizeLimitReached;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGXFSZ, &action, nullptr);
}

} // namespace

int main(int argc, char **argv)
{
    keepTheEditorAtFileSizeLimits();
    QCoreApplication::setOrganizationName(AppInfo::kOrganizationName);
    QCoreApplication::setApplicationName(AppInfo::kApplicationName);
    QSettings::setDefaultFormat(QSettings::IniFormat);

    LXApplication app(argc, argv);
    Vellor::Utils::ScriptEngineOptions::apply();
    // Before any page is shown: a page file may name local files as entities.
    Vellor::Utils::XmlEntityPolicy::refuseExternalEntities();
    QtMessageLog::install();
    app.setStyleSheet(QString::fromUtf8(QFileUtils::readFile(AppInfo::kStyleSheetResource)));

    MainWindow *window = MainWindow::instance();
    int result = 0;
    {
        CrashHandler crashHandler(window->logDirectory().absolutePath());
        TerminationSignals termination;
        bool ending = false;
        QObject::connect(&termination, &TerminationSignals::received, &app, [&ending, window](int signalNumber) {
            logger()->info(QStringLiteral("Ending on signal %1").arg(signalNumber));
            ending = true;
            // An open under way is given up as at Cancel: its worker would hold the end back.
            window->bookController()->stopOpen();
            QCoreApplication::quit();
        });
        window->showMaximized();
        if (argc == 2)
            window->bookController()->openBookAction(QString::fromLocal8Bit(argv[1]));
        // A quit asked while the book named on the command line opens ends only the loops
        // running then: the main loop, started after the open, would not hear it.
        if (!ending)
            result = app.exec();
        // However the loop ended, the window, the book and every worker go before the
        // application object does.
        MainWindow::destroyInstance();
    }
    return result;
}
