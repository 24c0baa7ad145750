#pragma once
// A comic book whose pages tell themselves apart on screen: every page holds the same three
// panels, each page's in a hue of its own, so that a picture of the view or of a thumbnail says
// which page it shows.

#include <QColor>
#include <QImage>
#include <QList>
#include <QMap>
#include <QRect>
#include <QSize>
#include <QString>

namespace TintedComic {

inline const QSize kPageSize(400, 600);
constexpr int kPages = 8;
constexpr int kPanels = 3;
// How long a test waits for a page to load or scale.
constexpr int kTimeoutMs = 30000;

// The hue of page index: far apart, so that neighbouring pages never look alike.
QColor tint(int index);
// The three panels of every page, in page pixels.
QList<QRect> panelRects();
QImage pageImage(int index);

// Made and saved by the editor's own book in folder: pages p0.. of kPages, their scans in
// folder + "-scans", kPanels panels each. The package's path, or empty when any step failed.
QString writeBook(const QString &folder);

// Which of candidates a picture shows, by the colour of its panels: -1 when it shows none.
int pageShown(const QImage &picture, const QList<int> &candidates);

// Every file under folder (hidden ones, as the book's lock, aside) by its relative path, with
// its bytes.
QMap<QString, QByteArray> filesOf(const QString &folder);

} // namespace TintedComic
