// Every kind of book the editor opens, stored and read back: the book opened, each page shown in
// its design view and left, the book saved, closed, opened and saved again, with every file of
// the book folder compared byte for byte.

#include "app/docks/FileBrowserTree.h"
#include "app/shell/BookController.h"
#include "app/tabs/DesignViewTab.h"
#include "app/tabs/HTMLViewTab.h"
#include "app/tabs/TabManager.h"
#include "app/shell/SearchableTextEdit.h"

#include "tests/support/ComicFixture.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/PackageFixture.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestFiles.h"

#include "book/BookLock.h"
#include "book/BookType.h"
#include "book/BookUtils.h"
#include "book/ComicBook.h"
#include "book/ComicPage.h"
#include "book/FixedLayoutBook.h"
#include "book/KidsBookPage.h"
#include "book/LXSettings.h"
#include "book/Constants.h"
#include "book/MangaBook.h"
#include "book/Page.h"
#include "web/PluginWidget.h"
#include "web/designviews/ComicDesignView.h"
#include "web/designviews/DesignView.h"
#include "web/designviews/KidsBookDesignView.h"
#include "web/designviews/MangaDesignView.h"
#include "web/docks/PanelManagerDock.h"
#include "web/docks/PanelManagerTree.h"

#include <QAction>
#include <QToolBar>
#include <QDialog>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QtTest>

#include <functional>
#include <memory>

using namespace Vellor;

namespace {

const int kSettleTimeoutMs = 20000;

using Files = QMap<QString, QByteArray>;

// Every file of the book folder by relative path; the open-book mark and the logs are the
// editor's own and no part of the book.
Files filesOf(const QString &folder)
{
    Files files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(folder).relativeFilePath(path);
        if (name.endsWith(BookLock::kFileName) || name.endsWith(QLatin1String(".log")))
            continue;
        files.insert(name, PackageFixture::readFile(path));
    }
    return files;
}

// The names of the files that differ, were added or went.
QStringList differences(const Files &before, const Files &after)
{
    QStringList names;
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (!after.contains(it.key()) || after.value(it.key()) != it.value())
            names << it.key();
    }
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (!before.contains(it.key()))
            names << it.key();
    }
    return names;
}

// A save of a package with no edit in between may move only its source stamp: the stamp is
// taken out and appended behind the title's last sibling at every save, so it follows entries
// an earlier save appended. Fails the test unless the two packages are byte for byte the same
// once the stamp's line is taken out of each, the stamps are the same, and the later one
// stands last in its parent.
void comparePackagesButForTheStampsPlace(const QByteArray &earlier, const QByteArray &later)
{
    static const QRegularExpression stampLine(QStringLiteral("\\n[ \\t]*<dc:source>([^<]*)</dc:source>"));
    QString before = QString::fromUtf8(earlier);
    QString after = QString::fromUtf8(later);
    const QRegularExpressionMatch first = stampLine.match(before);
    const QRegularExpressionMatch second = stampLine.match(after);
    QVERIFY2(first.hasMatch(), earlier.constData());
    QVERIFY2(second.hasMatch(), later.constData());
    QCOMPARE(second.captured(1), first.captured(1));
    QCOMPARE(before.count(QStringLiteral("<dc:source")), 1);
    QCOMPARE(after.count(QStringLiteral("<dc:source")), 1);
    before.remove(first.capturedStart(), first.capturedLength());
    after.remove(second.capturedStart(), second.capturedLength());
    QCOMPARE(after, before);
    QDomDocument package;
    QVERIFY(package.setContent(later));
    const QDomElement title = package.elementsByTagName(QStringLiteral("dc:title")).at(0).toElement();
    QCOMPARE(title.parentNode().lastChildElement().tagName(), QStringLiteral("dc:source"));
}

QString writeImage(const QString &path, int variant)
{
    QImage image(600, 800, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 6));
    painter.drawRect(30, 30, 540, 340 + variant * 10);
    painter.drawRect(30, 430, 540, 340);
    painter.end();
    QDir().mkpath(QFileInfo(path).absolutePath());
    image.save(path, "PNG");
    return path;
}

template<class B>
QString makeBook(const QString &folder, const QString &scans, int pages, bool pair, int type,
                 const QSize &canvas = QSize())
{
    B book(QStringLiteral("Round Trip"), folder);
    if (canvas.isValid()) {
        // The canvas the wizard asks for.
        BookMetadata metadata = book.bookMetadata();
        metadata.setOriginalWidth(canvas.width());
        metadata.setOriginalHeight(canvas.height());
        book.setBookMetadata(metadata);
    }
    for (int i = 0; i < pages; ++i) {
        Page *page = book.insertPage(type, i);
        if (!page)
            return QString();
        page->setPageName(QStringLiteral("Page %1").arg(i + 1));
        page->scaleImage(writeImage(QDir(scans).filePath(QStringLiteral("scan-%1.png").arg(i)), i), QString(), QRect());
    }
    for (int i = 0; i < book.pageCount(); ++i) {
        if (!QTest::qWaitFor([&] { return !book.page(i)->isScaling(); }, 30000))
            return QString();
    }
    if (!QTest::qWaitFor([&] { return book.isSaveEnabled(); }, 30000))
        return QString();
    if (pair)
        BookUtils::pairPages(book.page(0), book.page(1), book.bookMetadata().writingMode(), true);
    for (int i = 0; i < book.pageCount(); ++i) {
        if (auto *comic = qobject_cast<ComicPage *>(book.page(i))) {
            comic->setRegions({PanelRegion(5, 3.75, 90, 42.5), PanelRegion(5, 52.5, 90, 42.5)});
            if (!comic->save())
                return QString();
        }
    }
    book.generateNCX(true);
    book.generateOPF();
    return book.opfPath();
}

// A document type whose internal subset pulls in two of the XHTML entity sets, and a title's
// end that names their characters.
const QByteArray kEntitySetsDoctype =
    "<!DOCTYPE html [<!ENTITY % HTMLlat1 PUBLIC \"-//W3C//ENTITIES Latin 1 for XHTML//EN\" "
    "\"http://www.w3.org/TR/xhtml1/DTD/xhtml-lat1.ent\"> %HTMLlat1; <!ENTITY % HTMLspecial PUBLIC "
    "\"-//W3C//ENTITIES Special for XHTML//EN\" \"http://www.w3.org/TR/xhtml1/DTD/xhtml-special.ent\"> %HTMLspecial;]>";
const QByteArray kNamedTitle = " caf&eacute;&nbsp;&mdash;";

