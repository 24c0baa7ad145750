/*
 * Draws scan-like pages from nothing but their index and builds saved books from them, kept in a
 * cache folder for later runs. copyBook asks cachedBook for a finished book, which asks
 * scansFolder for its images, which calls scan for those the pool lacks; a finished folder from an
 * earlier run is used as it is. New files and folders are made under a name with the process id
 * and renamed when complete, so a final name stands for finished work. A failure comes back as an
 * empty text.
 */
#include "RealScanBook.h"

#include "book/BookMetadata.h"
#include "book/BookType.h"
#include "book/ComicBook.h"
#include "book/ComicPage.h"
#include "book/MangaBook.h"
#include "book/PanelRegion.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrent>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace RealScanBook {

const QSize kScanSize(1600, 2400);
// Has to match the three rows of two columns in panels.
const int kPanelsPerPage = 6;
const QSize kCanvasSize(800, 1280);

namespace {

// Raised when the scans or the way books are made change: a cache of another version is left.
const char kCacheVersion[] = "1";
const int kMargin = 80;
const int kGutter = 40;
const int kFrame = 6;
const int kScanQuality = 90;
// Pages scaled at once while a book is made: bounds the memory of decoded scans.
const int kBatch = 16;

// A small fast generator: the grain of millions of pixels a page.
struct Grain
{
    // Must not be 0: the shifts would then give 0 forever.
    quint32 state;
    int next(int amplitude)
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // For amplitude 5 the remainder is 0 to 10 and the result -5 to 5.
        return int(state % quint32(2 * amplitude + 1)) - amplitude;
    }
};

// qRgb keeps only the low eight bits of a value, so an overflow would wrap to a dark one: a tint
// channel of 200 with shade 57 and grain 9 gives 266, which would become 10 instead of 255.
int clampByte(int v)
{
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

QString scanName(int index)
{
    return QStringLiteral("scan-%1.jpg").arg(index + 1, 4, 10, QLatin1Char('0'));
}

// Puts a folder made under a temporary name in place; a folder another process put there
// first wins, and ours goes.
bool putInPlace(const QString &made, const QString &target)
{
    // Both names share a parent folder, so this is one atomic step. It fails when target is
    // already a folder with content.
    if (::rename(QFile::encodeName(made).constData(), QFile::encodeName(target).constData()) == 0)
        return true;
    QDir(made).removeRecursively();
    return QFileInfo(target).isDir();
}

// The cache's folder of the book of that many pages and kind.
QString cachedBookFolder(int pages, int bookType)
{
    const QString kind = bookType == Vellor::MangaBookType ? QStringLiteral("manga") : QStringLiteral("book");
    return QDir(cacheRoot()).filePath(QStringLiteral("%1-%2").arg(kind).arg(pages));
}

QString partName(const QString &target)
{
    // The process id keeps two runs that make the same thing at once out of each other's files.
    return QStringLiteral("%1.part-%2").arg(target).arg(QCoreApplication::applicationPid());
}

QString findPackage(const QString &folder)
{
    QDirIterator it(folder, {QStringLiteral("*.opf")}, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

bool waitForScaling(Vellor::FixedLayoutBook &book, int from)
{
    for (int i = from; i < book.pageCount(); ++i) {
        while (book.page(i)->isScaling())
            QThread::msleep(2);
        if (book.page(i)->imageCopyFailed())
            return false;
    }
    return true;
}

} // namespace

QList<QRect> panels()
{
    // w is (1600 - 160 - 40) / 2 = 700 and h is (2400 - 160 - 80) / 3 = 720. The last panel starts
    // at 820, 1600 and ends 80 pixels short of the right and bottom edges.
    const int w = (kScanSize.width() - 2 * kMargin - kGutter) / 2;
    const int h = (kScanSize.height() - 2 * kMargin - 2 * kGutter) / 3;
    QList<QRect> rects;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column)
            rects << QRect(kMargin + column * (w + kGutter), kMargin + row * (h + kGutter), w, h);
    return rects;
}

// Pages 0 to 3 get hues 0, 137, 274 and 51. 137 and 360 share no factor, so a hue returns only
// after 360 pages.
QColor tint(int index)
{
    // Hues a large step apart, so that neighbouring pages never look alike.
    return QColor::fromHsv((index * 137) % 360, 150, 200);
}

QImage scan(int index)
{
    QImage image(kScanSize, QImage::Format_RGB32);
    // The seed depends on the index alone, which makes the image repeatable, and its lowest bit is
    // set to keep it from being 0. One generator serves paper and panels in turn, so a change in
    // the order of drawing changes the grain.
    Grain grain{quint32(2654435761u * quint32(index + 1)) | 1u};
    const QList<QRect> rects = panels();
    const QColor base = tint(index);
    for (int y = 0; y < kScanSize.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < kScanSize.width(); ++x) {
            const int paper = grain.next(5);
            line[x] = qRgb(clampByte(244 + paper), clampByte(241 + paper), clampByte(232 + paper));
        }
    }
    for (int p = 0; p < rects.size(); ++p) {
        const QRect r = rects.at(p);
        for (int y = r.top(); y <= r.bottom(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = r.left(); x <= r.right(); ++x) {
                const bool frame = x - r.left() < kFrame || r.right() - x < kFrame || y - r.top() < kFrame
                                   || r.bottom() - y < kFrame;
                if (frame) {
                    line[x] = qRgb(20, 20, 20);
                    continue;
                }
                // Shading across the panel and soft bands, as ink and screen tones give.
                const int shade = ((x - r.left()) * 60) / r.width() - ((y - r.top()) * 40) / r.height()
                                  + (((x + 2 * y + p * 50) / 90) % 2) * 18 - 20;
                const int g = grain.next(9);
                line[x] = qRgb(clampByte(base.red() + shade + g), clampByte(base.green() + shade + g),
                               clampByte(base.blue() + shade + g));
            }
        }
    }
    return image;
}

