/*
 * Moves plug-in widgets in and out of the main window, crossing between the plug-in interface and
 * its widget by dynamic cast. m_current holds the plug-ins of the tab in front, and each plug-in's
 * visible flag carries its shown state over tab changes: showOnly writes the flag when a tab is
 * left and reads it when the tab returns. m_current holds plain pointers, so the clean-up methods
 * empty it once widgets have gone to discard.
 */
#include "PluginPlacement.h"

#include "web/PluginWidget.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QToolBar>

namespace {

QWidget *widgetOf(PluginWidget *plugin)
{
    return dynamic_cast<QWidget *>(plugin);
}

} // namespace

PluginPlacement::PluginPlacement(QMainWindow *window)
    : m_window(window)
{
}

// Only docks are taken out of the window here; a current tool bar is merely forgotten and stays
// where it is.
void PluginPlacement::dropCurrentDocks()
{
    for (PluginWidget *plugin : qAsConst(m_current)) {
        if (auto *dock = qobject_cast<QDockWidget *>(widgetOf(plugin))) {
            m_window->removeDockWidget(dock);
            discard(dock);
        }
    }
    m_current.clear();
}

void PluginPlacement::place(const QList<PluginWidget *> &plugins)
{
    for (PluginWidget *plugin : plugins) {
        QWidget *widget = widgetOf(plugin);
        if (plugin->kind == PluginWidget::ToolBarKind) {
            if (auto *toolBar = qobject_cast<QToolBar *>(widget))
                m_window->addToolBar(toolBar);
        } else if (plugin->kind == PluginWidget::DockKind) {
            auto *dock = qobject_cast<QDockWidget *>(widget);
            // A dock the saved layout does not know yet still needs a place in the window.
            if (dock && !m_window->restoreDockWidget(dock))
                m_window->addDockWidget(Qt::RightDockWidgetArea, dock);
        }
    }
}

void PluginPlacement::rememberVisibility(const QList<PluginWidget *> &plugins)
{
    for (PluginWidget *plugin : plugins)
        plugin->visible = plugin->isVisible();
}

void PluginPlacement::showOnly(const QList<PluginWidget *> &tabPlugins)
{
    // The state is read before hiding, since afterwards it would read as hidden. A plug-in that
    // belongs to both the old and the new tab is hidden here and shown again below if it was
    // showing; one the author had closed stays closed.
    for (PluginWidget *plugin : qAsConst(m_current)) {
        plugin->visible = plugin->isVisible();
        plugin->setVisible(false);
    }
    m_current = tabPlugins;
    for (PluginWidget *plugin : qAsConst(m_current)) {
        if (plugin->visible)
            plugin->setVisible(true);
    }
}

QList<PluginWidget *> PluginPlacement::parked(const QList<PluginWidget *> &plugins) const
{
    QList<PluginWidget *> result;
    for (PluginWidget *plugin : plugins) {
        // A plug-in the author closed has its flag cleared when its tab is left, so the flag
        // separates it from one hidden by the tab change.
        if (!m_current.contains(plugin) && plugin->visible && !plugin->isVisible())
            result << plugin;
    }
    return result;
}

void PluginPlacement::removeAll(const QList<PluginWidget *> &plugins)
{
    for (PluginWidget *plugin : plugins) {
        QWidget *widget = widgetOf(plugin);
        if (plugin->kind == PluginWidget::DockKind) {
            if (auto *dock = qobject_cast<QDockWidget *>(widget))
                m_window->removeDockWidget(dock);
            if (widget)
                discard(widget);
        } else if (plugin->kind == PluginWidget::ToolBarKind) {
            if (auto *toolBar = qobject_cast<QToolBar *>(widget))
                m_window->removeToolBar(toolBar);
            if (widget)
                discard(widget);
        }
        // Runs for plug-ins of every kind, placed or not. The object still exists at this point
        // because discard only schedules its deletion.
        plugin->resetPlugin();
    }
    m_current.clear();
}

bool PluginPlacement::isCurrentType(int pluginType) const
{
    for (PluginWidget *plugin : m_current) {
        if (plugin->pluginType() == pluginType)
            return true;
    }
    return false;
}

void PluginPlacement::discard(QWidget *widget)
{
    widget->hide();
    widget->setParent(nullptr);
    widget->deleteLater();
}

PluginWidget *PluginPlacement::pluginOf(QObject *object)
{
    return dynamic_cast<PluginWidget *>(object);
}
