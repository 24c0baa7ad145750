// Times opening and saving a 500-page comic book against reading and writing the same files
// raw. Usage: bench_book [pages]

#include "book/BookFactory.h"
#include "book/ComicBook.h"
#include "book/Page.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

QStringList bookFiles(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.endsWith(QLatin1String(".log")))
            files << path;
    }
    files.sort();
    return files;
}

// Reads every file of the book; the baseline for opening.
double rawRead(const QStringList &files, qint64 *bytes)
{
    QElapsedTimer t;
    t.start();
    *bytes = 0;
    for (const QString &path : files) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            *bytes += f.readAll().size();
    }
    return t.nsecsElapsed() / 1e6;
}

// Writes the text files of the book (what a save writes) into another folder.
double rawWrite(const QString &folder, const QStringList &files, const QString &target)
{
    std::vector<std::pair<QString, QByteArray>> contents;
    for (const QString &path : files) {
        if (!path.endsWith(QLatin1String(".html")) && !path.endsWith(QLatin1String(".css"))
            && !path.endsWith(QLatin1String(".opf")) && !path.endsWith(QLatin1String(".ncx")))
            continue;
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            contents.emplace_back(QDir(target).filePath(QDir(folder).relativeFilePath(path)), f.readAll());
    }
    QElapsedTimer t;
    t.start();
    for (const auto &c : contents) {
        QDir().mkpath(QFileInfo(c.first).absolutePath());
        QFile f(c.first);
        if (f.open(QIODevice::WriteOnly))
            f.write(c.second);
    }
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int pageCount = argc > 1 ? std::max(1, atoi(argv[1])) : 500;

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
        createMs = t.nsecsElapsed() / 1e6;
    }
    const QStringList files = bookFiles(folder);
    qint64 bytes = 0;
    const double readMs = rawRead(files, &bytes);

    // Open as the shell does: the factory on a worker thread, pages parsed on this thread.
    // A third argument repeats the open, for a profiler.
    const int openRuns = argc > 2 ? std::max(1, atoi(argv[2])) : 1;
    Vellor::BookFactory *factory = Vellor::BookFactory::instance();
    std::unique_ptr<Vellor::FixedLayoutBook> book;
    double openMs = 0;
    double parseMs = 0;
    for (int run = 0; run < openRuns; ++run) {
        book.reset();
        Vellor::FixedLayoutBook *opened = nullptr;
        QElapsedTimer t;
        t.start();
        std::unique_ptr<QThread> worker(QThread::create([&] {
            opened = factory->openBook(opfPath);
            if (opened)
                opened->moveToThread(app.thread());
        }));
        worker->start();
        worker->wait();
        openMs = t.nsecsElapsed() / 1e6;
        book.reset(opened);
        if (!book || book->pageCount() != pageCount) {
            std::fprintf(stderr, "the book did not open with %d pages\n", pageCount);
            return 1;
        }
        t.restart();
        for (int i = 0; i < book->pageCount(); ++i)
            book->page(i)->parsePage();
        parseMs = t.nsecsElapsed() / 1e6;
    }

    // Saves as the shell does (the table of contents rebuilt): with one page changed, then with
    // every page changed.
    QElapsedTimer t;
    book->page(pageCount / 2)->setDirty();
    t.start();
    book->generateNCX(true);
    book->generateOPF();
    const double saveOneMs = t.nsecsElapsed() / 1e6;
    for (int i = 0; i < book->pageCount(); ++i)
        book->page(i)->setDirty();
    t.restart();
    book->generateNCX(true);
    book->generateOPF();
    const double saveAllMs = t.nsecsElapsed() / 1e6;
    const double writeMs = rawWrite(folder, files, dir.filePath(QStringLiteral("raw")));

    std::printf("pages %d, %d files, %.1f MiB (creating with images took %.0f ms)\n", pageCount,
                int(files.size()), bytes / 1048576.0, createMs);
    std::printf("open (worker)   %8.1f ms  %6.3f ms/page\n", openMs, openMs / pageCount);
    std::printf("parse pages     %8.1f ms  %6.3f ms/page\n", parseMs, parseMs / pageCount);
    std::printf("raw read        %8.1f ms  %6.3f ms/page\n", readMs, readMs / pageCount);
    std::printf("save, 1 changed %8.1f ms  %6.3f ms/page\n", saveOneMs, saveOneMs / pageCount);
    std::printf("save, all       %8.1f ms  %6.3f ms/page\n", saveAllMs, saveAllMs / pageCount);
    std::printf("raw write       %8.1f ms  %6.3f ms/page\n", writeMs, writeMs / pageCount);
    std::printf("heap warm: the book was made in this process before it was opened and saved\n");
    std::printf("goals: open+parse/read <= 20, save/write <= 20 with one page changed, <= 100 with all\n");
    std::printf("open+parse/read %.1f\n", (openMs + parseMs) / readMs);
    std::printf("one page changed: save/write %.1f\n", saveOneMs / writeMs);
    std::printf("every page changed: save/write %.1f\n", saveAllMs / writeMs);
    return 0;
}
