// Network and FUSE file systems refuse fsync on a folder (EINVAL) after a file was renamed into
// it. Such a folder is no failed write: the save succeeds, writes the same files as on a local
// disk, leaves no empty document and asks nothing the next time. The saves run in child
// processes under an LD_PRELOAD shim that makes fsync on any folder fail with a chosen error.

#include "book/ComicBook.h"
#include "book/OPFDocument.h"
#include "platform/FileWrite.h"
#include "tests/support/PackageFixture.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

const char kWriteOption[] = "--write-file";
const char kSaveOption[] = "--save-book";
const char kErrnoVariable[] = "PX_FSYNC_FOLDER_ERRNO";
const int kPages = 3;
const int kWaitMs = 60000;

// Exit codes of a child.
enum ChildResult { ChildDone = 0, ChildFailed = 1, ChildWithoutShim = 3, ChildNoBook = 4 };

// Whether fsync on folder fails with the error the shim was told to give.
bool shimRefuses(const QString &folder)
{
    const QByteArray wanted = qgetenv(kErrnoVariable);
    if (wanted.isEmpty())
        return true; // a child without the shim, for the reference save
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool refused = fd >= 0 && ::fsync(fd) != 0 && errno == wanted.toInt();
    if (fd >= 0)
        ::close(fd);
    return refused;
}

int writeFile(const QString &path)
{
    if (!shimRefuses(QFileInfo(path).absolutePath()))
        return ChildWithoutShim;
    QString error;
    const bool written = Vellor::Files::writeWhole(path, QByteArrayLiteral("written whole\n"), &error);
    std::printf("error=%s\n", error.toUtf8().constData());
    return written ? ChildDone : ChildFailed;
}

// Opens the book and saves it twice as the shell does; says on stdout what the editor said.
int saveBook(const QString &opfPath)
{
    if (!shimRefuses(QFileInfo(opfPath).absolutePath()))
        return ChildWithoutShim;
    int asked = 0;
    OPFDocument::setOverwriteAsker([&asked](const QString &, const QStringList &, OPFDocument::ReadBy) {
        ++asked;
        return false;
    });
    Vellor::ComicBook book(opfPath);
    if (book.pageCount() != kPages)
        return ChildNoBook;
    QObject::connect(&book, &Vellor::FixedLayoutBook::emitConsoleMessage,
                     [](const QString &line) { std::printf("console=%s\n", line.toUtf8().constData()); });
    bool saved = true;
    QStringList rounds;
    for (int round = 0; round < 2; ++round) {
        book.setModified();
        Vellor::Files::SyncBatch syncs;
        book.generateNCX(true);
        book.generateOPF();
        const bool savedNow = syncs.finish() && !book.isModified();
        rounds.append(QString::number(int(savedNow)));
        saved = savedNow && saved;
    }
    std::printf("saved=%d\nasked=%d\nrounds=%s\n", int(saved), asked, qPrintable(rounds.join(QLatin1Char(','))));
    std::fflush(stdout);
    return saved && asked == 0 ? ChildDone : ChildFailed;
}

struct Child
{
    int exitCode = -1;
    QString output;
};

Child runChild(const QStringList &arguments, const QString &errnoValue)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_HASH_SEED"), QStringLiteral("0"));
    env.remove(QString::fromLatin1(kErrnoVariable));
    env.remove(QStringLiteral("LD_PRELOAD"));
    if (!errnoValue.isEmpty()) {
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(PX_FSYNC_SHIM));
        env.insert(QString::fromLatin1(kErrnoVariable), errnoValue);
    }
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(QCoreApplication::applicationFilePath(), arguments);
    Child child;
    if (!process.waitForFinished(kWaitMs) || process.exitStatus() != QProcess::NormalExit)
        return child;
    child.exitCode = process.exitCode();
    child.output = QString::fromUtf8(process.readAllStandardOutput());
    return child;
}

// A comic saved by another program: pages and a package, no toc.ncx.
QString writeComicWithoutNcx(const QString &folder)
{
    QImage image(300, 400, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QDir().mkpath(QDir(folder).filePath(QStringLiteral("images")));
    image.save(QDir(folder).filePath(QStringLiteral("images/p.png")));
    const QString metadata = QStringLiteral(
        "<dc:title>Night Ferry</dc:title><dc:language>en</dc:language>"
        "<meta name=\"fixed-layout\" content=\"true\"/><meta name=\"book-type\" content=\"comic\"/>"
        "<meta name=\"original-resolution\" content=\"300x400\"/>");
    QList<PackageFixture::SpineItem> spine;
    for (int i = 1; i <= kPages; ++i)
        spine.append({QStringLiteral("p%1").arg(i), QStringLiteral("html/p%1.html").arg(i), QString()});
    return PackageFixture::writePackage(folder, metadata, spine);
}

// Every file under folder by its relative path, the editor's logs and the mark aside.
QMap<QString, QByteArray> filesOf(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!it.fileName().endsWith(QLatin1String(".log")) && !it.fileName().endsWith(QLatin1String(".lock")))
            files.insert(QDir(folder).relativeFilePath(path), PackageFixture::readFile(path));
    }
    return files;
}

