// Times Build of a comic book (save with the NCX rebuilt, validation of every page in the
// offscreen view, the converter stand-in) for each page count given (100 and 400 when none is),
// against reading and writing the book's files raw in the same run, and how each ratio grows
// with the book. The converter alone on the same book is printed too; it has a fixed start-up
// cost, so a ratio to it shrinks with the book and is no measure of growth.
// Usage: bench_build [pages ...]

#include "app/runners/VoravazizBuilder.h"
#include "app/validation/FixedLayoutBookValidator.h"
#include "bench/BookFileTimes.h"
#include "book/ComicBook.h"
#include "book/Page.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using namespace BookFileTimes;

// A round runs the converter twice and validates every page, so there are few of them; the raw
// timings are cheaper and are repeated more often.
const int kRounds = 3;
const int kRawRepeats = 9;

// The condition is tested before any waiting, so a state already reached returns at once. Events
// are processed here because signals and results queued for this thread would otherwise never
// arrive, and the short sleep keeps the loop from using a whole core. There is no time limit: the
// condition has to come true.
void waitUntil(const std::function<bool()> &done)
{
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
}

QString writeScan(const QString &path, int n)
{
    QImage image(600, 860, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 6));
    // The hue moves by 37 degrees per page, so page 10 gets 370 % 360 = 10. As 37 and 360 share no
    // factor, a colour comes back only after 360 pages.
    painter.setBrush(QColor::fromHsv((n * 37) % 360, 80, 220));
    painter.drawRect(30, 30, 540, 380);
    painter.drawRect(30, 450, 540, 380);
    painter.end();
    image.save(path, "PNG");
    return path;
}

// Runs the converter through the runner; milliseconds, or -1 when it failed.
qint64 convert(Vellor::FixedLayoutBook &book)
{
    Vellor::Voravaziz::VoravazizBuilder builder;
    bool finished = false;
    // The signal is connected before the build starts, so that a finish reported during the start
    // is not missed, which would leave the wait below without an end.
    QObject::connect(&builder, &Vellor::Voravaziz::VoravazizBuilder::buildFinished, [&] { finished = true; });
    QElapsedTimer t;
    t.start();
    builder.buildFile(book.opfPath(), QFileInfo(book.outputPath()).fileName(), QString(), QStringLiteral("c1"), true);
    waitUntil([&] { return finished; });
    // The time is read only after the wait, so it covers the start of the converter as well as its
    // work.
    return builder.succeeded() ? t.elapsed() : -1;
}

// Each field is a time divided by a raw file time of the same book: saving by the write,
// validation and the converter by the read, and the whole build by both together. Being free of
// units, they can be compared between book sizes.
struct Ratios
{
    double save = 0;
    double validation = 0;
    double converter = 0;
    double build = 0;
};

