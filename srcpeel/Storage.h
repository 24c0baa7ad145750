#pragma once

#include "String.h"

#include <vector>

// Growable list of texts. Slot 0 is never used: element i lives in slot i + 1, and asking for
// an element makes it exist. Appending is asking for element size().
class Storage
{
public:
    enum : int { ErrorOutOfMemory = 2001 };

    Storage() = default;
    ~Storage();
    Storage(const Storage &) = delete;
    Storage &operator=(const Storage &) = delete;

    // The element, created (empty) when it did not exist yet; null when out of memory.
    String *element(int index);
    const String *at(int index) const;
    String *append() { return element(size()); }
    bool append(const String &text);
    int size() const { return m_count > 0 ? m_count - 1 : 0; }
    int capacity() const { return m_capacity; }
    int error() const { return m_error; }

private:
    int m_count = 1; // used slots plus one
    int m_capacity = 0;
    String *m_items = nullptr;
    int m_error = 0;
};

// The same list kept in chunks of 16 texts, so that texts never move once made.
class ChunkedStorage
{
public:
    enum : int { ChunkSize = 16, ErrorOutOfMemory = 2001 };

    ChunkedStorage() = default;
    ~ChunkedStorage();
    ChunkedStorage(const ChunkedStorage &) = delete;
    ChunkedStorage &operator=(const ChunkedStorage &) = delete;

    String *element(int index);
    const String *at(int index) const;
    String *append() { return element(m_size); }
    bool append(const String &text);
    int size() const { return m_size; }
    int error() const { return m_error; }

private:
    String **m_chunks = nullptr;
    int m_chunkCount = 0;
    int m_tableSize = 0;
    int m_size = 0;
    int m_error = 0;
};
