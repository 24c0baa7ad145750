#pragma once
// Read-only names and values shared by the whole editor. Defined in one translation unit so
// that the derived names are built after the names they are built from.

#include <QByteArray>
#include <QString>
#include <QStringList>

// Product and generated names
extern const QString kProductName;
extern const QString kIdPrefix;
extern const QString kStylePrefix;
extern const QString kExtractFolderPrefix;

// Book package
extern const QString kHtmlFolder;
extern const QString kFontsFolder;
extern const QString kScaledImagesFolder;
extern const QString kOpfFileName;
extern const QString kFontsCssFileName;
extern const QString kTemplateCssFileName;
extern const QString kNcxFileName;
extern const QString kTocName;
extern const QString kCoverImageId;

// Book types
extern const QString kBookTypeComic;
extern const QString kBookTypeChildren;

// Comic border
extern const QString kDefaultBorderColor;
extern const QString kDefaultBorderWidth;
extern const QString kBorderColorMeta;
extern const QString kBorderWidthMeta;
extern const QString kBorderColorPlaceholder;
extern const QString kBorderWidthPlaceholder;

// Device-frame template placeholders
extern const QString kDeviceWidthPlaceholder;
extern const QString kDeviceHeightPlaceholder;
extern const QString kBorderImagePlaceholder;
extern const QString kFramePathPlaceholder;
extern const QString kFrameWidthPlaceholder;
extern const QString kFrameHeightPlaceholder;
extern const QString kTopMarginPlaceholder;
extern const QString kLeftMarginPlaceholder;

// Devices
extern const QString kTabletDeviceName;
extern const QString kEinkDeviceName;
extern const QStringList kDeviceModes;
extern const QStringList kMangaDeviceModes;
extern const QStringList kBookDeviceModes;

// Languages offered for a new book
extern const QStringList kBookLanguageCodes;

// Replacement fonts
extern const QString kFallbackFontGeorgia;
extern const QString kFallbackFontCeacillia;
extern const QString kFallbackFontLucida;

// PDF import
extern const QString kDefaultPdfResolution;

// Window layout (settings group "Layout")
extern const QString kComicGeometryKey;
extern const QString kComicStateKey;
extern const QString kKidsGeometryKey;
extern const QString kKidsStateKey;
extern const QString kMangaGeometryKey;
extern const QString kMangaStateKey;
extern const QString kComicLayoutHashKey;
extern const QString kKidsLayoutHashKey;
extern const QString kMangaLayoutHashKey;
extern const QByteArray kDefaultWindowGeometry;
extern const QByteArray kDefaultWindowState;
extern const QByteArray kDefaultMangaWindowGeometry;
extern const QByteArray kDefaultMangaWindowState;

// Build status
extern const QString kBuildSucceededMessage;
extern const QString kBuildFailedMessage;
extern const QString kBuildCancelledMessage;
