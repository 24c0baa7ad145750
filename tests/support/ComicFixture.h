#pragma once
// A comic book in a temporary folder, made the way a new book is, and page images drawn
// for the tests: white gutters around dark-framed panels.

#include "book/ComicPage.h"
#include "book/FixedLayoutBook.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class ComicFixtureBook : public Vellor::FixedLayoutBook
{
    Q_OBJECT

public:
    ComicFixtureBook(const QString &folder, const QSize &resolution, int type = 0);

    void generateOPF() override {}
    int bookType() const override { return m_type; }
    Vellor::Page *addPage(QString pagePath, QString title) override;

    // A new page the way the book inserts one: file in html/, images in scaled-images/.
    Vellor::ComicPage *insertComicPage(const QString &name);
    // Takes a page out of the list without deleting it.
    void forget(Vellor::Page *page);
    // Writes the two book-level style sheets so that pages link them.
    void writeBookStyleSheets();

    QStringList consoleLines;
    int valuesChangedCount = 0;

private:
    int m_type;
};

namespace ComicImages {

// A page with panels at the given rectangles (pixels) on a white background.
QImage page(const QSize &size, const QList<QRect> &panels, const QColor &background = Qt::white);
// A 2 x 2 grid of panels with gutters, in its reading order.
QList<QRect> grid(const QSize &size);
// Smooth gradients with grain, which compresses like a scanned photograph.
QImage photographic(const QSize &size, quint32 seed = 7);

} // namespace ComicImages
