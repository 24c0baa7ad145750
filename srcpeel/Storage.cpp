/*
 * Two growable lists of texts that create an element when it is asked for. Storage moves its texts
 * into a larger array as it grows, so pointers from element last only until the next growth;
 * ChunkedStorage replaces just its table of chunk pointers. A failed allocation sets m_error and
 * leaves the existing texts in place.
 */
#include "Storage.h"

#include <climits>
#include <new>
#include <utility>

Storage::~Storage()
{
    delete[] m_items;
}

String *Storage::element(int index)
{
    if (index < 0 || index > (INT_MAX - 4) / 2) {
        m_error = ErrorOutOfMemory;
        return nullptr;
    }
    const int slot = index + 1;
    if (slot >= m_capacity) {
        // Grows by about half: slot 1 gives capacity 3, slot 3 then gives 6. The wide type keeps
        // the product from overflowing.
        const long long wanted = (long long)slot * 3 / 2 + 2;
        if (wanted > INT_MAX / int(sizeof(String))) {
            m_error = ErrorOutOfMemory;
            return nullptr;
        }
        String *fresh = new (std::nothrow) String[size_t(wanted)];
        if (!fresh) {
            m_error = ErrorOutOfMemory;
            return nullptr;
        }
        // m_count starts at 1 with no array behind it, so the capacity must bound the loop as
        // well.
        for (int i = 0; i < m_count && i < m_capacity; ++i)
            fresh[i] = std::move(m_items[i]);
        delete[] m_items;
        m_items = fresh;
        m_capacity = int(wanted);
    }
    // Asking for element 5 of an empty list makes its size 6.
    if (slot >= m_count)
        m_count = slot + 1;
    return &m_items[slot];
}

const String *Storage::at(int index) const
{
    if (index < 0 || index + 1 >= m_count)
        return nullptr;
    return &m_items[index + 1];
}

bool Storage::append(const String &text)
{
    String *slot = append();
    if (!slot)
        return false;
    *slot = text;
    return slot->error() != String::ErrorOutOfMemory;
}

ChunkedStorage::~ChunkedStorage()
{
    for (int i = 0; i < m_chunkCount; ++i)
        delete[] m_chunks[i];
    delete[] m_chunks;
}

String *ChunkedStorage::element(int index)
{
    if (index < 0 || index > INT_MAX - 2 * ChunkSize) {
        m_error = ErrorOutOfMemory;
        return nullptr;
    }
    const int chunk = index / ChunkSize;
    if (chunk >= m_tableSize) {
        // Index 0 gives a table of 65 chunks, enough for 1040 texts; index 1040 needs chunk 65 and
        // grows it to 130.
        int table = chunk + 1 + 64;
        if (table < 8)
            table = 8;
        String **fresh = new (std::nothrow) String *[size_t(table)]();
        if (!fresh) {
            m_error = ErrorOutOfMemory;
            return nullptr;
        }
        for (int i = 0; i < m_chunkCount; ++i)
            fresh[i] = m_chunks[i];
        delete[] m_chunks;
        m_chunks = fresh;
        m_tableSize = table;
    }
    // Skipped chunks are made too: index 40 lies in chunk 2, so chunks 0 to 2 must exist.
    while (m_chunkCount <= chunk) {
        String *block = new (std::nothrow) String[ChunkSize];
        if (!block) {
            m_error = ErrorOutOfMemory;
            return nullptr;
        }
        m_chunks[m_chunkCount++] = block;
    }
    if (index >= m_size)
        m_size = index + 1;
    return &m_chunks[chunk][index % ChunkSize];
}

const String *ChunkedStorage::at(int index) const
{
    if (index < 0 || index >= m_size)
        return nullptr;
    return &m_chunks[index / ChunkSize][index % ChunkSize];
}

bool ChunkedStorage::append(const String &text)
{
    String *slot = append();
    if (!slot)
        return false;
    *slot = text;
    return slot->error() != String::ErrorOutOfMemory;
}
