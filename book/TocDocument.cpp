/*
 * Keeps a book's table of contents page as a DOM, either read from its file or built from the NCX
 * tree and a template. build() makes the page in memory and marks it unsaved when the file
 * differs; save() writes it and reads it back, and generate() does both. While m_unsaved is set,
 * m_page holds the exact text to write. Nothing can be built until the NCX is loaded.
 */
#include "TocDocument.h"

#include "BookPath.h"
#include "NcxDocument.h"
#include "QDomUtils.h"
#include "QFileUtils.h"
#include "platform/Logger.h"

#include <QDir>
#include <QDomElement>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

namespace {

const QString kTemplatePath = QStringLiteral(":/toc/toc/simple-template.toc");

PX_LOGGER("FixedLayoutBook.TocDocument")

QString escaped(const QString &text)
{
    QString result = text.toHtmlEscaped();
    // toHtmlEscaped leaves the apostrophe alone, but buildTocList puts the href between
    // apostrophes, where a bare one would end the attribute.
    result.replace(QLatin1Char('\''), QLatin1String("&#39;"));
    return result;
}

} // namespace

// Stands outside any namespace because Q_INIT_RESOURCE cannot be used within one.
static void initTocResources()
{
    Q_INIT_RESOURCE(bookcore);
}

TocDocument::TocDocument(NcxDocument *ncx, BookMetadata metadata)
    : m_ncx(ncx)
{
    initTocResources();
    load(metadata);
}

TocDocument::~TocDocument() = default;

void TocDocument::load(BookMetadata metadata)
{
    const QString previous = m_path;
    m_metadata = metadata;
    m_path = QDir(m_metadata.bookDirectory()).absoluteFilePath(m_metadata.tocPage());
    // An unsaved page is rebuilt from the new metadata while the path stays the same; a new path
    // or a failed build drops it and reads the file.
    if (m_unsaved && m_path == previous && build())
        return;
    m_unsaved = false;
    m_page.clear();
    reload();
}

void TocDocument::reload()
{
    // Cleared first, so that a file that cannot be read leaves an empty document and not the
    // previous page.
    clear();
    bool tooLarge = false;
    const QString text = QFileUtils::readDocumentText(m_path, &tooLarge);
    if (tooLarge)
        logger()->warn(QStringLiteral("Table of contents page %1 is larger than a page may be: not read").arg(m_path));
    m_disk.noteFile(m_path);
    if (!text.isEmpty())
        setContent(text, false);
}

void TocDocument::dropUnsaved()
{
    if (!m_unsaved)
        return;
    m_unsaved = false;
    m_page.clear();
    reload();
}

bool TocDocument::generate()
{
    return build() && save();
}

bool TocDocument::save()
{
    if (!m_unsaved)
        return true;
    // A failed write returns with m_unsaved and m_page untouched, so save() can be tried again.
    if (!BookPath::isInside(m_metadata.bookDirectory(), m_path)
        || !QFileUtils::writeTextFileInside(m_metadata.bookDirectory(), m_path, m_page,
                                            m_disk.linkPutInPlace(m_path))) {
        logger()->error(QStringLiteral("Table of contents page %1 could not be written").arg(m_path));
        return false;
    }
    m_unsaved = false;
    m_page.clear();
    reload();
    return true;
}

