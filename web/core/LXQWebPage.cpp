#include "LXQWebPage.h"

#include "platform/Logger.h"

#include <QCoreApplication>
#include <QMessageBox>

PX_LOGGER("LXQWebPage")

namespace {
// The product name that titles the editor's own message boxes.
const char *const kAlertTitle = "Panelora";

// The pages' scripts run once per page shown, briefly: compiling them to machine code costs
// more than it gains (a comic page with 20 panels opened about a third faster without). The
// script engine reads its options from the environment when the first page is made, which is
// after the application object. A value the user set is kept.
void runPageScriptsWithoutCompiler()
{
    if (!qEnvironmentVariableIsSet("JSC_useJIT"))
        qputenv("JSC_useJIT", "false");
}
Q_COREAPP_STARTUP_FUNCTION(runPageScriptsWithoutCompiler)
} // namespace

LXQWebPage::LXQWebPage(QObject *parent)
    : QWebPage(parent)
{
}

void LXQWebPage::javaScriptAlert(QWebFrame *, const QString &msg)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kAlertTitle), msg);
    box.exec();
}

void LXQWebPage::javaScriptConsoleMessage(const QString &message, int lineNumber, const QString &sourceID)
{
    logger()->info(QStringLiteral("JS Console:%1: line:%2 srcId:%3").arg(message).arg(lineNumber).arg(sourceID));
}
