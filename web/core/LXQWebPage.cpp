/*
 * Shows a page's script alerts in a modal box and writes its console messages to the log at info
 * level.
 */
#include "LXQWebPage.h"

#include "platform/Logger.h"

#include <QMessageBox>

PX_LOGGER("LXQWebPage")

namespace {
// The product name that titles the editor's own message boxes.
const char *const kAlertTitle = "Panelora";
} // namespace

LXQWebPage::LXQWebPage(QObject *parent)
    : QWebPage(parent)
{
}

void LXQWebPage::javaScriptAlert(QWebFrame *, const QString &msg)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kAlertTitle), msg);
    // exec runs its own event loop, so the script that raised the alert waits here until the box
    // is closed.
    box.exec();
}

void LXQWebPage::javaScriptConsoleMessage(const QString &message, int lineNumber, const QString &sourceID)
{
    logger()->info(QStringLiteral("JS Console:%1: line:%2 srcId:%3").arg(message).arg(lineNumber).arg(sourceID));
}
