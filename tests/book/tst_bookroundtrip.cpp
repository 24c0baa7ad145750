// A comic and a manga book made from nothing, saved, and opened again through the factory
// on a worker thread the way the shell does it.

#include "book/BookFactory.h"
#include "book/BookUtils.h"
#include "book/ComicBook.h"
#include "book/ComicPage.h"
#include "book/MangaBook.h"
#include "book/MangaPage.h"
#include "book/OPFDocument.h"
#include "book/QFileUtils.h"
#include "book/RegionDetectionThread.h"
#include "platform/Logger.h"
#include "tests/support/CaptureAppender.h"
#include "tests/support/PackageFixture.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QWebElement>
#include <QXmlStreamReader>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>

#include <memory>

using namespace Vellor;

namespace {

// checkFont expects this file's base name again as the copied file, the manifest id and the font
// family, so another font here means other expectations there.
const QString kFont = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

// A scanned page: white paper with four framed panels in two rows, or one wide panel.
QString writePageImage(const QString &path, int variant)
{
    QImage image(900, 1300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 8));
    painter.setBrush(QColor(200, 210, 220));
    // Even variants get four frames in a two by two grid, odd ones two wide frames, one above the
    // other. comicBook relies on this when it expects 4 regions on pages 0 and 2 and 2 regions on
    // pages 1 and 3.
    if (variant % 2 == 0) {
        painter.drawRect(40, 40, 380, 580);
        painter.drawRect(480, 40, 380, 580);
        painter.drawRect(40, 680, 380, 580);
        painter.drawRect(480, 680, 380, 580);
    } else {
        painter.drawRect(40, 40, 820, 500);
        painter.drawRect(40, 600, 820, 660);
    }
    painter.setPen(QPen(QColor(30, 30, 90), 3));
    // The number falls inside the first frame in both layouts, so it adds no panel of its own, yet
    // makes scans with the same layout differ.
    painter.drawText(QRect(100, 100, 300, 60), QString::number(variant));
    painter.end();
    // QImage::save does not create folders, and the scans folder does not exist before the first
    // page is drawn.
    QDir().mkpath(QFileInfo(path).absolutePath());
    image.save(path, "PNG");
    return path;
}

// Plain values copied out of a page, so that they outlive the book they came from. displaySize is
// filled only for manga pages; for a comic page it stays the invalid default QSize, which compares
// equal on both sides.
struct PageRecord
{
    QString file;
    QString name;
    int flags = 0;
    QString image;
    QSize displaySize;
    QStringList panelStyles;
};

// The style of every panel container, in panel order, as a browser reads the page.
QStringList panelStyles(const QString &html)
{
    QWebPage page;
    // Scripts are off so that the attributes read below are those in the markup and not something
    // a script changed.
    page.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    page.mainFrame()->setHtml(html);
    QStringList styles;
    // Panels are numbered from 1 without gaps, and the first missing number ends the loop. With
    // reg-1 and reg-2 present and reg-3 absent, the list holds two styles.
    for (int n = 1;; ++n) {
        const QWebElement e = page.mainFrame()->documentElement().findFirst(QStringLiteral("div#reg-%1").arg(n));
        if (e.isNull())
            break;
        styles << e.attribute(QStringLiteral("style"));
    }
    return styles;
}

