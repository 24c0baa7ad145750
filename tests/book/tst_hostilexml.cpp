// Package documents and NCX files that load but that a naive writer would save in a form that
// does not load again: characters XML does not allow, and a declaration with odd contents.

#include "book/BookFactory.h"
#include "book/FixedLayoutBook.h"
#include "book/NcxDocument.h"
#include "book/Page.h"
#include "book/OPFDocument.h"
#include "book/PageDocument.h"
#include "book/QDomUtils.h"
#include "platform/WholeFile.h"
#include "tests/support/PackageFixture.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QDomDocument>
#include <QSignalSpy>
#include <QImage>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QWebFrame>
#include <QWebView>
#include <QXmlStreamReader>
#include <QtTest>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <time.h>

namespace {

// A comic package whose manifest lists only its outline, toc.ncx.
const QByteArray kOutlineOnlyPackage =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\" unique-identifier=\"id\">"
    "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>T</dc:title>"
    "<meta name=\"book-type\" content=\"comic\"/><meta name=\"fixed-layout\" content=\"true\"/>"
    "<meta name=\"original-resolution\" content=\"600x800\"/></metadata>"
    "<manifest><item id=\"ncx\" href=\"toc.ncx\" media-type=\"application/x-dtbncx+xml\"/></manifest>"
    "<spine toc=\"ncx\"/></package>";

// The title goes in raw, without escaping, so a caller can pass character references, non-ASCII
// bytes or a placeholder that it replaces later. Some tests widen the package by replacing
// <dc:title>, <manifest>, <spine> or the book-type meta as spelled here. Change that spelling and
// their replacements match nothing.
QByteArray opfWithTitle(const QByteArray &declaration, const QByteArray &title)
{
    return declaration
           + "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\" unique-identifier=\"id\">"
             "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>"
           + title
           + "</dc:title><meta name=\"book-type\" content=\"comic\"/></metadata>"
             "<manifest><item id=\"p1\" href=\"p1.xhtml\" media-type=\"application/xhtml+xml\"/></manifest>"
             "<spine><itemref idref=\"p1\"/></spine></package>";
}

// Builds an outline of one navPoint with a raw, unescaped label. Its content src is p1.xhtml, the
// key with which the tests ask getPageTitle for the label. One test adds more points by replacing
// </navMap>, another puts attributes into the <ncx tag, so both must stay spelled this way.
QByteArray ncxWithLabel(const QByteArray &declaration, const QByteArray &label)
{
    return declaration
           + "<ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\" version=\"2005-1\"><head/><docTitle><text>t</text>"
             "</docTitle><navMap><navPoint id=\"n1\" playOrder=\"1\"><navLabel><text>"
           + label + "</text></navLabel><content src=\"p1.xhtml\"/></navPoint></navMap></ncx>";
}

// What a strict XML 1.0 reader says of the file: empty when it is well-formed.
QString strictXmlError(const QByteArray &bytes)
{
    // The reader gets bytes, not a QString, so it decodes them by the file's own declaration and a
    // wrong encoding shows up as an error too.
    QXmlStreamReader reader(bytes);
    // atEnd() also turns true once an error is raised, so the loop stops at the first fault and
    // cannot spin on a broken file.
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.errorString() : QString();
}

// Counts the processor time of the calling thread alone: time asleep or spent in other threads is
// left out. Only the difference of two calls means anything. A reading of 2 s and 500000000 ns
// comes out as 2500 ms.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// A comic book in folder whose spine lists count pages, none of them on disk.
QString missingSpine(const QString &folder, int count)
{
    QList<PackageFixture::SpineItem> spine;
    spine.reserve(count);
    // Ids and paths both carry the index, so each item is distinct and can be told from its
    // neighbours after a save: item 7 is p7 at html/p7.xhtml.
    for (int i = 0; i < count; ++i)
        spine.append({QString("p%1").arg(i), QString("html/p%1.xhtml").arg(i), QString(), false});
    const QString opfPath = PackageFixture::writePackage(folder,
                                        "<dc:title>Missing</dc:title><meta name=\"book-type\" content=\"comic\"/>"
                                        "<meta name=\"fixed-layout\" content=\"true\"/>"
                                        "<meta name=\"original-resolution\" content=\"600x800\"/>",
                                        spine, "toc.ncx");
    // The package names toc.ncx, so an outline without entries is written for it. The spine's
    // pages are then the files an open fails to find.
    PackageFixture::writeFile(folder + "/toc.ncx", PackageFixture::ncxText({}).toUtf8());
    return opfPath;
}

// Text that only the planted files hold.
const QByteArray kPlantedMarker = "planted-8c1f-secret";

// Files beside a book that its XML names as entities and DTDs: regular files and a FIFO (an
// open of a FIFO for reading waits for a writer). Whether anything opened them is told by
// inotify, so the test proves that no reader ever did, not only that no text came through.
class PlantedFiles
{
public:
    // The order matters: the files are written first and the watch is added after, so the writes
    // made here are not taken for a reader's. From then on an open or read by anyone in the
    // process counts, the test's own code included.
    explicit PlantedFiles(const QString &folder)
    {
        // The order in this list fixes the indexes that url() takes: 0 is secret.txt, 1 is
        // subset.dtd, 2 is parameter.ent, and the FIFO follows as 3. plantedDoctype relies on
        // these numbers.
        for (const QString &name : {QString("secret.txt"), QString("subset.dtd"), QString("parameter.ent")}) {
            const QString path = folder + "/" + name;
            // The text file holds the bare marker, for an entity that pulls in the whole file. The
            // other two declare an entity named planted with the marker as its value, so &planted;
            // can give the marker only to a reader that loaded one of them.
            writeBytes(path, name.endsWith(".txt") ? kPlantedMarker
                                                   : "<!ENTITY planted \"" + kPlantedMarker + "\">");
            m_paths << path;
        }
        m_fifo = folder + "/wait.fifo";
        // When the FIFO cannot be made it stays out of the list, which then has three paths, and
        // valid() reports it.
        if (mkfifo(QFile::encodeName(m_fifo).constData(), 0600) == 0)
            m_paths << m_fifo;
        // Non-blocking, because touched() reads from this descriptor and would otherwise wait for
        // ever in the good case, where no event has come.
        m_inotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        for (const QString &path : qAsConst(m_paths))
            inotify_add_watch(m_inotify, QFile::encodeName(path).constData(), IN_OPEN | IN_ACCESS);
        // Should a reader ever wait on the FIFO, a writer lets it go on (each time it waits)
        // and the test fails instead of hanging.
        m_watchdog = std::thread([this] {
            // wait_for gives the mutex up while it sleeps, so finish() can take it. It returns the
            // predicate's value: false means the time ran out with the test still going, and the
            // loop body runs; true ends the thread.
            std::unique_lock<std::mutex> lock(m_mutex);
            auto wait = std::chrono::seconds(20);
            while (!m_done.wait_for(lock, wait, [this] { return m_finished; })) {
                // After the first 20 seconds the turns come each second, so a reader that opens
                // the FIFO several times is let go every time without another long wait.
                wait = std::chrono::seconds(1);
                // With O_NONBLOCK an open for writing fails at once when nobody has the FIFO open
                // for reading, so the watchdog never gets stuck itself. A descriptor therefore
                // means that a reader is there; it gets the marker and then, after the close, the
                // end of the file.
                const int fd = ::open(QFile::encodeName(m_fifo).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    (void)!::write(fd, kPlantedMarker.constData(), kPlantedMarker.size());
                    ::close(fd);
                }
            }
        });
    }
    // The thread has to be joined before the members go: it uses the mutex, the condition and the
    // FIFO's path, and destroying a std::thread that is still joinable ends the program.
    ~PlantedFiles()
    {
        finish();
        ::close(m_inotify);
    }

