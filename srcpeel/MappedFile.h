#pragma once

#include "FileHandle.h"

#include <cstdint>

// A whole file mapped into memory: shared and writable when the flags ask for write access,
// else read-only. An empty file counts as mapped with length 0 and no view.
class MappedFile
{
public:
    MappedFile() = default;
    ~MappedFile();
    MappedFile(const MappedFile &) = delete;
    MappedFile &operator=(const MappedFile &) = delete;

    bool open(const String &path, uint32_t flags);
    bool remap();
    void close();

    bool isOpen() const { return m_file.isOpen(); }
    const unsigned char *data() const { return static_cast<const unsigned char *>(m_view); }
    unsigned char *writableData() { return m_writable ? static_cast<unsigned char *>(m_view) : nullptr; }
    uint64_t length() const { return m_length; }
    const String &path() const { return m_path; }
    uint64_t volumeId() const { return m_file.volumeId(); }

private:
    bool mapOpenFile();

    uint32_t m_flags = 0;
    FileHandle m_file;
    void *m_view = nullptr;
    uint64_t m_length = 0;
    uint64_t m_offset = 0;
    uint64_t m_requested = 0;
    uint32_t m_attributes = AttributeNormal;
    bool m_writable = false;
    bool m_deleteOnClose = false;
    String m_path;
};
