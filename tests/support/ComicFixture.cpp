/*
 * Builds a comic book on disk for tests and draws images for its pages. The constructor sets
 * folder and metadata before the book's folders are made; pages then join the book's list, and
 * their console messages pass through the book's own signal into consoleLines. The image functions
 * need no book, and the rectangles from grid can be handed to page.
 */
#include "tests/support/ComicFixture.h"

#include "book/Constants.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>

ComicFixtureBook::ComicFixtureBook(const QString &folder, const QSize &resolution, int type)
    : m_type(type)
{
    m_bookDirectory = QDir(folder).absolutePath();
    BookMetadata metadata;
    metadata.setTitle(QStringLiteral("Fixture"));
    metadata.setOriginalWidth(resolution.width());
    metadata.setOriginalHeight(resolution.height());
    metadata.bookType = type;
    m_metadata = metadata;
    initBookFolders();
    createBookFolders();
    // Connected after the folders are made, so consoleLines holds nothing said before this point.
    connect(this, &FixedLayoutBook::emitConsoleMessage, this,
            [this](const QString &line) { consoleLines << line; });
    connect(this, &FixedLayoutBook::valuesChanged, this, [this] { ++valuesChangedCount; });
}

Vellor::Page *ComicFixtureBook::addPage(QString pagePath, QString title)
{
    auto *page = new Vellor::ComicPage(pagePath, title, this);
    connect(page, &Vellor::Page::emitConsoleMessage, this, &FixedLayoutBook::emitConsoleMessage);
    m_pages.push_back(page);
    return page;
}

Vellor::ComicPage *ComicFixtureBook::insertComicPage(const QString &name)
{
    const QString file = QDir(htmlDirectory()).absoluteFilePath(name + QStringLiteral(".html"));
    auto *page = new Vellor::ComicPage(scaledImagesDirectory(), file, name, this);
    connect(page, &Vellor::Page::emitConsoleMessage, this, &FixedLayoutBook::emitConsoleMessage);
    m_pages.push_back(page);
    return page;
}

void ComicFixtureBook::forget(Vellor::Page *page)
{
    // The other pages keep their order, and a page that is not in the list changes nothing.
    m_pages.erase(std::remove(m_pages.begin(), m_pages.end(), page), m_pages.end());
}

void ComicFixtureBook::writeBookStyleSheets()
{
    for (const QString &path : {templateCssPath(), fontsCssPath()}) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("/* generated */\n");
    }
}

namespace ComicImages {

QImage page(const QSize &size, const QList<QRect> &panels, const QColor &background)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPainter p(&image);
    int shade = 0;
    for (const QRect &panel : panels) {
        p.fillRect(panel, QColor(90 + shade, 120, 160 - shade));
        p.setPen(QPen(Qt::black, 6));
        // The 6 pixel pen is centred on the outline, so an inset of 3 keeps the frame inside the
        // panel.
        p.drawRect(panel.adjusted(3, 3, -3, -3));
        // Runs 0, 37, 74, 21 and so on, always below 90, so neighbours in the list differ and the
        // colour channels stay in range.
        shade = (shade + 37) % 90;
    }
    return image;
}

QList<QRect> grid(const QSize &size)
{
    // For 1000 x 1500 the gutter is 50, w is 425 and h is 675; the right column starts at 525 and
    // ends 50 short of the edge.
    const int gutter = size.width() / 20;
    const int w = (size.width() - 3 * gutter) / 2;
    const int h = (size.height() - 3 * gutter) / 2;
    return {QRect(gutter, gutter, w, h), QRect(2 * gutter + w, gutter, w, h),
            QRect(gutter, 2 * gutter + h, w, h), QRect(2 * gutter + w, 2 * gutter + h, w, h)};
}

QImage photographic(const QSize &size, quint32 seed)
{
    QImage image(size, QImage::Format_RGB32);
    // The same seed and size give the same picture on every run.
    QRandomGenerator rng(seed);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Grain lies between -24 and 23 and is shared by the three channels; qBound keeps the
            // sums within 0 to 255.
            const int grain = int(rng.bounded(48)) - 24;
            const int r = qBound(0, x * 255 / size.width() + grain, 255);
            const int g = qBound(0, y * 255 / size.height() + grain, 255);
            const int b = qBound(0, ((x + y) / 3) % 256 + grain, 255);
            line[x] = qRgb(r, g, b);
        }
    }
    return image;
}

} // namespace ComicImages
