/*
 * Checks how OPFDocument creates, parses, edits and saves a package, and when it asks before
 * overwriting one changed on disk. Many tests get their document from loaded(), which writes given
 * bytes and reads them, or created(), which builds an empty package in memory for a file not yet
 * there. Results are read through the document's methods, the DOM tree or the saved bytes. The
 * tests share one folder and file counter; init() gives each a fresh log capture. A load takes the
 * contents page out of the spine, so comparisons across a load call addTocToSpine() first.
 */
#include "tests/support/CaptureAppender.h"

#include "book/OPFDocument.h"
#include "book/QDomUtils.h"
#include "tests/support/TestFiles.h"
#include "platform/Logger.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Vellor::Log;

namespace {

// The logger name that the captured messages are looked up under; a message logged under another
// name would not be found.
const char *kLogger = "FixedLayoutBook.OPFDocument";

using Attrs = QMap<QString, QString>;

// Replaces the whole file and is true only if all bytes were taken. Folders are not made, so the
// parent must exist.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A DOM tree as text with attributes in name order, so trees compare independently of the
// writer's attribute order.
QString canonical(const QDomNode &node, int depth = 0)
{
    // The text covers the node's children and not the node itself, so passing a document covers
    // its top-level nodes too. Depth becomes two blanks a level, which keeps a child apart from a
    // sibling with the same content.
    QString out;
    for (QDomNode n = node.firstChild(); !n.isNull(); n = n.nextSibling()) {
        out += QString(depth * 2, ' ');
        if (n.isElement()) {
            const QDomElement e = n.toElement();
            QStringList attrs;
            const QDomNamedNodeMap map = e.attributes();
            for (int i = 0; i < map.count(); ++i)
                attrs << map.item(i).nodeName() + "=" + map.item(i).nodeValue();
            // QDom keeps attributes without a fixed order, so equal elements could list them
            // differently without the sort.
            attrs.sort();
            out += "<" + e.tagName() + " " + attrs.join(' ') + ">\n" + canonical(n, depth + 1);
        } else {
            // The node type goes in front so that a comment and a text with the same words do not
            // compare as equal.
            out += QString::number(n.nodeType()) + ":" + n.nodeValue() + "\n";
        }
    }
    return out;
}

// Collects one attribute of the direct child elements in document order. An element without it
// adds an empty string, so gaps show up in the comparison.
QStringList childIds(const QDomElement &section, const QString &attribute)
{
    QStringList ids;
    for (QDomElement e = section.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        ids << e.attribute(attribute);
    return ids;
}

// Finds the first element of that name anywhere in the document, or a null element if there is
// none. The element shares its node with the document, so edits through it change the document.
QDomElement section(const QDomDocument &doc, const QString &name)
{
    return doc.elementsByTagName(name).item(0).toElement();
}

// A package as another producer writes it: TOC page first in the spine, guide at the end.
const char *kPackage =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\" unique-identifier=\"uid\">\n"
    "  <metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:opf=\"http://www.idpf.org/2007/opf\">\n"
    "    <dc:title>Night Train</dc:title>\n"
    "    <dc:creator>Ann Author</dc:creator>\n"
    "    <dc:source>old-1</dc:source>\n"
    "    <x-block><dc:source>old-2</dc:source><meta name=\"nested\" content=\"n\"/><dc:publisher>Deep</dc:publisher></x-block>\n"
    "    <meta name=\"book-type\" content=\"comic\"/>\n"
    "    <meta name=\"region-mag\" content=\"false\"/>\n"
    "    <meta name=\"cover\" content=\"cover-image\"/>\n"
    "  </metadata>\n"
    "  <manifest>\n"
    "    <item id=\"ncx\" href=\"toc.ncx\" media-type=\"application/x-dtbncx+xml\"/>\n"
    "    <item id=\"cover-image\" href=\"images/cover.jpg\" media-type=\"image/jpg\"/>\n"
    "    <item id=\"contents\" href=\"html/toc.html\" media-type=\"application/xhtml+xml\"/>\n"
    "    <item id=\"p1\" href=\"html/page-1.html\" media-type=\"application/xhtml+xml\"/>\n"
    "    <item id=\"p2\" href=\"html/page-2.html\" media-type=\"application/xhtml+xml\"/>\n"
    "    <item id=\"p3\" href=\"html/page-3.html\" media-type=\"application/xhtml+xml\"/>\n"
    "  </manifest>\n"
    "  <spine toc=\"ncx\">\n"
    "    <itemref idref=\"contents\" linear=\"yes\"/>\n"
    "    <itemref idref=\"p1\" linear=\"yes\" properties=\"page-spread-left\"/>\n"
    "    <itemref idref=\"p2\" linear=\"yes\" properties=\"page-spread-right layout-blank\"/>\n"
    "    <itemref idref=\"p3\" linear=\"yes\"/>\n"
    "  </spine>\n"
    "  <guide>\n"
    "    <reference type=\"toc\" title=\"Contents\" href=\"html/toc.html\"/>\n"
    "  </guide>\n"
    "</package>\n";


// A package with what lookups must get right: items without id or href, a comment, an href
// and an id held twice (the first one counts), the contents page in the guide.
const char *kUnevenPackage =
    "<package><metadata/><manifest>"
    "<item id=\"ncx\" href=\"toc.ncx\" media-type=\"application/x-dtbncx+xml\"/>"
    "<!-- kept -->"
    "<item href=\"no-id.png\"/>"
    "<item id=\"twin\" href=\"html/a.html\"/>"
    "<item id=\"twin\" href=\"html/b.html\"/>"
    "<item id=\"other\" href=\"html/a.html\"/>"
    "<item id=\"no-href\"/>"
    "<item id=\"contents\" href=\"html/toc.html\"/>"
    "<item id=\"item-9\" href=\"html/c.html\"/>"
    "</manifest><spine toc=\"ncx\">"
    "<itemref idref=\"contents\"/><itemref idref=\"twin\"/><itemref idref=\"item-9\"/>"
    "</spine><guide><reference type=\"toc\" href=\"html/toc.html\"/></guide></package>";

const QString kPageType = QStringLiteral("application/xhtml+xml");

// One edit of a step list: "verb argument..." as the book's save and page commands make them.
void applyStep(OPFDocument &doc, const QString &step)
{
    // value() gives an empty string for a word that is missing, so a short step does not read past
    // the end of the list.
    const QStringList w = step.split(' ');
    const QString verb = w.value(0);
    QDomElement manifest = section(doc, "manifest");
    if (verb == "page") {
        doc.addPage(w.value(1), 0);
    } else if (verb == "item") {
        // The last argument tells the two verbs apart: "item" refuses an id that is taken,
        // "repoint" moves the item with that id to the new href.
        doc.addManifestItem(w.value(1), w.value(2), "text/css", false);
    } else if (verb == "repoint") {
        doc.addManifestItem(w.value(1), w.value(2), "text/css", true);
    } else if (verb == "drop") {
        doc.removeFromSpine(w.value(1));
    } else if (verb == "drop-id") {
        doc.removeManifestItem(w.value(1));
    } else if (verb == "save") {
        // As the book saves: spine cleared, contents page first, then the pages in book order.
        doc.clearSpine();
        // Contents page and pages are added again to the spine just cleared. With "save
        // html/p0.html html/p1.html" the words after the verb are the pages, in spine order.
        doc.addTocToSpine();
        for (const QString &href : w.mid(1))
            doc.addPage(href, 4);
    } else if (verb == "toc") {
        doc.setTocReference(w.value(1));
    } else if (verb == "no-toc") {
        doc.removeTocReference();
    } else if (verb == "cover") {
        doc.setCoverImage(CoverImage(w.value(1), w.value(2)));
    } else if (verb == "ncx") {
        doc.addNcxItem(w.value(1));
    } else if (verb == "dom-append") {
        // Plain DOM edits at the manifest's end are noticed too.
        QDomElement item = doc.createElement("item");
        item.setAttribute("id", w.value(1));
        item.setAttribute("href", w.value(2));
        manifest.appendChild(item);
    } else if (verb == "dom-remove-last") {
        // This takes the last node of whatever kind, past the document's own methods, so a lookup
        // table kept beside the tree would have to notice it.
        manifest.removeChild(manifest.lastChild());
    } else {
        // QFAIL only leaves this function. The caller finds out through currentTestFailed().
        QFAIL(qPrintable("unknown step " + step));
    }
}

// Every lookup the document offers gives what a walk of the manifest gives.
void lookupsMatchTheTree(OPFDocument &doc, const QStringList &steps)
{
    // Compares the document's answers with plain walks of the tree. It may add an item as a probe
    // but removes it again, so it can run between steps without changing what they see.
    const QDomElement manifest = section(doc, "manifest");
    QStringList ids, hrefs;
    // The walk takes nodes and not just elements. A comment turns into a null element, whose empty
    // id and href then become lookup values as well.
    for (QDomNode n = manifest.firstChild(); !n.isNull(); n = n.nextSibling()) {
        ids << n.toElement().attribute("id");
        hrefs << n.toElement().attribute("href");
    }
    // Values of removed and renamed items too.
    for (const QString &step : steps) {
        // The words after the verb go into both lists, ids among hrefs and the other way round.
        // Those that match nothing check that a miss stays a miss.
        const QStringList w = step.split(' ');
        ids << w.mid(1);
        hrefs << w.mid(1);
    }
    for (const QString &id : qAsConst(ids)) {
        // For an id held twice the walk gives the first item, and == on DOM nodes asks for the
        // same node, not for equal content. Returning the second "twin" would therefore fail.
        const QDomElement walked = QDomUtils::getChildElementByAttribute(manifest, "id", id);
        QVERIFY2(doc.manifestItem(id) == walked, qPrintable("id " + id));
    }
    const int children = manifest.childNodes().count();
    for (const QString &href : qAsConst(hrefs)) {
        const QDomElement walked = QDomUtils::getChildElementByAttribute(manifest, "href", href);
        // An href that no item holds would be added by the call below and change the tree, and an
        // empty one gives no item, so both are left out.
        if (walked.isNull() || href.isEmpty())
            continue;
        // A known href gives the id of its first item and adds nothing.
        QCOMPARE(doc.addManifestItem(href, "unused", kPageType, false), walked.attribute("id"));
        QCOMPARE(manifest.childNodes().count(), children);
    }
    // The next generated id: the child count, moved on past ids in use.
    int n = children;
    // In the uneven package the manifest has 9 child nodes, the comment included. The count gives
    // item-9, which is in use, so the expected id is item-10.
    while (!QDomUtils::getChildElementByAttribute(manifest, "id", QString("item-%1").arg(n)).isNull())
        ++n;
    const QString probe = doc.addManifestItem("probe/next.html", QString(), kPageType, false);
    QCOMPARE(probe, QString("item-%1").arg(n));
    // Removing the probe must restore the count, and the href must no longer be found, or the next
    // round would start from another tree.
    doc.removeManifestItem(probe);
    QCOMPARE(manifest.childNodes().count(), children);
    QVERIFY(QDomUtils::getChildElementByAttribute(manifest, "href", "probe/next.html").isNull());
}

} // namespace

class TestOPFDocument : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function. The new capture keeps a message of an earlier test from
    // satisfying a check in a later one.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(m_capture);
        // Several checks look for Debug messages, which a higher level would hold back.
        Logger::setRootLevel(Level::Debug);
    }
    // Runs after a failed test too, so captures do not pile up in the logger.
    void cleanup() { Logger::removeAppender(m_capture); }

    void createdPackage();
    void savedLayout();
    void roundTrip();
    void saveIsDeterministic();
    void parseErrors_data();
    void parseErrors();
    void initOrLoadRunsOnce();
    void loadFromADeviceTakesAllItHoldsWithinTheBound_data();
    void loadFromADeviceTakesAllItHoldsWithinTheBound();
    void loadRemovesTocFromSpine();
    void packageWithoutSpine();
    void failedSaveKeepsFile();
    void saveWritesOnlyAPackageTheFileDoesNotHold_data();
    void saveWritesOnlyAPackageTheFileDoesNotHold();
    void packageChangedOnDiskIsAskedAboutWhenNothingElseChanged_data();
    void packageChangedOnDiskIsAskedAboutWhenNothingElseChanged();

    void flagsToProperties_data();
    void flagsToProperties();
    void propertiesToFlags_data();
    void propertiesToFlags();
    void flagsRoundTrip();

    void manifestIds();
    void generatedIdSkipsTakenIds();
    void pageAddedBesideItemWithoutId();
    void addManifestItemRules();
    void spineItems();
    void removeFromSpine();
    void removeFromSpineManyAsOneByOne_data();
    void removeFromSpineManyAsOneByOne();
    void clearSpineKeepsTocItem();
    void lookupsFollowEveryEdit_data();
    void lookupsFollowEveryEdit();

    void metadataValues();
    void setMetaValue();
    void stampSource();
    void coverImage();
    void bookType_data();
    void bookType();
    void ncxRegistration();

    void tocReference();
    void tocReferenceReplace();
    void tocReferenceRemove();
    void tocReferenceKeepsFilesOutsideBook();
    void addTocToSpineUsesFoundId();
    void isTocItem();

