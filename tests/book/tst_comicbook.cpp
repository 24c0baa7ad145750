/*
 * Runs ComicBook against real packages in temporary folders and checks what ends up on disk. A
 * book is either created from nothing or opened from a package written by the helpers, then
 * edited, saved and read back through the XML files, the style sheet or a second ComicBook. Most
 * saves follow the shell's order, the outline first and the package after it, and isModified then
 * tells whether the save was complete. To tell a rewritten file from one left alone, the later
 * tests compare file identities as well as bytes, taken before and after the save.
 */
#include "book/ComicBook.h"
#include "book/Constants.h"
#include "book/ComicPage.h"
#include "book/NcxDocument.h"
#include "book/OPFDocument.h"
#include "book/QDomUtils.h"
#include "book/TocDocument.h"
#include "tests/support/ComicFixture.h"
#include "tests/support/PackageFixture.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

#include <unistd.h>

using namespace PackageFixture;
using Vellor::ComicBook;
using Vellor::ComicPage;
using Vellor::Page;

namespace {

// The package's spine as (href, properties) pairs.
QList<QPair<QString, QString>> spineOf(const QString &opfPath)
{
    const QDomDocument doc = parse(opfPath);
    // An itemref names its page only by idref, so the manifest has to be read into a map from id
    // to href before the spine can be resolved.
    QMap<QString, QString> hrefs;
    const QDomNodeList items = doc.elementsByTagName(QStringLiteral("item"));
    for (int i = 0; i < items.count(); ++i)
        hrefs.insert(items.item(i).toElement().attribute(QStringLiteral("id")),
                     items.item(i).toElement().attribute(QStringLiteral("href")));
    QList<QPair<QString, QString>> result;
    const QDomNodeList refs = doc.elementsByTagName(QStringLiteral("itemref"));
    for (int i = 0; i < refs.count(); ++i) {
        const QDomElement ref = refs.item(i).toElement();
        // An idref without a manifest item yields an empty href. It stays in the list, so a
        // dangling entry makes a comparison fail instead of going unnoticed.
        result.append({hrefs.value(ref.attribute(QStringLiteral("idref"))), ref.attribute(QStringLiteral("properties"))});
    }
    return result;
}

QStringList spineHrefs(const QString &opfPath)
{
    QStringList result;
    for (const auto &entry : spineOf(opfPath))
        result.append(entry.first);
    return result;
}

QStringList navLabels(const QList<QDomNode> &points)
{
    QStringList labels;
    for (const QDomNode &point : points)
        labels.append(NcxDocument::getNavLabel(point));
    return labels;
}

// Counts entries at every depth, since elementsByTagName also finds nested ones.
int navPointCount(const QString &ncxPath)
{
    return parse(ncxPath).elementsByTagName(QStringLiteral("navPoint")).count();
}

// Creates the folder first, because saving an image does not make missing folders. The path is
// handed back so that the call can stand directly inside scaleImage.
QString writeImage(const QString &path, const QSize &size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    ComicImages::page(size, ComicImages::grid(size)).save(path);
    return path;
}

// A snapshot of the page pointers in book order. The tests compare the pointers themselves, so an
// entry must not be used once its page has been deleted.
QList<Page *> pagesOf(const Vellor::FixedLayoutBook &book)
{
    QList<Page *> result;
    for (int i = 0; i < book.pageCount(); ++i)
        result.append(book.page(i));
    return result;
}

// A comic package written by hand, as another tool might leave it.
QString writeComicPackage(const QString &folder, const QString &extraMetadata, int pages)
{
    QList<SpineItem> spine;
    for (int i = 1; i <= pages; ++i)
        spine.append({QStringLiteral("p%1").arg(i), QStringLiteral("html/P%1.html").arg(i), QString()});
    return writePackage(folder,
                        QStringLiteral("<dc:title>Hand Made</dc:title><meta name=\"book-type\" content=\"comic\"/>"
                                       "<meta name=\"original-resolution\" content=\"600x800\"/>")
                            + extraMetadata,
                        spine);
}

// Saves as the shell's Save does.
void saveAsTheShellDoes(ComicBook &book)
{
    // The outline goes before the package: the callers read isModified after generateOPF, and by
    // then both files must have been dealt with.
    book.generateNCX(true);
    book.generateOPF();
}

// A comic book of two pages made and saved as a new book is, in folder.
QString writeSavedComicBook(const QString &folder, const QString &scans)
{
    ComicBook book(QStringLiteral("Tide"), folder);
    for (int i = 0; i < 2; ++i) {
        auto *page = qobject_cast<ComicPage *>(book.insertPage(0, i));
        // QVERIFY cannot be used in a function that returns a value, so a failure is reported as
        // an empty path, which the callers check before going on.
        if (!page)
            return QString();
        // The page gets its picture in two steps, and completeScaling has to come before the save
        // so that the finished page is what gets written.
        page->scaleImage(writeImage(scans + QStringLiteral("/%1.png").arg(i), QSize(300, 400)), QString(), QRect());
        page->completeScaling();
    }
    saveAsTheShellDoes(book);
    // A book still modified after its save counts as a failure too. The later tests need a package
    // that is completely on disk.
    return book.isModified() ? QString() : book.opfPath();
}

// The files every save of a comic book writes when their bytes change, relative to the book.
const QStringList kBookFiles = {QStringLiteral("content.opf"), QStringLiteral("toc.ncx"),
                                QStringLiteral("html/orvn-lx-style-template.css")};

// Bytes alone would miss a file rewritten with the same content. The identity differs in that
// case, which the rows that delete a file and have it restored rely on.
QMap<QString, QByteArray> identitiesOf(const QString &folder)
{
    QMap<QString, QByteArray> identities;
    for (const QString &name : kBookFiles)
        identities.insert(name, fileIdentity(folder + QLatin1Char('/') + name));
    return identities;
}

// The book's files but its log, which takes a record at every save.
QMap<QString, QByteArray> filesBesideTheLog(const QString &folder)
{
    QMap<QString, QByteArray> files = treeBytes(folder);
    files.remove(QStringLiteral("misc/lx_book.log"));
    return files;
}

} // namespace

