#include "ZipPackage.h"

#include "RecordStream.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

namespace {

// Read-only zip stream over a window of the book file, so the package need not be copied out.
struct WindowSource {
    RecordStream *stream;
    uint64_t offset;
    ZPOS64_T length;
};

struct WindowStream {
    WindowSource *source;
    ZPOS64_T position;
};

voidpf ZCALLBACK windowOpen(voidpf opaque, const void *, int mode)
{
    if ((mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) != ZLIB_FILEFUNC_MODE_READ)
        return nullptr;
    return new (std::nothrow) WindowStream{static_cast<WindowSource *>(opaque), 0};
}

uLong ZCALLBACK windowRead(voidpf, voidpf stream, void *buf, uLong size)
{
    auto *s = static_cast<WindowStream *>(stream);
    const ZPOS64_T length = s->source->length;
    const ZPOS64_T left = s->position < length ? length - s->position : 0;
    const uLong n = size < left ? size : uLong(left);
    if (n && !s->source->stream->readAt(s->source->offset + s->position, buf, n))
        return 0;
    s->position += n;
    return n;
}

uLong ZCALLBACK windowWrite(voidpf, voidpf, const void *, uLong) { return 0; }

ZPOS64_T ZCALLBACK windowTell(voidpf, voidpf stream) { return static_cast<WindowStream *>(stream)->position; }

long ZCALLBACK windowSeek(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
    auto *s = static_cast<WindowStream *>(stream);
    const ZPOS64_T length = s->source->length;
    ZPOS64_T base = 0;
    switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET: base = 0; break;
    case ZLIB_FILEFUNC_SEEK_CUR: base = s->position; break;
    case ZLIB_FILEFUNC_SEEK_END: base = length; break;
    default: return -1;
    }
    if (offset > length || base > length - offset)
        return -1;
    s->position = base + offset;
    return 0;
}

int ZCALLBACK windowClose(voidpf, voidpf stream)
{
    delete static_cast<WindowStream *>(stream);
    return 0;
}

int ZCALLBACK windowError(voidpf, voidpf) { return 0; }

// Zip64 extra blocks describe the old archive's sizes and offsets; minizip writes its own.
std::vector<char> withoutZip64(const std::vector<char> &extra)
{
    std::vector<char> out;
    size_t pos = 0;
    while (pos + 4 <= extra.size()) {
        const unsigned id = unsigned((unsigned char)extra[pos]) | (unsigned((unsigned char)extra[pos + 1]) << 8);
        const size_t len = size_t((unsigned char)extra[pos + 2]) | (size_t((unsigned char)extra[pos + 3]) << 8);
        if (pos + 4 + len > extra.size())
            break;
        if (id != 0x0001)
            out.insert(out.end(), extra.begin() + long(pos), extra.begin() + long(pos + 4 + len));
        pos += 4 + len;
    }
    return out;
}

const unsigned kCopyChunk = 1u << 20;

} // namespace

ZipPackage::~ZipPackage()
{
    if (m_zip)
        zipClose(static_cast<zipFile>(m_zip), nullptr);
}

bool ZipPackage::createFrom(const std::string &path, RecordStream &stream, uint64_t offset, uint64_t length)
{
    if (m_zip)
        return false;
    WindowSource source{&stream, offset, length};
    zlib_filefunc64_def io{windowOpen, windowRead, windowWrite, windowTell, windowSeek, windowClose, windowError, &source};
    // The package is opened first: one that is no zip leaves no file behind.
    unzFile in = unzOpen2_64("package", &io);
    if (!in)
        return false;
    m_zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    const bool ok = m_zip && copyEntries(in, &source);
    unzClose(in);
    return ok;
}

