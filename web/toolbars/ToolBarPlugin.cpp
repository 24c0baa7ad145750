/*
 * Gives a plug-in tool bar its identity and initial state.
 */
#include "ToolBarPlugin.h"

ToolBarPlugin::ToolBarPlugin(const QString &name, const QString &title, QWidget *parent)
    : QToolBar(name, parent)
{
    // Replaces name, which QToolBar's constructor took as the title.
    setWindowTitle(title);
    setObjectName(name);
    visible = true;
    kind = ToolBarKind;
}