void addErrnoRows()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("synced");
    QTest::newRow("EINVAL, as network and FUSE file systems answer") << int(EINVAL) << true;
    QTest::newRow("ENOTSUP") << int(ENOTSUP) << true;
    QTest::newRow("EROFS") << int(EROFS) << true;
    QTest::newRow("EIO, a real failure") << int(EIO) << false;
}

} // namespace

class TestUnsyncableFolder : public QObject
{
    Q_OBJECT

private slots:
    void aFolderThatCannotBeSyncedIsNoFailedWrite_data() { addErrnoRows(); }
    void aFolderThatCannotBeSyncedIsNoFailedWrite()
    {
        QFETCH(int, code);
        QFETCH(bool, synced);
        QTemporaryDir dir;
        for (const bool exists : {false, true}) {
            const QString path = dir.filePath(exists ? QStringLiteral("old.txt") : QStringLiteral("new.txt"));
            if (exists)
                PackageFixture::writeFile(path, "the old text\n");
            const Child child = runChild({QString::fromLatin1(kWriteOption), path}, QString::number(code));
            QCOMPARE(child.exitCode, synced ? int(ChildDone) : int(ChildFailed));
            // The rename came before the folder's sync: the file is whole either way.
            QCOMPARE(PackageFixture::readFile(path), QByteArrayLiteral("written whole\n"));
            if (synced)
                QCOMPARE(child.output, QStringLiteral("error=\n"));
            else
                QVERIFY2(child.output.contains(dir.path()), qPrintable(child.output));
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    void aBookSavedOnSuchAFolderIsWholeAndNeverAsksAgain_data() { addErrnoRows(); }
    void aBookSavedOnSuchAFolderIsWholeAndNeverAsksAgain()
    {
        QFETCH(int, code);
        QFETCH(bool, synced);
        QTemporaryDir dir;
        // One name in both places: nothing the save writes may differ by the folder's name.
        const QString reference = dir.filePath(QStringLiteral("local/Night Ferry"));
        const QString shared = dir.filePath(QStringLiteral("shared/Night Ferry"));
        const QString referenceOpf = writeComicWithoutNcx(reference);
        const QString opf = writeComicWithoutNcx(shared);
        QVERIFY(!QFileInfo::exists(QDir(shared).filePath(QStringLiteral("toc.ncx"))));

        // The same save on a folder that syncs.
        const Child local = runChild({QString::fromLatin1(kSaveOption), referenceOpf}, QString());
        QCOMPARE(local.exitCode, int(ChildDone));

        const Child child = runChild({QString::fromLatin1(kSaveOption), opf}, QString::number(code));
        QCOMPARE(child.exitCode, synced ? int(ChildDone) : int(ChildFailed));
        // A real failure is reported (the book stays modified); neither asks "changed on disk".
        QVERIFY2(child.output.contains(QStringLiteral("saved=%1\nasked=0\n").arg(int(synced))), qPrintable(child.output));
        QVERIFY2(!child.output.contains(QStringLiteral("console=ERROR")), qPrintable(child.output));
        // Saved again with nothing changed, the files hold their bytes already, but after a
        // failed sync the folders are not known to keep them: written and synced again.
        const QString round = QString::number(int(synced));
        QVERIFY2(child.output.contains(QStringLiteral("rounds=%1,%1\n").arg(round)), qPrintable(child.output));

        // Every file as the local save wrote it, byte for byte; a whole NCX listing each page.
        const QMap<QString, QByteArray> expected = filesOf(reference);
        const QMap<QString, QByteArray> written = filesOf(shared);
        QCOMPARE(written.keys(), expected.keys());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QVERIFY2(written.value(it.key()) == it.value(), qPrintable(it.key()));
        QDomDocument ncx;
        QVERIFY(ncx.setContent(written.value(QStringLiteral("toc.ncx"))));
        QCOMPARE(ncx.documentElement().tagName(), QStringLiteral("ncx"));
        QCOMPARE(ncx.elementsByTagName(QStringLiteral("navPoint")).size(), kPages);
        QVERIFY(written.value(QStringLiteral("content.opf")).contains("href=\"toc.ncx\""));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], kWriteOption) == 0)
        return writeFile(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && std::strcmp(argv[1], kSaveOption) == 0)
        return saveBook(QString::fromLocal8Bit(argv[2]));
    TestUnsyncableFolder test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_unsyncablefolder.moc"
