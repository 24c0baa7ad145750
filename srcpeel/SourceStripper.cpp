#include "SourceStripper.h"

#include "ExthBlock.h"
#include "FileHandle.h"
#include "FolderUtils.h"
#include "InputGuard.h"
#include "MediaTypes.h"
#include "PathUtils.h"
#include "PdbDatabase.h"
#include "PdbReader.h"
#include "RecordWords.h"
#include "SourcePackageWriter.h"
#include "StripContext.h"
#include "StripStatus.h"
#include "ZenoHeader.h"

#include <algorithm>
#include <cstring>

namespace {

bool isTag(const unsigned char *record, uint32_t size, const char *tag)
{
    return size >= 4 && std::memcmp(record, tag, 4) == 0;
}

} // namespace

int stripBook(StripContext &context, const String &bookPath, const String *outFolder)
{
    SourceStripper stripper(context, bookPath, outFolder);
    return stripper.run();
}

SourceStripper::SourceStripper(StripContext &context, const String &bookPath, const String *outFolder)
    : m_context(context)
    , m_bookPath(bookPath)
    , m_outFolderArg(outFolder)
{
}

SourceStripper::~SourceStripper()
{
    // The writer goes first: it deletes its temporary folder.
    m_context.writer = nullptr;
    m_writer.reset();
    if (m_output) {
        m_output->discard();
        delete m_output;
    }
    if (m_reader)
        m_reader->close();
}

int SourceStripper::fail(int status)
{
    m_context.status = status;
    return status;
}

void SourceStripper::dropOutput()
{
    if (m_output) {
        m_output->discard();
        delete m_output;
        m_output = nullptr;
    }
}

