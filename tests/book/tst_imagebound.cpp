/*
 * Checks that an image too large to decode, or one whose header can't tell how much its decoding
 * asks, is refused by Vellor::ImageBound and by the code that reads, serves or shows images, and
 * that the file itself stays as it was. Small builders at the top make GIF and gzip bytes, pages
 * and a one-page book. Some tests ask the gate directly; the others start decodeAndMeasure in a
 * separate process, which takes one road to the image and writes a line-based report. The test
 * then reads that report back by line position, so both sides must agree on its order.
 */
#include "tests/support/CaptureAppender.h"

#include "book/BookFactory.h"
#include "book/ComicPage.h"
#include "book/FixedLayoutBook.h"
#include "book/ImageUtils.h"
#include "platform/image/ImageBound.h"
#include "import/core/ImageProbe.h"
#include "import/core/RegionDetector.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ImageHeaders.h"
#include "tests/support/PeakMemory.h"
#include "web/core/LXNetworkAccessManager.h"
#include "web/core/LXQWebView.h"

#include <QBuffer>
#include <QImage>
#include <QNetworkReply>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QTextCodec>
#include <QtTest>

#include <limits>
#include <memory>

using namespace Vellor::Log;

namespace {

// Handed to FileSizeLimit::run as its limit, since the tests here want that helper for the
// separate process and not for a cap on file sizes.
constexpr qint64 kNoFileSizeLimit = std::numeric_limits<qint64>::max();
// How far a refused decode may raise the peak memory: well under what the image asks.
constexpr qint64 kRefusedDecodeMemory = 64LL << 20;
// Past the bound (2^28 pixels) by a little, so that Qt 5 can still make the image: 1.1 GB.
const QSize kPastTheBound(20000, 14000);
// Also serves as the size of the views and of the painted pictures, and matches the
// original-resolution written into the test book.
const QSize kWithinTheBound(600, 800);

// Read from the gate and not written as a number, so the rows built on it stay one pixel past the
// side bound if that bound changes.
constexpr int kLargestSide()
{
    return Vellor::ImageBound::kLargestImageSide;
}

// A file that can't be opened yields a marker and not an empty array, so a comparison with the
// expected bytes fails visibly instead of matching an empty expectation.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A short write counts as a failure too. The file is closed when f goes out of scope, so a caller
// can read the full content back at once.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The CRC-32 a gzip file ends with.
quint32 crc32(const QByteArray &bytes)
{
    // The register starts with all bits set, so that leading zero bytes change the result, and is
    // inverted once more on return.
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        // Works from the lowest bit up, which is why the polynomial is in its reflected form. The
        // term 0u - (crc & 1u) is all ones when the lowest bit is set and zero when it isn't, so
        // the polynomial is mixed in without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A GIF of one frame of frame's size on a logical screen of screen's size.
QByteArray gif(const QSize &screen, const QSize &frame)
{
    // The two sizes are written independently, so a test can put the oversized one in the screen
    // or in the frame. The pixel data is the same few bytes whatever the sizes say, which keeps
    // the file tiny. Sides are cut to 16 bits, so a size must stay within 65535.
    QByteArray bytes("GIF89a");
    QDataStream out(&bytes, QIODevice::Append);
    // GIF stores its 16-bit numbers low byte first, while QDataStream writes high byte first
    // unless told otherwise.
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(screen.width()) << quint16(screen.height()) << quint8(0x80) << quint8(0) << quint8(0);
    out << quint8(0) << quint8(0) << quint8(0) << quint8(255) << quint8(255) << quint8(255);
    out << quint8(0x2C) << quint16(0) << quint16(0) << quint16(frame.width()) << quint16(frame.height()) << quint8(0);
    out << quint8(2) << quint8(2) << quint8(0x4C) << quint8(0x01) << quint8(0) << quint8(0x3B);
    return bytes;
}

// The bytes of a gzip file holding bytes.
QByteArray gzip(const QByteArray &bytes)
{
    // qCompress puts a four-byte length of its own before the zlib stream; mid(4) drops it.
    const QByteArray zlib = qCompress(bytes).mid(4);
    // A zlib stream is a two-byte header, the deflate data and a four-byte checksum. Gzip wants
    // the bare deflate data, so 2 bytes go from the front and 4 from the back, hence size() - 6,
    // and a gzip header takes their place.
    QByteArray out = QByteArray::fromHex("1f8b0800000000000003") + zlib.mid(2, zlib.size() - 6);
    QDataStream tail(&out, QIODevice::Append);
    tail.setByteOrder(QDataStream::LittleEndian);
    // The gzip trailer is the checksum and then the length, both of the uncompressed bytes and
    // both little-endian.
    tail << crc32(bytes) << quint32(bytes.size());
    return out;
}

// A page that carries image, a data URL's payload of type, the way carrier names: in an img
// element, a style attribute's or a style element's url(), or an SVG image inside the page. Its
// paragraph "mark" shows whether the page reached a view.
QByteArray pageCarrying(const QString &carrier, const QByteArray &type, const QByteArray &image)
{
    // Base64 text has no quotes, brackets or angle brackets, so the URL can go unescaped into an
    // attribute, a quoted or bare url(), or SVG markup.
    const QByteArray url = "data:" + type + ";base64," + image.toBase64();
    QByteArray head;
    // Both head and body stay empty for a carrier not named below, so a misspelt carrier would
    // give a page without an image and not an error. The div carriers set a width and height
    // because an empty div would otherwise have no height and no background to paint.
    QByteArray body;
    if (carrier == "img")
        body = "<img src=\"" + url + "\" alt=\"\"/>";
    else if (carrier == "style attribute")
        body = "<div style=\"width: 600px; height: 800px; background-image: url(" + url + ")\"></div>";
    else if (carrier == "style element")
        head = "<style type=\"text/css\">div { width: 600px; height: 800px; background: url('" + url + "'); }</style>";
    else if (carrier == "svg image")
        body = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"600\" "
               "height=\"800\"><image width=\"600\" height=\"800\" xlink:href=\"" + url + "\"/></svg>";
    // The paragraph comes before the image in the body, so it is there for a lookup whatever
    // becomes of the image.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>One</title>"
        + head + "</head><body><p id=\"mark\">mark</p><div>" + body + "</div></body></html>\n";
}

// A comic book of one page, the file page, as another tool made it. Returns the package's path.
QString writeComicBook(const QString &folder, const QByteArray &page, bool manga = false)
{
    const QDir root(folder);
    const QString opf = root.filePath("content.opf");
    // The steps are chained with &&, so the html folder exists before files are written into it,
    // and the first failure skips the rest. The manga flag changes one thing, the region-mag
    // value: "false" for a manga, "true" otherwise; decodeAndMeasure checks that this leads to the
    // expected kind of page.
    const bool written = root.mkpath("html") && writeFile(root.filePath("html/p1.xhtml"), page)
        && writeFile(root.filePath("html/nav.xhtml"),
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" "
                     "xmlns:epub=\"http://www.idpf.org/2007/ops\"><head><title>Contents</title></head><body><nav "
                     "epub:type=\"toc\"><ol><li><a href=\"p1.xhtml\">One</a></li></ol></nav></body></html>\n")
        && writeFile(opf,
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<package xmlns=\"http://www.idpf.org/2007/opf\" "
                     "version=\"3.0\" unique-identifier=\"uid\"><metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
                     "<dc:identifier id=\"uid\">urn:uuid:5f1d2c3e-0a4b-4c6d-8e9f-0123456789ab</dc:identifier>"
                     "<dc:title>Carried</dc:title><dc:language>en</dc:language>"
                     "<meta property=\"rendition:layout\">pre-paginated</meta>"
                     "<meta name=\"book-type\" content=\"comic\"/><meta name=\"region-mag\" content=\""
                         + QByteArray(manga ? "false" : "true") + "\"/>"
                     "<meta name=\"original-resolution\" "
                     "content=\"600x800\"/></metadata><manifest>"
                     "<item id=\"nav\" href=\"html/nav.xhtml\" media-type=\"application/xhtml+xml\" properties=\"nav\"/>"
                     "<item id=\"p1\" href=\"html/p1.xhtml\" media-type=\"application/xhtml+xml\"/>"
                     "</manifest><spine><itemref idref=\"p1\"/></spine></package>\n");
    // A null string tells the caller that some part of the book could not be written.
    return written ? opf : QString();
}

// Opens the book on a worker thread and hands it over to the application's thread. The result is
// null when the factory gives no book, so callers check it before use.
std::unique_ptr<Vellor::FixedLayoutBook> openBook(const QString &opfPath)
{
    Vellor::FixedLayoutBook *book = nullptr;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        // Writing to the local through the reference is sound because the caller blocks in wait()
        // until the worker has ended, and reads the pointer after that.
        book = Vellor::BookFactory::instance()->openBook(opfPath);
        // Qt lets an object be pushed to another thread only from the thread it lives in, so this
        // has to happen here and not after wait(). Without it the book's queued signals and timers
        // would belong to a thread that has ended.
        if (book)
            book->moveToThread(QCoreApplication::instance()->thread());
    }));
    worker->start();
    worker->wait();
    return std::unique_ptr<Vellor::FixedLayoutBook>(book);
}

} // namespace

