#pragma once
// Small image and document files whose headers name any size: a few dozen bytes on disk that
// ask a decoder or a renderer for as much as they name.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QSizeF>

namespace ImageHeaders {

// A real image of size and format, filled with colour, as a file of that kind ("PNG", "JPEG")
// holds it.
QByteArray filled(const QSize &size, QImage::Format format, const QColor &colour, const char *kind);

// A real 1 x 1 PNG whose IHDR (and its CRC) names size.
QByteArray png(const QSize &size);

// A JPEG of a few hundred bytes whose header names size: its decoder fills the pixels its data
// does not hold, so the whole image is made. Empty when Qt writes no baseline frame.
QByteArray jpeg(const QSize &size);

// A 54-byte BMP header of 24 bits a pixel naming size, with no pixel data.
QByteArray bmp(const QSize &size);

// A little-endian TIFF of one 8-bit grey page naming size, with one byte of pixel data.
QByteArray tiff(const QSize &size);

// A PDF of empty pages, one of each size in points.
QByteArray pdf(const QList<QSizeF> &pageSizes);

// An SVG naming 600 x 800 pixels that shows one image: href links a file or carries it as a
// data URL.
QByteArray svg(const QByteArray &href);

// An icon file whose one entry names 16 x 16 pixels and holds image, a PNG of any size.
QByteArray ico(const QByteArray &image);

// Rows for a _data() of the columns "bytes" (QByteArray) and "told" (QString: what a refusal
// names beside the file's path): a PNG past the pixel bound, and BMPs past the side bound
// either way.
void addPastTheBoundRows();

} // namespace ImageHeaders
