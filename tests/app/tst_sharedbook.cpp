// One book, two editors: a book that another running PX2 (a real child process) has open is
// not opened a second time, the mark of an editor killed with SIGKILL is taken over, no build
// packs the mark, and a save over a package that changed on disk asks first.

#include "helpers/BuildFixture.h"
#include "helpers/PageSources.h"
#include "helpers/PagedBooks.h"

#include "tests/support/CaptureAppender.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/PackageFixture.h"
#include "tests/support/SettingsSandbox.h"

#include "app/shell/BookController.h"
#include "app/validation/FixedLayoutBookValidator.h"
#include "book/BookFactory.h"
#include "book/BookLock.h"
#include "book/BookType.h"
#include "book/FixedLayoutBook.h"
#include "book/Page.h"
#include "platform/Logger.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <unistd.h>

using Vellor::BookLock;
using Vellor::FixedLayoutBook;

namespace {

const QString kProgram = QStringLiteral(PX_BINARY_DIR "/bin/PX2");
const QString kReady = QStringLiteral("Completed setting up UI");
constexpr int kStartTimeoutMs = 60000;

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The process id the book folder's mark names, 0 without a mark.
qint64 markedPid(const QString &bookFolder)
{
    return readText(QDir(bookFolder).filePath(BookLock::kFileName)).section('\n', 0, 0).toLongLong();
}

// The number of items in the package's spine.
int spineSize(const QString &opfPath)
{
    return PackageFixture::parse(opfPath).elementsByTagName(QStringLiteral("itemref")).size();
}

// Every file under folder with its bytes, the book's mark and the editor's log of it aside.
QMap<QString, QByteArray> folderBytes(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName() != BookLock::kFileName && !it.fileName().endsWith(QLatin1String(".log")))
            files.insert(path, PackageFixture::readFile(path));
    }
    return files;
}

// A real PX2 with a home of its own, started on a book.
class Editor
{
public:
    Editor(const QString &root, const QString &name)
        : m_root(QDir(root).filePath(name))
    {
        QDir().mkpath(home());
    }
    ~Editor() { kill(); }

    QString log() const { return readText(QDir(home()).filePath(".vellor/PX2.log")); }
    qint64 pid() const { return m_process ? m_process->processId() : 0; }
    bool isRunning() const { return m_process && m_process->state() == QProcess::Running; }

    // Starts PX2 on book and waits until its window is set up and the open has ended.
    bool start(const QString &book)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home());
        env.insert("XDG_CONFIG_HOME", m_root + "/config");
        env.insert("XDG_DATA_HOME", m_root + "/data");
        env.insert("XDG_CACHE_HOME", m_root + "/cache");
        env.insert("XDG_RUNTIME_DIR", m_root);
        env.insert("TMPDIR", m_root);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        m_process = std::make_unique<QProcess>();
        m_process->setProcessEnvironment(env);
        m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process->start(kProgram, {book});
        return m_process->waitForStarted();
    }

    // Ends it at once, as a crash or kill -9 does: nothing of its own clean-up runs.
    void kill()
    {
        if (!m_process)
            return;
        if (m_process->state() != QProcess::NotRunning) {
            ::kill(pid_t(m_process->processId()), SIGKILL);
            m_process->waitForFinished();
        }
        m_process.reset();
    }

private:
    QString home() const { return m_root + "/home"; }

    QString m_root;
    std::unique_ptr<QProcess> m_process;
};

} // namespace

class TestSharedBook : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aBookOpenInAnotherEditorIsNotOpenedAgain();
    void theMarkOfAKilledEditorIsTakenOver();
    void aSaveOverAPackageChangedOnDiskAsksFirst();
    void everyWriteOfAPackageChangedOnDiskAsksFirst_data();
    void everyWriteOfAPackageChangedOnDiskAsksFirst();

private:
    SettingsSandbox m_sandbox;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<BookController> m_controller;
};

void TestSharedBook::init()
{
    QVERIFY2(QFileInfo::exists(kProgram), qPrintable(kProgram));
    m_sandbox.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    m_controller = std::make_unique<BookController>();
}

