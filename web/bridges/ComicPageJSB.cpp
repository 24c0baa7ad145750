/*
 * Relays calls of the comic page's scripts as signals, and hands back a dialog's result or an
 * embedded script's text.
 */
#include "ComicPageJSB.h"

#include "web/dialogs/MagFactorDialog.h"

#include "web/core/LXNetworkAccessManager.h"

#include <QUrl>

namespace {
const QString kInfoType = QStringLiteral("info");
} // namespace

ComicPageJSB::ComicPageJSB(QObject *parent)
    : QObject(parent)
{
}

void ComicPageJSB::log(const QString &message, const QString &type)
{
    if (type == kInfoType)
        return;
    emit emitConsoleMessage(message);
}

void ComicPageJSB::emitLoadingDone()
{
    emit loadingDone();
}

double ComicPageJSB::getMagnificationFactor(int percent)
{
    MagFactorDialog dialog(percent, nullptr);
    // Blocks until the dialog closes; its return code is not needed, since factor() itself reports
    // a cancel.
    dialog.exec();
    return dialog.factor();
}

QString ComicPageJSB::jqueryUIScript()
{
    return QString::fromUtf8(
        Vellor::Utils::LXNetworkAccessManager::resourceBytes(QUrl(QStringLiteral("qrc:/js/js/jquery-ui.min.js"))));
}
