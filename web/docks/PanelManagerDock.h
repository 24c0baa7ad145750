#pragma once

#include "web/PluginWidget.h"

#include <QDockWidget>
#include <QPointer>

class PanelManagerBridge;
class PanelManagerTree;
class PanelToolBar;
class QAction;
class QSignalMapper;
class QToolBar;
class QWebView;

namespace Ui { class PanelManagerDock; }

// The "Panel Manager" plug-in dock: the switchboard between the page's panel manager bridge,
// the panel list, the panel tool bar and the view's panel actions, which it routes to the page
// by name.
class PanelManagerDock : public QDockWidget, public PluginWidget
{
    Q_OBJECT

public:
    enum Placement { ContextMenuPlacement = 1, ControlsPlacement = 2, PanelToolBarPlacement = 4 };

    explicit PanelManagerDock(QWidget *parent = nullptr, PanelManagerBridge *bridge = nullptr);
    ~PanelManagerDock() override;

    // Replaces the bridge (may be null) and every connection of the previous one.
    void setBridge(PanelManagerBridge *bridge);
    PanelManagerBridge *bridge() const { return m_bridge; }
    void setPanelToolBar(PanelToolBar *toolBar);
    void setView(QWebView *view);
    PanelManagerTree *panelTree() const { return m_tree; }
    // Places a panel action by the placement bits and routes its trigger to the page as name.
    void addPanelAction(const QString &name, QAction *action, int placement);
    QToolBar *controlsToolBar() const { return m_controlsToolBar; }

    bool isVisible() const override { return QDockWidget::isVisible(); }
    void setVisible(bool visible) override { QDockWidget::setVisible(visible); }
    int pluginType() const override { return PanelManagerPlugin; }
    void resetPlugin() override { clear(); }

public slots:
    void initDock(bool viewState);
    void updatePanels();
    // Hides QWidget::setEnabled on purpose: false also empties the list.
    void setEnabled(bool state);
    void clear();
    void removeAllPanelsHandler();
    void updateActions();
    void actionTriggeredHelper(const QString &act);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    Ui::PanelManagerDock *ui;
    PanelManagerBridge *m_bridge = nullptr;
    QToolBar *m_controlsToolBar;
    QPointer<PanelToolBar> m_panelToolBar;
    QSignalMapper *m_actionMapper;
    PanelManagerTree *m_tree;
};