// Each test makes its own temporary folder, removed again when the test ends, so the tests share
// no files and can run in any order.
class TestComicBook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() {}

    // Follows a new book through its whole life: the defaults it starts with, changed metadata,
    // two pages, a save, and a second opening that has to find the same values.
    void createdBookIsSavedWithItsFiles()
    {
        QTemporaryDir dir;
        // Neither "new" nor "My Book" exists yet, so the constructor has to create the parent
        // folders as well.
        const QString folder = dir.filePath(QStringLiteral("new/My Book"));
        QString opfPath;
        {
            // The book lives only in this inner block. It is gone before the package is opened
            // again, so the checks at the end can only see what reached the disk.
            ComicBook book(QStringLiteral("My Comic"), folder);
            QCOMPARE(book.bookType(), 0);
            QCOMPARE(book.opfPath(), folder + QStringLiteral("/content.opf"));
            // The output file takes its name from the title, "My Comic", and not from the folder,
            // "My Book".
            QCOMPARE(book.outputPath(), folder + QStringLiteral("/My Comic.zeno"));
            QVERIFY(QFileInfo(folder + QStringLiteral("/html")).isDir());
            // Made with their first file: an empty folder is a finding of EPUB checkers.
            for (const QString &sub : {QStringLiteral("fonts"), QStringLiteral("html/scaled-images")})
                QVERIFY2(!QFileInfo::exists(folder + QLatin1Char('/') + sub), qPrintable(sub));
            QCOMPARE(book.bookMetadata().orientation(), 0);
            QCOMPARE(int(book.bookMetadata().bookType), 0);
            QCOMPARE(book.bookMetadata().borderColor, QColor(Qt::black));
            QCOMPARE(book.bookMetadata().borderWidth, 3);
            const QString css = QString::fromUtf8(readFile(book.templateCssPath()));
            QCOMPARE(book.templateCssPath(), folder + QStringLiteral("/html/orvn-lx-style-template.css"));
            // The two spaces before the colour belong to the text of the sheet. The checks look
            // for the exact string, so changing the spacing of the template breaks them here and
            // further down.
            QVERIFY(css.contains(QStringLiteral("3px solid  #000000")));
            // Any %% still in the sheet would be a place where no value was filled in.
            QVERIFY(!css.contains(QStringLiteral("%%")));
            // These three bytes are the UTF-8 byte order mark, which must not open the sheet.
            QVERIFY(!readFile(book.templateCssPath()).startsWith("\xEF\xBB\xBF"));
            QVERIFY(QFileInfo::exists(folder + QStringLiteral("/misc/lx_book.log")));

            // This is a copy. Changes to it reach the book only through setBookMetadata below.
            BookMetadata metadata = book.bookMetadata();
            metadata.setOriginalWidth(600);
            metadata.setOriginalHeight(800);
            metadata.borderColor = QColor(QStringLiteral("#FF8000"));
            metadata.borderWidth = 5;
            book.setBookMetadata(metadata);

            QCOMPARE(book.pageCount(), 0);
            ComicPage *first = qobject_cast<ComicPage *>(book.insertPage(0, 0));
            ComicPage *second = qobject_cast<ComicPage *>(book.insertPage(0, 1));
            QVERIFY(first && second);
            // In a new book the numbering starts at 0, and the page name and file name agree. The
            // insertPage test shows a case where they part.
            QCOMPARE(first->getPageName(), QStringLiteral("Page-0"));
            QCOMPARE(second->getPageName(), QStringLiteral("Page-1"));
            QCOMPARE(first->getFilePath(), folder + QStringLiteral("/html/Page-0.html"));
            QCOMPARE(second->getFilePath(), folder + QStringLiteral("/html/Page-1.html"));
            QVERIFY(book.isModified());
            first->scaleImage(writeImage(dir.filePath(QStringLiteral("src/one.png")), QSize(600, 800)), QString(), QRect());
            second->scaleImage(writeImage(dir.filePath(QStringLiteral("src/two.png")), QSize(600, 800)), QString(), QRect());
            first->completeScaling();
            second->completeScaling();
            // The pairing flags are kept in the package, not just in memory: they come out as the
            // spine properties checked below and are turned back into flags on reopening.
            first->setPairingFlag(Vellor::PageSpreadLeft);
            second->setPairingFlag(Vellor::PageSpreadRight);

            book.generateNCX(true);
            book.generateOPF();
            QVERIFY(!book.isModified());
            opfPath = book.opfPath();

            QCOMPARE(spineOf(opfPath), (QList<QPair<QString, QString>>{{QStringLiteral("html/Page-0.html"), QStringLiteral("page-spread-left")},
                                                                      {QStringLiteral("html/Page-1.html"), QStringLiteral("page-spread-right")}}));
            // The colour was set as #FF8000 but is written in lower case, as QColor names its
            // colours. Orientation 0 is written as "portrait".
            const QList<QPair<QString, QString>> metas = {
                {"book-type", "comic"}, {"zero-gutter", "true"}, {"zero-margin", "true"}, {"region-mag", "true"},
                {"fixed-layout", "true"}, {"generator", "Panelora-1.0"}, {"lx-border-color", "#ff8000"},
                {"lx-border-width", "5"}, {"original-resolution", "600x800"}, {"orientation-lock", "portrait"}};
            for (const auto &meta : metas)
                QCOMPARE(metaContent(opfPath, meta.first), meta.second);
            // The constructor had already written the sheet with the 3px default, so finding 5px
            // shows that the save wrote it again from the new metadata.
            QVERIFY(QString::fromUtf8(readFile(book.templateCssPath())).contains(QStringLiteral("5px solid  #ff8000")));
            QCOMPARE(navPointCount(folder + QStringLiteral("/toc.ncx")), 2);
            for (const QString &page : {QStringLiteral("html/Page-0.html"), QStringLiteral("html/Page-1.html")}) {
                const QString text = QString::fromUtf8(readFile(folder + QLatin1Char('/') + page));
                QVERIFY2(text.contains(QStringLiteral("singlePage")), qPrintable(page));
                QVERIFY(text.contains(QStringLiteral("orvn-lx-style-template.css")));
            }
            QVERIFY(QString::fromUtf8(readFile(opfPath)).contains(QStringLiteral("lx-book-log")));
        }

        // Opened from the package path alone. Pairing, page names, title and border must all come
        // back from the files.
        ComicBook reopened(opfPath);
        QCOMPARE(reopened.pageCount(), 2);
        QCOMPARE(reopened.page(0)->getFilePath(), folder + QStringLiteral("/html/Page-0.html"));
        QCOMPARE(reopened.page(0)->pageFlags(), int(Vellor::PageSpreadLeft));
        QCOMPARE(reopened.page(1)->pageFlags(), int(Vellor::PageSpreadRight));
        QCOMPARE(reopened.page(1)->getPageName(), QStringLiteral("Page-1"));
        QCOMPARE(reopened.bookMetadata().title(), QStringLiteral("My Comic"));
        QCOMPARE(reopened.bookMetadata().borderColor, QColor(QStringLiteral("#ff8000")));
        QCOMPARE(reopened.bookMetadata().borderWidth, 5);
    }

    void openedPackage_data()
    {
        QTest::addColumn<QString>("metadata");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QString>("border");
        QTest::addColumn<QString>("colorMeta");
        QTest::addColumn<QString>("widthMeta");
        // Without border metadata the book falls back to 3 and black, and the next save writes
        // those defaults into the package.
        QTest::newRow("no border metadata") << QString() << 0 << "3px solid  #000000" << "#000000" << "3";
        QTest::newRow("orientation none") << "<meta name=\"orientation-lock\" content=\"none\"/>" << 0
                                          << "3px solid  #000000" << "#000000" << "3";
        // A named colour is read but not kept as a name: "red" comes out as #ff0000 in both the
        // sheet and the package.
        QTest::newRow("landscape, named colour") << "<meta name=\"orientation-lock\" content=\"landscape\"/>"
                                                    "<meta name=\"lx-border-color\" content=\"red\"/>"
                                                 << 1 << "3px solid  #ff0000" << "#ff0000" << "3";
        // A width that is present but unreadable becomes 0, not the default 3, which applies only
        // when the entry is missing.
        QTest::newRow("width not a number") << "<meta name=\"lx-border-width\" content=\"wide\"/>" << 0
                                            << "0px solid  #000000" << "#000000" << "0";
    }

    void openedPackage()
    {
        QFETCH(QString, metadata);
        QFETCH(int, orientation);
        QFETCH(QString, border);
        QFETCH(QString, colorMeta);
        QFETCH(QString, widthMeta);
        QTemporaryDir dir;
        const QString opfPath = writeComicPackage(dir.path(), metadata, 1);
        ComicBook book(opfPath);
        QCOMPARE(book.pageCount(), 1);
        QCOMPARE(book.bookMetadata().orientation(), orientation);
        QCOMPARE(int(book.bookMetadata().bookType), 0);
        QVERIFY(book.tocDocument());
        // The style sheet is written at every opening.
        QVERIFY(QString::fromUtf8(readFile(book.templateCssPath())).contains(border));
        // The book is saved without any edit. The metadata checked below must be written even for
        // a package that came without it.
        book.generateOPF();
        QCOMPARE(metaContent(opfPath, QStringLiteral("lx-border-color")), colorMeta);
        QCOMPARE(metaContent(opfPath, QStringLiteral("lx-border-width")), widthMeta);
        QCOMPARE(metaContent(opfPath, QStringLiteral("region-mag")), QStringLiteral("true"));
    }

    // addPage only makes the page and ties it to the book as its parent. It stays out of the page
    // list, hence the index of -1; insertPage is the call that lists a page.
    void addPageDoesNotListThePage()
    {
        QTemporaryDir dir;
        ComicBook book(writeComicPackage(dir.path(), QString(), 1));
        Page *page = book.addPage(dir.filePath(QStringLiteral("html/P1.html")), QStringLiteral("Extra"));
        QVERIFY(qobject_cast<ComicPage *>(page));
        QCOMPARE(page->parent(), &book);
        QCOMPARE(book.pageCount(), 1);
        QCOMPARE(book.indexOfPage(page), -1);
    }

    void bookWideDetectionParameters()
    {
        QTemporaryDir dir;
        ComicBook book(writeComicPackage(dir.path(), QString(), 3));
        auto *own = qobject_cast<ComicPage *>(book.page(1));
        Vellor::Comic::PaneDetectionParams ownParams = own->getPaneDetectionParams();
        // The flag makes the page keep its own parameters when the book's are set. Only the margin
        // is changed beside it, so its background stays white.
        ownParams.overrideBookSetting = true;
        ownParams.leftMargin = 9;
        own->setPaneDetectionParams(ownParams);

        Vellor::Comic::PaneDetectionParams params;
        params.leftMargin = 4;
        params.topMargin = 7;
        params.backgroundColor = Qt::black;
        params.overlappingRects = true;
        book.setPaneDetectionParams(params);
        QCOMPARE(book.getPaneDetectionParams().topMargin, 7);
        // Pages 0 and 2 take over the book's values. Their override flag stays off, so a later
        // change to the book's parameters can still reach them.
        for (int i : {0, 2}) {
            const auto p = qobject_cast<ComicPage *>(book.page(i))->getPaneDetectionParams();
            QCOMPARE(p.leftMargin, 4);
            QCOMPARE(p.topMargin, 7);
            QCOMPARE(p.backgroundColor, QColor(Qt::black));
            QVERIFY(p.overlappingRects);
            QVERIFY(!p.overrideBookSetting);
        }
        // The margin of 9 and the white background show that the whole set was left alone, not
        // just the value the page had changed.
        QCOMPARE(own->getPaneDetectionParams().leftMargin, 9);
        QCOMPARE(own->getPaneDetectionParams().backgroundColor, QColor(Qt::white));
    }

    void failedStyleSheetKeepsTheBookModified()
    {
        QTemporaryDir dir;
        ComicBook book(writeComicPackage(dir.path(), QString(), 1));
        QFile::remove(book.templateCssPath());
        // A folder at the sheet's path makes writing the sheet fail whatever rights the test runs
        // with. The file made on opening has to go first, or mkpath could not create it.
        QVERIFY(QDir().mkpath(book.templateCssPath()));
        QSignalSpy console(&book, &Vellor::FixedLayoutBook::emitConsoleMessage);
        book.setModified();
        book.generateOPF();
        // If the flag were cleared here, the user would take the book for saved while its style
        // sheet is missing.
        QVERIFY(book.isModified());
        QVERIFY(!console.isEmpty());
    }

    // The comic's template sheet is a link into the series' common folder, or dangles there.
    void aTemplateSheetLinkedOutsideIsNeverWritten_data()
    {
        QTest::addColumn<QString>("linkTarget"); // from vol1/html
        QTest::newRow("link to a shared sheet") << QStringLiteral("../../common/template.css");
        QTest::newRow("dangling link outside") << QStringLiteral("../../common/missing.css");
    }
    void aTemplateSheetLinkedOutsideIsNeverWritten()
    {
        QFETCH(QString, linkTarget);
        QTemporaryDir series;
        // The series folder holds the book in vol1 and the shared sheet in common, next to each
        // other. Anything written to common has therefore left the book.
        const QString opfPath = writeComicPackage(series.filePath(QStringLiteral("vol1")), QString(), 1);
        writeFile(series.filePath(QStringLiteral("common/template.css")), "/* the series' own sheet */\np { }\n");
        const QString sheet = series.filePath(QStringLiteral("vol1/html/") + kTemplateCssFileName);
        // The target is relative to the folder of the link: from vol1/html, two steps up lead to
        // the series folder. The link must exist before the book is opened, because opening writes
        // the sheet as well.
        QVERIFY(::symlink(QFile::encodeName(linkTarget).constData(), QFile::encodeName(sheet).constData()) == 0);
        const QMap<QString, QByteArray> common = treeBytes(series.filePath(QStringLiteral("common")));

        ComicBook book(opfPath);
        QCOMPARE(book.templateCssPath(), sheet);
        // Comparing the whole folder covers both rows: the shared sheet must keep its bytes, and a
        // dangling link must not bring missing.css into being.
        QCOMPARE(treeBytes(series.filePath(QStringLiteral("common"))), common);
        QSignalSpy console(&book, &Vellor::FixedLayoutBook::emitConsoleMessage);
        book.setModified();
        book.generateOPF();
        QVERIFY(book.isModified());
        QVERIFY(!console.isEmpty());
        // The first argument of the first message. It has to name the sheet and give the reason,
        // since that is all the user learns about the refused write.
        const QString said = console.at(0).at(0).toString();
        QVERIFY2(said.contains(sheet) && said.contains(QStringLiteral("outside the book")), qPrintable(said));
        QCOMPARE(treeBytes(series.filePath(QStringLiteral("common"))), common);
        // The link must not be replaced by an ordinary file either, as a save that writes a new
        // file and renames it into place would do.
        QVERIFY(QFileInfo(sheet).isSymLink());
        // Lists hidden entries too, so a temporary file left behind in the series folder is
        // noticed.
        QCOMPARE(QDir(series.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList({QStringLiteral("common"), QStringLiteral("vol1")}));
    }

    void insertPage()
    {
        QTemporaryDir dir;
        ComicBook book(writeComicPackage(dir.path(), QString(), 10));
        QCOMPARE(book.pageCount(), 10);
        // Puts a file where the next page would go, one the package does not list, to force
        // another file name.
        writeFile(dir.filePath(QStringLiteral("html/Page-10.html")), "taken");

        // A first argument of 1 is refused at the very front of the book.
        QVERIFY(!book.insertPage(1, 0));
        QVERIFY(!book.insertPage(0, -1));
        // With 10 pages the valid places are 0 to 10, where 10 appends. So 11 is refused and the
        // call with 10 below succeeds.
        QVERIFY(!book.insertPage(0, 11));
        QCOMPARE(book.pageCount(), 10);
        QVERIFY(!book.isModified());

        Page *page = book.insertPage(0, 10);
        QVERIFY(page);
        // The counter went on from the spine, untouched by the refused calls.
        QCOMPARE(page->getPageName(), QStringLiteral("Page-11"));
        // Page-10.html is on disk, so the file name gets a suffix and the file stays untouched.
        // The page name goes its own way and is Page-11, so one must not be derived from the
        // other.
        QCOMPARE(page->getFilePath(), dir.filePath(QStringLiteral("html/Page-10-1.html")));
        QCOMPARE(book.page(10), page);
        QVERIFY(page->isDirty());
        // Inserting only changes the book in memory. The dirty flag marks the page as still to be
        // written.
        QVERIFY(!QFileInfo::exists(page->getFilePath()));
        QVERIFY(book.isModified());

        Page *front = book.insertPage(0, 0);
        QCOMPARE(book.indexOfPage(front), 0);
        QCOMPARE(front->getPageName(), QStringLiteral("Page-12"));
        // Inserting at the front pushes the appended page from 10 to 11.
        QCOMPARE(book.indexOfPage(page), 11);
        QSignalSpy console(&book, &Vellor::FixedLayoutBook::emitConsoleMessage);
        // The book passes on the messages of a page it inserted, and exactly once: a second
        // connection would show as a count of 2.
        emit front->emitConsoleMessage(QStringLiteral("hello"));
        QCOMPARE(console.count(), 1);
    }

    // The target names a place in the old order. Moving forward, the block lands before the page
    // there: {5, 6} to 1 goes in front of 1. Moving back, it lands after it: {1, 2} to 5 goes
    // behind 5, so page 1 ends at index 4 and page 2 at index 5.
    void movePages_data()
    {
        QTest::addColumn<QList<int>>("moved");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("towards the front") << QList<int>{5, 6} << 1 << QList<int>{0, 5, 6, 1, 2, 3, 4, 7};
        QTest::newRow("towards the back") << QList<int>{1, 2} << 5 << QList<int>{0, 3, 4, 5, 1, 2, 6, 7};
        QTest::newRow("to the last place") << QList<int>{0} << 7 << QList<int>{1, 2, 3, 4, 5, 6, 7, 0};
        // With 8 pages the last valid target is 7. Unlike insertPage, movePages does not accept
        // the page count itself as a place.
        QTest::newRow("out of range") << QList<int>{0} << 8 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("negative") << QList<int>{3} << -1 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7};
    }

    void movePages()
    {
        QFETCH(QList<int>, moved);
        QFETCH(int, to);
        QFETCH(QList<int>, order);
        QTemporaryDir dir;
        const QString opfPath = writeComicPackage(dir.path(), QString(), 8);
        writeFile(dir.filePath(QStringLiteral("toc.ncx")),
                  ncxText({{QStringLiteral("html/P1.html"), QStringLiteral("One")}}).toUtf8());
        ComicBook book(opfPath);
        // The numbers in the rows refer to this order. Keeping the pointers lets the result be
        // compared page by page, whatever the pages are called.
        const QList<Page *> before = pagesOf(book);
        QList<Page *> list;
        for (int i : moved)
            list.append(before.at(i));
        book.movePages(list, to);

        QList<Page *> expected;
        for (int i : order)
            expected.append(before.at(i));
        QCOMPARE(pagesOf(book), expected);
        const bool refused = to < 0 || to >= 8;
        // A refused move must not mark the book as modified, or the user would be asked to save a
        // book that did not change.
        QCOMPARE(book.isModified(), !refused);
        if (refused)
            return;
        // Nothing is saved; the next save writes the new order.
        QCOMPARE(spineHrefs(opfPath).first(), QStringLiteral("html/P1.html"));
        // The author's outline is theirs: its entry stays where they put it.
        QCOMPARE(navLabels(book.ncxDocument()->getNavPoints()), QStringList{QStringLiteral("One")});
        QVERIFY(book.save());
        QStringList hrefs;
        for (Page *page : expected)
            hrefs.append(QDir(dir.path()).relativeFilePath(page->getFilePath()));
        QCOMPARE(spineHrefs(opfPath), hrefs);
    }

    // A long edit history, saved after every step: the package and the NCX on disk always
    // list exactly the book's pages, in its order, under ids that name one item each.
    void savesAfterEveryEditListThePagesInOrder()
    {
        QTemporaryDir dir;
        const QString opfPath = writeComicPackage(dir.path(), QString(), 12);
        writeFile(dir.filePath(QStringLiteral("toc.ncx")), ncxText({}).toUtf8());
        ComicBook book(opfPath);
        const QDir bookDir(dir.path());
        // The number of manifest items that are not pages. It is taken after the first save
        // instead of before the loop, since that save may add items of its own to the handwritten
        // package.
        int others = 0;
        // The edits are only called inside the loop, and they capture the book by reference. An
        // index such as pageCount() - 1 is therefore worked out on the book as the earlier edits
        // left it.
        const auto edits = QList<std::function<void()>>{
            [&] { book.deletePage(book.page(3), true); },
            [&] { book.movePages({book.page(0), book.page(1)}, 6); },
            [&] { book.insertPage(1, 4); },
            [&] { book.deletePage(book.page(book.pageCount() - 1), false); },
            [&] { book.movePages({book.page(book.pageCount() - 1)}, 0); },
            [&] { book.insertPage(1, book.pageCount()); },
            [&] { book.deletePage(book.page(4), true); },
            [&] { book.movePages({book.page(2), book.page(7), book.page(5)}, 1); },
        };
        for (int step = 0; step < edits.size(); ++step) {
            edits.at(step)();
            // The outline starts empty and is made anew here at each step with one entry per page,
            // which the checks on the navPoints below depend on.
            book.generateNCX(true);
            book.generateOPF();
            QStringList pages;
            for (int i = 0; i < book.pageCount(); ++i)
                pages << bookDir.relativeFilePath(book.page(i)->getFilePath());
            QCOMPARE(spineHrefs(opfPath), pages);

            const QDomDocument opf = parse(opfPath);
            QStringList ids;
            for (QDomElement e = opf.elementsByTagName(QStringLiteral("manifest")).item(0).firstChildElement();
                 !e.isNull(); e = e.nextSiblingElement())
                ids << e.attribute(QStringLiteral("id"));
            // The set drops repeated ids, so it matches the list in size only when every id is
            // used once.
            QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), ids.size());
            // Beside the pages the same items stay listed: no item of a removed page is left.
            if (step == 0)
                others = ids.size() - pages.size();
            QCOMPARE(ids.size() - pages.size(), others);

            const QDomNodeList points = parse(dir.filePath(QStringLiteral("toc.ncx"))).elementsByTagName(QStringLiteral("navPoint"));
            QCOMPARE(points.count(), pages.size());
            for (int i = 0; i < points.count(); ++i) {
                const QDomElement point = points.item(i).toElement();
                // Entry ids are handed out again by position at each save, from toc-1 upwards, so
                // they do not follow a page that moves.
                QCOMPARE(point.attribute(QStringLiteral("id")), QStringLiteral("toc-%1").arg(i + 1));
                QCOMPARE(point.firstChildElement(QStringLiteral("content")).attribute(QStringLiteral("src")), pages.at(i));
            }
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("after edit %1").arg(step + 1)));
        }
    }

    // A page belonging to another book is passed over while the rest of the list is still moved,
    // so one wrong pointer does not cancel the call.
    void movingAPageOfAnotherBookIsSkipped()
    {
        QTemporaryDir dir;
        QTemporaryDir otherDir;
        ComicBook book(writeComicPackage(dir.path(), QString(), 3));
        ComicBook other(writeComicPackage(otherDir.path(), QString(), 1));
        const QList<Page *> before = pagesOf(book);
        book.movePages({other.page(0), before.at(2)}, 0);
        // Page 2 goes to the front, and 0 and 1 follow in their old order.
        QCOMPARE(pagesOf(book), (QList<Page *>{before.at(2), before.at(0), before.at(1)}));
        QCOMPARE(other.pageCount(), 1);
    }

    void deletePage_data()
    {
        QTest::addColumn<bool>("deleteFile");
        QTest::newRow("keep the file") << false;
        QTest::newRow("delete the file") << true;
    }

    void deletePage()
    {
        QFETCH(bool, deleteFile);
        QTemporaryDir dir;
        const QString opfPath = writeComicPackage(dir.path(), QString(), 3);
        writeFile(dir.filePath(QStringLiteral("toc.ncx")),
                  ncxText({{QStringLiteral("html/P1.html"), QStringLiteral("One")},
                           {QStringLiteral("html/P2.html"), QStringLiteral("Two")}}).toUtf8());
        ComicBook book(opfPath);
        Page *doomed = book.page(1);
        // Turns null once the page is destroyed. The check right after the call therefore requires
        // deletePage to destroy the page at once, not later from the event loop, and makes the
        // plain pointer unusable from then on.
        QPointer<Page> watch(doomed);
        book.deletePage(doomed, deleteFile);
        QVERIFY(watch.isNull());
        QCOMPARE(book.pageCount(), 2);
        QCOMPARE(QFileInfo::exists(dir.filePath(QStringLiteral("html/P2.html"))), !deleteFile);
        // No save is called here: deletePage writes the package and the outline itself, so neither
        // can go on naming a file that has just been removed.
        QCOMPARE(spineHrefs(opfPath), (QStringList{QStringLiteral("html/P1.html"), QStringLiteral("html/P3.html")}));
        QVERIFY(!QString::fromUtf8(readFile(opfPath)).contains(QStringLiteral("P2.html")));
        // Only the deleted page's entry leaves the outline on disk.
        QCOMPARE(navPointCount(dir.filePath(QStringLiteral("toc.ncx"))), 1);
        QCOMPARE(navLabels(book.ncxDocument()->getNavPoints()), QStringList{QStringLiteral("One")});
        // The package has been written, yet the book still counts as modified. The next test shows
        // what decides this.
        QVERIFY(book.isModified());
    }

    // Deleting saves the book; only what that save cannot write keeps it modified: a contents
    // page the package does not list yet, or a record the package does not hold yet.
    void aDeletionLeavesTheBookModifiedOnlyForWhatItsSaveLeftOut_data()
    {
        // Selects the last argument of ncxText below: "editor" gives "true" and "hand-made" gives
        // "false".
        QTest::addColumn<QString>("outline"); // "editor", "hand-made"
        QTest::addColumn<QString>("newTitle");
        QTest::addColumn<bool>("modified");
        QTest::newRow("the editor's outline") << "editor" << QString() << false;
        QTest::newRow("the editor's outline, a title not saved yet") << "editor" << "Low Tide" << true;
        QTest::newRow("an outline made by hand, no contents page yet") << "hand-made" << QString() << true;
    }

    void aDeletionLeavesTheBookModifiedOnlyForWhatItsSaveLeftOut()
    {
        QFETCH(QString, outline);
        QFETCH(QString, newTitle);
        QFETCH(bool, modified);
        QTemporaryDir dir;
        const QString opfPath = writeComicPackage(dir.path(), QString(), 3);
        writeFile(dir.filePath(QStringLiteral("toc.ncx")),
                  ncxText({{QStringLiteral("html/P1.html"), QStringLiteral("One")},
                           {QStringLiteral("html/P2.html"), QStringLiteral("Two")},
                           {QStringLiteral("html/P3.html"), QStringLiteral("Three")}},
                          outline == QLatin1String("editor") ? QStringLiteral("true") : QStringLiteral("false"))
                      .toUtf8());
        ComicBook book(opfPath);
        // The book has to start unmodified, otherwise the flag checked after the deletion would
        // say nothing about the deletion.
        QVERIFY(!book.isModified());
        if (!newTitle.isEmpty()) {
            // The new title is held only by the book. The deletion's own save does not carry it
            // into the package, so the book must go on reporting unsaved changes.
            BookMetadata metadata = book.bookMetadata();
            metadata.setTitle(newTitle);
            book.setBookMetadata(metadata);
        }
        book.deletePage(book.page(1), false);
        // In all rows the package on disk already lists two pages, whatever the modified flag
        // says.
        QCOMPARE(spineHrefs(opfPath), (QStringList{QStringLiteral("html/P1.html"), QStringLiteral("html/P3.html")}));
        QCOMPARE(book.isModified(), modified);
        // Nothing the package does not list is written.
        const QString tocPage = dir.filePath(QStringLiteral("html/toc.html"));
        QVERIFY(!QFileInfo::exists(tocPage));
        if (!newTitle.isEmpty())
            QVERIFY(!readFile(opfPath).contains(newTitle.toUtf8()));
        if (!modified)
            return;
        // The next save writes what was left, and the book is saved.
        book.generateOPF();
        QVERIFY(!book.isModified());
        if (!newTitle.isEmpty())
            QVERIFY(readFile(opfPath).contains(newTitle.toUtf8()));
        // For an outline made by hand, the full save writes a contents page and puts it first in
        // the spine, before P1. The deletion alone must not have done so.
        if (outline == QLatin1String("hand-made")) {
            QVERIFY(QFileInfo::exists(tocPage));
            QCOMPARE(spineHrefs(opfPath).first(), QStringLiteral("html/toc.html"));
        }
    }

    // Covers pages that deletePage is given but the book does not list. Whether the file goes
    // depends on where it lies: inside the book folder it is removed, outside it stays.
    void deletingAPageNotInTheBook()
    {
        QTemporaryDir dir;
        QTemporaryDir outside;
        const QString opfPath = writeComicPackage(dir.path(), QString(), 2);
        writeFile(dir.filePath(QStringLiteral("toc.ncx")),
                  ncxText({{QStringLiteral("html/P1.html"), QStringLiteral("One")}}).toUtf8());
        ComicBook book(opfPath);
        writeFile(dir.filePath(QStringLiteral("html/Loose.html")), "<html/>");
        // The book is the page's parent, but the page is not in its list, just as after addPage.
        auto *loose = new ComicPage(dir.filePath(QStringLiteral("html/Loose.html")), QStringLiteral("Loose"), &book);
        book.deletePage(loose, true);
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("html/Loose.html"))));
        // The listed pages and the author's entry stay as they were, since nothing in the spine or
        // the outline points to Loose.html.
        QCOMPARE(book.pageCount(), 2);
        QCOMPARE(navPointCount(dir.filePath(QStringLiteral("toc.ncx"))), 1);
        QVERIFY(book.isModified());

        // A file outside the book is never removed.
        writeFile(outside.filePath(QStringLiteral("Victim.html")), "<html/>");
        auto *stray = new ComicPage(outside.filePath(QStringLiteral("Victim.html")), QStringLiteral("Stray"), &book);
        QSignalSpy console(&book, &Vellor::FixedLayoutBook::emitConsoleMessage);
        book.deletePage(stray, true);
        // Asking for the file to be deleted is not enough when it lies outside. It stays, and the
        // console message tells the user so.
        QVERIFY(QFileInfo::exists(outside.filePath(QStringLiteral("Victim.html"))));
        QVERIFY(!console.isEmpty());
    }

    // Opening a book makes its template sheet again: one that holds it already is left alone,
    // through the open and a save; one holding other bytes is written as before.
    void openingLeavesATemplateSheetThatHoldsItAlone()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Tide"));
        const QString opfPath = writeSavedComicBook(folder, dir.filePath(QStringLiteral("scans")));
        QVERIFY(!opfPath.isEmpty());
        const QString css = kBookFiles[2];
        const QMap<QString, QByteArray> before = identitiesOf(folder);
        {
            ComicBook book(opfPath);
            // Nothing was edited, so neither the opening nor this save has a reason to touch the
            // sheet.
            saveAsTheShellDoes(book);
            QVERIFY(!book.isModified());
        }
        QCOMPARE(identitiesOf(folder).value(css), before.value(css));

        QFile sheet(folder + QLatin1Char('/') + css);
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        // Kept as the expected content: after the sheet is overwritten, opening the book has to
        // bring back exactly these bytes.
        const QByteArray made = sheet.readAll();
        sheet.close();
        QVERIFY(sheet.open(QIODevice::WriteOnly | QIODevice::Truncate));
        sheet.write("div.fs { border: 0; }\n");
        // Closing flushes the text to disk. Without it, the identity taken next could still
        // describe the empty file.
        sheet.close();
        const QByteArray other = identitiesOf(folder).value(css);
        ComicBook book(opfPath);
        // The constructor alone has to replace the foreign sheet; no save is made here.
        QVERIFY(identitiesOf(folder).value(css) != other);
        QCOMPARE(readFile(folder + QLatin1Char('/') + css), made);
    }

    void aSaveWritesOnlyTheBookFilesWhoseBytesChange_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("reopened");
        QTest::addColumn<QStringList>("rewritten");
        const QString opf = kBookFiles[0];
        const QString ncx = kBookFiles[1];
        const QString css = kBookFiles[2];
        // Every change is tried twice, on the book that made the first save and on one opened
        // afresh, giving 20 rows. The second has no memory of earlier writes and must judge by the
        // files.
        for (const bool reopened : {false, true}) {
            const QString after = reopened ? QStringLiteral(", reopened") : QStringLiteral(", same session");
            QTest::newRow(qPrintable("nothing changed" + after)) << "nothing" << reopened << QStringList();
            // A changed page is written to its own file. None of the three shared files carries
            // page content, so the list is empty.
            QTest::newRow(qPrintable("one page changed" + after)) << "page" << reopened << QStringList();
            QTest::newRow(qPrintable("title changed" + after)) << "title" << reopened << QStringList{opf};
            // The border is stored in two places, as metadata in the package and as a rule in the
            // style sheet, so both must follow. The title touches the package only.
            QTest::newRow(qPrintable("border changed" + after)) << "border" << reopened << QStringList{opf, css};
            QTest::newRow(qPrintable("page added" + after)) << "add page" << reopened << QStringList{opf, ncx};
            QTest::newRow(qPrintable("page removed" + after)) << "remove page" << reopened << QStringList{opf, ncx};
            // The package lists pages by file, and renaming a page does not rename its file. Only
            // the label in the outline changes.
            QTest::newRow(qPrintable("page renamed" + after)) << "rename page" << reopened << QStringList{ncx};
            // The file name is carried inside the change itself, after the word "delete " and its
            // space.
            QTest::newRow(qPrintable("package deleted" + after)) << "delete " + opf << reopened << QStringList{opf};
            QTest::newRow(qPrintable("outline deleted" + after)) << "delete " + ncx << reopened << QStringList{ncx};
            QTest::newRow(qPrintable("style sheet deleted" + after)) << "delete " + css << reopened << QStringList{css};
        }
    }

    void aSaveWritesOnlyTheBookFilesWhoseBytesChange()
    {
        QFETCH(QString, change);
        QFETCH(bool, reopened);
        QFETCH(QStringList, rewritten);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Tide"));
        const QString opfPath = writeSavedComicBook(folder, dir.filePath(QStringLiteral("scans")));
        QVERIFY(!opfPath.isEmpty());
        // Held by pointer so that the reopened rows can replace the book with a new one halfway
        // through.
        auto book = std::make_unique<ComicBook>(opfPath);
        // A first save settles whatever opening the package changes, so that the save measured
        // below differs only by the change of the row.
        saveAsTheShellDoes(*book);
        if (reopened)
            book = std::make_unique<ComicBook>(opfPath);
        // Taken after a possible second opening, because opening may write the style sheet too.
        // Only the change and the save that follows fall between the two snapshots.
        const QMap<QString, QByteArray> before = identitiesOf(folder);
        const QMap<QString, QByteArray> files = filesBesideTheLog(folder);

        if (change == QLatin1String("page")) {
            book->page(1)->setDirty();
        } else if (change == QLatin1String("title") || change == QLatin1String("border")) {
            BookMetadata metadata = book->bookMetadata();
            if (change == QLatin1String("title"))
                metadata.setTitle(QStringLiteral("Ebb"));
            else
                metadata.borderWidth = 7;
            book->setBookMetadata(metadata);
        } else if (change == QLatin1String("add page")) {
            // Index 2 is the end of a book of two pages, so the existing entries keep their
            // places.
            auto *page = qobject_cast<ComicPage *>(book->insertPage(0, 2));
            QVERIFY(page);
            page->scaleImage(writeImage(dir.filePath(QStringLiteral("scans/2.png")), QSize(300, 400)), QString(), QRect());
            page->completeScaling();
        } else if (change == QLatin1String("remove page")) {
            // The deletion already saves, and the shell's save follows. The comparison covers both
            // together.
            book->deletePage(book->page(1), true);
        } else if (change == QLatin1String("rename page")) {
            // The name is set on the page, so the book is marked as modified separately before the
            // save.
            book->page(1)->setPageName(QStringLiteral("Low Water"));
            book->setModified();
        } else if (change.startsWith(QLatin1String("delete "))) {
            // "delete " is 7 characters long, so mid(7) leaves the bare file name. The file goes
            // without the book being told, and the save has to notice that it is missing.
            QVERIFY(QFile::remove(folder + QLatin1Char('/') + change.mid(7)));
        }
        saveAsTheShellDoes(*book);

        QVERIFY(!book->isModified());
        const QMap<QString, QByteArray> after = identitiesOf(folder);
        // Checks both directions: a listed file must have been written, and a file not listed must
        // not have been, even with equal bytes.
        for (const QString &name : kBookFiles) {
            if (rewritten.contains(name))
                QVERIFY2(after.value(name) != before.value(name), qPrintable(name));
            else
                QVERIFY2(after.value(name) == before.value(name), qPrintable(name + ": " + before.value(name) + " became " + after.value(name)));
        }
        // What is on disk is what the book holds.
        QCOMPARE(readFile(opfPath), QDomUtils::toByteArray(*book->opfDocument(), 4));
        // The same indent of 4 as in the save, so the comparison is byte for byte. A write skipped
        // by mistake would leave older text on disk and show up here.
        QCOMPARE(readFile(book->ncxDocument()->path()), QDomUtils::toByteArray(*book->ncxDocument(), 4));
        const QString css = QString::fromUtf8(readFile(book->templateCssPath()));
        QVERIFY(css.contains(QStringLiteral("%1px solid  #000000").arg(book->bookMetadata().borderWidth)));
        if (change == QLatin1String("nothing") || change.startsWith(QLatin1String("delete "))) {
            // For the delete rows this means that the missing file came back with the same bytes
            // as before, and that nothing else in the book changed.
            QCOMPARE(filesBesideTheLog(folder), files);
        } else if (change == QLatin1String("page")) {
            QMap<QString, QByteArray> now = filesBesideTheLog(folder);
            // Equal key lists come first: the loop below runs over the old names only and would
            // not see an added file.
            QCOMPARE(now.keys(), files.keys());
            for (const QString &name : files.keys()) {
                // Page-1.html is the file of the page marked dirty, the one at index 1. It may
                // change, and no other file may.
                if (name != QLatin1String("html/Page-1.html"))
                    QVERIFY2(now.value(name) == files.value(name), qPrintable(name));
            }
        }
    }

    // The question comes as before a save of a book with nothing changed in the editor, and
    // Cancel leaves the other program's file.
    void aFileChangedOnDiskIsAskedAboutWhenNothingElseChanged_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("writeOver");
        // Each of the three files is tried with both answers, giving 6 rows.
        for (const QString &file : kBookFiles) {
            QTest::newRow(qPrintable(file + ", written over")) << file << true;
            QTest::newRow(qPrintable(file + ", cancelled")) << file << false;
        }
    }

    void aFileChangedOnDiskIsAskedAboutWhenNothingElseChanged()
    {
        QFETCH(QString, file);
        QFETCH(bool, writeOver);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Tide"));
        const QString opfPath = writeSavedComicBook(folder, dir.filePath(QStringLiteral("scans")));
        QVERIFY(!opfPath.isEmpty());
        ComicBook book(opfPath);
        // Saved once before the file is altered, so that the only difference at the next save is
        // the other program's change.
        saveAsTheShellDoes(book);
        const QString path = folder + QLatin1Char('/') + file;
        const QByteArray ours = readFile(path);
        // The addition is a comment in the file's own syntax, so the file stays readable and
        // differs only in its bytes.
        const QByteArray theirs = ours + (file.endsWith(QLatin1String(".css")) ? "/* theirs */\n" : "<!-- theirs -->\n");
        writeFile(path, theirs);
        QMap<QString, QByteArray> before = identitiesOf(folder);

        QList<QStringList> asked;
        // The asker is set on the class, not on this book, so it answers for every book until it
        // is replaced. It also holds references to local variables of this test.
        OPFDocument::setOverwriteAsker([&](const QString &, const QStringList &changed, OPFDocument::ReadBy) {
            asked.append(changed);
            return writeOver;
        });
        saveAsTheShellDoes(book);
        const QMap<QString, QByteArray> afterFirst = identitiesOf(folder);
        // Read before the second save, which could change the flag and hide what the first one
        // left.
        const bool modifiedAfterFirst = book.isModified();
        // Nothing more to ask or write at the next save when written over; asked again when not.
        saveAsTheShellDoes(book);
        // Removed before the first QCOMPARE. A failing comparison returns from the test at once,
        // and the asker would be left with references to variables that no longer exist.
        OPFDocument::setOverwriteAsker(nullptr);

        // One question that names one path. On cancel the same question comes at each save, so two
        // saves give the list twice.
        const QList<QStringList> once = {{path}};
        QCOMPARE(asked, writeOver ? once : once + once);
        QCOMPARE(modifiedAfterFirst, !writeOver);
        QCOMPARE(book.isModified(), !writeOver);
        QCOMPARE(readFile(path), writeOver ? ours : theirs);
        if (writeOver)
            QVERIFY(afterFirst.value(file) != before.value(file));
        // The altered file takes its identity from after the first save, which leaves the other
        // two to be compared with their state before it. Its own content has been checked above.
        before.insert(file, afterFirst.value(file));
        QCOMPARE(afterFirst, before);
        // The second save must write nothing at all, neither after writing over the file nor after
        // a cancel.
        QCOMPARE(identitiesOf(folder), before);
    }
};

QTEST_MAIN(TestComicBook)
#include "tst_comicbook.moc"