private:
    QString path(const QString &name = "content.opf") const { return m_dir.filePath(name); }
    // Gives the document back even if the load failed, with a warning in the output, so the test's
    // own checks decide. A file of the same name from an earlier test is written over.
    std::unique_ptr<OPFDocument> loaded(const QByteArray &bytes, const QString &name = "content.opf")
    {
        writeFile(path(name), bytes);
        auto doc = std::make_unique<OPFDocument>(path(name));
        if (!doc->initOrLoad())
            qWarning() << doc->errorString();
        return doc;
    }
    std::unique_ptr<OPFDocument> created()
    {
        // The counter gives a name not used before in the shared folder. As no such file exists,
        // initOrLoad() starts an empty package instead of reading one.
        auto doc = std::make_unique<OPFDocument>(path("new-" + QString::number(m_count++) + ".opf"));
        doc->initOrLoad();
        return doc;
    }

    // One folder for the whole run, since the test functions share this object: files left by one
    // test are still there for the next.
    QTemporaryDir m_dir;
    int m_count = 0;
    std::shared_ptr<CaptureAppender> m_capture;
};

void TestOPFDocument::createdPackage()
{
    // The constructor only logs; the tree comes from initOrLoad(). Neither writes the file, which
    // is checked after both.
    OPFDocument doc(path("none.opf"));
    QVERIFY(m_capture->contains(kLogger, Level::Info, "Creating OPF document"));
    QVERIFY(m_capture->contains(kLogger, Level::Debug, path("none.opf")));
    QVERIFY(doc.initOrLoad());
    QVERIFY(m_capture->contains(kLogger, Level::Info, "Initializing OPF file"));
    QVERIFY(!QFile::exists(path("none.opf")));

    const QDomElement package = doc.documentElement();
    QCOMPARE(package.tagName(), QString("package"));
    // A single child means that a package made in memory carries no XML declaration.
    QCOMPARE(doc.childNodes().count(), 1);
    QCOMPARE(package.attribute("version"), QString("2.0"));
    QCOMPARE(package.attribute("xmlns"), QString("http://www.idpf.org/2007/opf"));
    const QString uid = package.attribute("unique-identifier");
    // The id is a UUID in braces with lowercase hex digits in groups of 8, 4, 4, 4 and 12.
    QVERIFY2(QRegularExpression("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$").match(uid).hasMatch(),
             qPrintable(uid));

    QStringList children;
    for (QDomElement e = package.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        children << e.tagName();
        QVERIFY(!e.hasChildNodes());
    }
    QCOMPARE(children, QStringList({"metadata", "manifest", "spine"}));
    const QDomElement metadata = package.firstChildElement();
    QCOMPARE(metadata.attribute("xmlns:dc"), QString("http://purl.org/dc/elements/1.1/"));
    QCOMPARE(metadata.attribute("xmlns:opf"), QString("http://www.idpf.org/2007/opf"));
    QCOMPARE(metadata.attributes().count(), 2);
    QVERIFY(package.firstChildElement("manifest").attributes().isEmpty());
    QVERIFY(package.firstChildElement("spine").attributes().isEmpty());
    QVERIFY(doc.tocHref().isEmpty());
    QCOMPARE(doc.spineItemCount(), 0);

    // A second document must get another id; a fixed one would make different books look the same
    // to a reader.
    OPFDocument other(path("none2.opf"));
    QVERIFY(other.initOrLoad());
    QVERIFY(other.documentElement().attribute("unique-identifier") != uid);
}

