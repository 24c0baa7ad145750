/*
 * Checks the image helpers on names alone and on real files built in a temporary folder for each
 * test. The name tests are tables of path and expected answer, so they need no file to exist. The
 * file tests save a picture under a chosen name and format and then read it back, which shows
 * whether the content or the suffix decides. Failure is expected as a null image or an invalid
 * size.
 */
#include "book/ImageUtils.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class TestImageUtils : public QObject
{
    Q_OBJECT
private slots:
    void saveFormat_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("format");
        QTest::newRow("JPEG upper") << "photo.JPEG" << "jpg";
        QTest::newRow("jpg") << "/a/b.jpg" << "jpg";
        QTest::newRow("tif") << "scan.tif" << "jpg";
        QTest::newRow("tiff") << "scan.TIFF" << "jpg";
        QTest::newRow("ppm") << "page-01.ppm" << "jpg";
        QTest::newRow("gif") << "anim.Gif" << "gif";
        // A string with no dot counts as the suffix itself, so callers may pass either a path or a
        // bare suffix.
        QTest::newRow("bare suffix") << "gif" << "gif";
        QTest::newRow("bmp") << "cover.bmp" << "png";
        QTest::newRow("png") << "cover.png" << "png";
        // An empty path, like bmp, ends in the lossless png.
        QTest::newRow("empty") << "" << "png";
    }
    void saveFormat()
    {
        QFETCH(QString, path);
        QFETCH(QString, format);
        QCOMPARE(ImageUtils::saveFormatForFile(path), format);
    }

    // This test is stricter than the save format: upper-case PNG and tif are expected to be
    // refused here, though saveFormat maps names such as photo.JPEG and scan.tif to a format.
    void isImage_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("image");
        QTest::newRow("PNG upper") << "cover.PNG" << false;
        QTest::newRow("svg") << "drawing.svg" << true;
        QTest::newRow("tif") << "scan.tif" << false;
        QTest::newRow("jpeg") << "a.jpeg" << true;
        QTest::newRow("gif") << "a.gif" << true;
        QTest::newRow("bmp") << "a.bmp" << true;
        QTest::newRow("css") << "a.css" << false;
    }
    void isImage()
    {
        QFETCH(QString, path);
        QFETCH(bool, image);
        QCOMPARE(ImageUtils::isImageFile(path), image);
    }

    void filters()
    {
        QCOMPARE(ImageUtils::importImageFilter(), QStringLiteral("Images (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)"));
        QCOMPARE(ImageUtils::coverImageFilter(), QStringLiteral("Images (*.png *.jpg *.jpeg *.bmp)"));
    }

    void loadDecidesByContent()
    {
        QTemporaryDir dir;
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        // The temporary painter is destroyed at the end of this statement, so painting has
        // finished before the image is saved.
        QPainter(&image).fillRect(0, 0, 10, 20, Qt::red);
        QVERIFY(image.save(dir.filePath("really-a-png.jpg"), "PNG"));
        const QImage loaded = ImageUtils::loadImage(dir.filePath("really-a-png.jpg"));
        QCOMPARE(loaded.size(), QSize(30, 20));
        QCOMPARE(loaded.pixelColor(2, 2), QColor(Qt::red)); // lossless, so it was read as PNG

        QVERIFY(ImageUtils::loadImage(dir.filePath("missing.png")).isNull());
        QFile junk(dir.filePath("junk.png"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not an image at all");
        // Closing flushes the buffered text; otherwise the loader could meet an empty file instead
        // of junk.
        junk.close();
        QVERIFY(ImageUtils::loadImage(junk.fileName()).isNull());

        // Relative paths resolve against the current folder.
        QVERIFY(QDir::setCurrent(dir.path()));
        QCOMPARE(ImageUtils::loadImage("really-a-png.jpg").size(), QSize(30, 20));
    }

    // The second row is a PNG named .jpg and the last has no suffix, so a reader that trusted
    // names would fail on them.
    void sizeComesFromTheHeaderWhateverTheName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("png named png") << "a.png" << QByteArray("PNG");
        QTest::newRow("png named jpg") << "b.jpg" << QByteArray("PNG");
        QTest::newRow("jpeg named JPG") << "c.JPG" << QByteArray("JPEG");
        QTest::newRow("tiff without suffix") << "d" << QByteArray("TIFF");
    }

    void sizeComesFromTheHeaderWhateverTheName()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QTemporaryDir dir;
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        // The explicit format overrides the suffix, which is how name and content are made to
        // disagree.
        QVERIFY(image.save(dir.filePath(name), format.constData()));
        QCOMPARE(ImageUtils::imageSize(dir.filePath(name)), QSize(640, 480));
        // The longer side is brought to 200 and the ratio kept: 640 by 480 scaled by 200/640 gives
        // 200 by 150.
        QCOMPARE(ImageUtils::loadThumbnail(dir.filePath(name), 200).size(), QSize(200, 150));
    }

    void devicesAndPipesAreNoImages()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath("page.png");
        // Opening a pipe for reading waits until a writer appears, and none ever does here. The
        // .png name makes sure the suffix alone does not let it through.
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        // Each would block or read without end if it were opened.
        for (const QString &path : {fifo, QStringLiteral("/dev/zero")}) {
            QVERIFY(ImageUtils::loadImage(path).isNull());
            QVERIFY(!ImageUtils::imageSize(path).isValid());
            QVERIFY(ImageUtils::loadThumbnail(path, 200).isNull());
        }
        QVERIFY(!ImageUtils::imageSize(dir.filePath("missing.png")).isValid());
    }
};

QTEST_MAIN(TestImageUtils)
#include "tst_imageutils.moc"