bool ZipPackage::copyEntries(void *source, const void *windowSource)
{
    unzFile in = static_cast<unzFile>(source);
    const auto *window = static_cast<const WindowSource *>(windowSource);
    zipFile out = static_cast<zipFile>(m_zip);
    bool ok = true;
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[kCopyChunk]);
    if (!buffer)
        ok = false;
    for (int r = ok ? unzGoToFirstFile(in) : UNZ_END_OF_LIST_OF_FILE; ok && r != UNZ_END_OF_LIST_OF_FILE;
         r = unzGoToNextFile(in)) {
        if (r != UNZ_OK) {
            ok = false;
            break;
        }
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(in, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
            ok = false;
            break;
        }
        // An encrypted entry cannot be re-added raw without its key: refuse it.
        if (info.flag & 1) {
            ok = false;
            break;
        }
        std::vector<char> name(info.size_filename + 1, '\0');
        std::vector<char> centralExtra(info.size_file_extra);
        std::vector<char> comment(info.size_file_comment + 1, '\0');
        if (unzGetCurrentFileInfo64(in, &info, name.data(), uLong(name.size()), centralExtra.data(),
                                    uLong(centralExtra.size()), comment.data(), uLong(comment.size()))
            != UNZ_OK) {
            ok = false;
            break;
        }
        int method = 0, level = 0;
        if (unzOpenCurrentFile2(in, &method, &level, 1) != UNZ_OK) {
            ok = false;
            break;
        }
        std::vector<char> localExtra;
        const int localSize = unzGetLocalExtrafield(in, nullptr, 0);
        if (localSize > 0) {
            localExtra.resize(size_t(localSize));
            if (unzGetLocalExtrafield(in, localExtra.data(), unsigned(localSize)) != localSize)
                ok = false;
        }
        localExtra = withoutZip64(localExtra);
        centralExtra = withoutZip64(centralExtra);

        zip_fileinfo zi{};
        zi.tmz_date.tm_sec = info.tmu_date.tm_sec;
        zi.tmz_date.tm_min = info.tmu_date.tm_min;
        zi.tmz_date.tm_hour = info.tmu_date.tm_hour;
        zi.tmz_date.tm_mday = info.tmu_date.tm_mday;
        zi.tmz_date.tm_mon = info.tmu_date.tm_mon;
        zi.tmz_date.tm_year = info.tmu_date.tm_year;
        zi.dosDate = info.dosDate;
        zi.internal_fa = info.internal_fa;
        zi.external_fa = info.external_fa;
        const int zip64 = info.uncompressed_size >= 0xFFFFFFFFu || info.compressed_size >= 0xFFFFFFFFu;
        // Keep the UTF-8 name flag; minizip sets the level bits itself.
        const uLong flagBase = info.flag & 0x800;
        if (ok
            && zipOpenNewFileInZip4_64(out, name.data(), &zi, localExtra.empty() ? nullptr : localExtra.data(),
                                       uInt(localExtra.size()), centralExtra.empty() ? nullptr : centralExtra.data(),
                                       uInt(centralExtra.size()), comment[0] ? comment.data() : nullptr, method,
                                       level, 1, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0,
                                       info.version, flagBase, zip64)
                   != ZIP_OK)
            ok = false;
        // The stored bytes are taken straight from the book where the entry keeps them.
        const ZPOS64_T start = unzGetCurrentFileZStreamPos64(in);
        if (start == 0 || start > window->length || info.compressed_size > window->length - start)
            ok = false;
        for (ZPOS64_T copied = 0; ok && copied < info.compressed_size;) {
            const unsigned n = unsigned(std::min<ZPOS64_T>(kCopyChunk, info.compressed_size - copied));
            if (!window->stream->readAt(window->offset + start + copied, buffer.get(), n)
                || zipWriteInFileInZip(out, buffer.get(), n) != ZIP_OK)
                ok = false;
            copied += n;
        }
        unzCloseCurrentFile(in);
        if (ok && zipCloseFileInZipRaw64(out, info.uncompressed_size, info.crc) != ZIP_OK)
            ok = false;
        if (!ok)
            break;
    }
    return ok;
}

bool ZipPackage::addFile(const std::string &entryName, const std::string &path)
{
    if (!m_zip)
        return false;
    zipFile out = static_cast<zipFile>(m_zip);
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[kCopyChunk]);
    zip_fileinfo zi{};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    zi.tmz_date.tm_sec = uInt(local.tm_sec);
    zi.tmz_date.tm_min = uInt(local.tm_min);
    zi.tmz_date.tm_hour = uInt(local.tm_hour);
    zi.tmz_date.tm_mday = uInt(local.tm_mday);
    zi.tmz_date.tm_mon = uInt(local.tm_mon);
    zi.tmz_date.tm_year = uInt(local.tm_year + 1900);
    bool ok = buffer
        && zipOpenNewFileInZip4_64(out, entryName.c_str(), &zi, nullptr, 0, nullptr, 0, nullptr, 0, 0, 0, -MAX_WBITS,
                                   DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, 0, 0x800, 0)
            == ZIP_OK;
    const bool opened = ok;
    while (ok) {
        const size_t n = std::fread(buffer.get(), 1, kCopyChunk, f);
        if (n > 0 && zipWriteInFileInZip(out, buffer.get(), unsigned(n)) != ZIP_OK)
            ok = false;
        if (n < kCopyChunk) {
            if (std::ferror(f))
                ok = false;
            break;
        }
    }
    std::fclose(f);
    if (opened && zipCloseFileInZip(out) != ZIP_OK)
        ok = false;
    return ok;
}

bool ZipPackage::close()
{
    if (!m_zip)
        return false;
    const int r = zipClose(static_cast<zipFile>(m_zip), nullptr);
    m_zip = nullptr;
    return r == ZIP_OK;
}
