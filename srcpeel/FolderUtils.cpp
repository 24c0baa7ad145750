/*
 * Creates, removes and renames files and folders, and makes names that nothing else uses yet. The
 * two makers of unique names share one counter and leave the final decision to the file system:
 * they create exclusively and try the next counter value when the name is taken. Removal of a tree
 * works from open folder descriptors instead of rebuilt paths. A file from makeUniqueFile is meant
 * to be filled and then moved into place with replaceFile.
 */
#include "FolderUtils.h"

#include "FileHandle.h"
#include "PathUtils.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Shared by makeUniqueFile and makeTempFolder; atomic, so that threads asking at once get
// different values.
std::atomic<unsigned> g_tempCounter{0};

// Removes everything inside the open folder dirFd, then closes it. Entries are examined
// without following links, so a link to a folder elsewhere is removed, not its target.
bool clearFolder(int dirFd)
{
    // On success the stream owns dirFd and closedir closes it; the descriptor is closed by hand
    // only when this call fails.
    DIR *dir = fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        return false;
    }
    bool ok = true;
    while (struct dirent *entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat st;
        if (fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            // A failure is noted and the loop goes on, so one stubborn entry does not keep the
            // others from being removed.
            ok = false;
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            // If the entry became a link after fstatat looked at it, O_NOFOLLOW makes this fail
            // instead of entering the link's target.
            const int child = openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            // The order matters: a folder can be removed only once the recursive call has emptied
            // it.
            if (child < 0 || !clearFolder(child) || unlinkat(dirFd, name.c_str(), AT_REMOVEDIR) != 0)
                ok = false;
        } else if (unlinkat(dirFd, name.c_str(), 0) != 0) {
            ok = false;
        }
    }
    closedir(dir);
    return ok;
}

} // namespace

bool createDirectory(const String &path)
{
    const std::string p = path.toSystem();
    return !p.empty() && ::mkdir(p.c_str(), 0777) == 0;
}

bool makePath(const String &path)
{
    if (folderExists(path))
        return true;
    std::u16string p = path.toU16();
    while (p.size() > 1 && p.back() == String::kSeparator)
        p.pop_back();
    // The added separator makes the loop see the last folder too: "/a/b" becomes "/a/b/", and the
    // prefixes tried are "/a" and then "/a/b". Position 0 is skipped because the root needs no
    // making.
    p.push_back(String::kSeparator);
    for (size_t i = 0; i < p.size(); ++i) {
        if (p[i] != String::kSeparator || i == 0)
            continue;
        String prefix(u"");
        // The length is in bytes, two for each UTF-16 unit.
        prefix.append(p.data(), int(i * 2), String::TypeUtf16, String::CodePageUtf16);
        if (folderExists(prefix))
            continue;
        // Someone else may make the same folder meanwhile; what counts is that it exists.
        if (!createDirectory(prefix) && !folderExists(prefix))
            return false;
    }
    return folderExists(path);
}

bool deleteSilently(const String &path)
{
    std::string p = path.toSystem();
    // With a trailing "/" lstat would follow a link to its folder, and the link would no longer be
    // seen as one.
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    if (p.empty() || p == "/")
        return false; // never the whole file system
    struct stat st;
    if (lstat(p.c_str(), &st) != 0)
        return false;
    if (!S_ISDIR(st.st_mode))
        return ::unlink(p.c_str()) == 0;
    const int fd = ::open(p.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool cleared = clearFolder(fd);
    // clearFolder has closed fd by now. rmdir is tried even after a failed clearing, but the
    // result is true only when both worked.
    return ::rmdir(p.c_str()) == 0 && cleared;
}

bool makeUniqueFile(const String &folder, const String &name, String &path)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        String candidate(folder);
        candidate.append(u"/.");
        candidate.append(name);
        candidate.append(u".");
        candidate.appendNumber(uint64_t(getpid()), 16);
        candidate.append(u"-");
        candidate.appendNumber(++g_tempCounter, 16);
        candidate.append(u".part");
        FileHandle file;
        // OpenCreateNew makes the open fail on an existing name. The handle closes at the end of
        // this round, so the caller gets the path of an empty, closed file.
        if (openFile(AttributeNormal, OpenWrite | OpenCreateNew, file, candidate)) {
            path = candidate;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool replaceFile(const String &from, const String &to)
{
    const std::string source = from.toSystem();
    const std::string target = to.toSystem();
    // rename swaps the name in one step but works only within one file system, so from should lie
    // on the same one as to, for example in the same folder.
    return !source.empty() && !target.empty() && ::rename(source.c_str(), target.c_str()) == 0;
}

String systemTempFolder()
{
    const char *env = std::getenv("TMPDIR");
    return String::fromSystem((env && *env) ? env : "/tmp");
}

bool makeTempFolder(String &folder)
{
    const String temp = systemTempFolder();
    if (temp.isEmpty())
        return false;
    // A name that exists already belongs to someone else: take the next counter value.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const unsigned counter = ++g_tempCounter;
        const auto now = std::chrono::system_clock::now();
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
        const time_t seconds = time_t(ms / 1000);
        struct tm local;
        if (!localtime_r(&seconds, &local))
            return false;
        // The seconds are not among the fields, only the milliseconds within the second. Process,
        // thread and counter keep names apart, and mkdir below settles any clash that is left.
        const uint64_t fields[] = {
            uint64_t(local.tm_year + 1900), uint64_t(local.tm_mon + 1), uint64_t(local.tm_mday),
            uint64_t(local.tm_hour), uint64_t(local.tm_min), uint64_t(ms % 1000),
            uint64_t(getpid()), uint64_t(syscall(SYS_gettid)), uint64_t(counter)};
        String name(u"qtv_");
        for (size_t i = 0; i < sizeof(fields) / sizeof(fields[0]); ++i) {
            if (i > 0)
                name.appendChar('_');
            name.appendNumber(fields[i], 16);
        }
        const String path = joinRelative(temp, name, false);
        const std::string system = path.toSystem();
        if (::mkdir(system.c_str(), 0700) == 0) {
            folder = path;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}
