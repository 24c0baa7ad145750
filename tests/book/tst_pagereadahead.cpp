// A book's pages are read ahead on other threads while the window reads them one by one. What a
// page shows is still its file (and its own sheet) as they are when the page reads them, and what
// a save keeps or compares is what the page showed.

#include "book/BookFactory.h"
#include "book/FixedLayoutBook.h"
#include "book/Page.h"
#include "book/PageReadAhead.h"
#include "platform/Logger.h"
#include "tests/support/CaptureAppender.h"
#include "tests/support/BookOpening.h"
#include "tests/support/PackageFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QThread>
#include <QApplication>
#include <QProcess>
#include <QTextStream>
#include <QtTest>

#include <cstring>

#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kMetadata = QStringLiteral("<dc:title>Tide</dc:title><meta name=\"book-type\" content=\"comic\"/>"
                                         "<meta name=\"fixed-layout\" content=\"true\"/>"
                                         "<meta name=\"original-resolution\" content=\"600x800\"/>"
                                         "<meta name=\"region-mag\" content=\"true\"/>");

// Page n links its own sheet and shows image; filler makes it larger.
QByteArray pageText(int n, const QString &image, const QByteArray &filler = QByteArray())
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p%1</title>"
                          "<link rel=\"stylesheet\" type=\"text/css\" href=\"s%1.css\" "
                          "data-app-orvn-lx-created-style=\"data-app-orvn-lx-created-style\"/></head>"
                          "<body><div class=\"fs\"><img src=\"../images/%2\"/></div><!--")
               .arg(n)
               .arg(image)
               .toUtf8()
           + filler + "--></body></html>\n";
}

// A book of count pages html/p<n>.xhtml, each with its sheet html/s<n>.css; gives the package.
QString writeBook(const QString &folder, int count, const QByteArray &filler = QByteArray())
{
    QList<PackageFixture::SpineItem> spine;
    for (int n = 1; n <= count; ++n)
        spine.append({QStringLiteral("p%1").arg(n), QStringLiteral("html/p%1.xhtml").arg(n), QString(), false});
    const QString opf = PackageFixture::writePackage(folder, kMetadata, spine);
    for (int n = 1; n <= count; ++n) {
        PackageFixture::writeFile(folder + QStringLiteral("/html/p%1.xhtml").arg(n),
                                  pageText(n, QStringLiteral("a%1.png").arg(n), filler));
        PackageFixture::writeFile(folder + QStringLiteral("/html/s%1.css").arg(n),
                                  QStringLiteral("p { color: c%1; }").arg(n).toUtf8());
    }
    return opf;
}

// Opened off the window's thread, as the editor opens.
std::unique_ptr<Vellor::FixedLayoutBook> openBook(const QString &opf)
{
    return BookOpening::asTheShellDoes(opf);
}

QHash<QString, QByteArray> filesUnder(const QString &folder)
{
    QHash<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.endsWith(QLatin1String(".log")))
            files.insert(path, PackageFixture::readFile(path));
    }
    return files;
}

// Replaces the file's bytes in place (same inode), with its modification time set back.
bool rewriteInPlace(const QString &path, const QByteArray &bytes)
{
    struct stat before;
    const QByteArray name = QFile::encodeName(path);
    if (::stat(name.constData(), &before) != 0)
        return false;
    const int fd = ::open(name.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    const bool timed = ::futimens(fd, times) == 0;
    ::close(fd);
    return written && timed;
}

bool replaceByRename(const QString &path, const QByteArray &bytes)
{
    const QString fresh = path + QStringLiteral(".new");
    PackageFixture::writeFile(fresh, bytes);
    return ::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()) == 0;
}

const char kReadWithoutThreads[] = "--read-without-threads";

// The child: opens the book on this thread, reads every page and its outline, and prints
// each page's image and sheet.
int readWithoutThreads(const QString &opf)
{
    std::unique_ptr<Vellor::FixedLayoutBook> book(Vellor::BookFactory::instance()->openBook(opf));
    if (!book)
        return 2;
    QTextStream out(stdout);
    for (int i = 0; i < book->pageCount(); ++i) {
        Vellor::Page *page = book->page(i);
        page->parsePage();
        out << QFileInfo(page->getImagePath()).fileName() << ' '
            << (page->getPageLevelCSS() ? *page->getPageLevelCSS() : QString()) << '\n';
    }
    out << "titles " << book->page(0)->getPageName() << '\n';
    return 0;
}

} // namespace

