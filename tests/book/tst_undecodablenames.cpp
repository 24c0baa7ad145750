// Folder names that are no UTF-8 read back as other names (U+FFFD): a check of where a file
// lies, or of what it is, must not take the file of the name it reads back as.

#include "tests/support/CaptureAppender.h"

#include "book/BookFactory.h"
#include "book/FixedLayoutBook.h"
#include "book/Page.h"
#include "tests/support/PackageFixture.h"

#include "platform/Logger.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace Vellor::Log;

namespace {

const QString kMetadata = QStringLiteral("<dc:title>Tide</dc:title><meta name=\"book-type\" content=\"comic\"/>"
                                         "<meta name=\"fixed-layout\" content=\"true\"/>"
                                         "<meta name=\"original-resolution\" content=\"600x800\"/>"
                                         "<meta name=\"region-mag\" content=\"true\"/>");
// A name no text stands for, and the text's name it reads back as.
const QByteArray kUndecodable = "\xff";
const QByteArray kReadBack = "\xef\xbf\xbd";

bool writeRaw(const QByteArray &path, const QByteArray &bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && written;
}

QString sheetLink(const QString &href)
{
    return QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"%1\" "
                          "data-app-orvn-lx-created-style=\"data-app-orvn-lx-created-style\"/>")
        .arg(href);
}

} // namespace

class TestUndecodableNames : public QObject
{
    Q_OBJECT

    std::shared_ptr<CaptureAppender> m_capture;

private slots:
    void initTestCase()
    {
        m_capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(m_capture);
    }
    void cleanupTestCase() { Logger::removeAppender(m_capture); }
    void init() { m_capture->clear(); }

    // The book folder is named by the text an undecodable folder beside it reads back as; a
    // link in the book leads to that folder.
    void aSheetBesideTheBookIsNotRead()
    {
        QTemporaryDir dir;
        const QByteArray top = QFile::encodeName(dir.path());
        const QString folder = QFile::decodeName(top + '/' + kReadBack);
        PackageFixture::writePackage(folder, kMetadata,
                                     {{"p1", "html/p1.xhtml", QString(), false}, {"p2", "html/p2.xhtml", QString()}});
        PackageFixture::writeFile(folder + "/html/p1.xhtml",
                                  PackageFixture::pageXhtml("p1", sheetLink("st/secret.css")).toUtf8());
        const QByteArray outside = top + '/' + kUndecodable;
        QCOMPARE(::mkdir(outside.constData(), 0755), 0);
        // The temporary folder cannot remove a name that is no text.
        const auto removeOutside = qScopeGuard([&outside] {
            ::unlink((outside + "/secret.css").constData());
            ::rmdir(outside.constData());
        });
        QVERIFY(writeRaw(outside + "/secret.css", "p { color: secret; }"));
        QCOMPARE(::symlink("../../" + kUndecodable, QFile::encodeName(folder + "/html/st").constData()), 0);

        std::unique_ptr<Vellor::FixedLayoutBook> book(Vellor::BookFactory::instance()->openBook(folder + "/content.opf"));
        QVERIFY(book);
        Vellor::Page *page = book->page(0);
        page->parsePage();
        QVERIFY(!page->getPageLevelCSS() || !page->getPageLevelCSS()->contains("secret"));
        QCOMPARE(page->pageCssHref(), QString());
        QVERIFY(m_capture->containsText("Refused page style sheet outside the book folder: st/secret.css"));
    }

    // The pages' folder is a link to an undecodable folder; another file stands under the name
    // it reads back as.
    void aPageIsJudgedByItsOwnFile_data()
    {
        QTest::addColumn<bool>("pageThere");
        QTest::addColumn<qint64>("otherSize"); // the other file's size, -1 for none
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("said");
        QTest::newRow("a page not there") << false << qint64(10) << 1 << "File Not Found";
        QTest::newRow("a page, the other file past a page's bound") << true << qint64(17 << 20) << 2 << QString();
        QTest::newRow("a page, no other file") << true << qint64(-1) << 2 << QString();
    }

