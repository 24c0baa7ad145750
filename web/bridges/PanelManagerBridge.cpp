/*
 * Turns a native action into a signal carrying its name unchanged.
 */
#include "PanelManagerBridge.h"

PanelManagerBridge::PanelManagerBridge(QObject *parent)
    : QObject(parent)
{
}

void PanelManagerBridge::triggerAction(const QString &actionName)
{
    emit actionTriggered(actionName);
}
