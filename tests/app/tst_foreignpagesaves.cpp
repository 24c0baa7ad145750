// A fixed-layout EPUB 3 another tool made, opened as a comic, one panel added and moved through
// the panel manager's bridge, and saved twice: the validator finds nothing it did not find
// before, a page of the tool keeps every byte but the panels, what its own scripts do never
// reaches its file, and two runs of the program write the same bytes.

#include "app/shell/BookController.h"
#include "app/tabs/DesignViewTab.h"
#include "app/tabs/TabManager.h"

#include "tests/support/ModalAnswerer.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestFiles.h"

#include "book/BookLock.h"
#include "book/ComicPage.h"
#include "book/FixedLayoutBook.h"
#include "book/LXSettings.h"
#include "book/PageDocument.h"
#include "book/Constants.h"
#include "web/PluginWidget.h"
#include "web/bridges/PanelManagerBridge.h"
#include "web/designviews/ComicDesignView.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QtTest>

#include <memory>
#include <tuple>

using namespace Vellor;

namespace {

const int kSettleTimeoutMs = 30000;
const QString kEpubcheckJar = QStringLiteral("/usr/share/java/epubcheck.jar");
// The argument that makes the test program one run of the editor's save (see main), followed by
// the package and the file name of the page to edit (empty: none).
const char *const kChildSaveArgument = "--save-foreign-book";

// The page of the tool: a style-sheet instruction before the doctype, the languages and a
// namespace of its own on the root (declared before the other attributes: an XML reader keeps
// no order between the two), a head script and style, an instruction in the body, an
// image with its own id and alt, attributes in uncommon orders, and a script that adds to the
// page whenever it runs.
const QByteArray kToolPage =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<?xml-stylesheet href=\"../css/default.css\" type=\"text/css\"?>\n"
    "<!DOCTYPE html>\n"
    "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:foo=\"http://example.org/foo\" "
    "xmlns:epub=\"http://www.idpf.org/2007/ops\" xml:lang=\"ja\" lang=\"ja\">\n"
    "<head>\n"
    "<meta charset=\"utf-8\"/>\n"
    "<title>Three</title>\n"
    "<meta content=\"width=600, height=800\" name=\"viewport\"/>\n"
    "<link type=\"text/css\" href=\"../css/default.css\" rel=\"stylesheet\"/>\n"
    "<style type=\"text/css\">body { margin: 0; }</style>\n"
    "<script type=\"text/javascript\">var toolReady = true;</script>\n"
    "</head>\n"
    "<body epub:type=\"bodymatter\" id=\"b3\">\n"
    "<?page-marker three?>\n"
    "<div foo:data=\"kept\" id=\"pg\" class=\"fs\"><img id=\"pic\" alt=\"Page three\" src=\"../images/03.png\"/></div>\n"
    "<p foo:data=\"note\" style=\"display: none\" id=\"note\">The end</p>\n"
    "<script type=\"text/javascript\">document.body.appendChild(document.createElement(\"div\")).className = "
    "\"added\";</script>\n"
    "</body>\n"
    "</html>\n";

// The panel frame's start tag, and its only child.
const QByteArray kToolPageFrame = "<div foo:data=\"kept\" id=\"pg\" class=\"fs\">";
const QByteArray kToolPageImage = "<img id=\"pic\" alt=\"Page three\" src=\"../images/03.png\"/>";

QByteArray jpeg(const QColor &color)
{
    QImage image(600, 800, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(40, 40, 520, 340, color);
    painter.fillRect(40, 420, 520, 340, color.darker());
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// A package of the shape real manga and comic EPUBs have: a spine of bare images with a
// fallback page, a navigation document and an NCX leading to them, no creator and no
// publisher, and one page of the tool's own; with or without an NCX. Returns the package's path.
QString writeToolBook(const QString &folder, bool withNcx = true)
{
    const QDir root(folder);
    writeBytes(root.filePath("mimetype"), "application/epub+zip");
    writeBytes(root.filePath("META-INF/container.xml"),
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<container xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\" version=\"1.0\">\n"
               "<rootfiles><rootfile full-path=\"OPS/package.opf\" media-type=\"application/oebps-package+xml\"/>"
               "</rootfiles>\n</container>\n");
    writeBytes(root.filePath("OPS/images/01.jpg"), jpeg(QColor(90, 90, 160)));
    writeBytes(root.filePath("OPS/images/02.jpg"), jpeg(QColor(160, 90, 90)));
    QImage png(600, 800, QImage::Format_RGB32);
    png.fill(QColor(220, 220, 200));
    QDir().mkpath(root.filePath("OPS/images"));
    png.save(root.filePath("OPS/images/03.png"), "PNG");
    writeBytes(root.filePath("OPS/css/default.css"), "@charset \"utf-8\";\nbody { background-color: #fff4e7; }\n");
    writeBytes(root.filePath("OPS/xhtml/p3.xhtml"), kToolPage);
    writeBytes(root.filePath("OPS/xhtml/fallback.xhtml"),
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\">\n"
               "<head><title>Scans</title><meta name=\"viewport\" content=\"width=600, height=800\"/></head>\n"
               "<body><section epub:type=\"bodymatter\"><p>Two scanned pages.</p></section></body>\n</html>\n");
    writeBytes(root.filePath("OPS/xhtml/toc.xhtml"),
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\">\n"
               "  <head>\n    <title>Scans</title>\n  </head>\n  <body>\n"
               "    <nav epub:type=\"toc\" id=\"toc\">\n      <ol>\n"
               "        <li><a href=\"../images/01.jpg\">Start</a></li>\n"
               "        <li><a href=\"p3.xhtml\">Three</a></li>\n"
               "      </ol>\n    </nav>\n"
               "    <nav epub:type=\"page-list\">\n      <ol>\n"
               "        <li><a href=\"../images/01.jpg\">1</a></li>\n"
               "        <li><a href='../images/02.jpg'>2</a></li>\n"
               "        <li><a href=\"p3.xhtml\">3</a></li>\n"
               "      </ol>\n    </nav>\n  </body>\n</html>\n");
    if (withNcx)
        writeBytes(root.filePath("OPS/xhtml/toc.ncx"),
               "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
               "<ncx:ncx xmlns:ncx=\"http://www.daisy.org/z3986/2005/ncx/\" version=\"2005-1\">\n"
               "  <ncx:head><ncx:meta name=\"dtb:uid\" content=\"urn:uuid:0b7c36aa-1f6e-4a8e-9d55-3f0c3a2b6d01\"/></ncx:head>\n"
               "  <ncx:docTitle><ncx:text>Scans</ncx:text></ncx:docTitle>\n"
               "  <ncx:navMap>\n"
               "    <ncx:navPoint id=\"p01\" playOrder=\"1\"><ncx:navLabel><ncx:text>Start</ncx:text></ncx:navLabel>"
               "<ncx:content src=\"../images/01.jpg\"/></ncx:navPoint>\n"
               "  </ncx:navMap>\n</ncx:ncx>\n");
    const QString opf = root.filePath("OPS/package.opf");
    writeBytes(opf,
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\" xml:lang=\"ja\" "
               "prefix=\"rendition: http://www.idpf.org/vocab/rendition/#\" unique-identifier=\"tool-id\">\n"
               "  <metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
               "    <dc:identifier id=\"tool-id\">urn:uuid:0b7c36aa-1f6e-4a8e-9d55-3f0c3a2b6d01</dc:identifier>\n"
               "    <dc:title>Scans</dc:title>\n"
               "    <dc:language>ja</dc:language>\n"
               "    <meta property=\"dcterms:modified\">2012-05-23T21:13:00Z</meta>\n"
               "    <meta property=\"rendition:layout\">pre-paginated</meta>\n"
               "    <meta property=\"rendition:spread\">landscape</meta>\n"
               "  </metadata>\n"
               "  <manifest>\n"
               "    <item id=\"default-style\" href=\"css/default.css\" media-type=\"text/css\"/>\n"
               "    <item id=\"j01\" href=\"images/01.jpg\" fallback=\"fallback\" media-type=\"image/jpeg\"/>\n"
               "    <item id=\"j02\" href=\"images/02.jpg\" fallback=\"fallback\" media-type=\"image/jpeg\"/>\n"
               "    <item id=\"i03\" href=\"images/03.png\" media-type=\"image/png\"/>\n"
               "    <item id=\"p3\" href=\"xhtml/p3.xhtml\" media-type=\"application/xhtml+xml\" properties=\"scripted\"/>\n"
               "    <item id=\"fallback\" href=\"xhtml/fallback.xhtml\" media-type=\"application/xhtml+xml\"/>\n"
               "    <item id=\"toc\" properties=\"nav\" href=\"xhtml/toc.xhtml\" media-type=\"application/xhtml+xml\"/>\n"
               + QByteArray(withNcx ? "    <item id=\"ncxtoc\" href=\"xhtml/toc.ncx\" media-type=\"application/x-dtbncx+xml\"/>\n"
                                      "  </manifest>\n"
                                      "  <spine toc=\"ncxtoc\" page-progression-direction=\"rtl\">\n"
                                    : "  </manifest>\n"
                                      "  <spine page-progression-direction=\"rtl\">\n")
               + "    <itemref idref=\"j01\" properties=\"page-spread-left\"/>\n"
                 "    <itemref idref=\"j02\" properties=\"page-spread-right\"/>\n"
                 "    <itemref idref=\"p3\" properties=\"page-spread-left\"/>\n"
                 "  </spine>\n"
                 "</package>\n");
    return opf;
}

// The validator's findings about an EPUB, zipped or unpacked, each without the book's path.
QStringList epubcheckFindings(const QString &folder, QString *output)
{
    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    // Compiled only so far: a check takes a third of the time.
    QStringList arguments = {QStringLiteral("-XX:TieredStopAtLevel=1"), QStringLiteral("-XX:+UseSerialGC"),
                             QStringLiteral("-jar"), kEpubcheckJar, folder};
    if (QFileInfo(folder).isDir())
        arguments << QStringLiteral("-mode") << QStringLiteral("exp");
    check.start(QStringLiteral("java"), arguments);
    check.waitForFinished(300000);
    *output = QString::fromUtf8(check.readAll());
    QStringList findings;
    static const QRegularExpression finding(QStringLiteral("^(FATAL|ERROR|WARNING)\\b"));
    for (QString line : output->split(QLatin1Char('\n'))) {
        if (!finding.match(line).hasMatch())
            continue;
        line.replace(QDir(folder).absolutePath(), QStringLiteral("<book>"));
        findings << line.trimmed();
    }
    findings.sort();
    return findings;
}

// The book of folder zipped as an EPUB by the zip tool: the mimetype first and stored, then
// every other file of the book but the editor's lock.
bool zipBook(const QString &folder, const QString &epub)
{
    QStringList names;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = QDir(folder).relativeFilePath(it.next());
        if (name != QLatin1String("mimetype") && !name.endsWith(BookLock::kFileName))
            names << name;
    }
    names.sort();
    const auto zip = [&](const QStringList &arguments) {
        QProcess tool;
        tool.setWorkingDirectory(folder);
        tool.start(QStringLiteral("zip"), arguments);
        return tool.waitForFinished(60000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    };
    return zip({QStringLiteral("-X0q"), epub, QStringLiteral("mimetype")}) && zip(QStringList{QStringLiteral("-X9q"), epub} + names);
}

// Every file of the book folder by relative path, but the editor's lock and logs.
QMap<QString, QByteArray> bookFiles(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(folder).relativeFilePath(path);
        if (name.endsWith(BookLock::kFileName) || name.contains(QLatin1String(".log")))
            continue;
        files.insert(name, bytesOf(path));
    }
    return files;
}

QWidget *bookPage(const QString &name)
{
    auto *page = new QWidget;
    page->setObjectName(name);
    new QHBoxLayout(page);
    return page;
}

// The editor's part of the program: a controller and the tabs, as the main window holds them.
class Editor
{
public:
    Editor()
    {
        LXSettings::instance()->setDeviceMode(kTabletDeviceName);
        tabs.addTab(bookPage("designTab"), "Design");
        tabs.addTab(bookPage("htmlEditorTab"), "HTML");
        tabs.addTab(bookPage("previewTab"), "HTML Preview");
        tabs.resize(900, 700);
        tabs.show();
        manager = std::make_unique<TabManager>(&tabs);
        controller.setTabManager(manager.get());
        QObject::connect(&controller, &BookController::bookClosed, manager.get(), &TabManager::clearPages);
    }

    ~Editor()
    {
        manager->clearPages();
        if (controller.book())
            controller.closeBook(BookController::DiscardChanges);
        for (PluginWidget *plugin : manager->plugins())
            delete dynamic_cast<QWidget *>(plugin);
    }

    // Opened as a comic, as the author answers the question a package without a type asks.
    bool openAsComic(const QString &opf)
    {
        PxTest::ModalAnswerer answerer;
        answerer.queueAccept();
        QSignalSpy loaded(&controller, &BookController::bookLoaded);
        controller.openBookAction(opf);
        if (!QTest::qWaitFor([&] { return !loaded.isEmpty(); }, kSettleTimeoutMs) || !controller.book())
            return false;
        manager->setBookType(controller.book()->bookMetadata().bookType);
        return true;
    }

    ComicDesignView *view() const
    {
        auto *tab = static_cast<DesignViewTab *>(manager->tab(TabManager::DesignTabIndex));
        return qobject_cast<ComicDesignView *>(tab->designView());
    }

    QVariant js(const QString &script) const { return view()->frame()->evaluateJavaScript(script); }

    bool show(Page *page)
    {
        manager->changePage(page);
        return QTest::qWaitFor([this] { return view() && view()->isReady(); }, kSettleTimeoutMs)
            && js(QStringLiteral("pageLoaded === true")).toBool();
    }

    Page *pageNamed(const QString &fileName) const
    {
        FixedLayoutBook *book = controller.book();
        for (int i = 0; i < book->pageCount(); ++i) {
            if (QFileInfo(book->page(i)->getFilePath()).fileName() == fileName)
                return book->page(i);
        }
        return nullptr;
    }

    // A panel added as the tool bar adds one, then moved through the panel manager's bridge.
    bool addAndMovePanel(int top)
    {
        const int before = js(QStringLiteral("$('div.fs a.app-orvn-magnify').length")).toInt();
        js(QStringLiteral("GView.handleAdd(GView, ops.ADD_ZOOM_PANE, {x: 200, y: 200});"));
        if (js(QStringLiteral("$('div.fs a.app-orvn-magnify').length")).toInt() != before + 1)
            return false;
        return movePanel(top);
    }

    // The first panel chosen and given a new place, as the panel manager's dock sends them.
    bool movePanel(int top)
    {
        const QString id = js(QStringLiteral("$('div.fs a.app-orvn-magnify').first().parent().attr('id')")).toString();
        emit view()->panelManagerBridge()->setCurrentItem(id);
        if (!js(QStringLiteral("lxCurrentPanel() !== undefined")).toBool())
            return false;
        emit view()->panelManagerBridge()->panelRectChanged(60, top, 240, 160);
        return QTest::qWaitFor([&] { return view()->isModified(); }, kSettleTimeoutMs);
    }

    bool close()
    {
        manager->clearPages();
        return controller.closeBook(BookController::DiscardChanges);
    }

    bool save()
    {
        const bool saved = controller.saveBook();
        return saved && QTest::qWaitFor([this] { return view()->isReady(); }, kSettleTimeoutMs);
    }

    QTabWidget tabs;
    std::unique_ptr<TabManager> manager;
    BookController controller;
};

// The tool's page as a save with panels writes it: its own bytes, with a byte-order mark, the
// editor's sheets linked at the end of its head, and the panels after its image in its frame.
// Gives what the frame holds; fails the test where a byte of the tool's differs.
void compareToolPage(const QByteArray &saved, const QString &pageSheet, QByteArray *inFrame)
{
    QByteArray expected = "\xEF\xBB\xBF" + kToolPage;
    expected.insert(expected.indexOf("</head>"),
                    "<link data-app-orvn-lx-created-style=\"data-app-orvn-lx-created-style\" href=\""
                        + pageSheet.toUtf8()
                        + "\" rel=\"stylesheet\" type=\"text/css\"/>"
                          "<link data-app-orvn-lx-created-style=\"data-app-orvn-lx-template-style\" href=\"../html/"
                        + kTemplateCssFileName.toUtf8() + "\" rel=\"stylesheet\" type=\"text/css\"/>");
    const int frame = expected.indexOf(kToolPageFrame) + kToolPageFrame.size();
    const QByteArray before = expected.left(frame);
    const QByteArray after = expected.mid(frame + kToolPageImage.size());
    QCOMPARE(QString::fromUtf8(saved.left(before.size())), QString::fromUtf8(before));
    QVERIFY2(saved.endsWith(after), saved.constData());
    *inFrame = saved.mid(before.size(), saved.size() - before.size() - after.size());
    // The image keeps its id and alt, and gains only the class the editor's sheet sizes it by.
    QVERIFY2(inFrame->startsWith("<img id=\"pic\" alt=\"Page three\" src=\"../images/03.png\" class=\"singlePage\"/>"),
             inFrame->constData());
    QCOMPARE(inFrame->count("class=\"app-orvn-magnify\""), 1);
    QVERIFY(!inFrame->contains("added"));
}

// The test program run as one session of the editor: opens the book, adds and moves a panel on
// the page of that file name, saves and ends. Returns the exit code.
int saveInChild(const QString &opf, const QString &pageFileName)
{
    SettingsSandbox sandbox;
    Editor editor;
    if (!editor.openAsComic(opf))
        return 2;
    // No page named: every page shown, none edited.
    if (pageFileName.isEmpty()) {
        for (int i = 0; i < editor.controller.book()->pageCount(); ++i) {
            if (!editor.show(editor.controller.book()->page(i)))
                return 3;
        }
        return editor.save() ? 0 : 4;
    }
    Page *page = editor.pageNamed(pageFileName);
    if (!page || !editor.show(page) || !editor.addAndMovePanel(300))
        return 3;
    return editor.save() ? 0 : 4;
}

} // namespace

class TestForeignPageSaves : public QObject
{
    Q_OBJECT

