/*
 * Checks BookMetadata: its value semantics, its conversions between names and numbers, the source
 * stamp, and the import of a cover image and a contents page into a book folder. The helpers at
 * the top generate repeatable images and GIF bytes and work out the size a scaled copy should get.
 * Files go into one temporary directory shared by the whole run, and newOpfPath hands out a fresh
 * numbered book folder in it. Log messages are read from one capture appender, registered once and
 * emptied before each test and data row.
 */
#include "tests/support/CaptureAppender.h"

#include "book/BookMetadata.h"
#include "book/BookType.h"
#include "book/Constants.h"
#include "tests/support/TestFiles.h"
#include "platform/Logger.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QWebView>
#include <QtTest>

using namespace Vellor::Log;

namespace {

// 800 KiB and 256 KiB. coverImport applies the lower limit only to book type 1; the comic and
// manga rows, types 0 and 2, share the higher one.
const qint64 kComicLimit = 819200;
const qint64 kChildrenLimit = 262144;

// Gradient with noise of the given amplitude: the amplitude sets how large the file gets.
QImage makeImage(int width, int height, int amplitude)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The fixed seed gives the same pixels on every run, so an image does not drift from one side
    // of a size limit to the other between runs.
    QRandomGenerator random(42);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int n = int(random.bounded(amplitude));
            line[x] = qRgb((x * 255 / width + n) % 256, (y * 255 / height + n) % 256, (x + y + n) % 256);
        }
    }
    return image;
}

qint64 encodedSize(const QImage &image, const char *format)
{
    // Saving into memory leaves no file in the folders the tests count. If the format cannot be
    // written, the array stays empty and the caller's check against the limit fails.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.size();
}

// What the guidelines make of an image whose first save takes savedSize bytes.
QSize scaledForLimit(const QSize &size, qint64 savedSize, qint64 limit)
{
    // The divisor is the limit plus 30 percent, so a save only slightly over the limit gives a
    // factor below 1 and enlarges the image. With the comic limit, 900000 bytes give 900000 /
    // 1064960 = 0.845 and turn 1600 by 2400 into 1893 by 2840, while 2129920 bytes give 2 and 800
    // by 1200.
    const double factor = double(savedSize) / (double(limit) * 1.3);
    QSize box(qRound(size.width() / factor), qRound(size.height() / factor));
    // A width under 800 swaps the computed box for a fixed one. With the aspect ratio kept, 1600
    // by 2400 then becomes 800 by 1200, and 600 by 800 becomes 800 by 1066, larger than it was.
    if (box.width() < 800)
        box = QSize(800, 1280);
    return size.scaled(box, Qt::KeepAspectRatio);
}

// Qt writes no GIF: a 128-colour GIF whose LZW stream holds only literal codes, with a
// clear code often enough that the code width stays at 8 bits.
QByteArray makeGif(int width, int height)
{
    QByteArray gif("GIF89a");
    auto le16 = [&gif](int v) { gif.append(char(v & 0xff)).append(char((v >> 8) & 0xff)); };
    le16(width);
    le16(height);
    gif.append(char(0xF6)).append(char(0)).append(char(0)); // global table of 128 colours
    for (int i = 0; i < 128; ++i)
        gif.append(char(i * 2)).append(char(255 - i * 2)).append(char((i * 37) % 256));
    gif.append(char(0x2C));
    le16(0);
    le16(0);
    le16(width);
    le16(height);
    gif.append(char(0));
    gif.append(char(7)); // minimum code size
    // With a minimum code size of 7, codes 0 to 127 are colours, 128 clears the table and 129 ends
    // the data. Codes start out 8 bits wide, so one code is one byte here and no bit packing is
    // needed.
    QByteArray codes;
    codes.append(char(128));
    for (int i = 0; i < width * height; ++i) {
        // After a clear the decoder adds table entries from 130 upwards, about one for each code,
        // and would switch to 9 bits on reaching 256. A clear after 100 pixels stops it near 230.
        if (i > 0 && i % 100 == 0)
            codes.append(char(128));
        const int x = i % width, y = i / width;
        codes.append(char(((x / 4) + (y / 4)) % 128));
    }
    codes.append(char(129));
    // Image data goes out in blocks of at most 255 bytes, each led by its length. A 40 by 30 image
    // has 1200 pixels, 12 clear codes and one end code, so its 1213 bytes make four full blocks
    // and one of 193.
    for (int pos = 0; pos < codes.size(); pos += 255) {
        const QByteArray block = codes.mid(pos, 255);
        gif.append(char(block.size())).append(block);
    }
    gif.append(char(0)).append(char(0x3B));
    return gif;
}

