/*
 * Checks how page images are fitted, reduced and saved, using synthetic pictures whose compressed
 * size is predictable. Pure size arithmetic is compared with exact numbers, while the saving tests
 * write files into a temporary folder and compare the outcome code, the returned image, the size
 * read back from disk and the log text. The folder lasts for the whole run and is shared, so each
 * saving test uses its own file names. The log capture is renewed around every test function.
 */
#include "tests/support/CaptureAppender.h"

#include "book/PageImageScaler.h"
#include "platform/Logger.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using Vellor::PageImageScaler;
using namespace Vellor::Log;

namespace {

// Noise does not compress: its PNG is about three bytes per pixel.
QImage noiseImage(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    // The fixed seed yields the same pixels on every run, so the file sizes the tests depend on do
    // not vary between runs.
    QRandomGenerator rng(42);
    for (int y = 0; y < h; ++y) {
        // Format_RGB32 stores one 32-bit word per pixel with the top byte set to 0xff, which is
        // why the row can be filled as quint32 values.
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = 0xff000000u | (rng.generate() & 0xffffffu);
    }
    return image;
}

// The counterpart to the noise: one colour and a thin frame compress to a small file even at large
// dimensions, so byte limits do not come into play. Both sides must exceed 40 for the frame to
// have a positive size.
QImage flatImage(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(240, 240, 230));
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 4));
    p.drawRect(20, 20, w - 40, h - 40);
    return image;
}

QSize fileImageSize(const QString &path)
{
    // Takes the dimensions from the file itself, so a mismatch between the saved file and the
    // returned image shows up. An unreadable file gives an invalid size, which fails the
    // comparison.
    return QImageReader(path).size();
}

} // namespace

class TestPageImageScaler : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    std::shared_ptr<CaptureAppender> capture;
    Logger *log = Logger::logger("FixedLayoutBook.Page");

