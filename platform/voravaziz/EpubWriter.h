#pragma once
// Writes the book's source package as an EPUB: "mimetype" first and stored, then the
// container document, then the book's files.

#include <string>

class BookFile;

class EpubWriter
{
public:
    ~EpubWriter();

    // level: 0 stores every entry, 1 the default deflate, 2 the best.
    bool create(const std::string &path, int level);
    bool addBytes(const std::string &entryName, const std::string &bytes, bool stored = false);
    // The rest of file, under its modification time; false when it cannot be read (its error()
    // then says why) or the entry cannot be written.
    bool addFile(const std::string &entryName, BookFile &file);
    bool close();

    static std::string containerXml(const std::string &opfEntry);

private:
    bool open(const std::string &entryName, bool stored, long long modified);

    void *m_zip = nullptr;
    int m_level = 1;
};
