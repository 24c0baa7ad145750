// Pages read ahead are taken by the window in any order, or never, while the reading threads
// wait for room; a page taken is the file as it is when taken.

#include "book/BookFactory.h"
#include "book/FixedLayoutBook.h"
#include "book/NcxDocument.h"
#include "book/OPFDocument.h"
#include "book/Page.h"
#include "book/PageDocument.h"
#include "book/PageReadAhead.h"

#include "tests/support/BookOpening.h"
#include "tests/support/PackageFixture.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

using Vellor::PageReadAhead;

namespace {

// None of the pages written by these tests carries this attribute; PageReadAhead is only given its
// name.
const QString kAttribute = QStringLiteral("data-app-orvn-lx-created-style");

// Gives a page of exactly size bytes when size is larger than the fixed markup. The padding sits
// inside a comment, so a page of nearly 1 MiB still has only a handful of elements. When size is
// smaller than the markup, as in pageText(5, 100), nothing is padded and the page comes out longer
// than asked.
QByteArray pageText(int n, int size)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\"><head>"
                      "<title>p"
                      + QByteArray::number(n) + "</title></head><body><div class=\"fs\"><img src=\"a.png\"/></div><!--";
    const QByteArray end = "--></body></html>\n";
    if (text.size() + end.size() < size)
        text += QByteArray(size - text.size() - end.size(), 'x');
    return text + end;
}

// A failed check marks the test as failed and returns from this helper only; the calling test runs
// on. The file is closed when the helper returns, so the bytes are on disk for the next reader.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// count pages of size bytes each; gives their paths.
QStringList writePages(const QTemporaryDir &dir, int count, int size)
{
    QStringList paths;
    // Names count from 1 and the list from 0: paths.at(5) is p6.xhtml.
    for (int n = 1; n <= count; ++n) {
        const QString path = dir.filePath(QStringLiteral("p%1.xhtml").arg(n));
        writeFile(path, pageText(n, size));
        paths << path;
    }
    return paths;
}

// Runs work on a thread of its own: a hang is seen as the flag never set.
template<typename Work>
bool finishes(Work work)
{
    // Shared with the runner rather than kept on this stack: a runner that is detached may still
    // set the flag after this function has returned.
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread runner([work, done] {
        work();
        *done = true;
    });
    // The wait handles events of the test's own thread, and gives up after two minutes.
    const bool finished = QTest::qWaitFor([&] { return done->load(); }, 120000);
    // A finished runner has nothing left but its last store, so the join is short. A hung one
    // would block the join for good, and destroying a thread that is neither joined nor detached
    // ends the program, so it is let go and the test can report the failure.
    if (finished)
        runner.join();
    else
        runner.detach();
    return finished;
}

// Bytes the heap has handed out, mapped blocks included.
qint64 heapInUse()
{
    // uordblks counts the blocks in use inside the heap's arenas, hblkhd the blocks mapped on
    // their own. Large allocations usually go the second way, so either number alone would miss
    // part of what is held.
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks) + qint64(info.hblkhd);
}

// Opened off the window's thread, as the editor opens.
// The package of a comic book of count pages html/p1.xhtml...; the pages are the caller's.
QString writeComicPackage(const QString &folder, int count)
{
    // Page n has the id pn and the file html/pn.xhtml, and is page n - 1 of the opened book. The
    // page files themselves are not written here, and the package is complete without them.
    QList<PackageFixture::SpineItem> spine;
    for (int n = 1; n <= count; ++n)
        spine.append({QStringLiteral("p%1").arg(n), QStringLiteral("html/p%1.xhtml").arg(n), QString(), false});
    return PackageFixture::writePackage(folder,
                                        QStringLiteral("<dc:title>Tide</dc:title><meta name=\"book-type\" content=\"comic\"/>"
                                                       "<meta name=\"fixed-layout\" content=\"true\"/>"
                                                       "<meta name=\"original-resolution\" content=\"600x800\"/>"),
                                        spine);
}

// The caller owns the book. The tests check the pointer before they use it.
std::unique_ptr<Vellor::FixedLayoutBook> openBook(const QString &opf)
{
    return BookOpening::asTheShellDoes(opf);
}

} // namespace

