// The book validator on real comic and manga books: the page check of every comic page, and
// the pairing check of manga books that reverts broken pairs and writes the book.

#include "tests/support/CaptureAppender.h"

#include "helpers/BuildFixture.h"
#include "tests/support/SettingsSandbox.h"

#include "app/validation/FixedLayoutBookValidator.h"

#include "book/BookMetadata.h"
#include "book/BookUtils.h"
#include "book/LocalizationUtils.h"
#include "book/Page.h"
#include "platform/Logger.h"
#include "platform/image/ImageBound.h"

#include <QDir>
#include <QFile>
#include <QRect>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

using Vellor::Validator::FixedLayoutBookValidator;
using namespace BuildFixture;
using namespace Vellor;

namespace {

// The finding text for a broken pair, with a placeholder for the names of the page's layout flags.
// One row below fills it with two names, "Facing Page Left, Blank Page", because the page carries
// both flags. The wording is the English one, so the tests depend on the locale that initTestCase
// sets.
const QString kNotFound =
    QStringLiteral("Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.");

// Titles count from 1 while page indexes count from 0, so a finding for "Page 3" is about
// book->page(2).
QStringList names(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("Page %1").arg(i + 1);
    return list;
}

// Flattens a finding to "file|message" and keeps the order, so one comparison of string lists
// checks pages, texts and sequence together.
QStringList found(const QList<ValidationMessage> &findings)
{
    QStringList list;
    for (const ValidationMessage &m : findings)
        list << m.file + QLatin1Char('|') + m.message;
    return list;
}

// A page of the given body; its sheet places panels and their views and gives no font.
QByteArray panelPage(const QString &body)
{
    // The font family is set on div.fs alone, so text placed outside that element has none and is
    // what the font check reports. Panels and views are positioned absolutely, so the numbers
    // written by panel() decide where they lie on the 600 by 800 page.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title>"
                          "<style type=\"text/css\">body { margin: 0; } "
                          "div.fs { position: relative; width: 600px; height: 800px; font-family: serif; } "
                          "div.fs > div, div.target-mag { position: absolute; }</style></head>"
                          "<body>%1</body></html>\n")
        .arg(body)
        .toUtf8();
}

// One panel as the editor writes it: container, anchor with its ordinal, view panel with an image.
QString panel(int n, const QRect &box, const QRect &view)
{
    // The lowest placeholder is filled first, in all its places: %1 takes the ordinal, %2 to %5
    // the panel's box and %6 to %9 its view. With n = 1 and a box of QRect(20, 20, 560, 360) the
    // container becomes reg-1 with left:20px, top:20px, width:560px, height:360px. The arguments
    // must keep this order.
    return QStringLiteral("<div id=\"reg-%1\" style=\"left:%2px;top:%3px;width:%4px;height:%5px\">"
                          "<a id=\"a-%1\" class=\"app-orvn-magnify\" data-app-orvn-magnify="
                          "'{\"targetId\":\"t-%1\",\"sourceId\":\"a-%1\",\"ordinal\":%1}'>"
                          "<div class=\"target-mag-lb\"> </div>"
                          "<div id=\"v-%1\" class=\"target-mag\" style=\"left:%6px;top:%7px;width:%8px;height:%9px\">"
                          "<img class=\"target-mag\" src=\"x.png\"/></div></a></div>")
        .arg(n)
        .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())
        .arg(view.x()).arg(view.y()).arg(view.width()).arg(view.height());
}

