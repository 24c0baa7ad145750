/*
 * Builds a ZIP archive through minizip, one entry at a time. create() must succeed first;
 * addBytes() and addFile() then each open an entry, write its data and close it again, sharing the
 * private open() for name, time and compression. Entries stand in the archive in the order of the
 * calls, so the caller decides what comes first. close() finishes the archive and tells whether
 * that worked.
 */
#include "EpubWriter.h"

#include "BookFile.h"

#include <minizip/zip.h>

#include <ctime>
#include <vector>

EpubWriter::~EpubWriter()
{
    if (m_zip)
        zipClose(static_cast<zipFile>(m_zip), nullptr);
}

bool EpubWriter::create(const std::string &path, int level)
{
    m_level = level;
    m_zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    return m_zip != nullptr;
}

std::string EpubWriter::containerXml(const std::string &opfEntry)
{
    std::string escaped;
    for (char c : opfEntry) {
        // The name goes into a double-quoted attribute, where these three characters would break
        // the XML; a ">" may stand there.
        if (c == '&')
            escaped += "&amp;";
        else if (c == '<')
            escaped += "&lt;";
        else if (c == '"')
            escaped += "&quot;";
        else
            escaped += c;
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<container version=\"1.0\" xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">\n"
           "  <rootfiles>\n"
           "    <rootfile full-path=\"" + escaped + "\" media-type=\"application/oebps-package+xml\"/>\n"
           "  </rootfiles>\n"
           "</container>\n";
}

bool EpubWriter::open(const std::string &entryName, bool stored, long long modified)
{
    zip_fileinfo info{};
    // addBytes() passes 0, as its content has no file behind it, and gets the current time.
    const time_t t = modified > 0 ? time_t(modified) : time(nullptr);
    struct tm local{};
    localtime_r(&t, &local);
    info.tmz_date.tm_sec = unsigned(local.tm_sec);
    info.tmz_date.tm_min = unsigned(local.tm_min);
    info.tmz_date.tm_hour = unsigned(local.tm_hour);
    info.tmz_date.tm_mday = unsigned(local.tm_mday);
    info.tmz_date.tm_mon = unsigned(local.tm_mon);
    info.tmz_date.tm_year = unsigned(local.tm_year + 1900);
    const bool store = stored || m_level == 0;
    // Level 1 takes zlib's default, and 2 becomes 9, zlib's best.
    const int level = m_level == 2 ? 9 : Z_DEFAULT_COMPRESSION;
    // Names are UTF-8 (general purpose flag bit 11).
    return zipOpenNewFileInZip4_64(static_cast<zipFile>(m_zip), entryName.c_str(), &info, nullptr, 0, nullptr, 0,
                                   nullptr, store ? 0 : Z_DEFLATED, store ? 0 : level, 0, -MAX_WBITS, DEF_MEM_LEVEL,
                                   Z_DEFAULT_STRATEGY, nullptr, 0, 0, 1 << 11, 0)
        == ZIP_OK;
}

bool EpubWriter::addBytes(const std::string &entryName, const std::string &bytes, bool stored)
{
    if (!m_zip || !open(entryName, stored, 0))
        return false;
    const bool ok = zipWriteInFileInZip(static_cast<zipFile>(m_zip), bytes.data(), unsigned(bytes.size())) == ZIP_OK;
    // The entry is closed before ok is looked at, so a failed write still ends it.
    return zipCloseFileInZip(static_cast<zipFile>(m_zip)) == ZIP_OK && ok;
}

bool EpubWriter::addFile(const std::string &entryName, BookFile &file)
{
    if (!m_zip || !open(entryName, false, file.status().st_mtime))
        return false;
    std::vector<char> buffer(1 << 16);
    bool ok = true;
    for (;;) {
        const long long n = file.read(buffer.data(), buffer.size());
        if (n <= 0) {
            // 0 is the end of the file, a negative count a failed read.
            ok = n == 0;
            break;
        }
        if (zipWriteInFileInZip(static_cast<zipFile>(m_zip), buffer.data(), unsigned(n)) != ZIP_OK) {
            ok = false;
            break;
        }
    }
    return zipCloseFileInZip(static_cast<zipFile>(m_zip)) == ZIP_OK && ok;
}

bool EpubWriter::close()
{
    if (!m_zip)
        return false;
    const bool ok = zipClose(static_cast<zipFile>(m_zip), nullptr) == ZIP_OK;
    // Cleared even on failure, so that the destructor does not close the handle a second time.
    m_zip = nullptr;
    return ok;
}
