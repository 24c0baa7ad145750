#pragma once
// Puts the design view's tool bars and docks into the main window by their kind, shows only
// those of the current tab (remembering which were shown when a tab is left) and takes them
// out again when the book closes.

#include <QList>

class PluginWidget;
class QMainWindow;
class QObject;
class QWidget;

class PluginPlacement
{
public:
    explicit PluginPlacement(QMainWindow *window);

    // Removes the dock plug-ins still held as current (a previous book's) and forgets them.
    void dropCurrentDocks();
    // Tool bars are added, docks restored into their saved place; other kinds stay unplaced.
    void place(const QList<PluginWidget *> &plugins);
    // Each plug-in counts as shown when it is visible now.
    static void rememberVisibility(const QList<PluginWidget *> &plugins);
    // Hides the current plug-ins, remembering which were shown, then shows those of tabPlugins
    // that were shown when their tab was left.
    void showOnly(const QList<PluginWidget *> &tabPlugins);
    // Takes every plug-in out of the window, schedules it for deletion and resets it.
    void removeAll(const QList<PluginWidget *> &plugins);
    void forgetCurrent() { m_current.clear(); }
    // Takes the plug-ins of the tab in front as current without showing or hiding any.
    void setCurrent(const QList<PluginWidget *> &tabPlugins) { m_current = tabPlugins; }
    // Those of plugins that are hidden only because their tab is not in front: each would be
    // shown again when its tab comes back.
    QList<PluginWidget *> parked(const QList<PluginWidget *> &plugins) const;

    QList<PluginWidget *> current() const { return m_current; }
    bool isCurrentType(int pluginType) const;
    // The plug-in part of a widget, null for a widget that is no plug-in.
    static PluginWidget *pluginOf(QObject *object);
    // Takes a widget the window no longer shows out of the window at once and schedules its
    // deletion: a close inside a nested event loop (an Open from the menu) holds the deletion
    // off past the next book's set-up, whose restored layout would otherwise take the old
    // widget of the same object name in place of the new one.
    static void discard(QWidget *widget);

private:
    QMainWindow *m_window;
    QList<PluginWidget *> m_current;
};