    void aPageIsJudgedByItsOwnFile()
    {
        QFETCH(bool, pageThere);
        QFETCH(qint64, otherSize);
        QFETCH(int, pages);
        QFETCH(QString, said);
        QTemporaryDir dir;
        const QString folder = dir.filePath("Tide");
        PackageFixture::writePackage(folder, kMetadata,
                                     {{"p1", "html/p1.xhtml", QString(), false}, {"p2", "html/p2.xhtml", QString(), false}});
        const QByteArray book = QFile::encodeName(folder);
        const QByteArray real = book + '/' + kUndecodable;
        const auto removeUndecodable = qScopeGuard([&real, &book] {
            for (const QByteArray &name : {real + "/p1.xhtml", real + "/p2.xhtml", book + '/' + kReadBack + "/p1.xhtml"})
                ::unlink(name.constData());
            ::rmdir(real.constData());
            ::rmdir((book + '/' + kReadBack).constData());
        });
        QCOMPARE(::mkdir(real.constData(), 0755), 0);
        QVERIFY(writeRaw(real + "/p2.xhtml", PackageFixture::pageXhtml("p2").toUtf8()));
        if (pageThere)
            QVERIFY(writeRaw(real + "/p1.xhtml", PackageFixture::pageXhtml("p1").toUtf8()));
        if (otherSize >= 0) {
            QCOMPARE(::mkdir((book + '/' + kReadBack).constData(), 0755), 0);
            QVERIFY(writeRaw(book + '/' + kReadBack + "/p1.xhtml", QByteArray(int(otherSize), ' ')));
        }
        QCOMPARE(::symlink(kUndecodable.constData(), (book + "/html").constData()), 0);

        std::unique_ptr<Vellor::FixedLayoutBook> opened(Vellor::BookFactory::instance()->openBook(folder + "/content.opf"));
        QVERIFY(opened);
        QCOMPARE(opened->pageCount(), pages);
        if (!said.isEmpty())
            QVERIFY(m_capture->containsText(said));
        QVERIFY(!m_capture->containsText("larger than a page may be"));
    }

    // The package lies in a folder of a book folder reached through a link whose folder's name
    // is no text: the pages are judged where they are, not under the name it reads back as.
    void thePagesOfAPackageBeyondALinkAreRead_data()
    {
        QTest::addColumn<bool>("otherThere"); // the read-back folder there, with no pages
        QTest::newRow("no other folder") << false;
        QTest::newRow("another folder") << true;
    }

    void thePagesOfAPackageBeyondALinkAreRead()
    {
        QFETCH(bool, otherThere);
        QTemporaryDir dir;
        const QByteArray top = QFile::encodeName(dir.path());
        const QString staging = dir.filePath("staging");
        PackageFixture::writePackage(staging + "/OEBPS", kMetadata,
                                     {{"p1", "html/p1.xhtml", QString(), false}, {"p2", "html/p2.xhtml", QString(), false}});
        PackageFixture::writeFile(staging + "/OEBPS/html/p1.xhtml", PackageFixture::pageXhtml("p1").toUtf8());
        PackageFixture::writeFile(staging + "/OEBPS/html/p2.xhtml", PackageFixture::pageXhtml("p2").toUtf8());
        const QByteArray real = top + '/' + kUndecodable;
        QCOMPARE(::rename(QFile::encodeName(staging).constData(), real.constData()), 0);
        // The temporary folder cannot remove a name that is no text: it gets one back first.
        const auto giveBack = qScopeGuard([&] { ::rename(real.constData(), (top + "/gone").constData()); });
        if (otherThere)
            QVERIFY(QDir().mkpath(QFile::decodeName(top + '/' + kReadBack + "/OEBPS/html")));
        QCOMPARE(::symlink(kUndecodable.constData(), (top + "/shelf").constData()), 0);

        std::unique_ptr<Vellor::FixedLayoutBook> opened(
            Vellor::BookFactory::instance()->openBook(QFile::decodeName(top + "/shelf/OEBPS/content.opf")));
        QVERIFY(opened);
        QCOMPARE(opened->pageCount(), 2);
        QVERIFY(!m_capture->containsText("File Not Found"));
    }
};

QTEST_MAIN(TestUndecodableNames)
#include "tst_undecodablenames.moc"
