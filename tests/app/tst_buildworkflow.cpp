// Build, Build and Preview and Export through the book controller, with the converter and
// previewer stand-ins as real processes: the save before the build, the findings, the
// console, the outcome, the previewer's log and the export target; and a book exported from
// the main window that opens again through File, Open.

#include "helpers/BuildFixture.h"
#include "helpers/BuildNames.h"
#include "helpers/DockHost.h"
#include "tests/support/CaptureAppender.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/ShownDialogs.h"
#include "tests/support/SettingsSandbox.h"

#include "app/dialogs/NCXTreeWidget.h"
#include "app/dialogs/TOCDialog.h"
#include "app/runners/DivivaRudodavavHelper.h"
#include "app/runners/VoravazizBuilder.h"
#include "app/shell/BookController.h"
#include "app/shell/MainWindow.h"
#include "app/docks/BookManagerDock.h"
#include "app/docks/PageToolbar.h"
#include "app/docks/ConsoleDock.h"
#include "app/docks/FileBrowserTree.h"

#include "book/BookUtils.h"
#include "book/Page.h"
#include "book/ComicPage.h"
#include "book/Constants.h"
#include "book/FixedLayoutBook.h"
#include "book/LocalizationUtils.h"
#include "book/NcxDocument.h"
#include "book/OPFDocument.h"
#include "book/BookMetadata.h"
#include "book/RegionDetectionThread.h"
#include "platform/Logger.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>


#include <sys/stat.h>

using Vellor::FixedLayoutBook;
using Vellor::Voravaziz::VoravazizBuilder;
using Vellor::Log::CaptureAppender;
using Vellor::Log::Level;
using Vellor::Log::Logger;
using namespace BuildFixture;
using namespace BuildNames;

// From tests/support/TestFiles.h, whose writeBytes and bytesOf the fixture's own would clash with.
QMap<QString, QByteArray> treeBytes(const QString &folder);
// Used to take the files that an open editor writes for itself out of two snapshots before they
// are compared.
QMap<QString, QByteArray> treeWithout(QMap<QString, QByteArray> tree, const QStringList &names);
// The killed-editor test takes an equal value as the same file still in place, and a different
// value as a newly built book.
QByteArray fileIdentity(const QString &path);

// How the build made after an editor was killed during a build and started again ends.
enum class NextBuild { Builds, Fails, IsCancelled };
// Makes the enum usable as a column type in the test data. The macro has to stand at global scope,
// outside any namespace.
Q_DECLARE_METATYPE(NextBuild)

namespace {

const QString kPreviewerSetting = QStringLiteral("settings/divivarudodavav");
// The label of the progress dialog during a build. The tests that cancel compare it first, so that
// they do not press the button of another dialog.
const QString kBuildLabel = QStringLiteral("Please Wait.. Generating Book..");
const QString kOpeningPreviewer = QStringLiteral("Opening previewer");
// previewerStarts counts a log record when both this logger name and the message above match.
const QString kPreviewerLogger = QStringLiteral("Vellor::DivivaRudodavav::DivivaRudodavavHelper");
// An upper limit, not a fixed delay: the waiting ends as soon as the expected lines are in the
// log.
const int kPreviewTimeoutMs = 30000;
// One finding as the results dialog lists it.
struct Listed
{
    QString warning;
    QString file;
    bool operator==(const Listed &o) const { return warning == o.warning && file == o.file; }
};

QDebug operator<<(QDebug d, const Listed &l)
{
    return d << l.warning << l.file;
}

// Accepts the results dialog after reading its rows.
PxTest::ModalAnswerer::Answer readFindings(QList<Listed> *rows, QString *title)
{
    // The returned function runs later, when the dialog is open, and writes through these
    // pointers. The list and the title must therefore live at least as long as the answerer. It
    // returns false for a dialog without the findings table.
    return [rows, title](QWidget *dialog) {
        auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("tblMsg"));
        if (!table)
            return false;
        *title = dialog->windowTitle();
        // Column 0 holds the warning and column 1 the page it belongs to. Rows are appended to the
        // list, which is not cleared first.
        for (int r = 0; r < table->rowCount(); ++r)
            *rows << Listed{table->item(r, 0)->text(), table->item(r, 1)->text()};
        return PxTest::ModalAnswerer::accept(dialog);
    };
}

// Types path into a file dialog's name field and accepts it. (Choosing the file does not
// reach the field while the field has the focus, as it has in a save dialog.)
PxTest::ModalAnswerer::Answer typeSaveFileName(const QString &path)
{
    // The path is captured by value, because the function that received it has returned by the
    // time a dialog is answered.
    return [path](QWidget *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        // "fileNameEdit" is the object name of the name field inside Qt's own file dialog, so this
        // works with that dialog and not with a native one. It fits open dialogs as well as save
        // dialogs.
        auto *name = files ? files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name)
            return false;
        // In the target's folder first, as an author goes there: the proposed book file of
        // another folder, once its folder is read, must not take the field back.
        files->setDirectory(QFileInfo(path).absolutePath());
        name->setText(path);
        // Queued: a replace question that the accept opens is answered by a later poll.
        QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
        return true;
    };
}

// The style of every panel container of a page file, in panel order.
QStringList panelStyles(const QString &pagePath)
{
    QWebPage page;
    // Scripts stay off so that the page's own code cannot change the styles before they are read.
    page.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    page.mainFrame()->setHtml(QString::fromUtf8(bytesOf(pagePath)));
    QStringList styles;
    // Panels are looked up as reg-1, reg-2 and so on until a number is missing. A gap therefore
    // ends the list: with reg-1 and reg-3 in the page, one style is returned.
    for (int n = 1;; ++n) {
        const QWebElement e = page.mainFrame()->documentElement().findFirst(QStringLiteral("div#reg-%1").arg(n));
        if (e.isNull())
            break;
        styles << e.attribute(QStringLiteral("style"));
    }
    return styles;
}

// Collects the text elements of toc.ncx as a flat list in file order. Nesting is lost here: a
// title under another one simply follows it. Tests that care about the levels use outlineShape.
// Entities stay as they are written in the file.
QStringList ncxTitles(const QString &bookFolder)
{
    const QString ncx = QString::fromUtf8(bytesOf(QDir(bookFolder).filePath(QStringLiteral("toc.ncx"))));
    QStringList titles;
    QRegularExpression text(QStringLiteral("<text>([^<]*)</text>"));
    for (auto it = text.globalMatch(ncx); it.hasNext();)
        titles << it.next().captured(1);
    return titles;
}

// What has to survive an export and a reopening: the page's title, its pairing and layout flags,
// and the styles of its panels in order.
struct PageState
{
    QString name;
    int flags = 0;
    QStringList panels;
    bool operator==(const PageState &o) const { return name == o.name && flags == o.flags && panels == o.panels; }
};

QDebug operator<<(QDebug d, const PageState &p)
{
    return d << p.name << p.flags << p.panels;
}

// Titles and flags come from the book in memory, but the panels are read from the page file on
// disk, so a panel change that has not been saved does not appear here.
QList<PageState> pagesOf(FixedLayoutBook *book)
{
    QList<PageState> pages;
    for (int i = 0; i < book->pageCount(); ++i)
        pages << PageState{book->page(i)->getPageName(), book->page(i)->pageFlags(),
                           panelStyles(book->page(i)->getFilePath())};
    return pages;
}

} // namespace

// init gives each test and each data row its own controller, console recorder and log capture,
// while the temporary folder lives for the whole run. Tests therefore use distinct book names.
// Those that go through the main window use its controller instead of m_controller and close its
// book themselves.
class TestBuildWorkflow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void buildAndPreviewSavesConvertsAndStartsThePreviewer();
    void findingsAreShownAndTheBuildGoesOn();
    void aBrokenMangaPairIsRevertedSavedAndBuilt();
    void thePagePropertyBoxShowsThePageTheBuildMadeSingle();
    void failedBuildsPreviewAndExportNothing_data();
    void failedBuildsPreviewAndExportNothing();
    void aLinkWhereTheBuiltBookGoesIsNamedAsTheCause_data();
    void aLinkWhereTheBuiltBookGoesIsNamedAsTheCause();
    void aCancelledBuildPreviewsNothing();
    void aMissingPreviewerGivesTheNotFoundMessage();
    void everySuccessfulBuildPreviewsOnceAndExportNever();
    void exportWritesTheChosenBookAndAddsTheSuffix();
    void anExportTypedThroughALinkRemembersTheFolderItWroteTo();
    void exportProposesTheBookFileElsewhereThanTheBuildsOutput_data();
    void exportProposesTheBookFileElsewhereThanTheBuildsOutput();
    void anExportedBookOpensAgainWithItsPagesPairsAndPanels_data();
    void anExportedBookOpensAgainWithItsPagesPairsAndPanels();
    void anOutlineEditedInTheDialogSurvivesTheBuild();
    void overlappingPanelsAreFindingsThatNameTheirPageAndPanels();
    void aKilledEditorsBuildLeavesTheBookBuiltBeforeWhole_data();
    void aKilledEditorsBuildLeavesTheBookBuiltBeforeWhole();
    void leftoversOfOtherBuildsGoAtOpenAndBuild_data();
    void leftoversOfOtherBuildsGoAtOpenAndBuild();
    void aTitleUpToTheNameLimitBuildsAndALongerOneIsRefusedByItsLength_data();
    void aTitleUpToTheNameLimitBuildsAndALongerOneIsRefusedByItsLength();

