#include "ImageBound.h"

#include "platform/FileWrite.h"
#include "platform/Logger.h"
#include "platform/WholeFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QXmlStreamReader>

namespace Vellor {
namespace ImageBound {

PX_LOGGER("ImageBound")

namespace {

bool tooManyPixels(const QSize &size)
{
    return qint64(size.width()) * size.height() > kLargestImagePixels;
}

int littleEndian16(const QByteArray &bytes, int at)
{
    return quint8(bytes.at(at)) | quint8(bytes.at(at + 1)) << 8;
}

// The larger of a GIF's logical screen and the extent of its frames: a decoder that takes the
// frame's size where the screen names none, or shows every frame, asks for the larger.
QSize gifExtent(QIODevice *device)
{
    if (!device || device->isSequential())
        return QSize();
    const qint64 start = device->pos();
    QSize extent;
    if (device->seek(0)) {
        const QByteArray screen = device->read(13);
        if (screen.size() == 13 && screen.startsWith("GIF")) {
            extent = QSize(littleEndian16(screen, 6), littleEndian16(screen, 8));
            const auto skipColours = [device](quint8 flags) {
                return !(flags & 0x80) || device->seek(device->pos() + 3 * (qint64(2) << (flags & 7)));
            };
            const auto skipBlocks = [device]() {
                char length = 0;
                while (device->getChar(&length) && length != 0) {
                    if (!device->seek(device->pos() + quint8(length)))
                        return false;
                }
                return length == 0;
            };
            bool readable = skipColours(quint8(screen.at(10)));
            char introducer = 0;
            while (readable && device->getChar(&introducer) && introducer != 0x3B) {
                if (introducer == 0x21) {
                    readable = device->getChar(&introducer) && skipBlocks();
                } else if (introducer == 0x2C) {
                    const QByteArray frame = device->read(9);
                    readable = frame.size() == 9;
                    if (readable) {
                        extent = extent.expandedTo(QSize(littleEndian16(frame, 0) + littleEndian16(frame, 4),
                                                         littleEndian16(frame, 2) + littleEndian16(frame, 6)));
                        readable = skipColours(quint8(frame.at(8))) && device->getChar(&introducer) && skipBlocks();
                    }
                } else {
                    readable = false;
                }
            }
        }
    }
    device->seek(start);
    return extent;
}

// Whether text names a data URL, as a URL parser reads it: spaces, tabs and line breaks
// inside a URL are dropped, and letters are compared without case.
bool namesData(const QStringRef &text)
{
    QString squeezed;
    squeezed.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() > 0x20)
            squeezed += c.toLower();
    }
    return squeezed.contains(QLatin1String("data:"));
}

bool refuseHeld(const QString &path, const QByteArray &format, QString *message)
{
    logger()->error(QStringLiteral("The image %1 is %2, which can hold images its header does not bound: not read")
                        .arg(path, QString::fromLatin1(format.toUpper())));
    if (message)
        *message = heldRefusal(path, format);
    return false;
}

bool refuseCarried(const QString &path, const QString &what, const QString &message, QString *told)
{
    logger()->error(QStringLiteral("The document %1 carries inline an image %2: not read").arg(path, what));
    if (told)
        *told = message;
    return false;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Where a URL written in an attribute, a style or a sheet ends.
bool endsUrl(char c)
{
    return c == '"' || c == '\'' || c == ')' || c == '<' || c == '>';
}

bool isBase64(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/'
        || c == '=' || c == '%';
}

// The character a markup reference ("&#43;", "&amp;") or a style sheet's escape ("\2b ", "\/")
// at bytes[at] stands for, as the page's readers give it to the URL parser; at moves past it.
// Zero when it stands for none a data URL is written with.
char unescaped(const QByteArray &bytes, int &at)
{
    const int size = bytes.size();
    const auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); };
    if (bytes.at(at) == '\\') {
        int end = at + 1;
        while (end < size && end < at + 7 && hex(bytes.at(end)))
            ++end;
        if (end == at + 1) {
            at += 2;
            return at - 1 < size ? bytes.at(at - 1) : 0;
        }
        const uint code = bytes.mid(at + 1, end - at - 1).toUInt(nullptr, 16);
        at = end < size && isSpace(bytes.at(end)) ? end + 1 : end;
        return code > 0 && code < 0x80 ? char(code) : 0;
    }
    const int semicolon = bytes.indexOf(';', at);
    if (semicolon < 0 || semicolon - at > 10)
        return 0;
    const QByteArray name = bytes.mid(at + 1, semicolon - at - 1).toLower();
    uint code = 0;
    if (name == "amp")
        code = '&';
    else if (name.startsWith("#x"))
        code = name.mid(2).toUInt(nullptr, 16);
    else if (name.startsWith('#'))
        code = name.mid(1).toUInt();
    at = semicolon + 1;
    return code > 0 && code < 0x80 ? char(code) : 0;
}

