/*
 * Builds small book packages as text and reads them back for checks. writePackage() turns the
 * spine list into manifest and spine markup, writes the requested page files through pageXhtml()
 * and writeFile(), and returns the path of the package document. parse() and metaContent() read
 * such a document again.
 */
#include "tests/support/PackageFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPair>

namespace PackageFixture {

// Both arguments go in unescaped, so they must already be valid XML; this is what lets head carry
// whole elements.
QString pageXhtml(const QString &title, const QString &head)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>%1</title>%2</head>"
                          "<body><div class=\"fs\"><img src=\"../images/p.png\"/></div></body></html>\n")
        .arg(title, head);
}

// Creates missing parent folders first, so hrefs with subfolders work. A failed open is not
// reported.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// An unreadable file and an empty one both give an empty array.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString writePackage(const QString &folder, const QString &metadata, const QList<SpineItem> &spine,
                     const QString &ncxHref)
{
    QString manifest;
    QString itemrefs;
    // The id "ncx" must match the toc attribute set on the spine below; both appear only when
    // ncxHref is given.
    if (!ncxHref.isEmpty())
        manifest += QStringLiteral("<item id=\"ncx\" href=\"%1\" media-type=\"application/x-dtbncx+xml\"/>\n").arg(ncxHref);
    for (const SpineItem &item : spine) {
        // One item yields two linked entries: id "p1" with href "text/p1.xhtml" gives a manifest
        // item "p1" and an itemref whose idref is "p1". Spine order is list order.
        manifest += QStringLiteral("<item id=\"%1\" href=\"%2\" media-type=\"application/xhtml+xml\"/>\n")
                        .arg(item.id, item.href);
        itemrefs += QStringLiteral("<itemref idref=\"%1\" linear=\"yes\"%2/>\n")
                        .arg(item.id, item.properties.isEmpty() ? QString()
                                                                : QStringLiteral(" properties=\"%1\"").arg(item.properties));
        // The href is resolved against folder, where content.opf also lies, and the item's id
        // serves as the page title.
        if (item.writeFile)
            writeFile(QDir(folder).absoluteFilePath(item.href), pageXhtml(item.id).toUtf8());
    }
    // All four strings are passed to one arg() call, so a "%2" inside metadata is kept as text and
    // not taken for a placeholder.
    const QString opf = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\" unique-identifier=\"uid\">\n"
        "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:opf=\"http://www.idpf.org/2007/opf\">\n%1\n</metadata>\n"
        "<manifest>\n%2</manifest>\n"
        "<spine%3>\n%4</spine>\n"
        "</package>\n")
        .arg(metadata, manifest, ncxHref.isEmpty() ? QString() : QStringLiteral(" toc=\"ncx\""), itemrefs);
    const QString path = QDir(folder).absoluteFilePath(QStringLiteral("content.opf"));
    writeFile(path, opf.toUtf8());
    return path;
}

// Each pair is (src, label), the reverse of their order in the markup. Numbering starts at 1, so
// the first entry gets id "toc-1" and playOrder 1. Labels and sources are escaped here, unlike the
// values in writePackage().
QString ncxText(const QList<QPair<QString, QString>> &entries, const QString &generated)
{
    QString points;
    int n = 0;
    for (const auto &entry : entries) {
        ++n;
        points += QStringLiteral("<navPoint id=\"toc-%1\" playOrder=\"%1\"><navLabel><text>%2</text></navLabel>"
                                 "<content src=\"%3\"/></navPoint>\n")
                      .arg(QString::number(n), entry.second.toHtmlEscaped(), entry.first.toHtmlEscaped());
    }
    const QString generatedMeta = generated.isEmpty()
        ? QString() : QStringLiteral("<meta name=\"generated\" content=\"%1\"/>").arg(generated);
    return QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\" version=\"2005-1\" xml:lang=\"en-US\">\n"
        "<head><meta name=\"dtb:uid\" content=\"\"/>%1</head>\n"
        "<docTitle><text></text></docTitle>\n"
        "<navMap>\n%2</navMap>\n</ncx>\n")
        .arg(generatedMeta, points);
}

QDomDocument parse(const QString &path)
{
    QDomDocument doc;
    // With namespace processing off, elements keep their prefixed names, so "dc:title" is looked
    // up as written.
    doc.setContent(readFile(path), false);
    return doc;
}

// The first meta with a matching name wins. One without a content attribute gives an empty string,
// which stays distinct from "<absent>".
QString metaContent(const QString &opfPath, const QString &name)
{
    const QDomNodeList metas = parse(opfPath).elementsByTagName(QStringLiteral("meta"));
    for (int i = 0; i < metas.count(); ++i)
        if (metas.item(i).toElement().attribute(QStringLiteral("name")) == name)
            return metas.item(i).toElement().attribute(QStringLiteral("content"));
    return QStringLiteral("<absent>");
}

} // namespace PackageFixture
