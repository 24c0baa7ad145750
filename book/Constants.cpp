/*
 * Gives the editor's shared constants their values: generated names, package names, template
 * markers, device lists, settings keys, window layouts and build messages. The strings, lists and
 * decoded layouts are initialised from top to bottom, so a value built from another has to stand
 * below it. Globals in other source files have no such order relative to these, so their
 * initialisers must not read them. The include matters for linking: a namespace-level const is
 * private to its source file unless an extern declaration has been seen first.
 */
#include "Constants.h"

const QString kProductName = QStringLiteral("Panelora");
const QString kIdPrefix = QStringLiteral("orvn-lx-");
const QString kStylePrefix = kIdPrefix + QStringLiteral("style-");
const QString kExtractFolderPrefix = QStringLiteral("px2-");

const QString kHtmlFolder = QStringLiteral("html");
const QString kFontsFolder = QStringLiteral("fonts");
const QString kScaledImagesFolder = QStringLiteral("scaled-images");
const QString kOpfFileName = QStringLiteral("content.opf");
// Built in two steps: "orvn-lx-" + "style-" + "fonts.css" gives "orvn-lx-style-fonts.css". A
// change to kIdPrefix therefore renames this style sheet and the template one together.
const QString kFontsCssFileName = kStylePrefix + QStringLiteral("fonts.css");
const QString kTemplateCssFileName = kStylePrefix + QStringLiteral("template.css");
const QString kNcxFileName = QStringLiteral("toc.ncx");
const QString kTocName = QStringLiteral("toc");
const QString kCoverImageId = QStringLiteral("cover-image");

const QString kBookTypeComic = QStringLiteral("comic");
const QString kBookTypeChildren = QStringLiteral("children");

const QString kDefaultBorderColor = QStringLiteral("#000000");
// Held as text without a unit; arithmetic on it needs a conversion first.
const QString kDefaultBorderWidth = QStringLiteral("3");
const QString kBorderColorMeta = QStringLiteral("lx-border-color");
const QString kBorderWidthMeta = QStringLiteral("lx-border-width");
// The text between the percent signs equals kBorderColorMeta, but it is written out separately, as
// is the width pair below. Renaming one does not rename the other.
const QString kBorderColorPlaceholder = QStringLiteral("%%lx-border-color%%");
const QString kBorderWidthPlaceholder = QStringLiteral("%%lx-border-width%%");

const QString kDeviceWidthPlaceholder = QStringLiteral("%%px3-new-device-width%%");
const QString kDeviceHeightPlaceholder = QStringLiteral("%%px3-new-device-height%%");
const QString kBorderImagePlaceholder = QStringLiteral("%%px3-webkit-border-image%%");
const QString kFramePathPlaceholder = QStringLiteral("%%px3-frame-path%%");
const QString kFrameWidthPlaceholder = QStringLiteral("%%px3-frame-width%%");
const QString kFrameHeightPlaceholder = QStringLiteral("%%px3-frame-height%%");
const QString kTopMarginPlaceholder = QStringLiteral("%%px3-top-margin%%");
const QString kLeftMarginPlaceholder = QStringLiteral("%%px3-left-margin%%");

const QString kTabletDeviceName = QStringLiteral("Vellor Ember");
const QString kEinkDeviceName = QStringLiteral("Vellor Moonslate");
// Copies the two names above, so both must already be initialised here; placed earlier, the list
// would read strings not yet constructed.
const QStringList kDeviceModes = {kTabletDeviceName, kEinkDeviceName};
const QStringList kMangaDeviceModes = {kEinkDeviceName};
// Same entries as kDeviceModes but a separate list: a device added to one does not appear in the
// other.
const QStringList kBookDeviceModes = {kTabletDeviceName, kEinkDeviceName};

const QStringList kBookLanguageCodes = {
    "en", "de", "fr", "it", "es", "zh", "ja", "pt", "ru", "af", "gsw",
    "nb", "br", "kw", "co", "da", "nl", "fi", "fy", "frr", "frs", "ga",
    "lb", "gv", "no", "nn", "frp", "rm", "sco", "gd", "sv", "is", "cy-GB"};

const QString kFallbackFontGeorgia = QStringLiteral("Georgia");
const QString kFallbackFontCeacillia = QStringLiteral("Ceacillia");
const QString kFallbackFontLucida = QStringLiteral("Lucida");

const QString kDefaultPdfResolution = QStringLiteral("300");

// These keys say "kids" where the book type is "children", so a key cannot be formed from the
// type: that would give "children_geometry", not "kids_geometry". A renamed key no longer finds a
// layout saved under the old one.
const QString kComicGeometryKey = QStringLiteral("comic_geometry");
const QString kComicStateKey = QStringLiteral("comic_state");
const QString kKidsGeometryKey = QStringLiteral("kids_geometry");
const QString kKidsStateKey = QStringLiteral("kids_state");
const QString kMangaGeometryKey = QStringLiteral("manga_geometry");
const QString kMangaStateKey = QStringLiteral("manga_state");
const QString kComicLayoutHashKey = QStringLiteral("comic_layout_hash");
const QString kKidsLayoutHashKey = QStringLiteral("kids_layout_hash");
const QString kMangaLayoutHashKey = QStringLiteral("manga_layout_hash");

// QWidget::saveGeometry and QMainWindow::saveState (version 0) records.
static const char kGeometryBase64[] =
    "AdnQywABAAAAAAFAAAAA2gAABhUAAAPjAAABQAAAAPAAAAUnAAAD4wAAAAACAA==";