private slots:
    // Qt Test calls this before each test function, and cleanup() after it. A fresh appender means
    // contains() cannot match a message logged by an earlier test.
    void init()
    {
        capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(capture);
    }
    void cleanup() { Logger::removeAppender(capture); }

    void fitSize_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("fitted");
        // Height is the tighter side: 1600 * 1024 / 2400 = 682.67, and the fraction is dropped
        // rather than rounded up.
        QTest::newRow("portrait fills height") << QSize(1600, 2400) << QSize(758, 1024) << QSize(682, 1024);
        QTest::newRow("landscape fills width") << QSize(2000, 1000) << QSize(600, 1024) << QSize(600, 300);
        // Fitting also enlarges: the image doubles to fill the box.
        QTest::newRow("same ratio") << QSize(300, 512) << QSize(600, 1024) << QSize(600, 1024);
    }
    void fitSize()
    {
        QFETCH(QSize, image);
        QFETCH(QSize, box);
        QFETCH(QSize, fitted);
        QCOMPARE(PageImageScaler::fitSize(image, box), fitted);
    }

    void limitsAndBox()
    {
        QCOMPARE(PageImageScaler::sizeLimit(1), qint64(262144));
        QCOMPARE(PageImageScaler::sizeLimit(0), qint64(819200));
        QCOMPARE(PageImageScaler::sizeLimit(2), qint64(819200));
        // Both sides shrink by the same factor, 0.5325, so the 2:3 ratio survives: 1600 becomes
        // 852 and 2400 becomes 1278.
        QCOMPARE(PageImageScaler::reducedBox(2000000, 819200, QSize(1600, 2400)), QSize(852, 1278));
        // Below 800 wide the fixed 800 x 1280 box is used.
        QCOMPARE(PageImageScaler::reducedBox(8000000, 819200, QSize(1600, 2400)), QSize(800, 1280));
    }

    void narrowImageScaledIntoMinimumBox()
    {
        const QString path = dir.filePath("narrow.png");
        QImage result;
        QCOMPARE(PageImageScaler::writeWithinLimits(flatImage(380, 600), path, 819200, &result, log, dir.path()),
                 PageImageScaler::Outcome::WithinLimit);
        // The height drops from 600 to 400, and the width follows as 380 * 400 / 600 = 253.3, cut
        // to 253.
        QCOMPARE(result.size(), QSize(253, 400));
        QCOMPARE(fileImageSize(path), QSize(253, 400));
        QVERIFY(capture->contains("FixedLayoutBook.Page", Level::Info,
                                  "Minimum width not satisfied. Scaling the image " + path));
    }

    void imageWithinGuidelinesWrittenOnce()
    {
        const QString path = dir.filePath("big-flat.png");
        QImage result;
        QCOMPARE(PageImageScaler::writeWithinLimits(flatImage(1200, 1800), path, 819200, &result, log, dir.path()),
                 PageImageScaler::Outcome::WithinLimit);
        QCOMPARE(result.size(), QSize(1200, 1800));
        QCOMPARE(fileImageSize(path), QSize(1200, 1800));
        QVERIFY(capture->contains("FixedLayoutBook.Page", Level::Info,
                                  "Scaling not done for " + path + ", since the image meets the guidelines."));
    }

    void childrensBookLimitReducesSooner()
    {
        // About 380 KB as PNG: under the comic limit, over the children's book limit.
        const QImage image = noiseImage(420, 300);
        const QString comic = dir.filePath("comic.png");
        const QString kids = dir.filePath("kids.png");
        QImage result;
        QCOMPARE(PageImageScaler::writeWithinLimits(image, comic, PageImageScaler::sizeLimit(0), &result, log, dir.path()),
                 PageImageScaler::Outcome::WithinLimit);
        QCOMPARE(fileImageSize(comic), QSize(420, 300));
        const qint64 first = QFileInfo(comic).size();
        // Guards the premise of the test: 420 * 300 * 3 is 378000 bytes, and the file must land
        // between the two limits or the comparison below would prove nothing.
        QVERIFY2(first > 262144 && first < 819200, qPrintable(QString::number(first)));

        result = QImage();
        PageImageScaler::writeWithinLimits(image, kids, PageImageScaler::sizeLimit(1), &result, log, dir.path());
        // The reduced box is narrower than 800, so the image is fitted into 800 x 1280.
        QCOMPARE(result.size(), QSize(800, 571));
        QCOMPARE(fileImageSize(kids), QSize(800, 571));
    }

    void photographicPageReduced()
    {
        const QString path = dir.filePath("photo.jpg");
        const QImage image = noiseImage(1600, 2400);
        QImage result;
        const auto outcome = PageImageScaler::writeWithinLimits(image, path, 819200, &result, log, dir.path());
        // Noise may stay above the limit even after reduction, so either outcome passes. What must
        // hold is that the image shrank and that file and result agree.
        QVERIFY(outcome == PageImageScaler::Outcome::WithinLimit
                || outcome == PageImageScaler::Outcome::OverLimit);
        QVERIFY(result.width() < 1600);
        QCOMPARE(fileImageSize(path), result.size());
        // The source is 1.5 times as high as wide; one pixel of slack covers the cut to whole
        // pixels.
        QVERIFY(qAbs(result.width() * 1.5 - result.height()) <= 1.0);
    }

    void failures()
    {
        QImage result;
        QCOMPARE(PageImageScaler::writeWithinLimits(QImage(), dir.filePath("null.png"), 819200, &result, log, dir.path()),
                 PageImageScaler::Outcome::NullImage);
        // The result was null before the call and must remain so on failure, with no file left
        // behind.
        QVERIFY(result.isNull());
        QVERIFY(!QFileInfo::exists(dir.filePath("null.png")));
        QVERIFY(capture->contains("FixedLayoutBook.Page", Level::Error, "Image is corrupted"));

        // A path below a regular file cannot be written, even as root.
        QFile blocker(dir.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QCOMPARE(PageImageScaler::writeWithinLimits(flatImage(500, 500), dir.filePath("blocker/x.png"),
                                                    819200, &result, log, dir.path()),
                 PageImageScaler::Outcome::FirstSaveFailed);
        QVERIFY(result.isNull());
        QVERIFY(capture->contains("FixedLayoutBook.Page", Level::Error, "Failed to save scaled image"));

        // Without the book's folder nothing bounds the write: it is refused, not bounded by the file's own.
        QCOMPARE(PageImageScaler::writeWithinLimits(flatImage(500, 500), dir.filePath("free.png"), 819200, &result,
                                                    log, QString()),
                 PageImageScaler::Outcome::FirstSaveFailed);
        QVERIFY(!QFileInfo::exists(dir.filePath("free.png")));
    }

    void thumbnail()
    {
        const QImage image = flatImage(1000, 500);
        // An empty rectangle means the whole image is used, and its longer side becomes 200.
        QCOMPARE(PageImageScaler::thumbnail(image, QRect()).size(), QSize(200, 100));
        // The 100 x 400 region is cut out first and then halved, so its own ratio decides the
        // thumbnail's shape, not that of the full image.
        QCOMPARE(PageImageScaler::thumbnail(image, QRect(0, 0, 100, 400)).size(), QSize(50, 200));
    }
};

// The GUI-less main suffices because QImage and painting shapes on it need no window system. The
// moc include after it is required since the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestPageImageScaler)
#include "tst_pageimagescaler.moc"
