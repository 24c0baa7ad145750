#pragma once

#include <QObject>
#include <QVariantMap>

// The properties page script's "propertyBridge" (properties.js): edit records to the page,
// the caret element's classes and styles back to the properties dock.
class PropertiesBridge final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(PropertiesBridge)

public:
    explicit PropertiesBridge(QObject *parent = nullptr);

signals:
    void valueChanged(QVariantMap record);
    void elementChanged(QVariantMap report);
    void clear();
    void setEnabled(bool enabled);
};
