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

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using Vellor::Validator::FixedLayoutBookValidator;
using namespace BuildFixture;
using namespace Vellor;

namespace {

const QString kNotFound =
    QStringLiteral("Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.");

QStringList names(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("Page %1").arg(i + 1);
    return list;
}

} // namespace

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
    void noBookGivesNothing();

private:
    SettingsSandbox m_sandbox;
    QTemporaryDir m_dir;
    std::shared_ptr<Log::CaptureAppender> m_capture;
    int m_books = 0;
};

void TestBookValidator::initTestCase()
{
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
    m_capture->clear();
}

void TestBookValidator::aComicBookGetsEveryPageCheckedAndNoPairing()
{
    auto book = makeBook(ComicBookType, m_dir.filePath(QStringLiteral("comic")), QStringLiteral("Comic"), names(3));
    QVERIFY(book);
    // A caption without a font on the second page; a pairing flag the comic check ignores.
    const QString second = book->page(1)->getFilePath();
    QByteArray html = bytesOf(second);
    QVERIFY(html.contains("</body>"));
    writeBytes(second, html.replace("</body>", "<p>Unstyled caption</p></body>"));
    book->page(2)->setPageFlags(FacingPageLeft);

    FixedLayoutBookValidator validator(book.get());
    const QList<ValidationMessage> findings = validator.validate();
    QCOMPARE(findings.size(), 1);
    QCOMPARE(findings.first().file, QStringLiteral("Page 2"));
    QCOMPARE(findings.first().message, QStringLiteral("No font family specified for text: Unstyled c"));
    QCOMPARE(book->page(2)->pageFlags(), int(FacingPageLeft));
    for (int i = 0; i < 3; ++i)
        QVERIFY(m_capture->contains(QStringLiteral("Validator.FixedLayoutBookValidator"), Log::Level::Info,
                                    QStringLiteral("Validating page %1").arg(i)));
    QVERIFY(!m_capture->containsText(QStringLiteral("Validating page 3")));
}

void TestBookValidator::brokenMangaPairsAreRevertedAndWritten_data()
{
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
    QTest::newRow("right-to-left facing pair") << rl << QList<int>{FacingPageRight, FacingPageLeft}
                                               << QList<int>{FacingPageRight, FacingPageLeft} << QStringList();
    QTest::newRow("two pages in the wrong order")
        << lr << QList<int>{FacingPageRight, FacingPageLeft} << QList<int>{0, 0}
        << QStringList{"Page 1|" + kNotFound.arg("Facing Page Right"), "Page 2|" + kNotFound.arg("Facing Page Left")};
    QTest::newRow("a spread's lone half")
        << lr << QList<int>{0, PageSpreadRight, PageSpreadRight} << QList<int>{0, 0, 0}
        << QStringList{"Page 2|" + kNotFound.arg("Double Page Spread - Right"),
                       "Page 3|" + kNotFound.arg("Double Page Spread - Right")};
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
    QCOMPARE(written != before, !findings.isEmpty());
}

void TestBookValidator::aMangaBookWithoutPairsIsNotWritten()
{
    auto book = makeBook(MangaBookType, m_dir.filePath(QStringLiteral("single")), QStringLiteral("Single"), names(2));
    QVERIFY(book);
    const QFileInfo opf(book->opfPath());
    const QDateTime written = opf.lastModified();
    const QByteArray before = bytesOf(book->opfPath());
    QTest::qWait(20);
    FixedLayoutBookValidator validator(book.get());
    QCOMPARE(validator.validate(), QList<ValidationMessage>{});
    QCOMPARE(bytesOf(book->opfPath()), before);
    QCOMPARE(QFileInfo(book->opfPath()).lastModified(), written);
    QVERIFY(!m_capture->containsText(QStringLiteral("Validating page")));
}

void TestBookValidator::aPageImageThatIsEmptyOrDoesNotDecodeIsAFinding_data()
{
    QTest::addColumn<int>("bookType");
    QTest::addColumn<QString>("damage");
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
    QCOMPARE(found, QStringList{QStringLiteral("Page 2|The page image %1 is empty or cannot be read")
                                    .arg(QFileInfo(image).fileName())});
}

void TestBookValidator::noBookGivesNothing()
{
    FixedLayoutBookValidator validator(nullptr);
    QCOMPARE(validator.validate(), QList<ValidationMessage>{});
}

QTEST_MAIN(TestBookValidator)
#include "tst_bookvalidator.moc"
