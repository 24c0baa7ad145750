// Another program edits a file of an open book (a label of the NCX, a page, the template sheet,
// the contents page) while the author has unsaved edits: the save asks once, before writing
// anything. Cancel leaves every file as it was and the edits in the editor; Save anyway writes
// the book over them. A file the save leaves alone is not asked about.

#include "helpers/PagedBooks.h"

#include "tests/support/ModalAnswerer.h"
#include "tests/support/PackageFixture.h"
#include "tests/support/SettingsSandbox.h"

#include "app/shell/BookController.h"
#include "book/BookLock.h"
#include "book/FixedLayoutBook.h"
#include "book/NcxDocument.h"
#include "book/Page.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using Vellor::FixedLayoutBook;

namespace {

const QByteArray kTheirMark = "changed by another program";

// Every file under folder with its bytes, the book's mark and the logs aside.
QMap<QString, QByteArray> folderBytes(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName() != Vellor::BookLock::kFileName && !it.fileName().endsWith(QLatin1String(".log")))
            files.insert(path, PackageFixture::readFile(path));
    }
    return files;
}

// Writes bytes as another program does: in place, with a later time.
void writeAsAnotherProgram(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    file.close();
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
}

// The first navigation label of the NCX gets a new text.
QByteArray relabelled(QByteArray ncx)
{
    const int label = ncx.indexOf("<navLabel>");
    const int end = label < 0 ? -1 : ncx.indexOf("</text>", label);
    if (end >= 0)
        ncx.insert(end, " (" + kTheirMark + ")");
    return ncx;
}

} // namespace

class TestChangedOnDisk : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aSaveOverFilesChangedOnDiskAsksOnceFirst_data();
    void aSaveOverFilesChangedOnDiskAsksOnceFirst();
    void theContentsPageIsAskedAboutOnlyBySavesThatRewriteIt_data();
    void theContentsPageIsAskedAboutOnlyBySavesThatRewriteIt();
    void aPageAnotherProgramRewroteIsAskedAboutWhateverItsTime_data();
    void aPageAnotherProgramRewroteIsAskedAboutWhateverItsTime();
    void aFileReplacedByALinkToAnotherFileInTheBookFolderIsNotWrittenThrough_data();
    void aFileReplacedByALinkToAnotherFileInTheBookFolderIsNotWrittenThrough();

private:
    // The book opened, and with savedFirst saved once by this editor without a question; null
    // when either failed.
    FixedLayoutBook *openBook(const QString &opf, bool savedFirst);

    SettingsSandbox m_sandbox;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<BookController> m_controller;
};

void TestChangedOnDisk::init()
{
    m_sandbox.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    m_controller = std::make_unique<BookController>();
}

void TestChangedOnDisk::cleanup()
{
    if (m_controller->book())
        m_controller->closeBook(BookController::DiscardChanges);
    m_controller.reset();
}

FixedLayoutBook *TestChangedOnDisk::openBook(const QString &opf, bool savedFirst)
{
    m_controller->openBookAction(opf);
    FixedLayoutBook *book = m_controller->book();
    if (!book || !savedFirst)
        return book;
    PxTest::ModalAnswerer none;
    book->setModified();
    return m_controller->saveBook(true) && none.answered() == 0 ? book : nullptr;
}

void TestChangedOnDisk::aSaveOverFilesChangedOnDiskAsksOnceFirst_data()
{
    QTest::addColumn<QStringList>("changed"); // paths relative to the book folder
    QTest::addColumn<QString>("answer");
    const QList<QPair<const char *, QStringList>> cases{
        {"a label of toc.ncx", {"toc.ncx"}},
        {"a page the save writes", {"html/p1.html"}},
        {"the template sheet", {"html/orvn-lx-style-template.css"}},
        {"toc.ncx and the package", {"content.opf", "toc.ncx"}},
    };
    for (const auto &c : cases) {
        for (const char *answer : {"Cancel", "Save"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(c.first, answer))) << c.second << answer;
    }
}

