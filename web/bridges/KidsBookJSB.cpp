/*
 * Forwards the page's requests to the view's controller; with a null controller, queries give
 * empty values and commands do nothing.
 */
#include "KidsBookJSB.h"

#include "web/designviews/KidsBookController.h"

#include "web/core/LXNetworkAccessManager.h"

#include <QUrl>

namespace Vellor {

QString KidsBookJSB::getStyleSheetFromModel()
{
    // The pointer is not cleared when the controller goes, so the controller must outlive the last
    // call from the page.
    return m_controller ? m_controller->getStyleSheetFromModel() : QString();
}

QString KidsBookJSB::getCSSPath()
{
    return m_controller ? m_controller->getCSSPath() : QString();
}

QVariantMap KidsBookJSB::getSettings()
{
    return m_controller ? m_controller->getSettings() : QVariantMap();
}

void KidsBookJSB::disableBaseTextToPopup(bool disable)
{
    if (m_controller)
        m_controller->disableBaseTextToPopup(disable);
}

QString KidsBookJSB::jqueryUIScript()
{
    return QString::fromUtf8(
        Vellor::Utils::LXNetworkAccessManager::resourceBytes(QUrl(QStringLiteral("qrc:/js/js/jquery-ui.min.js"))));
}

} // namespace Vellor
