// The converter stand-in run as a process on books whose files are no regular files or are
// larger than it reads: each build ends, names the file, and leaves no book and no scratch file.

#include "helpers/StandInFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace StandIn;

namespace {

const QString kLocale = QStringLiteral("de");
const QString kOutput = QStringLiteral("B.zeno");
// The largest page or package the converter parses, and the largest file it packs.
const qint64 kLargestText = qint64(16) << 20;
const qint64 kLargestBook = 681574400;
// The converter's pause after each file packed: the window in which a test swaps the next one.
const QByteArray kPackingPauseMs = "8000";

enum class Put {
    Pipe,           // a named pipe
    LinkToZero,     // a symbolic link to /dev/zero
    NullDevice,     // a character device node (the null device's numbers)
    SparseFile,     // a regular file of the row's size that takes no room on disk
    PaddedPage,     // the page itself, padded with blanks to the row's size
    LinkOutside,    // a symbolic link to a regular file outside the book
    FolderOutside,  // the file's folder moved out of the book, a symbolic link to it in its place
};

const QString kBookFolder = QStringLiteral("book");

// Whether this process may make a device node in folder.
bool canMakeDevices(const QString &folder)
{
    const QByteArray probe = QFile::encodeName(QDir(folder).filePath(QStringLiteral("probe-device")));
    if (::mknod(probe.constData(), S_IFCHR | 0644, makedev(1, 3)) != 0)
        return false;
    QFile::remove(QFile::decodeName(probe));
    return true;
}

QStringList leftovers(const QString &folder)
{
    QStringList found;
    for (const QString &file : filesBelow(folder))
        if (file.endsWith(QLatin1String(".zeno")) || file.contains(QLatin1String("voravaziz-tmp")))
            found << file;
    return found;
}

// Puts what at relative in folder, in place of whatever was there.
void put(const QString &folder, const QString &relative, Put what, qint64 size)
{
    const QString path = QDir(folder).filePath(relative);
    const QByteArray encoded = QFile::encodeName(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray page;
    if (what == Put::PaddedPage)
        page = bytesOf(path);
    if (what != Put::FolderOutside)
        QFile::remove(path);
    switch (what) {
    case Put::Pipe:
        QVERIFY2(::mkfifo(encoded.constData(), 0644) == 0, std::strerror(errno));
        break;
    case Put::LinkToZero:
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        break;
    case Put::NullDevice:
        QVERIFY2(::mknod(encoded.constData(), S_IFCHR | 0644, makedev(1, 3)) == 0, std::strerror(errno));
        break;
    case Put::SparseFile: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(size));
        break;
    }
    case Put::PaddedPage: {
        const int body = page.indexOf("</body>");
        QVERIFY(body > 0);
        page.insert(body, QByteArray(int(size - page.size()), ' '));
        QCOMPARE(qint64(page.size()), size);
        writeBytes(path, page);
        break;
    }
    case Put::FolderOutside: {
        const QString inside = QFileInfo(path).absolutePath();
        const QString outside = QDir(folder).filePath(QStringLiteral("../moved-out"));
        QVERIFY(QDir().rename(inside, outside));
        QVERIFY(QFile::link(outside, inside));
        break;
    }
    case Put::LinkOutside: {
        const QString outside = QDir(folder).filePath(QStringLiteral("../outside.xhtml"));
        writeBytes(outside, "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body>not of the book</body></html>");
        QVERIFY(QFile::link(outside, path));
        break;
    }
    }
}

QStringList arguments(const QString &opf)
{
    return {QStringLiteral("-locale"), kLocale, QStringLiteral("-o"), kOutput, opf};
}

} // namespace

Q_DECLARE_METATYPE(Put)

class TestVoravazizBookFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eachBuildEndsAndNamesTheFileItRefuses_data();
    void eachBuildEndsAndNamesTheFileItRefuses();
    void aFileSwappedWhilePackingEndsTheBuild_data();
    void aFileSwappedWhilePackingEndsTheBuild();
    void aBookFileReachedThroughALinkFromTheStartEndsTheBuild_data();
    void aBookFileReachedThroughALinkFromTheStartEndsTheBuild();
};

