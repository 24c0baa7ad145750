// Runs srcpeel on a generated Zeno book of about 600 MiB (images, video, audio and an EPUB
// source) and prints its run time as a ratio to copying the book's bytes into the files srcpeel
// writes (the package, and the stripped copy it removes again), and its peak memory as a ratio
// to the file size. Goals: time ratio 2.0 or less, memory ratio 2.5 or less. Neither srcpeel
// nor the copy syncs its files; the ratio to a plain copy of the book is printed too.
//
// Usage: bench_srcpeel [work folder] [srcpeel path]
// With SRCPEEL_BENCH_KEEP set in the environment the work folder is kept for a closer look.

#include <minizip/zip.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const uint32_t MiB = 1024 * 1024;

struct Random {
    uint64_t state = 0x9E3779B97F4A7C15ull;
    void fill(char *p, size_t n)
    {
        size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            std::memcpy(p + i, &state, 8);
        }
        for (; i < n; ++i)
            p[i] = char(i);
    }
};

void be32(std::string &b, size_t offset, uint32_t v)
{
    if (b.size() < offset + 4)
        b.resize(offset + 4, '\0');
    b[offset] = char(v >> 24);
    b[offset + 1] = char(v >> 16);
    b[offset + 2] = char(v >> 8);
    b[offset + 3] = char(v);
}

std::string tagged(const char *tag, uint32_t headerLength, uint32_t type)
{
    std::string h(headerLength, '\0');
    std::memcpy(&h[0], tag, 4);
    be32(h, 4, headerLength);
    be32(h, 8, type);
    return h;
}

std::string recordZero(uint32_t firstResource, uint32_t firstSource)
{
    std::string r(16 + 264, '\0');
    be32(r, 0, 0x00010000);
    std::memcpy(&r[16], "ZENO", 4);
    be32(r, 20, 264);
    be32(r, 24, 2);
    be32(r, 28, 65001);
    be32(r, 32, 424242);
    be32(r, 36, 6);
    for (size_t off = 112; off < 280; off += 4)
        be32(r, off, 0xFFFFFFFF);
    be32(r, 108, firstResource);
    be32(r, 128, 0x40);
    be32(r, 176, 0);
    be32(r, 188, 0);
    be32(r, 196, 0);
    be32(r, 224, firstSource);
    be32(r, 228, 1);
    std::string exth("EXTH");
    const uint32_t types[] = {204, 205, 206, 207};
    const uint32_t values[] = {201, 2, 9, 43};
    std::string body;
    for (int i = 0; i < 4; ++i) {
        std::string e;
        be32(e, 0, types[i]);
        be32(e, 4, 12);
        be32(e, 8, values[i]);
        body += e;
    }
    be32(exth, 4, uint32_t(12 + body.size()));
    be32(exth, 8, 4);
    r += exth + body;
    be32(r, 84, uint32_t(r.size()));
    be32(r, 88, 10);
    r += "Bench Book";
    r += std::string(4096, '\0');
    return r;
}

bool makeEpub(const std::string &path, int images, Random &rnd)
{
    zipFile z = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!z)
        return false;
    std::vector<char> image(MiB);
    bool ok = true;
    auto add = [&](const std::string &name, const char *data, size_t size) {
        zip_fileinfo zi{};
        ok = ok && zipOpenNewFileInZip(z, name.c_str(), &zi, nullptr, 0, nullptr, 0, nullptr, 0, 0) == ZIP_OK;
        ok = ok && zipWriteInFileInZip(z, data, unsigned(size)) == ZIP_OK;
        ok = ok && zipCloseFileInZip(z) == ZIP_OK;
    };
    const char mimetype[] = "application/epub+zip";
    add("mimetype", mimetype, sizeof mimetype - 1);
    const std::string opf = "<package version=\"2.0\"/>";
    add("OEBPS/content.opf", opf.data(), opf.size());
    for (int i = 0; i < images; ++i) {
        rnd.fill(image.data(), image.size());
        add("OEBPS/images/page" + std::to_string(i) + ".jpg", image.data(), image.size());
    }
    return zipClose(z, nullptr) == ZIP_OK && ok;
}

