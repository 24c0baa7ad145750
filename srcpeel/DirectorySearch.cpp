/*
 * Reads a folder through a directory stream and turns each entry into a name and type flags. The
 * stream stays in m_dir from open() to close(), and opening again closes the earlier one first.
 */
#include "DirectorySearch.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

DirectorySearch::~DirectorySearch()
{
    close();
}

bool DirectorySearch::open(const String &folder)
{
    close();
    const std::string path = folder.toSystem();
    if (path.empty())
        return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    DIR *dir = fdopendir(fd);
    // fdopendir takes over the descriptor only when it succeeds, so here it must still be closed
    // by hand.
    if (!dir) {
        ::close(fd);
        return false;
    }
    m_dir = dir;
    return true;
}

bool DirectorySearch::next(Entry &entry)
{
    DIR *dir = static_cast<DIR *>(m_dir);
    if (!dir)
        return false;
    struct dirent *e = readdir(dir);
    if (!e)
        return false;
    entry.name = String::fromSystem(e->d_name);
    entry.isHidden = e->d_name[0] == '.';
    entry.isSymlink = e->d_type == DT_LNK;
    entry.isDirectory = e->d_type == DT_DIR;
    // Some file systems give no type with the entry. If fstatat fails as well, both flags stay
    // false.
    if (e->d_type == DT_UNKNOWN) {
        struct stat st;
        if (fstatat(dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
            entry.isSymlink = S_ISLNK(st.st_mode);
            entry.isDirectory = S_ISDIR(st.st_mode);
        }
    }
    return true;
}

void DirectorySearch::close()
{
    if (m_dir)
        closedir(static_cast<DIR *>(m_dir));
    m_dir = nullptr;
}
