#pragma once

#include <QDataStream>
#include <QMetaType>
#include <QRect>
#include <QString>

// What the native panel tooling knows of one panel of the page: the id of its source element,
// its box in page document pixels and whether its pop-up carries text of its own.
class PanelData
{
public:
    PanelData() = default;
    PanelData(const QString &sourceId, const QRect &rect, bool withContent);

    QString sourceId() const { return m_sourceId; }
    void setSourceId(const QString &sourceId) { m_sourceId = sourceId; }
    QRect rect() const { return m_rect; }
    void setRect(const QRect &rect) { m_rect = rect; }
    bool withContent() const { return m_withContent; }
    void setWithContent(bool withContent) { m_withContent = withContent; }

    // Registers the type under the name "PanelData" (idempotent).
    static int registerMetaType();

private:
    QString m_sourceId;
    QRect m_rect;
    bool m_withContent = true;
};

QDataStream &operator<<(QDataStream &out, const PanelData &data);
QDataStream &operator>>(QDataStream &in, PanelData &data);

Q_DECLARE_METATYPE(PanelData)
