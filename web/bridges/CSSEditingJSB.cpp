#include "CSSEditingJSB.h"

#include "web/editing/CSSEditingController.h"

namespace Vellor {

CSSEditingJSB::CSSEditingJSB(CSSEditingController *controller)
    : QObject(nullptr), m_controller(controller)
{
}

QVariantMap CSSEditingJSB::getCSSInfo()
{
    bool readOnly = false;
    QString status;
    QString cssText;
    if (m_controller) {
        const CSSEditingData info = m_controller->cssInfo();
        cssText = info.cssText();
        if (!info.writable()) {
            readOnly = true;
            status = info.outsideBook() ? tr("This style sheet lies outside the book folder: it is shown, not changed")
                                        : tr("Read Only CSS File!");
        }
        if (!info.readable())
            status = tr("File inaccessible or does not exist!");
    }
    QVariantMap result;
    result.insert(QStringLiteral("readOnly"), readOnly);
    result.insert(QStringLiteral("status"), status);
    result.insert(QStringLiteral("cssText"), cssText);
    return result;
}

} // namespace Vellor
