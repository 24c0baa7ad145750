/*
 * Follows a book file from its path to its opened pages: QFileUtils turns an EPUB, a Zeno file or
 * a package path into the path of a package document, and BookFactory opens that. The tests build
 * archives in temporary folders, then compare the returned path, the message, the captured log and
 * what is left on disk. Where memory counts, the work runs in a child process that writes a report
 * of lines for the test to read back. Refused copies are removed in the background, so tests that
 * list hidden entries wait for that first.
 */
#include "tests/support/CaptureAppender.h"

#include "book/BookFactory.h"
#include "book/FixedLayoutBook.h"
#include "book/Page.h"
#include "book/QFileUtils.h"
#include "book/UnpackedCopies.h"
#include "tests/support/EpubFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/PackageFixture.h"
#include "tests/support/PeakMemory.h"

#include "platform/FileWrite.h"
#include "platform/Logger.h"

#include <QBuffer>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <limits>

using namespace Vellor::Log;

namespace {

// Manifest and spine are empty, which is enough for an import: it has to find this document and
// keep its bytes. No test here opens it as a book.
const QByteArray kOpf = "<?xml version=\"1.0\"?><package version=\"2.0\"><metadata/><manifest/><spine/></package>";

// The marker keeps a file that cannot be opened apart from an empty one, so a comparison with
// empty content fails for a missing file.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// How far an import may raise the peak memory of the editor.
constexpr qint64 kMemoryBound = 64LL << 20;
// How far opening a book whose largest files are as large as a book's files may be may raise it.
constexpr qint64 kLargestOpenMemory = 256LL << 20;
constexpr qint64 kNoFileSizeLimit = std::numeric_limits<qint64>::max();
const QString kEpubcheckJar = QStringLiteral("/usr/share/java/epubcheck.jar");
// Together with the mimetype and the container these make four entries. The file counts and entry
// numbers expected further down rest on that four.
const QList<QPair<QByteArray, QByteArray>> kBookFiles{{"OEBPS/content.opf", kOpf}, {"OEBPS/html/p1.xhtml", "<p/>"}};

// Every file under folder, relative to it, temporary files too.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    // Without the Hidden flag a left-over dot file would go unnoticed. The iterator gives no fixed
    // order, so callers that compare whole lists sort them first.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    return files;
}

// A comic book of two pages in folder; files holds the bytes of what it is made of, by path
// relative to folder.
QMap<QString, QByteArray> writeTwoPageComic(const QString &folder)
{
    PackageFixture::writePackage(folder,
                                 "<dc:title>Tide</dc:title><meta name=\"book-type\" content=\"comic\"/>"
                                 "<meta name=\"fixed-layout\" content=\"true\"/>"
                                 "<meta name=\"original-resolution\" content=\"600x800\"/>"
                                 "<meta name=\"region-mag\" content=\"true\"/>",
                                 {{"p1", "html/p1.xhtml", QString()}, {"p2", "html/p2.xhtml", QString()}});
    QMap<QString, QByteArray> files;
    // Read back from disk rather than built again, so that the map holds exactly the bytes the
    // fixture wrote and an archive made from it matches the folder.
    for (const char *name : {"content.opf", "html/p1.xhtml", "html/p2.xhtml"})
        files.insert(name, readAll(QDir(folder).filePath(name)));
    return files;
}

// An EPUB of the files, its container naming content.opf unless container is given.
bool writeEpubOf(const QString &epub, const QMap<QString, QByteArray> &files, const QByteArray &container = {})
{
    QList<QPair<QByteArray, QByteArray>> entries;
    if (!container.isEmpty())
        entries.append({"META-INF/container.xml", container});
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        entries.append({it.key().toUtf8(), it.value()});
    // A container given by the caller goes in as an ordinary entry through writeZip; writeEpub is
    // told the package path instead and makes the container itself.
    return container.isEmpty() ? writeEpub(epub, "content.opf", entries) : writeZip(epub, entries);
}

// The files of a fixed-layout comic in EPUB 3 that the validator passes, by path.
QMap<QString, QByteArray> validEpubFiles()
{
    // The validator judges these files as a set: every manifest item has its file here, and both
    // pages show the one image. Adding or renaming a file means changing the manifest too, or the
    // validation in the zip64 test fails.
    QMap<QString, QByteArray> files;
    files.insert("mimetype", "application/epub+zip");
    files.insert("META-INF/container.xml",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<container version=\"1.0\" "
                 "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles><rootfile "
                 "full-path=\"OEBPS/content.opf\" media-type=\"application/oebps-package+xml\"/></rootfiles>"
                 "</container>\n");
    files.insert("OEBPS/content.opf",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<package xmlns=\"http://www.idpf.org/2007/opf\" "
                 "version=\"3.0\" unique-identifier=\"uid\" prefix=\"rendition: http://www.idpf.org/vocab/rendition/#\">\n"
                 "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
                 "<dc:identifier id=\"uid\">urn:uuid:5f1d2c3e-0a4b-4c6d-8e9f-0123456789ab</dc:identifier>\n"
                 "<dc:title>Tide</dc:title><dc:language>en</dc:language>\n"
                 "<meta property=\"dcterms:modified\">2024-01-01T00:00:00Z</meta>\n"
                 "<meta property=\"rendition:layout\">pre-paginated</meta>\n"
                 "<meta name=\"book-type\" content=\"comic\"/><meta name=\"region-mag\" content=\"true\"/>\n"
                 "<meta name=\"original-resolution\" content=\"600x800\"/>\n</metadata>\n<manifest>\n"
                 "<item id=\"nav\" href=\"html/nav.xhtml\" media-type=\"application/xhtml+xml\" properties=\"nav\"/>\n"
                 "<item id=\"p1\" href=\"html/p1.xhtml\" media-type=\"application/xhtml+xml\"/>\n"
                 "<item id=\"p2\" href=\"html/p2.xhtml\" media-type=\"application/xhtml+xml\"/>\n"
                 "<item id=\"img\" href=\"images/p.png\" media-type=\"image/png\"/>\n</manifest>\n"
                 "<spine><itemref idref=\"p1\"/><itemref idref=\"p2\"/></spine>\n</package>\n");
    for (const QByteArray &page : {QByteArray("p1"), QByteArray("p2")}) {
        files.insert("OEBPS/html/" + page + ".xhtml",
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n<html "
                     "xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>" + page + "</title><meta name=\"viewport\" "
                     "content=\"width=600, height=800\"/></head><body><div><img src=\"../images/p.png\" alt=\"" + page
                     + "\"/></div></body></html>\n");
    }
    files.insert("OEBPS/html/nav.xhtml",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n<html "
                 "xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\"><head><title>Contents"
                 "</title></head><body><nav epub:type=\"toc\"><ol><li><a href=\"p1.xhtml\">One</a></li><li><a "
                 "href=\"p2.xhtml\">Two</a></li></ol></nav></body></html>\n");
    // The same 600 by 800 as the viewport of the pages and the original-resolution entry.
    QImage image(600, 800, QImage::Format_RGB32);
    // Gives each pixel a colour from its place, so the picture is not one flat area. At x 300 and
    // y 2 the red is 44, the green 2 and the blue 600 % 256 = 88.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    files.insert("OEBPS/images/p.png", png);
    return files;
}