void TestSharedBook::cleanup()
{
    if (m_controller->book())
        m_controller->closeBook(BookController::DiscardChanges);
    m_controller.reset();
}

void TestSharedBook::aBookOpenInAnotherEditorIsNotOpenedAgain()
{
    const QString folder = m_dir->filePath("Harbour");
    const QString opf = PagedBooks::writeComic(folder, 2);
    Editor first(m_dir->path(), "first");
    QVERIFY(first.start(opf));
    QTRY_VERIFY_WITH_TIMEOUT(first.log().contains("Opened the book " + opf) || !first.isRunning(), kStartTimeoutMs);
    QVERIFY2(first.log().contains("Opened the book " + opf), qPrintable(first.log()));
    QCOMPARE(markedPid(folder), first.pid());
    const QByteArray package = PackageFixture::readFile(opf);

    // This editor: told who has it, nothing opened.
    QSignalSpy errors(m_controller.get(), &BookController::showErrorDialog);
    QSignalSpy loaded(m_controller.get(), &BookController::bookLoaded);
    m_controller->openBookAction(opf);
    QVERIFY(!m_controller->book());
    QCOMPARE(loaded.count(), 0);
    QCOMPARE(errors.count(), 1);
    const QString told = errors.at(0).at(0).toString();
    QVERIFY2(told.contains(QStringLiteral("The book %1 is open in another copy of PX2 (process %2 on ")
                               .arg(QDir(folder).absolutePath())
                               .arg(first.pid())),
             qPrintable(told));

    // A second PX2 started on the same book says so too, and leaves it to the first.
    Editor second(m_dir->path(), "second");
    QVERIFY(second.start(opf));
    QTRY_VERIFY_WITH_TIMEOUT(second.log().contains("not opened") || !second.isRunning(), kStartTimeoutMs);
    QVERIFY2(second.log().contains(QStringLiteral("is open in process %1").arg(first.pid())), qPrintable(second.log()));
    QVERIFY(!second.log().contains("Opened the book " + opf));
    QVERIFY(second.isRunning());
    second.kill();
    QCOMPARE(markedPid(folder), first.pid());
    QCOMPARE(PackageFixture::readFile(opf), package);
}

void TestSharedBook::theMarkOfAKilledEditorIsTakenOver()
{
    const QString folder = m_dir->filePath("Harbour");
    const QString opf = PagedBooks::writeComic(folder, 2);
    Editor killed(m_dir->path(), "killed");
    QVERIFY(killed.start(opf));
    QTRY_VERIFY_WITH_TIMEOUT(killed.log().contains("Opened the book " + opf) || !killed.isRunning(), kStartTimeoutMs);
    const qint64 pid = killed.pid();
    QCOMPARE(markedPid(folder), pid);
    killed.kill();
    // The mark is still there, naming an editor that no longer runs.
    QCOMPARE(markedPid(folder), pid);

    auto capture = std::make_shared<Vellor::Log::CaptureAppender>();
    Vellor::Log::Logger::addAppender(capture);
    m_controller->openBookAction(opf);
    Vellor::Log::Logger::removeAppender(capture);
    QVERIFY(m_controller->book());
    QVERIFY(capture->containsText(QStringLiteral("Took over the open-book mark of process %1").arg(pid)));
    QCOMPARE(markedPid(folder), qint64(::getpid()));

    // No build packs the mark: the converter stand-in builds the book while it is held.
    QVERIFY(m_controller->saveBook());
    QProcess converter;
    converter.setWorkingDirectory(folder);
    converter.start(BuildFixture::standIn("voravaziz"), {"-verbose", "-locale", "en", "-c1", "-o", "Harbour.zeno", opf});
    converter.setProcessChannelMode(QProcess::MergedChannels);
    QVERIFY(converter.waitForFinished(60000));
    QVERIFY2(converter.exitCode() != 2, converter.readAll().constData());
    const QByteArray built = PackageFixture::readFile(QDir(folder).filePath("Harbour.zeno"));
    QVERIFY(built.contains("content.opf"));
    QVERIFY(!built.contains(BookLock::kFileName.toUtf8()));

    // Closing removes the mark.
    QVERIFY(m_controller->closeBook(BookController::DiscardChanges));
    QVERIFY(!QFileInfo::exists(QDir(folder).filePath(BookLock::kFileName)));
}

