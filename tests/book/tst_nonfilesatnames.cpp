// A pipe, a device, a socket or a folder put at a book file's name while the book is open:
// looking for changes on disk, saving, closing and opening again never wait on it and never
// read it without end.

#include "book/BookFactory.h"
#include "book/ImageUtils.h"
#include "book/BookMetadata.h"
#include "book/ComicPage.h"
#include "book/ComicBook.h"
#include "book/OPFDocument.h"
#include "book/Page.h"
#include "platform/image/ImageBound.h"
#include "tests/support/ComicFixture.h"
#include "tests/support/PackageFixture.h"
#include "tests/support/TestFiles.h"

#include <QAtomicInt>
#include <QDir>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The checks use page(0) as the file to replace and page(1) as the page whose sheet is edited, so
// the count cannot go below 2.
const int kPages = 2;
// An upper bound on the wait for image scaling, not a delay: the waits end as soon as a page
// reports that it is no longer scaling.
const int kWaitMs = 60000;

// Opening a pipe for writing lets a reader blocked in open() go on, and closing it at once gives
// that reader end of file. With O_NONBLOCK the open fails instead of blocking when nobody reads,
// so a call made too early or too late does nothing.
void releaseReaders(const QString &pipe)
{
    const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0)
        ::close(fd);
}

// Runs work; whether it was still at it after 20 s. A reader on a pipe is then let go so that
// the test ends and says so; one that reads a device without end can only be ended with the
// test.
bool stuck(const QString &path, bool pipe, const std::function<void()> &work)
{
    QSemaphore done;
    QAtomicInt waited(0);
    const QByteArray name = path.toLocal8Bit();
    // The watcher gets a thread of its own and the work stays on the caller's, so the book and its
    // pages are used on the thread that made them.
    QThread *watch = QThread::create([&done, &waited, &path, pipe, name] {
        // Work that ends in time leaves its permit here, and waited stays 0.
        if (done.tryAcquire(1, 20000))
            return;
        waited = 1;
        if (!pipe)
            qFatal("still reading %s after 20 s", name.constData());
        // One release may not be enough, since the work can open the pipe again after the first
        // end of file. Readers are let go about every 50 ms until the work hands over its permit.
        while (!done.tryAcquire(1, 50))
            releaseReaders(path);
    });
    watch->start();
    work();
    done.release();
    // The watcher holds references to done, waited and path, so it must have ended before this
    // function returns.
    watch->wait();
    delete watch;
    return waited.loadAcquire();
}

// Clears a name whatever stands there. A name with nothing at it counts as success.
bool removeEntry(const QString &path)
{
    const QFileInfo info(path);
    // A link to a folder must go as a link: removeRecursively() on it would work on the contents
    // of the folder it leads to.
    if (info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    // exists() follows links and is false for a link that leads nowhere, so isSymLink() is asked
    // too and such a link is still removed.
    return !info.exists() && !info.isSymLink() ? true : QFile::remove(path);
}

// Replaces whatever is at path by an entry of the given kind. False means that the old entry
// stayed, the new one could not be made or the kind is unknown, so a mistyped kind fails the test
// instead of passing on a regular file.
bool putInPlace(const QString &path, const QString &kind)
{
    if (!removeEntry(path))
        return false;
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("pipe"))
        return ::mkfifo(name.constData(), 0600) == 0;
    // Links to the devices are used because making a device node needs special rights. Opening the
    // name still reaches the device, whose data has no end.
    if (kind == QLatin1String("zeros"))
        return ::symlink("/dev/zero", name.constData()) == 0;
    if (kind == QLatin1String("random"))
        return ::symlink("/dev/urandom", name.constData()) == 0;
    if (kind == QLatin1String("folder"))
        return QDir().mkdir(path);
    if (kind == QLatin1String("socket")) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The name and its closing zero must both fit into sun_path. With room for 108 bytes, a
        // name of 107 passes and one of 108 is refused; the zero comes from the empty
        // initialisation above.
        if (size_t(name.size()) >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // It is bind() that makes the entry in the folder. The entry outlives the descriptor, so
        // closing it below leaves a socket that nobody listens on.
        const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        if (fd >= 0)
            ::close(fd);
        return bound;
    }
    return false;
}

// A saved comic book of kPages pages in folder; its package's path.
QString savedComic(const QString &folder, const QString &scan)
{
    Vellor::ComicBook book(QStringLiteral("Tide"), folder);
    for (int i = 0; i < kPages; ++i)
        book.insertPage(0, i)->scaleImage(scan, QString(), QRect());
    // Scaling goes on after scaleImage() returns, so a save made now could come before the images
    // are ready. A page that does not finish in time gives an empty path, which the caller checks.
    for (int i = 0; i < kPages; ++i) {
        if (!QTest::qWaitFor([&] { return !book.page(i)->isScaling(); }, kWaitMs))
            return QString();
    }
    book.generateNCX(true);
    book.generateOPF();
    // A book that still counts as modified was not saved in full, and is reported by the same
    // empty path.
    return book.isModified() ? QString() : book.opfPath();
}

