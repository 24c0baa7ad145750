// The unpacked copies of an EPUB beside it: which folder an open unpacked into, and the earlier
// copies that hold an author's edits, the most recently changed first.

#include "book/QFileUtils.h"
#include "book/UnpackedCopies.h"
#include "tests/support/EpubFixture.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

const QByteArray kOpf = "<?xml version=\"1.0\"?><package version=\"2.0\"><metadata/><manifest/><spine/></package>";

bool writeFile(const QString &path, const QByteArray &bytes, const QDateTime &modified = QDateTime())
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Written out before the time is set, so that closing does not change it again.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        return false;
    return !modified.isValid() || file.setFileTime(modified, QFileDevice::FileModificationTime);
}

QString containerNaming(const QString &entry)
{
    return QStringLiteral("<?xml version=\"1.0\"?><container version=\"1.0\" "
                          "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles><rootfile "
                          "full-path=\"%1\" media-type=\"application/oebps-package+xml\"/></rootfiles></container>")
        .arg(entry);
}

} // namespace

class TestUnpackedCopies : public QObject
{
    Q_OBJECT

private slots:
    void folderOfNamesTheFolderAnOpenUnpackedInto_data()
    {
        QTest::addColumn<QString>("opf");
        QTest::addColumn<QString>("folder");
        QTest::newRow("the first copy") << "px2-Tide/OEBPS/content.opf" << "px2-Tide";
        QTest::newRow("a later copy") << "px2-Tide-1765623600123/content.opf" << "px2-Tide-1765623600123";
        QTest::newRow("the copy of another book") << "px2-Tide-2/content.opf" << "";
        QTest::newRow("a folder of the author's own") << "Tide/content.opf" << "";
        QTest::newRow("a package beside the book") << "content.opf" << "";
        QTest::newRow("elsewhere") << "../px2-Tide/content.opf" << "";
    }

    void folderOfNamesTheFolderAnOpenUnpackedInto()
    {
        QFETCH(QString, opf);
        QFETCH(QString, folder);
        QTemporaryDir dir;
        const QString book = dir.filePath("shelf/Tide.epub");
        const QString found = UnpackedCopies::folderOf(book, dir.filePath("shelf/" + opf));
        QCOMPARE(found, folder.isEmpty() ? QString() : QDir(dir.filePath("shelf")).absoluteFilePath(folder));
    }

    void earlierCopiesAreListedNewestFirstWithTheirPackage()
    {
        QTemporaryDir dir;
        const QString book = dir.filePath("Tide.epub");
        QVERIFY(writeEpub(book, "OEBPS/content.opf", {{"OEBPS/content.opf", kOpf}}));
        const QDateTime now = QDateTime::currentDateTime();
        // Two copies the author worked in, the second one later.
        const QString older = dir.filePath("px2-Tide/OEBPS/content.opf");
        const QString newer = dir.filePath("px2-Tide-1765623600123/OEBPS/content.opf");
        // Unpacked before any work in them.
        for (const QString &root : {dir.filePath("px2-Tide"), dir.filePath("px2-Tide-1765623600123")})
            QVERIFY(writeFile(root + "/META-INF/container.xml", containerNaming("OEBPS/content.opf").toUtf8(),
                              now.addDays(-3)));
        QVERIFY(writeFile(older, kOpf, now.addDays(-2)));
        QVERIFY(writeFile(newer, kOpf, now.addDays(-1)));
        // Not copies of this book: another book's, one without its package, one named by hand.
        QVERIFY(writeFile(dir.filePath("px2-Tide-2/META-INF/container.xml"), containerNaming("content.opf").toUtf8()));
        QVERIFY(writeFile(dir.filePath("px2-Tide-2/content.opf"), kOpf));
        QVERIFY(writeFile(dir.filePath("px2-Tide-1765623600999/META-INF/container.xml"),
                          containerNaming("missing.opf").toUtf8()));
        QVERIFY(writeFile(dir.filePath("px2-Tide copy/META-INF/container.xml"), containerNaming("content.opf").toUtf8()));
        QVERIFY(writeFile(dir.filePath("px2-Tide copy/content.opf"), kOpf));

        QCOMPARE(UnpackedCopies::earlier(book, QString()),
                 QStringList({QDir::cleanPath(newer), QDir::cleanPath(older)}));

        // A new open unpacks into a third folder: the two earlier ones are named, not the new one.
        const QString opened = QFileUtils::opfPathFor(book);
        QVERIFY(!opened.isEmpty());
        const QString fresh = UnpackedCopies::folderOf(book, opened);
        QVERIFY(!fresh.isEmpty());
        QVERIFY(fresh != dir.filePath("px2-Tide") && fresh != dir.filePath("px2-Tide-1765623600123"));
        QCOMPARE(UnpackedCopies::earlier(book, fresh), QStringList({QDir::cleanPath(newer), QDir::cleanPath(older)}));
        // Once the older copy is changed again, it leads.
        QVERIFY(writeFile(older, kOpf + "<!-- edited -->", now));
        QCOMPARE(UnpackedCopies::earlier(book, fresh), QStringList({QDir::cleanPath(older), QDir::cleanPath(newer)}));
        // A save writes only what changed: a page edited later in the other copy, its package
        // left as it was, makes that copy the newest again.
        QVERIFY(writeFile(dir.filePath("px2-Tide-1765623600123/OEBPS/html/Page-2.html"), "<html/>", now.addSecs(60)));
        QCOMPARE(UnpackedCopies::earlier(book, fresh), QStringList({QDir::cleanPath(newer), QDir::cleanPath(older)}));
        // Opening a copy writes its lock and its log, which is no work done in it.
        QVERIFY(writeFile(dir.filePath("px2-Tide/OEBPS/.px2-book.lock"), "1", now.addSecs(120)));
        QVERIFY(writeFile(dir.filePath("px2-Tide/OEBPS/misc/lx_book.log"), "opened", now.addSecs(120)));
        QCOMPARE(UnpackedCopies::earlier(book, fresh), QStringList({QDir::cleanPath(newer), QDir::cleanPath(older)}));
    }

