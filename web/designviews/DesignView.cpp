/*
 * Keeps the ready state of a page view and builds the device frame that a page is shown in. A
 * refresh clears the ready flag and then reloads; saves are skipped until viewReadyWrapper sets
 * the flag again and pageReady goes out, so a half-loaded page is not written back. One recursive
 * mutex guards that flag and stays locked through savePage and reloadPage. For the frame, the size
 * a page declares is read from its HTML and fitted, with the book's page size and the device's
 * size, into an HTML template. The CSS dialog and the choice of view by book type build on the
 * same save and refresh steps.
 */
#include "DesignView.h"

#include "ComicDesignView.h"
#include "MangaDesignView.h"
#include "KidsBookDesignView.h"

#include "book/BookType.h"
#include "book/Constants.h"
#include "book/FixedLayoutBook.h"
#include "book/LXSettings.h"
#include "book/Page.h"
#include "book/QFileUtils.h"
#include "book/StringUtils.h"
#include "platform/Logger.h"
#include "web/designviews/PageLoadHold.h"
#include "web/dialogs/CSSEditingDialog.h"

#include <QDialog>
#include <QFileInfo>
#include <QMap>
#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QRegularExpression>
#include <QWebFrame>
#include <QWebSettings>
#include <QWebView>

#include <algorithm>
#include <cmath>

namespace {

PX_LOGGER("DesignView")

const QString kDeviceFrameTemplate = QStringLiteral(":/html/html/embed-design-frame.html");
// The skins have the form of a CSS border-image value: the image, then its slices from the top,
// right, bottom and left edges. An image with different borders needs new slices here.
const QString kEinkPortraitSkin = QStringLiteral("url('qrc:/html/html/moonslate-p.png') 95 48 97 49");
const QString kEinkLandscapeSkin = QStringLiteral("url('qrc:/html/html/moonslate-l.png') 51 95 51 95");
const QString kTabletPortraitSkin = QStringLiteral("url('qrc:/html/html/ember_skin_portrait.png') 57 55 80 56");
const QString kTabletLandscapeSkin = QStringLiteral("url('qrc:/html/html/ember_skin_landscape.png') 56 57 55 80");
// Only a page drawn scaled fills these; for any other they are empty.
const QString kFrameTransformPlaceholder = QStringLiteral("%%px3-frame-transform%%");
// The opening and closing tags are filled in together or left empty together, otherwise the
// frame's HTML would be unbalanced.
const QString kFrameBoxOpenPlaceholder = QStringLiteral("%%px3-frame-box-open%%");
const QString kFrameBoxClosePlaceholder = QStringLiteral("%%px3-frame-box-close%%");

// The page path goes into a quoted attribute: encoded, so that blanks, '#' and '?' in a book
// folder stay part of the path, and escaped for the attribute.
QString framePath(const QUrl &pageUrl)
{
    // Encoding has to come first: "a b&c#1.html" becomes "a%20b&c%231.html", and escaping then
    // turns the ampersand into "&amp;". Only the path is taken, so the URL's scheme, query and
    // fragment are dropped.
    return pageUrl.path(QUrl::FullyEncoded).toHtmlEscaped();
}

} // namespace

// The mutex must be recursive: refresh() and save() hold it while calling virtual methods, and an
// override that asks isReady() or reports ready on the same thread would deadlock on a plain one.
DesignView::DesignView(QWidget *parent)
    : QFrame(parent)
    , m_readyMutex(new QRecursiveMutex)
{
    setAcceptDrops(false);
}

DesignView::~DesignView()
{
    // The mutex is not a QObject, so no parent deletes it.
    delete m_readyMutex;
}

QList<PluginWidget *> DesignView::plugins() const
{
    return {};
}

// The flag is cleared before the reload starts, so a save() that arrives while the page loads
// finds the view not ready.
void DesignView::refresh()
{
    QMutexLocker locker(m_readyMutex);
    m_ready = false;
    reloadPage();
}

