#pragma once

#include "web/PluginWidget.h"

#include <QToolBar>
#include <QVariant>
#include <QVariantMap>

class RichtextBridge;

// The rich-text plug-in tool bar: styles the text of the page's current text element through
// the page's rich-text bridge. It is created hidden; the page enables and disables it.
// Its style controls arrive with the rich-text editing.
class RichTextToolbar : public QToolBar, public PluginWidget
{
    Q_OBJECT

public:
    explicit RichTextToolbar(QWidget *parent = nullptr);

    // Drops every connection of the previous bridge, then binds the new one (may be null).
    void setBridge(RichtextBridge *bridge);
    RichtextBridge *bridge() const { return m_bridge; }

    bool isVisible() const override { return QToolBar::isVisible(); }
    void setVisible(bool visible) override { QToolBar::setVisible(visible); }
    int pluginType() const override { return RichTextPlugin; }
    void resetPlugin() override {}

signals:
    void updateModel(int action, QVariantMap value);
    void emitConsoleLog(QVariant message);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    RichtextBridge *m_bridge = nullptr;
};
