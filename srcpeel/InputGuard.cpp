/*
 * Records the device and inode of each book and compares later paths by those numbers, so spelling
 * and links make no difference. Books must be added before protects() is asked about an output.
 */
#include "InputGuard.h"

#include <sys/stat.h>

namespace {

bool statPath(const String &path, struct stat &st)
{
    // An empty path stands for the working folder.
    const std::string bytes = path.isEmpty() ? std::string(".") : path.toSystem();
    return ::stat(bytes.c_str(), &st) == 0;
}

} // namespace

void InputGuard::add(const String &path)
{
    struct stat st;
    if (statPath(path, st))
        m_books.push_back({st.st_dev, st.st_ino});
}

bool InputGuard::protects(const String &path) const
{
    struct stat st;
    if (!statPath(path, st))
        return false;
    for (const Identity &id : m_books)
        if (id.device == st.st_dev && id.inode == st.st_ino)
            return true;
    return false;
}

bool InputGuard::sameFolder(const String &a, const String &b)
{
    struct stat sa, sb;
    return statPath(a, sa) && statPath(b, sb) && S_ISDIR(sa.st_mode) && S_ISDIR(sb.st_mode)
        && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}