void TestOPFDocument::savedLayout()
{
    auto doc = created();
    doc->addPage("html/a.html", 0);
    QVERIFY(doc->save());
    QVERIFY(m_capture->contains(kLogger, Level::Info, "Saving OPF"));
    const QByteArray bytes = bytesOf(doc->opfPath());
    // A created package has no declaration, so the file begins with the package element itself.
    QVERIFY2(bytes.startsWith("<package "), bytes.constData());
    QVERIFY(!bytes.contains('\r'));
    QVERIFY(bytes.contains("\n    <metadata "));
    // Children are indented by four blanks a level. The page is the first manifest item and gets
    // item-0, from a child count of 0.
    QVERIFY(bytes.contains("\n    <manifest>\n        <item id=\"item-0\" href=\"html/a.html\" media-type=\"application/xhtml+xml\"/>\n    </manifest>\n"));
    // Flags of 0 write no properties attribute, so the itemref ends right after linear.
    QVERIFY(bytes.contains("\n        <itemref idref=\"item-0\" linear=\"yes\"/>\n"));
    QVERIFY(bytes.endsWith("</package>\n"));
}

// Fills a package with each kind of entry, saves it, reads it into a second document and compares
// first the values and then the whole trees.
void TestOPFDocument::roundTrip()
{
    auto doc = created();
    // The title holds text outside ASCII and characters that XML must escape, so a fault in
    // encoding or escaping changes it on the way.
    doc->setMetaValue("dc:title", QString::fromUtf8("Kaze \xe3\x81\xae & <Story>"), {});
    doc->setMetaValue("dc:creator", "Ann Author", {});
    doc->setMetaValue("dc:language", "ja", {});
    doc->setMetaValue("dc:publisher", "Orvane", {});
    doc->setBookType("comic");
    doc->setMetaValue("meta", "", {{"name", "primary-writing-mode"}, {"content", "horizontal-rl"}});
    doc->stampSource("PX2-1.0");
    // The cover is given by its absolute path; the value read back below is relative to the book's
    // folder.
    doc->setCoverImage(CoverImage("cover-image", m_dir.filePath("cover-image.png")));
    doc->addNcxItem("toc.ncx"); // saves
    // Covers no flags, the four pairings, the blank flag alone and one pairing with it: 4 | 16 is
    // 20 and must come back as 20.
    const int flags[] = {0, 4, 8, 1, 2, 16, 4 | 16, 0};
    for (int i = 0; i < 8; ++i)
        doc->addPage(QString("html/page-%1.html").arg(i), flags[i]);
    doc->setTocReference("html/toc.html");
    doc->addTocToSpine();
    QVERIFY(doc->save());

    OPFDocument back(doc->opfPath());
    QVERIFY(back.initOrLoad());
    QVERIFY(back.errorString().isEmpty());

    QCOMPARE(back.metaValue("dc:title", false), QString::fromUtf8("Kaze \xe3\x81\xae & <Story>"));
    QCOMPARE(back.metaValue("dc:creator", false), QString("Ann Author"));
    QCOMPARE(back.metaValue("dc:language", false), QString("ja"));
    QCOMPARE(back.metaValue("dc:publisher", false), QString("Orvane"));
    QCOMPARE(back.metaValue("dc:source", false), QString("PX2-1.0"));
    QCOMPARE(back.metaValue("primary-writing-mode", true), QString("horizontal-rl"));
    QCOMPARE(back.metaValue("fixed-layout", true), QString("true"));
    QCOMPARE(back.bookType(), 0);
    // The folder part is gone, because the manifest stores the href as seen from the package.
    QCOMPARE(back.coverImage(), CoverImage("cover-image", "cover-image.png"));
    QCOMPARE(back.manifestItem("cover-image").attribute("media-type"), QString("image/png"));
    QCOMPARE(back.ncxHref(), QString("toc.ncx"));
    QCOMPARE(back.tocHref(), QString("html/toc.html"));

    // The load takes the contents page out of the spine: indexes are page indexes.
    QCOMPARE(back.spineItemCount(), 8);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(back.spineItemHref(i), QString("html/page-%1.html").arg(i));
        QCOMPARE(OPFDocument::propertiesToFlags(back.spineItemProperties(i)), flags[i]);
    }
    // Page 2 was added with flag 8 and page 5 with 16. The blank before "layout-blank" stands
    // where a pairing word would and is kept by the round trip.
    QCOMPARE(back.spineItemProperties(2), QString("page-spread-right"));
    QCOMPARE(back.spineItemProperties(5), QString(" layout-blank"));

    // Put the contents page back as the save does, and the trees are equal.
    back.addTocToSpine();
    QCOMPARE(canonical(back), canonical(*doc));
}

// Saves twice from one document and once from a fresh load. Attribute order is where such output
// could vary, so the bytes are compared and not the trees.
void TestOPFDocument::saveIsDeterministic()
{
    auto doc = loaded(kPackage);
    // Flags 5 combine 4 and 1, of which only page-spread-left is written.
    doc->addPage("html/extra.html", 5);
    doc->setMetaValue("meta", "", {{"name", "lx-border-color"}, {"content", "#ff0000"}});
    doc->addTocToSpine();
    QVERIFY(doc->save());
    const QByteArray first = bytesOf(doc->opfPath());
    QVERIFY(doc->save());
    QCOMPARE(bytesOf(doc->opfPath()), first);

    // A fresh load and save of that file writes the same bytes again.
    OPFDocument again(doc->opfPath());
    QVERIFY(again.initOrLoad());
    // Without this the reloaded document would lack the contents itemref and write other bytes.
    again.addTocToSpine();
    QVERIFY(again.save());
    QCOMPARE(bytesOf(doc->opfPath()), first);
    // Pins the written order of attributes, name before content, for an entry added here; the next
    // check does it for a reference that came from the file.
    QVERIFY(first.contains("<meta name=\"lx-border-color\" content=\"#ff0000\"/>"));
    QVERIFY(first.contains("<reference type=\"toc\" title=\"Contents\" href=\"html/toc.html\"/>"));
}

void TestOPFDocument::parseErrors_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::newRow("not xml") << QByteArray("just some text") << 1 << 1;
    QTest::newRow("empty file") << QByteArray() << 1 << 1;
    // The wrong end tag is on the third line. Two blanks and the 11 characters of "</manifest>"
    // put the reported position at column 13, on its last character.
    QTest::newRow("bad end tag on line 3") << QByteArray("<package>\n  <metadata>\n  </manifest>\n</package>\n") << 3 << 13;
}

void TestOPFDocument::parseErrors()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(int, column);
    writeFile(path("broken.opf"), bytes);

    // The expected message and position are the XML reader's own.
    QDomDocument probe;
    QString message;
    int l = 0, c = 0;
    // The same bytes go through a plain QDomDocument first, so the message is not spelled out
    // here. Line and column are pinned by the table as well.
    QVERIFY(!probe.setContent(bytes, false, &message, &l, &c));
    QVERIFY(!message.isEmpty());
    QCOMPARE(l, line);
    QCOMPARE(c, column);

    OPFDocument doc(path("broken.opf"));
    QVERIFY(!doc.initOrLoad());
    const QString expected = QString("OPF parse error: %1 on line %2 at column %3").arg(message).arg(l).arg(c);
    QCOMPARE(doc.errorString(), expected);
    QVERIFY(m_capture->contains(kLogger, Level::Error, expected));

    // Sections stay null: reads are empty and changes have no effect.
    QCOMPARE(doc.spineItemCount(), 0);
    // After a failed parse there is no manifest, spine or metadata to edit. The calls must neither
    // crash nor build a partial package, and the broken file keeps its bytes.
    doc.addPage("html/a.html", 0);
    doc.setMetaValue("dc:title", "x", {});
    QCOMPARE(doc.spineItemCount(), 0);
    QVERIFY(doc.metaValue("dc:title", false).isEmpty());
    QCOMPARE(bytesOf(path("broken.opf")), bytes);
}

void TestOPFDocument::initOrLoadRunsOnce()
{
    writeFile(path(), kPackage);
    OPFDocument doc(path());
    QVERIFY(doc.initOrLoad());
    // The file is spoiled after a good load. The second call still succeeds and the title stays,
    // because the file is not read again.
    writeFile(path(), "garbage");
    QVERIFY(doc.initOrLoad());
    QVERIFY(m_capture->contains(kLogger, Level::Warn, "Already Initialized OPF file."));
    QCOMPARE(doc.metaValue("dc:title", false), QString("Night Train"));

    OPFDocument broken(path());
    QVERIFY(!broken.initOrLoad());
    // The other way round: a failure is kept too, even though the file now holds a good package.
    // Reading it needs a new document.
    writeFile(path(), kPackage);
    QVERIFY(!broken.initOrLoad());
}

