#include "TintedComic.h"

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

#include <cmath>
#include <vector>

namespace TintedComic {

namespace {

// A picture shows a page when this share of its pixels has the panels' colour.
const double kInkShare = 0.05;

} // namespace

QColor tint(int index)
{
    return QColor::fromHsv((index * 137) % 360, 200, 210);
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
        painter.drawRect(r.adjusted(2, 2, -2, -2));
    }
    return image;
}

QString writeBook(const QString &folder)
{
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
    for (const QRect &r : panelRects())
        regions.push_back(PanelRegion(r.x() * 100.0 / kPageSize.width(), r.y() * 100.0 / kPageSize.height(),
                                      r.width() * 100.0 / kPageSize.width(), r.height() * 100.0 / kPageSize.height()));
    for (int i = 0; i < kPages; ++i) {
        if (!QTest::qWaitFor([&book, i] { return !book.page(i)->isScaling(); }, kTimeoutMs))
            return QString();
        static_cast<Vellor::ComicPage *>(book.page(i))->setRegions(regions);
    }
    book.generateNCX(true);
    book.generateOPF();
    return book.isModified() ? QString() : book.opfPath();
}

QMap<QString, QByteArray> filesOf(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files.insert(QDir(folder).relativeFilePath(path), file.readAll());
    }
    return files;
}

int pageShown(const QImage &picture, const QList<int> &candidates)
{
    int inked = 0;
    int samples = 0;
    double x = 0;
    double y = 0;
    for (int py = 0; py < picture.height(); py += 3) {
        for (int px = 0; px < picture.width(); px += 3) {
            ++samples;
            const QColor c = QColor(picture.pixel(px, py)).toHsv();
            if (c.hsvSaturation() < 90 || c.value() < 80)
                continue;
            ++inked;
            x += std::cos(c.hsvHueF() * 2 * M_PI);
            y += std::sin(c.hsvHueF() * 2 * M_PI);
        }
    }
    if (samples == 0 || double(inked) / samples < kInkShare)
        return -1;
    const double hue = std::atan2(y, x) * 180 / M_PI;
    int best = -1;
    double bestDistance = 360;
    for (int index : candidates) {
        const double d = std::fabs(std::fmod(hue - tint(index).hsvHue() + 720.0, 360.0));
        const double distance = std::min(d, 360.0 - d);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = index;
        }
    }
    return bestDistance < 25 ? best : -1;
}

} // namespace TintedComic
