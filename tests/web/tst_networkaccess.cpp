/*
 * Drives the application's network managers with real requests and checks what a page would get
 * back: bytes, errors, signals and log lines. The base fixture supplies a temporary folder, a
 * loopback server and a log capture; initTestCase fills the folder once, and init empties the
 * capture before each test row, so that a message found there belongs to the row that looks for
 * it. A typical test puts a file in place, asks a manager for it, waits for the reply and compares
 * it with the disk. The later tests change the file between request and answer, or build a
 * byte-array reply by hand.
 */
#include "tests/support/CaptureAppender.h"
#include "tests/support/ImageHeaders.h"
#include "tests/support/NameSwap.h"
#include "tests/support/OpenCount.h"

#include "platform/Logger.h"
#include "platform/WholeFile.h"
#include "platform/image/ImageBound.h"
#include "tests/support/WebFixture.h"
#include "book/HtmlDependenciesTracker.h"
#include "web/core/LXNetworkAccessManager.h"
#include "web/core/LXQByteArrayNetworkReply.h"
#include "web/core/LXQWebView.h"
#include "web/core/WebFileUtils.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

using namespace Vellor::Utils;
using Vellor::Log::CaptureAppender;
using Vellor::Log::Level;
using Vellor::Log::Logger;

namespace {

// Read from the system, not from the source tree. Without this font the copies in initTestCase
// fail, and QTest then runs none of the tests.
const char *const kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A file that cannot be opened gives an empty array, the same as an empty file, so a comparison
// with this result says something only where the file is known to exist.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs the event loop for at most five seconds until the reply is done. False means it was still
// open after that, so callers wrap this in QVERIFY.
bool waitFinished(QNetworkReply *reply)
{
    // A reply that is already done will not emit finished again. Without this test the spy below
    // would sit out its whole time-out.
    if (reply->isFinished())
        return true;
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // The second test covers a reply whose state changed although the spy saw no signal in time.
    return finished.wait(5000) || reply->isFinished();
}

// The family that Qt reads from font bytes, or an empty string.
QString familyOf(const QByteArray &font)
{
    // Qt answers a negative id for bytes it cannot read as a font. That becomes the empty string,
    // which the name pattern in the font test then refuses.
    const int id = QFontDatabase::addApplicationFontFromData(font);
    if (id < 0)
        return QString();
    // The families have to be read before the font is removed, since the id is no longer valid
    // afterwards. Removing it keeps the fonts of one pass out of the next.
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    QFontDatabase::removeApplicationFont(id);
    // value(0) gives an empty string for an empty list, where at(0) would assert.
    return families.value(0);
}

} // namespace