void TestSharedBook::aSaveOverAPackageChangedOnDiskAsksFirst()
{
    const QString folder = m_dir->filePath("Harbour");
    const QString opf = PagedBooks::writeComic(folder, 2);
    m_controller->openBookAction(opf);
    FixedLayoutBook *mine = m_controller->book();
    QVERIFY(mine);
    const int pages = spineSize(opf);

    // Nothing changed on disk: a save asks nothing.
    {
        PxTest::ModalAnswerer none;
        mine->setModified();
        QVERIFY(m_controller->saveBook());
        QCOMPARE(none.answered(), 0);
        // Touched without a change: still nothing to ask.
        QFile touched(opf);
        QVERIFY(touched.open(QIODevice::ReadWrite));
        QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
        touched.close();
        mine->setModified();
        QVERIFY(m_controller->saveBook());
        QCOMPARE(none.answered(), 0);
    }

    // Another editor (one that knows no mark) adds a page and saves.
    const QString scan = m_dir->filePath("extra.png");
    QVERIFY(PageSources::writePng(scan, Qt::blue));
    {
        std::unique_ptr<FixedLayoutBook> other(Vellor::BookFactory::instance()->openBook(opf));
        QVERIFY(other);
        Vellor::Page *page = other->insertPage(Vellor::ComicBookType, other->pageCount());
        QVERIFY(page);
        page->scaleImage(scan, QString(), QRect());
        QTRY_VERIFY_WITH_TIMEOUT(!page->isScaling(), 20000);
        other->generateOPF();
        QVERIFY(!other->isModified());
    }
    QCOMPARE(spineSize(opf), pages + 1);
    const QByteArray theirs = PackageFixture::readFile(opf);

    // This editor's save asks; Cancel writes nothing and keeps the edits.
    mine->setModified();
    {
        PxTest::ModalAnswerer answerer;
        answerer.queueButton("Cancel");
        QSignalSpy errors(m_controller.get(), &BookController::showErrorDialog);
        QVERIFY(!m_controller->saveBook());
        QCOMPARE(answerer.answered(), 1);
        // The other editor wrote more than the package (its NCX, its sheet): each is named.
        const QString text = answerer.texts().value(0);
        QVERIFY2(text.startsWith(QStringLiteral("These files of the book were changed on disk")), qPrintable(text));
        QVERIFY2(text.contains(opf) && text.contains(QDir(folder).filePath("toc.ncx")), qPrintable(text));
        QCOMPARE(errors.count(), 0);
    }
    QCOMPARE(PackageFixture::readFile(opf), theirs);
    QVERIFY(mine->isModified());
    // Closing with Save asks again and, cancelled, keeps the book open.
    {
        PxTest::ModalAnswerer answerer;
        answerer.queueButton("Cancel");
        QVERIFY(!m_controller->closeBook(BookController::SaveChanges));
        QCOMPARE(answerer.answered(), 1);
        QCOMPARE(m_controller->book(), mine);
    }
    QCOMPARE(PackageFixture::readFile(opf), theirs);

    // Save: the author chose this editor's book over the other one's.
    {
        PxTest::ModalAnswerer answerer;
        answerer.queueButton("Save");
        QVERIFY(m_controller->saveBook());
        QCOMPARE(answerer.answered(), 1);
    }
    QCOMPARE(spineSize(opf), pages);
    QVERIFY(!mine->isModified());
    // From now on the package is this editor's again: no question.
    PxTest::ModalAnswerer none;
    mine->setModified();
    QVERIFY(m_controller->saveBook());
    QCOMPARE(none.answered(), 0);
}