QByteArray formatOf(const QString &path)
{
    QImageReader reader(path);
    // With the suffix ignored, a copy whose name promises one format while its data holds another
    // shows up in the comparison.
    reader.setDecideFormatFromContent(true);
    return reader.format();
}

} // namespace

// The slots run in declaration order, and one with a _data partner runs once for each row. As
// init() clears the capture before each run, a message found there belongs to the current test or
// row.
class TestBookMetadata : public QObject
{
    Q_OBJECT

    std::shared_ptr<CaptureAppender> m_capture;
    QTemporaryDir m_dir;
    // Counts up over the whole run and is not reset by init(), so no two tests share a book
    // folder.
    int m_books = 0;

    // An empty book folder with its package path.
    QString newOpfPath()
    {
        // The count goes up first, so the first folder is book1. Only the folder is created;
        // content.opf is just a name from which the imports find the folder.
        const QString folder = m_dir.filePath(QStringLiteral("book%1").arg(++m_books));
        QDir().mkpath(folder);
        return folder + "/content.opf";
    }

private slots:
    void initTestCase()
    {
        m_capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(m_capture);
    }
    void cleanupTestCase() { Logger::removeAppender(m_capture); }
    void init() { m_capture->clear(); }

    void defaultsAndValueSemantics()
    {
        // A fresh object counts as imported because nothing is waiting. Setting a cover or a
        // contents page below turns the matching flag off.
        BookMetadata m;
        QVERIFY(m.isCoverImported());
        QVERIFY(m.isTocImported());
        QCOMPARE(m.borderColor, QColor(Qt::black));
        QCOMPARE(m.borderWidth, 3);
        QCOMPARE(m.writingMode(), 0);
        QVERIFY(m.title().isEmpty() && m.coverImage().id().isEmpty() && m.coverImage().path().isEmpty());

        m.bookType = 2;
        QCOMPARE(m.bookType(), 2);
        QCOMPARE(int(m.bookType), 2);
        m.setTitle("A");
        m.setCoverImage(CoverImage(kCoverImageId, "/x/c.png"));
        QVERIFY(!m.isCoverImported());
        m.setTocPage("/x/toc.html");
        QVERIFY(!m.isTocImported());

        // The copy takes the pending cover state along, while changes to its title, type and
        // border colour must not reach the original.
        BookMetadata copy = m;
        copy.setTitle("B");
        copy.bookType = 0;
        copy.borderColor = Qt::red;
        QCOMPARE(m.title(), QStringLiteral("A"));
        QCOMPARE(m.bookType(), 2);
        QCOMPARE(m.borderColor, QColor(Qt::black));
        QCOMPARE(copy.coverImage().path(), QStringLiteral("/x/c.png"));
        QVERIFY(!copy.isCoverImported());
    }

