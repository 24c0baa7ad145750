#include "tests/support/CaptureAppender.h"

#include "book/QFileUtils.h"
#include "tests/support/EpubFixture.h"

#include "platform/Logger.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Vellor::Log;

namespace {

const QByteArray kOpf = "<?xml version=\"1.0\"?><package version=\"2.0\"><metadata/><manifest/><spine/></package>";

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class TestBookFileDispatch : public QObject
{
    Q_OBJECT

    std::shared_ptr<CaptureAppender> m_capture;
    QByteArray m_path;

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

QTEST_GUILESS_MAIN(TestBookFileDispatch)
#include "tst_bookfiledispatch.moc"
