// Times opening and saving a book whose spine lists many pages that are not on disk, for each
// count given (10000, 20000 and 40000 when none is): each spine item costs the same in a larger
// package, the time per item at each count as a ratio to the first count's, measured in this run.
// Usage: bench_missingspine [items ...]

#include "book/BookFactory.h"
#include "book/FixedLayoutBook.h"
#include "bench/BookFileTimes.h"
#include "tests/support/PackageFixture.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

namespace {

using namespace BookFileTimes;

// Odd or even makes no difference here, since run keeps the smallest of these timings and not
// their middle one.
const int kRepeats = 3;

// Counts only the time the calling thread spends on a CPU, so waits and work done on other threads
// are left out. Only the difference of two readings on the same thread means anything.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The best times for one count, in milliseconds and already divided by the number of items, so
// that counts of different size can be compared directly.
struct PerItem
{
    double openMs = 0;
    double openCpuMs = 0;
    double saveMs = 0;
};

// Needs items of at least 1, because the times are divided by it. On failure it returns false and
// leaves perItem as it was.
bool run(int items, PerItem *perItem)
{
    QTemporaryDir dir;
    QList<PackageFixture::SpineItem> spine;
    spine.reserve(items);
    for (int i = 0; i < items; ++i)
        spine.append({QStringLiteral("p%1").arg(i), QStringLiteral("html/p%1.xhtml").arg(i), QString(), false});
    const QString opfPath = PackageFixture::writePackage(
        dir.path(),
        QStringLiteral("<dc:title>Missing</dc:title><meta name=\"book-type\" content=\"comic\"/>"
                       "<meta name=\"fixed-layout\" content=\"true\"/><meta name=\"region-mag\" content=\"true\"/>"
                       "<meta name=\"original-resolution\" content=\"600x800\"/>"),
        spine, QStringLiteral("toc.ncx"));
    PackageFixture::writeFile(dir.filePath(QStringLiteral("toc.ncx")), PackageFixture::ncxText({}).toUtf8());
    // Read before the rounds, so the printed size is that of the package as the fixture wrote it.
    const qint64 bytes = QFileInfo(opfPath).size();

    // A negative value means no timing yet, and the first round replaces it. Rounds of 50, 48 and
    // 51 ms leave 48.
    double openMs = -1;
    double openCpuMs = -1;
    double saveMs = -1;
    for (int r = 0; r < kRepeats; ++r) {
        QElapsedTimer t;
        t.start();
        const double cpu = threadCpuMs();
        std::unique_ptr<Vellor::FixedLayoutBook> book(Vellor::BookFactory::instance()->openBook(opfPath));
        const double open = elapsedMs(t);
        const double openCpu = threadCpuMs() - cpu;
        // Success here is a book that opens with no pages. Both clocks have been read by now, so
        // the check costs the timing nothing.
        if (!book || book->pageCount() != 0) {
            std::fprintf(stderr, "the book of %d missing pages did not open without pages\n", items);
            return false;
        }
        t.restart();
        // Each round has a newly opened book, so it is marked again, inside the timed stretch.
        book->setModified();
        book->generateOPF();
        const double save = elapsedMs(t);
        openMs = openMs < 0 ? open : std::min(openMs, open);
        openCpuMs = openCpuMs < 0 ? openCpu : std::min(openCpuMs, openCpu);
        saveMs = saveMs < 0 ? save : std::min(saveMs, save);
    }
    // 40 ms for 10000 items and 160 ms for 40000 both give 0.004 ms per item, a ratio of 1.
    perItem->openMs = openMs / items;
    perItem->openCpuMs = openCpuMs / items;
    perItem->saveMs = saveMs / items;
    std::printf("%6d missing pages, package %.1f MiB: open %8.1f ms (%.4f ms/item, thread CPU %.4f ms/item), "
                "save %8.1f ms (%.4f ms/item)\n",
                items, bytes / 1048576.0, openMs, perItem->openMs, perItem->openCpuMs, saveMs, perItem->saveMs);
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Qt reads the platform when the application object is built, so this has to come first. A
    // value set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<int> sizes;
    // atoi gives 0 for text that is no number, which becomes 1 and keeps the division in run
    // valid.
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::max(1, atoi(argv[i])));
    if (sizes.empty())
        sizes = {10000, 20000, 40000};

    std::printf("load average at start: %s\n", loadAverage().constData());
    std::printf("each time is the best of %d; heap warm after the first count\n\n", kRepeats);
    std::vector<PerItem> perItem(sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (!run(sizes[i], &perItem[i]))
            return 1;
    }
    std::printf("\nload average at end: %s\n", loadAverage().constData());
    // Only the wall times of open and save decide this; the CPU ratio is just printed. With a
    // single count the loop has nothing to compare and this stays true.
    bool met = true;
    const PerItem &base = perItem.front();
    for (size_t i = 1; i < sizes.size(); ++i) {
        const double open = perItem[i].openMs / base.openMs;
        const double openCpu = perItem[i].openCpuMs / base.openCpuMs;
        const double save = perItem[i].saveMs / base.saveMs;
        met = met && open <= 2.0 && save <= 2.0;
        std::printf("per item at %d / at %d: open %.2fx (thread CPU %.2fx), save %.2fx (goal <= 2.00x)\n", sizes[i],
                    sizes.front(), open, openCpu, save);
    }
    std::printf("goals %s\n", met ? "met" : "NOT met");
    return 0;
}
