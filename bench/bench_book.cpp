// Times opening and saving a comic book against reading and writing the same files raw, for
// each page count given (500 and 2000 when none is), and how each ratio and the time a save
// takes per page grow with the book. The open is timed as the window waits for it (the book on
// the worker, then the first page read); reading every other page, which the window does while
// idle, is timed too, and so is a save made before any of them was read.
// The raw read is also timed in turn with each open, and the best of all its timings is taken.
// Saving and its raw baseline make the same syncs: each written file's data, each folder once.
// Usage: bench_book [pages ...] [--open-runs N]   (N repeats the open, for a profiler)

#include "book/BookFactory.h"
#include "book/ComicBook.h"
#include "book/Page.h"
#include "bench/BookFileTimes.h"
#include "platform/FileWrite.h"
#include "platform/Logger.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using namespace BookFileTimes;

// Cheap timings are taken more often than saving every page.
const int kRepeats = 7;
const int kSaveAllRepeats = 3;
const int kSaveAllWarmUps = 2;

struct Ratios
{
    double openParse = 0;
    double openParseAll = 0;
    double saveOne = 0;
    double saveAll = 0;
    // Milliseconds per page, which a linear save keeps as the book grows.
    double saveOnePerPage = 0;
    double saveAllPerPage = 0;
};

// What the event loop does between two commands of the editor: deferred deletions and timers
// (the web engine trims its caches on them).
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