    SettingsSandbox sandbox;

private slots:
    void init() { sandbox.clear(); }

    void anotherToolsBookSavedTwiceGainsNoFindingAndKeepsItsPages_data()
    {
        QTest::addColumn<bool>("withNcx");
        QTest::newRow("with an NCX") << true;
        // The editor makes one for its outline.
        QTest::newRow("with a navigation document only") << false;
    }

    void anotherToolsBookSavedTwiceGainsNoFindingAndKeepsItsPages()
    {
        QFETCH(bool, withNcx);
        QVERIFY2(QFileInfo::exists(kEpubcheckJar), "epubcheck is missing: run scripts/install-deps.sh");
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("book"));
        const QString opf = writeToolBook(folder, withNcx);
        const QByteArray navBefore = bytesOf(QDir(folder).filePath(QStringLiteral("OPS/xhtml/toc.xhtml")));
        QString output;
        const QStringList before = epubcheckFindings(folder, &output);
        QVERIFY2(output.contains(QLatin1String("EPUBCheck completed")), qPrintable(output));

        Editor editor;
        QVERIFY(editor.openAsComic(opf));
        Page *page = editor.pageNamed(QStringLiteral("p3.xhtml"));
        QVERIFY(page);
        QVERIFY(editor.show(page));
        // The page's own script ran in the view, as a reader runs it.
        QCOMPARE(editor.js(QStringLiteral("document.querySelectorAll('div.added').length")).toInt(), 1);
        QVERIFY(editor.addAndMovePanel(300));
        QVERIFY(editor.save());
        const QString pageFile = page->getFilePath();
        const QString pageSheet = static_cast<ComicPage *>(page)->pageCssHref();
        QVERIFY(!pageSheet.isEmpty());
        QVERIFY(editor.close());

