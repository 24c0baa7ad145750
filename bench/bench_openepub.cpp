// Times the open of another tool's EPUB in the editor's main window, against `unzip -q` of the
// same file in the same run, rounds taking turns (medians):
//   the EPUB: a fixed-layout book of 1600 x 2400 JPEG scans (noise and six panels a page), one
//             XHTML page a scan, no book type, so the editor asks to open it as a comic (answered
//             at once); made once and kept in <temp>/panelora-bench-openepub;
//   open:     from the open command to the window answering again (the book loaded, every
//             handler of bookLoaded run, a queued zero-delay timer run);
//   baseline: `unzip -q` of the EPUB into a new folder.
// The file cache is warm for both. Usage: bench_openepub [pages]

#include "app/shell/AppInfo.h"
#include "app/shell/BookController.h"
#include "app/shell/LXApplication.h"
#include "app/shell/MainWindow.h"

#include "book/FixedLayoutBook.h"
#include "book/QFileUtils.h"
#include "tests/support/ModalAnswerer.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <minizip/zip.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// An odd count gives the median a true middle value: index 3 / 2 = 1 of the sorted times.
constexpr int kRounds = 3;
// The largest allowed ratio of the median open to the median unzip.
constexpr double kGoal = 2.0;
const QSize kScanSize(1600, 2400);

// Takes its own copy to sort, so the caller's order stays. The list must not be empty. {30, 10,
// 20} gives 20; with an even count the upper of the two middle values is returned.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A scan: six panels of grey tones on paper, with grain over all of it, as a scanner gives.
QByteArray scanJpeg(int page)
{
    QImage image(kScanSize, QImage::Format_RGB32);
    image.fill(QColor(246, 244, 238));
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 8));
    const int margin = 80;
    const int gutter = 40;
    // Two columns share what the margins and one gutter leave: (1600 - 160 - 40) / 2 = 700 pixels.
    const int width = (kScanSize.width() - 2 * margin - gutter) / 2;
    // Three rows with two gutters between them: (2400 - 160 - 80) / 3 = 720 pixels.
    const int height = (kScanSize.height() - 2 * margin - 2 * gutter) / 3;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column) {
            const QRect panel(margin + column * (width + gutter), margin + row * (height + gutter), width, height);
            // The hue shifts with page, row and column, so neighbouring panels differ. Page 10,
            // row 2, column 1 gives 370 + 120 + 20 = 510, which wraps to 150.
            painter.fillRect(panel, QColor::fromHsv((page * 37 + row * 60 + column * 20) % 360, 40, 200));
            painter.drawRect(panel);
            painter.drawEllipse(panel.adjusted(width / 4, height / 4, -width / 4, -height / 4));
        }
    }
    // Painting has to be finished before the loop below writes to the image's memory directly.
    painter.end();
    // A xorshift generator seeded by the page number: the same page gets the same grain in any
    // run, and different pages get different grain. The state runs on from row to row, and it must
    // not be zero, because zero would stay zero.
    quint32 state = 2463534242u + quint32(page);
    for (int y = 0; y < image.height(); ++y) {
        auto *pixel = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            // The low five bits give 0 to 31, so the grain runs from -16 to 15. One value goes to
            // all three channels, and the clamp below is needed because paper at 246 plus 15 would
            // pass 255.
            const int grain = int(state & 31) - 16;
            pixel[x] = qRgb(qBound(0, qRed(pixel[x]) + grain, 255), qBound(0, qGreen(pixel[x]) + grain, 255),
                            qBound(0, qBlue(pixel[x]) + grain, 255));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

// Writes one whole entry, stopping at the first call that fails. Without deflate, method 0 stores
// the bytes as they are. The zeroed info leaves the entry without a real date.
bool addEntry(zipFile zf, const QByteArray &name, const QByteArray &data, bool deflate)
{
    zip_fileinfo info = {};
    return zipOpenNewFileInZip64(zf, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, deflate ? Z_DEFLATED : 0,
                                 deflate ? Z_DEFAULT_COMPRESSION : 0, 0) == ZIP_OK
           && zipWriteInFileInZip(zf, data.constData(), unsigned(data.size())) == ZIP_OK
           && zipCloseFileInZip(zf) == ZIP_OK;
}

// The title takes the plain number and the image name the padded one: page 7 is titled "Page 7"
// and shows p0007.jpg. The viewport equals the scan size, so the page has the proportions of its
// image.
QByteArray pageXhtml(int page)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n"
                          "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\">\n"
                          "<head><meta charset=\"UTF-8\"/><title>Page %1</title>"
                          "<meta name=\"viewport\" content=\"width=%2, height=%3\"/>"
                          "<link rel=\"stylesheet\" type=\"text/css\" href=\"../css/book.css\"/></head>\n"
                          "<body><div class=\"page\"><img src=\"../images/p%4.jpg\" alt=\"\"/></div></body>\n</html>\n")
        .arg(page)
        .arg(kScanSize.width())
        .arg(kScanSize.height())
        .arg(page, 4, 10, QLatin1Char('0'))
        .toUtf8();
}

