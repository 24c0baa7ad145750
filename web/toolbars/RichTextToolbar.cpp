#include "RichTextToolbar.h"

#include "web/bridges/RichtextBridge.h"

#include <QEvent>

RichTextToolbar::RichTextToolbar(QWidget *parent)
    : QToolBar(parent)
{
    setObjectName(QStringLiteral("RichTextToolbar"));
    retranslate();
    hide();
    visible = false;
    kind = ToolBarKind;
}

void RichTextToolbar::setBridge(RichtextBridge *bridge)
{
    if (m_bridge) {
        disconnect(m_bridge, nullptr, nullptr, nullptr);
        disconnect(this, &RichTextToolbar::updateModel, m_bridge, nullptr);
    }
    m_bridge = bridge;
    if (!m_bridge)
        return;
    connect(m_bridge, &RichtextBridge::emitConsoleLog, this, &RichTextToolbar::emitConsoleLog);
    connect(m_bridge, &RichtextBridge::setEnabled, this, &QWidget::setEnabled);
    connect(this, &RichTextToolbar::updateModel, m_bridge,
            QOverload<int, QVariantMap>::of(&RichtextBridge::updateModel));
}

void RichTextToolbar::retranslate()
{
    setWindowTitle(tr("Rich Text Toolbar"));
}

void RichTextToolbar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QToolBar::changeEvent(event);
}