        QStringList after = epubcheckFindings(folder, &output);
        for (const QString &found : qAsConst(before))
            after.removeOne(found);
        QVERIFY2(after.isEmpty(), qPrintable(output));
        QByteArray firstFrame;
        compareToolPage(bytesOf(pageFile), pageSheet, &firstFrame);
        if (QTest::currentTestFailed())
            return;
        // The navigation document leads to the pages that show the images; nothing else of it changed.
        QByteArray nav = bytesOf(QDir(folder).filePath(QStringLiteral("OPS/xhtml/toc.xhtml")));
        QCOMPARE(nav.count("href=\"../images/01.xhtml\""), 2);
        QCOMPARE(nav.count("href='../images/02.xhtml'"), 1);
        nav.replace("01.xhtml", "01.jpg").replace("02.xhtml", "02.jpg");
        QCOMPARE(nav, navBefore);
        const QByteArray package = bytesOf(opf);
        QVERIFY(!package.contains("dc:creator"));
        QVERIFY(!package.contains("dc:publisher"));

        // Opened again, the panel moved again and saved again: only the panel's place changes.
        const QMap<QString, QByteArray> firstSave = bookFiles(folder);
        QVERIFY(editor.openAsComic(opf));
        page = editor.pageNamed(QStringLiteral("p3.xhtml"));
        QVERIFY(page);
        QVERIFY(editor.show(page));
        QCOMPARE(editor.js(QStringLiteral("$('div.fs a.app-orvn-magnify').length")).toInt(), 1);
        QCOMPARE(editor.js(QStringLiteral("document.querySelectorAll('div.added').length")).toInt(), 1);
        QVERIFY(editor.movePanel(420));
        QVERIFY(editor.save());
        QVERIFY(editor.close());
        after = epubcheckFindings(folder, &output);
        for (const QString &found : qAsConst(before))
            after.removeOne(found);
        QVERIFY2(after.isEmpty(), qPrintable(output));
        QByteArray secondFrame;
        compareToolPage(bytesOf(pageFile), pageSheet, &secondFrame);
        if (QTest::currentTestFailed())
            return;
        const QMap<QString, QByteArray> secondSave = bookFiles(folder);
        QStringList changed;
        for (auto it = secondSave.begin(); it != secondSave.end(); ++it) {
            if (firstSave.value(it.key()) != it.value())
                changed << it.key();
        }
        // The panel's place is in the page's sheet; the page may renumber its panels, the
        // package changes only by its save stamp.
        changed.removeOne(QStringLiteral("OPS/package.opf"));
        changed.removeOne(QStringLiteral("OPS/xhtml/p3.xhtml"));
        QCOMPARE(changed, QStringList{QDir::cleanPath(QStringLiteral("OPS/xhtml/") + pageSheet)});
    }

