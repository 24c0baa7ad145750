// Opening a book: the file question, the background open and the offer to open a book of
// unknown type as a comic.

#include "BookController.h"

#include "OpenBookThread.h"

#include "book/BookLock.h"
#include "book/BookPath.h"
#include "book/Constants.h"
#include "book/FixedLayoutBook.h"
#include "book/LXSettings.h"
#include "book/OPFDocument.h"
#include "book/UnpackedCopies.h"
#include "platform/FileWrite.h"
#include "platform/Logger.h"
#include "platform/Stop.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>

#include <utility>

namespace {

const QString kLastOpenedKey = QStringLiteral("comics.lastopencomics");
// Characters the converter cannot take in a book's file name.
const QRegularExpression kSupportedBaseName(QStringLiteral("^[^*\"/\\\\:<>?|#]*$"));

PX_LOGGER("BookController")

// The book type the package declares, as written; empty when it declares none.
QString declaredBookType(const QString &opfPath)
{
    OPFDocument opf(opfPath);
    return opf.initOrLoad() ? opf.metaValue(QStringLiteral("book-type"), true).trimmed() : QString();
}

} // namespace

void BookController::openBookAction(QString openedFile)
{
    QSettings settings;
    if (!closeBook(AskUser, false))
        return;
    const QString lastOpened = settings.value(kLastOpenedKey).toString();
    QString path = openedFile;
    if (path.isEmpty()) {
        path = QFileDialog::getOpenFileName(nullptr, tr("Open Book"), lastOpened, tr("OPF Files (*.opf *.epub *.zeno)"));
        if (path.isEmpty())
            return;
    }
    // Remembered before the open is tried, so a file that fails to open is still offered.
    settings.setValue(kLastOpenedKey, path);
    settings.sync();
    LXSettings::instance()->addRecentFile(path);
    openBook(path);
}

void BookController::openBook(const QString &givenPath, std::unique_ptr<Vellor::BookLock> heldLock)
{
    logger()->info(QStringLiteral("Attempting to open file"));
    logger()->debug(givenPath);
    // Made whole as text, the name would lead to the folder the working folder's name reads
    // back as: another book.
    if (!Vellor::Files::namedByText(givenPath)) {
        logger()->error(QStringLiteral("%1 is named from a working folder whose name is no text: not opened").arg(givenPath));
        emit consoleMessage(tr("Could not open Book %1.").arg(givenPath).toHtmlEscaped());
        return;
    }
    // One place for the whole book: a ".." after a link names another folder by text than the
    // system finds, and the package, the pages, the lock and every write must be the same book.
    const QString path = Vellor::Files::systemPath(givenPath);
    emit bookOpening();
    const auto ended = qScopeGuard([this] { emit bookOpenEnded(); });
    endGivenUpOpens();

    QProgressDialog dialog;
    showOpenProgress(dialog, QFileInfo(path).fileName());
    auto worker = std::make_unique<OpenBookThread>(path, std::move(heldLock), nullptr);
    connect(worker.get(), &OpenBookThread::emitConsoleMessage, this, &BookController::tellPlainText);
    if (!runOpenWorker(*worker, dialog)) {
        dialog.hide();
        giveUpOpen(std::move(worker), dialog.wasCanceled() && !m_openStopped);
        return;
    }
    dialog.close();
    takeOpenedBook(*worker, path);
}

void BookController::showOpenProgress(QProgressDialog &dialog, const QString &fileName)
{
    dialog.setWindowTitle(kProductName);
    dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    dialog.setMinimumDuration(0);
    dialog.setModal(true);
    dialog.setLabelText(tr("Opening %1 ...").arg(fileName));
    dialog.setCancelButtonText(tr("Cancel"));
    dialog.setRange(0, 0);
    dialog.show();
}

bool BookController::runOpenWorker(OpenBookThread &worker, QProgressDialog &dialog)
{
    QEventLoop wait;
    connect(&worker, &QThread::finished, &wait, &QEventLoop::quit);
    connect(&dialog, &QProgressDialog::canceled, &wait, &QEventLoop::quit);
    m_openRunning = true;
    m_untypedPackage.clear();
    m_openStopped = false;
    m_openWorker = &worker;
    m_openWait = &wait;
    worker.start(QThread::InheritPriority);
    if (!worker.isFinished() && !Vellor::Stop::programEnding())
        wait.exec();
    m_openWait = nullptr;
    m_openWorker = nullptr;
    // The wait ends early for Cancel, stopOpen() or a quit of every loop: each gives the open up.
    if (dialog.wasCanceled() || m_openStopped || Vellor::Stop::programEnding() || !worker.isFinished())
        return false;
    worker.wait();
    // What the worker said reaches the console before the outcome is shown.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    m_openRunning = false;
    return true;
}

void BookController::giveUpOpen(std::unique_ptr<OpenBookThread> worker, bool byUser)
{
    // Stopping the thread by force could leave a lock held or a half-built book: asked to
    // stop, the worker ends srcpeel and the unpacking at once and reads no book, and what it
    // made is dropped when it ends. The open returns now, whatever step the worker is at.
    worker->requestInterruption();
    m_openRunning = false;
    m_untypedPackage.clear();
    logger()->info(byUser ? QStringLiteral("User cancelled opening the book")
                          : QStringLiteral("Opening the book stopped: the program is ending"));
    OpenBookThread *left = worker.release();
    // What it says from now on is of an open the author no longer waits for.
    disconnect(left, &OpenBookThread::emitConsoleMessage, this, nullptr);
    m_givenUpOpens.append(left);
    connect(left, &QThread::finished, this, [this, left] { dropGivenUpOpen(left); });
    if (left->isFinished())
        dropGivenUpOpen(left);
}