void TestChangedOnDisk::aSaveOverFilesChangedOnDiskAsksOnceFirst()
{
    QFETCH(QStringList, changed);
    QFETCH(QString, answer);
    const QString folder = m_dir->filePath("Harbour");
    const QString opf = PagedBooks::writeComic(folder, 2);
    // Saved once by this editor: every file is in the editor's shape and known to it.
    FixedLayoutBook *mine = openBook(opf, true);
    QVERIFY(mine);
    QStringList paths;
    for (const QString &file : changed) {
        paths << QDir(folder).filePath(file);
        QVERIFY2(QFileInfo::exists(paths.last()), qPrintable(paths.last()));
    }
    QCOMPARE(mine->templateCssPath(), QDir(folder).filePath("html/orvn-lx-style-template.css"));

    // The author edits the first page; another program saves its own change meanwhile.
    Vellor::Page *edited = mine->page(0);
    const QString pageText = QString::fromUtf8(PackageFixture::readFile(edited->getFilePath()));
    QVERIFY(pageText.contains("</title>"));
    edited->setEditedHTML(QString(pageText).replace("</title>", " (edited)</title>"));
    QVERIFY(edited->needsSave());
    mine->setModified();
    for (const QString &path : qAsConst(paths)) {
        QByteArray bytes = PackageFixture::readFile(path);
        if (path.endsWith(QLatin1String(".ncx")))
            bytes = relabelled(bytes);
        else if (path.endsWith(QLatin1String(".css")))
            bytes += "/* " + kTheirMark + " */\n";
        else if (path.endsWith(QLatin1String(".opf")))
            bytes.replace("</dc:title>", " (" + kTheirMark + ")</dc:title>");
        else
            bytes.replace("</head>", "<!-- " + kTheirMark + " --></head>");
        QVERIFY(bytes.contains(kTheirMark));
        writeAsAnotherProgram(path, bytes);
    }
    const QMap<QString, QByteArray> theirs = folderBytes(folder);

    QSignalSpy console(mine, &FixedLayoutBook::emitConsoleMessage);
    {
        PxTest::ModalAnswerer answerer;
        answerer.queueButton(answer);
        QCOMPARE(m_controller->saveBook(true), answer == QLatin1String("Save"));
        // One question for the whole save, naming what changed.
        QCOMPARE(answerer.answered(), 1);
        const QString text = answerer.texts().value(0);
        QVERIFY2(text.startsWith(QStringLiteral("These files of the book were changed on disk since it was opened")),
                 qPrintable(text));
        for (const QString &path : qAsConst(paths))
            QVERIFY2(text.contains(path), qPrintable(text));
    }

    if (answer == QLatin1String("Cancel")) {
        // Nothing written at all: every file byte for byte as the other program left it.
        const QMap<QString, QByteArray> after = folderBytes(folder);
        QCOMPARE(after.keys(), theirs.keys());
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            QVERIFY2(theirs.value(it.key()) == it.value(), qPrintable(it.key()));
        QVERIFY(mine->isModified());
        QVERIFY(edited->needsSave());
        bool reported = false;
        for (const QList<QVariant> &args : console)
            reported |= args.value(0).toString().startsWith(QStringLiteral("The book was not saved"));
        QVERIFY(reported);
        return;
    }
    // Written over: the book is this editor's again, and the next save asks nothing.
    QVERIFY(!mine->isModified());
    for (const QString &path : qAsConst(paths))
        QVERIFY2(!PackageFixture::readFile(path).contains(kTheirMark), qPrintable(path));
    QVERIFY(PackageFixture::readFile(edited->getFilePath()).contains("(edited)</title>"));
    QVERIFY(mine->ncxDocument());
    QCOMPARE(PackageFixture::parse(mine->ncxDocument()->path()).elementsByTagName("navPoint").size(), 2);
    PxTest::ModalAnswerer none;
    mine->page(0)->setDirty();
    mine->setModified();
    QVERIFY(m_controller->saveBook(true));
    QCOMPARE(none.answered(), 0);
}

void TestChangedOnDisk::theContentsPageIsAskedAboutOnlyBySavesThatRewriteIt_data()
{
    QTest::addColumn<bool>("build");
    QTest::addColumn<bool>("packageToo");
    QTest::addColumn<QString>("answer");
    for (const char *answer : {"Cancel", "Save"}) {
        QTest::newRow(qPrintable(QStringLiteral("Build, the contents page, %1").arg(answer))) << true << false << answer;
        QTest::newRow(qPrintable(QStringLiteral("Build, the contents page and the package, %1").arg(answer)))
            << true << true << answer;
    }
    QTest::newRow("File > Save, the contents page") << false << false << "";
}

