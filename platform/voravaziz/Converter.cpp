#include "Converter.h"

#include "BookFile.h"
#include "Console.h"
#include "EpubWriter.h"
#include "PackageCheck.h"
#include "ScratchFile.h"
#include "ZenoWriter.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The longest name a folder of the usual file systems takes, in bytes.
const size_t kNameMax = 255;

bool endsWith(const std::string &s, const std::string &suffix)
{
    if (s.size() < suffix.size())
        return false;
    return std::equal(suffix.rbegin(), suffix.rend(), s.rbegin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); });
}

// The log itself and the copies it rolls over into ("x.log.1", "x.log.2", ...).
bool isBookLog(const std::string &relative, const std::set<std::string> &bookLogs)
{
    for (const std::string &log : bookLogs) {
        if (relative == log)
            return true;
        if (relative.rfind(log + ".", 0) == 0) {
            const std::string tail = relative.substr(log.size() + 1);
            if (!tail.empty() && tail.find_first_not_of("0123456789") == std::string::npos)
                return true;
        }
    }
    return false;
}

std::string escaped(const std::string &text)
{
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

// A scratch file's name beside the output: as much of the output's name as keeps the whole
// within kNameMax, cut between UTF-8 characters; the process id keeps it apart from another run's.
std::string scratchName(const std::string &outputName, const std::string &kind)
{
    const std::string tail = kind + "." + std::to_string(getpid()) + Converter::scratchSuffix();
    size_t keep = std::min(outputName.size(), kNameMax - tail.size());
    while (keep > 0 && keep < outputName.size() && (static_cast<unsigned char>(outputName[keep]) & 0xC0) == 0x80)
        --keep;
    return outputName.substr(0, keep) + tail;
}

void removeQuietly(const fs::path &path)
{
    std::error_code ec;
    fs::remove(path, ec);
}

// Tests stand for a converter that takes long over a large book by setting this variable to a
// pause, in milliseconds, after each file packed.
int pauseAfterEachFileMs()
{
    const char *value = std::getenv("VORAVAZIZ_TEST_PAUSE_MS");
    return value ? std::max(0, std::atoi(value)) : 0;
}

} // namespace

Converter::Converter(const CommandLine &options, Console &console)
    : m_options(options)
    , m_console(console)
{
}

