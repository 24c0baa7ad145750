#pragma once

#include <QSize>
#include <QString>

class QImageReader;

namespace Vellor {
namespace ImageBound {

// The most pixels an image of a book may have: 2^28, 1 GiB decoded at four bytes a pixel. A
// 1,200 dpi scan of a B4 manuscript sheet (11,811 x 16,677) has 197 million. Qt 5 decodes a
// file whole whatever its size, so a small file naming huge dimensions would ask gigabytes.
constexpr qint64 kLargestImagePixels = qint64(1) << 28;

// Whether the size named by the header of reader's image, the file at path, is within the
// bound. Reads the header only. Past it the refusal is logged and given in message. An image
// whose header names no size is refused without a message: it is not one Qt can read, or
// nothing bounds what decoding it would ask.
bool allows(QImageReader &reader, const QString &path, QString *message = nullptr);

// The same for the file at path; a file that is not a regular file is refused too.
bool allowsFile(const QString &path, QString *message = nullptr);

// What the author is told of an image past the bound: it is not read and kept as it is.
QString refusal(const QString &path, const QSize &size);

} // namespace ImageBound
} // namespace Vellor