// A package another tool wrote: the package document in a folder of its own, a page file whose
// name needs percent-encoding in its href, one page drawn as an SVG image and one as inline SVG;
// the pages of the document type given, their titles ending in titleEnd. Its panels magnified,
// it opens as a comic, else as a manga.
QString otherToolBook(const QString &folder, const QByteArray &doctype = "<!DOCTYPE html>",
                      const QByteArray &titleEnd = QByteArray(), bool magnified = true)
{
    const QString root = QDir(folder).filePath(QStringLiteral("OEBPS"));
    writeImage(QDir(root).filePath(QStringLiteral("images/p1.png")), 0);
    PackageFixture::writeFile(QDir(root).filePath(QStringLiteral("images/p2.svg")),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"800\" viewBox=\"0 0 600 800\">"
        "<rect x=\"30\" y=\"30\" width=\"540\" height=\"740\" fill=\"#ccd\"/></svg>\n");
    PackageFixture::writeFile(QDir(root).filePath(QStringLiteral("xhtml/page one.xhtml")),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        + doctype + "\n"
        "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\">\n"
        "<head>\n<title>One" + titleEnd + "</title>\n"
        "<meta name=\"viewport\" content=\"width=600, height=800\"/>\n"
        "<link rel=\"stylesheet\" type=\"text/css\" href=\"../css/book.css\"/>\n</head>\n"
        "<body>\n<div class=\"fs\">\n<img src=\"../images/p1.png\" alt=\"\"/>\n</div>\n</body>\n</html>\n");
    PackageFixture::writeFile(QDir(root).filePath(QStringLiteral("xhtml/p2.xhtml")),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        + doctype + "\n"
        "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\">\n"
        "<head>\n<title>Two" + titleEnd + "</title>\n"
        "<meta name=\"viewport\" content=\"width=600, height=800\"/>\n"
        "<link rel=\"stylesheet\" type=\"text/css\" href=\"../css/book.css\"/>\n</head>\n"
        "<body>\n<div class=\"fs\">\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        "version=\"1.1\" width=\"100%\" height=\"100%\" viewBox=\"0 0 600 800\">"
        "<image width=\"600\" height=\"800\" xlink:href=\"../images/p2.svg\"/></svg>\n"
        "</div>\n</body>\n</html>\n");
    PackageFixture::writeFile(QDir(root).filePath(QStringLiteral("css/book.css")),
                              "body { margin: 0; }\ndiv.fs { width: 600px; height: 800px; }\n");
    PackageFixture::writeFile(QDir(root).filePath(QStringLiteral("toc.ncx")),
        PackageFixture::ncxText({{QStringLiteral("xhtml/page%20one.xhtml"), QStringLiteral("One")},
                                 {QStringLiteral("xhtml/p2.xhtml"), QStringLiteral("Two")}}).toUtf8());
    const QString opf = QDir(root).filePath(QStringLiteral("content.opf"));
    PackageFixture::writeFile(opf,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\" unique-identifier=\"uid\">\n"
        "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:opf=\"http://www.idpf.org/2007/opf\">\n"
        "<dc:title>Other Tool</dc:title>\n<dc:language>en</dc:language>\n"
        "<dc:identifier id=\"uid\">urn:uuid:5f1c2b8e-0000-4000-8000-000000000001</dc:identifier>\n"
        "<meta name=\"fixed-layout\" content=\"true\"/>\n"
        "<meta name=\"original-resolution\" content=\"600x800\"/>\n"
        "<meta name=\"book-type\" content=\"comic\"/>\n"
        + QByteArray(magnified ? "<meta name=\"region-mag\" content=\"true\"/>\n" : "") +
        "</metadata>\n<manifest>\n"
        "<item id=\"ncx\" href=\"toc.ncx\" media-type=\"application/x-dtbncx+xml\"/>\n"
        "<item id=\"page-one\" href=\"xhtml/page%20one.xhtml\" media-type=\"application/xhtml+xml\"/>\n"
        "<item id=\"p2\" href=\"xhtml/p2.xhtml\" media-type=\"application/xhtml+xml\" properties=\"svg\"/>\n"
        "<item id=\"img1\" href=\"images/p1.png\" media-type=\"image/png\"/>\n"
        "<item id=\"img2\" href=\"images/p2.svg\" media-type=\"image/svg+xml\"/>\n"
        "<item id=\"css\" href=\"css/book.css\" media-type=\"text/css\"/>\n"
        "</manifest>\n<spine toc=\"ncx\">\n"
        "<itemref idref=\"page-one\"/>\n<itemref idref=\"p2\"/>\n</spine>\n</package>\n");
    return opf;
}

// A package of another tool with three pages whose names each come from elsewhere: the first's
// title differs from its outline label and its file name, the second has no title, the third is
// in no outline. EPUB 3 keeps a navigation document in place of an outline.
QString namedPagesBook(const QString &folder, bool epub3, bool magnified)
{
    const QString root = QDir(folder).filePath(QStringLiteral("OEBPS"));
    const QList<QPair<QString, QByteArray>> pages = {{QStringLiteral("cover art.xhtml"), "<title>Front</title>"},
                                                    {QStringLiteral("p2.xhtml"), ""},
                                                    {QStringLiteral("p3.xhtml"), "<title>Three</title>"}};
    QByteArray items;
    QByteArray refs;
    for (int i = 0; i < pages.size(); ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        writeImage(QDir(root).filePath(QStringLiteral("images/p%1.png").arg(i + 1)), i);
        PackageFixture::writeFile(QDir(root).filePath(QStringLiteral("xhtml/") + pages[i].first),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n"
            "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n<head>\n" + pages[i].second + "\n"
            "<meta name=\"viewport\" content=\"width=600, height=800\"/>\n</head>\n"
            "<body>\n<div class=\"fs\">\n<img src=\"../images/p" + n + ".png\" alt=\"\"/>\n</div>\n</body>\n</html>\n");
        items += "<item id=\"p" + n + "\" href=\"xhtml/" + QUrl::toPercentEncoding(pages[i].first, "/") +
                 "\" media-type=\"application/xhtml+xml\"/>\n<item id=\"i" + n + "\" href=\"images/p" + n +
                 ".png\" media-type=\"image/png\"/>\n";
        refs += "<itemref idref=\"p" + n + "\"/>\n";
    }
    if (epub3) {
        PackageFixture::writeFile(QDir(root).filePath(QStringLiteral("nav.xhtml")),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n"
            "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\">\n"
            "<head><title>Contents</title></head>\n<body><nav epub:type=\"toc\"><ol>"
            "<li><a href=\"xhtml/cover%20art.xhtml\">Chapter One</a></li><li><a href=\"xhtml/p2.xhtml\">Two</a></li>"
            "</ol></nav></body>\n</html>\n");
        items += "<item id=\"nav\" href=\"nav.xhtml\" media-type=\"application/xhtml+xml\" properties=\"nav\"/>\n";
    } else {
        PackageFixture::writeFile(QDir(root).filePath(QStringLiteral("toc.ncx")),
            PackageFixture::ncxText({{QStringLiteral("xhtml/cover%20art.xhtml"), QStringLiteral("Chapter One")},
                                     {QStringLiteral("xhtml/p2.xhtml"), QStringLiteral("Two")}}).toUtf8());
        items += "<item id=\"ncx\" href=\"toc.ncx\" media-type=\"application/x-dtbncx+xml\"/>\n";
    }
    const QString opf = QDir(root).filePath(QStringLiteral("content.opf"));
    PackageFixture::writeFile(opf,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"" + QByteArray(epub3 ? "3.0" : "2.0") +
        "\" unique-identifier=\"uid\">\n"
        "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:opf=\"http://www.idpf.org/2007/opf\">\n"
        "<dc:title>Named</dc:title>\n<dc:language>en</dc:language>\n"
        "<dc:identifier id=\"uid\">urn:uuid:5f1c2b8e-0000-4000-8000-000000000002</dc:identifier>\n"
        "<meta name=\"fixed-layout\" content=\"true\"/>\n<meta name=\"original-resolution\" content=\"600x800\"/>\n"
        "<meta name=\"book-type\" content=\"comic\"/>\n" +
        QByteArray(magnified ? "<meta name=\"region-mag\" content=\"true\"/>\n" : "") + "</metadata>\n<manifest>\n" + items +
        "</manifest>\n<spine" + QByteArray(epub3 ? "" : " toc=\"ncx\"") + ">\n" + refs + "</spine>\n</package>\n");
    return opf;
}

// The first line that differs in each differing file, to name the fault when a row fails.
QString describe(const Files &before, const Files &after)
{
    QStringList out;
    for (const QString &name : differences(before, after)) {
        const QList<QByteArray> a = before.value(name).split('\n');
        const QList<QByteArray> b = after.value(name).split('\n');
        int n = 0;
        while (n < a.size() && n < b.size() && a[n] == b[n])
            ++n;
        out << QStringLiteral("%1 line %2:\n  - %3\n  + %4").arg(name).arg(n + 1)
                   .arg(QString::fromUtf8(a.value(n)), QString::fromUtf8(b.value(n)));
    }
    return out.join(QLatin1Char('\n'));
}