bool TocDocument::build()
{
    if (!m_ncx || !m_ncx->isLoaded())
        return false;

    const QString bookFolder = m_metadata.bookDirectory();
    if (!BookPath::isInside(bookFolder, m_path)) {
        logger()->error(QStringLiteral("Table of contents page %1 lies outside the book folder %2; not written")
                            .arg(m_path, bookFolder));
        return false;
    }

    // One pass over the template, so that a title holding a placeholder stays as typed.
    QMap<QString, QString> values;
    values.insert(QStringLiteral("%%APP_VERSION%%"), escaped(BookMetadata::buildId()));
    values.insert(QStringLiteral("%%BOOK_TITLE%%"), escaped(m_metadata.title()));
    values.insert(QStringLiteral("%%PAGE_TITLE%%"), QStringLiteral("Table of Contents"));
    values.insert(QStringLiteral("%%TOC_CONTENT%%"), buildTocList(m_ncx->getNavMap()));

    const QString templateText = QFileUtils::readTextFile(kTemplatePath);
    static const QRegularExpression placeholder(QStringLiteral("%%[A-Z_]+%%"));
    QString page;
    int last = 0;
    auto it = placeholder.globalMatch(templateText);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        page += templateText.midRef(last, match.capturedStart() - last);
        // A placeholder without a value is its own default and stays in the page as it stands.
        page += values.value(match.captured(), match.captured());
        last = match.capturedEnd();
    }
    page += templateText.midRef(last);
    if (m_html) {
        static const QRegularExpression doctype(QStringLiteral("^(\\x{feff})?<!DOCTYPE html [^>]*>"));
        // The first group puts back a leading byte-order mark, which the match would otherwise
        // swallow.
        page.replace(doctype, QStringLiteral("\\1<!DOCTYPE html>"));
    }
    if (m_viewport.isValid()) {
        const QString generator = QStringLiteral(" name=\"generator\"/>");
        const int at = page.indexOf(generator);
        if (at >= 0)
            page.insert(at + generator.size(),
                        QStringLiteral("\r\n<meta name=\"viewport\" content=\"width=%1, height=%2\"/>")
                            .arg(m_viewport.width())
                            .arg(m_viewport.height()));
    }

    // A page the file already holds is not written again.
    const QFileInfo file(m_path);
    // The size is tested before the read, so a file over the bound is not read for the comparison.
    m_unsaved = !file.isFile() || file.size() > QDomUtils::kLargestDocument
                || QFileUtils::readDocumentText(m_path) != page;
    m_page = m_unsaved ? page : QString();
    clear();
    setContent(page, false);
    return true;
}

// Only stores the form; it shows in the page from the next build() on.
void TocDocument::setPackageForm(bool html, const QSize &viewport)
{
    m_html = html;
    m_viewport = viewport;
}

bool TocDocument::isGeneratedByApp() const
{
    // An empty document counts as generated; otherwise the first generator meta decides alone, and
    // a page without one gives false.
    if (toString().isEmpty())
        return true;
    const QDomNodeList metas = elementsByTagName(QStringLiteral("meta"));
    for (int i = 0; i < metas.count(); ++i) {
        const QDomElement meta = metas.item(i).toElement();
        if (meta.attribute(QStringLiteral("name")) == QLatin1String("generator"))
            return meta.attribute(QStringLiteral("content")).contains(BookMetadata::productCode(), Qt::CaseSensitive);
    }
    return false;
}

// Works depth first: a navMap holding A, which holds B, gives a list with the item A, whose own
// nested list holds B. A node that is no navPoint adds only its children's list.
QString TocDocument::buildTocList(const QDomNode &node)
{
    if (node.isNull())
        return QString();

    QString children;
    const QList<QDomNode> childNavPoints = NcxDocument::getChildNavPoints(node);
    if (!childNavPoints.isEmpty()) {
        children += QStringLiteral("<ul>\n");
        for (const QDomNode &child : childNavPoints)
            children += buildTocList(child);
        children += QStringLiteral("</ul>\n");
    }

    if (!NcxDocument::isNcxElement(node, QStringLiteral("navPoint")))
        return children;

    QString href;
    const QString contentPath = m_ncx ? m_ncx->getContentPath(node) : QString();
    if (!contentPath.isEmpty()) {
        // Links are relative to the contents page's folder: from /b/text/toc.xhtml,
        // /b/img/p1.xhtml becomes ../img/p1.xhtml.
        href = QFileInfo(m_path).absoluteDir().relativeFilePath(QDir::fromNativeSeparators(contentPath));
        href = QFileUtils::percentEncode(href);
    }
    // Both values go into one arg call: with chained calls, a %2C in the encoded href would be
    // taken for the marker %2.
    return QStringLiteral("<li>\n")
           + QStringLiteral("<a href='%1'>%2</a>\n").arg(escaped(href), escaped(NcxDocument::getNavLabel(node)))
           + children + QStringLiteral("</li>\n");
}
