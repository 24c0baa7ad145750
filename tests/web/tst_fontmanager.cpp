/*
 * Runs the font manager dock over small packages written to disk with real DejaVu fonts.
 * refreshFonts() loads the book's pages to learn which style sheets and fonts they ask for and
 * fills one row per family; applyChanges() then writes the chosen fallbacks into the sheets and
 * takes a replaced font out of the manifest. The tests compare the resulting files as whole texts,
 * so even blank lines left behind count. What leaves no trace on disk is checked through the
 * dock's signals and through log records, which one appender shared by the tests collects.
 */
#include "tests/support/CaptureAppender.h"
#include "tests/support/PackageBook.h"
#include "tests/support/PackageFixture.h"
#include "tests/support/TestFiles.h"

#include "book/FixedLayoutBook.h"
#include "book/OPFDocument.h"
#include "platform/Logger.h"
#include "web/core/FontResourceTracker.h"
#include "web/core/LXQWebView.h"
#include "web/docks/FontManagerDockWidget.h"

#include <QAction>
#include <QApplication>
#include <QProgressDialog>
#include <QComboBox>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <memory>

using Vellor::Log::CaptureAppender;
using Vellor::Log::Level;
using Vellor::Log::Logger;

namespace {

// The fonts are copied from here, so a machine without them fails in makeBook() at the first copy.
const QString kDejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu/");

QString readUtf8(const QString &path)
{
    return QString::fromUtf8(PackageFixture::readFile(path));
}

// Reads the package file from disk, not the open document, so it sees only what has been saved.
// Items are matched by namespace, whatever prefix the file uses, and come back in document order.
QStringList manifestHrefs(const QString &opfPath)
{
    QDomDocument doc;
    doc.setContent(PackageFixture::readFile(opfPath), true);
    QStringList hrefs;
    const QDomNodeList items = doc.elementsByTagNameNS(QStringLiteral("http://www.idpf.org/2007/opf"), QStringLiteral("item"));
    for (int i = 0; i < items.size(); ++i)
        hrefs << items.at(i).toElement().attribute(QStringLiteral("href"));
    return hrefs;
}

QStringList rowTexts(QTreeWidget *tree)
{
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts << tree->topLevelItem(i)->text(0);
    return texts;
}

// A page that uses each family on text, so that the engine asks for its font.
QString page(const QString &title, const QStringList &sheets, const QString &body)
{
    QString links;
    for (const QString &sheet : sheets)
        links += QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"%1\"/>").arg(sheet);
    // The three texts go into one arg() call, which fills the places in a single pass; a percent
    // sign and digit inside a title or body is then left alone.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>%1</title>%2</head>"
                          "<body>%3</body></html>\n")
        .arg(title, links, body);
}

} // namespace

// The appender lives for the whole run, while the folder and the book are made anew for each test,
// since applying changes rewrites their files.
class TestFontManager : public QObject
{
    Q_OBJECT

    std::shared_ptr<CaptureAppender> capture;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<PackageBook> book;

    // Absolute, because the dock reports its sheets and fonts by absolute path.
    QString bookPath(const QString &relative) const { return QDir(dir->path()).absoluteFilePath(relative); }

    // Two pages over two style sheets with @font-face blocks for real DejaVu fonts, and a
    // third font added to the book the way the editor adds one (fonts style sheet, manifest).
    void makeBook()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        // Lists the two pages only; their contents, the sheets and the fonts are written below.
        const QString opf = PackageFixture::writePackage(
            dir->path(), QStringLiteral("<dc:title>Schriften</dc:title>"),
            {{QStringLiteral("p1"), QStringLiteral("html/p1.xhtml"), QString(), false},
             {QStringLiteral("p2"), QStringLiteral("html/p2.xhtml"), QString(), false}});
        QDir().mkpath(bookPath(QStringLiteral("fonts")));
        QVERIFY(QFile::copy(kDejaVu + "DejaVuSerif.ttf", bookPath(QStringLiteral("fonts/DejaVuSerif.ttf"))));
        QVERIFY(QFile::copy(kDejaVu + "DejaVuSansMono.ttf", bookPath(QStringLiteral("fonts/DejaVuSansMono.ttf"))));

