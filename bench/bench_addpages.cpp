// Times adding page images to a book through the book manager's plain add-pages, until every
// new page is scaled and has its thumbnail, against a baseline measured in the same run:
// decoding and writing those images once, one after another.
// Usage: bench_addpages [images]

#include "app/docks/BookManagerDock.h"
#include "app/shell/BookController.h"

#include "book/BookFactory.h"
#include "book/FixedLayoutBook.h"
#include "book/ImageUtils.h"
#include "book/Page.h"
#include "platform/Logger.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

// A scanned A4 page at 300 dpi.
const QSize kPageSize(2480, 3508);

// Missing parent folders are made first, since QFile creates the file but never its directory. A
// file that cannot be opened is skipped without a message.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// An empty comic book.
QString writeBook(const QString &folder)
{
    // Manifest and spine are empty so that the book starts with no pages: main takes the adding as
    // finished when the page count equals the number of images.
    const QString opf = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\">\n"
        "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>Scans</dc:title>"
        "<meta name=\"fixed-layout\" content=\"true\"/><meta name=\"orientation-lock\" content=\"none\"/>"
        "<meta name=\"original-resolution\" content=\"758x1024\"/>"
        "<meta name=\"book-type\" content=\"comic\"/><meta name=\"region-mag\" content=\"true\"/></metadata>\n"
        "<manifest>\n</manifest>\n<spine>\n</spine>\n</package>\n");
    writeFile(folder + "/content.opf", opf.toUtf8());
    return folder + "/content.opf";
}

// A page with panels, lines and grain, so that it compresses like a scan, not like a flat fill.
QImage scannedPage()
{
    QImage image(kPageSize, QImage::Format_RGB32);
    image.fill(QColor(245, 240, 230));
    QPainter painter(&image);
    // The fixed seed gives the same panels, lines and dots in every run, so timings of different
    // runs compare the same picture.
    QRandomGenerator random(7);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 2; ++column) {
            // Columns step by 1140 and panels are 1100 wide, which leaves a 40 pixel gutter. The
            // last panel starts at (1260, 2580) and ends at (2359, 3359), inside the 2480 x 3508
            // page.
            const QRect panel(120 + column * 1140, 120 + row * 820, 1100, 780);
            painter.fillRect(panel, QColor(random.bounded(256), random.bounded(256), random.bounded(256)));
            painter.setPen(QPen(Qt::black, 8));
            painter.drawRect(panel);
            for (int line = 0; line < 40; ++line)
                painter.drawLine(panel.topLeft() + QPoint(random.bounded(1100), random.bounded(780)),
                                 panel.topLeft() + QPoint(random.bounded(1100), random.bounded(780)));
        }
    }
    // The painter must let go of the image before setPixel below writes to its pixels directly.
    painter.end();
    // The dots cover at most 4.6 percent of the 8.7 million pixels, and a little less in practice,
    // because the same pixel can be drawn twice.
    for (int i = 0; i < 400000; ++i)
        image.setPixel(random.bounded(kPageSize.width()), random.bounded(kPageSize.height()), qRgb(40, 40, 40));
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The editor's level unless its debug switch is unlocked.
    Vellor::Log::Logger::setRootLevel(Vellor::Log::Level::Info);
    // atoi returns 0 for text that is not a number, so such an argument, like zero or a negative
    // one, gives one image.
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 100;
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("scans"));
    QDir().mkpath(dir.filePath("baseline"));
    const QString first = dir.filePath("scans/scan000.jpg");
    // The page is drawn and encoded once and then copied, so every image costs the same to decode
    // and the set-up stays short.
    if (!scannedPage().save(first, "JPG", 90)) {
        std::fprintf(stderr, "could not write the scan\n");
        return 1;
    }
    QStringList files{first};
    for (int i = 1; i < count; ++i) {
        // Numbers are padded to three digits, so image 7 becomes scan007.jpg; from 1000 on the
        // name simply grows longer.
        files << dir.filePath(QStringLiteral("scans/scan%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
        QFile::copy(first, files.last());
    }

    // Baseline: each image decoded and written once, as the page's copy is.
    QElapsedTimer timer;
    // This loop runs before the book exists, so nothing the book or the dock does can fall into
    // the baseline.
    timer.start();
    for (int i = 0; i < files.size(); ++i)
        ImageUtils::loadImage(files[i]).save(dir.filePath(QStringLiteral("baseline/%1.jpg").arg(i)));
    const double base = timer.nsecsElapsed() / 1e6;

    // The book is declared before the controller and the window. Locals are destroyed in reverse
    // order, so it outlives both of them.
    std::unique_ptr<Vellor::FixedLayoutBook> book(Vellor::BookFactory::instance()->openBook(writeBook(dir.filePath("book"))));
    if (!book) {
        std::fprintf(stderr, "could not open the book\n");
        return 1;
    }
    BookController controller;
    QMainWindow window;
    auto *dock = new BookManagerDock(&controller, &window);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    window.show();
    dock->loadBook(book.get());

    // The clock starts before the call, so work done inside the call counts as well as work that
    // finishes later in the event loop.
    timer.start();
    QStringList selected = files;
    // The method is called by name through the meta-object system, so its name and argument types
    // must match the dock's declaration exactly. The direct connection runs it before this call
    // returns, while the local list it points to is still alive.
    QMetaObject::invokeMethod(dock, "addFixedLayoutBookPages", Qt::DirectConnection, Q_ARG(bool, false),
                              Q_ARG(QStringList *, &selected));
    bool done = false;
    while (!done) {
        // The count is checked first, so pages are looked at only once all of them exist. The
        // inner loop then stops at the first page that is still scaling or has no thumbnail.
        done = book->pageCount() == count;
        for (int i = 0; done && i < book->pageCount(); ++i)
            done = !book->page(i)->isScaling() && book->page(i)->getThumbnail();
        // Events are processed between checks so that results queued for this thread can arrive.
        // The 5 ms limit keeps a long run of events from delaying the next check for long.
        if (!done)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    const double added = timer.nsecsElapsed() / 1e6;

    std::printf("adding %d images of %dx%d as pages until scaled with thumbnails: %.0f ms; decoding and writing them "
                "once: %.0f ms (heap warm from the baseline); ratio %.2f\n",
                count, kPageSize.width(), kPageSize.height(), added, base, added / base);
    // The dock closes the book while it still exists; the book itself is freed only when main
    // returns.
    dock->closeBook();
    return 0;
}