QString cacheRoot()
{
    QString root = qEnvironmentVariable("PX_BENCH_CACHE");
    if (root.isEmpty())
        root = QDir::temp().filePath(QStringLiteral("panelora-realscan-%1").arg(QLatin1String(kCacheVersion)));
    QDir().mkpath(root);
    return root;
}

QString scansFolder(int count)
{
    const QString pool = QDir(cacheRoot()).filePath(QStringLiteral("scans"));
    const QString target = QDir(cacheRoot()).filePath(QStringLiteral("scans-%1").arg(count));
    if (QFileInfo(target).isDir())
        return target;
    QDir().mkpath(pool);
    // The pool is shared by all counts: after a run with 50 scans, a run with 200 draws only 150
    // more.
    std::vector<int> missing;
    for (int i = 0; i < count; ++i) {
        if (!QFileInfo::exists(QDir(pool).filePath(scanName(i))))
            missing.push_back(i);
    }
    if (!missing.empty())
        std::fprintf(stderr, "making %d scans in %s (once)\n", int(missing.size()), qPrintable(pool));
    // blockingMap returns when every missing scan was handled. A failed save is not reported here;
    // the file is then absent from the pool and the link below fails.
    QtConcurrent::blockingMap(missing, [&pool](int i) {
        const QString path = QDir(pool).filePath(scanName(i));
        const QString part = partName(path);
        // The format is named because the temporary name ends in the process id, not in a suffix
        // that tells it.
        if (scan(i).save(part, "JPEG", kScanQuality))
            ::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData());
        else
            QFile::remove(part);
    });
    // The folder holds exactly count scans, as links into the pool.
    const QString made = partName(target);
    QDir(made).removeRecursively();
    QDir().mkpath(made);
    for (int i = 0; i < count; ++i) {
        const QByteArray from = QFile::encodeName(QDir(pool).filePath(scanName(i)));
        const QByteArray to = QFile::encodeName(QDir(made).filePath(scanName(i)));
        // Hard links take no second copy of the data; they need the pool and this folder on one
        // file system.
        if (::link(from.constData(), to.constData()) != 0) {
            QDir(made).removeRecursively();
            return QString();
        }
    }
    return putInPlace(made, target) ? target : QString();
}