    // A drag the author has not finished when the page is turned is no edit: Save keeps the
    // panel where it was.
    void aPageTurnedInTheMiddleOfADragKeepsThePanelsPlace()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("book"));
        const QString opf = writeToolBook(folder);
        Editor editor;
        QVERIFY(editor.openAsComic(opf));
        Page *page = editor.pageNamed(QStringLiteral("p3.xhtml"));
        QVERIFY(page && editor.show(page));
        QVERIFY(editor.addAndMovePanel(300));
        QVERIFY(editor.save());
        const QMap<QString, QByteArray> saved = bookFiles(folder);

        QVERIFY(editor.show(page));
        QTRY_VERIFY_WITH_TIMEOUT(editor.js(QStringLiteral("!!($.ui && $.ui.draggable) && "
                                                          "$('div.fs .ui-resizable').length > 0")).toBool(),
                                 kSettleTimeoutMs);
        // A panel is dragged by its edge strips: woken by the pointer, one is pressed and moved.
        const QString drag = QStringLiteral(
            "(function () {"
            "  function send(type, target, x, y) {"
            "    var e = document.createEvent('MouseEvents');"
            "    e.initMouseEvent(type, true, true, window, 0, x, y, x, y, false, false, false, false, 0, null);"
            "    target.dispatchEvent(e);"
            "  }"
            "  var panel = $('div.fs .ui-resizable').first()[0];"
            "  var box = panel.getBoundingClientRect();"
            "  send('mouseover', panel, box.left + 10, box.top + 10);"
            "  var strip = $(panel).children('div.' + CustomTagClasses.dragStyle).first()[0];"
            "  var r = strip.getBoundingClientRect();"
            "  var x = r.left + r.width / 2, y = r.top + r.height / 2;"
            "  send('mousedown', strip, x, y);"
            "  send('mousemove', document, x + 20, y + 30);"
            "  send('mousemove', document, x + 50, y + 80);"
            "  return $('.ui-draggable-dragging').length;"
            "})()");
        QCOMPARE(editor.js(drag).toInt(), 1);
        QVERIFY(editor.show(editor.pageNamed(QStringLiteral("01.xhtml"))));
        QVERIFY(editor.save());
        QVERIFY(editor.close());
        const QMap<QString, QByteArray> after = bookFiles(folder);
        for (auto it = saved.begin(); it != saved.end(); ++it) {
            if (it.key().endsWith(QLatin1String(".opf")))
                continue;
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
        }
    }

    // Detect Panels makes a page of the tool anew from its image: the page keeps the size its
    // viewport states, and the book, zipped before and after, has no validator finding.
    void detectPanelsOnAPageOfTheToolKeepsItsViewport()
    {
        QVERIFY2(QFileInfo::exists(kEpubcheckJar), "epubcheck is missing: run scripts/install-deps.sh");
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("source"));
        writeToolBook(source);
        QImage panels(600, 800, QImage::Format_RGB32);
        panels.fill(Qt::white);
        QPainter painter(&panels);
        painter.fillRect(40, 40, 520, 340, Qt::black);
        painter.fillRect(40, 420, 520, 340, Qt::black);
        painter.end();
        QVERIFY(panels.save(QDir(source).filePath(QStringLiteral("OPS/images/03.png")), "PNG"));
        const QString epub = dir.filePath(QStringLiteral("Scans.epub"));
        QVERIFY(zipBook(source, epub));
        QString output;
        QVERIFY2(epubcheckFindings(epub, &output).isEmpty(), qPrintable(output));
        QVERIFY2(output.contains(QLatin1String("EPUBCheck completed")), qPrintable(output));

        Editor editor;
        QVERIFY(editor.openAsComic(epub));
        // Where the EPUB was unpacked: the package is in a folder of its own there.
        QDir unpacked = QFileInfo(editor.controller.book()->opfPath()).absoluteDir();
        QVERIFY(unpacked.cdUp() && unpacked.exists(QStringLiteral("META-INF/container.xml")));
        const QString folder = unpacked.absolutePath();
        Page *page = editor.pageNamed(QStringLiteral("p3.xhtml"));
        QVERIFY(page && editor.show(page));
        {
            // The question warns that all but the image goes; the author goes on.
            PxTest::ModalAnswerer answerer;
            answerer.queueAccept();
            editor.view()->detectCurrentPageRegion();
            QVERIFY(answerer.texts().value(0).contains(QLatin1String("lose all information except the image")));
        }
        QCOMPARE(static_cast<ComicPage *>(page)->getRegions().size(), size_t(2));
        QVERIFY(QTest::qWaitFor([&] { return editor.view()->isReady(); }, kSettleTimeoutMs));
        const QString pageFile = page->getFilePath();
        QVERIFY(editor.save());
        QVERIFY(editor.close());

        const QByteArray saved = bytesOf(pageFile);
        QCOMPARE(saved.count("class=\"app-orvn-magnify\""), 2);
        QCOMPARE(saved.count("name=\"viewport\""), 1);
        QVERIFY2(saved.contains("<meta name=\"viewport\" content=\"width=600, height=800\"/>"), saved.constData());
        const QString after = dir.filePath(QStringLiteral("Saved.epub"));
        QVERIFY(zipBook(folder, after));
        QVERIFY2(epubcheckFindings(after, &output).isEmpty(), qPrintable(output));
        QVERIFY2(output.contains(QLatin1String("EPUBCheck completed")), qPrintable(output));
    }

    // The tool's page with a document type whose internal subset pulls in the XHTML entity
    // sets, and a title, a paragraph and its title attribute naming their characters: shown,
    // another page shown, and saved, it keeps every byte but what every page of the tool gains;
    // edited, its document type and the names of the sets; saved again with no edit, every
    // byte. The validator finds nothing it did not find before.
    void aPageNamingTheEntitySetsItPullsInIsReadAsItsXml_data()
    {
        const QString lat1 = "<!ENTITY % HTMLlat1 PUBLIC \"-//W3C//ENTITIES Latin 1 for XHTML//EN\" "
                             "\"http://www.w3.org/TR/xhtml1/DTD/xhtml-lat1.ent\">";
        const QString special = "<!ENTITY % HTMLspecial PUBLIC \"-//W3C//ENTITIES Special for XHTML//EN\" "
                                "\"http://www.w3.org/TR/xhtml1/DTD/xhtml-special.ent\">";
        const QString symbol = "<!ENTITY % HTMLsymbol PUBLIC \"-//W3C//ENTITIES Symbols for XHTML//EN\" "
                               "\"http://www.w3.org/TR/xhtml1/DTD/xhtml-symbol.ent\">";
        QTest::addColumn<QString>("doctype");
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("meant");
        QTest::addColumn<bool>("edit");
        // What an edited page writes for the names: the design view's page holds the characters
        // only, and the page's own entities written out.
        QTest::addColumn<QString>("editedNames");
        const QList<std::tuple<QString, QString, QString, QString, QString>> pages = {
            {"Latin 1", "<!DOCTYPE html [" + lat1 + " %HTMLlat1;]>", "Caf&eacute;&nbsp;fin", "Caf\u00e9\u00a0fin",
             "Caf&eacute;&nbsp;fin"},
            {"special and symbols", "<!DOCTYPE html [" + special + " %HTMLspecial; " + symbol + " %HTMLsymbol;]>",
             "a&mdash;b&hellip;&euro;", "a\u2014b\u2026\u20ac", "a&mdash;b&hellip;&euro;"},
            {"all three among declarations of its own",
             "<!DOCTYPE html [\n<!ENTITY who \"Z&oacute;e\">\n" + lat1 + "\n%HTMLlat1;\n" + special
                 + "\n%HTMLspecial;\n" + symbol + "\n%HTMLsymbol;\n]>",
             "&who;&nbsp;&mdash;&alpha;", "Z\u00f3e\u00a0\u2014\u03b1", "Z&oacute;e&nbsp;&mdash;&alpha;"}};
        for (const auto &page : pages) {
            for (bool edit : {false, true})
                QTest::newRow(qPrintable(std::get<0>(page) + (edit ? ", edited" : ", shown")))
                    << std::get<1>(page) << std::get<2>(page) << std::get<3>(page) << edit << std::get<4>(page);
        }
    }
    void aPageNamingTheEntitySetsItPullsInIsReadAsItsXml()
    {
        QFETCH(QString, doctype);
        QFETCH(QString, names);
        QFETCH(QString, meant);
        QFETCH(bool, edit);
        QFETCH(QString, editedNames);
        QVERIFY2(QFileInfo::exists(kEpubcheckJar), "epubcheck is missing: run scripts/install-deps.sh");
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("book"));
        const QString opf = writeToolBook(folder);
        QByteArray own = kToolPage;
        own.replace("<!DOCTYPE html>", doctype.toUtf8());
        own.replace("<title>Three</title>", "<title>Three " + names.toUtf8() + "</title>");
        own.replace("id=\"note\">The end</p>", "id=\"note\" title=\"" + names.toUtf8() + "\">" + names.toUtf8() + "</p>");
        const QString pageFile = QDir(folder).filePath(QStringLiteral("OPS/xhtml/p3.xhtml"));
        writeBytes(pageFile, own);
        QString output;
        const QStringList before = epubcheckFindings(folder, &output);
        QVERIFY2(output.contains(QLatin1String("EPUBCheck completed")), qPrintable(output));

        Editor editor;
        QVERIFY(editor.openAsComic(opf));
        Page *page = editor.pageNamed(QStringLiteral("p3.xhtml"));
        QVERIFY(page && editor.show(page));
        // Shown as the XHTML it is: its head is a head, its subset no text of the page.
        QCOMPARE(editor.js(QStringLiteral("document.getElementById('note').textContent")).toString(), meant);
        QCOMPARE(editor.js(QStringLiteral("document.title")).toString(), "Three " + meant);
        QCOMPARE(editor.js(QStringLiteral("document.getElementById('note').title")).toString(), meant);
        QCOMPARE(editor.js(QStringLiteral("document.body.textContent.indexOf(']>') < 0 "
                                          "&& document.body.textContent.indexOf('%HTML') < 0")).toBool(), true);
        if (edit)
            QVERIFY(editor.addAndMovePanel(300));
        QVERIFY(editor.show(editor.pageNamed(QStringLiteral("01.xhtml"))));
        QVERIFY(editor.save());
        QVERIFY(editor.close());
        const QByteArray saved = bytesOf(pageFile);
        if (!edit) {
            // As every page of the tool's that was only shown: with a byte-order mark and the
            // book's template sheet linked; every name as written.
            QByteArray expected = "\xEF\xBB\xBF" + own;
            expected.insert(expected.indexOf("</head>"),
                            "<link data-app-orvn-lx-created-style=\"data-app-orvn-lx-template-style\" href=\"../html/"
                                + kTemplateCssFileName.toUtf8() + "\" rel=\"stylesheet\" type=\"text/css\"/>");
            QCOMPARE(QString::fromUtf8(saved), QString::fromUtf8(expected));
        }
        // The edit, the document type as written, and the characters.
        QCOMPARE(saved.contains("app-orvn-magnify"), edit);
        QVERIFY2(saved.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<?xml-stylesheet href=\"../css/default.css\" type=\"text/css\"?>\n"
                                  + doctype.toUtf8() + "\n<html"),
                 saved.constData());
        QVERIFY(PageDocument::isWellFormedXml(QString::fromUtf8(saved)));
        const QByteArray written = (edit ? editedNames : names).toUtf8();
        QVERIFY2(saved.contains(" title=\"" + written + "\">" + written + "</p>"), saved.constData());
        QVERIFY2(saved.contains("<title>Three " + written + "</title>"), saved.constData());
        QVERIFY2(!saved.contains(meant.toUtf8()), saved.constData());
        QStringList after = epubcheckFindings(folder, &output);
        for (const QString &found : qAsConst(before))
            after.removeOne(found);
        QVERIFY2(after.isEmpty(), qPrintable(output));

        // Opened again and shown, the panel is there; a save with no edit keeps every byte.
        QVERIFY(editor.openAsComic(opf));
        page = editor.pageNamed(QStringLiteral("p3.xhtml"));
        QVERIFY(page && editor.show(page));
        QCOMPARE(editor.js(QStringLiteral("$('div.fs a.app-orvn-magnify').length")).toInt(), edit ? 1 : 0);
        QCOMPARE(editor.js(QStringLiteral("document.getElementById('note').textContent")).toString(), meant);
        QVERIFY(editor.show(editor.pageNamed(QStringLiteral("01.xhtml"))));
        QVERIFY(editor.save());
        QVERIFY(editor.close());
        QCOMPARE(QString::fromUtf8(bytesOf(pageFile)), QString::fromUtf8(saved));
    }

    void twoRunsOfTheProgramWriteTheSameBytes()
    {
        QTemporaryDir dir;
        QStringList folders;
        for (const char *seed : {"1", "2"}) {
            const QString folder = dir.filePath(QStringLiteral("seed-%1").arg(seed));
            const QString opf = writeToolBook(folder);
            QProcess child;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("QT_HASH_SEED"), QString::fromLatin1(seed));
            child.setProcessEnvironment(environment);
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            child.start(QCoreApplication::applicationFilePath(),
                        {QString::fromLatin1(kChildSaveArgument), opf, QStringLiteral("p3.xhtml")});
            QVERIFY(child.waitForFinished(300000));
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.exitCode(), 0);
            folders << folder;
        }
        QMap<QString, QByteArray> first = bookFiles(folders[0]);
        QMap<QString, QByteArray> second = bookFiles(folders[1]);
        // The save stamp names the moment of the save.
        static const QRegularExpression stamp(QStringLiteral("<dc:source>[^<]*</dc:source>"));
        for (auto *files : {&first, &second}) {
            QString package = QString::fromUtf8(files->value(QStringLiteral("OPS/package.opf")));
            QCOMPARE(package.count(stamp), 1);
            (*files)[QStringLiteral("OPS/package.opf")] = package.remove(stamp).toUtf8();
        }
        QCOMPARE(first.keys(), second.keys());
        for (auto it = first.begin(); it != first.end(); ++it)
            QVERIFY2(second.value(it.key()) == it.value(), qPrintable(it.key()));
        QVERIFY(first.value(QStringLiteral("OPS/xhtml/p3.xhtml")).contains("app-orvn-magnify"));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], kChildSaveArgument) == 0)
        return saveInChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TestForeignPageSaves test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_foreignpagesaves.moc"