// The folder, the server, the log capture and the helpers path, write and fileUrl come from the
// base class. Tests that alter files make their own QTemporaryDir, so the shared folder keeps the
// content initTestCase gave it and the order of the tests does not matter.
class TestNetworkAccess : public PxTest::WebFixture
{
    Q_OBJECT

private slots:
    // Runs once before the tests. A QVERIFY that fails here stops the whole run, so the tests can
    // rely on each of these files being there.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY(server.start());
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(path("pic.png")));
        // The upper-case suffix is the point of this file: the policy table expects it to be
        // served but not announced through addImage, unlike pic.png.
        QVERIFY(image.save(path("shot.JPG"), "JPG"));
        write("page.xhtml", "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body>x</body></html>");
        write("upper.HTML", "<html><body>upper</body></html>");
        write("style.css", "body { color: red; }");
        write("script.js", "var x = 1;");
        // Named as a font but not readable as one, so a request for it gets past the choice by
        // suffix and fails at the renaming step.
        write("broken.ttf", "this is no font at all");
        // The same font lies here under two spellings. The byte counts are equal, which lets the
        // font test compare a HEAD of one with the size of the other.
        QVERIFY(QFile::copy(kDejaVu, path("face.ttf")));
        QVERIFY(QFile::copy(kDejaVu, path("FACE.TTF")));
        // A folder with the suffix of a style sheet shows that the suffix alone does not get a
        // name served.
        QVERIFY(QDir(dir.path()).mkdir("folder.css"));
        capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(capture);
        // Most messages the tests look for are logged at Debug, so a higher root level would keep
        // them from the capture.
        Logger::setRootLevel(Level::Debug);
    }
    void cleanupTestCase() { Logger::removeAppender(capture); }
    // QTest calls this before each data row as well as before each plain test, so a message left
    // by one row cannot satisfy the next.
    void init() { capture->clear(); }

    // Each row is one request under one mode. The last two columns are independent: an image can
    // be refused and still be reported, as the png rows of modes 1, 2 and 5 show.
    void policy_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("url"); // "@name" is a file in the fixture folder, "http:" the loopback server
        QTest::addColumn<bool>("passes");
        QTest::addColumn<bool>("reportsImage");

        QTest::newRow("0 qrc script") << 0 << "qrc:/js/js/common.js" << true << false;
        // To pass here means not being rejected by the manager. The resource does not exist, and
        // policy() compares bytes for local files alone, so this row asks nothing about the
        // reply's error.
        QTest::newRow("0 qrc missing resource") << 0 << "qrc:/js/js/no-such.js" << true << false;
        QTest::newRow("0 png") << 0 << "@pic.png" << true << true;
        QTest::newRow("0 JPG not reported") << 0 << "@shot.JPG" << true << false;
        QTest::newRow("0 style sheet") << 0 << "@style.css" << true << false;
        QTest::newRow("0 script") << 0 << "@script.js" << true << false;
        // A missing image is neither served nor reported, although its suffix is the one that is
        // reported for pic.png.
        QTest::newRow("0 missing file") << 0 << "@missing.png" << false << false;
        QTest::newRow("0 folder") << 0 << "@folder.css" << false << false;
        QTest::newRow("0 web") << 0 << "http:" << false << false;
        QTest::newRow("0 data") << 0 << "data:text/plain,hello" << false << false;

        QTest::newRow("1 style sheet") << 1 << "@style.css" << true << false;
        QTest::newRow("1 xhtml") << 1 << "@page.xhtml" << true << false;
        // The signal is expected although the page gets no bytes: mode 1 lets sheets and XHTML
        // through, and whoever listens still learns which images the page asked for.
        QTest::newRow("1 png refused but reported") << 1 << "@pic.png" << false << true;
        QTest::newRow("1 qrc style sheet") << 1 << "qrc:/css/css/lx.css" << false << false;
        QTest::newRow("1 script") << 1 << "@script.js" << false << false;
        QTest::newRow("1 font") << 1 << "@face.ttf" << false << false;
        QTest::newRow("1 web") << 1 << "http:" << false << false;

        QTest::newRow("2 xhtml") << 2 << "@page.xhtml" << true << false;
        // The suffix is matched without regard to case here, in contrast to the image report,
        // which leaves out shot.JPG.
        QTest::newRow("2 upper-case HTML") << 2 << "@upper.HTML" << true << false;
        QTest::newRow("2 style sheet") << 2 << "@style.css" << false << false;
        QTest::newRow("2 font") << 2 << "@face.ttf" << false << false;
        QTest::newRow("2 qrc script") << 2 << "qrc:/js/js/common.js" << false << false;
        QTest::newRow("2 png") << 2 << "@pic.png" << false << true;

        // Modes 5 and -1 stand for numbers outside those served above. They refuse what the other
        // modes let through, yet a png is still reported under 5.
        QTest::newRow("5 xhtml") << 5 << "@page.xhtml" << false << false;
        QTest::newRow("5 qrc") << 5 << "qrc:/js/js/common.js" << false << false;
        QTest::newRow("5 png") << 5 << "@pic.png" << false << true;
        QTest::newRow("-1 style sheet") << -1 << "@style.css" << false << false;
    }
    // Sends the row's request and checks four things: the log line, the image report, the outcome
    // with its signal, and that nothing went out to the network.
    void policy()
    {
        QFETCH(int, mode);
        QFETCH(QString, url);
        QFETCH(bool, passes);
        QFETCH(bool, reportsImage);

        // Turns the table's shorthand into a URL: "@pic.png" loses its first character and becomes
        // the file URL of pic.png, "http:" becomes an address on the loopback server, and the rest
        // is parsed as it stands.
        QUrl target = url == "http:" ? server.url("x.png")
                      : url.startsWith('@') ? fileUrl(url.mid(1)) : QUrl(url);
        // The server lives through all rows, so its counter is compared with the value before this
        // request and not with zero.
        const int connectionsBefore = server.connections();
        LXNetworkAccessManager manager(mode);
        QCOMPARE(manager.parent(), nullptr);
        // The number is kept as given, also for -1 and 5; it is not moved into a known range.
        QCOMPARE(manager.mode(), mode);
        QSignalSpy rejected(&manager, &LXNetworkAccessManager::requestRejected);
        QSignalSpy images(&manager, &LXNetworkAccessManager::addImage);

        // The reply is declared after the manager and so is destroyed first. In the other order
        // the manager would delete its child replies and the pointer would delete this one a
        // second time.
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(target)));
        QVERIFY(waitFinished(reply.get()));
        // Gives a late signal or a connection that should not happen time to show up before the
        // counts are taken.
        QTest::qWait(20);
        QVERIFY(capture->contains("LXNetworkAccessManager", Level::Debug, "Requesting " + target.toString()));

        // Exactly one report for each image request: two would be as wrong as none.
        QCOMPARE(images.count(), reportsImage ? 1 : 0);
        if (reportsImage) {
            QCOMPARE(images.first().first().toString(), target.toLocalFile());
            QVERIFY(capture->contains("LXNetworkAccessManager", Level::Debug,
                                      "Loading image " + target.toLocalFile()));
        }
        if (passes) {
            QCOMPARE(rejected.count(), 0);
            // Resource rows have no file to compare with, so for them the missing rejection is the
            // whole check.
            if (target.isLocalFile())
                QCOMPARE(reply->readAll(), readAll(target.toLocalFile()));
        } else {
            QCOMPARE(rejected.count(), 1);
            QCOMPARE(rejected.first().first().toUrl(), target);
            // The logged text has no blank between the word and the URL, and the comparison
            // follows it to the letter.
            QVERIFY(capture->contains("LXNetworkAccessManager", Level::Debug, "Rejecting" + target.toString()));
            QVERIFY(reply->error() != QNetworkReply::NoError);
            QCOMPARE(reply->readAll(), QByteArray());
        }
        // Holds for the rows that ask for the web too: a refused request must not even open a
        // connection.
        QCOMPARE(server.connections(), connectionsBefore);
    }

    // Asks twice for the same font and expects two different family names, each found by loading
    // the served bytes into Qt. The size, the header and the log have to agree with those bytes,
    // and the file on disk stays as it was.
    void fontsAreServedUnderFreshNames()
    {
        LXNetworkAccessManager manager(0);
        const QByteArray onDisk = readAll(path("FACE.TTF"));
        QStringList names;
        for (int i = 0; i < 2; ++i) {
            std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(fileUrl("FACE.TTF"))));
            // The type shows the path taken: a renamed font exists in memory alone and is answered
            // from a byte array, not from the file.
            QVERIFY(qobject_cast<LXQByteArrayNetworkReply *>(reply.get()));
            QCOMPARE(reply->parent(), &manager);
            QVERIFY(waitFinished(reply.get()));
            QCOMPARE(reply->error(), QNetworkReply::NoError);
            const QByteArray served = reply->readAll();
            // The renamed font is longer than the original, so a length taken from the file would
            // cut it short. The header is therefore compared with the bytes served.
            QVERIFY(served.size() > onDisk.size());
            QCOMPARE(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(), qint64(served.size()));
            const QString family = familyOf(served);
            // The name is 24 characters long: 22 letters or digits, then the fixed "33".
            QVERIFY2(QRegularExpression("^[A-Za-z0-9]{22}33$").match(family).hasMatch(), qPrintable(family));
            QVERIFY(capture->contains("LXNetworkAccessManager", Level::Debug,
                                      "Requested url is a font file. So renaming the font"));
            QVERIFY(capture->contains("LXNetworkAccessManager", Level::Debug, "Changing the font name in the font data"));
            // This message carries the family name, which ties it to the current pass; the two
            // before it read the same in both passes.
            QVERIFY(capture->contains("LXNetworkAccessManager", Level::Debug, "Successfully renamed font to " + family));
            names << family;
        }
        QVERIFY(names[0] != names[1]);
        QCOMPARE(readAll(path("FACE.TTF")), onDisk);

        // A HEAD describes the file as it lies on disk, not renamed.
        std::unique_ptr<QNetworkReply> head(manager.head(QNetworkRequest(fileUrl("face.ttf"))));
        QVERIFY(!qobject_cast<LXQByteArrayNetworkReply *>(head.get()));
        QVERIFY(waitFinished(head.get()));
        // onDisk was read from FACE.TTF, but both files are copies of one font, so its size is
        // right for face.ttf as well.
        QCOMPARE(head->header(QNetworkRequest::ContentLengthHeader).toLongLong(), qint64(onDisk.size()));
    }

    // Covers two failures behind the policy check: bytes that are no font, and a file that cannot
    // be opened. Both must end in an error with no content, so that the page does not get the font
    // under its original name.
    void fontsThatCannotBeRenamedAreRefused()
    {
        LXNetworkAccessManager manager(0);
        QSignalSpy rejected(&manager, &LXNetworkAccessManager::requestRejected);
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(fileUrl("broken.ttf"))));
        QVERIFY(waitFinished(reply.get()));
        QVERIFY(reply->error() != QNetworkReply::NoError);
        QCOMPARE(reply->readAll(), QByteArray());
        QVERIFY(capture->containsText("Unable to rename the font to "));
        // The policy let this request through and the renaming failed afterwards, so
        // requestRejected stays silent although the reply carries an error.
        QCOMPARE(rejected.count(), 0);

        capture->clear();
        // Calls the font step directly, because a plain get for a missing file is expected to be
        // refused earlier and would not reach the opening that should fail here.
        std::unique_ptr<QNetworkReply> missing(
            manager.fontReply(QNetworkAccessManager::GetOperation, QNetworkRequest(fileUrl("gone.ttf")), nullptr));
        QVERIFY(waitFinished(missing.get()));
        QVERIFY(missing->error() != QNetworkReply::NoError);
        QVERIFY(capture->contains("LXNetworkAccessManager", Level::Error, "Opening the font file for renaming failed"));
    }

    // A refused request is answered once: one error and one finished, whether the page takes
    // the answer or drops the request first (a page replaced while it was still loading).
    // A page's script asking to write or remove a file by its URL is refused: the file keeps
    // its bytes, whichever view or copy of pages the page is in.
    void aRequestToWriteAFileIsRefused_data()
    {
        QTest::addColumn<QString>("manager");
        QTest::addColumn<QByteArray>("verb");
        // Three targets by four verbs give twelve rows. The first part of a row's name also
        // decides in the test which manager is built and which file is asked for.
        for (const char *manager : {"view", "page copy, its own page", "page copy, a file beside"}) {
            for (const char *verb : {"PUT", "POST", "DELETE", "PATCH"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(manager, verb))) << manager << QByteArray(verb);
        }
    }
    // Sends one writing verb at a file holding "kept" and reads the file back. The error on the
    // reply is not enough by itself: a write might have happened before it was reported.
    void aRequestToWriteAFileIsRefused()
    {
        QFETCH(QString, manager);
        QFETCH(QByteArray, verb);
        // The copy goes to one folder and the page lies in another, so the target is the user's
        // source file and not something the tracker made.
        QTemporaryDir book;
        QTemporaryDir source;
        const QString page = source.filePath("toc.html");
        const QString beside = source.filePath("style.css");
        for (const QString &file : {page, beside}) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("kept");
        }
        const QString target = manager.endsWith("beside") ? beside : page;
        // Both classes are held by their common Qt base, so the requests below go through the
        // public calls of QNetworkAccessManager that a page's request would use.
        std::unique_ptr<QNetworkAccessManager> access;
        if (manager == "view")
            access = std::make_unique<LXNetworkAccessManager>(LXNetworkAccessManager::AnyLocalResource);
        else
            access = std::make_unique<HtmlDependenciesTracker>(page, QDir(book.path()), book.path());
        QNetworkRequest request(QUrl::fromLocalFile(target));
        std::unique_ptr<QNetworkReply> reply;
        // PUT, POST and DELETE have calls of their own in Qt. PATCH has none and goes through
        // sendCustomRequest, a separate way in that has to be refused too.
        if (verb == "PUT")
            reply.reset(access->put(request, QByteArray("written by a page")));
        else if (verb == "POST")
            reply.reset(access->post(request, QByteArray("written by a page")));
        else if (verb == "DELETE")
            reply.reset(access->deleteResource(request));
        else
            reply.reset(access->sendCustomRequest(request, verb, QByteArray("written by a page")));
        QTRY_VERIFY(reply->isFinished());
        QVERIFY(reply->error() != QNetworkReply::NoError);
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("kept"));
    }

    void aRefusedRequestReportsItsErrorOnce_data()
    {
        QTest::addColumn<bool>("abortedAtOnce");
        QTest::newRow("answered") << false;
        QTest::newRow("aborted before the answer") << true;
    }
    // Counts the signals of one refused reply in two orders of events: left to answer by itself,
    // and aborted before the event loop has run. In both the page must see one error and one
    // finished.
    void aRefusedRequestReportsItsErrorOnce()
    {
        QFETCH(bool, abortedAtOnce);
        // Qt's message handler is a plain function pointer, so the lambda can capture nothing and
        // can reach this list only because it is static. Being static, it also has to be emptied
        // for each row.
        static QStringList warnings;
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &, const QString &text) {
                if (type != QtDebugMsg && type != QtInfoMsg)
                    warnings << text;
            });
        {
            // The inner block ends the reply and the manager while the handler is still installed,
            // so warnings from their destructors are collected as well.
            LXNetworkAccessManager manager(0);
            std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(fileUrl("missing.png"))));
            // The spies are attached after get() has returned. They can count one signal each only
            // if the refusal is reported later, from the event loop, and not inside the call.
            QSignalSpy errors(reply.get(), &QNetworkReply::errorOccurred);
            QSignalSpy finished(reply.get(), &QNetworkReply::finished);
            if (abortedAtOnce)
                reply->abort();
            QTRY_VERIFY(reply->isFinished());
            // The wait is for what should not come: a second error or finished from an answer
            // still queued after the abort.
            QTest::qWait(50);
            QCOMPARE(errors.count(), 1);
            QCOMPARE(finished.count(), 1);
            QVERIFY(reply->error() != QNetworkReply::NoError);
            QCOMPARE(reply->readAll(), QByteArray());
        }
        qInstallMessageHandler(previous);
        QCOMPARE(warnings, QStringList());
    }

    // The editor's scripts are UTF-8 whatever charset the page they run in declares: a page of
    // another tool in Latin-1 shows the editor's German texts as written.
    void editorScriptsAreReadAsUtf8InAPageOfAnotherCharset()
    {
        LXQWebView view(nullptr, LXNetworkAccessManager::AnyLocalResource);
        bool loaded = false;
        connect(&view, &QWebView::loadFinished, [&loaded] { loaded = true; });
        // The byte E9 is one letter in Latin-1 and no valid UTF-8 by itself. The base URL makes
        // this a local page; no file of that name is needed, since the content is handed over
        // here.
        view.page()->mainFrame()->setContent(
            "<html><head><meta charset=\"ISO-8859-1\"><script src=\"qrc:/js/js/messages.js\"></script>"
            "<script src=\"qrc:/js/js/common.js?requires\"></script></head><body>\xe9</body></html>",
            QStringLiteral("text/html"), QUrl::fromLocalFile(QDir::tempPath() + QStringLiteral("/page.html")));
        QTRY_VERIFY_WITH_TIMEOUT(loaded, 10000);
        // The literal is split after the escape because "c" is a hexadecimal digit and would be
        // read as part of it. The two bytes C3 B6 are one letter in UTF-8; read as Latin-1 they
        // would be two.
        const QString german = QString::fromUtf8("M\xc3\xb6" "chten Sie das markierte Pop-up wirklich l\xc3\xb6" "schen?");
        // The page's own text is still read in its own charset.
        QCOMPARE(view.page()->mainFrame()->evaluateJavaScript("document.body.textContent").toString(),
                 QString(QChar(0xe9)));
        QCOMPARE(view.page()->mainFrame()->evaluateJavaScript("Messages_L.de.deleteConfirmMessage").toString(), german);
        // The same tables through the scripts fetched as one.
        QCOMPARE(view.page()->mainFrame()->evaluateJavaScript("typeof lxConnect").toString(), QStringLiteral("function"));
    }

    // A page or a sheet is judged by its content, as every file is: an image behind such a name
    // passes the image gate, and a text within its bounds is served.
    void aDocumentOrSheetIsJudgedByItsContent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("served");
        QTest::addColumn<QString>("told");
        const QByteArray pastTheBound = ImageHeaders::jpeg(QSize(20000, 20000));
        const QByteArray small = ImageHeaders::jpeg(QSize(40, 30));
        const QByteArray icon = ImageHeaders::ico(ImageHeaders::png(QSize(16, 16)));
        // The same three kinds of image bytes are put behind both names, so the verdict has to
        // come from the content. A small JPEG is served, one of 20000 by 20000 is not, and an icon
        // file is held back.
        for (const char *name : {"page.xhtml", "style.css"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1: an image past the bound").arg(name)))
                << name << pastTheBound << false << "20000 x 20000 pixels";
            QTest::newRow(qPrintable(QStringLiteral("%1: a small image").arg(name))) << name << small << true << "";
            // The refusal names the file, whose folder is not known until the test runs. "@" holds
            // its place and is replaced just before the log is searched.
            QTest::newRow(qPrintable(QStringLiteral("%1: an icon file").arg(name)))
                << name << icon << false << Vellor::ImageBound::heldRefusal("@", "ico");
        }
        QTest::newRow("a page") << "page.xhtml"
                                << QByteArray("<html xmlns=\"http://www.w3.org/1999/xhtml\"><body>x</body></html>")
                                << true << "";
        QTest::newRow("a sheet") << "style.css" << QByteArray("body { color: red; }") << true << "";
    }
    // Asks for the verdict twice, once through the static servable() and once through a real
    // request, and expects the same answer. Afterwards the file must still hold its bytes, also
    // where it was refused.
    void aDocumentOrSheetIsJudgedByItsContent()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, served);
        QFETCH(QString, told);
        QTemporaryDir here;
        const QString file = here.filePath(name);
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
        out.close();
        QCOMPARE(LXNetworkAccessManager::servable(file, QFileInfo(file).suffix()), served);
        LXNetworkAccessManager manager(LXNetworkAccessManager::AnyLocalResource);
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(QUrl::fromLocalFile(file))));
        QVERIFY(waitFinished(reply.get()));
        QCOMPARE(reply->error() == QNetworkReply::NoError, served);
        QCOMPARE(reply->readAll(), served ? bytes : QByteArray());
        // replace() changes told itself, so a failure prints the text with the real path in it.
        if (!told.isEmpty())
            QVERIFY2(capture->containsText(told.replace(QLatin1String("@"), file)), qPrintable(told));
        QCOMPARE(readAll(file), bytes);
    }

    // What was judged is what is served: a file that grows past its bound once judged is not
    // read on to its new end.
    void aFileGrownOnceJudgedIsServedAsJudged_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("a sheet") << "style.css" << QByteArray("body { color: red; }");
        QTest::newRow("a page") << "page.xhtml"
                                << QByteArray("<html xmlns=\"http://www.w3.org/1999/xhtml\"><body>x</body></html>");
    }
    // The order is the test: the request is made and the file judged, then the file grows, and
    // only then does the event loop run and deliver the answer.
    void aFileGrownOnceJudgedIsServedAsJudged()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QTemporaryDir here;
        const QString file = here.filePath(name);
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
        out.close();
        LXNetworkAccessManager manager(LXNetworkAccessManager::AnyLocalResource);
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(QUrl::fromLocalFile(file))));
        QFile grown(file);
        QVERIFY(grown.open(QIODevice::Append));
        // Adds as many blanks as kLargestText on top of the text already there, so the file ends
        // up past that number by the length of the original text.
        const QByteArray more(int(Vellor::WholeFile::kLargestText), ' ');
        QCOMPARE(grown.write(more), qint64(more.size()));
        grown.close();
        QVERIFY(waitFinished(reply.get()));
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->readAll(), bytes);
    }

    // A file is served from the opening it was judged by: whatever takes its name once the
    // request is made is not what the page gets, nor is it waited for.
    void aFileIsServedFromTheOpeningItWasJudgedBy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("swap");
        QTest::addColumn<bool>("head");
        QBuffer png;
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(png.open(QIODevice::WriteOnly) && image.save(&png, "PNG"));
        const QList<QPair<QString, QByteArray>> files{
            {"page.xhtml", "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body>judged</body></html>"},
            {"pic.png", png.data()},
            {"script.js", "var judged = 1;"},
            {"clip.mp4", "a video, served in pieces"},
        };
        // Each file meets every kind of swap the helper knows, since a page, an image, a script
        // and a video may be answered in different ways. The three rows after the loop repeat some
        // cases with HEAD.
        for (const auto &file : files) {
            for (const QString &swap : NameSwap::kinds())
                QTest::newRow(qPrintable(file.first + QStringLiteral(": ") + swap)) << file.first << file.second << swap
                                                                                    << false;
        }
        QTest::newRow("clip.mp4: pipe, HEAD") << "clip.mp4" << files.last().second << "pipe" << true;
        QTest::newRow("pic.png: link out, HEAD") << "pic.png" << png.data() << "link out" << true;
        QTest::newRow("page.xhtml: folder, HEAD") << "page.xhtml" << files.first().second << "folder" << true;
    }
    // Replaces the name by something else right after the request and expects the original bytes,
    // length and a clean finish. The HEAD rows go through the same checks, the content included.
    void aFileIsServedFromTheOpeningItWasJudgedBy()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, swap);
        QFETCH(bool, head);
        QTemporaryDir here;
        const QString file = here.filePath(name);
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
        out.close();
        LXNetworkAccessManager manager(LXNetworkAccessManager::AnyLocalResource);
        QSignalSpy rejected(&manager, &LXNetworkAccessManager::requestRejected);
        const QNetworkRequest request(QUrl::fromLocalFile(file));
        // Has to watch before the request is made, or the opening to be counted would already be
        // over.
        OpenCount opened(file);
        QVERIFY(opened.watching());
        std::unique_ptr<QNetworkReply> reply(head ? manager.head(request) : manager.get(request));
        // Judged and answered from one opening: no second look-up of the name could meet a swap.
        QCOMPARE(opened.opens(), 1);
        // The name is taken from the file once the request is answered.
        const qint64 bound = Vellor::WholeFile::largest(WebFileUtils::fileKind(QFileInfo(file).suffix()));
        // No event loop has run between the request and this swap, so whatever is read later must
        // come from the file already held open.
        QVERIFY(NameSwap::swap(file, swap, here.filePath(QStringLiteral("elsewhere.txt")), bound));
        QVERIFY(waitFinished(reply.get()));
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(rejected.count(), 0);
        QCOMPARE(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(), qint64(bytes.size()));
        QCOMPARE(reply->readAll(), bytes);
    }

    // A name that already is a pipe or a folder is refused at once, the file named, whatever
    // kind its name says: a pipe with no writer is never waited for.
    void aNameThatIsNoRegularFileIsRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("swap");
        for (const char *name : {"page.xhtml", "style.css", "pic.png", "script.js", "face.ttf", "clip.mp4", "notes.txt"}) {
            for (const char *swap : {"pipe", "folder"})
                QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(name, swap))) << name << swap;
        }
    }
    // Seven names by two kinds of swap. No event loop is involved: the static check alone must
    // return. Opening a pipe for reading normally blocks until a writer comes, so a plain open
    // would hang the test here.
    void aNameThatIsNoRegularFileIsRefusedAtOnce()
    {
        QFETCH(QString, name);
        QFETCH(QString, swap);
        QTemporaryDir here;
        const QString file = here.filePath(name);
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.close();
        QVERIFY(NameSwap::swap(file, swap, QString(), 0));
        QVERIFY(!LXNetworkAccessManager::servable(file, QFileInfo(file).suffix()));
        QVERIFY(capture->contains("LXNetworkAccessManager", Level::Error,
                                  file + " is not a regular file: it is not read: not served, and kept as it is"));
    }

    // Builds the reply without a manager and follows it from construction to the last read. The
    // owner deletes it at the end of the function.
    void byteArrayReply()
    {
        QObject owner;
        const QUrl url("qrc:/served/bytes");
        auto *reply = new LXQByteArrayNetworkReply(QNetworkAccessManager::GetOperation, QNetworkRequest(url),
                                                   QByteArray("0123456789"), &owner);
        QSignalSpy ready(reply, &QNetworkReply::readyRead);
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QStringList order;
        connect(reply, &QNetworkReply::readyRead, [&order]() { order << "readyRead"; });
        connect(reply, &QNetworkReply::finished, [&order]() { order << "finished"; });
        // Nothing may be emitted from the constructor, since no caller could have connected by
        // then. Both signals come once the event loop runs, with readyRead first, so that a
        // listener of finished finds the data announced.
        QCOMPARE(ready.count(), 0);
        QCOMPARE(finished.count(), 0);
        QVERIFY(finished.wait(1000));
        QCOMPARE(order, (QStringList{"readyRead", "finished"}));
        QVERIFY(reply->isFinished());

        QCOMPARE(reply->parent(), &owner);
        QCOMPARE(reply->url(), url);
        QCOMPARE(reply->operation(), QNetworkAccessManager::GetOperation);
        QCOMPARE(reply->header(QNetworkRequest::ContentLengthHeader).toInt(), 10);
        QVERIFY(!reply->header(QNetworkRequest::ContentTypeHeader).isValid());
        QVERIFY(reply->isSequential());
        QCOMPARE(reply->openMode(), QIODevice::ReadOnly | QIODevice::Unbuffered);

        char buffer[4];
        QList<qint64> reads;
        QByteArray got;
        // Ten bytes read four at a time give 4, 4 and 2. The fourth read gives -1 and not 0, which
        // tells the reader that this is the end and not a pause.
        for (int i = 0; i < 4; ++i) {
            const qint64 n = reply->read(buffer, 4);
            reads << n;
            if (n > 0)
                got.append(buffer, int(n));
        }
        QCOMPARE(reads, (QList<qint64>{4, 4, 2, -1}));
        QCOMPARE(got, QByteArray("0123456789"));
        QCOMPARE(reply->bytesAvailable(), 0);
        // An abort after the end must change nothing: the reply stays open.
        reply->abort();
        QVERIFY(reply->isOpen());
    }
};

QTEST_MAIN(TestNetworkAccess)
#include "tst_networkaccess.moc"