void TestChangedOnDisk::theContentsPageIsAskedAboutOnlyBySavesThatRewriteIt()
{
    QFETCH(bool, build);
    QFETCH(bool, packageToo);
    QFETCH(QString, answer);
    const QString folder = m_dir->filePath("Harbour");
    const QString opf = PagedBooks::writeComic(folder, 2);
    // An outline made by hand: a Build keeps it, and rewrites the contents page made from it.
    PackageFixture::writeFile(QDir(folder).filePath("toc.ncx"),
                              PackageFixture::ncxText({{"html/p1.html", "Dawn"}, {"html/p2.html", "Dusk"}}).toUtf8());
    m_controller->openBookAction(opf);
    FixedLayoutBook *mine = m_controller->book();
    QVERIFY(mine);
    const QString tocPage = QDir(folder).filePath("html/toc.html");
    {
        PxTest::ModalAnswerer none;
        mine->setModified();
        QVERIFY(m_controller->saveBook(true));
        QCOMPARE(none.answered(), 0);
    }
    QVERIFY(QFileInfo::exists(tocPage));
    const QByteArray ours = PackageFixture::readFile(tocPage);
    QVERIFY(ours.contains("Dusk"));

    // The author edits a page; another program edits the contents page, still marked as the
    // editor's, and maybe the package.
    Vellor::Page *edited = mine->page(0);
    const QString pageText = QString::fromUtf8(PackageFixture::readFile(edited->getFilePath()));
    edited->setEditedHTML(QString(pageText).replace("</title>", " (edited)</title>"));
    mine->setModified();
    QByteArray theirs = ours;
    theirs.replace("Dusk", "Dusk (" + kTheirMark + ")");
    writeAsAnotherProgram(tocPage, theirs);
    QStringList changed{tocPage};
    if (packageToo) {
        QByteArray package = PackageFixture::readFile(opf);
        package.replace("</dc:title>", " (" + kTheirMark + ")</dc:title>");
        writeAsAnotherProgram(opf, package);
        changed.prepend(opf);
    }
    const QMap<QString, QByteArray> before = folderBytes(folder);

    PxTest::ModalAnswerer answerer;
    if (!answer.isEmpty())
        answerer.queueButton(answer);
    const bool saved = m_controller->saveBook(build);
    if (!build) {
        // File > Save does not write the contents page: nothing to ask, their page stays.
        QVERIFY(saved);
        QCOMPARE(answerer.answered(), 0);
        QCOMPARE(PackageFixture::readFile(tocPage), theirs);
        QVERIFY(PackageFixture::readFile(edited->getFilePath()).contains("(edited)</title>"));
        return;
    }
    QCOMPARE(saved, answer == QLatin1String("Save"));
    QCOMPARE(answerer.answered(), 1);
    const QString text = answerer.texts().value(0);
    for (const QString &path : qAsConst(changed))
        QVERIFY2(text.contains(path), qPrintable(text));
    if (answer == QLatin1String("Cancel")) {
        const QMap<QString, QByteArray> after = folderBytes(folder);
        QCOMPARE(after.keys(), before.keys());
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            QVERIFY2(before.value(it.key()) == it.value(), qPrintable(it.key()));
        QVERIFY(mine->isModified());
        return;
    }
    // Written over, once: the page is the editor's again and the next Build asks nothing.
    QCOMPARE(PackageFixture::readFile(tocPage), ours);
    QVERIFY(!PackageFixture::readFile(opf).contains(kTheirMark));
    QVERIFY(!mine->isModified());
    PxTest::ModalAnswerer none;
    mine->setModified();
    QVERIFY(m_controller->saveBook(true));
    QCOMPARE(none.answered(), 0);
}

void TestChangedOnDisk::aPageAnotherProgramRewroteIsAskedAboutWhateverItsTime_data()
{
    // How the other program leaves the time of the page it rewrote with as many bytes: the
    // time the editor read (a tool that keeps times), an older one, a newer one; or the page
    // replaced by a link to its own copy outside the book.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("answer");
    for (const char *answer : {"Cancel", "Save"}) {
        for (const char *how : {"same time", "older time", "newer time", "link"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(how, answer))) << how << answer;
    }
}

