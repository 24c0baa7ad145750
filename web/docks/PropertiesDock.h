#pragma once

#include "web/PluginWidget.h"

#include <QDockWidget>

class PropertiesBridge;
class QToolBar;

// The "Properties" plug-in dock: the classes and inline styles of the page element under the
// caret. Created hidden with disabled contents; the page enables it through its bridge.
// Its property tree arrives with the properties editing.
class PropertiesDock : public QDockWidget, public PluginWidget
{
    Q_OBJECT

public:
    explicit PropertiesDock(QWidget *parent = nullptr);

    // Drops every connection of the previous bridge, then binds the new one (may be null).
    void setBridge(PropertiesBridge *bridge);
    PropertiesBridge *bridge() const { return m_bridge; }

    bool isVisible() const override { return QDockWidget::isVisible(); }
    void setVisible(bool visible) override { QDockWidget::setVisible(visible); }
    int pluginType() const override { return PropertiesPlugin; }
    void resetPlugin() override {}

public slots:
    void setEnabled(bool state);
    void clear() {}

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    PropertiesBridge *m_bridge = nullptr;
    QToolBar *m_toolBar;
    QWidget *m_contents;
};
