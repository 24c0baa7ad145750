/*
 * Ties a page's bridge, the panel list, an optional panel tool bar and a set of named actions
 * together. Panel additions, updates and selections travel from the bridge to the tree; removals,
 * selections and new ordinals travel back. A triggered action passes through a signal mapper,
 * which turns it into the name that the bridge's triggerAction receives. The tree's row count
 * decides whether the actions on the controls tool bar are enabled. Bridge and tool bar may both
 * be absent, so they are tested before use.
 */
#include "PanelManagerDock.h"
#include "PanelManagerTree.h"
#include "ui_PanelManagerDock.h"

#include "platform/image/IconCache.h"
#include "web/bridges/PanelManagerBridge.h"
#include "web/toolbars/PanelToolBar.h"

#include <QAction>
#include <QEvent>
#include <QSignalMapper>
#include <QToolBar>

PanelManagerDock::PanelManagerDock(QWidget *parent, PanelManagerBridge *bridge)
    : QDockWidget(parent)
    , ui(new Ui::PanelManagerDock)
{
    ui->setupUi(this);
    // From the shared cache, not the form: a dock made at every open reads and draws no icon again.
    using Vellor::IconCache;
    ui->actionDelete_Pane->setIcon(IconCache::icon(QStringLiteral(":/icon/icons/delete-pane.svg")));
    ui->actionDelete_All_Pane->setIcon(IconCache::icon(QStringLiteral(":/icon/icons/delete-all-panes.svg")));
    m_tree = ui->twPanelTree;
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::TopDockWidgetArea
                    | Qt::BottomDockWidgetArea);
    m_actionMapper = new QSignalMapper(this);
    m_controlsToolBar = new QToolBar;
    // Needs m_tree and m_actionMapper, which it connects, so both are set before this call.
    setBridge(bridge);
    m_controlsToolBar->addAction(ui->actionDelete_Pane);
    m_controlsToolBar->addAction(ui->actionDelete_All_Pane);
    m_tree->addContextAction(QStringLiteral("actionDeletePane"), ui->actionDelete_Pane);
    // The lambda drops the checked flag of triggered and calls the handler with its default id.
    connect(ui->actionDelete_Pane, &QAction::triggered, m_tree, [this] { m_tree->removePanelHandler(); });
    connect(ui->actionDelete_All_Pane, &QAction::triggered, this, &PanelManagerDock::removeAllPanelsHandler);
    connect(m_tree, &PanelManagerTree::panelCountChanged, this, &PanelManagerDock::updateActions);
    ui->verticalLayout->setMenuBar(m_controlsToolBar);
    retranslate();
    // The tree is still empty here, so both delete actions start out disabled.
    updateActions();
    visible = true;
    kind = DockKind;
}

PanelManagerDock::~PanelManagerDock()
{
    delete ui;
}

void PanelManagerDock::setBridge(PanelManagerBridge *bridge)
{
    if (m_bridge) {
        disconnect(m_bridge, nullptr, nullptr, nullptr);
        disconnect(m_tree, nullptr, m_bridge, nullptr);
        // The mapper and the dock outlive the bridge: without this, the connect below would add a
        // second connection and one trigger would reach the page twice.
        disconnect(m_actionMapper, nullptr, this, nullptr);
        if (m_panelToolBar)
            disconnect(m_panelToolBar, nullptr, m_bridge, nullptr);
    }
    m_bridge = bridge;
    if (!m_bridge)
        return;
    using Tree = PanelManagerTree;
    using Bridge = PanelManagerBridge;
    // The six-argument form lists without an ordinal.
    connect(m_bridge, qOverload<QString, bool, int, int, int, int>(&Bridge::addPanel), m_tree,
            [tree = m_tree](const QString &id, bool withContent, int x, int y, int width, int height) {
                tree->addPanel(id, withContent, x, y, width, height);
            });
    connect(m_bridge, qOverload<QString, bool, int, int, int, int, int>(&Bridge::addPanel), m_tree,
            qOverload<QString, bool, int, int, int, int, int>(&Tree::addPanel));
    connect(m_bridge, &Bridge::updatePanel, m_tree, &Tree::updatePanel);
    connect(m_bridge, &Bridge::removePanelRequest, m_tree, &Tree::removePanelHandler);
    connect(m_tree, &Tree::removePanel, m_bridge, &Bridge::removePanel);
    connect(m_bridge, &Bridge::removeOnUndo, m_tree, &Tree::removeOnUndo);
    connect(m_bridge, &Bridge::itemSelectionChanged, m_tree, qOverload<QString>(&Tree::setCurrentItem));
    connect(m_tree, qOverload<QString>(&Tree::itemSelectionChanged), m_bridge, &Bridge::setCurrentItem);
    connect(m_tree, &Tree::ordinalModified, m_bridge, &Bridge::ordinalModified);
    connect(m_bridge, &Bridge::updateOrdinals, m_tree, &Tree::updateOrdinals);
    connect(m_bridge, &Bridge::updateImage, m_tree, &Tree::updateImage);
    connect(m_bridge, &Bridge::clear, this, &PanelManagerDock::clear);
    connect(m_actionMapper, &QSignalMapper::mappedString, this, &PanelManagerDock::actionTriggeredHelper);
    if (m_panelToolBar)
        connect(m_panelToolBar, &PanelToolBar::panelRectChanged, m_bridge, &Bridge::panelRectChanged);
}