int SourceStripper::run()
{
    // 1. Size limit, before anything is opened.
    uint64_t bookSize = 0;
    if (fileSizeOf(m_bookPath, bookSize) && bookSize > kMaxBookSize)
        return fail(StripStatus::TooLarge);

    // 2-3. The record database and its creator and type.
    m_reader = std::make_unique<PdbReader>();
    char creator[4] = {}, type[4] = {};
    if (m_reader->open(m_bookPath, true, creator, type))
        return fail(StripStatus::OpenFailed);
    const bool zenoBook = std::memcmp(creator, "ZENO", 4) == 0 && std::memcmp(type, "BOOK", 4) == 0;
    const bool textBook = std::memcmp(creator, "REAd", 4) == 0 && std::memcmp(type, "TEXt", 4) == 0;
    if (!zenoBook && !textBook)
        return fail(StripStatus::NotABook);

    // 4-5. Record 0; words the record does not hold are never read from outside it.
    uint32_t size0 = 0;
    const unsigned char *r0 = m_reader->record(0, &size0);
    if (!r0)
        return fail(StripStatus::RecordFailed);
    if (size0 < 14)
        return 0;
    const uint32_t uniqueId = RecordWords::read32At(r0, size0, 32, 0);
    m_firstResource = RecordWords::read32At(r0, size0, 108, 0);
    m_flags = RecordWords::read32At(r0, size0, 128, 0);
    if (m_flags & 0x800) {
        const unsigned char *data = nullptr;
        uint32_t length = 0;
        if (!findExthRecord(r0, size0, 121, data, length) || length != 4)
            return fail(StripStatus::NoMemory);
        m_boundary = RecordWords::read32(data);
    }

    // 6. Only Zeno books of type "BOOK" carry a source.
    if (!zenoBook || size0 < 40)
        return 0;

    // 7. The book folder, with its trailing separator.
    String bookFolder(m_bookPath);
    if (bookFolder.selectToLast(u'/', u'/', true))
        bookFolder.crop();
    else
        bookFolder = String(u"");

    // 8. Made by a tool that embeds sources.
    uint32_t tool[4] = {};
    if (!checkBookHeader(r0, size0, tool))
        return fail(StripStatus::NoSource);
    const uint32_t toolId = tool[0], major = tool[1], minor = tool[2];
    if ((toolId != 3 && toolId != 200 && toolId != 201 && toolId != 202) || !(major > 1 || minor != 0))
        return fail(StripStatus::NoSource);

    // 9. The source record.
    const uint32_t first = RecordWords::read32At(r0, size0, 224, kNone);
    const uint32_t count = RecordWords::read32At(r0, size0, 228, 0);
    if (!findSourceRecord(first, count))
        return m_context.status;

    // 10. The output folder. One that is the book's own folder would put the stripped copy
    // over the book: refuse it.
    if (!m_outFolderArg) {
        m_outFolder = bookFolder;
        m_outFolder.appendNumber(uniqueId, 10);
    } else {
        m_outFolder = *m_outFolderArg;
        resolvePath(bookFolder, m_outFolder, false);
    }
    if (InputGuard::sameFolder(m_outFolder, bookFolder))
        return fail(StripStatus::WriteFailed);
    makePath(m_outFolder);

    // 11. The stripped copy. A book named like its package (x.epub with an EPUB source) gets
    // its copy under another name, so the package is not written over or removed with it.
    String fileName(m_bookPath);
    fileName.selectFileName();
    String strippedPath(m_outFolder);
    strippedPath.append(u"/");
    strippedPath.append(fileName);
    const String packageName = ZipSourcePackageWriter::packageFileName(m_bookPath, m_sourceKind);
    if (String(fileName).compare(packageName, true) == 0)
        strippedPath.append(u".zeno");
    String packagePath(m_outFolder);
    packagePath.append(u"/");
    packagePath.append(packageName);
    InputGuard self;
    self.add(m_bookPath);
    if (self.protects(strippedPath) || self.protects(packagePath)
        || (m_context.inputs && (m_context.inputs->protects(strippedPath) || m_context.inputs->protects(packagePath))))
        return fail(StripStatus::WriteFailed);
    int result = 0;
    m_output = PdbDatabase::openOrCreate(strippedPath, "ZENO", "BOOK", &result, 0x17);
    if (!m_output)
        return fail(result == 14 ? StripStatus::OpenFailed : StripStatus::NoMemory);
    m_context.strippedCopy = strippedPath;

    // 12. The package writer and its private temporary folder.
    m_writer = std::make_unique<ZipSourcePackageWriter>(m_bookPath, m_outFolder, m_reader.get(), &m_context,
                                                       m_sourceIndex, true);
    m_context.writer = m_writer.get();
    m_writer->start();

    // 13. Copy every record but the source; media records are also saved as files. Record
    // indexes shift down only when they lie after the removed record.
    uint32_t outBoundary = m_boundary;
    if (outBoundary != kNone && outBoundary > m_sourceIndex)
        --outBoundary;
    const uint32_t records = m_reader->recordCount();
    for (uint32_t i = 0; i < records; ++i) {
        if (i == m_sourceIndex && i != 0)
            continue;
        if (i >= m_firstResource && (m_boundary == kNone || i < m_boundary)) {
            if (!exportMediaRecord(i)) {
                dropOutput();
                return m_context.status;
            }
        } else if (!copyRecord(i, true)) {
            return m_context.status;
        }
    }

    // 14. The source package.
    if (const int status = m_writer->finish()) {
        dropOutput();
        return fail(status);
    }

    // 15. Record 0 of the copy.
    if (const int status = patchRecordZero())
        return fail(status);

    // 16. Write the copy; a failed save is a failure, not a half-written success.
    const bool saved = m_output->save();
    dropOutput();
    if (!saved)
        return fail(StripStatus::WriteFailed);

    // 17. The second-part boundary in the copy's EXTH block.
    if (const int status = rewriteExthBoundary(outBoundary, strippedPath))
        return fail(status);
    return m_context.status;
}

bool SourceStripper::findSourceRecord(uint32_t first, uint32_t count)
{
    const uint64_t end = uint64_t(first) + count;
    if (count == 0 || first == kNone || end > m_reader->recordCount()) {
        m_context.status = StripStatus::NoSource;
        return false;
    }
    for (uint32_t i = first; i < end; ++i) {
        uint32_t size = 0;
        const unsigned char *record = m_reader->record(i, &size);
        if (!record) {
            m_context.status = StripStatus::RecordFailed;
            return false;
        }
        // Record 0 is the book header, never the source.
        if (i != 0 && isTag(record, size, "SRCS")) {
            m_sourceIndex = i;
            m_sourceKind = RecordWords::read32At(record, size, 8, 0);
            return true;
        }
    }
    m_context.status = StripStatus::NoSource;
    return false;
}

