// The outline of a book opened through the factory while other things happen to the files
// around its package: the book holds the outline a read at its making would give, and an open
// that does not need the usual outline is not held up by it.

#include "book/BookFactory.h"
#include "book/ComicBook.h"
#include "book/FixedLayoutBook.h"
#include "book/NcxDocument.h"
#include "book/OPFDocument.h"
#include "platform/Logger.h"
#include "tests/support/CaptureAppender.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/PackageFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <future>
#include <memory>
#include <new>
#include <thread>

#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace PackageFixture;
using Vellor::Log::CaptureAppender;
using Vellor::ComicBook;
using Vellor::FixedLayoutBook;

namespace {

// The title and the word "comic" must stay spelled just so: the rows for a failing open cut out
// the title element and swap the quoted word "comic" by plain text replacement, and a changed
// spelling would leave those packages whole.
const QString kComicMetadata = QStringLiteral(
    "<dc:title>Harbour</dc:title><meta name=\"fixed-layout\" content=\"true\"/>"
    "<meta name=\"book-type\" content=\"comic\"/><meta name=\"orientation-lock\" content=\"portrait\"/>"
    "<meta name=\"original-resolution\" content=\"758x1024\"/><meta name=\"region-mag\" content=\"true\"/>");

// The page path here is the one outline() points its entry at, so the two have to change together.
QList<SpineItem> onePage()
{
    return {{QStringLiteral("p1"), QStringLiteral("html/p1.html"), QString(), true}};
}

// The label is the only part that varies, so labels of equal length give files of equal size; the
// test of the written mapping depends on that.
QByteArray outline(const QString &label)
{
    return ncxText({{QStringLiteral("html/p1.html"), label}}).toUtf8();
}

// An outline just inside the byte bound whose tree is as large as such a file can make it.
QByteArray crowdedOutline()
{
    // The filler goes into an outline that is otherwise ordinary, so the size of the tree is all
    // that sets it apart from the small ones.
    const QByteArray whole = outline(QStringLiteral("Crowded"));
    // The finished file is to hold at most one byte less than 16 MiB. The sizeof of the two tags
    // counts the closing zero of the literal, so 20 - 1 gives their 19 bytes.
    const qint64 room = (16 << 20) - 1 - whole.size() - qint64(sizeof "<navInfo></navInfo>" - 1);
    QByteArray body;
    body.reserve(int(room));
    // Each empty element takes four bytes, so the loop leaves at most three bytes of the room
    // unused and makes a little under 4.2 million elements.
    while (body.size() + 4 <= room)
        body += "<a/>";
    return QByteArray(whole).replace("</navMap>", "<navInfo>" + body + "</navInfo></navMap>");
}

// A rename keeps a file's inode, so this tells which of two files lies at a name after their
// folders have been swapped.
ino_t inodeOf(const QString &path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_ino;
}

// Both names change places in one step of the kernel, so a reader running alongside finds a folder
// at either name at any moment. Both paths must exist on one file system; otherwise the call fails
// and this returns false.
bool exchange(const QString &a, const QString &b)
{
    return ::renameat2(AT_FDCWD, QFile::encodeName(a).constData(), AT_FDCWD, QFile::encodeName(b).constData(),
                       RENAME_EXCHANGE) == 0;
}

// Joins the text elements in document order, empty ones included. An outline whose first text is
// empty and whose one entry is called Named therefore gives "|Named".
QString labelsOf(const QDomDocument &document)
{
    QStringList labels;
    const QDomNodeList texts = document.elementsByTagName(QStringLiteral("text"));
    for (int i = 0; i < texts.count(); ++i)
        labels << texts.item(i).toElement().text();
    return labels.join(QLatin1Char('|'));
}

// Every file and link under root, by its path there; a log by its messages alone.
QStringList snapshot(const QString &root)
{
    QStringList files;
    // The System filter also lists links whose target is missing. Links to folders are not
    // followed, so what they point to is not listed a second time.
    QDirIterator it(root, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString name = QDir(root).relativeFilePath(path);
        // This has to come before the folder test, because isDir() looks through a link and would
        // list a link to a folder as the folder itself.
        if (info.isSymLink()) {
            // Each run has a temporary folder of its own, so its path is replaced everywhere; two
            // runs could otherwise never compare equal.
            files << name + QStringLiteral(" -> ") + info.symLinkTarget().replace(root, QStringLiteral("<root>"));
        } else if (info.isDir()) {
            files << name + QLatin1Char('/');
        } else if (name.endsWith(QLatin1String(".log"))) {
            QString text = QString::fromUtf8(readFile(path)).replace(root, QStringLiteral("<root>"));
            // Cuts each line up to its first "] ", which drops whatever differs from run to run
            // there: "[a] b] c" becomes "b] c".
            text.remove(QRegularExpression(QStringLiteral("(?m)^[^\\n]*?\\] ")));
            files << name + QStringLiteral(":\n") + text;
        } else {
            files << name + QStringLiteral(":\n") + QString::fromUtf8(readFile(path)).replace(root, QStringLiteral("<root>"));
        }
    }
    // A directory is listed in no promised order, so the entries are sorted before two snapshots
    // are compared.
    files.sort();
    return files;
}

} // namespace