void PanelManagerDock::setPanelToolBar(PanelToolBar *toolBar)
{
    if (!toolBar)
        return;
    // m_panelToolBar is a QPointer and turns null when the tool bar is destroyed, so a deleted one
    // is skipped here.
    if (m_panelToolBar)
        disconnect(m_panelToolBar, nullptr, nullptr, nullptr);
    m_panelToolBar = toolBar;
}

void PanelManagerDock::setView(QWebView *view)
{
    m_tree->setView(view);
}

// The placement bits combine: 3 puts the action in both the context menu and the controls. The
// panel tool bar bit has an effect only once a tool bar is set. Add an action once, as a second
// call would connect it to the mapper again and double its triggers.
void PanelManagerDock::addPanelAction(const QString &name, QAction *action, int placement)
{
    if (placement & ControlsPlacement)
        m_controlsToolBar->addAction(action);
    if (placement & ContextMenuPlacement)
        m_tree->addContextAction(name, action);
    if ((placement & PanelToolBarPlacement) && m_panelToolBar)
        m_panelToolBar->addAction(action);
    connect(action, &QAction::triggered, m_actionMapper, qOverload<>(&QSignalMapper::map));
    m_actionMapper->setMapping(action, name);
}

void PanelManagerDock::initDock(bool viewState)
{
    if (!viewState)
        return;
    m_tree->updateImage();
    if (!m_bridge || !m_panelToolBar)
        return;
    const int x = m_bridge->property("x").toInt();
    const int y = m_bridge->property("y").toInt();
    const int width = m_bridge->property("width").toInt();
    const int height = m_bridge->property("height").toInt();
    // The boundaries are inclusive, hence the minus one: x 10 and width 100 give a right edge of
    // 109.
    m_panelToolBar->setBoundaries(x, y, x + width - 1, y + height - 1);
}

void PanelManagerDock::updatePanels()
{
    m_tree->updateImage();
}

void PanelManagerDock::setEnabled(bool state)
{
    if (!state)
        m_tree->clear();
    ui->dockWidgetContents->setEnabled(state);
}

void PanelManagerDock::clear()
{
    m_tree->clear();
    for (QAction *action : m_controlsToolBar->actions())
        action->setEnabled(false);
}

void PanelManagerDock::removeAllPanelsHandler()
{
    m_tree->removeAllPanelHandler();
    if (m_panelToolBar)
        m_panelToolBar->reset();
}

// Covers the actions placed by addPanelAction too, as it walks whatever the controls tool bar
// holds.
void PanelManagerDock::updateActions()
{
    const bool any = m_tree->topLevelItemCount() > 0;
    for (QAction *action : m_controlsToolBar->actions())
        action->setEnabled(any);
}

void PanelManagerDock::actionTriggeredHelper(const QString &act)
{
    // With no current panel the first one is taken. Its selection signal carries the id to the
    // bridge before triggerAction runs, so the action finds a panel to work on.
    if (!m_tree->currentItem() && m_tree->topLevelItemCount() > 0)
        m_tree->setCurrentItem(m_tree->topLevelItem(0));
    if (m_bridge)
        m_bridge->triggerAction(act);
}

void PanelManagerDock::retranslate()
{
    ui->retranslateUi(this);
    // This tool bar is made in code, not in the form, so retranslateUi does not reach its title.
    m_controlsToolBar->setWindowTitle(tr("Panel Manager Controls"));
}

void PanelManagerDock::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDockWidget::changeEvent(event);
}
