/*
 * Builds panel records and registers and streams their type, so that a record can travel in a
 * QVariant and in drag data.
 */
#include "PanelData.h"

#include <QDataStream>

PanelData::PanelData(const QString &sourceId, const QRect &rect, bool withContent)
    : m_sourceId(sourceId), m_rect(rect), m_withContent(withContent)
{
}

int PanelData::registerMetaType()
{
    static const int id = [] {
        const int type = qRegisterMetaType<PanelData>("PanelData");
        // A dragged row of the panel list carries its record in the drag's data.
        qRegisterMetaTypeStreamOperators<PanelData>("PanelData");
        return type;
    }();
    return id;
}

QDataStream &operator<<(QDataStream &out, const PanelData &data)
{
    // The reading operator must take the fields in this same order and with the same types.
    return out << data.sourceId() << data.rect() << data.withContent();
}

QDataStream &operator>>(QDataStream &in, PanelData &data)
{
    QString sourceId;
    QRect rect;
    bool withContent = true;
    in >> sourceId >> rect >> withContent;
    // A failed read shows only in the stream's status, which the caller has to check.
    data = PanelData(sourceId, rect, withContent);
    return in;
}
