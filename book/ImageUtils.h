#pragma once

#include <QImage>
#include <QString>

extern const QString kGifSuffix;
extern const QString kJpgSuffix;
extern const QString kJpegSuffix;
extern const QString kPngSuffix;
extern const QString kTifSuffix;
extern const QString kTiffSuffix;
extern const QString kBmpSuffix;
extern const QString kPpmSuffix;
extern const QString kSvgSuffix;

class ImageUtils
{
public:
    static QString importImageFilter();
    static QString coverImageFilter();
    // Case-sensitive test of the path's ending.
    static bool isImageFile(const QString &path);
    // "gif", "jpg" or "png": the format a scaled copy of the file is written in.
    static QString saveFormatForFile(const QString &pathOrSuffix);
    // The editor's one image loader: the format comes from the content, not the name. An image
    // whose header names more pixels than ImageBound allows, or no size, is not decoded: null,
    // with what the author is told in refusal when it was too large.
    static QImage loadImage(const QString &path, QString *refusal = nullptr);
    // The image's size from its header, without decoding it; invalid when unreadable.
    static QSize imageSize(const QString &path);
    // The image decoded straight to fit within bound x bound, aspect ratio kept; refused as
    // loadImage refuses.
    static QImage loadThumbnail(const QString &path, int bound, QString *refusal = nullptr);

private:
    ImageUtils() = delete;
};