    void writingModeBits_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("rtl");      // -1: leave
        QTest::addColumn<int>("vertical"); // -1: leave
        QTest::addColumn<int>("expected");
        // Bit 0 of the mode is right-to-left and bit 1 is vertical. Mode 3 with vertical set to 0
        // keeps only bit 0 and gives 1. A column at -1 skips its setter, which shows that changing
        // one bit leaves the other alone.
        QTest::newRow("rtl on vertical-lr") << 2 << 1 << -1 << 3;
        QTest::newRow("vertical off vertical-rl") << 3 << -1 << 0 << 1;
        QTest::newRow("rtl off vertical-rl") << 3 << 0 << -1 << 2;
        QTest::newRow("vertical on horizontal-lr") << 0 << -1 << 1 << 2;
        QTest::newRow("both") << 0 << 1 << 1 << 3;
    }
    void writingModeBits()
    {
        QFETCH(int, mode);
        QFETCH(int, rtl);
        QFETCH(int, vertical);
        QFETCH(int, expected);
        BookMetadata m;
        m.setWritingMode(mode);
        if (rtl >= 0)
            m.setRightToLeft(rtl);
        if (vertical >= 0)
            m.setVertical(vertical);
        QCOMPARE(m.writingMode(), expected);
        QCOMPARE(m.isRightToLeft(), expected % 2);
        QCOMPARE(m.isVertical(), expected / 2);
    }

    void conversions()
    {
        // Case does not matter when a name is read. A name other than the two orientations gives
        // 2, just as an unknown number gives the name none.
        QCOMPARE(BookMetadata::orientationFromName("Portrait"), 0);
        QCOMPARE(BookMetadata::orientationFromName("LANDSCAPE"), 1);
        QCOMPARE(BookMetadata::orientationFromName("portrait"), 0);
        QCOMPARE(BookMetadata::orientationFromName(""), 2);
        QCOMPARE(BookMetadata::orientationFromName("none"), 2);
        QCOMPARE(BookMetadata::orientationName(0), QStringLiteral("portrait"));
        QCOMPARE(BookMetadata::orientationName(1), QStringLiteral("landscape"));
        QCOMPARE(BookMetadata::orientationName(5), QStringLiteral("none"));

        // The position in the list is the mode number, so vertical-rl stands at 3 with both bits
        // set. Unknown names and numbers outside 0 to 3 fall back to horizontal-lr, mode 0.
        const QStringList words = {"horizontal-lr", "horizontal-rl", "vertical-lr", "vertical-rl"};
        for (int mode = 0; mode < 4; ++mode) {
            QCOMPARE(BookMetadata::writingModeName(mode), words[mode]);
            QCOMPARE(BookMetadata::writingModeFromName(words[mode].toUpper()), mode);
        }
        QCOMPARE(BookMetadata::writingModeName(-1), QStringLiteral("horizontal-lr"));
        QCOMPARE(BookMetadata::writingModeName(4), QStringLiteral("horizontal-lr"));
        QCOMPARE(BookMetadata::writingModeFromName(""), 0);
        QCOMPARE(BookMetadata::writingModeFromName("rtl"), 0);

        // The kinds travel as plain ints (metadata, settings, design views): the numbers are fixed.
        QCOMPARE(int(Vellor::ComicBookType), 0);
        QCOMPARE(int(Vellor::ChildrensBookType), 1);
        QCOMPARE(int(Vellor::MangaBookType), 2);
        QCOMPARE(int(Vellor::UnknownBookType), 3);
        QCOMPARE(int(BookMetadata().bookType), int(Vellor::UnknownBookType));
        QCOMPARE(BookMetadata::productCode(), QStringLiteral("PX2"));
        // The rows of sourceStamp_data spell this id out as well, so a new build id has to be
        // entered in both places.
        QCOMPARE(BookMetadata::buildId(), QStringLiteral("PX2/1.160/cf63ffb/win"));
    }

    void bookTypeName_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        // A manga book is a comic book to the reader: the header names both alike.
        QTest::newRow("comic") << int(Vellor::ComicBookType) << "Comic Book";
        QTest::newRow("children") << int(Vellor::ChildrensBookType) << "Childrens Book";
        QTest::newRow("manga") << int(Vellor::MangaBookType) << "Comic Book";
        QTest::newRow("unknown") << int(Vellor::UnknownBookType) << "Book";
        QTest::newRow("negative") << -1 << "Book";
        QTest::newRow("beyond") << 7 << "Book";
    }

    void bookTypeName()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QCOMPARE(BookMetadata::bookTypeName(type), name);
    }

    void sourceStamp_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("stamp");
        // A source is a list of parts joined by #. Parts that begin with the product code are
        // dropped and the current stamp goes to the end.
        QTest::newRow("empty") << "" << "PX2/1.160/cf63ffb/win";
        QTest::newRow("other program") << "XYZ" << "XYZ#PX2/1.160/cf63ffb/win";
        QTest::newRow("earlier stamp dropped") << "A#PX2/1.100/abc/win#B" << "A#B#PX2/1.160/cf63ffb/win";
        QTest::newRow("empty parts kept without product") << "A##B" << "A##B#PX2/1.160/cf63ffb/win";
        // The parts are A, empty, the old stamp, empty, B, empty. Once a stamp is found the empty
        // parts go with it, leaving A#B before the new stamp; the row above holds no stamp and
        // keeps its gap.
        QTest::newRow("empty parts dropped with product") << "A##PX2/1/x/win##B#" << "A#B#PX2/1.160/cf63ffb/win";
        QTest::newRow("only our stamps") << "PX2/1/a/win#PX2/2/b/win" << "PX2/1.160/cf63ffb/win";
        QTest::newRow("product code is case-sensitive") << "px2/1/a/win" << "px2/1/a/win#PX2/1.160/cf63ffb/win";
    }
    void sourceStamp()
    {
        QFETCH(QString, source);
        QFETCH(QString, stamp);
        BookMetadata m;
        m.setSource(source);
        QCOMPARE(m.updateSourceStamp(), stamp);
        QCOMPARE(m.source(), stamp);
        QVERIFY(m_capture->contains("FixedLayoutBook.BookMetadata", Level::Info, "Previous source was " + source));
        QVERIFY(m_capture->contains("FixedLayoutBook.BookMetadata", Level::Info, "Current stamp is PX2/1.160/cf63ffb/win"));
        // A##B keeps its empty part on the first stamping but holds a stamp afterwards, so a
        // second stamping would drop the empty part and give A#B. Sources with ## are therefore
        // left out.
        if (!source.contains("##"))
            QCOMPARE(m.updateSourceStamp(), stamp); // stamping again changes nothing
    }

    // Each format, a size on each side of the limits, and the name of the copy.
    void coverImport_data()
    {
        QTest::addColumn<QString>("sourceName");
        QTest::addColumn<QByteArray>("writeFormat"); // empty: handcrafted GIF
        QTest::addColumn<QSize>("sourceSize");
        QTest::addColumn<int>("amplitude");
        QTest::addColumn<int>("bookType");
        QTest::addColumn<QString>("copyName");
        QTest::addColumn<QByteArray>("copyFormat");
        QTest::addColumn<QSize>("copySize"); // empty: computed from the first save's size

        QTest::newRow("png within limits") << "cover.png" << QByteArray("PNG") << QSize(600, 800) << 16 << 0
                                           << "cover-image.png" << QByteArray("png") << QSize(600, 800);
        // The sizes of the narrow rows match a fit into a box of 400 by 400. Here the height
        // decides: 600 goes down to 400 and the width ends at 200, less than it was.
        QTest::newRow("png narrow") << "cover.png" << QByteArray("PNG") << QSize(300, 600) << 16 << 0
                                    << "cover-image.png" << QByteArray("png") << QSize(200, 400);
        QTest::newRow("bmp as png") << "cover.bmp" << QByteArray("BMP") << QSize(600, 800) << 16 << 0
                                    << "cover-image.png" << QByteArray("png") << QSize(600, 800);
        // An invalid QSize marks a size that depends on how many bytes the first save takes;
        // coverImport works it out at run time.
        QTest::newRow("jpeg over limit") << "cover.JPEG" << QByteArray("JPG") << QSize(1600, 2400) << 128 << 0
                                         << "cover-image.jpg" << QByteArray("jpeg") << QSize();
        QTest::newRow("jpeg manga over limit") << "cover.jpg" << QByteArray("JPG") << QSize(1600, 2400) << 256 << 2
                                               << "cover-image.jpg" << QByteArray("jpeg") << QSize();
        // The size is given outright because full noise is expected to push the first save past
        // 2129920 bytes. The factor then exceeds 2 and the fixed box of 800 by 1280 gives 800 by
        // 1200.
        QTest::newRow("tiff as jpg") << "scan.tif" << QByteArray("TIFF") << QSize(1600, 2400) << 256 << 0
                                     << "cover-image.jpg" << QByteArray("jpeg") << QSize(800, 1200);
        QTest::newRow("jpeg children within") << "c.jpg" << QByteArray("JPG") << QSize(600, 800) << 64 << 1
                                              << "cover-image.jpg" << QByteArray("jpeg") << QSize(600, 800);
        // A save at or over the limit gives a factor of at least 1 / 1.3 = 0.769, which makes the
        // box at most 780 wide. The fixed box therefore takes over, and the copy grows to 800 by
        // 1066.
        QTest::newRow("jpeg children over") << "c.jpg" << QByteArray("JPG") << QSize(600, 800) << 256 << 1
                                            << "cover-image.jpg" << QByteArray("jpeg") << QSize();
        QTest::newRow("gif narrow as png") << "cover.gif" << QByteArray() << QSize(40, 30) << 0 << 0
                                           << "cover-image.png" << QByteArray("png") << QSize(400, 300);
        QTest::newRow("gif kept as gif") << "cover.gif" << QByteArray() << QSize(500, 20) << 0 << 0
                                         << "cover-image.gif" << QByteArray("gif") << QSize(500, 20);
    }
    void coverImport()
    {
        QFETCH(QString, sourceName);
        QFETCH(QByteArray, writeFormat);
        QFETCH(QSize, sourceSize);
        QFETCH(int, amplitude);
        QFETCH(int, bookType);
        QFETCH(QString, copyName);
        QFETCH(QByteArray, copyFormat);
        QFETCH(QSize, copySize);

        // m_books goes up in the newOpfPath call further down, so the next row gets another source
        // folder and cannot pick up a cover.png left by this one.
        const QString source = m_dir.filePath("sources/" + QString::number(m_books) + "/" + sourceName);
        QImage image;
        if (writeFormat.isEmpty()) {
            writeBytes(source, makeGif(sourceSize.width(), sourceSize.height()));
        } else {
            image = makeImage(sourceSize.width(), sourceSize.height(), amplitude);
            QDir().mkpath(QFileInfo(source).absolutePath());
            QVERIFY(image.save(source, writeFormat.constData()));
        }
        const qint64 limit = bookType == 1 ? kChildrenLimit : kComicLimit;
        if (copySize.isEmpty()) {
            // The first save, in the copy's format, crosses the limit.
            const qint64 saved = encodedSize(QImage(source), copyFormat.constData());
            QVERIFY(saved >= limit);
            copySize = scaledForLimit(sourceSize, saved, limit);
        }

        const QString opf = newOpfPath();
        BookMetadata m;
        m.bookType = bookType;
        m.setCoverImage(CoverImage(kCoverImageId, source));
        m.importCoverImage(opf);

        QVERIFY(m.isCoverImported());
        const QString copy = QFileInfo(opf).absolutePath() + "/" + copyName;
        QCOMPARE(m.coverImage().path(), copy);
        QCOMPARE(m.coverImage().id(), kCoverImageId);
        QCOMPARE(formatOf(copy), copyFormat);
        QCOMPARE(QImage(copy).size(), copySize);
        QVERIFY(m_capture->contains("FixedLayoutBook.BookMetadata", Level::Info, "Scaling the image"));
        if (copyName.endsWith(".gif"))
            QCOMPARE(bytesOf(copy), bytesOf(source));
        if (!sourceName.startsWith("c.")) // the children's limit is the only one the guidelines can overshoot here
            QVERIFY2(QFileInfo(copy).size() <= limit, qPrintable(QString::number(QFileInfo(copy).size())));

        // A second import of the same cover does nothing; a new cover takes the next name.
        m.importCoverImage(opf);
        QCOMPARE(QDir(QFileInfo(opf).absolutePath()).entryList(QDir::Files).size(), 1);
        // Setting the cover again makes it pending, even with the same source. With
        // cover-image.png already taken by the first copy, the next one becomes cover-image-1.png.
        m.setCoverImage(CoverImage(kCoverImageId, source));
        m.importCoverImage(opf);
        QCOMPARE(QFileInfo(m.coverImage().path()).fileName(),
                 QFileInfo(copyName).completeBaseName() + "-1." + QFileInfo(copyName).suffix());
    }

    void coverAlreadyInTheBookIsNotCopiedAgain_data()
    {
        QTest::addColumn<QString>("recorded");
        QTest::newRow("relative, as read from the package") << "images/cover.png";
        QTest::newRow("absolute") << "{book}/images/cover.png";
    }

    void coverAlreadyInTheBookIsNotCopiedAgain()
    {
        QFETCH(QString, recorded);
        const QString opf = newOpfPath();
        const QString book = QFileInfo(opf).absolutePath();
        QDir().mkpath(book + "/images");
        QVERIFY(makeImage(200, 300, 4).save(book + "/images/cover.png", "PNG"));
        recorded.replace("{book}", book);
        BookMetadata m;
        // At 200 pixels wide this cover would be scaled if it were treated as a new one. The
        // recorded path has to stay as written, and the empty listing, which covers the top folder
        // only, shows that no copy landed beside the package.
        m.setCoverImage(CoverImage(kCoverImageId, recorded));
        QVERIFY(!m.isCoverImported());
        m.importCoverImage(opf);
        QVERIFY(m.isCoverImported());
        QCOMPARE(m.coverImage().path(), recorded);
        QCOMPARE(QDir(book).entryList(QDir::Files), QStringList());
    }

    void coverStillOverTheLimitIsImported()
    {
        // Upscaled by the guidelines' factor, the copy stays over the limit; it is kept.
        const QString source = m_dir.filePath("sources/over.jpg");
        // The noise is chosen so that the first save lands between the limit and 1.3 times the
        // limit, where the factor enlarges the image. The sources folder comes from coverImport,
        // since saving an image creates no folder.
        QVERIFY(makeImage(1600, 2400, 32).save(source, "JPG"));
        const QString opf = newOpfPath();
        BookMetadata m;
        m.bookType = 0;
        m.setCoverImage(CoverImage("cover", source));
        m.importCoverImage(opf);
        QVERIFY(m.isCoverImported());
        QVERIFY(QFileInfo(m.coverImage().path()).size() > kComicLimit);
        QCOMPARE(m.coverImage().id(), QStringLiteral("cover"));
    }

    void coverFailures()
    {
        const QString opf = newOpfPath();
        BookMetadata missing;
        // A failed import leaves the cover pending and its path as it was set.
        missing.setCoverImage(CoverImage(kCoverImageId, m_dir.filePath("nothing.png")));
        missing.importCoverImage(opf);
        QVERIFY(!missing.isCoverImported());
        QCOMPARE(missing.coverImage().path(), m_dir.filePath("nothing.png"));
        QVERIFY(m_capture->contains("FixedLayoutBook.BookMetadata", Level::Error, "Image file given for scaling does not exist"));

        const QString junk = m_dir.filePath("sources/junk.png");
        writeBytes(junk, "not an image");
        BookMetadata corrupt;
        corrupt.setCoverImage(CoverImage(kCoverImageId, junk));
        corrupt.importCoverImage(opf);
        QVERIFY(!corrupt.isCoverImported());
        QVERIFY(m_capture->contains("FixedLayoutBook.BookMetadata", Level::Error, "Image failed to load for pane detection"));

        // A book folder that cannot be written: a regular file stands where it should be.
        const QString good = m_dir.filePath("sources/good.png");
        QVERIFY(makeImage(600, 800, 4).save(good, "PNG"));
        writeBytes(m_dir.filePath("blocked"), "file");
        BookMetadata unwritable;
        unwritable.setCoverImage(CoverImage(kCoverImageId, good));
        unwritable.importCoverImage(m_dir.filePath("blocked/content.opf"));
        QVERIFY(!unwritable.isCoverImported());
        QVERIFY(m_capture->contains("FixedLayoutBook.BookMetadata", Level::Error, "Failed to save scaled image"));
        QVERIFY(m_capture->contains("FixedLayoutBook.BookMetadata", Level::Error, "Image scaling failed!"));

        // A null image is turned down before the result is written, so the one-pixel image passed
        // in has to come back unchanged.
        QImage untouched(1, 1, QImage::Format_RGB32);
        QVERIFY(!BookMetadata::scaleImageForGuidelines(QImage(), kComicLimit, &untouched, m_dir.filePath("x.png"), m_dir.path()));
        QCOMPARE(untouched.size(), QSize(1, 1));
        QVERIFY(m_capture->contains("FixedLayoutBook.BookMetadata", Level::Error, "Image is corrupted"));

        // Nothing to do: no path, or already imported.
        BookMetadata none;
        none.importCoverImage(opf);
        QVERIFY(none.isCoverImported());
    }

    void guidelinesResult()
    {
        const QString path = m_dir.filePath("guidelines.png");
        QImage result;
        const QImage narrow = makeImage(300, 200, 8);
        QVERIFY(BookMetadata::scaleImageForGuidelines(narrow, kComicLimit, &result, path, m_dir.path()));
        // Fitted to a width of 400, the height is 400 * 200 / 300 = 266.67, cut to 266.
        QCOMPARE(result.size(), QSize(400, 266));
        QVERIFY(m_capture->contains("FixedLayoutBook.BookMetadata", Level::Info,
                                    "Minimum width not satisfied. Scaling the image " + path));
        const QImage wide = makeImage(500, 200, 8);
        QVERIFY(BookMetadata::scaleImageForGuidelines(wide, kComicLimit, &result, path, m_dir.path()));
        // The result still held the scaled image of the call before, so equality shows that an
        // image needing no change is handed over too.
        QCOMPARE(result, wide);
        QVERIFY(m_capture->contains("FixedLayoutBook.BookMetadata", Level::Info,
                                    "Scaling not done for " + path + ", since the image meets the guidelines."));
        // Over the limit after scaling: false, with the scaled image in the result.
        QVERIFY(!BookMetadata::scaleImageForGuidelines(makeImage(1000, 1000, 256), 1000, &result, path, m_dir.path()));
        // A limit of 1000 bytes gives a large factor, so the fixed box of 800 by 1280 applies and
        // the square image ends at 800 by 800.
        QCOMPARE(result.size(), QSize(800, 800));
    }

    void tocPageImport()
    {
        const QString source = m_dir.filePath("tocsrc/contents.html");
        // The page refers to a stylesheet and an image, which must turn up at the same relative
        // places in the book, and to a chapter that is not created, which must not make the import
        // fail.
        writeBytes(source, "<html><head><link rel=\"stylesheet\" href=\"style/toc.css\"/></head>"
                           "<body><img src=\"art/logo.png\"/><a href=\"html/p1.xhtml\">One</a></body></html>");
        writeBytes(m_dir.filePath("tocsrc/style/toc.css"), "a { color: red; }");
        QVERIFY(QDir().mkpath(m_dir.filePath("tocsrc/art")));
        QVERIFY(makeImage(20, 20, 4).save(m_dir.filePath("tocsrc/art/logo.png"), "PNG"));

        const QString opf = newOpfPath();
        const QString book = QFileInfo(opf).absolutePath();
        BookMetadata m;
        QVERIFY(m.importTocPage(opf)); // nothing to import
        m.setTocPage(source);
        QVERIFY(m.importTocPage(opf));
        QVERIFY(m.isTocImported());
        QCOMPARE(m.tocPage(), QStringLiteral("contents.html"));
        QCOMPARE(bytesOf(book + "/contents.html"), bytesOf(source));
        // The linked files may arrive after importTocPage has returned, so this check keeps the
        // event loop running until both exist.
        QTRY_VERIFY(QFileInfo::exists(book + "/art/logo.png") && QFileInfo::exists(book + "/style/toc.css"));
        QCOMPARE(bytesOf(book + "/style/toc.css"), QByteArray("a { color: red; }"));

        // A page already in the package folder needs no copy.
        BookMetadata again;
        again.setTocPage(book + "/contents.html");
        QVERIFY(again.importTocPage(opf));
        QCOMPARE(again.tocPage(), QStringLiteral("contents.html"));
        // Also deeper in the book, written absolute or as read from the package: no copy
        // beside the package, whose relative links would break.
        writeBytes(book + "/html/nav.html", "<html><body><a href=\"p1.xhtml\">One</a></body></html>");
        for (const QString &path : {book + "/html/../html/nav.html", QStringLiteral("html/nav.html")}) {
            BookMetadata deeper;
            deeper.setTocPage(path);
            QVERIFY(deeper.importTocPage(opf));
            QVERIFY(deeper.isTocImported());
            QCOMPARE(deeper.tocPage(), QStringLiteral("html/nav.html"));
            QVERIFY(!QFileInfo::exists(book + "/nav.html"));
        }

        // A different page of the same name is not copied over it: not imported.
        const QString other = m_dir.filePath("othersrc/contents.html");
        writeBytes(other, "<html><body>other</body></html>");
        BookMetadata clash;
        clash.setTocPage(other);
        QVERIFY(!clash.importTocPage(opf));
        QVERIFY(!clash.isTocImported());
        // A refused page keeps its path and stays pending, and the page already in the book keeps
        // its content.
        QCOMPARE(clash.tocPage(), other);
        QCOMPARE(bytesOf(book + "/contents.html"), bytesOf(source));

        BookMetadata missing;
        missing.setTocPage(m_dir.filePath("nowhere/toc.html"));
        QVERIFY(!missing.importTocPage(opf));
        QVERIFY(!missing.isTocImported());

        // The book's own page built in memory and not yet written: the book's, nothing copied,
        // nothing written. Another page missing in the book is still not imported.
        for (const QString &path : {book + "/html/toc.html", QStringLiteral("html/toc.html")}) {
            BookMetadata built;
            built.setTocPage(path);
            // The second argument names the page built in memory. It is spelled with a detour
            // through .., so it matches only when paths are compared by the place they lead to.
            QVERIFY(built.importTocPage(opf, book + "/html/../html/toc.html"));
            QVERIFY(built.isTocImported());
            QCOMPARE(built.tocPage(), QStringLiteral("html/toc.html"));
            QVERIFY(!QFileInfo::exists(book + "/html/toc.html"));
            QVERIFY(!QFileInfo::exists(book + "/toc.html"));
            BookMetadata notBuilt;
            notBuilt.setTocPage(path);
            QVERIFY(!notBuilt.importTocPage(opf, book + "/html/contents.html"));
            QVERIFY(!notBuilt.isTocImported());
        }
        // A built page outside the book is no page of the book.
        BookMetadata outside;
        outside.setTocPage(m_dir.filePath("nowhere/toc.html"));
        QVERIFY(!outside.importTocPage(opf, m_dir.filePath("nowhere/toc.html")));

        // Let the hidden views finish before the folders go.
        QTRY_VERIFY_WITH_TIMEOUT([] {
            for (QWidget *w : QApplication::allWidgets())
                if (qobject_cast<QWebView *>(w))
                    return false;
            return true;
        }(), 20000);
    }
};

// The imports create web views, which are widgets, so the test needs a full QApplication.
QTEST_MAIN(TestBookMetadata)
#include "tst_bookmetadata.moc"
