/*
 * Exercises the import of an HTML page into a book folder: the page is copied, a web view then
 * loads it, and a network access manager behind that view copies the dependencies it is asked for.
 * Some tests run the whole import and wait for the views to disappear, while others drive the
 * tracker directly, through a view or with single requests. One temporary folder, a local server
 * counting connections and a log capture are shared by the tests. The source page has to be
 * written once the server listens, since it embeds the port.
 */
#include "tests/support/CaptureAppender.h"

#include "book/HtmlDependenciesTracker.h"
#include "book/QFileUtils.h"
#include "tests/support/NameSwap.h"
#include "tests/support/OpenCount.h"
#include "tests/support/TestFiles.h"
#include "platform/FileWrite.h"
#include "platform/Logger.h"
#include "platform/WholeFile.h"
#include "web/core/WebFileUtils.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>
#include <QWebView>
#include <QtTest>

#include <memory>

using namespace Vellor::Log;

namespace {

// Makes the parent folder first, because QImage::save does not create folders. A failing QVERIFY
// here returns from this helper alone; the test is marked failed, but the caller runs on.
void writePng(const QString &path, Qt::GlobalColor color)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(color);
    QVERIFY(image.save(path, "PNG"));
}

// QApplication::allWidgets also lists widgets without a parent or never shown, so a view that the
// import made for itself is found as well. The tests poll for 0 to learn that a background load is
// over.
int liveWebViews()
{
    int count = 0;
    for (QWidget *widget : QApplication::allWidgets())
        count += qobject_cast<QWebView *>(widget) ? 1 : 0;
    return count;
}

} // namespace

// Qt Test runs the slots in the order they are declared, and m_dir lives through all of them. Each
// import therefore writes to a book folder of its own name, so that files left by one test cannot
// satisfy or block another.
class TestPageCopy : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTcpServer m_server;
    // Counts connections, not requests: a bare connect from the page load is already enough to
    // raise it.
    int m_remoteHits = 0;
    // Shared with the logger from initTestCase until cleanupTestCase; the tests read the messages
    // through this pointer.
    std::shared_ptr<CaptureAppender> m_capture;
    QString m_source; // folder of the chosen page
    QString m_page;
    int m_books = 0;

    // A new book folder for one run.
    QString newBook()
    {
        // The counter rises before it is used, so the first folder is run-1 and the next run-2. An
        // empty string is returned when the folder cannot be made.
        const QString book = m_dir.filePath(QStringLiteral("run-%1").arg(++m_books));
        return QDir().mkpath(book) ? book : QString();
    }

    // A page with dependencies inside its folder tree, and references that leave it.
    void makeSource()
    {
        // The page sits two folders deep so that references can climb out of its folder and still
        // land inside m_dir. "../outside.png" in the page and "../../outside.png" in
        // frames/inner.html both lead to chosen/outside.png.
        m_source = m_dir.filePath("chosen/toc-src");
        m_page = m_source + "/contents.html";
        writePng(m_source + "/images/a.png", Qt::red);
        writePng(m_source + "/frames/b.png", Qt::green);
        writePng(m_dir.filePath("chosen/outside.png"), Qt::blue);
        writePng(m_dir.filePath("secret.png"), Qt::black);
        // The link's own path lies inside the page's folder while its target does not, so
        // comparing path text alone would let it through.
        QVERIFY(QFile::link(m_dir.filePath("secret.png"), m_source + "/images/linked.png"));
        writeBytes(m_source + "/css/toc.css", "body { color: #123456; }\n");
        writeBytes(m_source + "/js/toc.js", "var tocLoaded = true;\n");
        // b.png is named in this frame and not in the page, so it gets copied only if the requests
        // of subframes go through the tracker too.
        writeBytes(m_source + "/frames/inner.html",
                   "<html><body><img src=\"b.png\"/><img src=\"../../outside.png\"/></body></html>");
        const QString remote = QStringLiteral("http://127.0.0.1:%1/remote.png").arg(m_server.serverPort());
        writeBytes(m_page, QStringLiteral(
            "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"css/toc.css\"/>"
            "<script type=\"text/javascript\" src=\"js/toc.js\"></script></head><body>"
            "<img src=\"images/a.png\"/><img src=\"../outside.png\"/><img src=\"images/linked.png\"/>"
            "<img src=\"%1\"/><img src=\"images/missing.png\"/>"
            "<iframe src=\"frames/inner.html\"></iframe></body></html>").arg(remote).toUtf8());
    }

