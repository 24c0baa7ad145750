// A book's documents reach no parser past their bounds: a container or a page whose element
// has a hundred thousand attributes is refused at once with a message that says so, and a
// navigation document the save cannot read makes the save fail and stays as it is.

#include "book/FixedLayoutBook.h"
#include "book/Page.h"
#include "book/QFileUtils.h"
#include "platform/WholeFile.h"
#include "tests/support/BookOpening.h"
#include "tests/support/EpubFixture.h"
#include "tests/support/ImageHeaders.h"
#include "tests/support/PackageFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Vellor;

namespace {

// Far above the work's real time (milliseconds), far below the minutes the parsers took.
constexpr qint64 kRefusalTimeMs = 2000;
constexpr int kManyAttributes = 100000;

QByteArray attributes(int count)
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += " a" + QByteArray::number(i) + "=\"\"";
    return text;
}

QByteArray container(int extraAttributes)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<container version=\"1.0\" "
           "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles><rootfile "
           "full-path=\"content.opf\" media-type=\"application/oebps-package+xml\""
           + attributes(extraAttributes) + "/></rootfiles></container>\n";
}

QByteArray navDocument(const QByteArray &padding = QByteArray())
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" "
           "xmlns:epub=\"http://www.idpf.org/2007/ops\"><head><title>Contents</title></head><body><nav "
           "epub:type=\"toc\"><ol><li><a href=\"../images/p.png\">Scan</a></li><li><a href=\"p1.xhtml\">One</a></li>"
           "</ol></nav><!--" + padding + "--></body></html>\n";
}

// An EPUB 3 package of another tool: a page, then a bare image in the spine, and a navigation
// document leading to both. Returns the package's path.
QString writeBookWithSpineImage(const QString &folder, const QByteArray &pageAttributes = QByteArray())
{
    const QDir root(folder);
    PackageFixture::writeFile(root.filePath("images/p.png"),
                              ImageHeaders::filled(QSize(60, 80), QImage::Format_RGB32, Qt::darkCyan, "PNG"));
    PackageFixture::writeFile(root.filePath("html/nav.xhtml"), navDocument());
    PackageFixture::writeFile(root.filePath("html/p1.xhtml"),
                              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"
                              "<head><title>One</title></head><body><div" + pageAttributes
                                  + "><img src=\"../images/p.png\" alt=\"\"/></div></body></html>\n");
    const QString opf = root.filePath("content.opf");
    PackageFixture::writeFile(
        opf, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\" "
             "unique-identifier=\"uid\"><metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
             "<dc:identifier id=\"uid\">urn:uuid:5f1d2c3e-0a4b-4c6d-8e9f-0123456789ab</dc:identifier>"
             "<dc:title>Scans</dc:title><dc:language>en</dc:language>"
             "<meta property=\"rendition:layout\">pre-paginated</meta>"
             "<meta name=\"book-type\" content=\"comic\"/><meta name=\"original-resolution\" content=\"600x800\"/>"
             "</metadata><manifest>"
             "<item id=\"nav\" href=\"html/nav.xhtml\" media-type=\"application/xhtml+xml\" properties=\"nav\"/>"
             "<item id=\"p1\" href=\"html/p1.xhtml\" media-type=\"application/xhtml+xml\"/>"
             "<item id=\"img\" href=\"images/p.png\" media-type=\"image/png\"/>"
             "</manifest><spine><itemref idref=\"p1\"/><itemref idref=\"img\"/></spine></package>\n");
    return opf;
}

} // namespace

class TestWholeFileBook : public QObject
{
    Q_OBJECT

private slots:
    void aContainerWithAHundredThousandAttributesIsRefusedAtOnce_data()
    {
        QTest::addColumn<int>("extra");
        QTest::addColumn<bool>("opened");
        QTest::newRow("attributes a book has") << 0 << true;
        QTest::newRow("100,000 attributes") << kManyAttributes << false;
    }

    void aContainerWithAHundredThousandAttributesIsRefusedAtOnce()
    {
        QFETCH(int, extra);
        QFETCH(bool, opened);
        QTemporaryDir dir;
        const QString epub = dir.filePath("book.epub");
        const QByteArray page = PackageFixture::pageXhtml("One").toUtf8();
        QTemporaryDir packageDir;
        PackageFixture::writePackage(packageDir.path(), "<dc:title>Many</dc:title>", {{"p1", "html/p1.xhtml", QString()}});
        QVERIFY(writeZip(epub, {{"mimetype", "application/epub+zip"},
                                {"META-INF/container.xml", container(extra)},
                                {"content.opf", PackageFixture::readFile(packageDir.filePath("content.opf"))},
                                {"html/p1.xhtml", PackageFixture::readFile(packageDir.filePath("html/p1.xhtml"))}}));
        QVERIFY(!page.isEmpty());
        QString message;
        QElapsedTimer timer;
        timer.start();
        const QString opf = QFileUtils::opfPathFor(epub, &message);
        const qint64 elapsed = timer.elapsed();
        qInfo("%s: answered in %lld ms", QTest::currentDataTag(), elapsed);
        QCOMPARE(!opf.isEmpty(), opened);
        if (opened) {
            QFileUtils::removeDirectory(QFileInfo(opf).absolutePath());
            return;
        }
        QVERIFY2(elapsed < kRefusalTimeMs, qPrintable(QString::number(elapsed)));
        QVERIFY2(message.contains("META-INF/container.xml") && message.contains(epub)
                     && message.contains(QString::number(WholeFile::kMostAttributes)) && message.contains("attributes"),
                 qPrintable(message));
        // Nothing of the refused book stays beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"book.epub"});
    }

