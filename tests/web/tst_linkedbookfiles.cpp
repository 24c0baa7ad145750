// Book files another program turned into a symbolic link after they were read, on every road that
// writes one: the new text or image replaces the link, the file the link leads to (a page or an
// image of the same book) keeps every byte, and nothing outside the book changes.

#include "tests/support/EpubFixture.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/SettingsSandbox.h"

#include "book/BookFactory.h"
#include "book/FixedLayoutBook.h"
#include "book/QFileUtils.h"
#include "platform/FileWrite.h"
#include "web/core/CSSUtils.h"
#include "web/docks/ImageManagerDock.h"
#include "web/editing/CSSEditingData.h"

#include <QAction>
#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace Vellor;

namespace {

// Picks the writer that a data row exercises. The test's switch groups these values by the setup
// they share, and each branch sets ok and written, which the checks after the switch read. A new
// value needs both a row and a case: without a case ok stays false and the row fails.
enum class Road { CssEditor, FontFaceRemoved, FontReplaced, ImageReplaced, NavigationDocument, FontsSheet };

// Only the fonts sheet road reads this file. Its check looks for the family name 'DejaVuSans', so
// a different font here means changing that string too.
const QString kFont = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

// A file that can't be opened gives the same empty array as an empty file, so a caller comparing
// two results should first know that one isn't empty. Opening follows links: on a link this
// returns the bytes of the file it leads to.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates missing parent folders first, because opening a QFile for writing doesn't. A failed
// QVERIFY here marks the test as failed but returns only from this helper, so the caller still
// runs on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Every entry under folder with its bytes (a link as where it leads).
QMap<QString, QByteArray> treeOf(const QString &folder)
{
    QMap<QString, QByteArray> tree;
    // QDir::System makes the listing include links whose target is gone, which would otherwise be
    // skipped. Links to folders aren't entered, since FollowSymlinks isn't set.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        // The link test comes first because isFile() looks through a link and would record the
        // target's content instead. Keys are relative to folder, so outside/notes.txt is stored as
        // "notes.txt" with the bytes "kept".
        tree.insert(QDir(folder).relativeFilePath(path),
                    info.isSymLink() ? "-> " + info.symLinkTarget().toUtf8() : info.isFile() ? bytesOf(path) : "dir");
    }
    return tree;
}

// What another program does: the name becomes a link to another file of the book.
void putLinkInPlace(const QString &path, const QString &target)
{
    // The name has to be free before linking, as QFile::link doesn't replace an existing file. So
    // path must exist when this is called.
    QVERIFY(QFile::remove(path));
    // A relative target counts from the folder holding the link, not from the working directory:
    // "../xhtml/p04.xhtml" placed in OPS/css leads to OPS/xhtml/p04.xhtml.
    QVERIFY(QFile::link(target, path));
}

