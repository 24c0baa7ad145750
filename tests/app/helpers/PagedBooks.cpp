/*
 * Writes small fixed-layout book packages to disk and reads their page order back from the XML.
 * Both writers draw the shared image first, then pass metadata and a generated spine to
 * PackageFixture::writePackage and hand on what it returns. The two readers parse the OPF or the
 * NCX from disk again at each call, so they tell what was last written there and not what an open
 * book holds in memory.
 */
#include "PagedBooks.h"

#include "tests/support/PackageFixture.h"

#include <QDir>
#include <QDomDocument>
#include <QImage>
#include <QMap>
#include <QPainter>

namespace PagedBooks {

namespace {

QString meta(const QString &name, const QString &content)
{
    return QStringLiteral("<meta name=\"%1\" content=\"%2\"/>").arg(name, content);
}

// Two coloured panels on white with 40 pixels around and between them: 40 + 520 + 40 makes the
// width of 600, and 40 + 340 + 40 + 340 + 40 the height of 800.
void writePageImage(const QString &folder)
{
    QImage image(600, 800, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(QRect(40, 40, 520, 340), QColor(30, 60, 120));
    painter.fillRect(QRect(40, 420, 520, 340), QColor(150, 40, 30));
    painter.end();
    // QImage::save creates no folders, so images has to exist before it.
    QDir().mkpath(QDir(folder).filePath(QStringLiteral("images")));
    image.save(QDir(folder).filePath(QStringLiteral("images/p.png")));
}

// properties may be shorter than count: value() gives an empty string past the end, so with three
// pages and one property p2 and p3 simply have none.
QList<PackageFixture::SpineItem> pages(int count, const QStringList &properties = {})
{
    QList<PackageFixture::SpineItem> spine;
    for (int i = 1; i <= count; ++i)
        spine.append({QStringLiteral("p%1").arg(i), QStringLiteral("html/p%1.html").arg(i),
                      properties.value(i - 1)});
    return spine;
}

// XML that does not parse leaves the document empty, and the readers below then return empty
// lists.
QDomDocument readXml(const QString &path)
{
    QDomDocument document;
    document.setContent(PackageFixture::readFile(path));
    return document;
}

} // namespace

QString writeComic(const QString &folder, int pageCount, const QString &orientation, const QStringList &properties)
{
    writePageImage(folder);
    const QString metadata = QStringLiteral("<dc:title>Harbour Lights</dc:title>") + meta("fixed-layout", "true")
                             + meta("orientation-lock", orientation) + meta("original-resolution", "600x800")
                             + meta("book-type", "comic") + meta("region-mag", "true");
    return PackageFixture::writePackage(folder, metadata, pages(pageCount, properties));
}

QString writeManga(const QString &folder)
{
    writePageImage(folder);
    const QString metadata = QStringLiteral("<dc:title>Tide Road</dc:title>") + meta("fixed-layout", "true")
                             + meta("orientation-lock", "none") + meta("original-resolution", "758x1024")
                             + meta("book-type", "comic") + meta("primary-writing-mode", "horizontal-rl");
    // Right to left: the earlier page of a pair is its right page.
    const QStringList properties{QString(), "page-spread-right", "page-spread-left", "facing-page-right",
                                 "facing-page-left", QString()};
    return PackageFixture::writePackage(folder, metadata, pages(6, properties));
}

// An itemref carries just an id, so the manifest is first read into a map from id to href. An
// idref the manifest lacks gives an empty href, which the html/p filter drops along with pages of
// other names.
QStringList spineOrder(const QString &opfPath)
{
    const QDomDocument opf = readXml(opfPath);
    QMap<QString, QString> hrefs;
    const QDomNodeList items = opf.elementsByTagName(QStringLiteral("item"));
    for (int i = 0; i < items.size(); ++i) {
        const QDomElement item = items.at(i).toElement();
        hrefs.insert(item.attribute(QStringLiteral("id")), item.attribute(QStringLiteral("href")));
    }
    QStringList order;
    const QDomNodeList refs = opf.elementsByTagName(QStringLiteral("itemref"));
    for (int i = 0; i < refs.size(); ++i) {
        const QString href = hrefs.value(refs.at(i).toElement().attribute(QStringLiteral("idref")));
        if (href.startsWith(QLatin1String("html/p")))
            order << href;
    }
    return order;
}

// Points come in document order, nested ones included, as one flat list. Label and content are
// looked up among a point's direct children, so a parent never picks up the text of a point nested
// in it.
QStringList ncxEntries(const QString &bookFolder)
{
    const QDomDocument ncx = readXml(QDir(bookFolder).filePath(QStringLiteral("toc.ncx")));
    QStringList entries;
    const QDomNodeList points = ncx.elementsByTagName(QStringLiteral("navPoint"));
    for (int i = 0; i < points.size(); ++i) {
        const QDomElement point = points.at(i).toElement();
        const QString label = point.firstChildElement(QStringLiteral("navLabel")).firstChildElement(QStringLiteral("text")).text();
        const QString src = point.firstChildElement(QStringLiteral("content")).attribute(QStringLiteral("src"));
        entries << label + QLatin1Char('=') + src;
    }
    return entries;
}

} // namespace PagedBooks
