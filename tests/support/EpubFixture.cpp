#include "tests/support/EpubFixture.h"

#include <QFile>

#include <minizip/zip.h>

bool writeEpub(const QString &path, const QByteArray &opfEntry, const QList<QPair<QByteArray, QByteArray>> &files)
{
    QList<QPair<QByteArray, QByteArray>> entries{{"mimetype", "application/epub+zip"}};
    if (!opfEntry.isEmpty())
        entries.append({"META-INF/container.xml",
                        "<?xml version=\"1.0\"?><container version=\"1.0\" "
                        "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles><rootfile full-path=\"" +
                            opfEntry + "\" media-type=\"application/oebps-package+xml\"/></rootfiles></container>"});
    entries += files;
    return writeZip(path, entries);
}

bool writeZip(const QString &path, const QList<QPair<QByteArray, QByteArray>> &entries)
{
    zipFile zf = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zf)
        return false;
    bool ok = true;
    for (const auto &e : entries) {
        zip_fileinfo info = {};
        ok = ok && zipOpenNewFileInZip64(zf, e.first.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                         Z_DEFAULT_COMPRESSION, 0) == ZIP_OK;
        ok = ok && zipWriteInFileInZip(zf, e.second.constData(), unsigned(e.second.size())) == ZIP_OK;
        ok = ok && zipCloseFileInZip(zf) == ZIP_OK;
    }
    return zipClose(zf, nullptr) == ZIP_OK && ok;
}
