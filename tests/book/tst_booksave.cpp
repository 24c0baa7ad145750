/*
 * Checks what a book leaves on disk when it is saved, and what it must leave alone. The tests
 * write a small package into a temporary folder, open it as a TestBook, change it, save it and
 * then read the files back directly instead of asking the book. Metadata and a new contents page
 * reach the package through writeOPF followed by save, and a save that fails returns false and
 * keeps the book marked as modified. The later tests turn to the book log, which receives records
 * from the process-wide Logger while the book is open, and to symbolic links that lead out of the
 * book's folder.
 */
#include "tests/support/CaptureAppender.h"

#include "book/NcxDocument.h"
#include "book/OPFDocument.h"
#include "book/TocDocument.h"
#include "tests/support/PackageFixture.h"
#include "tests/support/TestFiles.h"
#include "helpers/TestBook.h"
#include "platform/FileWrite.h"
#include "platform/Logger.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <unistd.h>

using namespace PackageFixture;
using Vellor::Log::CaptureAppender;
using Vellor::Log::Level;
using Vellor::Log::Logger;

namespace {

// File names are appended to this directly, so the slash at the end has to stay.
const QString kFontDir = QStringLiteral("/usr/share/fonts/truetype/dejavu/");

// A left and a right page that form a spread, and a third page without a spread property. Tests
// refer to these paths and their order by name, so a change here reaches most of them.
QList<SpineItem> threePages()
{
    return {{QStringLiteral("a"), QStringLiteral("html/A.html"), QStringLiteral("page-spread-left")},
            {QStringLiteral("b"), QStringLiteral("html/B.html"), QStringLiteral("page-spread-right")},
            {QStringLiteral("c"), QStringLiteral("html/C.html"), QString()}};
}

// The spine of the package file as hrefs, the contents page included.
QStringList spineHrefs(const QString &opfPath)
{
    // The spine names its pages only by id, so the manifest is read into a map first and the
    // itemrefs are looked up in their own order. An idref without a manifest item shows up as an
    // empty string instead of being passed over, so a comparison notices it.
    const QDomDocument doc = parse(opfPath);
    QMap<QString, QString> hrefs;
    const QDomNodeList items = doc.elementsByTagName(QStringLiteral("item"));
    for (int i = 0; i < items.count(); ++i)
        hrefs.insert(items.item(i).toElement().attribute(QStringLiteral("id")),
                     items.item(i).toElement().attribute(QStringLiteral("href")));
    QStringList result;
    const QDomNodeList refs = doc.elementsByTagName(QStringLiteral("itemref"));
    for (int i = 0; i < refs.count(); ++i)
        result.append(hrefs.value(refs.item(i).toElement().attribute(QStringLiteral("idref"))));
    return result;
}

// Parses the file anew on each call, so a result taken after a save shows that save. An item
// without the attribute reads as an empty string and matches only if an empty value is asked for.
QList<QDomElement> manifestItems(const QString &opfPath, const QString &attribute, const QString &value)
{
    QList<QDomElement> result;
    const QDomNodeList items = parse(opfPath).elementsByTagName(QStringLiteral("item"));
    for (int i = 0; i < items.count(); ++i)
        if (items.item(i).toElement().attribute(attribute) == value)
            result.append(items.item(i).toElement());
    return result;
}

// Nested entries count too, as elementsByTagName searches the whole tree.
int navPointCount(const QString &ncxPath)
{
    return parse(ncxPath).elementsByTagName(QStringLiteral("navPoint")).count();
}

// Hidden files are listed as well, so that a temporary file left by a failed write is seen
// whatever its name. Sorting by name lets two lists be compared directly.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace

// The tests make their own temporary folders and share no files. What they do share is the Logger
// and the hook in Files, so a test that registers something there has to take it out again.
class TestBookSave : public QObject
{
    Q_OBJECT

private slots:
    // The rows tie the numeric codes of the metadata to the words in the package: orientation 0, 1
    // and 2 become portrait, landscape and none, and writing modes 0, 1 and 3 become
    // horizontal-lr, horizontal-rl and vertical-rl. A comic (0) has region-mag on, a manga (2) has
    // it off.
    void writeOpfMetadata_data()
    {
        QTest::addColumn<int>("bookType");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("writingMode");
        QTest::addColumn<QString>("regionMag");
        QTest::addColumn<QString>("orientationLock");
        QTest::addColumn<QString>("writing");
        QTest::newRow("comic portrait") << 0 << 0 << 0 << "true" << "portrait" << "horizontal-lr";
        QTest::newRow("manga none") << 2 << 2 << 1 << "false" << "none" << "horizontal-rl";
        QTest::newRow("comic landscape") << 0 << 1 << 3 << "true" << "landscape" << "vertical-rl";
    }