// A page whose body holds size bytes of text.
QByteArray pageOfSize(qint64 size)
{
    QByteArray page = PackageFixture::pageXhtml("Large").toUtf8();
    // The paragraph tags are added even for a size of 0, so the page is always longer than size by
    // the same amount. Callers that need an exact file size measure pageOfSize(0) and subtract it.
    page.replace("</body>", "<p>" + QByteArray(int(size), 'a') + "</p></body>");
    return page;
}

// Reads in pieces of 1 MiB, so a file of 256 MiB is checked without being held in memory. An empty
// file counts as only zeros; a failed open or read does not.
bool onlyZeros(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray piece(1 << 20, '\0');
    for (;;) {
        const qint64 read = f.read(piece.data(), piece.size());
        if (read < 0)
            return false;
        if (read == 0)
            return true;
        // Only the bytes just read are looked at, since a short read leaves older bytes at the end
        // of the piece.
        if (std::any_of(piece.constBegin(), piece.constBegin() + read, [](char c) { return c != 0; }))
            return false;
    }
}

} // namespace

// One appender captures the log for all tests and is emptied before each, so a check sees only its
// own test's lines. The two invokable methods are steps for a child process; as they are not
// private slots, Qt Test does not run them as tests.
class TestBookFileDispatch : public QObject
{
    Q_OBJECT

    std::shared_ptr<CaptureAppender> m_capture;
    QByteArray m_path;

public:
    // In a process of its own, so that the memory measured is the open's: opens arguments[0]
    // as the editor does and writes, one to a line, into arguments[1] the package found, the
    // message and how far the peak resident memory rose.
    Q_INVOKABLE bool openAndMeasure(const QStringList &arguments)
    {
        // The peak only climbs, so memory used while the process started could otherwise hide what
        // the import uses.
        if (!PeakMemory::reset())
            return false;
        const qint64 baseline = PeakMemory::peak();
        QString message;
        const QString opf = QFileUtils::opfPathFor(arguments.value(0), &message);
        // Taken before the wait below, so that the removal of a refused copy is not counted as
        // memory of the import.
        const qint64 rise = PeakMemory::peak() - baseline;
        // As the editor does before it ends: what a refused unpacking left goes first.
        UnpackedCopies::waitForDiscards(120000);
        QFile report(arguments.value(1));
        // A baseline that could not be measured ends the step as failed before a report is opened;
        // the test would otherwise read a meaningless rise.
        return baseline > 0 && report.open(QIODevice::WriteOnly)
               && report.write((opf + '\n' + message + '\n' + QString::number(rise) + '\n').toUtf8()) > 0;
    }

    // As openAndMeasure, then the book is opened from the package and every page read as the
    // editor reads it to show it. Written into arguments[1], one to a line: the package, how
    // many pages the book has (-1 without a book), the rise of the peak memory, then the
    // messages the open gave.
    Q_INVOKABLE bool openBookAndMeasure(const QStringList &arguments)
    {
        if (!PeakMemory::reset())
            return false;
        const qint64 baseline = PeakMemory::peak();
        QString message;
        const QString opf = QFileUtils::opfPathFor(arguments.value(0), &message);
        QStringList said;
        if (!message.isEmpty())
            said << message;
        // Stays -1 when no package was found or the factory refused it, which the report keeps
        // apart from a book of 0 pages.
        int pages = -1;
        if (!opf.isEmpty()) {
            // The spy must be in place before openBook, as the factory's messages are emitted
            // while it runs.
            QSignalSpy factory(Vellor::BookFactory::instance(), &Vellor::BookFactory::emitConsoleMessage);
            std::unique_ptr<Vellor::FixedLayoutBook> book(Vellor::BookFactory::instance()->openBook(opf));
            for (const QList<QVariant> &args : qAsConst(factory))
                said << args.at(0).toString();
            if (book) {
                pages = book->pageCount();
                // Pages are parsed one by one because a page's own sheet is dealt with here:
                // without this loop neither its memory nor its refusal would reach the report.
                for (int i = 0; i < pages; ++i)
                    book->page(i)->parsePage();
                // Taken after the pages are parsed, so that whatever parsing adds to the book's
                // messages is reported too.
                said << book->takeOpenMessages();
            }
        }
        // The book is already deleted here, but the peak is a high-water mark and still shows what
        // it used.
        const qint64 rise = PeakMemory::peak() - baseline;
        UnpackedCopies::waitForDiscards(120000);
        QFile report(arguments.value(1));
        // The first three lines have fixed places. The messages go last because their number
        // varies and one may itself hold line breaks; the reader joins everything from the fourth
        // line on.
        const QStringList lines = QStringList{opf, QString::number(pages), QString::number(rise)} + said;
        return baseline > 0 && report.open(QIODevice::WriteOnly) && report.write(lines.join('\n').toUtf8()) > 0;
    }

private slots:
    void initTestCase()
    {
        m_path = qgetenv("PATH");
        m_capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(m_capture);
    }
    void cleanupTestCase() { Logger::removeAppender(m_capture); }
    void init() { m_capture->clear(); }
    void cleanup() { qputenv("PATH", m_path); }