// Each test builds its files in temporary folders of its own. The one public method is not a test:
// it is called by name in a separate process, since the memory limit it sets stays in force until
// that process ends.
class TestOutlineAhead : public QObject
{
    Q_OBJECT

public:
    // In a process of its own, with room for the pages and the named outline but not for the
    // tree of a crowded file that only lies beside the package.
    Q_INVOKABLE bool openWithLittleMemory(const QStringList &arguments)
    {
        struct rlimit space {};
        getrlimit(RLIMIT_AS, &space);
        // The limit counts all address space, including what the libraries have mapped already.
        // The first field of statm gives that in pages, so the room asked for is added on top of
        // it.
        qint64 mapped = 0;
        QFile statm(QStringLiteral("/proc/self/statm"));
        if (statm.open(QIODevice::ReadOnly))
            mapped = statm.readAll().split(' ').value(0).toLongLong() * ::sysconf(_SC_PAGESIZE);
        // The second argument is in MiB: "400" allows 419430400 bytes beyond what is mapped now.
        // Only the soft limit is changed.
        space.rlim_cur = rlim_t(mapped + (arguments.value(1).toLongLong() << 20));
        if (setrlimit(RLIMIT_AS, &space) != 0)
            return false;
        try {
            std::unique_ptr<Vellor::FixedLayoutBook> book(Vellor::BookFactory::instance()->openBook(arguments.value(0)));
            // The label shows which file was read: the package's own outline says Named, the one
            // lying beside it something else.
            const bool named = book && book->ncxDocument() && labelsOf(*book->ncxDocument()) == QLatin1String("|Named");
            if (!named)
                fprintf(stderr, "the book %s\n",
                        book ? qPrintable(QStringLiteral("holds the outline ") + labelsOf(*book->ncxDocument()))
                             : "did not open");
            return named;
        } catch (const std::bad_alloc &) {
            // An allocation that fails under the limit ends as a plain false with a reason on
            // stderr, not as a crash of the process.
            fprintf(stderr, "the open ran out of memory\n");
            return false;
        }
    }

private slots:
    // Open, save, close and open again: with the outline read ahead or by the book itself, the
    // same outline, messages, log and files inside and outside the book.
    void anOpenReadingTheOutlineAheadEndsAsOneReadingItItself_data()
    {
        QTest::addColumn<QString>("layout");
        // The row names steer the test: it looks for their beginnings, endings and words to decide
        // which files to write. "outside, none beside", for one, writes the outer file and,
        // because of "none beside", no toc.ncx. A reworded row changes its layout.
        for (const char *layout : {"beside", "beside not well formed", "beside too large", "beside too many attributes",
                                   "named, missing", "none named, beside", "none named, none beside",
                                   "elsewhere inside, beside too", "elsewhere inside missing, beside",
                                   "outside, beside too", "outside, none beside", "beside a link inside",
                                   "beside a link outside", "second package naming another", "named through .., beside",
                                   "named percent-encoded, beside", "named with a fragment, beside",
                                   "named in a subfolder as toc.ncx, beside", "named by a missing id, beside"})
            QTest::newRow(layout) << QString::fromLatin1(layout);
    }