    void writeOpfMetadata()
    {
        QFETCH(int, bookType);
        QFETCH(int, orientation);
        QFETCH(int, writingMode);
        QFETCH(QString, regionMag);
        QFETCH(QString, orientationLock);
        QFETCH(QString, writing);
        QTemporaryDir dir;
        // A package without "fixed-layout" gets it all the same.
        TestBook book(writePackage(dir.path(), QStringLiteral("<dc:title>Old</dc:title>"
                                                              "<meta name=\"region-mag\" content=\"maybe\"/>"), {}));
        // bookMetadata is read into a local object, so the changes below count for the book only
        // once setBookMetadata has passed them back.
        BookMetadata metadata = book.bookMetadata();
        metadata.setTitle(QStringLiteral("New Title"));
        metadata.setAuthor(QStringLiteral("Ann"));
        metadata.setPublisher(QStringLiteral("Pub"));
        metadata.setLanguage(QStringLiteral("en"));
        metadata.setOrientation(orientation);
        metadata.setWritingMode(writingMode);
        metadata.setOriginalWidth(758);
        metadata.setOriginalHeight(1024);
        metadata.bookType = bookType;
        book.setBookMetadata(metadata);
        // Puts the metadata into the package document; the values are then read from the file that
        // save writes.
        book.writeOPF();
        QVERIFY(book.save());

        const QString opf = book.opfPath();
        QCOMPARE(metaContent(opf, QStringLiteral("region-mag")), regionMag);
        QCOMPARE(metaContent(opf, QStringLiteral("fixed-layout")), QStringLiteral("true"));
        QCOMPARE(metaContent(opf, QStringLiteral("orientation-lock")), orientationLock);
        QCOMPARE(metaContent(opf, QStringLiteral("primary-writing-mode")), writing);
        QCOMPARE(metaContent(opf, QStringLiteral("original-resolution")), QStringLiteral("758x1024"));
        const QDomDocument doc = parse(opf);
        // One title, and it is the new one: the old element was reused or replaced, not joined by
        // a second.
        QCOMPARE(doc.elementsByTagName(QStringLiteral("dc:title")).count(), 1);
        QCOMPARE(doc.elementsByTagName(QStringLiteral("dc:title")).item(0).toElement().text(), QStringLiteral("New Title"));
        QCOMPARE(doc.elementsByTagName(QStringLiteral("dc:creator")).item(0).toElement().text(), QStringLiteral("Ann"));
        QCOMPARE(doc.elementsByTagName(QStringLiteral("dc:publisher")).item(0).toElement().text(), QStringLiteral("Pub"));
        QCOMPARE(doc.elementsByTagName(QStringLiteral("dc:language")).item(0).toElement().text(), QStringLiteral("en"));
        QVERIFY(doc.elementsByTagName(QStringLiteral("dc:source")).item(0).toElement().text().contains(QStringLiteral("PX2")));
    }

