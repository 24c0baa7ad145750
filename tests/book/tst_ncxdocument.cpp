/*
 * Drives NcxDocument against real files in temporary folders: an outline is built from an OPF
 * spine or read from a prepared toc.ncx, looked up, edited and saved, and then the bytes or a
 * second document are read back to see what reached the disk. init() registers a fresh
 * CaptureAppender with the static Logger before each test and cleanup() takes it out again, so
 * tests can also check the log lines of the code they ran. Most tests pass a null OPF document and
 * write the file first; the creation tests need a loaded OPFDocument and a path with no file yet.
 * A function ending in _data fills the rows for the test of the same name.
 */
#include "tests/support/CaptureAppender.h"

#include "book/NcxDocument.h"
#include "book/OPFDocument.h"
#include "book/QDomUtils.h"
#include "tests/support/PackageFixture.h"
#include "tests/support/TestFiles.h"
#include "platform/Logger.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace PackageFixture;
using Vellor::Log::CaptureAppender;
using Vellor::Log::Level;
using Vellor::Log::Logger;

namespace {

const QString kNcxLogger = QStringLiteral("FixedLayoutBook.NcxDocument");

// The index counts over elementsByTagName, which walks the tree in document order and goes down
// into nested points, so index 1 may be a child of index 0. An index past the end gives a null
// element, whose attributes read as empty strings.
QDomElement navPointAt(const NcxDocument &ncx, int index)
{
    return ncx.elementsByTagName(QStringLiteral("navPoint")).item(index).toElement();
}

// Looks at direct children only, so the content of a nested point is not taken for the point's
// own. A missing content element and a missing src both come back as an empty string.
QString srcOf(const QDomElement &navPoint)
{
    return navPoint.firstChildElement(QStringLiteral("content")).attribute(QStringLiteral("src"));
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs the tests in the order they are
// declared. init and cleanup are not tests: they run around each test function and, for a test
// with data, around each row.
class TestNcxDocument : public QObject
{
    Q_OBJECT

    std::shared_ptr<CaptureAppender> m_log;

private slots:
    // The captured records start empty for each test and each data row, so a log check cannot be
    // met by a line that an earlier test caused.
    void init()
    {
        m_log = std::make_shared<CaptureAppender>();
        Logger::addAppender(m_log);
        // Some tests look for Debug and Info lines and not only for warnings, so the root level
        // has to let those through.
        Logger::setRootLevel(Level::Debug);
    }

    // Runs after a failed test too, since a failed QVERIFY or QCOMPARE only returns from the test
    // function. The appender therefore does not stay registered for the next test.
    void cleanup()
    {
        // The shared pointer itself names the appender to remove, so this has to come before
        // reset(), after which it would be null.
        Logger::removeAppender(m_log);
        m_log.reset();
    }

    // Three spine pages, the middle one marked layout-blank, give two entries: p1 becomes toc-1
    // and p3 becomes toc-2. Ids and playOrder thus count the entries made and not the spine
    // positions, and the label is the manifest id of the page.
    void createsFromSpineSkippingBlankPages()
    {
        QTemporaryDir dir;
        const QString opfPath = writePackage(dir.path(), QStringLiteral("<dc:title>T</dc:title>"),
            {{QStringLiteral("p1"), QStringLiteral("html/Page-1.html"), QString()},
             {QStringLiteral("p2"), QStringLiteral("html/Page-2.html"), QStringLiteral("facing-page-left layout-blank")},
             {QStringLiteral("p3"), QStringLiteral("html/Page-3.html"), QStringLiteral("page-spread-right")}});
        // The package has to be loaded before the outline is made, because the NcxDocument
        // constructor works from its spine and manifest and also adds the NCX item to it.
        OPFDocument opf(opfPath);
        QVERIFY(opf.initOrLoad());

        const QString ncxPath = dir.filePath(QStringLiteral("toc.ncx"));
        // Construction alone both builds the outline and writes it: no save() is called before the
        // check that the file exists.
        NcxDocument ncx(ncxPath, &opf);
        QVERIFY(ncx.isLoaded());
        QVERIFY(QFile::exists(ncxPath));
        QCOMPARE(ncx.getBookDir().absolutePath(), QDir(dir.path()).absolutePath());

        QCOMPARE(ncx.elementsByTagName(QStringLiteral("navPoint")).count(), 2);
        const QDomElement first = navPointAt(ncx, 0);
        const QDomElement second = navPointAt(ncx, 1);
        QCOMPARE(first.attribute(QStringLiteral("id")), QStringLiteral("toc-1"));
        QCOMPARE(first.attribute(QStringLiteral("playOrder")), QStringLiteral("1"));
        QCOMPARE(second.attribute(QStringLiteral("id")), QStringLiteral("toc-2"));
        QCOMPARE(second.attribute(QStringLiteral("playOrder")), QStringLiteral("2"));
        QCOMPARE(NcxDocument::getNavLabel(first), QStringLiteral("p1"));
        QCOMPARE(NcxDocument::getNavLabel(second), QStringLiteral("p3"));
        QCOMPARE(srcOf(first), QStringLiteral("html/Page-1.html"));
        QCOMPARE(srcOf(second), QStringLiteral("html/Page-3.html"));
        QVERIFY(ncx.isGenerated());
        // Both positions count from zero, so the third page is at 2 in each list. The text must
        // match the logged line letter for letter, spelling included.
        QVERIFY(m_log->contains(kNcxLogger, Level::Debug, QStringLiteral("Found p3 at 2 in spine and at 2 in menifest")));

        // The package gains its NCX item; the file on disk holds what memory holds.
        QCOMPARE(opf.ncxHref(), QStringLiteral("toc.ncx"));
        QDomDocument onDisk;
        // Parsed with namespace processing off, so elements are found by the plain tag name as it
        // is written in the file.
        QVERIFY(onDisk.setContent(readFile(ncxPath), false));
        QCOMPARE(onDisk.elementsByTagName(QStringLiteral("navPoint")).count(), 2);
        QCOMPARE(onDisk.documentElement().tagName(), QStringLiteral("ncx"));
        QCOMPARE(onDisk.doctype().name(), QStringLiteral("ncx"));
        QVERIFY(readFile(ncxPath).startsWith("<?xml version="));
        // Looking only at the start ties the match to the XML declaration, which takes 38
        // characters in its usual form with version 1.0 and UTF-8, and not to some later text in
        // the file.
        QVERIFY(readFile(ncxPath).left(60).contains("UTF-8"));
    }

    // Each itemref lists every item of its id, in manifest order; an itemref without idref
    // names the items without id.
    void createdFromSpineWithRepeatedAndMissingIds()
    {
        QTemporaryDir dir;
        const QString opfPath = dir.filePath(QStringLiteral("content.opf"));
        // The five itemrefs give four entries. The first names a, which two items share, so x1 and
        // x2 both follow; the id called missing gives nothing; the itemref without idref finds z;
        // the first b is skipped for layout-blank; the second b gives y.
        writeFile(opfPath, "<package><metadata/><manifest>"
                           "<item id=\"a\" href=\"html/x1.html\"/><item id=\"b\" href=\"html/y.html\"/>"
                           "<item id=\"a\" href=\"html/x2.html\"/><item href=\"html/z.html\"/>"
                           "</manifest><spine><itemref idref=\"a\"/><itemref idref=\"missing\"/><itemref/>"
                           "<itemref idref=\"b\" properties=\"layout-blank\"/><itemref idref=\"b\"/></spine></package>");
        OPFDocument opf(opfPath);
        QVERIFY(opf.initOrLoad());
        NcxDocument ncx(dir.filePath(QStringLiteral("toc.ncx")), &opf);
        QStringList entries;
        const QList<QDomNode> points = ncx.getNavPoints();
        for (const QDomNode &point : points)
            entries << point.toElement().attribute(QStringLiteral("id")) + QLatin1Char(' ') + srcOf(point.toElement())
                           + QLatin1Char(' ') + NcxDocument::getNavLabel(point);
        // The third entry ends in a space because its item has no id and so its label is empty.
        // Skipped and unmatched itemrefs leave no gap in the numbers.
        QCOMPARE(entries, (QStringList{QStringLiteral("toc-1 html/x1.html a"), QStringLiteral("toc-2 html/x2.html a"),
                                       QStringLiteral("toc-3 html/z.html "), QStringLiteral("toc-4 html/y.html b")}));
    }

    // A regular file stands where the path needs a folder, so opening blocker/toc.ncx for writing
    // fails whatever rights the user running the test has. The document must outlive that failure,
    // so that a later save() on the same object can still write all of it.
    void newNcxThatCannotBeWrittenIsKeptWholeForTheNextSave()
    {
        QTemporaryDir dir;
        const QString opfPath = writePackage(dir.path(), QString(),
            {{QStringLiteral("p1"), QStringLiteral("html/Page-1.html"), QString()}});
        OPFDocument opf(opfPath);
        QVERIFY(opf.initOrLoad());
        const QString blocker = dir.filePath(QStringLiteral("blocker"));
        writeFile(blocker, "a file, not a folder");

        // Made in memory: the failed first write leaves no file, and the document is whole.
        const QString path = dir.filePath(QStringLiteral("blocker/toc.ncx"));
        NcxDocument ncx(path, &opf);
        QVERIFY(m_log->contains(kNcxLogger, Level::Warn, QStringLiteral("Can not write NCX file")));
        QVERIFY(ncx.isLoaded());
        QCOMPARE(ncx.elementsByTagName(QStringLiteral("navPoint")).count(), 1);
        // The failed write must not have harmed the file that stood in its way.
        QCOMPARE(readFile(blocker), QByteArray("a file, not a folder"));
        QCOMPARE(opf.ncxHref(), QStringLiteral("toc.ncx"));

        // Once the folder can be written, the next save writes it whole.
        QVERIFY(QFile::remove(blocker));
        QVERIFY(QDir().mkpath(blocker));
        QVERIFY(ncx.save());
        QDomDocument written;
        QVERIFY(written.setContent(readFile(path)));
        QCOMPARE(written.documentElement().tagName(), QStringLiteral("ncx"));
        QCOMPARE(written.elementsByTagName(QStringLiteral("navPoint")).count(), 1);
    }

    // The two operations take different paths: getPageTitle wants one relative to the book folder,
    // written like a src, while setPageTitle wants an absolute one. The first entry is spelled
    // html/PAGE-1.html, so the lookup of html/Page-1.html finds it and the rename by that spelling
    // does not.
    void readsTitlesAndMatchesPathsAsEachOperationSays()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("toc.ncx"));
        writeFile(path, ncxText({{QStringLiteral("html/PAGE-1.html"), QStringLiteral("Opening")},
                                 {QStringLiteral("html/Page-2.html"), QString()}}).toUtf8());
        // No package is needed here, as the file exists and the outline is read from it.
        NcxDocument ncx(path, nullptr);
        QVERIFY(ncx.isLoaded());

        // Relative lookup ignores letter case.
        QCOMPARE(ncx.getPageTitle(QStringLiteral("html/Page-1.html")), QStringLiteral("Opening"));
        QVERIFY(m_log->contains(kNcxLogger, Level::Info, QStringLiteral("Match found, returning Opening as page title")));
        // QCOMPARE treats a null and an empty QString as equal, so this check only asks for a
        // title without text; the log line below tells that no entry matched.
        QCOMPARE(ncx.getPageTitle(QStringLiteral("html/Page-9.html")), QString());
        QVERIFY(m_log->contains(kNcxLogger, Level::Warn, QStringLiteral("returning null string")));

        // Renaming matches the resolved src with case, so the upper-case entry is not touched.
        ncx.setPageTitle(dir.filePath(QStringLiteral("html/Page-1.html")), QStringLiteral("Renamed"));
        QVERIFY(m_log->contains(kNcxLogger, Level::Warn, QStringLiteral("Renamed not set.")));
        QCOMPARE(NcxDocument::getNavLabel(navPointAt(ncx, 0)), QStringLiteral("Opening"));

        // An empty label reads as empty and gains a text node when renamed.
        QCOMPARE(NcxDocument::getNavLabel(navPointAt(ncx, 1)), QString());
        ncx.setPageTitle(dir.filePath(QStringLiteral("html/Page-2.html")), QStringLiteral("Second"));
        QCOMPARE(NcxDocument::getNavLabel(navPointAt(ncx, 1)), QStringLiteral("Second"));
        QCOMPARE(ncx.getPageTitle(QStringLiteral("html/Page-2.html")), QStringLiteral("Second"));
    }