// A GIF whose screen is side x side pixels and whose one frame is a single pixel: a few bytes
// on disk that decode into a whole screen of pixels.
QByteArray largeScreenGif(int side)
{
    QByteArray gif("GIF89a");
    // GIF stores its sizes in two bytes, low byte first: 11586 is 0x2D42 and becomes 42 2D. A
    // value above 65535 would lose its high bits.
    const auto word = [&gif](int value) {
        gif.append(char(value & 0xff));
        gif.append(char((value >> 8) & 0xff));
    };
    // Width and height of the logical screen, which set how many pixels a decoder has to provide
    // for the whole image.
    word(side);
    word(side);
    gif.append(char(0x80)); // a global colour table of two entries
    gif.append(char(0));
    gif.append(char(0));
    // The length is given because the bytes contain zeros, at which a plain C string would end.
    gif.append(QByteArray("\xff\xff\xff\x00\x00\x00", 6));
    // The frame's descriptor follows: its left and top are 0 and its width and height 1, however
    // large the screen is.
    gif.append(char(0x2c));
    word(0);
    word(0);
    word(1);
    word(1);
    gif.append(char(0));
    gif.append(char(2)); // code size; clear, the pixel, end
    // Again an explicit length, since the last byte is the zero that closes the data blocks.
    gif.append(QByteArray("\x02\x44\x01\x00", 4));
    gif.append(char(0x3b));
    return gif;
}

// The largest the process has been, in bytes.
qint64 peakMemory()
{
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in kilobytes, hence the factor. The value is a high-water mark that
    // does not fall when memory is freed, so the difference of two readings shows growth beyond
    // the earlier peak, not the current use.
    return qint64(usage.ru_maxrss) * 1024;
}

} // namespace

// Qt Test runs the private slots: initTestCase once, init before each test and each data row,
// cleanupTestCase at the end. A slot ending in _data supplies the rows of the test it is named
// after. The tests share one temporary folder and one log capture.
class TestBookValidator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void aComicBookGetsEveryPageCheckedAndNoPairing();
    void brokenMangaPairsAreRevertedAndWritten_data();
    void brokenMangaPairsAreRevertedAndWritten();
    void aMangaBookWithoutPairsIsNotWritten();
    void aPageImageThatIsEmptyOrDoesNotDecodeIsAFinding_data();
    void aPageImageThatIsEmptyOrDoesNotDecodeIsAFinding();
    void largeImagesAreNotDecodedAllAtOnce();
    void noBookGivesNothing();
    void everyKindOfFindingComesInItsOrder_data();
    void everyKindOfFindingComesInItsOrder();
    void aLanguageChangedBetweenValidationsIsTheNextOnesLanguage();

private:
    SettingsSandbox m_sandbox;
    QTemporaryDir m_dir;
    std::shared_ptr<Log::CaptureAppender> m_capture;
    // Numbers the book folders of the data-driven tests. Their rows share m_dir, so a fixed folder
    // name would make a later row meet the files of an earlier one.
    int m_books = 0;
};

void TestBookValidator::initTestCase()
{
    // The expected findings are compared as literal English texts, so the language must not come
    // from the machine the test runs on.
    LocalizationUtils::setLocale(QStringLiteral("en"));
    m_capture = std::make_shared<Log::CaptureAppender>();
    Log::Logger::addAppender(m_capture);
}

void TestBookValidator::cleanupTestCase()
{
    Log::Logger::removeAppender(m_capture);
}

void TestBookValidator::init()
{
    // Several tests check that a text is not in the log, which holds only if the lines of earlier
    // tests are gone.
    m_capture->clear();
}