void TestOPFDocument::loadFromADeviceTakesAllItHoldsWithinTheBound_data()
{
    QTest::addColumn<bool>("file");
    QTest::addColumn<int>("padding");
    QTest::addColumn<bool>("loads");
    // The padding that brings the package to exactly the largest size allowed; one blank more is
    // past the bound.
    const int bound = int(QDomUtils::kLargestDocument) - int(qstrlen(kPackage));
    QTest::newRow("a file") << true << 0 << true;
    QTest::newRow("a file at the bound") << true << bound << true;
    QTest::newRow("a file one past") << true << bound + 1 << false;
    QTest::newRow("a stream at the bound") << false << bound << true;
    QTest::newRow("a stream one past") << false << bound + 1 << false;
}

void TestOPFDocument::loadFromADeviceTakesAllItHoldsWithinTheBound()
{
    QFETCH(bool, file);
    QFETCH(int, padding);
    QFETCH(bool, loads);
    // Blanks after the package element: the same package, padded to the size under test.
    const QByteArray bytes = QByteArray(kPackage) + QByteArray(padding, ' ');
    OPFDocument doc(path("device.opf"));
    bool ok = false;
    if (file) {
        writeFile(path("device.xml"), bytes);
        QFile device(path("device.xml"));
        ok = doc.load(&device);
    } else {
        // A process is a sequential device, whose full size is not known before it is read. The
        // bound must therefore hold by what is read and not by the size reported.
        QProcess stream;
        stream.start(QStringLiteral("cat"), {QStringLiteral("-")});
        QVERIFY(stream.waitForStarted());
        stream.write(bytes);
        // Closing the input lets cat see end of file and end. Without it waitForFinished() would
        // run into its time limit.
        stream.closeWriteChannel();
        // By now the output is complete and waits in the process's buffer, so the load finds all
        // of it.
        QVERIFY(stream.waitForFinished());
        QVERIFY(stream.isSequential());
        ok = doc.load(&stream);
    }
    QCOMPARE(ok, loads);
    if (loads)
        QVERIFY(!doc.spineEntries().isEmpty());
    else
        QVERIFY2(doc.errorString().contains(QStringLiteral("larger than")), qPrintable(doc.errorString()));
}

// The contents page leaves the spine at load but keeps its manifest item and guide reference, so
// spine index 0 is the first real page.
void TestOPFDocument::loadRemovesTocFromSpine()
{
    auto doc = loaded(kPackage);
    QCOMPARE(childIds(section(*doc, "spine"), "idref"), QStringList({"p1", "p2", "p3"}));
    QVERIFY(!doc->manifestItem("contents").isNull());
    QCOMPARE(doc->tocHref(), QString("html/toc.html"));
    QCOMPARE(doc->spineItemHref(0), QString("html/page-1.html"));

    // Saving without addTocToSpine() writes the spine as it stands in memory, so the itemref of
    // the contents page is missing from the file too.
    QVERIFY(doc->save());
    QDomDocument written;
    QVERIFY(written.setContent(bytesOf(path())));
    QCOMPARE(childIds(section(written, "spine"), "idref"), QStringList({"p1", "p2", "p3"}));
    // The declaration of the loaded file is kept.
    QVERIFY(bytesOf(path()).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<package "));
}

// A package without a spine loads without error, and the spine lookups answer with 0 or empty
// strings.
void TestOPFDocument::packageWithoutSpine()
{
    auto doc = loaded("<package version=\"2.0\"><metadata/><manifest><item id=\"a\" href=\"a.html\"/></manifest></package>");
    QVERIFY(doc->errorString().isEmpty());
    QCOMPARE(doc->spineItemCount(), 0);
    QVERIFY(doc->spineItemHref(0).isEmpty());
    QVERIFY(doc->spineItemProperties(0).isEmpty());
    QVERIFY(doc->ncxHref().isEmpty());
}

void TestOPFDocument::failedSaveKeepsFile()
{
    // A folder that cannot exist: its parent is a regular file (root ignores permissions).
    writeFile(path("plain-file"), "x");
    OPFDocument nowhere(path("plain-file/book/content.opf"));
    // Loading succeeds because a missing file means a new package in memory; the impossible folder
    // matters only when saving.
    QVERIFY(nowhere.initOrLoad());
    const QString before = canonical(nowhere);
    QVERIFY(!nowhere.save());
    QVERIFY(m_capture->contains(kLogger, Level::Error, "Failed to open OPF for saving"));
    // The tree must survive the failed save unchanged, so that the user can still save it
    // elsewhere.
    QCOMPARE(canonical(nowhere), before);

    // The package is written beside and put in place: a failed save leaves the old file whole
    // and no partial file behind.
    auto doc = loaded(kPackage, "kept.opf");
    QVERIFY(QFile::remove(path("kept.opf")));
    // A file cannot be put in place over a folder, so the save fails at its last step, when the
    // new package may already be written beside the target.
    QVERIFY(QDir(m_dir.path()).mkdir("kept.opf")); // the target is now a folder
    QVERIFY(!doc->save());
    QVERIFY(QFileInfo(path("kept.opf")).isDir());
    // Only files are listed, so the folder itself does not count, while a leftover whose name
    // starts with kept.opf would.
    const QStringList left = QDir(m_dir.path()).entryList(QStringList() << "kept.opf*", QDir::Files);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(',')));
}

void TestOPFDocument::saveWritesOnlyAPackageTheFileDoesNotHold_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("reopened");
    QTest::addColumn<bool>("written");
    // Each change runs on the document that made the save and on one opened afterwards, since both
    // must know what the file holds.
    for (const bool reopened : {false, true}) {
        const QString after = reopened ? QStringLiteral(", reopened") : QStringLiteral(", same document");
        QTest::newRow(qPrintable("nothing changed" + after)) << "nothing" << reopened << false;
        QTest::newRow(qPrintable("title changed" + after)) << "title" << reopened << true;
        QTest::newRow(qPrintable("page added" + after)) << "add page" << reopened << true;
        QTest::newRow(qPrintable("page removed" + after)) << "remove page" << reopened << true;
        QTest::newRow(qPrintable("page renamed" + after)) << "rename page" << reopened << true;
        QTest::newRow(qPrintable("file deleted" + after)) << "delete file" << reopened << true;
        QTest::newRow(qPrintable("file of the same size changed by another program" + after))
            << "other program" << reopened << true;
        QTest::newRow(qPrintable("file replaced by a link to the same bytes" + after)) << "link" << reopened << true;
    }
}

void TestOPFDocument::saveWritesOnlyAPackageTheFileDoesNotHold()
{
    QFETCH(QString, change);
    QFETCH(bool, reopened);
    QFETCH(bool, written);
    QTemporaryDir dir;
    // Stands in for the member of the same name, so that each row works in a folder of its own.
    const auto path = [&dir](const QString &name = "content.opf") { return dir.filePath(name); };
    QVERIFY(writeFile(path(), kPackage));
    auto doc = std::make_unique<OPFDocument>(path());
    QVERIFY(doc->initOrLoad());
    // The first save brings the given package into the writer's own layout. Without it even an
    // unchanged document would differ from the file in its bytes.
    doc->addTocToSpine();
    QVERIFY(doc->save());
    if (reopened) {
        doc = std::make_unique<OPFDocument>(path());
        QVERIFY(doc->initOrLoad());
        doc->addTocToSpine();
    }
    const QByteArray saved = bytesOf(path());
    const QByteArray before = fileIdentity(path());

    if (change == QLatin1String("title")) {
        doc->setMetaValue("dc:title", "Day Train", {});
    } else if (change == QLatin1String("add page")) {
        doc->addPage("html/page-4.html", 0);
    } else if (change == QLatin1String("remove page")) {
        doc->removeFromSpine("html/page-2.html");
    } else if (change == QLatin1String("rename page")) {
        // With the contents page back at index 0, index 2 is html/page-2.html.
        doc->replaceSpineItem(2, "html/page-two.html");
    } else if (change == QLatin1String("delete file")) {
        QVERIFY(QFile::remove(path()));
    } else if (change == QLatin1String("other program")) {
        // Same size, time set back: only the change time and the bytes tell.
        QByteArray theirs = saved;
        // "Night" and "Light" both have five letters, so the size stays the same and only the
        // title differs.
        theirs.replace("Night Train", "Light Train");
        const QDateTime modified = QFileInfo(path()).lastModified();
        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QCOMPARE(file.write(theirs), qint64(theirs.size()));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
        file.close();
    } else if (change == QLatin1String("link")) {
        // The package moves aside and a relative link takes its name, so reading through the name
        // gives the same bytes as before.
        QVERIFY(QFile::rename(path(), path("held.opf")));
        QVERIFY(QFile::link("held.opf", path()));
    }
    QVERIFY(doc->save());

    // What the document would write now, worked out apart from the save, with the same indent of
    // four.
    const QByteArray expected = QDomUtils::toByteArray(*doc, 4);
    if (change == QLatin1String("link")) {
        // The link put where the package was read is replaced; the file it led to is left.
        QVERIFY(!QFileInfo(path()).isSymLink());
        QCOMPARE(bytesOf(path()), expected);
        QCOMPARE(bytesOf(path("held.opf")), saved);
        return;
    }
    QCOMPARE(bytesOf(path()), expected);
    // The new bytes equal the old ones if nothing changed, and also if the file was deleted or
    // edited by others, because the document in memory is still the same. The save has to write in
    // those two cases for the file's sake.
    QCOMPARE(expected == saved, !written || change == QLatin1String("delete file") || change == QLatin1String("other program"));
    // Bytes alone cannot tell a rewrite with the same content from no write at all; the file's
    // identity can.
    if (written)
        QVERIFY(fileIdentity(path()) != before);
    else
        QCOMPARE(fileIdentity(path()), before);
}

