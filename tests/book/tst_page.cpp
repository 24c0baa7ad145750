/*
 * Runs the pages of small books, written to temporary folders, through pairing flags, style sheets
 * and saving, and checks the links, files and console messages that result. For a page's own
 * sheet, createdStyleSheetPath() picks a name, applyPageLevelCSS() links it in a loaded document
 * without touching the disk, and linkOwnSheet() followed by save() writes or removes the file. A
 * PageSheetIndex attaches itself to a book while it lives and must give the same answers as
 * looking through the pages. The documents come from load(), which keeps one web page at a time,
 * so a new load ends the use of elements from the one before.
 */
#include "book/Page.h"
#include "tests/support/PackageFixture.h"
#include "helpers/TestBook.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace PackageFixture;

namespace {

// A book of one page (html/Page-3.html) in its own folder.
struct OnePageBook
{
    OnePageBook()
    {
        // The path is made absolute, since the paths handed to pages and compared with the book's
        // are built from it.
        root = QDir(dir.path()).absolutePath();
        book.reset(new TestBook(writePackage(root, QStringLiteral("<dc:title>T</dc:title>"),
                                             {{QStringLiteral("p3"), QStringLiteral("html/Page-3.html"), QString()}})));
        // The cast relies on TestBook making its pages as TestPage.
        page = static_cast<TestPage *>(book->page(0));
    }
    QString path(const QString &relative) const { return root + QLatin1Char('/') + relative; }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // book is gone before its folder is removed.
    QTemporaryDir dir;
    QString root;
    QScopedPointer<TestBook> book;
    // Taken from the book and not deleted here; it must not be used once the book is reset.
    TestPage *page = nullptr;
};

// The %1 stands inside the head, so the links a test passes are where a page's style sheet links
// belong.
const QString kHead = QStringLiteral(
    "<html><head><title>t</title>%1</head><body><div class=\"fs\">x</div></body></html>");

QString pageLinkHtml(const QString &links)
{
    return kHead.arg(links);
}

// The hrefs come in document order, so comparing with a list checks the number and the order of
// the links as well as their values.
QStringList linkHrefs(const QWebElement &root, const QString &selector)
{
    QStringList hrefs;
    for (const QWebElement &link : root.findAll(selector))
        hrefs << link.attribute(QStringLiteral("href"));
    return hrefs;
}

} // namespace

class TestPage_ : public QObject
{
    Q_OBJECT

    QWebPage *m_web = nullptr;

    // Returns the root of a fresh document. The elements belong to the web page that is deleted by
    // the next call, so a test has to be done with the old root before it loads again.
    QWebElement load(const QString &html)
    {
        delete m_web;
        m_web = new QWebPage(this);
        m_web->mainFrame()->setHtml(html);
        return m_web->mainFrame()->documentElement();
    }

private slots:
    // Run by QtTest after each test and each data row. The pointer is cleared too, because load()
    // deletes whatever it finds there.
    void cleanup()
    {
        delete m_web;
        m_web = nullptr;
    }