void TestBookValidator::aComicBookGetsEveryPageCheckedAndNoPairing()
{
    auto book = makeBook(ComicBookType, m_dir.filePath(QStringLiteral("comic")), QStringLiteral("Comic"), names(3));
    QVERIFY(book);
    // A caption without a font on the second page; a pairing flag the comic check ignores.
    const QString second = book->page(1)->getFilePath();
    QByteArray html = bytesOf(second);
    // Without this closing tag the replacement below would do nothing, and the test would fail
    // later for a reason harder to see.
    QVERIFY(html.contains("</body>"));
    writeBytes(second, html.replace("</body>", "<p>Unstyled caption</p></body>"));
    book->page(2)->setPageFlags(FacingPageLeft);

    FixedLayoutBookValidator validator(book.get());
    const QList<ValidationMessage> findings = validator.validate();
    QCOMPARE(findings.size(), 1);
    QCOMPARE(findings.first().file, QStringLiteral("Page 2"));
    // The message quotes the first ten characters of the text: "Unstyled caption" is cut to
    // "Unstyled c".
    QCOMPARE(findings.first().message, QStringLiteral("No font family specified for text: Unstyled c"));
    // In a manga book a last page that faces left without a partner loses this flag, as the first
    // row of the manga test shows. In a comic it has to stay.
    QCOMPARE(book->page(2)->pageFlags(), int(FacingPageLeft));
    for (int i = 0; i < 3; ++i)
        QVERIFY(m_capture->contains(QStringLiteral("Validator.FixedLayoutBookValidator"), Log::Level::Info,
                                    QStringLiteral("Validating page %1").arg(i)));
    QVERIFY(!m_capture->containsText(QStringLiteral("Validating page 3")));
}

void TestBookValidator::brokenMangaPairsAreRevertedAndWritten_data()
{
    // A row gives the writing mode, the flags of the pages before and after the validation, and
    // the findings. The length of the flags list is also the number of pages the book gets.
    QTest::addColumn<int>("writingMode");
    QTest::addColumn<QList<int>>("flags");
    QTest::addColumn<QList<int>>("after");
    QTest::addColumn<QStringList>("findings");
    const int lr = BookMetadata::HorizontalLr;
    const int rl = BookMetadata::HorizontalRl;
    QTest::newRow("last page facing left") << lr << QList<int>{0, 0, FacingPageLeft} << QList<int>{0, 0, 0}
                                           << QStringList{"Page 3|" + kNotFound.arg("Facing Page Left")};
    QTest::newRow("valid spread, then a lone page")
        << lr << QList<int>{PageSpreadLeft, PageSpreadRight, FacingPageRight}
        << QList<int>{PageSpreadLeft, PageSpreadRight, 0}
        << QStringList{"Page 3|" + kNotFound.arg("Facing Page Right")};
    // Read from right to left, the page facing right comes first, so this pair holds. The next row
    // has the same flags in a left-to-right book, where both pages are reverted, each with its own
    // finding.
    QTest::newRow("right-to-left facing pair") << rl << QList<int>{FacingPageRight, FacingPageLeft}
                                               << QList<int>{FacingPageRight, FacingPageLeft} << QStringList();
    QTest::newRow("two pages in the wrong order")
        << lr << QList<int>{FacingPageRight, FacingPageLeft} << QList<int>{0, 0}
        << QStringList{"Page 1|" + kNotFound.arg("Facing Page Right"), "Page 2|" + kNotFound.arg("Facing Page Left")};
    QTest::newRow("a spread's lone half")
        << lr << QList<int>{0, PageSpreadRight, PageSpreadRight} << QList<int>{0, 0, 0}
        << QStringList{"Page 2|" + kNotFound.arg("Double Page Spread - Right"),
                       "Page 3|" + kNotFound.arg("Double Page Spread - Right")};
    // Reverting takes away the pairing flag and nothing else: the message names both flags of the
    // page, but LayoutBlank is still set afterwards.
    QTest::newRow("blank layout kept") << lr << QList<int>{0, FacingPageLeft | LayoutBlank} << QList<int>{0, LayoutBlank}
                                       << QStringList{"Page 2|" + kNotFound.arg("Facing Page Left, Blank Page")};
}

