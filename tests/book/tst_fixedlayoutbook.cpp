/*
 * Writes small packages into temporary folders, opens them through TestBook and compares what the
 * book then reports: pages, metadata, paths, switches and messages. Opening happens in the
 * TestBook constructor, so files that opening should find are written before it, and its messages
 * are ready right after it. Messages arrive by three routes: openMessages for what is said while
 * opening, emitConsoleMessage for later lines, and the shared Logger for the NCX fallback. In each
 * test the temporary folder is declared before the book, so it outlives the book that uses it.
 */
#include "tests/support/CaptureAppender.h"

#include "book/NcxDocument.h"
#include "book/OPFDocument.h"
#include "book/TocDocument.h"
#include "tests/support/PackageFixture.h"
#include "helpers/TestBook.h"
#include "platform/Logger.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtConcurrent>
#include <QtTest>

using namespace PackageFixture;
using Vellor::Log::CaptureAppender;
using Vellor::Log::Logger;

namespace {

// Inputs for the metadata checks of the first test: dc:creator is read back as author(), landscape
// and horizontal-rl each as the number 1, and 1200x1920 as a separate width and height.
const QString kMetadata = QStringLiteral(
    "<dc:title>Night Run</dc:title><dc:creator>A. Author</dc:creator><dc:publisher>Pub</dc:publisher>"
    "<dc:language>ja</dc:language><dc:source>XYZ</dc:source>"
    "<meta name=\"orientation-lock\" content=\"landscape\"/>"
    "<meta name=\"primary-writing-mode\" content=\"horizontal-rl\"/>"
    "<meta name=\"original-resolution\" content=\"1200x1920\"/>");

// The false on p3 keeps the fixture from writing that page, so the package names a file that is
// not on disk.
QList<SpineItem> fiveItemsThirdMissing()
{
    // The property strings vary on purpose. In spine order the opened pages must get the flags 4,
    // 8, 16 and 1, so the leading space before layout-blank and the extra word after
    // facing-page-left must not disturb the reading.
    return {{QStringLiteral("p1"), QStringLiteral("html/Page-1.html"), QStringLiteral("page-spread-left")},
            {QStringLiteral("p2"), QStringLiteral("html/Page-2.html"), QStringLiteral("page-spread-right")},
            {QStringLiteral("p3"), QStringLiteral("html/Page-3.html"), QString(), false},
            {QStringLiteral("p4"), QStringLiteral("html/Page-4.html"), QStringLiteral(" layout-blank")},
            {QStringLiteral("p5"), QStringLiteral("html/Page-5.html"), QStringLiteral("facing-page-left other-word")}};
}

} // namespace

class TestFixedLayoutBook : public QObject
{
    Q_OBJECT

private slots:
    void opensFiveSpineItemsWithOneMissingAsFourPages()
    {
        QTemporaryDir dir;
        const QString opfPath = writePackage(dir.path(), kMetadata, fiveItemsThirdMissing(), QStringLiteral("toc.ncx"));
        // Page titles come from these entries. The second one writes page-2 in lower case while
        // the spine says Page-2, and it must still match. Page-4 has no entry, so its title falls
        // back to the file name without its suffix.
        writeFile(dir.filePath(QStringLiteral("toc.ncx")),
                  ncxText({{QStringLiteral("html/Page-1.html"), QStringLiteral("Cover")},
                           {QStringLiteral("html/page-2.html"), QStringLiteral("Prologue")},
                           {QStringLiteral("html/Page-5.html"), QStringLiteral("Epilogue")}}).toUtf8());

        TestBook book(opfPath);
        QCOMPARE(book.pageCount(), 4);
        // The counter stands one past the number of spine items, not of pages: five items give 6
        // although only four pages opened. A missing page still uses up its number.
        QCOMPARE(book.pageNumberCounter(), 6);
        QCOMPARE(book.openMessages.filter(QStringLiteral("File Not Found : ")).size(), 1);
        QVERIFY(book.openMessages.contains(QStringLiteral("File Not Found : %1").arg(dir.path() + QStringLiteral("/html/Page-3.html"))));
        QVERIFY(!book.openMessages.contains(QStringLiteral("WARNING: Invalid Original Resolution")));

        const QStringList titles = {QStringLiteral("Cover"), QStringLiteral("Prologue"), QStringLiteral("Page-4"),
                                    QStringLiteral("Epilogue")};
        const QList<int> flags = {4, 8, 16, 1};
        // Indexes count the opened pages without a gap for the missing one, so index 2 is Page-4
        // and index 3 is Page-5. The pointer must also lead back to the same index through
        // indexOfPage.
        for (int i = 0; i < 4; ++i) {
            Vellor::Page *page = book.page(i);
            QVERIFY(page);
            QCOMPARE(page->getPageName(), titles.at(i));
            QCOMPARE(page->pageFlags(), flags.at(i));
            // As QObject children of the book, the pages are deleted along with it.
            QCOMPARE(page->parent(), &book);
            QCOMPARE(page->getPageIndex(), i);
            QCOMPARE(book.indexOfPage(page), i);
        }
        QCOMPARE(book.page(0)->getFilePath(), dir.path() + QStringLiteral("/html/Page-1.html"));
        // An index just below or just above the range gives a null pointer, so callers can test
        // the result instead of the index.
        QVERIFY(!book.page(-1));
        QVERIFY(!book.page(4));

        // Pages relay their console lines through the book.
        QSignalSpy console(&book, &Vellor::FixedLayoutBook::emitConsoleMessage);
        emit book.page(2)->emitConsoleMessage(QStringLiteral("from a page"));
        QCOMPARE(console.count(), 1);
        QCOMPARE(console.at(0).at(0).toString(), QStringLiteral("from a page"));

        const BookMetadata metadata = book.bookMetadata();
        QCOMPARE(metadata.title(), QStringLiteral("Night Run"));
        QCOMPARE(metadata.author(), QStringLiteral("A. Author"));
        QCOMPARE(metadata.publisher(), QStringLiteral("Pub"));
        QCOMPARE(metadata.language(), QStringLiteral("ja"));
        QCOMPARE(metadata.orientation(), 1);
        QCOMPARE(metadata.writingMode(), 1);
        QCOMPARE(metadata.originalWidth(), 1200);
        QCOMPARE(metadata.originalHeight(), 1920);
        QCOMPARE(metadata.bookDirectory(), QDir(dir.path()).absolutePath());
        // Opening alone must not count as a change, even when a spine item could not be found.
        QVERIFY(!book.isModified());
        QVERIFY(book.ncxDocument());
        QVERIFY(book.tocDocument());
        QVERIFY(book.opfDocument());
    }

