/*
 * Writes zip archives through minizip, from plain lists of entries up to a small EPUB.
 * writeEpubFixture puts the mimetype and, when a package path is given, a container in front of
 * the caller's files and hands the list to writeZipFixture, which keeps the list's order in the
 * archive. Tests rely on that order when the first match matters.
 */
#include "ZipFixture.h"

#include <QFile>

#include <minizip/zip.h>

bool writeZipFixture(const QString &path, const QList<ZipFixtureEntry> &entries)
{
    zipFile zf = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zf)
        return false;
    bool ok = true;
    for (const ZipFixtureEntry &e : entries) {
        zip_fileinfo info = {};
        const int method = e.deflate && !e.data.isEmpty() ? Z_DEFLATED : 0;
        // Once ok is false, the remaining entries are skipped. 0x800 is the zip flag that marks a
        // name as UTF-8; the name's bytes are the same either way.
        ok = ok && zipOpenNewFileInZip4_64(zf, e.name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, method,
                                           Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL,
                                           Z_DEFAULT_STRATEGY, nullptr, 0, 0, e.utf8Flag ? 0x800 : 0, 0) == ZIP_OK;
        if (ok && !e.data.isEmpty())
            ok = zipWriteInFileInZip(zf, e.data.constData(), unsigned(e.data.size())) == ZIP_OK;
        ok = ok && zipCloseFileInZip(zf) == ZIP_OK;
    }
    // zipClose stands first so that it runs after a failure too and the handle is released.
    return zipClose(zf, nullptr) == ZIP_OK && ok;
}

QByteArray minimalOpf(const QString &title)
{
    return QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\" unique-identifier=\"id\">"
                   "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>%1</dc:title>"
                   "<dc:identifier id=\"id\">x</dc:identifier><dc:language>en</dc:language></metadata>"
                   "<manifest/><spine/></package>\n")
        .arg(title)
        .toUtf8();
}

bool writeEpubFixture(const QString &path, const QByteArray &opfEntry, const QList<ZipFixtureEntry> &files)
{
    QList<ZipFixtureEntry> entries;
    // EPUB wants mimetype as the first entry, uncompressed.
    entries << ZipFixtureEntry{"mimetype", "application/epub+zip", false, false};
    if (!opfEntry.isEmpty()) {
        entries << ZipFixtureEntry{"META-INF/container.xml",
                                   "<?xml version=\"1.0\"?>\n<container version=\"1.0\" "
                                   "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles>"
                                   "<rootfile full-path=\"" + opfEntry + "\" media-type=\"application/oebps-package+xml\"/>"
                                   "</rootfiles></container>\n"};
    }
    entries << files;
    return writeZipFixture(path, entries);
}