void TestBookValidator::brokenMangaPairsAreRevertedAndWritten()
{
    QFETCH(int, writingMode);
    QFETCH(QList<int>, flags);
    QFETCH(QList<int>, after);
    QFETCH(QStringList, findings);
    auto book = makeBook(MangaBookType, m_dir.filePath(QStringLiteral("manga-%1").arg(++m_books)),
                         QStringLiteral("Manga"), names(flags.size()));
    QVERIFY(book);
    BookMetadata metadata = book->bookMetadata();
    metadata.setWritingMode(writingMode);
    book->setBookMetadata(metadata);
    for (int i = 0; i < flags.size(); ++i)
        book->page(i)->setPageFlags(flags[i]);
    // Puts the broken flags on disk first. Otherwise the earlier bytes would be those of a book
    // without flags, and a repair that clears all flags could write the same bytes again and look
    // as if nothing had been written.
    book->generateOPF();
    const QByteArray before = bytesOf(book->opfPath());

    FixedLayoutBookValidator validator(book.get());
    QStringList found;
    for (const ValidationMessage &m : validator.validate())
        found << m.file + QLatin1Char('|') + m.message;
    QCOMPARE(found, findings);
    QList<int> now;
    for (int i = 0; i < book->pageCount(); ++i)
        now << book->page(i)->pageFlags();
    QCOMPARE(now, after);
    // The repair is on disk at once.
    const QByteArray written = bytesOf(book->opfPath());
    // The file must change exactly when there are findings: a row without findings needs the same
    // bytes as before.
    QCOMPARE(written != before, !findings.isEmpty());
}

void TestBookValidator::aMangaBookWithoutPairsIsNotWritten()
{
    auto book = makeBook(MangaBookType, m_dir.filePath(QStringLiteral("single")), QStringLiteral("Single"), names(2));
    QVERIFY(book);
    const QFileInfo opf(book->opfPath());
    const QDateTime written = opf.lastModified();
    const QByteArray before = bytesOf(book->opfPath());
    // Gives the clock time to move on, so that even a rewrite with equal bytes would show as a
    // later modification time.
    QTest::qWait(20);
    FixedLayoutBookValidator validator(book.get());
    QCOMPARE(validator.validate(), QList<ValidationMessage>{});
    QCOMPARE(bytesOf(book->opfPath()), before);
    // A new QFileInfo is needed here, because an existing one may answer from the values it has
    // cached.
    QCOMPARE(QFileInfo(book->opfPath()).lastModified(), written);
    QVERIFY(!m_capture->containsText(QStringLiteral("Validating page")));
}

void TestBookValidator::aPageImageThatIsEmptyOrDoesNotDecodeIsAFinding_data()
{
    QTest::addColumn<int>("bookType");
    QTest::addColumn<QString>("damage");
    // Two book types and three kinds of damage make six rows, since the page images are checked in
    // comics and manga alike.
    for (const int type : {int(ComicBookType), int(MangaBookType)}) {
        const QString kind = type == ComicBookType ? QStringLiteral("comic") : QStringLiteral("manga");
        QTest::newRow(qPrintable(kind + " empty")) << type << "empty";
        QTest::newRow(qPrintable(kind + " cut short")) << type << "cut";
        QTest::newRow(qPrintable(kind + " not an image")) << type << "text";
    }
}

void TestBookValidator::aPageImageThatIsEmptyOrDoesNotDecodeIsAFinding()
{
    QFETCH(int, bookType);
    QFETCH(QString, damage);
    auto book = makeBook(bookType, m_dir.filePath(QStringLiteral("images-%1").arg(++m_books)),
                         QStringLiteral("Images"), names(3));
    QVERIFY(book);
    const QString image = book->page(1)->getImagePath();
    const QByteArray whole = bytesOf(image);
    // With more than 200 bytes, a third is still at least 67 bytes, so the "cut" row really has a
    // truncated image and not an empty file.
    QVERIFY(whole.size() > 200);
    // What a full disk or a killed write leaves where the page's image belongs.
    if (damage == QLatin1String("empty"))
        writeBytes(image, QByteArray());
    else if (damage == QLatin1String("cut"))
        writeBytes(image, whole.left(whole.size() / 3));
    else
        writeBytes(image, QByteArray("<html>not an image</html>"));

    FixedLayoutBookValidator validator(book.get());
    QStringList found;
    for (const ValidationMessage &m : validator.validate())
        found << m.file + QLatin1Char('|') + m.message;
    // The three kinds of damage give the same single finding, which shows the file name without
    // its folder. The undamaged pages before and after it must not be reported.
    QCOMPARE(found, QStringList{QStringLiteral("Page 2|The page image %1 is empty or cannot be read")
                                    .arg(QFileInfo(image).fileName())});
}

