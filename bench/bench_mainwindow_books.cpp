// Times the real main window, default layout and docks, on books of real-size scans (JPEG
// 1600 x 2400, paper noise, six panels a page), each against a baseline measured in the same
// run, alternating with it:
//   open:   a saved book of 400 and of 1,200 pages opened to a window that answers and to its
//           first page shown, ready, in the design view, against reading every file of the book
//           (file cache warm for both);
//   tiff:   a multi-page TIFF imported through Add Pages, against tiffsplit of it plus one
//           decode and one JPEG write a page, one page after another;
//   delete: a quarter of the pages of a 50-, 400- and 1,200-page book deleted at once in the
//           page list, against one save of the book.
// Modes of bench_mainwindow: bench_mainwindow [open|tiff|delete] [TIFF pages]

#include "app/docks/BookManagerDock.h"
#include "app/docks/FileBrowserTree.h"
#include "app/shell/AppInfo.h"
#include "app/shell/BookController.h"
#include "app/shell/LXApplication.h"
#include "app/shell/MainWindow.h"

#include "bench/BookFileTimes.h"
#include "bench/MainWindowBench.h"
#include "book/BookMetadata.h"
#include "book/FixedLayoutBook.h"
#include "web/designviews/DesignView.h"
#include "book/ImageUtils.h"
#include "book/Page.h"
#include "platform/Logger.h"
#include "tests/support/ModalAnswerer.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <unistd.h>

