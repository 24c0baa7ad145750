// One book, two editors: a book that another running PX2 (a real child process) has open is
// not opened a second time and not written to, also by another user; the mark of an editor
// killed with SIGKILL is taken over; a link or other file in the mark's place is neither
// followed nor removed; no build packs the mark; and a save over a package that changed on
// disk asks first.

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
#include <sys/stat.h>
#include <unistd.h>

using Vellor::BookLock;
using Vellor::FixedLayoutBook;

namespace {

const QString kProgram = QStringLiteral(PX_BINARY_DIR "/bin/PX2");
const QString kReady = QStringLiteral("Completed setting up UI");
constexpr int kStartTimeoutMs = 60000;
// The user "nobody": another user of a shared book folder, who owns none of the test's files.
constexpr uid_t kNobody = 65534;
const QByteArray kAuthorsRule = "\n/* the author's own rule */\ndiv.fs { outline: 1px dotted red; }\n";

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

// Everything under root as it is on disk, nothing followed: a file's bytes, a link's target
// as written, and what any other entry is.
QMap<QString, QByteArray> treeBytes(const QString &root)
{
    QMap<QString, QByteArray> tree;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QByteArray name = QFile::encodeName(path);
        struct stat st;
        if (::lstat(name.constData(), &st) != 0) {
            tree.insert(path, "<gone>");
        } else if (S_ISLNK(st.st_mode)) {
            QByteArray target(4096, '\0');
            const ssize_t n = ::readlink(name.constData(), target.data(), size_t(target.size()));
            tree.insert(path, "<link> " + target.left(int(qMax<ssize_t>(n, 0))));
        } else if (S_ISREG(st.st_mode)) {
            tree.insert(path, PackageFixture::readFile(path));
        } else {
            tree.insert(path, S_ISDIR(st.st_mode) ? "<folder>" : "<special>");
        }
    }
    return tree;
}

// Names the first difference, for a failure that says which file changed.
QString firstDifference(const QMap<QString, QByteArray> &before, const QMap<QString, QByteArray> &after)
{
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            return it.key() + QStringLiteral(" is gone");
        const QByteArray now = after.value(it.key());
        if (now != it.value()) {
            // What was added, for a file that grew: who wrote it.
            if (now.startsWith(it.value()))
                return it.key() + QStringLiteral(" changed; added:\n") + QString::fromUtf8(now.mid(it.value().size()));
            return it.key() + QStringLiteral(" changed");
        }
    }
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()))
            return it.key() + QStringLiteral(" is new");
    }
    return QString();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool appendTo(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::Append) && file.write(bytes) == bytes.size();
}

// Makes every folder under root, root included, open to all users (and sticky when asked),
// and every file readable and writable by all: a folder shared by several users.
bool shareWithAll(const QString &root, bool sticky)
{
    const mode_t folderMode = sticky ? 01777 : 0777;
    bool ok = ::chmod(QFile::encodeName(root).constData(), folderMode) == 0;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const bool folder = it.fileInfo().isDir();
        ok = ok && ::chmod(QFile::encodeName(path).constData(), folder ? folderMode : 0666) == 0;
    }
    return ok;
}

bool chownTree(const QString &root, uid_t user)
{
    bool ok = ::chown(QFile::encodeName(root).constData(), user, gid_t(user)) == 0;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        ok = ok && ::lchown(QFile::encodeName(it.next()).constData(), user, gid_t(user)) == 0;
    return ok;
}

// Whether every thread of the process is in the stopped state, as /proc tells it.
bool allThreadsStopped(qint64 pid)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    const QStringList threads = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (threads.isEmpty())
        return false;
    for (const QString &thread : threads) {
        // "id (name) state ...": the name may hold spaces and parentheses, the state follows its end.
        const QByteArray stat = PackageFixture::readFile(tasks.filePath(thread + "/stat"));
        const int nameEnd = stat.lastIndexOf(')');
        if (nameEnd < 0 || stat.size() < nameEnd + 3 || stat.at(nameEnd + 2) != 'T')
            return false;
    }
    return true;
}

uid_t ownerOf(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_uid : uid_t(-1);
}

// A real PX2 with a home of its own, started on a book; as another user when asked (which
// only root may ask).
class Editor
{
public:
    Editor(const QString &root, const QString &name, uid_t user = ::geteuid())
        : m_root(QDir(root).filePath(name))
        , m_user(user)
    {
        QDir().mkpath(home());
        QDir().mkpath(m_root + "/config");
        QDir().mkpath(m_root + "/data");
        QDir().mkpath(m_root + "/cache");
        if (m_user != ::geteuid()) {
            chownTree(m_root, m_user);
            ::chmod(QFile::encodeName(m_root).constData(), 0700);
        }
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
        if (m_user == ::geteuid()) {
            m_process->start(kProgram, {book});
        } else {
            const QString id = QString::number(m_user);
            m_process->start(QStringLiteral("setpriv"),
                             {"--reuid=" + id, "--regid=" + id, "--clear-groups", "--", kProgram, book});
        }
        return m_process->waitForStarted();
    }

