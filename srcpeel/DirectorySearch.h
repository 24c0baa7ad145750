#pragma once

#include "String.h"

#include <string>

// Lists one folder, entry by entry, in the order the file system gives them ("." and ".."
// included). Nothing is followed: a symbolic link is reported as a link, never as a folder.
class DirectorySearch
{
public:
    struct Entry {
        String name;
        bool isDirectory = false;
        bool isSymlink = false;
        bool isHidden = false; // dot files, the hidden files of this system
    };

    DirectorySearch() = default;
    ~DirectorySearch();
    DirectorySearch(const DirectorySearch &) = delete;
    DirectorySearch &operator=(const DirectorySearch &) = delete;

    bool open(const String &folder);
    bool next(Entry &entry);
    void close();
    bool isOpen() const { return m_dir != nullptr; }

private:
    void *m_dir = nullptr;
};
