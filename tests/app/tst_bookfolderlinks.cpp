// The author's commands on a book whose folders hold links out of it, and the open of a book a
// killed save left temporary files in: nothing outside the book changes, byte for byte.

#include "app/docks/BookManagerDock.h"
#include "app/docks/FileBrowserTree.h"
#include "app/shell/BookController.h"

#include "book/BookLock.h"
#include "book/BookMetadata.h"
#include "book/FixedLayoutBook.h"
#include "book/Page.h"
#include "helpers/DockHost.h"
#include "helpers/PageSources.h"
#include "helpers/PagedBooks.h"
#include "platform/FileWrite.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/PackageFixture.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestFiles.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <unistd.h>

namespace {

void link(const QString &target, const QString &path)
{
    QVERIFY2(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) == 0,
             qPrintable(path));
}

// A comic of three pages whose second is named through html/shared, a link to a folder
// outside the book, where alias.html leads back to the book's own page file.
QString writeBookWithALinkedFolder(const QString &root)
{
    const QString book = root + QStringLiteral("/book");
    PagedBooks::writeComic(book, 3);
    writeBytes(root + QStringLiteral("/outside/notes.txt"), "the author's notes, not the book's");
    link(QStringLiteral("../../outside"), book + QStringLiteral("/html/shared"));
    link(QStringLiteral("../book/html/p2.html"), root + QStringLiteral("/outside/alias.html"));
    QByteArray opf = bytesOf(book + QStringLiteral("/content.opf"));
    opf.replace("href=\"html/p2.html\"", "href=\"html/shared/alias.html\"");
    writeBytes(book + QStringLiteral("/content.opf"), opf);
    return book + QStringLiteral("/content.opf");
}

// The book's own log, relative to its folder: it records the session, not the book's files.
QString logOf(const Vellor::FixedLayoutBook *book)
{
    return QDir(book->packageRoot()).relativeFilePath(QDir(book->bookDirectory()).absoluteFilePath(book->bookLogPath()));
}

// The names whose entry differs between two snapshots, for the failure's message.
QString differences(const QMap<QString, QByteArray> &a, const QMap<QString, QByteArray> &b)
{
    QStringList names;
    QSet<QString> all;
    for (const QString &key : a.keys() + b.keys())
        all.insert(key);
    for (const QString &key : qAsConst(all)) {
        if (a.value(key, "<none>") != b.value(key, "<none>"))
            names << key + ": " + QString::fromUtf8(a.value(key, "<none>").left(40)) + " / "
                         + QString::fromUtf8(b.value(key, "<none>").left(40));
    }
    names.sort();
    return names.join('\n');
}

} // namespace

class TestBookFolderLinks : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void deletingAPageForGoodThroughALinkedFolderRemovesNothingOutside();
    void aPageImageForALinkedImageFolderLeavesNothingOutside();
    void openingABookRemovesExactlyTheLeftoversOfAKilledSave();
    void leftoverNamesBehindALinkOrBesideAnotherBookStay();
    void aBookNamedThroughALinkAndAClimbIsReadAndWrittenInOnePlace();

private:
    Vellor::FixedLayoutBook *book() const { return m_host->controller()->book(); }
    FileBrowserTree *list() const { return m_host->dock()->tree(); }

    SettingsSandbox m_sandbox;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DockHost> m_host;
};

void TestBookFolderLinks::init()
{
    m_sandbox.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    m_host = std::make_unique<DockHost>();
    QVERIFY(QTest::qWaitForWindowExposed(m_host->window()));
}

void TestBookFolderLinks::cleanup()
{
    m_host.reset();
}

void TestBookFolderLinks::deletingAPageForGoodThroughALinkedFolderRemovesNothingOutside()
{
    const QString opf = writeBookWithALinkedFolder(m_dir->path());
    const QString outside = m_dir->filePath("outside");
    const QMap<QString, QByteArray> outsideBefore = treeBytes(outside);
    QVERIFY(m_host->open(opf));
    QCOMPARE(book()->pageCount(), 3);
    QCOMPARE(book()->page(1)->getFilePath(), m_dir->filePath("book/html/shared/alias.html"));
    m_host->dock()->showTitleView(false);
    list()->clearSelection();
    list()->setCurrentItem(list()->topLevelItem(0)->child(1), 0, QItemSelectionModel::Select);

    PxTest::ModalAnswerer answerer;
    answerer.queue([](QWidget *dialog) {
        auto *box = qobject_cast<QDialog *>(dialog);
        QCheckBox *check = dialog->findChild<QCheckBox *>();
        if (!box || !check || !check->isVisible())
            return false;
        check->setChecked(true); // Delete File Permanently
        box->accept();
        return true;
    });
    QTest::mouseClick(m_host->dock()->findChild<QToolButton *>("tbDeletePageButton"), Qt::LeftButton);
    QCOMPARE(answerer.answered(), 1);
    QCOMPARE(book()->pageCount(), 2);

    // The page left the package; its name lies in a folder outside, so nothing was removed.
    QCOMPARE(treeBytes(outside), outsideBefore);
    QCOMPARE(bytesOf(m_dir->filePath("book/html/p2.html")), PackageFixture::pageXhtml("p2").toUtf8());
    QVERIFY(!PackageFixture::readFile(opf).contains("alias.html"));
}

