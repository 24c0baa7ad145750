// A long book's pages judged all at once, in parts side by side: each answer is what judging
// that page alone gives, whatever the page is (missing, a folder, a link in or out, a name that
// is no text), wherever it falls among the parts, and when no thread can be started.

#include "book/BookFactory.h"
#include "book/BookPath.h"
#include "book/FixedLayoutBook.h"
#include "book/Page.h"
#include "platform/Logger.h"
#include "tests/support/BookOpening.h"
#include "tests/support/CaptureAppender.h"
#include "tests/support/PackageFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kMetadata = QStringLiteral("<dc:title>Tide</dc:title><meta name=\"book-type\" content=\"comic\"/>"
                                         "<meta name=\"fixed-layout\" content=\"true\"/>"
                                         "<meta name=\"original-resolution\" content=\"600x800\"/>"
                                         "<meta name=\"region-mag\" content=\"true\"/>");
const char kJudgeInChild[] = "--judge";
const char kOpenInChild[] = "--open";

bool writeRaw(const QByteArray &path, const QByteArray &bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && written;
}

QByteArray pageText(int n)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p%1</title></head>"
                          "<body><div class=\"fs\"><img src=\"../images/a%1.png\"/></div></body></html>\n")
        .arg(n)
        .toUtf8();
}

// A book under base/Tide whose page n is of a kind chosen by n, and a folder base/out beside it.
// Gives the package; hrefs takes each page's href as the package names it.
QString writeMixedBook(const QString &base, int count, QStringList *hrefs)
{
    const QString folder = base + "/Tide";
    const QString out = base + "/out";
    QDir().mkpath(folder + "/html/real");
    QDir().mkpath(out);
    PackageFixture::writeFile(out + "/o.xhtml", pageText(0));
    QDir().mkpath(QFile::decodeName(QFile::encodeName(folder + "/html/") + "\xff"));
    writeRaw(QFile::encodeName(folder + "/html/") + "\xff/u.xhtml", pageText(0));
    writeRaw(QFile::encodeName(folder + "/html/") + "\xef\xbf\xbd", QByteArray());
    QFile::link(out, folder + "/html/outlink");
    QList<PackageFixture::SpineItem> spine;
    for (int n = 1; n <= count; ++n) {
        const QString name = QStringLiteral("p%1.xhtml").arg(n);
        QString href = "html/" + name;
        const QString path = folder + "/" + href;
        switch (n % 11) {
        case 0: // missing
            break;
        case 1: // a link out of the book
            QFile::link(out + "/o.xhtml", path);
            break;
        case 2: // a folder
            QDir().mkpath(path);
            break;
        case 3: // a relative link inside, then a chain
            PackageFixture::writeFile(folder + "/html/real/" + name, pageText(n));
            QFile::link("real/" + name, path + ".mid");
            QFile::link(name + ".mid", path);
            break;
        case 4: // through a folder that leads out
            href = "html/outlink/o.xhtml";
            break;
        case 5: // climbing out through a link
            href = "html/outlink/../../Tide/html/real/x" + name;
            PackageFixture::writeFile(folder + "/html/real/x" + name, pageText(n));
            break;
        case 6: // a dangling link
            QFile::link("nowhere/" + name, path);
            break;
        case 7: // a name that is no text
            href = QStringLiteral("html/%FF/u.xhtml");
            break;
        default:
            PackageFixture::writeFile(path, pageText(n));
            break;
        }
        spine.append({QStringLiteral("p%1").arg(n), href, QString(), false});
        hrefs->append(href);
    }
    return PackageFixture::writePackage(folder, kMetadata, spine);
}

// Every path of a long mixed list, judged at once and in short runs (each judged on this
// thread alone), one line each.
QString judged(const QString &base, int count)
{
    QStringList hrefs;
    writeMixedBook(base, count, &hrefs);
    const QString folder = base + "/Tide";
    QStringList paths;
    for (const QString &href : hrefs)
        paths << QUrl::fromPercentEncoding(href.toUtf8());
    // Absolute names too, one with bytes that are no text.
    for (int i = 0; i < paths.size(); i += 5)
        paths[i] = folder + "/" + paths[i];
    paths[1] = QFile::decodeName(QFile::encodeName(folder + "/html/") + "\xff/u.xhtml");
    QVector<qint64> sizes;
    const QVector<bool> whole = BookPath::eachInside(folder, paths, &sizes);
    QString lines;
    QTextStream text(&lines);
    for (int from = 0; from < paths.size(); from += 100) {
        const QStringList run = paths.mid(from, 100);
        QVector<qint64> runSizes;
        const QVector<bool> alone = BookPath::eachInside(folder, run, &runSizes);
        for (int i = 0; i < run.size(); ++i) {
            const int at = from + i;
            text << at << ' ' << whole[at] << ' ' << sizes[at] << ' ' << alone[i] << ' ' << runSizes[i] << ' '
                 << BookPath::isInside(folder, run[i]) << '\n';
        }
    }
    return lines;
}