void BookController::dropGivenUpOpen(OpenBookThread *left)
{
    // Once only: the posted calls sent below may hold this one again.
    if (!m_givenUpOpens.contains(left) || m_droppedOpens.contains(left))
        return;
    m_droppedOpens.append(left);
    left->wait();
    // Asks nothing that the worker asked for before it ended.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    m_givenUpOpens.removeOne(left);
    m_droppedOpens.removeOne(left);
    logger()->info(QStringLiteral("A given-up open ended; what it made is dropped"));
    delete left->book();
    // What this open unpacked goes again: a given-up open leaves no copy of the book behind.
    const QString folder = left->unpackedFolder();
    if (!folder.isEmpty()) {
        logger()->info(QStringLiteral("Removing %1, unpacked for an open that did not happen").arg(folder));
        UnpackedCopies::discard(folder);
    }
    delete left;
}

void BookController::endGivenUpOpens(int timeoutMs)
{
    const QList<OpenBookThread *> left = m_givenUpOpens;
    for (OpenBookThread *worker : left) {
        // One still running past the bound is left to the process's end: destroyed running,
        // it would abort the program.
        if (worker->wait(unsigned(timeoutMs)))
            dropGivenUpOpen(worker);
    }
}

void BookController::takeOpenedBook(OpenBookThread &worker, const QString &path)
{
    const QString untyped = std::exchange(m_untypedPackage, QString());
    FixedLayoutBook *book = worker.book();
    std::unique_ptr<Vellor::BookLock> lock = worker.takeLock();
    if (!book) {
        // Asked before the unpacked folder is judged: a book opened from it as a comic keeps it.
        if (!untyped.isEmpty())
            getBookTypeDialog(untyped);
        if (!dropUnpacked(worker))
            tellUnpacked(worker);
        // A book another editor holds was not read: only the reason is told.
        if (lock && !lock->allowsOpen())
            holdBookLock(std::move(lock));
        emit forceShowConsole();
        return;
    }
    if (m_book) {
        logger()->error(QStringLiteral("Book already open!"));
        delete book;
        dropUnpacked(worker);
        return;
    }
    if (!holdBookLock(std::move(lock))) {
        delete book;
        dropUnpacked(worker);
        emit forceShowConsole();
        return;
    }
    takeBook(book, worker.leftoversRemoved());
    logger()->info(QStringLiteral("BookFactory: Opened the book %1").arg(path));
    emit bookLoaded(book);
    // Said while the book was made, before it had a listener: pages left out, and why.
    const QStringList openMessages = book->takeOpenMessages();
    for (const QString &message : openMessages)
        tellPlainText(message);
    if (!openMessages.isEmpty())
        emit forceShowConsole();
    tellUnpacked(worker);
    const QString baseName = QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0);
    if (!kSupportedBaseName.match(baseName).hasMatch())
        emit consoleMessage(tr("Unsupported characters in path. Book may not get generated"));
    logger()->info(QStringLiteral("Opened the book %1").arg(path));
}

bool BookController::dropUnpacked(const OpenBookThread &worker)
{
    // What this open unpacked goes again unless a book opens from it: an open refused must not
    // leave a copy of the book behind.
    const QString folder = worker.unpackedFolder();
    if (folder.isEmpty() || (m_book && BookPath::isInside(folder, m_book->opfPath())))
        return false;
    logger()->info(QStringLiteral("Removing %1, unpacked for an open that did not happen").arg(folder));
    UnpackedCopies::discard(folder);
    return true;
}

void BookController::tellUnpacked(const OpenBookThread &worker)
{
    const QStringList lines = worker.unpackMessages();
    for (const QString &line : lines)
        emit consoleMessage(line.toHtmlEscaped());
    if (!lines.isEmpty())
        emit forceShowConsole();
}

void BookController::stopOpen()
{
    if (!m_openWorker)
        return;
    m_openStopped = true;
    m_openWorker->requestInterruption();
    if (m_openWait)
        m_openWait->quit();
}

void BookController::getBookTypeDialog(QString filename)
{
    if (!m_givenUpOpens.isEmpty())
        return;
    if (m_openRunning) {
        m_untypedPackage = filename;
        return;
    }
    QMessageBox box;
    box.setWindowTitle(kProductName);
    box.setText(tr("Unknown book type. Do you want to open this book as a COMIC?"));
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    if (box.exec() != QMessageBox::Ok) {
        // A type the editor does not open is named, so the log does not blame a missing one.
        const QString declared = declaredBookType(filename);
        if (declared.isEmpty())
            logger()->warn(QStringLiteral("Book Type not specified %1").arg(filename));
        else
            logger()->warn(QStringLiteral("Book Type \"%1\" not supported %2").arg(declared, filename));
        emit consoleMessage(tr("Could not open Book %1.").arg(filename).toHtmlEscaped());
        return;
    }
    box.close();
    // Marked before the package is written: a book another editor holds is left as it is.
    auto lock = std::make_unique<Vellor::BookLock>(QFileInfo(filename).absolutePath());
    lock->tryLock();
    if (!lock->allowsOpen()) {
        holdBookLock(std::move(lock));
        emit forceShowConsole();
        return;
    }
    OPFDocument opf(filename);
    if (!opf.initOrLoad())
        return;
    opf.setBookType(kBookTypeComic);
    logger()->info(QStringLiteral("Setting %1 as book type to %2").arg(kBookTypeComic, filename));
    if (!opf.save()) {
        emit consoleMessage(tr("Could not open Book %1.").arg(filename).toHtmlEscaped());
        return;
    }
    openBook(filename, std::move(lock));
}