private:
    // A book written in folder and opened through the controller; null on failure.
    FixedLayoutBook *openBook(int bookType, const QString &name, const QStringList &pages);
    // The lines of the previewer's log without empty ones. The file is kept for the whole run, so
    // a test notes the number of lines first and then looks at those added later.
    QStringList previewerLog() const;
    // Counts the starts since init, because the log capture is replaced there.
    int previewerStarts() const;
    void waitForPreviewerLog(int lines);

    SettingsSandbox m_sandbox;
    QTemporaryDir m_dir;
    // The folder for a test's fake converter script, which init removes again.
    QString m_fakeBin;
    // Stays empty. Used as the whole PATH, it lets no converter be found.
    QString m_emptyBin;
    std::unique_ptr<BookController> m_controller;
    std::unique_ptr<ConsoleRecorder> m_console;
    std::shared_ptr<CaptureAppender> m_log;
    // Makes book titles and folders unique across data rows, which share m_dir.
    int m_books = 0;
};

void TestBuildWorkflow::initTestCase()
{
    QVERIFY(QFileInfo(standIn(QStringLiteral("voravaziz"))).isExecutable());
    QVERIFY(QFileInfo(standIn(QStringLiteral("divivarudodavav"))).isExecutable());
    QVERIFY(QFileInfo(standIn(QStringLiteral("srcpeel"))).isExecutable());
    // The detached previewer inherits these: its log lands here and it closes by itself.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("data"))));
    qputenv("DIVIVARUDODAVAV_CLOSE_AFTER_MS", "300");
    m_fakeBin = m_dir.filePath(QStringLiteral("fakebin"));
    m_emptyBin = m_dir.filePath(QStringLiteral("emptybin"));
    QDir().mkpath(m_fakeBin);
    QDir().mkpath(m_emptyBin);
}

void TestBuildWorkflow::init()
{
    m_sandbox.clear();
    LocalizationUtils::setLocale(QStringLiteral("en"));
    useStandIns();
    // A fake converter of the previous test must not be found by this one.
    QFile::remove(QDir(m_fakeBin).filePath(QStringLiteral("voravaziz")));
    QSettings().setValue(kPreviewerSetting, standIn(QStringLiteral("divivarudodavav")));
    m_controller = std::make_unique<BookController>();
    m_console = std::make_unique<ConsoleRecorder>();
    // Connected before a book is opened, so that the recorder also gets the messages of opening
    // it.
    connect(m_controller.get(), &BookController::consoleMessage, m_console.get(), &ConsoleRecorder::append);
    m_log = std::make_shared<CaptureAppender>();
    // A fresh capture for each test makes previewerStarts begin at zero.
    Logger::addAppender(m_log);
}

void TestBuildWorkflow::cleanup()
{
    // A test that failed early may have no open book, hence the check. Changes are discarded,
    // since the files are not needed after the test.
    if (m_controller->book())
        m_controller->closeBook(BookController::DiscardChanges);
    m_controller.reset();
    Logger::removeAppender(m_log);
}

// A bookType of 0 makes a comic and 2 a manga book. The returned book belongs to the controller:
// the pointer is not to be used once the book has been closed or another one opened.
FixedLayoutBook *TestBuildWorkflow::openBook(int bookType, const QString &name, const QStringList &pages)
{
    const QString folder = m_dir.filePath(name);
    QString opf;
    {
        // The book that writes the files lives in its own block and is gone before the controller
        // opens them, so two objects do not work on one folder at the same time. Just the path of
        // its package file is kept.
        auto book = makeBook(bookType, folder, name, pages);
        if (!book)
            return nullptr;
        opf = book->opfPath();
    }
    m_controller->openBookAction(opf);
    return m_controller->book();
}