void TestBookFolderLinks::aPageImageForALinkedImageFolderLeavesNothingOutside()
{
    const QString opf = PagedBooks::writeComic(m_dir->filePath("book"), 2);
    QVERIFY(QDir(m_dir->path()).mkpath("outside-images"));
    writeBytes(m_dir->filePath("outside-images/kept.png"), "someone else's image");
    link("../../outside-images", m_dir->filePath("book/html/scaled-images"));
    const QString files = m_dir->filePath("files");
    QVERIFY(QDir().mkpath(files));
    QVERIFY(PageSources::writePng(files + "/scan.png", Qt::blue));
    const QMap<QString, QByteArray> outsideBefore = treeBytes(m_dir->filePath("outside-images"));
    QVERIFY(m_host->open(opf));
    QMap<QString, QByteArray> bookBefore = treeBytes(m_dir->filePath("book"));
    bookBefore.remove(logOf(book()));

    list()->clearSelection();
    PxTest::ModalAnswerer answerer;
    answerer.queue(PageSources::chooseFiles({files + "/scan.png"}));
    m_host->dock()->findChild<QAction *>(QStringLiteral("actionNewPage"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(answerer.answered() >= 2, 20000);

    QVERIFY2(answerer.texts().join('\n').contains("could not be written into the book"),
             qPrintable(answerer.texts().join('\n')));
    QCOMPARE(book()->pageCount(), 2);
    QCOMPARE(treeBytes(m_dir->filePath("outside-images")), outsideBefore);
    QMap<QString, QByteArray> bookAfter = treeBytes(m_dir->filePath("book"));
    bookAfter.remove(logOf(book()));
    QVERIFY2(bookAfter == bookBefore, qPrintable(differences(bookBefore, bookAfter)));
}

void TestBookFolderLinks::openingABookRemovesExactlyTheLeftoversOfAKilledSave()
{
    const QString opf = PagedBooks::writeComic(m_dir->filePath("book"), 2);
    const QString html = m_dir->filePath("book/html");
    // Opened and closed once, so that what an open writes into a new book is there already.
    QVERIFY(m_host->open(opf));
    m_host->controller()->closeBook(BookController::DiscardChanges);
    QVERIFY(!book());
    const QStringList leftovers{
        html + "/" + Vellor::Files::temporaryName("p1.html", "3pgsgw0a1b2c"),
        m_dir->filePath("book/" + Vellor::Files::temporaryName("content.opf", "zz00zz00zz00")),
        html + "/" + Vellor::Files::temporaryName("gone.css", "000000000000"),
    };
    for (const QString &path : leftovers)
        writeBytes(path, "half a save");
    // Look-alikes: the author's files, and one of this pattern behind a link out of the book.
    const QStringList kept{html + "/.p1.html.bak", html + "/.hidden", html + "/.p1.html.3pgsgw",
                           html + "/p1.html.px2tmp-0a1b2c3d4e5f", html + "/.p1.html.px2tmp-0a1b2c"};
    for (const QString &path : kept)
        writeBytes(path, "the author's");
    QVERIFY(QDir().mkpath(html + "/.hidden-folder.px2tmp-0a1b2c3d4e5f"));
    // Another book unpacked into this one's folder (another editor may be saving it now), and a
    // folder the package names no file in: what looks temporary there is not this book's.
    const QString nested = m_dir->filePath("book/px2-Other");
    PagedBooks::writeComic(nested, 1);
    writeBytes(nested + "/" + Vellor::Files::temporaryName("content.opf", "0a1b2c3d4e5f"), "the other book's save");
    writeBytes(nested + "/html/" + Vellor::Files::temporaryName("p1.html", "0a1b2c3d4e5f"), "the other book's save");
    writeBytes(m_dir->filePath("book/notes/" + Vellor::Files::temporaryName("todo.txt", "0a1b2c3d4e5f")),
               "the author's notes");
    writeBytes(m_dir->filePath("outside/" + Vellor::Files::temporaryName("p9.html", "0a1b2c3d4e5f")), "not ours");
    link("../../outside", html + "/linked");
    const QMap<QString, QByteArray> outsideBefore = treeBytes(m_dir->filePath("outside"));
    QMap<QString, QByteArray> expected = treeBytes(m_dir->filePath("book"));
    for (const QString &path : leftovers)
        QVERIFY(expected.remove(QDir(m_dir->filePath("book")).relativeFilePath(path)) == 1);

    QVERIFY(m_host->open(opf));
    QCOMPARE(book()->pageCount(), 2);
    QMap<QString, QByteArray> after = treeBytes(m_dir->filePath("book"));
    // The open's own mark of the book and its log are no leftovers of a save.
    expected.remove(logOf(book()));
    after.remove(logOf(book()));
    const QStringList opened = after.keys();
    for (const QString &name : opened) {
        if (!expected.contains(name) && !Vellor::Files::isTemporaryName(QFileInfo(name).fileName()))
            after.remove(name);
    }
    QVERIFY2(after == expected, qPrintable(differences(expected, after)));
    QCOMPARE(treeBytes(m_dir->filePath("outside")), outsideBefore);
}

void TestBookFolderLinks::leftoverNamesBehindALinkOrBesideAnotherBookStay()
{
    const QString opf = PagedBooks::writeComic(m_dir->filePath("book"), 2);
    QVERIFY(m_host->open(opf));
    m_host->controller()->closeBook(BookController::DiscardChanges);
    // The fonts folder, made as a font was added, holds another book's package, its name in
    // capitals: nothing there is ours.
    const QString fonts = m_dir->filePath("book/fonts");
    QVERIFY(QDir().mkpath(fonts));
    writeBytes(fonts + "/OTHER.OPF", "another book");
    writeBytes(fonts + "/" + Vellor::Files::temporaryName("OTHER.OPF", "0a1b2c3d4e5f"), "the other book's save");
    // A link named as a leftover leads out of the book: neither it nor its target goes.
    writeBytes(m_dir->filePath("outside/p1.html"), "not ours");
    const QString linked = m_dir->filePath("book/html/" + Vellor::Files::temporaryName("p1.html", "0a1b2c3d4e5f"));
    link("../../outside/p1.html", linked);
    // A real leftover beside them still goes.
    const QString leftover = m_dir->filePath("book/html/" + Vellor::Files::temporaryName("p2.html", "0a1b2c3d4e5f"));
    writeBytes(leftover, "half a save");
    const QMap<QString, QByteArray> outsideBefore = treeBytes(m_dir->filePath("outside"));
    const QMap<QString, QByteArray> fontsBefore = treeBytes(fonts);

    QVERIFY(m_host->open(opf));
    QVERIFY(!QFileInfo::exists(leftover));
    QVERIFY(QFileInfo(linked).isSymLink());
    QCOMPARE(treeBytes(fonts), fontsBefore);
    QCOMPARE(treeBytes(m_dir->filePath("outside")), outsideBefore);
}

void TestBookFolderLinks::aBookNamedThroughALinkAndAClimbIsReadAndWrittenInOnePlace()
{
    // home/Documents leads to disk2/Documents: home/Documents/../Other is disk2/Other to the
    // system, book X, though its name reads as home/Other, book Y.
    const QString x = m_dir->filePath("disk2/Other");
    const QString y = m_dir->filePath("home/Other");
    PagedBooks::writeComic(x, 3);
    PagedBooks::writeComic(y, 2);
    QByteArray package = bytesOf(x + "/content.opf");
    QVERIFY(package.contains("</dc:title>"));
    const int title = package.indexOf("<dc:title");
    package.replace(package.indexOf('>', title) + 1, package.indexOf("</dc:title>") - package.indexOf('>', title) - 1,
                    "BookX");
    writeBytes(x + "/content.opf", package);
    QVERIFY(QDir().mkpath(m_dir->filePath("disk2/Documents")));
    link("../disk2/Documents", m_dir->filePath("home/Documents"));
    const QMap<QString, QByteArray> yBefore = treeBytes(y);
    const QString realX = QFileInfo(x).canonicalFilePath();

    QVERIFY(m_host->open(m_dir->filePath("home/Documents/../Other/content.opf")));
    QVERIFY(book());
    QCOMPARE(book()->opfPath(), realX + "/content.opf");
    QCOMPARE(book()->bookMetadata().title(), QStringLiteral("BookX"));
    QCOMPARE(book()->pageCount(), 3);
    for (int i = 0; i < book()->pageCount(); ++i)
        QVERIFY2(book()->page(i)->getFilePath().startsWith(realX + "/"), qPrintable(book()->page(i)->getFilePath()));
    QVERIFY(QFileInfo::exists(x + "/" + Vellor::BookLock::kFileName));
    QVERIFY(QFileInfo::exists(QDir(book()->bookDirectory()).absoluteFilePath(book()->bookLogPath())));
    QVERIFY(QDir(book()->bookDirectory()).absoluteFilePath(book()->bookLogPath()).startsWith(realX + "/"));

    // Saved with a new title: written into X, never over Y.
    BookMetadata metadata = book()->bookMetadata();
    metadata.setTitle(QStringLiteral("BookX, retitled"));
    book()->setBookMetadata(metadata);
    book()->setModified();
    QVERIFY(m_host->controller()->saveBook(true));
    QVERIFY(bytesOf(x + "/content.opf").contains("BookX, retitled"));
    m_host->controller()->closeBook(BookController::DiscardChanges);
    const QMap<QString, QByteArray> yAfter = treeBytes(y);
    QVERIFY2(yAfter == yBefore, qPrintable(differences(yBefore, yAfter)));
}

QTEST_MAIN(TestBookFolderLinks)
#include "tst_bookfolderlinks.moc"
