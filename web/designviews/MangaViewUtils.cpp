/*
 * Shows manga pages inside a device frame in a web view. The template is filled with the device's
 * size and skin first; once a view has loaded it, showPages picks one page or a pair, writes
 * temporary copies and drives the frame's own scripts to load them. The view mode comes from a
 * function installed from outside and is asked for anew each time. The copies belong to a child
 * object of the view, so they outlive the call that wrote them, until the frames have loaded.
 */
#include "MangaViewUtils.h"

#include "book/BookMetadata.h"
#include "book/BookType.h"
#include "book/BookUtils.h"
#include "book/Constants.h"
#include "book/FixedLayoutBook.h"
#include "book/HtmlUtils.h"
#include "book/LXSettings.h"
#include "book/OPFDocument.h"
#include "book/Page.h"
#include "book/PageDocument.h"
#include "book/QFileUtils.h"
#include "book/StringUtils.h"
#include "platform/Logger.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>
#include <QWebFrame>
#include <QWebView>

#include <memory>
#include <vector>

namespace {

const QString kPortraitSkin = QStringLiteral("url('qrc:/html/html/ember_skin_portrait.png') 57 55 80 56");
const QString kLandscapeSkin = QStringLiteral("url('qrc:/html/html/ember_skin_landscape.png') 56 57 55 80");
// Object name by which a view's copies are found again, so that each view keeps a single holder.
const QString kCopiesName = QStringLiteral("mangaShownPageCopies");
const int kLandscapeMode = 1;

PX_LOGGER("MangaViewUtils")

std::function<int()> &viewModeSource()
{
    // Built at the first call, so a source can be installed however early; it stays empty until
    // then.
    static std::function<int()> source;
    return source;
}

// The page copies one view shows; removed once its frames have loaded them, at the next
// display, or with the view.
class ShownPageCopies : public QObject
{
public:
    explicit ShownPageCopies(QWebView *view)
        : QObject(view)
    {
        setObjectName(kCopiesName);
        // The load that triggered a display ends before its frames load: only a later one
        // means the frames have their pages.
        connect(view, &QWebView::loadFinished, this, [this] {
            if (m_armed)
                clear();
        });
    }

    // The holder is a child of the view and goes with it; callers must not delete it.
    static ShownPageCopies *of(QWebView *view)
    {
        auto *copies = view->findChild<ShownPageCopies *>(kCopiesName, Qt::FindDirectChildrenOnly);
        return copies ? copies : new ShownPageCopies(view);
    }

    void clear()
    {
        // Destroying a QTemporaryFile removes its file from the disk, so emptying the list is the
        // whole clean-up.
        m_files.clear();
        m_armed = false;
    }
    void armAfterThisLoad()
    {
        // The zero timer fires only after the loadFinished now being delivered is over, so that
        // signal cannot remove copies the frames still have to read. With no files there is
        // nothing to arm for.
        QTimer::singleShot(0, this, [this] { m_armed = !m_files.empty(); });
    }

    // The address of a fresh copy of page beside its file; empty when none could be written.
    QString add(Vellor::Page *page)
    {
        // The copy lies in the page's own folder so that relative links to pictures and style
        // sheets still resolve. For "p1.xhtml" the name is ".p1-shown-" plus six characters chosen
        // to be unique, plus ".xhtml".
        const QFileInfo file(page->getFilePath());
        auto copy = std::make_unique<QTemporaryFile>(
            file.absoluteDir().filePath(QStringLiteral(".%1-shown-XXXXXX.xhtml").arg(file.completeBaseName())));
        // The returned string is owned here and freed on return; a null one gives an empty
        // document.
        std::unique_ptr<QString> html(page->getEditedHTML());
        const QByteArray bytes =
            PageDocument(HtmlUtils::normalizeMagnifyAttributes(html ? *html : QString())).toXhtml().toUtf8();
        // The file stays open while the frames read it by address, so the bytes must be flushed
        // out of the buffer first. On failure the local pointer removes the partial file.
        if (!copy->open() || copy->write(bytes) != bytes.size() || !copy->flush()) {
            logger()->error(QStringLiteral("The page %1 could not be written for display").arg(file.filePath()));
            return QString();
        }
        const QString address = QString::fromUtf8(QUrl::fromLocalFile(copy->fileName()).toEncoded());
        m_files.push_back(std::move(copy));
        return address;
    }

private:
    // Owns the files on disk: an entry dropped here is a file deleted.
    std::vector<std::unique_ptr<QTemporaryFile>> m_files;
    // True only while a finished load means that the copies are no longer needed.
    bool m_armed = false;
};

QString scriptText(const QString &text)
{
    QString escaped = text;
    // Backslashes go first: done later, this would double the ones added before the quotes, and
    // the quotes would end the script's string again.
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    escaped.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return escaped;
}

// Either page may be null, which is no pair, so callers can pass a missing neighbour. The pages
// are expected in book order.
bool formsPair(Vellor::Page *first, Vellor::Page *second, int writingMode)
{
    return first && second
        && (BookUtils::isSpreadPair(first, second, writingMode) || BookUtils::isFacingPair(first, second, writingMode));
}

} // namespace

