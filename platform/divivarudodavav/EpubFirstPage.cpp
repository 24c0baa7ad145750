/*
 * Finds the first picture a book shows by following names through its zip: the container names the
 * package document, whose item references name pages, whose markup names an image. Each href is
 * resolved against the entry it was found in before it is looked up. The bytes first go to a
 * temporary file, because the archive is opened by file name. The search ends at the first image
 * that decodes; any failure leaves a message in m_error.
 */
#include "EpubFirstPage.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QTemporaryFile>
#include <QUrl>
#include <QXmlStreamReader>

#include <minizip/unzip.h>

namespace {

// 64 MiB also fits an int, so the sizes entry() lets through survive its casts.
const qint64 kMaxEntrySize = 64 * 1024 * 1024;

// Holds one zip handle for its lifetime. Each entry() call moves that handle's current entry, so
// entries are read one after another.
class Archive
{
public:
    explicit Archive(const QString &path) : m_zip(unzOpen64(QFile::encodeName(path).constData())) {}
    ~Archive()
    {
        if (m_zip)
            unzClose(m_zip);
    }
    bool isOpen() const { return m_zip != nullptr; }

    // The entry's bytes; null when it is missing or too large.
    QByteArray entry(const QString &name) const
    {
        if (!m_zip || unzLocateFile(m_zip, name.toUtf8().constData(), 1) != UNZ_OK)
            return QByteArray();
        unz_file_info64 info{};
        // These calls act on the entry just located, and the size is compared before the buffer is
        // allocated.
        if (unzGetCurrentFileInfo64(m_zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK
            || qint64(info.uncompressed_size) > kMaxEntrySize || unzOpenCurrentFile(m_zip) != UNZ_OK)
            return QByteArray();
        QByteArray data(int(info.uncompressed_size), '\0');
        const int n = data.isEmpty() ? 0 : unzReadCurrentFile(m_zip, data.data(), unsigned(data.size()));
        unzCloseCurrentFile(m_zip);
        // A short read or a negative error code differs from the size and gives null; an empty
        // entry gives an empty array.
        return n == data.size() ? data : QByteArray();
    }

private:
    unzFile m_zip;
};

// Resolves href against the entry that names it; empty when it leaves the archive.
QString resolved(const QString &baseEntry, const QString &href)
{
    // The fragment is cut before decoding, so an escaped '#' stays in the name: "a%23b.png#x"
    // gives "a#b.png".
    const QString path = QUrl::fromPercentEncoding(href.section(QLatin1Char('#'), 0, 0).toUtf8());
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char(':')))
        return QString();
    // From "OEBPS/text/p1.xhtml", "../img/a.png" becomes "OEBPS/img/a.png".
    const QString folder = baseEntry.contains(QLatin1Char('/')) ? baseEntry.section(QLatin1Char('/'), 0, -2) + QLatin1Char('/') : QString();
    const QString clean = QDir::cleanPath(folder + path);
    return clean.startsWith(QLatin1String("../")) || clean == QLatin1String("..") ? QString() : clean;
}

} // namespace

bool EpubFirstPage::read(const QByteArray &epub)
{
    // Declared before zip, so it is destroyed after it: the handle closes before the file is
    // removed. The flush puts buffered bytes where the archive's own handle can read them.
    QTemporaryFile scratch;
    if (!scratch.open() || scratch.write(epub) != epub.size() || !scratch.flush()) {
        m_error = QStringLiteral("The book's source package could not be unpacked.");
        return false;
    }
    Archive zip(scratch.fileName());
    if (!zip.isOpen()) {
        m_error = QStringLiteral("The book's source package is not a zip archive.");
        return false;
    }

    QString opfEntry;
    QXmlStreamReader container(zip.entry(QStringLiteral("META-INF/container.xml")));
    while (opfEntry.isEmpty() && !container.atEnd()) {
        if (container.readNext() == QXmlStreamReader::StartElement && container.name() == QLatin1String("rootfile"))
            opfEntry = container.attributes().value(QStringLiteral("full-path")).toString();
    }
    if (opfEntry.isEmpty()) {
        m_error = QStringLiteral("The book's source package names no package document.");
        return false;
    }

    QHash<QString, QString> manifest;
    QStringList idrefs;
    QXmlStreamReader opf(zip.entry(opfEntry));
    // The whole package is read before any id is looked up, so items and references may come in
    // either order. For a repeated id the last item wins.
    while (!opf.atEnd()) {
        if (opf.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (opf.name() == QLatin1String("item"))
            manifest.insert(opf.attributes().value(QStringLiteral("id")).toString(),
                            opf.attributes().value(QStringLiteral("href")).toString());
        else if (opf.name() == QLatin1String("itemref"))
            idrefs << opf.attributes().value(QStringLiteral("idref")).toString();
    }
    if (idrefs.isEmpty() || resolved(opfEntry, manifest.value(idrefs.first())).isEmpty()) {
        m_error = QStringLiteral("The book has no pages.");
        return false;
    }

    // Pages are XHTML or, as the editor writes them, HTML: the first image element counts. A
    // book may open on pages of text (a table of contents): the first page with an image is shown.
    static const QRegularExpression image(
        QStringLiteral("<(?:img\\b[^>]*?\\bsrc|image\\b[^>]*?\\b(?:xlink:)?href)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"),
        QRegularExpression::CaseInsensitiveOption);
    // Only the first reference had to resolve above; later ones that don't are skipped here.
    for (const QString &idref : idrefs) {
        const QString pageEntry = resolved(opfEntry, manifest.value(idref));
        if (pageEntry.isEmpty())
            continue;
        const QRegularExpressionMatch match = image.match(QString::fromUtf8(zip.entry(pageEntry)));
        if (!match.hasMatch())
            continue;
        // Only one of the three quoting forms can match, and the other captures are empty.
        const QString href = match.captured(1) + match.captured(2) + match.captured(3);
        // The value is still markup: "a&amp;b.png" must become "a&b.png" before it can match an
        // entry.
        const QString imageEntry = resolved(pageEntry, QTextDocumentFragment::fromHtml(href).toPlainText());
        if (imageEntry.isEmpty())
            continue;
        // A missing or undecodable image is null, and the search goes on with the next page.
        m_image = QImage::fromData(zip.entry(imageEntry));
        if (!m_image.isNull()) {
            m_pageEntry = pageEntry;
            return true;
        }
    }
    m_error = QStringLiteral("No page of the book shows an image.");
    return false;
}