void TestOPFDocument::packageChangedOnDiskIsAskedAboutWhenNothingElseChanged_data()
{
    QTest::addColumn<bool>("writeOver");
    QTest::newRow("written over") << true;
    QTest::newRow("cancelled") << false;
}

void TestOPFDocument::packageChangedOnDiskIsAskedAboutWhenNothingElseChanged()
{
    QFETCH(bool, writeOver);
    QTemporaryDir dir;
    const auto path = [&dir] { return dir.filePath("content.opf"); };
    QVERIFY(writeFile(path(), kPackage));
    OPFDocument doc(path());
    QVERIFY(doc.initOrLoad());
    doc.addTocToSpine();
    QVERIFY(doc.save());
    const QByteArray ours = bytesOf(path());
    QByteArray theirs = ours;
    // The document itself is left unedited from here on, so the difference on disk is the only
    // reason to ask.
    theirs.replace("Night Train", "Night Train, as another editor saved it");
    QVERIFY(writeFile(path(), theirs));

    QStringList asked;
    // The asker records the package path and the list of changed files, and answers as the row
    // says. It refers to locals of this test, so it must be taken out again before the test ends.
    OPFDocument::setOverwriteAsker([&](const QString &opfPath, const QStringList &changed, OPFDocument::ReadBy) {
        asked.append(opfPath);
        asked.append(changed);
        return writeOver;
    });
    const bool saved = doc.save();
    // Taken between the two saves. The second must not touch the file, either because it was just
    // written or because the answer is no again.
    const QByteArray identity = fileIdentity(path());
    // Asked again at the next save when cancelled; written over once when not.
    const bool savedAgain = doc.save();
    // Comes before the checks, since a failed check returns at once and would leave the asker with
    // references to dead locals.
    OPFDocument::setOverwriteAsker(nullptr);

    QCOMPARE(saved, writeOver);
    QCOMPARE(savedAgain, writeOver);
    QCOMPARE(bytesOf(path()), writeOver ? ours : theirs);
    QCOMPARE(fileIdentity(path()), identity);
    // One question adds two entries, the package path and a list of changed files that holds just
    // that path again. A cancelled save asks twice and so gives four entries.
    const QStringList once = {path(), path()};
    QCOMPARE(asked, writeOver ? once : once + once);
}

void TestOPFDocument::flagsToProperties_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("properties");
    QTest::newRow("0") << 0 << "";
    QTest::newRow("1") << 1 << "facing-page-left";
    QTest::newRow("2") << 2 << "facing-page-right";
    QTest::newRow("4") << 4 << "page-spread-left";
    QTest::newRow("8") << 8 << "page-spread-right";
    // The blank flag alone keeps its separating blank in front, although no pairing word comes
    // before it.
    QTest::newRow("16") << 16 << " layout-blank";
    // 12 is 4 + 8, both page-spread sides: the left one wins.
    QTest::newRow("12") << 12 << "page-spread-left";
    QTest::newRow("3") << 3 << "facing-page-left";
    // 5 is 4 + 1: a page-spread word goes before a facing-page word.
    QTest::newRow("5") << 5 << "page-spread-left";
    QTest::newRow("18") << 18 << "facing-page-right layout-blank";
    QTest::newRow("24") << 24 << "page-spread-right layout-blank";
    // 32 is no known flag and is dropped; in 33 the remaining 1 still gives its word.
    QTest::newRow("32") << 32 << "";
    QTest::newRow("33") << 33 << "facing-page-left";
}

void TestOPFDocument::flagsToProperties()
{
    QFETCH(int, flags);
    QFETCH(QString, properties);
    QCOMPARE(OPFDocument::flagsToProperties(flags), properties);
}

void TestOPFDocument::propertiesToFlags_data()
{
    QTest::addColumn<QString>("properties");
    QTest::addColumn<int>("flags");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("blank layout-blank") << " layout-blank" << 16;
    // Two blanks between the words make an empty part when split, which must not disturb the
    // result: 8 + 16 is 24.
    QTest::newRow("two blanks") << "page-spread-right  layout-blank" << 24;
    // Words count only in their exact case and without a prefix, so this row and the next give 0.
    QTest::newRow("other case") << "Page-Spread-Left LAYOUT-BLANK" << 0;
    QTest::newRow("prefixed") << "rendition:page-spread-left" << 0;
    QTest::newRow("both facing") << "facing-page-left facing-page-right" << 3;
    QTest::newRow("foreign words") << "rendition:spread-none page-spread-left x" << 4;
    // Reading adds up what it finds, unlike writing, which picks one pairing: 1 + 2 + 4 + 8 + 16
    // is 31.
    QTest::newRow("each word") << "facing-page-left facing-page-right page-spread-left page-spread-right layout-blank" << 31;
}

void TestOPFDocument::propertiesToFlags()
{
    QFETCH(QString, properties);
    QFETCH(int, flags);
    QCOMPARE(OPFDocument::propertiesToFlags(properties), flags);
}

void TestOPFDocument::flagsRoundTrip()
{
    // Only single pairings can come back unchanged. 12, for example, is written as
    // page-spread-left and would be read as 4.
    for (int pairing : {0, 1, 2, 4, 8})
        for (int blank : {0, 16})
            QCOMPARE(OPFDocument::propertiesToFlags(OPFDocument::flagsToProperties(pairing | blank)), pairing | blank);
}

void TestOPFDocument::manifestIds()
{
    auto doc = created();
    for (int i = 0; i < 3; ++i)
        doc->addPage(QString("html/%1.html").arg(i), 0);
    // A generated id takes its number from the child count before the item is added: 0, 1, 2.
    QCOMPARE(childIds(section(*doc, "manifest"), "id"), QStringList({"item-0", "item-1", "item-2"}));

    auto book = created();
    book->addNcxItem("toc.ncx");
    book->setCoverImage(CoverImage("cover-image", "cover-image.jpg"));
    book->addPage("html/a.html", 0);
    // The outline and the cover are children too, so the first page starts at item-2.
    QCOMPARE(childIds(section(*book, "manifest"), "id"), QStringList({"ncx", "cover-image", "item-2"}));

    // The same href twice: one item, two itemrefs naming it.
    auto twice = created();
    twice->addPage("html/a.html", 0);
    twice->addPage("html/a.html", 4);
    QCOMPARE(childIds(section(*twice, "manifest"), "id"), QStringList({"item-0"}));
    QCOMPARE(childIds(section(*twice, "spine"), "idref"), QStringList({"item-0", "item-0"}));
}

void TestOPFDocument::generatedIdSkipsTakenIds()
{
    // An imported item already carries "item-1"; counting children would hand it out again.
    auto doc = loaded("<package><metadata/><manifest><item id=\"img\" href=\"i.png\"/><item id=\"item-2\" href=\"s.css\"/>"
                      "</manifest><spine/></package>");
    // There are two children, so the count gives item-2, which is taken, and the page gets item-3.
    // For the next page the count is three, item-3 is taken, and it becomes item-4.
    doc->addPage("html/a.html", 0);
    doc->addPage("html/b.html", 0);
    QCOMPARE(childIds(section(*doc, "manifest"), "id"), QStringList({"img", "item-2", "item-3", "item-4"}));

    // After removals the count falls back onto ids still in use.
    auto book = created();
    for (int i = 0; i < 3; ++i)
        book->addPage(QString("html/%1.html").arg(i), 0);
    // This leaves item-1 and item-2. The count of 2 points at item-2, which is in use, so the new
    // page moves on to item-3.
    book->removeFromSpine("html/0.html");
    book->addPage("html/3.html", 0);
    const QStringList ids = childIds(section(*book, "manifest"), "id");
    QCOMPARE(ids.size(), 3);
    QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), 3);
    QCOMPARE(childIds(section(*book, "spine"), "idref"), ids);
}