void TestSharedBook::everyWriteOfAPackageChangedOnDiskAsksFirst_data()
{
    QTest::addColumn<QString>("write");
    QTest::addColumn<QString>("answer");
    for (const char *write : {"delete page", "pairing repair", "generate package", "generate comic package"}) {
        for (const char *answer : {"Cancel", "Save"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(write, answer))) << write << answer;
    }
}

void TestSharedBook::everyWriteOfAPackageChangedOnDiskAsksFirst()
{
    QFETCH(QString, write);
    QFETCH(QString, answer);
    const bool comic = write == QLatin1String("generate comic package");
    const QString folder = m_dir->filePath("Tide");
    const QString opf = comic ? PagedBooks::writeComic(folder, 2) : PagedBooks::writeManga(folder);
    m_controller->openBookAction(opf);
    FixedLayoutBook *mine = m_controller->book();
    QVERIFY(mine);
    int spine = comic ? 2 : 6;
    QCOMPARE(mine->pageCount(), spine);

    // Another program saves the package meanwhile.
    QByteArray theirs = PackageFixture::readFile(opf);
    QVERIFY(theirs.contains("</dc:title>"));
    theirs.replace("</dc:title>", ", retitled elsewhere</dc:title>");
    {
        QFile file(opf);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(theirs), qint64(theirs.size()));
        file.close();
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    }

    const QMap<QString, QByteArray> before = folderBytes(folder);
    QSignalSpy console(mine, &FixedLayoutBook::emitConsoleMessage);
    {
        PxTest::ModalAnswerer answerer;
        answerer.queueButton(answer);
        if (write == QLatin1String("delete page")) {
            mine->deletePage(mine->page(5), false);
            spine = 5;
        } else if (write == QLatin1String("pairing repair")) {
            // The right page of the first spread goes single: its left page is left without a pair.
            mine->page(1)->setPairingFlag(0);
            Vellor::Validator::FixedLayoutBookValidator validator(mine);
            QVERIFY(!validator.validate().isEmpty());
            QCOMPARE(mine->page(2)->pageFlags() & Vellor::PageSpreadLeft, 0);
        } else {
            mine->setModified();
            mine->generateOPF();
        }
        // Cancel writes nothing at all: not the package, nor a page or style sheet before it.
        if (answer == QLatin1String("Cancel") && write != QLatin1String("delete page")) {
            const QMap<QString, QByteArray> after = folderBytes(folder);
            for (auto it = after.cbegin(); it != after.cend(); ++it)
                QVERIFY2(before.value(it.key()) == it.value(), qPrintable(it.key()));
            QCOMPARE(after.keys(), before.keys());
        }
        QCOMPARE(answerer.answered(), 1);
        QVERIFY2(answerer.texts().value(0).startsWith(QStringLiteral("The book's package %1 was changed on disk").arg(opf)),
                 qPrintable(answerer.texts().value(0)));
    }
    if (answer == QLatin1String("Cancel")) {
        QCOMPARE(PackageFixture::readFile(opf), theirs);
        QVERIFY(mine->isModified());
        bool reported = false;
        for (const QList<QVariant> &args : console)
            reported |= args.value(0).toString().startsWith(QStringLiteral("The book was not saved"));
        QVERIFY(reported);
        // The edits stay in the editor and are written by the next save the author allows.
        QCOMPARE(mine->pageCount(), spine);
        PxTest::ModalAnswerer again;
        again.queueButton("Save");
        QVERIFY(m_controller->saveBook());
        QCOMPARE(again.answered(), 1);
    } else {
        QVERIFY(!mine->isModified() || write == QLatin1String("delete page"));
    }
    const QByteArray written = PackageFixture::readFile(opf);
    QVERIFY(written != theirs);
    QCOMPARE(spineSize(opf), spine);
    if (!comic)
        QCOMPARE(written.contains("page-spread-left"), write != QLatin1String("pairing repair"));
}

QTEST_MAIN(TestSharedBook)
#include "tst_sharedbook.moc"