        // Uses one family in a font-family rule, in the font shorthand and inside a content
        // string, and has a class with a similar name. Only the first two are uses of the font
        // that a fallback may replace. The umlauts and Japanese text show whether the file
        // survives being read and written as UTF-8.
        PackageFixture::writeFile(bookPath(QStringLiteral("html/css/page.css")), QStringLiteral(
            "/* Überschriften – 見出し */\n"
            "@font-face { font-family: \"Dejavu Display\"; src: url(../../fonts/DejaVuSerif.ttf); }\n"
            "h1 { font-family: \"Dejavu Display\", serif; }\n"
            ".caption { font: italic 14px \"Dejavu Display\"; }\n"
            ".DejavuDisplayNote { content: \"Dejavu Display ä\"; }\n").toUtf8());
        // Declares the first sheet's family a second time, to show that it still gets one row, and
        // adds one with a non-ASCII name in single quotes.
        PackageFixture::writeFile(bookPath(QStringLiteral("html/css/second.css")), QStringLiteral(
            "@font-face { font-family: 'Mono Ü'; src: url(../../fonts/DejaVuSansMono.ttf); }\n"
            "@font-face { font-family: \"Dejavu Display\"; src: url(../../fonts/DejaVuSerif.ttf); }\n"
            "pre { font-family: 'Mono Ü', monospace; }\n"
            "h2 { font-family: 'Dejavu Display'; }\n").toUtf8());
        PackageFixture::writeFile(bookPath(QStringLiteral("html/p1.xhtml")),
                                  page(QStringLiteral("p1"), {QStringLiteral("css/page.css")},
                                       QStringLiteral("<h1>Kapitel Ä</h1><p class=\"caption\">見出し</p>")).toUtf8());
        // Only this page links second.css, so whether that sheet is tracked tells whether the
        // second page was loaded.
        PackageFixture::writeFile(bookPath(QStringLiteral("html/p2.xhtml")),
                                  page(QStringLiteral("p2"),
                                       {QStringLiteral("css/page.css"), QStringLiteral("css/second.css")},
                                       QStringLiteral("<pre>code</pre><h2>Zwei</h2>")).toUtf8());

        book = std::make_unique<PackageBook>(opf);
        OPFDocument *doc = book->opfDocument();
        // Applying a fallback removes a font's manifest entry, so the copied fonts need entries to
        // begin with.
        doc->addManifestItem(QStringLiteral("fonts/DejaVuSerif.ttf"), QStringLiteral("serif"),
                             QStringLiteral("application/x-font-ttf"), false);
        doc->addManifestItem(QStringLiteral("fonts/DejaVuSansMono.ttf"), QStringLiteral("mono"),
                             QStringLiteral("application/x-font-ttf"), false);
        // No rule in the two page sheets names this font; the dock learns of it from the book's
        // own fonts sheet.
        QVERIFY(book->addFont(kDejaVu + "DejaVuSans.ttf"));
        // manifestHrefs() reads the file, so the new entries have to be on disk before a test
        // looks.
        QVERIFY(doc->save());
        QCOMPARE(book->pageCount(), 2);
    }