// Nothing is saved here: a caller that wants to keep changes to the page shown so far has to save
// before the switch.
void DesignView::showPage(Vellor::Page *page)
{
    setPage(page);
    refresh();
}

void DesignView::save()
{
    QMutexLocker locker(m_readyMutex);
    if (m_ready)
        savePage();
    else
        logger()->debug(QStringLiteral("Not saving as view is still not ready for use"));
}

// The order matters: refresh() clears the ready flag, and a save after it would be skipped. If the
// view is not ready yet, the save is skipped but the page is still reloaded.
void DesignView::saveAndRefresh()
{
    save();
    refresh();
}

void DesignView::viewReadyWrapper()
{
    {
        // This scope gives up its lock before the signal is emitted, so that slots do not run
        // under it.
        QMutexLocker locker(m_readyMutex);
        m_ready = true;
    }
    emit pageReady();
}

bool DesignView::isReady() const
{
    QMutexLocker locker(m_readyMutex);
    return m_ready;
}

// Until this is called there is no hold: the hold and show methods below do nothing, and
// isPictureHeld() returns false.
void DesignView::keepPictureOf(QWidget *webView)
{
    m_pictureHold = new PageLoadHold(webView, this);
}

void DesignView::holdPicture()
{
    if (m_pictureHold)
        m_pictureHold->hold();
}

void DesignView::showPictureAgain()
{
    if (m_pictureHold)
        m_pictureHold->showAgain();
}

void DesignView::showPictureAgainUnlessReloaded()
{
    if (m_pictureHold)
        m_pictureHold->showAgainUnlessHeldAgain();
}

bool DesignView::isPictureHeld() const
{
    return m_pictureHold && m_pictureHold->isHeld();
}

// Returns null when no page is set. The dialog is not modal: this returns while it is open, and
// the result arrives in cssEditingDialogClosed(). It deletes itself on closing, so a caller must
// not keep the plain pointer past that.
CSSEditingDialog *DesignView::showCSSEditingDialog()
{
    if (!m_currentPage)
        return nullptr;
    logger()->info(QStringLiteral("Opening CSS editing dialog..."));
    // The paths are collected before refresh() starts to reload the page, while the page level CSS
    // below is read after save(), so that it includes what the save put into the page.
    const QStringList paths = getStyleSheetPaths();
    save();
    refresh();
    const QString *pageCss = m_currentPage->getPageLevelCSS();
    const QString pageFolder = QFileInfo(m_currentPage->getFilePath()).absolutePath();
    // Style sheets edited in the dialog must be read again from disk.
    QWebSettings::clearMemoryCaches();

    Vellor::FixedLayoutBook *book = m_currentPage->getBook();
    // A page without its book has no folder to bound its sheets: they are shown read-only.
    const QString bookFolder = book ? book->packageRoot() : QString();
    auto *dialog = new CSSEditingDialog(paths, pageCss ? *pageCss : QString(), pageFolder, bookFolder,
                                        CSSEditingDialog::sheetsRebuiltBy(book), this);
    connect(dialog, &CSSEditingDialog::pageSpecificCSSModified, this, &DesignView::pageSpecificCSSModified);
    connect(dialog, &QDialog::finished, this, &DesignView::cssEditingDialogClosed);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    dialog->raise();
    return dialog;
}

// A cancelled dialog leaves the view as it is, with neither a save nor a reload.
void DesignView::cssEditingDialogClosed(int result)
{
    if (result != QDialog::Accepted)
        return;
    save();
    refresh();
}

// The view is created without a parent, so the caller takes ownership. An unknown book type gives
// null, which callers must check.
DesignView *DesignView::create(int bookType)
{
    switch (bookType) {
    case Vellor::ComicBookType:
        return new ComicDesignView();
    case Vellor::MangaBookType:
        return new MangaDesignView();
    case Vellor::ChildrensBookType:
        return new KidsBookDesignView();
    default:
        logger()->warn(QStringLiteral("No design view for book type %1").arg(bookType));
        return nullptr;
    }
}

