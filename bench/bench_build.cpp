// Times Build of a comic book (save with the NCX rebuilt, validation of every page in the
// offscreen view, the converter stand-in) against the converter alone on the same book, in
// the same run. Usage: bench_build [pages]   (default 100)

#include "app/runners/VoravazizBuilder.h"
#include "app/validation/FixedLayoutBookValidator.h"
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

namespace {

const int kRounds = 3;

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
    QObject::connect(&builder, &Vellor::Voravaziz::VoravazizBuilder::buildFinished, [&] { finished = true; });
    QElapsedTimer t;
    t.start();
    builder.buildFile(book.opfPath(), QFileInfo(book.outputPath()).fileName(), QString(), QStringLiteral("c1"), true);
    waitUntil([&] { return finished; });
    return builder.succeeded() ? t.elapsed() : -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int pages = argc > 1 ? std::max(1, atoi(argv[1])) : 100;
    qputenv("PATH", QByteArray(PX_STANDINS_DIR) + ':' + qgetenv("PATH"));

    QTemporaryDir dir;
    Vellor::ComicBook book(QStringLiteral("Bench Book"), dir.filePath(QStringLiteral("Bench Book")));
    QDir().mkpath(dir.filePath(QStringLiteral("scans")));
    for (int i = 0; i < pages; ++i) {
        Vellor::Page *page = book.insertPage(0, i);
        page->scaleImage(writeScan(dir.filePath(QStringLiteral("scans/%1.png").arg(i)), i), QString(), QRect());
    }
    waitUntil([&] {
        for (int i = 0; i < book.pageCount(); ++i)
            if (book.page(i)->isScaling())
                return false;
        return book.isSaveEnabled();
    });
    book.generateNCX(true);
    book.generateOPF();

    qint64 converterBest = -1, buildBest = -1, saveBest = -1, validateBest = -1;
    for (int round = 0; round < kRounds; ++round) {
        const qint64 alone = convert(book);

        QElapsedTimer t;
        t.start();
        book.generateNCX(true);
        book.generateOPF();
        const qint64 save = t.elapsed();
        Vellor::Validator::FixedLayoutBookValidator validator(&book);
        const int findings = validator.validate().size();
        const qint64 validate = t.elapsed() - save;
        const qint64 built = convert(book);
        const qint64 total = t.elapsed();
        if (alone < 0 || built < 0) {
            std::fprintf(stderr, "the converter failed\n");
            return 1;
        }
        std::printf("round %d: converter alone %lld ms; build %lld ms (save %lld, validation %lld, %d findings, "
                    "converter %lld)\n",
                    round + 1, (long long)alone, (long long)total, (long long)save, (long long)validate, findings,
                    (long long)built);
        converterBest = converterBest < 0 ? alone : std::min(converterBest, alone);
        buildBest = buildBest < 0 ? total : std::min(buildBest, total);
        saveBest = saveBest < 0 ? save : std::min(saveBest, save);
        validateBest = validateBest < 0 ? validate : std::min(validateBest, validate);
    }
    std::printf("Build of %d pages: %lld ms (best of %d; save %lld, validation %lld); converter alone: %lld ms; "
                "ratio %.2f (heap warm after the first round)\n",
                pages, (long long)buildBest, kRounds, (long long)saveBest, (long long)validateBest,
                (long long)converterBest, double(buildBest) / double(std::max<qint64>(1, converterBest)));
    return 0;
}
