#include "OpenBookThread.h"

#include "book/BookFactory.h"
#include "book/BookLock.h"
#include "book/FixedLayoutBook.h"
#include "book/QFileUtils.h"

#include <QCoreApplication>
#include <QFileInfo>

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

void OpenBookThread::run()
{
    if (m_filePath.isEmpty())
        return;
    QString why;
    const QString opfPath = QFileUtils::opfPathFor(m_filePath, &why);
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
    if (!m_lock->allowsOpen())
        return;
    Vellor::FixedLayoutBook *book = Vellor::BookFactory::instance()->openBook(opfPath);
    if (!book) {
        // Released at once: a book of unknown type is marked again when the author chooses to
        // open it as a comic.
        m_lock->unlock();
        return;
    }
    book->moveToThread(QCoreApplication::instance()->thread());
    m_book = book;
}
