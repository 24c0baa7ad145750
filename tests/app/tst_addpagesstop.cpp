// Cancel of Add Pages in the book manager, pressed in its real progress dialog at each step of
// the work: while pdftoppm renders a PDF, once it has ended, and while many scans become pages.
// The run returns at once and leaves the book as it was: no page, no file, no folder added.

#include "app/docks/BookManagerDock.h"
#include "app/docks/FileBrowserTree.h"
#include "app/shell/BookController.h"

#include "book/FixedLayoutBook.h"
#include "helpers/PageSources.h"
#include "helpers/PagedBooks.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/SettingsSandbox.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QMainWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

constexpr int kPdfPages = 30;
constexpr int kScans = 60;
constexpr qint64 kPromptMs = 10000;

enum class When { ToolRuns, ToolEnded, PagesBeingAdded };

QStringList filesUnder(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}

// The page images pdftoppm has written into the import's temporary folders.
int renderedPages(const QStringList &foldersBefore)
{
    int count = 0;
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
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const int close = line.lastIndexOf(')');
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (line.contains("(pdftoppm)") && fields.value(1).toLongLong() == ::getpid() && fields.value(0) != "Z")
            return true;
    }
    return false;
}

} // namespace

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
    Vellor::FixedLayoutBook *book() const { return m_controller->book(); }

    SettingsSandbox m_sandbox;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<BookController> m_controller;
    std::unique_ptr<QMainWindow> m_host;
    BookManagerDock *m_dock = nullptr;
};

void TestAddPagesStop::init()
{
    m_sandbox.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    m_controller = std::make_unique<BookController>();
    m_host = std::make_unique<QMainWindow>();
    m_dock = new BookManagerDock(m_controller.get(), m_host.get());
    m_host->addDockWidget(Qt::LeftDockWidgetArea, m_dock);
    connect(m_controller.get(), &BookController::bookLoaded, m_dock, &BookManagerDock::loadBook);
    connect(m_controller.get(), &BookController::bookClosed, m_dock, &BookManagerDock::closeBook);
    m_host->show();
}

void TestAddPagesStop::cleanup()
{
    if (m_controller->book())
        m_controller->closeBook(BookController::DiscardChanges);
    m_host.reset();
    m_controller.reset();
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
    const QString sources = m_dir->filePath(QStringLiteral("sources"));
    QVERIFY(QDir().mkpath(sources));
    QStringList files;
    if (when == When::PagesBeingAdded) {
        QImage scan(2400, 3300, QImage::Format_RGB32);
        for (int i = 0; i < kScans; ++i) {
            scan.fill(QColor::fromHsv(i * 6, 200, 220));
            files << QDir(sources).filePath(QStringLiteral("scan-%1.png").arg(i, 3, 10, QLatin1Char('0')));
            QVERIFY(scan.save(files.last()));
        }
    } else {
        QList<QColor> colours;
        for (int i = 0; i < kPdfPages; ++i)
            colours << QColor::fromHsv(i * 12, 200, 220);
        files << QDir(sources).filePath(QStringLiteral("pages.pdf"));
        QVERIFY(PageSources::writePdf(files.last(), colours, QSizeF(8.0, 11.0)));
    }
    // The whole work first, in a book of its own: what a stop is measured against.
    QSignalSpy loaded(m_controller.get(), &BookController::bookLoaded);
    m_controller->openBookAction(PagedBooks::writeComic(m_dir->filePath(QStringLiteral("whole")), 1));
    QVERIFY(loaded.count() == 1 || loaded.wait(20000));
    QVERIFY(book());
    m_dock->tree()->clearSelection();
    QElapsedTimer whole;
    whole.start();
    QVERIFY(QMetaObject::invokeMethod(m_dock, "addFixedLayoutBookPages", Qt::DirectConnection, Q_ARG(bool, false),
                                      Q_ARG(QStringList *, &files)));
    const qint64 wholeMs = whole.elapsed();
    QCOMPARE(book()->pageCount(), 1 + (when == When::PagesBeingAdded ? kScans : kPdfPages));
    QVERIFY(m_controller->closeBook(BookController::DiscardChanges));

    const QString folder = m_dir->filePath(QStringLiteral("book"));
    m_controller->openBookAction(PagedBooks::writeComic(folder, 1));
    QVERIFY(loaded.count() == 2 || loaded.wait(20000));
    QVERIFY(book());
    m_dock->tree()->clearSelection();
    const QStringList filesBefore = filesUnder(folder);
    const int pagesBefore = book()->pageCount();
    const bool modifiedBefore = book()->isModified();
    const QStringList importsBefore = QDir(QDir::tempPath()).entryList({"pdfimport-*"}, QDir::Dirs);

    const auto due = [&] {
        switch (when) {
        case When::ToolRuns:
            return renderedPages(importsBefore) > 0 && toolRuns();
        case When::ToolEnded:
            return renderedPages(importsBefore) == kPdfPages && !toolRuns();
        case When::PagesBeingAdded:
            return book() && book()->pageCount() >= pagesBefore + 3;
        }
        return false;
    };
    QElapsedTimer sinceCancel;
    PxTest::ModalAnswerer answerer;
    answerer.queue([&](QWidget *dialog) {
        auto *cancel = qobject_cast<QProgressDialog *>(dialog) ? dialog->findChild<QPushButton *>() : nullptr;
        if (!cancel || !due())
            return false;
        sinceCancel.start();
        cancel->click();
        return true;
    });
    QVERIFY(QMetaObject::invokeMethod(m_dock, "addFixedLayoutBookPages", Qt::DirectConnection, Q_ARG(bool, false),
                                      Q_ARG(QStringList *, &files)));

    QVERIFY2(sinceCancel.isValid(), "the progress dialog was cancelled while the work ran");
    const qint64 returnedMs = sinceCancel.elapsed();
    qInfo("Add Pages returned %lld ms after Cancel; the whole work took %lld ms", returnedMs, wholeMs);
    QVERIFY2(returnedMs < kPromptMs && returnedMs < wholeMs / 2, qPrintable(QString::number(returnedMs)));
    QCOMPARE(book()->pageCount(), pagesBefore);
    QCOMPARE(book()->isModified(), modifiedBefore);
    QCOMPARE(filesUnder(folder), filesBefore);
    if (when != When::PagesBeingAdded)
        QTRY_VERIFY_WITH_TIMEOUT(!toolRuns(), kPromptMs);
}

QTEST_MAIN(TestAddPagesStop)
#include "tst_addpagesstop.moc"