// Reads one percentage out of an inline style: from "left: 4.5%; top: 3%" the name "top" gives 3.
// A property that is missing, negative or not in percent gives -1, which no real box value can
// equal.
double styleValue(const QString &style, const QString &name)
{
    // The name has to stand at the start or right after a semicolon, so asking for "width" does
    // not pick up "border-width" or "max-width".
    const QRegularExpression re(QStringLiteral("(?:^|;)\\s*%1:\\s*([0-9.]+)%").arg(name));
    const QRegularExpressionMatch m = re.match(style);
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

// Used on both sides of the round trip: on the first book's pages after saving and on the reopened
// pages in compareBooks, so both are read in the same way.
PageRecord record(Page *page)
{
    PageRecord r;
    r.file = page->getFilePath();
    r.name = page->getPageName();
    r.flags = page->pageFlags();
    r.image = page->getImagePath();
    // The caller owns the returned string, so it is held in a unique_ptr and freed on return.
    std::unique_ptr<QString> html(page->getEditedHTML());
    r.panelStyles = panelStyles(*html);
    if (auto *manga = qobject_cast<MangaPage *>(page))
        r.displaySize = manga->getDisplaySize();
    return r;
}

// Opens the package on a worker thread and hands the book to this thread, as the shell does.
std::unique_ptr<FixedLayoutBook> openOnWorker(const QString &opfPath, QStringList *console, bool *madeOnWorker)
{
    BookFactory *factory = BookFactory::instance();
    QThread *uiThread = QThread::currentThread();
    FixedLayoutBook *opened = nullptr;
    QThread *openedOn = nullptr;
    // With the factory as context object the lambda runs on the factory's thread, which
    // initTestCase has checked to be this one. A message emitted by the worker is therefore
    // queued, and the list is touched by one thread only.
    auto connection = QObject::connect(factory, &BookFactory::emitConsoleMessage, factory,
                                       [console](const QString &text) { *console << text; });
    std::unique_ptr<QThread> worker(QThread::create([&] {
        opened = factory->openBook(opfPath);
        if (opened) {
            // The thread has to be noted before moveToThread changes it. The caller learns from it
            // whether the book was really made on the worker.
            openedOn = opened->thread();
            // Qt lets an object be pushed to another thread only from the thread it lives on, so
            // the worker hands the book over itself before it ends.
            opened->moveToThread(uiThread);
        }
    }));
    worker->start();
    // Once the worker has finished, the variables it wrote through references can be read here
    // without a lock.
    worker->wait();
    // The console texts come across queued.
    QCoreApplication::processEvents();
    // The factory outlives this call while the lambda holds a pointer to the caller's list, so the
    // connection must not stay behind.
    QObject::disconnect(connection);
    *madeOnWorker = opened && openedOn == worker.get();
    // Ownership passes to the caller. If the book could not be opened, the result is null and
    // madeOnWorker is false.
    return std::unique_ptr<FixedLayoutBook>(opened);
}

void waitForScaling(FixedLayoutBook *book)
{
    // The QTRY macros keep the event loop running while they wait, so queued results of the
    // scaling can arrive. Each page gets up to 30 seconds, and only then is the book as a whole
    // expected to allow saving.
    for (int i = 0; i < book->pageCount(); ++i)
        QTRY_VERIFY_WITH_TIMEOUT(!book->page(i)->isScaling(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(book->isSaveEnabled(), 30000);
}

// The WARN and ERROR records logged while it lives: making, saving and opening a sound book
// again is no problem worth a warning.
class ProblemLog
{
public:
    // The member initializer runs before this body, so the capture exists by the time it is
    // registered. The destructor hands the logger the same pointer, which takes it out even when a
    // failed check leaves the test early.
    ProblemLog() { Log::Logger::addAppender(m_capture); }
    ~ProblemLog() { Log::Logger::removeAppender(m_capture); }
    QStringList lines() const
    {
        QStringList lines;
        for (const Log::CaptureAppender::Record &r : m_capture->records()) {
            // The comparison relies on the levels rising with severity, so that Warn and whatever
            // is above it are kept.
            if (r.level >= Log::Level::Warn)
                lines << r.line;
        }
        return lines;
    }

private:
    std::shared_ptr<Log::CaptureAppender> m_capture = std::make_shared<Log::CaptureAppender>();
};

// Each page knows the size of the image it shows.
void checkImageSizes(FixedLayoutBook *book)
{
    for (int i = 0; i < book->pageCount(); ++i) {
        Page *page = book->page(i);
        page->parsePage();
        // The size is asked of the file itself, independently of the page. A file that is missing
        // or is no image gives an invalid size, which the next check stops before it could be
        // compared with another empty one.
        const QSize onDisk = QImageReader(page->getImagePath()).size();
        QVERIFY2(!onDisk.isEmpty(), qPrintable(page->getImagePath()));
        if (auto *comic = qobject_cast<ComicPage *>(page))
            QCOMPARE(comic->getImageSize(), onDisk);
        else
            QCOMPARE(qobject_cast<MangaPage *>(page)->getImageSize(), onDisk);
    }
}

// Reads the package from disk into a document of its own, so the result shows what was saved and
// not what an open book holds in memory.
QStringList spineHrefs(const QString &opfPath)
{
    OPFDocument opf(opfPath);
    opf.initOrLoad();
    QStringList hrefs;
    for (int i = 0; i < opf.spineItemCount(); ++i)
        hrefs << opf.spineItemHref(i);
    return hrefs;
}

} // namespace

// Both tests take the same path: build a book in an inner scope, save it, record its pages, let it
// go, open the package on a worker and compare. Since the first book is gone by then, what the
// second one knows has to come from the files.
class TestBookRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void comicBook();
    void mangaBook();

private:
    // Checks what both kinds keep: pages, order, names, flags, metadata and the font.
    void compareBooks(FixedLayoutBook *reopened, const QList<PageRecord> &pages, const BookMetadata &metadata);
    void checkFont(FixedLayoutBook *book);
};

// QtTest runs this before the other slots and skips them all if it fails, so the tests can take
// the font and the factory's thread for granted.
void TestBookRoundTrip::initTestCase()
{
    QVERIFY2(QFileInfo::exists(kFont), "fonts-dejavu-core is needed");
    // The factory lives on the user-interface thread before any worker asks for it.
    QVERIFY(BookFactory::instance()->thread() == QThread::currentThread());
}

// Follows one font through the places it must appear in: the copied file, the package's manifest
// and the font style sheet. comicBook calls it again after a second save, where the count of one
// rule would show a duplicate.
void TestBookRoundTrip::checkFont(FixedLayoutBook *book)
{
    const QString copied = QDir(book->bookDirectory()).filePath("fonts/DejaVuSans.ttf");
    QCOMPARE(PackageFixture::readFile(copied), PackageFixture::readFile(kFont));
    const QDomElement item = book->opfDocument()->manifestItem("DejaVuSans");
    QVERIFY(!item.isNull());
    QCOMPARE(item.attribute("href"), QStringLiteral("fonts/DejaVuSans.ttf"));
    QCOMPARE(item.attribute("media-type"), QStringLiteral("application/x-font-ttf"));
    const QString css = QFileUtils::readTextFile(book->fontsCssPath());
    QVERIFY(css.startsWith("@charset UTF-8;\n"));
    QCOMPARE(css.count("@font-face"), 1);
    QVERIFY(css.contains("font-family: 'DejaVuSans';\n"));
    // The address is relative to the style sheet's own folder, not to the book's root, hence the
    // step up before fonts.
    QVERIFY(css.contains("src: url('../fonts/DejaVuSans.ttf');\n"));
}

// A failed check in here returns from this function only, so the callers ask currentTestFailed
// before they go on with the reopened book.
void TestBookRoundTrip::compareBooks(FixedLayoutBook *reopened, const QList<PageRecord> &pages,
                                     const BookMetadata &metadata)
{
    QCOMPARE(reopened->thread(), QThread::currentThread());
    // A parent would compete with the caller's unique_ptr for ownership, and Qt refuses to move an
    // object that has a parent to another thread.
    QVERIFY(!reopened->parent());
    QCOMPARE(reopened->pageCount(), pages.size());
    for (int i = 0; i < pages.size(); ++i) {
        // Every page file is read by a strict, namespace-aware XML reader.
        QFile file(reopened->page(i)->getFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        // atEnd also turns true at the first error, so a malformed page ends the loop as well;
        // hasError afterwards tells the two endings apart.
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("html"))
                QCOMPARE(xml.namespaceUri().toString(), QStringLiteral("http://www.w3.org/1999/xhtml"));
        }
        QVERIFY2(!xml.hasError(), qPrintable(file.fileName() + ": " + xml.errorString()));
        Page *page = reopened->page(i);
        QCOMPARE(page->thread(), QThread::currentThread());
        const PageRecord again = record(page);
        QCOMPARE(again.file, pages[i].file);
        QCOMPARE(again.name, pages[i].name);
        QCOMPARE(again.flags, pages[i].flags);
        QCOMPARE(again.image, pages[i].image);
        QCOMPARE(again.displaySize, pages[i].displaySize);
        QCOMPARE(again.panelStyles, pages[i].panelStyles);
    }

    const BookMetadata m = reopened->bookMetadata();
    QCOMPARE(m.title(), metadata.title());
    QCOMPARE(m.author(), metadata.author());
    QCOMPARE(m.publisher(), metadata.publisher());
    QCOMPARE(m.language(), metadata.language());
    QCOMPARE(m.orientation(), metadata.orientation());
    QCOMPARE(m.writingMode(), metadata.writingMode());
    QCOMPARE(m.originalWidth(), metadata.originalWidth());
    QCOMPARE(m.originalHeight(), metadata.originalHeight());
    QCOMPARE(int(m.bookType), int(metadata.bookType));
    checkFont(reopened);
}

