// Manga pages: the generated page document, parsing it back, names and edited HTML.

#include "tests/support/CaptureAppender.h"

#include "book/BookMetadata.h"
#include "book/FixedLayoutBook.h"
#include "book/MangaPage.h"
#include "book/PageDocument.h"
#include "book/QFileUtils.h"
#include "tests/support/PackageFixture.h"
#include "platform/Logger.h"

#include <QDir>
#include <QDomDocument>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

using Vellor::MangaPage;

namespace {

// The return type has to stay void, because a failing QVERIFY returns without a value. It leaves
// only this helper: the failure is recorded, but the calling test runs on.
void writeImage(const QString &path, int width, int height)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(path, "PNG"));
}

QString pageWithImage(const QString &src, const QString &generator = QString())
{
    // An empty generator leaves the meta element out altogether instead of writing one with empty
    // content.
    const QString head = generator.isEmpty() ? QString()
                                             : QStringLiteral("<meta name=\"generator\" content=\"%1\"/>").arg(generator);
    // Both texts go in with a single arg() call, which does not scan inserted text again, so a
    // "%20" in src is not taken for a place marker. The source is not encoded here; callers pass
    // it ready for HTML.
    return QStringLiteral("<html><head>%1<title>t</title></head><body><div><img src=\"%2\"/></div></body></html>")
        .arg(head, src);
}

// A book folder of manga pages at the given resolution.
class MangaPagesBook : public Vellor::FixedLayoutBook
{
public:
    MangaPagesBook(const QString &folder, int width, int height)
    {
        // The two folder calls at the end take no arguments and work from the members, so the book
        // directory has to be set before them.
        m_bookDirectory = QDir(folder).absolutePath();
        m_metadata.setOriginalWidth(width);
        m_metadata.setOriginalHeight(height);
        m_metadata.bookType = 2;
        initBookFolders();
        createBookFolders();
    }
    void generateOPF() override {}
    int bookType() const override { return 2; }
    Vellor::Page *addPage(QString pagePath, QString title) override { return new MangaPage(pagePath, title, this); }
};

// Pages get a plain pointer to this book and do not own it. The tests therefore declare the book
// before its pages, so that it is destroyed after them.
std::unique_ptr<MangaPagesBook> bookOf(const QString &folder, int width, int height)
{
    return std::make_unique<MangaPagesBook>(folder, width, height);
}

// Follows the exact path html, body, div, img. If a step is missing or the text does not parse,
// the result is a null element whose attributes are empty strings, so the caller's comparison
// fails instead of crashing.
QDomElement imgOf(const QString &html)
{
    QDomDocument doc;
    doc.setContent(html);
    return doc.documentElement().firstChildElement("body").firstChildElement("div").firstChildElement("img");
}

} // namespace

// The tests share no fields: each makes its own temporary folder and, where it needs one, its own
// book, so they can run alone or in another order.
class TestMangaPage : public QObject
{
    Q_OBJECT

private slots:
    void centresTheImageOnThePage_data();
    void centresTheImageOnThePage();
    void generatedDocument();
    void relativeSourceIsPercentDecodedAndNotNormalised();
    void pageWithoutImageCountsAsParsed();
    void generatorDecidesTheLogLine_data();
    void generatorDecidesTheLogLine();
    void pageNames();
    void foreignThreadRefusesToParse();
    void editedHtmlCreatesTheMissingFile();
    void emptyEditedHtmlReloadsTheFile();
    void savedPageReadsBackTheSameModel();
};