void TestOPFDocument::pageAddedBesideItemWithoutId()
{
    auto doc = loaded("<package><metadata/><manifest><item href=\"odd.png\"/></manifest><spine/></package>");
    doc->addPage("html/a.html", 0);
    QCOMPARE(doc->spineItemCount(), 1);
    QCOMPARE(doc->spineItemHref(0), QString("html/a.html"));
    // An empty id matches the item without one. A page whose generated id came back empty would be
    // mixed up with it, which the href check above rules out.
    QCOMPARE(doc->manifestItem("").attribute("href"), QString("odd.png"));
}

void TestOPFDocument::addManifestItemRules()
{
    auto doc = created();
    // No item can be made without an href, and a null string tells the caller so.
    QVERIFY(doc->addManifestItem("", "x", "text/css", false).isNull());
    QCOMPARE(doc->addManifestItem("a.css", "style", "text/css", false), QString("style"));
    // An existing href wins over the id asked for.
    QCOMPARE(doc->addManifestItem("a.css", "other", "text/plain", true), QString("style"));
    // The whole request is ignored for a known href: the id and the media type both stay as first
    // given.
    QCOMPARE(doc->manifestItem("style").attribute("media-type"), QString("text/css"));
    // Id clash without replace: nothing added, logged.
    QVERIFY(doc->addManifestItem("b.css", "style", "text/css", false).isNull());
    QVERIFY(m_capture->contains(kLogger, Level::Error, "ID clash while adding manifest item: style"));
    QCOMPARE(childIds(section(*doc, "manifest"), "href"), QStringList({"a.css"}));
    // With replace the item is re-pointed.
    QCOMPARE(doc->addManifestItem("b.css", "style", "text/x", true), QString("style"));
    QCOMPARE(childIds(section(*doc, "manifest"), "href"), QStringList({"b.css"}));
    QCOMPARE(doc->manifestItem("style").attribute("media-type"), QString("text/x"));

    // Removing an id that is not there only logs a warning, so callers need not check first.
    doc->removeManifestItem("missing");
    QVERIFY(m_capture->contains(kLogger, Level::Warn, "No manifest item found with id missing"));
    doc->removeManifestItem("style");
    QVERIFY(doc->manifestItem("style").isNull());
}

void TestOPFDocument::spineItems()
{
    auto doc = created();
    doc->addSpineItem("", 4);
    QCOMPARE(doc->spineItemCount(), 0);
    // An empty href must not leave an itemref that names nothing.
    doc->addPage("", 4);
    QCOMPARE(doc->spineItemCount(), 0);
    // 32 turns into empty properties, and the attribute is then left out instead of written empty.
    doc->addSpineItem("a", 32);
    doc->addSpineItem("b", 8 | 16);
    QVERIFY(!section(*doc, "spine").firstChildElement().hasAttribute("properties"));
    QCOMPARE(section(*doc, "spine").firstChildElement().attribute("linear"), QString("yes"));
    QCOMPARE(doc->spineItemProperties(1), QString("page-spread-right layout-blank"));
    QVERIFY(doc->spineItemHref(0).isEmpty()); // no manifest item "a"
    // An index past the end or below 0 gives an empty string, so callers may probe without
    // checking the count.
    QVERIFY(doc->spineItemProperties(2).isEmpty());
    QVERIFY(doc->spineItemProperties(-1).isEmpty());
    doc->removeSpineItem("a");
    QCOMPARE(childIds(section(*doc, "spine"), "idref"), QStringList({"b"}));
}

void TestOPFDocument::removeFromSpine()
{
    auto doc = loaded(kPackage);
    // The page is named by its absolute path. It must match the relative href in the manifest, and
    // both the item and its itemref go.
    doc->removeFromSpine(m_dir.filePath("html/page-2.html"));
    QVERIFY(doc->manifestItem("p2").isNull());
    QCOMPARE(childIds(section(*doc, "spine"), "idref"), QStringList({"p1", "p3"}));
    // The name is cleaned before it is compared: "html/./sub/../page-3.html" becomes
    // html/page-3.html, although no html/sub exists.
    doc->removeFromSpine("html/./sub/../page-3.html");
    QCOMPARE(childIds(section(*doc, "spine"), "idref"), QStringList({"p1"}));

    const QString before = canonical(*doc);
    doc->removeFromSpine(m_dir.filePath("html/not-there.html"));
    QCOMPARE(canonical(*doc), before);
}

void TestOPFDocument::removeFromSpineManyAsOneByOne_data()
{
    QTest::addColumn<QStringList>("hrefs");
    QTest::addColumn<QStringList>("spine");
    QTest::newRow("two in order") << QStringList{"html/page-1.html", "html/page-3.html"}
                                  << QStringList{"p2"};
    // An href that is not in the package must not end the removal early: page-2 comes after the
    // missing one and still has to go.
    QTest::newRow("reversed, one missing") << QStringList{"html/page-3.html", "html/none.html", "html/page-2.html"}
                                           << QStringList{"p1"};
    // Both names clean to html/page-2.html, so the second finds nothing left and must change
    // nothing.
    QTest::newRow("named twice") << QStringList{"html/page-2.html", "html/./page-2.html"}
                                 << QStringList{"p1", "p3"};
    QTest::newRow("every page") << QStringList{"html/page-2.html", "html/page-1.html", "html/page-3.html"}
                                << QStringList{};
}

void TestOPFDocument::removeFromSpineManyAsOneByOne()
{
    QFETCH(QStringList, hrefs);
    QFETCH(QStringList, spine);
    auto oneByOne = loaded(kPackage);
    for (const QString &href : hrefs)
        oneByOne->removeFromSpine(href);
    auto atOnce = loaded(kPackage);
    atOnce->removeFromSpine(hrefs);
    QCOMPARE(childIds(section(*atOnce, "spine"), "idref"), spine);
    // The spine could agree while leftover manifest items differ, so the whole trees are compared.
    QCOMPARE(canonical(*atOnce), canonical(*oneByOne));
}

void TestOPFDocument::clearSpineKeepsTocItem()
{
    auto doc = loaded(kPackage);
    doc->addTocToSpine();
    QCOMPARE(childIds(section(*doc, "spine"), "idref"), QStringList({"contents", "p1", "p2", "p3"}));
    // Clearing takes the pages out of the manifest as well. The contents page keeps its item
    // because the guide still refers to it.
    doc->clearSpine();
    QCOMPARE(doc->spineItemCount(), 0);
    QCOMPARE(childIds(section(*doc, "manifest"), "id"), QStringList({"ncx", "cover-image", "contents"}));

    // The save's rebuild: contents page first, then the pages with new ids.
    doc->addPage("html/page-1.html", 4);
    doc->addPage("html/page-2.html", 8);
    // The contents page goes to the front even when it is added after the pages.
    doc->addTocToSpine();
    // Three items stayed in the manifest, so the pages start at item-3; their old ids p1 and p2
    // are not used again.
    QCOMPARE(childIds(section(*doc, "spine"), "idref"), QStringList({"contents", "item-3", "item-4"}));
    QVERIFY(doc->isTocItem(0));
    QVERIFY(!doc->isTocItem(1));
}

void TestOPFDocument::lookupsFollowEveryEdit_data()
{
    QTest::addColumn<bool>("uneven");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("pages added and dropped") << false << QStringList{
        "page html/p0.html", "page html/p1.html", "page html/p2.html", "drop html/p1.html", "page html/p3.html",
        "drop html/p0.html", "drop html/p3.html", "page html/p1.html", "drop-id item-2", "page html/p4.html"};
    // The pages change places, vanish and return from save to save, so ids move between hrefs
    // while the outline and the contents page keep theirs.
    QTest::newRow("pages moved by saves") << false << QStringList{
        "ncx toc.ncx", "toc html/toc.html", "save html/p0.html html/p1.html html/p2.html",
        "save html/p2.html html/p0.html html/p1.html", "save html/p1.html html/p2.html",
        "save html/p2.html html/p3.html html/p1.html html/p0.html"};
    // An item that gets a new href must be found under that one and no longer under the old. After
    // style moves to t.css, s.css is free again and gets an item of its own.
    QTest::newRow("items renamed") << false << QStringList{
        "page html/p0.html", "cover cover images/a.png", "cover cover images/b.png", "toc html/toc.html",
        "toc html/contents.html", "repoint html/p0.html cover", "page images/b.png", "item s.css style",
        "repoint t.css style", "item s.css again", "no-toc", "page html/contents.html"};
    // Once the first twin is gone, the id must lead to the second one and html/a.html to the item
    // called other. Lookups that keep one entry a key have to find the next holder.
    QTest::newRow("uneven package") << true << QStringList{
        "drop-id twin", "drop html/a.html", "page html/a.html", "repoint html/d.html other", "drop-id twin",
        "save html/c.html html/e.html", "toc html/c.html", "save html/e.html html/f.html", "drop-id no-href"};
    QTest::newRow("plain DOM edits at the end") << true << QStringList{
        "dom-append item-10 html/x.html", "page html/y.html", "dom-remove-last", "page html/z.html",
        "dom-append twin html/b2.html", "drop-id twin", "drop-id twin", "dom-remove-last", "page html/w.html"};
}

