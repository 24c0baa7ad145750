// Time to bring a photographic page within the publishing limits, and to detect the panels
// of a 100-page book one page at a time, each against a baseline measured in the same run.

#include "tests/support/ComicFixture.h"

#include "book/ComicPage.h"
#include "book/ImageUtils.h"
#include "book/RegionDetectionThread.h"
#include "platform/Logger.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

// Handles events while it waits, so that work queued for this thread during scaling can run. It
// returns at once when the page is not scaling, and has no time limit.
void waitUntilScaled(Vellor::ComicPage *page)
{
    while (page->isScaling())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Panels come row by row, with 1 to 3 columns and 2 or 3 rows; the pattern repeats every six
// pages. For index 1 on 852 x 1278 the gutter is 35, and two columns and three rows give panels of
// 373 x 379. Integer division leaves the spare pixels at the right and bottom edges.
QList<QRect> layout(const QSize &size, int index)
{
    const int cols = 1 + index % 3;
    const int rows = 2 + index % 2;
    const int gutter = size.width() / 24;
    const int w = (size.width() - (cols + 1) * gutter) / cols;
    const int h = (size.height() - (rows + 1) * gutter) / rows;
    QList<QRect> panels;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            panels << QRect(gutter + c * (w + gutter), gutter + r * (h + gutter), w, h);
    return panels;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Vellor::Log::Logger::setRootLevel(Vellor::Log::Level::Error);
    QTemporaryDir dir;
    QTextStream out(stdout);

    // --- Scaling a 1600 x 2400 photographic page ---
    const QString source = dir.filePath("photo.png");
    ComicImages::photographic(QSize(1600, 2400)).save(source);
    const int rounds = 3;

    QElapsedTimer timer;
    timer.start();
    // Each round writes to a new name, so no round overwrites the file of another.
    for (int i = 0; i < rounds; ++i) {
        const QImage image = ImageUtils::loadImage(source);
        image.save(dir.filePath(QString("plain-%1.png").arg(i)));
    }
    const double baselineScale = timer.nsecsElapsed() / 1e6 / rounds;

    ComicFixtureBook book(dir.filePath("book"), QSize(758, 1024));
    timer.restart();
    QSize copySize;
    // Pages are scaled one at a time, each waited for before the next, so the mean is the time of
    // a single page. It includes inserting the page.
    for (int i = 0; i < rounds; ++i) {
        Vellor::ComicPage *page = book.insertComicPage(QString("Scale-%1").arg(i));
        page->scaleImage(source, QString::number(i), QRect());
        waitUntilScaled(page);
        copySize = page->getImageSize();
    }
    const double scaleMs = timer.nsecsElapsed() / 1e6 / rounds;
    out << "scale 1600x2400 photographic page into the limits: " << scaleMs << " ms per page"
        << " (copy " << copySize.width() << "x" << copySize.height() << ");"
        << " baseline load+save unchanged " << baselineScale << " ms; ratio " << scaleMs / baselineScale << "\n";
    // The first result is written out now rather than held in the stream's buffer during the
    // longer second part.
    out.flush();

    // --- Panel detection over a 100-page book ---
    const int pages = 100;
    const QSize pageSize(852, 1278);
    ComicFixtureBook comic(dir.filePath("comic"), QSize(758, 1024));
    QList<Vellor::ComicPage *> list;
    for (int i = 0; i < pages; ++i) {
        const QString path = dir.filePath(QString("src/page-%1.png").arg(i));
        QDir().mkpath(dir.filePath("src"));
        ComicImages::page(pageSize, layout(pageSize, i)).save(path);
        Vellor::ComicPage *page = comic.insertComicPage(QString("Page-%1").arg(i + 1));
        // Scaling is started for every page and waited for only after the loop, so pages need not
        // wait for one another here. None of this is timed.
        page->scaleImage(path, QString(), QRect());
        list << page;
    }
    for (Vellor::ComicPage *page : list)
        waitUntilScaled(page);

    // The baseline reads the image file each page holds after scaling, not the source, and throws
    // the decoded picture away.
    timer.restart();
    for (Vellor::ComicPage *page : list)
        ImageUtils::loadImage(page->getImagePath());
    const double baselineLoad = timer.nsecsElapsed() / 1e6;

    timer.restart();
    int found = 0;
    int failed = 0;
    for (Vellor::ComicPage *page : list) {
        // Each page gets its own thread object, which must have ended before it goes out of scope,
        // as destroying a running QThread ends the program.
        Vellor::RegionDetectionThread thread(page);
        thread.start();
        // wait gives up after 5 ms and returns false, which lets this thread handle events in
        // between; a plain wait would block anything the detection hands to it.
        while (!thread.wait(5))
            QCoreApplication::processEvents();
        if (!thread.succeeded())
            ++failed;
        // Regions are counted for failed runs too, so the panel total is to be read together with
        // the number of failures.
        found += int(page->getRegions().size());
    }
    const double detectMs = timer.nsecsElapsed() / 1e6;
    out << "detect panels over a " << pages << "-page book: " << detectMs << " ms ("
        << detectMs / pages << " ms per page, " << found << " panels, " << failed << " failed runs);"
        << " baseline decode of every page " << baselineLoad << " ms; ratio " << detectMs / baselineLoad << "\n";
    // The exit code reports failed detection runs only; the timings do not affect it.
    return failed == 0 ? 0 : 1;
}