void TestMangaPage::centresTheImageOnThePage_data()
{
    QTest::addColumn<QSize>("book");
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("display");
    QTest::addColumn<QString>("style");
    // The smaller ratio decides the scale: 1024/2400 is below 758/1600, so the height fills the
    // page and the width is 1600 * 1024 / 2400 = 682.67, cut to 682. The 76 pixels left over give
    // 38 on each side.
    QTest::newRow("tall image") << QSize(758, 1024) << QSize(1600, 2400) << QSize(682, 1024)
                                << "width:682px;height:1024px;margin-left:38px;margin-top:0px;margin-right:38px;margin-bottom:0px;";
    // Here the width decides: 600/2000 = 0.3 makes the height 300, and the remaining 724 pixels
    // are split into 362 above and below.
    QTest::newRow("wide image") << QSize(600, 1024) << QSize(2000, 1000) << QSize(600, 300)
                                << "width:600px;height:300px;margin-left:0px;margin-top:362px;margin-right:0px;margin-bottom:362px;";
    // The spare width is 759 - 682 = 77. Half of it is cut to 38 on both sides, so margins and
    // image add up to 758, one less than the page.
    QTest::newRow("odd pixel dropped") << QSize(759, 1024) << QSize(1600, 2400) << QSize(682, 1024)
                                       << "width:682px;height:1024px;margin-left:38px;margin-top:0px;margin-right:38px;margin-bottom:0px;";
}

void TestMangaPage::centresTheImageOnThePage()
{
    QFETCH(QSize, book);
    QFETCH(QSize, image);
    QFETCH(QSize, display);
    QFETCH(QString, style);

    QTemporaryDir dir;
    auto manga = bookOf(dir.filePath("b"), book.width(), book.height());
    writeImage(dir.filePath("b/html/scaled-images/p.png"), image.width(), image.height());
    const QString file = dir.filePath("b/html/Page-1.html");
    PackageFixture::writeFile(file, pageWithImage("scaled-images/p.png").toUtf8());

    MangaPage page(file, QStringLiteral("One"), manga.get());
    QVERIFY(page.isParsed());
    QCOMPARE(page.getPageSize(), book);
    QCOMPARE(page.getImageSize(), image);
    QCOMPARE(page.getDisplaySize(), display);
    QVERIFY(page.getThumbnail());
    // The caller owns the returned string, hence the unique_ptr here and in the other tests.
    std::unique_ptr<QString> html(page.getHTML());
    QCOMPARE(imgOf(*html).attribute("style"), style);
}

void TestMangaPage::generatedDocument()
{
    QTemporaryDir dir;
    auto manga = bookOf(dir.filePath("b"), 600, 800);
    writeImage(dir.filePath("b/html/scaled-images/my page.v2.png"), 300, 400);
    const QString file = dir.filePath("b/html/Page-1.html");
    PackageFixture::writeFile(file, pageWithImage("scaled-images/my%20page.v2.png").toUtf8());
    MangaPage page(file, QString(), manga.get());

    std::unique_ptr<QString> html(page.getHTML());
    QDomDocument doc;
    QVERIFY(doc.setContent(*html));
    QCOMPARE(doc.doctype().name(), QStringLiteral("html"));
    const QDomElement root = doc.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("html"));
    QCOMPARE(root.attributes().count(), 0);
    const QDomElement head = root.firstChildElement();
    QCOMPARE(head.tagName(), QStringLiteral("head"));
    QCOMPARE(head.nextSiblingElement().tagName(), QStringLiteral("body"));
    QCOMPARE(head.firstChildElement("meta").attribute("name"), QStringLiteral("generator"));
    QCOMPARE(head.firstChildElement("meta").attribute("content"), BookMetadata::buildId());
    // The page was given no title, so the image's file name supplies one, decoded and cut at its
    // first dot: "my page.v2.png" becomes "my page".
    QCOMPARE(head.firstChildElement("title").text(), QStringLiteral("my page"));
    QCOMPARE(head.elementsByTagName("link").count(), 0);
    const QDomElement img = imgOf(*html);
    QCOMPARE(img.attribute("src"), QStringLiteral("scaled-images/my%20page.v2.png"));
    // Small images are enlarged as well: 300 by 400 doubles to 600 by 800, which fills the page
    // and leaves no margins.
    QCOMPARE(img.attribute("style"),
             QStringLiteral("width:600px;height:800px;margin-left:0px;margin-top:0px;margin-right:0px;margin-bottom:0px;"));
    QVERIFY(html->contains("\n    <head>"));

    std::unique_ptr<QString> design(page.getDesignViewHTML());
    QVERIFY(design->isEmpty());
    QVERIFY(!page.getPageLevelCSS());
}