private slots:
    void initTestCase()
    {
        // Must come before makeSource, which writes the port given out here into the page.
        QVERIFY(m_server.listen(QHostAddress::LocalHost));
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several waiting sockets, so the queue is
            // drained until it returns null. The sockets are closed without an answer.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                ++m_remoteHits;
                socket->close();
                socket->deleteLater();
            }
        });
        m_capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(m_capture);
        makeSource();
    }
    void cleanupTestCase() { Logger::removeAppender(m_capture); }
    // Runs before each test and each data row, so a message found in the capture was logged by the
    // current one.
    void init() { m_capture->clear(); }

    void copiesPageAndLocalDependencies()
    {
        const QString book = m_dir.filePath("book");
        QVERIFY(QDir().mkpath(book));
        QVERIFY(QFileUtils::copyPageWithDependencies(m_page, QDir(book), "contents.html", book));
        // Compared without waiting: the page itself is in place when the call returns, while its
        // dependencies arrive during the load that follows.
        QCOMPARE(bytesOf(book + "/contents.html"), bytesOf(m_page));
        QTRY_COMPARE_WITH_TIMEOUT(liveWebViews(), 0, 20000); // disposed once everything loaded

        for (const char *relative : {"images/a.png", "css/toc.css", "js/toc.js", "frames/inner.html", "frames/b.png"})
            QVERIFY2(bytesOf(book + "/" + relative) == bytesOf(m_source + "/" + relative), relative);
        // The view requests the page through the tracker as well. That request is logged as
        // ignored, since the page has already been copied.
        QVERIFY(m_capture->contains("HtmlDependenciesTracker", Level::Debug, "Ignored file " + m_page));

        // Nothing from outside the page's folder tree, through ".." or a link, nor from the network.
        QVERIFY(!QFileInfo::exists(m_dir.filePath("outside.png")));
        QVERIFY(!QFileInfo::exists(book + "/images/linked.png"));
        QVERIFY(!QFileInfo::exists(book + "/images/missing.png"));
        // A copy that followed "../outside.png" from the book would land beside it:
        // m_dir/book/../outside.png is m_dir/outside.png. QDir::Files leaves the folders out, so
        // secret.png is the one entry expected at this point of the run.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList({"secret.png"}));
        QCOMPARE(m_remoteHits, 0);
        QVERIFY(m_capture->containsText("Refused http://127.0.0.1"));
    }

    void secondImportCopiesEverythingAgain()
    {
        // The engine's memory cache holds the first import's files; they are copied all the same.
        const QString book = m_dir.filePath("book4");
        QVERIFY(QDir().mkpath(book));
        // The page is stored here under another name than its source, toc.html for contents.html,
        // while the dependencies keep their relative paths.
        QVERIFY(QFileUtils::copyPageWithDependencies(m_page, QDir(book), "toc.html", book));
        QTRY_COMPARE_WITH_TIMEOUT(liveWebViews(), 0, 20000);
        QCOMPARE(bytesOf(book + "/toc.html"), bytesOf(m_page));
        for (const char *relative : {"images/a.png", "css/toc.css", "js/toc.js", "frames/b.png"})
            QVERIFY2(QFileInfo::exists(book + "/" + relative), relative);
    }

    void existingPageTargetLoadsNothing()
    {
        const QString book = m_dir.filePath("book2");
        writeBytes(book + "/contents.html", "mine");
        QVERIFY(!QFileUtils::copyPageWithDependencies(m_page, QDir(book), "contents.html", book));
        // Checked at once and without polling: a refused page copy must not have started a view at
        // all.
        QCOMPARE(liveWebViews(), 0);
        QCOMPARE(bytesOf(book + "/contents.html"), QByteArray("mine"));
        QVERIFY(m_capture->contains("QFileUtils", Level::Warn, "File " + m_page + " could not be copied!"));
        QVERIFY(!QFileInfo::exists(book + "/images"));
    }

    // The contents page's files go where the book's folders lead only while that is inside the
    // book: a folder of the book linked out of it takes no copy, and no folder is made there.
    void aFolderOfTheBookLinkedOutTakesNoCopy()
    {
        const QString book = m_dir.filePath("book5");
        QVERIFY(QDir().mkpath(book));
        writeBytes(m_dir.filePath("elsewhere/kept.txt"), "someone else's");
        // A relative link target is resolved from the folder holding the link, so book5/images
        // leads to m_dir/elsewhere.
        QVERIFY(QFile::link("../elsewhere", book + "/images"));
        QVERIFY(QFile::link("../elsewhere", book + "/css"));
        // Names and bytes are recorded before the import, so that a new file and a changed one
        // both show in the comparison afterwards.
        const QMap<QString, QByteArray> outsideBefore = treeBytes(m_dir.filePath("elsewhere"));
        QVERIFY(QFileUtils::copyPageWithDependencies(m_page, QDir(book), "contents.html", book));
        QTRY_COMPARE_WITH_TIMEOUT(liveWebViews(), 0, 20000);
        QCOMPARE(bytesOf(book + "/contents.html"), bytesOf(m_page));
        // The js folder is not linked, so its file must still arrive: refusing images and css does
        // not stop the rest of the import.
        QCOMPARE(bytesOf(book + "/js/toc.js"), bytesOf(m_source + "/js/toc.js"));
        QCOMPARE(treeBytes(m_dir.filePath("elsewhere")), outsideBefore);

        // A copy bounded by another folder than the book's is refused at once.
        const QString other = m_dir.filePath("book6");
        QVERIFY(QDir().mkpath(other));
        QVERIFY(!QFileUtils::copyPageWithDependencies(m_page, QDir(other), "contents.html", QString()));
        QVERIFY(!QFileInfo::exists(other + "/contents.html"));
    }

    void trackerKeepsExistingDependencies()
    {
        // Driven directly, so the load's end is known.
        const QString book = m_dir.filePath("book3");
        writeBytes(book + "/css/toc.css", "kept");
        QWebView view;
        auto *tracker = new HtmlDependenciesTracker(m_page, QDir(book), book);
        // The view on the stack becomes the owner and deletes the tracker when the test ends, on
        // an early return as well.
        tracker->setParent(&view);
        // Has to precede the load, as QWebPage does not support changing its manager once it has
        // been used.
        view.page()->setNetworkAccessManager(tracker);
        QSignalSpy finished(&view, &QWebView::loadFinished);
        // Earlier tests loaded the same URLs. A file answered from the memory cache would never
        // reach the tracker, and the checks below would miss its copy or its warning.
        QWebSettings::clearMemoryCaches();
        view.load(QUrl::fromLocalFile(m_page));
        QVERIFY(finished.wait(20000));
        // The view's loadFinished does not by itself say that the tracker is done, so its own
        // count of open requests is awaited too.
        QTRY_COMPARE(tracker->pendingRequests(), 0);
        QCOMPARE(bytesOf(book + "/css/toc.css"), QByteArray("kept"));
        QVERIFY(m_capture->contains("HtmlDependenciesTracker", Level::Warn,
                                    "Failed copying " + m_source + "/css/toc.css to " + book + "/css/toc.css"));
        QVERIFY(QFileInfo::exists(book + "/images/a.png"));
        QVERIFY(!QFileInfo::exists(book + "/contents.html")); // the page itself is never the tracker's
        // The variable is set by js/toc.js, so this shows that the engine was really given the
        // script and ran it, besides any copying.
        QCOMPARE(view.page()->mainFrame()->evaluateJavaScript("tocLoaded").toBool(), true);
    }

    // Each file the page loads is copied within the bound of its kind: a sheet at a sheet's
    // bound is copied, one a byte past it is left behind.
    void eachDependencyIsCopiedWithinTheBoundOfItsKind()
    {
        QTemporaryDir source;
        const QString page = source.filePath("toc.html");
        // Resizing an empty file gives it the wanted length without writing the bytes, which keeps
        // files of 16 MiB cheap. The result is false if opening or resizing fails.
        const auto sparse = [](const QString &path, qint64 size) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.resize(size);
        };
        // 16 << 20 is 16777216 bytes, so this sheet has 16777217 and the next one exactly
        // 16777216, one on each side of the limit.
        QVERIFY(sparse(source.filePath("css/large.css"), (16 << 20) + 1));
        QVERIFY(sparse(source.filePath("css/at.css"), 16 << 20));
        writeBytes(page, "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"css/large.css\"/>"
                         "<link rel=\"stylesheet\" type=\"text/css\" href=\"css/at.css\"/></head><body><p>t</p></body></html>");
        const QString book = m_dir.filePath("bounded");
        QVERIFY(QDir().mkpath(book));
        QVERIFY(QFileUtils::copyPageWithDependencies(page, QDir(book), "toc.html", book));
        QTRY_COMPARE_WITH_TIMEOUT(liveWebViews(), 0, 20000);
        QCOMPARE(QFileInfo(book + "/css/at.css").size(), qint64(16 << 20));
        QVERIFY(!QFileInfo::exists(book + "/css/large.css"));
        QVERIFY(m_capture->containsText("Failed copying " + source.filePath("css/large.css")));
    }

    // A dependency is judged, copied and served from one opening of it: whatever takes its name
    // once it was judged (as the copy's folder is made) is neither copied nor served.
    void aDependencyIsCopiedAndServedFromTheOpeningItWasJudgedBy_data()
    {
        QTest::addColumn<QString>("name"); // in the page's folder
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("swap");
        QBuffer png;
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(png.open(QIODevice::WriteOnly) && image.save(&png, "PNG"));
        const QList<QPair<QString, QByteArray>> files{
            {"images/a.png", png.data()},
            {"media/clip.mp4", "a video, copied in pieces"},
            {"css/toc.css", "body { color: #123456; }"},
            {"js/toc.js", "var judged = 1;"},
        };
        // Crosses the four files with each kind of swap, giving rows such as "css/toc.css: "
        // followed by the kind.
        for (const auto &file : files) {
            for (const QString &swap : NameSwap::kinds())
                QTest::newRow(qPrintable(file.first + QStringLiteral(": ") + swap)) << file.first << file.second << swap;
        }
    }
    void aDependencyIsCopiedAndServedFromTheOpeningItWasJudgedBy()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, swap);
        QTemporaryDir source;
        const QString page = source.filePath(QStringLiteral("toc.html"));
        writeBytes(page, "<html><body><p>t</p></body></html>");
        const QString file = source.filePath(name);
        writeBytes(file, bytes);
        const QString book = newBook();
        const QString target = book + QLatin1Char('/') + name;
        // The bound follows from the suffix of the name, "png" for images/a.png, by the same
        // notion of file kind that WebFileUtils gives.
        const qint64 bound = Vellor::WholeFile::largest(Vellor::Utils::WebFileUtils::fileKind(QFileInfo(name).suffix()));
        bool swapped = false;
        // The hook runs in the middle of the copy and puts something else under the file's name.
        // The flag limits this to one successful swap, even if the hook is called again.
        Vellor::Files::setCheckedHook([&](const QString &) {
            if (!swapped)
                swapped = NameSwap::swap(file, swap, m_dir.filePath(QStringLiteral("elsewhere.txt")), bound);
        });
        HtmlDependenciesTracker tracker(page, QDir(book), book);
        // Counting starts after the test has written the file itself, so those openings are not
        // included.
        OpenCount opened(file);
        QVERIFY(opened.watching());
        std::unique_ptr<QNetworkReply> reply(tracker.get(QNetworkRequest(QUrl::fromLocalFile(file))));
        // The lambda holds references to locals of this test, so it is removed as soon as the
        // request is made, before a failing check below can return.
        Vellor::Files::setCheckedHook(nullptr);
        // Without this the test could pass with no swap having taken place, and would prove
        // nothing.
        QVERIFY(swapped);
        QCOMPARE(opened.opens(), 1);
        // The copy is complete when get() returns; only the reply's finish needs the event loop,
        // hence the polling that follows.
        QCOMPARE(bytesOf(target), bytes);
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->readAll(), bytes);
        QVERIFY(m_capture->contains("HtmlDependenciesTracker", Level::Debug, "Copied " + file + " to " + target));
    }

    // A dependency whose name already is a pipe, a folder or a link out of the page's folder is
    // refused at once: nothing is copied, and the view is answered without waiting on a pipe.
    void aDependencyThatIsNoFileOfThePageIsRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("swap");
        QTest::addColumn<QString>("told"); // with the request's file, or its URL
        // Three names with three swaps make nine rows. Each expected text holds one marker, "@"
        // for the file's path or "url" for its URL, filled in by the test once the temporary
        // folder is known.
        for (const char *name : {"images/a.png", "media/clip.mp4", "css/toc.css"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1: pipe").arg(name))) << name << "pipe" << "Failed copying @";
            QTest::newRow(qPrintable(QStringLiteral("%1: folder").arg(name))) << name << "folder" << "Failed copying @";
            QTest::newRow(qPrintable(QStringLiteral("%1: link out").arg(name)))
                << name << "link out" << "Refused url: not a file of the page's folder";
        }
    }
    void aDependencyThatIsNoFileOfThePageIsRefusedAtOnce()
    {
        QFETCH(QString, name);
        QFETCH(QString, swap);
        QFETCH(QString, told);
        QTemporaryDir source;
        const QString page = source.filePath(QStringLiteral("toc.html"));
        writeBytes(page, "<html><body><p>t</p></body></html>");
        const QString file = source.filePath(name);
        writeBytes(file, "judged");
        // Here the name is swapped before the tracker exists, so the request meets the pipe,
        // folder or link from the start and not halfway through a copy.
        QVERIFY(NameSwap::swap(file, swap, m_dir.filePath(QStringLiteral("elsewhere.txt")), 0));
        const QString book = newBook();
        HtmlDependenciesTracker tracker(page, QDir(book), book);
        const QUrl url = QUrl::fromLocalFile(file);
        std::unique_ptr<QNetworkReply> reply(tracker.get(QNetworkRequest(url)));
        // The refusal still comes as a reply that finishes with an error and no bytes, so a page
        // waiting for this dependency can go on loading.
        QTRY_VERIFY(reply->isFinished());
        QVERIFY(reply->error() != QNetworkReply::NoError);
        QCOMPARE(reply->readAll(), QByteArray());
        QVERIFY(!QFileInfo::exists(book + QLatin1Char('/') + name));
        told.replace(QLatin1String("@"), file).replace(QLatin1String("url"), url.toString());
        QVERIFY2(m_capture->containsText(told), qPrintable(told));
    }
};

// Supplies main() with an application object, which the web views need as widgets. The moc output
// is included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestPageCopy)
#include "tst_pagecopy.moc"