// Encodes in memory, because the EPUB fixture takes its entries as bytes. The 60 by 80 size agrees
// with the viewport of the page and the resolution given in the package document.
QByteArray pngOf(const QColor &colour)
{
    QImage image(60, 80, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// An EPUB 3 book whose spine shows an image, which its navigation document leads to.
bool writeBookWithSpineImage(const QString &epub)
{
    // The second itemref points straight at the PNG, with no XHTML page around it in the manifest.
    // That's what makes the image a spine image, and what the navigation road depends on.
    const QByteArray opf =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<package xmlns=\"http://www.idpf.org/2007/opf\" "
        "version=\"3.0\" unique-identifier=\"uid\" prefix=\"rendition: http://www.idpf.org/vocab/rendition/#\">\n"
        "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
        "<dc:identifier id=\"uid\">urn:uuid:7a2e4c1b-3d5f-4e6a-9b8c-0d1e2f3a4b5c</dc:identifier>\n"
        "<dc:title>Linked</dc:title><dc:language>en</dc:language>\n"
        "<meta property=\"dcterms:modified\">2024-01-01T00:00:00Z</meta>\n"
        "<meta property=\"rendition:layout\">pre-paginated</meta>\n"
        "<meta name=\"book-type\" content=\"comic\"/><meta name=\"region-mag\" content=\"true\"/>\n"
        "<meta name=\"original-resolution\" content=\"60x80\"/>\n</metadata>\n<manifest>\n"
        "<item id=\"nav\" href=\"html/nav.xhtml\" media-type=\"application/xhtml+xml\" properties=\"nav\"/>\n"
        "<item id=\"p1\" href=\"html/p1.xhtml\" media-type=\"application/xhtml+xml\"/>\n"
        "<item id=\"img\" href=\"images/p2.png\" media-type=\"image/png\"/>\n</manifest>\n"
        "<spine><itemref idref=\"p1\"/><itemref idref=\"img\"/></spine>\n</package>\n";
    const QByteArray page =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"
        "<head><title>One</title><meta name=\"viewport\" content=\"width=60, height=80\"/></head>"
        "<body><div><img src=\"../images/p2.png\" alt=\"One\"/></div></body></html>\n";
    // The "Two" entry links to the image itself, relative to the html folder. The navigation road
    // later expects exactly this href to have become ../images/p2.xhtml, so the two strings must
    // change together.
    const QByteArray nav =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" "
        "xmlns:epub=\"http://www.idpf.org/2007/ops\"><head><title>Contents</title></head><body>"
        "<nav epub:type=\"toc\"><ol><li><a href=\"p1.xhtml\">One</a></li><li><a href=\"../images/p2.png\">Two</a>"
        "</li></ol></nav></body></html>\n";
    return writeEpub(epub, "OEBPS/content.opf",
                     {{"OEBPS/content.opf", opf}, {"OEBPS/html/p1.xhtml", page}, {"OEBPS/html/nav.xhtml", nav},
                      {"OEBPS/images/p2.png", pngOf(Qt::blue)}});
}

} // namespace

// Lets QVariant carry a Road, which addColumn and QFETCH need. It has to stand at global scope,
// after the unnamed namespace that defines the enum.
Q_DECLARE_METATYPE(Road)

class TestLinkedBookFiles : public QObject
{
    Q_OBJECT

private slots:
    void aFileTurnedIntoALinkIsReplacedNotWrittenThrough_data();
    void aFileTurnedIntoALinkIsReplacedNotWrittenThrough();

private:
    SettingsSandbox m_sandbox;
};

void TestLinkedBookFiles::aFileTurnedIntoALinkIsReplacedNotWrittenThrough_data()
{
    QTest::addColumn<Road>("road");
    QTest::newRow("the CSS editor saves a sheet") << Road::CssEditor;
    QTest::newRow("the font manager removes a font face") << Road::FontFaceRemoved;
    QTest::newRow("the font manager replaces a font") << Road::FontReplaced;
    QTest::newRow("the image manager replaces an image") << Road::ImageReplaced;
    QTest::newRow("a save leads the navigation document to the page of a spine image") << Road::NavigationDocument;
    QTest::newRow("a font added to the book is declared in the fonts sheet") << Road::FontsSheet;
}

// Runs once per row. It builds a small book folder and a sibling folder outside it, lets one road
// read its file, swaps that file for a link before the write lands, and then applies the same
// closing checks to each road.
void TestLinkedBookFiles::aFileTurnedIntoALinkIsReplacedNotWrittenThrough()
{
    QFETCH(Road, road);
    m_sandbox.clear();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString book = dir.filePath(QStringLiteral("book"));
    const QString outside = dir.filePath(QStringLiteral("outside"));
    const QString page = book + QStringLiteral("/OPS/xhtml/p04.xhtml");
    const QString sheet = book + QStringLiteral("/OPS/css/own.css");
    const QString image = book + QStringLiteral("/OPS/images/p01.png");
    const QByteArray pageBytes = QByteArrayLiteral("<?xml version=\"1.0\"?>\n<html><body><p>Page four</p></body></html>\n");
    writeFile(page, pageBytes);
    writeFile(sheet, QByteArrayLiteral("@font-face { font-family: Alt; src: url(a.ttf); }\nh1 { font-family: Alt; }\n"));
    QImage bookImage(40, 60, QImage::Format_RGB32);
    bookImage.fill(Qt::red);
    QVERIFY(QDir().mkpath(QFileInfo(image).absolutePath()));
    QVERIFY(bookImage.save(image));
    QImage chosenImage(40, 60, QImage::Format_RGB32);
    // Green against the book's red, so the chosen picture and the replaced one can't have equal
    // bytes.
    chosenImage.fill(Qt::green);
    const QString chosen = outside + QStringLiteral("/new.png");
    QDir().mkpath(outside);
    QVERIFY(chosenImage.save(chosen));
    writeFile(outside + QStringLiteral("/notes.txt"), QByteArrayLiteral("kept"));
    // Taken once the chosen image and the note are in place. Any further setup that writes into
    // outside must go above this line, or the last check fails.
    const QMap<QString, QByteArray> outsideBefore = treeOf(outside);

    // The file the link leads to: a page of the book, or the spine image of an opened book.
    QString target = page;
    QByteArray targetBytes = pageBytes;
    QString written;
    bool ok = false;
    switch (road) {
    // Loading and saving are separate calls here, so the link can be made between them without a
    // hook. If save() wrote through the link, the page's bytes would change and the closing
    // comparison would catch it.
    case Road::CssEditor: {
        CSSEditingData data(sheet, QStringLiteral("../css/own.css"), book);
        data.load();
        QVERIFY(data.writable());
        data.setCssText(data.cssText() + QStringLiteral(" p { color: red; }"));
        putLinkInPlace(sheet, QStringLiteral("../xhtml/p04.xhtml"));
        ok = data.save();
        written = sheet;
        QVERIFY(bytesOf(sheet).endsWith(" p { color: red; }"));
        break;
    }
    case Road::FontFaceRemoved:
    case Road::FontReplaced: {
        // The link is put in place after the sheet was read, as the write begins.
        bool linked = false;
        // The flag limits the swap to the first call for the sheet, since a second one would
        // remove the newly written file and link the name again.
        Files::setCheckedHook([&](const QString &path) {
            if (!linked && path == sheet) {
                linked = true;
                putLinkInPlace(sheet, QStringLiteral("../xhtml/p04.xhtml"));
            }
        });
        ok = road == Road::FontFaceRemoved
                 ? CSSUtils::removeFontFace(sheet, QStringLiteral("Alt"), book)
                 : CSSUtils::replaceFont(sheet, QStringLiteral("Alt"), QStringLiteral("Georgia"), book);
        // The hook holds references to locals of this block, so it must be cleared before they go
        // out of scope.
        Files::setCheckedHook(nullptr);
        // Proves the swap took place. Without it a road that never reached the hook would pass
        // although no link had existed.
        QVERIFY(linked);
        written = sheet;
        if (road == Road::FontReplaced)
            QVERIFY(bytesOf(sheet).contains("h1 { font-family: Georgia"));
        else
            QVERIFY(!bytesOf(sheet).contains("@font-face"));
        break;
    }
    case Road::ImageReplaced: {
        ImageManagerDock dock;
        dock.setBookFolder(book);
        dock.addImage(image);
        dock.imageList()->setCurrentRow(0);
        // Must be queued before the action is triggered, because the answer is given while the
        // dialog is open.
        PxTest::ModalAnswerer answerer;
        // While the author chooses the new image, another program links the image's name.
        answerer.queue([&](QWidget *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            auto *name = files ? files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
            if (!name)
                return false;
            putLinkInPlace(image, QStringLiteral("../xhtml/p04.xhtml"));
            name->setText(chosen);
            // Queued, so the dialog closes after this callback has returned rather than from
            // inside it.
            QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
            return true;
        });
        QSignalSpy replaced(&dock, &ImageManagerDock::imageReplaced);
        dock.replaceAction()->trigger();
        // Read as soon as trigger() returns, so the replacement has to be complete by then.
        ok = replaced.count() == 1;
        written = image;
        // An exact list: a further dialog, such as an error message, would fail here.
        QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Choose Image to Replace")});
        QVERIFY2(ok, qPrintable(QFileInfo(image).symLinkTarget()));
        QCOMPARE(bytesOf(image), bytesOf(chosen));
        break;
    }
    case Road::NavigationDocument:
    case Road::FontsSheet: {
        const QString epub = dir.filePath(QStringLiteral("Linked.epub"));
        QVERIFY(writeBookWithSpineImage(epub));
        // Taken before the EPUB is opened, to show afterwards that saving or adding a font left
        // the EPUB file itself alone.
        const QByteArray epubBytes = bytesOf(epub);
        QString message;
        const QString opf = QFileUtils::opfPathFor(epub, &message);
        QVERIFY2(!opf.isEmpty(), qPrintable(message));
        // Set up before opening, so the last console message can serve as the failure text if no
        // book comes back.
        QSignalSpy said(BookFactory::instance(), &BookFactory::emitConsoleMessage);
        std::unique_ptr<FixedLayoutBook> opened(BookFactory::instance()->openBook(opf));
        QVERIFY2(opened, qPrintable(said.isEmpty() ? QString() : said.last().value(0).toString()));
        const QString folder = QFileInfo(opf).absolutePath();
        target = folder + QStringLiteral("/images/p2.png");
        targetBytes = bytesOf(target);
        // Guards the closing comparison: if the image couldn't be read, both sides might be empty
        // and match.
        QVERIFY(!targetBytes.isEmpty());
        written = road == Road::NavigationDocument ? folder + QStringLiteral("/html/nav.xhtml") : opened->fontsCssPath();
        // The fonts sheet may not exist yet in a newly opened book, and putLinkInPlace needs a
        // file to remove.
        if (!QFileInfo::exists(written))
            writeFile(written, QByteArrayLiteral("@charset UTF-8;\n"));
        // For the navigation document in html this gives ../images/p2.png.
        const QString link = QDir(QFileInfo(written).absolutePath()).relativeFilePath(target);
        bool linked = false;
        Files::setCheckedHook([&](const QString &path) {
            if (!linked && path == written) {
                linked = true;
                putLinkInPlace(written, link);
            }
        });
        ok = road == Road::NavigationDocument ? opened->save() : opened->addFont(kFont);
        Files::setCheckedHook(nullptr);
        QVERIFY(linked);
        if (road == Road::NavigationDocument)
            QVERIFY(bytesOf(written).contains("<a href=\"../images/p2.xhtml\">Two</a>"));
        else
            QVERIFY(bytesOf(written).contains("font-family: 'DejaVuSans'"));
        QCOMPARE(bytesOf(epub), epubBytes);
        break;
    }
    }

    QVERIFY(ok);
    // This is where writing through the link would show, as the target would then hold the new
    // text or image.
    QCOMPARE(bytesOf(target), targetBytes);
    // Checked apart from isFile(), which is also true for a link that leads to a file.
    QVERIFY(!QFileInfo(written).isSymLink());
    QVERIFY(QFileInfo(written).isFile());
    QCOMPARE(treeOf(outside), outsideBefore);
}

// The image road opens a dock and a dialog, so the program needs the application object this macro
// creates.
QTEST_MAIN(TestLinkedBookFiles)
#include "tst_linkedbookfiles.moc"