void TestBookRoundTrip::comicBook()
{
    ProblemLog problems;
    QTemporaryDir dir;
    const QString folder = dir.filePath("shelf/Harbour Lights");
    // Neither the folder nor the one above it exists yet, so making the book has to create both.
    QVERIFY(!QFileInfo::exists(folder));

    QList<PageRecord> pages;
    BookMetadata metadata;
    QString opfPath;
    QList<std::vector<PanelRegion>> detected;
    {
        // This scope ends the first book before the package is opened again.
        ComicBook book(QStringLiteral("Harbour Lights"), folder);
        opfPath = book.opfPath();
        QCOMPARE(opfPath, QDir(folder).filePath("content.opf"));
        metadata = book.bookMetadata();
        metadata.setAuthor(QStringLiteral("Ines Okafor"));
        metadata.setPublisher(QStringLiteral("Small Press"));
        metadata.setLanguage(QStringLiteral("de"));
        metadata.setOriginalWidth(758);
        metadata.setOriginalHeight(1024);
        metadata.borderColor = QColor(QStringLiteral("#aa3300"));
        metadata.borderWidth = 5;
        book.setBookMetadata(metadata);
        // The sheet is brought up to date after the new border colour and width are in the book.
        // Both are compared again once the book is reopened.
        book.updateStyleSheet();

        const QStringList names{"Cover", "Departure", "Open Sea", "Landfall"};
        for (int i = 0; i < names.size(); ++i) {
            Page *page = book.insertPage(0, i);
            QVERIFY(page);
            page->setPageName(names[i]);
            page->scaleImage(writePageImage(dir.filePath(QStringLiteral("scans/scan-%1.png").arg(i)), i), QString(), QRect());
        }
        // The images were handed over in the loop without waiting, so sizes, regions and saving
        // all have to come after this.
        waitForScaling(&book);
        checkImageSizes(&book);

        // The two middle pages face each other as one spread.
        BookUtils::pairPages(book.page(1), book.page(2), metadata.writingMode(), true);
        QVERIFY(BookUtils::isSpreadPair(book.page(1), book.page(2), metadata.writingMode()));

        for (int i = 0; i < book.pageCount(); ++i) {
            auto *page = qobject_cast<ComicPage *>(book.page(i));
            QVERIFY(page);
            RegionDetectionThread run(page);
            run.start();
            // The thread object is local and must have finished before it is destroyed, as Qt
            // aborts the program when a running QThread is deleted.
            QVERIFY(run.wait(60000));
            QVERIFY(run.succeeded());
            QCOMPARE(int(page->getRegions().size()), i % 2 == 0 ? 4 : 2);
            // Kept outside the scope to be compared with the saved panel styles and the reopened
            // panel counts.
            detected << page->getRegions();
        }

        QVERIFY(book.addFont(kFont));
        book.generateNCX(true);
        book.generateOPF();
        QVERIFY(!book.isModified());
        // Recorded after saving, so the records describe the pages as they went to disk.
        for (int i = 0; i < book.pageCount(); ++i)
            pages << record(book.page(i));
        metadata = book.bookMetadata();
        QVERIFY(QFileInfo::exists(QDir(folder).filePath("misc/lx_book.log")));
    }

    // Every panel's box in the saved page is the detected one.
    for (int i = 0; i < pages.size(); ++i) {
        QCOMPARE(pages[i].panelStyles.size(), int(detected[i].size()));
        for (int n = 0; n < pages[i].panelStyles.size(); ++n) {
            const QString style = pages[i].panelStyles[n];
            // Regions and styles are both in percent, so they compare directly, with half a
            // percentage point left for rounding. A missing property reads as -1 and lies at least
            // 1 away from a box value of zero or more.
            QVERIFY2(qAbs(styleValue(style, "left") - detected[i][n].x()) < 0.5, qPrintable(style));
            QVERIFY2(qAbs(styleValue(style, "top") - detected[i][n].y()) < 0.5, qPrintable(style));
            QVERIFY2(qAbs(styleValue(style, "width") - detected[i][n].width()) < 0.5, qPrintable(style));
            QVERIFY2(qAbs(styleValue(style, "height") - detected[i][n].height()) < 0.5, qPrintable(style));
        }
    }
    QCOMPARE(pages[1].flags, int(PageSpreadLeft));
    QCOMPARE(pages[2].flags, int(PageSpreadRight));

    QStringList console;
    bool madeOnWorker = false;
    std::unique_ptr<FixedLayoutBook> reopened = openOnWorker(opfPath, &console, &madeOnWorker);
    QVERIFY(reopened);
    QVERIFY(madeOnWorker);
    QCOMPARE(console, QStringList());
    auto *comic = qobject_cast<ComicBook *>(reopened.get());
    QVERIFY(comic);
    compareBooks(comic, pages, metadata);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(comic->bookMetadata().borderColor, QColor(QStringLiteral("#aa3300")));
    QCOMPARE(comic->bookMetadata().borderWidth, 5);
    QVERIFY(BookUtils::isSpreadPair(comic->page(1), comic->page(2), metadata.writingMode()));
    for (int i = 0; i < comic->pageCount(); ++i)
        QCOMPARE(qobject_cast<ComicPage *>(comic->page(i))->getPaneCount(), int(detected[i].size()));

    checkImageSizes(comic);

    // Saving the reopened book again keeps one font and the same spine.
    const QStringList spine = spineHrefs(opfPath);
    // The spine was read from disk just before, so the two lists show the package before and after
    // this second save.
    comic->generateOPF();
    QCOMPARE(spineHrefs(opfPath), spine);
    checkFont(comic);
    QVERIFY2(problems.lines().isEmpty(), qPrintable(problems.lines().join(QLatin1Char('\n'))));
}