// The EPUB of another tool: EPUB 3, pre-paginated, with a navigation page and an NCX.
bool writeEpub(const QString &path, int pages)
{
    QString manifest;
    QString spine;
    QString nav;
    QString ncx;
    for (int i = 1; i <= pages; ++i) {
        // Four digits with leading zeros, the same form as the entry names made further down. The
        // two must agree, or the manifest would point to files that the archive lacks.
        const QString number = QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
        manifest += QStringLiteral("<item id=\"p%1\" href=\"xhtml/p%1.xhtml\" media-type=\"application/xhtml+xml\"/>\n"
                                   "<item id=\"i%1\" href=\"images/p%1.jpg\" media-type=\"image/jpeg\"/>\n")
                        .arg(number);
        spine += QStringLiteral("<itemref idref=\"p%1\"/>\n").arg(number);
        // One contents entry for every twenty pages, starting with the first: pages 1, 21, 41 and
        // so on. The default 400 pages give 20 entries.
        if (i % 20 == 1) {
            // Links are relative to the file that holds them. The navigation page lies in the
            // xhtml folder beside the pages, while the NCX lies one level up and needs the folder
            // name. In the NCX, page 21 gets play order 21 / 20 + 1 = 2.
            nav += QStringLiteral("<li><a href=\"p%1.xhtml\">Page %2</a></li>\n").arg(number).arg(i);
            ncx += QStringLiteral("<navPoint id=\"n%1\" playOrder=\"%2\"><navLabel><text>Page %3</text></navLabel>"
                                  "<content src=\"xhtml/p%1.xhtml\"/></navPoint>\n")
                       .arg(number)
                       .arg(i / 20 + 1)
                       .arg(i);
        }
    }
    // Both lists go in through one arg call, which fills the two places in a single pass and does
    // not search the inserted text for further markers.
    const QByteArray opf =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\" unique-identifier=\"uid\" "
                       "prefix=\"rendition: http://www.idpf.org/vocab/rendition/#\">\n"
                       "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
                       "<dc:identifier id=\"uid\">urn:uuid:5d1c3a52-bench-open-epub</dc:identifier>"
                       "<dc:title>Harbour Lights</dc:title><dc:language>en</dc:language>\n"
                       "<meta property=\"dcterms:modified\">2026-01-01T00:00:00Z</meta>\n"
                       "<meta property=\"rendition:layout\">pre-paginated</meta>\n"
                       "</metadata>\n<manifest>\n"
                       "<item id=\"nav\" href=\"xhtml/nav.xhtml\" media-type=\"application/xhtml+xml\" properties=\"nav\"/>\n"
                       "<item id=\"ncx\" href=\"toc.ncx\" media-type=\"application/x-dtbncx+xml\"/>\n"
                       "<item id=\"css\" href=\"css/book.css\" media-type=\"text/css\"/>\n%1"
                       "</manifest>\n<spine toc=\"ncx\">\n%2</spine>\n</package>\n")
            .arg(manifest, spine)
            .toUtf8();
    const QByteArray navPage = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n"
                                              "<html xmlns=\"http://www.w3.org/1999/xhtml\" "
                                              "xmlns:epub=\"http://www.idpf.org/2007/ops\"><head><title>Contents</title>"
                                              "</head><body><nav epub:type=\"toc\"><ol>\n%1</ol></nav></body></html>\n")
                                   .arg(nav)
                                   .toUtf8();
    // The uid repeats the identifier in the package above, as the NCX format expects, so change
    // both together.
    const QByteArray ncxFile = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                              "<ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\" version=\"2005-1\">"
                                              "<head><meta name=\"dtb:uid\" content=\"urn:uuid:5d1c3a52-bench-open-epub\"/>"
                                              "</head><docTitle><text>Harbour Lights</text></docTitle><navMap>\n%1"
                                              "</navMap></ncx>\n")
                                   .arg(ncx)
                                   .toUtf8();
    const QByteArray container = "<?xml version=\"1.0\"?>\n<container version=\"1.0\" "
                                 "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles>"
                                 "<rootfile full-path=\"OEBPS/content.opf\" media-type=\"application/oebps-package+xml\"/>"
                                 "</rootfiles></container>\n";
    const QByteArray css = "body { margin: 0; } .page img { width: 100%; height: 100%; }\n";

    // The archive grows under another name and gets its final one only when complete. An
    // interrupted run therefore leaves nothing at the path that main takes as a finished book.
    const QString partial = path + ".part";
    zipFile zf = zipOpen64(QFile::encodeName(partial).constData(), APPEND_STATUS_CREATE);
    if (!zf)
        return false;
    // The EPUB container format wants mimetype as the first entry and uncompressed, hence its
    // place and the false.
    bool ok = addEntry(zf, "mimetype", "application/epub+zip", false) && addEntry(zf, "META-INF/container.xml", container, true)
              && addEntry(zf, "OEBPS/content.opf", opf, true) && addEntry(zf, "OEBPS/toc.ncx", ncxFile, true)
              && addEntry(zf, "OEBPS/xhtml/nav.xhtml", navPage, true) && addEntry(zf, "OEBPS/css/book.css", css, true);
    // Each scan is made, written and released in turn, so memory does not grow with the page count
    // by the size of the images.
    for (int i = 1; ok && i <= pages; ++i) {
        const QByteArray number = QByteArray::number(i).rightJustified(4, '0');
        ok = addEntry(zf, "OEBPS/xhtml/p" + number + ".xhtml", pageXhtml(i), true)
             && addEntry(zf, "OEBPS/images/p" + number + ".jpg", scanJpeg(i), true);
    }
    // The close comes first in the condition so that it runs even after a failed entry; with the
    // operands swapped, the archive would stay open.
    ok = zipClose(zf, nullptr) == ZIP_OK && ok;
    // QFile::rename does not replace an existing file but returns false, so the path must be free.
    // On failure the partial file stays, and the next attempt starts it afresh.
    return ok && QFile::rename(partial, path);
}

