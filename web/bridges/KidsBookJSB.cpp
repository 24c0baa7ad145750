#include "KidsBookJSB.h"

#include "web/designviews/KidsBookController.h"

#include <QFile>

namespace Vellor {

QString KidsBookJSB::getStyleSheetFromModel()
{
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
    // Embedded files never change while the program runs: read once.
    static const QString text = [] {
        QFile file(QStringLiteral(":/js/js/jquery-ui.min.js"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    return text;
}

} // namespace Vellor
