#include "PanelData.h"

PanelData::PanelData(const QString &sourceId, const QRect &rect, bool withContent)
    : m_sourceId(sourceId), m_rect(rect), m_withContent(withContent)
{
}

int PanelData::registerMetaType()
{
    static const int id = qRegisterMetaType<PanelData>("PanelData");
    return id;
}
