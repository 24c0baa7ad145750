#include "SourceStripper.h"

#include "BookHeader.h"
#include "ExthBlock.h"
#include "FileHandle.h"
#include "FolderUtils.h"
#include "InputGuard.h"
#include "MediaTypes.h"
#include "PathUtils.h"
#include "PdbReader.h"
#include "RecordWords.h"
#include "SourcePackageWriter.h"
#include "StripContext.h"
#include "StripStatus.h"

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
    dropOutput();
    // A copy that was not finished is nobody's file.
    if (!m_workCopy.isEmpty())
        deleteSilently(m_workCopy);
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
    // The copy holds what a database that was never saved holds: nothing.
    if (m_output) {
        m_output->discard();
        m_output.reset();
    }
}

int SourceStripper::run()
{
    // Size limit, before anything is opened.
    uint64_t bookSize = 0;
    if (fileSizeOf(m_bookPath, bookSize) && bookSize > kMaxBookSize)
        return fail(StripStatus::TooLarge);

    // The record database and its creator and type.
    m_reader = std::make_unique<PdbReader>();
    unsigned char creator[4] = {}, type[4] = {};
    if (m_reader->open(m_bookPath, true, creator, type))
        return fail(StripStatus::OpenFailed);
    const bool zenoBook = std::memcmp(creator, "ZENO", 4) == 0 && std::memcmp(type, "BOOK", 4) == 0;
    const bool textBook = std::memcmp(creator, "REAd", 4) == 0 && std::memcmp(type, "TEXt", 4) == 0;
    if (!zenoBook && !textBook)
        return fail(StripStatus::NotABook);

    // Record 0; words the record does not hold are never read from outside it.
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
        if (!findExthRecord(r0, size0, 121, &data, &length) || length != 4)
            return fail(StripStatus::NoMemory);
        m_boundary = RecordWords::read32(data);
    }

    // Only Zeno books of type "BOOK" carry a source.
    if (!zenoBook || size0 < 40)
        return 0;

    // The book folder, with its trailing separator.
    String bookFolder(m_bookPath);
    if (bookFolder.selectToLast(u'/', u'/', true))
        bookFolder.crop();
    else
        bookFolder = String(u"");

    // Made by a tool that embeds sources.
    uint32_t tool[4] = {};
    if (!checkBookHeader(r0, size0, tool))
        return fail(StripStatus::NoSource);
    const uint32_t toolId = tool[0], major = tool[1], minor = tool[2];
    if ((toolId != 3 && toolId != 200 && toolId != 201 && toolId != 202) || !(major > 1 || minor != 0))
        return fail(StripStatus::NoSource);

    // The source record.
    const uint32_t first = RecordWords::read32At(r0, size0, 224, kNone);
    const uint32_t count = RecordWords::read32At(r0, size0, 228, 0);
    if (!findSourceRecord(first, count))
        return m_context.status;

    // The output folder. One that is the book's own folder would put the stripped copy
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

    // The stripped copy is kept only without an output folder. A book named like its package
    // (x.epub with an EPUB source) gets its copy under another name, so the package is not
    // written over with it.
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
    const bool keepCopy = !m_outFolderArg;
    const auto guarded = [&](const String &path) {
        return self.protects(path) || (m_context.inputs && m_context.inputs->protects(path));
    };
    if ((keepCopy && guarded(strippedPath)) || guarded(packagePath))
        return fail(StripStatus::WriteFailed);
    // Written under a name that no file has yet: whatever the output folder holds, a book of
    // the same name included, is neither emptied nor removed with the copy.
    String workPath;
    if (!makeUniqueFile(m_outFolder, fileName, workPath))
        return fail(StripStatus::OpenFailed);
    m_workCopy = workPath;
    m_output = std::make_unique<StrippedCopyWriter>();
    if (!m_output->create(workPath)) {
        m_output.reset();
        return fail(StripStatus::OpenFailed);
    }
    if (!m_book.open(m_bookPath)) {
        dropOutput();
        return fail(StripStatus::OpenFailed);
    }

    // The package writer and its private temporary folder.
    m_writer = std::make_unique<ZipSourcePackageWriter>(m_bookPath, m_outFolder, m_reader.get(), &m_context,
                                                       m_sourceIndex, true);
    m_context.writer = m_writer.get();
    m_writer->start();

    // Copy every record but the source, straight from the book into the copy; media
    // records are also saved as files. Record 0 is adjusted on the way (what the database
    // would patch before saving). A record that cannot be read ends the copy when it is
    // reached, as reading it would.
    const uint32_t records = m_reader->recordCount();
    std::vector<uint32_t> sizes;
    sizes.reserve(records);
    for (uint32_t i = 0; i < records; ++i) {
        if (i == m_sourceIndex && i != 0)
            continue;
        uint64_t offset = 0;
        uint32_t size = 0;
        sizes.push_back(RecordStream::span(*m_reader, i, offset, size) ? size : 0);
    }
    if (!patchRecordZero()) {
        dropOutput();
        return fail(StripStatus::RecordFailed);
    }
    sizes[0] = uint32_t(m_recordZero.size());
    if (!m_output->begin(sizes)) {
        dropOutput();
        return fail(StripStatus::WriteFailed);
    }
    // Record indexes shift down only when they lie after the removed record.
    uint32_t outBoundary = m_boundary;
    if (outBoundary != kNone && outBoundary > m_sourceIndex)
        --outBoundary;
    for (uint32_t i = 0; i < records; ++i) {
        if (i == m_sourceIndex && i != 0)
            continue;
        if (i == 0) {
            if (!m_output->write(m_recordZero.data(), m_recordZero.size())) {
                dropOutput();
                return fail(StripStatus::WriteFailed);
            }
        } else if (i >= m_firstResource && (m_boundary == kNone || i < m_boundary)) {
            if (!exportMediaRecord(i)) {
                dropOutput();
                return m_context.status;
            }
        } else if (!copyRecord(i)) {
            dropOutput();
            return m_context.status;
        }
    }

    // The source package.
    if (const int status = m_writer->finish()) {
        dropOutput();
        return fail(status);
    }

    // The record that starts the second part must still be there.
    if (const int status = checkSecondPart()) {
        dropOutput();
        return fail(status);
    }

    // Close the copy; one that was not written whole is a failure.
    const bool saved = m_output->finish();
    m_output.reset();
    if (!saved)
        return fail(StripStatus::WriteFailed);

    // The second-part boundary in the copy's EXTH block.
    if (const int status = rewriteExthBoundary(outBoundary, workPath))
        return fail(status);
    // Whole now: kept under its own name, or handed to the caller, who removes it.
    if (keepCopy && !replaceFile(workPath, strippedPath))
        return fail(StripStatus::WriteFailed);
    m_context.strippedCopy = keepCopy ? strippedPath : workPath;
    m_workCopy = String();
    return m_context.status;
}