std::vector<std::string> Converter::bookFiles(const fs::path &folder, const std::set<std::string> &bookLogs,
                                              std::vector<std::string> *leftOut)
{
    std::vector<std::string> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        // Hidden files are no part of the book: the editor keeps short-lived copies of shown
        // pages there, which may vanish while the book is packed.
        if (it->path().filename().string().rfind('.', 0) == 0) {
            if (it->is_directory(ec))
                it.disable_recursion_pending();
            continue;
        }
        const fs::file_status status = it->symlink_status(ec);
        if (ec || !fs::is_regular_file(status)) {
            if (fs::is_symlink(status) && leftOut)
                leftOut->push_back(it->path().lexically_relative(folder).generic_string());
            continue;
        }
        const std::string relative = it->path().lexically_relative(folder).generic_string();
        if (endsWith(relative, ".zeno") || endsWith(relative, scratchSuffix()) || isBookLog(relative, bookLogs)
            || relative == "mimetype" || relative == "META-INF/container.xml")
            continue;
        files.push_back(relative);
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string Converter::bookText(const std::string &title, const std::vector<std::string> &pages)
{
    std::string text = "<html><head><title>" + escaped(title) + "</title></head><body><h1>" + escaped(title) + "</h1>";
    for (const std::string &page : pages)
        text += "<p>" + escaped(page) + "</p>";
    return text + "</body></html>";
}

int Converter::finish(int code)
{
    if (code == Failed)
        m_console.line("Build failed: " + std::to_string(m_console.errors()) + " error(s), "
                       + std::to_string(m_console.warnings()) + " warning(s).");
    else
        m_console.line("Build succeeded: " + std::to_string(m_console.warnings()) + " warning(s).");
    return code;
}

int Converter::run()
{
    std::error_code ec;
    const fs::path opf = fs::absolute(m_options.opfPath).lexically_normal();
    BookFile package;
    if (!package.open(opf.string(), opf.string(), BookFile::kLargestText)) {
        m_console.error(package.outcome() == BookFile::Outcome::Missing ? "package file not found: " + opf.string()
                                                                          : "the package document " + package.error());
        return finish(Failed);
    }
    const fs::path folder = opf.parent_path();
    const std::string outputName = m_options.outputName.empty() ? opf.stem().string() + ".zeno" : m_options.outputName;
    if (outputName.size() > kNameMax) {
        m_console.error("the output name is " + std::to_string(outputName.size()) + " bytes long; a file name can have at most "
                        + std::to_string(kNameMax) + " bytes");
        return finish(Failed);
    }
    const fs::path output = folder / outputName;
    if (fs::is_directory(output, ec)) {
        m_console.error("the output path is a folder: " + output.string());
        return finish(Failed);
    }
    // A failed build leaves nothing at the output path, not an older book that could pass for this one.
    if (fs::exists(fs::symlink_status(output, ec)) && !fs::remove(output, ec)) {
        m_console.error("the earlier book " + output.string() + " could not be removed: " + ec.message());
        return finish(Failed);
    }

    PackageCheck check(opf, m_options.verbose, m_console);
    const PackageInfo info = check.run();
    if (m_console.errors() > 0)
        return finish(Failed);

    std::vector<std::string> leftOut;
    const std::vector<std::string> files = bookFiles(folder, info.bookLogs, &leftOut);
    for (const std::string &link : leftOut)
        m_console.warning("symbolic link left out of the book: " + link);
    m_console.line("Packing " + std::to_string(files.size()) + " files of " + std::to_string(info.pages.size())
                   + " pages");

    const fs::path epubPath = folder / scratchName(outputName, ".epub");
    const fs::path partPath = folder / scratchName(outputName, "");
    const int pauseMs = pauseAfterEachFileMs();
    std::string error;
    ScratchFile epubHeld;
    ScratchFile partHeld;
    if (!epubHeld.create(epubPath, error)) {
        m_console.error(error);
        return finish(Failed);
    }
    if (!partHeld.create(partPath, error)) {
        removeQuietly(epubPath);
        m_console.error(error);
        return finish(Failed);
    }
    EpubWriter epub;
    bool ok = epub.create(epubPath.string(), m_options.compression)
        && epub.addBytes("mimetype", "application/epub+zip", true)
        && epub.addBytes("META-INF/container.xml", EpubWriter::containerXml(opf.filename().generic_string()));
    std::string refusal;
    for (size_t i = 0; ok && i < files.size(); ++i) {
        // Listed as regular files reached without links: a link found now was put there since.
        BookFile file;
        if (file.openInside(folder.string(), files[i], BookFile::kLargestBook)) {
            ok = epub.addFile(files[i], file);
            refusal = file.error();
            // No book holds more than a Zeno file: packing stops once the package passes that.
            const std::uintmax_t packed = fs::file_size(epubPath, ec);
            if (ok && !ec && packed > BookFile::kLargestBook) {
                ok = false;
                refusal = "the book is too large for a Zeno file";
            }
        } else if (file.outcome() == BookFile::Outcome::Missing) {
            // The editor's scratch copies come and go while it runs; one gone since the listing
            // was never part of the book.
            m_console.warning("file removed while packing, left out of the book: " + files[i]);
        } else {
            ok = false;
            refusal = file.error();
        }
        if (ok && pauseMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    }
    ok = epub.close() && ok;
    if (!ok) {
        removeQuietly(epubPath);
        removeQuietly(partPath);
        m_console.error(refusal.empty() ? "the source package could not be written in " + folder.string() : refusal);
        return finish(Failed);
    }

    ZenoBook book{info.title, info.author, info.language, bookText(info.title, info.pages), epubPath.string()};
    ok = ZenoWriter::write(partPath.string(), book, error);
    removeQuietly(epubPath);
    if (ok) {
        fs::rename(partPath, output, ec);
        if (ec)
            error = "the book could not be moved to " + output.string() + ": " + ec.message();
        ok = !ec;
    }
    if (!ok) {
        removeQuietly(partPath);
        m_console.error(error);
        return finish(Failed);
    }
    m_console.line("Output: " + output.string());
    return finish(m_console.warnings() > 0 ? BuiltWithWarnings : Built);
}
