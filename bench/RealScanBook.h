#pragma once
// Books of scanned comic pages at the size authors bring them, for the main window benchmarks:
// 1600 x 2400 JPEG scans with grain, six framed panels a page, each page's panels in a tint of
// its own (a screenshot tells the pages apart). Scans and books are made once per page count
// into a cache folder kept across runs ($PX_BENCH_CACHE, else the temporary folder's
// "panelora-realscan-<version>"), and a run works on a copy, since the editor writes into the
// book it opens.

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

namespace RealScanBook {

extern const QSize kScanSize;
extern const int kPanelsPerPage;
// The canvas of a new book, as the new-book wizard suggests it.
extern const QSize kCanvasSize;

// The six panels of every scan, in scan pixels, in reading order.
QList<QRect> panels();
// The tint of page index's panels; pages near each other differ clearly.
QColor tint(int index);
// The scan of page index (0-based): the same image every time.
QImage scan(int index);

// The folder the cache lives in; made when missing.
QString cacheRoot();
// A folder of `count` scans "scan-0001.jpg" ... (JPEG, quality 90), made once; empty when it
// could not be written.
QString scansFolder(int count);
// A saved comic book of `pages` pages made from those scans the way the editor adds pages
// (each page's copy scaled and written by the page, its six panels set, the book saved),
// made once; returns its package path, empty on failure. Read only: open a copy. With
// bookType 2 a manga book of the same scans, one scan a page.
QString cachedBook(int pages, int bookType = 0);
// A fresh copy of that book in folder (which must not exist yet); returns the copy's package
// path, empty on failure.
QString copyBook(int pages, const QString &folder, int bookType = 0);

} // namespace RealScanBook