    void originalResolution_data()
    {
        // A single number serves as both width and height. Otherwise each side falls back on its
        // own, to 800 for the width and 1280 for the height: abcx1920 keeps its 1920 and becomes
        // 800 by 1920. Only a lower-case x separates the two, so 1200X1920 loses both numbers.
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("warned");
        QTest::newRow("both") << QStringLiteral("1200x1920") << 1200 << 1920 << false;
        QTest::newRow("one number") << QStringLiteral("1200") << 1200 << 1200 << false;
        QTest::newRow("empty") << QString() << 800 << 1280 << true;
        QTest::newRow("bad width") << QStringLiteral("abcx1920") << 800 << 1920 << true;
        QTest::newRow("upper-case X") << QStringLiteral("1200X1920") << 800 << 1280 << true;
    }

    void originalResolution()
    {
        QFETCH(QString, content);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, warned);
        QTemporaryDir dir;
        const QString opfPath = writePackage(dir.path(),
            QStringLiteral("<dc:title>R</dc:title><meta name=\"original-resolution\" content=\"%1\"/>").arg(content), {});
        TestBook book(opfPath);
        QCOMPARE(book.bookMetadata().originalWidth(), width);
        QCOMPARE(book.bookMetadata().originalHeight(), height);
        // Compared with the expected flag in both directions, so the rows with a usable size also
        // prove that no warning is given.
        QCOMPARE(book.openMessages.contains(QStringLiteral("WARNING: Invalid Original Resolution")), warned);
    }

    void foldersAndPathsFollowThePackage()
    {
        QTemporaryDir dir;
        const QString opfPath = writePackage(dir.path(), QStringLiteral("<dc:title>Act/One</dc:title>"), {});
        TestBook book(opfPath);
        const QString root = QDir(dir.path()).absolutePath();
        QCOMPARE(book.opfPath(), opfPath);
        QVERIFY(QFileInfo(root + QStringLiteral("/html")).isDir());
        // Named, and made when a font or an image copy first goes in.
        QCOMPARE(book.fontsDirectory(), root + QStringLiteral("/fonts"));
        QCOMPARE(book.scaledImagesDirectory(), root + QStringLiteral("/html/scaled-images"));
        QVERIFY(!QFileInfo::exists(book.fontsDirectory()));
        QVERIFY(!QFileInfo::exists(book.scaledImagesDirectory()));
        QCOMPARE(book.templateCssPath(), root + QStringLiteral("/html/orvn-lx-style-template.css"));
        QCOMPARE(book.fontsCssPath(), root + QStringLiteral("/html/orvn-lx-style-fonts.css"));
        // A separator in the title does not lead the converter's output out of the book folder.
        QCOMPARE(book.outputPath(), root + QStringLiteral("/Act_One.zeno"));
        QVERIFY(!QFile::exists(book.templateCssPath()));
        // No NCX named in the package: one is created beside it from the spine.
        QVERIFY(QFile::exists(root + QStringLiteral("/toc.ncx")));
        QCOMPARE(book.ncxDocument()->path(), root + QStringLiteral("/toc.ncx"));
    }

    void counters()
    {
        QTemporaryDir dir;
        TestBook empty(writePackage(dir.path(), QString(), {}));
        QVERIFY(empty.isSaveEnabled());
        // Saving is possible for a book without pages, but building is not, even though nothing
        // has switched it off.
        QVERIFY(!empty.isBuildEnabled()); // no pages, no job

        QTemporaryDir dir2;
        TestBook book(writePackage(dir2.path(), QString(),
                                   {{QStringLiteral("p1"), QStringLiteral("html/Page-1.html"), QString()}}));
        QVERIFY(book.isBuildEnabled());
        {
            // The inner block ends the spy before the pool jobs start. A spy records in the thread
            // that emits, so it should not be listening while many threads call the setters.
            QSignalSpy changed(&book, &Vellor::FixedLayoutBook::valuesChanged);
            book.setSaveEnabled(false);
            book.setBuildEnabled(false);
            QVERIFY(!book.isSaveEnabled());
            QVERIFY(!book.isBuildEnabled());
            QCOMPARE(changed.count(), 2);
            // Each false must be matched by one true, since the setters count. The book is back in
            // balance here, which the threaded part below relies on.
            book.setSaveEnabled(true);
            book.setBuildEnabled(true);
            QVERIFY(book.isSaveEnabled());
            QVERIFY(book.isBuildEnabled());
        }

        // Jobs on the pool change the counters at the same time.
        QList<QFuture<void>> jobs;
        // 64 jobs of 200 rounds make 12,800 matched pairs for each switch. If two threads
        // overwrote each other's count, a switch could end up out of balance and the final checks
        // would fail.
        for (int i = 0; i < 64; ++i) {
            jobs.append(QtConcurrent::run([&book] {
                for (int k = 0; k < 200; ++k) {
                    book.setSaveEnabled(false);
                    book.setBuildEnabled(false);
                    book.setSaveEnabled(true);
                    book.setBuildEnabled(true);
                }
            }));
        }
        // The jobs hold the book by reference, so all of them have to finish before the test reads
        // the result or leaves the function.
        for (QFuture<void> &job : jobs)
            job.waitForFinished();
        QVERIFY(book.isSaveEnabled());
        QVERIFY(book.isBuildEnabled());
    }

    void metadataChangesReachTheTocPage()
    {
        QTemporaryDir dir;
        TestBook book(writePackage(dir.path(), QStringLiteral("<dc:title>T</dc:title>"), {}));
        // A book that names no contents page counts as having a generated one, which gives the
        // last check a state to change from.
        QVERIFY(book.tocDocument()->isGeneratedByApp());
        // Written after the book was opened, so only the metadata change below can lead the book
        // to this page. Its generator is another tool, which is what turns isGeneratedByApp to
        // false.
        writeFile(dir.filePath(QStringLiteral("html/contents.html")),
                  "<html><head><meta name=\"generator\" content=\"OtherTool\"/></head><body/></html>");
        // This is a local copy. Changing it does nothing to the book until setBookMetadata hands
        // it back.
        BookMetadata metadata = book.bookMetadata();
        metadata.setTocPage(QStringLiteral("html/contents.html"));
        book.setBookMetadata(metadata);
        QVERIFY(book.isModified());
        QCOMPARE(book.bookMetadata().tocPage(), QStringLiteral("html/contents.html"));
        QVERIFY(!book.tocDocument()->isGeneratedByApp());
    }

    void tocPageFromTheGuideIsRead()
    {
        QTemporaryDir dir;
        const QString opfPath = writePackage(dir.path(), QStringLiteral("<dc:title>T</dc:title>"),
            {{QStringLiteral("toc"), QStringLiteral("html/toc.html"), QString()},
             {QStringLiteral("p1"), QStringLiteral("html/Page-1.html"), QString()}});
        // The guide is put into the package text as the last child of the package element, and
        // this has to be done before the book reads the file.
        QByteArray opf = readFile(opfPath);
        opf.replace("</package>", "<guide><reference type=\"toc\" title=\"Contents\" href=\"html/toc.html\"/></guide></package>");
        writeFile(opfPath, opf);
        TestBook book(opfPath);
        QCOMPARE(book.pageCount(), 1); // the TOC page is not a page
        QCOMPARE(book.bookMetadata().tocPage(), QStringLiteral("html/toc.html"));
        QVERIFY(!book.bookMetadata().isTocImported());
        QCOMPARE(book.tocDocument()->path(), QDir(dir.path()).absoluteFilePath(QStringLiteral("html/toc.html")));
    }

    void hrefsLeadingOutOfTheBookAreRefused()
    {
        QTemporaryDir outer;
        const QString root = outer.filePath(QStringLiteral("book"));
        QVERIFY(QDir().mkpath(root));
        // Both outside files really exist, so a refusal cannot be mistaken for a file that was not
        // found. The spine entry for outside.html carries false because the test writes that file
        // itself.
        writeFile(outer.filePath(QStringLiteral("outside.html")), pageXhtml(QStringLiteral("outside")).toUtf8());
        writeFile(outer.filePath(QStringLiteral("evil.ncx")), "do not touch");
        const QString opfPath = writePackage(root, QStringLiteral("<dc:title>T</dc:title>"),
            {{QStringLiteral("p1"), QStringLiteral("html/Page-1.html"), QString()},
             {QStringLiteral("p2"), QStringLiteral("../outside.html"), QString(), false}},
            QStringLiteral("../evil.ncx"));

        auto capture = std::make_shared<CaptureAppender>();
        // Attached before opening, since the NCX message is logged while the book opens, and
        // removed straight after so that later log lines stay out of the capture.
        Logger::addAppender(capture);
        TestBook book(opfPath);
        Logger::removeAppender(capture);

        QCOMPARE(book.pageCount(), 1);
        QCOMPARE(book.openMessages.filter(QStringLiteral("outside the book folder")).size(), 1);
        // Like a missing page, a refused one keeps its number: two spine items give 3.
        QCOMPARE(book.pageNumberCounter(), 3);
        // The NCX the package names outside the book is not used, nor written.
        QVERIFY(capture->containsText(QStringLiteral("lies outside the book folder; using toc.ncx")));
        QCOMPARE(book.ncxDocument()->path(), QDir(root).absoluteFilePath(QStringLiteral("toc.ncx")));
        QCOMPARE(readFile(outer.filePath(QStringLiteral("evil.ncx"))), QByteArray("do not touch"));

        // Style-sheet paths that a page names are taken only inside the book.
        QSignalSpy console(&book, &Vellor::FixedLayoutBook::emitConsoleMessage);
        const QString before = book.templateCssPath();
        book.setTemplateCssPath(outer.filePath(QStringLiteral("x.css")));
        // This path begins with the book folder as text, but html/../../y.css climbs two levels
        // and ends beside the book. Comparing prefixes without resolving the dots would accept it.
        book.setFontsCssPath(root + QStringLiteral("/html/../../y.css"));
        QCOMPARE(book.templateCssPath(), before);
        QCOMPARE(book.fontsCssPath(), QDir(root).absoluteFilePath(QStringLiteral("html/orvn-lx-style-fonts.css")));
        // One console line for each of the two refused paths.
        QCOMPARE(console.count(), 2);
        book.setTemplateCssPath(root + QStringLiteral("/html/css/t.css"));
        QCOMPARE(book.templateCssPath(), root + QStringLiteral("/html/css/t.css"));
        // An empty path leaves the current one in place and does not reset it to the default.
        book.setTemplateCssPath(QString());
        QCOMPARE(book.templateCssPath(), root + QStringLiteral("/html/css/t.css"));
    }

    void symbolicLinkOutOfTheBookIsRefused()
    {
        QTemporaryDir outer;
        const QString root = outer.filePath(QStringLiteral("book"));
        QVERIFY(QDir().mkpath(root + QStringLiteral("/html")));
        QVERIFY(QDir().mkpath(outer.filePath(QStringLiteral("elsewhere"))));
        // The href html/linked/Page-1.html looks as if it stays inside the book. Only following
        // the link shows that the file lies in the folder next to it.
        QVERIFY(QFile::link(outer.filePath(QStringLiteral("elsewhere")), root + QStringLiteral("/html/linked")));
        writeFile(outer.filePath(QStringLiteral("elsewhere/Page-1.html")), pageXhtml(QStringLiteral("x")).toUtf8());
        const QString opfPath = writePackage(root, QStringLiteral("<dc:title>T</dc:title>"),
            {{QStringLiteral("p1"), QStringLiteral("html/linked/Page-1.html"), QString(), false}});
        TestBook book(opfPath);
        QCOMPARE(book.pageCount(), 0);
        // A file need not exist to count as inside. The book folder itself does not count, only
        // what lies below it.
        QVERIFY(book.isInsideBook(root + QStringLiteral("/html/Page-2.html")));
        QVERIFY(!book.isInsideBook(root));
        // Since new.css does not exist, it has no resolved path of its own. The link must be
        // noticed from the folder that would hold it.
        QVERIFY(!book.isInsideBook(root + QStringLiteral("/html/linked/new.css")));
    }
};

QTEST_MAIN(TestFixedLayoutBook)
#include "tst_fixedlayoutbook.moc"