    void anUnpackingCutShortIsNeverOfferedAndTheNextOpenRemovesIt_data()
    {
        QTest::addColumn<bool>("running");
        QTest::newRow("a kill cut it short") << false;
        QTest::newRow("another editor still unpacks") << true;
    }

    // Until its last entry is written, an unpacking lies in a hidden folder its editor holds
    // locked; one no editor holds is what a kill left.
    void anUnpackingCutShortIsNeverOfferedAndTheNextOpenRemovesIt()
    {
        QFETCH(bool, running);
        QTemporaryDir dir;
        const QString book = dir.filePath("Tide.epub");
        QVERIFY(writeEpub(book, "content.opf", {{"content.opf", kOpf}}));
        int lock = -1;
        const QString unpacking = UnpackedCopies::startUnpacking(book, &lock);
        QVERIFY(!unpacking.isEmpty());
        QVERIFY(QFileInfo(unpacking).fileName().startsWith('.'));
        // Written as far as the package, as an unpacking is.
        QVERIFY(writeFile(unpacking + "/META-INF/container.xml", containerNaming("content.opf").toUtf8()));
        QVERIFY(writeFile(unpacking + "/content.opf", kOpf));
        if (!running)
            ::close(lock);
        QCOMPARE(UnpackedCopies::earlier(book, QString()), QStringList());
        // An author's folders beside it are not the sweep's.
        const QString authors = dir.filePath(".px2-unpacking-px2-Tide notes/chapter.txt");
        QVERIFY(writeFile(authors, "the author's own words"));

        UnpackedCopies::sweepDiscarded(book);
        QVERIFY(UnpackedCopies::waitForDiscards(60000));
        QCOMPARE(QFileInfo::exists(unpacking + "/content.opf"), running);
        QVERIFY(QFileInfo::exists(authors));
        QCOMPARE(UnpackedCopies::earlier(book, QString()), QStringList());
        if (running) {
            // Once whole, it takes a copy's name and is offered.
            const QString kept = UnpackedCopies::keep(book, unpacking);
            ::close(lock);
            QCOMPARE(kept, QDir(dir.path()).absoluteFilePath("px2-Tide"));
            QCOMPARE(UnpackedCopies::earlier(book, QString()), QStringList{kept + "/content.opf"});
        }
    }