void TestVoravazizBookFiles::initTestCase()
{
    QVERIFY2(QFileInfo(program(QStringLiteral("voravaziz"))).isExecutable(), "build the voravaziz target first");
}

void TestVoravazizBookFiles::eachBuildEndsAndNamesTheFileItRefuses_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<Put>("what");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message"); // @BOOK@ stands for the book folder

    QTest::newRow("pipe at a page's name")
        << "html/page-2.xhtml" << Put::Pipe << qint64(0) << 2
        << "ERROR: html/page-2.xhtml is not a regular file (manifest item page-2)";
    QTest::newRow("pipe at an image's name")
        << "images/scan-3.png" << Put::Pipe << qint64(0) << 2
        << "ERROR: images/scan-3.png is not a regular file (manifest item image-3)";
    QTest::newRow("pipe at the outline's name")
        << "toc.ncx" << Put::Pipe << qint64(0) << 2 << "ERROR: toc.ncx is not a regular file (manifest item ncx)";
    QTest::newRow("pipe at the package's name")
        << "content.opf" << Put::Pipe << qint64(0) << 2
        << "ERROR: the package document @BOOK@/content.opf is not a regular file";
    QTest::newRow("link to /dev/zero at a page's name")
        << "html/page-1.xhtml" << Put::LinkToZero << qint64(0) << 2
        << "ERROR: html/page-1.xhtml is not a regular file (manifest item page-1)";
    QTest::newRow("link to /dev/zero at the package's name")
        << "content.opf" << Put::LinkToZero << qint64(0) << 2
        << "ERROR: the package document @BOOK@/content.opf is not a regular file";
    QTest::newRow("device at an image's name")
        << "images/scan-1.png" << Put::NullDevice << qint64(0) << 2
        << "ERROR: images/scan-1.png is not a regular file (manifest item image-1)";
    QTest::newRow("page one byte over the bound")
        << "html/page-3.xhtml" << Put::SparseFile << kLargestText + 1 << 2
        << "ERROR: page html/page-3.xhtml holds 16777217 bytes, more than the 16777216 bytes it may hold";
    QTest::newRow("page at the bound")
        << "html/page-3.xhtml" << Put::PaddedPage << kLargestText << 0 << "Build succeeded: 0 warning(s).";
    QTest::newRow("package one byte over the bound")
        << "content.opf" << Put::SparseFile << kLargestText + 1 << 2
        << "ERROR: the package document @BOOK@/content.opf holds 16777217 bytes, more than the 16777216 bytes it may hold";
    QTest::newRow("image one byte over the bound")
        << "images/scan-2.png" << Put::SparseFile << kLargestBook + 1 << 2
        << "ERROR: images/scan-2.png holds 681574401 bytes, more than the 681574400 bytes it may hold (manifest item image-2)";
    QTest::newRow("file outside the manifest one byte over the bound")
        << "extras/film.bin" << Put::SparseFile << kLargestBook + 1 << 2
        << "ERROR: extras/film.bin holds 681574401 bytes, more than the 681574400 bytes it may hold";
    // Only regular files are packed: a pipe that no page names is left out, not waited on.
    QTest::newRow("pipe outside the manifest")
        << "extras/pipe" << Put::Pipe << qint64(0) << 0 << "Build succeeded: 0 warning(s).";
}

void TestVoravazizBookFiles::eachBuildEndsAndNamesTheFileItRefuses()
{
    QFETCH(QString, target);
    QFETCH(Put, what);
    QFETCH(qint64, size);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString folder = dir.filePath(kBookFolder);
    const QString opf = writePackage(folder);
    if (what == Put::NullDevice && !canMakeDevices(dir.path()))
        QSKIP("this process may make no device nodes");
    put(folder, target, what, size);
    if (QTest::currentTestFailed())
        return;

    const Run r = run(program(QStringLiteral("voravaziz")), arguments(opf));
    QVERIFY2(r.finished, "the converter still ran after the guard's minute");
    QCOMPARE(r.exitStatus, QProcess::NormalExit);
    QVERIFY2(r.exitCode == exitCode, qPrintable(r.output));
    message.replace(QStringLiteral("@BOOK@"), folder);
    QVERIFY2(r.lines().contains(message), qPrintable(r.output));
    if (exitCode == 0) {
        QCOMPARE(leftovers(folder), QStringList{kOutput});
    } else {
        QVERIFY(r.lines().last().startsWith(QLatin1String("Build failed: ")));
        QCOMPARE(leftovers(folder), QStringList());
    }
}