// The page sits in the first child frame of the device frame's document. With no child frame, as
// before anything is loaded, the main frame is returned, so the result need not be the page
// itself.
QWebFrame *DesignView::designFrame(QWebView *view)
{
    QWebFrame *main = view->page()->mainFrame();
    const QList<QWebFrame *> children = main->childFrames();
    return children.isEmpty() ? main : children.first();
}

// The first meta tag named viewport decides, even if a later one is more complete. "width=1200,
// height=1600" gives 1200x1600; "width=device-width" has no digits and gives an invalid size, as
// do a missing height and a zero.
QSize DesignView::declaredPageSize(const QString &html)
{
    static const QRegularExpression metaTag(QStringLiteral("<meta\\b[^>]*>"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression viewportName(
        QStringLiteral("\\bname\\s*=\\s*([\"'])\\s*viewport\\s*\\1"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression content(QStringLiteral("\\bcontent\\s*=\\s*([\"'])([^\"']*)\\1"),
                                            QRegularExpression::CaseInsensitiveOption);
    // The name must start the text or follow a comma, semicolon or blank, so that
    // "device-width=600" is not taken for a width.
    static const QRegularExpression width(QStringLiteral("(?:^|[,;\\s])width\\s*=\\s*(\\d+(?:\\.\\d+)?)"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression height(QStringLiteral("(?:^|[,;\\s])height\\s*=\\s*(\\d+(?:\\.\\d+)?)"),
                                           QRegularExpression::CaseInsensitiveOption);
    auto tags = metaTag.globalMatch(html);
    while (tags.hasNext()) {
        const QString tag = tags.next().captured(0);
        if (!viewportName.match(tag).hasMatch())
            continue;
        const QString declared = content.match(tag).captured(2);
        const QRegularExpressionMatch w = width.match(declared);
        const QRegularExpressionMatch h = height.match(declared);
        if (!w.hasMatch() || !h.hasMatch())
            return QSize();
        const QSize size(qRound(w.captured(1).toDouble()), qRound(h.captured(1).toDouble()));
        return size.width() > 0 && size.height() > 0 ? size : QSize();
    }
    return QSize();
}

// Without a page or its book the result is the literal text "NULL", not an empty string.
QString DesignView::deviceFrameHtml(const QUrl &pageUrl, const QSize &declaredSize) const
{
    if (!m_currentPage || !m_currentPage->getBook())
        return QStringLiteral("NULL");
    Vellor::FixedLayoutBook *book = m_currentPage->getBook();
    const BookMetadata metadata = book->bookMetadata();
    int pageWidth = metadata.originalWidth();
    int pageHeight = metadata.originalHeight();
    const bool landscape = metadata.orientation() == BookMetadata::Landscape;

    int deviceWidth = 0;
    int deviceHeight = 0;
    LXSettings::instance()->deviceDimensions(book->bookType(), landscape, &deviceWidth, &deviceHeight);
    if (pageWidth <= 0 || pageHeight <= 0) {
        logger()->warn(QStringLiteral("Book has no page resolution; the page is shown at the device size"));
        pageWidth = deviceWidth;
        pageHeight = deviceHeight;
    }

    float frameWidth;
    float frameHeight;
    // Both branches give the smallest box of the device's proportions that holds the page, in page
    // pixels. On a 600x800 device, a 300x500 page has scale min(2, 1.6) = 1.6 and a 375x500 frame;
    // a 1200x1000 page has factor max(2, 1.25) = 2 and a 1200x1600 frame.
    if (pageWidth <= deviceWidth && pageHeight <= deviceHeight) {
        const float scale = std::min(float(deviceWidth) / pageWidth, float(deviceHeight) / pageHeight);
        frameWidth = deviceWidth / scale;
        frameHeight = deviceHeight / scale;
    } else {
        const float factor = std::max(float(pageWidth) / deviceWidth, float(pageHeight) / deviceHeight);
        frameWidth = deviceWidth * factor;
        frameHeight = deviceHeight * factor;
    }
    // A page declared larger than the book's pages keeps its own viewport and is drawn scaled
    // to fit them; its file and its script coordinates stay in its declared pixels.
    int shownWidth = pageWidth;
    int shownHeight = pageHeight;
    float pageScale = 1.0f;
    QString transform;
    QString boxOpen;
    QString boxClose;
    // One side being too large is enough. A page declared 1200x1600 in a 1200x1000 book gets scale
    // min(1, 0.625) = 0.625 and is drawn 750x1000. A declared size that fits within the book's
    // page is ignored.
    if (declaredSize.isValid() && (declaredSize.width() > pageWidth || declaredSize.height() > pageHeight)) {
        pageScale = std::min(float(pageWidth) / declaredSize.width(), float(pageHeight) / declaredSize.height());
        shownWidth = declaredSize.width();
        shownHeight = declaredSize.height();
        // The origin is the top left corner because the default, the centre, would shift the
        // shrunken page away from the corner of its box.
        transform = QStringLiteral("; -webkit-transform-origin: 0 0; -webkit-transform: scale(%1)")
                        .arg(QString::number(pageScale, 'g', 6));
    }
    // Centres the page as drawn: 750x1000 in a 1200x1600 frame gets margins of 225 and 300.
    // Fractions are cut off.
    int leftMargin = int((frameWidth - shownWidth * pageScale) * 0.5f);
    int topMargin = int((frameHeight - shownHeight * pageScale) * 0.5f);
    if (!transform.isEmpty()) {
        // The frame keeps its unscaled box in the layout: a box of the scaled size around it
        // keeps the device frame's scroll area to what is drawn.
        boxOpen = QStringLiteral("<div style=\"overflow:hidden; width:%1px; height:%2px; margin-top:%3px; margin-left:%4px\">")
                      .arg(int(std::ceil(shownWidth * pageScale)))
                      .arg(int(std::ceil(shownHeight * pageScale)))
                      .arg(topMargin)
                      .arg(leftMargin);
        // The box's sides are rounded up above, since its hidden overflow would otherwise cut a
        // last partly covered pixel.
        boxClose = QStringLiteral("</div>");
        // The box already carries the margins; left on the frame as well, they would move the page
        // twice.
        leftMargin = 0;
        topMargin = 0;
    }

    // Any device mode other than the e-ink one gets the tablet skin. The orientation comes from
    // the book's metadata, not from comparing the page's sides.
    const bool eink = LXSettings::instance()->deviceMode() == kEinkDeviceName;
    const QString skin = eink ? (landscape ? kEinkLandscapeSkin : kEinkPortraitSkin)
                              : (landscape ? kTabletLandscapeSkin : kTabletPortraitSkin);

    QMap<QString, QString> replacements;
    replacements.insert(kDeviceWidthPlaceholder, QString::number(frameWidth, 'g', 6));
    replacements.insert(kDeviceHeightPlaceholder, QString::number(frameHeight, 'g', 6));
    replacements.insert(kBorderImagePlaceholder, skin);
    replacements.insert(kFramePathPlaceholder, framePath(pageUrl));
    // The frame gets the unscaled size, because the transform does the shrinking; scaled numbers
    // here would shrink the page twice.
    replacements.insert(kFrameWidthPlaceholder, QString::number(shownWidth));
    replacements.insert(kFrameHeightPlaceholder, QString::number(shownHeight));
    replacements.insert(kFrameTransformPlaceholder, transform);
    replacements.insert(kFrameBoxOpenPlaceholder, boxOpen);
    replacements.insert(kFrameBoxClosePlaceholder, boxClose);
    replacements.insert(kTopMarginPlaceholder, QString::number(topMargin));
    replacements.insert(kLeftMarginPlaceholder, QString::number(leftMargin));
    return StringUtils::replacePlaceholders(QFileUtils::readTextFile(kDeviceFrameTemplate), replacements);
}