// The pages a book opened with, and what it said opening.
QString opened(const QString &opf)
{
    QString lines;
    QTextStream text(&lines);
    auto log = std::make_shared<Vellor::Log::CaptureAppender>();
    Vellor::Log::Logger::addAppender(log);
    QStringList said;
    std::unique_ptr<Vellor::FixedLayoutBook> book(Vellor::BookFactory::instance()->openBook(opf));
    Vellor::Log::Logger::removeAppender(log);
    if (!book)
        return QStringLiteral("not opened");
    const QString root = QFileInfo(opf).absolutePath();
    for (int i = 0; i < book->pageCount(); ++i)
        text << book->page(i)->getFilePath().mid(root.size()) << '\n';
    // What the open logged, in its order, the folder left out.
    for (const Vellor::Log::CaptureAppender::Record &record : log->records())
        text << "logged " << QString(record.message).replace(root, QStringLiteral("~")) << '\n';
    return lines;
}

} // namespace

class TestLongBookPagesJudged : public QObject
{
    Q_OBJECT

    // The same in a child that may start no thread.
    static QString inChildWithoutThreads(const QString &what, const QString &argument)
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(PX_THREAD_SHIM));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {what, argument});
        const bool ended = child.waitForFinished(120000) && child.exitStatus() == QProcess::NormalExit
                           && child.exitCode() == 0;
        return ended ? QString::fromUtf8(child.readAllStandardOutput())
                     : QStringLiteral("failed: ") + QString::fromUtf8(child.readAllStandardError().right(2000));
    }

private slots:
    void eachPageIsJudgedAsItWouldBeAlone_data()
    {
        QTest::addColumn<int>("count");
        for (int count : {255, 256, 257, 383, 384, 385, 1000})
            QTest::newRow(qPrintable(QString::number(count))) << count;
    }

    void eachPageIsJudgedAsItWouldBeAlone()
    {
        QFETCH(int, count);
        QTemporaryDir dir;
        const QString base = QDir(dir.path()).canonicalPath();
        const QString lines = judged(base, count);
        int checked = 0;
        for (const QString &line : lines.split('\n', Qt::SkipEmptyParts)) {
            const QStringList f = line.split(' ');
            QCOMPARE(f.size(), 6);
            // At once as in short runs, and as each alone.
            QVERIFY2(f[1] == f[3] && f[2] == f[4] && f[1] == f[5], qPrintable(line));
            ++checked;
        }
        QCOMPARE(checked, count);
        QTemporaryDir other;
        const QString childBase = QDir(other.path()).canonicalPath();
        QCOMPARE(inChildWithoutThreads(kJudgeInChild, childBase + QString("|%1").arg(count)),
                 QString(lines).replace(base, childBase));
    }

    void aLongBookOpensWithTheSamePagesWithoutThreads()
    {
        QTemporaryDir dir;
        const QString base = QDir(dir.path()).canonicalPath();
        QStringList hrefs;
        // Two books alike: an open writes into the book it opens.
        QVERIFY(QDir().mkpath(base + "/a") && QDir().mkpath(base + "/b"));
        const QString opf = writeMixedBook(base + "/a", 400, &hrefs);
        const QString twin = writeMixedBook(base + "/b", 400, &hrefs);
        const QString pages = opened(opf);
        QVERIFY2(pages.count("\n/html") > 100, qPrintable(pages));
        QCOMPARE(inChildWithoutThreads(kOpenInChild, twin), QString(pages).replace(base + "/a/", base + "/b/"));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc == 3 && (qstrcmp(argv[1], kJudgeInChild) == 0 || qstrcmp(argv[1], kOpenInChild) == 0)) {
        const QString argument = QString::fromLocal8Bit(argv[2]);
        QTextStream out(stdout);
        if (qstrcmp(argv[1], kJudgeInChild) == 0)
            out << judged(argument.section('|', 0, 0), argument.section('|', 1).toInt());
        else
            out << opened(argument);
        return 0;
    }
    TestLongBookPagesJudged test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_longbookpagesjudged.moc"
