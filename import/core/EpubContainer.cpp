/*
 * Loads the container through WholeFile and collects the path of each rootfile element; a file
 * that is not read leaves the list empty and a refusal text.
 */
#include "EpubContainer.h"

#include "platform/WholeFile.h"

#include <QXmlStreamReader>

static_assert(EpubContainer::kLargest == Vellor::WholeFile::kLargestText, "a container is bounded as a document");

EpubContainer::EpubContainer(const QString &path)
{
    const Vellor::WholeFile file = Vellor::WholeFile::read(path, Vellor::FileKind::Document);
    if (!file.isRead()) {
        m_tooLarge = file.outcome() == Vellor::WholeFile::Outcome::TooLarge
                     || file.outcome() == Vellor::WholeFile::Outcome::TooManyAttributes;
        m_refusal = file.message();
        return;
    }
    // A stream reader loads no DTD and expands no external entity.
    QXmlStreamReader xml(file.bytes());
    // atEnd also turns true on a parse error, so malformed XML ends the loop and keeps the paths
    // found before it.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("rootfile"))
            continue;
        m_rootFiles << xml.attributes().value(QLatin1String("full-path")).toString();
    }
}
