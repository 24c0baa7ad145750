/*
 * Puts a book's embedded source package into the output folder, either byte for byte or as a new
 * zip with media added. Calls must come in order: start decides whether the writer is active, the
 * add methods only queue paths or book ranges, and finish does the writing. Both ways of writing
 * find the package through sourcePackage and build it under a unique name before the rename.
 * Failures while writing leave their code in the shared StripContext.
 */
#include "SourcePackageWriter.h"

#include "InputGuard.h"
#include "RecordWords.h"
#include "FileHandle.h"
#include "FolderUtils.h"
#include "PathUtils.h"
#include "PdbReader.h"
#include "StripContext.h"
#include "StripStatus.h"
#include "ZipPackage.h"

#include <algorithm>

ZipSourcePackageWriter::ZipSourcePackageWriter(const String &bookPath, const String &outFolder, PdbReader *reader,
                                               StripContext *context, unsigned sourceIndex, bool deleteMediaFiles)
    : m_bookPath(bookPath)
    , m_outFolder(outFolder)
    , m_reader(reader)
    , m_context(context)
    , m_sourceIndex(sourceIndex)
    , m_deleteMediaFiles(deleteMediaFiles)
{
}

ZipSourcePackageWriter::~ZipSourcePackageWriter()
{
    if (!m_tempFolder.isEmpty())
        deleteSilently(m_tempFolder);
}

int ZipSourcePackageWriter::start()
{
    if (m_sourceIndex == 0)
        return 0;
    // Set before the folder is attempted, so when that fails media are still queued and finish
    // still writes a package.
    m_active = true;
    return makeTempFolder(m_tempFolder) ? 0 : StripStatus::ZipFailed;
}

// Only the path is kept, so the file must still exist when finish reads it.
int ZipSourcePackageWriter::addMediaFile(const String &path, const unsigned char *, uint32_t)
{
    if (m_active) {
        Media media;
        media.pathOrName = path;
        m_media.push_back(media);
    }
    return 0;
}

int ZipSourcePackageWriter::addMediaRecord(const String &name, uint64_t offset, uint32_t length)
{
    if (m_active) {
        Media media;
        media.pathOrName = name;
        media.inBook = true;
        media.offset = offset;
        media.length = length;
        m_media.push_back(media);
    }
    return 0;
}

String ZipSourcePackageWriter::packageFileName(const String &bookPath, uint32_t kind)
{
    String name(bookPath);
    name.selectBaseName();
    String result;
    result = name;
    // SourceStripper::run also calls this to keep its stripped copy off the package's name, so
    // both must see the same kind.
    result.append(kind == 48 ? u".epub" : u".zip");
    return result;
}

bool ZipSourcePackageWriter::sourcePackage(uint64_t &offset, uint32_t &length, uint32_t &kind, int failure)
{
    uint64_t start = 0;
    uint32_t size = 0;
    unsigned char head[12] = {};
    // span has to run first, since it fills the start and size that readAt uses. A record under 12
    // bytes is read only to its end.
    if (!RecordStream::span(*m_reader, m_sourceIndex, start, size) || (!m_book.isOpen() && !m_book.open(m_bookPath))
        || !m_book.readAt(start, head, size < 12 ? size : 12)) {
        m_context->status = failure == 0 ? StripStatus::RecordFailed : failure;
        return false;
    }
    // A header length past the record's end would make us read outside it.
    const uint32_t headerLength = size >= 8 ? RecordWords::read32(head + 4) : 0xFFFFFFFFu;
    // A record under 8 bytes has no length word and gets 0xFFFFFFFF, so it is refused here too.
    // With a size of 1000 and a header of 16, the package is the last 984 bytes.
    if (headerLength > size) {
        m_context->status = failure == 0 ? StripStatus::WriteFailed : failure;
        return false;
    }
    kind = size >= 12 ? RecordWords::read32(head + 8) : 0;
    offset = start + headerLength;
    length = size - headerLength;
    return true;
}

String ZipSourcePackageWriter::writeSourcePackage(const String &folder)
{
    if (!folderExists(folder)) {
        m_context->status = StripStatus::NoOutputFolder;
        return String();
    }
    uint64_t offset = 0;
    uint32_t length = 0, kind = 0;
    if (!sourcePackage(offset, length, kind, 0))
        return String();
    String path(folder);
    path.append(u"/");
    path.append(packageFileName(m_bookPath, kind));
    if (m_context->inputs && m_context->inputs->protects(path)) {
        m_context->status = StripStatus::WriteFailed;
        return String();
    }
    // Written beside and renamed over an earlier package only when whole.
    String workPath;
    FileHandle file;
    if (!makeUniqueFile(folder, packageFileName(m_bookPath, kind), workPath)
        || !openFile(AttributeNormal, OpenWrite | OpenExisting, file, workPath)) {
        // The name can already be set when only the opening failed; without this the unique file
        // would stay behind.
        if (!workPath.isEmpty())
            deleteSilently(workPath);
        m_context->status = StripStatus::CreateFailed;
        return String();
    }
    // The system copies the package's bytes from the book.
    const bool ok = m_book.copyTo(file.descriptor(), offset, length) == length;
    file.close();
    // A short copy skips the rename, so an earlier package at path stays as it was.
    if (!ok || !replaceFile(workPath, path)) {
        deleteSilently(workPath);
        m_context->status = StripStatus::WriteFailed;
        return String();
    }
    return path;
}

int ZipSourcePackageWriter::finish()
{
    if (!m_active)
        return 0;
    // Without media nothing has to be repacked. The outcome is taken from the context because
    // writeSourcePackage returns a path, not a status.
    if (m_media.empty()) {
        writeSourcePackage(m_outFolder);
        return m_context->status;
    }
    // The package's entries go from the book into the new zip as they are stored, then the
    // staged media files follow.
    uint64_t offset = 0;
    uint32_t length = 0, kind = 0;
    // Passing ZipFailed replaces the step codes that writeSourcePackage gets by passing 0.
    if (!sourcePackage(offset, length, kind, StripStatus::ZipFailed))
        return m_context->status = StripStatus::ZipFailed;
    String path(m_outFolder);
    path.append(u"/");
    path.append(packageFileName(m_bookPath, kind));
    if (!folderExists(m_outFolder) || (m_context->inputs && m_context->inputs->protects(path)))
        return m_context->status = StripStatus::ZipFailed;

    // Built beside and renamed over an earlier package only when whole.
    String workPath;
    if (!makeUniqueFile(m_outFolder, packageFileName(m_bookPath, kind), workPath))
        return m_context->status = StripStatus::ZipFailed;
    // Usable only once workPath names the new file, which is why the earlier failures return
    // directly.
    const auto failed = [&] {
        deleteSilently(workPath);
        return m_context->status = StripStatus::ZipFailed;
    };
    ZipPackage zip;
    if (!zip.createFrom(workPath.toSystem(), m_book, offset, length))
        return failed();
    for (const Media &media : m_media) {
        String name(media.pathOrName);
        name.selectFileName();
        String entry(u"media/");
        entry.append(name);
        const bool added = media.inBook ? zip.addRange(entry.toSystem(), m_book, media.offset, media.length)
                                        : zip.addFile(entry.toSystem(), media.pathOrName.toSystem());
        if (!added) {
            // The zip is closed before failed() deletes the file under it.
            zip.close();
            return failed();
        }
        // A record's name is no path on disk, so only staged files may be deleted.
        if (!media.inBook && m_deleteMediaFiles)
            deleteSilently(media.pathOrName);
    }
    if (!zip.close() || !replaceFile(workPath, path))
        return failed();
    return 0;
}