    void aPageWithAHundredThousandAttributesIsRefusedAtOnceAndKept()
    {
        QTemporaryDir dir;
        const QString opf = writeBookWithSpineImage(dir.path(), attributes(kManyAttributes));
        const QString pagePath = dir.filePath("html/p1.xhtml");
        const QByteArray before = PackageFixture::readFile(pagePath);
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<FixedLayoutBook> book = BookOpening::asTheShellDoes(opf);
        QVERIFY(book);
        QSignalSpy console(book.get(), &FixedLayoutBook::emitConsoleMessage);
        Page *page = book->page(0);
        QVERIFY(page);
        page->parsePage();
        const qint64 elapsed = timer.elapsed();
        qInfo("opened and read in %lld ms", elapsed);
        QVERIFY2(elapsed < kRefusalTimeMs, qPrintable(QString::number(elapsed)));
        const QString told = (book->takeOpenMessages() + BookOpening::texts(console)).join('\n');
        QVERIFY2(told.contains(pagePath) && told.contains(QString::number(WholeFile::kMostAttributes)), qPrintable(told));
        book->save();
        QCOMPARE(PackageFixture::readFile(pagePath), before);
        // An edit of a page that was never read whole is not saved over it.
        page->setEditedHTML("<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title></head>"
                            "<body><p>edited</p></body></html>");
        page->setDirty();
        console.clear();
        QSignalSpy pageConsole(page, &Page::emitConsoleMessage);
        QVERIFY(!book->save());
        QCOMPARE(PackageFixture::readFile(pagePath), before);
        const QString saidAtSave = (BookOpening::texts(pageConsole) + BookOpening::texts(console)).join('\n');
        QVERIFY2(saidAtSave.contains(pagePath) && saidAtSave.contains(QString::number(WholeFile::kMostAttributes)),
                 qPrintable(saidAtSave));
    }

    void aNavigationDocumentTheSaveCannotReadFailsTheSaveAndIsKept_data()
    {
        QTest::addColumn<QString>("nav");
        QTest::newRow("readable") << "readable";
        QTest::newRow("a folder at its name") << "folder";
        QTest::newRow("past a document's bound by one byte") << "past";
        QTest::newRow("at a document's bound") << "at";
    }

    void aNavigationDocumentTheSaveCannotReadFailsTheSaveAndIsKept()
    {
        QFETCH(QString, nav);
        QTemporaryDir dir;
        const QString opf = writeBookWithSpineImage(dir.path());
        std::unique_ptr<FixedLayoutBook> book = BookOpening::asTheShellDoes(opf);
        QVERIFY(book);
        QCOMPARE(book->pageCount(), 2);
        const QString navPath = dir.filePath("html/nav.xhtml");
        const qint64 frame = navDocument().size();
        if (nav == "folder") {
            QVERIFY(QFile::remove(navPath));
            QVERIFY(QDir().mkpath(navPath));
        } else if (nav == "past" || nav == "at") {
            const qint64 size = WholeFile::kLargestText + (nav == "past" ? 1 : 0);
            PackageFixture::writeFile(navPath, navDocument(QByteArray(int(size - frame), ' ')));
            QCOMPARE(QFileInfo(navPath).size(), size);
        }
        const QByteArray before = QFileInfo(navPath).isFile() ? PackageFixture::readFile(navPath) : QByteArray();
        QSignalSpy console(book.get(), &FixedLayoutBook::emitConsoleMessage);
        book->setModified();
        const bool saved = book->save();
        const QString told = BookOpening::texts(console).join('\n');
        if (nav == "readable" || nav == "at") {
            QVERIFY2(saved, qPrintable(told));
            // The link to the image now leads to the page made for it.
            const QByteArray after = PackageFixture::readFile(navPath);
            QVERIFY2(!after.contains("../images/p.png"), after.left(400));
            return;
        }
        QVERIFY2(!saved, qPrintable(told));
        QVERIFY(book->isModified());
        QVERIFY2(told.contains(navPath), qPrintable(told));
        if (nav == "folder")
            QVERIFY(QFileInfo(navPath).isDir());
        else
            QCOMPARE(PackageFixture::readFile(navPath), before);
    }
};

QTEST_MAIN(TestWholeFileBook)
#include "tst_wholefilebook.moc"
