/*
 * Walks a folder tree without recursion and adds the full path of book files to a Storage. scan
 * keeps a stack of open folder searches and, beside it, the path length to return to; enter pushes
 * both and leave pops both, so m_path names the folder on top of the stack.
 */
#include "BookFileScanner.h"

#include "DirectorySearch.h"
#include "PathUtils.h"
#include "Storage.h"

BookFileScanner::BookFileScanner(const String &root)
    : m_root(root)
    , m_extensions{String(u"prc"), String(u"zeno"), String(u"vbk3")}
    , m_skipped{String(u"."), String(u"..")}
{
}

BookFileScanner::~BookFileScanner()
{
    while (!m_handles.empty())
        leave();
}

bool BookFileScanner::isBookName(const String &name) const
{
    String ext(name);
    if (!ext.selectAfterLast(u'.', u'.', false))
        return false;
    ext.crop();
    for (const String &e : m_extensions)
        if (ext.compare(e, true) == 0)
            return true;
    return false;
}

// Pushes nothing when the folder cannot be opened, so the two stacks stay equally long.
bool BookFileScanner::enter(int parentLength)
{
    auto search = std::make_unique<DirectorySearch>();
    if (!search->open(m_path))
        return false;
    m_handles.push_back(std::move(search));
    m_pathLengths.push_back(parentLength);
    return true;
}

void BookFileScanner::leave()
{
    m_handles.back()->close();
    m_handles.pop_back();
    // Cut the path back to the parent folder.
    const int length = m_pathLengths.back();
    m_pathLengths.pop_back();
    String parent(m_path);
    parent.selectChars(0, length);
    m_path = parent;
}

void BookFileScanner::scan(Storage &books)
{
    m_path = m_root;
    while (m_path.dropTrailingSeparator())
        m_path.crop();
    // The root is its own parent here, so leaving it does not shorten the path.
    if (!enter(m_path.charCount()))
        return;
    DirectorySearch::Entry entry;
    while (!m_handles.empty()) {
        if (!m_handles.back()->next(entry)) {
            leave();
            continue;
        }
        String full(m_path);
        if (full.isEmpty() || full.charAt(full.charCount() - 1) != u'/')
            full.append(u"/");
        full.append(entry.name);

        if (entry.isDirectory) {
            // Entering "." or ".." would walk the same folders again without end.
            bool skip = entry.isHidden;
            for (const String &s : m_skipped)
                skip = skip || entry.name.compare(s, true) == 0;
            if (skip)
                continue;
            const int parentLength = m_path.charCount();
            const String parent(m_path);
            m_path = full;
            // An unreadable folder is passed over: the path goes back to the parent, whose search
            // is still on top.
            if (!enter(parentLength))
                m_path = parent;
            continue;
        }
        // A link to a folder is not followed, which avoids cycles, nor listed when its name looks
        // like a book's.
        if (entry.isSymlink && isDirectory(full))
            continue;
        if (isBookName(entry.name)) {
            String *slot = books.append();
            if (slot)
                *slot = full;
        }
    }
}
