/*
 * Builds small book packages on disk, runs the built programs on them and reads back what they
 * leave behind. writePackage() lays out pages, images and the optional extras first and writes the
 * package document last, from the manifest and spine text gathered on the way. run() captures one
 * process with its exit state and output, while zipEntries(), filesBelow() and bytesOf() give
 * tests plain values to compare. Failures come back as empty or unfinished results, except in
 * writeBytes(), which reports them to the running test.
 */
#include "StandInFixture.h"

#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <minizip/unzip.h>

namespace StandIn {

// Creates the parent folders first. A failed QVERIFY2 marks the test as failed but returns from
// this function alone, so the caller carries on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), qPrintable(path));
}

// A missing file and an empty one look the same to the caller: both give an empty array.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString writePackage(const QString &folder, const PackageContents &contents)
{
    const QDir dir(folder);
    QString manifest, spine, navPoints;
    for (int i = 0; i < contents.pages.size(); ++i) {
        const QString page = contents.pages[i];
        const QString image = QStringLiteral("images/scan-%1.png").arg(i + 1);
        QImage picture(120, 160, QImage::Format_RGB32);
        // The hue moves on by 70 degrees per page, so neighbouring pages differ: 0, 70 and 140 for
        // the first three, and 420 % 360 = 60 for the seventh.
        picture.fill(QColor::fromHsv((i * 70) % 360, 120, 230));
        QPainter painter(&picture);
        painter.drawRect(10, 10, 100, 140);
        // The painter has to let go of the picture before it is saved.
        painter.end();
        QDir().mkpath(QFileInfo(dir.filePath(image)).absolutePath());
        picture.save(dir.filePath(image), "PNG");
        // Links in a page are resolved from the page's own folder, so html/page-1.xhtml gets
        // ../images/scan-1.png.
        const QString imageHref = QDir(QFileInfo(dir.filePath(page)).absolutePath()).relativeFilePath(dir.filePath(image));
        writeBytes(dir.filePath(page),
                   QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>Page %1</title></head>"
                                  "<body><div class=\"fs\"><img src=\"%2\" alt=\"\"/></div></body></html>\n")
                       .arg(i + 1)
                       .arg(QString::fromUtf8(QUrl::toPercentEncoding(imageHref, "/")))
                       .toUtf8());
        // Names are percent-encoded except for the slash, so "page 1" becomes "page%201". The two
        // names go in together through the last arg() call, because a later call would take the
        // %20 in them for a place marker.
        manifest += QStringLiteral("<item id=\"page-%1\" href=\"%2\" media-type=\"application/xhtml+xml\"/>\n"
                                   "<item id=\"image-%1\" href=\"%3\" media-type=\"image/png\"/>\n")
                        .arg(i + 1)
                        .arg(QString::fromUtf8(QUrl::toPercentEncoding(page, "/")), image);
        spine += QStringLiteral("<itemref idref=\"page-%1\"/>\n").arg(i + 1);
        navPoints += QStringLiteral("<navPoint id=\"n%1\" playOrder=\"%1\"><navLabel><text>Page %1</text></navLabel>"
                                    "<content src=\"%2\"/></navPoint>\n")
                         .arg(i + 1)
                         .arg(page);
    }
    if (contents.withNcx) {
        // The id must stay "ncx", since the spine's toc attribute below refers to it.
        manifest += QStringLiteral("<item id=\"ncx\" href=\"toc.ncx\" media-type=\"application/x-dtbncx+xml\"/>\n");
        writeBytes(dir.filePath(QStringLiteral("toc.ncx")),
                   QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\" version=\"2005-1\">"
                                  "<navMap>\n%1</navMap></ncx>\n")
                       .arg(navPoints)
                       .toUtf8());
    }
    if (contents.withLog) {
        manifest += QStringLiteral("<item id=\"lx-book-log\" href=\"misc/lx_book.log\" media-type=\"orvane/data-log\"/>\n");
        writeBytes(dir.filePath(QStringLiteral("misc/lx_book.log")), "a log line\n");
    }
    const QString language = contents.language.isEmpty() ? QString()
                                                     : QStringLiteral("<dc:language>%1</dc:language>").arg(contents.language);
    // All five texts go in with one arg() call, which does not search inserted text for markers,
    // so the percent-encoded names in the manifest stay whole. The title is escaped, as it may
    // hold & or <.
    const QString opf = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\" unique-identifier=\"uid\">\n"
        "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>%1</dc:title>%2"
        "<dc:creator>Ines Okafor</dc:creator></metadata>\n"
        "<manifest>\n%3</manifest>\n<spine%4>\n%5</spine>\n</package>\n")
        .arg(contents.title.toHtmlEscaped(), language, manifest,
             contents.withNcx ? QStringLiteral(" toc=\"ncx\"") : QString(), spine);
    writeBytes(dir.filePath(QStringLiteral("content.opf")), opf.toUtf8());
    return dir.filePath(QStringLiteral("content.opf"));
}

