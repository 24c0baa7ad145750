#include "tests/support/CaptureAppender.h"
#include "tests/support/ComicFixture.h"
#include "tests/support/ImageHeaders.h"
#include "tests/support/NameSwap.h"
#include "tests/support/OpenCount.h"
#include "tests/support/TestFiles.h"

#include "book/ComicPage.h"
#include "book/RegionDetectionThread.h"
#include "platform/Logger.h"
#include "platform/image/ImageBound.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

using Vellor::ComicPage;
using Vellor::RegionDetectionThread;
using namespace Vellor::Log;

namespace {

const QString kLogger = QStringLiteral("FixedLayoutBook.ComicBook.ComicPage");

bool runDetection(ComicPage *page)
{
    RegionDetectionThread thread(page);
    thread.start();
    thread.wait();
    return thread.succeeded();
}

} // namespace

class TestComicDetection : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<QTemporaryDir> temp;
    std::unique_ptr<ComicFixtureBook> book;
    std::shared_ptr<CaptureAppender> capture;
    QByteArray savedTmp;

    // A new page whose scaled copy shows image; the job is left pending on purpose.
    ComicPage *newPage(const QString &name, const QImage &image)
    {
        const QString source = QDir(dir->filePath("src")).absoluteFilePath(name + ".png");
        QDir().mkpath(dir->filePath("src"));
        image.save(source);
        ComicPage *page = book->insertComicPage(name);
        page->scaleImage(source, QString(), QRect());
        return page;
    }

    // A page of a grid image of size, saved, then read from its file as the open reads it;
    // image gets its image's path. Null when it was not saved.
    ComicPage *savedAndReadAgain(const QSize &size, QString *image)
    {
        ComicPage *made = newPage("Page-1", ComicImages::page(size, ComicImages::grid(size)));
        made->completeScaling();
        if (!made->save())
            return nullptr;
        const QString file = made->getFilePath();
        *image = made->getImagePath();
        book->forget(made);
        delete made;
        auto *page = static_cast<ComicPage *>(book->addPage(file, "Page-1"));
        return page && page->getImagePath() == *image ? page : nullptr;
    }

    QStringList tempEntries() const
    {
        return QDir(temp->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
    }

private slots:

    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        // A temporary folder of the test's own, so that what a run leaves there is seen.
        temp = std::make_unique<QTemporaryDir>();
        savedTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", temp->path().toLocal8Bit());
        book = std::make_unique<ComicFixtureBook>(dir->filePath("book"), QSize(600, 900));
        capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(capture);
    }
    void cleanup()
    {
        Logger::removeAppender(capture);
        book.reset();
        qputenv("TMPDIR", savedTmp);
        temp.reset();
        dir.reset();
    }

    void percentConversion()
    {
        RegionDetection::DetectedRegion r;
        r.x = 60;
        r.y = 90;
        r.width = 300;
        r.height = 400;
        const auto regions = ComicPage::toPercentRegions({r}, 600, 900);
        QCOMPARE(regions.size(), size_t(1));
        QCOMPARE(regions[0].x(), 10.0);
        QCOMPARE(regions[0].y(), 10.0);
        QCOMPARE(regions[0].width(), 50.0);
        QCOMPARE(QString::number(regions[0].height()), QStringLiteral("44.4444"));
        QCOMPARE(ComicPage::elapsedSeconds(1234), QStringLiteral("1.2"));
        QCOMPARE(ComicPage::elapsedSeconds(56), QStringLiteral("0.056"));
    }

    void detectsPanelsInReadingOrder()
    {
        const QSize size(600, 900);
        const QList<QRect> panels = ComicImages::grid(size);
        ComicPage *page = newPage("Page-1", ComicImages::page(size, panels));

        QVERIFY(runDetection(page));
        // Scaling was finished first: the run used the final image size.
        QCOMPARE(page->getImageSize(), size);
        const auto &regions = page->getRegions();
        QCOMPARE(regions.size(), size_t(4));
        for (int i = 0; i < 4; ++i) {
            const QRectF expected(panels[i].x() * 100.0 / size.width(), panels[i].y() * 100.0 / size.height(),
                                  panels[i].width() * 100.0 / size.width(), panels[i].height() * 100.0 / size.height());
            const QRectF got = regions[i].toRectF();
            // The detector trims a few pixels off the left and top edges.
            QVERIFY2(qAbs(got.x() - expected.x()) < 2 && qAbs(got.y() - expected.y()) < 2
                         && qAbs(got.right() - expected.right()) < 2 && qAbs(got.bottom() - expected.bottom()) < 2,
                     qPrintable(QString("panel %1: %2,%3 %4x%5").arg(i).arg(got.x()).arg(got.y())
                                    .arg(got.width()).arg(got.height())));
        }
        QVERIFY(capture->containsText("Beginning Region Detection " + page->getImagePath()));
        QVERIFY(capture->containsText("<font style=\"color:green\"> Found Regions in " + page->getImagePath() + " <b> ("));

        // The next load generates the page from the new panels.
        std::unique_ptr<QString> html(page->getDesignViewHTML());
        QCOMPARE(html->count("class=\"app-orvn-magnify\""), 4);
        // The private copy is gone and no fixed-name file was used.
        QCOMPARE(tempEntries(), QStringList());

        // The order is set once per run: a list changed afterwards is not sorted again.
        std::vector<PanelRegion> reversed(regions.rbegin(), regions.rend());
        page->setRegions(reversed);
        page->sortRegions();
        QVERIFY(page->getRegions() == reversed);
    }

    void plantedLinkIsNotFollowed()
    {
        // The old fixed name, planted as a link to a file the user cares about.
        const QString victim = dir->filePath("victim.txt");
        QFile v(victim);
        QVERIFY(v.open(QIODevice::WriteOnly));
        v.write("keep me");
        v.close();
        QVERIFY(QFile::link(victim, QDir(temp->path()).filePath("px2-tempFile")));

        ComicPage *page = newPage("Page-1", ComicImages::page(QSize(600, 900), ComicImages::grid(QSize(600, 900))));
        QVERIFY(runDetection(page));
        QCOMPARE(page->getRegions().size(), size_t(4));
        QVERIFY(v.open(QIODevice::ReadOnly));
        QCOMPARE(v.readAll(), QByteArray("keep me"));
        QCOMPARE(tempEntries(), QStringList{"px2-tempFile"});
    }

    void copyFailureUsesThePageImage()
    {
        // A temporary folder that is a file: no copy can be made there.
        const QString notAFolder = dir->filePath("tmpfile");
        QFile f(notAFolder);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        qputenv("TMPDIR", notAFolder.toLocal8Bit());

        ComicPage *page = newPage("Page-1", ComicImages::page(QSize(600, 900), ComicImages::grid(QSize(600, 900))));
        QVERIFY(runDetection(page));
        QCOMPARE(page->getRegions().size(), size_t(4));
        QVERIFY(QFile::exists(page->getImagePath()));
        QVERIFY(capture->containsText("Failed to copy " + page->getImagePath()));
        QVERIFY(capture->containsText("Using original file name."));
    }

    // A run reads the page image once, with its private copy or without one: the detector, the
    // copy and the size come from those bytes, never from the name looked up again.
    void aRunReadsThePageImageOnce_data()
    {
        QTest::addColumn<bool>("copyFails");
        QTest::newRow("with the private copy") << false;
        QTest::newRow("without a copy") << true;
    }
    void aRunReadsThePageImageOnce()
    {
        QFETCH(bool, copyFails);
        if (copyFails) {
            const QString notAFolder = dir->filePath("tmpfile");
            writeBytes(notAFolder, QByteArray());
            qputenv("TMPDIR", notAFolder.toLocal8Bit());
        }
        const QSize size(600, 900);
        ComicPage *page = newPage("Page-1", ComicImages::page(size, ComicImages::grid(size)));
        page->completeScaling();
        QCOMPARE(page->getImageSize(), size);
        OpenCount image(page->getImagePath());
        QVERIFY(image.watching());
        QVERIFY(runDetection(page));
        QCOMPARE(image.opens(), 1);
        QCOMPARE(page->getRegions().size(), size_t(4));
        QCOMPARE(capture->containsText("Failed to copy " + page->getImagePath()), copyFails);
        QCOMPARE(capture->containsText("copied " + page->getImagePath() + " to "), !copyFails);
        QCOMPARE(tempEntries(), QStringList());
    }

    // A page image whose name already leads to no image file of the bound (a pipe, a folder, a
    // link to a text, a file past the bound, another file) fails its run at once, the console
    // naming the image, with the private copy or without one.
    void aPageImageThatIsNoImageFileFailsItsRunAtOnce_data()
    {
        QTest::addColumn<QString>("swap");
        QTest::addColumn<bool>("copyFails");
        for (const QString &swap : NameSwap::kinds()) {
            QTest::newRow(qPrintable(swap)) << swap << false;
            QTest::newRow(qPrintable(swap + QStringLiteral(", without a copy"))) << swap << true;
        }
    }
    void aPageImageThatIsNoImageFileFailsItsRunAtOnce()
    {
        QFETCH(QString, swap);
        QFETCH(bool, copyFails);
        if (copyFails) {
            const QString notAFolder = dir->filePath("tmpfile");
            writeBytes(notAFolder, QByteArray());
            qputenv("TMPDIR", notAFolder.toLocal8Bit());
        }
        const QSize size(600, 900);
        ComicPage *page = newPage("Page-1", ComicImages::page(size, ComicImages::grid(size)));
        page->completeScaling();
        QCOMPARE(page->getImageSize(), size);
        const std::vector<PanelRegion> kept{PanelRegion(1, 2, 3, 4)};
        page->setRegions(kept);
        QVERIFY(NameSwap::swap(page->getImagePath(), swap, dir->filePath("elsewhere.txt"),
                               Vellor::ImageBound::kLargestImageFile));

        QVERIFY(!runDetection(page));
        QVERIFY(page->getRegions() == kept);
        QTRY_VERIFY(!book->consoleLines.isEmpty());
        QVERIFY2(book->consoleLines.last().contains(page->getImagePath()), qPrintable(book->consoleLines.last()));
        QVERIFY(capture->contains(kLogger, Level::Error, "Panel detection could not read the image " + page->getImagePath()));
        QCOMPARE(tempEntries(), QStringList());
    }

    void noPanelsEmptiesTheList()
    {
        ComicPage *page = newPage("Page-1", ComicImages::page(QSize(600, 900), {}));
        page->setRegions({PanelRegion(1, 2, 3, 4)});
        QVERIFY(runDetection(page));
        QVERIFY(page->getRegions().empty());
        std::unique_ptr<QString> html(page->getDesignViewHTML());
        QCOMPARE(html->count("app-orvn-magnify\""), 0);
    }

    void runReplacesKeptHtmlAndPageFileOnce()
    {
        const QSize size(600, 900);
        ComicPage *page = newPage("Page-1", ComicImages::page(size, ComicImages::grid(size)));
        // A kept edited HTML and a page file, both without panels.
        std::unique_ptr<QString> before(page->getDesignViewHTML());
        QCOMPARE(before->count("class=\"app-orvn-magnify\""), 0);
        QVERIFY(page->save());
        QVERIFY(QFileInfo::exists(page->getFilePath()));

        QVERIFY(runDetection(page));
        capture->clear();
        std::unique_ptr<QString> after(page->getDesignViewHTML());
        QCOMPARE(after->count("class=\"app-orvn-magnify\""), 4);
        QVERIFY(capture->contains(kLogger, Level::Info, "Generating HTML for comic page for loading HTML"));

        // The flag is spent: the next load takes the kept HTML, which now holds the panels.
        capture->clear();
        std::unique_ptr<QString> again(page->getDesignViewHTML());
        QVERIFY(capture->contains(kLogger, Level::Info, "Loading HTML already edited HTML"));
        QVERIFY(!capture->contains(kLogger, Level::Info, "Generating HTML for comic page for loading HTML"));
        QCOMPARE(again->count("class=\"app-orvn-magnify\""), 4);
    }

    void unreadableImageIsAFailedRun()
    {
        ComicPage *page = newPage("Page-1", ComicImages::page(QSize(600, 900), ComicImages::grid(QSize(600, 900))));
        page->completeScaling();
        QCOMPARE(page->getImageSize(), QSize(600, 900));
        // The copy is damaged after the page learnt its size.
        QFile image(page->getImagePath());
        QVERIFY(image.open(QIODevice::WriteOnly | QIODevice::Truncate));
        image.write("damaged");
        image.close();
        const std::vector<PanelRegion> kept{PanelRegion(1, 2, 3, 4)};
        page->setRegions(kept);

        QVERIFY(!runDetection(page));
        QVERIFY(page->getRegions() == kept);
        QTRY_VERIFY(!book->consoleLines.isEmpty());
        QVERIFY(book->consoleLines.last().contains(page->getImagePath()));
        QVERIFY(capture->contains(kLogger, Level::Error, "Panel detection could not read the image " + page->getImagePath()));
        QCOMPARE(tempEntries(), QStringList());
    }

    // Detect Panels of one page and of all pages run a thread per page, as here: a page image
    // the detector's loader would throw on fails its run alone, and the editor goes on.
    void aPageImagePastABoundFailsItsRunAloneAndIsKept_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("told"); // what the console says, beside the path
        QTest::addColumn<bool>("allPages");
        const int side = Vellor::ImageBound::kLargestImageSide;
        const struct
        {
            const char *name;
            QByteArray bytes;
            QString told;
        } images[] = {
            {"bmp of 1 x 2^20 + 1", ImageHeaders::bmp(QSize(1, side + 1)), QString("1 x %1 pixels").arg(side + 1)},
            {"bmp of 2^20 + 1 x 1", ImageHeaders::bmp(QSize(side + 1, 1)), QString("%1 x 1 pixels").arg(side + 1)},
            {"bmp at the side bound", ImageHeaders::bmp(QSize(1, side)), QString("cannot be read")},
            {"png of 13400 x 20100", ImageHeaders::png(QSize(13400, 20100)), QString("13400 x 20100 pixels")},
            {"svg carrying a png past the bound", ImageHeaders::svg("data:image/png;base64," + ImageHeaders::png(QSize(13400, 20100)).toBase64()), QString("of a kind (SVG)")},
            {"icon holding a png past the bound", ImageHeaders::ico(ImageHeaders::png(QSize(16384, 16385))), QString("of a kind (ICO)")},
        };
        for (const auto &image : images) {
            QTest::newRow(qPrintable(QString("%1, one page").arg(image.name))) << image.bytes << image.told << false;
            QTest::newRow(qPrintable(QString("%1, all pages").arg(image.name))) << image.bytes << image.told << true;
        }
    }
    void aPageImagePastABoundFailsItsRunAloneAndIsKept()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, told);
        QFETCH(bool, allPages);
        const QSize size(600, 900);
        QList<ComicPage *> pages;
        for (int i = 0; i < 3; ++i)
            pages << newPage(QString("Page-%1").arg(i + 1), ComicImages::page(size, ComicImages::grid(size)));
        for (ComicPage *page : pages)
            page->completeScaling();
        // The middle page's image is replaced on disk after the page learnt its size.
        ComicPage *refused = pages[1];
        writeBytes(refused->getImagePath(), bytes);
        const std::vector<PanelRegion> kept{PanelRegion(1, 2, 3, 4)};
        refused->setRegions(kept);

        const QList<ComicPage *> run = allPages ? pages : QList<ComicPage *>{refused};
        for (ComicPage *page : run)
            QCOMPARE(runDetection(page), page != refused);
        QVERIFY(refused->getRegions() == kept);
        QCOMPARE(bytesOf(refused->getImagePath()), bytes);
        QTRY_VERIFY(!book->consoleLines.isEmpty());
        QVERIFY2(book->consoleLines.last().contains(refused->getImagePath()) && book->consoleLines.last().contains(told),
                 qPrintable(book->consoleLines.last()));
        if (allPages) {
            QCOMPARE(pages[0]->getRegions().size(), size_t(4));
            QCOMPARE(pages[2]->getRegions().size(), size_t(4));
        }
        QCOMPARE(tempEntries(), QStringList());
    }

    // A page read from its file learns its image's size when detection first wants it; an image
    // that could not be read then is read again by the next run, once it can be.
    void anImageUnreadableAtTheFirstRunIsReadByTheNext_data()
    {
        QTest::addColumn<QString>("unreadable");
        QTest::newRow("missing") << "missing";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a pipe") << "fifo";
        QTest::newRow("damaged bytes") << "damaged";
    }
    void anImageUnreadableAtTheFirstRunIsReadByTheNext()
    {
        QFETCH(QString, unreadable);
        const QSize size(600, 900);
        QString image;
        ComicPage *page = savedAndReadAgain(size, &image);
        QVERIFY(page);
        const QByteArray imageBytes = bytesOf(image);
        QVERIFY(!imageBytes.isEmpty());

        QVERIFY(QFile::remove(image));
        if (unreadable == "folder")
            QVERIFY(QDir().mkdir(image));
        else if (unreadable == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(image).constData(), 0600), 0);
        else if (unreadable == "damaged")
            writeBytes(image, "damaged");
        QVERIFY(!runDetection(page));
        QVERIFY(page->getRegions().empty());
        QTRY_VERIFY(!book->consoleLines.isEmpty());
        QVERIFY2(book->consoleLines.last().contains("cannot be read " + image), qPrintable(book->consoleLines.last()));

        // The image is back: the run reads it, and places the panels by its size.
        if (unreadable == "folder")
            QVERIFY(QDir().rmdir(image));
        else if (unreadable != "missing")
            QVERIFY(QFile::remove(image));
        writeBytes(image, imageBytes);
        book->consoleLines.clear();
        QVERIFY(runDetection(page));
        QCOMPARE(page->getImageSize(), size);
        QCOMPARE(page->getRegions().size(), size_t(4));
        const QRect first = ComicImages::grid(size).first();
        const QRectF got = page->getRegions().front().toRectF();
        QVERIFY2(qAbs(got.right() - (first.x() + first.width()) * 100.0 / size.width()) < 2
                     && qAbs(got.bottom() - (first.y() + first.height()) * 100.0 / size.height()) < 2,
                 qPrintable(QString("%1,%2 %3x%4").arg(got.x()).arg(got.y()).arg(got.width()).arg(got.height())));
        QCOMPARE(bytesOf(image), imageBytes);
        QCOMPARE(tempEntries(), QStringList());
    }

    // The image is replaced by one of another size after a run measured it: the next run places
    // the panels by the size of the image it detects them in.
    void anImageReplacedAfterARunIsMeasuredAgain()
    {
        const QSize size(600, 900);
        QString image;
        ComicPage *page = savedAndReadAgain(size, &image);
        QVERIFY(page);
        QVERIFY(runDetection(page));
        QCOMPARE(page->getImageSize(), size);
        const std::vector<PanelRegion> first = page->getRegions();
        QCOMPARE(first.size(), size_t(4));

        const QSize larger(900, 1350);
        QVERIFY(ComicImages::page(larger, ComicImages::grid(larger)).save(image, "PNG"));
        QVERIFY(runDetection(page));
        QCOMPARE(page->getImageSize(), larger);
        const std::vector<PanelRegion> second = page->getRegions();
        QCOMPARE(second.size(), size_t(4));
        for (size_t i = 0; i < 4; ++i) {
            const QRectF a = first[i].toRectF();
            const QRectF b = second[i].toRectF();
            QVERIFY2(qAbs(a.right() - b.right()) < 2 && qAbs(a.bottom() - b.bottom()) < 2 && b.right() <= 100
                         && b.bottom() <= 100,
                     qPrintable(QString("panel %1: %2,%3 %4x%5").arg(i).arg(b.x()).arg(b.y()).arg(b.width())
                                    .arg(b.height())));
        }
    }

    void missingImageSizeStopsEarly()
    {
        ComicPage *page = book->insertComicPage("Page-1");
        page->setRegions({PanelRegion(1, 2, 3, 4)});
        QVERIFY(!runDetection(page));
        QCOMPARE(page->getRegions().size(), size_t(1));
        QVERIFY(capture->contains(kLogger, Level::Error, "Scaling failed to return scaled size for pane detection"));
    }

    void runsOnDifferentPagesMayOverlap()
    {
        const QSize size(600, 900);
        QList<ComicPage *> pages;
        for (int i = 0; i < 4; ++i)
            pages << newPage(QString("Page-%1").arg(i + 1), ComicImages::page(size, ComicImages::grid(size)));
        for (ComicPage *page : pages)
            page->completeScaling();
        std::vector<std::unique_ptr<RegionDetectionThread>> threads;
        for (ComicPage *page : pages) {
            threads.push_back(std::make_unique<RegionDetectionThread>(page));
            threads.back()->start();
        }
        for (auto &t : threads) {
            t->wait();
            QVERIFY(t->succeeded());
        }
        for (ComicPage *page : pages)
            QCOMPARE(page->getRegions().size(), size_t(4));
        QCOMPARE(tempEntries(), QStringList());
    }

    void parametersRoundTrip()
    {
        ComicPage *page = book->insertComicPage("Page-1");
        Vellor::Comic::PaneDetectionParams params;
        params.leftMargin = 3;
        params.rightMargin = 4;
        params.topMargin = 5;
        params.bottomMargin = 6;
        params.backgroundColor = QColor(10, 20, 30);
        params.overrideBookSetting = true;
        page->setPaneDetectionParams(params);
        const auto got = page->getPaneDetectionParams();
        QCOMPARE(got.leftMargin, 3);
        QCOMPARE(got.rightMargin, 4);
        QCOMPARE(got.topMargin, 5);
        QCOMPARE(got.bottomMargin, 6);
        QCOMPARE(got.backgroundColor, QColor(10, 20, 30));
        QVERIFY(got.overrideBookSetting);
    }

    void marginsAndBackgroundReachTheDetector()
    {
        // Dark page background: with the default white nothing is found, with black it is.
        const QSize size(600, 900);
        ComicPage *page = newPage("Page-1", ComicImages::page(size, ComicImages::grid(size), Qt::black));
        Vellor::Comic::PaneDetectionParams params;
        params.backgroundColor = Qt::black;
        page->setPaneDetectionParams(params);
        QVERIFY(runDetection(page));
        QCOMPARE(page->getRegions().size(), size_t(4));
    }
};

QTEST_MAIN(TestComicDetection)
#include "tst_comicdetection.moc"
