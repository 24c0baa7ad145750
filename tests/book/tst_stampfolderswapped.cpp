// A page noted in a folder reached through a link, the link then led to another folder.

#include "book/FileStamp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Both tests note a page through the link "html", lead that link from pages-a to pages-b, and ask
// the stamp again under the unchanged path. They differ in what pages-b holds: nothing, or an
// identical copy.
class TestStampFolderSwapped : public QObject
{
    Q_OBJECT

private slots:
    void aFolderLedElsewhereIsChangedEvenWithNoFileThere();
    void aFolderLedElsewhereIsChangedWithACopyThere();
};

namespace {

// A failed check in here marks the test as failed but leaves only this helper, and the macros need
// a function that returns void.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

} // namespace

// The save would write the page into a folder it was never read from: it must ask first.
void TestStampFolderSwapped::aFolderLedElsewhereIsChangedEvenWithNoFileThere()
{
    QTemporaryDir dir;
    const QDir book(dir.path());
    QVERIFY(book.mkpath(QStringLiteral("pages-a")));
    QVERIFY(book.mkpath(QStringLiteral("pages-b")));
    const QByteArray bytes = "<html><body>a</body></html>";
    writeBytes(book.filePath(QStringLiteral("pages-a/page.xhtml")), bytes);
    // QFile::link() takes the existing target first and the name of the new link second.
    QVERIFY(QFile::link(book.filePath(QStringLiteral("pages-a")), book.filePath(QStringLiteral("html"))));
    const QString page = book.filePath(QStringLiteral("html/page.xhtml"));

    FileStamp stamp;
    stamp.note(page, bytes);
    // The baseline: being reached through a link must not by itself count as a change.
    QVERIFY(!stamp.isChanged(page));

    // Removes the link and not the folder behind it. It has to go first, since QFile::link() does
    // not replace an existing name.
    QVERIFY(QFile::remove(book.filePath(QStringLiteral("html"))));
    QVERIFY(QFile::link(book.filePath(QStringLiteral("pages-b")), book.filePath(QStringLiteral("html"))));
    QVERIFY(!QFile::exists(page));
    QVERIFY2(stamp.isChanged(page), "the folder is another, yet the save would write into it without asking");
}

void TestStampFolderSwapped::aFolderLedElsewhereIsChangedWithACopyThere()
{
    QTemporaryDir dir;
    const QDir book(dir.path());
    QVERIFY(book.mkpath(QStringLiteral("pages-a")));
    QVERIFY(book.mkpath(QStringLiteral("pages-b")));
    const QByteArray bytes = "<html><body>a</body></html>";
    writeBytes(book.filePath(QStringLiteral("pages-a/page.xhtml")), bytes);
    // The same bytes in both folders, so comparing content alone could not tell the two pages
    // apart.
    writeBytes(book.filePath(QStringLiteral("pages-b/page.xhtml")), bytes);
    QVERIFY(QFile::link(book.filePath(QStringLiteral("pages-a")), book.filePath(QStringLiteral("html"))));
    const QString page = book.filePath(QStringLiteral("html/page.xhtml"));

    FileStamp stamp;
    stamp.note(page, bytes);
    QVERIFY(!stamp.isChanged(page));

    QVERIFY(QFile::remove(book.filePath(QStringLiteral("html"))));
    QVERIFY(QFile::link(book.filePath(QStringLiteral("pages-b")), book.filePath(QStringLiteral("html"))));
    QVERIFY(stamp.isChanged(page));
}

QTEST_GUILESS_MAIN(TestStampFolderSwapped)
#include "tst_stampfolderswapped.moc"
