// Every road by which the views and the font manager take a book's files whole is bounded by
// the file's kind: a font past its bound is neither added nor served, a sheet past its bound
// is not read at Refresh, video and audio are served from their files, and a page whose
// element has a hundred thousand attributes is refused to a view at once. Peak memory is
// measured in a process of its own.

#include "tests/support/FileSizeLimit.h"
#include "tests/support/PackageBook.h"
#include "tests/support/PackageFixture.h"
#include "tests/support/PeakMemory.h"

#include "book/FixedLayoutBook.h"
#include "platform/WholeFile.h"
#include "web/core/FontResourceTracker.h"
#include "web/core/LXNetworkAccessManager.h"
#include "web/docks/FontManagerDockWidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <memory>

namespace {

// Passed to FileSizeLimit::run where a child process is wanted only for its own memory figures,
// not for a cap on file size.
constexpr qint64 kNoFileSizeLimit = std::numeric_limits<qint64>::max();
// How far refusing a large file may raise the peak memory: far below the file's size.
constexpr qint64 kRefusalMemory = 64LL << 20;
// 300,000,000 bytes are about 286 MiB, more than four times the allowed rise of 64 MiB, so reading
// the file whole would show in the peak.
const qint64 kHugeFont = 300LL * 1000 * 1000;
// About 190 MiB, still nearly three times the allowed rise.
const qint64 kHugeSheet = 200LL * 1000 * 1000;
// Far above the work's real time (milliseconds), far below the minutes the page engine took.
constexpr qint64 kRefusalTimeMs = 2000;
const QString kDejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

// resize sets the length without writing the content, so a huge file is quick to make and, where
// the file system supports holes, takes little disk space. It reads back as zero bytes.
bool sparseFile(const QString &path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

// The marker keeps a file that cannot be opened apart from an empty one, so a missing report or
// font fails the comparison that follows.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A book of one page that links a small sheet and the sheet at hugeSheet (written elsewhere).
QString writeBook(const QString &folder)
{
    const QString opf = PackageFixture::writePackage(folder, QStringLiteral("<dc:title>Large</dc:title>"),
                                                     {{QStringLiteral("p1"), QStringLiteral("html/p1.xhtml"), QString(), false}});
    PackageFixture::writeFile(QDir(folder).filePath("html/css/small.css"),
                              "@font-face { font-family: 'Small'; src: url(../../fonts/none.ttf); }\n"
                              "p { font-family: 'Small'; }\n");
    // Written after the package, so this is the text that stands. The link to css/huge.css leads
    // nowhere until a test creates that file.
    PackageFixture::writeFile(QDir(folder).filePath("html/p1.xhtml"),
                              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"
                              "<head><title>p1</title><link rel=\"stylesheet\" type=\"text/css\" href=\"css/small.css\"/>"
                              "<link rel=\"stylesheet\" type=\"text/css\" href=\"css/huge.css\"/></head>"
                              "<body><p>Text</p></body></html>\n");
    return opf;
}

// Reads a reply to its end in pieces; the number of bytes, or -1 when it failed.
qint64 servedBytes(QNetworkReply *reply)
{
    qint64 total = 0;
    // Takes at most 1 MiB at a time and keeps only the count, so the test itself never holds a
    // large file whole.
    const auto drain = [&] {
        while (reply->bytesAvailable() > 0)
            total += reply->read(1 << 20).size();
    };
    QObject::connect(reply, &QIODevice::readyRead, drain);
    // A reply that has already finished will not signal again, and waiting for it would use up the
    // full minute and report a failure.
    if (!reply->isFinished()) {
        QSignalSpy finished(reply, &QNetworkReply::finished);
        if (!finished.wait(60000))
            return -1;
    }
    // Picks up bytes that arrived before the connection was made or after the last readyRead.
    drain();
    // An empty file served well gives 0, so -1 stands for an error or a time-out alone.
    return reply->error() == QNetworkReply::NoError ? total : -1;
}

} // namespace

// The memory test starts measure by name in a child process and reads its findings from a report
// file. The other tests ask a network manager for a file directly and count the bytes it serves.
class TestWholeFileRoads : public QObject
{
    Q_OBJECT

public:
    // Runs one road in this process (started by FileSizeLimit::run) and writes into the last
    // argument, one to a line: whether the road took the file, the peak memory's rise, what
    // the author was told.
    Q_INVOKABLE bool measure(const QStringList &arguments)
    {
        const QString road = arguments.value(0);
        const QString opf = arguments.value(1);
        const QString file = arguments.value(2);
        PackageBook book(opf);
        QStringList told;
        // Connected before the road is run, so that messages sent during the call are collected.
        connect(&book, &Vellor::FixedLayoutBook::emitConsoleMessage, this, [&told](const QString &m) { told << m; });
        // The book is already open here, so the memory used to open it does not count towards the
        // rise. Without a reset the figure would mean nothing, and the step fails.
        if (!PeakMemory::reset())
            return false;
        const qint64 baseline = PeakMemory::peak();
        QString taken;
        if (road == "add font") {
            taken = book.addFont(file) ? "taken" : "refused";
        } else if (road == "refresh") {
            FontManagerDockWidget dock;
            dock.setContextBook(&book);
            connect(&dock, &FontManagerDockWidget::consoleMessage, this, [&told](const QString &m) { told << m; });
            dock.refreshFonts();
            taken = dock.trackedCssFiles().contains(file) ? "taken" : "refused";
            // The tracked sheets are added to the messages so that the caller can see that the
            // small sheet is still listed.
            told << dock.trackedCssFiles();
        } else {
            return false;
        }
        // The peak is a high-water mark, so it still includes memory that the road has already
        // released, such as the dock's.
        const qint64 rise = PeakMemory::peak() - baseline;
        QFile report(arguments.value(3));
        const QStringList lines = QStringList{taken, QString::number(rise)} + told;
        // A baseline of zero means that the peak could not be read. It is tested first, so no
        // report is written in that case.
        return baseline > 0 && report.open(QIODevice::WriteOnly) && report.write(lines.join('\n').toUtf8()) >= 0;
    }

private slots:
    void aLargeFontOrSheetIsRefusedWithoutBeingRead_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("file");
        QTest::addColumn<qint64>("size");
        QTest::newRow("Add Embedded Font, 300 MB") << "add font" << "outside/Huge.ttf" << kHugeFont;
        QTest::newRow("Refresh, a sheet of 200 MB") << "refresh" << "html/css/huge.css" << kHugeSheet;
        // The size -1 asks for a copy of a real font. This row must be taken, which shows that the
        // refusals above come from size and not from a road that refuses everything.
        QTest::newRow("Add Embedded Font, a real font") << "add font" << "outside/DejaVuSans.ttf" << qint64(-1);
    }