void TestChangedOnDisk::aPageAnotherProgramRewroteIsAskedAboutWhateverItsTime()
{
    QFETCH(QString, how);
    QFETCH(QString, answer);
    const QString folder = m_dir->filePath("Harbour");
    const QString opf = PagedBooks::writeComic(folder, 2);
    FixedLayoutBook *mine = openBook(opf, true);
    QVERIFY(mine);
    Vellor::Page *edited = mine->page(0);
    const QString path = edited->getFilePath();
    const QByteArray ours = PackageFixture::readFile(path);
    QVERIFY(ours.contains("</title>"));
    struct stat read;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &read), 0);

    // The author edits the page; the other program changes letters of it, keeping its size.
    edited->setEditedHTML(QString::fromUtf8(ours).replace("</title>", " (edited)</title>"));
    mine->setModified();
    QByteArray theirs = ours;
    const int at = theirs.indexOf("</title>") - 1;
    QVERIFY(at > 0);
    theirs[at] = theirs[at] == 'Z' ? 'Q' : 'Z';
    QCOMPARE(theirs.size(), ours.size());
    const QString outside = m_dir->filePath("their-copy.html");
    if (how == QLatin1String("link")) {
        PackageFixture::writeFile(outside, theirs);
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::link(outside, path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QCOMPARE(file.write(theirs), qint64(theirs.size()));
        file.close();
        struct timespec times[2] = {read.st_atim, read.st_mtim};
        if (how == QLatin1String("older time"))
            times[1].tv_sec -= 3600;
        else if (how == QLatin1String("newer time"))
            times[1].tv_sec += 3600;
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    }
    const QMap<QString, QByteArray> before = folderBytes(folder);

    QSignalSpy console(mine, &FixedLayoutBook::emitConsoleMessage);
    PxTest::ModalAnswerer answerer;
    answerer.queueButton(answer);
    const bool saved = m_controller->saveBook(true);
    QStringList said = answerer.texts();
    for (const QList<QVariant> &args : console)
        said << args.value(0).toString();
    // Their bytes are never written over unasked.
    QVERIFY2(answerer.answered() >= 1 && answerer.texts().value(0).contains(path), qPrintable(said.join('\n')));
    const bool link = how == QLatin1String("link");
    // Written over only as the author says, and never through a link out of the book: that
    // save fails, saying so, and keeps the edit.
    QVERIFY2(saved == (answer == QLatin1String("Save") && !link), qPrintable(said.join('\n')));
    if (link) {
        QCOMPARE(PackageFixture::readFile(outside), theirs);
        QVERIFY(QFileInfo(path).isSymLink());
        if (answer == QLatin1String("Save"))
            QVERIFY2(said.filter(QStringLiteral("lies outside the book folder")).size() == 1, qPrintable(said.join('\n')));
    }
    if (answer == QLatin1String("Cancel") || link) {
        // The package a failed save may write is the editor's own; the page is theirs.
        QMap<QString, QByteArray> after = folderBytes(folder);
        if (link && answer == QLatin1String("Save"))
            after.insert(opf, before.value(opf));
        QCOMPARE(after.keys(), before.keys());
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            QVERIFY2(before.value(it.key()) == it.value(), qPrintable(it.key()));
        QVERIFY(mine->isModified());
        QVERIFY(edited->needsSave());
        return;
    }
    QVERIFY(PackageFixture::readFile(path).contains("(edited)</title>"));
    QVERIFY(!mine->isModified());
}

void TestChangedOnDisk::aFileReplacedByALinkToAnotherFileInTheBookFolderIsNotWrittenThrough_data()
{
    QTest::addColumn<QString>("file"); // relative to the book folder
    QTest::addColumn<QString>("target"); // what the link leads to, relative to the file's folder
    QTest::addColumn<bool>("savedFirst");
    QTest::addColumn<QString>("answer");
    struct Case
    {
        const char *name;
        const char *file;
        const char *target;
        bool savedFirst;
    };
    const QList<Case> cases{
        {"a page as read, to their version", "html/p1.html", "their-version.html", false},
        {"a page saved once, to their version", "html/p1.html", "their-version.html", true},
        {"a page, to the next page", "html/p1.html", "p2.html", true},
        {"toc.ncx", "toc.ncx", "their-toc.ncx", true},
        {"the template sheet", "html/orvn-lx-style-template.css", "their-template.css", true},
        {"the package", "content.opf", "their-content.opf", true},
    };
    for (const Case &c : cases) {
        for (const char *answer : {"Cancel", "Save"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(c.name, answer)))
                << QString::fromLatin1(c.file) << QString::fromLatin1(c.target) << c.savedFirst
                << QString::fromLatin1(answer);
    }
}