    void saveWritesPagesInBookOrderAfterTheContentsPage()
    {
        QTemporaryDir dir;
        QList<SpineItem> spine = threePages();
        spine.prepend({QStringLiteral("toc"), QStringLiteral("html/toc.html"), QString()});
        const QString opfPath = writePackage(dir.path(), QStringLiteral("<dc:title>T</dc:title>"), spine);
        QByteArray opf = readFile(opfPath);
        // The guide entry is what marks the toc item as the contents page. The spine has four
        // entries, yet the book counts three pages, because the contents page is kept apart.
        opf.replace("</package>", "<guide><reference type=\"toc\" title=\"Contents\" href=\"html/toc.html\"/></guide></package>");
        writeFile(opfPath, opf);

        TestBook book(opfPath);
        QCOMPARE(book.pageCount(), 3);
        // The edit exists only in the page object at this point; finding it in B.html further down
        // shows that save writes the pages as well as the package.
        static_cast<TestPage *>(book.page(1))->setEditedHTML(QStringLiteral("<html><body>edited B</body></html>"));
        book.setModified();
        QVERIFY(book.save());
        QVERIFY(!book.isModified());
        // The contents page comes first and the pages follow in book order, although the book does
        // not count it among its pages.
        QCOMPARE(spineHrefs(opfPath), (QStringList{QStringLiteral("html/toc.html"), QStringLiteral("html/A.html"),
                                                   QStringLiteral("html/B.html"), QStringLiteral("html/C.html")}));
        // Pairing flags go back into the spine.
        QVERIFY(QString::fromUtf8(readFile(opfPath)).contains(QStringLiteral("page-spread-left")));
        QVERIFY(QString::fromUtf8(readFile(dir.filePath(QStringLiteral("html/B.html")))).contains(QStringLiteral("edited B")));
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("toc.ncx"))));
        // One log item however often the book is saved.
        QVERIFY(book.save());
        // Without setUpBookLog no log item is listed, even after two saves. Once the log is set
        // up, two more saves still leave exactly one.
        QCOMPARE(manifestItems(opfPath, QStringLiteral("id"), QStringLiteral("lx-book-log")).size(), 0);
        book.setUpBookLog();
        QVERIFY(book.save());
        QVERIFY(book.save());
        const QList<QDomElement> logItems = manifestItems(opfPath, QStringLiteral("id"), QStringLiteral("lx-book-log"));
        QCOMPARE(logItems.size(), 1);
        QCOMPARE(logItems.first().attribute(QStringLiteral("href")), QStringLiteral("misc/lx_book.log"));
        QCOMPARE(logItems.first().attribute(QStringLiteral("media-type")), QStringLiteral("orvane/data-log"));
    }

    void failedWritesAreReportedAndKeepTheBookModified_data()
    {
        // One row for each kind of file a save writes: a page, the NCX and the package itself.
        QTest::addColumn<QString>("blocked");
        QTest::newRow("page") << QStringLiteral("html/B.html");
        QTest::newRow("ncx") << QStringLiteral("toc.ncx");
        QTest::newRow("package") << QStringLiteral("content.opf");
    }

    void failedWritesAreReportedAndKeepTheBookModified()
    {
        QFETCH(QString, blocked);
        QTemporaryDir dir;
        const QString opfPath = writePackage(dir.path(), QStringLiteral("<dc:title>T</dc:title>"), threePages());
        TestBook book(opfPath);
        QCOMPARE(book.pageCount(), 3);
        // A folder where the file belongs cannot be replaced, even by root.
        QFile::remove(dir.filePath(blocked));
        // The folder takes the place of the file after the book has been opened, so the book is
        // complete in memory and only the writing fails.
        QVERIFY(QDir().mkpath(dir.filePath(blocked)));
        // Taken after the blocking folder was made, so that folder belongs to the expected list
        // and only new leftovers would make a difference.
        const QStringList before = entriesOf(dir.filePath(QStringLiteral("html")));

        book.setModified();
        // The spy has to exist before save, since it records only what is emitted after it was
        // made.
        QSignalSpy console(&book, &Vellor::FixedLayoutBook::emitConsoleMessage);
        QVERIFY(!book.save());
        QVERIFY(book.isModified());
        bool reported = false;
        // Other messages may come as well; it is enough that one starts with "ERROR:" and names
        // the full path of the blocked file.
        for (const QList<QVariant> &args : console)
            reported = reported || (args.at(0).toString().startsWith(QStringLiteral("ERROR:"))
                                    && args.at(0).toString().contains(dir.filePath(blocked)));
        QVERIFY(reported);
        // What could be written is whole, and nothing half-written is left beside it.
        if (blocked != QLatin1String("content.opf"))
            QCOMPARE(parse(opfPath).elementsByTagName(QStringLiteral("package")).count(), 1);
        QCOMPARE(entriesOf(dir.filePath(QStringLiteral("html"))), before);
        // The filter matches part of a name, so a leftover such as content.opf with a suffix would
        // make it two. In the package row the one match is the blocking folder itself.
        QVERIFY(entriesOf(dir.path()).filter(QStringLiteral("content.opf")).size() == 1);
    }

    void generateNcx()
    {
        QTemporaryDir dir;
        const QString opfPath = writePackage(dir.path(), QStringLiteral("<dc:title>T</dc:title>"), threePages());
        writeFile(dir.filePath(QStringLiteral("toc.ncx")),
                  ncxText({{QStringLiteral("html/A.html"), QStringLiteral("Cover")}}).toUtf8());
        TestBook book(opfPath);
        // All names are cleared and one is set again, which gives the generated labels both cases.
        // An unnamed page is labelled by its place counted from 1, so the one at index 2 becomes
        // Page-3.
        for (int i = 0; i < book.pageCount(); ++i)
            book.page(i)->setPageName(QString());
        book.page(1)->setPageName(QStringLiteral("Middle"));

        // With false the NCX is emptied: even the Cover entry it held when the book was opened is
        // gone after the save.
        book.generateNCX(false);
        QVERIFY(book.save());
        QCOMPARE(navPointCount(dir.filePath(QStringLiteral("toc.ncx"))), 0);

        // With true there is one entry for each page in book order, built from the pages and not
        // from the entries the file had before.
        book.generateNCX(true);
        QVERIFY(book.ncxDocument()->isGenerated());
        QVERIFY(book.save());
        const QDomNodeList points = parse(dir.filePath(QStringLiteral("toc.ncx"))).elementsByTagName(QStringLiteral("navPoint"));
        QCOMPARE(points.count(), 3);
        const QStringList labels = {QStringLiteral("Page-1"), QStringLiteral("Middle"), QStringLiteral("Page-3")};
        const QStringList srcs = {QStringLiteral("html/A.html"), QStringLiteral("html/B.html"), QStringLiteral("html/C.html")};
        for (int i = 0; i < 3; ++i) {
            const QDomElement point = points.item(i).toElement();
            QCOMPARE(point.elementsByTagName(QStringLiteral("text")).item(0).toElement().text(), labels.at(i));
            QCOMPARE(point.elementsByTagName(QStringLiteral("content")).item(0).toElement().attribute(QStringLiteral("src")),
                     srcs.at(i));
        }
        // A rebuilt NCX replaces the contents page, and the package drops it.
        QVERIFY(book.bookMetadata().tocPage().isEmpty());
    }

    void contentsPageIsGeneratedInsideTheBook()
    {
        QTemporaryDir dir;
        const QString opfPath = writePackage(dir.path(), QStringLiteral("<dc:title>T</dc:title>"), threePages());
        writeFile(dir.filePath(QStringLiteral("toc.ncx")),
                  ncxText({{QStringLiteral("html/A.html"), QStringLiteral("Cover")},
                           {QStringLiteral("html/C.html"), QStringLiteral("End")}}).toUtf8());
        TestBook book(opfPath);
        // Builds the contents page in memory, names it in the metadata and marks the book as
        // modified. Nothing goes to disk yet.
        book.generateTocPage();
        const QString tocPath = QDir(dir.path()).absoluteFilePath(QStringLiteral("html/toc.html"));
        QCOMPARE(book.bookMetadata().tocPage(), QStringLiteral("html/toc.html"));
        // Built, not written: the package does not list it yet.
        QVERIFY(!QFileInfo::exists(tocPath));
        QVERIFY(book.isModified());
        // This save succeeds but leaves the contents page out, as the package does not list it,
        // and the book stays modified because something is still unwritten.
        QVERIFY(book.save());
        QVERIFY(!QFileInfo::exists(tocPath));
        QVERIFY(book.isModified());
        // The save that lists it writes it.
        book.writeOPF();
        // Now that writeOPF has listed the page, the save writes it and the modified mark goes
        // away. The order is writeOPF first, then save.
        QVERIFY(book.save());
        QVERIFY(QFileInfo::exists(tocPath));
        QVERIFY(!book.isModified());
        // Its links stay right: the page is not copied out of its folder.
        QVERIFY(QString::fromUtf8(readFile(tocPath)).contains(QStringLiteral("href='C.html'")));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("toc.html"))));
        QCOMPARE(spineHrefs(opfPath).first(), QStringLiteral("html/toc.html"));

        // A reference leading out of the book is not written.
        QTemporaryDir outer;
        BookMetadata metadata = book.bookMetadata();
        // Gives a path that climbs out of the book into a second temporary folder. Generating a
        // page for it must not create the file there.
        metadata.setTocPage(QDir(dir.path()).relativeFilePath(outer.filePath(QStringLiteral("evil.html"))));
        book.setBookMetadata(metadata);
        book.generateTocPage();
        QVERIFY(!QFileInfo::exists(outer.filePath(QStringLiteral("evil.html"))));
    }

    void replacedContentsPageOutsideTheBookIsNotDeleted()
    {
        QTemporaryDir parent;
        const QString folder = parent.filePath(QStringLiteral("book"));
        const QString opfPath = writePackage(folder, QStringLiteral("<dc:title>T</dc:title>"),
            {{QStringLiteral("toc"), QStringLiteral("../victim.html"), QString(), false}});
        QByteArray opf = readFile(opfPath);
        // Makes the file outside the book its contents page, which is the page that writeOPF is
        // about to replace.
        opf.replace("</package>", "<guide><reference type=\"toc\" title=\"Contents\" href=\"../victim.html\"/></guide></package>");
        writeFile(opfPath, opf);
        writeFile(parent.filePath(QStringLiteral("victim.html")), "<html/>");
        TestBook book(opfPath);
        BookMetadata metadata = book.bookMetadata();
        metadata.setTocPage(QStringLiteral("html/toc.html"));
        book.setBookMetadata(metadata);
        // The new contents page takes over the reference, while the file of the old one stays,
        // since it lies outside the book's folder.
        book.writeOPF();
        QVERIFY(QFileInfo::exists(parent.filePath(QStringLiteral("victim.html"))));
        // Asked of the document in memory, as this test does not save the book.
        QCOMPARE(book.opfDocument()->tocHref(), QStringLiteral("html/toc.html"));
    }

    // A series kept as series/common and series/vol1: the book's toc.ncx is a link into common.
    void aLinkedNcxLeadingOutsideIsNeitherRewrittenNorCreated_data()
    {
        QTest::addColumn<QString>("linkTarget"); // from vol1; "@" stands for the series folder
        QTest::newRow("link to another book's NCX") << QStringLiteral("../common/toc.ncx");
        QTest::newRow("absolute link") << QStringLiteral("@/common/toc.ncx");
        QTest::newRow("dangling link outside") << QStringLiteral("../common/missing.ncx");
    }
    void aLinkedNcxLeadingOutsideIsNeitherRewrittenNorCreated()
    {
        QFETCH(QString, linkTarget);
        QTemporaryDir series;
        // The temporary folder is not known when the rows are set up, so the absolute target is
        // completed here.
        linkTarget.replace(QLatin1Char('@'), series.path());
        const QString book = series.filePath(QStringLiteral("vol1"));
        const QString opfPath = writePackage(book, QStringLiteral("<dc:title>T</dc:title>"), threePages(),
                                             QStringLiteral("toc.ncx"));
        writeFile(series.filePath(QStringLiteral("common/toc.ncx")),
                  ncxText({{QStringLiteral("html/Other.html"), QStringLiteral("Another book")}}).toUtf8());
        const QString ncx = QDir(book).filePath(QStringLiteral("toc.ncx"));
        // A relative target is resolved from the folder the link lies in: from vol1,
        // ../common/toc.ncx is the NCX of the other book. The call fails if the name is already
        // taken, so no toc.ncx may have been written to the book before.
        QVERIFY(::symlink(QFile::encodeName(linkTarget).constData(), QFile::encodeName(ncx).constData()) == 0);
        // The bytes of the common folder before the book is opened. They are compared after
        // opening and again after saving, as either step could follow the link.
        const QMap<QString, QByteArray> common = treeBytes(series.filePath(QStringLiteral("common")));
        const QByteArray link = treeBytes(book).value(QStringLiteral("toc.ncx"));

        TestBook opened(opfPath);
        // These messages come up while the constructor runs, before a spy could be connected, so
        // they are read from the book object.
        const QString said = (opened.takeOpenMessages() + opened.openMessages).join('\n');
        QVERIFY2(said.contains(ncx), qPrintable(said));
        QCOMPARE(treeBytes(series.filePath(QStringLiteral("common"))), common);

        opened.setModified();
        QSignalSpy console(&opened, &Vellor::FixedLayoutBook::emitConsoleMessage);
        // The link is not replaced by a plain file to make the save succeed: the save fails, the
        // book stays modified and the message names the link.
        QVERIFY(!opened.save());
        QVERIFY(opened.isModified());
        bool reported = false;
        for (const QList<QVariant> &args : console)
            reported = reported || args.at(0).toString().contains(ncx);
        QVERIFY(reported);
        QCOMPARE(treeBytes(series.filePath(QStringLiteral("common"))), common);
        QCOMPARE(treeBytes(book).value(QStringLiteral("toc.ncx")), link);
        // The series folder must not gain an entry either. The file that the dangling link points
        // to would lie in common, which the comparison above covers.
        QCOMPARE(entriesOf(series.path()), QStringList({QStringLiteral("common"), QStringLiteral("vol1")}));
    }

    // Saved as the same book with a plain toc.ncx is: through the link, which stays.
    void aLinkedNcxInsideTheBookIsWrittenThrough()
    {
        QTemporaryDir linked;
        QTemporaryDir plain;
        const QByteArray before = ncxText({{QStringLiteral("html/A.html"), QStringLiteral("Cover")}}).toUtf8();
        // Two books with the same content, differing only in where the NCX really lies, so the
        // plain one gives the expected bytes for the linked one.
        for (const QString &folder : {linked.path(), plain.path()})
            writePackage(folder, QStringLiteral("<dc:title>T</dc:title>"), threePages(), QStringLiteral("toc.ncx"));
        writeFile(linked.filePath(QStringLiteral("nav/toc.ncx")), before);
        QVERIFY(::symlink("nav/toc.ncx", QFile::encodeName(linked.filePath(QStringLiteral("toc.ncx"))).constData()) == 0);
        writeFile(plain.filePath(QStringLiteral("toc.ncx")), before);
        for (const QString &folder : {linked.path(), plain.path()}) {
            TestBook book(QDir(folder).filePath(QStringLiteral("content.opf")));
            book.generateNCX(true);
            QVERIFY(book.save());
        }
        QVERIFY(QFileInfo(linked.filePath(QStringLiteral("toc.ncx"))).isSymLink());
        // Shows that the target was rewritten at all; without this, two untouched files would be
        // equal as well.
        QVERIFY(readFile(linked.filePath(QStringLiteral("nav/toc.ncx"))) != before);
        QCOMPARE(readFile(linked.filePath(QStringLiteral("nav/toc.ncx"))), readFile(plain.filePath(QStringLiteral("toc.ncx"))));
    }

    void addFont()
    {
        QTemporaryDir dir;
        const QString opfPath = writePackage(dir.path(), QStringLiteral("<dc:title>T</dc:title>"), {});
        TestBook book(opfPath);
        const QString sheetPath = book.fontsCssPath();
        QCOMPARE(sheetPath, dir.filePath(QStringLiteral("html/orvn-lx-style-fonts.css")));
        QVERIFY(!QFileInfo::exists(sheetPath));

        // The family name is the file name without its suffix, and the address leads from the
        // sheet's folder html up to fonts.
        const QString rule1 = QStringLiteral("@font-face {\nfont-family: 'DejaVuSans';\nfont-style: normal;\n"
                                             "font-weight: normal;\nsrc: url('../fonts/DejaVuSans.ttf');\n}\n");
        const QString rule2 = QStringLiteral("@font-face {\nfont-family: 'DejaVuSerif';\nfont-style: normal;\n"
                                             "font-weight: normal;\nsrc: url('../fonts/DejaVuSerif.ttf');\n}\n");
        QVERIFY(book.addFont(kFontDir + QStringLiteral("DejaVuSans.ttf")));
        QVERIFY(book.isModified());
        // The three bytes are the UTF-8 byte order mark. It is checked here in the raw file and
        // taken out of the text in the comparisons that follow.
        QVERIFY(readFile(sheetPath).startsWith("\xEF\xBB\xBF@charset UTF-8;\n"));
        QCOMPARE(QString::fromUtf8(readFile(sheetPath)).remove(QChar(0xFEFF)), QStringLiteral("@charset UTF-8;\n") + rule1);
        QCOMPARE(readFile(dir.filePath(QStringLiteral("fonts/DejaVuSans.ttf"))), readFile(kFontDir + QStringLiteral("DejaVuSans.ttf")));

        QVERIFY(book.addFont(kFontDir + QStringLiteral("DejaVuSerif.ttf")));
        // The same font again: still one copy and one rule.
        QVERIFY(book.addFont(kFontDir + QStringLiteral("DejaVuSans.ttf")));
        // The rules stand in the order in which the fonts were first added, and adding the first
        // one again neither repeats nor moves its rule.
        QCOMPARE(QString::fromUtf8(readFile(sheetPath)).remove(QChar(0xFEFF)),
                 QStringLiteral("@charset UTF-8;\n") + rule1 + rule2);

        QVERIFY(book.save());
        // The manifest id comes from the font's base name, and the items reach the file with this
        // save.
        const QList<QDomElement> items = manifestItems(opfPath, QStringLiteral("id"), QStringLiteral("DejaVuSans"));
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.first().attribute(QStringLiteral("href")), QStringLiteral("fonts/DejaVuSans.ttf"));
        QCOMPARE(items.first().attribute(QStringLiteral("media-type")), QStringLiteral("application/x-font-ttf"));
        QCOMPARE(manifestItems(opfPath, QStringLiteral("href"), QStringLiteral("fonts/DejaVuSerif.ttf")).size(), 1);
    }

    void fontThatCannotBeCopiedIsNotReferenced()
    {
        QTemporaryDir dir;
        QTemporaryDir other;
        const QString opfPath = writePackage(dir.path(), QStringLiteral("<dc:title>T</dc:title>"), {});
        TestBook book(opfPath);
        // Another font of the same file name is already embedded.
        QFile::copy(kFontDir + QStringLiteral("DejaVuSans-Bold.ttf"), other.filePath(QStringLiteral("DejaVuSans.ttf")));
        // The regular font goes in first. The bold one, copied above under the same file name,
        // then meets a file with different content.
        QVERIFY(book.addFont(kFontDir + QStringLiteral("DejaVuSans.ttf")));
        const QByteArray sheet = readFile(book.fontsCssPath());

        // The shared pointer owns the capture, while the plain one is kept because contains
        // belongs to CaptureAppender and not to the base type. It stays valid as long as appender
        // does.
        CaptureAppender *capture = new CaptureAppender;
        std::shared_ptr<Vellor::Log::Appender> appender(capture);
        Logger::addAppender(appender);
        // The same name with other content is refused. The embedded file is neither overwritten
        // nor kept beside a renamed copy, whereas adding the identical font again succeeds, as
        // addFont shows.
        QVERIFY(!book.addFont(other.filePath(QStringLiteral("DejaVuSans.ttf"))));
        QVERIFY(!book.addFont(other.filePath(QStringLiteral("missing.ttf"))));
        Logger::removeAppender(appender);
        QVERIFY(capture->contains(QStringLiteral("FixedLayoutBook"), Level::Error, QStringLiteral("Failed to copy font.")));
        // A refused font leaves no trace: the sheet, the embedded font and, after the save, the
        // manifest are as they were before.
        QCOMPARE(readFile(book.fontsCssPath()), sheet);
        QCOMPARE(readFile(dir.filePath(QStringLiteral("fonts/DejaVuSans.ttf"))), readFile(kFontDir + QStringLiteral("DejaVuSans.ttf")));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("fonts/missing.ttf"))));
        QVERIFY(book.save());
        QCOMPARE(manifestItems(opfPath, QStringLiteral("href"), QStringLiteral("fonts/missing.ttf")).size(), 0);
    }

    void existingCharsetLineIsKept()
    {
        QTemporaryDir dir;
        TestBook book(writePackage(dir.path(), QStringLiteral("<dc:title>T</dc:title>"), {}));
        // Written in capitals and with quotes, unlike the line the book writes itself, so the
        // existing line has to be recognised whatever its case.
        writeFile(book.fontsCssPath(), "@CHARSET \"UTF-8\";\n");
        QVERIFY(book.addFont(kFontDir + QStringLiteral("DejaVuSans.ttf")));
        const QString sheet = QString::fromUtf8(readFile(book.fontsCssPath())).remove(QChar(0xFEFF));
        QVERIFY(sheet.startsWith(QStringLiteral("@CHARSET \"UTF-8\";\n@font-face {")));
        // Counted without regard to case, so a second line in either spelling would be noticed.
        QCOMPARE(sheet.count(QStringLiteral("charset"), Qt::CaseInsensitive), 1);
    }

    void fontWithTheBaseNameOfAnotherGetsAnIdOfItsOwn()
    {
        QTemporaryDir dir;
        QTemporaryDir other;
        const QString opfPath = writePackage(dir.path(), QStringLiteral("<dc:title>T</dc:title>"), {});
        TestBook book(opfPath);
        // The content is still that of the ttf file. Only the name matters here, as both fonts
        // have the base name DejaVuSans and would ask for the same manifest id.
        QFile::copy(kFontDir + QStringLiteral("DejaVuSans.ttf"), other.filePath(QStringLiteral("DejaVuSans.otf")));
        QVERIFY(book.addFont(kFontDir + QStringLiteral("DejaVuSans.ttf")));
        QVERIFY(book.addFont(other.filePath(QStringLiteral("DejaVuSans.otf"))));
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("fonts/DejaVuSans.otf"))));
        QVERIFY(QString::fromUtf8(readFile(book.fontsCssPath())).contains(QStringLiteral("url('../fonts/DejaVuSans.otf')")));
        QVERIFY(book.save());
        QCOMPARE(manifestItems(opfPath, QStringLiteral("id"), QStringLiteral("DejaVuSans")).size(), 1);
        QCOMPARE(manifestItems(opfPath, QStringLiteral("href"), QStringLiteral("fonts/DejaVuSans.ttf")).size(), 1);
        // Listed too, under an id of its own: a file of the book the manifest leaves out is an error.
        QCOMPARE(manifestItems(opfPath, QStringLiteral("href"), QStringLiteral("fonts/DejaVuSans.otf")).size(), 1);
        // The font added first keeps the plain id, and the second gets the next number:
        // DejaVuSans, then DejaVuSans-2.
        QCOMPARE(manifestItems(opfPath, QStringLiteral("id"), QStringLiteral("DejaVuSans-2")).size(), 1);
    }

    void bookLogReceivesRecordsWhileOpen()
    {
        QTemporaryDir dir;
        const QString logPath = dir.filePath(QStringLiteral("misc/lx_book.log"));
        {
            // The log is tied to the life of the book, so the inner scope decides which of the two
            // records it receives.
            TestBook book(writePackage(dir.path(), QStringLiteral("<dc:title>T</dc:title>"), {}));
            book.setUpBookLog();
            QCOMPARE(book.bookLogPath(), QStringLiteral("misc/lx_book.log"));
            // This logger has nothing to do with the book: while the book is open, its log takes
            // records from other parts of the program too.
            Logger::logger(QStringLiteral("Somewhere.Else"))->info(QStringLiteral("while the book is open"));
        }
        Logger::logger(QStringLiteral("Somewhere.Else"))->info(QStringLiteral("after the book closed"));
        const QString text = QString::fromUtf8(readFile(logPath));
        QVERIFY(text.contains(QStringLiteral("INFO Somewhere.Else - while the book is open")));
        QVERIFY(!text.contains(QStringLiteral("after the book closed")));
        // ISO 8601 date at the start of each line.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d")).match(text).hasMatch());
    }

    void bookLogPathFromTheManifest_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("expected");
        // A log item inside the book is used as listed, while one that leads out gives way to the
        // default path.
        QTest::newRow("listed") << "logs/own.log" << "logs/own.log";
        QTest::newRow("outside the book") << "../outside.log" << "misc/lx_book.log";
    }

    void bookLogPathFromTheManifest()
    {
        QFETCH(QString, href);
        QFETCH(QString, expected);
        QTemporaryDir parent;
        const QString folder = parent.filePath(QStringLiteral("book"));
        const QString opfPath = writePackage(folder, QStringLiteral("<dc:title>T</dc:title>"), {});
        QByteArray opf = readFile(opfPath);
        // The item is put in before the book is opened, so that setUpBookLog finds it in the
        // manifest.
        opf.replace("<manifest>", QStringLiteral("<manifest><item id=\"lx-book-log\" href=\"%1\" media-type=\"orvane/data-log\"/>")
                                      .arg(href).toUtf8());
        writeFile(opfPath, opf);
        {
            // The file is read after this scope, when the book has closed its log.
            TestBook book(opfPath);
            book.setUpBookLog();
            QCOMPARE(book.bookLogPath(), expected);
            Logger::logger(QStringLiteral("Probe"))->warn(QStringLiteral("probe line"));
            QVERIFY(book.save());
        }
        QVERIFY(QString::fromUtf8(readFile(folder + QLatin1Char('/') + expected)).contains(QStringLiteral("probe line")));
        QVERIFY(!QFileInfo::exists(parent.filePath(QStringLiteral("outside.log"))));
        const QList<QDomElement> items = manifestItems(opfPath, QStringLiteral("id"), QStringLiteral("lx-book-log"));
        // The save keeps to one item and corrects its href, so in the second row the path leading
        // out is gone from the package as well.
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.first().attribute(QStringLiteral("href")), expected);
    }

    void bookLogRollsOverWithOneBackup()
    {
        QTemporaryDir dir;
        const QString logPath = dir.filePath(QStringLiteral("misc/lx_book.log"));
        TestBook book(writePackage(dir.path(), QStringLiteral("<dc:title>T</dc:title>"), {}));
        book.setUpBookLog();
        const QString line(1000, QLatin1Char('x'));
        Vellor::Log::Logger *log = Logger::logger(QStringLiteral("Filler"));
        // 1200 lines of 1000 characters are more than 1,200,000 bytes, over twice the limit of
        // 524288, so the log rolls over at least twice. Only then does the check for a missing
        // second backup mean something.
        for (int i = 0; i < 1200; ++i)
            log->debug(line);
        QVERIFY(QFileInfo::exists(logPath + QStringLiteral(".1")));
        QVERIFY(!QFileInfo::exists(logPath + QStringLiteral(".2")));
        QVERIFY(QFileInfo(logPath).size() <= 524288);
        QVERIFY(QFileInfo(logPath + QStringLiteral(".1")).size() <= 524288);
        // The backup is nearly full, which shows that the log rolls over when the next line no
        // longer fits and not much earlier.
        QVERIFY(QFileInfo(logPath + QStringLiteral(".1")).size() > 500000);
    }

    void bookLogThatCannotBeOpenedDoesNotStopTheBook()
    {
        QTemporaryDir dir;
        TestBook book(writePackage(dir.path(), QStringLiteral("<dc:title>T</dc:title>"), {}));
        // A plain file named misc keeps the log's folder from being made. Logging and saving have
        // to work without a book log.
        writeFile(dir.filePath(QStringLiteral("misc")), "a file where the folder belongs");
        book.setUpBookLog();
        Logger::logger(QStringLiteral("Probe"))->info(QStringLiteral("still fine"));
        QVERIFY(book.save());
    }

    void bookLogNeverLeadsOutside_data()
    {
        // The first three rows place a link before the log is opened. The last two exchange the
        // folder later, at moments when a check of the path made beforehand no longer holds.
        QTest::addColumn<QString>("swap");
        QTest::newRow("misc linked out") << "misc";
        QTest::newRow("log linked to a file outside") << "log";
        QTest::newRow("backup linked to a file outside") << "backup";
        QTest::newRow("misc swapped between the check and the open") << "at the check";
        QTest::newRow("misc swapped while the log is open") << "while open";
    }

    // However misc or the log is linked out of the book, before it is opened, between the check
    // and the open, or before it rolls over, the files outside stay as they were.
    void bookLogNeverLeadsOutside()
    {
        QFETCH(QString, swap);
        QTemporaryDir parent;
        const QString book = parent.filePath(QStringLiteral("book"));
        const QString outside = parent.filePath(QStringLiteral("outside"));
        const QString misc = book + QStringLiteral("/misc");
        const QString logPath = misc + QStringLiteral("/lx_book.log");
        TestBook opened(writePackage(book, QStringLiteral("<dc:title>T</dc:title>"), {}));
        // The outside files bear the very names of the log and its backup, so a write or a
        // roll-over that followed a link would change them.
        writeFile(outside + QStringLiteral("/lx_book.log"), "an outside log\n");
        writeFile(outside + QStringLiteral("/lx_book.log.1"), "an outside backup\n");
        writeFile(outside + QStringLiteral("/other.txt"), "someone else's file\n");
        // Tells the book's own misc folder from the linked one, and makes sure that the folder
        // exists before a case changes it.
        writeFile(misc + QStringLiteral("/kept.txt"), "the book's own\n");
        const QMap<QString, QByteArray> outsideBefore = treeBytes(outside);
        // Relative targets count from the folder of the link. A link in place of misc needs one
        // step up to reach outside, a link within misc needs two.
        auto link = [](const QString &target, const QString &name) {
            QVERIFY(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(name).constData()) == 0);
        };
        // The real folder is moved aside and not deleted, so a log file already open in it goes on
        // living under misc.away, where the checks at the end look for it.
        auto swapMisc = [&] {
            QVERIFY(QDir(book).rename(QStringLiteral("misc"), QStringLiteral("misc.away")));
            link(QStringLiteral("../outside"), misc);
        };
        if (swap == QLatin1String("misc")) {
            QVERIFY(QDir(misc).removeRecursively());
            link(QStringLiteral("../outside"), misc);
        } else if (swap == QLatin1String("log")) {
            link(QStringLiteral("../../outside/lx_book.log"), logPath);
        } else if (swap == QLatin1String("backup")) {
            link(QStringLiteral("../../outside/lx_book.log.1"), logPath + QStringLiteral(".1"));
        }
        int swaps = 0;
        if (swap == QLatin1String("at the check")) {
            // The hook lets the test act right at the path check. Only the first call swaps the
            // folder, since misc is a link from then on.
            Vellor::Files::setCheckedHook([&](const QString &) {
                if (swaps++ == 0)
                    swapMisc();
            });
        }
        opened.setUpBookLog();
        // The hook refers to local variables of this test, so it is removed as soon as the log has
        // been set up.
        Vellor::Files::setCheckedHook(nullptr);
        // Proves that the hook was called; otherwise this row would pass without having swapped
        // anything.
        if (swap == QLatin1String("at the check"))
            QCOMPARE(swaps, 1);
        if (swap == QLatin1String("while open"))
            swapMisc();

        // More than 512 KiB, so that the log rolls over.
        const QString line(1000, QLatin1Char('x'));
        Vellor::Log::Logger *log = Logger::logger(QStringLiteral("Filler"));
        // The first and the last line mark where logging began and ended. The 600 lines between
        // them come to over 600,000 bytes, more than the 524288 one file may hold.
        log->info(QStringLiteral("first line"));
        for (int i = 0; i < 600; ++i)
            log->debug(line);
        log->info(QStringLiteral("last line"));
        // The trouble with the log must not keep the book from being saved.
        QVERIFY(opened.save());

        // The check that all five rows share: the same files with the same bytes, and no new ones
        // beside them.
        QCOMPARE(treeBytes(outside), outsideBefore);
        // The book's own folder, moved aside by the swap, holds what it held and the log's lines.
        const bool swapped = swap == QLatin1String("at the check") || swap == QLatin1String("while open");
        const QString ownMisc = swapped ? book + QStringLiteral("/misc.away") : misc;
        // The misc row deleted the folder together with kept.txt before placing the link, so there
        // is nothing to compare there.
        if (swap != QLatin1String("misc"))
            QCOMPARE(bytesOf(ownMisc + QStringLiteral("/kept.txt")), QByteArray("the book's own\n"));
        const QString kept = ownMisc + QStringLiteral("/lx_book.log");
        // Here the log itself is a plain file and only the name of the backup leads out. The old
        // lines are given up, and logging goes on in the same file up to the last line.
        if (swap == QLatin1String("backup")) {
            // The refused roll-over started the log again within its size, saying why.
            QVERIFY(bytesOf(kept).contains("WARN Logger - Log not rolled over"));
            QVERIFY(bytesOf(kept).contains("INFO Filler - last line\n"));
            QVERIFY(QFileInfo(kept).size() <= 524288);
        }
        if (swap == QLatin1String("while open")) {
            // Opened inside the book before the link came: its lines arrived there until the
            // file was full, and the log moved away with its folder grew no further.
            QVERIFY(bytesOf(kept).contains("INFO Filler - first line"));
            QVERIFY(QFileInfo(kept).size() <= 524288);
        }
    }
};

QTEST_MAIN(TestBookSave)
#include "tst_booksave.moc"
