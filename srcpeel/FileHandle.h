#pragma once

#include "String.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Open flags word, shared with PdbDatabase::openOrCreate.
enum OpenFlag : uint32_t {
    OpenRead = 0x1,
    OpenWrite = 0x2,
    OpenReadWrite = 0x3,
    OpenAccessMask = 0x3,
    OpenCreateNew = 0x4,      // fail when the file exists
    OpenExisting = 0x8,
    OpenAlways = 0xC,
    OpenTruncateExisting = 0x10,
    OpenCreateAlways = 0x14,
    OpenDispositionMask = 0x1C,
    OpenShareRead = 0x20,
    OpenShareWrite = 0x40,
    OpenDeleteOnClose = 0x80,
    OpenHidden = 0x100
};

// Attribute word that goes with the flags.
enum FileAttribute : uint32_t {
    AttributeNormal = 0,
    AttributeReadOnly = 0x100
};

// An open file. Sizes and offsets are 64-bit.
class FileHandle
{
public:
    FileHandle() = default;
    ~FileHandle();
    FileHandle(const FileHandle &) = delete;
    FileHandle &operator=(const FileHandle &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    // Bytes written or read; short on failure.
    size_t write(const void *bytes, size_t count);
    size_t read(void *bytes, size_t count);
    // The file's size, or -1.
    int64_t size() const;
    bool seek(uint64_t offset);
    // Ends the file at length and moves back to where it was.
    bool setLength(uint64_t length);
    bool flush();
    void close();
    const String &path() const { return m_path; }
    int descriptor() const { return m_fd; }
    // Device of the file (the drive's volume id on the original system); 0 when closed.
    uint64_t volumeId() const;

private:
    friend bool openFile(uint32_t attributes, uint32_t flags, FileHandle &handle, const String &path);

    int m_fd = -1;
    bool m_deleteOnClose = false;
    String m_path;
    std::string m_systemPath;
};

// True when the file is open. Names whose base name is a reserved device name are refused
// before the file system is asked.
bool openFile(uint32_t attributes, uint32_t flags, FileHandle &handle, const String &path);