void TestMangaPage::relativeSourceIsPercentDecodedAndNotNormalised()
{
    QTemporaryDir dir;
    auto manga = bookOf(dir.filePath("b"), 600, 800);
    writeImage(dir.filePath("b/images/p one.jpg"), 120, 160);
    const QString file = dir.filePath("b/html/Page-1.html");
    PackageFixture::writeFile(file, pageWithImage("../images/p%20one.jpg").toUtf8());

    MangaPage page(file, QStringLiteral("One"), manga.get());
    // Joined by hand because the ".." must survive in the stored path; a cleaned path would not
    // match.
    const QString expected = QFileInfo(file).absolutePath() + "/../images/p one.jpg";
    QCOMPARE(page.getImagePath(), expected);
    QCOMPARE(page.getImageFolder(), QFileInfo(expected).absolutePath());
    QCOMPARE(page.getImageSize(), QSize(120, 160));

    // An absolute source is taken as it stands.
    const QString absolute = dir.filePath("b/images/p one.jpg");
    // Slashes are exempted from the encoding so that the text remains a path, while the space
    // becomes "%20". The new HTML is parsed at once, so the image path can be checked without
    // saving.
    page.setEditedHTML(pageWithImage(QString::fromLatin1(QUrl::toPercentEncoding(absolute, "/"))));
    QCOMPARE(page.getImagePath(), absolute);
}

void TestMangaPage::pageWithoutImageCountsAsParsed()
{
    QTemporaryDir dir;
    auto manga = bookOf(dir.filePath("b"), 600, 800);
    const QString file = dir.filePath("b/html/Page-1.html");
    PackageFixture::writeFile(file, QByteArrayLiteral("<html><head><title>x</title></head><body><p>text</p></body></html>"));

    auto capture = std::make_shared<Vellor::Log::CaptureAppender>();
    Vellor::Log::Logger::addAppender(capture);
    MangaPage page(file, QStringLiteral("One"), manga.get());
    Vellor::Log::Logger::removeAppender(capture);

    // A page that shows no image names none, and says so.
    QCOMPARE(page.getImagePath(), QString());
    QVERIFY(page.isParsed());
    // An invalid QSize stands for "no image", while the display size falls back to the whole page.
    // Code that reads the image size has to expect -1 here even though the page counts as parsed.
    QCOMPARE(page.getImageSize(), QSize(-1, -1));
    QCOMPARE(page.getDisplaySize(), QSize(600, 800));
    QVERIFY(!page.getThumbnail());
    QVERIFY(capture->containsText("No page image in"));
    for (const Vellor::Log::CaptureAppender::Record &r : capture->records())
        QVERIFY2(r.level < Vellor::Log::Level::Error, qPrintable(r.line));
}

// Of these rows only the current build id counts as the program's own. A page without a generator
// gets the same line as one from another tool.
void TestMangaPage::generatorDecidesTheLogLine_data()
{
    QTest::addColumn<QString>("generator");
    QTest::addColumn<QString>("line");
    QTest::newRow("own") << BookMetadata::buildId() << "Page generated by Panelora";
    QTest::newRow("product code in lower case") << "px2-1.0" << "Non Panelora generated page";
    QTest::newRow("other tool") << "Other 3" << "Non Panelora generated page";
    QTest::newRow("none") << "" << "Non Panelora generated page";
}

