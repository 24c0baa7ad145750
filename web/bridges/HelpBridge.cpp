/*
 * Passes the parent to QObject; help.js raises the link signal itself.
 */
#include "HelpBridge.h"

HelpBridge::HelpBridge(QObject *parent) : QObject(parent)
{
}