    // Stops it where it is, its mark still held, so that it writes nothing (not even its log)
    // while another editor tries the book. A stop takes each thread as it leaves the kernel:
    // a write under way when it was sent (slow on a loaded machine) still lands, so the editor
    // is still only once every thread is stopped.
    bool pause()
    {
        if (!isRunning() || ::kill(pid_t(pid()), SIGSTOP) != 0)
            return false;
        return QTest::qWaitFor([this] { return allThreadsStopped(pid()); }, kStartTimeoutMs);
    }
    void resume() { ::kill(pid_t(pid()), SIGCONT); }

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
    uid_t m_user;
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
    void aRefusedSecondOpenLeavesEveryFileAsItWas_data();
    void aRefusedSecondOpenLeavesEveryFileAsItWas();
    void aLinkOrFileInPlaceOfTheMarkIsNeitherFollowedNorRemoved_data();
    void aLinkOrFileInPlaceOfTheMarkIsNeitherFollowedNorRemoved();
    void closingLeavesALinkPutInPlaceOfTheMark();
    void aSecondUserIsRefusedAndTakesOverTheMarkOfAnEndedEditor_data();
    void aSecondUserIsRefusedAndTakesOverTheMarkOfAnEndedEditor();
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

void TestSharedBook::aRefusedSecondOpenLeavesEveryFileAsItWas_data()
{
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("unknownType"); // the package was left of a type the editor asks about
    QTest::newRow("this editor") << "open" << false;
    QTest::newRow("another PX2") << "another PX2" << false;
    QTest::newRow("this editor, a book of unknown type") << "open" << true;
    QTest::newRow("this editor, a book of unknown type opened as a comic") << "as a comic" << true;
}

void TestSharedBook::aRefusedSecondOpenLeavesEveryFileAsItWas()
{
    QFETCH(QString, second);
    QFETCH(bool, unknownType);
    const QString shelf = m_dir->filePath("shelf");
    const QString folder = shelf + "/Harbour";
    const QString opf = PagedBooks::writeComic(folder, 2);
    Editor first(m_dir->path(), "first");
    QVERIFY(first.start(opf));
    QTRY_VERIFY_WITH_TIMEOUT(first.log().contains("Opened the book " + opf) || !first.isRunning(), kStartTimeoutMs);
    QVERIFY2(first.log().contains("Opened the book " + opf), qPrintable(first.log()));
    QCOMPARE(markedPid(folder), first.pid());
    QVERIFY(first.pause());

    // The author adds a rule of their own to the sheet the first editor wrote.
    const QStringList sheets = QDir(folder + "/html").entryList({"*template.css"}, QDir::Files);
    QCOMPARE(sheets.size(), 1);
    const QString sheet = folder + "/html/" + sheets.first();
    QVERIFY(appendTo(sheet, kAuthorsRule));
    QVERIFY(QFileInfo(folder + "/misc/lx_book.log").size() > 0);
    if (unknownType) {
        QByteArray package = PackageFixture::readFile(opf);
        QVERIFY(package.contains("content=\"comic\""));
        package.replace("content=\"comic\"", "content=\"graphic-novel\"");
        QVERIFY(writeBytes(opf, package));
    }
    const QMap<QString, QByteArray> before = treeBytes(shelf);

    if (second == QLatin1String("another PX2")) {
        Editor other(m_dir->path(), "second");
        QVERIFY(other.start(opf));
        QTRY_VERIFY_WITH_TIMEOUT(other.log().contains("not opened") || !other.isRunning(), kStartTimeoutMs);
        QVERIFY2(other.log().contains(QStringLiteral("is open in process %1").arg(first.pid())), qPrintable(other.log()));
        QVERIFY(!other.log().contains("Opened the book " + opf));
        other.kill();
    } else {
        QSignalSpy errors(m_controller.get(), &BookController::showErrorDialog);
        QSignalSpy loaded(m_controller.get(), &BookController::bookLoaded);
        PxTest::ModalAnswerer answerer;
        answerer.queueButton("OK");
        // The question comes only from a package that was read: a held one is not.
        if (second == QLatin1String("as a comic"))
            m_controller->getBookTypeDialog(opf);
        else
            m_controller->openBookAction(opf);
        QVERIFY(!m_controller->book());
        QCOMPARE(loaded.count(), 0);
        QCOMPARE(errors.count(), 1);
        QVERIFY2(errors.at(0).at(0).toString().contains(QStringLiteral("is open in another copy of PX2 (process %1 on ")
                                                             .arg(first.pid())),
                 qPrintable(errors.at(0).at(0).toString()));
        const bool asked = answerer.texts().contains("Unknown book type. Do you want to open this book as a COMIC?");
        QVERIFY2(asked == (second == QLatin1String("as a comic")), qPrintable(answerer.texts().join('\n')));
    }

    const QMap<QString, QByteArray> after = treeBytes(shelf);
    QVERIFY2(after == before, qPrintable(firstDifference(before, after)));
    QVERIFY(PackageFixture::readFile(sheet).endsWith(kAuthorsRule));
    first.resume();
    QVERIFY(first.isRunning());
}

void TestSharedBook::aLinkOrFileInPlaceOfTheMarkIsNeitherFollowedNorRemoved_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("target"); // relative to the book folder, or absolute when it starts with "/"
    QTest::newRow("a link to a file outside the book") << "link" << "../victim.txt";
    QTest::newRow("an absolute link to a file outside the book") << "link" << "/victim.txt";
    QTest::newRow("a dangling link out of the book") << "link" << "../missing.txt";
    QTest::newRow("a link to the book's own package") << "link" << "content.opf";
    QTest::newRow("a hard link of a file outside the book") << "hard link" << "../victim.txt";
    QTest::newRow("a fifo") << "fifo" << "";
    QTest::newRow("a folder") << "folder" << "";
}

