#include "tests/support/CaptureAppender.h"

#include "book/QFileUtils.h"
#include "tests/support/EpubFixture.h"
#include "tests/support/FileSizeLimit.h"

#include "platform/FileWrite.h"
#include "platform/Logger.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <limits>

using namespace Vellor::Log;

namespace {

const QByteArray kOpf = "<?xml version=\"1.0\"?><package version=\"2.0\"><metadata/><manifest/><spine/></package>";

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// How far an import may raise the peak memory of the editor.
constexpr qint64 kMemoryBound = 64LL << 20;
constexpr qint64 kNoFileSizeLimit = std::numeric_limits<qint64>::max();
const QList<QPair<QByteArray, QByteArray>> kBookFiles{{"OEBPS/content.opf", kOpf}, {"OEBPS/html/p1.xhtml", "<p/>"}};

// A field of /proc/self/status in bytes (its value is in kB); -1 when missing.
qint64 statusBytes(const QByteArray &field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

// The peak resident memory starts again from what is resident now.
bool resetPeakMemory()
{
    QFile clear("/proc/self/clear_refs");
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1 && clear.flush();
}

// Every file under folder, relative to it, temporary files too.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    return files;
}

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
        if (std::any_of(piece.constBegin(), piece.constBegin() + read, [](char c) { return c != 0; }))
            return false;
    }
}

} // namespace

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
        if (!resetPeakMemory())
            return false;
        const qint64 baseline = statusBytes("VmHWM");
        QString message;
        const QString opf = QFileUtils::opfPathFor(arguments.value(0), &message);
        const qint64 rise = statusBytes("VmHWM") - baseline;
        QFile report(arguments.value(1));
        return baseline > 0 && report.open(QIODevice::WriteOnly)
               && report.write((opf + '\n' + message + '\n' + QString::number(rise) + '\n').toUtf8()) > 0;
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
        QVERIFY2(QDir(dir.path()).relativeFilePath(second).contains(QRegularExpression("^px2-Comic-\\d+/OEBPS/content.opf$")),
                 qPrintable(second));
        QVERIFY(QFileInfo(secondFolder).isDir());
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
        if (name.startsWith("Empty"))
            QVERIFY(writeEpub(epub, QByteArray(), {{"OEBPS/readme.txt", "no package here"}}));
        else
            QVERIFY(writeZip(epub, {{"pages/001.jpg", "not really"}, {"readme.txt", "a zip"}}));
        QString message;
        QCOMPARE(QFileUtils::opfPathFor(epub, &message), QString());
        QVERIFY(!m_capture->containsText("Failed to import EPUB"));
        QCOMPARE(message, "Error: no package document found in " + epub);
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
            bytes[name + entry.size() + 2] = char(bytes[name + entry.size() + 2] ^ 0x5a);
            QFile f(epub);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        const QByteArray before = readAll(epub);

        QString message;
        QCOMPARE(QFileUtils::opfPathFor(epub, &message), QString());
        QCOMPARE(message, QStringLiteral("Error: %1 could not be unpacked completely (%2: %3). The book is not opened.")
                              .arg(epub, QString::fromUtf8(entry), reason));
        QVERIFY(!message.contains("disk full"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"Tide.epub"});
        QCOMPARE(readAll(epub), before);
    }

    // An archive far larger unpacked than packed, or of very many entries, opens whole or is
    // refused before anything is written, and never holds an entry in memory.
    void largeArchivesOpenOrAreRefusedInBoundedMemory_data()
    {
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

        QCOMPARE(FileSizeLimit::run(kNoFileSizeLimit, "openAndMeasure", {epub, reportPath}), 0);
        const QList<QByteArray> report = readAll(reportPath).split('\n');
        const QString opf = QString::fromUtf8(report.value(0));
        const QString message = QString::fromUtf8(report.value(1));
        const qint64 rise = report.value(2).toLongLong();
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
        QCOMPARE(files.size(), 4 + (zeros > 0 ? 1 : entries));
        for (const QString &file : files)
            QVERIFY2(!Vellor::Files::isTemporaryName(QFileInfo(file).fileName()), qPrintable(file));
        if (zeros > 0) {
            QCOMPARE(QFileInfo(folder + "/OEBPS/zeros.bin").size(), zeros);
            QVERIFY(onlyZeros(folder + "/OEBPS/zeros.bin"));
        }
        for (const int i : {0, entries / 2, entries - 1}) {
            if (entries > 0)
                QCOMPARE(readAll(folder + '/' + QString::fromUtf8(manyEntriesName(i))), manyEntriesContent(i));
        }
    }

    // Cancel, while the entries are being written: the unpacking stops at the entry it is
    // writing, says nothing, and takes away what it wrote.
    void aCancelledOpenStopsUnpackingAndLeavesNothing()
    {
        QTemporaryDir dir;
        const QString epub = dir.filePath("Many.epub");
        QVERIFY(writeEpubWithManyEntries(epub, "OEBPS/content.opf", kBookFiles, 20000));
        const QByteArray before = readAll(epub);
        // Each entry is checked once before it is written: the interruption comes amid them.
        constexpr int kCancelAt = 500;
        std::atomic<int> checks{0};
        Vellor::Files::setCheckedHook([&checks](const QString &) {
            if (++checks == kCancelAt)
                QThread::currentThread()->requestInterruption();
        });
        QString opf = QStringLiteral("<not run>");
        QString message;
        QScopedPointer<QThread> worker(QThread::create([&] { opf = QFileUtils::opfPathFor(epub, &message); }));
        worker->start();
        QVERIFY(worker->wait(240000));
        Vellor::Files::setCheckedHook(nullptr);

        QCOMPARE(opf, QString());
        QCOMPARE(message, QString());
        QVERIFY2(checks <= kCancelAt + 1, qPrintable(QStringLiteral("%1 entries checked").arg(int(checks))));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"Many.epub"});
        QCOMPARE(readAll(epub), before);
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
        QTest::newRow("folder entry") << QByteArray("OEBPS/") << true;
    }

    void hostilePackagePathIsRefused()
    {
        QFETCH(QByteArray, fullPath);
        QFETCH(bool, listedAsEntry);
        QTemporaryDir dir;
        const QString mine = dir.filePath("book.opf");
        {
            QFile f(mine);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(kOpf);
        }
        fullPath.replace("@ABS@", QFile::encodeName(mine));
        const QString epub = dir.filePath("Hostile.epub");
        QList<QPair<QByteArray, QByteArray>> files{{"OEBPS/html/p1.xhtml", "<p/>"}};
        if (listedAsEntry)
            files.append({fullPath, kOpf});
        QVERIFY(writeEpub(epub, fullPath, files));

        QString message;
        QCOMPARE(QFileUtils::opfPathFor(epub, &message), QString());
        QVERIFY2(message.startsWith("Error:") && message.contains(epub), qPrintable(message));
        QCOMPARE(readAll(mine), kOpf);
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
        QVERIFY(writeEpub(hostile, "../content.opf", {{"../content.opf", kOpf}}));
        qputenv("SOURCE", QFile::encodeName(hostile));
        message.clear();
        QCOMPARE(QFileUtils::opfPathFor(book, &message), QString());
        QVERIFY2(message.startsWith("Error:"), qPrintable(message));
        QVERIFY(!QFileInfo::exists(dir.filePath("content.opf")));
    }
};

PX_TEST_GUILESS_MAIN_WITH_STEPS(TestBookFileDispatch)
#include "tst_bookfiledispatch.moc"