namespace {

// An odd number of rounds, so the median is a time that was measured: of three sorted values, the
// one at index 1. Each round measures baseline and bench once.
constexpr int kRounds = 3;
// Distinct images only. Books and TIFFs with more pages use them again in turn, by index modulo
// this count.
constexpr int kScans = 6;
const QSize kScanSize(1600, 2400);

// Takes its values by copy because it sorts them, so the caller's list keeps its round order. The
// list must not be empty; with an even count the upper of the two middle values is returned.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Read in nanoseconds and then divided, so times below a millisecond keep their fraction and a
// ratio of two short times stays meaningful.
double msSince(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

// A scanned page: grey paper with grain, six panels in three rows of two, each a shaded
// drawing with grain of its own.
QImage scan(quint32 seed)
{
    QImage image(kScanSize, QImage::Format_RGB32);
    // A xorshift generator stays at zero for good once its state is zero; the seeds in use, 1 to
    // 6, all start it elsewhere. The same seed gives the same image in each run.
    quint32 state = seed * 2654435761u + 1;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    const int margin = 90;
    const int gutter = 40;
    // For 1600 x 2400 this gives panels 690 wide, (1600 - 180 - 40) / 2, and 713 high, (2400 - 180
    // - 80) / 3 rounded down.
    const int panelW = (kScanSize.width() - 2 * margin - gutter) / 2;
    const int panelH = (kScanSize.height() - 2 * margin - 2 * gutter) / 3;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        // Panel and gutter together make a step of 753 rows, so y = 900 is row 1, 57 lines into
        // it: 810 / 753 = 1, remainder 57.
        const int row = (y - margin) / (panelH + gutter);
        const int inRowY = (y - margin) % (panelH + gutter);
        for (int x = 0; x < image.width(); ++x) {
            const int column = (x - margin) / (panelW + gutter);
            const int inColumnX = (x - margin) % (panelW + gutter);
            // The tests against margin are needed because integer division rounds towards zero: at
            // y = 0 the row comes out as 0 and inRowY as -90, which would pass for a panel. The
            // limits on row and column stop a fourth row from starting at y = 2349 and a third
            // column at x = 1550, inside the far margins.
            const bool inPanel = x >= margin && y >= margin && row < 3 && column < 2 && inRowY < panelH
                                 && inColumnX < panelW;
            int value;
            if (!inPanel) {
                value = 238;
            } else if (inColumnX < 6 || inRowY < 6 || inColumnX >= panelW - 6 || inRowY >= panelH - 6) {
                value = 25;
            } else {
                // Shading that differs from panel to panel, as drawings do.
                value = 70 + ((inColumnX * (3 + row + seed % 5) + inRowY * (2 + column)) / 7 + 40 * row) % 150;
            }
            // One random number serves the whole pixel: its remainder by 17 gives a grain of -8 to
            // 8 shared by the three channels, and higher bits shift red and blue by -3 to 3 more.
            // Green takes the shared value as it is.
            const quint32 r = next();
            const int grain = int(r % 17) - 8;
            const int v = qBound(0, value + grain, 255);
            line[x] = qRgb(qBound(0, v + int((r >> 8) % 7) - 3, 255), v, qBound(0, v + int((r >> 16) % 7) - 3, 255));
        }
    }
    return image;
}

// Returns the paths in the order of their seeds, which writeBook and benchTiff rely on to pick a
// scan by index. Seeds start at 1, so scan0.jpg is made from seed 1.
QStringList writeScans(const QString &folder)
{
    QDir().mkpath(folder);
    QStringList scans;
    for (int i = 0; i < kScans; ++i) {
        const QString path = QStringLiteral("%1/scan%2.jpg").arg(folder).arg(i);
        scan(i + 1).save(path, "JPG", 90);
        scans << path;
    }
    return scans;
}

// Makes the parent folders first, as opening a QFile for writing does not create them. An existing
// file is replaced whole.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// A saved comic book in the editor's shape: each page a file of its own showing an image of
// its own (copies of the scans), an outline the editor generated.
QString writeBook(const QString &folder, int pages, const QStringList &scans)
{
    // Each round starts from a fresh book, whatever the round before wrote or deleted. Where
    // images are hard links, this removes only the book's names for them; the scans keep their
    // data under their own paths.
    QDir(folder).removeRecursively();
    QString manifest;
    QString spine;
    QString points;
    for (int i = 1; i <= pages; ++i) {
        // Both paths are relative to content.opf in the book's folder. The page itself lies in
        // html/, so its img source below leaves that part out.
        const QString href = QStringLiteral("html/Page-%1.html").arg(i);
        const QString image = QStringLiteral("html/scaled-images/scan-%1.jpg").arg(i);
        // The first arg fills each %1 with the page number; the second call fills %2 and %3
        // together. The ids made here, p1 and i1 for page 1, must stay unique within the manifest.
        manifest += QStringLiteral("<item id=\"p%1\" href=\"%2\" media-type=\"application/xhtml+xml\"/>\n"
                                   "<item id=\"i%1\" href=\"%3\" media-type=\"image/jpeg\"/>\n")
                        .arg(i)
                        .arg(href, image);
        // The idref must match the page's manifest id letter for letter; the order of these lines
        // is the reading order.
        spine += QStringLiteral("<itemref idref=\"p%1\" linear=\"yes\"/>\n").arg(i);
        points += QStringLiteral("<navPoint id=\"toc-%1\" playOrder=\"%1\"><navLabel><text>Page-%1</text></navLabel>"
                                 "<content src=\"%2\"/></navPoint>\n")
                      .arg(i)
                      .arg(href);
        writeFile(folder + "/" + href,
                  QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"
                                 "<head><title>Page-%1</title></head><body><div class=\"fs\">"
                                 "<img src=\"scaled-images/scan-%1.jpg\" alt=\"\"/></div></body></html>\n")
                      .arg(i)
                      .toUtf8());
        // Must come before the link, which creates no folders. Page 1 gets the scan at index 1 and
        // page 6 the one at index 0. A link fails if the two paths lie on different file systems,
        // for instance, and then the bytes are copied.
        QDir().mkpath(folder + "/html/scaled-images");
        // A second name for the scan's bytes: a real file of the book, without writing them again.
        if (::link(QFile::encodeName(scans.at(i % scans.size())).constData(),
                   QFile::encodeName(folder + "/" + image).constData()) != 0)
            QFile::copy(scans.at(i % scans.size()), folder + "/" + image);
    }
    // The id is what the spine's toc attribute names below, which ties the outline to the package.
    manifest += QStringLiteral("<item id=\"ncx\" href=\"toc.ncx\" media-type=\"application/x-dtbncx+xml\"/>\n");
    // Written after the loop because it needs the whole manifest and spine. Both go in through one
    // arg call, so neither text is searched for place markers once inserted.
    writeFile(folder + "/content.opf",
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\" unique-identifier=\"uid\">\n"
                             "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:opf=\"http://www.idpf.org/2007/opf\">"
                             "<dc:title>Scans</dc:title><meta name=\"fixed-layout\" content=\"true\"/>"
                             "<meta name=\"orientation-lock\" content=\"none\"/><meta name=\"book-type\" content=\"comic\"/>"
                             "<meta name=\"original-resolution\" content=\"1600x2400\"/>"
                             "<meta name=\"region-mag\" content=\"true\"/></metadata>\n"
                             "<manifest>\n%1</manifest>\n<spine toc=\"ncx\">\n%2</spine>\n</package>\n")
                  .arg(manifest, spine)
                  .toUtf8());
    writeFile(folder + "/toc.ncx",
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\" version=\"2005-1\" xml:lang=\"en-US\">\n"
                             "<head><meta name=\"dtb:uid\" content=\"\"/><meta name=\"generated\" content=\"true\"/></head>\n"
                             "<docTitle><text>Scans</text></docTitle>\n<navMap>\n%1</navMap>\n</ncx>\n")
                  .arg(points)
                  .toUtf8());
    return folder + "/content.opf";
}

