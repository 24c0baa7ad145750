#include "BuildFixture.h"

#include "book/BookMetadata.h"
#include "book/ComicBook.h"
#include "book/MangaBook.h"
#include "book/Page.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QtTest>

namespace BuildFixture {

namespace {

QString writeScan(const QString &path, int variant)
{
    QImage image(600, 860, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 6));
    painter.setBrush(QColor::fromHsv((variant * 50) % 360, 90, 220));
    painter.drawRect(30, 30, 540, 380);
    painter.drawRect(30, 450, 540, 380);
    painter.end();
    QDir().mkpath(QFileInfo(path).absolutePath());
    image.save(path, "PNG");
    return path;
}

} // namespace

std::unique_ptr<Vellor::FixedLayoutBook> makeBook(int bookType, const QString &folder, const QString &title,
                                                  const QStringList &pageNames)
{
    std::unique_ptr<Vellor::FixedLayoutBook> book;
    if (bookType == 2)
        book = std::make_unique<Vellor::MangaBook>(title, folder);
    else
        book = std::make_unique<Vellor::ComicBook>(title, folder);
    // The device resolution a new book gets from the wizard; panel boxes are relative to it.
    BookMetadata metadata = book->bookMetadata();
    metadata.setOriginalWidth(758);
    metadata.setOriginalHeight(1024);
    book->setBookMetadata(metadata);
    const QString scans = QFileInfo(folder).absolutePath() + QStringLiteral("/scans-") + QFileInfo(folder).fileName();
    for (int i = 0; i < pageNames.size(); ++i) {
        Vellor::Page *page = book->insertPage(bookType, i);
        if (!page)
            return nullptr;
        page->setPageName(pageNames[i]);
        page->scaleImage(writeScan(QStringLiteral("%1/scan-%2.png").arg(scans).arg(i), i), QString(), QRect());
    }
    for (int i = 0; i < book->pageCount(); ++i) {
        QElapsedTimer timer;
        timer.start();
        while (book->page(i)->isScaling() && timer.elapsed() < 60000)
            QTest::qWait(10);
    }
    QElapsedTimer timer;
    timer.start();
    while (!book->isSaveEnabled() && timer.elapsed() < 60000)
        QTest::qWait(10);
    book->generateNCX(true);
    book->generateOPF();
    return book;
}

QString standIn(const QString &name)
{
    return QStringLiteral(PX_BINARY_DIR "/bin/") + name;
}

void useStandIns(const QString &folderFirst)
{
    static const QByteArray systemPath = qgetenv("PATH");
    QByteArray path = QByteArray(PX_BINARY_DIR "/bin:") + systemPath;
    if (!folderFirst.isEmpty())
        path = QFile::encodeName(folderFirst) + ':' + path;
    qputenv("PATH", path);
}

void writeFakeConverter(const QString &folder, const QByteArray &script)
{
    const QString path = QDir(folder).filePath(QStringLiteral("voravaziz"));
    writeBytes(path, "#!/bin/sh\n" + script);
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

bool processEnded(qint64 pid)
{
    const QString proc = QStringLiteral("/proc/%1/").arg(pid);
    // The state follows the name, which is in parentheses and may hold spaces.
    const QByteArray stat = bytesOf(proc + QStringLiteral("stat"));
    return stat.isEmpty() || stat.mid(stat.lastIndexOf(')') + 1).trimmed().startsWith('Z');
}

QList<qint64> processesWith(const QStringList &arguments)
{
    QList<qint64> pids;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        const QList<QByteArray> given = bytesOf(QStringLiteral("/proc/%1/cmdline").arg(pid)).split('\0');
        bool all = !given.isEmpty();
        for (const QString &argument : arguments)
            all = all && given.contains(QFile::encodeName(argument));
        if (all && !processEnded(pid))
            pids << pid;
    }
    return pids;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), qPrintable(path));
}

} // namespace BuildFixture