private slots:
    void initTestCase()
    {
        capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(capture);
        // Several tests look for Debug records, which a higher level would drop.
        Logger::setRootLevel(Level::Debug);
    }
    void cleanupTestCase() { Logger::removeAppender(capture); }

    // Cleared after the book is made, so that a test finds only records from its own steps.
    void init() { makeBook(); capture->clear(); }
    // The book goes before the folder that holds its files.
    void cleanup() { book.reset(); dir.reset(); }

    void theDockIsBuiltAsTheFormSays()
    {
        FontManagerDockWidget dock;
        QCOMPARE(dock.objectName(), QStringLiteral("FontManagerDockWidget"));
        QCOMPARE(dock.windowTitle(), QStringLiteral("Font Manager"));
        auto *tree = dock.findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
        QVERIFY(tree);
        QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Font face"));
        QCOMPARE(tree->headerItem()->text(1), QStringLiteral("Fallback Font"));
        QCOMPARE(dock.controls()->windowTitle(), QStringLiteral("Font Manager Controls"));
        QStringList actions;
        for (QAction *action : dock.controls()->actions())
            actions << action->text() + QLatin1Char('|') + action->toolTip();
        QCOMPARE(actions, (QStringList{QStringLiteral("Refresh|Refresh list of fonts embedded in the book"),
                                       QStringLiteral("Apply|Apply changes")}));
        // A new dock has no book until setContextBook() is called.
        QVERIFY(!dock.contextBook());
    }

    void refreshListsOneRowPerFamilyWithAFallbackChoice()
    {
        FontManagerDockWidget dock;
        dock.setContextBook(book.get());
        QSignalSpy loaded(&dock, &FontManagerDockWidget::fontManagerLoaded);
        QSignalSpy console(&dock, &FontManagerDockWidget::consoleMessage);
        dock.refreshFonts();

        // Checked straight after the call: refreshFonts() returns only when the pages are done.
        QCOMPARE(loaded.count(), 1);
        // value() rather than at(), as the description may be worked out even when the list is
        // empty, and at() would then fail.
        QVERIFY2(console.isEmpty(), qPrintable(console.value(0).value(0).toString()));
        // The sheets stand in the order the pages asked for them. The book's fonts sheet comes
        // last, though neither page links it.
        QCOMPARE(dock.trackedCssFiles(),
                 (QStringList{bookPath("html/css/page.css"), bookPath("html/css/second.css"), book->fontsCssPath()}));
        // Each sheet's new families stand above those of the sheets tracked before it.
        auto *tree = dock.findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
        // From the bottom up: page.css gave Dejavu Display, second.css put Mono Ü above it, and
        // the fonts sheet put DejaVuSans on top. The texts keep the space after the colon and
        // single quotes, while double quotes are gone.
        QCOMPARE(rowTexts(tree), (QStringList{QStringLiteral(" 'DejaVuSans'"), QStringLiteral(" 'Mono Ü'"),
                                              QStringLiteral(" Dejavu Display")}));
        QCOMPARE(dock.fallbackCombos().size(), 3);
        for (int row = 0; row < 3; ++row) {
            QComboBox *combo = dock.fallbackCombos().at(row);
            // Combo and row share an index, which the tests that choose a fallback by row number
            // rely on.
            QCOMPARE(tree->itemWidget(tree->topLevelItem(row), 1), combo);
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            QCOMPARE(items, (QStringList{"No Change", "Ceacillia", "Georgia", "Lucida"}));
            QCOMPARE(combo->currentIndex(), 0);
        }
        // The fonts the pages drew their text with were requested through the tracker.
        QVERIFY2(dock.fontFiles().contains(bookPath("fonts/DejaVuSerif.ttf")), qPrintable(dock.fontFiles().join(',')));
        QVERIFY(dock.fontFiles().contains(bookPath("fonts/DejaVuSansMono.ttf")));
        // Pages are numbered from 0 in the log, so number 1 is p2.
        QVERIFY(capture->contains(QStringLiteral("FontManagerDockWidget"), Level::Debug,
                                  QStringLiteral("Processing page number 1 file %1").arg(bookPath("html/p2.xhtml"))));
    }

    void applyWritesTheFallbackIntoEveryStyleSheetAndTheManifest()
    {
        FontManagerDockWidget dock;
        dock.setContextBook(book.get());
        dock.refreshFonts();
        // Made after the refresh, which sends the same signal, so the single count below belongs
        // to the apply alone.
        QSignalSpy loaded(&dock, &FontManagerDockWidget::fontManagerLoaded);
        // Row 2 is Dejavu Display, the lowest of the three rows.
        dock.fallbackCombos().at(2)->setCurrentText(QStringLiteral("Georgia"));
        dock.findChild<QAction *>(QStringLiteral("actionApply"))->trigger();

        QCOMPARE(loaded.count(), 1);
        // The whole @font-face block is gone and its line end stays, hence the blank line after
        // the comment. Both rules that used the font name Georgia inside their own quotes, and the
        // content string is untouched. The file ended in one line break before and ends in three
        // now.
        QCOMPARE(readUtf8(bookPath("html/css/page.css")), QStringLiteral(
            "/* Überschriften – 見出し */\n\n"
            "h1 { font-family: \"Georgia\", serif; }\n"
            ".caption { font: italic 14px \"Georgia\"; }\n"
            ".DejavuDisplayNote { content: \"Dejavu Display ä\"; }\n\n\n"));
        // Only the block of the replaced family goes, though it was the second of two. The Mono Ü
        // block and its rule stay, and the new name keeps the single quotes of the old one.
        QCOMPARE(readUtf8(bookPath("html/css/second.css")), QStringLiteral(
            "@font-face { font-family: 'Mono Ü'; src: url(../../fonts/DejaVuSansMono.ttf); }\n\n"
            "pre { font-family: 'Mono Ü', monospace; }\n"
            "h2 { font-family: 'Georgia'; }\n\n\n"));
        const QStringList hrefs = manifestHrefs(book->opfPath());
        // Just the replaced font loses its entry; the other fonts and the pages keep theirs.
        QVERIFY(!hrefs.contains(QStringLiteral("fonts/DejaVuSerif.ttf")));
        QVERIFY(hrefs.contains(QStringLiteral("fonts/DejaVuSansMono.ttf")));
        QVERIFY(hrefs.contains(QStringLiteral("fonts/DejaVuSans.ttf")));
        QVERIFY(hrefs.contains(QStringLiteral("html/p1.xhtml")));
        // The font stays on disk and known.
        QVERIFY(QFile::exists(bookPath("fonts/DejaVuSerif.ttf")));
        QVERIFY(dock.fontFiles().contains(bookPath("fonts/DejaVuSerif.ttf")));
        QVERIFY(capture->contains(QStringLiteral("FontManagerDockWidget"), Level::Info,
                                  QStringLiteral("Replacing with default font Georgia")));
    }

    // A series kept as series/common (fonts.css with SeriesFont, its font) and series/vol1,
    // whose pages link ../../common/fonts.css beside a sheet of their own.
    void applyLeavesASheetSharedByTheSeriesAsItIs()
    {
        QTemporaryDir series;
        const QString common = series.filePath(QStringLiteral("common"));
        QVERIFY(QDir().mkpath(common));
        QVERIFY(QFile::copy(kDejaVu + "DejaVuSerif.ttf", series.filePath(QStringLiteral("common/SeriesFont.ttf"))));
        PackageFixture::writeFile(series.filePath(QStringLiteral("common/fonts.css")),
                                  "@font-face { font-family: 'SeriesFont'; src: url(SeriesFont.ttf); }\n"
                                  "h1 { font-family: 'SeriesFont', serif; }\n");
        // The volume is the package here and common lies beside it. From vol1/html, the link
        // ../../common/fonts.css leads up to the series folder and so out of the book.
        const QString vol1 = series.filePath(QStringLiteral("vol1"));
        const QString opf = PackageFixture::writePackage(
            vol1, QStringLiteral("<dc:title>Volume 1</dc:title>"),
            {{QStringLiteral("p1"), QStringLiteral("html/p1.xhtml"), QString(), false}});
        // Uses the family without declaring it: the @font-face block stands only in the shared
        // sheet.
        PackageFixture::writeFile(QDir(vol1).filePath(QStringLiteral("html/css/page.css")),
                                  "h2 { font-family: 'SeriesFont'; }\n");
        PackageFixture::writeFile(QDir(vol1).filePath(QStringLiteral("html/p1.xhtml")),
                                  page(QStringLiteral("p1"), {QStringLiteral("../../common/fonts.css"), QStringLiteral("css/page.css")},
                                       QStringLiteral("<h1>Series</h1><h2>Volume</h2>")).toUtf8());
        PackageBook volume(opf);
        QCOMPARE(volume.pageCount(), 1);
        // Taken before the dock touches anything, to compare the shared folder's files with
        // afterwards.
        const QMap<QString, QByteArray> commonBefore = treeBytes(common);

        FontManagerDockWidget dock;
        dock.setContextBook(&volume);
        dock.refreshFonts();
        const QString sharedSheet = QDir::cleanPath(series.filePath(QStringLiteral("common/fonts.css")));
        QVERIFY2(dock.trackedCssFiles().contains(sharedSheet), qPrintable(dock.trackedCssFiles().join(',')));
        auto *tree = dock.findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
        // Looked up by text, since the row's place depends on which sheets were tracked before; a
        // missing row gives -1 and stops the test below.
        const int row = rowTexts(tree).indexOf(QStringLiteral(" 'SeriesFont'"));
        QVERIFY2(row >= 0, qPrintable(rowTexts(tree).join(',')));
        dock.fallbackCombos().at(row)->setCurrentText(QStringLiteral("Georgia"));
        // Watches from here on, so the one message expected is about applying and not about
        // loading.
        QSignalSpy console(&dock, &FontManagerDockWidget::consoleMessage);
        dock.findChild<QAction *>(QStringLiteral("actionApply"))->trigger();

        // The shared sheet, its font and its folder are as they were; the author is told why.
        QCOMPARE(treeBytes(common), commonBefore);
        QCOMPARE(console.count(), 1);
        const QString message = console.at(0).at(0).toString();
        QVERIFY2(message.contains(sharedSheet) && message.contains(QStringLiteral("outside the book")), qPrintable(message));
        // The book's own sheet takes the fallback.
        QCOMPARE(readUtf8(QDir(vol1).filePath(QStringLiteral("html/css/page.css"))),
                 QStringLiteral("h2 { font-family: 'Georgia'; }\n\n\n"));
        // Hidden entries are listed as well, so a backup or temporary file left beside the two
        // folders would show.
        QCOMPARE(QDir(series.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{QStringLiteral("common"), QStringLiteral("vol1")}));
    }

    // With each combo left at No Change, applying still runs to its end and signals, but leaves
    // page.css byte for byte as it was, without the line breaks a replacement adds.
    void applyWithEveryRowUnchangedSavesThePackageAsItWas()
    {
        FontManagerDockWidget dock;
        dock.setContextBook(book.get());
        dock.refreshFonts();
        const QByteArray pageCss = PackageFixture::readFile(bookPath("html/css/page.css"));
        const QStringList hrefs = manifestHrefs(book->opfPath());
        QSignalSpy loaded(&dock, &FontManagerDockWidget::fontManagerLoaded);
        // Drops the records of the refresh, so that the count below covers the apply only.
        capture->clear();
        dock.applyChanges();
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(PackageFixture::readFile(bookPath("html/css/page.css")), pageCss);
        QCOMPARE(manifestHrefs(book->opfPath()), hrefs);
        int ignored = 0;
        for (const auto &record : capture->records())
            ignored += record.message.startsWith(QLatin1String("Ignoring row ")) ? 1 : 0;
        QCOMPARE(ignored, 3 * 3); // three rows in three style sheets
    }

    // Both calls return without the signal, and the log is the only sign that they were made.
    void withoutABookRefreshAndApplyOnlyLog()
    {
        FontManagerDockWidget dock;
        QSignalSpy loaded(&dock, &FontManagerDockWidget::fontManagerLoaded);
        dock.refreshFonts();
        dock.applyChanges();
        QCOMPARE(loaded.count(), 0);
        QVERIFY(capture->contains(QStringLiteral("FontManagerDockWidget"), Level::Debug, QStringLiteral("No book opened")));
        QVERIFY(capture->contains(QStringLiteral("FontManagerDockWidget"), Level::Debug, QStringLiteral("Applying changes")));
        QVERIFY(dock.trackedCssFiles().isEmpty());
    }

    void cancellingTheProgressStopsBeforeTheNextPage()
    {
        FontManagerDockWidget dock;
        dock.setContextBook(book.get());
        QSignalSpy loaded(&dock, &FontManagerDockWidget::fontManagerLoaded);
        // Cancelled while the first page loads.
        connect(dock.resourceTracker(), &FontResourceTracker::cssFileRequested, &dock, [] {
            // The signal comes while the progress dialog is open as the modal widget, which is how
            // the test gets hold of it. Cancelling lets the page at hand finish and keeps the next
            // one from starting.
            if (auto *progress = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget()))
                progress->cancel();
        });
        dock.refreshFonts();
        QCOMPARE(loaded.count(), 1);
        // second.css is missing because only p2 links it; the book's fonts sheet is still read.
        // That leaves two families, Dejavu Display and DejaVuSans, and so two combos.
        QCOMPARE(dock.trackedCssFiles(), (QStringList{bookPath("html/css/page.css"), book->fontsCssPath()}));
        QCOMPARE(dock.fallbackCombos().size(), 2);
        QVERIFY(!capture->contains(QStringLiteral("FontManagerDockWidget"), Level::Debug,
                                   QStringLiteral("Processing page number 1 file %1").arg(bookPath("html/p2.xhtml"))));
    }

    void aPageThatDoesNotFinishLoadingInTimeIsReported()
    {
        FontManagerDockWidget dock;
        // With no time allowed, neither page can finish before the limit.
        dock.setPageLoadTimeout(0);
        dock.setContextBook(book.get());
        QSignalSpy console(&dock, &FontManagerDockWidget::consoleMessage);
        dock.refreshFonts();
        // One message for each of the two pages: a page that times out does not stop the run.
        QCOMPARE(console.count(), 2);
        QVERIFY(console.at(0).at(0).toString().contains(bookPath("html/p1.xhtml")));
        QVERIFY(capture->contains(QStringLiteral("FontManagerDockWidget"), Level::Error,
                                  QStringLiteral("Loading the HTML for validation timed out")));
    }

    void addNewFontAddsARowNamedAfterTheFileOnce()
    {
        FontManagerDockWidget dock;
        const QString font = bookPath("fonts/Foo.Bold.ttf");
        QVERIFY(QFile::copy(kDejaVu + "DejaVuSans-Bold.ttf", font));
        // The font is ignored as long as the dock has no book, so nothing is left over when one is
        // set.
        dock.addNewFont(font); // no book: nothing
        QVERIFY(dock.fontFiles().isEmpty());

        dock.setContextBook(book.get());
        QSignalSpy console(&dock, &FontManagerDockWidget::consoleMessage);
        dock.addNewFont(font);
        dock.addNewFont(font);
        auto *tree = dock.findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
        // The row takes the file name up to its first dot, so Foo.Bold.ttf becomes Foo. Adding the
        // same file again changes neither the rows nor the list of fonts.
        QCOMPARE(rowTexts(tree), QStringList{QStringLiteral("Foo")});
        QCOMPARE(dock.fontFiles(), QStringList{font});
        QCOMPARE(tree->itemWidget(tree->topLevelItem(0), 1), dock.fallbackCombos().value(0));
        QVERIFY(console.isEmpty());

        const QString broken = bookPath("fonts/Broken.ttf");
        PackageFixture::writeFile(broken, "not a font");
        dock.addNewFont(broken);
        // A file that is not a font is reported but still gets its row, and the newest row stands
        // on top.
        QCOMPARE(rowTexts(tree), (QStringList{QStringLiteral("Broken"), QStringLiteral("Foo")}));
        QCOMPARE(console.count(), 1);
        QCOMPARE(console.at(0).at(0).toString(), QStringLiteral("Trying to add invalid font file %1").arg(broken));
    }

    void clearingForgetsTheBookAndRowsButKeepsTheFonts()
    {
        FontManagerDockWidget dock;
        dock.setContextBook(book.get());
        dock.refreshFonts();
        // Shown first, as a dock that was never shown counts as hidden and the check below would
        // prove nothing.
        dock.show();
        const QStringList fonts = dock.fontFiles();
        QVERIFY(!fonts.isEmpty());
        dock.clearFontManager();
        QVERIFY(!dock.contextBook());
        QVERIFY(dock.isHidden());
        QVERIFY(dock.trackedCssFiles().isEmpty());
        QVERIFY(dock.fontFamilies().isEmpty());
        QVERIFY(dock.fallbackCombos().isEmpty());
        QCOMPARE(dock.findChild<QTreeWidget *>(QStringLiteral("treeWidget"))->topLevelItemCount(), 0);
        // The font files are the one list that outlives clearing; sheets, families, combos and
        // rows are emptied.
        QCOMPARE(dock.fontFiles(), fonts);
    }

    void theTrackerReportsFontsAndStyleSheetsAndServesRenamedFonts()
    {
        FontResourceTracker tracker;
        QSignalSpy fonts(&tracker, &FontResourceTracker::fontRequested);
        QSignalSpy sheets(&tracker, &FontResourceTracker::cssFileRequested);
        Vellor::Utils::LXQWebView view(nullptr, 2, &tracker);
        // Set up before the address is given, so that the end of loading cannot be missed.
        QSignalSpy finished(&view, &QWebView::loadFinished);
        view.setUrl(QUrl::fromLocalFile(bookPath("html/p2.xhtml")));
        QVERIFY(finished.wait(10000));
        // p2 links page.css and then second.css, so the second call names second.css.
        QCOMPARE(sheets.count(), 2);
        QCOMPARE(sheets.at(1).at(0).toString(), bookPath("html/css/second.css"));
        QStringList requested;
        for (const auto &call : fonts)
            requested << call.at(0).toString();
        // The page has text in a pre element, which second.css sets in Mono Ü, and that makes the
        // engine fetch the font file.
        QVERIFY2(requested.contains(bookPath("fonts/DejaVuSansMono.ttf")), qPrintable(requested.join(',')));
    }
};

QTEST_MAIN(TestFontManager)
#include "tst_fontmanager.moc"