void TestMangaPage::generatorDecidesTheLogLine()
{
    QFETCH(QString, generator);
    QFETCH(QString, line);
    QTemporaryDir dir;
    auto manga = bookOf(dir.filePath("b"), 600, 800);
    writeImage(dir.filePath("b/html/p.png"), 60, 80);
    const QString file = dir.filePath("b/html/Page-1.html");
    PackageFixture::writeFile(file, pageWithImage("p.png", generator).toUtf8());

    // The constructor does the parsing and logging, so the appender must be registered before the
    // page is built. No check stands between adding and removing it, because a failed one would
    // return early and leave it registered for later tests.
    auto capture = std::make_shared<Vellor::Log::CaptureAppender>();
    Vellor::Log::Logger::addAppender(capture);
    MangaPage page(file, QStringLiteral("One"), manga.get());
    Vellor::Log::Logger::removeAppender(capture);
    QVERIFY(capture->contains("FixedLayoutBook.ComicBook.MangaPage", Vellor::Log::Level::Info, line));
}

void TestMangaPage::pageNames()
{
    QTemporaryDir dir;
    auto manga = bookOf(dir.filePath("b"), 600, 800);
    writeImage(dir.filePath("b/html/p.png"), 60, 80);
    const QString file = dir.filePath("b/html/Page-2.html");
    PackageFixture::writeFile(file, pageWithImage("p.png").toUtf8());

    // The name comes from the first source that has one: the given title, then the page's file
    // name with its extension, then the image's file name.
    MangaPage named(file, QStringLiteral("Opening"), manga.get());
    QCOMPARE(named.getPageName(), QStringLiteral("Opening"));
    MangaPage unnamed(file, QString(), manga.get());
    QCOMPARE(unnamed.getPageName(), QStringLiteral("Page-2.html"));
    MangaPage noFile(QString(), QString(), manga.get());
    // With no page file there is no folder to resolve a relative source against, so the image is
    // given by its absolute path.
    noFile.setEditedHTML(pageWithImage(QUrl::toPercentEncoding(dir.filePath("b/html/p.png"), "/")));
    QCOMPARE(noFile.getPageName(), QStringLiteral("p.png"));

    // The inserting constructor marks a page that has no file yet.
    MangaPage inserted(manga->scaledImagesDirectory(), dir.filePath("b/html/Page-9.html"), "Page-9", manga.get());
    QVERIFY(inserted.isDirty());
    QCOMPARE(inserted.getImageFolder(), manga->scaledImagesDirectory());
    QVERIFY(!named.isDirty());
}

void TestMangaPage::foreignThreadRefusesToParse()
{
    QTemporaryDir dir;
    writeImage(dir.filePath("html/p.png"), 60, 80);
    const QString file = dir.filePath("html/Page-2.html");
    PackageFixture::writeFile(file, pageWithImage("p.png").toUtf8());

    auto capture = std::make_shared<Vellor::Log::CaptureAppender>();
    Vellor::Log::Logger::addAppender(capture);
    // The start values are the opposite of what is expected, so the checks below can pass only if
    // the worker really ran and set them. They are read after wait(), when the worker has
    // finished.
    QString name = QStringLiteral("unset");
    bool parsed = true;
    QString image = QStringLiteral("unset");
    std::unique_ptr<QThread> worker(QThread::create([&] {
        MangaPage page(file, QString(), nullptr);
        name = page.getPageName();
        // Edited HTML is kept, but no web view is made off the user-interface thread.
        page.setEditedHTML(pageWithImage("p.png"));
        parsed = page.isParsed();
        image = page.getImagePath();
    }));
    worker->start();
    QVERIFY(worker->wait(30000));
    Vellor::Log::Logger::removeAppender(capture);

    // The same file name gives "Page-2.html" in pageNames(); here the name stays empty because the
    // page was never parsed.
    QCOMPARE(name, QString());
    QVERIFY(!parsed);
    QCOMPARE(image, QString());
    QVERIFY(capture->contains("FixedLayoutBook.ComicBook.MangaPage", Vellor::Log::Level::Warn,
                              "Parsing page: Non UI Thread"));
}

