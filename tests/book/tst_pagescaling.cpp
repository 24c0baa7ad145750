/*
 * Checks how a comic page turns a source picture into its own copy in the book's scaled-images
 * folder. scaleImage sets the copy's path during the call, while a job on the global thread pool
 * writes the pixels, so tests wait for the job before they read the copy or its size. While a copy
 * is written the book turns saving and building off, and the tests watch both come back, also
 * after a failed write. Each test gets a fresh temporary folder, book and log capture, and some
 * hold the whole pool to keep jobs queued.
 */
#include "tests/support/CaptureAppender.h"
#include "tests/support/ComicFixture.h"

#include "book/ComicPage.h"
#include "book/PageImageScaler.h"
#include "platform/Logger.h"

#include <QImageReader>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrent>
#include <QtTest>

#include <memory>

using Vellor::ComicPage;
using Vellor::PageImageScaler;
using namespace Vellor::Log;

namespace {

// Gives the path even when the write fails, with only a warning, so a bad fixture shows up later
// as a page that cannot load it. With no format given, QImage picks one from the name's suffix.
QString writeImage(const QString &dir, const QString &name, const QImage &image, const char *format = nullptr)
{
    QDir().mkpath(dir);
    const QString path = QDir(dir).absoluteFilePath(name);
    if (!image.save(path, format))
        qWarning() << "cannot write" << path;
    return path;
}

// Polls with the event loop running, so calls queued to this thread by the job are delivered
// during the wait.
void waitForJob(ComicPage *page)
{
    QTRY_VERIFY_WITH_TIMEOUT(!page->isScaling(), 20000);
}

// Keeps every thread of the global pool busy until released, so that a job stays queued.
class PoolBlocker
{
public:
    PoolBlocker()
    {
        // One holder for each thread the pool may run: with 8 threads, 8 holders start and each
        // then sleeps on the gate.
        const int threads = QThreadPool::globalInstance()->maxThreadCount();
        for (int i = 0; i < threads; ++i)
            futures << QtConcurrent::run(QThreadPool::globalInstance(), [this] {
                started.release();
                gate.acquire();
            });
        // Returns only once every holder is running. A holder still waiting in the queue would
        // leave a thread free to take the page's job.
        started.acquire(threads);
    }
    ~PoolBlocker() { release(); }
    void release()
    {
        // Counts what was already let go, so a second call adds nothing: with 8 holders the first
        // call gives 8 permits, and the destructor's call then gives 8 - 8 = 0.
        gate.release(futures.size() - released);
        released = futures.size();
        // The holders use this object's semaphores through the captured pointer, so they must have
        // ended before the members are destroyed.
        for (auto &f : futures)
            f.waitForFinished();
    }

private:
    QSemaphore started;
    QSemaphore gate;
    QList<QFuture<void>> futures;
    int released = 0;
};

} // namespace

