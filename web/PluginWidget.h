#pragma once

// What every tool bar and dock that a design view hands to the main window shares. A plug-in
// derives from its Qt widget first and from this interface second; the main window places it
// by `kind` and shows or hides it with its tab. Plug-ins are owned and deleted as widgets, so
// the interface has no virtual destructor.
class PluginWidget
{
public:
    enum Kind { ToolBarKind = 0, DockKind = 1 };
    enum Type {
        PropertiesPlugin = 1,
        RichTextPlugin = 2,
        ImageManagerPlugin = 4,
        PanelManagerPlugin = 8,
        PanelToolBarPlugin = 16,
        ViewToolBarPlugin = 32
    };

    virtual bool isVisible() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual int pluginType() const = 0;
    // Forget whatever the plug-in shows of the current page.
    virtual void resetPlugin() = 0;

    // Whether to show the plug-in when its tab becomes current; the main window keeps it.
    bool visible;
    int kind;

protected:
    // Sets neither field: every plug-in class sets both.
    PluginWidget() = default;
    ~PluginWidget() = default;
};
