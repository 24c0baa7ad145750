#include "RecordStream.h"

#include "PdbReader.h"

bool RecordStream::open(const String &bookPath)
{
    return openFile(AttributeNormal, OpenRead | OpenExisting | OpenShareRead, m_file, bookPath);
}

bool RecordStream::span(const PdbReader &reader, unsigned index, uint64_t &offset, uint32_t &size)
{
    size = reader.recordSize(index);
    if (size == PdbReader::InvalidSize)
        return false;
    offset = reader.recordOffset(index);
    return offset + size <= reader.fileSize();
}

bool RecordStream::readAt(uint64_t offset, void *bytes, size_t count)
{
    return m_file.seek(offset) && m_file.read(bytes, count) == count;
}

unsigned char *RecordStream::buffer()
{
    if (m_buffer.empty())
        m_buffer.resize(kChunk);
    return m_buffer.data();
}
