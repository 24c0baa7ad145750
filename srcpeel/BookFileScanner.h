#pragma once

#include "String.h"

#include <memory>
#include <vector>

class DirectorySearch;
class Storage;

// Depth-first walk of a folder tree that collects the book files in it. Hidden folders are
// not entered; hidden files are kept; linked folders are not followed.
class BookFileScanner
{
public:
    explicit BookFileScanner(const String &root);
    ~BookFileScanner();
    BookFileScanner(const BookFileScanner &) = delete;
    BookFileScanner &operator=(const BookFileScanner &) = delete;

    // Appends every book file under the root to books, in the order the folders list them.
    void scan(Storage &books);

    // True when the file name's extension (after its last ".") is one of the book extensions.
    bool isBookName(const String &name) const;

private:
    bool enter(int parentLength);
    void leave();

    String m_root;
    std::vector<String> m_extensions;
    std::vector<String> m_skipped;
    std::vector<std::unique_ptr<DirectorySearch>> m_handles;
    std::vector<int> m_pathLengths;
    String m_path; // the current folder
};