void TestOPFDocument::lookupsFollowEveryEdit()
{
    QFETCH(bool, uneven);
    QFETCH(QStringList, steps);
    auto doc = uneven ? loaded(kUnevenPackage) : created();
    // The lookups are compared before the first step too, and with the values of later steps,
    // which must not be found early.
    lookupsMatchTheTree(*doc, steps);
    for (const QString &step : qAsConst(steps)) {
        applyStep(*doc, step);
        lookupsMatchTheTree(*doc, steps);
        // A failed check in a helper only leaves the helper. This stops the row there and names
        // the step.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable("after " + step));
    }
    // The file written holds the tree, and reads back with the same lookups.
    doc->addTocToSpine();
    QVERIFY(doc->save());
    OPFDocument back(doc->opfPath());
    QVERIFY(back.initOrLoad());
    // The contents page is put back because the load took it out; where the guide names none, the
    // spine stays as it is.
    back.addTocToSpine();
    QCOMPARE(canonical(back), canonical(*doc));
    lookupsMatchTheTree(back, steps);
}

void TestOPFDocument::metadataValues()
{
    auto doc = loaded(kPackage);
    QCOMPARE(doc->metaValue("book-type", true), QString("comic"));
    QVERIFY(doc->hasMeta("region-mag", true));
    QVERIFY(!doc->hasMeta("missing", true));
    QVERIFY(doc->metaValue("missing", true).isEmpty());
    // A meta nested in a block is not a direct child; a Dublin Core element nested that way is found.
    QVERIFY(!doc->hasMeta("nested", true));
    QVERIFY(doc->metaValue("nested", true).isEmpty());
    QCOMPARE(doc->metaValue("dc:publisher", false), QString("Deep"));
    // A Dublin Core element is searched for at any depth, so the one inside x-block counts; the
    // meta in the same block does not.
    QVERIFY(doc->hasMeta("dc:publisher", false));
    QVERIFY(!doc->hasMeta("dc:language", false));
    QCOMPARE(doc->metaValue("dc:creator", false), QString("Ann Author"));
}

void TestOPFDocument::setMetaValue()
{
    auto doc = loaded(kPackage);
    const QDomElement metadata = section(*doc, "metadata");
    // Counted beforehand to tell a replaced entry from an added one: setting a title and a
    // region-mag that exist must leave the number as it is.
    const int before = metadata.childNodes().count();

    doc->setMetaValue("dc:title", "Day Train", {});
    QCOMPARE(doc->metaValue("dc:title", false), QString("Day Train"));
    QCOMPARE(metadata.elementsByTagName("dc:title").count(), 1);

    doc->setMetaValue("meta", "", {{"name", "region-mag"}, {"content", "true"}});
    QCOMPARE(doc->metaValue("region-mag", true), QString("true"));
    QCOMPARE(metadata.childNodes().count(), before);

    // A name not yet present gets a new entry at the end of the metadata.
    doc->setMetaValue("meta", "", {{"name", "orientation-lock"}, {"content", "portrait"}});
    QCOMPARE(metadata.lastChildElement().attribute("name"), QString("orientation-lock"));

    auto fresh = created();
    fresh->setMetaValue("dc:creator", "A", {});
    fresh->setMetaValue("dc:title", "T", {{"id", "title"}});
    const QDomElement last = section(*fresh, "metadata").lastChildElement();
    QCOMPARE(last.tagName(), QString("dc:title"));
    QCOMPARE(last.text(), QString("T"));
    QCOMPARE(last.attribute("id"), QString("title"));
    // Empty text leaves an element without text.
    fresh->setMetaValue("dc:title", "", {});
    // The value is empty both for a missing element and for one without text, so hasMeta() is
    // needed to tell them apart.
    QVERIFY(fresh->metaValue("dc:title", false).isEmpty());
    QVERIFY(fresh->hasMeta("dc:title", false));
}

void TestOPFDocument::stampSource()
{
    auto doc = loaded(kPackage);
    // The package holds two sources, one of them inside x-block. Both are replaced by a single one
    // that is the last direct child of the metadata.
    doc->stampSource("PX2-build-7");
    const QDomNodeList sources = doc->elementsByTagName("dc:source");
    QCOMPARE(sources.count(), 1);
    QCOMPARE(sources.item(0).toElement().text(), QString("PX2-build-7"));
    const QDomElement metadata = section(*doc, "metadata");
    QCOMPARE(sources.item(0).parentNode(), QDomNode(metadata));
    QCOMPARE(metadata.lastChildElement().tagName(), QString("dc:source"));

    auto untitled = created();
    untitled->setMetaValue("dc:source", "old", {});
    // Without a title no new source is written, yet the old one is removed, so the package ends
    // with none.
    untitled->stampSource("new");
    QVERIFY(m_capture->contains(kLogger, Level::Warn, "Cannot stamp source! dc:title not found!"));
    QCOMPARE(untitled->elementsByTagName("dc:source").count(), 0);
}

void TestOPFDocument::coverImage()
{
    auto doc = created();
    QCOMPARE(doc->coverImage(), CoverImage());
    // An empty path leaves the package alone: no cover entry appears that would name a missing
    // item.
    doc->setCoverImage(CoverImage("cover-image", ""));
    QVERIFY(!doc->hasMeta("cover", true));

    doc->setCoverImage(CoverImage("cover-image", m_dir.filePath("cover.JPG")));
    QCOMPARE(doc->metaValue("cover", true), QString("cover-image"));
    QCOMPARE(doc->manifestItem("cover-image").attribute("href"), QString("cover.JPG"));
    // The media type follows the file's ending in lower case, so ".JPG" gives image/jpg.
    QCOMPARE(doc->manifestItem("cover-image").attribute("media-type"), QString("image/jpg"));
    QCOMPARE(doc->coverImage(), CoverImage("cover-image", "cover.JPG"));

    // The item keeps its id and gets the new href and type, so neither a second item nor a second
    // cover entry appears.
    doc->setCoverImage(CoverImage("cover-image", "images/cover-image-1.png"));
    QCOMPARE(childIds(section(*doc, "manifest"), "href"), QStringList({"images/cover-image-1.png"}));
    QCOMPARE(doc->manifestItem("cover-image").attribute("media-type"), QString("image/png"));
    QCOMPARE(section(*doc, "metadata").elementsByTagName("meta").count(), 1);

    // A cover entry naming no item gives no cover.
    doc->setMetaValue("meta", "", {{"name", "cover"}, {"content", "gone"}});
    QCOMPARE(doc->coverImage(), CoverImage());
}

void TestOPFDocument::bookType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("value");
    QTest::newRow("comic") << "comic" << 0;
    QTest::newRow("children") << "children" << 1;
    // Names other than the two known ones give 3, as does a missing entry. The match is exact, so
    // "Comic" falls there too.
    QTest::newRow("other") << "magazine" << 3;
    QTest::newRow("case") << "Comic" << 3;
    QTest::newRow("missing") << "" << 3;
}

void TestOPFDocument::bookType()
{
    QFETCH(QString, type);
    QFETCH(int, value);
    auto doc = created();
    if (!type.isEmpty())
        doc->setBookType(type);
    QCOMPARE(doc->bookType(), value);
    if (!type.isEmpty()) {
        // Setting the type also writes the two flags, in this order and before the type itself.
        QCOMPARE(childIds(section(*doc, "metadata"), "name"), QStringList({"fixed-layout", "region-mag", "book-type"}));
        QCOMPARE(doc->metaValue("fixed-layout", true), QString("true"));
        QCOMPARE(doc->metaValue("region-mag", true), QString("true"));
    }
}