// The payload of a data URL that starts at bytes[at], as its readers give it to the URL parser:
// references and escapes read, spaces dropped; at moves to where it ends.
QByteArray payloadAt(const QByteArray &bytes, int &at, bool base64)
{
    QByteArray payload;
    while (at < bytes.size()) {
        char c = bytes.at(at);
        if (c == '&' || c == '\\') {
            const int from = at;
            c = unescaped(bytes, at);
            if (c == 0) {
                at = from;
                break;
            }
        } else {
            ++at;
        }
        if (isSpace(c)) {
            if (base64)
                continue;
            --at;
            break;
        }
        if (endsUrl(c) || (base64 && !isBase64(c))) {
            --at;
            break;
        }
        payload += c;
    }
    return payload;
}

} // namespace

bool boundsByHeader(const QByteArray &format)
{
    static const QList<QByteArray> bounded{"jpeg", "jpg", "png", "bmp", "dib", "gif", "tif", "tiff", "webp",
                                           "ppm", "pgm", "pbm", "ppmraw", "pgmraw", "pbmraw", "tga", "xpm", "xbm", "wbmp"};
    return bounded.contains(format.toLower());
}

QSize namedSize(QImageReader &reader)
{
    const QByteArray format = reader.format();
    if (!boundsByHeader(format))
        return QSize();
    const QSize size = reader.size();
    if (format.toLower() != "gif" || size.isEmpty())
        return size;
    return size.expandedTo(gifExtent(reader.device()));
}

bool allowsSize(const QSize &size, const QString &path, QString *message)
{
    if (size.isEmpty())
        return false;
    if (!tooManyPixels(size) && size.width() <= kLargestImageSide && size.height() <= kLargestImageSide)
        return true;
    logger()->error(QStringLiteral("The image %1 is %2 x %3 pixels, past the bound: not read")
                        .arg(path)
                        .arg(size.width())
                        .arg(size.height()));
    if (message)
        *message = refusal(path, size);
    return false;
}

bool allows(QImageReader &reader, const QString &path, QString *message)
{
    // Names the format from the first bytes only: a plug-in's size() may decode far more.
    const QByteArray format = reader.format();
    if (format.isEmpty())
        return false;
    if (!boundsByHeader(format))
        return refuseHeld(path, format, message);
    return allowsSize(namedSize(reader), path, message);
}

bool allowsSvgDocument(const QString &path, QString *message)
{
    QFile file;
    if (!Files::openRegular(path, &file))
        return false;
    return allowsSvgIn(&file, path, message);
}

bool allowsSvgIn(QIODevice *document, const QString &path, QString *message)
{
    if (document->size() > kLargestImageFile) {
        logger()->error(QStringLiteral("The image %1 has %2 bytes, past the bound: not read").arg(path).arg(document->size()));
        if (message)
            *message = fileRefusal(path, document->size());
        return false;
    }
    QXmlStreamReader xml(document);
    bool carries = false;
    while (!carries && !xml.atEnd()) {
        xml.readNext();
        carries = namesData(xml.text()) || namesData(xml.processingInstructionData());
        for (const QXmlStreamAttribute &attribute : xml.attributes())
            carries = carries || namesData(attribute.value());
    }
    if (!carries && !xml.hasError())
        return true;
    return refuseHeld(path, "svg", message);
}

bool allowsFile(const QString &path, QString *message)
{
    return allowsFileAs(path, path, message);
}

bool allowsFileAs(const QString &path, const QString &shownAs, QString *message)
{
    // Read from the file the check took: a device or a pipe named as an image would be read
    // without end, and a name cleaned as text may lead elsewhere than the system's.
    QFile file;
    if (!Files::openRegular(path, &file))
        return false;
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    return allows(reader, shownAs, message);
}