void TestSharedBook::aLinkOrFileInPlaceOfTheMarkIsNeitherFollowedNorRemoved()
{
    QFETCH(QString, kind);
    QFETCH(QString, target);
    const QString shelf = m_dir->filePath("shelf");
    const QString folder = shelf + "/Harbour";
    const QString opf = PagedBooks::writeComic(folder, 2);
    QVERIFY(writeBytes(shelf + "/victim.txt", "the user's own notes\nkept for years\n"));
    const QString mark = QDir(folder).filePath(BookLock::kFileName);
    const QByteArray markName = QFile::encodeName(mark);
    if (target.startsWith('/'))
        target = shelf + target;
    if (kind == QLatin1String("link")) {
        QVERIFY(::symlink(QFile::encodeName(target).constData(), markName.constData()) == 0);
    } else if (kind == QLatin1String("hard link")) {
        QVERIFY(::link(QFile::encodeName(QDir(folder).filePath(target)).constData(), markName.constData()) == 0);
    } else if (kind == QLatin1String("fifo")) {
        QVERIFY(::mkfifo(markName.constData(), 0644) == 0);
    } else {
        QVERIFY(QDir().mkpath(mark));
    }
    const QMap<QString, QByteArray> before = treeBytes(shelf);

    QSignalSpy errors(m_controller.get(), &BookController::showErrorDialog);
    m_controller->openBookAction(opf);
    QVERIFY(!m_controller->book());
    QCOMPARE(errors.count(), 1);
    const QString told = errors.at(0).at(0).toString();
    QVERIFY2(told.startsWith(QStringLiteral("The book %1 cannot be marked as open in PX2: %2 is not a mark of PX2")
                                 .arg(QDir(folder).absolutePath(), mark)),
             qPrintable(told));
    const QMap<QString, QByteArray> after = treeBytes(shelf);
    QVERIFY2(after == before, qPrintable(firstDifference(before, after)));

    // Once the author has removed it, the book opens and is marked.
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().rmdir(mark));
    else
        QVERIFY(::unlink(markName.constData()) == 0);
    m_controller->openBookAction(opf);
    QVERIFY(m_controller->book());
    QCOMPARE(markedPid(folder), qint64(::getpid()));
    QVERIFY(m_controller->closeBook(BookController::DiscardChanges));
    QCOMPARE(PackageFixture::readFile(shelf + "/victim.txt"), QByteArray("the user's own notes\nkept for years\n"));
    QVERIFY(!QFileInfo::exists(shelf + "/missing.txt"));
}

void TestSharedBook::closingLeavesALinkPutInPlaceOfTheMark()
{
    const QString shelf = m_dir->filePath("shelf");
    const QString folder = shelf + "/Harbour";
    const QString opf = PagedBooks::writeComic(folder, 2);
    QVERIFY(writeBytes(shelf + "/victim.txt", "the user's own notes\n"));
    m_controller->openBookAction(opf);
    QVERIFY(m_controller->book());
    QCOMPARE(markedPid(folder), qint64(::getpid()));

    // Something else takes the mark's name while the book is open.
    const QString mark = QDir(folder).filePath(BookLock::kFileName);
    const QString link = folder + "/link-being-put-in-place";
    QVERIFY(::symlink("../victim.txt", QFile::encodeName(link).constData()) == 0);
    QVERIFY(::rename(QFile::encodeName(link).constData(), QFile::encodeName(mark).constData()) == 0);

    QVERIFY(m_controller->closeBook(BookController::DiscardChanges));
    QVERIFY(QFileInfo(mark).isSymLink());
    QCOMPARE(QFile::symLinkTarget(mark), QFileInfo(shelf + "/victim.txt").absoluteFilePath());
    QCOMPARE(PackageFixture::readFile(shelf + "/victim.txt"), QByteArray("the user's own notes\n"));
}