// A name another program turned into a link to another file of the book is not the file the
// editor read: the save asks first, Cancel leaves both as they are, and Save puts the editor's
// file in the link's place, never into the file the link leads to (another page, maybe).
void TestChangedOnDisk::aFileReplacedByALinkToAnotherFileInTheBookFolderIsNotWrittenThrough()
{
    QFETCH(QString, file);
    QFETCH(QString, target);
    QFETCH(bool, savedFirst);
    QFETCH(QString, answer);
    const QString folder = m_dir->filePath("Harbour");
    const QString opf = PagedBooks::writeComic(folder, 2);
    FixedLayoutBook *mine = openBook(opf, savedFirst);
    QVERIFY(mine);
    Vellor::Page *edited = mine->page(0);
    // Named as the page list names it, which does not read the page (a save did): the edit reads
    // it first.
    edited->getPageName();
    QVERIFY(savedFirst || !edited->isParsed());
    const QByteArray page = PackageFixture::readFile(edited->getFilePath());
    edited->setEditedHTML(QString::fromUtf8(page).replace("</title>", " (edited)</title>"));
    mine->setModified();

    const QString path = QDir(folder).filePath(file);
    const QString theirPath = QFileInfo(path).absoluteDir().filePath(target);
    const QByteArray ours = PackageFixture::readFile(path);
    QVERIFY(!ours.isEmpty());
    if (!QFileInfo::exists(theirPath)) {
        QByteArray theirs = ours;
        if (file.endsWith(QLatin1String(".ncx")))
            theirs = relabelled(theirs);
        else if (file.endsWith(QLatin1String(".css")))
            theirs += "/* " + kTheirMark + " */\n";
        else if (file.endsWith(QLatin1String(".opf")))
            theirs.replace("</dc:title>", " (" + kTheirMark + ")</dc:title>");
        else
            theirs.replace("</head>", "<!-- " + kTheirMark + " --></head>");
        PackageFixture::writeFile(theirPath, theirs);
    }
    const QByteArray theirs = PackageFixture::readFile(theirPath);
    QVERIFY(theirs != ours);
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::link(target, path));
    const QMap<QString, QByteArray> before = folderBytes(folder);

    PxTest::ModalAnswerer answerer;
    answerer.queueButton(answer);
    const bool saved = m_controller->saveBook(true);
    const QString said = answerer.texts().join('\n');
    QVERIFY2(answerer.answered() == 1, qPrintable(QStringLiteral("asked %1 times").arg(answerer.answered())));
    QVERIFY2(said.contains(path), qPrintable(said));
    // Their file keeps its bytes whatever the answer.
    QCOMPARE(PackageFixture::readFile(theirPath), theirs);
    if (answer == QLatin1String("Cancel")) {
        QVERIFY(!saved);
        QVERIFY(mine->isModified());
        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(folderBytes(folder), before);
        return;
    }
    QVERIFY(saved);
    QVERIFY(!mine->isModified());
    QVERIFY(!QFileInfo(path).isSymLink());
    QVERIFY(QFileInfo(path).isFile());
    QVERIFY(PackageFixture::readFile(edited->getFilePath()).contains("(edited)</title>"));
    QVERIFY(!PackageFixture::readFile(path).contains(kTheirMark));
    // The file in the link's place is the editor's own now: the next save asks nothing.
    PxTest::ModalAnswerer none;
    edited->setDirty();
    mine->setModified();
    QVERIFY(m_controller->saveBook(true));
    QCOMPARE(none.answered(), 0);
    QCOMPARE(PackageFixture::readFile(theirPath), theirs);
}

QTEST_MAIN(TestChangedOnDisk)
#include "tst_changedondisk.moc"