// A comic package of another tool whose two page files meet in the name of a page-level sheet:
// detected anew, both pages link the book's template sheet first and get their sheets beside it.
// Page images with four panels each.
QString twoPagePackage(const QString &folder, const QStringList &pages)
{
    const QString root = QDir(folder).filePath(QStringLiteral("OEBPS"));
    const QSize size(600, 800);
    QString manifest;
    QString spine;
    QList<QPair<QString, QString>> toc;
    for (int i = 0; i < pages.size(); ++i) {
        const QString image = QStringLiteral("images/p%1.png").arg(i + 1);
        QDir().mkpath(QDir(root).filePath(QStringLiteral("images")));
        ComicImages::page(size, ComicImages::grid(size)).save(QDir(root).filePath(image), "PNG");
        const QString page = QDir(root).filePath(pages[i]);
        const QString up = QFileInfo(page).absoluteDir().relativeFilePath(root);
        PackageFixture::writeFile(page, QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n"
            "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n<head>\n<title>P%1</title>\n"
            "<meta name=\"viewport\" content=\"width=600, height=800\"/>\n"
            "<link rel=\"stylesheet\" type=\"text/css\" href=\"%2/css/book.css\"/>\n</head>\n"
            "<body>\n<div class=\"fs\">\n<img src=\"%2/%3\" alt=\"\"/>\n</div>\n</body>\n</html>\n")
            .arg(i + 1).arg(up, image).toUtf8());
        manifest += QStringLiteral("<item id=\"page%1\" href=\"%2\" media-type=\"application/xhtml+xml\"/>\n"
                                   "<item id=\"img%1\" href=\"%3\" media-type=\"image/png\"/>\n")
                        .arg(i + 1).arg(pages[i], image);
        spine += QStringLiteral("<itemref idref=\"page%1\"/>\n").arg(i + 1);
        toc << qMakePair(pages[i], QStringLiteral("P%1").arg(i + 1));
    }
    PackageFixture::writeFile(QDir(root).filePath(QStringLiteral("css/book.css")),
                              "body { margin: 0; }\ndiv.fs { width: 600px; height: 800px; }\n");
    PackageFixture::writeFile(QDir(root).filePath(QStringLiteral("toc.ncx")), PackageFixture::ncxText(toc).toUtf8());
    const QString opf = QDir(root).filePath(QStringLiteral("content.opf"));
    PackageFixture::writeFile(opf, QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\" unique-identifier=\"uid\">\n"
        "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:opf=\"http://www.idpf.org/2007/opf\">\n"
        "<dc:title>Scans</dc:title>\n<dc:language>en</dc:language>\n"
        "<dc:identifier id=\"uid\">urn:uuid:5f1c2b8e-0000-4000-8000-000000000002</dc:identifier>\n"
        "<meta name=\"fixed-layout\" content=\"true\"/>\n"
        "<meta name=\"original-resolution\" content=\"600x800\"/>\n"
        "<meta name=\"book-type\" content=\"comic\"/>\n"
        "<meta name=\"region-mag\" content=\"true\"/>\n"
        "</metadata>\n<manifest>\n"
        "<item id=\"ncx\" href=\"toc.ncx\" media-type=\"application/x-dtbncx+xml\"/>\n"
        "<item id=\"css\" href=\"css/book.css\" media-type=\"text/css\"/>\n%1"
        "</manifest>\n<spine toc=\"ncx\">\n%2</spine>\n</package>\n").arg(manifest, spine).toUtf8());
    return opf;
}

// Where a reader of the page file lays out each panel box's top, in pixels below the frame.
QList<int> panelTopsOnDisk(const QString &file)
{
    QWebPage reader;
    reader.setViewportSize(QSize(600, 800));
    bool done = false;
    QObject::connect(&reader, &QWebPage::loadFinished, [&done] { done = true; });
    reader.mainFrame()->load(QUrl::fromLocalFile(file));
    if (!QTest::qWaitFor([&done] { return done; }, kSettleTimeoutMs))
        return {};
    QList<int> tops;
    for (const QVariant &top : reader.mainFrame()->evaluateJavaScript(QStringLiteral(
             "(function(){var f=document.querySelector('div.fs').getBoundingClientRect(); var out=[];"
             "for(var n=1;document.getElementById('reg-'+n);++n)"
             " out.push(Math.round(document.getElementById('reg-'+n).getBoundingClientRect().top-f.top));"
             "return out;})()")).toList())
        tops << top.toInt();
    return tops;
}

// A children's book page as its authors write it: its own markup and its own sheet.
QString childrensPage(const QString &name, const QString &text)
{
    return QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>%1</title>"
        "<link rel=\"stylesheet\" type=\"text/css\" href=\"%1.css\" "
        "data-app-orvn-lx-created-style=\"data-app-orvn-lx-created-style\"/></head>"
        "<body><div class=\"fs\">"
        "<div id=\"box1\"><a class=\"app-orvn-magnify\" id=\"a1\" "
        "data-app-orvn-magnify='{\"sourceId\":\"t1\",\"targetId\":\"m1\",\"ordinal\":1}'>"
        "<div id=\"t1\">%2</div></a></div>"
        "<div id=\"m1\"></div>"
        "<p id=\"base\" style=\"position: absolute; left: 20px; top: 400px; width: 300px\">The fox ran home</p>"
        "</div></body></html>\n").arg(name, text);
}

// The author's edits on a comic page, as the design view's page script takes them.
enum Edit { NewPanel, MovedPanel, TypedText };
// The ways a book is closed: File > Close Book, File > Exit, File > Open and File > New.
enum Way { CloseBook, Exit, OpenAnother, NewBook };

const QString kTyped = QStringLiteral("DIALOGUE-ONE");
const QString kSaveQuestion = QStringLiteral("The book has been modified.");

QWidget *bookPage(const QString &name)
{
    auto *page = new QWidget;
    page->setObjectName(name);
    new QHBoxLayout(page);
    return page;
}

} // namespace

class TestStorageRoundTrip : public QObject
{
    Q_OBJECT

    SettingsSandbox sandbox;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<QTabWidget> tabWidget;
    std::unique_ptr<TabManager> manager;
    std::unique_ptr<BookController> controller;

    bool open(const QString &opf)
    {
        QSignalSpy loaded(controller.get(), &BookController::bookLoaded);
        controller->openBookAction(opf);
        if (!QTest::qWaitFor([&] { return !loaded.isEmpty(); }, kSettleTimeoutMs))
            return false;
        FixedLayoutBook *book = controller->book();
        manager->setBookType(book->bookMetadata().bookType);
        return book;
    }

    bool settled()
    {
        auto *tab = static_cast<DesignViewTab *>(manager->tab(TabManager::DesignTabIndex));
        return QTest::qWaitFor([tab] {
            DesignView *view = tab->designView();
            // The manga view only shows the pages: it is settled when all its frames are.
            if (auto *manga = qobject_cast<MangaDesignView *>(view))
                return manga->webView()->page()->mainFrame()->evaluateJavaScript(
                    QStringLiteral("typeof hasAllFramesLoaded === 'function' && hasAllFramesLoaded()")).toInt() == 1;
            return view && view->isReady();
        }, kSettleTimeoutMs);
    }

    // Each page shown in the design view and left for the next one, as a user pages through.
    void showEveryPage()
    {
        FixedLayoutBook *book = controller->book();
        for (int i = 0; i < book->pageCount(); ++i) {
            manager->changePage(book->page(i));
            QVERIFY2(settled(), qPrintable(book->page(i)->getFilePath()));
        }
        // The last one left too.
        manager->changePage(book->page(0));
        QVERIFY(settled());
    }