    void pairingKeepsTheBlankBit_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("flag");
        QTest::addColumn<int>("expected");
        // In these rows the result is the old value's 16 bit together with the new flag: 20 is 16
        // + 4, the 4 is replaced by 2, and 18 remains.
        QTest::newRow("replace with facing right") << 20 << 2 << 18;
        QTest::newRow("remove pairing") << 20 << 0 << 16;
        // Without the 16 nothing of the old value stays: 5 is 4 + 1, and both parts give way to
        // the 8.
        QTest::newRow("no blank bit") << 5 << 8 << 8;
        // 17 is 16 + 1; the 1 is dropped although it is not the flag being set, which leaves 16 +
        // 4 = 20.
        QTest::newRow("blank and facing left") << 17 << 4 << 20;
    }

    void pairingKeepsTheBlankBit()
    {
        QFETCH(int, flags);
        QFETCH(int, flag);
        QFETCH(int, expected);
        OnePageBook b;
        b.page->setPageFlags(flags);
        b.page->setPairingFlag(flag);
        QCOMPARE(b.page->pageFlags(), expected);
    }

    void stateAndBook()
    {
        OnePageBook b;
        QVERIFY(!b.page->isDirty());
        b.page->setDirty();
        QVERIFY(b.page->isDirty());
        QCOMPARE(b.page->getBook(), b.book.data());
        QCOMPARE(b.page->getPageIndex(), 0);
        // The page's own dirty mark, set above, does not make the book count as modified; that
        // takes the separate call below.
        QVERIFY(!b.page->isBookModified());
        b.page->setBookModified();
        QVERIFY(b.book->isModified());
        b.page->setPageName(QStringLiteral("Renamed"));
        QCOMPARE(b.page->getPageName(), QStringLiteral("Renamed"));
        QVERIFY(!b.page->getThumbnail());
        QVERIFY(!b.page->getPageLevelCSS());

        // This page is made for the book but is not in its list of pages, so it has no index.
        TestPage loose(b.path(QStringLiteral("html/loose.html")), QStringLiteral("loose"), b.book.data());
        QCOMPARE(loose.getPageIndex(), -1);
    }

    void createdStyleSheetPath_data()
    {
        QTest::addColumn<QString>("pageFile");
        QTest::addColumn<QString>("sibling");
        QTest::addColumn<QString>("expected");
        // The sheet goes into the folder of the sibling sheet if one is given, and beside the page
        // otherwise. The result is an href relative to the page, not a path in the book.
        QTest::newRow("beside the page") << QStringLiteral("html/Page-3.html") << QString() << QStringLiteral("orvn-lx-style-Page-3.css");
        // Only the last suffix is cut: cutting at the first dot would give scan.001 and scan.002
        // the same sheet name.
        QTest::newRow("the name without its last suffix") << QStringLiteral("html/a.b.html") << QString() << QStringLiteral("orvn-lx-style-a.b.css");
        QTest::newRow("numbered by dots") << QStringLiteral("html/scan.002.xhtml") << QString() << QStringLiteral("orvn-lx-style-scan.002.css");
        QTest::newRow("named like the book's template sheet") << QStringLiteral("html/template.html") << QString() << QStringLiteral("orvn-lx-style-template-2.css");
        // From html/css the sibling ../book.css leads to html, where the book's fonts sheet has
        // the plain name already, so the page's sheet gets the number 2.
        QTest::newRow("named like the book's fonts sheet") << QStringLiteral("html/css/fonts.html") << QStringLiteral("../book.css") << QStringLiteral("../orvn-lx-style-fonts-2.css");
        QTest::newRow("blank sibling") << QStringLiteral("html/Page-3.html") << QStringLiteral("  ") << QStringLiteral("orvn-lx-style-Page-3.css");
        QTest::newRow("sibling folder") << QStringLiteral("html/Page-3.html") << QStringLiteral("css/book.css") << QStringLiteral("css/orvn-lx-style-Page-3.css");
        // A folder that does not exist is not created for the sheet; the page's own folder is used
        // instead.
        QTest::newRow("missing sibling folder") << QStringLiteral("html/Page-3.html") << QStringLiteral("nothere/book.css") << QStringLiteral("orvn-lx-style-Page-3.css");
        // One step up from html is the book folder itself, which still counts as inside; two steps
        // up, in the row below, lead out of it, and the sheet falls back to the page's side.
        QTest::newRow("book folder") << QStringLiteral("html/Page-3.html") << QStringLiteral("../book.css") << QStringLiteral("../orvn-lx-style-Page-3.css");
        QTest::newRow("outside the book") << QStringLiteral("html/Page-3.html") << QStringLiteral("../../book.css") << QStringLiteral("orvn-lx-style-Page-3.css");
    }

    void createdStyleSheetPath()
    {
        QFETCH(QString, pageFile);
        QFETCH(QString, sibling);
        QFETCH(QString, expected);
        OnePageBook b;
        // Makes html/css a real folder, which the rows with a sibling there need. The folder of
        // the "missing" row is deliberately not made.
        QVERIFY(QDir().mkpath(b.path(QStringLiteral("html/css"))));
        TestPage page(b.path(pageFile), QStringLiteral("p"), b.book.data());
        QCOMPARE(page.createdStyleSheetPath(sibling), expected);
    }

    // Pages of other tools: numbered by dots, or of one name in several folders that link one
    // sheet folder. Each page's sheet is its own, whichever page asks first.
    void everyPageGetsASheetOfItsOwn_data()
    {
        QTest::addColumn<QStringList>("pageFiles");
        QTest::addColumn<QString>("sibling");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("saving");
        // Every layout runs twice, with and without the index of a save, and has to give the same
        // names both times.
        for (bool saving : {false, true}) {
            const char *when = saving ? ", while the book saves" : "";
            QTest::addRow("numbered by dots%s", when)
                << QStringList{"html/scan.001.xhtml", "html/scan.002.xhtml"} << QString()
                << QStringList{"html/orvn-lx-style-scan.001.css", "html/orvn-lx-style-scan.002.css"} << saving;
            // Both pages reach the same css folder through ../../css, so the plain name can go to
            // one of them only and the other gets the number 2.
            QTest::addRow("one name in two folders%s", when)
                << QStringList{"text/ch1/page.xhtml", "text/ch2/page.xhtml"} << QStringLiteral("../../css/book.css")
                << QStringList{"css/orvn-lx-style-page.css", "css/orvn-lx-style-page-2.css"} << saving;
            // The names are equal but the folders differ, so there is no clash and no number is
            // needed.
            QTest::addRow("one name in three folders, beside themselves%s", when)
                << QStringList{"a/page.xhtml", "b/page.xhtml", "c/page.xhtml"} << QString()
                << QStringList{"a/orvn-lx-style-page.css", "b/orvn-lx-style-page.css", "c/orvn-lx-style-page.css"}
                << saving;
            // The second page takes page-2, which would be the plain name of the third page,
            // page-2.xhtml. The third then has to number its own name and ends at page-2-2.
            QTest::addRow("a numbered name already a page's%s", when)
                << QStringList{"x/page.xhtml", "y/page.xhtml", "css/page-2.xhtml"} << QStringLiteral("../css/book.css")
                << QStringList{"css/orvn-lx-style-page.css", "css/orvn-lx-style-page-2.css",
                               "css/orvn-lx-style-page-2-2.css"}
                << saving;
        }
    }
    void everyPageGetsASheetOfItsOwn()
    {
        QFETCH(QStringList, pageFiles);
        QFETCH(QString, sibling);
        QFETCH(QStringList, expected);
        QFETCH(bool, saving);
        QTemporaryDir dir;
        const QString root = QDir(dir.path()).absolutePath();
        QList<SpineItem> spine;
        for (int i = 0; i < pageFiles.size(); ++i)
            spine << SpineItem{QStringLiteral("p%1").arg(i), pageFiles[i], QString()};
        TestBook book(writePackage(root, QStringLiteral("<dc:title>T</dc:title>"), spine));
        // Without this folder the siblings in css would count as missing, and each sheet would
        // land beside its page.
        QVERIFY(QDir().mkpath(root + QStringLiteral("/css")));
        QCOMPARE(book.pageCount(), pageFiles.size());
        // A save keeps an index of the pages' sheets in place of scanning every page.
        std::unique_ptr<Vellor::PageSheetIndex> index(saving ? new Vellor::PageSheetIndex(&book) : nullptr);
        // The index registers itself with the book when it is made; without one the book returns
        // null and the pages are looked through instead.
        QCOMPARE(book.sheetIndex(), index.get());
        // In book order, and backwards: the first to ask keeps the plain name.
        for (bool backwards : {false, true}) {
            // The hrefs left by the forward pass are cleared first, so that the backward pass
            // starts from pages that have no sheets.
            QStringList got;
            for (int n = 0; n < book.pageCount(); ++n)
                static_cast<TestPage *>(book.page(n))->setPageCssHref(QString());
            for (int n = 0; n < book.pageCount(); ++n) {
                auto *page = static_cast<TestPage *>(book.page(backwards ? book.pageCount() - 1 - n : n));
                const QString href = page->createdStyleSheetPath(sibling);
                // Set before the next page asks. The choice goes by the sheets that pages have, so
                // an href that is not yet set would leave the name free for another page.
                page->setPageCssHref(href);
                // Turns the href into a path from the book folder; equal hrefs in different
                // folders are different sheets and must not count as a clash.
                got << QDir(root).relativeFilePath(QDir::cleanPath(QFileInfo(page->getFilePath()).absolutePath() + "/" + href));
            }
            if (backwards)
                std::reverse(got.begin(), got.end());
            // Holds for both orders. The expected list is compared for the forward pass alone,
            // since going backwards the plain name falls to a later page.
            QCOMPARE(QSet<QString>(got.begin(), got.end()).size(), got.size());
            if (!backwards)
                QCOMPARE(got, expected);
        }
    }

    // Pages that once shared a sheet: the first page of the book keeps it, a later one links its
    // own and writes it at its next save; the shared sheet keeps the first page's text.
    void aLaterPageSharingASheetWritesItsOwn_data()
    {
        QTest::addColumn<bool>("saving");
        QTest::newRow("page by page") << false;
        QTest::newRow("while the book saves") << true;
    }
    // Follows both pages through linking, saving, emptying and saving again, and looks at the
    // shared file after each save to see that the second page has not touched it.
    void aLaterPageSharingASheetWritesItsOwn()
    {
        QFETCH(bool, saving);
        QTemporaryDir dir;
        const QString root = QDir(dir.path()).absolutePath();
        TestBook book(writePackage(root, QStringLiteral("<dc:title>T</dc:title>"),
                                   {{QStringLiteral("p1"), QStringLiteral("html/scan.001.xhtml"), QString()},
                                    {QStringLiteral("p2"), QStringLiteral("html/scan.002.xhtml"), QString()}}));
        std::unique_ptr<Vellor::PageSheetIndex> index(saving ? new Vellor::PageSheetIndex(&book) : nullptr);
        const QString shared = root + QStringLiteral("/html/orvn-lx-style-scan.css");
        const QString own = root + QStringLiteral("/html/orvn-lx-style-scan.002.css");
        // The text in the shared file differs from what either page writes later, so each check
        // shows who wrote last.
        writeFile(shared, "#reg-1 { left: 10%; }");
        auto *first = static_cast<TestPage *>(book.page(0));
        auto *second = static_cast<TestPage *>(book.page(1));
        first->setPageCssHref(QStringLiteral("orvn-lx-style-scan.css"));
        second->setPageCssHref(QStringLiteral("orvn-lx-style-scan.css"));

        QWebElement root2 = load(pageLinkHtml(QString()));
        // The first page has the same sheet and comes earlier in the book, so the second is given
        // a sheet under its own name.
        QVERIFY(second->applyPageLevelCSS(root2, QStringLiteral("#reg-1 { left: 20%; }")));
        QCOMPARE(second->pageCssHref(), QStringLiteral("orvn-lx-style-scan.002.css"));
        QCOMPARE(linkHrefs(root2, QStringLiteral("link[data-app-orvn-lx-created-style=data-app-orvn-lx-created-style]")),
                 QStringList{QStringLiteral("orvn-lx-style-scan.002.css")});
        // Linking has changed the document and the href only; the file appears with the save
        // below.
        QVERIFY(!QFile::exists(own));
        second->linkOwnSheet(QStringLiteral("#reg-1 { left: 20%; }"));
        second->setDirty();
        QVERIFY(second->save());
        QCOMPARE(readFile(own), QByteArray("#reg-1 { left: 20%; }"));
        // The saved page has to name the new sheet as well, or it would still load the shared one
        // when opened again.
        QVERIFY(readFile(second->getFilePath()).contains("orvn-lx-style-scan.002.css"));
        QCOMPARE(readFile(shared), QByteArray("#reg-1 { left: 10%; }"));
        // Emptied, the later page's sheet goes, not the shared one.
        second->linkOwnSheet(QString());
        second->setDirty();
        QVERIFY(second->save());
        QVERIFY(!QFileInfo::exists(own));
        QCOMPARE(readFile(shared), QByteArray("#reg-1 { left: 10%; }"));

        // The first page has no earlier page that shares its sheet, so it keeps the old name even
        // though that name is not the one it would be given today.
        QWebElement root1 = load(pageLinkHtml(QString()));
        QVERIFY(first->applyPageLevelCSS(root1, QStringLiteral("#reg-1 { left: 30%; }")));
        QCOMPARE(first->pageCssHref(), QStringLiteral("orvn-lx-style-scan.css"));
        first->linkOwnSheet(QStringLiteral("#reg-1 { left: 30%; }"));
        first->setDirty();
        QVERIFY(first->save());
        QCOMPARE(readFile(shared), QByteArray("#reg-1 { left: 30%; }"));
    }

    // The index a save keeps answers every question as a scan of the pages does, also after
    // pages change their sheets and when a page asks before it was read.
    void theSaveIndexAnswersAsTheScan()
    {
        QTemporaryDir dir;
        const QString root = QDir(dir.path()).absolutePath();
        // Sheets: pages 0, 2 and 5 share one; 3 and 4 share another; 1 and 6 have their own;
        // 7 has none.
        const QStringList hrefs{"a.css", "b.css", "a.css", "../css/c.css", "../css/c.css", "a.css", "d.css", ""};
        QList<SpineItem> spine;
        for (int i = 0; i < hrefs.size(); ++i)
            spine << SpineItem{QStringLiteral("p%1").arg(i), QStringLiteral("html/page%1.xhtml").arg(i), QString()};
        TestBook book(writePackage(root, QStringLiteral("<dc:title>T</dc:title>"), spine));
        QCOMPARE(book.pageCount(), hrefs.size());
        const auto page = [&](int n) { return static_cast<TestPage *>(book.page(n)); };
        for (int n = 0; n < book.pageCount(); ++n)
            page(n)->setPageCssHref(hrefs[n]);
        // No page has none.css at first, so the list also asks for a sheet that nobody holds; a
        // later change gives it to a page.
        QStringList sheets{root + "/html/a.css", root + "/html/b.css", root + "/css/c.css", root + "/html/d.css",
                           root + "/html/none.css"};
        // Asks every page about every sheet, both among all pages and among the earlier ones only:
        // 8 pages, 5 sheets and 2 ways make 80 lines. "5 a.css 1: 0" reads: page 5, asking earlier
        // pages for a.css, is given page 0; -1 means that none was found.
        const auto answers = [&] {
            QStringList all;
            for (int n = 0; n < book.pageCount(); ++n) {
                for (const QString &sheet : sheets) {
                    for (bool earlierOnly : {false, true}) {
                        Vellor::Page *found = page(n)->pageHavingSheet(sheet, earlierOnly);
                        all << QStringLiteral("%1 %2 %3: %4").arg(n).arg(QFileInfo(sheet).fileName()).arg(earlierOnly)
                                   .arg(found ? book.indexOfPage(found) : -1);
                    }
                }
            }
            return all;
        };
        // Taken while no index exists, so these are the answers of the scan that the index has to
        // match.
        const QStringList scanned = answers();
        // Fixed answers make sure that the scan itself is right, since two equally wrong lists
        // would also compare equal. A page never finds itself: page 0 is given page 2 for a.css,
        // and page 1 nobody for b.css.
        QVERIFY(scanned.contains(QStringLiteral("5 a.css 1: 0")));
        QVERIFY(scanned.contains(QStringLiteral("0 a.css 1: -1")));
        QVERIFY(scanned.contains(QStringLiteral("0 a.css 0: 2")));
        QVERIFY(scanned.contains(QStringLiteral("4 c.css 1: 3")));
        QVERIFY(scanned.contains(QStringLiteral("1 b.css 0: -1")));
        {
            // The block limits the life of the index, so that it is gone before the pages' hrefs
            // change.
            Vellor::PageSheetIndex index(&book);
            // Asked from the last page first, then from the first: pages are read as asked.
            QCOMPARE(page(7)->pageHavingSheet(root + "/html/a.css", true), book.page(0));
            QCOMPARE(answers(), scanned);
        }
        // Sheets changing while the index is kept: the first page gives up the shared one,
        // the last page takes it, another page takes a sheet nobody had.
        const QList<QPair<int, QString>> changes{{0, "own.css"}, {7, "a.css"}, {1, "none.css"}, {4, ""}};
        sheets << root + "/html/own.css";
        QStringList indexed;
        {
            Vellor::PageSheetIndex index(&book);
            // A question before the changes makes the index hold something already, so the changes
            // have to reach it and not merely be found on a first reading.
            QCOMPARE(page(3)->pageHavingSheet(root + "/css/c.css", false), book.page(4));
            for (const auto &change : changes)
                page(change.first)->setPageCssHref(change.second);
            indexed = answers();
        }
        // The end of the index has to take it off the book; a pointer left there would be used by
        // the next question.
        QCOMPARE(book.sheetIndex(), nullptr);
        // The same pages looked through without an index, after the changes: the answers given
        // while the index lived have to equal these.
        const QStringList rescanned = answers();
        QCOMPARE(indexed, rescanned);
        QVERIFY(rescanned.contains(QStringLiteral("7 a.css 1: 2")));
        QVERIFY(rescanned.contains(QStringLiteral("3 c.css 0: -1")));
        QVERIFY(rescanned.contains(QStringLiteral("0 none.css 0: 1")));
        // A new index, made after the changes, has to arrive at the same answers as the one that
        // saw them happen.
        Vellor::PageSheetIndex index(&book);
        QCOMPARE(answers(), rescanned);
        QCOMPARE(book.sheetIndex(), &index);
    }

    // The links follow what is on disk: first with neither sheet there, then with both.
    void bookStyleSheetLinksFollowTheFiles()
    {
        OnePageBook b;
        QWebElement root = load(pageLinkHtml(QStringLiteral(
            "<link rel=\"stylesheet\" type=\"text/css\" data-app-orvn-lx-created-style=\"data-app-orvn-lx-font-style\" href=\"old-fonts.css\"/>")));
        b.page->addBookStyleSheetLinks(root);
        // No sheet on disk: nothing is added, and a fonts link to a sheet the book does not
        // have goes.
        QCOMPARE(linkHrefs(root, QStringLiteral("link")), QStringList());

        // The files are written at the paths the book itself gives, since those are the ones
        // looked for when links are added.
        writeFile(b.book->fontsCssPath(), "@charset UTF-8;\n");
        writeFile(b.book->templateCssPath(), "div.fs{}\n");
        b.page->addBookStyleSheetLinks(root);
        QCOMPARE(linkHrefs(root, QStringLiteral("link[data-app-orvn-lx-created-style=data-app-orvn-lx-font-style]")),
                 QStringList{QStringLiteral("orvn-lx-style-fonts.css")});
        QCOMPARE(linkHrefs(root, QStringLiteral("link[data-app-orvn-lx-created-style=data-app-orvn-lx-template-style]")),
                 QStringList{QStringLiteral("orvn-lx-style-template.css")});
        const QWebElement font = root.findFirst(QStringLiteral("link[data-app-orvn-lx-created-style=data-app-orvn-lx-font-style]"));
        QCOMPARE(font.attribute(QStringLiteral("rel")), QStringLiteral("stylesheet"));
        QCOMPARE(font.attribute(QStringLiteral("type")), QStringLiteral("text/css"));
    }

    // Two page links and one each for the template and the fonts stand in the head, so both the
    // choice among page links and the fate of the others can be seen.
    void extractTakesTheLastPageLinkAndRemovesThemAll()
    {
        OnePageBook b;
        writeFile(b.path(QStringLiteral("html/two.css")), ".a{color:red}");
        writeFile(b.path(QStringLiteral("html/one.css")), ".b{}");
        QWebElement root = load(pageLinkHtml(QStringLiteral(
            "<link rel=\"stylesheet\" href=\"one.css\" data-app-orvn-lx-created-style=\"data-app-orvn-lx-created-style\"/>"
            "<link rel=\"stylesheet\" href=\"css/t.css\" data-app-orvn-lx-created-style=\"data-app-orvn-lx-template-style\"/>"
            "<link rel=\"stylesheet\" href=\"f/fonts.css\" data-app-orvn-lx-created-style=\"data-app-orvn-lx-font-style\"/>"
            "<link rel=\"stylesheet\" href=\"two.css\" data-app-orvn-lx-created-style=\"data-app-orvn-lx-created-style\"/>")));
        b.page->extractCreatedStyleSheets(root);
        // Of the page links the last one counts, so the page takes two.css and its text; the text
        // of one.css is not used.
        QCOMPARE(b.page->pageCssHref(), QStringLiteral("two.css"));
        QVERIFY(root.findAll(QStringLiteral("link[data-app-orvn-lx-created-style=data-app-orvn-lx-created-style]")).count() == 0);
        // The template link and the fonts link stay in the document; only the page links are taken
        // out.
        QCOMPARE(root.findAll(QStringLiteral("link")).count(), 2);
        QVERIFY(b.page->getPageLevelCSS());
        QCOMPARE(*b.page->getPageLevelCSS(), QStringLiteral(".a{color:red}"));
        QCOMPARE(b.page->getPageLevelCSS(), b.page->getPageLevelCSS()); // the page's own text, not a copy
        // The hrefs are resolved from the page's folder, html. The book takes the paths although
        // neither file exists.
        QCOMPARE(b.book->templateCssPath(), b.path(QStringLiteral("html/css/t.css")));
        QCOMPARE(b.book->fontsCssPath(), b.path(QStringLiteral("html/f/fonts.css")));

        // The model's text wins over the file's.
        b.page->setPageLevelCss(QStringLiteral(".model{}"));
        root = load(pageLinkHtml(QStringLiteral(
            "<link rel=\"stylesheet\" href=\"one.css\" data-app-orvn-lx-created-style=\"data-app-orvn-lx-created-style\"/>")));
        b.page->extractCreatedStyleSheets(root);
        QCOMPARE(b.page->pageCssHref(), QStringLiteral("one.css"));
        QCOMPARE(*b.page->getPageLevelCSS(), QStringLiteral(".model{}"));
    }

    // The template link alone is not enough: unlike in the test above, where a page link stood
    // beside it, the book keeps its template path and the document stays as it was.
    void extractWithoutPageLinkChangesNothing()
    {
        OnePageBook b;
        const QString templatePath = b.book->templateCssPath();
        QWebElement root = load(pageLinkHtml(QStringLiteral(
            "<link rel=\"stylesheet\" href=\"css/t.css\" data-app-orvn-lx-created-style=\"data-app-orvn-lx-template-style\"/>")));
        const QString before = root.toOuterXml();
        b.page->extractCreatedStyleSheets(root);
        QCOMPARE(root.toOuterXml(), before);
        QCOMPARE(b.book->templateCssPath(), templatePath);
        QCOMPARE(b.page->pageCssHref(), QString());
        QVERIFY(!b.page->getPageLevelCSS());
    }

    // The href climbs out of the book folder to a real file, so a page that followed it would end
    // up with that file's text.
    void pageLinkOutOfTheBookIsNotFollowed()
    {
        OnePageBook b;
        QTemporaryDir elsewhere;
        writeFile(elsewhere.filePath(QStringLiteral("secret.css")), "secret");
        QSignalSpy console(b.page, &Vellor::Page::emitConsoleMessage);
        QWebElement root = load(pageLinkHtml(QStringLiteral(
            "<link rel=\"stylesheet\" href=\"%1\" data-app-orvn-lx-created-style=\"data-app-orvn-lx-created-style\"/>")
            .arg(QDir(b.path(QStringLiteral("html"))).relativeFilePath(elsewhere.filePath(QStringLiteral("secret.css"))))));
        b.page->extractCreatedStyleSheets(root);
        QCOMPARE(b.page->pageCssHref(), QString());
        QVERIFY(!b.page->getPageLevelCSS());
        // The link goes from the document although it was not followed, and a single message tells
        // of it.
        QCOMPARE(root.findAll(QStringLiteral("link")).count(), 0);
        QCOMPARE(console.count(), 1);

        // The next sheet is written inside the book, not over the file the link named.
        QVERIFY(b.page->applyPageLevelCSS(root, QStringLiteral(".x{}")));
        QCOMPARE(b.page->pageCssHref(), QStringLiteral("orvn-lx-style-Page-3.css"));
        QCOMPARE(readFile(elsewhere.filePath(QStringLiteral("secret.css"))), QByteArray("secret"));
    }

    // Linking the sheet while a page is shown writes nothing: the sheet is written, removed
    // and written again with the page, at save.
    void pageLevelSheetIsWrittenRemovedAndWrittenAgainOnlyAtSave()
    {
        OnePageBook b;
        // With the folder there, the css/book.css linked in the head puts the page's sheet in
        // html/css rather than beside the page.
        QVERIFY(QDir().mkpath(b.path(QStringLiteral("html/css"))));
        QWebElement root = load(pageLinkHtml(QStringLiteral("<link rel=\"stylesheet\" href=\"css/book.css\"/>")));
        QVERIFY(b.page->applyPageLevelCSS(root, QStringLiteral(".p{top:0}")));
        QCOMPARE(b.page->pageCssHref(), QStringLiteral("css/orvn-lx-style-Page-3.css"));
        const QString sheet = b.path(QStringLiteral("html/css/orvn-lx-style-Page-3.css"));
        QCOMPARE(linkHrefs(root, QStringLiteral("link[data-app-orvn-lx-created-style=data-app-orvn-lx-created-style]")),
                 QStringList{QStringLiteral("css/orvn-lx-style-Page-3.css")});
        QVERIFY(!QFile::exists(sheet));

        const QByteArray page = readFile(b.page->getFilePath());
        // An empty text with no sheet on disk is no failure, and the page file must not change
        // either.
        QVERIFY(b.page->applyPageLevelCSS(root, QString()));
        QVERIFY(!QFile::exists(sheet));
        QCOMPARE(readFile(b.page->getFilePath()), page);

        b.page->linkOwnSheet(QStringLiteral(".p{top:0}"));
        b.page->setDirty();
        QVERIFY(b.page->save());
        QCOMPARE(readFile(sheet), QByteArray(".p{top:0}")); // no byte-order mark
        QVERIFY(readFile(b.page->getFilePath()).contains("css/orvn-lx-style-Page-3.css"));

        // An empty text makes the save remove the sheet instead of leaving an empty file.
        b.page->linkOwnSheet(QString());
        b.page->setDirty();
        QVERIFY(b.page->save());
        QVERIFY(!QFile::exists(sheet));
        // The href outlives the file, so the text set next goes back to the same name.
        QCOMPARE(b.page->pageCssHref(), QStringLiteral("css/orvn-lx-style-Page-3.css"));

        b.page->linkOwnSheet(QStringLiteral(".q{}"));
        b.page->setDirty();
        QVERIFY(b.page->save());
        QCOMPARE(readFile(sheet), QByteArray(".q{}"));
    }

    void pageLevelSheetOutsideTheBookIsRefused()
    {
        OnePageBook b;
        QTemporaryDir elsewhere;
        const QString victim = elsewhere.filePath(QStringLiteral("victim.css"));
        writeFile(victim, "keep");
        // The href is set directly, past the choice of names, so the refusal has to come from
        // applying the sheet itself.
        b.page->setPageCssHref(QDir(b.path(QStringLiteral("html"))).relativeFilePath(victim));
        QSignalSpy console(b.page, &Vellor::Page::emitConsoleMessage);
        QWebElement root = load(pageLinkHtml(QString()));
        QVERIFY(!b.page->applyPageLevelCSS(root, QStringLiteral(".x{}")));
        QCOMPARE(readFile(victim), QByteArray("keep"));
        // The empty text is refused as well: removing a file outside the book would be no better
        // than writing one.
        QVERIFY(!b.page->applyPageLevelCSS(root, QString()));
        QVERIFY(QFile::exists(victim));
        QCOMPARE(console.count(), 2);
        QVERIFY(console.at(0).at(0).toString().contains(QStringLiteral("outside the book folder")));
    }

    void pageLevelSheetWriteFailureIsReported()
    {
        OnePageBook b;
        // An ordinary file stands where the href needs a folder, so the write fails whatever
        // rights the user running the test has.
        writeFile(b.path(QStringLiteral("html/blocker")), "a file");
        b.page->setPageCssHref(QStringLiteral("blocker/sheet.css"));
        QSignalSpy console(b.page, &Vellor::Page::emitConsoleMessage);
        // Linking succeeds without a message, because nothing is written yet; the failure shows at
        // the save.
        QVERIFY(b.page->applyPageLevelCSS(load(pageLinkHtml(QString())), QStringLiteral(".x{}")));
        QCOMPARE(console.count(), 0);
        b.page->linkOwnSheet(QStringLiteral(".x{}"));
        b.page->setDirty();
        QVERIFY(!b.page->save());
        // The page stays dirty, so the unsaved change is not taken for saved and a later save can
        // try again.
        QVERIFY(b.page->isDirty());
        QCOMPARE(console.count(), 1);
        QVERIFY(console.at(0).at(0).toString().contains(QStringLiteral("could not be written")));
    }

    void saveWritesTheEditedPage()
    {
        OnePageBook b;
        // The attribute's value holds double quotes as entities. On saving it is put in single
        // quotes with the double quotes plain, as the last check shows.
        b.page->setEditedHTML(QStringLiteral(
            "<html><body><div data-app-orvn-magnify=\"{&quot;targetId&quot;:&quot;reg-1&quot;,&quot;ordinal&quot;:1}\">"
            "</div></body></html>"));
        b.page->setDirty();
        QVERIFY(b.page->save());
        QVERIFY(!b.page->isDirty());
        const QByteArray bytes = readFile(b.page->getFilePath());
        // A page file begins with the UTF-8 byte-order mark, unlike a page's sheet, which is
        // written without one.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(bytes.contains("data-app-orvn-magnify='{\"targetId\":\"reg-1\",\"ordinal\":1}'"));
    }

    void failedSaveLeavesThePageDirty()
    {
        OnePageBook b;
        // The page's folder is to be a path that is already a file, so the page itself cannot be
        // written.
        writeFile(b.path(QStringLiteral("html/blocker")), "a file");
        TestPage page(b.path(QStringLiteral("html/blocker/Page-9.html")), QStringLiteral("p"), b.book.data());
        page.setEditedHTML(QStringLiteral("<html><body/></html>"));
        page.setDirty();
        QSignalSpy console(&page, &Vellor::Page::emitConsoleMessage);
        QVERIFY(!page.save());
        QVERIFY(page.isDirty());
        QCOMPARE(console.count(), 1);
        // The message names the file, so that a user with many pages can tell which one was not
        // saved.
        QVERIFY(console.at(0).at(0).toString().contains(QStringLiteral("Page-9.html")));
    }

    void pageFileOutsideTheBookIsNotWritten()
    {
        OnePageBook b;
        QTemporaryDir elsewhere;
        const QString victim = elsewhere.filePath(QStringLiteral("victim.html"));
        writeFile(victim, "keep");
        // The page is attached to the book, but its file lies in another temporary folder, so the
        // path and nothing else makes the save fail.
        TestPage page(victim, QStringLiteral("p"), b.book.data());
        page.setEditedHTML(QStringLiteral("<html><body>overwritten</body></html>"));
        page.setDirty();
        QVERIFY(!page.save());
        QVERIFY(page.isDirty());
        QCOMPARE(readFile(victim), QByteArray("keep"));
    }
};

// The tests load documents into a QWebPage, which needs a GUI application, so the main function
// has to create one.
QTEST_MAIN(TestPage_)
#include "tst_page.moc"
