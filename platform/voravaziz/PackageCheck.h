#pragma once
// Checks a book package before it is built: the package document (title, manifest, spine),
// every file the manifest lists, and every spine page (well-formed, its images present).

#include <filesystem>
#include <set>
#include <string>
#include <vector>

class Console;
struct XmlElement;

struct PackageInfo
{
    std::string title;
    std::string author;
    std::string language;
    std::vector<std::string> pages;   // spine pages, relative to the book folder
    std::set<std::string> bookLogs;   // the book's own log files, relative; never packed
};

class PackageCheck
{
public:
    PackageCheck(const std::filesystem::path &opfPath, bool verbose, Console &console);

    // Reports every problem on the console; the caller decides by its error count.
    PackageInfo run();

    // href (percent-encoded, maybe with a fragment) resolved against the folder of the file
    // that names it, relative to the book folder; empty when it leads outside the book.
    static std::string resolve(const std::string &baseRelative, const std::string &href);
    // Hrefs with a scheme (http:, data:, ...) name nothing in the book.
    static bool isExternal(const std::string &href);

private:
    void readMetadata(const XmlElement &package, PackageInfo &info);
    void checkManifest(const XmlElement &manifest, PackageInfo &info);
    void checkSpine(const XmlElement &package, PackageInfo &info);
    void checkPage(const std::string &relative, size_t number, size_t count);
    void checkImage(const std::string &page, const std::string &image);

    std::filesystem::path m_opfPath;
    std::filesystem::path m_folder;
    std::string m_opfRelative;
    bool m_verbose;
    Console &m_console;
    struct Item
    {
        std::string id, href, path, mediaType;
    };
    std::vector<Item> m_items;
    std::set<std::string> m_manifestPaths;
    // Manifest files already reported as refused: a page or image among them is not reported again.
    std::set<std::string> m_refused;
};