class TestPageScaling : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ComicFixtureBook> book;
    std::shared_ptr<CaptureAppender> capture;

    // Sources go in a folder apart from the book's, so a source and its copy can have the same
    // name without being the same file.
    QString src(const QString &name, const QImage &image, const char *format = nullptr)
    {
        return writeImage(dir->filePath("src"), name, image, format);
    }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        book = std::make_unique<ComicFixtureBook>(dir->filePath("book"), QSize(758, 1024));
        capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(capture);
    }
    // Runs after a failed test too. The book goes before the temporary folder, since its own
    // folder lies inside that one.
    void cleanup()
    {
        Logger::removeAppender(capture);
        book.reset();
        dir.reset();
    }

    void copyNames()
    {
        // A name already taken in the folder gets a number; a TIFF source becomes a JPEG copy.
        writeImage(book->scaledImagesDirectory(), "scan.png", ComicImages::page(QSize(500, 700), {}));
        ComicPage *a = book->insertComicPage("Page-1");
        a->scaleImage(src("scan.png", ComicImages::page(QSize(500, 700), {})), QString(), QRect());
        QCOMPARE(a->getImagePath(), QDir(book->scaledImagesDirectory()).absoluteFilePath("scan-1.png"));
        ComicPage *b = book->insertComicPage("Page-2");
        // The second argument goes between base name and suffix: "p" and "3" give p3.jpg.
        b->scaleImage(src("p.tif", ComicImages::page(QSize(500, 700), {}), "TIFF"), "3", QRect());
        QCOMPARE(b->getImagePath(), QDir(book->scaledImagesDirectory()).absoluteFilePath("p3.jpg"));
        waitForJob(a);
        waitForJob(b);
        // Read from the file's content after the job has ended, so a TIFF merely named .jpg would
        // not pass.
        QCOMPARE(QImageReader(b->getImagePath()).format(), QByteArray("jpeg"));
    }

    void gifSourceGetsACopyThatCanBeWritten()
    {
        // Qt reads GIF but cannot write it; a 1 x 1 GIF written byte by byte.
        const QByteArray gif = QByteArray::fromHex(
            "47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");
        QDir().mkpath(dir->filePath("src"));
        QFile f(dir->filePath("src/tiny.gif"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(gif);
        f.close();
        // Makes sure Qt can decode these bytes, so that a later failure is about the copy and not
        // the source.
        QVERIFY(!QImage(f.fileName()).isNull());
        ComicPage *page = book->insertComicPage("Page-1");
        page->scaleImage(f.fileName(), QString(), QRect());
        QCOMPARE(QFileInfo(page->getImagePath()).fileName(), QStringLiteral("tiny.png"));
        waitForJob(page);
        // Narrower than 400: fitted into the 400 x 400 box.
        QCOMPARE(QImageReader(page->getImagePath()).size(), QSize(400, 400));
        QCOMPARE(page->getImageSize(), QSize(400, 400));
    }

    void newPageImageCopiedWithinLimits()
    {
        ComicPage *page = book->insertComicPage("Page-1");
        QVERIFY(!page->isScaling());
        const QString source = src("photo.png", ComicImages::photographic(QSize(1600, 2400)));
        // The source has to reach the size limit, or the job would have no reason to make the copy
        // smaller and the width check below would not hold.
        QVERIFY(QFileInfo(source).size() >= PageImageScaler::kSizeLimit);
        // Seen from the job's own thread: saving and building are blocked while it writes.
        QMutex mutex;
        QList<bool> saveStates, buildStates;
        // A direct connection runs the lambda on the thread that emits, at that moment. A queued
        // one would see the states only after the job had moved on.
        connect(book.get(), &Vellor::FixedLayoutBook::valuesChanged, book.get(), [&] {
            QMutexLocker lock(&mutex);
            saveStates << book->isSaveEnabled();
            buildStates << book->isBuildEnabled();
        }, Qt::DirectConnection);
        page->scaleImage(source, QString(), QRect());
        waitForJob(page);
        QCoreApplication::processEvents();
        // Read the two lists by column, one per signal: saving goes off, building goes off, saving
        // comes back, building comes back. Changing the order in which the job takes or gives back
        // the two breaks this check.
        QCOMPARE(saveStates, (QList<bool>{false, false, true, true}));
        QCOMPARE(buildStates, (QList<bool>{true, false, false, true}));

        const QString copy = page->getImagePath();
        QVERIFY(QFileInfo(copy).size() > 0);
        const QSize copySize = QImageReader(copy).size();
        QVERIFY2(copySize.width() < 1600 && copySize.width() >= 800, qPrintable(QString::number(copySize.width())));
        QCOMPARE(page->getImageSize(), copySize);
        QCOMPARE(page->getDisplaySize(), PageImageScaler::fitSize(copySize, QSize(758, 1024)));
        // The job held and released both counters.
        QVERIFY(book->isSaveEnabled());
        QCOMPARE(book->valuesChangedCount, 4);

        page->updateThumbnail(source, QRect());
        QVERIFY(page->getThumbnail());
        // 1600 x 2400 fitted into 200 x 200 is scaled by 200/2400, giving 133 x 200. The 1600 x
        // 800 crop below is scaled by 200/1600, giving 200 x 100.
        QCOMPARE(page->getThumbnail()->size(), QSize(133, 200));
        page->updateThumbnail(source, QRect(0, 0, 1600, 800));
        QCOMPARE(page->getThumbnail()->size(), QSize(200, 100));
    }

    void twoPagesAddedAtOnceNeverShareACopy()
    {
        // Same source name twice, and the jobs held back so neither has written yet.
        const QString first = src("page.png", ComicImages::page(QSize(600, 900), ComicImages::grid(QSize(600, 900))));
        QDir().mkpath(dir->filePath("other"));
        const QString second = writeImage(dir->filePath("other"), "page.png",
                                          ComicImages::page(QSize(900, 600), ComicImages::grid(QSize(900, 600))));
        ComicPage *a = book->insertComicPage("Page-1");
        ComicPage *b = book->insertComicPage("Page-2");
        {
            // The block's end destroys the blocker and lets both jobs run, so the waits must stay
            // outside it.
            PoolBlocker blocker;
            a->scaleImage(first, QString(), QRect());
            b->scaleImage(second, QString(), QRect());
            QVERIFY(a->isScaling());
            QVERIFY(b->isScaling());
        }
        waitForJob(a);
        waitForJob(b);
        QVERIFY(a->getImagePath() != b->getImagePath());
        // One source is upright and the other lies on its side, so a copy overwritten by the other
        // page's job would show in its size.
        QCOMPARE(QImageReader(a->getImagePath()).size(), QSize(600, 900));
        QCOMPARE(QImageReader(b->getImagePath()).size(), QSize(900, 600));
    }

    void missingSource()
    {
        ComicPage *page = book->insertComicPage("Page-1");
        page->scaleImage(dir->filePath("src/none.png"), QString(), QRect());
        // The path is set although there is nothing to copy, and no job is left pending.
        QCOMPARE(page->getImagePath(), QDir(book->scaledImagesDirectory()).absoluteFilePath("none.png"));
        QVERIFY(!page->isScaling());
        QCoreApplication::processEvents();
        QCOMPARE(book->consoleLines, QStringList{"Image file does not exist " + dir->filePath("src/none.png")});
        QVERIFY(capture->contains("FixedLayoutBook.Page", Level::Error, "Image file given for scaling does not exist"));
    }

    void undecodableSourceLeavesCountersAlone()
    {
        const QString source = dir->filePath("src/broken.png");
        QDir().mkpath(dir->filePath("src"));
        QFile f(source);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not an image at all");
        f.close();
        ComicPage *page = book->insertComicPage("Page-1");
        page->scaleImage(source, QString(), QRect());
        waitForJob(page);
        // Retried with events running, so a line that reaches the console after the job has ended
        // still counts.
        QTRY_COMPARE(book->consoleLines, QStringList{"Failed loading " + source});
        // Decoding fails before the job blocks saving or building, so no change is signalled at
        // all. The image size stays at -1 x -1, the value of an empty QSize.
        QCOMPARE(book->valuesChangedCount, 0);
        QCOMPARE(page->getImageSize(), QSize(-1, -1));
    }

    void failedWriteReported()
    {
        // The scaled-images folder replaced by a file: the copy cannot be written.
        ComicPage *page = book->insertComicPage("Page-1");
        const QString source = src("a.png", ComicImages::page(QSize(500, 700), {}));
        QVERIFY(QDir(book->scaledImagesDirectory()).removeRecursively());
        QFile blocker(book->scaledImagesDirectory());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        page->scaleImage(source, QString(), QRect());
        waitForJob(page);
        const QString copy = page->getImagePath();
        QTRY_COMPARE(book->consoleLines, (QStringList{"Failed to save scaled image " + copy, "Image scaling failed"}));
        // A failed write must give back both blocks, or the book could not be saved or built
        // again.
        QVERIFY(book->isSaveEnabled());
        QVERIFY(book->isBuildEnabled());
    }

    void pendingJobFinishedOnTheCallingThread()
    {
        ComicPage *page = book->insertComicPage("Page-1");
        const QString source = src("a.png", ComicImages::page(QSize(500, 700), {}));
        // Declared after the source is ready and before the job starts. Its destructor frees the
        // pool even when a check below ends the test early.
        PoolBlocker blocker;
        page->scaleImage(source, QString(), QRect());
        QVERIFY(page->isScaling());
        // Every pool thread is held, so only this thread can have run it.
        page->completeScaling();
        QVERIFY(!page->isScaling());
        QCOMPARE(page->getImageSize(), QSize(500, 700));
        // 500 x 700 into 758 x 1024: height is the tighter side, 1024/700 = 1.463, and 500 x 1.463
        // gives 731. The copy itself keeps 500 x 700.
        QCOMPARE(page->getDisplaySize(), QSize(731, 1024));
    }

    void destroyedPageWaitsForItsJob()
    {
        ComicPage *page = book->insertComicPage("Page-1");
        // A large picture and no wait before the delete, so the job may still be queued or running
        // when the page goes.
        page->scaleImage(src("photo.png", ComicImages::photographic(QSize(1200, 1800))), QString(), QRect());
        book->forget(page);
        delete page;
        // Nothing is left running that could touch the deleted page.
        QThreadPool::globalInstance()->waitForDone();
        // The job's hold on saving must be given back even though its page is gone.
        QCOMPARE(book->isSaveEnabled(), true);
    }
};

QTEST_MAIN(TestPageScaling)
#include "tst_pagescaling.moc"
