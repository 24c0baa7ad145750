/*
 * Checks how archives are listed and unpacked, from single zip entries through UnzipWrapper to
 * whole books through EPub and EPubImporter. A test typically writes an archive into a temporary
 * folder, may patch its bytes, opens it, extracts, and compares the files on disk and the recorded
 * console messages with what it expects. The open calls return false on success and extractFile
 * returns 0, so the checks read the other way round from usual. Spies are attached before the step
 * whose messages are compared.
 */
#include "tests/support/CaptureAppender.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestFiles.h"

#include "import/core/EPub.h"
#include "import/core/EPubImporter.h"
#include "import/core/UnzipWrapper.h"
#include "helpers/TestProbes.h"
#include "helpers/ZipFixture.h"

#include "platform/FileWrite.h"
#include "platform/Logger.h"

#include <QDirIterator>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace Vellor::Log;

// Lets a list of entries be a test data column, which packageDocument needs. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(QList<ZipFixtureEntry>)

namespace {

// Gives the relative paths of the files below dir, sorted because the iterator promises no order.
// Hidden files count, so a leftover temporary file with a leading dot shows up; folders are not
// listed, so an empty one goes unnoticed here.
QStringList filesUnder(const QString &dir)
{
    QStringList out;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(dir).relativeFilePath(it.next());
    out.sort();
    return out;
}


// Zip stores numbers with the lowest byte first. The uchar casts matter where char is signed: a
// byte 0xff would otherwise widen to 0xffffffff and set the upper bits of the result.
quint32 le32(const QByteArray &bytes, int at)
{
    return quint32(uchar(bytes[at])) | quint32(uchar(bytes[at + 1])) << 8 | quint32(uchar(bytes[at + 2])) << 16
           | quint32(uchar(bytes[at + 3])) << 24;
}

int le16(const QByteArray &bytes, int at)
{
    return int(uchar(bytes[at])) | int(uchar(bytes[at + 1])) << 8;
}

void put32(QByteArray &bytes, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(value >> (8 * i));
}

QByteArray le64(quint64 value)
{
    QByteArray bytes(8, '\0');
    for (int i = 0; i < 8; ++i)
        bytes[i] = char(value >> (8 * i));
    return bytes;
}

// Rewrites every central directory entry of the zip archive bytes as a zip64 writer may: its
// local header offset (and, with sizes, both its sizes) say 0xFFFFFFFF and a zip64 extended
// information field holds them, in the format's order (uncompressed, compressed, offset).
QByteArray withZip64Directory(const QByteArray &bytes, bool sizes)
{
    // The end record is searched from the back, since it closes the archive and entry data may
    // hold the same four bytes. Without it the result is empty, which the caller checks for.
    const int end = bytes.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0)
        return QByteArray();
    const int start = int(le32(bytes, end + 16));
    const int count = le16(bytes, end + 10);
    QByteArray directory;
    int at = start;
    for (int i = 0; i < count; ++i) {
        // 0x02014b50 is the signature PK 01 02 read as a little-endian number. A mismatch means
        // that the walk has lost its place, so nothing is returned rather than a half-converted
        // directory.
        if (le32(bytes, at) != 0x02014b50)
            return QByteArray();
        const int nameLength = le16(bytes, at + 28);
        const int extraLength = le16(bytes, at + 30);
        const int commentLength = le16(bytes, at + 32);
        QByteArray header = bytes.mid(at, 46);
        QByteArray field;
        if (sizes) {
            // The sizes are read from the old entry, not from header, whose fields are overwritten
            // next. Offset 24 holds the uncompressed size and 20 the compressed one.
            field += le64(le32(bytes, at + 24)) + le64(le32(bytes, at + 20));
            put32(header, 20, 0xFFFFFFFF);
            put32(header, 24, 0xFFFFFFFF);
        }
        field += le64(le32(bytes, at + 42));
        put32(header, 42, 0xFFFFFFFF);
        // Tag 0x0001, then the payload's length in two bytes: 8 for the offset alone, 24 with both
        // sizes. Both fit one byte, so the high byte is a plain zero. With these four bytes in
        // front, the entry's extra length grows by 12 or 28.
        const QByteArray extra = QByteArray("\x01\x00", 2) + char(field.size()) + '\0' + field;
        header[30] = char((extraLength + extra.size()) & 0xff);
        header[31] = char((extraLength + extra.size()) >> 8);
        directory += header + bytes.mid(at + 46, nameLength) + extra + bytes.mid(at + 46 + nameLength, extraLength)
                     + bytes.mid(at + 46 + nameLength + extraLength, commentLength);
        // Steps by the old lengths, since at walks the unchanged input.
        at += 46 + nameLength + extraLength + commentLength;
    }
    QByteArray endRecord = bytes.mid(end);
    // The directory's size is all that changes in the end record. The local headers in front are
    // copied untouched, so the directory's start and the saved offsets still hold.
    put32(endRecord, 12, quint32(directory.size()));
    return bytes.left(start) + directory + endRecord;
}

} // namespace

