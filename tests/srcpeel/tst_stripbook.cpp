// Source stripping of one book: the package, the media, the stripped copy and the status codes.
#include "srcpeel/SourceStripper.h"
#include "srcpeel/StripContext.h"

#include "tests/support/ZenoFixture.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace ZenoFixture;

namespace {

// Paths reach the library as its own text type; going through UTF-8 keeps non-ASCII names intact.
String text(const QString &s)
{
    return String::fromUtf8(s.toStdString());
}

// Digests taken before and after a run are compared to show that the book's bytes did not change.
QByteArray digest(const QString &path)
{
    return QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha256);
}

// Status starts at -2, which no test expects, so a run that set nothing cannot pass as a success.
// An empty strippedCopy means that there is no copy to report.
struct Run {
    int status = -2;
    QString strippedCopy;
};

// Runs one book with a fresh StripContext, so no context carries over between runs. A null
// outFolder means that no output folder was given. That differs from a pointer to an empty string,
// which outputFolderIsTheBooksFolder() shows to stand for the book's own folder.
Run strip(const QString &book, const QString *outFolder)
{
    StripContext context;
    Run run;
    if (outFolder) {
        // The converted folder must live until stripBook() returns, because its address is passed.
        const String out = text(*outFolder);
        run.status = stripBook(context, text(book), &out);
    } else {
        run.status = stripBook(context, text(book), nullptr);
    }
    run.strippedCopy = QString::fromStdString(context.strippedCopy.toUtf8());
    return run;
}

} // namespace

// Most tests build a book from model records, write it to a folder of their own, run strip() and
// read the results back: the package as a zip, the copy as a record database. In StandardBook
// record 4 is the video and record 6 the source, and several tests rely on these positions. m_dir
// holds the suite's files, and m_temp below it is where stripBook() is made to put temporary ones.
class TestStripBook : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_temp;
    int m_case = 0;

    QString path(const QString &name) const { return m_dir.path() + "/" + name; }

    // A fresh folder per case, so outputs of one case never meet another's.
    QString caseFolder()
    {
        // The counter is raised before use, so the first folder is case1, and each data row that
        // comes here gets a new number.
        const QString folder = path(QString("case%1").arg(++m_case));
        QDir().mkpath(folder);
        return folder;
    }

    // The scratch file lies beside the case folders and outside m_temp, so it does not disturb the
    // check in cleanup().
    QByteArray epub() { return epubPackage(path("scratch.zip")); }

