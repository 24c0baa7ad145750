/*
 * Holds no logic of its own; the signals carry the traffic.
 */
#include "PropertiesBridge.h"

PropertiesBridge::PropertiesBridge(QObject *parent)
    : QObject(parent)
{
}