// The tests put files on disk, let them be read ahead, and then take them out of order, change
// them behind the reader's back or measure what is held. Where content is compared, take() may
// refuse a page; what it may not do is hand over bytes that differ from the file.
class ReadAheadTakingTest : public QObject
{
    Q_OBJECT

private slots:
    // Pages just under the largest read ahead: one is held at a time, the others wait for room.
    void pagesTakenInAnyOrderAreTheirFiles_data()
    {
        // The text picks the branch that builds the order of taking; "skip" is the one handled by
        // the final else.
        QTest::addColumn<QString>("order");
        QTest::newRow("last first") << QStringLiteral("reverse");
        QTest::newRow("random") << QStringLiteral("random");
        QTest::newRow("each twice") << QStringLiteral("twice");
        QTest::newRow("every other, then the rest") << QStringLiteral("skip");
    }
    void pagesTakenInAnyOrderAreTheirFiles()
    {
        QFETCH(QString, order);
        QTemporaryDir dir;
        const int count = 12;
        // 1048512 bytes a page, 64 short of 1 MiB, so the twelve pages come to about 12 MiB.
        const QStringList paths = writePages(dir, count, (1 << 20) - 64);
        QList<int> taking;
        for (int i = 0; i < count; ++i)
            taking << i;
        if (order == QLatin1String("reverse")) {
            std::reverse(taking.begin(), taking.end());
        } else if (order == QLatin1String("random")) {
            // The order differs from one run to the next.
            std::shuffle(taking.begin(), taking.end(), *QRandomGenerator::global());
        } else if (order == QLatin1String("twice")) {
            QList<int> doubled;
            for (int i : taking)
                doubled << i << i;
            // The order is now 0, 0, 1, 1 and so on: each second take asks for a page that was
            // taken, and given back if the take succeeded, just before.
            taking = doubled;
        } else {
            QList<int> skipped;
            for (int i = 0; i < count; i += 2)
                skipped << i;
            for (int i = 1; i < count; i += 2)
                skipped << i;
            // 0, 2, 4, 6, 8, 10 and then 1, 3, 5, 7, 9, 11: the odd pages are asked for after the
            // window has gone past them.
            taking = skipped;
        }
        QStringList wrong;
        // The read ahead is both made and destroyed on the runner, so a destructor that waits
        // forever for its threads is caught as a hang too.
        const bool finished = finishes([&] {
            PageReadAhead ahead(paths, kAttribute);
            for (int i : taking) {
                PageReadAhead::Read read;
                // A refused page is no failure and is left out of the comparison.
                if (ahead.take(paths.at(i), &read)) {
                    if (read.bytes != readFile(paths.at(i)))
                        wrong << paths.at(i);
                    // Given back after the comparison, since the move hands the bytes over.
                    ahead.giveBack(std::move(read));
                }
            }
        });
        // Has to come before the look at wrong: the runner writes that list, and it is complete
        // and free to read only once the runner has been joined.
        QVERIFY(finished);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char(' '))));
    }

    // Threads waiting for room, pages removed and put back meanwhile, nothing ever taken: the
    // reads end when asked to.
    void readsWaitingForRoomEndWhenTheBookCloses()
    {
        QTemporaryDir dir;
        const QStringList paths = writePages(dir, 16, (1 << 20) - 64);
        const bool finished = finishes([&] {
            PageReadAhead ahead(paths, kAttribute);
            // Index 5 is p6.xhtml. It disappears and returns as a much shorter page while the
            // threads may be about to read it, may be reading it or may have read it.
            QFile::remove(paths.at(5));
            writeFile(paths.at(5), pageText(5, 100));
            // Nothing is taken in this loop, so no room is ever made by the taker; the reads have
            // to come to their end by themselves.
            while (!ahead.isDone())
                std::this_thread::yield();
        });
        QVERIFY(finished);
    }

    // Written through a mapping already written through, a page keeps its times and size: the
    // page taken must still be the bytes its file holds when it is taken.
    void aPageChangedThroughAWrittenMappingIsTakenAsItIsNow()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p1.xhtml"));
        const QByteArray before = pageText(1, 4096);
        QByteArray after = before;
        // One letter changes and the length stays the same, so the new text fits the mapping
        // exactly and the file size gives no hint of the change.
        after.replace("<title>p1</title>", "<title>q1</title>");
        QCOMPARE(after.size(), before.size());
        writeFile(path, before);
        // A shared mapping that can be written needs a descriptor opened for reading and writing.
        // The mapping outlives the descriptor, which is closed at once.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(fd >= 0);
        void *const mapped = ::mmap(nullptr, size_t(before.size()), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        ::close(fd);
        QVERIFY(mapped != MAP_FAILED);
        // Writes the same bytes again, only to have the mapped page written to before the read
        // ahead starts. The first write is the one the kernel notices and stamps with a time; the
        // later one can go by without a new stamp.
        memcpy(mapped, before.constData(), size_t(before.size()));
        PageReadAhead ahead({path}, kAttribute);
        // The old text must have been read before it is changed, or the test would show nothing.
        QTRY_VERIFY_WITH_TIMEOUT(ahead.isDone(), 60000);
        memcpy(mapped, after.constData(), size_t(after.size()));
        ::munmap(mapped, size_t(before.size()));
        // A shared mapping and ordinary reads see the same file contents, so the change is visible
        // without a sync.
        QCOMPARE(readFile(path), after);
        PageReadAhead::Read read;
        // Either answer is accepted: a refusal, or the new bytes. The old bytes are the one wrong
        // result.
        if (ahead.take(path, &read))
            QCOMPARE(read.bytes, after);
    }

    // The same change through a mapping, in an opened book: the page shows what its file holds.
    void aBookPageChangedThroughAWrittenMappingShowsItsFile()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Tide"));
        const int count = 8;
        const QString opf = writeComicPackage(folder, count);
        for (int n = 1; n <= count; ++n) {
            QByteArray text = pageText(n, 2048);
            // Each page names an image of its own, so the file name alone tells which page and
            // which state of it was parsed.
            text.replace("a.png", "../images/a" + QByteArray::number(n) + ".png");
            PackageFixture::writeFile(folder + QStringLiteral("/html/p%1.xhtml").arg(n), text);
        }
        const QString page = folder + QStringLiteral("/html/p5.xhtml");
        const QByteArray before = readFile(page);
        QByteArray after = before;
        // Same length again, as the mapping was made for the size of the old text.
        after.replace("a5.png", "b5.png");
        const int fd = ::open(QFile::encodeName(page).constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(fd >= 0);
        void *const mapped = ::mmap(nullptr, size_t(before.size()), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        ::close(fd);
        QVERIFY(mapped != MAP_FAILED);
        memcpy(mapped, before.constData(), size_t(before.size()));
        std::unique_ptr<Vellor::FixedLayoutBook> book = openBook(opf);
        QVERIFY(book);
        QVERIFY(book->readAhead());
        QTRY_VERIFY_WITH_TIMEOUT(book->readAhead()->isDone(), 60000);
        memcpy(mapped, after.constData(), size_t(after.size()));
        ::munmap(mapped, size_t(before.size()));
        QCOMPARE(readFile(page), after);
        // Page 4, counted from 0, is html/p5.xhtml.
        Vellor::Page *p = book->page(4);
        p->parsePage();
        // Kept now and compared at the very end, so that a wrong image does not stop the check of
        // the saved file from running.
        const QString shown = QFileInfo(p->getImagePath()).fileName();
        // Edited and saved: the change made on disk is kept, or the save says why it is not.
        p->setDirty();
        book->save();
        const QByteArray saved = readFile(page);
        // Had the page been built from the text read ahead, this save would have put a5.png back
        // over the change on disk.
        QVERIFY2(saved.contains("b5.png"), saved.constData());
        QCOMPARE(shown, QStringLiteral("b5.png"));
    }

    // The page folder, a link, led to a copy of it after the pages were read ahead: the copy
    // holds the same bytes, but a save that would write into it asks first.
    void aPageFolderLedToACopyAfterTheReadAheadIsAskedAbout()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Tide"));
        const int count = 4;
        const QString opf = writeComicPackage(folder, count);
        for (int n = 1; n <= count; ++n)
            PackageFixture::writeFile(folder + QStringLiteral("/html/p%1.xhtml").arg(n), pageText(n, 2048));
        QVERIFY(QDir(folder).rename(QStringLiteral("html"), QStringLiteral("pages-a")));
        // html is now a link to pages-a, so the package's paths such as html/p2.xhtml still lead
        // to the pages.
        QVERIFY(QFile::link(QStringLiteral("pages-a"), folder + QStringLiteral("/html")));
        QStringList asked;
        // Notes the files it is asked about and answers no, so the save must leave them alone.
        OPFDocument::setOverwriteAsker([&](const QString &, const QStringList &changed, OPFDocument::ReadBy) {
            asked << changed;
            return false;
        });
        std::unique_ptr<Vellor::FixedLayoutBook> book = openBook(opf);
        QVERIFY(book);
        QVERIFY(book->readAhead());
        QTRY_VERIFY_WITH_TIMEOUT(book->readAhead()->isDone(), 60000);
        QVERIFY(QDir(folder).mkpath(QStringLiteral("pages-b")));
        for (const QString &name : QDir(folder + QStringLiteral("/pages-a")).entryList(QDir::Files))
            QVERIFY(QFile::copy(folder + QStringLiteral("/pages-a/") + name, folder + QStringLiteral("/pages-b/") + name));
        // Removes the link and not the folder it leads to; the new link then sends the same paths
        // into pages-b.
        QVERIFY(QFile::remove(folder + QStringLiteral("/html")));
        QVERIFY(QFile::link(QStringLiteral("pages-b"), folder + QStringLiteral("/html")));
        const QByteArray copyBefore = PackageFixture::readFile(folder + QStringLiteral("/pages-b/p2.xhtml"));
        Vellor::Page *p = book->page(1);
        p->parsePage();
        p->setDirty();
        book->save();
        // The asker is set for the whole class and refers to the local list, so it is taken away
        // as soon as the save is over.
        OPFDocument::setOverwriteAsker(nullptr);
        // Both halves count: the question named p2.xhtml, and after the refusal the copy still has
        // its old bytes.
        QVERIFY2(asked.join(QLatin1Char(' ')).contains(QStringLiteral("p2.xhtml")), qPrintable(asked.join(", ")));
        QCOMPARE(PackageFixture::readFile(folder + QStringLiteral("/pages-b/p2.xhtml")), copyBefore);
    }

    // An outline of the largest size read ahead, and one byte more: each gives the document,
    // titles and kept names that the book's own read gives.
    void outlinesAtTheBoundAreAsRead_data()
    {
        QTest::addColumn<int>("extra");
        QTest::newRow("at the bound") << 0;
        QTest::newRow("one byte past") << 1;
    }
    void outlinesAtTheBoundAreAsRead()
    {
        QFETCH(int, extra);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("toc.ncx"));
        QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\" version=\"2005-1\"><head>"
                          "<meta name=\"dtb:uid\" content=\"u\"/></head><docTitle><text>T</text></docTitle><navMap>";
        for (int n = 1; n <= 40; ++n)
            head += "<navPoint id=\"n" + QByteArray::number(n) + "\" playOrder=\"" + QByteArray::number(n)
                    + "\"><navLabel><text>Label " + QByteArray::number(n) + "</text></navLabel><content src=\"html/p"
                    + QByteArray::number(n) + ".xhtml\"/></navPoint>";
        const QByteArray tail = "</navMap></ncx>\n";
        // 524288 bytes in the first row and 524289 in the second.
        const int size = 512 * 1024 + extra;
        // The 7 is the length of the comment's opening and closing marks, 4 and 3. The padding
        // inside them brings the text to the exact size without adding anything to the outline.
        QByteArray text = head + "<!--" + QByteArray(size - head.size() - tail.size() - 7, 'y') + "-->" + tail;
        QCOMPARE(text.size(), size);
        writeFile(path, text);
        const std::shared_ptr<const NcxReadAhead> ahead = NcxDocument::readAhead(path);
        QVERIFY(ahead);
        // The result itself exists in both rows; past the bound it just carries no file.
        QCOMPARE(bool(ahead->file), extra == 0);
        NcxDocument taken(path, nullptr, ahead.get());
        // With no read ahead given, the document reads the file itself and serves as the measure
        // for the other one.
        const NcxDocument read(path, nullptr, nullptr);
        QCOMPARE(taken.toString(), read.toString());
        // Empty in the second row, where there were no titles read ahead to take.
        const std::optional<NcxTitles> asRead = taken.takeTitlesAsRead();
        QCOMPARE(bool(asRead), extra == 0);
        const NcxTitles titles = read.pageTitles();
        for (int n = 1; n <= 40; ++n) {
            // Titles are looked up by the page's full path, resolved from the folder of the
            // outline; the page files need not exist.
            const QString page = dir.filePath(QStringLiteral("html/p%1.xhtml").arg(n));
            QCOMPARE(titles.title(page), QStringLiteral("Label %1").arg(n));
            if (asRead)
                QCOMPARE(asRead->title(page), titles.title(page));
        }
    }

    // What a page read ahead holds stays within the estimate reserved for it.
    void aPageReadAheadHoldsNoMoreThanItsEstimate_data()
    {
        // Markup with hardly any text: an element for every 4 bytes in one row and for every 3 in
        // the other, so the parsed page is many times larger than its file.
        QTest::addColumn<QByteArray>("unit");
        QTest::addColumn<QByteArray>("prefix");
        QTest::newRow("empty elements") << QByteArray("<a/>") << QByteArray("<?xml version=\"1.0\"?><html><body>");
        QTest::newRow("html paragraphs") << QByteArray("<p>") << QByteArray("<html><body>");
    }
    void aPageReadAheadHoldsNoMoreThanItsEstimate()
    {
        QFETCH(QByteArray, unit);
        QFETCH(QByteArray, prefix);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p1.xhtml"));
        QByteArray text = prefix;
        while (text.size() + unit.size() <= (1 << 20) - 32)
            text += unit;
        writeFile(path, text);
        // Taken after the text was built, so the test's own copy is not counted.
        const qint64 before = heapInUse();
        qint64 held = 0;
        {
            PageReadAhead ahead({path}, kAttribute);
            QTRY_VERIFY_WITH_TIMEOUT(ahead.isDone(), 60000);
            // Measured while the read ahead is alive and before the page is taken out of it.
            held = heapInUse() - before;
            PageReadAhead::Read read;
            // Here a refusal is a failure: if the page had not been kept, the small number
            // measured would prove nothing.
            QVERIFY(ahead.take(path, &read));
        }
        const qint64 estimate = Vellor::PageReadAhead::reservedFor(text.size());
        qInfo("held %lld, estimate %lld (%.1f times the file)", held, estimate, double(held) / text.size());
        QVERIFY2(held <= estimate, qPrintable(QStringLiteral("%1 > %2").arg(held).arg(estimate)));
    }

    // Pages of half the largest size read ahead, of HTML paragraphs: what the reads hold
    // together stays within the bound promised.
    void pagesReadAheadTogetherStayWithinTheBound()
    {
        QTemporaryDir dir;
        QStringList paths;
        for (int n = 1; n <= 8; ++n) {
            QByteArray text = "<html><body>";
            // 3 is the length of one more paragraph tag, so the text ends at or just below 528384
            // bytes.
            while (text.size() + 3 <= (1 << 19) + 4096)
                text += "<p>";
            const QString path = dir.filePath(QStringLiteral("p%1.html").arg(n));
            writeFile(path, text);
            paths << path;
        }
        const qint64 before = heapInUse();
        qint64 held = 0;
        {
            PageReadAhead ahead(paths, kAttribute);
            QTRY_VERIFY_WITH_TIMEOUT(ahead.isDone(), 60000);
            held = heapInUse() - before;
        }
        qInfo("held %lld", held);
        // The bound is 64 MiB, 67108864 bytes, for all eight pages together; their files come to
        // about 4 MiB.
        QVERIFY2(held <= qint64(64) << 20, qPrintable(QString::number(held)));
    }
};

// Needs no window system, but does make an application object.
QTEST_GUILESS_MAIN(ReadAheadTakingTest)
#include "tst_readaheadtaking.moc"
