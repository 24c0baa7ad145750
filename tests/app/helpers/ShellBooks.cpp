/*
 * Writes a book package whose metadata depends on the kind asked for, and packs such a folder into
 * an EPUB. The kinds differ in two meta entries alone; spine and page names are the same for each.
 */
#include "ShellBooks.h"

#include "tests/support/EpubFixture.h"
#include "tests/support/PackageFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace ShellBooks {

namespace {

QString meta(const QString &name, const QString &content)
{
    return QStringLiteral("<meta name=\"%1\" content=\"%2\"/>").arg(name, content);
}

} // namespace

QString write(const QString &folder, Kind kind, int pageCount, const QString &opfName, const QString &title,
              const QString &orientationLock)
{
    // The title is escaped so that one with an ampersand or angle bracket still gives well-formed
    // XML.
    QString metadata = QStringLiteral("<dc:title>%1</dc:title>").arg(title.toHtmlEscaped()) + meta("fixed-layout", "true")
                       + meta("orientation-lock", orientationLock) + meta("original-resolution", "758x1024");
    // Untyped lacks book-type but keeps region-mag; Manga is typed comic and lacks region-mag.
    if (kind != Kind::Untyped)
        metadata += meta("book-type", "comic");
    if (kind != Kind::Manga)
        metadata += meta("region-mag", "true");
    QList<PackageFixture::SpineItem> spine;
    for (int i = 1; i <= pageCount; ++i)
        spine.append({QStringLiteral("p%1").arg(i), QStringLiteral("html/p%1.html").arg(i), QString()});
    const QString opf = PackageFixture::writePackage(folder, metadata, spine);
    if (opfName == QLatin1String("content.opf"))
        return opf;
    // Renamed within its folder, so relative hrefs in the package document still resolve.
    const QString renamed = QDir(folder).filePath(opfName);
    QFile::rename(opf, renamed);
    return renamed;
}

// Entry names are relative to folder, and the .opf found on the way is passed on as the package
// document.
bool writeEpubOf(const QString &folder, const QString &epubPath)
{
    QList<QPair<QByteArray, QByteArray>> files;
    QByteArray opfEntry;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QByteArray entry = QDir(folder).relativeFilePath(path).toUtf8();
        if (entry.endsWith(".opf"))
            opfEntry = entry;
        files.append({entry, PackageFixture::readFile(path)});
    }
    return writeEpub(epubPath, opfEntry, files);
}

} // namespace ShellBooks