// Every page image of a book may be as large as one image may be: the check holds no more
// pixels decoded at once than one image at the bound has, here one of these images.
void TestBookValidator::largeImagesAreNotDecodedAllAtOnce()
{
    const int pages = 4;
    // Just over half the pixels an image may have.
    const int side = 11586;
    // Guards the test's own numbers: one image has 134,235,396 pixels and must be within the
    // bound, while two together must exceed it. If the bound changes, side has to be chosen anew.
    QVERIFY(2 * qint64(side) * side > ImageBound::kLargestImagePixels && qint64(side) * side <= ImageBound::kLargestImagePixels);
    // Counted at four bytes a pixel, one image takes 536,941,584 bytes, about 512 MiB.
    const qint64 decoded = qint64(side) * side * 4;
    auto book = makeBook(ComicBookType, m_dir.filePath(QStringLiteral("large-%1").arg(++m_books)),
                         QStringLiteral("Large"), names(pages));
    QVERIFY(book);
    for (int i = 0; i < pages; ++i)
        writeBytes(book->page(i)->getImagePath(), largeScreenGif(side));
    // Decoded whole, a small one of the kind is a screen of pixels.
    const QString small = m_dir.filePath(QStringLiteral("small-screen.gif"));
    writeBytes(small, largeScreenGif(64));
    // Shows that the decoder returns the whole screen and not the one-pixel frame. If it returned
    // the frame, the memory check below would pass without proving anything.
    QCOMPARE(QImageReader(small).read().size(), QSize(64, 64));
    // Read after the books and the small image are made, so that their memory is not counted as
    // the validator's.
    const qint64 before = peakMemory();
    FixedLayoutBookValidator validator(book.get());
    QCOMPARE(found(validator.validate()), QStringList());
    const qint64 grown = peakMemory() - before;
    // The limit is one and a half images, about 768 MiB. One decoded image of 512 MiB fits below
    // it, and two held at once would need 1024 MiB.
    QVERIFY2(grown < decoded * 3 / 2, qPrintable(QStringLiteral("%1 MiB more, one image is %2 MiB").arg(grown >> 20).arg(decoded >> 20)));
}

void TestBookValidator::noBookGivesNothing()
{
    // A null book is allowed: the validator can be constructed with it and returns an empty list.
    FixedLayoutBookValidator validator(nullptr);
    QCOMPARE(validator.validate(), QList<ValidationMessage>{});
}

void TestBookValidator::everyKindOfFindingComesInItsOrder_data()
{
    QTest::addColumn<int>("bookType");
    QTest::newRow("comic") << int(ComicBookType);
    QTest::newRow("manga") << int(MangaBookType);
}

