// Cancel of Add Pages in the book manager, pressed in its real progress dialog at each step of
// the work: while pdftoppm renders a PDF, once it has ended, and while many scans become pages.
// The run returns at once and leaves the book as it was: no page, no file, no folder added.

#include "app/docks/BookManagerDock.h"
#include "app/docks/FileBrowserTree.h"
#include "app/shell/BookController.h"

#include "book/FixedLayoutBook.h"
#include "helpers/DockHost.h"
#include "helpers/PageSources.h"
#include "helpers/PagedBooks.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestFiles.h"

#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

// Upper limit both for the return after Cancel and for the end of pdftoppm after it.
constexpr qint64 kPromptMs = 10000;

// The moment at which Cancel is pressed. The test turns each value into a condition that it checks
// while the progress dialog is up.
enum class When { ToolRuns, ToolEnded, PagesBeingAdded };

// The page images pdftoppm has written into the import's temporary folders.
int renderedPages(const QStringList &foldersBefore)
{
    int count = 0;
    // Folders that were there before the run are skipped, since they may belong to another import
    // and would make the count too high.
    const QFileInfoList folders = QDir(QDir::tempPath()).entryInfoList({"pdfimport-*"}, QDir::Dirs);
    for (const QFileInfo &folder : folders) {
        if (!foldersBefore.contains(folder.fileName()))
            count += QDir(folder.absoluteFilePath()).entryList({"*.ppm"}, QDir::Files).size();
    }
    return count;
}

// Whether a pdftoppm that this process started still runs.
bool toolRuns()
{
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList({"[0-9]*"}, QDir::Dirs);
    for (const QString &pid : pids) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        // A process can end between the listing and this line, so a file that does not open is
        // passed over.
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // The program name stands in brackets and may hold spaces or brackets itself, so the last
        // one is looked for. From "812 (pdftoppm) S 800 ..." the fields begin behind ") ": field 0
        // is the state S, field 1 the parent 800.
        const int close = line.lastIndexOf(')');
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        // State Z is a process that has ended but was not yet waited for, which counts as no
        // longer running.
        if (line.contains("(pdftoppm)") && fields.value(1).toLongLong() == ::getpid() && fields.value(0) != "Z")
            return true;
    }
    return false;
}

} // namespace

// Lets the enum be a column of test data. It has to stand at global scope and before the first use
// of the type there.
Q_DECLARE_METATYPE(When)

class TestAddPagesStop : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cancelReturnsAtOnceAndAddsNothing_data();
    void cancelReturnsAtOnceAndAddsNothing();

private:
    Vellor::FixedLayoutBook *book() const { return m_host->controller()->book(); }

    SettingsSandbox m_sandbox;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DockHost> m_host;
};

void TestAddPagesStop::init()
{
    m_sandbox.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    m_host = std::make_unique<DockHost>();
}

void TestAddPagesStop::cleanup()
{
    m_host.reset();
}

void TestAddPagesStop::cancelReturnsAtOnceAndAddsNothing_data()
{
    QTest::addColumn<When>("when");
    QTest::newRow("a PDF of 30 pages while pdftoppm renders it") << When::ToolRuns;
    QTest::newRow("a PDF of 30 pages once pdftoppm has ended") << When::ToolEnded;
    QTest::newRow("60 scans while they become pages") << When::PagesBeingAdded;
}

void TestAddPagesStop::cancelReturnsAtOnceAndAddsNothing()
{
    QFETCH(When, when);
    // The flag asks for the long PDF in the two cases about pdftoppm and for the scans in the
    // third.
    QStringList files =
        PageSources::writeLongWork(m_dir->filePath(QStringLiteral("sources")), when != When::PagesBeingAdded);
    QVERIFY(!files.isEmpty());
    // The whole work first, in a book of its own: what a stop is measured against.
    QVERIFY(m_host->open(PagedBooks::writeComic(m_dir->filePath(QStringLiteral("whole")), 1)));
    BookManagerDock *dock = m_host->dock();
    dock->tree()->clearSelection();
    QElapsedTimer whole;
    whole.start();
    // Runs to its end before it returns, so the time taken below is that of the whole work.
    QVERIFY(QMetaObject::invokeMethod(dock, "addFixedLayoutBookPages", Qt::DirectConnection, Q_ARG(bool, false),
                                      Q_ARG(QStringList *, &files)));
    const qint64 wholeMs = whole.elapsed();
    QCOMPARE(book()->pageCount(), 1 + (when == When::PagesBeingAdded ? PageSources::kLongScans : PageSources::kLongPdfPages));
    QVERIFY(m_host->controller()->closeBook(BookController::DiscardChanges));

    const QString folder = m_dir->filePath(QStringLiteral("book"));
    QVERIFY(m_host->open(PagedBooks::writeComic(folder, 1)));
    dock->tree()->clearSelection();
    // Recorded after opening and just before the run, so that only what Add Pages leaves behind
    // can differ.
    const QStringList filesBefore = entriesUnder(folder);
    const int pagesBefore = book()->pageCount();
    const bool modifiedBefore = book()->isModified();
    const QStringList importsBefore = QDir(QDir::tempPath()).entryList({"pdfimport-*"}, QDir::Dirs);

    // Pages on disk and a running tool together prove that rendering is under way; all pages and
    // no tool prove that it is over. For scans, three added pages make sure there is something to
    // take back.
    const auto due = [&] {
        switch (when) {
        case When::ToolRuns:
            return renderedPages(importsBefore) > 0 && toolRuns();
        case When::ToolEnded:
            return renderedPages(importsBefore) == PageSources::kLongPdfPages && !toolRuns();
        case When::PagesBeingAdded:
            return book() && book()->pageCount() >= pagesBefore + 3;
        }
        return false;
    };
    QElapsedTimer sinceCancel;
    PxTest::ModalAnswerer answerer;
    // Answers false until the moment has come, so it is asked again while the dialog stays open.
    // The clock starts right before the click and stays invalid if the moment never comes.
    answerer.queue([&](QWidget *dialog) {
        auto *cancel = qobject_cast<QProgressDialog *>(dialog) ? dialog->findChild<QPushButton *>() : nullptr;
        if (!cancel || !due())
            return false;
        sinceCancel.start();
        cancel->click();
        return true;
    });
    QVERIFY(QMetaObject::invokeMethod(dock, "addFixedLayoutBookPages", Qt::DirectConnection, Q_ARG(bool, false),
                                      Q_ARG(QStringList *, &files)));

    QVERIFY2(sinceCancel.isValid(), "the progress dialog was cancelled while the work ran");
    const qint64 returnedMs = sinceCancel.elapsed();
    qInfo("Add Pages returned %lld ms after Cancel; the whole work took %lld ms", returnedMs, wholeMs);
    // The fixed limit alone would pass on a fast machine that simply finished the work, so the
    // return must also take less than half the time of the whole.
    QVERIFY2(returnedMs < kPromptMs && returnedMs < wholeMs / 2, qPrintable(QString::number(returnedMs)));
    QCOMPARE(book()->pageCount(), pagesBefore);
    QCOMPARE(book()->isModified(), modifiedBefore);
    QCOMPARE(entriesUnder(folder), filesBefore);
    // The call may return shortly before the stopped pdftoppm is gone, so its end is waited for.
    // Scans do not need the tool.
    if (when != When::PagesBeingAdded)
        QTRY_VERIFY_WITH_TIMEOUT(!toolRuns(), kPromptMs);
}

QTEST_MAIN(TestAddPagesStop)
#include "tst_addpagesstop.moc"