void TestSharedBook::aSecondUserIsRefusedAndTakesOverTheMarkOfAnEndedEditor_data()
{
    QTest::addColumn<bool>("sticky");
    QTest::newRow("a shared folder") << false;
    // Where users may not remove each other's files: the flock keeps the book all the same.
    QTest::newRow("a shared folder with the sticky bit") << true;
}

void TestSharedBook::aSecondUserIsRefusedAndTakesOverTheMarkOfAnEndedEditor()
{
    QFETCH(bool, sticky);
    if (::geteuid() != 0)
        QSKIP("Only root can start an editor as another user");
    // The test's folders are private to its user; the shelf in them is shared with the other user.
    for (QDir up(m_dir->path()); !up.isRoot(); up.cdUp()) {
        struct stat st;
        const QByteArray name = QFile::encodeName(up.absolutePath());
        QVERIFY(::stat(name.constData(), &st) == 0);
        QVERIFY(::chmod(name.constData(), (st.st_mode & 07777) | 0055) == 0);
    }
    const QString shelf = m_dir->filePath("shelf");
    const QString folder = shelf + "/Harbour";
    const QString opf = PagedBooks::writeComic(folder, 2);
    QVERIFY(shareWithAll(shelf, sticky));

    // This user has the book open: the other user's editor is refused and writes nothing.
    Editor holder(m_dir->path(), "holder");
    QVERIFY(holder.start(opf));
    QTRY_VERIFY_WITH_TIMEOUT(holder.log().contains("Opened the book " + opf) || !holder.isRunning(), kStartTimeoutMs);
    QVERIFY2(holder.log().contains("Opened the book " + opf), qPrintable(holder.log()));
    const QString mark = QDir(folder).filePath(BookLock::kFileName);
    QCOMPARE(ownerOf(mark), uid_t(0));
    QCOMPARE(markedPid(folder), holder.pid());
    QVERIFY(QFileInfo(folder + "/misc/lx_book.log").size() > 0);
    QVERIFY(holder.pause());
    QMap<QString, QByteArray> before = treeBytes(shelf);
    {
        Editor other(m_dir->path(), "refused", kNobody);
        QVERIFY(other.start(opf));
        QTRY_VERIFY_WITH_TIMEOUT(other.log().contains("not opened") || !other.isRunning(), kStartTimeoutMs);
        QVERIFY2(other.log().contains(QStringLiteral("is open in process %1").arg(holder.pid())), qPrintable(other.log()));
        QVERIFY(!other.log().contains("Opened the book " + opf));
    }
    QMap<QString, QByteArray> after = treeBytes(shelf);
    QVERIFY2(after == before, qPrintable(firstDifference(before, after)));

    // The holder ends without removing its mark; the other user takes it over.
    const qint64 ended = holder.pid();
    holder.kill();
    QCOMPARE(markedPid(folder), ended);
    QCOMPARE(ownerOf(mark), uid_t(0));
    QVERIFY(shareWithAll(shelf, sticky));
    QVERIFY(::chmod(QFile::encodeName(mark).constData(), 0644) == 0);
    Editor other(m_dir->path(), "takes-over", kNobody);
    QVERIFY(other.start(opf));
    QTRY_VERIFY_WITH_TIMEOUT(other.log().contains("Opened the book " + opf) || !other.isRunning(), kStartTimeoutMs);
    QVERIFY2(other.log().contains(QStringLiteral("Took over the open-book mark of process %1").arg(ended)),
             qPrintable(other.log()));
    if (sticky) {
        // Held without naming its holder: this user's mark stays this user's file.
        QCOMPARE(ownerOf(mark), uid_t(0));
        QCOMPARE(markedPid(folder), ended);
    } else {
        QCOMPARE(ownerOf(mark), kNobody);
        QCOMPARE(markedPid(folder), other.pid());
    }

    // And holds the book against this user.
    QVERIFY(other.pause());
    before = treeBytes(shelf);
    QSignalSpy errors(m_controller.get(), &BookController::showErrorDialog);
    m_controller->openBookAction(opf);
    QVERIFY(!m_controller->book());
    QCOMPARE(errors.count(), 1);
    QVERIFY2(errors.at(0).at(0).toString().contains("is open in another copy of PX2"),
             qPrintable(errors.at(0).at(0).toString()));
    after = treeBytes(shelf);
    QVERIFY2(after == before, qPrintable(firstDifference(before, after)));
    other.resume();
    QVERIFY(other.isRunning());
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