bool SourceStripper::findSourceRecord(uint32_t first, uint32_t count)
{
    const uint64_t end = uint64_t(first) + count;
    if (count == 0 || first == kNone || end > m_reader->recordCount()) {
        m_context.status = StripStatus::NoSource;
        return false;
    }
    RecordStream book;
    if (!book.open(m_bookPath)) {
        m_context.status = StripStatus::RecordFailed;
        return false;
    }
    // Only the head of each record is read: the package itself can be most of the book.
    for (uint32_t i = uint32_t(first); i < end; ++i) {
        uint64_t offset = 0;
        uint32_t size = 0;
        unsigned char head[12] = {};
        if (!RecordStream::span(*m_reader, i, offset, size) || !book.readAt(offset, head, size < 12 ? size : 12)) {
            m_context.status = StripStatus::RecordFailed;
            return false;
        }
        // Record 0 is the book header, never the source.
        if (i != 0 && isTag(head, size, "SRCS")) {
            m_sourceIndex = i;
            m_sourceKind = RecordWords::read32At(head, size < 12 ? size : 12, 8, 0);
            return true;
        }
    }
    m_context.status = StripStatus::NoSource;
    return false;
}

bool SourceStripper::copyRecord(uint32_t index)
{
    uint64_t offset = 0;
    uint32_t size = 0;
    if (!RecordStream::span(*m_reader, index, offset, size)) {
        m_context.status = StripStatus::RecordFailed;
        return false;
    }
    // The system copies the record from the book into the copy: it need not pass through this
    // process.
    if (!m_output->copyFrom(m_book, offset, size)) {
        // The book that can no longer be read where the copy stopped failed, not the copy.
        unsigned char probe = 0;
        m_context.status = StripStatus::WriteFailed;
        for (uint64_t at = offset; at < offset + size; at += RecordStream::kChunk) {
            if (!m_book.readAt(at, &probe, 1)) {
                m_context.status = StripStatus::RecordFailed;
                break;
            }
        }
        return false;
    }
    return true;
}

