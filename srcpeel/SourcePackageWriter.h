#pragma once

#include "String.h"

#include <cstdint>
#include "RecordStream.h"
#include "Storage.h"

#include <vector>

class PdbReader;
struct StripContext;

// Saves the book's source package into the output folder, with the book's media files added
// under "media/" when there are any.
class SourcePackageWriter
{
public:
    virtual ~SourcePackageWriter() = default;
    virtual int start() = 0;
    virtual int addMediaFile(const String &path, const unsigned char *data, uint32_t length) = 0;
    virtual int finish() = 0;
};

class ZipSourcePackageWriter : public SourcePackageWriter
{
public:
    ZipSourcePackageWriter(const String &bookPath, const String &outFolder, PdbReader *reader,
                           StripContext *context, unsigned sourceIndex, bool deleteMediaFiles);
    // Deletes the temporary folder with everything in it.
    ~ZipSourcePackageWriter() override;

    int start() override;
    int addMediaFile(const String &path, const unsigned char *data, uint32_t length) override;
    // A media record's bytes, length of them at offset in the book, go into the package as
    // "media/" and name, in turn with the media files, straight from the book.
    int addMediaRecord(const String &name, uint64_t offset, uint32_t length);
    int finish() override;

    // The private folder media files are staged in; empty until start made it.
    const String &tempFolder() const { return m_tempFolder; }
    // The package's file name: the book's base name with ".epub" or ".zip".
    static String packageFileName(const String &bookPath, uint32_t kind);

    // Writes the source package as it is into folder; returns its path (empty on failure,
    // with the status in the context).
    String writeSourcePackage(const String &folder);

private:
    // Finds the package inside the source record: where it starts in the book file, its
    // length and kind. False with the status set (failure, or the step's own code when 0).
    bool sourcePackage(uint64_t &offset, uint32_t &length, uint32_t &kind, int failure);

    String m_bookPath;
    String m_outFolder;
    PdbReader *m_reader;
    StripContext *m_context;
    unsigned m_sourceIndex;
    bool m_active = false;
    bool m_deleteMediaFiles;
    String m_tempFolder;
    // The media in the order they were added: a file's path, or a record's name and bytes.
    struct Media
    {
        String pathOrName;
        bool inBook = false;
        uint64_t offset = 0;
        uint32_t length = 0;
    };
    std::vector<Media> m_media;
    RecordStream m_book;
};