// Saves in two steps, the outline first and the package after it, the order used throughout these
// tests.
void save(Vellor::ComicBook *book)
{
    book->generateNCX(true);
    book->generateOPF();
}

// The identity of every file under folder but the logs, by its path.
QMap<QString, QByteArray> identities(const QString &folder)
{
    QMap<QString, QByteArray> all;
    for (const QString &entry : entriesUnder(folder)) {
        // The book's own log records each save.
        if (!entry.endsWith(QLatin1String(".log")))
            all.insert(entry, fileIdentity(QDir(folder).filePath(entry)));
    }
    return all;
}

// Lists paths that are new or have another identity, then paths that are gone. The second pass is
// needed because the first walks only the names that exist now.
QStringList changedBetween(const QMap<QString, QByteArray> &now, const QMap<QString, QByteArray> &before)
{
    QStringList changed;
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        if (before.value(it.key()) != it.value())
            changed.append(it.key());
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!now.contains(it.key()))
            changed.append(it.key());
    }
    return changed;
}

// A comic page whose image is named "sub/../images/p.png", html/sub a link to other/deep: the
// system finds other/images/p.png (300x450); html/images is left for the test to fill.
bool writeImageBeyondALink(const QString &folder)
{
    PackageFixture::writePackage(folder,
                                 QStringLiteral("<dc:title>Tide</dc:title><meta name=\"book-type\" content=\"comic\"/>"
                                                "<meta name=\"original-resolution\" content=\"300x450\"/>"),
                                 {{"p1", "html/p1.xhtml", QString(), false}});
    PackageFixture::writeFile(folder + QStringLiteral("/html/p1.xhtml"),
                              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"
                              "<head><title>p1</title></head><body><div><img src=\"sub/../images/p.png\"/></div></body></html>");
    // The folders come first, as saving an image does not make them. The link's target counts from
    // html, where the link lies, so "../other/deep" is other/deep; going up from there gives
    // other, and "../images/p.png" ends at other/images/p.png. Cleaned as text, the same name
    // would be html/images/p.png.
    return QDir().mkpath(folder + QStringLiteral("/other/deep")) && QDir().mkpath(folder + QStringLiteral("/other/images"))
           && QDir().mkpath(folder + QStringLiteral("/html/images"))
           && ComicImages::page(QSize(300, 450), ComicImages::grid(QSize(300, 450)))
                  .save(folder + QStringLiteral("/other/images/p.png"))
           && QFile::link(QStringLiteral("../other/deep"), folder + QStringLiteral("/html/sub"));
}

} // namespace

class TestNonFilesAtNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The tests replace files under an open book, which can raise the question whether to
        // write over them. Answering yes here keeps a save from being cancelled by it.
        OPFDocument::setOverwriteAsker([](const QString &, const QStringList &, OPFDocument::ReadBy) {
            return true;
        });
    }

    void neverWaitedOnNorReadWithoutEnd_data()
    {
        QTest::addColumn<QString>("file"); // which book file
        QTest::addColumn<QString>("kind");
        // Crosses the book's files with the kinds of entry, 5 by 5, which gives 25 rows such as
        // "outline, pipe".
        for (const char *file : {"package", "outline", "template sheet", "page", "page sheet"}) {
            for (const char *kind : {"pipe", "zeros", "random", "socket", "folder"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(file), QLatin1String(kind))))
                    << QString::fromLatin1(file) << QString::fromLatin1(kind);
        }
    }

    // Builds and saves a book, opens it again, edits it, swaps one file for the entry under test
    // and then times the look for changes, the save, the close and the next open one by one.
    void neverWaitedOnNorReadWithoutEnd()
    {
        QFETCH(QString, file);
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Book"));
        const QString scan = dir.filePath(QStringLiteral("scan.png"));
        QVERIFY(ComicImages::page(QSize(300, 450), ComicImages::grid(QSize(300, 450))).save(scan));
        QString opfPath;
        {
            // The inner block destroys the book that wrote the files before another one opens
            // them.
            Vellor::ComicBook book(QStringLiteral("Tide"), folder);
            for (int i = 0; i < kPages; ++i)
                book.insertPage(0, i)->scaleImage(scan, QString(), QRect());
            for (int i = 0; i < kPages; ++i)
                QTRY_VERIFY_WITH_TIMEOUT(!book.page(i)->isScaling(), kWaitMs);
            book.generateNCX(true);
            book.generateOPF();
            QVERIFY(!book.isModified());
            opfPath = book.opfPath();
        }

        auto book = std::make_unique<Vellor::ComicBook>(opfPath);
        QCOMPARE(book->pageCount(), kPages);
        // Parsing reads the pages while their files are still regular ones, so the later steps
        // start from loaded pages.
        for (int i = 0; i < kPages; ++i)
            book->page(i)->parsePage();
        QString target;
        if (file == QLatin1String("package"))
            target = opfPath;
        else if (file == QLatin1String("outline"))
            target = folder + QStringLiteral("/toc.ncx");
        else if (file == QLatin1String("template sheet"))
            target = book->templateCssPath();
        else if (file == QLatin1String("page"))
            target = book->page(0)->getFilePath();
        else if (!book->page(0)->pageCssHref().isEmpty())
            target = QFileInfo(book->page(0)->getFilePath()).absoluteDir().absoluteFilePath(book->page(0)->pageCssHref());
        // The target stays empty only when the page names no sheet; there is then nothing to
        // replace.
        if (target.isEmpty())
            QSKIP("the page has no sheet of its own");
        QVERIFY2(QFileInfo(target).isFile(), qPrintable(target));

        // Title, border colour and dirty pages give the save something new to write, so that it
        // does not end early for want of changes.
        BookMetadata metadata = book->bookMetadata();
        metadata.setTitle(QStringLiteral("Tide, Again"));
        metadata.borderColor = QColor(QStringLiteral("#123456"));
        book->setBookMetadata(metadata);
        for (int i = 0; i < kPages; ++i)
            book->page(i)->setDirty();
        QVERIFY(putInPlace(target, kind));
        const bool pipe = kind == QLatin1String("pipe");

        // The result is dropped: what counts is that the call comes back in time.
        QVERIFY2(!stuck(target, pipe, [&book] { book->changedFilesToWrite(); }), "the look for changes waited");
        QVERIFY2(!stuck(target, pipe,
                        [&book] {
                            book->generateNCX(true);
                            book->generateOPF();
                        }),
                 "the save waited");
        // Resetting the pointer runs the destructor inside the watched work, so anything the close
        // does with the files is timed as well.
        QVERIFY2(!stuck(target, pipe, [&book] { book.reset(); }), "the close waited");
        // Whatever the save did with the name, the thing there is left as it was.
        struct stat st;
        QCOMPARE(::lstat(QFile::encodeName(target).constData(), &st), 0);
        QVERIFY2(!stuck(target, pipe,
                        [&opfPath] {
                            Vellor::ComicBook again(opfPath);
                            // The loop goes by the count just read and not by kPages, since a
                            // package that cannot be read need not give two pages.
                            for (int i = 0; i < again.pageCount(); ++i)
                                again.page(i)->parsePage();
                        }),
                 "the next open waited");
    }

    // The same name with another image at the name cleaned as text: the page measures, reads and
    // checks the one image the system finds there.
    void anImageNamedThroughALinkIsMeasuredAsTheSystemFindsIt()
    {
        QTemporaryDir dir;
        // The temporary folder's own path may contain links. Resolving it first leaves html/sub as
        // the link that matters.
        const QString folder = QFileInfo(dir.path()).canonicalFilePath() + QStringLiteral("/Tide");
        QVERIFY(writeImageBeyondALink(folder));
        // The decoy has another size, so a wrong file shows in the numbers: 80x40 means that the
        // name was cleaned as text, 300x450 that the link was followed.
        QVERIFY(ComicImages::page(QSize(80, 40), ComicImages::grid(QSize(80, 40)))
                    .save(folder + QStringLiteral("/html/images/p.png")));
        std::unique_ptr<Vellor::FixedLayoutBook> book(
            Vellor::BookFactory::instance()->openBook(folder + QStringLiteral("/content.opf")));
        QVERIFY(book);
        const QString shown = book->page(0)->getImagePath();
        // The path is checked by a plain QImage first, then by the book's own helpers for
        // measuring and loading, which must agree with it.
        QCOMPARE(QImage(shown).size(), QSize(300, 450));
        QCOMPARE(ImageUtils::imageSize(shown), QSize(300, 450));
        QCOMPARE(ImageUtils::loadImage(shown).size(), QSize(300, 450));
        QVERIFY(Vellor::ImageBound::allowsFile(shown));
    }

    // A page image named with a ".." after a link: the file the system finds there is a regular
    // one, the name cleaned as text leads to a pipe. Reading the page's image never waits on it.
    void anImageNamedThroughALinkIsNeverWaitedOn()
    {
        QTemporaryDir dir;
        const QString folder = QFileInfo(dir.path()).canonicalFilePath() + QStringLiteral("/Tide");
        QVERIFY(writeImageBeyondALink(folder));
        const QString pipe = folder + QStringLiteral("/html/images/p.png");
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

        // Declared outside the watched work so that the book opened there is still at hand for the
        // save below.
        std::unique_ptr<Vellor::FixedLayoutBook> book;
        QVERIFY2(!stuck(pipe, true,
                        [&book, &folder] {
                            book.reset(Vellor::BookFactory::instance()->openBook(folder + QStringLiteral("/content.opf")));
                            if (book) {
                                book->page(0)->parsePage();
                                // The cast gives null for another kind of page, and the image size
                                // is then not asked for.
                                if (auto *page = qobject_cast<Vellor::ComicPage *>(book->page(0)))
                                    page->getImageSize();
                            }
                        }),
                 "the open waited on the pipe");
        QVERIFY(book);
        // Without the mark the page might not be written, and the save would prove nothing about
        // the pipe.
        book->page(0)->setDirty();
        QVERIFY2(!stuck(pipe, true, [&book] { book->save(); }), "the save waited on the pipe");
    }

    // Regular files are compared as ever: a save with nothing new writes nothing, also the first
    // after an open; a page written again leaves its sheet that holds its text already; an
    // edited sheet is written.
    void regularFilesAreComparedAsEver()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Book"));
        const QString scan = dir.filePath(QStringLiteral("scan.png"));
        QVERIFY(ComicImages::page(QSize(300, 450), ComicImages::grid(QSize(300, 450))).save(scan));
        const QString opfPath = savedComic(folder, scan);
        QVERIFY(!opfPath.isEmpty());
        {
            Vellor::ComicBook book(opfPath);
            BookMetadata metadata = book.bookMetadata();
            metadata.setTitle(QStringLiteral("Tide, Again"));
            metadata.borderColor = QColor(QStringLiteral("#123456"));
            book.setBookMetadata(metadata);
            for (int i = 0; i < kPages; ++i)
                book.page(i)->setDirty();
            save(&book);
            QVERIFY(!book.isModified());
            // Taken after the first save, so the second one, with nothing edited in between, must
            // leave each identity as it is.
            const QMap<QString, QByteArray> saved = identities(folder);
            save(&book);
            QCOMPARE(changedBetween(identities(folder), saved), QStringList());
        }
        // Taken again after the block, because closing the book may touch files too and must not
        // count against the next save.
        const QMap<QString, QByteArray> closed = identities(folder);
        auto book = std::make_unique<Vellor::ComicBook>(opfPath);
        for (int i = 0; i < kPages; ++i)
            book->page(i)->parsePage();
        save(book.get());
        QCOMPARE(changedBetween(identities(folder), closed), QStringList());

        Vellor::Page *page = book->page(1);
        QVERIFY(!page->pageCssHref().isEmpty());
        const QString sheet = QFileInfo(page->getFilePath()).absoluteDir().absoluteFilePath(page->pageCssHref());
        const QByteArray sheetText = bytesOf(sheet);
        QVERIFY(!sheetText.isEmpty());
        const QByteArray sheetBefore = fileIdentity(sheet);
        const QByteArray pageBefore = fileIdentity(page->getFilePath());
        // The page is marked but its sheet's text is not edited: the page file must get a new
        // identity and the sheet must keep its own.
        page->setDirty();
        QVERIFY(book->save());
        QVERIFY(fileIdentity(page->getFilePath()) != pageBefore);
        QCOMPARE(fileIdentity(sheet), sheetBefore);

        // The sheet's text is changed through this pointer, so it is checked for null before it is
        // written to.
        QVERIFY(page->getPageLevelCSS());
        *page->getPageLevelCSS() = QStringLiteral("#reg-1 { left: 21%; }");
        page->setDirty();
        QVERIFY(book->save());
        QCOMPARE(bytesOf(sheet), QByteArray("#reg-1 { left: 21%; }"));
        QVERIFY(fileIdentity(sheet) != sheetBefore);
        // Closed before the next open, so the text compared below comes from disk and not from the
        // book that wrote it.
        book.reset();
        Vellor::ComicBook again(opfPath);
        QVERIFY(again.page(1)->getPageLevelCSS());
        QCOMPARE(*again.page(1)->getPageLevelCSS(), QStringLiteral("#reg-1 { left: 21%; }"));
    }
};

QTEST_MAIN(TestNonFilesAtNames)
#include "tst_nonfilesatnames.moc"
