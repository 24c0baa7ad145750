#include "ComicPageJSB.h"

#include "web/dialogs/MagFactorDialog.h"

#include <QFile>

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
    dialog.exec();
    return dialog.factor();
}

QString ComicPageJSB::jqueryUIScript()
{
    // Embedded files never change while the program runs: read once.
    static const QString text = [] {
        QFile file(QStringLiteral(":/js/js/jquery-ui.min.js"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    return text;
}
