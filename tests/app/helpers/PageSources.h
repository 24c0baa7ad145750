#pragma once
// Source files for adding pages, made by the test: images, PDF files and multi-page TIFF files,
// and the file chooser answered as a user answers it.

#include "tests/support/ModalAnswerer.h"

#include <QColor>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

namespace PageSources {

// A plain-coloured PNG of 300 x 400.
bool writePng(const QString &path, const QColor &colour);
// A PNG whose every pixel tells where it is: red x % 256, green y % 256, blue 128.
bool writeGradientPng(const QString &path, const QSize &size);
QColor gradientAt(int x, int y);
// A PDF with one page per colour, of that size in inches (300 pixels an inch for pdftoppm).
bool writePdf(const QString &path, const QList<QColor> &colours, const QSizeF &inches = QSizeF(1.0, 1.4));
// Single-page TIFFs of that size joined by the real tiffcp.
bool writeTiff(const QString &path, const QList<QColor> &colours, const QSize &size = QSize(60, 80));

// Sources whose adding takes seconds, for the tests that stop it on its way: a PDF of
// kLongPdfPages pages of 8 x 11 inches, or kLongScans scans of 2400 x 3300 pixels, written into
// folder. Returns their paths in name order; empty when one could not be written.
constexpr int kLongPdfPages = 30;
constexpr int kLongScans = 60;
QStringList writeLongWork(const QString &folder, bool pdf);

// Chooses the files in an open-files dialog: the folder, then the quoted names typed into the
// name field.
PxTest::ModalAnswerer::Answer chooseFiles(const QStringList &files);

} // namespace PageSources
