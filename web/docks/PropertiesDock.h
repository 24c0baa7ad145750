#pragma once

#include "web/PluginWidget.h"
#include "web/bridges/PropertiesBridge.h"

#include <QDockWidget>
#include <QPointer>

class PropertiesTree;
class QToolBar;

namespace Ui { class PropertiesDock; }

// The "Properties" plug-in dock: the classes and inline styles of the page element under the
// caret (properties.js). The dock edits only its tree; each committed edit goes to the page
// as a record, and each caret move brings the element's state back. Created hidden with
// disabled contents; the page enables it through its bridge.
class PropertiesDock : public QDockWidget, public PluginWidget
{
    Q_OBJECT

public:
    explicit PropertiesDock(QWidget *parent = nullptr);
    ~PropertiesDock() override;

    // Drops every connection of the previous bridge, then binds the new one (may be null).
    void setBridge(PropertiesBridge *bridge);
    PropertiesBridge *bridge() const { return m_bridge; }

    PropertiesTree *tree() const;
    QToolBar *toolBar() const { return m_toolBar; }
    QWidget *contents() const;
    QAction *newClassAction() const;
    QAction *newStyleAction() const;
    QAction *deleteAction() const;

    bool isVisible() const override { return QDockWidget::isVisible(); }
    void setVisible(bool visible) override { QDockWidget::setVisible(visible); }
    int pluginType() const override { return PropertiesPlugin; }
    void resetPlugin() override;

public slots:
    // Disabling also empties the tree, headings included.
    void setEnabled(bool state);
    void clear();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    Ui::PropertiesDock *ui;
    // Guarded: a bridge deleted without being unbound must not be disconnected later.
    QPointer<PropertiesBridge> m_bridge;
    QToolBar *m_toolBar;
};
