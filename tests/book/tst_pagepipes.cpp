// A pipe where a page or its own sheet is expected is not a file: reading the page never waits
// for a writer that may never come.

#include "book/BookFactory.h"
#include "book/FixedLayoutBook.h"
#include "book/Page.h"
#include "tests/support/PackageFixture.h"

#include <QAtomicInt>
#include <QSemaphore>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kMetadata = QStringLiteral("<dc:title>Tide</dc:title><meta name=\"book-type\" content=\"comic\"/>"
                                         "<meta name=\"fixed-layout\" content=\"true\"/>"
                                         "<meta name=\"original-resolution\" content=\"600x800\"/>"
                                         "<meta name=\"region-mag\" content=\"true\"/>");

QString sheetLink(const QString &href)
{
    return QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"%1\" "
                          "data-app-orvn-lx-created-style=\"data-app-orvn-lx-created-style\"/>")
        .arg(href);
}

// Two pages in folder; the first links its own sheet "own.css" beside it. Gives the folder.
QString writeTwoPagesWithOwnSheet(const QString &folder)
{
    PackageFixture::writePackage(folder, kMetadata,
                                 {{"p1", "html/p1.xhtml", QString(), false}, {"p2", "html/p2.xhtml", QString()}});
    PackageFixture::writeFile(folder + "/html/p1.xhtml", PackageFixture::pageXhtml("p1", sheetLink("own.css")).toUtf8());
    PackageFixture::writeFile(folder + "/html/own.css", "p { color: own; }");
    return folder;
}

// Lets a reader blocked on the pipe go: a writer that opens and closes it.
void releaseReaders(const QString &pipe)
{
    const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0)
        ::close(fd);
}

// Runs work; whether it was still stuck on the pipe after a while. It is then let go, so that
// the test ends and says so.
bool waitedOnPipe(const QString &pipe, const std::function<void()> &work)
{
    QSemaphore done;
    QAtomicInt waited(0);
    QThread *watch = QThread::create([&done, &waited, &pipe] {
        if (done.tryAcquire(1, 20000))
            return;
        waited = 1;
        while (!done.tryAcquire(1, 50))
            releaseReaders(pipe);
    });
    watch->start();
    work();
    done.release();
    watch->wait();
    delete watch;
    return waited.loadAcquire();
}

} // namespace

class TestPagePipes : public QObject
{
    Q_OBJECT

private slots:
    void aPipeIsNeverWaitedFor_data()
    {
        QTest::addColumn<QString>("pipe");     // made in place of this file, from the book folder
        QTest::addColumn<bool>("afterOpen");   // made between the open and the page's first read
        QTest::newRow("the page's own sheet") << "html/own.css" << false;
        QTest::newRow("the page's own sheet, after the open") << "html/own.css" << true;
        QTest::newRow("the page, after the open") << "html/p1.xhtml" << true;
    }

    void aPipeIsNeverWaitedFor()
    {
        QFETCH(QString, pipe);
        QFETCH(bool, afterOpen);
        QTemporaryDir dir;
        const QString folder = writeTwoPagesWithOwnSheet(dir.filePath("Tide"));
        const QString pipePath = folder + '/' + pipe;
        const auto makePipe = [&pipePath] {
            return QFile::remove(pipePath) && ::mkfifo(QFile::encodeName(pipePath).constData(), 0600) == 0;
        };
        if (!afterOpen)
            QVERIFY(makePipe());

        // Opened off the user-interface thread, as the editor opens: the pages are read on first use.
        std::unique_ptr<Vellor::FixedLayoutBook> book;
        QThread *opener = QThread::create([&book, &folder] {
            book.reset(Vellor::BookFactory::instance()->openBook(folder + "/content.opf"));
            if (book)
                book->moveToThread(QCoreApplication::instance()->thread());
        });
        opener->start();
        QTRY_VERIFY_WITH_TIMEOUT(opener->isFinished(), 60000);
        delete opener;
        QVERIFY(book);
        QCOMPARE(book->pageCount(), 2);
        if (afterOpen)
            QVERIFY(makePipe());

        QVERIFY2(!waitedOnPipe(pipePath, [&book] {
                     for (int i = 0; i < book->pageCount(); ++i)
                         book->page(i)->parsePage();
                 }),
                 "the page's read waited on the pipe");
    }

    // A save that compares the page's sheet with what it would write does not wait on a pipe
    // put at the sheet's name either.
    void aSaveNeverWaitsForAPipeAtTheSheetsName()
    {
        QTemporaryDir dir;
        const QString folder = writeTwoPagesWithOwnSheet(dir.filePath("Tide"));
        std::unique_ptr<Vellor::FixedLayoutBook> book(Vellor::BookFactory::instance()->openBook(folder + "/content.opf"));
        QVERIFY(book);
        for (int i = 0; i < book->pageCount(); ++i)
            book->page(i)->parsePage();
        const QString pipePath = folder + "/html/own.css";
        QVERIFY(QFile::remove(pipePath) && ::mkfifo(QFile::encodeName(pipePath).constData(), 0600) == 0);
        book->page(0)->setDirty();

        QVERIFY2(!waitedOnPipe(pipePath, [&book] { book->save(); }), "the save waited on the pipe");
    }
};

QTEST_MAIN(TestPagePipes)
#include "tst_pagepipes.moc"
