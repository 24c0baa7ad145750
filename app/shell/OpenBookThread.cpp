#include "OpenBookThread.h"

#include "book/BookFactory.h"
#include "book/FixedLayoutBook.h"
#include "book/QFileUtils.h"

#include <QCoreApplication>

OpenBookThread::OpenBookThread(QString filePath, QObject *parent)
    : QThread(parent)
    , m_filePath(std::move(filePath))
{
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
    Vellor::FixedLayoutBook *book = Vellor::BookFactory::instance()->openBook(opfPath);
    if (book)
        book->moveToThread(QCoreApplication::instance()->thread());
    m_book = book;
}