    void saveAndClose()
    {
        QVERIFY(controller->saveBook());
        manager->clearPages();
        QVERIFY(controller->closeBook(BookController::DiscardChanges));
    }

    // A page of another tool that was only shown: in a comic, written again as UTF-8 with a
    // byte-order mark, linking the book's template sheet, which the first save writes; nothing
    // else, the names of the XHTML entity sets it pulls in included. A manga page, which links
    // no book sheet and which its view never changes, stays as it is.
    void untouchedPagesGainOnlyTheTemplateLink(const Files &written, const Files &first, bool comic)
    {
        const QString sheet = QStringLiteral("OEBPS/html/") + kTemplateCssFileName;
        QStringList added = differences(written, first);
        QStringList saved{QStringLiteral("OEBPS/content.opf"), QStringLiteral("OEBPS/toc.ncx")};
        if (comic)
            saved << sheet;
        for (const QString &name : qAsConst(saved))
            QVERIFY2(added.removeAll(name) == 1, qPrintable(name));
        if (!comic) {
            QCOMPARE(added, QStringList());
            return;
        }
        QCOMPARE(added, (QStringList{QStringLiteral("OEBPS/xhtml/p2.xhtml"), QStringLiteral("OEBPS/xhtml/page one.xhtml")}));
        for (const QString &name : added) {
            QByteArray expected = written.value(name);
            expected.prepend("\xEF\xBB\xBF");
            if (comic)
                expected.insert(expected.indexOf("</head>"),
                                "<link data-app-orvn-lx-created-style=\"data-app-orvn-lx-template-style\" "
                                "href=\"../html/" + kTemplateCssFileName.toUtf8() + "\" rel=\"stylesheet\" type=\"text/css\"/>");
            const QByteArray actual = first.value(name);
            QVERIFY2(actual.startsWith(expected.left(expected.indexOf("<html"))), qPrintable(name));
            QCOMPARE(actual.count("data-app-orvn-lx-template-style"), comic ? 1 : 0);
            // The percent-encoded page, the inline SVG and the image keep their references.
            QVERIFY(actual.contains(name.endsWith(QLatin1String("p2.xhtml")) ? QByteArray("xlink:href=\"../images/p2.svg\"")
                                                                           : QByteArray("src=\"../images/p1.png\"")));
            if (name.endsWith(QLatin1String("p2.xhtml")))
                QEXPECT_FAIL("", "The page writer gives an empty SVG element an end tag", Continue);
            QCOMPARE(QString::fromUtf8(actual), QString::fromUtf8(expected));
        }
    }

    QString bookFolder() const { return dir->filePath(QStringLiteral("book")); }

    ComicDesignView *comicView() const
    {
        auto *tab = static_cast<DesignViewTab *>(manager->tab(TabManager::DesignTabIndex));
        return qobject_cast<ComicDesignView *>(tab->designView());
    }

    QVariant js(const QString &script) const { return comicView()->frame()->evaluateJavaScript(script); }

    // Shown in the design view until its page script has settled, as the author sees it.
    bool showSettled(Page *page)
    {
        manager->changePage(page);
        return settled() && js(QStringLiteral("pageLoaded === true")).toBool();
    }

    // A comic book of three pages, each with two panels, saved and opened.
    QString openThreePageComic()
    {
        const QString opf = makeBook<ComicBook>(bookFolder(), dir->filePath(QStringLiteral("scans")), 3, false,
                                                ComicBookType, QSize(600, 800));
        return !opf.isEmpty() && open(opf) ? opf : QString();
    }

    void makeEdit(Edit edit)
    {
        switch (edit) {
        case NewPanel:
            js(QStringLiteral("GView.handleAdd(GView, ops.ADD_ZOOM_PANE, {x: 300, y: 400});"));
            break;
        case MovedPanel:
            js(QStringLiteral("document.getElementById('reg-1').style.top = '120px';"));
            break;
        case TypedText:
            js(QStringLiteral("GView.handleAdd(GView, ops.ADD_TEXT_PANE, {x: 300, y: 400});"));
            js(QStringLiteral("$('div.fs .target-mag-text').last().text('%1');").arg(kTyped));
            break;
        }
    }

    // What the design view shows of an edit: the number of panels, where the first one
    // stands, or the last text panel's text.
    QString shownEdit(Edit edit) const
    {
        switch (edit) {
        case NewPanel:
            return js(QStringLiteral("String($('div.fs a.app-orvn-magnify').length)")).toString();
        case MovedPanel:
            return js(QStringLiteral("String(Math.round($('#reg-1').position().top))")).toString();
        case TypedText:
            return js(QStringLiteral("$('div.fs .target-mag-text').last().text()")).toString();
        }
        return QString();
    }

    // Closes the book the way a user does; what each way shows next (the file dialog, the
    // new-book wizard) is cancelled by the answerer.
    bool closeBy(Way way)
    {
        switch (way) {
        case CloseBook:
            return controller->closeBook();
        case Exit:
            // The main window asks so when it is closed.
            return controller->closeBook(BookController::AskUser, true);
        case OpenAnother:
            controller->openBookAction();
            return !controller->book();
        case NewBook:
            controller->newBook();
            return !controller->book();
        }
        return false;
    }

    PanelManagerDock *panelManager() const
    {
        for (PluginWidget *plugin : comicView()->plugins()) {
            if (auto *dock = dynamic_cast<PanelManagerDock *>(plugin))
                return dock;
        }
        return nullptr;
    }

    // The panel of that row deleted through the Panel Manager's Delete, its question answered.
    void deleteInPanelManager(int row)
    {
        PanelManagerDock *dock = panelManager();
        QVERIFY(dock);
        PanelManagerTree *tree = dock->panelTree();
        QVERIFY(tree->topLevelItemCount() > row);
        tree->setCurrentItem(tree->topLevelItem(row));
        // The first button of the dock's controls: Delete.
        QAction *remove = dock->controlsToolBar()->actions().value(0);
        QVERIFY(remove && remove->isEnabled());
        PxTest::ModalAnswerer answerer;
        answerer.queueAccept();
        remove->trigger();
        QCOMPARE(answerer.answered(), 1);
    }

private slots:
    void init()
    {
        sandbox.clear();
        LXSettings::instance()->setDeviceMode(kTabletDeviceName);
        dir = std::make_unique<QTemporaryDir>();
        tabWidget = std::make_unique<QTabWidget>();
        tabWidget->addTab(bookPage("designTab"), "Design");
        tabWidget->addTab(bookPage("htmlEditorTab"), "HTML");
        tabWidget->addTab(bookPage("previewTab"), "HTML Preview");
        tabWidget->resize(900, 700);
        tabWidget->show();
        QVERIFY(QTest::qWaitForWindowExposed(tabWidget.get()));
        manager = std::make_unique<TabManager>(tabWidget.get());
        controller = std::make_unique<BookController>();
        controller->setTabManager(manager.get());
        // As the main window does: the tabs let go of the closed book's pages.
        connect(controller.get(), &BookController::bookClosed, manager.get(), &TabManager::clearPages);
    }

    void cleanup()
    {
        if (manager)
            manager->clearPages();
        if (controller && controller->book())
            controller->closeBook(BookController::DiscardChanges);
        controller.reset();
        if (manager) {
            for (PluginWidget *plugin : manager->plugins())
                delete dynamic_cast<QWidget *>(plugin);
        }
        manager.reset();
        tabWidget.reset();
        dir.reset();
    }

