#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class RecordStream;

// The zip work of the source package: the package's entries are copied as they are stored
// (no recompression, so a stored "mimetype" stays first and stored), and media files are
// added after them.
class ZipPackage
{
public:
    ZipPackage() = default;
    ~ZipPackage();
    ZipPackage(const ZipPackage &) = delete;
    ZipPackage &operator=(const ZipPackage &) = delete;

    // Creates the zip file at path holding the zip that lies at offset in the stream's file,
    // ready for more entries. False when those bytes are not a readable zip or hold an
    // encrypted entry, or when the file cannot be written; nothing is left behind then.
    bool createFrom(const std::string &path, RecordStream &stream, uint64_t offset, uint64_t length);
    // Adds the file at path as the entry name, stored: media files are compressed already.
    bool addFile(const std::string &entryName, const std::string &path);
    // Adds length bytes of the stream's file from offset as the entry name, stored.
    bool addRange(const std::string &entryName, RecordStream &stream, uint64_t offset, uint64_t length);
    // Writes the central directory; false when the zip could not be completed.
    bool close();

private:
    static bool entriesCanBeKept(void *source);
    static bool copyBytes(const std::string &path, RecordStream &stream, uint64_t offset, uint64_t length);
    bool openEntry(const std::string &entryName);

    void *m_zip = nullptr;
    // The open zip's stream buffer; outlives the stream, which the destructor closes.
    std::unique_ptr<char[]> m_streamBuffer;
};
