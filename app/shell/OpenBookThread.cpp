#include "OpenBookThread.h"

#include "book/BookFactory.h"
#include "book/BookLock.h"
#include "book/FixedLayoutBook.h"
#include "book/QFileUtils.h"
#include "book/UnpackedCopies.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <new>

OpenBookThread::OpenBookThread(QString filePath, std::unique_ptr<Vellor::BookLock> heldLock, QObject *parent)
    : QThread(parent)
    , m_filePath(std::move(filePath))
    , m_lock(std::move(heldLock))
{
}

OpenBookThread::~OpenBookThread() = default;

std::unique_ptr<Vellor::BookLock> OpenBookThread::takeLock()
{
    return std::move(m_lock);
}

void OpenBookThread::noteUnpacking(const QString &opfPath)
{
    m_unpackedFolder = UnpackedCopies::folderOf(m_filePath, opfPath);
    if (m_unpackedFolder.isEmpty())
        return;
    // Each open unpacks anew: without these lines the edits of an earlier open look lost.
    m_unpackMessages << tr("%1 was unpacked into %2; changes are saved there, not in the book file.")
                            .arg(QDir::toNativeSeparators(m_filePath), QDir::toNativeSeparators(m_unpackedFolder));
    const QStringList earlier = UnpackedCopies::earlier(m_filePath, m_unpackedFolder);
    if (!earlier.isEmpty())
        m_unpackMessages << tr("An earlier unpacked copy of this book is in %1; to go on with the changes made there, "
                               "open %2.")
                                .arg(QDir::toNativeSeparators(UnpackedCopies::folderOf(m_filePath, earlier.first())),
                                     QDir::toNativeSeparators(earlier.first()));
}

void OpenBookThread::run()
{
    // An exception let out of run() ends the whole program: the open fails, and says so.
    try {
        open();
    } catch (const std::bad_alloc &) {
        emit emitConsoleMessage(tr("Could not open Book %1: there is not enough memory.").arg(m_filePath));
    } catch (...) {
        emit emitConsoleMessage(tr("Could not open Book %1: an unexpected error stopped the open.").arg(m_filePath));
    }
}

void OpenBookThread::open()
{
    if (m_filePath.isEmpty())
        return;
    // What opens given up before this one left while the program ended.
    UnpackedCopies::sweepDiscarded(m_filePath);
    QString why;
    const QString opfPath = QFileUtils::opfPathFor(m_filePath, &why);
    if (!opfPath.isEmpty() && opfPath != m_filePath)
        noteUnpacking(opfPath);
    // A cancelled open says nothing more: the author asked for it.
    if (isInterruptionRequested())
        return;
    if (opfPath.isEmpty()) {
        if (!why.isEmpty())
            emit emitConsoleMessage(why);
        emit emitConsoleMessage(tr("Could not open Book %1. Valid OPF not found.").arg(m_filePath));
        return;
    }
    const QString bookDirectory = QFileInfo(opfPath).absolutePath();
    if (!m_lock || m_lock->bookDirectory() != bookDirectory) {
        m_lock = std::make_unique<Vellor::BookLock>(bookDirectory);
        m_lock->tryLock();
    }
    if (!m_lock->allowsOpen() || isInterruptionRequested())
        return;
    Vellor::FixedLayoutBook *book = Vellor::BookFactory::instance()->openBook(opfPath);
    if (!book) {
        // Released at once: a book of unknown type is marked again when the author chooses to
        // open it as a comic.
        m_lock->unlock();
        return;
    }
    // Tidied here while the window builds its views: with the mark held, no save of another
    // copy of PX2 is writing them.
    if (m_lock->result() == Vellor::BookLock::Result::Taken) {
        book->removeWriteLeftovers();
        m_leftoversRemoved = true;
    }
    book->moveToThread(QCoreApplication::instance()->thread());
    m_book = book;
}