    void anOpenReadingTheOutlineAheadEndsAsOneReadingItItself()
    {
        QFETCH(QString, layout);
        // Builds the layout afresh and returns everything that can be observed as lines of text.
        // The two values of ahead differ only in what the book is handed at its making, so a
        // difference in the lines comes from there.
        const auto run = [&](bool ahead) {
            QStringList outcome;
            QTemporaryDir root;
            const QString book = root.filePath(QStringLiteral("book"));
            QString named = QStringLiteral("toc.ncx");
            if (layout.startsWith(QLatin1String("none named")))
                named.clear();
            else if (layout.startsWith(QLatin1String("elsewhere inside")))
                named = QStringLiteral("nav/named.ncx");
            else if (layout.startsWith(QLatin1String("outside")))
                named = QStringLiteral("../outside/toc.ncx");
            // Three of these spell the same toc.ncx in another way, %74 being the percent code of
            // the letter t; the fourth names a file of that name in another folder. "named,
            // missing" matches none of them and keeps the plain name.
            if (layout.startsWith(QLatin1String("named through ..")))
                named = QStringLiteral("html/../toc.ncx");
            else if (layout.startsWith(QLatin1String("named percent-encoded")))
                named = QStringLiteral("%74oc.ncx");
            else if (layout.startsWith(QLatin1String("named with a fragment")))
                named = QStringLiteral("toc.ncx#top");
            else if (layout.startsWith(QLatin1String("named in a subfolder")))
                named = QStringLiteral("sub/toc.ncx");
            QString opf = writePackage(book, kComicMetadata, onePage(), named);
            if (layout.startsWith(QLatin1String("named in a subfolder")))
                writeFile(book + QStringLiteral("/sub/toc.ncx"), outline(QStringLiteral("Sub")));
            // The package's toc attribute now points to an id its manifest does not have, while
            // the manifest entry itself stays.
            if (layout.startsWith(QLatin1String("named by a missing id")))
                writeFile(opf, readFile(opf).replace("toc=\"ncx\"", "toc=\"gone\""));
            const QString beside = book + QStringLiteral("/toc.ncx");
            // The link rows are left out because QFile::link() does not replace an existing file:
            // the name has to be free when the link is made further down.
            if (layout.contains(QLatin1String("beside")) && !layout.contains(QLatin1String("none beside"))
                && !layout.contains(QLatin1String("link")))
                writeFile(beside, outline(QStringLiteral("Beside")));
            // The navMap is never closed now, so the XML parser has to refuse the file.
            if (layout == QLatin1String("beside not well formed"))
                writeFile(beside, outline(QStringLiteral("Beside")).replace("</navMap>", "<navPoint>"));
            // The padding brings an outline with an empty label to one byte over 16 MiB, and
            // "Beside" is longer still. Spaces after the root element are well formed, so nothing
            // but the size is out of bounds.
            if (layout == QLatin1String("beside too large"))
                writeFile(beside, outline(QStringLiteral("Beside")) + QByteArray((16 << 20) + 1 - outline("").size(), ' '));
            if (layout == QLatin1String("beside too many attributes")) {
                QByteArray attributes;
                // The loop includes its upper end, so there is one attribute more than the bound.
                // The number in each name keeps them distinct, as a repeated attribute would
                // already make the file not well formed.
                for (int i = 0; i <= Vellor::WholeFile::kMostAttributes; ++i)
                    attributes += " a" + QByteArray::number(i) + "=\"\"";
                writeFile(beside, outline(QStringLiteral("Beside")).replace("<navMap>", "<navMap" + attributes + ">"));
            }
            // The comma matters: "elsewhere inside missing, beside" does not match, so its named
            // outline is never written.
            if (layout.startsWith(QLatin1String("elsewhere inside, ")))
                writeFile(book + QStringLiteral("/nav/named.ncx"), outline(QStringLiteral("Named")));
            if (layout.startsWith(QLatin1String("outside")) || layout.endsWith(QLatin1String("link outside")))
                writeFile(root.filePath(QStringLiteral("outside/toc.ncx")), outline(QStringLiteral("Outside")));
            if (layout == QLatin1String("beside a link inside")) {
                writeFile(book + QStringLiteral("/nav/real.ncx"), outline(QStringLiteral("Real")));
                // The target is relative to the folder the link lies in, not to the working
                // directory of the test.
                QFile::link(QStringLiteral("nav/real.ncx"), beside);
            }
            if (layout == QLatin1String("beside a link outside"))
                QFile::link(QStringLiteral("../outside/toc.ncx"), beside);
            if (layout == QLatin1String("second package naming another")) {
                writeFile(book + QStringLiteral("/other.ncx"), outline(QStringLiteral("Other")));
                QByteArray second = readFile(opf);
                second.replace("href=\"toc.ncx\"", "href=\"other.ncx\"");
                // From here on opf is the second package, so the opening, the saving and the
                // opening again all go through the one that names other.ncx.
                opf = book + QStringLiteral("/second.opf");
                writeFile(opf, second);
            }

            // Added before anything is read, so that messages logged while reading ahead are
            // recorded too.
            auto log = std::make_shared<CaptureAppender>();
            Vellor::Log::Logger::addAppender(log);
            {
                FixedLayoutBook::NcxAhead readAhead;
                if (ahead) {
                    readAhead = FixedLayoutBook::readNcxAhead(opf);
                } else {
                    // A promise already kept, holding an empty result: the book is made by the
                    // same constructor but finds nothing read for it and reads the outline itself.
                    // The future keeps the value after the promise is gone.
                    std::promise<std::shared_ptr<const NcxReadAhead>> nothing;
                    nothing.set_value(std::make_shared<NcxReadAhead>());
                    readAhead = nothing.get_future();
                }
                auto package = std::make_unique<OPFDocument>(opf);
                outcome << QStringLiteral("package read: %1").arg(package->initOrLoad());
                std::unique_ptr<FixedLayoutBook> opened(new ComicBook(opf, std::move(package), std::move(readAhead)));
                outcome << QStringLiteral("outline: ") + (opened->ncxDocument() ? opened->ncxDocument()->toString() : QString());
                outcome << opened->takeOpenMessages();
                outcome << QStringLiteral("modified: %1").arg(opened->isModified());
                outcome << QStringLiteral("saved: %1").arg(opened->save());
            }
            // Taken after the block above has closed the book, so it also shows what closing
            // leaves on disk.
            outcome << snapshot(root.path());
            {
                // Opened through the factory in both runs, so what is compared here is what the
                // first save left behind.
                std::unique_ptr<FixedLayoutBook> again(Vellor::BookFactory::instance()->openBook(opf));
                outcome << QStringLiteral("again: ") + (again && again->ncxDocument() ? again->ncxDocument()->toString() : QString());
                if (again)
                    outcome << again->takeOpenMessages() << QStringLiteral("saved: %1").arg(again->save());
            }
            outcome << snapshot(root.path());
            Vellor::Log::Logger::removeAppender(log);
            for (const CaptureAppender::Record &record : log->records())
                outcome << record.logger + QStringLiteral(": ") + record.message;
            for (QString &line : outcome)
                line.replace(root.path(), QStringLiteral("<root>"));
            return outcome;
        };
        const QStringList taken = run(true);
        const QStringList read = run(false);
        // Going to the longer length makes a missing line count as an empty one, so extra lines in
        // either run are noticed, and a failure shows the first pair that differs.
        for (int i = 0; i < qMax(taken.size(), read.size()); ++i)
            QCOMPARE(taken.value(i), read.value(i));
    }

