#pragma once

#include "web/PluginWidget.h"

#include <QToolBar>

// The plain plug-in tool bar that each design view fills with its own actions.
class ToolBarPlugin : public QToolBar, public PluginWidget
{
    Q_OBJECT

public:
    // name is the object name the saved window layout refers to; title is what the user reads.
    ToolBarPlugin(const QString &name, const QString &title, QWidget *parent);

    bool isVisible() const override { return QToolBar::isVisible(); }
    void setVisible(bool visible) override { QToolBar::setVisible(visible); }
    int pluginType() const override { return ViewToolBarPlugin; }
    void resetPlugin() override {}
};