// Runs the archive cases as Qt Test slots; a slot ending in _data supplies the rows for the slot
// of the same name. Many cases share m_tmp, which lives as long as the object, so their archives
// and target folders need names of their own. Others make a separate root, for instance to look at
// everything below it.
class TestArchive : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tmp;

    QString zipPath(const QString &name) { return m_tmp.filePath(name); }

public:
    // The step under the file-size limit: true when the page's extraction failed and said so.
    Q_INVOKABLE bool extractPageAndFail(const QStringList &arguments)
    {
        // The arguments are the archive and the target folder, in that order. An archive that
        // cannot be opened gives false, so a broken setup is not taken for the failure wanted.
        UnzipWrapper zip(arguments.value(0));
        if (zip.open())
            return false;
        QSignalSpy spy(&zip, &UnzipWrapper::emitConsoleMessage);
        const bool failed = zip.extractFile("html/page.xhtml", arguments.value(1)) == 1;
        zip.close();
        return failed && messages(spy).contains("Unable to write File: html/page.xhtml");
    }

private slots:
    // sub/ stands before a/ in the archive and in the expected list, so folders move to the front
    // but are not sorted by name. The list is empty before open and outlives close.
    void listingPutsDirectoriesFirstAndIsKept()
    {
        const QString path = zipPath("order.zip");
        QVERIFY(writeZipFixture(path, {{"b.txt", "b"}, {"sub/c.txt", "c"}, {"sub/", ""}, {"a/", ""}, {"z", "z"}}));
        UnzipWrapper zip(path);
        QVERIFY(zip.fileList().isEmpty()); // not open yet
        QCOMPARE(zip.open(), false);
        const QStringList expected{"sub/", "a/", "b.txt", "sub/c.txt", "z"};
        QCOMPARE(zip.fileList(), expected);
        QCOMPARE(zip.close(), 0);
        QCOMPARE(zip.fileList(), expected);
    }

    void openFailsOnNonArchives()
    {
        QFile f(zipPath("not.zip"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("plain text, no zip here");
        f.close();
        QCOMPARE(UnzipWrapper(f.fileName()).open(), true);
        QCOMPARE(UnzipWrapper(zipPath("missing.zip")).open(), true);
    }

    void extractAllCreatesFoldersAndFiles()
    {
        const QString path = zipPath("all.zip");
        QByteArray big(100000, '\0');
        // The pattern repeats after 251 bytes, which is no power of two, so a lost or repeated
        // buffer of such a size would shift it and show in the comparison. The second byte, for
        // example, is 7919 % 251 = 138.
        for (int i = 0; i < big.size(); ++i)
            big[i] = char((i * 7919) % 251);
        // The file under deep/er comes before the entry for deep/, and deep/er/ has no entry at
        // all, so missing parents have to be made on the way. empty/dir/ shows that a folder entry
        // alone creates its folder.
        QVERIFY(writeZipFixture(path, {{"deep/er/file.bin", big},
                                       {"top.txt", "top", false, false},
                                       {"empty/dir/", ""},
                                       {"deep/", ""}}));
        UnzipWrapper zip(path);
        QVERIFY(!zip.open());
        QSignalSpy spy(&zip, &UnzipWrapper::emitConsoleMessage);
        const QString dest = m_tmp.filePath("all/out");
        QCOMPARE(zip.extractAll(dest).absolutePath(), QDir(dest).absolutePath());
        QVERIFY2(spy.isEmpty(), qPrintable(messages(spy).join('\n')));
        QCOMPARE(readAll(dest + "/deep/er/file.bin"), big);
        QCOMPARE(readAll(dest + "/top.txt"), QByteArray("top"));
        QVERIFY(QFileInfo(dest + "/empty/dir").isDir());
        zip.close();
    }

    void namesThatClimbOutAreNotWritten_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("parent") << QByteArray("../evil.txt");
        QTest::newRow("nested parent") << QByteArray("ok/../../evil.txt");
        QTest::newRow("deep parent") << QByteArray("a/b/../../../../evil.txt");
        QTest::newRow("absolute") << QByteArray("@ABS@/evil.txt");
        QTest::newRow("directory entry") << QByteArray("../evildir/");
    }

    // The target lies two levels below outside, in a root made for this row, so a name that did
    // climb out would land where the search can see it: a/b/../../../../evil.txt would end at
    // outside/evil.txt.
    void namesThatClimbOutAreNotWritten()
    {
        QFETCH(QByteArray, name);
        QTemporaryDir root;
        const QString outside = root.filePath("outside");
        QDir().mkpath(outside);
        name.replace("@ABS@", QFile::encodeName(outside));
        const QString dest = root.filePath("outside/x/dest");
        const QString path = root.filePath("evil.zip");
        QVERIFY(writeZipFixture(path, {{"good.txt", "good"}, {name, name.endsWith('/') ? "" : "evil"}}));

        UnzipWrapper zip(path);
        QVERIFY(!zip.open());
        QSignalSpy spy(&zip, &UnzipWrapper::emitConsoleMessage);
        zip.extractAll(dest);
        QCOMPARE(readAll(dest + "/good.txt"), QByteArray("good"));
        // Nothing but the good entry anywhere under the shared root.
        QCOMPARE(filesUnder(root.path()), QStringList({"evil.zip", "outside/x/dest/good.txt"}));
        QVERIFY(!QFileInfo::exists(outside + "/evildir"));
        QVERIFY2(!spy.isEmpty(), "the refused entry is reported");
        // The single-entry call has to refuse the same file name; a refusal in extractAll alone is
        // not enough.
        if (!name.endsWith('/'))
            QCOMPARE(zip.extractFile(QString::fromUtf8(name), dest), 1);
        zip.close();
    }

    // Six folders of 60 letters and a slash make 366 bytes, and page.xhtml brings the name to 376.
    // That is more than a 256-byte buffer holds, while each part stays below the usual limit of
    // 255 bytes, so the file itself can be created.
    void longNamesAreReadWhole()
    {
        QByteArray name;
        for (int i = 0; i < 6; ++i)
            name += QByteArray(60, char('a' + i)) + '/';
        name += "page.xhtml"; // 376 bytes
        const QString path = zipPath("long.zip");
        QVERIFY(writeZipFixture(path, {{name, "deep"}}));
        UnzipWrapper zip(path);
        QVERIFY(!zip.open());
        QCOMPARE(zip.fileList(), QStringList{QString::fromLatin1(name)});
        const QString dest = m_tmp.filePath("long");
        zip.extractAll(dest);
        QCOMPARE(readAll(dest + '/' + QString::fromLatin1(name)), QByteArray("deep"));
        zip.close();
    }

    void nonAsciiNamesAreFoundAgain_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<bool>("utf8Flag");
        QTest::addColumn<QString>("listed");
        const QString name = QString::fromUtf8("Bände/Über – 漫画.xhtml");
        QTest::newRow("utf-8 with flag") << name.toUtf8() << true << name;
        QTest::newRow("utf-8 without flag") << name.toUtf8() << false << name;
        // The byte e9 followed by a dot is not valid UTF-8, so this name is expected to be read as
        // Latin-1, where e9 is é. The row above has no flag either, but its bytes are valid UTF-8
        // and are read as such.
        QTest::newRow("latin-1 bytes") << QByteArray("caf\xe9.txt") << false << QString::fromUtf8("café.txt");
    }

    void nonAsciiNamesAreFoundAgain()
    {
        QFETCH(QByteArray, raw);
        QFETCH(bool, utf8Flag);
        QFETCH(QString, listed);
        // The row's tag goes into the archive and folder names, so rows sharing m_tmp do not meet
        // one another's files.
        const QString path = zipPath(QString("names-%1.zip").arg(QTest::currentDataTag()));
        QVERIFY(writeZipFixture(path, {{raw, "content", utf8Flag}}));
        UnzipWrapper zip(path);
        QVERIFY(!zip.open());
        QCOMPARE(zip.fileList(), QStringList{listed});
        QSignalSpy spy(&zip, &UnzipWrapper::emitConsoleMessage);
        const QString dest = m_tmp.filePath(QString("names-%1").arg(QTest::currentDataTag()));
        zip.extractAll(dest);
        QVERIFY2(spy.isEmpty(), qPrintable(messages(spy).join('\n')));
        QCOMPARE(readAll(dest + '/' + listed), QByteArray("content"));
        zip.close();
    }

    // The old file is 5000 bytes long and the new content 5, so writing over it without dropping
    // the rest would leave 4995 bytes of x behind.
    void existingFileIsReplaced()
    {
        const QString path = zipPath("short.zip");
        QVERIFY(writeZipFixture(path, {{"page.txt", "short"}}));
        const QString dest = m_tmp.filePath("replace");
        QDir().mkpath(dest);
        QFile old(dest + "/page.txt");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(5000, 'x'));
        old.close();
        UnzipWrapper zip(path);
        QVERIFY(!zip.open());
        QCOMPARE(zip.extractFile("page.txt", dest), 0);
        QCOMPARE(readAll(dest + "/page.txt"), QByteArray("short"));
        zip.close();
    }

    // The page has at least 6000 bytes, more than the limit of 1024 lets through, so the
    // extraction has to fail. What counts afterwards is the target folder: the old page unchanged
    // and nothing beside it, hidden files included.
    void aFileCutShortByAFullDiskKeepsTheOldOne()
    {
        const QString path = zipPath("large.zip");
        QByteArray page;
        for (int i = 0; page.size() < 6000; ++i)
            page += "<p>line " + QByteArray::number(i) + "</p>\n";
        QVERIFY(writeZipFixture(path, {{"html/page.xhtml", page}}));
        const QString dest = m_tmp.filePath("cut");
        QDir().mkpath(dest + "/html");
        QFile old(dest + "/html/page.xhtml");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("<p>the old page</p>");
        old.close();

        // The step is given by name, so this text has to follow if extractPageAndFail is renamed.
        QCOMPARE(FileSizeLimit::run(1024, "extractPageAndFail", {path, dest}), 0);
        QCOMPARE(readAll(dest + "/html/page.xhtml"), QByteArray("<p>the old page</p>"));
        QCOMPARE(QDir(dest + "/html").entryList(QDir::Files | QDir::Hidden), QStringList{"page.xhtml"});
    }

    void unwritableTargetsFail()
    {
        const QString path = zipPath("blocked.zip");
        QVERIFY(writeZipFixture(path, {{"folder/inside.txt", "a"}, {"taken.txt", "b"}, {"fine.txt", "c"}}));
        const QString dest = m_tmp.filePath("blocked");
        QDir().mkpath(dest + "/taken.txt"); // a folder where a file must go
        QFile blocker(dest + "/folder");    // a file where a folder must go
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        UnzipWrapper zip(path);
        QVERIFY(!zip.open());
        QSignalSpy spy(&zip, &UnzipWrapper::emitConsoleMessage);
        QCOMPARE(zip.extractFile("taken.txt", dest), 1);
        QCOMPARE(zip.extractFile("folder/inside.txt", dest), 1);
        // Drops the messages of the two single calls, so that the texts checked below come from
        // extractAll.
        spy.clear();
        zip.extractAll(dest);
        const QStringList texts = messages(spy);
        QVERIFY(texts.contains("Extracting File taken.txt failed!"));
        QVERIFY(texts.contains("Extracting File folder/inside.txt failed!"));
        QVERIFY(texts.contains("Unable to create directory: " + QDir(dest).absoluteFilePath("folder")));
        // fine.txt is the last entry, so its content shows that extractAll went on after both
        // failures.
        QCOMPARE(readAll(dest + "/fine.txt"), QByteArray("c"));
        zip.close();
    }

    // The first entry is stored, not deflated, so its payload can be found in the archive's bytes
    // as it is. Changing the fourth byte from A to X keeps the lengths and offsets valid and
    // breaks just the checksum.
    void damagedEntryFailsAlone()
    {
        const QString path = zipPath("crc.zip");
        const QByteArray payload("DAMAGED-PAYLOAD-0123456789");
        QVERIFY(writeZipFixture(path, {{"bad.txt", payload, false, false}, {"good.txt", "fine"}}));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        const int at = bytes.indexOf(payload);
        QVERIFY(at > 0);
        bytes[at + 3] = 'X';
        f.seek(0);
        f.write(bytes);
        f.close();

        UnzipWrapper zip(path);
        QVERIFY(!zip.open());
        QSignalSpy spy(&zip, &UnzipWrapper::emitConsoleMessage);
        const QString dest = m_tmp.filePath("crc");
        zip.extractAll(dest);
        // A checksum can be compared only once the whole entry has been read, which is why a
        // message about closing the file is expected. bad.txt must not stay behind, and good.txt
        // after it is still written.
        QVERIFY(messages(spy).contains("Error closing file: bad.txt"));
        QVERIFY(messages(spy).contains("Extracting File bad.txt failed!"));
        QVERIFY(!QFileInfo::exists(dest + "/bad.txt"));
        QCOMPARE(readAll(dest + "/good.txt"), QByteArray("fine"));
        zip.close();
    }

    void zip64SizedEntriesAreWrittenWholeAndChecked_data()
    {
        QTest::addColumn<QString>("method");   // zip's option: -0 stored, -6 deflated
        QTest::addColumn<bool>("damaged");     // a byte of the first entry's data changed
        QTest::newRow("stored") << "-0" << false;
        QTest::newRow("deflated") << "-6" << false;
        QTest::newRow("stored, its data damaged") << "-0" << true;
        QTest::newRow("deflated, its data damaged") << "-6" << true;
    }

    // zip writes each entry's size in its zip64 field when asked to (-fz), and the directory's
    // own size field then says 0xFFFFFFFF: each entry is written whole all the same, and its
    // data checked against its checksum.
    void zip64SizedEntriesAreWrittenWholeAndChecked()
    {
        QFETCH(QString, method);
        QFETCH(bool, damaged);
        QTemporaryDir root;
        const QByteArray text = QByteArray("PAYLOAD-0123456789-").repeated(5000);
        QByteArray noise(200000, '\0');
        // The product wraps at 32 bits as unsigned arithmetic and its top byte is kept: 1 gives
        // 0x9e, 2 gives 0x3c. The bytes look irregular, yet they are the same on each run.
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 2654435761u) >> 24);
        writeBytes(root.filePath("in/a.txt"), text);
        writeBytes(root.filePath("in/images/b.bin"), noise);
        const QString path = root.filePath("book.zip");
        QProcess zip;
        zip.setWorkingDirectory(root.filePath("in"));
        // Needs the zip command. a.txt is named first so that it becomes the first entry, which
        // the checks and the damage below rely on.
        zip.start("zip", {"-X", "-r", "-fz", method, path, "a.txt", "images"});
        QVERIFY2(zip.waitForFinished(60000) && zip.exitStatus() == QProcess::NormalExit && zip.exitCode() == 0,
                 qPrintable(zip.errorString() + zip.readAllStandardError()));
        QByteArray bytes = readAll(path);
        const int directory = bytes.indexOf(QByteArray("PK\x01\x02", 4));
        QVERIFY(directory > 0);
        // Offset 24 of a directory entry is the uncompressed size. Had zip not used the zip64
        // field here, the case could pass without testing it, so this is checked first.
        QCOMPARE(bytes.mid(directory + 24, 4), QByteArray("\xff\xff\xff\xff", 4));
        if (damaged) {
            // Into the first entry's data, behind its local header, name and extra field.
            const auto le16 = [&bytes](int at) { return int(uchar(bytes[at])) | int(uchar(bytes[at + 1])) << 8; };
            // The first local header starts at byte 0 and has 30 fixed bytes, with the name's
            // length at 26 and the extra field's at 28. Another 40 bytes lead well into the data.
            const int at = 30 + le16(26) + le16(28) + 40;
            bytes[at] = char(bytes[at] ^ 0x5a);
            writeBytes(path, bytes);
        }

        UnzipWrapper unzip(path);
        QVERIFY(!unzip.open());
        const QString dest = root.filePath("out");
        unzip.extractAll(dest);
        unzip.close();
        // The results are read after close, so the wrapper has to keep them. Damage in a.txt must
        // not touch images/b.bin, which is compared in both cases.
        if (damaged) {
            QCOMPARE(unzip.failedEntries(), QStringList{"a.txt"});
            QCOMPARE(unzip.failureReasons().value("a.txt"), QString("its data in the archive is damaged"));
            QVERIFY(!QFileInfo::exists(dest + "/a.txt"));
        } else {
            QCOMPARE(unzip.failedEntries(), QStringList());
            QCOMPARE(readAll(dest + "/a.txt"), text);
        }
        QCOMPARE(readAll(dest + "/images/b.bin"), noise);
    }

    void zip64LocalHeaderOffsetsAreRead_data()
    {
        QTest::addColumn<bool>("sizes");   // the sizes are kept in the zip64 field too
        QTest::addColumn<bool>("deflate");
        QTest::newRow("offset only, stored") << false << false;
        QTest::newRow("offset only, deflated") << false << true;
        QTest::newRow("sizes and offset, deflated") << true << true;
    }

    // A zip64 writer may keep each entry's local header offset in its zip64 extra field, the
    // directory's own field saying 0xFFFFFFFF: unzip reads such an archive, and so does the editor.
    void zip64LocalHeaderOffsetsAreRead()
    {
        QFETCH(bool, sizes);
        QFETCH(bool, deflate);
        QTemporaryDir root;
        const QByteArray text = QByteArray("PAYLOAD-0123456789-").repeated(3000);
        // a.txt starts at offset 0, so the later entries are the ones that show whether the offset
        // in the zip64 field is followed. images/ adds an entry without data, whose sizes are
        // zero.
        QList<ZipFixtureEntry> entries{{"a.txt", text, false, deflate},
                                       {"images/", QByteArray(), false, deflate},
                                       {"images/b.txt", QByteArray("second entry"), false, deflate},
                                       {"c.txt", QByteArray("third"), false, deflate}};
        const QString plain = root.filePath("plain.zip");
        QVERIFY(writeZipFixture(plain, entries));
        const QByteArray bytes = withZip64Directory(readAll(plain), sizes);
        QVERIFY(!bytes.isEmpty());
        const QString path = root.filePath("zip64.zip");
        writeBytes(path, bytes);
        // The unzip command tests the rewritten archive first, so a bad result from
        // withZip64Directory is not blamed on the wrapper.
        QProcess check;
        check.start("unzip", {"-t", path});
        QVERIFY2(check.waitForFinished(60000) && check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0,
                 qPrintable(check.readAllStandardOutput() + check.readAllStandardError()));

        UnzipWrapper unzip(path);
        QVERIFY(!unzip.open());
        const QString dest = root.filePath("out");
        unzip.extractAll(dest);
        unzip.close();
        QCOMPARE(unzip.failedEntries(), QStringList());
        QCOMPARE(readAll(dest + "/a.txt"), text);
        QCOMPARE(readAll(dest + "/images/b.txt"), QByteArray("second entry"));
        QCOMPARE(readAll(dest + "/c.txt"), QByteArray("third"));
    }

    // Each row pairs one obstacle with the exact text expected from failureReasons. inTheWay is
    // empty when nothing has to be planted in the target folder.
    void eachEntryNotWrittenIsGivenItsCause_data()
    {
        QTest::addColumn<QByteArray>("name");
        // A payload byte changed in the archive, so that the entry's data no longer matches.
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<bool>("deflate");
        // What is in the way in the target folder: "dir:" or "file:" and its path.
        QTest::addColumn<QString>("inTheWay");
        QTest::addColumn<QString>("reason");
        const QString tooLong = QStringLiteral("a part of its name is longer than 255 bytes");
        QTest::newRow("damaged stored data") << QByteArray("bad.txt") << true << false << QString()
                                             << "its data in the archive is damaged";
        QTest::newRow("damaged deflated data") << QByteArray("bad.txt") << true << true << QString()
                                               << "its data in the archive is damaged";
        QTest::newRow("an entry named a dot") << QByteArray(".") << false << false << QString()
                                              << "its name \".\" names a folder, not a file";
        QTest::newRow("a file named a dot in a folder") << QByteArray("OEBPS/.") << false << false << QString()
                                                        << "its name \".\" names a folder, not a file";
        QTest::newRow("a file name of 256 bytes") << QByteArray(256, 'f') << false << false << QString() << tooLong;
        QTest::newRow("a folder name of 300 bytes") << QByteArray(300, 'd') + "/page.xhtml" << false << false
                                                    << QString() << tooLong;
        QTest::newRow("a folder entry of 300 bytes") << QByteArray(300, 'e') + "/" << false << false << QString()
                                                     << tooLong;
        // Each of these characters takes three bytes in UTF-8, so 86 of them make 258. Counted as
        // characters the name would pass; the limit is on bytes.
        QTest::newRow("86 CJK characters, 258 bytes") << QString(86, QChar(0x6d77)).toUtf8() << false << false
                                                      << QString() << tooLong;
        QTest::newRow("a folder where the file goes") << QByteArray("taken.txt") << false << false
                                                      << "dir:taken.txt" << "a folder of that name is in the way";
        QTest::newRow("a file where its folder goes") << QByteArray("folder/inside.txt") << false << false
                                                      << "file:folder" << "its folder could not be made";
    }

    // The archive holds good.txt followed by the row's entry. After extractAll that entry alone is
    // listed as failed, with its reason, and good.txt is whole.
    void eachEntryNotWrittenIsGivenItsCause()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, damaged);
        QFETCH(bool, deflate);
        QFETCH(QString, inTheWay);
        QFETCH(QString, reason);
        QTemporaryDir root;
        const QString path = root.filePath("book.zip");
        const QByteArray payload = QByteArray("PAYLOAD-0123456789-").repeated(damaged ? 40 : 1);
        // The UTF-8 flag is set, so the listed name equals QString::fromUtf8(name), which is the
        // key used below.
        QVERIFY(writeZipFixture(path, {{"good.txt", "fine"}, {name, name.endsWith('/') ? QByteArray() : payload, true,
                                                               deflate}}));
        if (damaged) {
            // f belongs to this block, so the change is flushed and the file closed before the
            // wrapper opens the archive.
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QByteArray bytes = f.readAll();
            // Into the data of the second entry, behind its local header, name and extra field.
            const int header = bytes.indexOf(QByteArray("PK\x03\x04", 4), 4);
            QVERIFY(header > 0);
            const auto le16 = [&bytes](int at) { return int(uchar(bytes[at])) | int(uchar(bytes[at + 1])) << 8; };
            const int at = header + 30 + le16(header + 26) + le16(header + 28) + 3;
            QVERIFY(at < bytes.size());
            bytes[at] = char(bytes[at] ^ 0x5a);
            f.seek(0);
            f.write(bytes);
        }
        const QString dest = root.filePath("out");
        QVERIFY(QDir().mkpath(dest));
        // The prefix picks what to plant: dir:taken.txt makes a folder taken.txt, file:folder an
        // empty file named folder.
        if (inTheWay.startsWith("dir:")) {
            QVERIFY(QDir().mkpath(dest + '/' + inTheWay.mid(4)));
        } else if (inTheWay.startsWith("file:")) {
            QFile blocker(dest + '/' + inTheWay.mid(5));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }

        UnzipWrapper zip(path);
        QVERIFY(!zip.open());
        zip.extractAll(dest);
        const QString entry = QString::fromUtf8(name);
        QCOMPARE(zip.failedEntries(), QStringList{entry});
        QCOMPARE(zip.failureReasons().value(entry), reason);
        QCOMPARE(zip.failureReasons().size(), 1);
        QCOMPARE(readAll(dest + "/good.txt"), QByteArray("fine"));
        // Nothing of the refused entry was written.
        QStringList expected{"good.txt"};
        // The planted file is still there and filesUnder lists it; a planted folder does not
        // appear, since folders are not listed.
        if (inTheWay.startsWith("file:"))
            expected << inTheWay.mid(5);
        expected.sort();
        QCOMPARE(filesUnder(dest), expected);
        zip.close();
    }

    void missingEntry()
    {
        const QString path = zipPath("one.zip");
        QVERIFY(writeZipFixture(path, {{"one.txt", "1"}}));
        UnzipWrapper zip(path);
        QVERIFY(!zip.open());
        QSignalSpy spy(&zip, &UnzipWrapper::emitConsoleMessage);
        QCOMPARE(zip.extractFile("two.txt", m_tmp.filePath("one")), 1);
        QCOMPARE(messages(spy), QStringList{"Unable to locate File: two.txt"});
        zip.close();
    }

    // An existing entry named by the container wins. Otherwise the first entry ending in .opf in
    // archive order is taken: x/first.opf is expected although OEBPS/second.opf sorts before it.
    // The suffix is matched in lower case, so BOOK.OPF gives an empty path.
    void packageDocument_data()
    {
        QTest::addColumn<QByteArray>("container");
        QTest::addColumn<QList<ZipFixtureEntry>>("files");
        QTest::addColumn<QString>("expected");
        const QByteArray opf = minimalOpf("t");
        QTest::newRow("container wins over an earlier opf")
            << QByteArray("OEBPS/content.opf")
            << QList<ZipFixtureEntry>{{"aaa/other.opf", opf}, {"OEBPS/content.opf", opf}} << "OEBPS/content.opf";
        QTest::newRow("container names a missing entry")
            << QByteArray("OEBPS/nothere.opf")
            << QList<ZipFixtureEntry>{{"x/first.opf", opf}, {"OEBPS/second.opf", opf}} << "x/first.opf";
        QTest::newRow("no container, upper-case suffix only")
            << QByteArray() << QList<ZipFixtureEntry>{{"BOOK.OPF", opf}} << "";
        QTest::newRow("no container, first opf")
            << QByteArray() << QList<ZipFixtureEntry>{{"a.txt", "t"}, {"in/book.opf", opf}} << "in/book.opf";
    }

    // An empty container value leaves container.xml out of the book. When no package is found, the
    // path is empty and the one message names the archive; otherwise nothing is reported.
    void packageDocument()
    {
        QFETCH(QByteArray, container);
        QFETCH(QList<ZipFixtureEntry>, files);
        QFETCH(QString, expected);
        const QString path = zipPath(QString("pkg-%1.epub").arg(QTest::currentDataTag()));
        QVERIFY(writeEpubFixture(path, container, files));
        const QString dest = m_tmp.filePath(QString("pkg-%1").arg(QTest::currentDataTag()));
        EPub epub(path, dest);
        QVERIFY(!epub.open());
        QSignalSpy spy(&epub, &EPub::emitConsoleMessage);
        epub.extractAll();
        QCOMPARE(epub.opfPath(), expected);
        if (expected.isEmpty())
            QCOMPARE(messages(spy), QStringList{"OPF file NOT found in " + path});
        else
            QVERIFY(spy.isEmpty());
    }

    // extractAll is not called here, yet META-INF must exist in the target for the container to be
    // opened for writing below. The second opfPath call has to repeat the first answer although
    // the file now names other.opf.
    void packageDocumentIsFoundOnce()
    {
        const QString path = zipPath("twice.epub");
        QVERIFY(writeEpubFixture(path, "OEBPS/content.opf",
                                 {{"OEBPS/content.opf", minimalOpf("a")}, {"OEBPS/other.opf", minimalOpf("b")}}));
        const QString dest = m_tmp.filePath("twice");
        EPub epub(path, dest);
        QVERIFY(!epub.open());
        QCOMPARE(epub.opfPath(), QString("OEBPS/content.opf"));
        // A changed container on disk is not read again.
        QFile container(dest + "/META-INF/container.xml");
        QVERIFY(container.open(QIODevice::WriteOnly));
        container.write("<container><rootfiles><rootfile full-path=\"OEBPS/other.opf\"/></rootfiles></container>");
        container.close();
        QCOMPARE(epub.opfPath(), QString("OEBPS/content.opf"));
    }

    // One importer runs three imports: a complete book, one without a package document, and a file
    // that is no zip. The spy is cleared between them so that each comparison sees the messages of
    // its own import.
    void importerUnpacksAndReports()
    {
        auto capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(capture);
        const QString path = zipPath("Comic.epub");
        QVERIFY(writeEpubFixture(path, "OEBPS/content.opf",
                                 {{"OEBPS/content.opf", minimalOpf("Comic")}, {"OEBPS/images/p1.png", "png"}}));
        const QString dest = m_tmp.filePath("px2-Comic");
        EPubImporter importer;
        QSignalSpy spy(&importer, &EPubImporter::emitConsoleMessage);
        // The caller owns the returned object, hence the delete after each successful import; a
        // failed one returns nullptr and leaves nothing to free.
        EPub *epub = importer.import(path, dest);
        QVERIFY(epub);
        QCOMPARE(epub->opfPath(), QString("OEBPS/content.opf"));
        QCOMPARE(readAll(dest + "/OEBPS/content.opf"), minimalOpf("Comic"));
        QCOMPARE(readAll(dest + "/mimetype"), QByteArray("application/epub+zip"));
        QCOMPARE(messages(spy), QStringList{"Files successfuly extracted to " + dest});
        QVERIFY(capture->contains("EPubImporter", Level::Info, "Files extracted"));
        QVERIFY(capture->contains("EPubImporter", Level::Debug, dest));
        delete epub;

        // The package's own texts are passed on.
        const QString noOpf = zipPath("NoOpf.epub");
        QVERIFY(writeEpubFixture(noOpf, QByteArray(), {{"a.txt", "a"}}));
        spy.clear();
        epub = importer.import(noOpf, m_tmp.filePath("px2-NoOpf"));
        QVERIFY(epub);
        // A missing package document does not make the import fail: an object is still returned,
        // with an empty path and a message.
        QCOMPARE(epub->opfPath(), QString());
        QVERIFY(messages(spy).contains("OPF file NOT found in " + noOpf));
        delete epub;

        spy.clear();
        QFile bad(zipPath("Broken.epub"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not a zip");
        bad.close();
        QCOMPARE(importer.import(bad.fileName(), m_tmp.filePath("px2-Broken")), nullptr);
        QCOMPARE(messages(spy), QStringList{"Unable to open epub file." + bad.fileName()});
        QVERIFY(capture->contains("EPubImporter", Level::Error, "Unable to open ePub file."));
        // Takes the appender out again so that it does not collect the log of later tests.
        Logger::removeAppender(capture);
    }

    void aLinkInTheNewFolderTakesNothingOutside_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("refused");
        QTest::newRow("a folder linked out") << "b" << "b/two.txt";
        QTest::newRow("a file linked out") << "top.txt" << "top.txt";
        // The first value is a marker, not a link name: it makes the test swap the folder from
        // inside the hook.
        QTest::newRow("a folder swapped between the check and the write") << "a at the check" << "a/one.txt";
    }

    // The folder an import makes is the bound of everything extracted into it: a folder or file
    // in it linked out, before or during the extraction, leads no entry outside.
    void aLinkInTheNewFolderTakesNothingOutside()
    {
        QFETCH(QString, link);
        QFETCH(QString, refused);
        QTemporaryDir root;
        const QString outside = root.filePath("outside");
        // These files have the names that the linked entries would lead to, with other contents,
        // so an entry written through a link changes the snapshot.
        writeBytes(outside + "/top.txt", "someone else's top");
        writeBytes(outside + "/two.txt", "someone else's two");
        writeBytes(outside + "/one.txt", "someone else's one");
        const QMap<QString, QByteArray> outsideBefore = treeBytes(outside);
        const QString path = root.filePath("linked.zip");
        const QMap<QString, QByteArray> contents{{"a/one.txt", "one"}, {"b/two.txt", "two"}, {"top.txt", "top"},
                                                 {"c/three.txt", "three"}};
        QList<ZipFixtureEntry> entries{{"a/", ""}};
        for (auto it = contents.cbegin(); it != contents.cend(); ++it)
            entries.append(ZipFixtureEntry{it.key().toUtf8(), it.value()});
        QVERIFY(writeZipFixture(path, entries));
        const QString dest = root.filePath("px2-linked");
        QVERIFY(QDir().mkpath(dest));
        // A name with a dot is linked to the outside file of that name, one without to the outside
        // folder itself: b points to outside, so b/two.txt would reach outside/two.txt.
        auto linkOut = [&](const QString &name) {
            const QString target = outside + (name.contains('.') ? "/" + name : QString());
            QVERIFY(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(dest + "/" + name).constData()) == 0);
        };
        int swaps = 0;
        if (link == "a at the check") {
            // The first call for a/one.txt finds swaps at 0, moves a away and puts a link in its
            // place. Further calls for that path change nothing but are counted, so the later
            // comparison with 1 also fails if there were more.
            Vellor::Files::setCheckedHook([&](const QString &checked) {
                if (!checked.endsWith("a/one.txt") || swaps++ > 0)
                    return;
                QVERIFY(QDir(dest).rename("a", "a.away"));
                linkOut("a");
            });
        } else {
            linkOut(link);
        }

        UnzipWrapper zip(path);
        QVERIFY(!zip.open());
        zip.extractAll(dest);
        zip.close();
        // The hook holds references to locals of this function, so it must be cleared before they
        // go.
        Vellor::Files::setCheckedHook(nullptr);

        QCOMPARE(treeBytes(outside), outsideBefore);
        // Without this the row could pass because the hook was not called for a/one.txt and no
        // swap took place.
        if (link == "a at the check")
            QCOMPARE(swaps, 1);
        QCOMPARE(zip.failedEntries(), QStringList{refused});
        // Every other entry is extracted whole.
        for (auto it = contents.cbegin(); it != contents.cend(); ++it) {
            if (it.key() != refused)
                QCOMPARE(bytesOf(dest + "/" + it.key()), it.value());
        }
        // Nothing half-made is left in the folder moved away either.
        if (link == "a at the check")
            QCOMPARE(QDir(dest + "/a.away").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }
};

PX_TEST_GUILESS_MAIN_WITH_STEPS(TestArchive)
#include "tst_archive.moc"
