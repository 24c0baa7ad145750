#pragma once
// Writes a built book as a Zeno record database: record 0 (book header with EXTH metadata and
// the full title), one text record, the source record carrying the EPUB, and an end record.
// This is the layout srcpeel reads back.

#include <string>

struct ZenoBook
{
    std::string title;
    std::string author;
    std::string language;
    std::string text;     // the text record
    std::string epubPath; // the source package to embed
};

class ZenoWriter
{
public:
    // Tool id, version and build written as EXTH 204..207 (a tool that embeds sources).
    enum : unsigned { ToolId = 202, ToolMajor = 2, ToolMinor = 0, ToolBuild = 1, SourceKindEpub = 48 };

    // False with error set; the file at path is then incomplete and the caller removes it.
    static bool write(const std::string &path, const ZenoBook &book, std::string &error);

    static std::string recordZero(const ZenoBook &book, unsigned textLength, unsigned uniqueId);
};
