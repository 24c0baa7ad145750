#pragma once

#include "String.h"

#include <sys/types.h>

#include <vector>

// The books of one run, by file identity: no output of the run may be written over one of
// them, whatever path (another spelling, a link) the output is reached by.
class InputGuard
{
public:
    void add(const String &path);
    // True when path names an existing file that is one of the books.
    bool protects(const String &path) const;
    // True when both paths name the same existing folder.
    static bool sameFolder(const String &a, const String &b);

private:
    struct Identity {
        dev_t device;
        ino_t inode;
    };
    std::vector<Identity> m_books;
};