bool allowsData(const QByteArray &bytes, const QString &path, QString *message)
{
    if (bytes.size() > kLargestImageFile) {
        logger()->error(QStringLiteral("The image %1 has %2 bytes, past the bound: not read").arg(path).arg(bytes.size()));
        if (message)
            *message = fileRefusal(path, bytes.size());
        return false;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return allows(reader, path, message);
}

namespace {

// A document a data URL carries (a page in a frame, a sheet) may carry images in turn: read
// that deep, no deeper.
const int kDeepestCarried = 3;

bool allowsCarriedAt(const QByteArray &document, const QString &path, QString *message, int depth)
{
    // The longest media type and parameters looked at before the comma that starts a payload.
    const int kLongestType = 256;
    const char *const bytes = document.constData();
    const int size = document.size();
    for (int colon = document.indexOf(':', 4); colon >= 0; colon = document.indexOf(':', colon + 1)) {
        if (qstrnicmp(bytes + colon - 4, "data", 4) != 0)
            continue;
        QByteArray type;
        int at = colon + 1;
        while (at < size && at - colon <= kLongestType && bytes[at] != ',' && !endsUrl(bytes[at])) {
            // A URL parser drops the spaces and line breaks inside a URL.
            if (!isSpace(bytes[at]))
                type += char(QChar::toLower(ushort(uchar(bytes[at]))));
            ++at;
        }
        if (at >= size || bytes[at] != ',')
            continue;
        const bool base64 = type.endsWith(";base64");
        ++at;
        // Percent escapes first, as a URL is read; then base64.
        QByteArray payload = QByteArray::fromPercentEncoding(payloadAt(document, at, base64));
        colon = at - 1;
        if (base64)
            payload = QByteArray::fromBase64(payload);
        const bool image = type.startsWith("image/");
        if (type.startsWith("image/svg"))
            return refuseCarried(path, QStringLiteral("of SVG"), carriedHeldRefusal(path, "svg"), message);
        QBuffer buffer(&payload);
        if (!buffer.open(QIODevice::ReadOnly))
            continue;
        QImageReader reader(&buffer);
        reader.setDecideFormatFromContent(true);
        const QByteArray format = reader.format();
        // What no decoder reads costs nothing but may carry images in turn; a text is read as an
        // SVG only when named an image.
        if (format.isEmpty() || (format == "svg" && !image)) {
            if (depth < kDeepestCarried && !allowsCarriedAt(payload, path, message, depth + 1))
                return false;
            continue;
        }
        if (!boundsByHeader(format)) {
            return refuseCarried(path, QStringLiteral("of %1").arg(QString::fromLatin1(format.toUpper())),
                                 carriedHeldRefusal(path, format), message);
        }
        const QSize named = namedSize(reader);
        if (!named.isEmpty()
            && (tooManyPixels(named) || named.width() > kLargestImageSide || named.height() > kLargestImageSide)) {
            return refuseCarried(path, QStringLiteral("of %1 x %2 pixels").arg(named.width()).arg(named.height()),
                                 carriedRefusal(path, named), message);
        }
    }
    return true;
}

} // namespace

bool allowsCarried(const QByteArray &document, const QString &path, QString *message)
{
    if (!allowsCarriedAt(document, path, message, 0))
        return false;
    // A page of UTF-16 or UTF-32 carries its images in the text it decodes to.
    for (const QByteArray &text : WholeFile::wideReadings(document)) {
        if (!allowsCarriedAt(text, path, message, 0))
            return false;
    }
    return true;
}

QString fileRefusal(const QString &path, qint64 bytes)
{
    return QCoreApplication::translate("Vellor::ImageBound",
                                       "The image %1 has %2 bytes, more than the %3 MB an image file of a book may "
                                       "have: it is not read, and it is kept as it is")
        .arg(path)
        .arg(bytes)
        .arg(kLargestImageFile >> 20);
}

QString refusal(const QString &path, const QSize &size)
{
    if (tooManyPixels(size)) {
        return QCoreApplication::translate("Vellor::ImageBound",
                                           "The image %1 is %2 x %3 pixels, more than the %4 million pixels an image "
                                           "of a book may have: it is not read, and it is kept as it is")
            .arg(path)
            .arg(size.width())
            .arg(size.height())
            .arg(kLargestImagePixels / 1000000);
    }
    return QCoreApplication::translate("Vellor::ImageBound",
                                       "The image %1 is %2 x %3 pixels, longer than the %4 pixels a side of an image "
                                       "of a book may have: it is not read, and it is kept as it is")
        .arg(path)
        .arg(size.width())
        .arg(size.height())
        .arg(kLargestImageSide);
}

QString heldRefusal(const QString &path, const QByteArray &format)
{
    return QCoreApplication::translate("Vellor::ImageBound",
                                       "The image %1 is of a kind (%2) that can hold or link other images of any "
                                       "size, which its header does not bound: it is not read, and it is kept as it is")
        .arg(path, QString::fromLatin1(format.toUpper()));
}

QString carriedRefusal(const QString &path, const QSize &size)
{
    return QCoreApplication::translate("Vellor::ImageBound",
                                       "The page %1 carries inline an image of %2 x %3 pixels, more than an image of "
                                       "a book may have (%4 million pixels, %5 pixels a side): the page is not read, "
                                       "and an edit of it is not saved, so that nothing of it is lost")
        .arg(path)
        .arg(size.width())
        .arg(size.height())
        .arg(kLargestImagePixels / 1000000)
        .arg(kLargestImageSide);
}

QString carriedHeldRefusal(const QString &path, const QByteArray &format)
{
    return QCoreApplication::translate("Vellor::ImageBound",
                                       "The page %1 carries inline an image of a kind (%2) that can hold or link other "
                                       "images of any size, which its header does not bound: the page is not read, "
                                       "and an edit of it is not saved, so that nothing of it is lost")
        .arg(path, QString::fromLatin1(format.toUpper()));
}

QString unreadable(const QString &path)
{
    return QCoreApplication::translate("Vellor::ImageBound",
                                       "The file %1 is not an image the editor can read: it is not read, and it is "
                                       "kept as it is")
        .arg(path);
}

} // namespace ImageBound
} // namespace Vellor