    // Four paths are the three regular files and the FIFO. Tests check this before anything else,
    // since without a working inotify descriptor touched() would report false whatever happened.
    bool valid() const { return m_inotify >= 0 && m_paths.size() == 4; }
    QString url(int i) const { return QUrl::fromLocalFile(m_paths.at(i)).toString(); }
    QString fifoUrl() const { return QUrl::fromLocalFile(m_fifo).toString(); }

    // Stops the watchdog and waits for its thread. Tests call it before touched(), and the
    // destructor calls it again; the second call does no harm, because the flag is already set and
    // a joined thread is no longer joinable.
    void finish()
    {
        {
            // The flag changes under the mutex so that the change cannot fall between the
            // watchdog's look at the flag and its going to sleep. The notification would then be
            // missed, and the join would last until the wait runs out.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        if (m_watchdog.joinable())
            m_watchdog.join();
    }
    // Whether any planted file was opened or read since the watch began.
    bool touched() const
    {
        // One read is enough, since a single event proves the point. With an empty queue it
        // returns -1 and the answer is false. The events it reads leave the queue, so a second
        // call may say false after a first that said true: ask once and use that answer.
        char events[4096];
        return ::read(m_inotify, events, sizeof events) > 0;
    }

private:
    QStringList m_paths;
    QString m_fifo;
    int m_inotify = -1;
    std::thread m_watchdog;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
};

// Makes a doctype that reaches the planted files in five ways: as the external subset, as the
// entities secret and wait, through a parameter entity that is used at once, and by a path without
// a folder. root has to be the name of the document's own first element.
QString plantedDoctype(const QString &root, const PlantedFiles &planted)
{
    // All six values go into one arg() call, which fills the places in a single pass, so a percent
    // sign in a file address is not taken for a place to fill. The fifth value is the percent sign
    // that a parameter entity needs in its declaration and its use.
    return QString("<!DOCTYPE %1 SYSTEM \"%2\" [<!ENTITY secret SYSTEM \"%3\"><!ENTITY wait SYSTEM \"%4\">"
                   "<!ENTITY %5 parameter SYSTEM \"%6\"> %5parameter; <!ENTITY relative SYSTEM \"secret.txt\">]>\n")
        .arg(root, planted.url(1), planted.url(0), planted.fifoUrl(), QString("%"), planted.url(2));
}

} // namespace

// Each test works in a temporary folder of its own. A slot whose name ends in _data supplies the
// rows for the test of the same name, and that test runs once for each row.
class TestHostileXml : public QObject
{
    Q_OBJECT

private slots:
    // The forbidden characters are written as references, so the bytes of the file are plain ASCII
    // and the character appears only when a parser resolves the reference. The last row is the
    // opposite case, with characters that XML allows, the final one being U+1F600 as four UTF-8
    // bytes.
    void savedDocumentsLoadAgain_data()
    {
        QTest::addColumn<QByteArray>("declaration");
        QTest::addColumn<QByteArray>("text");
        const QByteArray plain = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        QTest::newRow("reference to U+FFFE") << plain << QByteArray("a&#xFFFE;b");
        QTest::newRow("reference to U+FFFF") << plain << QByteArray("a&#xFFFF;b");
        QTest::newRow("reference to a lone surrogate") << plain << QByteArray("a&#xD800;b");
        QTest::newRow("reference to a C0 control") << plain << QByteArray("a&#x1;b&#x1F;c");
        // Between double quotes an apostrophe is harmless, but a writer that puts the same value
        // between single quotes ends it too early: version=''' cannot be read again.
        QTest::newRow("apostrophe as version") << QByteArray("<?xml version=\"'\"?>\n") << QByteArray("plain");
        QTest::newRow("apostrophe in encoding") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF'8\"?>\n")
                                                << QByteArray("plain");
        QTest::newRow("tab, line feed and a pair survive") << plain << QByteArray("a&#x9;b&#xA;c\xF0\x9F\x98\x80");
    }

    // Takes a package document and then an outline through load, save and load, with the same
    // declaration and text in both. After the save the strict reader judges the bytes, so the test
    // does not depend on the leniency of the class that wrote them.
    void savedDocumentsLoadAgain()
    {
        QFETCH(QByteArray, declaration);
        QFETCH(QByteArray, text);
        QTemporaryDir dir;

        const QString opfPath = dir.filePath("content.opf");
        writeBytes(opfPath, opfWithTitle(declaration, text));
        {
            // The block ends the document's life before the file is read back, so the bytes
            // checked are the final ones. A refusal at load skips the rest of this row only.
            OPFDocument opf(opfPath);
            if (!opf.initOrLoad())
                QSKIP("Qt's parser refuses this one at load, which is sound");
            QVERIFY(opf.save());
        }
        const QByteArray savedOpf = bytesOf(opfPath);
        QVERIFY2(strictXmlError(savedOpf).isEmpty(), qPrintable(strictXmlError(savedOpf) + "\n" + savedOpf));
        // Whatever declaration was read, the saved one is this fixed text. The rows with an
        // apostrophe in the version or the encoding would fail here if the old declaration were
        // carried over.
        QVERIFY2(savedOpf.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), savedOpf.constData());
        OPFDocument again(opfPath);
        QVERIFY2(again.initOrLoad(), qPrintable(again.errorString()));
        // Only emptiness is compared, because a forbidden character may come back as another one.
        // The exact result is checked in allowedCharactersAreKeptAsTheyWere.
        QCOMPARE(again.metaValue("dc:title", false).isEmpty(), text.isEmpty());

        const QString ncxPath = dir.filePath("toc.ncx");
        writeBytes(ncxPath, ncxWithLabel(declaration, text));
        {
            NcxDocument ncx(ncxPath, nullptr);
            // No skip here, unlike for the package above: a row whose declaration or text is
            // refused at load has already left the test, so the outline is expected to load.
            QVERIFY(ncx.isLoaded());
            QVERIFY(ncx.save());
        }
        const QByteArray savedNcx = bytesOf(ncxPath);
        QVERIFY2(strictXmlError(savedNcx).isEmpty(), qPrintable(strictXmlError(savedNcx) + "\n" + savedNcx));
        NcxDocument ncxAgain(ncxPath, nullptr);
        QVERIFY(ncxAgain.isLoaded());
        QVERIFY(!ncxAgain.getPageTitle("p1.xhtml").isEmpty());
    }