    // An edit on page 1 followed by a page change is the author's until Save or Discard: every
    // way of closing asks, nothing reaches the disk before, Save writes it to page 1's files
    // and Discard leaves every file as the open found it.
    void anEditOnAPageTheAuthorLeftIsAskedForOnEveryClose_data()
    {
        QTest::addColumn<int>("edit");
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("answer");
        const QList<QPair<Way, QString>> ways{{CloseBook, "Close Book"}, {Exit, "Exit"}, {OpenAnother, "Open"},
                                              {NewBook, "New"}};
        const QList<QPair<Edit, QString>> edits{{NewPanel, "new panel"}, {MovedPanel, "moved panel"},
                                                {TypedText, "typed text"}};
        int n = 0;
        for (const auto &edit : edits) {
            for (const auto &way : ways) {
                // Each edit and each way gets both answers.
                const QString answer = (n++ + edit.first) % 2 ? QStringLiteral("Discard") : QStringLiteral("Save");
                QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3").arg(edit.second, way.second, answer)))
                    << int(edit.first) << int(way.first) << answer;
            }
        }
    }

    void anEditOnAPageTheAuthorLeftIsAskedForOnEveryClose()
    {
        QFETCH(int, edit);
        QFETCH(int, way);
        QFETCH(QString, answer);
        const QString opf = openThreePageComic();
        QVERIFY(!opf.isEmpty());
        FixedLayoutBook *book = controller->book();
        const Files opened = filesOf(bookFolder());
        const QString first = QDir(bookFolder()).relativeFilePath(book->page(0)->getFilePath());
        QVERIFY(!book->isModified());

        QVERIFY(showSettled(book->page(0)));
        makeEdit(Edit(edit));
        const QString shown = shownEdit(Edit(edit));
        QVERIFY(!shown.isEmpty());
        QVERIFY(showSettled(book->page(1)));
        QVERIFY(book->isModified());
        // Back and forth: the edit is shown again from memory, and nothing is written.
        for (int round = 0; round < 2; ++round) {
            QVERIFY(showSettled(book->page(0)));
            QCOMPARE(shownEdit(Edit(edit)), shown);
            QVERIFY(showSettled(book->page(1 + round)));
            const Files now = filesOf(bookFolder());
            QVERIFY2(differences(opened, now).isEmpty(), qPrintable(describe(opened, now)));
        }

        {
            PxTest::ModalAnswerer answerer;
            answerer.queueButton(answer);
            if (way == OpenAnother)
                answerer.queueReject();
            if (way == NewBook) {
                // The wizard asks before it goes: not from inside this answer.
                answerer.queue([](QWidget *wizard) {
                    QTimer::singleShot(0, wizard, [wizard] { static_cast<QDialog *>(wizard)->reject(); });
                    return true;
                });
                answerer.queueButton(QStringLiteral("Yes"));
            }
            QVERIFY(closeBy(Way(way)));
            QCOMPARE(answerer.texts().value(0), kSaveQuestion);
        }
        QVERIFY(!controller->book());
        const Files closed = filesOf(bookFolder());
        if (answer == QLatin1String("Discard")) {
            QVERIFY2(differences(opened, closed).isEmpty(), qPrintable(describe(opened, closed)));
            return;
        }
        // Saved: the first page's files changed, no other page's did.
        const QStringList changed = differences(opened, closed);
        QVERIFY2(changed.contains(first) || changed.contains(QStringLiteral("html/") + kStylePrefix + "Page-0.css"),
                 qPrintable(changed.join(", ")));
        for (const QString &name : changed)
            QVERIFY2(!name.contains(QLatin1String("Page-1")) && !name.contains(QLatin1String("Page-2")), qPrintable(name));
        const QByteArray page = closed.value(first);
        if (edit == NewPanel)
            QCOMPARE(page.count("app-orvn-magnify\""), 3);
        if (edit == TypedText)
            QVERIFY2(page.contains(kTyped.toUtf8()), page.constData());
        // And opened again, the page shows the edit.
        QVERIFY(open(opf));
        QVERIFY(showSettled(controller->book()->page(0)));
        QCOMPARE(shownEdit(Edit(edit)), shown);
    }

    // Cancel keeps the book open with the edit, and nothing written.
    void cancellingTheQuestionKeepsTheEditAndWritesNothing()
    {
        const QString opf = openThreePageComic();
        QVERIFY(!opf.isEmpty());
        FixedLayoutBook *book = controller->book();
        const Files opened = filesOf(bookFolder());
        QVERIFY(showSettled(book->page(0)));
        makeEdit(NewPanel);
        QVERIFY(showSettled(book->page(2)));
        PxTest::ModalAnswerer answerer;
        answerer.queueButton(QStringLiteral("Cancel"));
        QVERIFY(!controller->closeBook());
        QCOMPARE(answerer.texts(), QStringList{kSaveQuestion});
        QCOMPARE(controller->book(), book);
        QVERIFY(book->isModified());
        const Files now = filesOf(bookFolder());
        QVERIFY2(differences(opened, now).isEmpty(), qPrintable(describe(opened, now)));
        QVERIFY(showSettled(book->page(0)));
        QCOMPARE(shownEdit(NewPanel), QStringLiteral("3"));
    }

    // A panel deleted in the Panel Manager after a Save, then pages switched back and forth:
    // Discard leaves the page and its sheet as that Save wrote them, and the page reads back
    // with both its panels where they were.
    void discardAfterADeletionInThePanelManagerLeavesTheLastSave()
    {
        const QString opf = openThreePageComic();
        QVERIFY(!opf.isEmpty());
        FixedLayoutBook *book = controller->book();
        QVERIFY(showSettled(book->page(0)));
        makeEdit(MovedPanel);
        QVERIFY(controller->saveBook());
        QVERIFY(settled());
        const Files saved = filesOf(bookFolder());
        const QString geometry = js(QStringLiteral(
            "$('div.fs a.app-orvn-magnify').map(function(){var p=$(this).parent().position();"
            "return Math.round(p.left)+','+Math.round(p.top);}).get().join(' ')")).toString();

        QTRY_COMPARE_WITH_TIMEOUT(panelManager()->panelTree()->topLevelItemCount(), 2, kSettleTimeoutMs);
        deleteInPanelManager(0);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(js(QStringLiteral("$('div.fs a.app-orvn-magnify').length")).toInt(), 1);
        QVERIFY(showSettled(book->page(1)));
        QVERIFY(showSettled(book->page(0)));
        QCOMPARE(js(QStringLiteral("$('div.fs a.app-orvn-magnify').length")).toInt(), 1);
        QVERIFY(showSettled(book->page(2)));
        Files now = filesOf(bookFolder());
        QVERIFY2(differences(saved, now).isEmpty(), qPrintable(describe(saved, now)));

        PxTest::ModalAnswerer answerer;
        answerer.queueButton(QStringLiteral("Discard"));
        QVERIFY(controller->closeBook());
        QCOMPARE(answerer.texts(), QStringList{kSaveQuestion});
        now = filesOf(bookFolder());
        QVERIFY2(differences(saved, now).isEmpty(), qPrintable(describe(saved, now)));
        QVERIFY(open(opf));
        QVERIFY(showSettled(controller->book()->page(0)));
        QCOMPARE(js(QStringLiteral(
                     "$('div.fs a.app-orvn-magnify').map(function(){var p=$(this).parent().position();"
                     "return Math.round(p.left)+','+Math.round(p.top);}).get().join(' ')")).toString(),
                 geometry);
    }