    void aLargeFontOrSheetIsRefusedWithoutBeingRead()
    {
        QFETCH(QString, road);
        QFETCH(QString, file);
        QFETCH(qint64, size);
        QTemporaryDir dir;
        const QString opf = writeBook(dir.filePath("book"));
        // "outside/Huge.ttf" lands beside the book, as a font the author picks from elsewhere,
        // while "html/css/huge.css" becomes "book/html/css/huge.css", where the page's link finds
        // it.
        const QString path = dir.filePath(file.startsWith("outside") ? file : "book/" + file);
        if (size < 0) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            QVERIFY(QFile::copy(kDejaVu, path));
        } else {
            QVERIFY(sparseFile(path, size));
        }
        if (road == "refresh")
            QVERIFY(sparseFile(dir.filePath("book/html/css/huge.css"), kHugeSheet));
        const QString report = dir.filePath("report");
        // Peak memory belongs to a whole process, so each row gets a fresh one; in this process an
        // earlier row's peak could hide a later rise.
        QCOMPARE(FileSizeLimit::run(kNoFileSizeLimit, "measure", {road, opf, path, report}), 0);
        // The first line is the verdict, the second the rise in bytes, and the rest what the
        // author was told. If the report is missing, the first line matches neither verdict and
        // the row fails.
        const QStringList lines = QString::fromUtf8(readAll(report)).split('\n');
        const qint64 rise = lines.value(1).toLongLong();
        const QString told = lines.mid(2).join('\n');
        qInfo("%s: the peak memory rose by %lld MiB", QTest::currentDataTag(), rise >> 20);
        if (size < 0) {
            QCOMPARE(lines.value(0), QString("taken"));
            // Being taken is not enough: the copy in the book must equal the source byte for byte.
            QCOMPARE(readAll(dir.filePath("book/fonts/DejaVuSans.ttf")), readAll(kDejaVu));
            return;
        }
        QCOMPARE(lines.value(0), QString("refused"));
        QVERIFY2(rise < kRefusalMemory, qPrintable(QStringLiteral("the peak memory rose by %1 MiB").arg(rise >> 20)));
        // A refusal must leave the author's own file at its full length.
        QCOMPARE(QFileInfo(path).size(), size);
        if (road == "add font") {
            // The message has to name the file, its size and the limit, so that the author can
            // tell what was refused and why.
            QVERIFY2(told.contains(path) && told.contains(QString::number(size))
                         && told.contains(QString::number(Vellor::WholeFile::kLargestFont)),
                     qPrintable(told));
            // Nothing may be left in the book's font folder after a refusal, not even a partial
            // copy.
            QVERIFY(!QFileInfo::exists(dir.filePath("book/fonts/Huge.ttf")));
        } else {
            // The small sheet beside it is still listed.
            QVERIFY2(told.contains(dir.filePath("book/html/css/small.css")), qPrintable(told));
        }
    }

    void eachKindIsServedToAViewWithinItsBound_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("served");
        QTest::newRow("a video of 20 MiB") << "clip.mp4" << qint64(20 << 20) << true;
        QTest::newRow("an audio file of 20 MiB") << "sound.mp3" << qint64(20 << 20) << true;
        QTest::newRow("a video past its bound") << "long.webm" << Vellor::WholeFile::kLargestMedia + 1 << false;
        // This row and the next fix the edge: a file of exactly the bound is served, and one byte
        // more is refused.
        QTest::newRow("a sheet at its bound") << "at.css" << Vellor::WholeFile::kLargestText << true;
        QTest::newRow("a sheet one byte past") << "past.css" << Vellor::WholeFile::kLargestText + 1 << false;
        QTest::newRow("a font of 300 MB") << "huge.ttf" << kHugeFont << false;
    }

    void eachKindIsServedToAViewWithinItsBound()
    {
        QFETCH(QString, name);
        QFETCH(qint64, size);
        QFETCH(bool, served);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QVERIFY(sparseFile(path, size));
        // The plain manager and the font tracker must keep the same bounds. The cast gives both
        // list entries one pointer type, which the braced list needs.
        for (auto *manager : {new Vellor::Utils::LXNetworkAccessManager(Vellor::Utils::LXNetworkAccessManager::AnyLocalResource),
                              static_cast<Vellor::Utils::LXNetworkAccessManager *>(new FontResourceTracker)}) {
            // Declared before the reply, so that the reply is destroyed first and its manager
            // after it.
            std::unique_ptr<Vellor::Utils::LXNetworkAccessManager> owner(manager);
            std::unique_ptr<QNetworkReply> reply(manager->get(QNetworkRequest(QUrl::fromLocalFile(path))));
            const qint64 bytes = servedBytes(reply.get());
            // The full count must arrive, so a file cut short at some limit fails as surely as one
            // that is refused.
            QCOMPARE(bytes, served ? size : qint64(-1));
        }
    }

    void aPageWithAHundredThousandAttributesIsRefusedToAViewAtOnce()
    {
        QTemporaryDir dir;
        QByteArray page = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"
                          "<head><title>t</title></head><body><div";
        // The names run from a0 to a99999 and are all different. A repeated attribute would make
        // the XML malformed, and the page could then be refused for that reason instead of for
        // their number.
        for (int i = 0; i < 100000; ++i)
            page += " a" + QByteArray::number(i) + "=\"\"";
        page += "/></body></html>\n";
        const QString path = dir.filePath("many.xhtml");
        PackageFixture::writeFile(path, page);
        Vellor::Utils::LXNetworkAccessManager manager(Vellor::Utils::LXNetworkAccessManager::AnyLocalResource);
        QSignalSpy rejected(&manager, &Vellor::Utils::LXNetworkAccessManager::requestRejected);
        QElapsedTimer timer;
        // Started before the request because the refusal may already happen inside get.
        timer.start();
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(QUrl::fromLocalFile(path))));
        QCOMPARE(servedBytes(reply.get()), qint64(-1));
        QVERIFY2(timer.elapsed() < kRefusalTimeMs, qPrintable(QString::number(timer.elapsed())));
        // The signal tells a deliberate refusal from a reply that merely failed, since servedBytes
        // gives -1 for both.
        QCOMPARE(rejected.count(), 1);
    }
};

PX_TEST_MAIN_WITH_STEPS(TestWholeFileRoads)
#include "tst_wholefileroads.moc"