void TestVoravazizBookFiles::aFileSwappedWhilePackingEndsTheBuild_data()
{
    QTest::addColumn<Put>("what");
    QTest::addColumn<QString>("message");
    const QString notAFile = QStringLiteral("ERROR: html/page-1.xhtml is not a regular file");
    QTest::newRow("for a pipe") << Put::Pipe << notAFile;
    QTest::newRow("for a link to /dev/zero") << Put::LinkToZero << notAFile;
    QTest::newRow("for a link to a file outside the book") << Put::LinkOutside << notAFile;
    QTest::newRow("its folder for a link to a folder outside the book")
        << Put::FolderOutside << "ERROR: html/page-1.xhtml is reached through a symbolic link";
}

// The package is checked, then packed: a page or its folder swapped in between is judged as
// the page is opened.
void TestVoravazizBookFiles::aFileSwappedWhilePackingEndsTheBuild()
{
    QFETCH(Put, what);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString folder = dir.filePath(kBookFolder);
    const QString opf = writePackage(folder);
    // Packed second, after the package document and the pause that follows it.
    const QString page = QStringLiteral("html/page-1.xhtml");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VORAVAZIZ_TEST_PAUSE_MS"), QString::fromLatin1(kPackingPauseMs));
    QProcess converter;
    converter.setProcessEnvironment(environment);
    converter.setProcessChannelMode(QProcess::MergedChannels);
    converter.start(program(QStringLiteral("voravaziz")), arguments(opf));
    QVERIFY(converter.waitForStarted());
    // The scratch files appear once the check is done, just before packing begins.
    QTRY_VERIFY_WITH_TIMEOUT(!leftovers(folder).isEmpty() || converter.state() == QProcess::NotRunning, 60000);
    put(folder, page, what, 0);
    if (QTest::currentTestFailed()) {
        converter.kill();
        converter.waitForFinished();
        return;
    }

    const bool finished = converter.waitForFinished(60000);
    if (!finished) {
        converter.kill();
        converter.waitForFinished();
    }
    const QString output = QString::fromUtf8(converter.readAll());
    QVERIFY2(finished, "the converter still ran after the guard's minute");
    QCOMPARE(converter.exitStatus(), QProcess::NormalExit);
    QVERIFY2(converter.exitCode() == 2, qPrintable(output));
    QVERIFY2(output.split(QLatin1Char('\n')).contains(message), qPrintable(output));
    QCOMPARE(leftovers(folder), QStringList());
}

void TestVoravazizBookFiles::aBookFileReachedThroughALinkFromTheStartEndsTheBuild_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<Put>("what");
    QTest::newRow("page linked to a file outside the book") << "html/page-2.xhtml" << Put::LinkOutside;
    QTest::newRow("images folder linked to a folder outside the book") << "images/scan-1.png" << Put::FolderOutside;
}

// A link there before the build is no more part of the book than one put there while it
// packs: the book would lack a file its package names, so the build must fail, not warn.
void TestVoravazizBookFiles::aBookFileReachedThroughALinkFromTheStartEndsTheBuild()
{
    QFETCH(QString, target);
    QFETCH(Put, what);
    QTemporaryDir dir;
    const QString folder = dir.filePath(kBookFolder);
    const QString opf = writePackage(folder);
    put(folder, target, what, 0);
    if (QTest::currentTestFailed())
        return;

    const Run r = run(program(QStringLiteral("voravaziz")), arguments(opf));
    QVERIFY2(r.finished, "the converter still ran after the guard's minute");
    QCOMPARE(r.exitStatus, QProcess::NormalExit);
    QVERIFY2(r.exitCode == 2, qPrintable(r.output));
    QVERIFY2(r.lines().last().startsWith(QLatin1String("Build failed: ")), qPrintable(r.output));
    QCOMPARE(leftovers(folder), QStringList());
}

QTEST_GUILESS_MAIN(TestVoravazizBookFiles)
#include "tst_voravazizbookfiles.moc"