// QtTest runs the private slots as tests and feeds each from the slot of the same name ending in
// _data. decodeAndMeasure is public and no slot, so it isn't run as a test; Q_INVOKABLE makes it
// callable by the name the tests pass to FileSizeLimit::run.
class TestImageBound : public QObject
{
    Q_OBJECT

public:
    // In a process of its own: decodes arguments[1] along the road arguments[0] and writes
    // into arguments[2], one to a line: whether an image came out, how far the peak memory
    // rose, then what the author and the log were told.
    Q_INVOKABLE bool decodeAndMeasure(const QStringList &arguments)
    {
        // Attached before anything else, so that warnings from setting up the view are caught as
        // well as those from the decode.
        auto capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(capture);
        const QString road = arguments.value(0);
        const QString path = arguments.value(1);
        // A view's page, made before the measure: the engine's own start is not the image's.
        Vellor::Utils::LXNetworkAccessManager viewManager(Vellor::Utils::LXNetworkAccessManager::AnyLocalResource);
        // Collects the local paths the view's manager refuses. The "shown" road decides its
        // verdict by this list and reports it.
        QStringList rejected;
        connect(&viewManager, &Vellor::Utils::LXNetworkAccessManager::requestRejected,
                [&rejected](const QUrl &url) { rejected << url.toLocalFile(); });
        std::unique_ptr<QWebPage> view;
        if (road == "shown" || road == "page") {
            view = std::make_unique<QWebPage>();
            view->setNetworkAccessManager(&viewManager);
            view->setViewportSize(kWithinTheBound);
            view->mainFrame()->setHtml("<p>start</p>");
        }
        // The peak is a high-water mark. If it can't be reset it may still hold what start-up
        // reached, and a later, smaller decode would not show in it.
        if (!PeakMemory::reset())
            return false;
        // Taken after the view is made and before the road is chosen, so the rise covers just the
        // work of the road. Because it is a peak, memory that was taken and already given back
        // still counts.
        const qint64 baseline = PeakMemory::peak();
        QString told;
        bool decoded = false;
        if (road == "loadImage") {
            // A null image is how ImageUtils answers a refusal; told takes the message that goes
            // with it and becomes the report's third line.
            decoded = !ImageUtils::loadImage(path, &told).isNull();
        } else if (road == "loadThumbnail") {
            decoded = !ImageUtils::loadThumbnail(path, 150, &told).isNull();
        } else if (road == "detector") {
            RegionDetection::RegionDetector detector;
            // The detection's result is dropped: it runs here for the memory it takes. The verdict
            // comes from isReadableImage on the next line, while both calls fall inside the
            // measure.
            detector.detect(path.toStdString(), 255, 255, 255);
            decoded = RegionDetection::isReadableImage(path.toStdString());
        } else if (road == "served") {
            // This road needs no page, so it uses a manager of its own. It is declared before the
            // reply and so outlives it.
            Vellor::Utils::LXNetworkAccessManager manager(Vellor::Utils::LXNetworkAccessManager::AnyLocalResource);
            std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(QUrl::fromLocalFile(path))));
            QSignalSpy finished(reply.get(), &QNetworkReply::finished);
            // The reply may have finished before the spy was connected or between two checks, so
            // both its state and the spy are asked. Each wait runs the event loop for at most a
            // second before the condition is looked at again.
            while (!reply->isFinished() && finished.isEmpty())
                finished.wait(1000);
            // As the page's engine does with an image it was given.
            decoded = reply->error() == QNetworkReply::NoError && !QImage::fromData(reply->readAll()).isNull();
        } else if (road == "page" || road == "manga page") {
            // As the editor shows a book's page: read, loaded into a view, its design view made,
            // then the book saved. path is the book's package.
            std::unique_ptr<Vellor::FixedLayoutBook> book = openBook(path);
            // A book that did not open gives a null page here, which the check below turns into a
            // failed step and not a "not decoded" verdict.
            Vellor::Page *page = book ? book->page(0) : nullptr;
            auto *comicPage = dynamic_cast<Vellor::ComicPage *>(page);
            // The road named must be the road taken: "page" needs a ComicPage and "manga page" a
            // page of another kind. Otherwise the step would measure the wrong code and still seem
            // to pass.
            if (!page || (road == "page") != bool(comicPage))
                return false;
            // Book and page each report through a signal of their own. Both are connected before
            // parsePage, so that what parsing says is kept.
            QStringList console;
            connect(book.get(), &Vellor::FixedLayoutBook::emitConsoleMessage,
                    [&console](const QString &message) { console << message; });
            connect(page, &Vellor::Page::emitConsoleMessage, [&console](const QString &message) { console << message; });
            page->parsePage();
            Vellor::Utils::LXQWebView pageView(nullptr, Vellor::Utils::LXNetworkAccessManager::AnyLocalResource);
            pageView.resize(kWithinTheBound);
            if (comicPage) {
                comicPage->loadIntoView(&pageView);
            } else {
                // A manga page's view is given the page's edited text.
                QSignalSpy pageLoaded(pageView.page()->mainFrame(), &QWebFrame::loadFinished);
                // The page hands over a string that this code must delete; a null one is shown as
                // an empty page.
                const std::unique_ptr<QString> edited(page->getEditedHTML());
                pageView.page()->mainFrame()->setHtml(edited ? *edited : QString(), QUrl::fromLocalFile(path));
                // setHtml may finish loading before it returns, in which case the spy already
                // holds the signal and waiting for another would run into the timeout. That is
                // also why the spy is made before setHtml.
                if (pageLoaded.isEmpty() && !pageLoaded.wait(60000))
                    return false;
            }
            // Painting makes the engine produce pixels, where an image that is merely loaded might
            // stay undecoded and cost nothing. The picture itself is never looked at; its 600 x
            // 800 x 4 bytes, about 1.9 MB, are small beside the 64 MiB allowed.
            QImage shot(kWithinTheBound, QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&shot);
            pageView.page()->mainFrame()->render(&painter);
            const std::unique_ptr<QString> design(page->getDesignViewHTML());
            QWebPage designView;
            designView.setNetworkAccessManager(&viewManager);
            designView.setViewportSize(kWithinTheBound);
            QSignalSpy designLoaded(designView.mainFrame(), &QWebFrame::loadFinished);
            // The second showing of the same page: the design view has its own markup, so an image
            // kept out of the page view could still come in here. The base URL lets its relative
            // links resolve beside the book's package.
            designView.mainFrame()->setHtml(design ? *design : QString(), QUrl::fromLocalFile(path));
            if (designLoaded.isEmpty() && !designLoaded.wait(60000))
                return false;
            designView.mainFrame()->render(&painter);
            // The verdict on this road is about the page, not the image: the paragraph "mark" is
            // in the view only if the page's own markup got there.
            decoded = !pageView.page()->mainFrame()->findFirstElement("#mark").isNull();
            // A failed save does not end the step; it becomes a line of the report, which the test
            // with a small image checks for.
            if (!book->save())
                console << QStringLiteral("not saved");
            told = (book->takeOpenMessages() + console).join('\n');
        } else if (road == "shown") {
            // As a view shows a book's file: the engine asks the manager for it and for each image it links.
            QSignalSpy loaded(view->mainFrame(), &QWebFrame::loadFinished);
            // Loading the URL, unlike setHtml, sends the document itself through viewManager, so
            // the gate is asked about the file as well as about what it links.
            view->mainFrame()->load(QUrl::fromLocalFile(path));
            if (loaded.isEmpty() && !loaded.wait(60000))
                return false;
            QImage shot(kWithinTheBound, QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&shot);
            view->mainFrame()->render(&painter);
            // The value of loadFinished alone is not enough, so the file must also be missing from
            // the refused list. A refused image that the file links does not change the verdict:
            // the document is still shown.
            decoded = loaded.first().value(0).toBool() && !rejected.contains(path);
            // The tests look for the word "rejected" followed by a path, so this wording is part
            // of the report's format.
            for (const QString &refused : rejected)
                told += QStringLiteral("rejected %1\n").arg(refused);
        } else {
            return false;
        }
        const qint64 rise = PeakMemory::peak() - baseline;
        QStringList lines{decoded ? "decoded" : "not decoded", QString::number(rise), told};
        for (const CaptureAppender::Record &record : capture->records()) {
            if (record.level >= Level::Warn)
                lines << record.message;
        }
        Logger::removeAppender(capture);
        QFile report(arguments.value(2));
        // A baseline of zero would mean that the peak could not be read, which would make the rise
        // meaningless, so the step fails then too.
        return baseline > 0 && report.open(QIODevice::WriteOnly) && report.write(lines.join('\n').toUtf8()) > 0;
    }

