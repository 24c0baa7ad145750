/*
 * Checks what holds for a MangaBook both when it is created in a new folder and when it is opened
 * from an existing package: book type 2, orientation 2 and pages of class MangaPage. The created
 * book is taken through a page insertion, a metadata change and generateOPF(), and its package
 * file is then read back from disk. The opened book starts from a package and page written by the
 * test.
 */
#include "book/MangaBook.h"
#include "book/MangaPage.h"
#include "book/OPFDocument.h"
#include "book/TocDocument.h"
#include "tests/support/PackageFixture.h"

#include <QDir>
#include <QDomDocument>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace PackageFixture;
using Vellor::MangaBook;
using Vellor::Page;

namespace {

// A manga page file showing image.png beside it.
void writeMangaPage(const QString &path)
{
    QImage image(300, 400, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    // QImage::save() does not create folders, so the page's folder has to exist before the image
    // is written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    image.save(QFileInfo(path).absolutePath() + QStringLiteral("/image.png"));
    writeFile(path, "<html><head><meta name=\"generator\" content=\"PX2\"/><title>image</title></head>"
                    "<body><div><img src=\"image.png\"/></div></body></html>");
}

} // namespace

class TestMangaBook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() {}

    void createdBookIsMarkedByItsFirstSave()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("manga"));
        // Declared after dir, so the book is destroyed before the temporary folder is deleted.
        MangaBook book(QStringLiteral("Manga"), folder);
        QCOMPARE(book.bookType(), 2);
        QCOMPARE(int(book.bookMetadata().bookType), 2);
        QCOMPARE(book.bookMetadata().orientation(), 2);
        QVERIFY(QFileInfo(folder + QStringLiteral("/html")).isDir());
        QCOMPARE(book.scaledImagesDirectory(), folder + QStringLiteral("/html/scaled-images"));
        QVERIFY(!QFileInfo::exists(book.scaledImagesDirectory()));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/misc/lx_book.log")));
        // No template style sheet and, until the first save, no "region-mag".
        QVERIFY(!QFileInfo::exists(book.templateCssPath()));
        QCOMPARE(book.opfDocument()->hasMeta(QStringLiteral("region-mag"), true), false);
        QCOMPARE(book.opfDocument()->metaValue(QStringLiteral("book-type"), true), QStringLiteral("comic"));

        Page *page = book.insertPage(2, 0);
        QVERIFY(page);
        QCOMPARE(page->metaObject()->className(), "Vellor::MangaPage");
        QCOMPARE(book.insertPage(0, 5), nullptr);

        // A record from the metadata dialog cannot turn the book into a comic.
        BookMetadata metadata = book.bookMetadata();
        metadata.bookType = 0;
        // The record carries book type 0 here, yet the book must still report 2 after the save
        // below; a manga book keeps its own type and takes no notice of this field.
        book.setBookMetadata(metadata);
        book.generateOPF();
        QVERIFY(!book.isModified());
        QCOMPARE(int(book.bookMetadata().bookType), 2);
        const QString opf = book.opfPath();
        QCOMPARE(metaContent(opf, QStringLiteral("region-mag")), QStringLiteral("false"));
        QCOMPARE(metaContent(opf, QStringLiteral("book-type")), QStringLiteral("comic"));
        // Orientation 2 and the text "none" are the same setting: this test sees it written, the
        // next one sees it read.
        QCOMPARE(metaContent(opf, QStringLiteral("orientation-lock")), QStringLiteral("none"));
        QCOMPARE(metaContent(opf, QStringLiteral("generator")), QStringLiteral("Panelora-1.0"));
        QCOMPARE(metaContent(opf, QStringLiteral("lx-border-color")), QStringLiteral("<absent>"));
        QVERIFY(QFileInfo::exists(page->getFilePath()));
    }

    void openedBookKeepsOrientationNone()
    {
        QTemporaryDir dir;
        const QString opfPath = writePackage(dir.path(),
            QStringLiteral("<dc:title>M</dc:title><meta name=\"orientation-lock\" content=\"none\"/>"
                           "<meta name=\"region-mag\" content=\"false\"/>"),
            {{QStringLiteral("p1"), QStringLiteral("html/P1.html"), QString(), false}});
        // The package only names html/P1.html, so the page and its image are put in place before
        // the constructor opens the book.
        writeMangaPage(dir.filePath(QStringLiteral("html/P1.html")));
        MangaBook book(opfPath);
        QCOMPARE(book.pageCount(), 1);
        QCOMPARE(book.page(0)->metaObject()->className(), "Vellor::MangaPage");
        QCOMPARE(book.bookMetadata().orientation(), 2);
        QCOMPARE(int(book.bookMetadata().bookType), 2);
        QVERIFY(book.tocDocument());
        QVERIFY(!QFileInfo::exists(book.templateCssPath()));
    }
};

QTEST_MAIN(TestMangaBook)
#include "tst_mangabook.moc"