QString program(const QString &name)
{
    // PX_BINARY_DIR is a string literal set by the build, so tests start the programs of their own
    // build tree whatever PATH says.
    return QStringLiteral(PX_BINARY_DIR "/bin/") + name;
}

QString srcpeelProgram()
{
    return QStringLiteral(PX_BINARY_DIR "/srcpeel/srcpeel");
}

// Output that ends in a newline leaves an empty last piece, which is dropped: "a\nb\n" gives two
// lines. Just one piece goes, so a blank line at the end of the output still shows, and empty
// output gives no lines.
QStringList Run::lines() const
{
    QStringList all = output.split(QLatin1Char('\n'));
    if (!all.isEmpty() && all.last().isEmpty())
        all.removeLast();
    return all;
}

Run run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment, int timeoutMs)
{
    Run result;
    QProcess process;
    process.setProcessEnvironment(environment);
    // Merging the channels keeps errors and normal lines in one text, so tests can search it
    // without knowing which channel was used.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    result.finished = process.waitForFinished(timeoutMs);
    // Also reached when the program could not be started, in which case the kill has no effect.
    // finished stays false either way, so tests check it to tell a timeout from a normal exit.
    if (!result.finished) {
        process.kill();
        process.waitForFinished();
    }
    result.exitCode = process.exitCode();
    result.exitStatus = process.exitStatus();
    result.output = QString::fromUtf8(process.readAll());
    return result;
}

QList<ZipEntry> zipEntries(const QString &path)
{
    QList<ZipEntry> entries;
    unzFile zip = unzOpen64(QFile::encodeName(path).constData());
    if (!zip)
        return entries;
    // An entry that cannot be read ends the walk, and those read before it are still returned.
    for (int rc = unzGoToFirstFile(zip); rc == UNZ_OK; rc = unzGoToNextFile(zip)) {
        unz_file_info64 info{};
        char name[1024] = {};
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK
            || unzOpenCurrentFile(zip) != UNZ_OK)
            break;
        ZipEntry e;
        e.name = QString::fromUtf8(name);
        e.method = int(info.compression_method);
        e.data.resize(int(info.uncompressed_size));
        // An empty entry is not read at all and counts as complete. Otherwise a short read or a
        // negative error code differs from the expected size and stops the loop.
        const int n = e.data.isEmpty() ? 0 : unzReadCurrentFile(zip, e.data.data(), unsigned(e.data.size()));
        unzCloseCurrentFile(zip);
        if (n != e.data.size())
            break;
        entries << e;
    }
    unzClose(zip);
    return entries;
}

QStringList filesBelow(const QString &folder)
{
    QStringList files;
    // The Hidden flag brings in dot files and the contents of dot folders, so tests can see
    // scratch files that a plain listing would miss.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace StandIn