private slots:
    // The rows sit on both sides of each bound. 16384 x 16384 is exactly 2^28 pixels and passes;
    // one line more is refused. 13400 x 20100 is 269,340,000 pixels, 904,544 past it. The BMP rows
    // are one pixel thick, far below the pixel bound, so the side bound alone decides them, once
    // by height and once by width.
    void theGateRefusesAFilePastEitherBoundAndNamesIt_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("named");
        QTest::addColumn<bool>("allowed");
        const int side = Vellor::ImageBound::kLargestImageSide;
        QTest::newRow("png of 13400 x 20100") << ImageHeaders::png(QSize(13400, 20100)) << QSize(13400, 20100) << false;
        QTest::newRow("png at the pixel bound") << ImageHeaders::png(QSize(16384, 16384)) << QSize(16384, 16384) << true;
        QTest::newRow("png a line past the pixel bound")
            << ImageHeaders::png(QSize(16384, 16385)) << QSize(16384, 16385) << false;
        QTest::newRow("bmp a pixel past the side bound") << ImageHeaders::bmp(QSize(1, side + 1)) << QSize(1, side + 1)
                                                         << false;
        QTest::newRow("bmp at the side bound") << ImageHeaders::bmp(QSize(1, side)) << QSize(1, side) << true;
        QTest::newRow("wide bmp a pixel past the side bound")
            << ImageHeaders::bmp(QSize(side + 1, 1)) << QSize(side + 1, 1) << false;
        QTest::newRow("wide bmp at the side bound") << ImageHeaders::bmp(QSize(side, 1)) << QSize(side, 1) << true;
        QTest::newRow("tiff of 13400 x 20100") << ImageHeaders::tiff(QSize(13400, 20100)) << QSize(13400, 20100)
                                               << false;
        QTest::newRow("text naming no size") << QByteArray("not an image at all") << QSize() << false;
    }
    void theGateRefusesAFilePastEitherBoundAndNamesIt()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, named);
        QFETCH(bool, allowed);
        // The bytes are little more than a header, so a refusal must come from the size the header
        // names and not from the amount of data.
        QVERIFY(bytes.size() < 4096);
        QTemporaryDir dir;
        // Named as another format: the content decides.
        const QString path = dir.filePath("image.jpg");
        QVERIFY(writeFile(path, bytes));
        QString message;
        QCOMPARE(Vellor::ImageBound::allowsFile(path, &message), allowed);
        QCOMPARE(Vellor::ImageBound::allowsData(bytes, path), allowed);
        // The text row is refused without a message, as there is no size to tell about; an allowed
        // file leaves the message empty as well.
        if (allowed || named.isEmpty()) {
            QVERIFY2(message.isEmpty(), qPrintable(message));
            return;
        }
        const QString size = QStringLiteral("%1 x %2 pixels").arg(named.width()).arg(named.height());
        QVERIFY2(message.contains(path) && message.contains(size), qPrintable(message));
        QCOMPARE(message, Vellor::ImageBound::refusal(path, named));
    }

    // Only a format whose header names every size its decoding asks is bounded by it.
    void theGateTakesOnlyImagesItsHeaderBounds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("held"); // the kind refused whatever it holds
        QTest::addColumn<QSize>("named");     // the size refused, by a GIF's screen or frame
        const QByteArray shapes = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"60\" height=\"80\"><rect "
                                  "width=\"60\" height=\"80\"/></svg>";
        // The expected answer is coded in two columns: a kind in held means a refusal whatever the
        // size, a size in named means a refusal for that size, and both empty means allowed.
        QTest::newRow("svg of shapes") << shapes << QByteArray("svg") << QSize();
        QTest::newRow("svg carrying a png")
            << ImageHeaders::svg("data:image/png;base64," + ImageHeaders::png(QSize(16, 16)).toBase64())
            << QByteArray("svg") << QSize();
        QTest::newRow("compressed svg") << gzip(shapes) << QByteArray("svgz") << QSize();
        QTest::newRow("icon holding a small png") << ImageHeaders::ico(ImageHeaders::png(QSize(16, 16)))
                                                  << QByteArray("ico") << QSize();
        // The two GIF rows swap the large and the small size, so a gate that looked at just the
        // screen or just the frame would miss one of them.
        QTest::newRow("gif with a frame past the bound on a small screen")
            << gif(QSize(16, 16), kPastTheBound) << QByteArray() << kPastTheBound;
        QTest::newRow("gif with a small frame on a screen past the bound")
            << gif(kPastTheBound, QSize(16, 16)) << QByteArray() << kPastTheBound;
        QTest::newRow("gif within the bound") << gif(QSize(16, 16), QSize(16, 16)) << QByteArray() << QSize();
    }
    void theGateTakesOnlyImagesItsHeaderBounds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, held);
        QFETCH(QSize, named);
        QTemporaryDir dir;
        const QString path = dir.filePath("image.png");
        QVERIFY(writeFile(path, bytes));
        QString message;
        QString dataMessage;
        const bool allowed = held.isEmpty() && named.isEmpty();
        QCOMPARE(Vellor::ImageBound::allowsFile(path, &message), allowed);
        QCOMPARE(Vellor::ImageBound::allowsData(bytes, path, &dataMessage), allowed);
        // The file and its bytes must be judged alike, down to the wording, so a caller may use
        // either.
        QCOMPARE(dataMessage, message);
        if (allowed)
            QVERIFY2(message.isEmpty(), qPrintable(message));
        else if (!held.isEmpty())
            QCOMPARE(message, Vellor::ImageBound::heldRefusal(path, held));
        else
            QCOMPARE(message, Vellor::ImageBound::refusal(path, named));
        QVERIFY(message.isEmpty() || message.contains(path));
        // Ties the gate to its user: loadImage gives an image exactly when the gate allows the
        // file.
        QCOMPARE(ImageUtils::loadImage(path).isNull(), !allowed);
        QCOMPARE(readAll(path), bytes);
    }

    // Tries a folder with an image's name, a path with nothing there and a device. Reading
    // /dev/zero never reaches an end, so the gate has to refuse it by what it is and not by
    // reading it through.
    void theGateRefusesWhatIsNoRegularFile()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("folder.png"));
        QVERIFY(!Vellor::ImageBound::allowsFile(dir.filePath("folder.png")));
        QVERIFY(!Vellor::ImageBound::allowsFile(dir.filePath("missing.png")));
        QVERIFY(!Vellor::ImageBound::allowsFile(QStringLiteral("/dev/zero")));
    }

    void anImagePastThePixelBoundIsRefusedOnEveryRoadAndKept_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("image"); // "jpeg" past the bound, "png" header past it, "small" within
        // Four roads with four images make 16 rows, each run in a process of its own. The "small"
        // rows show that a road does decode, so that "not decoded" in the others means a refusal.
        for (const char *road : {"loadImage", "loadThumbnail", "detector", "served"}) {
            for (const char *image : {"jpeg", "png", "tall bmp", "small"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(road, image))) << road << image;
        }
    }
    void anImagePastThePixelBoundIsRefusedOnEveryRoadAndKept()
    {
        QFETCH(QString, road);
        QFETCH(QString, image);
        QTemporaryDir dir;
        // Named as the other format: the content decides, not the name.
        const QString path = dir.filePath(image == "png" ? "page.jpg" : "page.png");
        QByteArray bytes;
        QSize named;
        if (image == "jpeg") {
            named = kPastTheBound;
            bytes = ImageHeaders::jpeg(named);
        } else if (image == "png") {
            // That is 3,600,000,000 pixels, more than a signed 32-bit integer holds, so a count
            // kept in one could wrap and seem to lie within the bound.
            named = QSize(60000, 60000);
            bytes = ImageHeaders::png(QSize(60000, 60000));
        } else if (image == "tall bmp") {
            // Few pixels, but a side past what cv::imread takes without throwing.
            named = QSize(1, Vellor::ImageBound::kLargestImageSide + 1);
            bytes = ImageHeaders::bmp(named);
        } else {
            named = kWithinTheBound;
            bytes = ImageHeaders::jpeg(named);
        }
        // An empty array would mean the builder failed. The upper limit shows that the large cost
        // lies in decoding and not in reading the file.
        QVERIFY(!bytes.isEmpty() && bytes.size() < 4096);
        QVERIFY(writeFile(path, bytes));
        QTemporaryDir reportDir;
        const QString reportPath = reportDir.filePath("report");

        // A return of 0 means the step ran to its end and wrote a report. A refused image is no
        // failure of the step; it is judged from the report below.
        QCOMPARE(FileSizeLimit::run(kNoFileSizeLimit, "decodeAndMeasure", {road, path, reportPath}), 0);
        const QStringList report = QString::fromUtf8(readAll(reportPath)).split('\n');
        const qint64 rise = report.value(1).toLongLong();
        qInfo("%s: the peak memory rose by %lld MiB", QTest::currentDataTag(), rise >> 20);
        // Joins what the author was told with the log's warnings, because the "detector" and
        // "served" roads leave told empty and speak through the log alone.
        const QString told = report.mid(2).join('\n');
        const QString pixels = QStringLiteral("%1 x %2 pixels").arg(named.width()).arg(named.height());
        // Checked before the branch, so the file must be unchanged for a decoded image as well as
        // for a refused one.
        QCOMPARE(readAll(path), bytes);
        if (image == "small") {
            QCOMPARE(report.value(0), QString("decoded"));
            QVERIFY2(!told.contains("pixels"), qPrintable(told));
            return;
        }
        QCOMPARE(report.value(0), QString("not decoded"));
        QVERIFY2(rise <= kRefusedDecodeMemory, qPrintable(QStringLiteral("the peak memory rose by %1 MiB").arg(rise >> 20)));
        QVERIFY2(told.contains(path) && told.contains(pixels), qPrintable(told));
        if (road.startsWith("load")) {
            // What the author is told, beside the log.
            QVERIFY2(report.value(2).contains(Vellor::ImageBound::refusal(path, named)), qPrintable(told));
        }
    }

    // An image that holds another names its own small size in its header, and its decoder
    // decodes the image it holds (or, for an SVG, links to) as that one is: the gate's size is
    // not what decoding asks. Such an image is not decoded, and the author is told why; a view
    // shows an SVG that links an image, as the engine asks for that image through the gate.
    void anImageHeldInsideAnotherIsBoundToo_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("holder"); // "svg linking", "svg carrying", "ico carrying"
        // Four roads with three holders, and one more row after the loop, make 13.
        for (const char *road : {"loadImage", "loadThumbnail", "served", "shown"}) {
            for (const char *holder : {"svg linking", "svg carrying", "ico carrying"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(road, holder))) << road << holder;
        }
        // Qt does not know it for an SVG from its first bytes; the engine does by its name.
        QTest::newRow("shown svg carrying after blank lines") << "shown" << "svg carrying after blank lines";
    }
    void anImageHeldInsideAnotherIsBoundToo()
    {
        QFETCH(QString, road);
        QFETCH(QString, holder);
        QTemporaryDir dir;
        QByteArray bytes;
        const QString inner = dir.filePath("inner.jpg");
        if (holder.startsWith("svg")) {
            // The large JPEG lies beside the SVG in both cases, but only the linking SVG refers to
            // it; the carrying one has the same bytes inside its own text.
            const QByteArray jpeg = ImageHeaders::jpeg(kPastTheBound);
            QVERIFY(!jpeg.isEmpty() && writeFile(inner, jpeg));
            // Matched by its start, as "svg carrying after blank lines" is built the same way and
            // then gets its newlines put in front.
            bytes = ImageHeaders::svg(holder.startsWith("svg carrying") ? "data:image/jpeg;base64," + jpeg.toBase64()
                                                                         : QByteArray("inner.jpg"));
            if (holder.endsWith("blank lines"))
                bytes.prepend(QByteArray(40, '\n'));
        } else {
            // An icon file's entry names 16 x 16 pixels and holds a PNG a line past the pixel bound.
            QImage grey(16384, 16385, QImage::Format_Grayscale8);
            QVERIFY(!grey.isNull());
            grey.fill(128);
            QByteArray png;
            QBuffer buffer(&png);
            QVERIFY(buffer.open(QIODevice::WriteOnly) && grey.save(&buffer, "PNG"));
            bytes = ImageHeaders::ico(png);
        }
        const QString path = dir.filePath(holder.startsWith("svg") ? "page.svg" : "page.ico");
        QVERIFY(writeFile(path, bytes));
        QTemporaryDir reportDir;
        const QString reportPath = reportDir.filePath("report");

        QCOMPARE(FileSizeLimit::run(kNoFileSizeLimit, "decodeAndMeasure", {road, path, reportPath}), 0);
        const QStringList report = QString::fromUtf8(readAll(reportPath)).split('\n');
        const qint64 rise = report.value(1).toLongLong();
        const QString told = report.mid(2).join('\n');
        qInfo("%s: %s, the peak memory rose by %lld MiB", QTest::currentDataTag(), qPrintable(report.value(0)), rise >> 20);
        // Holds for every row, including the linking SVG that is shown: its large image must cost
        // no memory even though the document itself is let through.
        QVERIFY2(rise <= kRefusedDecodeMemory, qPrintable(QStringLiteral("the peak memory rose by %1 MiB").arg(rise >> 20)));
        QCOMPARE(readAll(path), bytes);
        const bool linking = holder == "svg linking";
        if (road.startsWith("load")) {
            QCOMPARE(report.value(0), QString("not decoded"));
            const QByteArray format = holder.startsWith("svg") ? "svg" : "ico";
            // The whole line must equal the refusal for the kind of file. The size of the image
            // inside is not named, since the outer format is what is refused.
            QVERIFY2(report.value(2) == Vellor::ImageBound::heldRefusal(path, format), qPrintable(told));
            QVERIFY2(report.value(2).contains(path) && report.value(2).contains(QString::fromLatin1(format.toUpper())),
                     qPrintable(told));
        } else if (road == "served") {
            // Handed to the engine, which asks for the linked image on its own.
            QVERIFY2(linking || report.value(0) == "not decoded", qPrintable(told));
            QVERIFY2(linking || told.contains(path), qPrintable(told));
        } else {
            // With a link, the document is shown and the inner file is the one rejected. With a
            // carried image, the outer file itself is rejected, and the log names its format.
            QCOMPARE(report.value(0), QString(linking ? "decoded" : "not decoded"));
            QVERIFY2(told.contains("rejected " + (linking ? inner : path)), qPrintable(told));
            QVERIFY2(linking || told.contains(path + (holder.startsWith("svg") ? " is SVG" : " is ICO")),
                     qPrintable(told));
        }
    }

    // A book's SVG without images of its own is still shown, and one that links a small image
    // shows it: the gate refuses only what it cannot bound.
    void aBooksSvgIsShownWithTheImagesItLinks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        // A page begins as an SVG does; its images are the page's own matter.
        QTest::newRow("page with an image as data")
            << "page.xhtml"
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n<html "
                          "xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p</title></head><body><p>a&#160;b</p>"
                          "<img src=\"data:image/png;base64,")
                   + ImageHeaders::png(QSize(1, 1)).toBase64() + "\"/></body></html>";
        QTest::newRow("shapes") << "page.svg" << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"800\">"
                                              "<rect x=\"20\" y=\"20\" width=\"560\" height=\"760\"/></svg>");
        QTest::newRow("linking a small image") << "page.svg" << ImageHeaders::svg("inner.jpg");
    }
    void aBooksSvgIsShownWithTheImagesItLinks()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        // Written for each row, though just the linking SVG uses it; its size is within the bound,
        // so here the link must not be refused.
        QVERIFY(writeFile(dir.filePath("inner.jpg"), ImageHeaders::jpeg(kWithinTheBound)));
        const QString path = dir.filePath(name);
        QVERIFY(writeFile(path, bytes));
        // The size of an SVG can still be asked although the loaders refuse to decode one.
        if (name.endsWith(".svg"))
            QCOMPARE(ImageUtils::imageSize(path), kWithinTheBound);
        QTemporaryDir reportDir;
        const QString reportPath = reportDir.filePath("report");
        QCOMPARE(FileSizeLimit::run(kNoFileSizeLimit, "decodeAndMeasure", {"shown", path, reportPath}), 0);
        const QStringList report = QString::fromUtf8(readAll(reportPath)).split('\n');
        QCOMPARE(report.value(0), QString("decoded"));
        // Covers the linked image as well as the document, since the view reports any path it
        // refuses with this word.
        QVERIFY2(!report.mid(2).join('\n').contains("rejected"), qPrintable(report.mid(2).join('\n')));
    }

    // An image a document carries as a data URL passes the bounds an image file passes, however
    // the URL is written; what no decoder reads, and what is no image, pass.
    void anImageCarriedInlineIsBoundByItsHeader_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("refusal"); // empty when allowed
        const QString path("page.xhtml");
        // One payload serves most rows, so those rows differ just in how the URL is written around
        // it and must lead to the same refusal.
        const QByteArray jpeg = ImageHeaders::jpeg(kPastTheBound).toBase64();
        const QString past = Vellor::ImageBound::carriedRefusal(path, kPastTheBound);
        QTest::newRow("jpeg past") << "<img src=\"data:image/jpeg;base64," + jpeg + "\"/>" << past;
        // The scheme, type and encoding are in mixed case with spaces between them, and the
        // payload is broken by a newline after its 40th character; the URL still means the same
        // image.
        QTest::newRow("upper case, spaces") << "<img src=\" DATA:Image/JPEG ; Base64 ,\n" + jpeg.left(40) + "\n"
                + jpeg.mid(40) + "\"/>" << past;
        QTest::newRow("no media type") << "url(data:;base64," + jpeg + ")" << past;
        QTest::newRow("percent-encoded") << "url('data:image/png," + ImageHeaders::png(kPastTheBound).toPercentEncoding()
                + "')" << past;
        QTest::newRow("base64 with percent escapes") << "url(data:image/jpeg;base64,"
                + QByteArray(jpeg).replace('+', "%2B").replace('/', "%2F") + ")" << past;
        // The markup's own escapes: 47 is the decimal code of '/' and 2B the hexadecimal one of
        // '+'. The payload is no valid base64 until they are undone.
        QTest::newRow("markup references") << "<img src=\"data:image/jpeg;base64,"
                + QByteArray(jpeg).replace('/', "&#47;").replace('+', "&#x2B;") + "\"/>" << past;
        // The style sheet's own escapes: \2f is '/' by its hexadecimal code, ended by the space
        // after it, and a backslash before '+' stands for the plain sign.
        QTest::newRow("sheet escapes") << "div { background: url(data:image/jpeg;base64,"
                + QByteArray(jpeg).replace('/', "\\2f ").replace('+', "\\+") + ") }" << past;
        // The image is two layers down: the outer URL decodes to a page, and that page has the
        // data URL with the image.
        QTest::newRow("inside a carried page") << "<iframe src=\"data:text/html;base64,"
                + QByteArray("<img src='data:image/jpeg;base64," + jpeg + "'/>").toBase64() + "\"></iframe>" << past;
        QTest::newRow("gif frame past") << "<img src='data:image/gif;base64,"
                + gif(QSize(16, 16), QSize(20000, 14000)).toBase64() + "'/>"
                                        << Vellor::ImageBound::carriedRefusal(path, QSize(20000, 14000));
        QTest::newRow("side past") << "<img src=\"data:image/bmp;base64,"
                + ImageHeaders::bmp(QSize(kLargestSide() + 1, 1)).toBase64() + "\"/>"
                                   << Vellor::ImageBound::carriedRefusal(path, QSize(kLargestSide() + 1, 1));
        QTest::newRow("svg") << QByteArray("<img src=\"data:image/svg+xml,%3Csvg%3E%3C/svg%3E\"/>")
                             << Vellor::ImageBound::carriedHeldRefusal(path, "svg");
        QTest::newRow("ico") << "<img src=\"data:image/x-icon;base64," + ImageHeaders::ico(ImageHeaders::png(QSize(1, 1))).toBase64()
                + "\"/>" << Vellor::ImageBound::carriedHeldRefusal(path, "ico");
        // The first image is small and the text between has "data:" with no URL behind it. Neither
        // may end the search before the second image is reached.
        QTest::newRow("second of two past") << "<img src=\"data:image/png;base64," + ImageHeaders::png(QSize(1, 1)).toBase64()
                + "\"/><p>data: none</p><img src=\"data:image/png;base64," + ImageHeaders::png(kPastTheBound).toBase64() + "\"/>"
                                            << past;
        QTest::newRow("small") << "<img src=\"data:image/png;base64," + ImageHeaders::png(kWithinTheBound).toBase64() + "\"/>"
                               << QString();
        // A page of UTF-16 or UTF-32 carries its images in the text it decodes to.
        const QString widePage = "<html><img src=\"data:image/jpeg;base64," + QString::fromLatin1(jpeg) + "\"/></html>";
        // The numbers are the registered codes of character sets: 1015 is UTF-16, 1014 its
        // little-endian form and 1018 big-endian UTF-32. In these the letters of "data:" are
        // separated by zero bytes, so a search of the raw bytes would find nothing.
        QTest::newRow("utf-16 with a byte order mark")
            << QTextCodec::codecForMib(1015)->fromUnicode(widePage) << past;
        QTest::newRow("utf-16 little-endian without one")
            << QTextCodec::codecForMib(1014)->fromUnicode(widePage) << past;
        QTest::newRow("utf-32 big-endian without one")
            << QTextCodec::codecForMib(1018)->fromUnicode(widePage) << past;
        QTest::newRow("utf-16, small")
            << QTextCodec::codecForMib(1015)->fromUnicode(
                   "<html><img src=\"data:image/png;base64,"
                   + QString::fromLatin1(ImageHeaders::png(kWithinTheBound).toBase64()) + "\"/></html>")
            << QString();
        // The payload decodes to a single byte, which has no image format's signature, so it
        // passes although its type says PNG.
        QTest::newRow("no decoder reads it") << QByteArray("url(data:image/png;base64,AA==)") << QString();
        QTest::newRow("a text") << QByteArray("<a href=\"data:text/plain,%3Csvg%3E\">data: the word</a>") << QString();
        // The JPEG's base64 text stands after the tag with no data URL around it. A linked file is
        // judged when it is asked for, not here.
        QTest::newRow("a link to a file") << "<img src=\"past.jpg\"/>" + jpeg << QString();
    }
    void anImageCarriedInlineIsBoundByItsHeader()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, refusal);
        QString message;
        QCOMPARE(Vellor::ImageBound::allowsCarried(document, "page.xhtml", &message), refusal.isEmpty());
        // Compared on allowed rows too, where the message must stay empty.
        QCOMPARE(message, refusal);
        QVERIFY(refusal.isEmpty() || refusal.contains("page.xhtml"));
    }

    // A page of a book that carries an image past the bound as data is not shown, whether the
    // editor reads it as a page or a view is served it, and its file is kept byte for byte; one
    // that carries a small image is shown.
    void aPageCarryingAnImagePastTheBoundIsNotShown_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("carrier");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("past");
        // Three roads with six carriers make 18 rows. The last in each group carries a small
        // image, to show that the road shows pages when nothing is past the bound.
        for (const char *road : {"page", "manga page", "shown"}) {
            const QString r = QString::fromLatin1(road);
            QTest::newRow(qPrintable(r + " img jpeg")) << r << "img" << QByteArray("image/jpeg") << true;
            QTest::newRow(qPrintable(r + " img png")) << r << "img" << QByteArray("image/png") << true;
            QTest::newRow(qPrintable(r + " style attribute")) << r << "style attribute" << QByteArray("image/jpeg") << true;
            QTest::newRow(qPrintable(r + " style element")) << r << "style element" << QByteArray("image/png") << true;
            QTest::newRow(qPrintable(r + " svg image")) << r << "svg image" << QByteArray("image/jpeg") << true;
            QTest::newRow(qPrintable(r + " small img")) << r << "img" << QByteArray("image/jpeg") << false;
        }
    }
    void aPageCarryingAnImagePastTheBoundIsNotShown()
    {
        QFETCH(QString, road);
        QFETCH(QString, carrier);
        QFETCH(QByteArray, type);
        QFETCH(bool, past);
        const QSize size = past ? kPastTheBound : kWithinTheBound;
        const QByteArray image = type == "image/jpeg" ? ImageHeaders::jpeg(size) : ImageHeaders::png(size);
        QVERIFY(!image.isEmpty());
        const QByteArray bytes = pageCarrying(carrier, type, image);
        QTemporaryDir dir;
        // The book is written for the "shown" road too, which then loads just the page file out of
        // it; the other roads start from the package.
        const QString opf = writeComicBook(dir.path(), bytes, road == "manga page");
        QVERIFY(!opf.isEmpty());
        const QString pagePath = QDir(dir.path()).filePath("html/p1.xhtml");
        QTemporaryDir reportDir;
        const QString reportPath = reportDir.filePath("report");

        QCOMPARE(FileSizeLimit::run(kNoFileSizeLimit, "decodeAndMeasure", {road, road == "shown" ? pagePath : opf, reportPath}), 0);
        const QStringList report = QString::fromUtf8(readAll(reportPath)).split('\n');
        const qint64 rise = report.value(1).toLongLong();
        const QString told = report.mid(2).join('\n');
        qInfo("%s: %s, the peak memory rose by %lld MiB", QTest::currentDataTag(), qPrintable(report.value(0)), rise >> 20);
        // The file may differ after saving, so the test asks for the image's payload in it and not
        // for equal bytes.
        if (!past) {
            // Shown and saved as any page: the book's sheets are linked, the image kept.
            QVERIFY(readAll(pagePath).contains(image.toBase64()));
            QCOMPARE(report.value(0), QString("decoded"));
            QVERIFY2(!told.contains("rejected") && !told.contains("carries inline") && !told.contains("not saved"),
                     qPrintable(told));
            return;
        }
        QVERIFY2(rise <= kRefusedDecodeMemory, qPrintable(QStringLiteral("the peak memory rose by %1 MiB").arg(rise >> 20)));
        QCOMPARE(report.value(0), QString("not decoded"));
        // On the two page roads the step has also called save() on the book, so this shows that
        // saving left the refused page alone.
        QCOMPARE(readAll(pagePath), bytes);
        // The editor's roads give the refusal through the console messages of book and page. A
        // served page has no such channel, so there the refused path and the log's warning are
        // looked for.
        if (road != "shown")
            QVERIFY2(told.contains(Vellor::ImageBound::carriedRefusal(pagePath, kPastTheBound)), qPrintable(told));
        else
            QVERIFY2(told.contains("rejected " + pagePath) && told.contains(pagePath + " carries inline"), qPrintable(told));
    }

    // An edit of a page that carries an image past the bound is not saved over it.
    void anEditOfAPageCarryingAnImagePastTheBoundIsNotSaved()
    {
        QTemporaryDir dir;
        const QByteArray bytes = pageCarrying("img", "image/jpeg", ImageHeaders::jpeg(kPastTheBound));
        const QString opf = writeComicBook(dir.path(), bytes);
        QVERIFY(!opf.isEmpty());
        const QString pagePath = QDir(dir.path()).filePath("html/p1.xhtml");
        std::unique_ptr<Vellor::FixedLayoutBook> book = openBook(opf);
        QVERIFY(book);
        Vellor::Page *page = book->page(0);
        QVERIFY(page);
        QSignalSpy console(book.get(), &Vellor::FixedLayoutBook::emitConsoleMessage);
        QSignalSpy pageConsole(page, &Vellor::Page::emitConsoleMessage);
        page->parsePage();
        QVERIFY(book->save());
        QCOMPARE(readAll(pagePath), bytes);
        // The new text carries no image, so what stops the save is the page the file holds and not
        // the text about to be written.
        page->setEditedHTML("<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title></head>"
                            "<body><p>edited</p></body></html>");
        page->setDirty();
        console.clear();
        QVERIFY(!book->save());
        QCOMPARE(readAll(pagePath), bytes);
        QStringList said;
        // The refusal may come from the book or from the page, so the messages of both are put
        // together before the search.
        for (const QSignalSpy *spy : {&console, &pageConsole}) {
            for (const QList<QVariant> &args : *spy)
                said << args.at(0).toString();
        }
        QVERIFY2(said.contains(Vellor::ImageBound::carriedRefusal(pagePath, kPastTheBound)), qPrintable(said.join('\n')));
    }

    // A style sheet a page asks for is not served when it carries an image past the bound.
    void aSheetCarryingAnImagePastTheBoundIsNotServed_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("past the bound") << kPastTheBound;
        QTest::newRow("small") << kWithinTheBound;
    }
    void aSheetCarryingAnImagePastTheBoundIsNotServed()
    {
        QFETCH(QSize, size);
        // Runs in the test's own process, as nothing is measured, so the appender has to be taken
        // off again at the end or later tests would go on writing into it.
        auto capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(capture);
        QTemporaryDir dir;
        const QString path = dir.filePath("page.css");
        // The URL is in quotes here, and the sheet is otherwise valid, so the small row differs
        // from the large one in the image alone.
        const QByteArray bytes = "div { background: url(\"data:image/jpeg;base64," + ImageHeaders::jpeg(size).toBase64() + "\"); }";
        QVERIFY(writeFile(path, bytes));
        Vellor::Utils::LXNetworkAccessManager manager(Vellor::Utils::LXNetworkAccessManager::AnyLocalResource);
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(QUrl::fromLocalFile(path))));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        while (!reply->isFinished() && finished.isEmpty())
            QVERIFY(finished.wait(5000));
        // Four checks turn on this one value: the error, the body and the log differ by it, while
        // the file must be unchanged either way.
        const bool past = size == kPastTheBound;
        QCOMPARE(reply->error() == QNetworkReply::NoError, !past);
        QCOMPARE(reply->readAll(), past ? QByteArray() : bytes);
        QCOMPARE(capture->containsText(path + " carries inline"), past);
        Logger::removeAppender(capture);
        QCOMPARE(readAll(path), bytes);
    }

    // A text file the page asks for is served only up to the bound of a page; kept as it is.
    void aTextFilePastTheBoundIsNotServed()
    {
        auto capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(capture);
        QTemporaryDir dir;
        const QString path = dir.filePath("large.css");
        // 16 << 20 is 16,777,216. With one more star and the four characters of the comment marks
        // the file has 16,777,221 bytes, just past 16 MB. It is a valid sheet without any image,
        // so its length is the sole reason to refuse it.
        const QByteArray bytes = "/*" + QByteArray((16 << 20) + 1, '*') + "*/";
        QVERIFY(writeFile(path, bytes));
        Vellor::Utils::LXNetworkAccessManager manager(Vellor::Utils::LXNetworkAccessManager::AnyLocalResource);
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(QUrl::fromLocalFile(path))));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        while (!reply->isFinished() && finished.isEmpty())
            QVERIFY(finished.wait(5000));
        // An error alone would not do: a reply could fail and still hand over part of the text, so
        // the body must be empty too.
        QVERIFY(reply->error() != QNetworkReply::NoError);
        QVERIFY(reply->readAll().isEmpty());
        QVERIFY(capture->containsText(path + " is larger than 16 MB"));
        Logger::removeAppender(capture);
        QCOMPARE(readAll(path), bytes);
    }
};

// The class has Q_OBJECT inside a .cpp file, so the generated moc source is included after it,
// where the full class is known.
PX_TEST_MAIN_WITH_STEPS(TestImageBound)
#include "tst_imagebound.moc"
