#pragma once

#include <QSize>
#include <QString>

class QByteArray;
class QIODevice;
class QImageReader;

namespace Vellor {
namespace ImageBound {

// The one check before an image is decoded or written into a book. Every loader of the editor
// (QImageReader, cv::imread, QImage and QPixmap loads) reads a file only after it passed here.

// The most pixels an image of a book may have: 2^28, 1 GiB decoded at four bytes a pixel. A
// 1,200 dpi scan of a B4 manuscript sheet (11,811 x 16,677) has 197 million. Qt 5 decodes a
// file whole whatever its size, so a small file naming huge dimensions would ask gigabytes.
constexpr qint64 kLargestImagePixels = qint64(1) << 28;

// The longest side: cv::imread throws past 2^20 a side, and Qt's QImage keeps a line's bytes
// (four a pixel) in an int, which holds far more; the lower of the two decoders' limits.
constexpr int kLargestImageSide = 1 << 20;

// The most bytes an image file taken whole into memory may have: four a pixel of the largest
// image, more than any compressed image of it needs.
constexpr qint64 kLargestImageFile = kLargestImagePixels * 4;

// Whether an image of size, named by the header of the file at path, is within both bounds.
// An empty size is refused without a message; past a bound the refusal is logged and given
// in message.
bool allowsSize(const QSize &size, const QString &path, QString *message = nullptr);

// Whether the header of an image of format (a format QImageReader names from the content)
// names every size its decoding asks. An SVG decodes the images it links or carries, an icon
// file the images its entries hold, whatever their size: the header bounds neither.
bool boundsByHeader(const QByteArray &format);

// The size named by the header of reader's image, read only for a format bounded by its
// header (for a GIF the larger of its screen and its frames); invalid for any other.
QSize namedSize(QImageReader &reader);

// The same for the size named by the header of reader's image, the file at path. Reads the
// header only. An image whose header names no size is refused without a message: it is not
// one Qt can read. An image of a format not bounded by its header is refused with a message.
bool allows(QImageReader &reader, const QString &path, QString *message = nullptr);

// Whether the file at path, an SVG document the page's engine renders itself, may be served:
// the images it links come back as requests of their own and pass the gate, but one it
// carries as data is decoded within the engine. An SVG that carries data, is compressed or
// is no well-formed XML is refused with a message.
bool allowsSvgDocument(const QString &path, QString *message = nullptr);
// As allowsSvgDocument, for the content of the file at path read from document, open at its
// start: the file opened once, not its name looked up again.
bool allowsSvgIn(QIODevice *document, const QString &path, QString *message = nullptr);

// The same for the file at path, its format found from its content; a file that is not a
// regular file is refused too, without a message.
bool allowsFile(const QString &path, QString *message = nullptr);
// As allowsFile, with the file named shownAs in what is logged and said (a private copy read
// in the image's place).
bool allowsFileAs(const QString &path, const QString &shownAs, QString *message = nullptr);

// The same for an image file read whole into bytes, the content of the file at path; bytes
// past kLargestImageFile are refused with a message too.
bool allowsData(const QByteArray &bytes, const QString &path, QString *message = nullptr);

// Whether every image the document at path carries as a data URL (an XHTML page, a style
// sheet) passes the same bounds as an image file: the page's engine decodes those itself. The
// bytes are scanned once; each payload is decoded only to be measured, its size bounded by the
// document's own bound. A carried image of a format its header does not bound is refused too;
// one no decoder reads is let through, as no decoder makes anything of it. The refusal names
// the document and that the image is carried inline.
bool allowsCarried(const QByteArray &document, const QString &path, QString *message = nullptr);

// What the author is told of an image past a bound: it is not read and kept as it is.
QString refusal(const QString &path, const QSize &size);

// What the author is told of an image file past kLargestImageFile.
QString fileRefusal(const QString &path, qint64 bytes);

// What the author is told of an image of a format not bounded by its header.
QString heldRefusal(const QString &path, const QByteArray &format);

// What the author is told of a document carrying inline an image past a bound.
QString carriedRefusal(const QString &path, const QSize &size);

// What the author is told of a document carrying inline an image of a format not bounded by
// its header.
QString carriedHeldRefusal(const QString &path, const QByteArray &format);

// What the author is told of a file refused without a message: not a regular file, or no
// header the editor can read a size from.
QString unreadable(const QString &path);

} // namespace ImageBound
} // namespace Vellor
