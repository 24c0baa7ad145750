/*
 * Maps a whole file into memory with mmap and keeps its FileHandle open beside the view. open()
 * and remap() both end in mapOpenFile, which sets view, length and writability together. Pointers
 * from data() last until the next open(), remap() or close().
 */
#include "MappedFile.h"

#include "PathUtils.h"

#include <sys/mman.h>
#include <unistd.h>

MappedFile::~MappedFile()
{
    close();
}

bool MappedFile::open(const String &path, uint32_t flags)
{
    close();
    if (isReservedDeviceName(path))
        return false;
    // The file handle must not delete the file itself: the mapping's close does it after unmapping.
    if (!openFile(AttributeNormal, flags & ~uint32_t(OpenDeleteOnClose), m_file, path))
        return false;
    m_flags = flags;
    m_attributes = AttributeNormal;
    m_deleteOnClose = (flags & OpenDeleteOnClose) != 0;
    m_path = path;
    m_offset = 0;
    m_requested = 0;
    if (!mapOpenFile()) {
        close();
        return false;
    }
    return true;
}

bool MappedFile::mapOpenFile()
{
    const int64_t size = m_file.size();
    if (size < 0 || uint64_t(size) > uint64_t(SIZE_MAX))
        return false;
    m_writable = (m_flags & OpenWrite) != 0;
    m_length = uint64_t(size);
    // mmap refuses length 0, so an empty file succeeds without a view: isOpen() is true while
    // data() is null.
    if (m_length == 0) {
        m_view = nullptr;
        return true;
    }
    const int prot = m_writable ? (PROT_READ | PROT_WRITE) : PROT_READ;
    void *view = mmap(nullptr, size_t(m_length), prot, MAP_SHARED, m_file.descriptor(), off_t(m_offset));
    if (view == MAP_FAILED) {
        m_length = 0;
        return false;
    }
    m_view = view;
    return true;
}

bool MappedFile::remap()
{
    if (m_path.isEmpty())
        return false;
    // Unmapping needs the old length, so m_length is reset afterwards.
    if (m_view)
        munmap(m_view, size_t(m_length));
    m_view = nullptr;
    m_length = 0;
    m_file.close();
    // Opens by path again, so a file that was renamed over the old one is what gets mapped now.
    if (!openFile(m_attributes, m_flags & ~uint32_t(OpenDeleteOnClose), m_file, m_path))
        return false;
    return mapOpenFile();
}

void MappedFile::close()
{
    if (m_view)
        munmap(m_view, size_t(m_length));
    m_view = nullptr;
    m_length = 0;
    // Asked before closing, since afterwards isOpen() is false; a file that was not open is not
    // deleted.
    const bool wasOpen = m_file.isOpen();
    m_file.close();
    if (wasOpen && m_deleteOnClose)
        ::unlink(m_path.toSystem().c_str());
    m_deleteOnClose = false;
    m_path = String();
}