// Record sizes and kinds: 0 header, text, images, video, audio, source, trailing records.
bool makeBook(const std::string &path, const std::string &epubPath, uint64_t &sourceOffset, uint64_t &sourceSize)
{
    Random rnd;
    const int textRecords = 200, imageRecords = 280, epubImages = 250;
    if (!makeEpub(epubPath, epubImages, rnd))
        return false;
    struct stat st;
    if (::stat(epubPath.c_str(), &st) != 0)
        return false;
    const uint32_t epubSize = uint32_t(st.st_size);

    enum Kind { Header, Text, Image, Video, Audio, Source, Tail };
    struct Rec {
        Kind kind;
        uint32_t size;
    };
    std::vector<Rec> recs;
    const uint32_t firstResource = 1 + textRecords;
    recs.push_back({Header, 0});
    for (int i = 0; i < textRecords; ++i)
        recs.push_back({Text, 4096});
    for (int i = 0; i < imageRecords; ++i)
        recs.push_back({Image, MiB - 4096u * uint32_t(i % 7)});
    recs.push_back({Video, 12 + 48 * MiB});
    recs.push_back({Audio, 12 + 8 * MiB});
    recs.push_back({Audio, 12 + 8 * MiB});
    const uint32_t sourceIndex = uint32_t(recs.size());
    recs.push_back({Source, 16 + epubSize});
    recs.push_back({Tail, 36});
    recs.push_back({Tail, 4});

    const std::string r0 = recordZero(firstResource, sourceIndex);
    recs[0].size = uint32_t(r0.size());
    const uint32_t n = uint32_t(recs.size());

    FILE *f = std::fopen(path.c_str(), "wb");
    FILE *epub = std::fopen(epubPath.c_str(), "rb");
    if (!f || !epub)
        return false;
    std::string head(78, '\0');
    std::memcpy(&head[0], "Bench_Book", 10);
    be32(head, 36, 1700000000);
    be32(head, 40, 1700000000);
    std::memcpy(&head[60], "BOOK", 4);
    std::memcpy(&head[64], "ZENO", 4);
    be32(head, 68, 2 * n - 1);
    head[76] = char(n >> 8);
    head[77] = char(n);
    uint32_t offset = 78 + 8 * n + 2;
    for (uint32_t i = 0; i < n; ++i) {
        if (i == sourceIndex) {
            sourceOffset = offset;
            sourceSize = recs[i].size;
        }
        std::string e(8, '\0');
        be32(e, 0, offset);
        be32(e, 4, 2 * i);
        e[4] = 0;
        head += e;
        offset += recs[i].size;
    }
    head += std::string(2, '\0');
    bool ok = std::fwrite(head.data(), 1, head.size(), f) == head.size();
    std::vector<char> buf(64 * MiB);
    for (uint32_t i = 0; ok && i < n; ++i) {
        const Rec &rec = recs[i];
        std::string prefix;
        switch (rec.kind) {
        case Header: prefix = r0; break;
        case Video: prefix = tagged("VIDE", 12, 41); break;
        case Audio: prefix = tagged("AUDI", 12, 40); break;
        case Source: prefix = tagged("SRCS", 16, 48); break;
        case Tail: prefix = i + 1 == n ? std::string("\xE9\x8E\r\n", 4) : std::string("FLIS"); break;
        default: break;
        }
        ok = std::fwrite(prefix.data(), 1, prefix.size(), f) == prefix.size();
        uint32_t left = rec.size - uint32_t(prefix.size());
        while (ok && left) {
            const uint32_t chunk = std::min<uint32_t>(left, uint32_t(buf.size()));
            if (rec.kind == Source)
                ok = std::fread(buf.data(), 1, chunk, epub) == chunk;
            else
                rnd.fill(buf.data(), chunk);
            ok = ok && std::fwrite(buf.data(), 1, chunk, f) == chunk;
            left -= chunk;
        }
    }
    std::fclose(epub);
    std::remove(epubPath.c_str());
    return std::fclose(f) == 0 && ok;
}

// Appends count bytes of in from offset to out, as a copy program copies: the system moves them.
bool copyRange(int in, uint64_t offset, int out, uint64_t count)
{
    loff_t from = loff_t(offset);
    while (count > 0) {
        const ssize_t n = copy_file_range(in, &from, out, nullptr, size_t(count), 0);
        if (n <= 0)
            return false;
        count -= uint64_t(n);
    }
    return true;
}