    // None of these files is made: the choice rests on the suffix alone. A package path comes back
    // exactly as given, upper case included, and the file called opf has no dot, thus no suffix,
    // and gives an empty path.
    void bySuffix_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("unchanged");
        QTest::newRow("opf") << "/books/a/content.opf" << true;
        QTest::newRow("upper-case OPF") << "/books/a/CONTENT.OPF" << true;
        QTest::newRow("pdf") << "/books/a/scan.pdf" << false;
        QTest::newRow("no suffix") << "/books/a/opf" << false;
    }

    void bySuffix()
    {
        QFETCH(QString, file);
        QFETCH(bool, unchanged);
        QCOMPARE(QFileUtils::opfPathFor(file), unchanged ? file : QString());
    }

    void epubIsUnpackedBesideTheFile()
    {
        QTemporaryDir dir;
        // The upper-case suffix checks that the kind is found whatever the case, and that the
        // folder name takes only the part before it: Comic.EPUB becomes px2-Comic.
        const QString epub = dir.filePath("Comic.EPUB");
        QVERIFY(writeEpub(epub, "OEBPS/content.opf", {{"OEBPS/content.opf", kOpf}, {"OEBPS/html/p1.xhtml", "<p/>"}}));

        const QString first = QFileUtils::opfPathFor(epub);
        QCOMPARE(first, QDir(dir.path()).absoluteFilePath("px2-Comic/OEBPS/content.opf"));
        QCOMPARE(readAll(first), kOpf);
        QVERIFY(m_capture->contains("QFileUtils", Level::Info, "Extracting OPF"));
        QVERIFY(m_capture->contains("QFileUtils", Level::Debug, epub));

        // The first folder is taken now: the second import gets a time-stamped one.
        const QString second = QFileUtils::importEpub(epub);
        QVERIFY(!second.isEmpty());
        const QString secondFolder = QFileInfo(second).absoluteDir().absolutePath();
        // The digits stand where the time stamp goes, for example px2-Comic-123/OEBPS/content.opf.
        // Only their presence is checked, as their value differs with each run.
        QVERIFY2(QDir(dir.path()).relativeFilePath(second).contains(QRegularExpression("^px2-Comic-\\d+/OEBPS/content.opf$")),
                 qPrintable(second));
        QVERIFY(QFileInfo(secondFolder).isDir());
        // The second import must leave the first copy as it was, since the user may have edited
        // it.
        QCOMPARE(readAll(first), kOpf);
    }

    void epubWithoutPackageDocumentSaysSoAndLeavesNoFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("epub") << "Empty.epub";
        QTest::newRow("plain zip named epub") << "Zipped.epub";
    }

    void epubWithoutPackageDocumentSaysSoAndLeavesNoFolder()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString epub = dir.filePath(name);
        // The two rows reach the same message in different ways: one archive has a container that
        // names no package, the other is a plain zip with no container at all.
        if (name.startsWith("Empty"))
            QVERIFY(writeEpub(epub, QByteArray(), {{"OEBPS/readme.txt", "no package here"}}));
        else
            QVERIFY(writeZip(epub, {{"pages/001.jpg", "not really"}, {"readme.txt", "a zip"}}));
        QString message;
        QCOMPARE(QFileUtils::opfPathFor(epub, &message), QString());
        // Lacking a package is not logged as a failed import, unlike the unreadable archive in the
        // next test.
        QVERIFY(!m_capture->containsText("Failed to import EPUB"));
        QCOMPARE(message, "Error: no package document found in " + epub);
        // Non-recursive, so it checks that no folder remains beside the archive, whatever it might
        // be called.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{name});
    }

    void brokenEpubSaysSoAndLeavesNoFolder()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath("Broken.epub"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not an archive");
        f.close();
        QString message;
        QCOMPARE(QFileUtils::opfPathFor(f.fileName(), &message), QString());
        QVERIFY(m_capture->contains("QFileUtils", Level::Error, "Failed to import EPUB"));
        QVERIFY2(message.contains(f.fileName()), qPrintable(message));
        QVERIFY(!QFileInfo::exists(dir.filePath("px2-Broken")));
    }

    void refusedEpubNamesTheEntryAndWhy_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<QString>("reason");
        QTest::newRow("damaged data") << QByteArray("OEBPS/images/p1.png") << true
                                      << "its data in the archive is damaged";
        QTest::newRow("an entry named a dot") << QByteArray(".") << false << "its name \".\" names a folder, not a file";
        // The last part of this name is 300 letters and the 6 of .xhtml, 306 bytes in all. The
        // limit is on each part between slashes, not on the whole path.
        QTest::newRow("a name of 300 bytes") << QByteArray("OEBPS/") + QByteArray(300, 'p') + ".xhtml" << false
                                             << "a part of its name is longer than 255 bytes";
    }

    void refusedEpubNamesTheEntryAndWhy()
    {
        QFETCH(QByteArray, entry);
        QFETCH(bool, damaged);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString epub = dir.filePath("Tide.epub");
        const QByteArray payload("IMAGE-DATA-0123456789");
        QVERIFY(writeEpub(epub, "OEBPS/content.opf", {{"OEBPS/content.opf", kOpf}, {entry, payload}}));
        if (damaged) {
            QByteArray bytes = readAll(epub);
            // The deflated payload sits right behind the entry's name in its local header.
            const int name = bytes.indexOf(entry);
            QVERIFY(name > 0);
            // The first occurrence of the name is the local header, as the central directory comes
            // at the end of a zip. Exclusive-or with a value other than zero is sure to change the
            // byte, and only data is touched, so the headers still read well and the fault shows
            // up while unpacking.
            bytes[name + entry.size() + 2] = char(bytes[name + entry.size() + 2] ^ 0x5a);
            QFile f(epub);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        // Taken after the damage was done, so the last check compares with the archive as the
        // import found it.
        const QByteArray before = readAll(epub);

        QString message;
        QCOMPARE(QFileUtils::opfPathFor(epub, &message), QString());
        QCOMPARE(message, QStringLiteral("Error: %1 could not be unpacked completely (%2: %3). The book is not opened.")
                              .arg(epub, QString::fromUtf8(entry), reason));
        QVERIFY(!message.contains("disk full"));
        // The folder listing below includes hidden entries, and a copy still being removed would
        // show up in it.
        QVERIFY(UnpackedCopies::waitForDiscards(120000));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"Tide.epub"});
        QCOMPARE(readAll(epub), before);
    }

    // An archive far larger unpacked than packed, or of very many entries, opens whole or is
    // refused before anything is written, and never holds an entry in memory.
    void largeArchivesOpenOrAreRefusedInBoundedMemory_data()
    {
        // The columns are qint64 since these sizes overflow a 32-bit int, hence also LL in the
        // shifts. 4 GiB is one byte more than a 32-bit size field can hold, which is why that row
        // needs a zip64 entry.
        QTest::addColumn<qint64>("zeros");   // bytes of one entry of zeros, or 0 for none
        QTest::addColumn<int>("entries");    // small entries, or 0 for none
        QTest::addColumn<bool>("opens");
        QTest::newRow("2 GiB of zeros") << (2LL << 30) << 0 << false;
        QTest::newRow("4 GiB of zeros in a zip64 entry") << (4LL << 30) << 0 << false;
        QTest::newRow("256 MiB of zeros") << (256LL << 20) << 0 << true;
        QTest::newRow("100,000 entries") << qint64(0) << 100000 << true;
    }

    void largeArchivesOpenOrAreRefusedInBoundedMemory()
    {
        QFETCH(qint64, zeros);
        QFETCH(int, entries);
        QFETCH(bool, opens);
        QTemporaryDir dir;
        const QString epub = dir.filePath("Huge.epub");
        if (zeros > 0)
            QVERIFY(writeEpubWithZeros(epub, "OEBPS/content.opf", kBookFiles, "OEBPS/zeros.bin", zeros));
        else
            QVERIFY(writeEpubWithManyEntries(epub, "OEBPS/content.opf", kBookFiles, entries));
        const QByteArray before = readAll(epub);
        QTemporaryDir reportDir;
        const QString reportPath = reportDir.filePath("report");

        // Runs openAndMeasure in a child process, by name, with the archive and the report path as
        // its arguments. A result other than 0 means the step failed and the report is not to be
        // relied on.
        QCOMPARE(FileSizeLimit::run(kNoFileSizeLimit, "openAndMeasure", {epub, reportPath}), 0);
        const QList<QByteArray> report = readAll(reportPath).split('\n');
        const QString opf = QString::fromUtf8(report.value(0));
        const QString message = QString::fromUtf8(report.value(1));
        const qint64 rise = report.value(2).toLongLong();
        // The rise is in bytes; shifting right by 20 gives whole MiB for the text. The bound of 64
        // MiB is a quarter of even the smallest entry of zeros, so an entry held whole would break
        // it.
        QVERIFY2(rise <= kMemoryBound, qPrintable(QStringLiteral("the peak memory rose by %1 MiB").arg(rise >> 20)));
        QCOMPARE(readAll(epub), before);

        const QString folder = dir.filePath("px2-Huge");
        if (!opens) {
            QCOMPARE(opf, QString());
            // The entry, the size unpacked up to it (the few small entries before it are lost in
            // the rounding) and the archive's own size.
            const QLocale locale;
            QCOMPARE(message, QStringLiteral("Error: %1 could not be unpacked completely (OEBPS/zeros.bin: with it the "
                                             "archive would unpack to %2, more than 100 times its own size of %3). The "
                                             "book is not opened.")
                                  .arg(epub, locale.formattedDataSize(zeros),
                                       locale.formattedDataSize(QFileInfo(epub).size())));
            QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                     QStringList{"Huge.epub"});
            return;
        }
        QCOMPARE(message, QString());
        QCOMPARE(opf, folder + "/OEBPS/content.opf");
        QCOMPARE(readAll(opf), kOpf);
        const QStringList files = filesUnder(folder);
        // Four files come with every such book. The row with zeros therefore expects 5 files and
        // the row of 100,000 entries expects 100,004.
        QCOMPARE(files.size(), 4 + (zeros > 0 ? 1 : entries));
        // A temporary name here would mean that a file was written but never moved to its final
        // name.
        for (const QString &file : files)
            QVERIFY2(!Vellor::Files::isTemporaryName(QFileInfo(file).fileName()), qPrintable(file));
        if (zeros > 0) {
            QCOMPARE(QFileInfo(folder + "/OEBPS/zeros.bin").size(), zeros);
            QVERIFY(onlyZeros(folder + "/OEBPS/zeros.bin"));
        }
        // The first, the middle and the last entry stand for the rest. In the row of zeros,
        // entries is 0 and the indexes would be 0, 0 and -1, so the check inside the loop skips
        // them.
        for (const int i : {0, entries / 2, entries - 1}) {
            if (entries > 0)
                QCOMPARE(readAll(folder + '/' + QString::fromUtf8(manyEntriesName(i))), manyEntriesContent(i));
        }
    }

    // A writer that keeps no count says 0xFFFF in the end record: the entries are counted as
    // the directory is read, and past the bound nothing is written.
    void entriesPastTheBoundAreRefusedWhateverTheEndRecordCounts()
    {
        QTemporaryDir dir;
        const QString epub = dir.filePath("Many.epub");
        constexpr int kEntries = 200010;
        // With the four fixed entries the archive has exactly 200,010, ten more than the bound. A
        // few too many is enough, since the refusal comes at the first one past it.
        QVERIFY(writeEpubWithManyEntries(epub, "OEBPS/content.opf", kBookFiles, kEntries - 4));
        QVERIFY(hideEntryCount(epub));
        const QByteArray before = readAll(epub);
        // An end record without a comment is the last 22 bytes of a zip. The entry count for this
        // disk lies at offset 8 and the total at offset 10, two bytes each, so these four bytes
        // show that both were hidden.
        QCOMPARE(before.mid(before.size() - 22 + 8, 4), QByteArray("\xff\xff\xff\xff", 4));

        QString message;
        QCOMPARE(QFileUtils::opfPathFor(epub, &message), QString());
        // Entry number 200,001: the mimetype, the container and the two book files come first.
        const QLocale locale;
        // The small entries are numbered from 0 and follow four others, so entry number 200,001 is
        // the small one with index 199,996.
        QCOMPARE(message, QStringLiteral("Error: %1 could not be unpacked completely (%2: it is entry number %3; an "
                                         "archive of more than %4 entries is refused). The book is not opened.")
                              .arg(epub, QString::fromUtf8(manyEntriesName(200001 - 4 - 1)),
                                   locale.toString(200001), locale.toString(200000)));
        QVERIFY(UnpackedCopies::waitForDiscards(120000));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"Many.epub"});
        QCOMPARE(readAll(epub), before);
    }

    // zip keeps the sizes of each entry in its zip64 field when asked to (-fz): an EPUB that
    // the validator passes, so made, opens with every file as it was packed.
    void aValidEpubWithZip64SizesOpensWhole()
    {
        // A missing validator fails the test instead of skipping it, so the run cannot pass
        // without the check.
        QVERIFY2(QFileInfo::exists(kEpubcheckJar), "epubcheck is missing: run scripts/install-deps.sh");
        QTemporaryDir dir;
        const QString source = dir.filePath("source");
        const QMap<QString, QByteArray> files = validEpubFiles();
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            PackageFixture::writeFile(QDir(source).filePath(it.key()), it.value());
        const QString epub = dir.filePath("Tide.epub");
        // The mimetype first, stored, with no extra field; the rest added behind it (-g).
        for (const QStringList &arguments : {QStringList{"-X", "-0", epub, "mimetype"},
                                             QStringList{"-X", "-r", "-g", "-fz", epub, "META-INF", "OEBPS"}}) {
            QProcess zip;
            zip.setWorkingDirectory(source);
            zip.start("zip", arguments);
            // waitForFinished also returns false when the program could not be started, so a
            // missing zip tool ends here with its error text.
            QVERIFY2(zip.waitForFinished(60000) && zip.exitStatus() == QProcess::NormalExit && zip.exitCode() == 0,
                     qPrintable(zip.errorString() + zip.readAllStandardError()));
        }
        // The directory gives no size of its own for the entries: it says 0xFFFFFFFF.
        const QByteArray bytes = readAll(epub);
        // Steps through the central directory by the signature of its headers. Offset 24 in such a
        // header is the uncompressed size, and all ones there send a reader to the zip64 field.
        // Without this check the test could pass on an archive with ordinary sizes.
        for (int at = bytes.indexOf(QByteArray("PK\x01\x02", 4)); at >= 0;
             at = bytes.indexOf(QByteArray("PK\x01\x02", 4), at + 4))
            QCOMPARE(bytes.mid(at + 24, 4), QByteArray("\xff\xff\xff\xff", 4));
        QProcess check;
        check.setProcessChannelMode(QProcess::MergedChannels);
        check.start("java", {"-XX:TieredStopAtLevel=1", "-XX:+UseSerialGC", "-jar", kEpubcheckJar, epub});
        QVERIFY(check.waitForFinished(300000));
        const QString checked = QString::fromUtf8(check.readAll());
        // The validator's summary line must show no warnings either, so that a refusal below could
        // not be blamed on the archive.
        QVERIFY2(checked.contains("Messages: 0 fatals / 0 errors / 0 warnings"), qPrintable(checked));

        QString message;
        const QString opf = QFileUtils::opfPathFor(epub, &message);
        QCOMPARE(message, QString());
        const QString folder = dir.filePath("px2-Tide");
        QCOMPARE(opf, folder + "/OEBPS/content.opf");
        QStringList unpacked = filesUnder(folder);
        unpacked.sort();
        // The keys of a QMap come out sorted, with upper case first: META-INF, OEBPS, then
        // mimetype. The unpacked list is sorted to match, and equality also shows that no extra
        // file was left.
        QCOMPARE(unpacked, QStringList(files.keys()));
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            QCOMPARE(readAll(folder + '/' + it.key()), it.value());
        std::unique_ptr<Vellor::FixedLayoutBook> book(Vellor::BookFactory::instance()->openBook(opf));
        QVERIFY(book);
        QCOMPARE(book->pageCount(), 2);
        // The page names the image as ../images/p.png from its html folder; cleanPath removes such
        // a climb before the comparison.
        QCOMPARE(QDir::cleanPath(book->page(1)->getImagePath()), folder + "/OEBPS/images/p.png");
    }

    // Every file of a book that is read whole has a bound: past it the container refuses the
    // book, a page or its sheet is left out, each said; the open's memory never grows with the
    // file's size.
    void filesPastTheBoundAreRefusedInBoundedMemory_data()
    {
        // 16,777,216 bytes, the largest size still read: the last three rows sit exactly on it and
        // must open, while the larger ones are refused.
        constexpr qint64 kLargest = 16 << 20;
        QTest::addColumn<QString>("kind");     // how the book is opened: epub, zeno or opf
        QTest::addColumn<QString>("large");    // the file made large
        QTest::addColumn<int>("pages");        // pages the book opens with; -1 for none
        QTest::addColumn<QString>("said");     // what is said of it, %1 the book, %2 its folder
        QTest::addColumn<qint64>("size");      // its size in bytes
        QTest::addColumn<qint64>("memory");    // how far the open may raise the peak memory
        // Pages of -1 means that no book may open: without a container that can be read, the
        // package is not looked for further.
        QTest::newRow("a container of 32 MiB")
            << "epub" << "META-INF/container.xml" << -1
            << "Error: META-INF/container.xml in %1 is larger than 16 MB, more than the container of a book may be; "
               "the book is not opened"
            << (32LL << 20) << kMemoryBound;
        QTest::newRow("a container of 32 MiB in a Zeno book's source")
            << "zeno" << "META-INF/container.xml" << -1
            << "Error: META-INF/container.xml in %1 is larger than 16 MB, more than the container of a book may be; "
               "the book is not opened"
            << (32LL << 20) << kMemoryBound;
        // Only the second page is left out, so the book opens with one. At 128 MiB, reading the
        // page whole would by itself go past the 64 MiB allowed.
        QTest::newRow("a page of 128 MiB")
            << "epub" << "html/p2.xhtml" << 1
            << "The page %2/html/p2.xhtml is larger than 16 MB, more than a page of a book may be: it is left out, "
               "and kept as it is"
            << (128LL << 20) << kMemoryBound;
        QTest::newRow("a page of 128 MiB in a package opened as it is")
            << "opf" << "html/p2.xhtml" << 1
            << "The page %2/html/p2.xhtml is larger than 16 MB, more than a page of a book may be: it is left out, "
               "and kept as it is"
            << (128LL << 20) << kMemoryBound;
        // Both pages stay: a refused sheet costs the page its styles, not its place in the book.
        QTest::newRow("a page's sheet of 32 MiB")
            << "epub" << "html/p1.css" << 2
            << "Refused the page style sheet p1.css: it is larger than 16 MB, more than a style sheet of a book may be"
            << (32LL << 20) << kMemoryBound;
        // At the bound the files are read: what that costs is the most any open costs.
        QTest::newRow("a container of 16 MiB") << "epub" << "META-INF/container.xml" << 2 << QString() << kLargest
                                               << kLargestOpenMemory;
        QTest::newRow("a page of 16 MiB") << "epub" << "html/p2.xhtml" << 2 << QString() << kLargest
                                          << kLargestOpenMemory;
        QTest::newRow("a page's sheet of 16 MiB") << "epub" << "html/p1.css" << 2 << QString() << kLargest
                                                  << kLargestOpenMemory;
    }

    void filesPastTheBoundAreRefusedInBoundedMemory()
    {
        QFETCH(QString, kind);
        QFETCH(QString, large);
        QFETCH(int, pages);
        QFETCH(QString, said);
        QFETCH(qint64, size);
        QFETCH(qint64, memory);
        QTemporaryDir dir;
        QMap<QString, QByteArray> files = writeTwoPageComic(dir.filePath("Tide"));
        QByteArray container;
        if (large == "META-INF/container.xml") {
            // A name that no entry has: the first package is taken instead.
            const QByteArray start = "<?xml version=\"1.0\"?><container version=\"1.0\" "
                                     "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles><rootfile "
                                     "full-path=\"";
            const QByteArray end = "\"/></rootfiles></container>";
            // The filling goes into the full-path attribute, so the container is well-formed XML
            // at any size, and its length is chosen to make the whole file come to exactly size
            // bytes.
            container = start + QByteArray(int(size) - start.size() - end.size(), 'a') + end;
        } else if (large.endsWith(".css")) {
            files["html/p1.xhtml"].replace("</head>", "<link rel=\"stylesheet\" type=\"text/css\" href=\"p1.css\" "
                                                      "data-app-orvn-lx-created-style=\"data-app-orvn-lx-created-style\"/>"
                                                      "</head>");
            const QByteArray rule = "p { color: red; }\n/*";
            // A single comment fills the sheet up. The rule takes 20 bytes and the closing marks
            // with the line break 3, so a sheet of 16 MiB holds 16,777,193 stars between them.
            files.insert(large, rule + QByteArray(int(size) - rule.size() - 3, '*') + "*/\n");
        } else {
            // The length of a page without filling is taken off first, so that the finished file,
            // and not only its text, has the wanted size.
            const QByteArray page = pageOfSize(0);
            files.insert(large, pageOfSize(size - page.size()));
        }
        // A file one byte too long would turn an accepted row into a refused one, so the built
        // size is checked before anything is opened. The container is not in the map and has its
        // own check.
        QVERIFY(large == "META-INF/container.xml" ? container.size() == size : files.value(large).size() == size);
        QString book;
        QString folder;
        if (kind == "opf") {
            folder = dir.filePath("Tide");
            // Written over the package that writeTwoPageComic made, as this kind is opened in
            // place and nothing is unpacked.
            for (auto it = files.cbegin(); it != files.cend(); ++it)
                PackageFixture::writeFile(QDir(folder).filePath(it.key()), it.value());
            book = folder + "/content.opf";
        } else if (kind == "epub") {
            book = dir.filePath("Tide.epub");
            folder = dir.filePath("px2-Tide");
            QVERIFY(writeEpubOf(book, files, container));
        } else {
            // A stand-in for srcpeel that leaves the source package in the folder it is given.
            const QString source = dir.filePath("source.epub");
            QVERIFY(writeEpubOf(source, files, container));
            QDir().mkpath(dir.filePath("bin"));
            QFile tool(dir.filePath("bin/srcpeel"));
            QVERIFY(tool.open(QIODevice::WriteOnly));
            // The shell strips the -outdir= prefix from the second argument and copies the
            // prepared source into that folder. The first argument is ignored here, so the Zeno
            // file itself need not exist.
            tool.write("#!/bin/sh\ncp \"$SOURCE\" \"${2#-outdir=}/Book.epub\"\n");
            tool.close();
            tool.setPermissions(tool.permissions() | QFile::ExeOwner);
            // Set in this process because the child that opens the book inherits it, and the tool
            // inherits it from there. The system folders stay in the path for sh and cp.
            qputenv("PATH", QFile::encodeName(dir.filePath("bin")) + ":/usr/bin:/bin");
            qputenv("SOURCE", QFile::encodeName(source));
            book = dir.filePath("Tide.zeno");
            folder = dir.filePath("px2-Tide");
        }
        // The list is taken once everything the row needs is built. The report goes into another
        // folder so that it does not change the list.
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QTemporaryDir reportDir;
        const QString reportPath = reportDir.filePath("report");

        QCOMPARE(FileSizeLimit::run(kNoFileSizeLimit, "openBookAndMeasure", {book, reportPath}), 0);
        const QStringList report = QString::fromUtf8(readAll(reportPath)).split('\n');
        const qint64 rise = report.value(2).toLongLong();
        qInfo("%s: the peak memory rose by %lld MiB", QTest::currentDataTag(), rise >> 20);
        QVERIFY2(rise <= memory, qPrintable(QStringLiteral("the peak memory rose by %1 MiB").arg(rise >> 20)));
        // Joined again because a message with a line break was split along with the report.
        const QString told = report.mid(3).join('\n');
        said.replace("%1", book).replace("%2", folder);
        // In rows at the bound no text is expected, so the check turns round: nothing may be said
        // about a file being too large.
        QVERIFY2(said.isEmpty() ? !told.contains("larger than") : told.contains(said), qPrintable(told));
        QCOMPARE(report.value(1).toInt(), pages);
        if (pages < 0) {
            QCOMPARE(report.value(0), QString());
            // What the open that ended left of its discard, the next open removes.
            UnpackedCopies::sweepDiscarded(book);
            QVERIFY(UnpackedCopies::waitForDiscards(120000));
            QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
            return;
        }
        QCOMPARE(report.value(0), folder + "/content.opf");
        // The file is kept as it is.
        QCOMPARE(readAll(folder + '/' + large), container.isEmpty() ? files.value(large) : container);
    }

    // A page's own sheet is read only where it really lies inside the book, whatever links lead
    // to it; one outside is refused, said, and not read.
    void aPagesSheetIsReadOnlyWhereItLiesInsideTheBook_data()
    {
        QTest::addColumn<QString>("href");   // as the page links it, from html/
        QTest::addColumn<QString>("layout"); // the links made first: "name>target" (target "@..." from the book)
        QTest::addColumn<bool>("throughLink"); // the book opened through a link to its folder
        QTest::addColumn<bool>("read");
        QTest::newRow("beside the page") << "own.css" << "" << false << true;
        // The target is relative to the folder of the link, so this one leads to html/css/own.css,
        // still within the book.
        QTest::newRow("through a relative link inside") << "l.css" << "html/l.css>css/own.css" << false << true;
        QTest::newRow("through a link by its full name inside") << "a.css" << "html/a.css>@html/own.css" << false
                                                                << true;
        QTest::newRow("climbing out and back in") << "../html/own.css" << "" << false << true;
        QTest::newRow("in a book opened through a link") << "own.css" << "" << true << true;
        // From Tide/html two steps up is the folder that holds the book, where secret.css lies.
        // The href itself looks harmless, so only following the link shows where it leads.
        QTest::newRow("through a link out of the book") << "out.css" << "html/out.css>../../secret.css" << false
                                                        << false;
        QTest::newRow("through a link by its full name out of the book")
            << "abs.css" << "html/abs.css>@../secret.css" << false << false;
        // Here the folder is the link and the file in it is an ordinary one, so a check of the
        // last name alone would miss it.
        QTest::newRow("in a folder linked out of the book") << "styles/secret.css" << "html/styles>../.." << false
                                                            << false;
        QTest::newRow("named out of the book") << "../../secret.css" << "" << false << false;
        // The target lies in the book but is a folder, which has no sheet to read, so it is
        // refused like those outside.
        QTest::newRow("a link to the book folder") << "up" << "html/up>.." << false << false;
    }

    void aPagesSheetIsReadOnlyWhereItLiesInsideTheBook()
    {
        QFETCH(QString, href);
        QFETCH(QString, layout);
        QFETCH(bool, throughLink);
        QFETCH(bool, read);
        QTemporaryDir dir;
        const QString folder = dir.filePath("Tide");
        QMap<QString, QByteArray> files = writeTwoPageComic(folder);
        // The two sheets differ in one word, so the text that was read tells which file it came
        // from.
        const QByteArray secret = "p { color: secret; }";
        const QByteArray own = "p { color: own; }";
        PackageFixture::writeFile(dir.filePath("secret.css"), secret);
        PackageFixture::writeFile(folder + "/html/own.css", own);
        PackageFixture::writeFile(folder + "/html/css/own.css", own);
        files["html/p1.xhtml"].replace("</head>", "<link rel=\"stylesheet\" type=\"text/css\" href=\"" + href.toUtf8()
                                                      + "\" data-app-orvn-lx-created-style=\"data-app-orvn-lx-created-"
                                                        "style\"/></head>");
        PackageFixture::writeFile(folder + "/html/p1.xhtml", files["html/p1.xhtml"]);
        if (!layout.isEmpty()) {
            const QStringList parts = layout.split('>');
            QString target = parts.at(1);
            // The full name of the temporary folder is known only now, so rows mark it with @. For
            // example @../secret.css becomes the full path of secret.css beside the book.
            if (target.startsWith('@'))
                target = QDir::cleanPath(folder + '/' + target.mid(1));
            QVERIFY(QFile::link(target, folder + '/' + parts.at(0)));
        }
        // With throughLink the book is known by the path of the link while its files really lie
        // under Tide. A comparison of unresolved names on one side only would refuse its own
        // sheet.
        QString opened = folder;
        if (throughLink) {
            opened = dir.filePath("TideLink");
            QVERIFY(QFile::link(folder, opened));
        }
        // Maps each regular file to its bytes; called once before the open and once after. Links
        // are skipped, and the iterator does not go into linked folders, so the link leading
        // upwards cannot send it round in circles.
        const auto before = [&] {
            QMap<QString, QByteArray> all;
            for (QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
                const QString path = it.next();
                // The package the open completes is not the page's to keep.
                if (!QFileInfo(path).isSymLink() && QFileInfo(path).absolutePath() != folder)
                    all.insert(path, readAll(path));
            }
            return all;
        };
        const QMap<QString, QByteArray> untouched = before();

        std::unique_ptr<Vellor::FixedLayoutBook> book(Vellor::BookFactory::instance()->openBook(opened + "/content.opf"));
        QVERIFY(book);
        Vellor::Page *page = book->page(0);
        page->parsePage();
        const QString refusal = QStringLiteral("Refused page style sheet outside the book folder: %1").arg(href);
        if (read) {
            QVERIFY(page->getPageLevelCSS());
            QCOMPARE(*page->getPageLevelCSS(), QString::fromUtf8(own));
            QCOMPARE(page->pageCssHref(), href);
            QVERIFY(!m_capture->containsText(refusal));
        } else {
            // The page may have no sheet at all or some other text; what matters is that nothing
            // from the file outside got in.
            QVERIFY(!page->getPageLevelCSS() || !page->getPageLevelCSS()->contains("secret"));
            QCOMPARE(page->pageCssHref(), QString());
            QVERIFY(m_capture->containsText(refusal));
        }
        // Deleted before the second look, so that anything written while the book goes away is
        // seen as well.
        book.reset();
        const QMap<QString, QByteArray> after = before();
        // Walks the earlier files only, so new files are let pass, while a changed or removed one
        // is named by the failure.
        for (auto it = untouched.cbegin(); it != untouched.cend(); ++it)
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
    }

    // Cancel, while the entries are being written: the unpacking stops at the entry it is
    // writing, says nothing, and takes away what it wrote, in the background.
    void aCancelledOpenStopsUnpackingAndLeavesNothing()
    {
        QTemporaryDir dir;
        const QString epub = dir.filePath("Many.epub");
        QVERIFY(writeEpubWithManyEntries(epub, "OEBPS/content.opf", kBookFiles, 20000));
        const QByteArray before = readAll(epub);
        // Each entry is checked once before it is written: the interruption comes amid them.
        constexpr int kCancelAt = 500;
        std::atomic<int> checks{0};
        // The hook is called on the thread that unpacks, so currentThread() is the worker and the
        // request reaches the import itself. The count is atomic because it is raised there and
        // read here.
        Vellor::Files::setCheckedHook([&checks](const QString &) {
            if (++checks == kCancelAt)
                QThread::currentThread()->requestInterruption();
        });
        // Not empty, so that the empty path expected below proves the import ran and returned it.
        QString opf = QStringLiteral("<not run>");
        QString message;
        QScopedPointer<QThread> worker(QThread::create([&] { opf = QFileUtils::opfPathFor(epub, &message); }));
        worker->start();
        QVERIFY(worker->wait(240000));
        // The hook refers to a local counter, so it is removed once the worker has ended and
        // before the counter goes away.
        Vellor::Files::setCheckedHook(nullptr);

        QCOMPARE(opf, QString());
        QCOMPARE(message, QString());
        // One check past the request is allowed, for the entry in hand; more would mean that the
        // unpacking went on.
        QVERIFY2(checks <= kCancelAt + 1, qPrintable(QStringLiteral("%1 entries checked").arg(int(checks))));
        // What was written is set aside at once, never taken for a copy, and removed in the background.
        QCOMPARE(UnpackedCopies::earlier(epub, QString()), QStringList());
        QVERIFY(UnpackedCopies::waitForDiscards(240000));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"Many.epub"});
        QCOMPARE(readAll(epub), before);
        // A cancel is the user's choice, so it is logged as information and the failure line must
        // be absent.
        QVERIFY(m_capture->contains("QFileUtils", Level::Info, QStringLiteral("Import of %1 cancelled").arg(epub)));
        QVERIFY(!m_capture->containsText("Failed to import EPUB"));
    }

    void fileThatIsNoArchiveIsNamedSo()
    {
        QTemporaryDir dir;
        const QString epub = dir.filePath("Letter.epub");
        QFile f(epub);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Dear reader, this is no archive.");
        f.close();
        QString message;
        QCOMPARE(QFileUtils::opfPathFor(epub, &message), QString());
        // The whole message is compared: for a file like this it speaks of the archive and names
        // no entry, as none could be read.
        QCOMPARE(message, QStringLiteral("Error: %1 could not be unpacked: it is not a readable zip archive (damaged, or "
                                         "of another kind).")
                              .arg(epub));
    }

    // A container that names a package outside the extraction folder: the user's own book
    // beside the EPUB, an absolute path, a device. Nothing there may be opened or changed.
    void hostilePackagePathIsRefused_data()
    {
        QTest::addColumn<QByteArray>("fullPath");
        QTest::addColumn<bool>("listedAsEntry");
        QTest::newRow("climbs out to the book beside") << QByteArray("../book.opf") << true;
        QTest::newRow("climbs out through a folder") << QByteArray("OEBPS/../../book.opf") << true;
        QTest::newRow("absolute path") << QByteArray("@ABS@") << true;
        QTest::newRow("device") << QByteArray("/dev/zero") << true;
        // The name ends in a slash and so stands for a folder, which cannot be a package document
        // even though it stays inside.
        QTest::newRow("folder entry") << QByteArray("OEBPS/") << true;
    }

    void hostilePackagePathIsRefused()
    {
        QFETCH(QByteArray, fullPath);
        QFETCH(bool, listedAsEntry);
        QTemporaryDir dir;
        // The block closes the file, which writes its buffered bytes out before they are read back
        // for comparison.
        const QString mine = dir.filePath("book.opf");
        {
            QFile f(mine);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(kOpf);
        }
        // The full path exists only once the temporary folder does, so the row holds a
        // placeholder.
        fullPath.replace("@ABS@", QFile::encodeName(mine));
        const QString epub = dir.filePath("Hostile.epub");
        QList<QPair<QByteArray, QByteArray>> files{{"OEBPS/html/p1.xhtml", "<p/>"}};
        // With the entry really in the archive, the refusal cannot come from the package simply
        // being absent.
        if (listedAsEntry)
            files.append({fullPath, kOpf});
        QVERIFY(writeEpub(epub, fullPath, files));

        QString message;
        QCOMPARE(QFileUtils::opfPathFor(epub, &message), QString());
        QVERIFY2(message.startsWith("Error:") && message.contains(epub), qPrintable(message));
        QCOMPARE(readAll(mine), kOpf);
        // Sorting by name puts upper case first. Exactly these two may remain: the archive and the
        // user's own book, whose bytes were compared just above.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
                 QStringList({"Hostile.epub", "book.opf"}));
    }

    void epubBesideAFolderThatCannotBeMade()
    {
        QTemporaryDir dir;
        // The book "lies" under a regular file, so no folder can be made beside it.
        QFile blocker(dir.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QString message;
        // No archive exists at this path either, yet the message is about the folder: that is made
        // before the archive is opened.
        QCOMPARE(QFileUtils::importEpub(dir.filePath("file/Book.epub"), &message), QString());
        QVERIFY(m_capture->contains("QFileUtils", Level::Error, "Failed to import EPUB"));
        QCOMPARE(message, QStringLiteral("Error: %1 could not be unpacked: no new folder could be made beside it.")
                              .arg(dir.filePath("file/Book.epub")));
    }

    void zenoGoesThroughTheExtractionTool()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath("source.epub");
        QVERIFY(writeEpub(source, "content.opf", {{"content.opf", kOpf}}));
        // A stand-in for srcpeel that leaves the source package in the folder it is given.
        QDir().mkpath(dir.filePath("bin"));
        QFile tool(dir.filePath("bin/srcpeel"));
        QVERIFY(tool.open(QIODevice::WriteOnly));
        tool.write("#!/bin/sh\n[ \"$1\" = \"$BOOK\" ] || exit 5\ncp \"$SOURCE\" \"${2#-outdir=}/Book.epub\"\n");
        tool.close();
        tool.setPermissions(tool.permissions() | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(dir.filePath("bin")) + ":/usr/bin:/bin");
        qputenv("SOURCE", QFile::encodeName(source));
        const QString book = dir.filePath("Book.zeno");
        qputenv("BOOK", QFile::encodeName(book));

        const QString opf = QFileUtils::opfPathFor(book);
        QCOMPARE(opf, QDir(dir.path()).absoluteFilePath("px2-Book/content.opf"));
        QCOMPARE(readAll(opf), kOpf);
        // The source package is only a step on the way: once unpacked it must not stay among the
        // files of the book.
        QVERIFY(!QFileInfo::exists(dir.filePath("px2-Book/Book.epub")));
        QVERIFY(m_capture->contains("QFileUtils", Level::Info, "Extracting OPF"));

        // A book the tool rejects.
        m_capture->clear();
        QString message;
        QCOMPARE(QFileUtils::opfPathFor(dir.filePath("Other.ZENO"), &message), QString());
        QVERIFY(m_capture->contains("QFileUtils", Level::Error, "Failed to import Zeno"));
        QVERIFY2(message.contains(dir.filePath("Other.ZENO")), qPrintable(message));
        QVERIFY(!QFileInfo::exists(dir.filePath("px2-Other")));

        // A source whose container leads out of the folder.
        const QString hostile = dir.filePath("hostile.epub");
        // The new folder is made beside the book, so one step up from it is the temporary folder
        // itself. That is where the last check looks for an escaped content.opf.
        QVERIFY(writeEpub(hostile, "../content.opf", {{"../content.opf", kOpf}}));
        qputenv("SOURCE", QFile::encodeName(hostile));
        // Emptied so that the text of the earlier refusal cannot satisfy the check below.
        message.clear();
        QCOMPARE(QFileUtils::opfPathFor(book, &message), QString());
        QVERIFY2(message.startsWith("Error:"), qPrintable(message));
        QVERIFY(!QFileInfo::exists(dir.filePath("content.opf")));
    }
};

PX_TEST_MAIN_WITH_STEPS(TestBookFileDispatch)
#include "tst_bookfiledispatch.moc"
