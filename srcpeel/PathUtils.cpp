/*
 * Tests paths against the file system and builds new ones as text. resolvePath is the main route:
 * joinRelative glues the relative path to the base's folder, and normalizePath then removes the
 * "." and ".." segments. The building functions do not touch the disk, so links are not resolved
 * and the result need not exist. They work on UTF-16 text and convert back at the end.
 */
#include "PathUtils.h"

#include <sys/stat.h>

#include <string>
#include <vector>

namespace {

const char16_t kSep = String::kSeparator;

String fromU16(const std::u16string &text)
{
    String out(u"");
    // The length is in bytes, two for each UTF-16 unit.
    out.append(text.data(), int(text.size() * 2), String::TypeUtf16, String::CodePageUtf16);
    return out;
}

bool statPath(const String &path, struct stat &st)
{
    const std::string p = path.toSystem();
    return !p.empty() && ::stat(p.c_str(), &st) == 0;
}

char16_t lower(char16_t c)
{
    // Folds ASCII letters only; the table of device names needs no more.
    return (c >= u'A' && c <= u'Z') ? char16_t(c - u'A' + u'a') : c;
}

// Folder part of a path: before its last separator; "/" when that separator is the root.
std::u16string folderOf(const std::u16string &path)
{
    const size_t at = path.rfind(kSep);
    if (at == std::u16string::npos)
        return std::u16string();
    if (at == 0)
        return std::u16string(1, kSep);
    return path.substr(0, at);
}

} // namespace

bool isDirectory(const String &path)
{
    struct stat st;
    return statPath(path, st) && S_ISDIR(st.st_mode);
}

bool fileSizeOf(const String &path, uint64_t &size)
{
    struct stat st;
    // On false, size is left as it was.
    if (!statPath(path, st) || S_ISDIR(st.st_mode) || st.st_size <= 0)
        return false;
    size = uint64_t(st.st_size);
    return true;
}

bool folderExists(const String &path)
{
    String p(path);
    p.dropTrailingSeparator();
    return isDirectory(String(p));
}

bool isAbsolutePath(const String &path)
{
    const std::u16string p = path.toU16();
    return !p.empty() && p[0] == kSep;
}

bool isReservedDeviceName(const String &path)
{
    static const char16_t *const names[] = {
        u"con", u"prn", u"aux", u"nul",
        u"com1", u"com2", u"com3", u"com4", u"com5", u"com6", u"com7", u"com8", u"com9",
        u"lpt1", u"lpt2", u"lpt3", u"lpt4", u"lpt5", u"lpt6", u"lpt7", u"lpt8", u"lpt9"};
    std::u16string base = path.toU16();
    const size_t sep = base.rfind(kSep);
    if (sep != std::u16string::npos)
        base.erase(0, sep + 1);
    // Cuts at the last dot only: "con.txt" leaves "con" and is reserved, while "con.tar.gz" leaves
    // "con.tar" and is not.
    const size_t dot = base.rfind(u'.');
    if (dot != std::u16string::npos)
        base.erase(dot);
    for (const char16_t *name : names) {
        const std::u16string n(name);
        if (n.size() != base.size())
            continue;
        bool same = true;
        for (size_t i = 0; i < n.size() && same; ++i)
            same = lower(base[i]) == n[i];
        if (same) {
            path.recordError(String::ErrorReservedName);
            return true;
        }
    }
    return false;
}

String joinRelative(const String &base, const String &rel, bool baseIsFile)
{
    std::u16string folder = base.toU16();
    if (baseIsFile) {
        // "/bk/a.html" gives "/bk". A base without a separator gives an empty folder, and the
        // result is then rel alone.
        folder = folderOf(folder);
    } else if (folder.size() > 1 && folder.back() == kSep) {
        folder.pop_back();
    }
    // Each ".." stays in the text: normalizePath takes it back over the folder before it, or
    // keeps it where a relative folder has none left ("../bk" and "../out" give "../out").
    std::u16string out = folder;
    // The root already ends in a separator and must not get a second one.
    if (!out.empty() && out.back() != kSep)
        out.push_back(kSep);
    out += rel.toU16();
    return fromU16(out);
}

void normalizePath(String &path)
{
    const std::u16string p = path.toU16();
    const bool absolute = !p.empty() && p[0] == kSep;
    std::vector<std::u16string> kept;
    size_t start = 0;
    // The last segment ends at p.size(), which sets start one past it and ends the loop; for an
    // empty path the loop runs once with an empty segment.
    while (start <= p.size()) {
        size_t end = p.find(kSep, start);
        if (end == std::u16string::npos)
            end = p.size();
        const std::u16string seg = p.substr(start, end - start);
        if (seg == u"..") {
            // Above the root is the root; above a relative path's start is its parent.
            if (!kept.empty() && kept.back() != u"..")
                kept.pop_back();
            else if (!absolute)
                kept.push_back(seg);
        } else if (!seg.empty() && seg != u".") {
            // Empty segments from doubled separators and "." are dropped. "/a/./b//../c" keeps a
            // and b, takes b back at "..", then adds c: "/a/c".
            kept.push_back(seg);
        }
        start = end + 1;
    }
    std::u16string out;
    if (absolute)
        out.push_back(kSep);
    for (size_t i = 0; i < kept.size(); ++i) {
        if (i > 0)
            out.push_back(kSep);
        out += kept[i];
    }
    // A relative path that comes back to its start is the working folder, never the root.
    if (out.empty() && !p.empty())
        out.push_back(u'.');
    // Read before the assignment and put back after it, so path keeps its own mark whatever the
    // new text brings.
    const int mark = path.mark();
    path = fromU16(out);
    path.setMark(mark);
}

void resolvePath(const String &base, String &rel, bool baseIsFile)
{
    // These are left exactly as they are, not even normalized.
    if (isAbsolutePath(rel) || rel.compare(u"http:", true, true) == 0)
        return;
    if (rel.selectionLength() == 0) {
        // Base is taken whole here, with its file name still on it when baseIsFile is set.
        rel = base;
        return;
    }
    // From the file "/bk/text/a.html", "../img/x.png" joins to "/bk/text/../img/x.png" and
    // normalizes to "/bk/img/x.png".
    String joined = joinRelative(base, rel, baseIsFile);
    normalizePath(joined);
    rel = joined;
}
