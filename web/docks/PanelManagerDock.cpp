#include "PanelManagerDock.h"

#include "web/bridges/PanelManagerBridge.h"
#include "web/toolbars/PanelToolBar.h"

#include <QAction>
#include <QEvent>
#include <QIcon>
#include <QSignalMapper>
#include <QToolBar>
#include <QVBoxLayout>

PanelManagerDock::PanelManagerDock(QWidget *parent, PanelManagerBridge *bridge)
    : QDockWidget(parent)
{
    setObjectName(QStringLiteral("PanelManagerDock"));
    resize(240, 320);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::TopDockWidgetArea
                    | Qt::BottomDockWidgetArea);
    m_deletePanel = new QAction(QIcon(QStringLiteral(":/icon/icons/delete-pane.svg")), QString(), this);
    m_deletePanel->setObjectName(QStringLiteral("actionDelete_Pane"));
    m_deleteAllPanels = new QAction(QIcon(QStringLiteral(":/icon/icons/delete-all-panes.svg")), QString(), this);
    m_deleteAllPanels->setObjectName(QStringLiteral("actionDelete_All_Pane"));
    auto *contents = new QWidget(this);
    contents->setObjectName(QStringLiteral("dockWidgetContents"));
    auto *layout = new QVBoxLayout(contents);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    setWidget(contents);

    m_actionMapper = new QSignalMapper(this);
    setBridge(bridge);
    m_controlsToolBar = new QToolBar;
    m_controlsToolBar->addAction(m_deletePanel);
    m_controlsToolBar->addAction(m_deleteAllPanels);
    layout->setMenuBar(m_controlsToolBar);
    retranslate();
    clear();
    visible = true;
    kind = DockKind;
}

void PanelManagerDock::setBridge(PanelManagerBridge *bridge)
{
    if (m_bridge) {
        disconnect(m_bridge, nullptr, nullptr, nullptr);
        disconnect(m_actionMapper, nullptr, this, nullptr);
        if (m_panelToolBar)
            disconnect(m_panelToolBar, nullptr, m_bridge, nullptr);
    }
    m_bridge = bridge;
    if (!m_bridge)
        return;
    connect(m_bridge, &PanelManagerBridge::clear, this, &PanelManagerDock::clear);
    connect(m_actionMapper, &QSignalMapper::mappedString, this, &PanelManagerDock::actionTriggeredHelper);
    if (m_panelToolBar)
        connect(m_panelToolBar, &PanelToolBar::panelRectChanged, m_bridge, &PanelManagerBridge::panelRectChanged);
}

void PanelManagerDock::setPanelToolBar(PanelToolBar *toolBar)
{
    if (!toolBar)
        return;
    if (m_panelToolBar)
        disconnect(m_panelToolBar, nullptr, nullptr, nullptr);
    m_panelToolBar = toolBar;
}

void PanelManagerDock::addPanelAction(const QString &name, QAction *action, int placement)
{
    if (placement & ControlsPlacement)
        m_controlsToolBar->addAction(action);
    if ((placement & PanelToolBarPlacement) && m_panelToolBar)
        m_panelToolBar->addAction(action);
    connect(action, &QAction::triggered, m_actionMapper, static_cast<void (QSignalMapper::*)()>(&QSignalMapper::map));
    m_actionMapper->setMapping(action, name);
}

void PanelManagerDock::initDock(bool viewState)
{
    if (!viewState || !m_bridge || !m_panelToolBar)
        return;
    const int x = m_bridge->property("x").toInt();
    const int y = m_bridge->property("y").toInt();
    const int width = m_bridge->property("width").toInt();
    const int height = m_bridge->property("height").toInt();
    m_panelToolBar->setBoundaries(x, y, x + width - 1, y + height - 1);
}

void PanelManagerDock::clear()
{
    for (QAction *action : m_controlsToolBar->actions())
        action->setEnabled(false);
}

void PanelManagerDock::actionTriggeredHelper(const QString &act)
{
    if (m_bridge)
        m_bridge->triggerAction(act);
}

void PanelManagerDock::retranslate()
{
    setWindowTitle(tr("Panel Manager"));
    m_deletePanel->setText(tr("Delete Panel"));
    m_deletePanel->setToolTip(tr("Delete Panel"));
    m_deleteAllPanels->setText(tr("Delete All Panels"));
    m_deleteAllPanels->setToolTip(tr("Delete All Panels"));
    m_controlsToolBar->setWindowTitle(tr("Panel Manager Controls"));
}

void PanelManagerDock::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDockWidget::changeEvent(event);
}