    // Right after Save the page is being shown again: the Panel Manager lists no panel of the
    // page going away and refuses to delete one, the tool bar's panel commands reach no page
    // script, and nothing crashes; once the page is shown, a deletion there is carried out.
    void panelCommandsRightAfterSaveAreRefusedUntilThePageIsShownAgain()
    {
        const QString opf = openThreePageComic();
        QVERIFY(!opf.isEmpty());
        FixedLayoutBook *book = controller->book();
        QVERIFY(showSettled(book->page(0)));
        PanelManagerTree *tree = panelManager()->panelTree();
        QTRY_COMPARE_WITH_TIMEOUT(tree->topLevelItemCount(), 2, kSettleTimeoutMs);
        makeEdit(MovedPanel);
        QVERIFY(controller->saveBook());
        QVERIFY(!comicView()->isReady());
        QCOMPARE(tree->topLevelItemCount(), 0);
        QAction *remove = panelManager()->controlsToolBar()->actions().value(0);
        QVERIFY(!remove->isEnabled());
        {
            PxTest::ModalAnswerer answerer;
            remove->trigger();
            for (const QString &name : {QStringLiteral("actionSortPane"), QStringLiteral("actionUndo"),
                                        QStringLiteral("actionNextPane")})
                comicView()->action(name)->trigger();
            QVERIFY(settled());
            QCOMPARE(answerer.answered(), 0);
        }
        QTRY_COMPARE_WITH_TIMEOUT(tree->topLevelItemCount(), 2, kSettleTimeoutMs);
        QCOMPARE(js(QStringLiteral("$('div.fs a.app-orvn-magnify').length")).toInt(), 2);
        deleteInPanelManager(1);
        QVERIFY(!QTest::currentTestFailed());
        QTRY_COMPARE_WITH_TIMEOUT(js(QStringLiteral("$('div.fs a.app-orvn-magnify').length")).toInt(), 1,
                                  kSettleTimeoutMs);
        QVERIFY(showSettled(book->page(1)));
        QVERIFY(book->isModified());
        QVERIFY(controller->saveBook());
        QCOMPARE(PackageFixture::readFile(book->page(0)->getFilePath()).count("app-orvn-magnify\""), 1);
    }

    // The editor opens no children's book as a whole: its pages are shown, left and saved
    // through the same tabs, and read again by new page objects as a new session would.
    void aChildrensBookPageStaysAsTheFirstSaveWroteIt_data()
    {
        QTest::addColumn<bool>("edit");
        // The pages' document type and the text of their paragraph.
        QTest::addColumn<QByteArray>("doctype");
        QTest::addColumn<QByteArray>("paragraph");
        QTest::newRow("children's, shown") << false << QByteArray() << QByteArray("The fox ran home");
        QTest::newRow("children's, edited") << true << QByteArray() << QByteArray("The fox ran home");
        const QByteArray named = "The fox&nbsp;ran home" + kNamedTitle;
        QTest::newRow("children's, entity sets, shown") << false << kEntitySetsDoctype << named;
        QTest::newRow("children's, entity sets, edited") << true << kEntitySetsDoctype << named;
    }

    void aChildrensBookPageStaysAsTheFirstSaveWroteIt()
    {
        QFETCH(bool, edit);
        QFETCH(QByteArray, doctype);
        QFETCH(QByteArray, paragraph);
        ComicFixtureBook book(bookFolder(), QSize(600, 800), ChildrensBookType);
        QDir().mkpath(book.htmlDirectory());
        const QStringList names{QStringLiteral("Page-1"), QStringLiteral("Page-2")};
        for (const QString &name : names) {
            QByteArray page = childrensPage(name, QStringLiteral("Once upon a time")).toUtf8();
            page.replace("The fox ran home", paragraph);
            if (!doctype.isEmpty())
                page.replace("?>\n<html", "?>\n" + doctype + "\n<html");
            PackageFixture::writeFile(QDir(book.htmlDirectory()).filePath(name + ".xhtml"), page);
            PackageFixture::writeFile(QDir(book.htmlDirectory()).filePath(name + ".css"),
                                      "div.fs { position: relative; width: 600px; height: 800px; margin: 0; }\n"
                                      "#box1 { position: absolute; left: 60px; top: 80px; width: 200px; height: 50px; }\n"
                                      "#m1 { position: absolute; left: 10%; top: 50%; width: 50%; height: 20%; display: none; }\n");
        }
        manager->setBookType(ChildrensBookType);
        auto session = [&](const std::function<void(Page *)> &change) {
            std::vector<std::unique_ptr<KidsBookPage>> pages;
            for (const QString &name : names)
                pages.push_back(std::make_unique<KidsBookPage>(QDir(book.htmlDirectory()).filePath(name + ".xhtml"), &book));
            if (change)
                change(pages[0].get());
            for (auto &page : pages) {
                manager->changePage(page.get());
                QVERIFY2(settled(), qPrintable(page->getFilePath()));
            }
            manager->changePage(pages[0].get());
            QVERIFY(settled());
            manager->saveAndReloadPage();
            QVERIFY(settled());
            for (auto &page : pages) {
                if (page->needsSave())
                    QVERIFY(page->save());
            }
            manager->clearPages();
        };
        session(nullptr);
        if (QTest::currentTestFailed())
            return;
        const Files first = filesOf(bookFolder());
        if (!doctype.isEmpty()) {
            // Shown as its XML and saved, the page keeps its document type and its names.
            for (const QString &name : names) {
                const QByteArray saved = first.value(QStringLiteral("html/%1.xhtml").arg(name));
                QVERIFY2(saved.contains("?>\n" + doctype + "\n<html"), saved.constData());
                QVERIFY2(saved.contains("The fox&nbsp;ran home" + kNamedTitle), saved.constData());
            }
        }
        QString editedFile;
        session([&](Page *page) {
            if (!edit)
                return;
            editedFile = QDir(bookFolder()).relativeFilePath(page->getFilePath());
            manager->changePage(page);
            QVERIFY(settled());
            auto *tab = static_cast<DesignViewTab *>(manager->tab(TabManager::DesignTabIndex));
            auto *view = qobject_cast<KidsBookDesignView *>(tab->designView());
            QVERIFY(view);
            view->frame()->evaluateJavaScript(QStringLiteral("$('#t1').text('Once upon a later time')"));
            QVERIFY(view->isModified());
        });
        if (QTest::currentTestFailed())
            return;
        const Files second = filesOf(bookFolder());
        if (!edit) {
            QVERIFY2(differences(first, second).isEmpty(), qPrintable(describe(first, second)));
            return;
        }
        QVERIFY2(differences(first, second) == QStringList{editedFile}, qPrintable(describe(first, second)));
        QByteArray expected = first.value(editedFile);
        expected.replace("Once upon a time", "Once upon a later time");
        QCOMPARE(QString::fromUtf8(second.value(editedFile)), QString::fromUtf8(expected));
    }

