/*
 * Builds a comic of flat-coloured panel pages, saves it as a book package and tells from a picture
 * which page it shows. writeBook draws each scan with pageImage, hands it to the book for scaling,
 * waits, then sets regions before writing NCX and OPF. panelRects serves both the drawing and the
 * regions, and tint both the painting and the recognition, so the two sides stay in step.
 */
#include "TintedComic.h"

#include "PageHue.h"

#include "book/BookMetadata.h"
#include "book/BookType.h"
#include "book/ComicBook.h"
#include "book/ComicPage.h"
#include "book/PanelRegion.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QtTest>

#include <vector>

namespace TintedComic {

QColor tint(int index)
{
    return PageHue::tint(index);
}

QList<QRect> panelRects()
{
    return {QRect(20, 20, 360, 170), QRect(20, 215, 360, 170), QRect(20, 410, 360, 170)};
}

QImage pageImage(int index)
{
    QImage image(kPageSize, QImage::Format_RGB32);
    image.fill(QColor(245, 242, 235));
    QPainter painter(&image);
    for (const QRect &r : panelRects()) {
        painter.fillRect(r, tint(index));
        painter.setPen(QPen(Qt::black, 4));
        // The 4-pixel pen straddles the outline, so the inset of 2 keeps the frame inside the
        // panel.
        painter.drawRect(r.adjusted(2, 2, -2, -2));
    }
    return image;
}

QString writeBook(const QString &folder)
{
    // For folder "/tmp/b" the scans go to "/tmp/b-scans", outside what filesOf("/tmp/b") lists.
    QDir().mkpath(folder + QStringLiteral("-scans"));
    Vellor::ComicBook book(QStringLiteral("Turns"), folder);
    BookMetadata metadata = book.bookMetadata();
    metadata.bookType = Vellor::ComicBookType;
    metadata.setOriginalWidth(kPageSize.width());
    metadata.setOriginalHeight(kPageSize.height());
    metadata.setOrientation(BookMetadata::Portrait);
    book.setBookMetadata(metadata);
    for (int i = 0; i < kPages; ++i) {
        const QString scan = QStringLiteral("%1-scans/p%2.png").arg(folder).arg(i);
        pageImage(i).save(scan);
        book.insertPage(Vellor::ComicBookType, i)->scaleImage(scan, QString(), QRect());
    }
    std::vector<PanelRegion> regions;
    // Regions are percentages of the page: the first panel, 20, 20, 360, 170 on 400 by 600,
    // becomes 5, 3.33, 90, 28.33.
    for (const QRect &r : panelRects())
        regions.push_back(PanelRegion(r.x() * 100.0 / kPageSize.width(), r.y() * 100.0 / kPageSize.height(),
                                      r.width() * 100.0 / kPageSize.width(), r.height() * 100.0 / kPageSize.height()));
    for (int i = 0; i < kPages; ++i) {
        // Waiting runs the event loop; one page still scaling after kTimeoutMs gives up the whole
        // book.
        if (!QTest::qWaitFor([&book, i] { return !book.page(i)->isScaling(); }, kTimeoutMs))
            return QString();
        static_cast<Vellor::ComicPage *>(book.page(i))->setRegions(regions);
    }
    book.generateNCX(true);
    book.generateOPF();
    // A book still marked modified after both writes counts as not saved.
    return book.isModified() ? QString() : book.opfPath();
}

QMap<QString, QByteArray> filesOf(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // A file that cannot be opened is left out, not entered as empty.
        if (file.open(QIODevice::ReadOnly))
            files.insert(QDir(folder).relativeFilePath(path), file.readAll());
    }
    return files;
}

int pageShown(const QImage &picture, const QList<int> &candidates)
{
    return PageHue::pageShown(picture, candidates, tint);
}

} // namespace TintedComic