// Builds one book of the given size, times its raw baselines, then times the rounds. On a
// converter failure it returns false and leaves the ratios untouched.
bool run(int pages, int batch, Ratios *ratios)
{
    QTemporaryDir dir;
    Vellor::ComicBook book(QStringLiteral("Bench Book"), dir.filePath(QStringLiteral("Bench Book")));
    QDir().mkpath(dir.filePath(QStringLiteral("scans")));
    for (int i = 0; i < pages; ++i) {
        Vellor::Page *page = book.insertPage(0, i);
        page->scaleImage(writeScan(dir.filePath(QStringLiteral("scans/%1.png").arg(i)), i), QString(), QRect());
    }
    // Scaling goes on after scaleImage returns, so the book is saved only when no page is scaling
    // and the book itself allows saving.
    waitUntil([&] {
        for (int i = 0; i < book.pageCount(); ++i)
            if (book.page(i)->isScaling())
                return false;
        return book.isSaveEnabled();
    });
    // This first save is not timed. It puts the files on disk, which the file list, the raw
    // baselines and the converter run at the start of the first round all need.
    book.generateNCX(true);
    book.generateOPF();

    const QStringList files = bookFiles(book.bookDirectory());
    qint64 bytes = 0;
    const double readMs = best(kRawRepeats, batch, [&] { return rawRead(files, &bytes); });
    // The counter lives outside the lambda, so each raw write goes to a folder of its own: raw-0,
    // raw-1 and so on.
    int target = 0;
    const double writeMs = best(kRawRepeats, batch, [&] {
        return rawWrite(book.bookDirectory(), files, dir.filePath(QStringLiteral("raw-%1").arg(target++)));
    });

    // A value of -1 means that nothing has been timed yet; zero would not do, as a step can take
    // less than a millisecond.
    qint64 converterBest = -1, buildBest = -1, saveBest = -1, validateBest = -1, builtBest = -1;
    for (int round = 0; round < kRounds; ++round) {
        const qint64 alone = convert(book);

        QElapsedTimer t;
        // One clock runs through all three steps. If it shows 40 ms after the save and 100 ms
        // after validation, the save took 40 and validation 60, and the last reading is the whole
        // build.
        t.start();
        book.generateNCX(true);
        book.generateOPF();
        const qint64 save = t.elapsed();
        Vellor::Validator::FixedLayoutBookValidator validator(&book);
        const int findings = validator.validate().size();
        const qint64 validate = t.elapsed() - save;
        const qint64 built = convert(book);
        const qint64 total = t.elapsed();
        // Both conversions are checked before anything is kept, so the -1 of a failed one never
        // enters the best times.
        if (alone < 0 || built < 0) {
            std::fprintf(stderr, "the converter failed\n");
            return false;
        }
        std::printf("%d pages, round %d: converter alone %lld ms; build %lld ms (save %lld, validation %lld, "
                    "%d findings, converter %lld)\n",
                    pages, round + 1, (long long)alone, (long long)total, (long long)save, (long long)validate,
                    findings, (long long)built);
        // The first value replaces the -1 and later ones only lower it: 120, 90 and 100 leave 90.
        // Each step keeps its own best, perhaps from different rounds, so the steps printed below
        // need not add up to the best build.
        const auto keep = [&](qint64 &best, qint64 value) { best = best < 0 ? value : std::min(best, value); };
        keep(converterBest, alone);
        keep(buildBest, total);
        keep(saveBest, save);
        keep(validateBest, validate);
        keep(builtBest, built);
    }
    std::printf("Build of %d pages: %lld ms (best of %d; save %lld, validation %lld, converter %lld); converter "
                "alone: %lld ms; ratio %.2f (heap warm after the first round)\n",
                pages, (long long)buildBest, kRounds, (long long)saveBest, (long long)validateBest,
                (long long)builtBest, (long long)converterBest,
                double(buildBest) / double(std::max<qint64>(1, converterBest)));
    // The ratios below divide by these two times, so they are printed for reading the growth
    // figures.
    std::printf("raw read %.1f ms (%d files, %.1f MiB), raw write of the text files %.1f ms (best of %d)\n\n",
                readMs, int(files.size()), bytes / 1048576.0, writeMs, kRawRepeats);
    std::fflush(stdout);
    // The whole milliseconds are divided by a double, so the ratio keeps its fraction.
    ratios->save = saveBest / writeMs;
    ratios->validation = validateBest / readMs;
    ratios->converter = builtBest / readMs;
    ratios->build = buildBest / (readMs + writeMs);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // A platform chosen by the caller is kept. The variable has to be set before QApplication is
    // constructed, which is when Qt picks its platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qputenv("PATH", QByteArray(PX_STANDINS_DIR) + ':' + qgetenv("PATH"));
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::max(1, atoi(argv[i])));
    if (sizes.empty())
        sizes = {100, 400};

    std::printf("load average at start: %s\n\n", loadAverage().constData());
    std::vector<Ratios> ratios(sizes.size());
    // The raw baselines of a smaller book are timed in batches, as long as a larger book's.
    const int largest = *std::max_element(sizes.begin(), sizes.end());
    for (size_t i = 0; i < sizes.size(); ++i) {
        // The batch is the largest size divided by this one, rounded to nearest: with 100 and 400
        // pages the small book gets (400 + 50) / 100 = 4 and the large one (400 + 200) / 400 = 1.
        if (!run(sizes[i], std::max(1, (largest + sizes[i] / 2) / sizes[i]), &ratios[i]))
            return 1;
    }

    std::printf("load average at end: %s\n", loadAverage().constData());
    std::printf("goal: at more pages each ratio <= 1.3 x its value at %d pages\n", sizes.front());
    // The first size given is the base for the growth, so the order of the arguments matters.
    const bool met = BookFileTimes::printGrowth<Ratios>(sizes, ratios, 26,
                                                       {{"save/write", &Ratios::save},
                                                        {"validation/read", &Ratios::validation},
                                                        {"converter/read", &Ratios::converter},
                                                        {"build/(read+write)", &Ratios::build}});
    std::printf("goals %s\n", met ? "met" : "NOT met");
    // A missed goal is only printed; the exit code is 1 just when a run failed.
    return 0;
}
