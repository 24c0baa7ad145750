#include "ComicPageJSB.h"

#include "web/dialogs/MagFactorDialog.h"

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