void TestMangaPage::editedHtmlCreatesTheMissingFile()
{
    QTemporaryDir dir;
    auto manga = bookOf(dir.filePath("b"), 600, 800);
    const QString file = dir.filePath("b/html/Page-0.html");
    MangaPage page(manga->scaledImagesDirectory(), file, "Page-0", manga.get());
    QVERIFY(!QFile::exists(file));

    std::unique_ptr<QString> generated(page.getHTML());
    std::unique_ptr<QString> edited(page.getEditedHTML());
    // The caller gets the generated HTML unchanged, while the file written along the way holds its
    // XHTML form behind a UTF-8 byte order mark. The two texts must not be compared directly.
    QCOMPARE(*edited, *generated);
    QVERIFY(QFile::exists(file));
    const QByteArray bytes = PackageFixture::readFile(file);
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    // The file holds the generated page as XHTML.
    QCOMPARE(QFileUtils::readTextFile(file), PageDocument::toXhtml(*generated));
    QVERIFY(PageDocument::isWellFormedXml(QFileUtils::readTextFile(file)));
}

void TestMangaPage::emptyEditedHtmlReloadsTheFile()
{
    QTemporaryDir dir;
    auto manga = bookOf(dir.filePath("b"), 600, 800);
    // The two images have swapped sides, so the reported size tells which of them the page
    // currently shows.
    writeImage(dir.filePath("b/html/a.png"), 60, 80);
    writeImage(dir.filePath("b/html/b.png"), 80, 60);
    const QString file = dir.filePath("b/html/Page-1.html");
    const QString onDisk = pageWithImage("a.png");
    PackageFixture::writeFile(file, onDisk.toUtf8());
    MangaPage page(file, QStringLiteral("One"), manga.get());

    const QString other = pageWithImage("b.png");
    page.setEditedHTML(other);
    QCOMPARE(page.getImageSize(), QSize(80, 60));
    std::unique_ptr<QString> edited(page.getEditedHTML());
    QCOMPARE(*edited, other);

    // An empty text is kept and keeps the model; the next read goes back to the file.
    page.setEditedHTML(QString());
    QCOMPARE(page.getImageSize(), QSize(80, 60));
    // This read also changes the page: with no edited text to return, it loads the file and parses
    // it, so the size goes from 80 by 60 back to 60 by 80. It also shows that the earlier edit
    // never reached the file.
    edited.reset(page.getEditedHTML());
    QCOMPARE(*edited, onDisk);
    QCOMPARE(page.getImageSize(), QSize(60, 80));
}

void TestMangaPage::savedPageReadsBackTheSameModel()
{
    QTemporaryDir dir;
    auto manga = bookOf(dir.filePath("b"), 758, 1024);
    const QString image = dir.filePath("source/scan 1.png");
    writeImage(image, 1600, 2400);
    const QString file = dir.filePath("b/html/Page-0.html");

    MangaPage page(manga->scaledImagesDirectory(), file, "Page-0", manga.get());
    // The source lies outside the book's folder; the page must end up pointing to an image under
    // the scaled images folder, as checked below.
    page.scaleImage(image, QString(), QRect());
    QVERIFY(page.save());
    QVERIFY(!page.isDirty());

    // The second page knows only the file and the title, so whatever matches below has passed
    // through the saved HTML. Sizes are compared between the two pages, not with the 1600 by 2400
    // source.
    MangaPage again(file, "Page-0", manga.get());
    QCOMPARE(again.getImagePath(), page.getImagePath());
    QVERIFY(again.getImagePath().startsWith(manga->scaledImagesDirectory()));
    QCOMPARE(again.getImageSize(), page.getImageSize());
    QCOMPARE(again.getDisplaySize(), page.getDisplaySize());
    std::unique_ptr<QString> first(page.getHTML());
    std::unique_ptr<QString> second(again.getHTML());
    QCOMPARE(*second, *first);
}

// The tests need a GUI application and run on its main thread, which is what makes the QThread in
// foreignThreadRefusesToParse() a foreign one.
QTEST_MAIN(TestMangaPage)
#include "tst_mangapage.moc"