// The baseline: the book's bytes copied into the files srcpeel must write, as a copy program
// writes them: the source record's bytes into one file and every other byte into another,
// which is removed again, as srcpeel removes its stripped copy. Neither is synced: srcpeel
// syncs nothing either. With split false, the whole book into one file, kept.
double copyBook(const std::string &from, const std::string &folder, uint64_t sourceOffset, uint64_t sourceSize,
                bool split)
{
    const auto start = std::chrono::steady_clock::now();
    if (::mkdir(folder.c_str(), 0777) != 0)
        return -1;
    struct stat st;
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0 || ::fstat(in, &st) != 0)
        return -1;
    const uint64_t size = uint64_t(st.st_size);
    const std::string rest = folder + "/copy.zeno", package = folder + "/copy.epub";
    const int out = ::open(rest.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    bool ok = out >= 0;
    if (!split) {
        ok = ok && copyRange(in, 0, out, size);
    } else {
        const int pkg = ::open(package.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        ok = ok && pkg >= 0 && copyRange(in, 0, out, sourceOffset) && copyRange(in, sourceOffset, pkg, sourceSize)
            && copyRange(in, sourceOffset + sourceSize, out, size - sourceOffset - sourceSize);
        ok = pkg >= 0 && ::close(pkg) == 0 && ok;
    }
    ok = out >= 0 && ::close(out) == 0 && ok;
    ::close(in);
    if (split)
        ok = ok && ::unlink(rest.c_str()) == 0;
    if (!ok)
        return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs srcpeel and gives back its wall time; peakKiB takes its maximum resident set size.
double runSrcpeel(const std::string &exe, const std::string &book, const std::string &outDir, long &peakKiB,
                  int &exitCode)
{
    const auto start = std::chrono::steady_clock::now();
    // The child would otherwise write out the parent's unwritten lines a second time.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        if (!freopen("/dev/null", "w", stdout))
            _exit(127);
        const std::string outArg = "-outdir=" + outDir;
        execl(exe.c_str(), exe.c_str(), book.c_str(), outArg.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    struct rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid)
        return -1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    peakKiB = usage.ru_maxrss;
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return seconds;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    // A line at a time also into a file or pipe, so progress shows as it happens.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const std::string workArg = argc > 1 ? argv[1] : "srcpeel-bench-work";
    const std::string exe = argc > 2 ? argv[2] : SRCPEEL_PATH;
    if (std::system(("rm -rf '" + workArg + "' && mkdir -p '" + workArg + "'").c_str()) != 0)
        return 2;
    // srcpeel joins a relative -outdir= to the book's folder, not to the working folder: every
    // path it is given is absolute.
    char *absolute = realpath(workArg.c_str(), nullptr);
    if (!absolute)
        return 2;
    const std::string work = absolute;
    std::free(absolute);
    const std::string book = work + "/bench.zeno";
    const std::string copyOut = work + "/copy";
    const std::string out = work + "/out";
    std::printf("Generating the book...\n");
    uint64_t sourceOffset = 0, sourceSize = 0;
    if (!makeBook(book, work + "/source.epub", sourceOffset, sourceSize)) {
        std::fprintf(stderr, "could not generate the book\n");
        return 2;
    }
    struct stat st;
    ::stat(book.c_str(), &st);
    const double size = double(st.st_size);
    std::printf("Book: %s, %.1f MiB\n", book.c_str(), size / MiB);

    // Each measured step follows an unmeasured run of the same step, so that each works on
    // memory the system has just handed back rather than on pages it must fetch anew; each
    // starts without its output folder, which is removed untimed after it.
    std::vector<double> copies, splitCopies, runs;
    long peakKiB = 0;
    const int rounds = 5;
    const std::string clearOut = "rm -rf '" + out + "' '" + copyOut + "'";
    for (int i = 0; i < rounds; ++i) {
        double c = 0, split = 0;
        for (int pass = 0; pass < 2 && c >= 0; ++pass) {
            if (std::system(clearOut.c_str()) != 0)
                return 2;
            c = copyBook(book, copyOut, sourceOffset, sourceSize, false);
        }
        for (int pass = 0; pass < 2 && split >= 0; ++pass) {
            if (std::system(clearOut.c_str()) != 0)
                return 2;
            split = copyBook(book, copyOut, sourceOffset, sourceSize, true);
        }
        long peak = 0;
        int code = -1;
        double s = 0;
        for (int pass = 0; pass < 2; ++pass) {
            if (std::system(clearOut.c_str()) != 0)
                return 2;
            s = runSrcpeel(exe, book, out, peak, code);
            if (s < 0 || code != 0)
                break;
        }
        if (c < 0 || split < 0 || s < 0 || code != 0) {
            std::fprintf(stderr, "run failed (copy %.3f, split copy %.3f, srcpeel %.3f, exit code %d)\n", c, split, s,
                         code);
            return 2;
        }
        struct stat pkg;
        if (::stat((out + "/bench.epub").c_str(), &pkg) != 0) {
            std::fprintf(stderr, "srcpeel left no package\n");
            return 2;
        }
        copies.push_back(c);
        splitCopies.push_back(split);
        runs.push_back(s);
        peakKiB = std::max(peakKiB, peak);
        std::printf("run %d: copy %.3f s, copy into srcpeel's files %.3f s, srcpeel %.3f s, peak memory %.1f MiB\n",
                    i + 1, c, split, s, peak / 1024.0);
    }
    const double best = *std::min_element(runs.begin(), runs.end());
    const double bestCopy = *std::min_element(copies.begin(), copies.end());
    const double bestSplit = *std::min_element(splitCopies.begin(), splitCopies.end());
    const double plainRatio = median(runs) / median(copies);
    const double timeRatio = median(runs) / median(splitCopies);
    const double memoryRatio = double(peakKiB) * 1024.0 / size;
    std::printf("copy: best %.3f s, median %.3f s; copy into srcpeel's files: best %.3f s, median %.3f s; "
                "srcpeel: best %.3f s, median %.3f s\n",
                bestCopy, median(copies), bestSplit, median(splitCopies), best, median(runs));
    std::printf("srcpeel / the book copied into one file, kept (medians of %d): %.2f\n", rounds, plainRatio);
    std::printf("time ratio (srcpeel / the book copied into srcpeel's files, medians of %d): %.2f (goal <= 2.0) %s\n",
                rounds, timeRatio, timeRatio <= 2.0 ? "met" : "NOT met");
    std::printf("memory ratio (peak resident / book size): %.2f (goal <= 2.5) %s\n", memoryRatio,
                memoryRatio <= 2.5 ? "met" : "NOT met");
    if (!std::getenv("SRCPEEL_BENCH_KEEP") && std::system(("rm -rf '" + work + "'").c_str()) != 0)
        return 2;
    return 0;
}
