#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

// The panel manager's "panelManagerBridge" (panelmanager.js): the whole protocol between the
// native panel list and the page's panels. Signals only; the page writes the page bounds
// (its div.fs) into the four properties.
class PanelManagerBridge final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(PanelManagerBridge)
    Q_PROPERTY(int x READ x WRITE setX)
    Q_PROPERTY(int y READ y WRITE setY)
    Q_PROPERTY(int width READ width WRITE setWidth)
    Q_PROPERTY(int height READ height WRITE setHeight)

public:
    explicit PanelManagerBridge(QObject *parent = nullptr);

    int x() const { return m_x; }
    void setX(int x) { m_x = x; }
    int y() const { return m_y; }
    void setY(int y) { m_y = y; }
    int width() const { return m_width; }
    void setWidth(int width) { m_width = width; }
    int height() const { return m_height; }
    void setHeight(int height) { m_height = height; }

    // Sends a routed panel action to the page's handler registered under actionName.
    void triggerAction(const QString &actionName);

signals:
    void addPanel(QString sourceId, bool withContent, int x, int y, int width, int height);
    void addPanel(QString sourceId, bool withContent, int x, int y, int width, int height, int ordinalNum);
    void updatePanel(QString sourceId, int x, int y, int width, int height);
    // An empty id means the current panel.
    void removePanelRequest(QString sourceId = QString());
    void removePanel(QString sourceId, bool removeContent);
    void clear();
    void updateImage();
    void updateOrdinals(QVariantMap ordinalMap);
    void ordinalModified(QVariantMap ordinalMap);
    void setCurrentItem(QString sourceId);
    void itemSelectionChanged(QString sourceId);
    void removeOnUndo(QString sourceId);
    void panelRectChanged(int x, int y, int width, int height);
    void actionTriggered(QString actionName);

private:
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
};