QString cachedBook(int pages, int bookType)
{
    const bool manga = bookType == Vellor::MangaBookType;
    const QString target = cachedBookFolder(pages, bookType);
    if (QFileInfo(target).isDir())
        return findPackage(target);
    const QString scans = scansFolder(pages);
    if (scans.isEmpty())
        return QString();
    std::fprintf(stderr, "making a %s book of %d pages in %s (once)\n", manga ? "manga" : "comic", pages,
                 qPrintable(target));
    const QString made = partName(target);
    QDir(made).removeRecursively();
    {
        // The inner block destroys the book object before putInPlace renames the folder it was
        // made in.
        std::unique_ptr<Vellor::FixedLayoutBook> kept;
        if (manga)
            kept = std::make_unique<Vellor::MangaBook>(QStringLiteral("Real Scans"), made);
        else
            kept = std::make_unique<Vellor::ComicBook>(QStringLiteral("Real Scans"), made);
        Vellor::FixedLayoutBook &book = *kept;
        BookMetadata metadata = book.bookMetadata();
        metadata.bookType = manga ? Vellor::MangaBookType : Vellor::ComicBookType;
        metadata.setLanguage(QStringLiteral("en"));
        metadata.setAuthor(QStringLiteral("Bench"));
        metadata.setOriginalWidth(kCanvasSize.width());
        metadata.setOriginalHeight(kCanvasSize.height());
        metadata.setOrientation(BookMetadata::Portrait);
        book.setBookMetadata(metadata);
        std::vector<PanelRegion> regions;
        // Regions are percentages of the scan, so they hold at any scaled size: the first panel
        // starts 5 % from the left and is 43.75 % wide.
        for (const QRect &r : panels())
            regions.push_back(PanelRegion(r.x() * 100.0 / kScanSize.width(), r.y() * 100.0 / kScanSize.height(),
                                          r.width() * 100.0 / kScanSize.width(),
                                          r.height() * 100.0 / kScanSize.height()));
        for (int i = 0; i < pages; ++i) {
            Vellor::Page *page = book.insertPage(metadata.bookType, i);
            page->scaleImage(QDir(scans).filePath(scanName(i)), QString(), QRect());
            // The wait after page 16 starts at index 0, the one after page 32 at index 16. With 20
            // pages the last four are left to the wait after the loop.
            if ((i + 1) % kBatch == 0 && !waitForScaling(book, i + 1 - kBatch))
                return QString();
        }
        if (!waitForScaling(book, 0))
            return QString();
        for (int i = 0; i < pages && !manga; ++i) {
            auto *page = static_cast<Vellor::ComicPage *>(book.page(i));
            page->setRegions(regions);
        }
        book.generateNCX(true);
        book.generateOPF();
        // A book still marked modified after both files are generated counts as not saved, and its
        // folder must not reach the cache.
        if (book.isModified()) {
            QDir(made).removeRecursively();
            return QString();
        }
    }
    if (!putInPlace(made, target))
        return QString();
    return findPackage(target);
}

QString copyBook(int pages, const QString &folder, int bookType)
{
    const QString package = cachedBook(pages, bookType);
    // cp would put the source inside a folder that already exists, and the path returned at the
    // end would not fit.
    if (package.isEmpty() || QFileInfo::exists(folder))
        return QString();
    const QString source = cachedBookFolder(pages, bookType);
    if (QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), source, folder}) != 0)
        return QString();
    return QDir(folder).filePath(QDir(source).relativeFilePath(package));
}

} // namespace RealScanBook