bool SourceStripper::appendRecord(const unsigned char *bytes, uint32_t size)
{
    RecordHandle *handle = m_output->newRecord(0xFFFF, size);
    if (!handle)
        return false;
    const bool ok = size == 0 || handle->write(0, bytes, size);
    m_output->releaseRecord(handle, true);
    return ok;
}

bool SourceStripper::copyRecord(uint32_t index, bool closeOnFailure)
{
    uint32_t size = 0;
    const unsigned char *record = m_reader->record(index, &size);
    if (record && appendRecord(record, size))
        return true;
    m_context.status = StripStatus::RecordFailed;
    if (closeOnFailure)
        dropOutput();
    return false;
}

bool SourceStripper::exportMediaRecord(uint32_t index)
{
    uint32_t size = 0;
    const unsigned char *record = m_reader->record(index, &size);
    if (!record) {
        m_context.status = StripStatus::RecordFailed;
        return false;
    }
    const bool video = isTag(record, size, "VIDE");
    if (size <= 12 || (!video && !isTag(record, size, "AUDI"))) {
        if (appendRecord(record, size))
            return true;
        m_context.status = StripStatus::RecordFailed;
        return false;
    }

    int status = 0;
    const uint32_t headerLength = RecordWords::read32(record + 4);
    const char *extension = MediaTypes::extensionFor(video, RecordWords::read32(record + 8));
    // Media files are staged in the private temporary folder: files of the user's in the
    // output folder are never written over.
    const String &folder = m_writer->tempFolder();
    if (headerLength > size) {
        status = StripStatus::WriteFailed;
    } else if (folder.isEmpty()) {
        status = StripStatus::ZipFailed;
    } else {
        String path(folder);
        path.append(u"/");
        path.appendNumber(uint64_t(index) - m_firstResource + 1, 10);
        path.append(u".");
        path.append(String::fromUtf8(extension));
        FileHandle file;
        if (!openFile(AttributeNormal, OpenWrite | OpenCreateAlways, file, path)) {
            status = StripStatus::CreateFailed;
        } else {
            const uint32_t length = size - headerLength;
            const size_t written = length ? file.write(record + headerLength, length) : 0;
            if (written != length || !file.flush())
                status = StripStatus::WriteFailed;
            else
                m_writer->addMediaFile(path, record + headerLength, length);
            file.close();
        }
    }
    ++m_context.mediaCount;
    // The stripped copy keeps its video and audio.
    if (!appendRecord(record, size) && status == 0)
        status = StripStatus::RecordFailed;
    if (status)
        m_context.status = status;
    return status == 0;
}

int SourceStripper::patchRecordZero()
{
    RecordHandle *handle = m_output->recordForWrite(0, true);
    if (!handle) {
        dropOutput();
        return StripStatus::RecordFailed;
    }
    unsigned char *r0 = handle->data();
    const uint32_t size = handle->size();
    if (size >= 232) {
        const uint32_t count = RecordWords::read32(r0 + 228);
        if (count > 0) {
            RecordWords::write32(r0 + 228, count - 1);
            if (count == 1)
                RecordWords::write32(r0 + 224, kNone);
        }
    }
    if (size >= 260) {
        const uint32_t index = RecordWords::read32(r0 + 256);
        if (index != kNone && index > m_sourceIndex)
            RecordWords::write32(r0 + 256, index - 1);
    }
    m_output->releaseRecord(handle, true);
    if (m_flags & 0x800) {
        uint32_t outBoundary = m_boundary > m_sourceIndex ? m_boundary - 1 : m_boundary;
        RecordHandle *second = m_output->recordForWrite(outBoundary, false);
        if (!second) {
            dropOutput();
            return StripStatus::RecordFailed;
        }
        m_output->releaseRecord(second, false);
    }
    return 0;
}

int SourceStripper::rewriteExthBoundary(uint32_t boundary, const String &strippedPath)
{
    ExthBlock block;
    block.load(strippedPath);
    unsigned char value[4];
    RecordWords::write32(value, boundary);
    block.set(121, value, 4);
    int result = block.writeBack(strippedPath);
    if (result > 0) {
        const int grown = growRecordZero(strippedPath, std::max<uint32_t>(uint32_t(result), 8192));
        if (grown != 0)
            return grown;
        result = block.writeBack(strippedPath);
    }
    return result == 0 ? 0 : StripStatus::ExthWriteBack;
}