// The compiler joins the adjacent pieces into one string, so line breaks may fall anywhere, but no
// character may be lost. Base64 packs three bytes into four characters, and fromBase64 by default
// skips invalid characters instead of failing, so a slip can shift all the bytes after it.
// QMainWindow::restoreState matches docks and toolbars by objectName and rejects a record whose
// version differs from the one it is given.
static const char kStateBase64[] =
    "AAAA/wAAAAD9AAAAAwAAAAAAAAFOAAADc/wCAAAAAfsAAAAWAEIAbwBvAGsATQBhAG4AYQBnAGUAcgEAAAARAAADcwAAABcA"
    "////AAAAAQAAAQAAAANz/AIAAAAC+wAAACoARgBvAG4AdABNAGEAbgBhAGcAZQByAEQAbwBjAGsAVwBpAGQAZwBlAHQAAAAA"
    "EQAAAzUAAAAXAP////wAAANMAAAAOAAAAAAA////+v////8CAAAAAvsAAAAgAFAAYQBuAGUAbABNAGEAbgBhAGcAZQByAEQA"
    "bwBjAGsAAAAAAP////8AAAAXAP////sAAAAYAEkAbQBhAGcAZQBNAGEAbgBhAGcAZQByAAAAAAD/////AAAAFwD///8AAAAD"
    "AAAEjQAAAKr8AQAAAAH8AAABVAAABI0AAAA+AP////oAAAABAQAAAAP7AAAAHABQAHIAbwBwAGUAcgB0AGkAZQBzAEQAbwBj"
    "AGsAAAAAAP////8AAAA+AP////sAAAAWAGQAdwBCAG8AdAB0AG8AbQBCAGEAcgEAAAAA/////wAAAD4A////+wAAABYAQwBv"
    "AG4AcwBvAGwAZQBEAG8AYwBrAAAAAAD/////AAAAPgD///8AAASNAAACwwAAAAEAAAACAAAAAQAAAAL8AAAAAgAAAAIAAAAD"
    "AAAAFgBGAGkAbABlAFQAbwBvAGwAYgBhAHIAAAAAAP////8AAAAAAAAAAAAAABYAVgBpAGUAdwBUAG8AbwBsAGIAYQByAAAA"
    "AAD/////AAAAAAAAAAAAAAAWAFAAYQBnAGUAVABvAG8AbABiAGEAcgAAAAAA/////wAAAAAAAAAAAAAAAgAAAAMAAAAYAFAA"
    "YQBuAGUAbABUAG8AbwBsAGIAYQByAAAAAAD/////AAAAAAAAAAAAAAAYAEMAbwBtAGkAYwBUAG8AbwBsAEIAYQByAQAAAAD/"
    "////AAAAAAAAAAAAAAAeAFIAaQBjAGgAVABlAHgAdABUAG8AbwBsAGIAYQByAAAAAAD/////AAAAAAAAAAA=";
static const char kMangaStateBase64[] =
    "AAAA/wAAAAD9AAAAAwAAAAAAAAFOAAADc/wCAAAAAfsAAAAWAEIAbwBvAGsATQBhAG4AYQBnAGUAcgEAAAARAAADcwAAABcA"
    "////AAAAAQAAAQAAAANz/AIAAAAC+wAAACoARgBvAG4AdABNAGEAbgBhAGcAZQByAEQAbwBjAGsAVwBpAGQAZwBlAHQAAAAA"
    "EQAAAzUAAAAXAP////wAAAARAAADcwAAABcA////+gAAAAACAAAAAvsAAAAgAFAAYQBuAGUAbABNAGEAbgBhAGcAZQByAEQA"
    "bwBjAGsBAAAAAP////8AAAAXAP////sAAAAYAEkAbQBhAGcAZQBNAGEAbgBhAGcAZQByAAAAAAD/////AAAAFwD///8AAAAD"
    "AAADhwAAAKr8AQAAAAH8AAABVAAAA4cAAAA+AP////oAAAABAQAAAAP7AAAAHABQAHIAbwBwAGUAcgB0AGkAZQBzAEQAbwBj"
    "AGsAAAAAAP////8AAAA+AP////sAAAAWAGQAdwBCAG8AdAB0AG8AbQBCAGEAcgEAAAAA/////wAAAD4A////+wAAABYAQwBv"
    "AG4AcwBvAGwAZQBEAG8AYwBrAAAAAAD/////AAAAPgD///8AAAOHAAACwwAAAAEAAAACAAAAAQAAAAL8AAAAAgAAAAIAAAAE"
    "AAAAFgBGAGkAbABlAFQAbwBvAGwAYgBhAHIAAAAAAP////8AAAAAAAAAAAAAABYAVgBpAGUAdwBUAG8AbwBsAGIAYQByAQAA"
    "AAD/////AAAAAAAAAAAAAAAWAFAAYQBnAGUAVABvAG8AbABiAGEAcgAAAAAA/////wAAAAAAAAAAAAAAGABNAGEAbgBnAGEA"
    "VABvAG8AbABiAGEAcgEAAAAR/////wAAAAAAAAAAAAAAAgAAAAA=";

const QByteArray kDefaultWindowGeometry = QByteArray::fromBase64(kGeometryBase64);
const QByteArray kDefaultWindowState = QByteArray::fromBase64(kStateBase64);
// Decoded from the same text as kDefaultWindowGeometry, so editing that record changes both
// defaults; only the state records differ.
const QByteArray kDefaultMangaWindowGeometry = QByteArray::fromBase64(kGeometryBase64);
const QByteArray kDefaultMangaWindowState = QByteArray::fromBase64(kMangaStateBase64);

const QString kBuildSucceededMessage = QStringLiteral("TZ7 Built Successfully.");
const QString kBuildFailedMessage = QStringLiteral("Building TZ7 Failed.");
const QString kBuildCancelledMessage = QStringLiteral("TZ7 Build Cancelled.");
