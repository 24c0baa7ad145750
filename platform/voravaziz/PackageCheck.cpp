/*
 * Reads the package document and reports what is wrong with the book, while collecting the title,
 * author, language, pages and logs that run() returns. Metadata, manifest and spine are checked in
 * that order, because the spine check looks its ids up in the items the manifest check stored.
 * From the spine, control goes on to each page and from there to its images. Hrefs are turned into
 * paths relative to the book folder, which also serve as keys in m_refused. Items and refused
 * paths are not cleared between calls of run(), so an object serves for one run.
 */
#include "PackageCheck.h"

#include "BookFile.h"
#include "Console.h"
#include "XmlDocument.h"

#include <algorithm>
#include <map>

namespace fs = std::filesystem;

namespace {

// Items of this type go to bookLogs without being opened, so a log that does not exist yet is no
// error.
const char *const kBookLogMediaType = "orvane/data-log";

std::string trimmed(const std::string &s)
{
    const size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return std::string();
    const size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Decodes in a single pass: "a%20b" becomes "a b", as 2 * 16 + 0 is 32, the space. A % without two
// hex digits after it is kept as it stands, and a decoded % is not read again, so "%2541" gives
// "%41".
std::string percentDecoded(const std::string &s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size() && hexValue(s[i + 1]) >= 0 && hexValue(s[i + 2]) >= 0) {
            out += char(hexValue(s[i + 1]) * 16 + hexValue(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

} // namespace

// m_folder and m_opfRelative are computed from m_opfPath, so it must stay declared before them in
// the class.
PackageCheck::PackageCheck(const fs::path &opfPath, bool verbose, Console &console)
    : m_opfPath(fs::absolute(opfPath).lexically_normal())
    , m_folder(m_opfPath.parent_path())
    , m_opfRelative(m_opfPath.filename().string())
    , m_verbose(verbose)
    , m_console(console)
{
}

// Only a scheme's characters may stand before the first colon, beginning with a letter: "data:x"
// is external, while "img/a:b.png" is not, because of the slash.
bool PackageCheck::isExternal(const std::string &href)
{
    const size_t colon = href.find(':');
    if (colon == std::string::npos || colon == 0)
        return false;
    for (size_t i = 0; i < colon; ++i) {
        const char c = href[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'))))
            return false;
    }
    return true;
}

// Works on the text of the paths alone, without touching the disk. From "text/ch1.xhtml",
// "../img/a%20b.png#top" becomes "text/../img/a b.png" and then "img/a b.png". An href that is
// only a fragment gives an empty string too.
std::string PackageCheck::resolve(const std::string &baseRelative, const std::string &href)
{
    // Cut before decoding, so that an encoded # or ? (%23, %3F) stays part of the file name.
    std::string plain = href.substr(0, href.find_first_of("#?"));
    plain = percentDecoded(plain);
    if (plain.empty() || plain[0] == '/')
        return std::string();
    const fs::path base = fs::path(baseRelative).parent_path();
    const fs::path relative = (base / plain).lexically_normal();
    const std::string text = relative.generic_string();
    // After normalizing, a climb out of the folder stands at the front: from "text/ch1.xhtml",
    // "../../x.png" leaves "../x.png".
    if (text.empty() || text == "." || text == ".." || text.rfind("../", 0) == 0 || relative.is_absolute())
        return std::string();
    return text;
}

PackageInfo PackageCheck::run()
{
    PackageInfo info;
    m_console.line("Checking package " + m_opfPath.string());
    BookFile file;
    std::string text;
    if (!file.open(m_opfPath.string(), m_opfRelative, BookFile::kLargestText) || !file.readAll(text)) {
        m_console.error("the package document " + file.error());
        return info;
    }
    XmlDocument opf;
    if (!opf.parse(text)) {
        m_console.error("the package document " + m_opfRelative + " is not well-formed: " + opf.error());
        return info;
    }
    const XmlElement &package = *opf.root();
    if (package.localName() != "package") {
        m_console.error("the package document's root is <" + package.name + ">, not <package>");
        return info;
    }
    // From here on an error no longer ends the run, so that one run shows the problems of all
    // three parts.
    readMetadata(package, info);
    const XmlElement *manifest = package.firstChild("manifest");
    if (!manifest || manifest->childrenNamed("item").empty())
        m_console.error("the package has no manifest items");
    else
        checkManifest(*manifest, info);
    checkSpine(package, info);
    return info;
}

void PackageCheck::readMetadata(const XmlElement &package, PackageInfo &info)
{
    const XmlElement *metadata = package.firstChild("metadata");
    if (!metadata) {
        m_console.error("the package has no metadata");
        return;
    }
    if (const XmlElement *title = metadata->firstChild("title"))
        info.title = trimmed(title->text);
    // Tested after trimming, so a title of blanks alone counts as missing.
    if (info.title.empty())
        m_console.error("the package has no title");
    if (const XmlElement *creator = metadata->firstChild("creator"))
        info.author = trimmed(creator->text);
    if (const XmlElement *language = metadata->firstChild("language"))
        info.language = trimmed(language->text);
    if (info.language.empty())
        m_console.warning("the package names no language");
}

// An item left by continue does not enter m_items, so a spine entry naming it is reported as well.
void PackageCheck::checkManifest(const XmlElement &manifest, PackageInfo &info)
{
    std::set<std::string> ids;
    for (const XmlElement *item : manifest.childrenNamed("item")) {
        Item entry{item->attribute("id"), item->attribute("href"), std::string(), item->attribute("media-type")};
        if (entry.id.empty() || entry.href.empty()) {
            m_console.error("a manifest item lacks its id or href");
            continue;
        }
        if (!ids.insert(entry.id).second) {
            m_console.error("the manifest lists the id " + entry.id + " twice");
            continue;
        }
        if (isExternal(entry.href)) {
            m_console.warning("manifest item " + entry.id + " points outside the book: " + entry.href);
            continue;
        }
        entry.path = resolve(m_opfRelative, entry.href);
        if (entry.path.empty()) {
            m_console.error("manifest item " + entry.id + " lies outside the book folder: " + entry.href);
            continue;
        }
        if (entry.mediaType == kBookLogMediaType) {
            info.bookLogs.insert(entry.path);
        } else {
            BookFile file;
            // Judged as it is packed: a file reached through a link is left out of the book.
            if (!file.openInside(m_folder.string(), entry.path, BookFile::kLargestBook)) {
                if (file.outcome() == BookFile::Outcome::Missing)
                    m_console.error("file not found: " + entry.path + " (manifest item " + entry.id + ")");
                else
                    m_console.error(file.error() + " (manifest item " + entry.id + ")");
                // The item is still stored below, so that the spine finds its id; this mark keeps
                // checkPage() from reporting the file a second time.
                m_refused.insert(entry.path);
            }
        }
        m_manifestPaths.insert(entry.path);
        m_items.push_back(entry);
    }
}

void PackageCheck::checkSpine(const XmlElement &package, PackageInfo &info)
{
    const XmlElement *spine = package.firstChild("spine");
    if (!spine || spine->childrenNamed("itemref").empty()) {
        m_console.error("the package has no spine pages");
        return;
    }
    const std::string toc = spine->attribute("toc");
    if (toc.empty())
        m_console.warning("the spine names no table of contents (NCX)");
    std::map<std::string, const Item *> byId;
    // The pointers hold because m_items does not change while byId is in use.
    for (const Item &item : m_items)
        byId[item.id] = &item;
    if (!toc.empty() && !byId.count(toc))
        m_console.warning("the table of contents " + toc + " is not in the manifest");
    for (const XmlElement *ref : spine->childrenNamed("itemref")) {
        const std::string idref = ref->attribute("idref");
        const auto it = byId.find(idref);
        if (it == byId.end()) {
            m_console.error("spine item " + idref + " is not in the manifest");
            continue;
        }
        info.pages.push_back(it->second->path);
    }
    // Starts only when all pages are gathered, so that the total in "Page 1 of 12" is final.
    for (size_t i = 0; i < info.pages.size(); ++i)
        checkPage(info.pages[i], i + 1, info.pages.size());
}

void PackageCheck::checkPage(const std::string &relative, size_t number, size_t count)
{
    if (m_verbose)
        m_console.line("Page " + std::to_string(number) + " of " + std::to_string(count) + ": " + relative);
    const std::string path = (m_folder / relative).string();
    BookFile file;
    std::string text;
    if (!file.open(path, relative, BookFile::kLargestText) || !file.readAll(text)) {
        if (!m_refused.count(relative))
            m_console.error("page " + file.error());
        return;
    }
    const bool html = XmlDocument::looksLikeHtml(path, text);
    XmlDocument page;
    if (!page.parse(text, html)) {
        m_console.error("page " + relative + " is not well-formed " + (html ? "HTML: " : "XHTML: ") + page.error());
        return;
    }
    std::vector<const XmlElement *> images;
    page.root()->collect("img", images);
    // Marks where the img elements end: with two of them and one image element, indexes 0 and 1
    // read src and index 2 reads href.
    const size_t htmlImages = images.size();
    page.root()->collect("image", images);
    for (size_t i = 0; i < images.size(); ++i) {
        const std::string href = i < htmlImages ? images[i]->attribute("src") : images[i]->attribute("href");
        // An empty href must be skipped here, since resolve() would return an empty path and the
        // image would be reported as outside the book.
        if (href.empty() || isExternal(href))
            continue;
        const std::string image = resolve(relative, href);
        if (image.empty())
            m_console.error("page " + relative + ": image " + href + " lies outside the book folder");
        else
            checkImage(relative, image);
    }
}

// The image need not be in the manifest. A missing one is reported for each reference, which names
// the page; another refusal is reported only if the manifest check has not done so for the same
// path.
void PackageCheck::checkImage(const std::string &page, const std::string &image)
{
    BookFile file;
    if (file.open((m_folder / image).string(), image, BookFile::kLargestBook))
        return;
    if (file.outcome() == BookFile::Outcome::Missing)
        m_console.error("page " + page + ": image not found: " + image);
    else if (!m_refused.count(image))
        m_console.error("page " + page + ": image " + file.error());
}