    // Pages of another tool whose file names meet in one sheet name: panels detected and one
    // moved on each page, a different way, saved: each page keeps its own through reopen.
    void pagesWhoseNamesMeetKeepTheirOwnPanels_data()
    {
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QStringList>("sheets");
        QTest::newRow("numbered by dots") << QStringList{"xhtml/scan.001.xhtml", "xhtml/scan.002.xhtml"}
                                          << QStringList{"OEBPS/html/orvn-lx-style-scan.001.css",
                                                         "OEBPS/html/orvn-lx-style-scan.002.css"};
        QTest::newRow("one name in two folders") << QStringList{"text/ch1/page.xhtml", "text/ch2/page.xhtml"}
                                                 << QStringList{"OEBPS/html/orvn-lx-style-page.css",
                                                                "OEBPS/html/orvn-lx-style-page-2.css"};
    }
    void pagesWhoseNamesMeetKeepTheirOwnPanels()
    {
        QFETCH(QStringList, pages);
        QFETCH(QStringList, sheets);
        const QString opf = twoPagePackage(bookFolder(), pages);
        const Files written = filesOf(bookFolder());
        QVERIFY(open(opf));
        FixedLayoutBook *book = controller->book();
        QCOMPARE(book->pageCount(), 2);
        auto *tab = static_cast<DesignViewTab *>(manager->tab(TabManager::DesignTabIndex));
        const QList<int> moved{40, 130};
        for (int i = 0; i < 2; ++i) {
            auto *page = qobject_cast<ComicPage *>(book->page(i));
            QVERIFY(page);
            // Read on the user-interface thread first, as a page is before the detection runs.
            page->parsePage();
            QVERIFY(page->detectRegions());
            QCOMPARE(page->getRegions().size(), size_t(4));
            manager->changePage(page);
            QVERIFY(settled());
            QWebFrame *frame = static_cast<ComicDesignView *>(tab->designView())->frame();
            QCOMPARE(frame->evaluateJavaScript(QStringLiteral("$('div.fs a.app-orvn-magnify').length")).toInt(), 4);
            frame->evaluateJavaScript(QStringLiteral("document.getElementById('reg-1').style.top = '%1px';").arg(moved[i]));
            QVERIFY(manager->isDirty());
        }
        manager->changePage(book->page(0));
        QVERIFY(settled());
        saveAndClose();
        Files first = filesOf(bookFolder());
        QStringList changed = differences(written, first);
        changed.sort();
        QStringList expected = QStringList{QStringLiteral("OEBPS/content.opf"), QStringLiteral("OEBPS/toc.ncx"),
                                           QStringLiteral("OEBPS/html/") + kTemplateCssFileName}
            + sheets;
        for (const QString &page : pages)
            expected << QStringLiteral("OEBPS/") + page;
        expected.sort();
        QCOMPARE(changed, expected);
        QVERIFY(first.value(sheets[0]) != first.value(sheets[1]));
        // Which page asks first for a sheet takes the plain name; each links one of its own.
        QStringList linked;
        for (int i = 0; i < 2; ++i) {
            const QString page = QStringLiteral("OEBPS/") + pages[i];
            const QRegularExpression link(QStringLiteral("<link data-app-orvn-lx-created-style=\"data-app-orvn-lx-created-style\" "
                                                         "href=\"([^\"]+)\""));
            const QRegularExpressionMatch match = link.match(QString::fromUtf8(first.value(page)));
            QVERIFY2(match.hasMatch(), first.value(page).constData());
            linked << QDir(bookFolder()).relativeFilePath(
                QDir::cleanPath(QFileInfo(QDir(bookFolder()).filePath(page)).absoluteDir().filePath(match.captured(1))));
            const QList<int> tops = panelTopsOnDisk(QDir(bookFolder()).filePath(page));
            QCOMPARE(tops.size(), 4);
            QVERIFY2(qAbs(tops[0] - moved[i]) <= 1, qPrintable(page + QStringLiteral(": %1").arg(tops[0])));
        }
        linked.sort();
        QStringList ownSheets = sheets;
        ownSheets.sort();
        QCOMPARE(linked, ownSheets);

        // Opened again, each page shows its own panels; saved with no edit, nothing changes.
        QVERIFY(open(opf));
        book = controller->book();
        for (int i = 0; i < 2; ++i) {
            manager->changePage(book->page(i));
            QVERIFY(settled());
            QWebFrame *frame = static_cast<ComicDesignView *>(tab->designView())->frame();
            const int top = frame->evaluateJavaScript(QStringLiteral(
                "Math.round(document.getElementById('reg-1').getBoundingClientRect().top"
                " - document.querySelector('div.fs').getBoundingClientRect().top)")).toInt();
            QVERIFY2(qAbs(top - moved[i]) <= 1, qPrintable(QString::number(top)));
        }
        manager->changePage(book->page(0));
        QVERIFY(settled());
        saveAndClose();
        Files second = filesOf(bookFolder());
        const QByteArray firstOpf = first.take(QStringLiteral("OEBPS/content.opf"));
        const QByteArray secondOpf = second.take(QStringLiteral("OEBPS/content.opf"));
        QVERIFY2(differences(first, second).isEmpty(), qPrintable(describe(first, second)));
        comparePackagesButForTheStampsPlace(firstOpf, secondOpf);
    }

    // One session: the same page objects shown, edited and saved, then edited and saved again.
    // The second save writes the second edit; a session reading the pages anew changes nothing.
    void aChildrensBookPageSavedAgainInOneSessionKeepsEachEdit()
    {
        ComicFixtureBook book(bookFolder(), QSize(600, 800), ChildrensBookType);
        QDir().mkpath(book.htmlDirectory());
        const QStringList names{QStringLiteral("Page-1"), QStringLiteral("Page-2")};
        for (const QString &name : names) {
            PackageFixture::writeFile(QDir(book.htmlDirectory()).filePath(name + ".xhtml"),
                                      childrensPage(name, QStringLiteral("Once upon a time")).toUtf8());
            PackageFixture::writeFile(QDir(book.htmlDirectory()).filePath(name + ".css"),
                                      "div.fs { position: relative; width: 600px; height: 800px; margin: 0; }\n"
                                      "#box1 { position: absolute; left: 60px; top: 80px; width: 200px; height: 50px; }\n"
                                      "#m1 { position: absolute; left: 10%; top: 50%; width: 50%; height: 20%; display: none; }\n");
        }
        manager->setBookType(ChildrensBookType);
        std::vector<std::unique_ptr<KidsBookPage>> pages;
        for (const QString &name : names)
            pages.push_back(std::make_unique<KidsBookPage>(QDir(book.htmlDirectory()).filePath(name + ".xhtml"), &book));
        auto *tab = static_cast<DesignViewTab *>(manager->tab(TabManager::DesignTabIndex));
        // The text typed on the first page, the other page shown and left, the book saved.
        auto editAndSave = [&](const QString &text) {
            manager->changePage(pages[0].get());
            QVERIFY(settled());
            auto *view = qobject_cast<KidsBookDesignView *>(tab->designView());
            QVERIFY(view);
            view->frame()->evaluateJavaScript(QStringLiteral("$('#t1').text('%1')").arg(text));
            QVERIFY(view->isModified());
            manager->changePage(pages[1].get());
            QVERIFY(settled());
            manager->changePage(pages[0].get());
            QVERIFY(settled());
            for (auto &page : pages) {
                if (page->needsSave())
                    QVERIFY(page->save());
            }
        };
        const QString editedFile = QDir(bookFolder()).relativeFilePath(pages[0]->getFilePath());
        editAndSave(QStringLiteral("Once upon a later time"));
        if (QTest::currentTestFailed())
            return;
        const Files first = filesOf(bookFolder());
        QVERIFY(first.value(editedFile).contains("Once upon a later time"));
        editAndSave(QStringLiteral("Twice upon a time"));
        if (QTest::currentTestFailed())
            return;
        const Files second = filesOf(bookFolder());
        QVERIFY2(differences(first, second) == QStringList{editedFile}, qPrintable(differences(first, second).join(", ")));
        QByteArray expected = first.value(editedFile);
        expected.replace("Once upon a later time", "Twice upon a time");
        QCOMPARE(QString::fromUtf8(second.value(editedFile)), QString::fromUtf8(expected));
        // The page nobody edited is as it was, but for what the first save of any page writes.
        const QString otherFile = QDir(bookFolder()).relativeFilePath(pages[1]->getFilePath());
        QCOMPARE(second.value(otherFile), first.value(otherFile));

        // A new session reads both pages anew and saves them: nothing changes.
        manager->clearPages();
        pages.clear();
        for (const QString &name : names)
            pages.push_back(std::make_unique<KidsBookPage>(QDir(book.htmlDirectory()).filePath(name + ".xhtml"), &book));
        for (auto &page : pages) {
            manager->changePage(page.get());
            QVERIFY(settled());
        }
        manager->changePage(pages[0].get());
        QVERIFY(settled());
        QCOMPARE(qobject_cast<KidsBookDesignView *>(tab->designView())->frame()
                     ->evaluateJavaScript(QStringLiteral("$('#t1').text()")).toString(),
                 QStringLiteral("Twice upon a time"));
        for (auto &page : pages) {
            if (page->needsSave())
                QVERIFY(page->save());
        }
        manager->clearPages();
        const Files third = filesOf(bookFolder());
        QVERIFY2(differences(second, third).isEmpty(), qPrintable(describe(second, third)));
    }

