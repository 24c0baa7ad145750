#include "BookFileScanner.h"

#include "Storage.h"

#include <sys/stat.h>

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

bool BookFileScanner::enter(size_t parentLength)
{
    DIR *dir = ::opendir(m_path.empty() ? "." : m_path.c_str());
    if (!dir)
        return false;
    m_handles.push_back(dir);
    m_pathLengths.push_back(parentLength);
    return true;
}

void BookFileScanner::leave()
{
    ::closedir(m_handles.back());
    m_handles.pop_back();
    m_path.resize(m_pathLengths.back());
    m_pathLengths.pop_back();
}

void BookFileScanner::scan(Storage &books)
{
    m_path = m_root.toSystem();
    while (m_path.size() > 1 && m_path.back() == '/')
        m_path.pop_back();
    if (!enter(m_path.size()))
        return;
    while (!m_handles.empty()) {
        const struct dirent *entry = ::readdir(m_handles.back());
        if (!entry) {
            leave();
            continue;
        }
        const String name = String::fromSystem(entry->d_name);
        std::string full = m_path;
        if (full.empty() || full.back() != '/')
            full += '/';
        full += entry->d_name;

        bool isFolder = entry->d_type == DT_DIR;
        bool isFile = entry->d_type == DT_REG;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            struct stat st;
            // Linked folders are not followed: a link back up the tree would never end.
            if (entry->d_type == DT_LNK ? ::stat(full.c_str(), &st) == 0 : ::lstat(full.c_str(), &st) == 0) {
                isFolder = entry->d_type != DT_LNK && S_ISDIR(st.st_mode);
                isFile = S_ISREG(st.st_mode);
            }
        }
        if (isFolder) {
            bool skip = entry->d_name[0] == '.';
            for (const String &s : m_skipped)
                skip = skip || name.compare(s, true) == 0;
            if (skip)
                continue;
            const size_t previous = m_path.size();
            m_path = full;
            if (!enter(previous))
                m_path.resize(previous);
            continue;
        }
        if (isFile && isBookName(name)) {
            String *slot = books.append();
            if (slot)
                *slot = String::fromSystem(full.c_str());
        }
    }
}
