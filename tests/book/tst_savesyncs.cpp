// A saved book survives a power cut: every file the save writes reaches the disk before it is
// renamed into place, and each folder it wrote in is synced once, after its last rename. The
// save runs in a child process under strace, which records the calls as the kernel saw them.

#include "book/ComicBook.h"
#include "book/Page.h"
#include "platform/FileWrite.h"
#include "tests/support/ComicFixture.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cstring>

namespace {

const char kSaveOption[] = "--save-book";
const int kPages = 4;
const int kWaitMs = 60000;

// What the child does: open the book, change every page (and, for "all", the title and a
// page's name, which the package and the outline hold), save as the shell does. For "pages" a
// save before the traced one leaves the package and the outline as this editor writes them.
int saveBook(const QString &opfPath, const QString &what)
{
    Vellor::ComicBook book(opfPath);
    if (book.pageCount() != kPages)
        return 2;
    const auto save = [&book] {
        Vellor::Files::SyncBatch syncs;
        book.generateNCX(true);
        book.generateOPF();
        return syncs.finish() && !book.isModified();
    };
    if (what == QLatin1String("pages") && !save())
        return 3;
    if (what == QLatin1String("all")) {
        BookMetadata metadata = book.bookMetadata();
        metadata.setTitle(QStringLiteral("Power Cut, Again"));
        book.setBookMetadata(metadata);
        book.page(1)->setPageName(QStringLiteral("Blackout"));
    }
    for (int i = 0; i < book.pageCount(); ++i)
        book.page(i)->setDirty();
    // Marks in the trace where the save begins: opening may write too.
    QFile(QFileInfo(opfPath).absolutePath() + QStringLiteral("/../save-begins")).exists();
    return save() ? 0 : 1;
}

struct Call
{
    QString name;
    QString path;   // the file or folder synced, or the name renamed
    QString target; // where a rename put it
};

// The calls on folder and the files under it after the save began, in their order.
QList<Call> callsOfTheSave(const QString &log, const QString &folder)
{
    // 1234 fdatasync(5</path>) = 0     1234 rename("/from", "/to") = 0
    static const QRegularExpression sync(QStringLiteral("^\\d+\\s+(fdatasync|fsync)\\(\\d+<(.*)>\\)\\s+= 0$"));
    static const QRegularExpression rename(QStringLiteral("^\\d+\\s+rename\\(\"(.*)\", \"(.*)\"\\)\\s+= 0$"));
    static const QRegularExpression renameAt(
        QStringLiteral("^\\d+\\s+renameat2?\\(\\d+<(.*)>, \"(.*)\", \\d+<(.*)>, \"(.*)\"(, \\w+)?\\)\\s+= 0$"));
    const auto inside = [&folder](const QString &path) {
        return path == folder || path.startsWith(folder + QLatin1Char('/'));
    };
    QList<Call> calls;
    bool begun = false;
    for (const QString &line : log.split(QLatin1Char('\n'))) {
        begun = begun || line.contains(QLatin1String("/save-begins\""));
        if (!begun)
            continue;
        QRegularExpressionMatch m = sync.match(line);
        if (m.hasMatch() && inside(m.captured(2))) {
            calls.append({m.captured(1), m.captured(2), QString()});
            continue;
        }
        m = rename.match(line);
        if (m.hasMatch() && inside(m.captured(2))) {
            calls.append({QStringLiteral("rename"), m.captured(1), m.captured(2)});
            continue;
        }
        // Renamed relative to the descriptors of the folders: the names joined to their paths.
        m = renameAt.match(line);
        if (m.hasMatch() && inside(m.captured(3) + QLatin1Char('/') + m.captured(4)))
            calls.append({QStringLiteral("rename"), m.captured(1) + QLatin1Char('/') + m.captured(2),
                          m.captured(3) + QLatin1Char('/') + m.captured(4)});
    }
    return calls;
}

} // namespace