void TestBookRoundTrip::mangaBook()
{
    ProblemLog problems;
    QTemporaryDir dir;
    const QString folder = dir.filePath("new/Moon Ferry");

    QList<PageRecord> pages;
    BookMetadata metadata;
    QString opfPath;
    {
        MangaBook book(QStringLiteral("Moon Ferry"), folder);
        opfPath = book.opfPath();
        metadata = book.bookMetadata();
        metadata.setAuthor(QStringLiteral("Aki Tanabe"));
        metadata.setLanguage(QStringLiteral("ja"));
        // The direction has to be set before the pages are paired, because pairPages takes it from
        // this metadata to decide which page is the left half.
        metadata.setWritingMode(BookMetadata::HorizontalRl);
        metadata.setOriginalWidth(758);
        metadata.setOriginalHeight(1024);
        book.setBookMetadata(metadata);

        for (int i = 0; i < 3; ++i) {
            Page *page = book.insertPage(2, i);
            QVERIFY(qobject_cast<MangaPage *>(page));
            page->setPageName(QStringLiteral("Chapter %1").arg(i + 1));
            page->scaleImage(writePageImage(dir.filePath(QStringLiteral("scans/m-%1.png").arg(i)), i), QString(), QRect());
        }
        waitForScaling(&book);
        checkImageSizes(&book);

        // Read from right to left: the later page of the spread is its left half.
        BookUtils::pairPages(book.page(1), book.page(2), metadata.writingMode(), true);
        QCOMPARE(book.page(2)->pageFlags(), int(PageSpreadLeft));
        QCOMPARE(book.page(1)->pageFlags(), int(PageSpreadRight));

        QVERIFY(book.addFont(kFont));
        book.generateNCX(true);
        book.generateOPF();
        QVERIFY(!book.isModified());
        for (int i = 0; i < book.pageCount(); ++i) {
            pages << record(book.page(i));
            // A 900 by 1300 scan fitted into 758 by 1024 is limited by its height: 900 * 1024 /
            // 1300 is 708.9, and the fraction is dropped, which gives 708.
            QCOMPARE(pages.last().displaySize, QSize(708, 1024));
            QVERIFY(pages.last().image.startsWith(book.scaledImagesDirectory()));
        }
        metadata = book.bookMetadata();
    }

    QStringList console;
    bool madeOnWorker = false;
    std::unique_ptr<FixedLayoutBook> reopened = openOnWorker(opfPath, &console, &madeOnWorker);
    QVERIFY(reopened);
    QVERIFY(madeOnWorker);
    QCOMPARE(console, QStringList());
    QVERIFY(qobject_cast<MangaBook *>(reopened.get()));
    QCOMPARE(reopened->bookType(), 2);
    compareBooks(reopened.get(), pages, metadata);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(BookUtils::isSpreadPair(reopened->page(1), reopened->page(2), metadata.writingMode()));
    // The same flags read in the other direction put the halves the wrong way round, so the pair
    // holds only for the book's own writing mode.
    QVERIFY(!BookUtils::isSpreadPair(reopened->page(1), reopened->page(2), BookMetadata::HorizontalLr));
    checkImageSizes(reopened.get());
    QVERIFY2(problems.lines().isEmpty(), qPrintable(problems.lines().join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestBookRoundTrip)
#include "tst_bookroundtrip.moc"