void TestOPFDocument::ncxRegistration()
{
    auto doc = created();
    QVERIFY(!QFile::exists(doc->opfPath()));
    doc->addNcxItem("toc.ncx");
    QCOMPARE(section(*doc, "spine").attribute("toc"), QString("ncx"));
    QCOMPARE(doc->ncxHref(), QString("toc.ncx"));
    QCOMPARE(doc->manifestItem("ncx").attribute("media-type"), QString("application/x-dtbncx+xml"));
    QVERIFY(QFile::exists(doc->opfPath())); // registering saves

    // The first outline stays. A second call only logs, whatever href it brings.
    doc->addNcxItem("other.ncx");
    QVERIFY(m_capture->contains(kLogger, Level::Debug, "NCX already present."));
    QCOMPARE(doc->ncxHref(), QString("toc.ncx"));

    // Here the id ncx belongs to an item that is no outline. It is left alone, and without a toc
    // attribute on the spine no outline is reported.
    auto taken = created();
    taken->addManifestItem("x.ncx", "ncx", "text/plain", false);
    taken->addNcxItem("toc.ncx");
    QVERIFY(m_capture->contains(kLogger, Level::Debug, "Other element with ncx id present in manifest"));
    QVERIFY(!section(*taken, "spine").hasAttribute("toc"));
    QVERIFY(taken->ncxHref().isEmpty());
}

void TestOPFDocument::tocReference()
{
    auto doc = created();
    doc->addPage("html/p.html", 0);
    // Makes the guide, its reference and a manifest item with the id toc, but no itemref; that
    // comes with addTocToSpine().
    doc->setTocReference("html/toc.html");
    QVERIFY(m_capture->contains(kLogger, Level::Debug, "No guide node in opf, creating one"));
    const QDomElement package = doc->documentElement();
    QCOMPARE(package.lastChildElement().tagName(), QString("guide"));
    const QDomElement ref = package.lastChildElement().firstChildElement();
    QCOMPARE(ref.tagName(), QString("reference"));
    QCOMPARE(ref.attribute("type"), QString("toc"));
    QCOMPARE(ref.attribute("title"), QString("Contents"));
    QCOMPARE(ref.attribute("href"), QString("html/toc.html"));
    QCOMPARE(doc->manifestItem("toc").attribute("href"), QString("html/toc.html"));
    QCOMPARE(doc->manifestItem("toc").attribute("media-type"), QString("application/xhtml+xml"));
    QCOMPARE(childIds(section(*doc, "spine"), "idref"), QStringList({"item-0"}));

    doc->addTocToSpine();
    QCOMPARE(childIds(section(*doc, "spine"), "idref"), QStringList({"toc", "item-0"}));
    // Adding the contents page twice must not double it: the spine stays at two entries.
    doc->addTocToSpine();
    QCOMPARE(doc->spineItemCount(), 2);

    // The same page again changes nothing.
    const QString before = canonical(*doc);
    doc->setTocReference("html/toc.html");
    QCOMPARE(canonical(*doc), before);
}

void TestOPFDocument::tocReferenceReplace()
{
    QVERIFY(QDir(m_dir.path()).mkpath("html"));
    writeFile(m_dir.filePath("html/toc.html"), "<html/>");
    auto doc = loaded(kPackage);
    // The item keeps its id contents and gets the new href, and the file of the old page is
    // deleted from the book's folder.
    doc->setTocReference("html/toc-1.html");
    QCOMPARE(doc->manifestItem("contents").attribute("href"), QString("html/toc-1.html"));
    QCOMPARE(doc->tocHref(), QString("html/toc-1.html"));
    QCOMPARE(doc->elementsByTagName("reference").count(), 1);
    QVERIFY(!QFile::exists(m_dir.filePath("html/toc.html")));
    QVERIFY(doc->manifestItem("toc").isNull());

    // The old page is gone from disk already: the reference moves anyway.
    doc->setTocReference("html/toc-2.html");
    QVERIFY(m_capture->contains(kLogger, Level::Warn, "File html/toc-1.html could not be deleted"));
    // A failed deletion is only logged. Otherwise a page that is already gone would keep the book
    // from getting a new contents page.
    QCOMPARE(doc->tocHref(), QString("html/toc-2.html"));

    // A guide naming a page the manifest lacks: the stale reference goes, the page gets an item.
    auto orphan = loaded("<package><metadata/><manifest/><spine/><guide><reference type=\"toc\" href=\"old.html\"/></guide></package>",
                         "orphan.opf");
    orphan->setTocReference("html/toc.html");
    QVERIFY(m_capture->contains(kLogger, Level::Debug, "guide node found"));
    QCOMPARE(orphan->elementsByTagName("reference").count(), 1);
    QCOMPARE(orphan->tocHref(), QString("html/toc.html"));
    QCOMPARE(orphan->manifestItem("toc").attribute("href"), QString("html/toc.html"));
}

void TestOPFDocument::tocReferenceKeepsFilesOutsideBook()
{
    QVERIFY(QDir(m_dir.path()).mkpath("book"));
    writeFile(m_dir.filePath("outside.html"), "<html/>");
    QByteArray bytes(kPackage);
    // This replaces both places that name the page, the manifest item and the guide reference, so
    // the package stays consistent.
    bytes.replace("href=\"html/toc.html\"", "href=\"../outside.html\"");
    // The package lies one folder down, so "../outside.html" leads to the file written above,
    // which exists and could be deleted.
    auto doc = loaded(bytes, "book/content.opf");
    doc->setTocReference("html/toc.html");
    QCOMPARE(doc->tocHref(), QString("html/toc.html"));
    QVERIFY(QFile::exists(m_dir.filePath("outside.html")));
    QVERIFY(m_capture->contains(kLogger, Level::Warn, "File ../outside.html lies outside the book and is not deleted"));
}

void TestOPFDocument::tocReferenceRemove()
{
    QVERIFY(QDir(m_dir.path()).mkpath("html"));
    writeFile(m_dir.filePath("html/toc.html"), "<html/>");
    auto doc = loaded(kPackage);
    doc->addTocToSpine();
    // An href of nothing but white space means that the book is to have no contents page.
    // Reference, manifest item and itemref all go.
    doc->setTocReference("  \t ");
    QVERIFY(m_capture->contains(kLogger, Level::Debug, "Deleting HTML TOC from book"));
    QVERIFY(doc->tocHref().isEmpty());
    QVERIFY(doc->manifestItem("contents").isNull());
    QCOMPARE(childIds(section(*doc, "spine"), "idref"), QStringList({"p1", "p2", "p3"}));
    // The guide element stays even when it has become empty.
    QCOMPARE(doc->elementsByTagName("guide").count(), 1);
    // Unlike a replacement, a removal leaves the page's file on disk.
    QVERIFY(QFile::exists(m_dir.filePath("html/toc.html")));

    auto fresh = created();
    // Where there is no guide, the removal must not make one.
    fresh->removeTocReference();
    QCOMPARE(fresh->elementsByTagName("guide").count(), 0);
}

void TestOPFDocument::addTocToSpineUsesFoundId()
{
    auto doc = loaded(kPackage);
    doc->addTocToSpine();
    QCOMPARE(childIds(section(*doc, "spine"), "idref").first(), QString("contents"));
    // The imported package calls the item contents. The id is found through the guide's href, so
    // no second item named toc appears.
    QVERIFY(doc->manifestItem("toc").isNull());

    auto orphan = loaded("<package><metadata/><manifest/><spine/><guide><reference type=\"toc\" href=\"t.html\"/></guide></package>",
                         "orphan.opf");
    // The guide names a page without a manifest item. An itemref would have no id to name, so none
    // is added and the reason is logged.
    orphan->addTocToSpine();
    QVERIFY(m_capture->contains(kLogger, Level::Debug, "toc: manifest item empty"));
    QCOMPARE(orphan->spineItemCount(), 0);
}

void TestOPFDocument::isTocItem()
{
    auto doc = loaded(kPackage);
    // The load took the contents page out, so index 0 is the first page until it is put back.
    QVERIFY(!doc->isTocItem(0));
    doc->addTocToSpine();
    QVERIFY(doc->isTocItem(0));
    QVERIFY(!doc->isTocItem(1));
    // The spine now has four entries, 0 to 3. An index past them is no contents page.
    QVERIFY(!doc->isTocItem(4));

    // With two guides it is unclear which reference counts, so the answer turns to false for the
    // very entry that was true before.
    doc->documentElement().appendChild(doc->createElement("guide"));
    QVERIFY(!doc->isTocItem(0));
    QVERIFY(m_capture->contains(kLogger, Level::Debug, "OPF has 2 guide items"));
}

QTEST_MAIN(TestOPFDocument)
#include "tst_opfdocument.moc"