bool run(int pageCount, int batch, int openRuns, Ratios *ratios)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("book"));
    const QString scan = dir.filePath(QStringLiteral("scan.png"));
    {
        QImage image(600, 900, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setPen(QPen(Qt::black, 6));
        p.drawRect(20, 20, 560, 420);
        p.drawRect(20, 460, 560, 420);
        p.end();
        image.save(scan, "PNG");
    }

    QString opfPath;
    double createMs = 0;
    {
        QElapsedTimer t;
        t.start();
        Vellor::ComicBook book(QStringLiteral("Bench"), folder);
        for (int i = 0; i < pageCount; ++i)
            book.insertPage(0, i)->scaleImage(scan, QString(), QRect());
        for (int i = 0; i < pageCount; ++i) {
            while (book.page(i)->isScaling())
                QThread::msleep(1);
        }
        book.generateNCX(true);
        book.generateOPF();
        opfPath = book.opfPath();
        createMs = elapsedMs(t);
    }
    const QStringList files = bookFiles(folder);
    qint64 bytes = 0;
    double readMs = best(kRepeats, batch, [&] { return rawRead(files, &bytes); });

    // Open as the shell does: the factory on a worker thread, pages parsed on this thread.
    Vellor::BookFactory *factory = Vellor::BookFactory::instance();
    const auto openOnWorker = [&]() -> Vellor::FixedLayoutBook * {
        Vellor::FixedLayoutBook *opened = nullptr;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            opened = factory->openBook(opfPath);
            if (opened)
                opened->moveToThread(qApp->thread());
        }));
        worker->start();
        worker->wait();
        return opened;
    };
    std::unique_ptr<Vellor::FixedLayoutBook> book;
    double openMs = -1;
    double parseMs = 0;
    double restMs = 0;
    double sampleOpen = 0;
    double sampleParse = 0;
    double sampleRest = 0;
    double sampleRead = 0;
    for (int run = 0; run < std::max(openRuns, kRepeats) * batch; ++run) {
        book.reset();
        settle();
        // Taking turns with the open: a change in the machine's pace weighs on both alike.
        qint64 readBytes = 0;
        sampleRead += rawRead(files, &readBytes);
        QElapsedTimer t;
        t.start();
        Vellor::FixedLayoutBook *opened = openOnWorker();
        const double open = elapsedMs(t);
        book.reset(opened);
        if (!book || book->pageCount() != pageCount) {
            std::fprintf(stderr, "the book did not open with %d pages\n", pageCount);
            return false;
        }
        t.restart();
        book->page(0)->parsePage();
        sampleOpen += open;
        sampleParse += elapsedMs(t);
        t.restart();
        for (int i = 1; i < book->pageCount(); ++i)
            book->page(i)->parsePage();
        sampleRest += elapsedMs(t);
        if ((run + 1) % batch != 0)
            continue;
        if (openMs < 0 || sampleOpen + sampleParse < (openMs + parseMs) * batch) {
            openMs = sampleOpen / batch;
            parseMs = sampleParse / batch;
        }
        restMs = restMs > 0 ? std::min(restMs, sampleRest / batch) : sampleRest / batch;
        readMs = std::min(readMs, sampleRead / batch);
        sampleOpen = sampleParse = sampleRest = sampleRead = 0;
    }

    // Saves as the shell does (the table of contents rebuilt, each file synced, each folder
    // once): with one page changed, then with every page changed.
    const auto save = [&] {
        QElapsedTimer t;
        t.start();
        Vellor::Files::SyncBatch syncs;
        book->generateNCX(true);
        book->generateOPF();
        syncs.finish();
        return elapsedMs(t);
    };
    // A save before the window read the pages while idle: each page is read first.
    double saveUnreadMs = -1;
    for (int run = 0; run < kRepeats; ++run) {
        book.reset();
        settle();
        Vellor::FixedLayoutBook *opened = openOnWorker();
        book.reset(opened);
        book->page(0)->parsePage();
        book->page(pageCount / 2)->setDirty();
        settle();
        const double ms = save();
        saveUnreadMs = saveUnreadMs < 0 ? ms : std::min(saveUnreadMs, ms);
    }

    // A page's first saves after the open take it in whole (its file compared, its sheet noted)
    // and cost more than later ones; at the larger size fewer samples are taken, so without this
    // the sizes would be compared at different points of that curve.
    for (int warm = 0; warm < kSaveAllWarmUps; ++warm) {
        for (int i = 0; i < book->pageCount(); ++i)
            book->page(i)->setDirty();
        settle();
        save();
    }
    const double saveOneMs = best(kRepeats, batch, [&] {
        book->page(pageCount / 2)->setDirty();
        settle();
        return save();
    });
    const double saveAllMs = best(kSaveAllRepeats, batch, [&] {
        for (int i = 0; i < book->pageCount(); ++i)
            book->page(i)->setDirty();
        settle();
        return save();
    });
    int round = 0;
    const double writeMs = best(kRepeats, batch, [&] {
        return rawWrite(folder, files, dir.filePath(QStringLiteral("raw-%1").arg(round++)));
    });

    std::printf("pages %d, %d files, %.1f MiB (creating with images took %.0f ms)\n", pageCount,
                int(files.size()), bytes / 1048576.0, createMs);
    std::printf("open (worker)   %8.1f ms  %6.3f ms/page\n", openMs, openMs / pageCount);
    std::printf("parse 1st page  %8.1f ms\n", parseMs);
    std::printf("parse the rest  %8.1f ms  %6.3f ms/page (while the window is idle)\n", restMs, restMs / pageCount);
    std::printf("raw read        %8.1f ms  %6.3f ms/page\n", readMs, readMs / pageCount);
    std::printf("save, 1 changed %8.1f ms  %6.3f ms/page\n", saveOneMs, saveOneMs / pageCount);
    std::printf("  right after the open, no other page read yet: %.1f ms\n", saveUnreadMs);
    std::printf("save, all       %8.1f ms  %6.3f ms/page\n", saveAllMs, saveAllMs / pageCount);
    std::printf("raw write       %8.1f ms  %6.3f ms/page\n", writeMs, writeMs / pageCount);
    ratios->openParse = (openMs + parseMs) / readMs;
    ratios->openParseAll = (openMs + parseMs + restMs) / readMs;
    ratios->saveOne = saveOneMs / writeMs;
    ratios->saveAll = saveAllMs / writeMs;
    ratios->saveOnePerPage = saveOneMs / pageCount;
    ratios->saveAllPerPage = saveAllMs / pageCount;
    std::printf("open+parse/read %.1f (the open and its first page)\n", ratios->openParse);
    std::printf("open+parse of every page/read %.1f (goal <= 5)\n", ratios->openParseAll);
    std::printf("one page changed: save/write %.1f\n", ratios->saveOne);
    std::printf("every page changed: save/write %.1f\n\n", ratios->saveAll);
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The level the editor logs at unless the author asks for debugging.
    Vellor::Log::Logger::setRootLevel(Vellor::Log::Level::Info);
    std::vector<int> sizes;
    int openRuns = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--open-runs") == 0 && i + 1 < argc)
            openRuns = std::max(1, atoi(argv[++i]));
        else
            sizes.push_back(std::max(1, atoi(argv[i])));
    }
    if (sizes.empty())
        sizes = {500, 2000};

    std::printf("load average at start: %s\n", loadAverage().constData());
    std::printf("each time is the best of %d (saving every page: of %d, after %d untimed saves of every page); heap "
                "warm: the book was made in this process before it was opened and saved\n\n", kRepeats, kSaveAllRepeats,
                kSaveAllWarmUps);
    std::vector<Ratios> ratios(sizes.size());
    const int largest = *std::max_element(sizes.begin(), sizes.end());
    for (size_t i = 0; i < sizes.size(); ++i) {
        const int batch = std::max(1, (largest + sizes[i] / 2) / sizes[i]);
        std::printf("%d pages: each sample is the mean of %d timings\n", sizes[i], batch);
        if (!run(sizes[i], batch, openRuns, &ratios[i]))
            return 1;
    }

    const Ratios &base = ratios.front();
    std::printf("load average at end: %s\n", loadAverage().constData());
    std::printf("goals at %d pages: open+parse of every page/read <= 5 (at every size), save/write <= 20 with one "
                "page changed, <= 100 with all; at more pages each ratio <= 1.3 x its value at %d\n", sizes.front(),
                sizes.front());
    const bool grewLittle = BookFileTimes::printGrowth<Ratios>(sizes, ratios, 16,
                                                              {{"open+parse/read", &Ratios::openParse},
                                                               {"save/write", &Ratios::saveOne},
                                                               {"save-all/write", &Ratios::saveAll}});
    // Each page saved must not cost more in a larger book.
    bool linear = true;
    for (size_t i = 1; i < sizes.size(); ++i) {
        const std::pair<const char *, double Ratios::*> rows[] = {{"save, 1 changed", &Ratios::saveOnePerPage},
                                                                 {"save, all", &Ratios::saveAllPerPage}};
        for (const auto &row : rows) {
            const double growth = ratios[i].*row.second / (base.*row.second);
            linear = linear && growth <= 1.3;
            std::printf("%-16s %.3f ms/page at %d pages, %.3f at %d: per page %d/%d: %.2fx (goal <= 1.30x)\n",
                        row.first, base.*row.second, sizes.front(), ratios[i].*row.second, sizes[i], sizes[i],
                        sizes.front(), growth);
        }
    }
    bool openMet = true;
    for (const Ratios &each : ratios)
        openMet = openMet && each.openParseAll <= 5;
    const bool met = openMet && base.saveOne <= 20 && base.saveAll <= 100 && grewLittle && linear;
    std::printf("goals %s\n", met ? "met" : "NOT met");
    return 0;
}
