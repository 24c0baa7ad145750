// The outline of a book opened through the factory while other things happen to the files
// around its package: the book holds the outline a read at its making would give, and an open
// that does not need the usual outline is not held up by it.

#include "book/BookFactory.h"
#include "book/FixedLayoutBook.h"
#include "book/NcxDocument.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/PackageFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>
#include <new>
#include <thread>

#include <fcntl.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace PackageFixture;

namespace {

const QString kComicMetadata = QStringLiteral(
    "<dc:title>Harbour</dc:title><meta name=\"fixed-layout\" content=\"true\"/>"
    "<meta name=\"book-type\" content=\"comic\"/><meta name=\"orientation-lock\" content=\"portrait\"/>"
    "<meta name=\"original-resolution\" content=\"758x1024\"/><meta name=\"region-mag\" content=\"true\"/>");

QList<SpineItem> onePage()
{
    return {{QStringLiteral("p1"), QStringLiteral("html/p1.html"), QString(), true}};
}

QByteArray outline(const QString &label)
{
    return ncxText({{QStringLiteral("html/p1.html"), label}}).toUtf8();
}

// An outline just inside the byte bound whose tree is as large as such a file can make it.
QByteArray crowdedOutline()
{
    const QByteArray whole = outline(QStringLiteral("Crowded"));
    const qint64 room = (16 << 20) - 1 - whole.size() - qint64(sizeof "<navInfo></navInfo>" - 1);
    QByteArray body;
    body.reserve(int(room));
    while (body.size() + 4 <= room)
        body += "<a/>";
    return QByteArray(whole).replace("</navMap>", "<navInfo>" + body + "</navInfo></navMap>");
}

ino_t inodeOf(const QString &path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_ino;
}

bool exchange(const QString &a, const QString &b)
{
    return ::renameat2(AT_FDCWD, QFile::encodeName(a).constData(), AT_FDCWD, QFile::encodeName(b).constData(),
                       RENAME_EXCHANGE) == 0;
}

QString labelsOf(const QDomDocument &document)
{
    QStringList labels;
    const QDomNodeList texts = document.elementsByTagName(QStringLiteral("text"));
    for (int i = 0; i < texts.count(); ++i)
        labels << texts.item(i).toElement().text();
    return labels.join(QLatin1Char('|'));
}

} // namespace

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
        qint64 mapped = 0;
        QFile statm(QStringLiteral("/proc/self/statm"));
        if (statm.open(QIODevice::ReadOnly))
            mapped = statm.readAll().split(' ').value(0).toLongLong() * ::sysconf(_SC_PAGESIZE);
        space.rlim_cur = rlim_t(mapped + (arguments.value(1).toLongLong() << 20));
        if (setrlimit(RLIMIT_AS, &space) != 0)
            return false;
        try {
            std::unique_ptr<Vellor::FixedLayoutBook> book(Vellor::BookFactory::instance()->openBook(arguments.value(0)));
            const bool named = book && book->ncxDocument() && labelsOf(*book->ncxDocument()) == QLatin1String("|Named");
            if (!named)
                fprintf(stderr, "the book %s\n",
                        book ? qPrintable(QStringLiteral("holds the outline ") + labelsOf(*book->ncxDocument()))
                             : "did not open");
            return named;
        } catch (const std::bad_alloc &) {
            fprintf(stderr, "the open ran out of memory\n");
            return false;
        }
    }

private slots:
    // The file read ahead is the one whose status it keeps: a folder on the way swapped for
    // another while it is read gives neither the other's bytes under this one's name nor a
    // book holding the other's outline.
    void aFolderSwappedWhileTheOutlineIsReadAheadIsNotTaken()
    {
        QTemporaryDir root;
        const QString book = root.filePath(QStringLiteral("book"));
        const QString other = root.filePath(QStringLiteral("other"));
        const QByteArray mine = outline(QStringLiteral("Mine"));
        const QByteArray theirs = outline(QStringLiteral("Theirs, longer"));
        writeFile(book + QStringLiteral("/toc.ncx"), mine);
        writeFile(other + QStringLiteral("/toc.ncx"), theirs);
        const QString path = book + QStringLiteral("/toc.ncx");
        const ino_t mineInode = inodeOf(path);

        std::atomic<bool> stop{false};
        std::thread swapper([&] {
            while (!stop.load())
                exchange(book, other);
        });
        std::shared_ptr<const NcxReadAhead> mixed;
        for (int i = 0; i < 200000 && !mixed; ++i) {
            const std::shared_ptr<const NcxReadAhead> ahead = NcxDocument::readAhead(path);
            if (!ahead->path.isEmpty() && ahead->file->bytes() != (ahead->atName.st_ino == mineInode ? mine : theirs))
                mixed = ahead;
        }
        stop = true;
        swapper.join();
        if (!mixed)
            return;
        // The file whose status was kept is put back at the name, untouched itself.
        if (inodeOf(path) != mixed->atName.st_ino)
            QVERIFY(exchange(book, other));
        const NcxDocument taken(path, nullptr, mixed.get());
        const NcxDocument read(path, nullptr, nullptr);
        QCOMPARE(labelsOf(taken), labelsOf(read));
        QCOMPARE(taken.toString(), read.toString());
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
        writeFile(dir.filePath(QStringLiteral("toc.ncx")), outline(QStringLiteral("Beside")));
        QCOMPARE(FileSizeLimit::run(qint64(1) << 40, "openWithLittleMemory", {opf, QStringLiteral("400")}), 0);
        writeFile(dir.filePath(QStringLiteral("toc.ncx")), crowdedOutline());
        QCOMPARE(FileSizeLimit::run(qint64(1) << 40, "openWithLittleMemory", {opf, QStringLiteral("400")}), 0);
    }

    // An open that fails on its package returns without reading or parsing what lies beside it.
    void aFailingOpenDoesNotWaitForTheOutlineBesideIt_data()
    {
        QTest::addColumn<QByteArray>("package");
        QTest::newRow("not well formed") << QByteArray("<package><metadata>");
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
        QElapsedTimer alone;
        alone.start();
        QVERIFY(!Vellor::BookFactory::instance()->openBook(opf));
        const qint64 aloneMs = alone.elapsed();
        writeFile(dir.filePath(QStringLiteral("toc.ncx")), crowdedOutline());
        QElapsedTimer beside;
        beside.start();
        QVERIFY(!Vellor::BookFactory::instance()->openBook(opf));
        const qint64 besideMs = beside.elapsed();
        qInfo("failing open: %lld ms alone, %lld ms beside a crowded toc.ncx", aloneMs, besideMs);
        QVERIFY2(besideMs < aloneMs + 250, qPrintable(QStringLiteral("%1 ms against %2 ms").arg(besideMs).arg(aloneMs)));
    }

private:
    static QString writePackageText()
    {
        QTemporaryDir scratch;
        return QString::fromUtf8(readFile(writePackage(scratch.path(), kComicMetadata, onePage())));
    }
};

PX_TEST_GUILESS_MAIN_WITH_STEPS(TestOutlineAhead)
#include "tst_outlineahead.moc"