QStringList TestBuildWorkflow::previewerLog() const
{
    const QString log = m_dir.filePath(QStringLiteral("data/divivarudodavav/divivarudodavav.log"));
    return QString::fromUtf8(bytesOf(log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

int TestBuildWorkflow::previewerStarts() const
{
    int starts = 0;
    // A comparison counts as 0 or 1, so the sum is the number of matching records.
    for (const CaptureAppender::Record &r : m_log->records())
        starts += r.logger == kPreviewerLogger && r.message == kOpeningPreviewer;
    return starts;
}

void TestBuildWorkflow::waitForPreviewerLog(int lines)
{
    // The previewer runs detached and writes its log in its own time, so the log is polled. "At
    // least" also accepts a line that a previewer of an earlier build adds late.
    QTRY_VERIFY_WITH_TIMEOUT(previewerLog().size() >= lines, kPreviewTimeoutMs);
}

void TestBuildWorkflow::buildAndPreviewSavesConvertsAndStartsThePreviewer()
{
    // The accents and the CJK title are there on purpose: the names pass through file names, the
    // converter's output and the previewer's log, and must arrive unchanged.
    FixedLayoutBook *book = openBook(0, QStringLiteral("Ça déborde"),
                                     {QStringLiteral("Cover"), QStringLiteral("Départ"), QStringLiteral("海")});
    QVERIFY(book);
    // A title changed since the last save reaches the table of contents through the build.
    book->page(1)->setPageName(QStringLiteral("Départ à l'aube"));
    const int logged = previewerLog().size();
    PxTest::ModalAnswerer answerer;
    PxTest::ShownDialogs dialogs;
    QSignalSpy shown(m_controller.get(), &BookController::forceShowConsole);

    // When this returns, the build is over, so the book file and the console can be checked at
    // once. The previewer has merely been started by then, which is why its log is waited for
    // further down.
    m_controller->previewAction();

    const QString output = QDir(book->bookDirectory()).filePath(QStringLiteral("Ça déborde.zeno"));
    QVERIFY2(QFileInfo(output).isFile(), qPrintable(m_console->text()));
    QCOMPARE(ncxTitles(book->bookDirectory()),
             (QStringList{QStringLiteral("Cover"), QStringLiteral("Départ à l'aube"), QStringLiteral("海")}));
    QVERIFY(m_log->contains(QStringLiteral("BookController"), Level::Info, QStringLiteral("Validation passed without errors")));
    QVERIFY(shown.count() >= 1);
    QVERIFY(dialogs.progressLabels().contains(kBuildLabel));

    const QString console = m_console->text();
    QVERIFY2(console.contains(QStringLiteral("Page 2 of 3: html/")), qPrintable(console));
    QVERIFY(console.contains(QStringLiteral("Output: ") + output));
    // Whatever line ends the converter writes, the console must get whole lines without carriage
    // returns.
    QVERIFY(!console.contains(QLatin1Char('\r')));
    QCOMPARE(m_console->lines.last(), kBuildSucceededMessage);

    waitForPreviewerLog(logged + 1);
    // A line of the previewer's log is split at tabs: field 2 is what happened, 3 the book file, 4
    // the title with the page. value() gives an empty string for a line that is too short, so the
    // comparison fails instead of crashing.
    const QStringList fields = previewerLog().last().split(QLatin1Char('\t'));
    QCOMPARE(fields.value(2), QStringLiteral("shown"));
    QCOMPARE(fields.value(3), output);
    QVERIFY(fields.value(4).startsWith(QStringLiteral("Ça déborde | html/")));
}

void TestBuildWorkflow::findingsAreShownAndTheBuildGoesOn()
{
    FixedLayoutBook *book = openBook(0, QStringLiteral("Texte"), {QStringLiteral("Cover"), QStringLiteral("Bulles")});
    QVERIFY(book);
    // Text without a font family on the second page, written the way an author's tool would.
    const QString pagePath = book->page(1)->getFilePath();
    // The path was taken before this, because closing the book ends the life of the object behind
    // the pointer. The file is then changed while no editor has it open, and the reopened book
    // reads the change.
    m_controller->closeBook(BookController::DiscardChanges);
    QByteArray xhtml = bytesOf(pagePath);
    const int body = xhtml.indexOf("</body>");
    QVERIFY(body > 0);
    xhtml.insert(body, QStringLiteral("<p>Ça déborde</p><p>日本語の長いテキストです</p>").toUtf8());
    writeBytes(pagePath, xhtml);
    m_controller->openBookAction(QDir(m_dir.filePath(QStringLiteral("Texte"))).filePath(QStringLiteral("content.opf")));
    QVERIFY(m_controller->book());

    QList<Listed> rows;
    QString title;
    PxTest::ModalAnswerer answerer;
    // The answer must be queued before the action, since the results dialog is modal and opens
    // while previewAction is still running.
    answerer.queue(readFindings(&rows, &title));
    m_controller->previewAction();

    const QString prefix = QStringLiteral("No font family specified for text: ");
    // Two paragraphs give two findings in the order of the page. The first text has exactly ten
    // characters and is quoted whole. The second has twelve and loses its last two.
    QCOMPARE(rows, (QList<Listed>{{prefix + QStringLiteral("Ça déborde"), QStringLiteral("Bulles")},
                                  {prefix + QStringLiteral("日本語の長いテキスト"), QStringLiteral("Bulles")}}));
    QCOMPARE(title, kProductName);
    QVERIFY(answerer.titles().contains(QStringLiteral("Validation")));
    // Asks the controller for the book again, because the earlier pointer belonged to the book
    // that was closed above.
    QVERIFY(QFileInfo(m_controller->book()->outputPath()).isFile());
    QCOMPARE(m_console->lines.last(), kBuildSucceededMessage);
    QCOMPARE(previewerStarts(), 1);
}

void TestBuildWorkflow::aBrokenMangaPairIsRevertedSavedAndBuilt()
{
    FixedLayoutBook *book = openBook(2, QStringLiteral("Tsuki"),
                                     {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三")});
    QVERIFY(book);
    BookMetadata metadata = book->bookMetadata();
    metadata.setWritingMode(BookMetadata::HorizontalRl);
    book->setBookMetadata(metadata);
    // Pages 0 and 1 a spread for right to left; the last page's partner is missing.
    BookUtils::pairPages(book->page(0), book->page(1), BookMetadata::HorizontalRl, true);
    book->page(2)->setPairingFlag(Vellor::FacingPageLeft);
    // Remembered instead of written as a constant, so the check below holds for whatever flags
    // pairPages has set.
    const int spreadFlags0 = book->page(0)->pageFlags();

    QList<Listed> rows;
    QString title;
    PxTest::ModalAnswerer answerer;
    answerer.queue(readFindings(&rows, &title));
    m_controller->previewAction();

    // Just one finding is expected: pages 0 and 1 form a valid spread for right to left and must
    // not be reported.
    QCOMPARE(rows, (QList<Listed>{{QStringLiteral("Corresponding Facing or Double Page not found. Reverting [ "
                                                  "Facing Page Left ] to single page."),
                                   QStringLiteral("三")}}));
    QCOMPARE(book->page(2)->pageFlags(), 0);
    QCOMPARE(book->page(0)->pageFlags(), spreadFlags0);
    // Loads the saved package again, to show that the repair left a document that can still be
    // read.
    OPFDocument opf(book->opfPath());
    QVERIFY(opf.initOrLoad());
    const QString written = QString::fromUtf8(bytesOf(book->opfPath()));
    // The repair must be in the file and not just in memory: the facing flag is gone, while the
    // spread of the first two pages is still written.
    QVERIFY(!written.contains(QStringLiteral("facing-page-left")));
    QVERIFY(written.contains(QStringLiteral("spread")));
    QVERIFY(QFileInfo(book->outputPath()).isFile());
    QCOMPARE(previewerStarts(), 1);
}

void TestBuildWorkflow::thePagePropertyBoxShowsThePageTheBuildMadeSingle()
{
    QString opf;
    {
        auto made = makeBook(2, m_dir.filePath(QStringLiteral("Umi")), QStringLiteral("Umi"),
                             {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三")});
        QVERIFY(made);
        // The path is kept and the book that wrote the files is let go, so that the dock's
        // controller is alone in working on them.
        opf = made->opfPath();
    }
    DockHost host(true);
    QVERIFY(host.open(opf));
    FixedLayoutBook *book = host.controller()->book();
    BookMetadata metadata = book->bookMetadata();
    metadata.setOrientation(BookMetadata::None);
    book->setBookMetadata(metadata);
    // The last page faces a partner it does not have.
    book->page(2)->setPairingFlag(Vellor::FacingPageLeft);
    auto *list = host.dock()->findChild<FileBrowserTree *>(QStringLiteral("twComicTree"));
    QVERIFY(list);
    // The pages are the children of the first top-level item, in page order, so child 2 is the
    // third page. The comparison of selectedPage below confirms it.
    QTreeWidgetItem *last = list->topLevelItem(0)->child(2);
    QVERIFY(last);
    list->setCurrentItem(last, 0, QItemSelectionModel::ClearAndSelect);
    QCOMPARE(list->selectedPage(), book->page(2));
    QComboBox *box = host.dock()->pageToolbar()->propertyBox();
    QVERIFY(box->isEnabled());
    // Shows the state before the build, so that the later text can be put down to the build and
    // not to a box that was never filled.
    QCOMPARE(box->currentText(), QStringLiteral("Facing Page Left"));

    QList<Listed> rows;
    QString title;
    PxTest::ModalAnswerer answerer;
    answerer.queue(readFindings(&rows, &title));
    host.controller()->previewAction();

    QCOMPARE(rows.size(), 1);
    QCOMPARE(book->page(2)->pageFlags(), 0);
    // Still the same page selected: the box shows what the book now holds.
    QCOMPARE(list->selectedPage(), book->page(2));
    QCOMPARE(box->currentText(), QStringLiteral("Default Page"));
    // The box's data is checked beside its text, since the two could differ if just one of them
    // were updated.
    QCOMPARE(box->currentData().toInt(), 0);
    QVERIFY(!QString::fromUtf8(bytesOf(book->opfPath())).contains(QStringLiteral("facing-page-left")));
}

void TestBuildWorkflow::failedBuildsPreviewAndExportNothing_data()
{
    QTest::addColumn<QByteArray>("script"); // the fake converter; empty: no converter at all
    QTest::addColumn<bool>("exporting");
    QTest::addColumn<QString>("reason");

    // The error line is what the console must show as the reason; the exit code 2 makes the build
    // fail.
    const QByteArray fails = "echo 'ERROR: page html/page-1.xhtml is broken'\nexit 2\n";
    // $$ is the script's own process id: it ends itself by a signal, so there is no ordinary exit
    // code to report.
    const QByteArray crashes = "echo 'Page 1 of 2'\nkill -SEGV $$\n";
    // Claims success in its text and in its exit code but writes nothing. The missing book file
    // has to be enough to fail the build.
    const QByteArray writesNothing = "echo 'Build succeeded: 0 warning(s).'\nexit 0\n";
    // Prints nothing at all, so the exit code is the one thing the message can give as the reason.
    const QByteArray oddCode = "exit 3\n";
    QTest::newRow("exit 2, preview") << fails << false << "ERROR: page html/page-1.xhtml is broken";
    QTest::newRow("exit 2, export") << fails << true << "ERROR: page html/page-1.xhtml is broken";
    QTest::newRow("crash, preview") << crashes << false << "The converter stopped abnormally";
    QTest::newRow("crash, export") << crashes << true << "The converter stopped abnormally";
    QTest::newRow("success without a book, preview") << writesNothing << false << "The converter wrote no book";
    QTest::newRow("success without a book, export") << writesNothing << true << "The converter wrote no book";
    QTest::newRow("exit 3, export") << oddCode << true << "The converter ended with exit code 3.";
    QTest::newRow("missing, preview") << QByteArray() << false << "could not be started";
    QTest::newRow("missing, export") << QByteArray() << true << "could not be started";
}

void TestBuildWorkflow::failedBuildsPreviewAndExportNothing()
{
    QFETCH(QByteArray, script);
    QFETCH(bool, exporting);
    QFETCH(QString, reason);

    FixedLayoutBook *book = openBook(0, QStringLiteral("Broken %1").arg(++m_books), {QStringLiteral("A"), QStringLiteral("B")});
    QVERIFY(book);
    // A book of an earlier build must be neither previewed nor exported as this one.
    writeBytes(book->outputPath(), "an earlier build");
    if (script.isEmpty()) {
        // The whole PATH is replaced, so a converter that happens to be installed on the machine
        // is not found either.
        qputenv("PATH", QFile::encodeName(m_emptyBin));
    } else {
        writeFakeConverter(m_fakeBin, script);
        useStandIns(m_fakeBin);
    }
    // Turns the row's name into a file name: "exit 2, export" becomes "exit-2-export", because a
    // run of other characters is replaced by one hyphen. This gives each row its own target.
    const QString tag = QString::fromUtf8(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("\\W+")),
                                                                         QStringLiteral("-"));
    const QString target = m_dir.filePath(QStringLiteral("exports/%1.zeno").arg(tag));
    QDir().mkpath(QFileInfo(target).absolutePath());

    PxTest::ModalAnswerer answerer;
    if (exporting) {
        answerer.queue(typeSaveFileName(target));
        m_controller->exportAction();
        QCOMPARE(answerer.titles().value(0), QStringLiteral("Export As TZ7"));
    } else {
        m_controller->previewAction();
    }
    // Done before the checks, because a check that fails leaves the function at once.
    useStandIns();

    QVERIFY2(m_console->text().contains(reason), qPrintable(m_console->text()));
    // The reason may stand anywhere in the console, but the last line has to be the outcome.
    QCOMPARE(m_console->lines.last(), kBuildFailedMessage);
    QVERIFY(m_log->contains(QStringLiteral("VoravazizBuilder"), Level::Info, kBuildFailedMessage));
    QCOMPARE(previewerStarts(), 0);
    QVERIFY(!QFileInfo::exists(target));
    // The book planted above must be unchanged byte for byte: a failed build does not cost the
    // author the book built before.
    QCOMPARE(bytesOf(book->outputPath()), QByteArray("an earlier build"));
    // The busy dialog went away by itself.
    QVERIFY(!QApplication::activeModalWidget());
}

void TestBuildWorkflow::aLinkWhereTheBuiltBookGoesIsNamedAsTheCause_data()
{
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("a link to a book outside") << true;
    QTest::newRow("a link to nothing outside") << false;
}

void TestBuildWorkflow::aLinkWhereTheBuiltBookGoesIsNamedAsTheCause()
{
    QFETCH(bool, targetExists);
    FixedLayoutBook *book = openBook(0, QStringLiteral("Linked %1").arg(++m_books), {QStringLiteral("A")});
    QVERIFY(book);
    // m_books was already raised for the title, so the folder and the book have the same number.
    const QString outside = m_dir.filePath(QStringLiteral("outside-%1/Elsewhere.zeno").arg(m_books));
    QVERIFY(QDir().mkpath(QFileInfo(outside).absolutePath()));
    if (targetExists)
        writeBytes(outside, "a book of someone else's");
    // The first argument is what the link points to and the second is the link itself. It takes
    // the place of a book that has not been built yet.
    QVERIFY(QFile::link(outside, book->outputPath()));

    m_controller->previewAction();

    const QString console = m_console->text();
    const QString cause = QStringLiteral("The book was not built: %1, where the built book goes, is a link that leads "
                                         "outside the book folder %2; remove the link and build again.")
                              .arg(book->outputPath(), book->bookDirectory());
    // The console gets HTML, so the expected sentence is escaped before it is looked up. Paths
    // with special characters would not match otherwise.
    QVERIFY2(m_console->lines.contains(cause.toHtmlEscaped()), qPrintable(console));
    QVERIFY2(!console.contains(QStringLiteral("does not give a file name")), qPrintable(console));
    QCOMPARE(m_console->lines.last(), kBuildFailedMessage);
    QCOMPARE(previewerStarts(), 0);
    // The link itself must still be there and lead to the same place, not be replaced by a built
    // book.
    QCOMPARE(QFileInfo(book->outputPath()).symLinkTarget(), outside);
    if (targetExists)
        QCOMPARE(bytesOf(outside), QByteArray("a book of someone else's"));
    else
        QVERIFY(!QFileInfo::exists(outside));
    // Lists hidden entries too, so that a temporary file or a lock written through the link would
    // also be noticed.
    QCOMPARE(QDir(QFileInfo(outside).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             targetExists ? QStringList{QStringLiteral("Elsewhere.zeno")} : QStringList());
}

void TestBuildWorkflow::aCancelledBuildPreviewsNothing()
{
    FixedLayoutBook *book = openBook(0, QStringLiteral("Slow"), {QStringLiteral("A")});
    QVERIFY(book);
    // exec replaces the shell with sleep, so there is one process to stop and no child is left
    // running after the cancel. The sixty seconds leave enough time for the dialog to be answered.
    writeFakeConverter(m_fakeBin, "echo 'Page 1 of 1'\nexec sleep 60\n");
    useStandIns(m_fakeBin);
    PxTest::ModalAnswerer answerer;
    // Returns false until the progress dialog with the build's label is up, and presses its button
    // then. A progress dialog has one push button, so findChild needs no name.
    answerer.queue([](QWidget *dialog) {
        auto *progress = qobject_cast<QProgressDialog *>(dialog);
        auto *cancel = progress ? progress->findChild<QPushButton *>() : nullptr;
        if (!cancel || progress->labelText() != kBuildLabel)
            return false;
        QTest::mouseClick(cancel, Qt::LeftButton);
        return true;
    });
    m_controller->previewAction();
    useStandIns();

    QVERIFY(m_log->contains(QStringLiteral("VoravazizBuilder"), Level::Info, kBuildCancelledMessage));
    QCOMPARE(previewerStarts(), 0);
    // This is the book's first build, so a file at the output path could come from the cancelled
    // one alone.
    QVERIFY(!QFileInfo::exists(book->outputPath()));
}

void TestBuildWorkflow::aMissingPreviewerGivesTheNotFoundMessage()
{
    FixedLayoutBook *book = openBook(0, QStringLiteral("Nowhere"), {QStringLiteral("A")});
    QVERIFY(book);
    QSettings().setValue(kPreviewerSetting, m_dir.filePath(QStringLiteral("gone/divivarudodavav")));
    // The controller reports this error by a signal, so the test listens for that instead of
    // looking for a dialog.
    QSignalSpy errors(m_controller.get(), &BookController::showErrorDialog);
    PxTest::ModalAnswerer answerer;
    m_controller->previewAction();

    // The build itself has succeeded and its book stays; it is the preview that fails.
    QVERIFY(QFileInfo(book->outputPath()).isFile());
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(), Vellor::DivivaRudodavav::DivivaRudodavavHelper::notFoundMessage());
    QVERIFY(errors.first().first().toString().startsWith(
        QStringLiteral("Vellor Previewer is not found on your machine. Please visit <a href=")));
    // The registry stand-in is empty: the setting is replaced by its (empty) answer.
    QCOMPARE(QSettings().value(kPreviewerSetting).toString(), QString());
}

void TestBuildWorkflow::everySuccessfulBuildPreviewsOnceAndExportNever()
{
    FixedLayoutBook *book = openBook(0, QStringLiteral("Twice"), {QStringLiteral("A"), QStringLiteral("B")});
    QVERIFY(book);
    // Lines of earlier tests are in the same log, so the number is noted and just the lines after
    // it are looked at.
    const int logged = previewerLog().size();
    PxTest::ModalAnswerer answerer;
    m_controller->previewAction();
    QCOMPARE(previewerStarts(), 1);
    m_controller->previewAction();
    QCOMPARE(previewerStarts(), 2);
    answerer.queue(typeSaveFileName(m_dir.filePath(QStringLiteral("twice-export.zeno"))));
    m_controller->exportAction();
    QVERIFY(QFileInfo(m_dir.filePath(QStringLiteral("twice-export.zeno"))).isFile());
    // Still two: the export has built the book again but has not opened it in the previewer.
    QCOMPARE(previewerStarts(), 2);
    // The two previewers were started without waiting for them, so both lines must have arrived
    // before the log is read.
    waitForPreviewerLog(logged + 2);
    const QStringList log = previewerLog();
    for (int i = logged; i < log.size(); ++i)
        QCOMPARE(log[i].split(QLatin1Char('\t')).value(2), QStringLiteral("shown"));
}

void TestBuildWorkflow::exportWritesTheChosenBookAndAddsTheSuffix()
{
    FixedLayoutBook *book = openBook(0, QStringLiteral("Shelf"), {QStringLiteral("A")});
    QVERIFY(book);
    const QString target = m_dir.filePath(QStringLiteral("exports/Shelf copy"));
    QDir().mkpath(QFileInfo(target).absolutePath());
    // A book that already lies under the completed name makes the dialog ask whether to replace
    // it.
    writeBytes(target + QStringLiteral(".zeno"), "an older export");
    PxTest::ModalAnswerer answerer;
    // The answers are used in the order they are queued: first the file dialog, then the question
    // it opens.
    answerer.queue(typeSaveFileName(target));
    answerer.queueButton(QStringLiteral("Yes")); // replace the older export
    m_controller->exportAction();

    // The export must be byte for byte the built book, under the name with the suffix. Nothing may
    // be left under the name as it was typed.
    QCOMPARE(bytesOf(target + QStringLiteral(".zeno")), bytesOf(book->outputPath()));
    QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(m_console->lines.last(), kBuildSucceededMessage);
    QCOMPARE(previewerStarts(), 0);
}

// "link/../out" is where the system finds it: the folder above the one the link leads to, not
// the folder beside the link that the names alone suggest. Both are there.
void TestBuildWorkflow::anExportTypedThroughALinkRemembersTheFolderItWroteTo()
{
    FixedLayoutBook *book = openBook(0, QStringLiteral("Linked"), {QStringLiteral("A")});
    QVERIFY(book);
    const QString books = m_dir.filePath(QStringLiteral("books"));
    const QString elsewhere = m_dir.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(books + QStringLiteral("/out")));
    QVERIFY(QDir().mkpath(elsewhere + QStringLiteral("/deep/out")));
    // The link is made before the folder it points to exists, which is allowed; the next line
    // creates that folder.
    QVERIFY(QFile::link(elsewhere + QStringLiteral("/deep/sub"), books + QStringLiteral("/link")));
    QVERIFY(QDir().mkpath(elsewhere + QStringLiteral("/deep/sub")));
    // Traced by the system: books/link leads to elsewhere/deep/sub, its parent is elsewhere/deep,
    // and so the book goes to elsewhere/deep/out/typed.zeno. Shortening the path by its names
    // would give books/out/typed.zeno instead.
    const QString typed = books + QStringLiteral("/link/../out/typed.zeno");
    // The canonical path is used because the temporary folder may itself lie behind a link. The
    // folder has to exist at this point, or the result would be empty.
    const QString written = QFileInfo(elsewhere + QStringLiteral("/deep/out")).canonicalFilePath()
                            + QStringLiteral("/typed.zeno");
    PxTest::ModalAnswerer answerer;
    answerer.queue(typeSaveFileName(typed));
    m_controller->exportAction();

    QCOMPARE(bytesOf(written), bytesOf(book->outputPath()));
    QVERIFY(!QFileInfo::exists(books + QStringLiteral("/out/typed.zeno")));
    QCOMPARE(m_console->lines.last(), kBuildSucceededMessage);
    // Remembered and shown as the folder it went to.
    QCOMPARE(QSettings().value(QStringLiteral("comics.export.directory")).toString(), QFileInfo(written).path());
    QVERIFY2(m_console->lines.contains(QStringLiteral("The book was exported to %1").arg(written).toHtmlEscaped()),
             qPrintable(m_console->lines.join('\n')));
    // The next export starts there.
    bool started = false;
    // This answer looks at the folder in which the dialog opens and then rejects it, so the second
    // export writes nothing. It captures by reference, which is fine because it runs while
    // exportAction is still in progress.
    answerer.queue([&](QWidget *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        if (!files)
            return false;
        started = QFileInfo(files->directory().absolutePath()).canonicalFilePath() == QFileInfo(written).path();
        files->reject();
        return true;
    });
    m_controller->exportAction();
    QVERIFY(started);
}

void TestBuildWorkflow::exportProposesTheBookFileElsewhereThanTheBuildsOutput_data()
{
    // An export before this one, to a folder that then stays or goes; empty for none.
    QTest::addColumn<QString>("earlierExport");
    QTest::addColumn<bool>("folderRemoved");
    // The folder proposed, relative to the folder that holds the book folder.
    QTest::addColumn<QString>("proposedFolder");
    QTest::addColumn<QString>("title");
    // The book is the package of an EPUB unpacked into a "px2-" folder, in its OEBPS folder.
    QTest::addColumn<bool>("unpacked");
    QTest::newRow("first export: beside the book folder")
        << QString() << false << QString() << QStringLiteral("Mondlicht") << false;
    QTest::newRow("the folder of the last export")
        << QStringLiteral("shelf-a/older.zeno") << false << QStringLiteral("shelf-a") << QStringLiteral("Sternschnuppe")
        << false;
    // The remembered folder does not exist any more, so the proposal falls back to the folder
    // beside the book folder, as for a first export.
    QTest::newRow("the last export's folder is gone")
        << QStringLiteral("shelf-b/older.zeno") << true << QString() << QStringLiteral("Nordlicht") << false;
    // openBook names the folder after the title, so "Abendrot" is the book folder itself. It is
    // not proposed again, since the build's own output lies there under the same name.
    QTest::newRow("the last export went into the book folder")
        << QStringLiteral("Abendrot/older.zeno") << false << QString() << QStringLiteral("Abendrot") << false;
    // The package lies in px2-Ebbe/OEBPS. The folder proposed is the one that holds px2-Ebbe, two
    // levels above the package and not one.
    QTest::newRow("an unpacked EPUB: beside its unpacked copy")
        << QString() << false << QString() << QStringLiteral("Ebbe") << true;
}

void TestBuildWorkflow::exportProposesTheBookFileElsewhereThanTheBuildsOutput()
{
    QFETCH(QString, earlierExport);
    QFETCH(bool, folderRemoved);
    QFETCH(QString, proposedFolder);
    QFETCH(QString, title);
    QFETCH(bool, unpacked);
    FixedLayoutBook *book = nullptr;
    if (unpacked) {
        const QString root = m_dir.filePath(QStringLiteral("px2-") + title);
        QString opf;
        {
            auto made = makeBook(0, root + QStringLiteral("/OEBPS"), title, {QStringLiteral("A")});
            QVERIFY(made);
            opf = made->opfPath();
        }
        // The container names the package by its path from the root, as in an unpacked EPUB.
        writeBytes(root + QStringLiteral("/META-INF/container.xml"),
                   "<?xml version=\"1.0\"?><container version=\"1.0\" "
                   "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles><rootfile full-path=\"OEBPS/"
                       + QFileInfo(opf).fileName().toUtf8()
                       + "\" media-type=\"application/oebps-package+xml\"/></rootfiles></container>");
        m_controller->openBookAction(opf);
        book = m_controller->book();
    } else {
        book = openBook(0, title, {QStringLiteral("A")});
    }
    QVERIFY(book);
    const QString earlierFolder = QFileInfo(m_dir.filePath(earlierExport)).absolutePath();
    if (!earlierExport.isEmpty()) {
        QDir().mkpath(earlierFolder);
        PxTest::ModalAnswerer answerer;
        answerer.queue(typeSaveFileName(m_dir.filePath(earlierExport)));
        // The earlier export is really carried out, so the remembered folder is the one the editor
        // stored itself.
        m_controller->exportAction();
        QVERIFY(QFileInfo(m_dir.filePath(earlierExport)).isFile());
        // Removed after the export has succeeded, so that the setting names a folder that once was
        // there.
        if (folderRemoved)
            QVERIFY(QDir(earlierFolder).removeRecursively());
    }
    // The Build's own output is there and is not what Export proposes.
    writeBytes(book->outputPath(), "an earlier build");
    // Lines of the earlier export would otherwise satisfy the checks for this one.
    m_console->lines.clear();

    // The author takes what the dialog proposes.
    QString folder;
    QString name;
    PxTest::ModalAnswerer answerer;
    // Reads the proposed folder and name and accepts without typing. The accept is queued, so this
    // function returns before the dialog starts to close.
    answerer.queue([&](QWidget *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        auto *edit = files ? files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!edit)
            return false;
        folder = files->directory().absolutePath();
        name = edit->text();
        QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
        return true;
    });
    m_controller->exportAction();

    QCOMPARE(answerer.titles().value(0), QStringLiteral("Export As TZ7"));
    // Nothing asked to be replaced.
    QVERIFY2(!answerer.texts().join('\n').contains("already exists"), qPrintable(answerer.texts().join('\n')));
    QCOMPARE(name, title + QStringLiteral(".zeno"));
    QCOMPARE(folder, QFileInfo(m_dir.filePath(proposedFolder)).absoluteFilePath());
    const QString written = QDir(folder).filePath(name);
    // The proposed file and the build's output have the same name and must therefore lie in
    // different folders.
    QVERIFY(QFileInfo(written).absoluteFilePath() != QFileInfo(book->outputPath()).absoluteFilePath());
    // The planted bytes are gone, which shows that the export has built the book and not copied
    // what was there.
    QVERIFY(bytesOf(book->outputPath()) != QByteArray("an earlier build"));
    QCOMPARE(bytesOf(written), bytesOf(book->outputPath()));
    QCOMPARE(m_console->lines.last(), kBuildSucceededMessage);
    QVERIFY2(m_console->lines.contains(QStringLiteral("The book was exported to %1").arg(written).toHtmlEscaped()),
             qPrintable(m_console->lines.join(QLatin1Char('\n'))));
    QVERIFY(m_log->contains(QStringLiteral("VoravazizBuilder"), Level::Info,
                            QStringLiteral("Exported the book to %1").arg(written)));
}

void TestBuildWorkflow::anExportedBookOpensAgainWithItsPagesPairsAndPanels_data()
{
    QTest::addColumn<int>("bookType");
    QTest::addColumn<int>("writingMode");
    QTest::newRow("comic with panels and a spread") << 0 << int(BookMetadata::HorizontalLr);
    QTest::newRow("manga right to left with a spread and a facing pair") << 2 << int(BookMetadata::HorizontalRl);
}

void TestBuildWorkflow::anExportedBookOpensAgainWithItsPagesPairsAndPanels()
{
    QFETCH(int, bookType);
    QFETCH(int, writingMode);

    const QString name = bookType == 0 ? QStringLiteral("Harbour Lights") : QStringLiteral("月の船");
    const QStringList pageNames{QStringLiteral("Cover"), QStringLiteral("Départ"), QStringLiteral("海"),
                                QStringLiteral("Île"), QStringLiteral("Fin")};
    QString opf;
    {
        auto book = makeBook(bookType, m_dir.filePath(name), name, pageNames);
        QVERIFY(book);
        BookMetadata metadata = book->bookMetadata();
        metadata.setWritingMode(writingMode);
        metadata.setLanguage(bookType == 0 ? QStringLiteral("fr") : QStringLiteral("ja"));
        book->setBookMetadata(metadata);
        // The last argument chooses the kind of pair: true makes a spread, false a facing pair, as
        // the checks at the end of this test show.
        BookUtils::pairPages(book->page(1), book->page(2), writingMode, true);
        if (bookType == 2)
            BookUtils::pairPages(book->page(3), book->page(4), writingMode, false);
        // The condition on the type is part of the loop, so panels are detected for the comic and
        // not for the manga book.
        for (int i = 0; bookType == 0 && i < book->pageCount(); ++i) {
            Vellor::RegionDetectionThread run(qobject_cast<Vellor::ComicPage *>(book->page(i)));
            run.start();
            // The thread object lives on the stack for one page: it has to finish before the
            // result is read and before the loop goes on.
            QVERIFY(run.wait(60000));
            QVERIFY(run.succeeded());
        }
        // Pairs and metadata were set on the book in memory. Writing the contents and the package
        // here puts them on disk before the block ends and the book goes away.
        book->generateNCX(true);
        book->generateOPF();
        opf = book->opfPath();
    }

    // Goes through the window and its controller, because Export and Open are meant to be used
    // from their menu actions. cleanup looks after m_controller alone, so this test closes its
    // books itself.
    MainWindow *window = MainWindow::instance();
    BookController *controller = window->bookController();
    controller->openBookAction(opf);
    QVERIFY(controller->book());
    const QList<PageState> before = pagesOf(controller->book());
    // Without this check two pages with no panels at all would compare as equal, and the test
    // would say nothing about panels.
    if (bookType == 0) {
        for (const PageState &page : before)
            QCOMPARE(page.panels.size(), 2);
    }
    auto *exportAction = window->findChild<QAction *>(QStringLiteral("actionAsTZ7"));
    auto *openAction = window->findChild<QAction *>(QStringLiteral("actionOpen"));
    QVERIFY(exportAction && exportAction->isEnabled());

    const QString target = m_dir.filePath(QStringLiteral("exported/%1.zeno").arg(name));
    QDir().mkpath(QFileInfo(target).absolutePath());
    {
        PxTest::ModalAnswerer answerer;
        answerer.queue(typeSaveFileName(target));
        exportAction->trigger();
        QCOMPARE(answerer.titles().value(0), QStringLiteral("Export As TZ7"));
    }
    QVERIFY(QFileInfo(target).isFile());
    // Compared while the book is still open, since the controller's book is gone after the close
    // below.
    QCOMPARE(bytesOf(target), bytesOf(controller->book()->outputPath()));

    // The design view shows the first page and counts it as edited; saving is not the point here.
    QVERIFY(controller->closeBook(BookController::DiscardChanges));
    {
        PxTest::ModalAnswerer answerer;
        answerer.queue(typeSaveFileName(target));
        openAction->trigger();
    }
    FixedLayoutBook *reopened = controller->book();
    QVERIFY(reopened);
    QCOMPARE(reopened->bookType(), bookType);
    // The reopened book must lie in another folder than the one it was made in. This shows that
    // its content came out of the exported file and not from the original.
    QVERIFY(QFileInfo(reopened->opfPath()).absolutePath() != QFileInfo(opf).absolutePath());
    QCOMPARE(reopened->bookMetadata().title(), name);
    QCOMPARE(reopened->bookMetadata().writingMode(), writingMode);
    QCOMPARE(pagesOf(reopened), before);
    QVERIFY(BookUtils::isSpreadPair(reopened->page(1), reopened->page(2), writingMode));
    if (bookType == 2)
        QVERIFY(BookUtils::isFacingPair(reopened->page(3), reopened->page(4), writingMode));
    controller->closeBook(BookController::DiscardChanges);
}

void TestBuildWorkflow::overlappingPanelsAreFindingsThatNameTheirPageAndPanels()
{
    const QString name = QStringLiteral("Interlocking");
    QString opf;
    {
        auto book = makeBook(0, m_dir.filePath(name), name,
                             {QStringLiteral("Cover"), QStringLiteral("Deux"), QStringLiteral("Trois")});
        QVERIFY(book);
        // Page "Deux" is scanned with an L-shaped panel round a smaller one: detection gives two
        // boxes, one over the other.
        QImage scan(600, 860, QImage::Format_RGB32);
        scan.fill(Qt::white);
        {
            // The painter has its own block, so it has finished with the image before the image is
            // saved.
            QPainter painter(&scan);
            // The two filled areas form an L whose bounding box runs from (40, 40) to (560, 820).
            // The third rectangle starts at (370, 450), 30 pixels from either arm. It touches
            // neither of them but lies inside that box, so the boxes overlap although the shapes
            // do not.
            painter.fillRect(QRect(40, 40, 520, 380), QColor(40, 60, 120));
            painter.fillRect(QRect(40, 40, 300, 780), QColor(40, 60, 120));
            painter.setPen(QPen(Qt::black, 6));
            painter.setBrush(QColor(220, 200, 120));
            painter.drawRect(370, 450, 190, 370);
        }
        const QString scanPath = m_dir.filePath(QStringLiteral("scans-overlap/deux.png"));
        QDir().mkpath(QFileInfo(scanPath).absolutePath());
        QVERIFY(scan.save(scanPath));
        Vellor::Page *page = book->page(1);
        page->scaleImage(scanPath, QString(), QRect());
        // Scaling goes on after scaleImage has returned. Panels must not be looked for until the
        // new page image is ready.
        QTRY_VERIFY_WITH_TIMEOUT(!page->isScaling(), 60000);
        // Starts at 1, so the cover stays without panels.
        for (int i = 1; i < book->pageCount(); ++i) {
            Vellor::RegionDetectionThread run(qobject_cast<Vellor::ComicPage *>(book->page(i)));
            run.start();
            QVERIFY(run.wait(60000));
            QVERIFY(run.succeeded());
        }
        book->generateNCX(true);
        book->generateOPF();
        opf = book->opfPath();
    }

    MainWindow *window = MainWindow::instance();
    BookController *controller = window->bookController();
    controller->openBookAction(opf);
    QVERIFY(controller->book());
    QCOMPARE(pagesOf(controller->book()).value(1).panels.size(), 2);
    QTextEdit *console = window->console()->textView();
    // Emptied before the page is shown, so that what is found in it later was written by this
    // test.
    console->clear();

    // The editor marks the panels when the page is shown, and says which.
    FileBrowserTree *pages = window->bookManager()->tree();
    // ClearAndSelect makes the item both current and the one selected, so that the page is shown.
    pages->setCurrentItem(pages->topLevelItem(0)->child(1), 0, QItemSelectionModel::ClearAndSelect);
    const QString marked = QStringLiteral("Deux: Source/Target Elements are overlapping at places: #1, #2");
    // The page loads and is checked in its own time, so the message is waited for.
    QTRY_VERIFY_WITH_TIMEOUT(console->toPlainText().contains(marked), 30000);

    // The capture added in init also gets the messages of the window's controller. It is cleared
    // here so that just the lines of the following build count.
    m_log->clear();
    QList<Listed> rows;
    QString title;
    {
        PxTest::ModalAnswerer answerer;
        answerer.queue(readFindings(&rows, &title));
        window->findChild<QAction *>(QStringLiteral("actionBuildAndPreviewTZ7"))->trigger();
    }
    const QString finding = QStringLiteral("Panel #1 overlaps panel #2");
    // The overlapping pair is reported once, with the lower number first, and not a second time
    // the other way round. The page "Trois" has panels too and gives no finding.
    QCOMPARE(rows, (QList<Listed>{{finding, QStringLiteral("Deux")}}));
    QVERIFY(QFileInfo(controller->book()->outputPath()).isFile());

    // Console and log tell the same, and every line about an overlap names its page.
    const QStringList lines = console->toPlainText().split(QLatin1Char('\n'));
    QVERIFY2(lines.contains(QStringLiteral("Deux: ") + finding), qPrintable(lines.join('\n')));
    // This also covers the message from showing the page, which is still in the console at this
    // point.
    for (const QString &line : lines) {
        if (line.contains(QStringLiteral("overlap"), Qt::CaseInsensitive))
            QVERIFY2(line.startsWith(QStringLiteral("Deux: ")), qPrintable(line));
    }
    QVERIFY(m_log->contains(QStringLiteral("BookController"), Level::Warn, QStringLiteral("Validation found 1 finding(s)")));
    QVERIFY(m_log->contains(QStringLiteral("BookController"), Level::Warn,
                            QStringLiteral("Validation finding: Deux: ") + finding));
    QVERIFY(!m_log->containsText(QStringLiteral("Validation passed without errors")));
    QCOMPARE(previewerStarts(), 1);
    controller->closeBook(BookController::DiscardChanges);
}

namespace {

// The dialog's outline as text: "title" per entry, sub-entries in brackets.
QString outlineShape(QTreeWidgetItem *parent)
{
    // Calls itself for the children of an entry: "海" placed under "Departure" gives "Cover
    // Departure[海]". Siblings are joined by spaces, so titles without spaces keep the text
    // unambiguous.
    QStringList parts;
    for (int i = 0; i < parent->childCount(); ++i) {
        QTreeWidgetItem *item = parent->child(i);
        QString part = item->text(0);
        if (item->childCount() > 0)
            part += "[" + outlineShape(item) + "]";
        parts << part;
    }
    return parts.join(' ');
}

// The dialog is not shown: its tree is already filled when the constructor returns.
QString outlineInDialog(FixedLayoutBook *book)
{
    TOCDialog dialog(book);
    return outlineShape(dialog.findChild<NCXTreeWidget *>("treeWidget")->invisibleRootItem());
}

} // namespace

void TestBuildWorkflow::anOutlineEditedInTheDialogSurvivesTheBuild()
{
    FixedLayoutBook *book = openBook(0, QStringLiteral("Outline"),
                                     {QStringLiteral("Cover"), QStringLiteral("Départ"), QStringLiteral("海"),
                                      QStringLiteral("Fin")});
    QVERIFY(book);
    const QString opf = book->opfPath();
    {
        TOCDialog dialog(book);
        dialog.show();
        // Clicks and key presses are sent to real widgets, so the window has to be on the screen
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *tree = dialog.findChild<NCXTreeWidget *>("treeWidget");
        QCOMPARE(outlineShape(tree->invisibleRootItem()), QStringLiteral("Cover Départ 海 Fin"));
        // "海" under "Départ", "Fin" out, "Départ" renamed: as a user does it.
        tree->setCurrentItem(tree->findItems("海", Qt::MatchExactly | Qt::MatchRecursive).value(0));
        // Moves the selected entry one level down, under the entry before it, which is "Départ".
        QTest::mouseClick(dialog.findChild<QPushButton *>("btnRight"), Qt::LeftButton);
        tree->setCurrentItem(tree->findItems("Fin", Qt::MatchExactly | Qt::MatchRecursive).value(0));
        QTest::mouseClick(dialog.findChild<QPushButton *>("btnDeletePage"), Qt::LeftButton);
        tree->setCurrentItem(tree->findItems("Départ", Qt::MatchExactly | Qt::MatchRecursive).value(0));
        tree->editItem();
        // Editing an entry puts a line edit into the tree's viewport, where it can be found as a
        // child.
        auto *editor = tree->viewport()->findChild<QLineEdit *>();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, "Departure");
        QTest::keyClick(editor, Qt::Key_Return);
        // Waited for, because the edited text may reach the tree some time after the Return key.
        QTRY_COMPARE(outlineShape(tree->invisibleRootItem()), QStringLiteral("Cover Departure[海]"));
        QTest::mouseClick(dialog.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    {
        PxTest::ModalAnswerer answerer;
        m_controller->previewAction();
    }
    QVERIFY2(m_console->lines.contains(kBuildSucceededMessage), qPrintable(m_console->text()));
    // The flat list confirms the new name and that "Fin" is out, after the build has saved the
    // book. The nesting is checked below.
    QCOMPARE(ncxTitles(book->bookDirectory()), (QStringList{QStringLiteral("Cover"), QStringLiteral("Departure"),
                                                            QStringLiteral("海")}));

    // Closed and opened again, so that the outline compared next is read from the saved files and
    // not from the book edited above.
    QVERIFY(m_controller->closeBook(BookController::DiscardChanges));
    m_controller->openBookAction(opf);
    QVERIFY(m_controller->book());
    QCOMPARE(outlineInDialog(m_controller->book()), QStringLiteral("Cover Departure[海]"));
    // Renaming the entry in the outline has renamed the page as well.
    QCOMPARE(m_controller->book()->page(1)->getPageName(), QStringLiteral("Departure"));
}

namespace {

// What builds leave beside the book: set-aside copies, build files and converter scratch files.
QStringList buildLeftovers(const QString &folder, const QString &bookFileName)
{
    // Hidden entries have to be listed, since the names of set-aside copies begin with a dot.
    // QDir::System adds entries such as links that lead nowhere.
    return QDir(folder).entryList({QStringLiteral("*.previous")}, QDir::AllEntries | QDir::Hidden | QDir::System)
        + buildFilesIn(folder, bookFileName);
}

// Used to tell a renamed file from a copied one: a rename keeps the inode, a copy gets a new one.
// lstat looks at a link itself and not at its target, and 0 stands for a path that could not be
// read.
ino_t inodeOf(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

} // namespace

void TestBuildWorkflow::aKilledEditorsBuildLeavesTheBookBuiltBeforeWhole_data()
{
    QTest::addColumn<NextBuild>("next"); // how the build after the restart ends
    QTest::newRow("the next build builds") << NextBuild::Builds;
    QTest::newRow("the next build fails") << NextBuild::Fails;
    QTest::newRow("the next build is cancelled") << NextBuild::IsCancelled;
}

// The editor is killed while its build's converter works and is started again: the converter
// ended with it, the book built before is the same file, and the next build leaves either its
// own book or the folder exactly as it was, with no name of either build.
void TestBuildWorkflow::aKilledEditorsBuildLeavesTheBookBuiltBeforeWhole()
{
    QFETCH(NextBuild, next);
    FixedLayoutBook *book = openBook(0, QStringLiteral("Kept %1").arg(++m_books), {QStringLiteral("A"), QStringLiteral("B")});
    QVERIFY(book);
    const QString opf = book->opfPath();
    const QString output = book->outputPath();
    const QString folder = book->bookDirectory();
    const QString name = QFileInfo(output).fileName();
    {
        PxTest::ModalAnswerer answerer;
        m_controller->previewAction();
    }
    QVERIFY2(m_console->lines.contains(kBuildSucceededMessage), qPrintable(m_console->text()));
    // Taken after the first build has succeeded. The later checks compare with it to see whether
    // this very file is still in place.
    const QByteArray identity = fileIdentity(output);
    QVERIFY(m_controller->closeBook(BookController::DiscardChanges));
    // The snapshot is taken with the book closed, so that no change of an open editor is still on
    // its way.
    const QMap<QString, QByteArray> before = treeBytes(folder);
    QVERIFY(before.value(name).size() > 1000);
    // A process that has nothing to do with the build. It must outlive everything below, which
    // shows that ending a converter does not hit other processes.
    const std::unique_ptr<QProcess> unrelated = startSleeper();
    QVERIFY(unrelated);

    // The editor builds with a converter that would take minutes, and is killed.
    QProcess editor;
    QVERIFY(startEditorBuilding(editor, opf, name, true));
    // The kill has to hit a build in progress, so the test waits until the converter is running.
    QTRY_VERIFY_WITH_TIMEOUT(runningConverter(folder, name) > 0, kBuildTimeoutMs);
    // The process id is noted while the editor lives, so that the end of this one process can be
    // followed after the kill.
    const qint64 converter = runningConverter(folder, name);
    // kill() cannot be caught on Unix, so the editor has no chance to tidy up. The converter has
    // to end without its help.
    editor.kill();
    QVERIFY(editor.waitForFinished(kBuildTimeoutMs));
    QTRY_VERIFY_WITH_TIMEOUT(processEnded(converter), kBuildTimeoutMs);
    QCOMPARE(fileIdentity(output), identity);

    // Started again, the editor opens the book and builds it.
    m_controller->openBookAction(opf);
    QVERIFY(m_controller->book());
    // Opening the book alone must not touch the built file.
    QCOMPARE(fileIdentity(output), identity);
    if (next == NextBuild::Fails) {
        writeFakeConverter(m_fakeBin, "echo 'ERROR: the pages are broken'\nexit 2\n");
        useStandIns(m_fakeBin);
    } else if (next == NextBuild::IsCancelled) {
        qputenv(kPauseVariable, kLongPauseMs);
    }
    {
        PxTest::ModalAnswerer answerer;
        // Presses the button just in the row that cancels, and not before a converter for this
        // book is running. In the other two rows it leaves all dialogs alone.
        answerer.queue([&](QWidget *dialog) {
            auto *progress = qobject_cast<QProgressDialog *>(dialog);
            if (next != NextBuild::IsCancelled || !progress || progress->labelText() != kBuildLabel
                || runningConverter(folder, name) == 0)
                return false;
            QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
            return true;
        });
        m_controller->previewAction();
    }
    // Undone before the checks, because a check that fails leaves the function, and a pause left
    // in the environment would slow the tests that follow.
    qunsetenv(kPauseVariable);
    useStandIns();
    QCOMPARE(buildLeftovers(folder, name), QStringList());
    QCOMPARE(unrelated->state(), QProcess::Running);
    if (next == NextBuild::Builds) {
        QCOMPARE(m_console->lines.last(), kBuildSucceededMessage);
        QVERIFY(bytesOf(output).size() > 1000);
        // A successful build puts a new file in place, so its identity must differ from that of
        // the earlier book.
        QVERIFY(fileIdentity(output) != identity);
        return;
    }
    if (next == NextBuild::Fails)
        QCOMPARE(m_console->lines.last(), kBuildFailedMessage);
    else
        QVERIFY(m_log->contains(QStringLiteral("VoravazizBuilder"), Level::Info, kBuildCancelledMessage));
    QCOMPARE(fileIdentity(output), identity);
    // Only the editor's own lock and log, written while the book is open, may differ.
    const QStringList editorsOwn{QStringLiteral(".px2-book.lock"), QStringLiteral("misc/lx_book.log")};
    // Compares the whole folder by content, so a stray or changed file of either build would show.
    // The earlier book is part of this comparison.
    QCOMPARE(treeWithout(treeBytes(folder), editorsOwn), treeWithout(before, editorsOwn));
}

void TestBuildWorkflow::leftoversOfOtherBuildsGoAtOpenAndBuild_data()
{
    QTest::addColumn<bool>("folderSetAside"); // the author's folder at the book's name was set aside, not a book
    QTest::newRow("a book set aside") << false;
    QTest::newRow("the author's folder set aside") << true;
}

// A killed build that set the previous book (or the author's folder) aside and gave the converter
// the book's own name left them hidden beside the converter's scratch files: opening the book
// puts back what was set aside, and the next build removes the scratch files.
void TestBuildWorkflow::leftoversOfOtherBuildsGoAtOpenAndBuild()
{
    QFETCH(bool, folderSetAside);
    FixedLayoutBook *book = openBook(0, QStringLiteral("Left %1").arg(++m_books), {QStringLiteral("A")});
    QVERIFY(book);
    const QString opf = book->opfPath();
    const QString output = book->outputPath();
    const QString folder = book->bookDirectory();
    const QString name = QFileInfo(output).fileName();
    // A set-aside copy is named with a leading dot, the book's file name, two numbers and
    // ".previous", for example ".Left 1.zeno.4242-1.previous".
    const QString aside = QDir(folder).filePath(QLatin1Char('.') + name + QStringLiteral(".4242-1.previous"));
    QVERIFY(m_controller->closeBook(BookController::DiscardChanges));
    if (folderSetAside)
        writeBytes(aside + QStringLiteral("/notes.txt"), "the author's notes");
    else
        writeBytes(aside, "the last good book");
    // Noted before the book is opened: afterwards the entry at the book's own name must have this
    // same inode, which shows that it was moved back and not copied.
    const ino_t inode = inodeOf(aside);
    const QStringList scratch{name + QStringLiteral(".epub.4243.voravaziz-tmp"), name + QStringLiteral(".4243.voravaziz-tmp")};
    // One mebibyte for each scratch file.
    for (const QString &file : scratch)
        writeBytes(QDir(folder).filePath(file), QByteArray(1 << 20, 's'));

    m_controller->openBookAction(opf);
    QVERIFY(m_controller->book());
    QVERIFY(!QFileInfo::exists(aside));
    QCOMPARE(inodeOf(output), inode);
    if (folderSetAside)
        QCOMPARE(bytesOf(output + QStringLiteral("/notes.txt")), QByteArray("the author's notes"));
    else
        QCOMPARE(bytesOf(output), QByteArray("the last good book"));
    // A snapshot between opening and building. It later shows that the scratch files were still
    // there after opening, so that their removal belongs to the build.
    const QMap<QString, QByteArray> opened = treeBytes(folder);
    const QMap<QString, QByteArray> folderContent = treeBytes(output);

    {
        PxTest::ModalAnswerer answerer;
        m_controller->previewAction();
    }
    // Holds in both rows: even the build that is refused because of the folder has cleared away
    // the scratch files.
    QCOMPARE(buildLeftovers(folder, name), QStringList());
    if (folderSetAside) {
        // The folder is the author's: the build stops before the converter and leaves it.
        const QString refusal = QStringLiteral("The book was not built: %1, where the built book goes, is a folder. It was "
                                               "left as it is; move or rename it and build again.")
                                    .arg(output);
        QVERIFY2(m_console->lines.contains(refusal.toHtmlEscaped()), qPrintable(m_console->text()));
        QCOMPARE(m_console->lines.last(), kBuildFailedMessage);
        // Inode and content together show that the author's folder is the same one with the same
        // files in it.
        QCOMPARE(inodeOf(output), inode);
        QCOMPARE(treeBytes(output), folderContent);
        for (const QString &file : scratch)
            QVERIFY(!opened.value(file).isEmpty());
    } else {
        QCOMPARE(m_console->lines.last(), kBuildSucceededMessage);
        QVERIFY(bytesOf(output).size() > 1000);
    }
}

void TestBuildWorkflow::aTitleUpToTheNameLimitBuildsAndALongerOneIsRefusedByItsLength_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("builds");
    // The limit counts bytes of the file name, to which ".zeno" adds five. These 240 give 245.
    QTest::newRow("240 bytes") << QString(240, QLatin1Char('L')) << true;
    // Each of these characters takes three bytes in UTF-8: 83 of them make 249 bytes, and 254 with
    // the suffix. Counted in characters, the title would seem far from the limit.
    QTest::newRow("249 bytes of CJK characters") << QString(83, QChar(0x6F2B)) << true;
    QTest::newRow("250 bytes, the longest the new-book wizard takes, a book file of 255")
        << QString(250, QLatin1Char('L')) << true;
    // One byte more than the row before: 251 and 5 make 256, one above the 255 bytes a file name
    // may have.
    QTest::newRow("251 bytes, a book file of 256") << QString(251, QLatin1Char('L')) << false;
}

void TestBuildWorkflow::aTitleUpToTheNameLimitBuildsAndALongerOneIsRefusedByItsLength()
{
    QFETCH(QString, title);
    QFETCH(bool, builds);
    // The folder gets a short name of its own instead of the title, so that the length of the book
    // file's name is the one thing tested.
    const QString folder = m_dir.filePath(QStringLiteral("Long %1").arg(++m_books));
    QString opf;
    {
        auto made = makeBook(0, folder, title, {QStringLiteral("A"), QStringLiteral("B")});
        QVERIFY(made);
        opf = made->opfPath();
    }
    m_controller->openBookAction(opf);
    FixedLayoutBook *book = m_controller->book();
    QVERIFY(book);
    const QString name = title + QStringLiteral(".zeno");
    // The name must be the whole title with its suffix, not one shortened to fit.
    QCOMPARE(QFileInfo(book->outputPath()).fileName(), name);
    // An earlier book is planted just in the rows that build, because a file with a name of 256
    // bytes could not be created.
    if (builds)
        writeBytes(book->outputPath(), "an earlier build");

    {
        PxTest::ModalAnswerer answerer;
        m_controller->previewAction();
    }

    if (builds) {
        QCOMPARE(m_console->lines.last(), kBuildSucceededMessage);
        // The planted file has 16 bytes, so a size above 1000 shows that a real book has taken its
        // place.
        QVERIFY(QFileInfo(book->outputPath()).size() > 1000);
        QCOMPARE(previewerStarts(), 1);
    } else {
        const QString refusal = QStringLiteral("The book was not built: its file name %1 is 256 bytes long, more than "
                                               "the 255 bytes a file name can have.")
                                    .arg(name);
        QVERIFY2(m_console->lines.contains(refusal), qPrintable(m_console->text()));
        QCOMPARE(m_console->lines.last(), kBuildFailedMessage);
        QCOMPARE(previewerStarts(), 0);
    }
    // Also checked for the longest names, since working files put beside the book may need longer
    // names than the book itself.
    QCOMPARE(buildLeftovers(folder, name), QStringList());
}

// Written out instead of QTEST_MAIN, because this program can also be started to play the editor
// that gets killed. In that case it returns the exit code of that run and no test is executed.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // A fixed resolution keeps the layout of windows and dialogs independent of the screen.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    int exitCode = 0;
    if (runEditorBuildingIfAsked(&exitCode))
        return exitCode;
    TestBuildWorkflow test;
    // Tells Qt Test where the sources lie, as its own main macros do. It has to come before qExec.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_buildworkflow.moc"