class TestSaveSyncs : public QObject
{
    Q_OBJECT

private slots:
    void everyWrittenFileIsSyncedAndEachFolderOnce_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("packageWritten");
        QTest::newRow("pages, record and outline changed") << "all" << true;
        // The package and the outline hold their bytes already: neither written nor synced.
        QTest::newRow("only the pages changed") << "pages" << false;
    }
    void everyWrittenFileIsSyncedAndEachFolderOnce()
    {
        QFETCH(QString, what);
        QFETCH(bool, packageWritten);
        const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
        if (strace.isEmpty())
            QSKIP("strace is not installed");
        QTemporaryDir dir;
        const QString folder = QDir(QFileInfo(dir.path()).canonicalFilePath()).filePath(QStringLiteral("Book"));
        const QString scan = dir.filePath(QStringLiteral("scan.png"));
        QVERIFY(ComicImages::page(QSize(300, 450), ComicImages::grid(QSize(300, 450))).save(scan));
        QString opfPath;
        {
            Vellor::ComicBook book(QStringLiteral("Power Cut"), folder);
            for (int i = 0; i < kPages; ++i)
                book.insertPage(0, i)->scaleImage(scan, QString(), QRect());
            for (int i = 0; i < kPages; ++i)
                QTRY_VERIFY_WITH_TIMEOUT(!book.page(i)->isScaling(), kWaitMs);
            book.generateNCX(true);
            book.generateOPF();
            QVERIFY(!book.isModified());
            opfPath = book.opfPath();
        }

        const QString log = dir.filePath(QStringLiteral("strace.log"));
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(strace, {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-y"), QStringLiteral("-o"), log,
                             QStringLiteral("-e"), QStringLiteral("trace=fdatasync,fsync,rename,renameat,renameat2,stat,newfstatat,statx"), QStringLiteral("--"),
                             QCoreApplication::applicationFilePath(), QString::fromLatin1(kSaveOption), opfPath, what});
        QVERIFY(child.waitForFinished(kWaitMs));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QFile logFile(log);
        QVERIFY(logFile.open(QIODevice::ReadOnly));
        const QList<Call> calls = callsOfTheSave(QString::fromUtf8(logFile.readAll()), folder);
        QVERIFY(!calls.isEmpty());

        QSet<QString> renamed;
        QMap<QString, int> folderSyncs;
        for (int i = 0; i < calls.size(); ++i) {
            const Call &call = calls[i];
            if (call.name == QLatin1String("rename")) {
                renamed.insert(call.target);
                // The data of the file renamed was synced before, once.
                int synced = 0;
                for (int j = 0; j < i; ++j)
                    synced += calls[j].name == QLatin1String("fdatasync") && calls[j].path == call.path;
                QVERIFY2(synced == 1, qPrintable(call.path));
                // Its folder is synced after it.
                const QString parent = QFileInfo(call.target).absolutePath();
                bool folderSyncedAfter = false;
                for (int j = i + 1; j < calls.size(); ++j)
                    folderSyncedAfter = folderSyncedAfter || (calls[j].name == QLatin1String("fsync") && calls[j].path == parent);
                QVERIFY2(folderSyncedAfter, qPrintable(call.target));
            } else if (call.name == QLatin1String("fsync")) {
                QVERIFY2(QFileInfo(call.path).isDir(), qPrintable(call.path));
                ++folderSyncs[call.path];
            }
        }
        QStringList expected;
        for (int i = 0; i < kPages; ++i)
            expected << folder + QStringLiteral("/html/Page-%1.html").arg(i);
        for (const QString &path : expected)
            QVERIFY2(renamed.contains(path), qPrintable(path));
        for (const QString &path : {folder + QStringLiteral("/content.opf"), folder + QStringLiteral("/toc.ncx")})
            QVERIFY2(renamed.contains(path) == packageWritten, qPrintable(path));
        // A folder nothing was written in is not synced.
        QCOMPARE(folderSyncs.keys(), packageWritten ? QStringList({folder, folder + QStringLiteral("/html")})
                                                    : QStringList({folder + QStringLiteral("/html")}));
        for (auto it = folderSyncs.cbegin(); it != folderSyncs.cend(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(QStringLiteral("%1 synced %2 times").arg(it.key()).arg(it.value())));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], kSaveOption) == 0)
        return saveBook(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TestSaveSyncs test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_savesyncs.moc"
