/*
 * Builds image and document files in memory whose headers can name sizes far beyond the data they
 * carry. The PNG and JPEG start as real images encoded by Qt and have their size fields
 * overwritten; the other formats are written out field by field. Offsets and lengths inside each
 * file must agree with what is written around them, so a field added or removed shifts the numbers
 * that follow.
 */
#include "ImageHeaders.h"

#include "platform/image/ImageBound.h"

#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <QtTest>

#include <array>

namespace ImageHeaders {

namespace {

// The bitwise form of the checksum PNG uses. 0u - (crc & 1u) is all ones when the low bit is set
// and zero otherwise, so the polynomial is applied only for a set bit.
quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// PNG stores its numbers high byte first: 13400 (0x3458) becomes 00 00 34 58.
QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(value >> (24 - 8 * i));
    return bytes;
}

} // namespace

QByteArray filled(const QSize &size, QImage::Format format, const QColor &colour, const char *kind)
{
    QImage image(size, format);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, kind);
    return bytes;
}

QByteArray png(const QSize &size)
{
    QByteArray bytes = filled(QSize(1, 1), QImage::Format_ARGB32, Qt::red, "PNG");
    // This is the position of the chunk's type, after its length field: width follows at +4,
    // height at +8, and the checksum at +17, after 13 bytes of data.
    const int header = bytes.indexOf("IHDR");
    bytes.replace(header + 4, 4, bigEndian(quint32(size.width())));
    bytes.replace(header + 8, 4, bigEndian(quint32(size.height())));
    // The checksum covers the type and the data but not the length. It must come after both sizes
    // are in place, or a decoder would reject the header.
    bytes.replace(header + 17, 4, bigEndian(crc32(bytes.mid(header, 4 + 13))));
    return bytes;
}

QByteArray jpeg(const QSize &size)
{
    QByteArray jpeg = filled(QSize(16, 16), QImage::Format_RGB32, Qt::darkCyan, "JPEG");
    // After this marker come two length bytes and one precision byte, then height before width.
    // Each has two bytes, so a side may be at most 65535; a height of 20100 is written as 4E 84.
    const int frame = jpeg.indexOf("\xFF\xC0");
    if (frame < 0)
        return QByteArray();
    jpeg[frame + 5] = char(size.height() >> 8);
    jpeg[frame + 6] = char(size.height() & 0xFF);
    jpeg[frame + 7] = char(size.width() >> 8);
    jpeg[frame + 8] = char(size.width() & 0xFF);
    return jpeg;
}

QByteArray bmp(const QSize &size)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    // The file header takes 14 bytes and the info header 40, so the pixels would start at 54,
    // which is also the whole file's length.
    out << quint32(54) << quint16(0) << quint16(0) << quint32(54);
    out << quint32(40) << qint32(size.width()) << qint32(size.height()) << quint16(1) << quint16(24) << quint32(0)
        << quint32(0) << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
    return bytes;
}

QByteArray tiff(const QSize &size)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint16 kShort = 3;
    const quint16 kLong = 4;
    const quint32 pixelOffset = 8;
    out.writeRawData("II", 2);
    out << quint16(42) << quint32(pixelOffset + 2); // the pixel byte, then the directory
    // The second byte is padding: it puts the directory at offset 10, since TIFF wants it on an
    // even one.
    out << quint8(0) << quint8(0);
    // Each entry is tag, type, count and value, in rising order of tag as TIFF requires. Rows per
    // strip equals the height, so one strip stands for the whole page.
    const QList<std::array<quint32, 4>> entries{
        {256, kLong, 1, quint32(size.width())}, {257, kLong, 1, quint32(size.height())}, {258, kShort, 1, 8},
        {259, kShort, 1, 1}, {262, kShort, 1, 1}, {273, kLong, 1, pixelOffset}, {277, kShort, 1, 1},
        {278, kLong, 1, quint32(size.height())}, {279, kLong, 1, 1}};
    out << quint16(entries.size());
    for (const auto &entry : entries) {
        out << quint16(entry[0]) << quint16(entry[1]) << entry[2];
        // A short value fills the first half of the four-byte value field; the zero after it keeps
        // the entry at 12 bytes.
        if (entry[1] == kShort)
            out << quint16(entry[3]) << quint16(0);
        else
            out << entry[3];
    }
    // A zero offset ends the chain of directories, so the file has one page.
    out << quint32(0);
    return bytes;
}

QByteArray pdf(const QList<QSizeF> &pageSizes)
{
    QList<QByteArray> objects;
    QByteArray kids;
    // Objects 1 and 2 are the catalogue and the page tree, so pages count from 3: two pages give
    // "3 0 R 4 0 R ".
    for (int i = 0; i < pageSizes.size(); ++i)
        kids += QByteArray::number(3 + i) + " 0 R ";
    objects << "<< /Type /Catalog /Pages 2 0 R >>";
    objects << "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pageSizes.size()) + " >>";
    for (const QSizeF &size : pageSizes) {
        objects << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + QByteArray::number(size.width()) + ' '
                       + QByteArray::number(size.height()) + "] >>";
    }
    QByteArray text = "%PDF-1.4\n";
    QList<int> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        // Taken before the object is appended, so it is where the object starts: 9 for the first,
        // just after the version line.
        offsets << text.size();
        text += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const int xref = text.size();
    // The table has one entry more than there are objects, for the free object 0. Each entry must
    // be exactly 20 bytes, hence the ten-digit padding and the space before the newline.
    text += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const int offset : offsets)
        text += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    text += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
            + QByteArray::number(xref) + "\n%%EOF\n";
    return text;
}

// href is inserted as it is, so it must already be escaped for a double-quoted attribute.
QByteArray svg(const QByteArray &href)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"600\" "
           "height=\"800\"><image x=\"0\" y=\"0\" width=\"600\" height=\"800\" xlink:href=\""
        + href + "\"/></svg>";
}

QByteArray ico(const QByteArray &image)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // The image follows the 6-byte header and the single 16-byte entry, at offset 22.
    out << quint16(0) << quint16(1) << quint16(1) << quint8(16) << quint8(16) << quint8(0) << quint8(0) << quint16(1)
        << quint16(32) << quint32(image.size()) << quint32(6 + 16);
    return bytes + image;
}

void addPastTheBoundRows()
{
    // The BMP sides follow this constant, but the row names spell out 2^20 and would need changing
    // with it.
    const int side = Vellor::ImageBound::kLargestImageSide;
    QTest::newRow("png of 13400 x 20100") << png(QSize(13400, 20100)) << "13400 x 20100 pixels";
    QTest::newRow("bmp of 1 x 2^20 + 1") << bmp(QSize(1, side + 1)) << QString("1 x %1 pixels").arg(side + 1);
    QTest::newRow("bmp of 2^20 + 1 x 1") << bmp(QSize(side + 1, 1)) << QString("%1 x 1 pixels").arg(side + 1);
}

} // namespace ImageHeaders