    void aDiscardedCopyIsGoneAtOnceAndRemovedInTheBackground()
    {
        QTemporaryDir dir;
        const QString book = dir.filePath("Tide.epub");
        QList<QPair<QByteArray, QByteArray>> files{{"content.opf", kOpf}};
        for (int i = 0; i < 2000; ++i)
            files.append({"pages/p" + QByteArray::number(i) + ".html", "<html/>"});
        QVERIFY(writeEpub(book, "content.opf", files));
        const QString opened = QFileUtils::opfPathFor(book);
        const QString folder = UnpackedCopies::folderOf(book, opened);
        QCOMPARE(UnpackedCopies::earlier(book, QString()), QStringList{opened});

        UnpackedCopies::discard(folder);
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(UnpackedCopies::earlier(book, QString()), QStringList());
        QVERIFY(UnpackedCopies::waitForDiscards(60000));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"Tide.epub"});
    }

    void theSweepRemovesOnlyWhatADiscardNamed_data()
    {
        QTest::addColumn<QString>("bookName");
        QTest::addColumn<QString>("authorsFolder");
        QTest::newRow("a name that starts like a discard") << "Tide.epub" << ".px2-discarded-px2-Tide notes";
        QTest::newRow("a discard's name in capitals") << "Tide.epub" << ".PX2-DISCARDED-PX2-TIDE-1765800000000";
    }

    // An author's folder beside the book is not the sweep's to remove, whatever it is called,
    // unless a discard of this book gave it its name.
    void theSweepRemovesOnlyWhatADiscardNamed()
    {
        QFETCH(QString, bookName);
        QFETCH(QString, authorsFolder);
        QTemporaryDir dir;
        const QString book = dir.filePath(bookName);
        QVERIFY(writeEpub(book, "content.opf", {{"content.opf", kOpf}}));
        const QString kept = dir.filePath(authorsFolder + "/chapter.txt");
        QVERIFY(writeFile(kept, "the author's own words"));

        UnpackedCopies::sweepDiscarded(book);
        QVERIFY(UnpackedCopies::waitForDiscards(60000));
        QVERIFY2(QFileInfo::exists(kept), qPrintable(kept + " was removed"));
    }

    void aDiscardOfABookWithBracketsInItsNameIsSwept()
    {
        QTemporaryDir dir;
        const QString book = dir.filePath("Tide [1].epub");
        QVERIFY(writeEpub(book, "content.opf", {{"content.opf", kOpf}}));
        // Left by an editor that ended before its background removal did.
        const QString left = dir.filePath(".px2-discarded-px2-Tide [1]-1765800000000");
        QVERIFY(writeFile(left + "/content.opf", kOpf));

        UnpackedCopies::sweepDiscarded(book);
        QVERIFY(UnpackedCopies::waitForDiscards(60000));
        QVERIFY2(!QFileInfo::exists(left), qPrintable(left + " was left"));
    }

    void aBookWhoseEntriesBearTheMarkersNameOpensWhole_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::newRow("a folder") << QByteArray(".px2-unpacking/readme.txt");
        QTest::newRow("a file") << QByteArray(".px2-unpacking");
    }

    // The marker is the editor's, the names inside the archive the book's: neither takes the other's place.
    void aBookWhoseEntriesBearTheMarkersNameOpensWhole()
    {
        QFETCH(QByteArray, entry);
        QTemporaryDir dir;
        const QString book = dir.filePath("Tide.epub");
        QVERIFY(writeEpub(book, "content.opf", {{"content.opf", kOpf}, {entry, "the book's own"}}));
        const QString opened = QFileUtils::opfPathFor(book);
        QVERIFY(!opened.isEmpty());
        const QString folder = UnpackedCopies::folderOf(book, opened);
        QFile kept(folder + "/" + QString::fromUtf8(entry));
        QVERIFY2(kept.open(QIODevice::ReadOnly), qPrintable(kept.fileName()));
        QCOMPARE(kept.readAll(), QByteArray("the book's own"));
        QCOMPARE(UnpackedCopies::earlier(book, QString()), QStringList{opened});
    }

    void aBookWithANameAtItsLimitOpensAgain_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("one byte a character") << QString(250, QLatin1Char('B'));
        QTest::newRow("two bytes a character") << QString(125, QChar(0x00E9));
        QTest::newRow("four bytes a character") << QString::fromUtf8("\xF0\x9F\x8C\x8A").repeated(62) + "BB";
    }

    // A book file's name may take all 255 bytes a name has: each open still finds a folder of its
    // own, known as the book's, and every name made for it fits.
    void aBookWithANameAtItsLimitOpensAgain()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString book = dir.filePath(name + ".epub");
        QCOMPARE(QFile::encodeName(QFileInfo(book).fileName()).size(), 255);
        QVERIFY(writeEpub(book, "content.opf", {{"content.opf", kOpf}}));
        const QString first = QFileUtils::opfPathFor(book);
        QVERIFY(!first.isEmpty());
        QString why;
        const QString second = QFileUtils::opfPathFor(book, &why);
        QVERIFY2(!second.isEmpty(), qPrintable(why));
        QVERIFY(second != first);
        QCOMPARE(UnpackedCopies::earlier(book, UnpackedCopies::folderOf(book, second)), QStringList{first});
        // A discard of the stamped copy makes the longest name; the sweep knows it as the book's.
        const QString discarded = UnpackedCopies::discard(UnpackedCopies::folderOf(book, second));
        QVERIFY2(!discarded.isEmpty(), "the stamped copy was set aside, not removed in place");
        QVERIFY2(QFile::encodeName(QFileInfo(discarded).fileName()).size() <= 255, qPrintable(discarded));
        QVERIFY(UnpackedCopies::waitForDiscards(60000));
        QVERIFY(QDir().mkdir(discarded));
        UnpackedCopies::sweepDiscarded(book);
        QVERIFY(UnpackedCopies::waitForDiscards(60000));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 2);
    }

    void aBookNeverOpenedHasNoEarlierCopy()
    {
        QTemporaryDir dir;
        const QString book = dir.filePath("Tide.epub");
        QVERIFY(writeEpub(book, "content.opf", {{"content.opf", kOpf}}));
        QCOMPARE(UnpackedCopies::earlier(book, QString()), QStringList());
        const QString opened = QFileUtils::opfPathFor(book);
        QCOMPARE(UnpackedCopies::folderOf(book, opened), QDir(dir.path()).absoluteFilePath("px2-Tide"));
        QCOMPARE(UnpackedCopies::earlier(book, dir.filePath("px2-Tide")), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestUnpackedCopies)

#include "tst_unpackedcopies.moc"
