#include "PropertiesDock.h"

#include "web/bridges/PropertiesBridge.h"

#include <QEvent>
#include <QToolBar>
#include <QVBoxLayout>

PropertiesDock::PropertiesDock(QWidget *parent)
    : QDockWidget(parent)
    , m_toolBar(new QToolBar)
    , m_contents(new QWidget(this))
{
    setObjectName(QStringLiteral("PropertiesDock"));
    resize(400, 300);
    setAllowedAreas(Qt::AllDockWidgetAreas);
    m_contents->setObjectName(QStringLiteral("propertiespDockContents"));
    auto *layout = new QVBoxLayout(m_contents);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(m_toolBar);
    setWidget(m_contents);
    m_contents->setEnabled(false);
    retranslate();
    hide();
    visible = false;
    kind = DockKind;
}

void PropertiesDock::setBridge(PropertiesBridge *bridge)
{
    if (m_bridge)
        disconnect(m_bridge, nullptr, nullptr, nullptr);
    m_bridge = bridge;
    if (!m_bridge)
        return;
    connect(m_bridge, &PropertiesBridge::clear, this, &PropertiesDock::clear);
    connect(m_bridge, &PropertiesBridge::setEnabled, this, &PropertiesDock::setEnabled);
}

void PropertiesDock::setEnabled(bool state)
{
    m_contents->setEnabled(state);
}

void PropertiesDock::retranslate()
{
    setWindowTitle(tr("Properties"));
    m_toolBar->setWindowTitle(tr("Properties Toolbar"));
}

void PropertiesDock::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDockWidget::changeEvent(event);
}