    // A page's row is named before its file is read, with the name the parsed page goes by; a
    // save right after the open, with only one page shown, writes what a save of the same book
    // with every page read and shown writes, byte for byte.
    void pagesAreNamedWithoutBeingReadAndSavedAsWhenRead_data()
    {
        QTest::addColumn<bool>("epub3");
        QTest::addColumn<bool>("magnified");
        QTest::addColumn<QStringList>("names");
        const QStringList outlined{"Chapter One", "Two", "Page-3"};
        QTest::newRow("another tool's EPUB 2, panels") << false << true << outlined;
        QTest::newRow("another tool's EPUB 2, pages only") << false << false << outlined;
        QTest::newRow("an unpacked EPUB 3, panels") << true << true << QStringList{"p1", "p2", "p3"};
    }

    void pagesAreNamedWithoutBeingReadAndSavedAsWhenRead()
    {
        QFETCH(bool, epub3);
        QFETCH(bool, magnified);
        QFETCH(QStringList, names);
        const QString readFolder = bookFolder() + QStringLiteral("-read");
        const QString opf = namedPagesBook(bookFolder(), epub3, magnified);
        const QString readOpf = namedPagesBook(readFolder, epub3, magnified);

        QVERIFY(open(opf));
        FixedLayoutBook *book = controller->book();
        QCOMPARE(book->pageCount(), names.size());
        FileBrowserTree tree;
        tree.addBookItem(QStringLiteral("Named"), QStringLiteral("Comic"));
        for (int i = 0; i < book->pageCount(); ++i) {
            Page *page = book->page(i);
            QVERIFY(!page->isParsed());
            QCOMPARE(tree.addPageItem(page)->text(0), names.at(i));
            QVERIFY(!page->isParsed());
        }
        manager->changePage(book->page(1));
        QVERIFY(settled());
        QVERIFY(!book->page(2)->isParsed());
        saveAndClose();
        const Files unread = filesOf(bookFolder());

        QVERIFY(open(readOpf));
        book = controller->book();
        for (int i = 0; i < book->pageCount(); ++i) {
            book->page(i)->parsePage();
            QCOMPARE(book->page(i)->getPageName(), names.at(i));
        }
        showEveryPage();
        if (QTest::currentTestFailed())
            return;
        // The page in view at the save as in the first book.
        manager->changePage(book->page(1));
        QVERIFY(settled());
        saveAndClose();
        const Files read = filesOf(readFolder);
        QVERIFY2(differences(unread, read).isEmpty(), qPrintable(describe(unread, read)));
    }

    void everyFileStaysAsTheFirstSaveWroteIt_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("edit");
        for (const char *kind : {"comic", "manga", "other tool", "other tool, entity sets",
                                 "other tool's manga, entity sets"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, shown").arg(kind))) << QString(kind) << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, edited").arg(kind))) << QString(kind) << true;
        }
    }

    void everyFileStaysAsTheFirstSaveWroteIt()
    {
        QFETCH(QString, kind);
        QFETCH(bool, edit);
        const QString scans = dir->filePath(QStringLiteral("scans"));
        QString opf;
        if (kind == QLatin1String("comic"))
            opf = makeBook<ComicBook>(bookFolder(), scans, 2, false, ComicBookType);
        else if (kind == QLatin1String("manga"))
            opf = makeBook<MangaBook>(bookFolder(), scans, 2, true, MangaBookType);
        else if (kind == QLatin1String("other tool"))
            opf = otherToolBook(bookFolder());
        else
            opf = otherToolBook(bookFolder(), kEntitySetsDoctype, kNamedTitle,
                                kind == QLatin1String("other tool, entity sets"));
        QVERIFY(!opf.isEmpty());
        if (kind == QLatin1String("comic")) {
            // A text panel typed in the design view beside the image panels.
            QVERIFY(open(opf));
            manager->changePage(controller->book()->page(0));
            QVERIFY(settled());
            auto *tab = static_cast<DesignViewTab *>(manager->tab(TabManager::DesignTabIndex));
            QWebFrame *frame = static_cast<ComicDesignView *>(tab->designView())->frame();
            QVERIFY(frame->evaluateJavaScript(QStringLiteral("pageLoaded === true")).toBool());
            frame->evaluateJavaScript(QStringLiteral("GView.handleAdd(GView, ops.ADD_TEXT_PANE, {x: 300, y: 400});"));
            frame->evaluateJavaScript(QStringLiteral("$('div.fs .target-mag-text').last().text('Land ho');"));
            saveAndClose();
            QVERIFY(PackageFixture::readFile(QDir(bookFolder()).filePath(QStringLiteral("html/Page-0.html"))).contains("Land ho"));
        }
        const Files written = filesOf(bookFolder());

        QVERIFY(open(opf));
        showEveryPage();
        if (QTest::currentTestFailed())
            return;
        saveAndClose();
        Files first = filesOf(bookFolder());
        const bool otherTool = kind.startsWith(QLatin1String("other tool"));
        // Saves that leave their bytes as they are leave the package and the outline alone.
        const QString ncx = QFileInfo(opf).absoluteDir().filePath(QStringLiteral("toc.ncx"));
        const QByteArrayList firstIds = {fileIdentity(opf), fileIdentity(ncx)};
        if (otherTool) {
            untouchedPagesGainOnlyTheTemplateLink(written, first, !kind.contains(QLatin1String("manga")));
            if (QTest::currentTestFailed())
                return;
        }

        QVERIFY(open(opf));
        FixedLayoutBook *book = controller->book();
        QString editedFile;
        if (edit) {
            // One small edit in the HTML tab, then the page shown in the design view.
            Page *page = book->page(0);
            editedFile = QDir(bookFolder()).relativeFilePath(page->getFilePath());
            QTabBar *bar = tabWidget->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(TabManager::HtmlTabIndex).center());
            QVERIFY(manager->changePage(page));
            auto *html = static_cast<HTMLViewTab *>(manager->tab(TabManager::HtmlTabIndex));
            // Typed where the title ends, as an author types: the rest of the text as shown.
            QTextCursor title = html->textEdit()->document()->find(QStringLiteral("</title>"));
            QVERIFY(!title.isNull());
            title.setPosition(title.selectionStart());
            title.insertText(QStringLiteral(" edited"));
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(TabManager::DesignTabIndex).center());
            QVERIFY(settled());
        }
        showEveryPage();
        if (QTest::currentTestFailed())
            return;
        saveAndClose();
        Files second = filesOf(bookFolder());
        if (!otherTool)
            QCOMPARE((QByteArrayList{fileIdentity(opf), fileIdentity(ncx)}), firstIds);
        if (otherTool) {
            const QString opfName = QDir(bookFolder()).relativeFilePath(opf);
            const QByteArray firstOpf = first.take(opfName);
            const QByteArray secondOpf = second.take(opfName);
            // The stamp is appended after the title's last sibling on every save, and the first
            // save of a package from another tool appends the editor's own entries after it.
            comparePackagesButForTheStampsPlace(firstOpf, secondOpf);
            if (QTest::currentTestFailed())
                return;
        }
        if (!edit) {
            QVERIFY2(differences(first, second).isEmpty(), qPrintable(describe(first, second)));
            return;
        }
        QVERIFY2(differences(first, second) == QStringList{editedFile}, qPrintable(describe(first, second)));
        QByteArray expected = first.value(editedFile);
        const int title = expected.indexOf("</title>");
        expected.insert(title, " edited");
        QCOMPARE(QString::fromUtf8(second.value(editedFile)), QString::fromUtf8(expected));
    }
};

QTEST_MAIN(TestStorageRoundTrip)
#include "tst_storageroundtrip.moc"