// Returns the time in milliseconds, or -1 when unzip could not be started or ended with an error.
// The time includes starting the process; both removals of the output folder fall outside it.
double unzipMs(const QString &epub, const QString &scratch)
{
    const QString out = scratch + "/unzip";
    QDir(out).removeRecursively();
    QElapsedTimer t;
    t.start();
    const int code = QProcess::execute(QStringLiteral("unzip"), {"-q", epub, "-d", out});
    const double ms = t.nsecsElapsed() / 1e6;
    QDir(out).removeRecursively();
    return code == 0 ? ms : -1;
}

// Every folder an open left beside the EPUB goes, so that each round unpacks into the same name.
void dropUnpacked(const QString &folder)
{
    // Only folders directly inside the given one whose names match the pattern are removed; the
    // EPUB beside them stays.
    for (const QString &name : QDir(folder).entryList({"px2-*"}, QDir::Dirs | QDir::NoDotAndDotDot))
        QDir(folder + '/' + name).removeRecursively();
}

// Opens the book, waits for the event loop to come round, then closes the book so that the next
// round starts without one. Returns -1 when the book is absent or has another number of pages.
double openMs(MainWindow *window, const QString &epub, int pages)
{
    PxTest::ModalAnswerer answerer;
    // The answer is queued before the open because the question comes up during it, when this
    // function cannot act.
    answerer.queueButton(QStringLiteral("OK"));
    BookController *controller = window->bookController();
    QElapsedTimer t;
    t.start();
    controller->openBookAction(epub);
    bool answered = false;
    // The lambda writes to a local variable by reference, so this function must not return before
    // the timer has fired. The loop below sees to that.
    QTimer::singleShot(0, window, [&answered] { answered = true; });
    while (!answered)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Read before the page count is checked and the book closed, so neither is part of the result.
    const double ms = t.nsecsElapsed() / 1e6;
    const bool opened = controller->book() && controller->book()->pageCount() == pages;
    if (!opened)
        std::fprintf(stderr, "the EPUB did not open with %d pages\n", pages);
    // Runs after a failed open too. Changes are discarded, so the copy on disk is not saved over
    // between rounds.
    controller->closeBook(BookController::DiscardChanges);
    QCoreApplication::processEvents();
    return opened ? ms : -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The editor's update check stays on loopback (port 9 refuses at once).
    if (qEnvironmentVariableIsEmpty("PX2_UPDATE_URL"))
        qputenv("PX2_UPDATE_URL", "http://127.0.0.1:9/update.xml");
    // Home and user settings point to a temporary folder, so the editor starts from empty settings
    // and leaves the user's own alone. All of this is set before the application object is built,
    // so that settings read during its start come from there as well.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.filePath("config"));
    QCoreApplication::setOrganizationName(AppInfo::kOrganizationName);
    QCoreApplication::setApplicationName(AppInfo::kApplicationName);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    LXApplication app(argc, argv);
    app.setStyleSheet(QString::fromUtf8(QFileUtils::readFile(AppInfo::kStyleSheetResource)));
    // Text that is no number, zero and negative values all become 1 page.
    const int pages = argc > 1 ? std::max(1, atoi(argv[1])) : 400;

    const QString cache = QDir::tempPath() + "/panelora-bench-openepub";
    QDir().mkpath(cache);
    // The page count is part of the name, so each count keeps its own cached book.
    const QString epub = QStringLiteral("%1/Harbour-%2.epub").arg(cache).arg(pages);
    // Only existence is checked, not content. After a change to writeEpub or scanJpeg the cached
    // file has to be deleted, or the old book is measured again.
    if (!QFileInfo::exists(epub)) {
        std::printf("making %s (once)\n", qPrintable(epub));
        std::fflush(stdout);
        if (!writeEpub(epub, pages)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(epub));
            return 1;
        }
    }
    const QString bookFolder = QDir::tempPath() + "/panelora-bench-openepub-run";
    // The name is fixed and the early returns below skip the removal at the end, so an earlier run
    // may have left files here.
    QDir(bookFolder).removeRecursively();
    QDir().mkpath(bookFolder);
    const QString copy = bookFolder + "/Harbour.epub";
    // The rounds work on a copy, which keeps the cached book out of the editor's reach and the
    // unpacked folders out of the cache folder.
    QFile::copy(epub, copy);

    MainWindow *window = MainWindow::instance();
    window->showMaximized();
    // Waiting here keeps the window's first appearance out of the timed opens.
    if (!QTest::qWaitForWindowExposed(window))
        return 1;

    // An untimed round of each warms the file cache and the editor.
    if (unzipMs(copy, bookFolder) < 0 || openMs(window, copy, pages) < 0)
        return 1;
    dropUnpacked(bookFolder);
    std::vector<double> unzipTimes;
    std::vector<double> openTimes;
    for (int round = 0; round < kRounds; ++round) {
        const double unzip = unzipMs(copy, bookFolder);
        const double open = openMs(window, copy, pages);
        dropUnpacked(bookFolder);
        // Checked after the clean-up, so unpacked folders are gone even when a round fails. Times
        // are added only in pairs, so both lists end with kRounds values.
        if (unzip < 0 || open < 0)
            return 1;
        unzipTimes.push_back(unzip);
        openTimes.push_back(open);
    }
    const double unzip = median(unzipTimes);
    const double open = median(openTimes);
    std::printf("open another tool's EPUB: %d pages of %dx%d JPEG scans, %.0f MB, file cache warm, median of %d\n",
                pages, kScanSize.width(), kScanSize.height(), QFileInfo(copy).size() / 1e6, kRounds);
    std::printf("  unzip -q               %8.1f ms\n", unzip);
    // The ratio is taken between the two medians, not per round: 1500 ms against 1000 ms prints
    // 1.50 and meets the goal. A missed goal shows only in this text, as the exit code stays 0.
    std::printf("  open to usable window  %8.1f ms  ratio %.2f  goal at most %.0fx: %s\n", open, open / unzip, kGoal,
                open / unzip <= kGoal ? "met" : "NOT met");
    // The window has to go while the application object still exists, because Qt widgets must not
    // outlive it.
    MainWindow::destroyInstance();
    QDir(bookFolder).removeRecursively();
    return 0;
}