    // The file read ahead is the one whose status it keeps: a folder on the way swapped for
    // another while it is read gives neither the other's bytes under this one's name nor a
    // book holding the other's outline.
    void aFolderSwappedWhileTheOutlineIsReadAheadIsNotTaken()
    {
        QTemporaryDir root;
        const QString book = root.filePath(QStringLiteral("book"));
        const QString other = root.filePath(QStringLiteral("other"));
        const QByteArray mine = outline(QStringLiteral("Mine"));
        // A label of another length makes the two files differ in size as well as in bytes.
        const QByteArray theirs = outline(QStringLiteral("Theirs, longer"));
        writeFile(book + QStringLiteral("/toc.ncx"), mine);
        writeFile(other + QStringLiteral("/toc.ncx"), theirs);
        const QString path = book + QStringLiteral("/toc.ncx");
        const ino_t mineInode = inodeOf(path);

        std::atomic<bool> stop{false};
        // Swaps the two folders without pause, so that a swap can fall between the steps of one
        // readAhead() call.
        std::thread swapper([&] {
            while (!stop.load())
                exchange(book, other);
        });
        std::shared_ptr<const NcxReadAhead> mixed;
        for (int i = 0; i < 200000 && !mixed; ++i) {
            const std::shared_ptr<const NcxReadAhead> ahead = NcxDocument::readAhead(path);
            // The kept inode says whose bytes there ought to be. With the inode of mine and the
            // bytes of theirs, or the other way round, the result is mixed; an empty path means
            // that nothing was read ahead.
            if (!ahead->path.isEmpty() && ahead->file->bytes() != (ahead->atName.st_ino == mineInode ? mine : theirs))
                mixed = ahead;
        }
        // The flag comes before the join, or the join would never return. Both come before any
        // check that can leave the function, because destroying a running thread object ends the
        // process.
        stop = true;
        swapper.join();
        if (!mixed)
            return;
        // The file whose status was kept is put back at the name, untouched itself.
        if (inodeOf(path) != mixed->atName.st_ino)
            QVERIFY(exchange(book, other));
        // With the kept status matching the file at the name again, the status alone cannot give
        // the mixed bytes away; the document made from them must still equal one read directly.
        const NcxDocument taken(path, nullptr, mixed.get());
        const NcxDocument read(path, nullptr, nullptr);
        QCOMPARE(labelsOf(taken), labelsOf(read));
        QCOMPARE(taken.toString(), read.toString());
    }

