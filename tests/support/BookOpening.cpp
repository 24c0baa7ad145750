/*
 * Opens a book on a short-lived worker thread while the caller blocks, and turns the signals a spy
 * recorded into strings.
 */
#include "tests/support/BookOpening.h"

#include "book/BookFactory.h"
#include "book/FixedLayoutBook.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>

namespace BookOpening {

std::unique_ptr<Vellor::FixedLayoutBook> asTheShellDoes(const QString &opfPath)
{
    Vellor::FixedLayoutBook *book = nullptr;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        book = Vellor::BookFactory::instance()->openBook(opfPath);
        // A QObject can be pushed to another thread only from the one it lives in, so the move
        // happens here, before the worker ends.
        if (book)
            book->moveToThread(QCoreApplication::instance()->thread());
    }));
    worker->start();
    worker->wait();
    return std::unique_ptr<Vellor::FixedLayoutBook>(book);
}

QStringList texts(const QSignalSpy &spy)
{
    QStringList result;
    for (const QList<QVariant> &args : spy)
        result << args.at(0).toString();
    return result;
}

} // namespace BookOpening