    // Guards against matching by ending or by part of a name. Page-11.html ends in 1.html, and
    // every path ends in the empty string, and both of those entries stand before the right one,
    // so a loose match would answer with Empty src or Partial name in place of Eleven.
    void emptyOrPartialSrcDoesNotMatchEveryPage()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("toc.ncx"));
        writeFile(path, ncxText({{QString(), QStringLiteral("Empty src")},
                                 {QStringLiteral("1.html"), QStringLiteral("Partial name")},
                                 {QStringLiteral("html/Page-11.html"), QStringLiteral("Eleven")}}).toUtf8());
        NcxDocument ncx(path, nullptr);
        QCOMPARE(ncx.getPageTitle(QStringLiteral("html/Page-11.html")), QStringLiteral("Eleven"));
        // No entry names this page, so the entry with the empty src would be the one to answer if
        // an empty src matched.
        QCOMPARE(ncx.getPageTitle(QStringLiteral("html/Page-5.html")), QString());
        QCOMPARE(ncx.getPageTitle(QStringLiteral("1.html")), QStringLiteral("Partial name"));
    }

    // The four points differ in their content element: none at all, one without src, one with an
    // empty src, and one whose src has a parent step and a doubled slash. Lookups must get past
    // the first three without stopping or matching them.
    void navPointsWithoutContentAreSkipped()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("toc.ncx"));
        writeFile(path, QByteArray("<ncx><head/><navMap>"
                                   "<navPoint id=\"a\"><navLabel><text>No content</text></navLabel></navPoint>"
                                   "<navPoint id=\"b\"><navLabel><text>No src</text></navLabel><content/></navPoint>"
                                   "<navPoint id=\"c\"><navLabel><text>Empty src</text></navLabel><content src=\"\"/></navPoint>"
                                   "<navPoint id=\"d\"><navLabel><text>Up</text></navLabel><content src=\"html/../html//x.html\"/></navPoint>"
                                   "</navMap></ncx>"));
        NcxDocument ncx(path, nullptr);
        // The lookup compares the src as it is spelled, so html/../html//x.html does not answer
        // for html/x.html, although getContentPath further down resolves that same src to the
        // clean path. Walking past the first point is what logs the warning checked next.
        QCOMPARE(ncx.getPageTitle(QStringLiteral("html/x.html")), QString());
        QVERIFY(m_log->contains(kNcxLogger, Level::Warn, QStringLiteral("Content node not found for navPoint 0")));

        const QList<QDomNode> points = ncx.getNavPoints();
        QCOMPARE(points.size(), 4);
        // A missing content element and a missing src give the same empty path to the caller; only
        // the log text tells the two apart, which is why each call is followed by its own log
        // check.
        QCOMPARE(ncx.getContentPath(points.at(0)), QString());
        QVERIFY(m_log->contains(kNcxLogger, Level::Warn, QStringLiteral("Empty Nav List")));
        QCOMPARE(ncx.getContentPath(points.at(1)), QString());
        QVERIFY(m_log->contains(kNcxLogger, Level::Warn, QStringLiteral("Attribute src is not found")));
        QCOMPARE(ncx.getContentPath(points.at(2)), QString());
        QCOMPARE(ncx.getContentPath(points.at(3)), QDir::toNativeSeparators(dir.filePath(QStringLiteral("html/x.html"))));
    }

    // The titles read for the whole outline at once are those each page's own lookup finds,
    // however the outline nests and spells its entries.
    void theOutlinesTitlesAreEachPagesLookup()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("toc.ncx"));
        writeFile(path, QByteArray(
            "<n:ncx xmlns:n=\"http://www.daisy.org/z3986/2005/ncx/\" xmlns:o=\"urn:other\"><n:head/><n:navMap>"
            // A point whose own content comes after a nested point's: the nested one's is first.
            "<n:navPoint id=\"a\"><n:navPoint id=\"a1\"><n:navLabel><n:text>A1</n:text></n:navLabel>"
            "<n:content src=\"p/1.html\"/></n:navPoint><n:navLabel><n:text>A</n:text></n:navLabel>"
            "<n:content src=\"p/2.html\"/></n:navPoint>"
            // Elements of another namespace named as the outline's are not the outline's.
            "<n:navPoint id=\"b\"><o:navLabel><o:text>Foreign</o:text></o:navLabel><o:content src=\"p/3.html\"/>"
            "<n:navLabel><n:text>B</n:text></n:navLabel><n:content src=\"p/3.html\"/></n:navPoint>"
            // No text at all, then a label with its text after the content.
            "<n:navPoint id=\"c\"><n:content src=\"p/4.html\"/></n:navPoint>"
            "<n:navPoint id=\"d\"><n:content src=\"p/5.html\"/><n:navLabel><n:text>D</n:text></n:navLabel>"
            "<n:navPoint id=\"d1\"><n:navLabel><n:text>D1</n:text></n:navLabel><n:content src=\"p/6.html\"/>"
            "</n:navPoint></n:navPoint>"
            // An outline element out of any point, and a point in another namespace.
            "<n:content src=\"p/7.html\"/><o:navPoint><n:navLabel><n:text>O</n:text></n:navLabel>"
            "<n:content src=\"p/8.html\"/></o:navPoint>"
            // A later entry of a page that an earlier one named, by another spelling.
            "<n:navPoint id=\"e\"><n:navLabel><n:text>Again</n:text></n:navLabel><n:content src=\"P/1.HTML\"/>"
            "</n:navPoint></n:navMap></n:ncx>"));
        NcxDocument ncx(path, nullptr);
        QVERIFY(ncx.isLoaded());
        const NcxTitles titles = ncx.pageTitles();
        // Runs one past the last page in the outline, so that p/9.html, which no entry names, also
        // compares the two answers for a page that is not found. p/7.html and p/8.html cover a
        // content outside a point and one inside a foreign point.
        for (int i = 1; i <= 9; ++i) {
            const QString page = QStringLiteral("p/%1.html").arg(i);
            QCOMPARE(titles.outlineTitle(page), ncx.getPageTitle(page));
        }
        // This page is named by a1 and again, in capitals, by e with the label Again. The
        // spellings count as the same page, and the entry that comes first in the document wins.
        QCOMPARE(titles.outlineTitle(QStringLiteral("p/1.html")), QStringLiteral("A1"));
        QCOMPARE(titles.outlineTitle(QStringLiteral("p/3.html")), QStringLiteral("B"));
        // In point d the label comes after the content but still before the nested d1, so the page
        // gets its own label and not the one of the point nested below it.
        QCOMPARE(titles.outlineTitle(QStringLiteral("p/5.html")), QStringLiteral("D"));
        QCOMPARE(titles.outlineTitle(QStringLiteral("p/6.html")), QStringLiteral("D1"));
    }

    // Rebuilds an outline from nothing: the map is cleared, points are created in document order,
    // the mark is taken off and the result saved. Numbers run through the whole document and not
    // per level, so One is 1, its child One.1 is 2, and Two is 3 although it is only the second at
    // the top.
    void dialogEntriesNestAndNumberInDocumentOrder()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("toc.ncx"));
        // The last argument is the text of the generated mark, which the next check relies on and
        // setGenerated(false) later changes.
        writeFile(path, ncxText({{QStringLiteral("html/old.html"), QStringLiteral("Old")}}, QStringLiteral("true")).toUtf8());
        NcxDocument ncx(path, nullptr);
        QVERIFY(ncx.isGenerated());

        ncx.clearNavMap();
        QCOMPARE(ncx.getNavPoints().size(), 0);
        // createNavPoint takes an absolute path and stores it relative to the book folder, as the
        // src read back below shows. The node it returns is kept because the next call uses it as
        // the parent.
        const QDomNode first = ncx.createNavPoint(QStringLiteral("One"), dir.filePath(QStringLiteral("html/Page-1.html")), ncx.getNavMap());
        ncx.createNavPoint(QStringLiteral("One.1"), dir.filePath(QStringLiteral("html/Page-2.html")), first);
        ncx.createNavPoint(QStringLiteral("Two"), dir.filePath(QStringLiteral("html/Page-3.html")), ncx.getNavMap());
        ncx.setGenerated(false);
        QVERIFY(ncx.save());

        // A second document read from the file makes the checks below cover what was saved and not
        // what the first one holds in memory.
        NcxDocument reread(path, nullptr);
        QVERIFY(!reread.isGenerated());
        const QList<QDomNode> top = reread.getNavPoints();
        QCOMPARE(top.size(), 2);
        QCOMPARE(top.at(0).toElement().attribute(QStringLiteral("id")), QStringLiteral("toc-1"));
        QCOMPARE(top.at(1).toElement().attribute(QStringLiteral("id")), QStringLiteral("toc-3"));
        QCOMPARE(top.at(1).toElement().attribute(QStringLiteral("playOrder")), QStringLiteral("3"));
        // getNavPoints and getChildNavPoints each give one level only, so the nested point is
        // reached through its parent and is not counted in the two at the top.
        const QList<QDomNode> children = NcxDocument::getChildNavPoints(top.at(0));
        QCOMPARE(children.size(), 1);
        QCOMPARE(children.at(0).toElement().attribute(QStringLiteral("id")), QStringLiteral("toc-2"));
        QCOMPARE(NcxDocument::getNavLabel(children.at(0)), QStringLiteral("One.1"));
        QCOMPARE(srcOf(children.at(0).toElement()), QStringLiteral("html/Page-2.html"));
        // The count stays at two only if setGenerated changed the mark that was there; adding
        // another would make three.
        QCOMPARE(reread.elementsByTagName(QStringLiteral("meta")).count(), 2);
        // The saved file is indented by four spaces per level.
        QVERIFY(readFile(path).contains("\n    <head>"));
    }

    // Each row pairs the text of the mark with the answer it must give. Only the exact lower-case
    // word counts as generated: True with a capital does not, nor does a file without the mark.
    void generatedMarkIsExact_data()
    {
        QTest::addColumn<QString>("meta");
        QTest::addColumn<bool>("generated");
        QTest::newRow("true") << QStringLiteral("true") << true;
        QTest::newRow("false") << QStringLiteral("false") << false;
        QTest::newRow("capitalised") << QStringLiteral("True") << false;
        QTest::newRow("absent") << QString() << false;
    }

    void generatedMarkIsExact()
    {
        QFETCH(QString, meta);
        QFETCH(bool, generated);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("toc.ncx"));
        writeFile(path, ncxText({}, meta).toUtf8());
        NcxDocument ncx(path, nullptr);
        QCOMPARE(ncx.isGenerated(), generated);
        ncx.setGenerated(true);
        QVERIFY(ncx.isGenerated());
        // The same count holds for each row: setGenerated updates a mark that is there and adds
        // one where there is none, so neither case ends with a duplicate.
        QCOMPARE(ncx.elementsByTagName(QStringLiteral("meta")).count(), 2);
    }

    // A document that did not load may hold only part of the outline, so saving it would replace
    // the whole file with less than it had. save() therefore refuses, and the bytes on disk stay
    // as they were.
    void ncxThatFailsToParseIsNotSavedOverItsFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("toc.ncx"));
        // Putting an opening navPoint in place of the closing navMap leaves both elements open, so
        // the closing ncx tag meets the wrong element and the parse fails after the entry has been
        // read.
        const QByteArray broken = ncxText({{QStringLiteral("html/a.html"), QStringLiteral("A")}}).toUtf8()
                                      .replace("</navMap>", "<navPoint>");
        writeFile(path, broken);
        NcxDocument ncx(path, nullptr);
        QVERIFY(!ncx.isLoaded());
        // The document is changed on purpose, so that the refusal below cannot be put down to
        // there being nothing new to write.
        ncx.appendNavPoint(QStringLiteral("html/b.html"), QStringLiteral("B"));
        QVERIFY(!ncx.save());
        QCOMPARE(readFile(path), broken);
        QVERIFY(m_log->containsText(QStringLiteral("NCX parse error")));
    }

    // An outline read ahead is taken as the document would read it then, and only while the file
    // at its name is still the one read: the same tree, log lines, messages and save.
    void anOutlineReadAheadIsReadAsTheFileIsWhenTaken_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("change"); // what happens between the read ahead and the document
        const QByteArray good = ncxText({{QStringLiteral("html/a.html"), QStringLiteral("A")},
                                         {QStringLiteral("html/b.html"), QStringLiteral("B")}})
                                    .toUtf8();
        const QByteArray broken = QByteArray(good).replace("</navMap>", "<navPoint>");
        QByteArray crowded = good;
        QByteArray attributes;
        // Gives navMap one attribute more than kMostAttributes, just past the limit. The names a0,
        // a1 and so on all differ, because a repeated attribute would make the text not well
        // formed, which is a separate case.
        for (int i = 0; i < Vellor::WholeFile::kMostAttributes + 1; ++i)
            attributes += " a" + QByteArray::number(i) + "=\"\"";
        crowded.replace("<navMap>", "<navMap" + attributes + ">");
        // Five changes, the first being no change at all, each with good and with broken content
        // make ten rows; three single rows follow.
        for (const QString change : {"", "renamed over", "rewritten in place", "made a link", "removed"}) {
            QTest::newRow(qPrintable("well formed " + change)) << good << change;
            QTest::newRow(qPrintable("not well formed " + change)) << broken << change;
        }
        QTest::newRow("too many attributes") << crowded << "";
        // The folder and the missing file are in place before the outline is read ahead, whereas
        // the changes in the loop above happen between the read ahead and the document.
        QTest::newRow("a folder at its name") << QByteArray() << "folder";
        QTest::newRow("none at its name") << QByteArray() << "none";
    }

    // Runs the same scenario twice, once handing the outline read ahead to the constructor and
    // once not, and requires everything that can be observed to be equal. Only titlesAsRead may
    // differ, since that is how a caller learns that the titles were gathered in advance.
    void anOutlineReadAheadIsReadAsTheFileIsWhenTaken()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, change);
        // What can be seen from one run. The path of the temporary folder is replaced by a fixed
        // word in the log lines and the error, because the two runs use different folders and
        // would otherwise never compare equal.
        struct Outcome
        {
            QString tree;
            bool loaded = false;
            QString error;
            bool changedOnDisk = false;
            QStringList log;
            QByteArray saved;
            bool titlesAsRead = false;
            QStringList titles;
        };
        // The same in a folder of its own, with the outline read ahead or not.
        const auto run = [&](bool readAhead) {
            Outcome outcome;
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("toc.ncx"));
            if (change == "folder")
                QDir().mkpath(path);
            else if (change != "none")
                writeFile(path, content);
            // Done in both runs, even where the result is not used, so that the two differ in
            // nothing but the argument given to the constructor.
            const std::shared_ptr<const NcxReadAhead> ahead = NcxDocument::readAhead(path);
            // The same length, another title: only the bytes tell them apart.
            const QByteArray other = QByteArray(content).replace(">B<", ">C<");
            // Taken before the change, so that the rewrite in place can set the file's times back
            // to these.
            struct stat before;
            ::stat(QFile::encodeName(path).constData(), &before);
            if (change == "renamed over") {
                // The name comes to lead to a different file with the same size, as happens when a
                // program saves by writing a new file and moving it over the old one.
                writeFile(path + ".new", other);
                ::rename(QFile::encodeName(path + ".new").constData(), QFile::encodeName(path).constData());
            } else if (change == "rewritten in place") {
                // Opens and truncates the very file that was read, so its device and inode stay
                // the same, and so does its size once the other text of equal length is written.
                const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
                if (fd >= 0) {
                    const bool written = ::write(fd, other.constData(), size_t(other.size())) == other.size();
                    // With access and modification time put back, size and both times no longer
                    // give the rewrite away. The change time remains: the system sets it itself
                    // and futimens cannot choose its value.
                    const struct timespec times[2] = {before.st_atim, before.st_mtim};
                    if (!written || ::futimens(fd, times) != 0)
                        outcome.error = QStringLiteral("not rewritten");
                    ::close(fd);
                }
            } else if (change == "made a link") {
                // The target is given relative to the folder of the link. The name now leads
                // through the link to another file with the other text.
                writeFile(dir.filePath(QStringLiteral("other.ncx")), other);
                QFile::remove(path);
                QFile::link(QStringLiteral("other.ncx"), path);
            } else if (change == "removed") {
                QFile::remove(path);
            }
            // Drops what the set-up and the read ahead logged, so that the compared lines are
            // those of constructing the document.
            m_log->clear();
            // The constructor gets a plain pointer; ahead was declared before ncx and so outlives
            // it.
            NcxDocument ncx(path, nullptr, readAhead ? ahead.get() : nullptr);
            for (const CaptureAppender::Record &record : m_log->records())
                outcome.log << QString(record.message).replace(dir.path(), QStringLiteral("<dir>"));
            outcome.tree = ncx.toString();
            outcome.loaded = ncx.isLoaded();
            // Appended and not assigned, so that a note left by a rewrite that did not work is
            // kept and shows up in the comparison.
            outcome.error += ncx.errorString().replace(dir.path(), QStringLiteral("<dir>"));
            outcome.changedOnDisk = ncx.isChangedOnDisk();
            // The titles taken as read are the document's own.
            const std::optional<NcxTitles> asRead = ncx.takeTitlesAsRead();
            outcome.titlesAsRead = asRead.has_value();
            const NcxTitles titles = ncx.pageTitles();
            for (const QString page : {QStringLiteral("html/a.html"), QStringLiteral("html/b.html")}) {
                // Any disagreement is added to the list as an extra line, so comparing the lists
                // of the two runs finds it without a check inside the lambda.
                outcome.titles << titles.title(page);
                if (asRead && asRead->title(page) != titles.title(page))
                    outcome.titles << QStringLiteral("as read: ") + asRead->title(page);
            }
            // Taking the titles hands them over, so a second call has to come back empty.
            if (ncx.takeTitlesAsRead())
                outcome.titles << QStringLiteral("taken twice");
            // The result is left aside because rows such as broken content or a folder at the name
            // cannot be saved; the bytes found on disk afterwards are what the two runs are
            // compared by.
            ncx.save();
            outcome.saved = readFile(path);
            return outcome;
        };
        const Outcome taken = run(true);
        const Outcome read = run(false);
        QCOMPARE(taken.tree, read.tree);
        QCOMPARE(taken.loaded, read.loaded);
        QCOMPARE(taken.error, read.error);
        QCOMPARE(taken.changedOnDisk, read.changedOnDisk);
        QCOMPARE(taken.log, read.log);
        QCOMPARE(taken.saved, read.saved);
        QCOMPARE(taken.titles, read.titles);
        QVERIFY(!read.titlesAsRead);
        // Titles gathered in advance are offered only if the document loaded and its file was left
        // alone. Good content without a change gives true; the same content renamed over gives
        // false, as the file is read again; broken content without a change gives false, as it did
        // not load.
        QCOMPARE(taken.titlesAsRead, taken.loaded && change.isEmpty());
        // The title C exists only in the changed file, so finding it in the tree shows that the
        // new bytes were read, and its absence that the unchanged ones were. Rows that leave no
        // file text to find are left out.
        if (!content.isEmpty() && change != "removed" && change != "folder" && change != "none")
            QCOMPARE(taken.tree.contains(QStringLiteral(">C<")), change != "");
    }

    // An outline without a navMap has no place for entries. Adding and clearing must then leave
    // the document as it is, without making a map of their own.
    void appendNavPointWithoutNavMapDoesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("toc.ncx"));
        writeFile(path, "<ncx><head/></ncx>");
        NcxDocument ncx(path, nullptr);
        ncx.appendNavPoint(QStringLiteral("a.html"), QStringLiteral("A"));
        ncx.clearNavMap();
        QCOMPARE(ncx.elementsByTagName(QStringLiteral("navPoint")).count(), 0);
        QVERIFY(ncx.getNavPoints().isEmpty());
    }

    // Each new entry is numbered after all entries in the document, however they came there.
    void newEntriesAreNumberedAfterEveryEntryInTheDocument()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("toc.ncx"));
        writeFile(path, ncxText({{QStringLiteral("html/a.html"), QStringLiteral("A")},
                                 {QStringLiteral("html/b.html"), QStringLiteral("B")}}).toUtf8());
        NcxDocument ncx(path, nullptr);
        // Counts points at every depth, since the numbering runs through the whole document. The
        // expected number is worked out from the tree just before each call.
        const auto count = [&] { return ncx.elementsByTagName(QStringLiteral("navPoint")).count(); };
        // A failed QCOMPARE in here returns from the lambda only: the failure is recorded, but the
        // test goes on with the next step.
        const auto expectId = [&](const QDomNode &point, int number) {
            QCOMPARE(point.toElement().attribute(QStringLiteral("id")), QStringLiteral("toc-%1").arg(number));
            QCOMPARE(point.toElement().attribute(QStringLiteral("playOrder")), QString::number(number));
        };
        const auto lastTopLevel = [&] { return ncx.getNavPoints().last(); };

        // The file holds two entries, so C gets 3, the point nested under it 4, and F gets 5,
        // because the two entries called Lost never enter the document. That agrees with the count
        // of five checked afterwards.
        int next = count() + 1;
        ncx.appendNavPoint(QStringLiteral("html/c.html"), QStringLiteral("C"));
        expectId(lastTopLevel(), next);
        next = count() + 1;
        const QDomNode nested = ncx.createNavPoint(QStringLiteral("C.1"), dir.filePath(QStringLiteral("html/d.html")),
                                                   lastTopLevel());
        expectId(nested, next);
        // An entry hung under a node outside the document is not one of its entries.
        QDomElement detached = ncx.createElement(QStringLiteral("navPoint"));
        ncx.createNavPoint(QStringLiteral("Lost"), dir.filePath(QStringLiteral("html/e.html")), detached);
        ncx.createNavPoint(QStringLiteral("Lost"), dir.filePath(QStringLiteral("html/e.html")), QDomNode());
        next = count() + 1;
        ncx.appendNavPoint(QStringLiteral("html/f.html"), QStringLiteral("F"));
        expectId(lastTopLevel(), next);
        QCOMPARE(count(), 5);

        // Clearing starts the numbers over at 1. Three appended entries take 1 to 3 and the one
        // made by createNavPoint takes 4, so both ways of adding share one numbering.
        ncx.clearNavMap();
        for (int i = 1; i <= 3; ++i) {
            ncx.appendNavPoint(QStringLiteral("html/%1.html").arg(i), QString::number(i));
            expectId(lastTopLevel(), i);
        }
        expectId(ncx.createNavPoint(QStringLiteral("Top"), dir.filePath(QStringLiteral("html/t.html")), ncx.getNavMap()), 4);
        QVERIFY(ncx.save());
        // A document fresh from the file has added nothing itself, so it must find the four
        // entries already there to give the new one number 5.
        NcxDocument reread(path, nullptr);
        reread.appendNavPoint(QStringLiteral("html/z.html"), QStringLiteral("Z"));
        expectId(reread.getNavPoints().last(), 5);
    }

    // After entries of pages that left the book are removed, the next entry is numbered after
    // the ones that remain, and every id stays unique.
    void entriesAddedAfterARemovalAreNumberedAfterTheOnesLeft()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("toc.ncx"));
        writeFile(path, ncxText({{QStringLiteral("html/a.html"), QStringLiteral("A")},
                                 {QStringLiteral("html/b.html"), QStringLiteral("B")},
                                 {QStringLiteral("html/c.html"), QStringLiteral("C")}}).toUtf8());
        NcxDocument ncx(path, nullptr);
        // Counted once before the removal, as any lookup does.
        ncx.appendNavPoint(QStringLiteral("html/d.html"), QStringLiteral("D"));
        // The pages to keep are given as absolute, cleaned paths, the form in which the entries'
        // resolved sources are compared.
        const QSet<QString> kept{QDir::cleanPath(dir.filePath(QStringLiteral("html/b.html"))),
                                 QDir::cleanPath(dir.filePath(QStringLiteral("html/d.html")))};
        // Returns the labels of the removed entries in document order. The ones left are numbered
        // anew by the time of the save: d was appended as the fourth entry and ends up as toc-2,
        // so e and f can take 3 and 4 without repeating an id.
        QCOMPARE(ncx.removeNavPointsNotIn(kept), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
        ncx.appendNavPoint(QStringLiteral("html/e.html"), QStringLiteral("E"));
        ncx.createNavPoint(QStringLiteral("F"), dir.filePath(QStringLiteral("html/f.html")), ncx.getNavMap());
        QVERIFY(ncx.save());

        // Reads the saved file itself, so the ids are checked as they stand on disk and not as the
        // document holds them in memory.
        const QDomNodeList points = parse(path).elementsByTagName(QStringLiteral("navPoint"));
        QStringList entries;
        for (int i = 0; i < points.count(); ++i) {
            const QDomElement point = points.item(i).toElement();
            entries << point.attribute(QStringLiteral("id")) + QLatin1Char(' ') + point.attribute(QStringLiteral("playOrder"))
                    + QLatin1Char(' ') + srcOf(point);
        }
        QCOMPARE(entries, (QStringList{QStringLiteral("toc-1 1 html/b.html"), QStringLiteral("toc-2 2 html/d.html"),
                                       QStringLiteral("toc-3 3 html/e.html"), QStringLiteral("toc-4 4 html/f.html")}));
    }

    // Names kept for pages the outline cannot name: read back as written, replaced as a whole,
    // and no entry of the outline is touched.
    void keptPageNamesRoundTripBesideTheOutline()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("toc.ncx"));
        writeFile(path, ncxText({{QStringLiteral("html/a.html"), QStringLiteral("Chapter \"One\"")}},
                                QStringLiteral("false")).toUtf8());
        {
            NcxDocument ncx(path, nullptr);
            QVERIFY(ncx.keptPageNames().isEmpty());
            // The names hold characters that XML has to escape or that need an encoding: quotes,
            // an ampersand and letters outside ASCII. One path also has a space in it.
            ncx.setKeptPageNames({{QStringLiteral("html/b.html"), QStringLiteral("Harbour/lights \"at\" night")},
                                  {QStringLiteral("html/c d.html"), QStringLiteral("Ça & 日本")}});
            // Giving the names again before the save replaces the set stored by the first call
            // instead of adding to it.
            ncx.setKeptPageNames({{QStringLiteral("html/b.html"), QStringLiteral("Harbour/lights \"at\" night")},
                                  {QStringLiteral("html/c d.html"), QStringLiteral("Ça & 日本")}});
            QVERIFY(ncx.save());
        }
        // Kept for comparing with a later save of the same names. As the names are handed back in
        // a QHash, which has no order to rely on, equal bytes also require that they are written
        // in a steady order.
        const QByteArray first = readFile(path);
        NcxDocument ncx(path, nullptr);
        const QHash<QString, QString> kept = ncx.keptPageNames();
        QCOMPARE(kept.size(), 2);
        QCOMPARE(kept.value(QStringLiteral("html/b.html")), QStringLiteral("Harbour/lights \"at\" night"));
        QCOMPARE(kept.value(QStringLiteral("html/c d.html")), QStringLiteral("Ça & 日本"));
        const NcxTitles titles = ncx.pageTitles();
        QCOMPARE(titles.title(QStringLiteral("html/b.html")), QStringLiteral("Harbour/lights \"at\" night"));
        // outlineTitle answers from the entries of the outline alone, while title also knows the
        // kept names. For html/b.html, which has no entry, the first is empty and the second gives
        // the kept name.
        QCOMPARE(titles.outlineTitle(QStringLiteral("html/b.html")), QString());
        QCOMPARE(titles.title(QStringLiteral("html/a.html")), QStringLiteral("Chapter \"One\""));
        QVERIFY(!ncx.isGenerated());
        // The same names again write the same bytes; none at all leaves only the outline.
        ncx.setKeptPageNames({{QStringLiteral("html/b.html"), QStringLiteral("Harbour/lights \"at\" night")},
                              {QStringLiteral("html/c d.html"), QStringLiteral("Ça & 日本")}});
        QVERIFY(ncx.save());
        QCOMPARE(readFile(path), first);
        ncx.setKeptPageNames({});
        QVERIFY(ncx.save());
        // Each check here opens the file anew, so it sees only what the last save left: no kept
        // names, and the entry with its label as it was.
        QVERIFY(NcxDocument(path, nullptr).keptPageNames().isEmpty());
        QCOMPARE(NcxDocument::getNavLabel(NcxDocument(path, nullptr).getNavPoints().value(0)),
                 QStringLiteral("Chapter \"One\""));
    }

    void aPrefixedNcxIsReadAndWrittenAsAnUnprefixedOneInItsOwnPrefix()
    {
        // The same outline twice: elements in the default namespace, and under the prefix "ncx".
        const auto outline = [](const QString &p) {
            // The prefix is passed with its colon, so "ncx:" loses its last character and gives
            // xmlns:ncx, while the empty prefix gives the plain xmlns declaration.
            const QString xmlns = p.isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + p.chopped(1);
            // Elements of the outline take the prefix under test, while those starting with x:
            // stay in a foreign namespace in both versions. Matching by local name alone would
            // wrongly take the x:navPoint for an entry.
            return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<%1ncx %2=\"http://www.daisy.org/z3986/2005/ncx/\" xmlns:x=\"urn:other\" version=\"2005-1\">"
                                  "<%1head><%1meta name=\"dtb:uid\" content=\"u\"/></%1head><%1navMap>"
                                  "<%1navPoint id=\"a\" playOrder=\"1\"><%1navLabel><%1text>Image</%1text></%1navLabel>"
                                  "<%1content src=\"images/01.jpg\"/>"
                                  "<%1navPoint id=\"b\" playOrder=\"2\"><%1navLabel><%1text>Two</%1text></%1navLabel>"
                                  "<%1content src=\"xhtml/02.xhtml\"/></%1navPoint></%1navPoint>"
                                  "<x:navPoint><x:content src=\"xhtml/02.xhtml\"/></x:navPoint>"
                                  "</%1navMap></%1ncx>\n")
                .arg(p, xmlns)
                .toUtf8();
        };
        QTemporaryDir dir;
        QByteArray written[2];
        const QStringList prefixes = {QString(), QStringLiteral("ncx:")};
        for (int i = 0; i < 2; ++i) {
            // Each version gets a folder of its own, since the folder of the NCX is what the
            // relative sources are resolved against.
            const QString path = dir.filePath(QStringLiteral("%1/toc.ncx").arg(i));
            QVERIFY(QDir(dir.path()).mkpath(QString::number(i)));
            writeFile(path, outline(prefixes[i]));
            NcxDocument ncx(path, nullptr);
            QVERIFY(ncx.isLoaded());
            // The navMap has two children called navPoint by local name, but the one in the
            // foreign namespace does not count.
            QCOMPARE(ncx.getNavPoints().size(), 1);
            QCOMPARE(NcxDocument::getChildNavPoints(ncx.getNavPoints().first()).size(), 1);
            QCOMPARE(ncx.getPageTitle(QStringLiteral("xhtml/02.xhtml")), QStringLiteral("Two"));
            QCOMPARE(ncx.pageTitles().title(QStringLiteral("xhtml/02.xhtml")), QStringLiteral("Two"));
            QCOMPARE(ncx.keptPageNames().size(), 0);
            // The image entry follows the page that shows it, and is renamed there.
            const QDir bookDir(dir.filePath(QString::number(i)));
            // Takes the old and the new absolute path and returns how many entries were changed.
            // It has to come before the rename below, which finds the entry by its new path.
            QCOMPARE(ncx.repointContent(bookDir.filePath(QStringLiteral("images/01.jpg")),
                                        bookDir.filePath(QStringLiteral("images/01.xhtml"))),
                     1);
            ncx.setPageTitle(bookDir.filePath(QStringLiteral("images/01.xhtml")), QStringLiteral("Chapter Zed"));
            // The listed pages are absolute paths from all levels, so the nested entry's page is
            // among them. The image is gone, as its entry now names the page.
            QCOMPARE(ncx.listedPages(), QSet<QString>({bookDir.filePath(QStringLiteral("images/01.xhtml")),
                                                       bookDir.filePath(QStringLiteral("xhtml/02.xhtml"))}));
            ncx.createNavPoint(QStringLiteral("Three"), bookDir.filePath(QStringLiteral("xhtml/03.xhtml")), ncx.getNavMap());
            ncx.setKeptPageNames({{QStringLiteral("xhtml/03.xhtml"), QStringLiteral("Kept")}});
            // Neither outline had a mark at first, so this has to add a meta element, and with the
            // document's own prefix for the byte comparison at the end to hold.
            ncx.setGenerated(false);
            QVERIFY(ncx.save());
            written[i] = readFile(path);

            NcxDocument again(path, nullptr);
            QCOMPARE(again.getPageTitle(QStringLiteral("images/01.xhtml")), QStringLiteral("Chapter Zed"));
            QCOMPARE(again.keptPageNames().value(QStringLiteral("xhtml/03.xhtml")), QStringLiteral("Kept"));
            QVERIFY(!again.isGenerated());
        }
        QVERIFY(written[0].contains("Chapter Zed"));
        // Byte for byte the same file but for the prefix on the NCX elements.
        QByteArray expected = written[0];
        expected.replace("xmlns=\"http://www.daisy.org/z3986/2005/ncx/\"", "xmlns:ncx=\"http://www.daisy.org/z3986/2005/ncx/\"");
        // Turns the unprefixed file into what the prefixed one must be. Each name is replaced as a
        // start tag with attributes, a bare start tag and an end tag; the space or bracket after
        // the name keeps a short name from matching the start of a longer one.
        for (const char *name : {"ncx", "head", "meta", "navMap", "navPoint", "navLabel", "text", "content"}) {
            expected.replace(QByteArray("<") + name + ' ', QByteArray("<ncx:") + name + ' ');
            expected.replace(QByteArray("<") + name + '>', QByteArray("<ncx:") + name + '>');
            expected.replace(QByteArray("</") + name + '>', QByteArray("</ncx:") + name + '>');
        }
        QCOMPARE(written[1], expected);
    }

    // Six changes, each with the document that made the first save and with one opened afterwards,
    // give twelve rows. Only where nothing changed may the save leave the file alone.
    void saveWritesOnlyAnOutlineTheFileDoesNotHold_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("reopened");
        QTest::addColumn<bool>("written");
        for (const bool reopened : {false, true}) {
            const QString after = reopened ? QStringLiteral(", reopened") : QStringLiteral(", same document");
            QTest::newRow(qPrintable("nothing changed" + after)) << "nothing" << reopened << false;
            QTest::newRow(qPrintable("entry added" + after)) << "add" << reopened << true;
            QTest::newRow(qPrintable("entry removed" + after)) << "remove" << reopened << true;
            QTest::newRow(qPrintable("entry renamed" + after)) << "rename" << reopened << true;
            QTest::newRow(qPrintable("file deleted" + after)) << "delete file" << reopened << true;
            QTest::newRow(qPrintable("file of the same size changed by another program" + after))
                << "other program" << reopened << true;
        }
    }
    void saveWritesOnlyAnOutlineTheFileDoesNotHold()
    {
        QFETCH(QString, change);
        QFETCH(bool, reopened);
        QFETCH(bool, written);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("toc.ncx"));
        writeFile(path, ncxText({{QStringLiteral("html/A.html"), QStringLiteral("Cover")},
                                 {QStringLiteral("html/B.html"), QStringLiteral("Storm")}}).toUtf8());
        auto ncx = std::make_unique<NcxDocument>(path, nullptr);
        // Brings the file into the form that save() itself writes. Without this, a later save
        // could differ from the prepared text in layout alone and the rows with no change would
        // tell nothing.
        QVERIFY(ncx->save());
        // A reopened document has made no save of its own, so it can only know from what it read
        // that the file already holds its outline.
        if (reopened)
            ncx = std::make_unique<NcxDocument>(path, nullptr);
        QVERIFY(ncx->isLoaded());
        const QByteArray saved = readFile(path);
        // Taken after the first save, so that any difference later comes from the change or from
        // the save under test.
        const QByteArray before = fileIdentity(path);

        if (change == QLatin1String("add")) {
            ncx->appendNavPoint(QStringLiteral("html/C.html"), QStringLiteral("Calm"));
        } else if (change == QLatin1String("remove")) {
            // The set names the pages to keep, not those to remove, so the entry for B goes and
            // its label is returned.
            QCOMPARE(ncx->removeNavPointsNotIn({dir.filePath(QStringLiteral("html/A.html"))}), QStringList{"Storm"});
        } else if (change == QLatin1String("rename")) {
            ncx->setPageTitle(dir.filePath(QStringLiteral("html/B.html")), QStringLiteral("Squall"));
        } else if (change == QLatin1String("delete file")) {
            QVERIFY(QFile::remove(path));
        } else if (change == QLatin1String("other program")) {
            // Same size, time set back: only the change time and the bytes tell.
            QByteArray theirs = saved;
            // Both words have five letters, so the size stays the same.
            theirs.replace("Storm", "Swarm");
            const QDateTime modified = QFileInfo(path).lastModified();
            QFile file(path);
            // Opening for reading and writing does not truncate, so the same file is overwritten
            // from its start and keeps its identity as a file.
            QVERIFY(file.open(QIODevice::ReadWrite));
            QCOMPARE(file.write(theirs), qint64(theirs.size()));
            QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
            file.close();
        }
        QVERIFY(ncx->save());

        // Worked out from the document in memory, with the four spaces of indent that save() uses.
        // Whatever happened to the file, it must hold exactly this afterwards.
        const QByteArray expected = QDomUtils::toByteArray(*ncx, 4);
        QCOMPARE(readFile(path), expected);
        // The outline itself is unchanged in three cases: nothing done, file deleted, and file
        // changed by another program. In the last two the save has to write all the same, to bring
        // back the bytes of the first save.
        QCOMPARE(expected == saved, !written || change == QLatin1String("delete file")
                                        || change == QLatin1String("other program"));
        // The bytes alone cannot tell a file left alone from one rewritten with the same text, so
        // the identity of the file decides.
        if (written)
            QVERIFY(fileIdentity(path) != before);
        else
            QCOMPARE(fileIdentity(path), before);
    }

    // The document is loaded from a good file first and only then is the file replaced by a
    // folder, so what fails is the writing and not an earlier load.
    void failedSaveIsReported()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("toc.ncx"));
        writeFile(path, ncxText({}).toUtf8());
        NcxDocument ncx(path, nullptr);
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path)); // a folder where the file should be
        QVERIFY(!ncx.save());
        QVERIFY(m_log->contains(kNcxLogger, Level::Warn, QStringLiteral("Can not write NCX file")));
    }
};

// This form of main sets up an application object without a GUI, so the tests need no display. The
// include after it brings in the generated meta-object code, needed here because a class with
// Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestNcxDocument)
#include "tst_ncxdocument.moc"