bool SourceStripper::exportMediaRecord(uint32_t index)
{
    uint64_t offset = 0;
    uint32_t size = 0;
    unsigned char head[12] = {};
    if (!RecordStream::span(*m_reader, index, offset, size) || !m_book.readAt(offset, head, size < 12 ? size : 12)) {
        m_context.status = StripStatus::RecordFailed;
        return false;
    }
    const bool video = isTag(head, size, "VIDE");
    if (size <= 12 || (!video && !isTag(head, size, "AUDI")))
        return copyRecord(index);

    int status = 0;
    const uint32_t headerLength = RecordWords::read32(head + 4);
    const char *extension = MediaTypes::extensionFor(video, RecordWords::read32(head + 8));
    // The media go into the package straight from the book, after the package's own entries:
    // no file is written for them, so no file of the user's in the output folder is written over,
    // and their bytes are not written and read back once more.
    String name;
    if (headerLength > size) {
        status = StripStatus::WriteFailed;
    } else if (m_writer->tempFolder().isEmpty()) {
        status = StripStatus::ZipFailed;
    } else {
        name.appendNumber(uint64_t(index) - m_firstResource + 1, 10);
        name.append(u".");
        name.append(String::fromUtf8(extension));
    }
    ++m_context.mediaCount;
    // The stripped copy keeps its video and audio; the package gets the bytes after the header.
    if (!copyRecord(index))
        return false;
    if (status == 0)
        m_writer->addMediaRecord(name, offset + headerLength, size - headerLength);
    if (status)
        m_context.status = status;
    return status == 0;
}

bool SourceStripper::patchRecordZero()
{
    uint32_t size = 0;
    const unsigned char *r0 = m_reader->record(0, &size);
    if (!r0)
        return false;
    m_recordZero.assign(r0, r0 + size);
    unsigned char *p = m_recordZero.data();
    if (size >= 232) {
        const uint32_t count = RecordWords::read32(p + 228);
        if (count > 0) {
            RecordWords::write32(p + 228, count - 1);
            if (count == 1)
                RecordWords::write32(p + 224, kNone);
        }
    }
    if (size >= 260) {
        const uint32_t index = RecordWords::read32(p + 256);
        if (index != kNone && index > m_sourceIndex)
            RecordWords::write32(p + 256, index - 1);
    }
    return true;
}

int SourceStripper::checkSecondPart()
{
    if (!(m_flags & 0x800))
        return 0;
    const uint32_t outBoundary = m_boundary > m_sourceIndex ? m_boundary - 1 : m_boundary;
    const uint32_t outCount = m_reader->recordCount() - 1;
    return outBoundary < outCount ? 0 : StripStatus::RecordFailed;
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