void MangaViewUtils::setViewModeSource(std::function<int()> source)
{
    viewModeSource() = std::move(source);
}

int MangaViewUtils::viewMode()
{
    // Without an installed source the mode is 0, portrait.
    return viewModeSource() ? viewModeSource()() : 0;
}

QString MangaViewUtils::deviceTemplateHtml(const QString &templatePath)
{
    // Only the view mode decides here, as no book is at hand; a book's own orientation lock is
    // applied in showPages.
    const bool landscape = viewMode() == kLandscapeMode;
    int width = 0;
    int height = 0;
    LXSettings::instance()->deviceDimensions(Vellor::MangaBookType, landscape, &width, &height);
    QMap<QString, QString> replacements;
    replacements.insert(kDeviceWidthPlaceholder, QString::number(width));
    replacements.insert(kDeviceHeightPlaceholder, QString::number(height));
    replacements.insert(kBorderImagePlaceholder, landscape ? kLandscapeSkin : kPortraitSkin);
    return StringUtils::replacePlaceholders(QFileUtils::readTextFile(templatePath), replacements);
}

bool MangaViewUtils::showPages(Vellor::Page *page, QWebView *view)
{
    if (!page || !view || !page->getBook())
        return false;
    Vellor::FixedLayoutBook *book = page->getBook();
    const BookMetadata metadata = book->bookMetadata();
    const int writingMode = metadata.writingMode();
    const int lock = metadata.orientation();
    const bool ltr = BookUtils::isLeftToRight(writingMode);
    const QString lockName = BookMetadata::orientationName(lock);
    // A book locked to portrait or landscape overrides the view mode: with a portrait lock and
    // view mode 1 the portrait size is still used.
    const bool landscape = lock == BookMetadata::Portrait || lock == BookMetadata::Landscape
        ? lock == BookMetadata::Landscape
        : viewMode() == kLandscapeMode;
    int width = 0;
    int height = 0;
    LXSettings::instance()->deviceDimensions(book->bookType(), landscape, &width, &height);

    Vellor::Page *first = page;
    Vellor::Page *second = nullptr;
    if (lock == BookMetadata::None && viewMode() == kLandscapeMode) {
        const int index = page->getPageIndex();
        Vellor::Page *before = index > 0 ? book->page(index - 1) : nullptr;
        // The bounds leave a missing neighbour null. In a book of 5 pages, index 4 has no page
        // after it, since 5 < 5 fails; a negative index has no neighbour on either side.
        Vellor::Page *after = index >= 0 && index + 1 < book->pageCount() ? book->page(index + 1) : nullptr;
        // The page before is tried first, so a page that could pair on both sides goes with the
        // earlier one. Either way first and second stay in book order.
        if (formsPair(before, page, writingMode)) {
            first = before;
            second = page;
        } else if (formsPair(page, after, writingMode)) {
            second = after;
        }
    }

    ShownPageCopies *copies = ShownPageCopies::of(view);
    copies->clear();
    const QString firstAddress = copies->add(first);
    const QString secondAddress = second ? copies->add(second) : firstAddress;
    // Checked before any script runs, so a failed copy leaves the frame's contents as they were.
    if (firstAddress.isEmpty() || secondAddress.isEmpty())
        return false;
    const QString firstProperties = OPFDocument::flagsToProperties(first->pageFlags());
    // Three script arguments in one piece: 600 by 800, left to right, gives "600,800,1".
    const QString numbers = QStringLiteral("%1,%2,%3").arg(width).arg(height).arg(ltr ? 1 : 0);

    QStringList scripts;
    scripts << QStringLiteral("setWritingMode('%1');").arg(BookMetadata::writingModeName(writingMode));
    // Both addresses go into one arg call, which replaces in a single pass. Chained calls would
    // take the "%2" in an encoded space, "%20", for a placeholder.
    scripts << QStringLiteral("getPagePathDetails(\"%1\",\"%2\");").arg(scriptText(firstAddress), scriptText(secondAddress));
    if (second) {
        scripts << QStringLiteral("loadTwoPages(1,2,'%1','%2',%3,'%4');")
                       .arg(firstProperties, OPFDocument::flagsToProperties(second->pageFlags()), numbers, lockName);
    } else {
        scripts << QStringLiteral("loadPage(1,'%1',%2,'%3');").arg(firstProperties, numbers, lockName);
        // Empty values remove the frame's inline offsets, so a single page is placed by the style
        // sheet alone.
        scripts << QStringLiteral("document.getElementsByTagName('iframe')[0].style.left='';"
                                  "document.getElementsByTagName('iframe')[0].style.top='';");
    }
    scripts << QStringLiteral("disableImageDragging();");
    QWebFrame *frame = view->page()->mainFrame();
    for (const QString &script : qAsConst(scripts))
        frame->evaluateJavaScript(script);
    // Comes last, since arming looks at whether there are files when its timer fires.
    copies->armAfterThisLoad();
    return true;
}