// Looked up at each use instead of being kept; runBookMode shows the main window before any of the
// benches gets here.
MainWindow *window()
{
    return MainWindow::instance();
}

// Runs the event loop until done says so or the time is up; false when it is up.
bool waitFor(const std::function<bool()> &done, int timeoutMs = 120000)
{
    QElapsedTimer t;
    t.start();
    // The condition is tested before the clock and before any event runs, so one that already
    // holds returns at once and adds no time to a measurement.
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        // The 5 ms limit brings the condition round again soon even when events keep coming. A
        // single slow handler can still overrun it, as events are not interrupted.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// An unreadable file gives an empty array. benchDelete compares two such reads, so a package that
// could be read neither time counts as unchanged and ends the bench with an error.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Waits until the design view shows the page selected in the page list, ready; false (said,
// with what was waited for) when it does not come.
bool waitForSelectedPageShown(const QElapsedTimer &since, const char *which = "the page after the deleted ones")
{
    // The window's view and selection are asked for afresh on each pass, since opening or deleting
    // may change both while events run. Showing the right page is not enough: the view must also
    // report itself ready. The clock passed in serves the message alone; the time limit is
    // waitFor's own, counted from this call.
    const bool shown = waitFor([] {
        DesignView *view = MainWindowBench::designViewOf(window());
        Vellor::Page *selected = window()->bookManager()->tree()->selectedPage();
        return view && selected && view->currentPage() == selected && view->isReady();
    });
    if (!shown)
        std::fprintf(stderr, "%s was not shown %.0f ms after the answer\n", which, msSince(since));
    return shown;
}

// Milliseconds until a posted event is handled: the window answers again.
double untilAnswering(const QElapsedTimer &since)
{
    // A zero timer fires once the event loop gets round to it, so work that holds up the loop
    // before then is part of the time returned, counted from the caller's clock.
    bool answered = false;
    QTimer::singleShot(0, [&answered] { answered = true; });
    waitFor([&] { return answered; });
    return msSince(since);
}

bool rowsInViewHaveThumbnails()
{
    FileBrowserTree *tree = window()->bookManager()->tree();
    const QRect view = tree->viewport()->rect();
    // Walks down from the row at the top of the viewport and stops at the first one below it, so
    // the cost follows the rows in view and not the length of the book. With no row at the top the
    // loop does not run and the answer is true.
    for (QModelIndex index = tree->indexAt(QPoint(2, 2)); index.isValid(); index = tree->indexBelow(index)) {
        if (!tree->visualRect(index).intersects(view))
            break;
        for (int column = 0; column < 2; ++column) {
            const QVariant data = index.sibling(index.row(), column).data(Qt::UserRole);
            // A row need not stand for a page in both columns: data that is missing or a plain int
            // is no page pointer and must be skipped before the cast below.
            if (!data.isValid() || data.type() == QVariant::Int)
                continue;
            // The pointer is kept in the item data as a number and turned back here, so it holds
            // good only while the page it names exists.
            auto *page = reinterpret_cast<Vellor::Page *>(static_cast<quintptr>(data.toULongLong()));
            if (!page->isThumbnailMade())
                return false;
        }
    }
    return true;
}

// Counts over the whole book, in view or not, so the report can set the thumbnails made against
// the number of pages.
int thumbnailsMade(const Vellor::FixedLayoutBook *book)
{
    int made = 0;
    for (int i = 0; i < book->pageCount(); ++i)
        made += book->page(i)->isThumbnailMade() ? 1 : 0;
    return made;
}

// Returns 0 when the goals are met, 2 when one is missed and 1 when a measurement could not be
// made; the other two benches use the same codes.
int benchOpen(const QString &work, const QStringList &scans)
{
    std::vector<double> perPage;
    std::vector<int> sizes{400, 1200};
    bool met = true;
    for (int pages : sizes) {
        const QString folder = QStringLiteral("%1/open%2").arg(work).arg(pages);
        const QString opf = writeBook(folder, pages, scans);
        const QStringList files = BookFileTimes::bookFiles(folder);
        qint64 bytes = 0;
        // This reading is not timed: it brings the files into the file cache, so the first round's
        // baseline is not slower than the later ones.
        BookFileTimes::rawRead(files, &bytes);
        std::vector<double> reads;
        std::vector<double> opens;
        std::vector<double> firstPages;
        std::vector<double> shown;
        std::vector<double> fills;
        int made = 0;
        for (int round = 0; round < kRounds; ++round) {
            reads.push_back(BookFileTimes::rawRead(files, &bytes));
            QElapsedTimer t;
            t.start();
            window()->bookController()->openBookAction(opf);
            // Checked at once, because a book that opened with fewer pages would give a flattering
            // time.
            if (!window()->book() || window()->book()->pageCount() != pages) {
                std::fprintf(stderr, "the %d-page book did not open\n", pages);
                return 1;
            }
            // The three times of a round share one clock that is not restarted, so they are
            // running totals: answering, then first page, then thumbnails.
            opens.push_back(untilAnswering(t));
            if (!waitForSelectedPageShown(t, "the first page"))
                return 1;
            firstPages.push_back(msSince(t));
            if (!waitFor(rowsInViewHaveThumbnails)) {
                std::fprintf(stderr, "the rows in view got no thumbnails\n");
                return 1;
            }
            shown.push_back(msSince(t));
            // Counted as soon as the rows in view are done, so the number shows how much thumbnail
            // work had been done by then, not how much follows later.
            made = thumbnailsMade(window()->book());
            QElapsedTimer fill;
            // A clock of its own: filling the page list again is reported separately and does not
            // enter the opening times, already taken by now.
            fill.start();
            window()->bookManager()->updateBookManager(true);
            fills.push_back(msSince(fill));
            window()->bookController()->closeBook(BookController::DiscardChanges);
            // Objects passed to deleteLater are not reliably destroyed by processEvents outside a
            // running event loop. Doing it here, between rounds, keeps that cost out of the next
            // round's times.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const double read = median(reads);
        const double open = median(opens);
        const double firstPage = median(firstPages);
        const double ratio = open / read;
        const double firstPageRatio = firstPage / read;
        // Once false it stays false, so one size over the goal fails the run. With reads of 200
        // ms, an open of 700 ms is 3.5 and passes; a first page at 1,100 ms is 5.5 and does not.
        met = met && ratio <= 5 && firstPageRatio <= 5;
        perPage.push_back(firstPage / pages);
        std::printf("open %4d pages (%.0f MB): read all files %.1f ms; usable window %.0f ms: ratio %.1f (goal <= 5); "
                    "first page ready %.0f ms: ratio %.1f (goal <= 5); rows in view with thumbnails %.0f ms; "
                    "thumbnails made %d of %d; page list fill %.0f ms\n",
                    pages, bytes / 1e6, read, open, ratio, firstPage, firstPageRatio, median(shown), made, pages,
                    median(fills));
        std::printf("load %s\n", BookFileTimes::loadAverage().constData());
    }
    // Compares the cost of a page in the largest book with that in the smallest: 800 ms for 400
    // pages is 2 ms a page, 3,000 ms for 1,200 is 2.5, a growth of 1.25. A figure near 1 means
    // time grows in step with the pages.
    const double growth = perPage.back() / perPage.front();
    std::printf("open to the first page ready, growth a page from %d to %d pages: %.2fx (goal <= 1.3)\n", sizes.front(),
                sizes.back(), growth);
    return met && growth <= 1.3 ? 0 : 2;
}

bool runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits without a time limit, as a large TIFF may take long. A program that cannot be started,
    // crashes or exits with a code other than 0 gives false.
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The floor of a TIFF import: the split, then each page decoded once and written once as JPEG.
double tiffFloor(const QString &tiff, const QString &folder)
{
    // Emptied before the clock starts: split pages left from an earlier call would be listed with
    // the new ones and make the floor too high.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QElapsedTimer t;
    t.start();
    runTool(QStringLiteral("tiffsplit"), {tiff, folder + "/x"});
    // tiffsplit names its output from the prefix x, with the suffix .tif. The list is taken before
    // the JPEGs are written into the same folder.
    const QStringList pages = QDir(folder).entryList({QStringLiteral("*.tif")}, QDir::Files, QDir::Name);
    for (const QString &page : pages) {
        const QImage image = ImageUtils::loadImage(folder + "/" + page);
        image.save(folder + "/" + QFileInfo(page).completeBaseName() + ".jpg");
    }
    // Taken before the folder is removed, so clearing up is not part of the floor.
    const double ms = msSince(t);
    QDir(folder).removeRecursively();
    return ms;
}

int benchTiff(const QString &work, const QStringList &scans, int pages)
{
    // One TIFF page a scan, joined by tiffcp into one file of that many pages.
    QStringList singles;
    // Six single-page files are enough: tiffcp is given the same ones over and over. For 100 pages
    // the last argument is the file at index 99 % 6 = 3. None of this preparation is timed.
    for (int i = 0; i < kScans; ++i) {
        singles << QStringLiteral("%1/tiffpage%2.tif").arg(work).arg(i);
        QImage(scans.at(i)).save(singles.last(), "TIFF");
    }
    QStringList arguments{QStringLiteral("-c"), QStringLiteral("lzw")};
    for (int i = 0; i < pages; ++i)
        arguments << singles.at(i % kScans);
    const QString tiff = work + "/scans.tif";
    arguments << tiff;
    if (!runTool(QStringLiteral("tiffcp"), arguments)) {
        std::fprintf(stderr, "tiffcp failed\n");
        return 1;
    }
    std::vector<double> floors;
    std::vector<double> imports;
    for (int round = 0; round < kRounds; ++round) {
        floors.push_back(tiffFloor(tiff, work + "/floor"));
        // The import needs an open book to add to, so each round starts with one of a single page;
        // that page is the extra one in the count checked below.
        const QString opf = writeBook(QStringLiteral("%1/tiffbook").arg(work), 1, scans);
        window()->bookController()->openBookAction(opf);
        if (!window()->book()) {
            std::fprintf(stderr, "the book did not open\n");
            return 1;
        }
        PxTest::ModalAnswerer answerer;
        // Queued before the action is triggered, because the file dialog is modal and trigger()
        // does not return while it is open.
        answerer.queue([tiff](QWidget *dialog) {
            auto *chooser = qobject_cast<QFileDialog *>(dialog);
            if (!chooser)
                return false;
            chooser->setDirectory(QFileInfo(tiff).absolutePath());
            // The name belongs to the line edit inside Qt's own file dialog; a native dialog has
            // no such child. The folder is set first, so the bare file name is enough.
            chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QFileInfo(tiff).fileName());
            // Called by name because QFileDialog declares accept() protected.
            QMetaObject::invokeMethod(chooser, "accept");
            return true;
        });
        auto *add = window()->bookManager()->findChild<QAction *>(QStringLiteral("actionNewPage"));
        QElapsedTimer t;
        // Unlike the deletion's clock, this one starts before the dialog opens, so showing and
        // answering it counts as part of the import.
        t.start();
        add->trigger();
        imports.push_back(msSince(t));
        // For 100 TIFF pages the book must now have 101. A partial import would be quicker and
        // must not pass as a result.
        if (window()->book()->pageCount() != pages + 1) {
            std::fprintf(stderr, "the import made %d pages of %d\n", window()->book()->pageCount() - 1, pages);
            return 1;
        }
        window()->bookController()->closeBook(BookController::DiscardChanges);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const double floor = median(floors);
    const double import = median(imports);
    std::printf("tiff import %d pages: %.0f ms, tiffsplit + one decode and one JPEG write a page %.0f ms: "
                "ratio %.2f (goal <= 1.2)\n",
                pages, import, floor, import / floor);
    // With a floor of 10,000 ms, an import of 11,500 ms gives 1.15 and meets the goal; 12,500 ms
    // gives 1.25 and returns 2.
    return import / floor <= 1.2 ? 0 : 2;
}

int benchDelete(const QString &work, const QStringList &scans)
{
    const std::vector<int> sizes{50, 400, 1200};
    std::vector<double> perPage;
    bool met = true;
    for (int pages : sizes) {
        std::vector<double> saves;
        std::vector<double> deletes;
        std::vector<double> shown;
        for (int round = 0; round < kRounds; ++round) {
            // Written anew in each round, since both the saves and the deletion change the book on
            // disk.
            const QString opf = writeBook(QStringLiteral("%1/delete%2").arg(work).arg(pages), pages, scans);
            window()->bookController()->openBookAction(opf);
            Vellor::FixedLayoutBook *book = window()->book();
            if (!book || book->pageCount() != pages) {
                std::fprintf(stderr, "the %d-page book did not open\n", pages);
                return 1;
            }
            // Saved once as the editor saves an author's book, its pages linking the book's sheets;
            // the floor is the author's next Save of the book after an edit of its title, which
            // writes the package as a deletion does.
            book->setModified();
            book->generateOPF();
            BookMetadata metadata = book->bookMetadata();
            metadata.setTitle(metadata.title() + QStringLiteral(" (edited)"));
            book->setBookMetadata(metadata);
            // Read before the clock starts, so that only the save is timed.
            const QByteArray packageBefore = readAll(opf);
            QElapsedTimer t;
            t.start();
            book->generateOPF();
            saves.push_back(msSince(t));
            // Two signs that the save took place: the book no longer counts as modified and the
            // package's bytes differ, as the new title makes them. A save that wrote nothing would
            // be a floor near zero and spoil the ratio.
            if (book->isModified() || readAll(opf) == packageBefore) {
                std::fprintf(stderr, "the save of the %d-page book did not write its package\n", pages);
                return 1;
            }

            FileBrowserTree *tree = window()->bookManager()->tree();
            QTreeWidgetItem *top = tree->topLevelItem(0);
            tree->clearSelection();
            tree->setCurrentItem(top->child(1), 0, QItemSelectionModel::ClearAndSelect);
            // Counts from 1 because child 1 is already selected. Rows 1, 5, 9 and so on give pages
            // spread over the book, not one block: for 50 pages that is 12 rows, 1 to 45.
            for (int row = 5, selected = 1; row < top->childCount() && selected < pages / 4; row += 4, ++selected)
                top->child(row)->setSelected(true);
            // Counted before the click, since the selection changes once the pages are gone.
            const int doomed = tree->selectedPages(false).size();
            // Timed from the confirmation's answer: the question waits for the author, not the editor.
            PxTest::ModalAnswerer answerer;
            // Restarts the clock that timed the save, which is why it is captured by reference and
            // why the save's time must be stored before this point.
            answerer.queue([&t](QWidget *dialog) {
                t.start();
                return PxTest::ModalAnswerer::accept(dialog);
            });
            auto *button = window()->bookManager()->findChild<QToolButton *>(QStringLiteral("tbDeletePageButton"));
            // The click returns after the question has been answered and the handler has run, so
            // the next line reads the time of the deletion itself.
            button->click();
            deletes.push_back(msSince(t));
            // The page list shows the book without them; the page selected next loads after.
            if (!waitForSelectedPageShown(t))
                return 1;
            shown.push_back(msSince(t));
            // Both halves matter: the book must have lost as many pages as were selected, and the
            // selection must have been a full quarter. For 50 pages that is 12 selected and 38
            // left.
            if (book->pageCount() != pages - doomed || doomed != pages / 4) {
                std::fprintf(stderr, "%d pages of %d deleted, %d asked\n", pages - book->pageCount(), pages, doomed);
                return 1;
            }
            window()->bookController()->closeBook(BookController::DiscardChanges);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const double save = median(saves);
        const double del = median(deletes);
        // Divides by the same rounded-down quarter that was deleted, 12 for 50 pages, so the cost
        // a page is not understated for the small book.
        perPage.push_back(del / (pages / 4));
        met = met && del / save <= 2;
        std::printf("delete a quarter of %4d pages: %.1f ms (%.2f ms a page), one save of the book %.1f ms: "
                    "ratio %.2f (goal <= 2); the next page shown %.1f ms after the answer\n",
                    pages, del, perPage.back(), save, del / save, median(shown));
    }
    const double growth = perPage.back() / perPage.front();
    std::printf("delete growth a page from %d to %d pages: %.2fx (goal <= 1.3)\n", sizes.front(), sizes.back(), growth);
    return met && growth <= 1.3 ? 0 : 2;
}

} // namespace

int MainWindowBench::runBookMode(const QString &mode, const QStringList &arguments, QTextStream &out)
{
    // Answers -1 for a mode that is not one of these before anything is shown or written, a value
    // the benches do not return.
    if (mode != QLatin1String("open") && mode != QLatin1String("tiff") && mode != QLatin1String("delete"))
        return -1;
    // The results go through printf, which has a buffer of its own; text already held in the
    // stream is sent first to keep the order.
    out.flush();
    showMainWindow();
    Vellor::Log::Logger::setRootLevel(Vellor::Log::Level::Info);
    const QString work = workFolder() + QStringLiteral("/books");
    QDir().mkpath(work);
    // Being static, the scans are written on the first call only, and later calls in the same
    // process use the same paths.
    static const QStringList scans = writeScans(work + QStringLiteral("/scans"));
    std::printf("load %s; %d scans of %dx%d, %.0f KB each\n", BookFileTimes::loadAverage().constData(), kScans,
                kScanSize.width(), kScanSize.height(), QFileInfo(scans.first()).size() / 1024.0);
    // Only the TIFF bench reads an argument: none means 100 pages, while 0 or text that is not a
    // number becomes 1, because toInt() gives 0 for it.
    int result = 0;
    if (mode == QLatin1String("open"))
        result = benchOpen(work, scans);
    else if (mode == QLatin1String("tiff"))
        result = benchTiff(work, scans, arguments.isEmpty() ? 100 : std::max(1, arguments.first().toInt()));
    else
        result = benchDelete(work, scans);
    std::fflush(stdout);
    return result;
}

// Must name the same modes that runBookMode accepts and tells apart; a mode added in one place
// needs adding in the other.
QStringList MainWindowBench::bookModes()
{
    return {QStringLiteral("open"), QStringLiteral("tiff"), QStringLiteral("delete")};
}
