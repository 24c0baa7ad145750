#pragma once

#include "String.h"

#include <cstdint>
#include <memory>

#include "RecordStream.h"
#include "StrippedCopyWriter.h"

#include <vector>

class FileHandle;
class PdbReader;
class ZipSourcePackageWriter;
struct StripContext;

// Takes one Zeno book apart: saves its source package (with the book's video and audio added)
// into the output folder and writes a copy of the book without the source record.
// outFolder is null when no output folder was named. Returns the status code.
int stripBook(StripContext &context, const String &bookPath, const String *outFolder);

class SourceStripper
{
public:
    static constexpr uint32_t kMaxBookSize = 681574400; // 650 MiB
    static constexpr uint32_t kNone = 0xFFFFFFFF;

    SourceStripper(StripContext &context, const String &bookPath, const String *outFolder);
    ~SourceStripper();
    SourceStripper(const SourceStripper &) = delete;
    SourceStripper &operator=(const SourceStripper &) = delete;

    int run();

private:
    bool findSourceRecord(uint32_t first, uint32_t count);
    bool exportMediaRecord(uint32_t index);
    bool copyRecord(uint32_t index);
    bool patchRecordZero();
    int checkSecondPart();
    int rewriteExthBoundary(uint32_t boundary, const String &strippedPath);
    void dropOutput();
    int fail(int status);

    StripContext &m_context;
    String m_bookPath;
    const String *m_outFolderArg;
    std::unique_ptr<PdbReader> m_reader;
    std::unique_ptr<StrippedCopyWriter> m_output;
    RecordStream m_book;
    std::vector<unsigned char> m_recordZero;
    std::unique_ptr<ZipSourcePackageWriter> m_writer;

    String m_outFolder;
    // The copy being written, until it is finished.
    String m_workCopy;
    uint32_t m_firstResource = 0;
    uint32_t m_flags = 0;
    uint32_t m_boundary = kNone;
    uint32_t m_sourceIndex = 0;
    uint32_t m_sourceKind = 0;
};
