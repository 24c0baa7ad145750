#pragma once

#include <cstddef>
#include <string>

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

    // Creates (or truncates) the zip file at path; false when it cannot be made.
    bool create(const std::string &path);
    // Copies every entry of the zip held in memory, in entry order; false when it is not a
    // readable zip or an entry cannot be copied.
    bool copyEntriesFrom(const void *zipBytes, size_t length);
    // Adds the file at path as the entry name, stored: media files are compressed already.
    bool addFile(const std::string &entryName, const std::string &path);
    // Writes the central directory; false when the zip could not be completed.
    bool close();

private:
    void *m_zip = nullptr;
};
