#include "ZipPackage.h"

#include "RecordStream.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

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

const unsigned kCopyChunk = 1u << 20;

// The zip written through a stream buffer of kCopyChunk: the writer hands over 64 KiB at a
// time, which a small buffer would cut into two writes each.
voidpf ZCALLBACK bufferedOpen(voidpf buffer, const void *filename, int mode)
{
    const char *how = nullptr;
    if ((mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) == ZLIB_FILEFUNC_MODE_READ)
        how = "rb";
    else if (mode & ZLIB_FILEFUNC_MODE_EXISTING)
        how = "r+b";
    else if (mode & ZLIB_FILEFUNC_MODE_CREATE)
        how = "wb";
    FILE *f = how && filename ? std::fopen(static_cast<const char *>(filename), how) : nullptr;
    if (f && buffer)
        std::setvbuf(f, static_cast<char *>(buffer), _IOFBF, kCopyChunk);
    return f;
}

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
    // The package is checked first: one that is no zip leaves no file behind.
    unzFile in = unzOpen2_64("package", &io);
    if (!in)
        return false;
    const bool keepable = entriesCanBeKept(in);
    unzClose(in);
    if (!keepable)
        return false;
    // The package already is a zip with its entries as stored: its bytes are copied whole and
    // the media go behind them, which keeps every entry byte for byte.
    if (!copyBytes(path, stream, offset, length)) {
        std::remove(path.c_str());
        return false;
    }
    zlib_filefunc64_def files;
    fill_fopen64_filefunc(&files);
    files.zopen64_file = bufferedOpen;
    m_streamBuffer.reset(new (std::nothrow) char[kCopyChunk]);
    files.opaque = m_streamBuffer.get();
    m_zip = zipOpen2_64(path.c_str(), APPEND_STATUS_ADDINZIP, nullptr, &files);
    if (!m_zip) {
        std::remove(path.c_str());
        return false;
    }
    return true;
}

bool ZipPackage::entriesCanBeKept(void *source)
{
    unzFile in = static_cast<unzFile>(source);
    int r = unzGoToFirstFile(in);
    for (; r == UNZ_OK; r = unzGoToNextFile(in)) {
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(in, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            return false;
        // An encrypted entry cannot be handed on without its key: refuse it.
        if (info.flag & 1)
            return false;
    }
    return r == UNZ_END_OF_LIST_OF_FILE;
}

bool ZipPackage::copyBytes(const std::string &path, RecordStream &stream, uint64_t offset, uint64_t length)
{
    // Emptied only when it holds something: a file truncated, even an empty one, is written
    // out whole by the file system when it is closed.
    const int out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    struct stat st;
    if (out < 0 || ::fstat(out, &st) != 0 || (st.st_size != 0 && ::ftruncate(out, 0) != 0)) {
        if (out >= 0)
            ::close(out);
        return false;
    }
    // The system copies the package's bytes from the book.
    bool ok = true;
    for (uint64_t done = 0; ok && done < length;) {
        const size_t n = size_t(std::min<uint64_t>(uint64_t(1) << 30, length - done));
        ok = stream.copyTo(out, offset + done, n) == n;
        done += n;
    }
    return ::close(out) == 0 && ok;
}

bool ZipPackage::openEntry(const std::string &entryName)
{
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
    return zipOpenNewFileInZip4_64(static_cast<zipFile>(m_zip), entryName.c_str(), &zi, nullptr, 0, nullptr, 0, nullptr,
                                   0, 0, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, 0, 0x800, 0)
        == ZIP_OK;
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
    bool ok = buffer && openEntry(entryName);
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

bool ZipPackage::addRange(const std::string &entryName, RecordStream &stream, uint64_t offset, uint64_t length)
{
    if (!m_zip || !openEntry(entryName))
        return false;
    zipFile out = static_cast<zipFile>(m_zip);
    unsigned char *buffer = stream.buffer();
    bool ok = buffer != nullptr;
    for (uint64_t done = 0; ok && done < length;) {
        const size_t n = size_t(std::min<uint64_t>(RecordStream::kChunk, length - done));
        ok = stream.readAt(offset + done, buffer, n) && zipWriteInFileInZip(out, buffer, unsigned(n)) == ZIP_OK;
        done += n;
    }
    return zipCloseFileInZip(out) == ZIP_OK && ok;
}

bool ZipPackage::close()
{
    if (!m_zip)
        return false;
    const int r = zipClose(static_cast<zipFile>(m_zip), nullptr);
    m_zip = nullptr;
    return r == ZIP_OK;
}