// A book with a finding of every kind its type has: the page images first, in page order; then
// a manga book's pairing, or each comic page's texts without a font and its panels.
void TestBookValidator::everyKindOfFindingComesInItsOrder()
{
    QFETCH(int, bookType);
    const bool comic = bookType == ComicBookType;
    auto book = makeBook(bookType, m_dir.filePath(QStringLiteral("every-%1").arg(++m_books)), QStringLiteral("Every"),
                         names(comic ? 5 : 4));
    QVERIFY(book);
    // One image cut short, one emptied: the comic's last page, the manga's first.
    const int emptied = comic ? 4 : 0;
    const QString cut = book->page(2)->getImagePath();
    const QByteArray whole = bytesOf(cut);
    writeBytes(cut, whole.left(whole.size() / 3));
    const QString empty = book->page(emptied)->getImagePath();
    writeBytes(empty, QByteArray());
    QStringList expected{"Page 3|The page image " + QFileInfo(cut).fileName() + " is empty or cannot be read"};
    // The image findings come in page order. The comic's emptied page 5 therefore goes after page
    // 3, and the manga's emptied page 1 goes before it.
    expected.insert(comic ? 1 : 0, "Page " + QString::number(emptied + 1) + "|The page image "
                                       + QFileInfo(empty).fileName() + " is empty or cannot be read");
    if (comic) {
        writeBytes(book->page(0)->getFilePath(), panelPage("<p>Loose caption</p>"));
        // Panel 2 over panel 1 and past the page's right edge; panel 1's view wider than the screen.
        writeBytes(book->page(1)->getFilePath(),
                   panelPage("<p>Side note</p><div class=\"fs\">"
                             + panel(1, QRect(20, 20, 560, 360), QRect(0, 0, 1000, 400))
                             + panel(2, QRect(300, 200, 320, 300), QRect(0, 0, 200, 150)) + "</div>"));
        QVERIFY(QFile::remove(book->page(3)->getFilePath()));
        // Panel 2 reaches from x = 300 to 620 on a page 600 wide, so it sticks out. Panel 1 covers
        // x 20 to 580 and y 20 to 380, so the two share the area from (300, 200) to (580, 380).
        // Page 4 has lost its file but kept its image, so it gives a loading finding and no image
        // finding.
        expected << "Page 1|No font family specified for text: Loose capt"
                 << "Page 2|No font family specified for text: Side note"
                 << "Page 2|Panel #2 reaches outside the page" << "Page 2|Panel #1 overlaps panel #2"
                 << "Page 2|The view of panel #1 does not fit the screen"
                 << "Page 4|The page could not be loaded for validation";
    } else {
        // No neighbour of the last page carries a matching flag, so the pair is broken in either
        // reading direction.
        book->page(3)->setPageFlags(FacingPageLeft);
        expected << "Page 4|" + kNotFound.arg("Facing Page Left");
    }

    FixedLayoutBookValidator validator(book.get());
    QCOMPARE(found(validator.validate()), expected);
}

// The findings of the page scripts are in the language the author chose when the validation
// started.
void TestBookValidator::aLanguageChangedBetweenValidationsIsTheNextOnesLanguage()
{
    auto book = makeBook(ComicBookType, m_dir.filePath(QStringLiteral("language")), QStringLiteral("Language"), names(1));
    QVERIFY(book);
    writeBytes(book->page(0)->getFilePath(), panelPage("<p>Gr\u00fc\u00dfe aus K\u00f6ln</p>"));
    // The language is set before the validator is created, and each call creates a new one, so a
    // result cannot depend on an earlier validator object.
    const auto validateIn = [&](const QString &language) {
        LocalizationUtils::setLocale(language);
        FixedLayoutBookValidator validator(book.get());
        return found(validator.validate());
    };
    // The quoted text is cut by characters, not bytes: the first ten of the German phrase end with
    // the space after "aus", hence the trailing space.
    QCOMPARE(validateIn("en"), QStringList{QString::fromUtf8("Page 1|No font family specified for text: Gr\u00fc\u00dfe aus ")});
    QCOMPARE(validateIn("de"),
             QStringList{QString::fromUtf8("Page 1|Keine Schriftfamilie angegeben f\u00fcr Text: Gr\u00fc\u00dfe aus ")});
    // Going back to English shows that the German texts are not kept from the validation before.
    QCOMPARE(validateIn("en"), QStringList{QString::fromUtf8("Page 1|No font family specified for text: Gr\u00fc\u00dfe aus ")});
}

QTEST_MAIN(TestBookValidator)
#include "tst_bookvalidator.moc"