    // The whole book: opened, saved and opened again; nothing beside the book folder changes.
    void hostileBookSavesIntoABookThatOpensAgain()
    {
        // Puts odd input into all three files of one book at once: a control character in the
        // page's title, apostrophes in the package's declaration, and forbidden references in the
        // book title and the outline's label.
        QTemporaryDir dir;
        const QString folder = dir.filePath("book");
        const QString beside = dir.filePath("beside.txt");
        writeBytes(beside, "untouched");
        QImage image(60, 80, QImage::Format_RGB32);
        image.fill(Qt::white);
        QVERIFY(QDir().mkpath(folder + "/html"));
        QVERIFY(image.save(folder + "/html/p1.png"));
        writeBytes(folder + "/html/p1.xhtml",
                   "<?xml version=\"1.0\"?><html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p&#x1;</title></head>"
                   "<body><div><img src=\"p1.png\"/></div></body></html>");
        const QByteArray opf =
            "<?xml version=\"'\" encoding=\"UTF'8\"?>\n"
            "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\" unique-identifier=\"id\">"
            "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>T&#xFFFE;&#xD800;</dc:title>"
            "<meta name=\"book-type\" content=\"comic\"/><meta name=\"fixed-layout\" content=\"true\"/>"
            "<meta name=\"region-mag\" content=\"true\"/><meta name=\"orientation-lock\" content=\"portrait\"/>"
            "<meta name=\"original-resolution\" content=\"600x800\"/></metadata>"
            "<manifest><item id=\"ncx\" href=\"toc.ncx\" media-type=\"application/x-dtbncx+xml\"/>"
            "<item id=\"p1\" href=\"html/p1.xhtml\" media-type=\"application/xhtml+xml\"/></manifest>"
            "<spine toc=\"ncx\"><itemref idref=\"p1\"/></spine></package>";
        writeBytes(folder + "/content.opf", opf);
        writeBytes(folder + "/toc.ncx", ncxWithLabel("<?xml version=\"1.0\"?>\n", "L&#xFFFF;"));

        {
            // The caller owns the pointer that openBook returns, and null means the package was
            // refused.
            std::unique_ptr<Vellor::FixedLayoutBook> book(Vellor::BookFactory::instance()->openBook(folder + "/content.opf"));
            if (!book)
                QSKIP("Qt's parser refuses this package at load, which is sound");
            QCOMPARE(book->pageCount(), 1);
            // As written above, the page holds &#x1;, which the strict reader rejects. The check
            // of html/p1.xhtml below therefore passes only if the page was written anew by the
            // time the block ends, and for that it is marked dirty first.
            book->page(0)->setDirty();
            book->generateNCX(true);
            book->generateOPF();
        }
        for (const QString &file : {QString("content.opf"), QString("toc.ncx"), QString("html/p1.xhtml")}) {
            const QByteArray saved = bytesOf(folder + "/" + file);
            QVERIFY2(strictXmlError(saved).isEmpty(), qPrintable(file + ": " + strictXmlError(saved)));
        }
        std::unique_ptr<Vellor::FixedLayoutBook> again(Vellor::BookFactory::instance()->openBook(folder + "/content.opf"));
        QVERIFY(again);
        QCOMPARE(again->pageCount(), 1);
        // Each forbidden reference becomes one U+FFFD: T&#xFFFE;&#xD800; is read back as T and two
        // replacement characters. Dropping them or merging them into one would fail.
        QCOMPARE(again->bookMetadata().title(), QString("T") + QChar(0xFFFD) + QChar(0xFFFD));
        QCOMPARE(bytesOf(beside), QByteArray("untouched"));
        // The listing is sorted by name and has to hold just these two, so a temporary or backup
        // file left beside the book folder fails the test as well.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
                 QStringList({"beside.txt", "book"}));
    }

    // Entities and DTDs that name local files, a FIFO among them, in a page, the package
    // document or the NCX: opening and saving the book reads none of them.
    void nothingOutsideTheBookIsRead_data()
    {
        // The value is compared as text with the file names passed to the helpers in the test, so
        // it must be spelled just as there, html/ included. A misspelt row would plant no doctype
        // at all and pass without testing anything.
        QTest::addColumn<QString>("hostile");
        QTest::newRow("page") << "html/p1.xhtml";
        QTest::newRow("package document") << "content.opf";
        QTest::newRow("NCX") << "toc.ncx";
    }

    // Writes a book in which one file, chosen by the row, carries the planted doctype and
    // references, while the other two stay ordinary. The book is then opened and saved, and both
    // the inotify watch and the saved bytes are checked.
    void nothingOutsideTheBookIsRead()
    {
        QFETCH(QString, hostile);
        QTemporaryDir dir;
        const QString folder = dir.filePath("book");
        QVERIFY(QDir().mkpath(folder + "/html"));
        // The planted files lie in the parent of the book folder, so they are outside the book,
        // and the relative name secret.txt is found only from that parent.
        PlantedFiles planted(dir.path());
        QVERIFY(planted.valid());
        // The letters at both ends show where the entities stood. If all four expand to nothing,
        // the text reads ab, which is also what the ordinary files hold.
        const QString references = "a&secret;&wait;&relative;&planted;b";
        const auto prologue = [&](const QString &file, const QString &root) {
            return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   + (file == hostile ? plantedDoctype(root, planted) : QString());
        };
        const auto text = [&](const QString &file) { return file == hostile ? references : QString("ab"); };

        QImage image(60, 80, QImage::Format_RGB32);
        image.fill(Qt::white);
        QVERIFY(image.save(folder + "/html/p1.png"));
        writeBytes(folder + "/html/p1.xhtml",
                   (prologue("html/p1.xhtml", "html")
                    + "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p</title></head>"
                      "<body><div><img src=\"p1.png\"/></div><p>" + text("html/p1.xhtml") + "</p></body></html>")
                       .toUtf8());
        writeBytes(folder + "/content.opf",
                   (prologue("content.opf", "package")
                    + "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\" unique-identifier=\"id\">"
                      "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>" + text("content.opf")
                    + "</dc:title><meta name=\"book-type\" content=\"comic\"/><meta name=\"fixed-layout\" content=\"true\"/>"
                      "<meta name=\"original-resolution\" content=\"600x800\"/></metadata>"
                      "<manifest><item id=\"ncx\" href=\"toc.ncx\" media-type=\"application/x-dtbncx+xml\"/>"
                      "<item id=\"p1\" href=\"html/p1.xhtml\" media-type=\"application/xhtml+xml\"/></manifest>"
                      "<spine toc=\"ncx\"><itemref idref=\"p1\"/></spine></package>")
                       .toUtf8());
        writeBytes(folder + "/toc.ncx",
                   (prologue("toc.ncx", "ncx")
                    + "<ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\" version=\"2005-1\"><head/><docTitle>"
                      "<text>t</text></docTitle><navMap><navPoint id=\"n1\" playOrder=\"1\"><navLabel><text>"
                    + text("toc.ncx") + "</text></navLabel><content src=\"html/p1.xhtml\"/></navPoint></navMap></ncx>")
                       .toUtf8());

        // A reference without a folder is looked for beside the program.
        const QString workingFolder = QDir::currentPath();
        // Moves the whole process into the folder that holds secret.txt, so the entity with the
        // bare name would find a real file. Without this it would point nowhere and prove nothing.
        // The old folder is set again once the book is closed.
        QVERIFY(QDir::setCurrent(dir.path()));
        bool opened = false;
        {
            std::unique_ptr<Vellor::FixedLayoutBook> book(
                Vellor::BookFactory::instance()->openBook(folder + "/content.opf"));
            if (book) {
                opened = true;
                QCOMPARE(book->pageCount(), 1);
                // Marking the page dirty makes the save cover it too, so the writing of all three
                // files happens while the watch is still on.
                book->page(0)->setDirty();
                QVERIFY(book->save());
            }
        }
        // The book is already gone at this point, so anything opened while it closed is in the
        // queue too. The watchdog is stopped before the queue is read.
        planted.finish();
        QDir::setCurrent(workingFolder);
        QVERIFY2(!planted.touched(), "a planted file was opened");
        // A package document or NCX that Qt's reader refuses is sound; the page must open.
        QVERIFY(opened || hostile != "html/p1.xhtml");
        for (const QString &file : {QString("content.opf"), QString("toc.ncx"), QString("html/p1.xhtml")})
            QVERIFY2(!bytesOf(folder + "/" + file).contains(kPlantedMarker), qPrintable(file));
        const QByteArray page = bytesOf(folder + "/html/p1.xhtml");
        if (hostile == "html/p1.xhtml") {
            QVERIFY2(strictXmlError(page).isEmpty(), qPrintable(strictXmlError(page) + "\n" + page));
            // Exactly ab: the references are gone and nothing has taken their place, neither an
            // expansion nor the names of the entities.
            QVERIFY2(page.contains("<p>ab</p>"), page.constData());
        }
    }

    // The page validator and the dependency copy load page files in a web view by their
    // address; a page of another tool that was never saved still carries its doctype. The web
    // engine reads XML with the same libxml2, so once a page has been read it loads no entity.
    void webViewOfAnUnsavedPageReadsNothingOutside()
    {
        QTemporaryDir dir;
        PlantedFiles planted(dir.path());
        QVERIFY(planted.valid());
        const QString pagePath = dir.filePath("p1.xhtml");
        const QString text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + plantedDoctype("html", planted)
                             + "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p</title></head>"
                               "<body><p>a&secret;&wait;&relative;&planted;b</p></body></html>";
        writeBytes(pagePath, text.toUtf8());
        // This line has a second purpose besides its check: it reads a page through PageDocument
        // before the web view loads one. The test depends on that order, since the web engine is
        // expected to load no entity only after such a read.
        QVERIFY(!PageDocument(text).isNull());

        QWebView view;
        // The spy is connected before the load starts, so the signal cannot come too early to be
        // counted.
        QSignalSpy loaded(&view, &QWebView::loadFinished);
        view.load(QUrl::fromLocalFile(pagePath));
        // The limit of 30 seconds is longer than the watchdog's first wait of 20, so a load that
        // hangs on the FIFO is let go in time and fails at touched() with a clear message, not
        // here.
        QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 30000);
        const QString shown = view.page()->mainFrame()->toPlainText();
        planted.finish();
        QVERIFY2(shown.contains("ab"), qPrintable(shown));
        QVERIFY2(!shown.contains(QString::fromLatin1(kPlantedMarker)), qPrintable(shown));
        QVERIFY2(!planted.touched(), "a planted file was opened");
    }

    // The table of contents page, the page comparison and the update document are read with
    // QDomDocument, EPUB import with QXmlStreamReader: neither reads entities or DTDs outside.
    void qtReadersReadNothingOutside_data()
    {
        QTest::addColumn<int>("reader");
        QTest::newRow("QDomDocument") << 0;
        QTest::newRow("QDomDocument with namespaces") << 1;
        QTest::newRow("QXmlStreamReader") << 2;
    }

    // Feeds the same text to Qt's readers directly, without a book around them. Readers 0 and 1
    // are QDomDocument without and with namespaces, and 2 is QXmlStreamReader.
    void qtReadersReadNothingOutside()
    {
        QFETCH(int, reader);
        QTemporaryDir dir;
        PlantedFiles planted(dir.path());
        QVERIFY(planted.valid());
        const QString workingFolder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        const QString text = "<?xml version=\"1.0\"?>\n" + plantedDoctype("html", planted)
                             + "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p>a&secret;&wait;&relative;&planted;b"
                               "</p></body></html>";
        QString read;
        if (reader < 2) {
            QDomDocument document;
            // The result is left unchecked on purpose: a reader may refuse the document. What
            // counts is that it opened no planted file and that no marker is in what it did take.
            document.setContent(text, reader == 1);
            read = document.toString();
        } else {
            QXmlStreamReader stream(text);
            while (!stream.atEnd()) {
                stream.readNext();
                // For the doctype, text() gives the declaration itself. That holds the addresses
                // of the planted files but not the marker, so collecting it cannot trip the check
                // below.
                read += stream.text();
            }
        }
        planted.finish();
        QDir::setCurrent(workingFolder);
        QVERIFY2(!planted.touched(), "a planted file was opened");
        QVERIFY2(!read.contains(QString::fromLatin1(kPlantedMarker)), qPrintable(read));
    }

    // A page of another tool that only an HTML reader takes, saved by the editor: the file on
    // disk is XML, reads back the same way, and the console names what XML could not hold.
    void pageReadAsHtmlIsSavedAsXml()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("book");
        QImage image(60, 80, QImage::Format_RGB32);
        image.fill(Qt::white);
        QVERIFY(QDir().mkpath(folder + "/html"));
        QVERIFY(image.save(folder + "/html/p1.png"));
        // The img tag without an end rules out an XML reader. The instruction and the first four
        // paragraphs each hold one thing that XML with namespaces cannot: a colon in an
        // instruction's name, an undeclared prefix, an empty local name, an emptied prefix, and a
        // namespace with a space. The fifth paragraph is proper and must survive.
        writeBytes(folder + "/html/p1.xhtml",
                   "<?a:b c?><html><head><title>p</title></head><body><div><img src=\"p1.png\"></div>"
                   "<p x:y=\"1\" class=\"keep\">one</p><p a:=\"1\">two</p><p xmlns:e=\"\">three</p>"
                   "<p xmlns=\"a b\">four</p><p xmlns:m=\"urn:m\" m:k=\"kept\">five</p></body></html>");
        writeBytes(folder + "/content.opf",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\" unique-identifier=\"id\">"
                   "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>T</dc:title>"
                   "<meta name=\"book-type\" content=\"comic\"/><meta name=\"fixed-layout\" content=\"true\"/>"
                   "<meta name=\"original-resolution\" content=\"600x800\"/></metadata>"
                   "<manifest><item id=\"p1\" href=\"html/p1.xhtml\" media-type=\"application/xhtml+xml\"/></manifest>"
                   "<spine><itemref idref=\"p1\"/></spine></package>");
        {
            std::unique_ptr<Vellor::FixedLayoutBook> book(
                Vellor::BookFactory::instance()->openBook(folder + "/content.opf"));
            QVERIFY(book);
            QCOMPARE(book->pageCount(), 1);
            // Connected before the save, because the messages are sent while the page is being
            // written.
            QSignalSpy console(book->page(0), &Vellor::Page::emitConsoleMessage);
            book->page(0)->setDirty();
            QVERIFY(book->save());
            QStringList said;
            for (const QList<QVariant> &message : qAsConst(console))
                said << message.value(0).toString();
            const QString prefix = "Content dropped when the page was saved: ";
            for (const QString &content : {QString("<?a:b c"), QString("x:y=\"1\""), QString("a:=\"1\""),
                                           QString("xmlns:e=\"\""), QString("xmlns=\"a b\"")}) {
                // Compares only the start of each message, so whatever follows the dropped content
                // in the line does not matter. The entry <?a:b c is cut before its end for that
                // reason.
                const bool named = std::any_of(said.begin(), said.end(), [&](const QString &line) {
                    return line.startsWith(prefix + content);
                });
                QVERIFY2(named, qPrintable(content + " not named in:\n" + said.join('\n')));
            }
            // Five things were dropped and five messages came, so none was named twice, and the
            // attributes that stay, class and m:k, were not reported.
            QCOMPARE(said.size(), 5);
        }
        const QByteArray saved = bytesOf(folder + "/html/p1.xhtml");
        QVERIFY2(strictXmlError(saved).isEmpty(), qPrintable(strictXmlError(saved) + "\n" + saved));
        // Only the offending attribute goes, not its element or its neighbours: the first
        // paragraph loses x:y and keeps class, and the last keeps both its prefix and the
        // declaration of that prefix.
        for (const QByteArray &text : {QByteArray("<p class=\"keep\">one</p>"), QByteArray("<p>two</p>"),
                                       QByteArray("<p>three</p>"), QByteArray("<p>four</p>"),
                                       QByteArray("<p xmlns:m=\"urn:m\" m:k=\"kept\">five</p>")})
            QVERIFY2(saved.contains(text), saved.constData());

        // Opened and saved again, the page is the same XML and nothing more is named.
        std::unique_ptr<Vellor::FixedLayoutBook> again(Vellor::BookFactory::instance()->openBook(folder + "/content.opf"));
        QVERIFY(again);
        QCOMPARE(again->pageCount(), 1);
        QSignalSpy console(again->page(0), &Vellor::Page::emitConsoleMessage);
        // Nothing has changed in the page, so it is marked dirty to have it written again. The
        // same bytes afterwards show that the first save reached a form that no longer moves.
        again->page(0)->setDirty();
        QVERIFY(again->save());
        QCOMPARE(console.count(), 0);
        QCOMPARE(bytesOf(folder + "/html/p1.xhtml"), saved);
    }

    // A first instruction that is no declaration but names an encoding, as Qt's own reader
    // takes one: the text read is the text written, and reads the same from the saved files.
    void aFirstInstructionNamingAnEncodingMisleadsNoRead_data()
    {
        // first is the opening line as Latin-1 bytes, codec the encoding the file is really
        // written in, and text what must be read. In some rows the name in the first line and the
        // codec disagree, in others they match.
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("codec");
        QTest::addColumn<QString>("text");
        const QString cafe = QString("Caf") + QChar(0xE9);
        // U+00E9 exists in Latin-1 but U+6F2B does not, so the rows written in Latin-1 use the
        // shorter text; with the longer one the encoding itself would lose a character.
        const QString cafeManga = cafe + QChar(' ') + QChar(0x6F2B);
        QTest::newRow("stylesheet naming CP949, UTF-8 text")
            << QByteArray("<?xml-stylesheet href=\"s.css\" type=\"text/css\" encoding=\"CP949\"?>\n")
            << QByteArray("UTF-8") << cafeManga;
        // If the name in the stylesheet were believed, U+00E9, which is C3 A9 in UTF-8, would be
        // read as two Latin-1 characters.
        QTest::newRow("stylesheet naming Latin-1, UTF-8 text")
            << QByteArray("<?xml-stylesheet encoding=\"ISO-8859-1\"?>\n") << QByteArray("UTF-8") << cafeManga;
        QTest::newRow("stylesheet naming UTF-16, UTF-8 text")
            << QByteArray("<?xml-stylesheet encoding='UTF-16'?>\n") << QByteArray("UTF-8") << cafeManga;
        // In Latin-1 the two DD bytes are letters, so they belong to the instruction's name and
        // this is no XML declaration, although version and encoding follow as in one.
        QTest::newRow("odd name naming Latin-1, Latin-1 text")
            << QByteArray("<?xml\xDD\xDD version=\"1.0\" encoding=\"ISO-8859-1\"?>\n") << QByteArray("ISO-8859-1")
            << cafe;
        // These bytes cannot be taken for UTF-8: the E9 at the end of the text is followed by the
        // < of the closing tag, where UTF-8 would need a continuation byte.
        QTest::newRow("stylesheet naming Latin-1, Latin-1 text")
            << QByteArray("<?xml-stylesheet encoding=\"ISO-8859-1\"?>\n") << QByteArray("ISO-8859-1") << cafe;
        QTest::newRow("declaration naming Latin-1")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n") << QByteArray("ISO-8859-1") << cafe;
        QTest::newRow("declaration naming Shift_JIS")
            << QByteArray("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n") << QByteArray("Shift_JIS")
            << QString(QChar(0x6F2B)) + QChar(0x753B);
        QTest::newRow("declaration naming UTF-16, with a byte order mark")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n") << QByteArray("UTF-16") << cafeManga;
    }

    void aFirstInstructionNamingAnEncodingMisleadsNoRead()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, codec);
        QFETCH(QString, text);
        // Null when Qt has no codec of that name, and the helper below uses the pointer without a
        // test, so it is checked first.
        QTextCodec *encoding = QTextCodec::codecForName(codec);
        QVERIFY(encoding);
        // The whole file in the text's encoding, the first line too (a UTF-16 file starts with
        // its byte order mark).
        const auto file = [&](const QByteArray &latin1) {
            // The placeholder is replaced while the file is still Unicode text and the whole is
            // encoded after that. This way the markup and the text share one encoding, even in
            // UTF-16, where every markup character takes two bytes.
            return encoding->fromUnicode(QString::fromLatin1(latin1).replace("@@", text));
        };
        QTemporaryDir dir;
        const QByteArray opfText = opfWithTitle(first, "@@");
        const QByteArray ncxText = ncxWithLabel(first, "@@");
        const QString folder = dir.filePath("book");
        const QString opfPath = folder + "/content.opf";
        const QString ncxPath = folder + "/toc.ncx";
        writeBytes(opfPath, file(opfText));
        writeBytes(ncxPath, file(ncxText));

        QByteArray savedOpf;
        QByteArray savedNcx;
        // The first round reads the file in its original encoding and writes UTF-8; the second
        // reads that output. The text must be the same in both rounds, and the bytes must not
        // change in the second.
        for (int save = 0; save < 2; ++save) {
            OPFDocument opf(opfPath);
            QVERIFY2(opf.initOrLoad(), qPrintable(opf.errorString()));
            QCOMPARE(opf.metaValue("dc:title", false), text);
            NcxDocument ncx(ncxPath, nullptr);
            QVERIFY(ncx.isLoaded());
            QCOMPARE(ncx.getPageTitle("p1.xhtml"), text);
            // Changed so that both are written: each save writes what it read.
            opf.setMetaValue("dc:title", text + "!", {});
            opf.setMetaValue("dc:title", text, {});
            QVERIFY(opf.save());
            QVERIFY(ncx.save());
            if (save == 0) {
                savedOpf = bytesOf(opfPath);
                savedNcx = bytesOf(ncxPath);
                for (const QByteArray &saved : {savedOpf, savedNcx}) {
                    QVERIFY2(saved.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"), saved.constData());
                    QVERIFY2(strictXmlError(saved).isEmpty(), qPrintable(strictXmlError(saved)));
                    QVERIFY(saved.contains(text.toUtf8()));
                }
            } else {
                // A second save changes nothing.
                QCOMPARE(bytesOf(opfPath), savedOpf);
                QCOMPARE(bytesOf(ncxPath), savedNcx);
            }
        }
        // Another reader that follows the standard reads the same.
        QXmlStreamReader reader(savedOpf);
        // name() is the local name without its prefix, so title finds dc:title. The test of
        // atEnd() ends the search if the element is missing or the reader stops on an error.
        while (!reader.atEnd() && !(reader.isStartElement() && reader.name() == QLatin1String("title")))
            reader.readNext();
        // For the rows whose first line is no declaration, the saved file holds <?xml twice: once
        // in the declaration that was written, and once at the start of the kept instruction's
        // name.
        QCOMPARE(reader.readElementText(), text);
        // An instruction that was no declaration is kept, after the one written.
        if (!first.startsWith("<?xml "))
            QCOMPARE(savedOpf.count("<?xml"), 2);

        // The book: opened, saved and opened again, with the package's title and the outline's label.
        QImage image(60, 80, QImage::Format_RGB32);
        image.fill(Qt::white);
        QVERIFY(image.save(folder + "/p1.png"));
        writeBytes(folder + "/p1.xhtml",
                   "<?xml version=\"1.0\"?><html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p</title></head>"
                   "<body><div><img src=\"p1.png\"/></div></body></html>");
        // The replacements work on the plain template, which still has its @@ in it, and file()
        // encodes the result. In a UTF-16 file these byte patterns would not be found.
        QByteArray book = opfText;
        book.replace("<meta name=\"book-type\" content=\"comic\"/>",
                     "<meta name=\"book-type\" content=\"comic\"/><meta name=\"fixed-layout\" content=\"true\"/>"
                     "<meta name=\"original-resolution\" content=\"600x800\"/>");
        book.replace("<manifest>", "<manifest><item id=\"ncx\" href=\"toc.ncx\" media-type=\"application/x-dtbncx+xml\"/>");
        book.replace("<spine>", "<spine toc=\"ncx\">");
        writeBytes(opfPath, file(book));
        // The saves above turned both files into UTF-8, so they are put back in the original
        // encoding for the book to read.
        writeBytes(ncxPath, file(ncxText));
        // The first open reads the original bytes and then writes the package; the second reads
        // the package that was written. The outline's label is expected as the page's name both
        // times, since its src and the page's href are both p1.xhtml.
        for (int open = 0; open < 2; ++open) {
            std::unique_ptr<Vellor::FixedLayoutBook> opened(Vellor::BookFactory::instance()->openBook(opfPath));
            QVERIFY(opened);
            QCOMPARE(opened->pageCount(), 1);
            QCOMPARE(opened->bookMetadata().title(), text);
            QCOMPARE(opened->page(0)->getPageName(), text);
            opened->generateOPF();
            QVERIFY(!opened->isModified());
        }
    }

    // Every spine item left out costs the same in a larger package: the open does not walk
    // the spine again for each. Thread CPU time, the best of two opens, so that other work on
    // the machine weighs little; a walk per item would cost four times as much per item.
    void aSpineOfManyMissingPagesOpensInTimeLinearInItsLength()
    {
        QTemporaryDir dir;
        const int counts[2] = {10000, 40000};
        QString opfPaths[2];
        for (int c = 0; c < 2; ++c)
            opfPaths[c] = missingSpine(dir.filePath(QString::number(counts[c])), counts[c]);
        // Gives the time of one open, or -1 when the open did not do the expected work: no pages,
        // and one message for each missing file. Without that check an open that stopped early
        // would look fast. The clock is read again before the messages are filtered, so the
        // checking is not in the figure.
        auto open = [&](int c) {
            const double start = threadCpuMs();
            std::unique_ptr<Vellor::FixedLayoutBook> book(Vellor::BookFactory::instance()->openBook(opfPaths[c]));
            const double spent = threadCpuMs() - start;
            if (!book || book->pageCount() != 0
                || book->takeOpenMessages().filter("File Not Found").size() != counts[c])
                return -1.0;
            return spent;
        };
        // The first open warms the heap, whose fresh pages cost far more than the work itself.
        QVERIFY(open(1) >= 0);
        // Sizes take turns and the best of each counts, so a busy moment of the machine weighs on
        // both; a spine walked once per item costs four times as much an item at four times the length.
        double best[2] = {-1, -1};
        // Three rounds, and the lowest time of each size is kept, since outside disturbance only
        // ever adds time.
        for (int run = 0; run < 3; ++run) {
            for (int c = 0; c < 2; ++c) {
                const double spent = open(c);
                QVERIFY(spent >= 0);
                best[c] = best[c] < 0 ? spent : std::min(best[c], spent);
            }
        }
        // Time per item takes the length out of the comparison. With a linear open, 100 ms for
        // 10000 and 400 ms for 40000 are both 0.01 ms an item, a ratio of 1. With a walk of the
        // spine for each item the ratio would be near 4, so the limit of 3 lies between the two
        // and leaves room for noise.
        const double perItem[2] = {best[0] / counts[0], best[1] / counts[1]};
        QVERIFY2(perItem[1] <= 3 * perItem[0],
                 qPrintable(QString("%1 ms an item at 10000, %2 at 40000").arg(perItem[0]).arg(perItem[1])));
    }

    // Each item left out stays in the package as it was, in its place, through a save.
    void aSpineOfManyMissingPagesIsSavedWhole()
    {
        QTemporaryDir dir;
        const int count = 40000;
        const QString opfPath = missingSpine(dir.path(), count);
        // Parsed before the book is opened, so it is an independent record of what the package
        // held.
        const QDomDocument before = PackageFixture::parse(opfPath);
        {
            std::unique_ptr<Vellor::FixedLayoutBook> book(Vellor::BookFactory::instance()->openBook(opfPath));
            QVERIFY(book);
            // Marks the book as changed, so that the save has a package to write although no page
            // was opened.
            book->setModified();
            QVERIFY(book->save());
        }
        const QDomDocument after = PackageFixture::parse(opfPath);
        for (const char *tag : {"item", "itemref"}) {
            const QDomNodeList was = before.elementsByTagName(tag);
            const QDomNodeList is = after.elementsByTagName(tag);
            QStringList wasIds;
            QStringList isIds;
            // Manifest items are compared by href and spine entries by idref. The QByteArray makes
            // the test of tag compare the characters and not the pointers.
            for (int i = 0; i < was.count(); ++i)
                wasIds << was.item(i).toElement().attribute(tag == QByteArray("item") ? "href" : "idref");
            for (int i = 0; i < is.count(); ++i)
                isIds << is.item(i).toElement().attribute(tag == QByteArray("item") ? "href" : "idref");
            // The book log's item is the save's own.
            isIds.removeAll("misc/lx_book.log");
            // The lists are compared in document order, so an item that was moved fails just as
            // one that was lost.
            QCOMPARE(isIds, wasIds);
        }
    }

    // An itemref without an idref names no item, not the first item without an id: it opens no
    // page and a save keeps it where it was.
    void anItemrefNamingNoItemOpensNoPageAndIsSavedAsItWas()
    {
        QTemporaryDir dir;
        QList<PackageFixture::SpineItem> spine{{"p1", "html/p1.xhtml", QString(), true},
                                               {"p2", "html/p2.xhtml", QString(), true}};
        const QString opfPath = PackageFixture::writePackage(
            dir.path(), "<dc:title>Refs</dc:title><meta name=\"book-type\" content=\"comic\"/>", spine);
        QByteArray opf = bytesOf(opfPath);
        // A page item without an id first in the manifest; itemrefs without and with an empty idref.
        opf.replace("<manifest>", "<manifest><item href=\"html/p2.xhtml\" media-type=\"application/xhtml+xml\"/>");
        opf.replace("<itemref idref=\"p1\"", "<itemref/><itemref idref=\"\"/><itemref idref=\"p1\"");
        // Makes sure the replacement found its text; otherwise the test would run on an ordinary
        // package.
        QVERIFY(opf.contains("<itemref/>"));
        writeBytes(opfPath, opf);
        // Lists the spine's references as they are on disk now. A missing idref is shown as none
        // and an empty one as [], because attribute() alone returns an empty string for both.
        const auto refs = [&opfPath] {
            QStringList found;
            const QDomNodeList list = PackageFixture::parse(opfPath).elementsByTagName("itemref");
            for (int i = 0; i < list.count(); ++i) {
                const QDomElement e = list.item(i).toElement();
                found << (e.hasAttribute("idref") ? "[" + e.attribute("idref") + "]" : "none");
            }
            return found;
        };
        const QStringList before = refs();
        QCOMPARE(before, (QStringList{"none", "[]", "[p1]", "[p2]"}));
        {
            std::unique_ptr<Vellor::FixedLayoutBook> book(Vellor::BookFactory::instance()->openBook(opfPath));
            QVERIFY(book);
            // The package has four itemrefs but only the two with a real id count as pages, in
            // their own order.
            QCOMPARE(book->pageCount(), 2);
            QCOMPARE(QFileInfo(book->page(0)->getFilePath()).fileName(), QString("p1.xhtml"));
            QCOMPARE(QFileInfo(book->page(1)->getFilePath()).fileName(), QString("p2.xhtml"));
            book->setModified();
            QVERIFY(book->save());
        }
        QCOMPARE(refs(), before);
    }

    // Past the bound a package is not opened and an outline is neither read nor written, each
    // said; the files stay as they are.
    void packagesAndOutlinesPastTheBoundAreRefused()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("book");
        QByteArray metas;
        const QByteArray meta = "<meta name=\"filler\" content=\"x\"/>\n";
        // Runs until the filler alone is larger than the bound, so the package around it only adds
        // to the excess and its own size does not matter.
        while (metas.size() <= QDomUtils::kLargestDocument)
            metas += meta;
        QByteArray large = opfWithTitle("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", "T");
        large.replace("<dc:title>", metas + "<dc:title>");
        writeBytes(folder + "/content.opf", large);
        // The refused package leaves no book to ask, so its message is caught at the factory's
        // signal. The outline further down is different: there the book exists, and the message
        // comes from takeOpenMessages.
        QSignalSpy said(Vellor::BookFactory::instance(), &Vellor::BookFactory::emitConsoleMessage);
        QVERIFY(!Vellor::BookFactory::instance()->openBook(folder + "/content.opf"));
        QCOMPARE(said.count(), 1);
        QVERIFY2(said.at(0).at(0).toString().contains("is larger than 16 MB"), qPrintable(said.at(0).at(0).toString()));
        QCOMPARE(bytesOf(folder + "/content.opf"), large);

        // The outline: the book opens without it, and its file is left alone by a save.
        writeBytes(folder + "/content.opf", kOutlineOnlyPackage);
        QByteArray points;
        const QByteArray point = "<navPoint id=\"n\" playOrder=\"1\"><navLabel><text>x</text></navLabel>"
                                 "<content src=\"p.xhtml\"/></navPoint>\n";
        while (points.size() <= QDomUtils::kLargestDocument)
            points += point;
        QByteArray ncx = ncxWithLabel("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", "L");
        ncx.replace("</navMap>", points + "</navMap>");
        writeBytes(folder + "/toc.ncx", ncx);
        std::unique_ptr<Vellor::FixedLayoutBook> book(Vellor::BookFactory::instance()->openBook(folder + "/content.opf"));
        QVERIFY(book);
        const QStringList told = book->takeOpenMessages().filter("is larger than 16 MB");
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains("toc.ncx"), qPrintable(told.first()));
        book->setModified();
        // The save reports failure and does not replace the outline it never read. The entries are
        // still in the file, which is compared byte for byte.
        QVERIFY(!book->save());
        QCOMPARE(bytesOf(folder + "/toc.ncx"), ncx);
    }

    // An element whose attributes only the XML reader's decoding shows (UTF-7 that shifts every
    // character) is counted as that reader reads it, however the declaration is spelled.
    void packagesAndOutlinesPastTheBoundInTheirDeclaredEncodingAreRefused_data()
    {
        // Makes eight rows: package or outline, a long declaration or a comment full of charset
        // names, and 10 or 2000 attributes. Whether a row is refused is not written here; the test
        // works it out from kMostAttributes.
        QTest::addColumn<bool>("outline");
        QTest::addColumn<QByteArray>("declaration");
        QTest::addColumn<QByteArray>("before"); // unshifted text before the shifted rest
        QTest::addColumn<int>("attributes");
        // Nine charset names in a comment that is readable without decoding. A reader that guesses
        // the encoding from names found in the text would go after these and not after the
        // declared one.
        QByteArray charsets = "<!--";
        for (const char *name : {"Shift_JIS", "EUC-JP", "Big5", "GB18030", "EUC-KR", "ISO-2022-JP", "IBM037", "IBM500",
                                 "IBM273"})
            charsets += QByteArray(" charset=") + name;
        charsets += " -->";
        // Its "?>" shifted too: no "?>" among the file's bytes.
        const QByteArray longDeclaration = "<?xml version=\"1.0\"" + QByteArray(300, ' ') + " encoding=\"UTF-7\"";
        const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-7\"?>";
        for (const bool outline : {false, true}) {
            const QString kind = outline ? "outline" : "package";
            for (const int attributes : {10, 2000}) {
                QTest::newRow(qPrintable(QString("%1, a long declaration, %2 attributes").arg(kind).arg(attributes)))
                    << outline << longDeclaration << QByteArray() << attributes;
                QTest::newRow(qPrintable(QString("%1, charsets named first, %2 attributes").arg(kind).arg(attributes)))
                    << outline << declaration << charsets << attributes;
            }
        }
    }
    // Hides one of the two files in UTF-7, with many attributes on its first element, while the
    // other stays plain, then opens the book. Above the bound the file is refused with a message;
    // below it the same encoding has to be read properly.
    void packagesAndOutlinesPastTheBoundInTheirDeclaredEncodingAreRefused()
    {
        QFETCH(bool, outline);
        QFETCH(QByteArray, declaration);
        QFETCH(QByteArray, before);
        QFETCH(int, attributes);
        // Encodes a text as one UTF-7 run: a plus sign, the UTF-16 units with the high byte first
        // in base64 without padding, and a minus sign. The character <, U+003C, gives the bytes 00
        // 3C and becomes +ADw-, so no markup is visible among the raw bytes.
        const auto shifted = [](const QString &text) {
            QByteArray wide;
            for (const QChar c : text)
                wide += char(c.unicode() >> 8), wide += char(c.unicode() & 0xFF);
            return '+' + wide.toBase64(QByteArray::OmitTrailingEquals) + '-';
        };
        QString many;
        // The number keeps the names apart, a0, a1 and so on, because a repeated attribute would
        // make the document ill-formed for a different reason.
        for (int i = 0; i < attributes; ++i)
            many += QString(" a%1=\"\"").arg(i);
        const QString close = declaration.endsWith("?>") ? QString() : QString("?>");
        QTemporaryDir dir;
        const QString folder = dir.filePath("book");
        const QByteArray plainPackage = kOutlineOnlyPackage;
        QByteArray package = plainPackage;
        QByteArray ncx = ncxWithLabel("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", "L");
        // A reference, not a copy: the changes below go straight into whichever of the two files
        // this row hides, and the other is written as it is.
        QByteArray &hidden = outline ? ncx : package;
        // Cuts off the plain declaration, end mark included, since the row's own declaration takes
        // its place.
        const int rest = hidden.indexOf("?>") + 2;
        QString text = close + QString::fromUtf8(hidden.mid(rest));
        // The first element holds the attributes.
        const int firstEnd = text.indexOf(outline ? "<ncx " : "<package ") + (outline ? 4 : 8);
        text.insert(firstEnd, many);
        hidden = declaration + before + shifted(text);
        QVERIFY(!hidden.contains("?>") || declaration.endsWith("?>"));
        writeBytes(folder + "/content.opf", package);
        writeBytes(folder + "/toc.ncx", ncx);

        QSignalSpy said(Vellor::BookFactory::instance(), &Vellor::BookFactory::emitConsoleMessage);
        std::unique_ptr<Vellor::FixedLayoutBook> book(Vellor::BookFactory::instance()->openBook(folder + "/content.opf"));
        // Taken from the constant the program itself uses, so the expectation follows if the bound
        // is changed.
        const bool refused = attributes > Vellor::WholeFile::kMostAttributes;
        if (!outline) {
            QCOMPARE(!book, refused);
            if (refused) {
                QCOMPARE(said.count(), 1);
                const QString told = said.at(0).at(0).toString();
                QVERIFY2(told.contains("content.opf") && told.contains(QString::number(Vellor::WholeFile::kMostAttributes))
                             && told.contains("attributes"),
                         qPrintable(told));
            } else {
                // The package was read in its encoding: the title is the shifted one.
                QCOMPARE(book->bookMetadata().title(), QString("T"));
            }
        } else {
            // An outline past the bound does not keep the book from opening; it is reported in the
            // book's messages, and the package stays usable.
            QVERIFY(book);
            const QStringList told = book->takeOpenMessages().filter(
                QString("more than %1 attributes").arg(Vellor::WholeFile::kMostAttributes));
            QCOMPARE(told.size(), refused ? 1 : 0);
            if (refused)
                QVERIFY2(told.first().contains("toc.ncx"), qPrintable(told.first()));
        }
        // The book is closed before the files are compared, so a write made on closing would be
        // seen. Opening must change neither file, whether refused or not.
        book.reset();
        QCOMPARE(bytesOf(folder + "/content.opf"), package);
        QCOMPARE(bytesOf(folder + "/toc.ncx"), ncx);
    }

    // The exact counterpart to the emptiness check in savedDocumentsLoadAgain: one title mixes a
    // tab, a character outside the basic plane and a forbidden one, to show that only the last is
    // replaced.
    void allowedCharactersAreKeptAsTheyWere()
    {
        QTemporaryDir dir;
        const QString opfPath = dir.filePath("content.opf");
        writeBytes(opfPath, opfWithTitle("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", "a&#x9;b\xF0\x9F\x98\x80&#xFFFE;"));
        {
            OPFDocument opf(opfPath);
            QVERIFY(opf.initOrLoad());
            QVERIFY(opf.save());
        }
        OPFDocument again(opfPath);
        QVERIFY(again.initOrLoad());
        // Expected is a, a real tab, b, U+1F600 as a surrogate pair, and U+FFFD in place of
        // U+FFFE.
        QCOMPARE(again.metaValue("dc:title", false),
                 QString("a\tb") + QString::fromUcs4(U"\U0001F600") + QChar(0xFFFD));
    }
};

// The macro supplies main() with the application object that the web view needs. The moc file is
// included after it because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestHostileXml)
#include "tst_hostilexml.moc"