private slots:
    // Runs once before the tests. TMPDIR must point to m_temp before the first stripBook();
    // otherwise cleanup() would look at a folder that the run did not use.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_temp = path("tmp");
        QVERIFY(QDir().mkpath(m_temp));
        qputenv("TMPDIR", QFile::encodeName(m_temp));
    }

    // Qt calls this after each test function and each data row, also after a failed check, so
    // leftovers are pinned to the case that made them.
    void cleanup()
    {
        // The private temporary folder is gone after every book, whatever happened.
        QCOMPARE(filesIn(m_temp), QStringList());
    }

    void epubWithMedia_data()
    {
        QTest::addColumn<bool>("secondPart");
        QTest::addColumn<quint32>("expected121");
        QTest::newRow("single part") << false << 0xFFFFFFFFu;
        // Record 6 is removed, so what was record 7 in the book is record 6 in the copy.
        QTest::newRow("second part after the source") << true << 6u;
    }

    void epubWithMedia()
    {
        QFETCH(bool, secondPart);
        QFETCH(quint32, expected121);
        const QString folder = caseFolder();
        StandardBook model;
        model.package = epub();
        model.secondPart = secondPart;
        const QString book = folder + "/comic.zeno";
        QVERIFY(writeFile(book, model.bytes()));
        const QByteArray before = digest(book);

        const QString out = folder + "/out";
        const Run run = strip(book, &out);
        QCOMPARE(run.status, 0);
        QCOMPARE(digest(book), before);
        // With an output folder the copy takes a name that no file had: the driver removes it.
        QVERIFY2(run.strippedCopy.startsWith(out + "/.comic.zeno.") && run.strippedCopy.endsWith(".part"),
                 qPrintable(run.strippedCopy));
        // No media file is written: only the package and the stripped copy are here.
        QCOMPARE(filesIn(out), QStringList({QFileInfo(run.strippedCopy).fileName(), "comic.epub"}));

        // The package: the EPUB's entries as they were, then the media under "media/".
        QList<ZipEntry> entries;
        QVERIFY(readZip(out + "/comic.epub", entries));
        QStringList names;
        for (const ZipEntry &e : entries) {
            names << e.name;
            QVERIFY2(e.crcOk, qPrintable(e.name));
        }
        // Order matters: the four entries of the EPUB come first with mimetype at their head, and
        // the checks below address entries by position.
        QCOMPARE(names, QStringList({"mimetype", "META-INF/container.xml", "OEBPS/content.opf", "OEBPS/page1.xhtml",
                                     "media/2.mp4", "media/3.mp3"}));
        QCOMPARE(entries[0].method, 0);
        QCOMPARE(entries[0].data, QByteArray("application/epub+zip"));
        // The package's entries are copied as they were stored, not compressed again.
        QList<ZipEntry> stored;
        // The original package goes through the same reader, so both entry lists can be compared
        // field by field. Equal method, compressed size and CRC show that an entry was carried
        // over.
        const QString packageCopy = path("package-copy.zip");
        QVERIFY(writeFile(packageCopy, model.package));
        QVERIFY(readZip(packageCopy, stored));
        QCOMPARE(stored.size(), 4);
        for (int i = 0; i < stored.size(); ++i) {
            QCOMPARE(entries[i].method, stored[i].method);
            QCOMPARE(entries[i].compressedSize, stored[i].compressedSize);
            QCOMPARE(entries[i].crc, stored[i].crc);
            QCOMPARE(entries[i].data, stored[i].data);
        }
        // Method 8 is deflate, so the comparison above covered a compressed entry as well as
        // stored ones.
        QCOMPARE(entries[3].method, 8);
        QCOMPARE(entries[4].data, model.video);
        QCOMPARE(entries[5].data, model.audio);
        const QByteArray zip = readFile(out + "/comic.epub");
        // In a local zip header the method is at offset 8, the length of the extra field at 28 and
        // the name at 30. Eight name bytes and twenty content bytes make the 28 compared, so the
        // content begins at offset 38, where EPUB readers look for the type.
        QCOMPARE(zip.left(4), QByteArray("PK\x03\x04"));
        QCOMPARE(zip.mid(8, 2), QByteArray(2, '\0'));   // stored
        QCOMPARE(zip.mid(28, 2), QByteArray(2, '\0'));  // no extra field
        QCOMPARE(zip.mid(30, 28), QByteArray("mimetypeapplication/epub+zip"));

        // The stripped copy: every record but the source, record 0 adjusted.
        const QList<QByteArray> original = model.records();
        const ParsedDatabase copy = parseDatabase(readFile(run.strippedCopy));
        QVERIFY(copy.ok);
        QCOMPARE(copy.type, QByteArray("BOOK"));
        QCOMPARE(copy.creator, QByteArray("ZENO"));
        QCOMPARE(copy.records.size(), original.size() - 1);
        // Below 6 the indexes agree; from 6 on the copy's record i was record i + 1, since the
        // source at 6 is gone. Copy record 7 is thus original record 8.
        for (int i = 1; i < copy.records.size(); ++i)
            QCOMPARE(copy.records[i], original[i < 6 ? i : i + 1]);
        // Unique ids are numbered again as twice the record index, and the seed is the last id
        // plus one: 2 * 7 + 1 = 15.
        QCOMPARE(copy.uniqueIds, QList<quint32>({0, 2, 4, 6, 8, 10, 12, 14}));
        QCOMPARE(copy.seed, 15u);
        QCOMPARE(copy.nextList, 0u);
        // The first record follows the 78-byte header, eight list entries of 8 bytes and two more
        // bytes: 80 + 64 = 144.
        QCOMPARE(copy.offsets.first(), quint32(80 + 8 * 8));
        const QByteArray r0 = copy.records[0];
        // Offsets 224 and 228 hold the first source index and the source count. The single source
        // is removed, so the index becomes 0xFFFFFFFF for none and the count 0.
        QCOMPARE(u32(r0, 224), 0xFFFFFFFFu);
        QCOMPARE(u32(r0, 228), 0u);
        QCOMPARE(u32(r0, 256), 6u);
        QCOMPARE(u32(r0, 32), 12345u);
        QCOMPARE(u32(r0, 108), 3u);
        // Comparing with a list of one value shows that an EXTH record is present and not doubled.
        QCOMPARE(exthValues(r0, 121), QList<QByteArray>({be32(expected121)}));
        QCOMPARE(exthValues(r0, 204), QList<QByteArray>({be32(201)}));
        QCOMPARE(exthValues(r0, 205), QList<QByteArray>({be32(2)}));
        QCOMPARE(exthValues(r0, 206), QList<QByteArray>({be32(9)}));
        QCOMPARE(exthValues(r0, 100), QList<QByteArray>({"Some Author"}));
        // The full name moved with the grown EXTH block and is still found by its offset.
        QCOMPARE(r0.mid(int(u32(r0, 84)), int(u32(r0, 88))), QByteArray("Test Book"));
        // Padding at the end of record 0 takes up the growth here, so the size stays;
        // recordZeroGrows() covers the case without padding.
        QCOMPARE(r0.size(), original[0].size());
    }

    // Record indexes shift down only when they lie after the removed source record.
    void indexesBeforeTheSourceStay()
    {
        const QString folder = caseFolder();
        RecordZero r0 = RecordZero::sourceBook();
        // The resource index 3, the index 4 at offset 256 and the index 5 in EXTH record 121 lie
        // below the removed record 6, so the copy must hold them unchanged.
        r0.firstResource = 3;
        r0.firstSource = 6;
        r0.sourceCount = 2;
        r0.word256 = 4;
        // This flag bit announces a second part, so EXTH record 121 has to be present;
        // statusCodes_data() expects 16 without it.
        r0.flags |= 0x800;
        r0.exth << ExthRecord{121, be32(5)};
        // Kind 0 gives the package a .zip name, while kind 48 in mediaExtensions() gives .epub.
        const QByteArray srcs = sourceRecord(0, "plain zip bytes");
        const QList<QByteArray> records = {r0.build(), "t1", "t2", "img", "img2", "second part", srcs,
                                           sourceRecord(0, "second source")};
        const QString book = folder + "/b.zeno";
        QVERIFY(writeFile(book, buildDatabase(records)));
        const QString out = folder + "/out";
        const Run run = strip(book, &out);
        QCOMPARE(run.status, 0);
        // No media before the boundary: the package is written as it is.
        QCOMPARE(readFile(out + "/b.zip"), QByteArray("plain zip bytes"));
        const ParsedDatabase copy = parseDatabase(readFile(run.strippedCopy));
        QVERIFY(copy.ok);
        QCOMPARE(copy.records.size(), 7);
        // The second "SRCS" record is copied like any other.
        QCOMPARE(copy.records[6], records[7]);
        // The first source index stays 6, because the second source moved from 7 into the freed
        // place. The count falls from 2 to 1.
        QCOMPARE(u32(copy.records[0], 224), 6u);
        QCOMPARE(u32(copy.records[0], 228), 1u);
        QCOMPARE(u32(copy.records[0], 256), 4u);
        QCOMPARE(exthValues(copy.records[0], 121), QList<QByteArray>({be32(5)}));
    }

    void zipSourceWithoutMedia()
    {
        const QString folder = caseFolder();
        StandardBook model;
        model.kind = 0;
        model.media = false;
        model.package = makeZip(path("scratch.zip"), {{"a.txt", "hello"}, {"b/c.txt", "world"}});
        const QString book = folder + "/my.book.zeno";
        QVERIFY(writeFile(book, model.bytes()));
        const Run run = strip(book, nullptr);
        QCOMPARE(run.status, 0);
        // Without an output folder: the book folder and the unique id.
        QCOMPARE(run.strippedCopy, folder + "/12345/my.book.zeno");
        // The last extension alone is replaced: my.book.zeno becomes my.book.zip. Without media
        // the package must arrive byte for byte.
        QCOMPARE(readFile(folder + "/12345/my.book.zip"), model.package);
        QCOMPARE(filesIn(folder + "/12345"), QStringList({"my.book.zeno", "my.book.zip"}));
    }

    // Record 0 without room for the new EXTH record grows, and the block is written again.
    void recordZeroGrows()
    {
        const QString folder = caseFolder();
        StandardBook model;
        model.package = epub();
        model.media = false;
        // With no padding there is no slack at the end, so a longer EXTH block has to lengthen the
        // record.
        model.zero.tailPadding = 0;
        const QString book = folder + "/tight.zeno";
        QVERIFY(writeFile(book, model.bytes()));
        const QString out = folder + "/out";
        const Run run = strip(book, &out);
        QCOMPARE(run.status, 0);
        const ParsedDatabase copy = parseDatabase(readFile(run.strippedCopy));
        QVERIFY(copy.ok);
        QCOMPARE(copy.records.size(), 8);
        const QByteArray r0 = copy.records[0];
        QVERIFY(r0.size() > model.records()[0].size());
        QCOMPARE(exthValues(r0, 121), QList<QByteArray>({be32(0xFFFFFFFF)}));
        QCOMPARE(exthValues(r0, 204), QList<QByteArray>({be32(201)}));
        QCOMPARE(r0.mid(int(u32(r0, 84)), int(u32(r0, 88))), QByteArray("Test Book"));
        // A longer record 0 moves the data behind it; an intact record 1 shows that the record
        // offsets were raised along with it.
        QCOMPARE(copy.records[1], model.records()[1]);
    }

    void statusCodes_data()
    {
        QTest::addColumn<QByteArray>("book");
        QTest::addColumn<int>("status");
        // False where no copy is expected even with status 0, such as a book with nothing to
        // strip. A copy is expected when writes is true and the status is 0.
        QTest::addColumn<bool>("writes");

        // Applies one change to a fresh standard book and returns its bytes. The package text is
        // no zip, which the last row of the table relies on.
        auto book = [](auto change) {
            StandardBook model;
            model.package = "not read";
            change(model);
            return model.bytes();
        };
        // One byte short of the 78-byte database header.
        QTest::newRow("77 bytes") << QByteArray(77, 'x') << 1 << false;
        QTest::newRow("other creator") << buildDatabase({"r0"}, "BOOK", "ABCD") << 2 << false;
        // This local name hides the text() helper for the rest of the function.
        RecordZero text = RecordZero::sourceBook();
        QTest::newRow("REAd TEXt") << buildDatabase({text.build()}, "TEXt", "REAd") << 0 << false;
        // A record 0 of 13 or 39 bytes counts as nothing to strip and ends with 0, while one of
        // 100 bytes ends with 36.
        QTest::newRow("record 0 of 13 bytes") << buildDatabase({QByteArray(13, 'z')}) << 0 << false;
        QTest::newRow("record 0 of 39 bytes") << buildDatabase({QByteArray(39, 'z')}) << 0 << false;
        QTest::newRow("record 0 of 100 bytes") << buildDatabase({QByteArray(100, 'z')}) << 36 << false;
        QTest::newRow("no records") << buildDatabase({}) << 3 << false;
        QTest::newRow("tool 1") << book([](StandardBook &s) { s.zero = RecordZero::sourceBook(1); }) << 36 << false;
        QTest::newRow("version 1.0") << book([](StandardBook &s) { s.zero = RecordZero::sourceBook(201, 1, 0); })
                                     << 36 << false;
        QTest::newRow("no EXTH") << book([](StandardBook &s) { s.zero.withExth = false; }) << 36 << false;
        // The flag demands EXTH record 121 with a four-byte index in it. If the record is missing,
        // or holds the two bytes "12" as in the next row, the status is 16.
        QTest::newRow("second part without 121") << book([](StandardBook &s) { s.zero.flags |= 0x800; }) << 16 << false;
        QTest::newRow("second part with short 121")
            << book([](StandardBook &s) {
                   s.zero.flags |= 0x800;
                   s.zero.exth << ExthRecord{121, "12"};
               })
            << 16 << false;

        // The source range needs both a first index and a count above 0; this book lacks the
        // count, the next one the first index.
        RecordZero noCount = RecordZero::sourceBook();
        noCount.firstSource = 6;
        noCount.sourceCount = 0;
        QTest::newRow("source count 0") << buildDatabase({noCount.build()}) << 36 << false;
        RecordZero noFirst = RecordZero::sourceBook();
        noFirst.sourceCount = 1;
        QTest::newRow("first source none") << buildDatabase({noFirst.build()}) << 36 << false;
        // Two records have the indexes 0 and 1, but a first source of 1 with a count of 2 also
        // covers index 2.
        RecordZero pastEnd = RecordZero::sourceBook();
        pastEnd.firstSource = 1;
        pastEnd.sourceCount = 2;
        QTest::newRow("range past the end") << buildDatabase({pastEnd.build(), sourceRecord(48, "x")}) << 36 << false;
        // The range fits the book here, but neither record in it carries the tag; "SRC" is even
        // shorter than the four letters.
        RecordZero noSrcs = RecordZero::sourceBook();
        noSrcs.firstSource = 1;
        noSrcs.sourceCount = 2;
        QTest::newRow("no SRCS in range") << buildDatabase({noSrcs.build(), "SRC", "abcd"}) << 36 << false;

        // Header lengths larger than their record are refused, never read past.
        auto withRecord = [](bool media, int index, auto change) {
            StandardBook model;
            model.package = "pkg";
            model.media = media;
            QList<QByteArray> records = model.records();
            change(records[index]);
            return buildDatabase(records);
        };
        // The header length stands at offset 4; one more than the record size is the smallest
        // value that reaches past the end.
        auto longHeader = [](QByteArray &r) { putU32(r, 4, quint32(r.size() + 1)); };
        QTest::newRow("source header too long") << withRecord(false, 6, longHeader) << 34 << true;
        // The same header gives 35 when media has to go into the package and 34 when there is
        // none.
        QTest::newRow("source header too long, with media") << withRecord(true, 6, longHeader) << 35 << true;
        // A header as long as the record is still accepted and leaves an empty package, so the
        // limit is inclusive.
        QTest::newRow("source header at the end") << withRecord(false, 6, [](QByteArray &r) {
            putU32(r, 4, quint32(r.size()));
        }) << 0 << true;
        QTest::newRow("media header too long") << withRecord(true, 4, [](QByteArray &r) {
            putU32(r, 4, 0x7FFFFFFF);
        }) << 34 << true;
        // A package that is not a zip cannot take the media.
        QTest::newRow("package not a zip") << book([](StandardBook &) {}) << 35 << true;
    }

    void statusCodes()
    {
        QFETCH(QByteArray, book);
        QFETCH(int, status);
        QFETCH(bool, writes);
        const QString folder = caseFolder();
        const QString bookPath = folder + "/x.zeno";
        QVERIFY(writeFile(bookPath, book));
        const QString out = folder + "/out";
        const Run run = strip(bookPath, &out);
        QCOMPARE(run.status, status);
        QCOMPARE(readFile(bookPath), book);
        // The reported path and the status must agree: the path is empty after a failure and also
        // when there was nothing to strip.
        QCOMPARE(!run.strippedCopy.isEmpty(), writes && status == 0);
        // A failed book leaves nothing behind it: no package, no part of the copy, no media file.
        if (status != 0)
            QCOMPARE(filesIn(out), QStringList());
    }

    void sizeLimit()
    {
        const QString folder = caseFolder();
        // Sparse books: the size is what counts, the content past the records is never read.
        RecordZero r0 = RecordZero::sourceBook();
        const QByteArray head = buildDatabase({r0.build(), "tail"});
        const QString atLimit = folder + "/limit.zeno";
        const QString over = folder + "/over.zeno";
        QVERIFY(writeFile(atLimit, head));
        QVERIFY(writeFile(over, head));
        // truncate() lengthens the files without writing data. 681574400 is 650 * 1024 * 1024, the
        // largest size accepted; the other book is one byte larger.
        QVERIFY(::truncate(QFile::encodeName(atLimit).constData(), 681574400) == 0);
        QVERIFY(::truncate(QFile::encodeName(over).constData(), 681574401) == 0);
        const QString out = folder + "/out";
        // The book has no source, so passing the size check leads to 36, while the larger file is
        // turned away with 37.
        QCOMPARE(strip(atLimit, &out).status, 36);
        QCOMPARE(strip(over, &out).status, 37);
        QCOMPARE(QFileInfo(over).size(), 681574401);
    }

    // An output folder that is the book's own folder would put the copy over the book.
    void outputFolderIsTheBooksFolder_data()
    {
        // Relative names are taken from the book's folder. The test fills in <name> and <folder>,
        // since the case folder does not exist yet when the rows are built.
        QTest::addColumn<QString>("outFolder");
        QTest::newRow("empty") << "";
        QTest::newRow("dot") << ".";
        QTest::newRow("dot slash") << "./";
        QTest::newRow("same by another path") << "../<name>/";
        QTest::newRow("absolute") << "<folder>";
        QTest::newRow("through a link") << "link";
    }

    void outputFolderIsTheBooksFolder()
    {
        QFETCH(QString, outFolder);
        const QString folder = caseFolder();
        // The link lies in the folder it points to, so the path differs while the folder is the
        // same; comparing path strings would not be enough.
        QVERIFY(QFile::link(folder, folder + "/link"));
        StandardBook model;
        model.package = epub();
        const QString book = folder + "/x.zeno";
        QVERIFY(writeFile(book, model.bytes()));
        const QByteArray before = digest(book);
        const QString out =
            QString(outFolder).replace("<name>", QFileInfo(folder).fileName()).replace("<folder>", folder);
        const Run run = strip(book, &out);
        QCOMPARE(run.status, 34);
        QCOMPARE(digest(book), before);
        QVERIFY(run.strippedCopy.isEmpty());
        // The refusal must leave neither a package nor a partial copy next to the link and the
        // book.
        QCOMPARE(filesIn(folder), QStringList({"link", "x.zeno"}));
    }

    // An output folder that names the book file: nothing can be made there, the book stays.
    void outputFolderIsTheBook()
    {
        const QString folder = caseFolder();
        StandardBook model;
        model.package = epub();
        const QString book = folder + "/x.zeno";
        QVERIFY(writeFile(book, model.bytes()));
        // The relative name resolves to the book file itself, so no folder can be made there. This
        // ends with 1, not with the 34 used for the book's own folder.
        const QString out = "x.zeno";
        QCOMPARE(strip(book, &out).status, 1);
        QCOMPARE(readFile(book), model.bytes());
        QCOMPARE(filesIn(folder), QStringList({"x.zeno"}));
    }

    // A file of the output folder under the copy's name, here a link to the book itself: the
    // copy is written under a name of its own, so neither the link nor the book is touched.
    void strippedCopyNeverWritesOverTheBook()
    {
        const QString folder = caseFolder();
        StandardBook model;
        model.package = epub();
        const QString book = folder + "/x.zeno";
        QVERIFY(writeFile(book, model.bytes()));
        QDir().mkpath(folder + "/out");
        // Opening this name for writing would follow the link and overwrite the book.
        QVERIFY(QFile::link(book, folder + "/out/x.zeno"));
        const QString out = folder + "/out";
        const Run run = strip(book, &out);
        QCOMPARE(run.status, 0);
        QCOMPARE(readFile(book), model.bytes());
        // The link must still point to the book and not have been replaced by a regular file.
        QCOMPARE(QFileInfo(folder + "/out/x.zeno").symLinkTarget(), book);
        QVERIFY(run.strippedCopy != folder + "/out/x.zeno");
    }

    // Without an output folder the copy is kept under the book's name: never over a book of
    // the run that lies there.
    void keptCopyNeverWritesOverABookOfTheRun()
    {
        const QString folder = caseFolder();
        StandardBook model;
        model.package = epub();
        const QString book = folder + "/x.zeno";
        QVERIFY(writeFile(book, model.bytes()));
        QDir().mkpath(folder + "/12345");
        // The folder is named after the book's unique id, so the link occupies the very name that
        // the finished copy would take.
        QVERIFY(QFile::link(book, folder + "/12345/x.zeno"));
        const Run run = strip(book, nullptr);
        QCOMPARE(run.status, 34);
        QCOMPARE(readFile(book), model.bytes());
        // The package must be gone as well, so that the failed run leaves the folder as it was.
        QCOMPARE(filesIn(folder + "/12345"), QStringList({"x.zeno"}));
    }

    // A book named like its package: the copy takes another name and the package stays.
    void bookNamedLikeItsPackage()
    {
        const QString folder = caseFolder();
        StandardBook model;
        model.package = epub();
        // An EPUB source gives a package called story.epub, the same name as the book. Both
        // results land in one folder, and a copy under its plain name would replace the package.
        const QString book = folder + "/story.epub";
        QVERIFY(writeFile(book, model.bytes()));
        const QString out = folder + "/out";
        const Run run = strip(book, &out);
        QCOMPARE(run.status, 0);
        QVERIFY2(run.strippedCopy.startsWith(out + "/.story.epub.") && run.strippedCopy.endsWith(".part"),
                 qPrintable(run.strippedCopy));
        QList<ZipEntry> entries;
        QVERIFY(readZip(out + "/story.epub", entries));
        // Four entries of the EPUB and two media files.
        QCOMPARE(entries.size(), 6);
        QCOMPARE(readFile(book), model.bytes());
    }

    // Media going from the book into the package in pieces: none, one byte, and lengths about
    // the size of a piece, each whole and after its header, with the copy keeping the record.
    void mediaOfEveryLengthArriveWhole_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("headerLength");
        const int piece = 1 << 20;
        // The header fills the whole record, so the media entry must exist with zero bytes.
        QTest::newRow("nothing after a header as long as the record") << 0 << 16;
        QTest::newRow("one byte") << 1 << 12;
        QTest::newRow("a byte short of a piece") << piece - 1 << 12;
        QTest::newRow("a piece") << piece << 12;
        // Arithmetic binds tighter than <<, so this row streams the two values 1048577 and 20;
        // nothing is shifted.
        QTest::newRow("a piece and a byte") << piece + 1 << 20;
        QTest::newRow("two pieces") << 2 * piece << 12;
        QTest::newRow("two and a half pieces and a byte") << 5 * piece / 2 + 1 << 12;
    }
    void mediaOfEveryLengthArriveWhole()
    {
        QFETCH(int, length);
        QFETCH(int, headerLength);
        const QString folder = caseFolder();
        StandardBook model;
        model.package = epub();
        QByteArray video(length, '\0');
        // An xorshift generator gives the same varied bytes on each run, so lost, repeated or
        // swapped pieces show up as a difference. The start value must not be 0, which the shifts
        // and XORs would keep at 0; adding the length gives each row its own bytes.
        quint32 noise = 88172645u + quint32(length);
        for (int i = 0; i < video.size(); ++i) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            video[i] = char(noise >> 24);
        }
        QList<QByteArray> records = model.records();
        // The standard video is swapped for one with the wanted data and header length, while the
        // other records stay.
        records[4] = taggedRecord("VIDE", 41, video, quint32(headerLength));
        const QString book = folder + "/sized.zeno";
        QVERIFY(writeFile(book, buildDatabase(records)));
        const QString out = folder + "/out";
        const Run run = strip(book, &out);
        QCOMPARE(run.status, 0);
        QList<ZipEntry> entries;
        QVERIFY(readZip(out + "/sized.epub", entries));
        QCOMPARE(entries.size(), 6);
        QCOMPARE(entries[4].name, QString("media/2.mp4"));
        // Media is stored, not compressed, and its CRC has to match the data that arrived in
        // pieces.
        QCOMPARE(entries[4].method, 0);
        QVERIFY(entries[4].crcOk);
        QCOMPARE(entries[4].data.size(), video.size());
        QVERIFY(entries[4].data == video);
        QCOMPARE(entries[5].name, QString("media/3.mp3"));
        QCOMPARE(entries[5].data, model.audio);
        const ParsedDatabase copy = parseDatabase(readFile(run.strippedCopy));
        QVERIFY(copy.ok);
        // The copy keeps the full media record, header included, though its data is also in the
        // package.
        QVERIFY(copy.records[4] == records[4]);
        QCOMPARE(filesIn(out), QStringList({QFileInfo(run.strippedCopy).fileName(), "sized.epub"}));
    }

    // Files of the user's in the output folder named like the media files stay as they are.
    void userFilesInTheOutputFolderStay()
    {
        const QString folder = caseFolder();
        StandardBook model;
        model.package = epub();
        const QString book = folder + "/x.zeno";
        QVERIFY(writeFile(book, model.bytes()));
        const QString out = folder + "/out";
        QDir().mkpath(out);
        // These are the names of the media entries without their media/ folder. A run that
        // unpacked media here would overwrite the files, or delete them when tidying up.
        QVERIFY(writeFile(out + "/2.mp4", "my own video"));
        QVERIFY(writeFile(out + "/3.mp3", "my own song"));
        QCOMPARE(strip(book, &out).status, 0);
        QCOMPARE(readFile(out + "/2.mp4"), QByteArray("my own video"));
        QCOMPARE(readFile(out + "/3.mp3"), QByteArray("my own song"));
    }

    // Unknown media type ids take the table's first extension.
    void mediaExtensions()
    {
        const QString folder = caseFolder();
        RecordZero r0 = RecordZero::sourceBook();
        // Media is looked for from record 1 up to the source at 7. Entry numbers count from the
        // first resource: record 2 gives 2 - 1 + 1 = 2.
        r0.firstResource = 1;
        r0.firstSource = 7;
        r0.sourceCount = 1;
        // Types 46 and 105 have extensions of their own, .ts and .m4r; 999 and 7 are unknown and
        // fall back to .mp4 and .mp3.
        const QList<QByteArray> records = {r0.build(),
                                           videoRecord(46, "ts video"),
                                           videoRecord(999, "unknown video"),
                                           audioRecord(105, "ringtone"),
                                           audioRecord(7, "unknown audio"),
                                           QByteArray("VIDE\0\0\0\x0c\0\0\0\x29", 12), // 12 bytes: not media
                                           "plain resource",
                                           sourceRecord(48, epub())};
        const QString book = folder + "/m.zeno";
        QVERIFY(writeFile(book, buildDatabase(records)));
        const QString out = folder + "/out";
        const Run run = strip(book, &out);
        QCOMPARE(run.status, 0);
        QList<ZipEntry> entries;
        QVERIFY(readZip(out + "/m.epub", entries));
        QStringList names;
        for (const ZipEntry &e : entries)
            names << e.name;
        // The first four entries belong to the EPUB. The rest is compared as a whole, so the
        // 12-byte record and the plain resource must not appear.
        QCOMPARE(names.mid(4), QStringList({"media/1.ts", "media/2.mp4", "media/3.m4r", "media/4.mp3"}));
        QCOMPARE(entries[5].data, QByteArray("unknown video"));
        const ParsedDatabase copy = parseDatabase(readFile(run.strippedCopy));
        // Records left out of the package are still kept in the copy; the source at index 7 is the
        // one that is missing.
        QCOMPARE(copy.records.mid(1), records.mid(1, 6));
    }
};

QTEST_GUILESS_MAIN(TestStripBook)
#include "tst_stripbook.moc"