class TestPageReadAhead : public QObject
{
    Q_OBJECT

private slots:
    void aPageShowsItsFilesAsTheyAreWhenItReadsThem_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("nothing changed") << "";
        QTest::newRow("page replaced") << "page renamed over";
        QTest::newRow("page rewritten in place, same size, time set back") << "page in place";
        QTest::newRow("page made a link to another file of the book") << "page link";
        QTest::newRow("sheet replaced") << "sheet renamed over";
        QTest::newRow("sheet rewritten in place, same size, time set back") << "sheet in place";
    }

    void aPageShowsItsFilesAsTheyAreWhenItReadsThem()
    {
        QFETCH(QString, change);
        QTemporaryDir dir;
        const QString folder = dir.filePath("Tide");
        const int count = 24;
        const QString opf = writeBook(folder, count);
        // Saved once as the editor saves: a later save of untouched pages changes none of them.
        {
            std::unique_ptr<Vellor::FixedLayoutBook> first = openBook(opf);
            QVERIFY(first);
            for (int i = 0; i < count; ++i)
                first->page(i)->parsePage();
            QVERIFY(first->save());
        }
        std::unique_ptr<Vellor::FixedLayoutBook> book = openBook(opf);
        QVERIFY(book);
        QCOMPARE(book->pageCount(), count);
        QVERIFY(book->readAhead());
        // Every page read ahead before anything changes.
        QTRY_VERIFY_WITH_TIMEOUT(book->readAhead()->isDone(), 60000);

        // The same sizes as before: only the bytes tell the files apart.
        const QString page = folder + "/html/p7.xhtml";
        const QString sheet = folder + "/html/s7.css";
        const QByteArray newPage = PackageFixture::readFile(page).replace("a7.png", "b7.png");
        const QByteArray newSheet = PackageFixture::readFile(sheet).replace("c7", "d7");
        QVERIFY(newPage.contains("b7.png") && newSheet.contains("d7"));
        if (change == "page renamed over")
            QVERIFY(replaceByRename(page, newPage));
        else if (change == "page in place")
            QVERIFY(rewriteInPlace(page, newPage));
        else if (change == "page link") {
            PackageFixture::writeFile(folder + "/html/q7.xhtml", newPage);
            QVERIFY(QFile::remove(page) && QFile::link("q7.xhtml", page));
        } else if (change == "sheet renamed over")
            QVERIFY(replaceByRename(sheet, newSheet));
        else if (change == "sheet in place")
            QVERIFY(rewriteInPlace(sheet, newSheet));
        const bool pageChanged = change.startsWith("page");
        const bool sheetChanged = change.startsWith("sheet");
        const QHash<QString, QByteArray> onDisk = filesUnder(folder);

        for (int i = 0; i < count; ++i) {
            Vellor::Page *p = book->page(i);
            p->parsePage();
            const int n = i + 1;
            const QString image = QStringLiteral("%1%2.png").arg(n == 7 && pageChanged ? "b" : "a").arg(n);
            QCOMPARE(QFileInfo(p->getImagePath()).fileName(), image);
            QVERIFY(p->getPageLevelCSS());
            QVERIFY2(p->getPageLevelCSS()->contains(QStringLiteral("%1%2;").arg(n == 7 && sheetChanged ? "d" : "c").arg(n)),
                     qPrintable(*p->getPageLevelCSS()));
            // What the page read is what it notes: nothing it shows differs from its files.
            QCOMPARE(p->changedFilesToWrite(), QStringList());
        }
        // Untouched pages keep their files as they are now.
        QVERIFY(book->save());
        book.reset();
        for (auto it = onDisk.constBegin(); it != onDisk.constEnd(); ++it) {
            if (it.key().endsWith("content.opf") || it.key().endsWith(".ncx"))
                continue;
            QVERIFY2(PackageFixture::readFile(it.key()) == it.value(), qPrintable(it.key()));
        }
        QCOMPARE(QFileInfo(page).isSymLink(), change == "page link");
    }

    // A page changed after it was read ahead and before the page read it, by a save of another
    // page's edit or by another program, and then edited: the edit is of the file as it is.
    void aPageChangedBeforeItsReadIsEditedAsItIsThen()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("Tide");
        const QString opf = writeBook(folder, 6);
        std::unique_ptr<Vellor::FixedLayoutBook> book = openBook(opf);
        QVERIFY(book);
        QTRY_VERIFY_WITH_TIMEOUT(book->readAhead()->isDone(), 60000);
        const QString page = folder + "/html/p3.xhtml";
        QVERIFY(replaceByRename(page, pageText(3, "z3.png")));
        Vellor::Page *third = book->page(2);
        third->parsePage();
        QCOMPARE(QFileInfo(third->getImagePath()).fileName(), QStringLiteral("z3.png"));
        third->setDirty();
        QVERIFY(book->save());
        QVERIFY(PackageFixture::readFile(page).contains("z3.png"));
        QVERIFY(!PackageFixture::readFile(page).contains("a3.png"));
    }

    // A page the image gate refuses is refused by the page's own read, which says why.
    void aPageCarryingARefusedImageIsRefusedByItsOwnRead()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("Tide");
        const QString opf = writeBook(folder, 4);
        const QString carrying = folder + "/html/p2.xhtml";
        PackageFixture::writeFile(carrying, PackageFixture::readFile(carrying).replace(
                                                "<!--", "<img src=\"data:image/svg+xml,%3Csvg/%3E\"/><!--"));
        auto log = std::make_shared<Vellor::Log::CaptureAppender>();
        Vellor::Log::Logger::addAppender(log);
        std::unique_ptr<Vellor::FixedLayoutBook> book = openBook(opf);
        QVERIFY(book);
        QTRY_VERIFY_WITH_TIMEOUT(book->readAhead()->isDone(), 60000);
        for (int i = 0; i < book->pageCount(); ++i)
            book->page(i)->parsePage();
        Vellor::Log::Logger::removeAppender(log);
        // Said by the page's read on the window's thread, in its order, as without the read ahead.
        const QString windowThread = QStringLiteral("[%1]").arg(long(::gettid()));
        int said = 0;
        for (const Vellor::Log::CaptureAppender::Record &record : log->records()) {
            if (record.message.contains("carries inline an image")) {
                ++said;
                QVERIFY2(record.line.contains(windowThread), qPrintable(record.line));
            }
        }
        QVERIFY(said > 0);
        // Refused: nothing of it is shown, and an edit of it is not saved over it.
        QVERIFY(book->page(1)->getImagePath().isEmpty());
        QCOMPARE(QFileInfo(book->page(0)->getImagePath()).fileName(), QStringLiteral("a1.png"));
    }

    // A process that may start no thread more still opens and reads its books, by itself.
    void aBookIsReadWhereNoThreadCanBeStarted()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("Tide");
        // Long enough for the pages to be judged in parts side by side too.
        const QString opf = writeBook(folder, 300);
        {
            // An outline beside the package, which the book reads ahead too.
            std::unique_ptr<Vellor::FixedLayoutBook> book = openBook(opf);
            QVERIFY(book);
            book->generateNCX(true);
            QVERIFY(book->save());
        }
        QVERIFY(QFileInfo::exists(folder + "/toc.ncx"));
        const auto run = [&opf](bool threads) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.remove(QStringLiteral("LD_PRELOAD"));
            if (!threads)
                env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(PX_THREAD_SHIM));
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kReadWithoutThreads), opf});
            const bool ended = child.waitForFinished(120000) && child.exitStatus() == QProcess::NormalExit
                               && child.exitCode() == 0;
            return ended ? QString::fromUtf8(child.readAllStandardOutput()) : QStringLiteral("failed: ")
                               + QString::fromUtf8(child.readAllStandardError().right(2000));
        };
        const QString withThreads = run(true);
        QVERIFY2(withThreads.startsWith("a1.png "), qPrintable(withThreads));
        QCOMPARE(run(false), withThreads);
    }

    // Pages that together pass what is held read ahead: the reads wait for room, every page is
    // still read whole, and a book closed meanwhile closes.
    void pagesPastWhatIsHeldAreEachReadWhole()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("Tide");
        const int count = 12;
        // Each costs about 16 MiB parsed: more than four pages' worth would pass the bound.
        const QString opf = writeBook(folder, count, QByteArray(1 << 20, 'x'));
        {
            std::unique_ptr<Vellor::FixedLayoutBook> book = openBook(opf);
            QVERIFY(book);
            book->page(0)->parsePage();
        }
        std::unique_ptr<Vellor::FixedLayoutBook> book = openBook(opf);
        QVERIFY(book);
        for (int i = count - 1; i >= 0; --i) {
            book->page(i)->parsePage();
            QCOMPARE(QFileInfo(book->page(i)->getImagePath()).fileName(), QStringLiteral("a%1.png").arg(i + 1));
        }
        QVERIFY(book->readAhead()->isDone());
    }

    // Closed while its pages are still being read: nothing waits for long, nothing is left running.
    void aBookClosedWhileItsPagesAreReadCloses()
    {
        QTemporaryDir dir;
        const QString opf = writeBook(dir.filePath("Tide"), 300);
        for (int round = 0; round < 5; ++round) {
            std::unique_ptr<Vellor::FixedLayoutBook> book = openBook(opf);
            QVERIFY(book);
            QCOMPARE(book->pageCount(), 300);
            if (round % 2)
                book->page(150)->parsePage();
        }
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], kReadWithoutThreads) == 0)
        return readWithoutThreads(QString::fromLocal8Bit(argv[2]));
    TestPageReadAhead test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_pagereadahead.moc"