    // Written through a mapping already written through, the file keeps its times and size: the
    // outline taken is still the one the file holds when the book is made.
    void anOutlineChangedThroughAWrittenMappingIsTakenAsItIsNow()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("toc.ncx"));
        const QByteArray before = outline(QStringLiteral("Before"));
        const QByteArray after = outline(QStringLiteral("Later!"));
        // Both labels have six letters. Were the sizes different, the size alone would show the
        // change and the test would prove nothing.
        QCOMPARE(after.size(), before.size());
        writeFile(path, before);
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(fd >= 0);
        // A shared mapping writes to the file itself, and it stays valid after the descriptor is
        // closed.
        void *const mapped = ::mmap(nullptr, size_t(before.size()), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        ::close(fd);
        QVERIFY(mapped != MAP_FAILED);
        // Writes the same bytes back. This first write through the mapping is the one that moves
        // the file's times, so it has to happen before the reading ahead; the write after it then
        // leaves them alone.
        memcpy(mapped, before.constData(), size_t(before.size()));
        const std::shared_ptr<const NcxReadAhead> ahead = NcxDocument::readAhead(path);
        memcpy(mapped, after.constData(), size_t(after.size()));
        ::munmap(mapped, size_t(before.size()));
        // Makes sure that the file really holds the later text before the two documents are
        // compared.
        QCOMPARE(readFile(path), after);
        const NcxDocument taken(path, nullptr, ahead.get());
        const NcxDocument read(path, nullptr, nullptr);
        QCOMPARE(labelsOf(taken), labelsOf(read));
    }

    // A crowded toc.ncx beside a package that names its outline elsewhere is never read by the
    // book: it costs the open neither its memory nor its success.
    void aCrowdedOutlineBesideAPackageNamingAnotherCostsTheOpenNothing()
    {
        QTemporaryDir dir;
        const QString opf = writePackage(dir.path(), kComicMetadata, onePage(), QStringLiteral("nav/named.ncx"));
        writeFile(dir.filePath(QStringLiteral("nav/named.ncx")), outline(QStringLiteral("Named")));
        // Without the crowded file the book opens in this room.
        QCOMPARE(FileSizeLimit::run(qint64(1) << 40, "openWithLittleMemory", {opf, QStringLiteral("400")}), 0);
        // A small outline at the same name comes first, so a failure in the last step alone is due
        // to the size of the file there and not to its presence.
        writeFile(dir.filePath(QStringLiteral("toc.ncx")), outline(QStringLiteral("Beside")));
        QCOMPARE(FileSizeLimit::run(qint64(1) << 40, "openWithLittleMemory", {opf, QStringLiteral("400")}), 0);
        writeFile(dir.filePath(QStringLiteral("toc.ncx")), crowdedOutline());
        QCOMPARE(FileSizeLimit::run(qint64(1) << 40, "openWithLittleMemory", {opf, QStringLiteral("400")}), 0);
    }

    // An open that fails on its package returns without reading or parsing what lies beside it:
    // nothing ever opens the crowded outline (inotify tells), so there is nothing to wait for.
    void aFailingOpenDoesNotWaitForTheOutlineBesideIt_data()
    {
        QTest::addColumn<QByteArray>("package");
        QTest::newRow("not well formed") << QByteArray("<package><metadata>");
        // Each of the last two packages is the working one with a single thing changed, so it is
        // well formed and the open fails on its content.
        QTest::newRow("no title") << QString(writePackageText()).remove(QStringLiteral("<dc:title>Harbour</dc:title>")).toUtf8();
        QTest::newRow("children's book")
            << QString(writePackageText()).replace(QStringLiteral("\"comic\""), QStringLiteral("\"children\"")).toUtf8();
    }

    void aFailingOpenDoesNotWaitForTheOutlineBesideIt()
    {
        QFETCH(QByteArray, package);
        QTemporaryDir dir;
        const QString opf = dir.filePath(QStringLiteral("content.opf"));
        writeFile(opf, package);
        const QString ncx = dir.filePath(QStringLiteral("toc.ncx"));
        writeFile(ncx, crowdedOutline());
        // The watch starts after the outline is written, so the test's own writing is not counted.
        // Without blocking, a read with no events returns at once with EAGAIN instead of waiting
        // for ever.
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        // Closes the descriptor on each way out, also when a check below fails and returns early.
        const auto closeWatch = qScopeGuard([watch] { ::close(watch); });
        QVERIFY(::inotify_add_watch(watch, QFile::encodeName(ncx).constData(), IN_OPEN | IN_ACCESS) >= 0);
        QVERIFY(!Vellor::BookFactory::instance()->openBook(opf));
        char events[4096];
        const ssize_t got = ::read(watch, events, sizeof events);
        // A single open or access of the outline would put an event in the queue and make the read
        // return a positive size.
        QVERIFY2(got < 0 && errno == EAGAIN, "the outline beside the package was opened");
    }

private:
    // The text is read into a string before the scratch folder is deleted at the end of the
    // function.
    static QString writePackageText()
    {
        QTemporaryDir scratch;
        return QString::fromUtf8(readFile(writePackage(scratch.path(), kComicMetadata, onePage())));
    }
};

PX_TEST_GUILESS_MAIN_WITH_STEPS(TestOutlineAhead)
#include "tst_outlineahead.moc"
