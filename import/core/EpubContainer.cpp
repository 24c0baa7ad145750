#include "EpubContainer.h"

#include <QFile>
#include <QXmlStreamReader>

EpubContainer::EpubContainer(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.read(kLargest + 1);
    if (bytes.size() > kLargest) {
        m_tooLarge = true;
        return;
    }
    // A stream reader loads no DTD and expands no external entity.
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("rootfile"))
            continue;
        m_rootFiles << xml.attributes().value(QLatin1String("full-path")).toString();
    }
}
