#include "Page.h"

#include "BookMetadata.h"
#include "Constants.h"
#include "FixedLayoutBook.h"
#include "HtmlUtils.h"
#include "PageDocument.h"
#include "PageReadAhead.h"
#include "QDomUtils.h"
#include "QFileUtils.h"
#include "platform/FileWrite.h"
#include "platform/Logger.h"
#include "platform/WholeFile.h"
#include "platform/image/ImageBound.h"
#include "web/core/LXNetworkAccessManager.h"
#include "web/core/LXQWebPage.h"
#include "web/core/LXQWebView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QThread>
#include <QUrl>
#include <QWebElementCollection>
#include <QWebSettings>

#include <utility>

const QString kCreatedStyleAttribute = QStringLiteral("data-app-orvn-lx-created-style");
const QString kFontStyleMarker = QStringLiteral("data-app-orvn-lx-font-style");
const QString kTemplateStyleMarker = QStringLiteral("data-app-orvn-lx-template-style");

namespace Vellor {

namespace {

PX_LOGGER("FixedLayoutBook.Page")

// The web view's HTML reader nests elements no deeper: it makes deeper ones siblings of their
// parents, so a page edited in the view would be stored flattened.
const int kViewElementDepth = 512;

QString createdLinkSelector(const QString &value)
{
    return QStringLiteral("link[%1=%2]").arg(kCreatedStyleAttribute, value);
}

// The page file as every view reads it, null when refused: past a document's bounds, or
// carrying inline an image past the image gate's, which the view's engine would decode whole.
QByteArray readPageFile(const QString &path, bool *refused = nullptr)
{
    bool tooLarge = false;
    QByteArray bytes = QFileUtils::readDocumentFile(path, &tooLarge);
    if (!tooLarge && !bytes.isNull() && !ImageBound::allowsCarried(bytes, path)) {
        tooLarge = true;
        bytes = QByteArray();
    }
    if (refused)
        *refused = tooLarge;
    return bytes;
}

} // namespace

Page::Page(const QString &filePath, FixedLayoutBook *book)
    : QObject(book)
    , filePath(filePath)
    , book(book)
{
}

Page::Page(const QString &filePath, const QString &pageName, FixedLayoutBook *book)
    : Page(filePath, book)
{
    this->pageName = pageName;
    if (book) {
        const BookMetadata metadata = book->bookMetadata();
        pageSize = QSize(metadata.originalWidth(), metadata.originalHeight());
    }
    displaySize = pageSize;
}

Page::Page(const QString &imageFolder, const QString &filePath, const QString &pageName, FixedLayoutBook *book)
    : Page(filePath, pageName, book)
{
    this->imageFolder = imageFolder;
    setDirty();
}

Page::~Page()
{
    // A scaling job still queued never runs; a running one writes into this page: let it end first.
    QFuture<void> future = scalingJob.future();
    future.cancel();
    future.waitForFinished();
    delete editedHtml;
    delete pageLevelCss;
    delete thumbnail;
}

bool Page::save()
{
    if (!mayWrite(filePath))
        return false;
    // A page nobody changed keeps its file and only gains the book's sheets: the web view's
    // serialisation of it would rewrite what another tool wrote.
    const bool untouched = !dirty && fileCurrent && QFileInfo(filePath).isFile();
    if ((fileTooLarge || fileLargerThanAPage()) && QFileInfo(filePath).isFile()) {
        // What the page holds was not read from the file: written, it would replace all of it.
        if (!dirty)
            return true;
        logger()->error(QStringLiteral("The page %1 is larger than a page may be: not written").arg(filePath));
        emit emitConsoleMessage(sizeRefusal());
        return false;
    }
    if (fileEntitiesRefused && !untouched && QFileInfo(filePath).isFile()) {
        // The view read the file its own way: what it serialises is not the page either.
        logger()->error(QStringLiteral("The page %1 could not be read whole: not written").arg(filePath));
        emit emitConsoleMessage(entitiesRefusal());
        return false;
    }
    if (fileTooDeepForView && !untouched && QFileInfo(filePath).isFile()) {
        // Every edit reaches the file through the view, which would store the page flattened.
        logger()->error(QStringLiteral("The page %1 nests elements deeper than %2 levels: its edit is not written")
                            .arg(filePath)
                            .arg(kViewElementDepth));
        emit emitConsoleMessage(tr("The page %1 nests its elements deeper than %2 levels, more than the editor keeps: "
                                   "its edits are not saved, so that nothing of it is lost")
                                    .arg(filePath)
                                    .arg(kViewElementDepth));
        return false;
    }
    sheetNoted = false;
    sheetRefused = false;
    QString *html = untouched ? nullptr : getEditedHTML();
    // Written without its sheet, the page would lose the places of its panels, and the save
    // would count as done.
    if (!untouched && (sheetRefused || !storePageLevelCSS())) {
        delete html;
        return false;
    }
    // The web view serialises HTML; the file is declared XHTML and must parse as XML.
    bool refused = false;
    const QByteArray fileBytes = untouched ? readPageFile(filePath, &refused) : QByteArray();
    if (untouched && fileBytes.isNull()) {
        // Nothing of the file is in hand: written, the page would lose all of it.
        delete html;
        logger()->error(QStringLiteral("The page %1 could not be read: not written").arg(filePath));
        if (refused)
            emit emitConsoleMessage(sizeRefusal());
        return refused;
    }
    PageDocument page(untouched ? QFileUtils::decodeText(fileBytes)
                                : HtmlUtils::normalizeMagnifyAttributes(html ? *html : QString()));
    delete html;
    if (untouched)
        linkBookStyleSheets(page);
    QStringList dropped;
    bool whole = true;
    // The page keeps the XHTML document type its file has: its book's validator may require it.
    // The characters its file names by that type's names keep them, whatever view wrote the page.
    const QString doctype = fileXhtmlDoctype();
    QStringList names;
    if (!doctype.isEmpty())
        names = PageDocument::characterNamesIn(
            QFileUtils::decodeText(untouched ? fileBytes : QFileUtils::readDocumentFile(filePath)));
    const QString xhtml = page.toXhtml(&dropped, &whole, doctype, names);
    if (!whole) {
        // What was read is not the whole page: written, the rest would be gone.
        logger()->error(QStringLiteral("The page %1 could not be read whole: not written").arg(filePath));
        if (page.entitiesTooLarge())
            emit emitConsoleMessage(entitiesRefusal());
        else
            emit emitConsoleMessage(tr("The page %1 could not be read whole (its elements are nested too deeply): "
                                       "it was not written, so that nothing of it is lost").arg(filePath));
        // An untouched file keeps all it had; an edit that cannot be stored is a failed save.
        return untouched;
    }
    if (!QFileUtils::writeTextFileInside(writeBound(filePath), filePath, xhtml, fileStamp.linkPutInPlace(filePath))) {
        logger()->error(QStringLiteral("Failed to save page %1").arg(filePath));
        emit emitConsoleMessage(tr("Failed to save page %1").arg(filePath));
        return false;
    }
    for (const QString &content : qAsConst(dropped)) {
        logger()->warn(QStringLiteral("Content dropped when the page %1 was saved: %2").arg(filePath, content));
        emit emitConsoleMessage(tr("Content dropped when the page was saved: %1").arg(content));
    }
    noteFileContents(page);
    fileStamp.noteFile(filePath);
    fileCurrent = true;
    changedBeforeRead = false;
    dirty = false;
    return true;
}

QString Page::fileXhtmlDoctype() const
{
    // The prolog is at the start: a page is read further only when its prolog runs on past this.
    const qint64 prologBound = 64 * 1024;
    QFile file;
    if (!Files::openRegular(filePath, &file))
        return QString();
    const QByteArray start = file.read(prologBound);
    if (file.atEnd())
        return PageDocument::xhtmlDoctypeOf(QFileUtils::decodeText(start));
    // A character cut at the end would make all of the start read as Latin-1: it is left out.
    int end = start.size();
    while (end > 0 && end > start.size() - 3 && (uchar(start.at(end - 1)) & 0xC0) == 0x80)
        --end;
    if (end > 0 && uchar(start.at(end - 1)) >= 0xC0)
        --end;
    bool cut = false;
    const QString doctype = PageDocument::xhtmlDoctypeOf(QFileUtils::decodeText(start.left(end)), &cut);
    if (!cut)
        return doctype;
    const QByteArray whole = QFileUtils::readDocumentFile(filePath);
    return whole.isNull() ? QString() : PageDocument::xhtmlDoctypeOf(QFileUtils::decodeText(whole));
}

QStringList Page::changedFilesToWrite() const
{
    parseBeforeUse();
    // An untouched page is written from its file as it is now: nothing of another program's is lost.
    if (!dirty && fileCurrent && QFileInfo(filePath).isFile())
        return {};
    QStringList changed;
    if (fileStamp.isChanged(filePath))
        changed.append(filePath);
    if (!pageCssPath.isEmpty() && sheetStamp.isChanged(resolveInPageFolder(pageCssPath)))
        changed.append(resolveInPageFolder(pageCssPath));
    return changed;
}

void Page::acceptFilesOnDisk()
{
    if (fileStamp.isKnown())
        fileStamp.noteFile(filePath);
    if (sheetStamp.isKnown() && !pageCssPath.isEmpty())
        sheetStamp.noteFile(resolveInPageFolder(pageCssPath));
}

QString Page::pageFileText(QByteArray *bytes)
{
    // Read first: a page that was read was a file, and only one that was not is looked at.
    bool tooLarge = false;
    const QByteArray read = readPageFile(filePath, &tooLarge);
    if (!read.isNull() || tooLarge || QFileInfo(filePath).isFile()) {
        *bytes = read;
        fileTooLarge = tooLarge;
        return bytes->isNull() ? QString() : QFileUtils::decodeText(*bytes);
    }
    const QString image = book ? book->imageShownBy(filePath) : QString();
    if (image.isEmpty())
        return QString();
    const QDir bookFolder = QFileInfo(book->opfPath()).absoluteDir();
    emit emitConsoleMessage(tr("The spine lists the image %1: the new page %2 shows it and takes its place")
                                .arg(bookFolder.relativeFilePath(image), bookFolder.relativeFilePath(filePath)));
    const QString src = QFileUtils::percentEncode(QFileUtils::relativePath(filePath, image));
    return QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>%1</title></head>"
                          "<body><div><img src=\"%2\"/></div></body></html>")
        .arg(QFileInfo(image).baseName().toHtmlEscaped(), src.toHtmlEscaped());
}

QString Page::pageFileTextForView() const
{
    return QFileUtils::decodeText(readPageFile(filePath));
}

QByteArray Page::pageFileForView() const
{
    const QByteArray bytes = readPageFile(filePath);
    const PageDocument file(QFileUtils::decodeText(bytes));
    return file.isXml() ? file.toXhtml().toUtf8() : bytes;
}

bool Page::needsSave() const
{
    return needsSave(book && QFileInfo::exists(book->fontsCssPath()),
                     book && QFileInfo::exists(book->templateCssPath()));
}

bool Page::needsSave(bool fontsSheetExists, bool templateSheetExists) const
{
    // Unparsed, the page would seem to differ from its file and be written in full.
    parseBeforeUse();
    if (dirty || !fileCurrent || !QFileInfo(filePath).isFile())
        return true;
    if (!usesBookStyleSheets() || !book)
        return false;
    return fontsSheetExists != fileLinksFonts || (templateSheetExists && !fileLinksTemplate);
}

void Page::reportToConsole(const QString &message)
{
    // A page is read as it is made, before its own messages reach the book's.
    if (book)
        emit book->emitConsoleMessage(message);
    else
        emit emitConsoleMessage(message);
}

QString Page::sizeRefusal() const
{
    if (QFileInfo(filePath).size() > QDomUtils::kLargestDocument) {
        return tr("The page %1 is larger than %2 MB, more than a page of a book may be: it is not read, and an edit of "
                  "it is not saved, so that nothing of it is lost")
            .arg(filePath)
            .arg(QDomUtils::kLargestDocument >> 20);
    }
    const Vellor::WholeFile file = Vellor::WholeFile::read(filePath, Vellor::FileKind::Document);
    QString carried;
    if (file.isRead() && !ImageBound::allowsCarried(file.bytes(), filePath, &carried))
        return carried;
    return tr("The page %1 has an element with more than %2 attributes, more than a page of a book may have: it is "
                  "not read, and an edit of it is not saved, so that nothing of it is lost")
            .arg(filePath)
            .arg(Vellor::WholeFile::kMostAttributes);
}

QString Page::sheetSizeRefusal(const QString &href) const
{
    return tr("Refused the page style sheet %1: it is larger than %2 MB, more than a style sheet of a book may be")
        .arg(href)
        .arg(QDomUtils::kLargestDocument >> 20);
}

bool Page::fileLargerThanAPage() const
{
    // Past either bound of a document the file was never read: what the page holds is not it.
    const Vellor::WholeFile file = Vellor::WholeFile::read(filePath, Vellor::FileKind::Document);
    const Vellor::WholeFile::Outcome outcome = file.outcome();
    return outcome == Vellor::WholeFile::Outcome::TooLarge || outcome == Vellor::WholeFile::Outcome::TooManyAttributes
        || (file.isRead() && !ImageBound::allowsCarried(file.bytes(), filePath));
}

QString Page::entitiesRefusal() const
{
    return tr("The page %1 could not be read whole (its entities grow larger than a page may hold): "
              "it is not written, so that nothing of it is lost").arg(filePath);
}

void Page::noteFileContents(const PageDocument &file)
{
    noteFileContents(file, file.linkHrefsByValue(kCreatedStyleAttribute), file.depth());
}

void Page::noteFileContents(const PageDocument &file, const QHash<QString, QStringList> &links, int depth)
{
    fileTooDeepForView = depth > kViewElementDepth;
    // A file no reader reads whole, or that the view would flatten, is kept as it is unless
    // the page is edited.
    fileCurrent = file.isXml() || !file.isWhole() || fileTooDeepForView;
    fileEntitiesRefused = file.entitiesTooLarge();
    fileLinksFonts = !links.value(kFontStyleMarker).isEmpty();
    fileLinksTemplate = !links.value(kTemplateStyleMarker).isEmpty();
}

void Page::takeCreatedStyleSheets(const PageDocument &doc)
{
    const QHash<QString, QStringList> linked =
        linksWalked && linksWalkedIn == &doc ? *linksWalked : doc.linkHrefsByValue(kCreatedStyleAttribute);
    const QStringList links = linked.value(kCreatedStyleAttribute);
    if (links.isEmpty()) {
        logger()->info(QStringLiteral("%1 created stylesheet not found").arg(kProductName));
        return;
    }
    QString href = links.last();
    const QString sheet = resolveInPageFolder(href);
    // A sheet to be read is judged by the descriptor it is read through.
    bool inside = true;
    bool tooLarge = false;
    QByteArray sheetBytes;
    struct stat sheetAtName = {};
    const bool readNow = !href.isEmpty() && book && !pageLevelCss && QFileUtils::isAbsolutePath(sheet);
    FileStamp::Folder sheetFolder{0, 0};
    if (readNow) {
        // Before the read: a folder swapped meanwhile reads as another at the save.
        sheetFolder = FileStamp::folderIdentity(sheet);
        const Vellor::WholeFile file =
            Vellor::WholeFile::readInside(book->packageRoot(), sheet, Vellor::FileKind::Sheet, &inside, &sheetAtName);
        tooLarge = file.outcome() == Vellor::WholeFile::Outcome::TooLarge;
        sheetBytes = file.bytes();
    } else {
        inside = href.isEmpty() || !book || book->isInsideBook(sheet);
        tooLarge = inside && QFileInfo(sheet).size() > QDomUtils::kLargestDocument;
    }
    if (!inside) {
        logger()->warn(QStringLiteral("Refused page style sheet outside the book folder: %1").arg(href));
        emit emitConsoleMessage(tr("Refused the page style sheet %1: it lies outside the book folder").arg(href));
        href.clear();
    } else if (tooLarge) {
        logger()->warn(QStringLiteral("Refused page style sheet larger than a page may be: %1").arg(href));
        reportToConsole(sheetSizeRefusal(href));
        href.clear();
    } else {
        pageCssPath = href;
        sheetPathChanged();
    }
    const QStringList templates = linked.value(kTemplateStyleMarker);
    if (!templates.isEmpty() && !templates.last().isEmpty() && book) {
        logger()->info(QStringLiteral("Obtained book level template CSS path from HTML"));
        book->setTemplateCssPath(resolveInPageFolder(templates.last()));
    }
    const QStringList fonts = linked.value(kFontStyleMarker);
    if (!fonts.isEmpty() && !fonts.last().isEmpty() && book) {
        logger()->info(QStringLiteral("Obtained book level font CSS path from HTML"));
        book->setFontsCssPath(resolveInPageFolder(fonts.last()));
    }
    if (!href.isEmpty() && !pageLevelCss) {
        logger()->info(QStringLiteral("Reading the content from %1 created style sheet").arg(kProductName));
        pageLevelCss = new QString(readNow ? notedSheet(sheet, sheetBytes, sheetAtName, sheetFolder) : readNotedSheet(sheet));
    } else {
        logger()->info(QStringLiteral("%1 created stylesheet not found and already stripped.").arg(kProductName));
        logger()->debug(filePath);
    }
}

QString Page::readNotedSheet(const QString &path)
{
    // Read once: the stamp is of the very bytes the sheet is read from.
    return notedSheet(path, QFileUtils::readSheetFile(path));
}

QString Page::notedSheet(const QString &path, const QByteArray &bytes, const struct stat &atName,
                         const FileStamp::Folder &folder)
{
    // A status taken as the bytes were read spares looking at the name again.
    if (!bytes.isNull() && S_ISREG(atName.st_mode))
        sheetStamp.noteRead(path, FileStamp::hashOf(bytes), atName, folder);
    else if (!bytes.isNull())
        sheetStamp.note(path, bytes, folder);
    else
        sheetStamp.noteFile(path);
    return QFileUtils::decodeText(bytes);
}

QString Page::resolveImageSrc(const QString &src) const
{
    const QString decoded = QUrl::fromPercentEncoding(src.toUtf8());
    if (QFileUtils::isAbsolutePath(decoded)) {
        logger()->info(QStringLiteral("Found absolute image path in comic page"));
        return decoded;
    }
    logger()->info(QStringLiteral("Found relative image path in comic page"));
    return QFileUtils::folderOf(filePath) + QLatin1Char('/') + decoded;
}

QString Page::imagePathIn(const PageDocument &doc, bool anyImage)
{
    logger()->info(QStringLiteral("Parsing comic page for image path"));
    const QString src = doc.imageSrc();
    if (src.isEmpty()) {
        logger()->warn(QStringLiteral("No page image in %1").arg(filePath));
        // Said once: the page is read again at every save.
        if (!noImageSaid)
            emit emitConsoleMessage(tr("WARNING: The page %1 shows no image").arg(filePath));
        noImageSaid = true;
        return QString();
    }
    noImageSaid = false;
    if (!anyImage && doc.imageOutsideDiv())
        logger()->info(QStringLiteral("The page image of %1 is not inside a div; the first image of the body is taken")
                           .arg(filePath));
    return resolveImageSrc(src);
}

void Page::setDirty()
{
    dirty = true;
}

bool Page::isDirty() const
{
    return dirty;
}

void Page::parsePage()
{
    if (!onUserInterfaceThread()) {
        kindLogger()->warn(QStringLiteral("Parsing page: Non UI Thread"));
        return;
    }
    if (!parsed) {
        const QScopedValueRollback<bool> inParse(parsing, true);
        const Log::LinesTogether together;
        // Read once: the stamp is of the very bytes the model is read from.
        PageReadAhead::Read ahead;
        const bool readAhead = book && book->readAhead() && book->readAhead()->take(filePath, &ahead);
        QByteArray bytes = ahead.bytes;
        // Looked at before the page's own read: a folder swapped meanwhile reads as another at the save.
        const FileStamp::Folder folder =
            readAhead || filePath.isEmpty() ? ahead.folder : FileStamp::folderIdentity(filePath);
        const QString text = readAhead ? ahead.text : filePath.isEmpty() ? QString() : pageFileText(&bytes);
        if (readAhead)
            fileTooLarge = false;
        if (!ahead.document)
            ahead.document = std::make_unique<PageDocument>(text);
        const PageDocument &file = *ahead.document;
        const QHash<QString, QStringList> links =
            readAhead ? ahead.links : file.linkHrefsByValue(kCreatedStyleAttribute);
        noteFileContents(file, links, readAhead ? ahead.depth : file.depth());
        if (changedBeforeRead)
            fileCurrent = false;
        if (fileTooLarge) {
            logger()->error(QStringLiteral("The page %1 is larger than a page may be: not read").arg(filePath));
            reportToConsole(sizeRefusal());
        }
        if (file.entitiesTooLarge()) {
            logger()->error(QStringLiteral("The page %1 declares entities that grow too large: refused").arg(filePath));
            // A page is read as it is made, before its own messages reach the book's.
            if (book)
                emit book->emitConsoleMessage(entitiesRefusal());
            else
                emit emitConsoleMessage(entitiesRefusal());
        }
        if (fileTooDeepForView) {
            const QString message = tr("The page %1 nests its elements deeper than %2 levels, more than the editor "
                                       "keeps: it is shown flattened, and an edit of it cannot be saved")
                                        .arg(filePath)
                                        .arg(kViewElementDepth);
            logger()->warn(message);
            if (book)
                emit book->emitConsoleMessage(message);
            else
                emit emitConsoleMessage(message);
        }
        if (readAhead)
            fileStamp.noteRead(filePath, ahead.hash, ahead.atName, ahead.folder);
        else if (!bytes.isNull())
            fileStamp.note(filePath, bytes, folder);
        else if (!filePath.isEmpty())
            fileStamp.noteFile(filePath);
        {
            const QScopedValueRollback<const PageDocument *> walkedIn(linksWalkedIn, &file);
            const QScopedValueRollback<const QHash<QString, QStringList> *> walked(linksWalked, &links);
            parseFile(file, text);
        }
        parsed = true;
        // The document is freed off this thread too.
        if (book && book->readAhead()) {
            ahead.bytes = bytes;
            book->readAhead()->giveBack(std::move(ahead));
        }
    }
}

void Page::parseWhereAllowed()
{
    if (onUserInterfaceThread())
        parsePage();
    else
        kindLogger()->debug(QStringLiteral("Page made off the user-interface thread: parsed on first use"));
}

void Page::parseFile(const PageDocument &, const QString &text)
{
    parseContent(text);
}

Log::Logger *Page::kindLogger() const
{
    return logger();
}

namespace {

// A view with its network manager is costly to make and delete for every page operation: the
// thread that may hold widgets, the application's, keeps one view between operations. An
// operation that starts while another holds it gets a view of its own.
Utils::LXQWebView *spareHiddenView = nullptr;
bool spareCleanupAdded = false;

void deleteSpareHiddenView()
{
    delete spareHiddenView;
    spareHiddenView = nullptr;
    spareCleanupAdded = false;
}

bool onApplicationThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

Page::HiddenView Page::hiddenView()
{
    Utils::LXQWebView *view = onApplicationThread() && spareHiddenView
        ? std::exchange(spareHiddenView, nullptr)
        : new Utils::LXQWebView(nullptr, Utils::LXNetworkAccessManager::HtmlOnly);
    // Its manager refuses images: asking for each one, a request per panel view, is only waste.
    view->settings()->setAttribute(QWebSettings::AutoLoadImages, false);
    // The page's own scripts would change the document the operation reads or serialises, and
    // what they did would go into the page file.
    view->settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    return HiddenView(view);
}

void Page::HiddenViewRelease::operator()(Utils::LXQWebView *view) const
{
    if (!view)
        return;
    if (spareHiddenView || !onApplicationThread()) {
        delete view;
        return;
    }
    // A new page: nothing of this operation's document, scripts, loads or history stays. The
    // view and its network manager are kept.
    view->setPage(new LXQWebPage(view));
    if (!spareCleanupAdded) {
        // Widgets must go before the application object does.
        qAddPostRoutine(deleteSpareHiddenView);
        spareCleanupAdded = true;
    }
    spareHiddenView = view;
}

QString Page::getPageName() const
{
    // Nothing in the page file names the page: a given name is the name whether or not the
    // page is parsed, and rows of a long book are named without reading every page.
    if (!pageName.isEmpty())
        return pageName;
    const_cast<Page *>(this)->parsePage();
    return nameOrFileName();
}

QString Page::getImagePath() const
{
    parseBeforeUse();
    return imagePath;
}

QString Page::pageCssHref() const
{
    parseBeforeUse();
    return pageCssPath;
}

void Page::parseBeforeUse() const
{
    if (!parsed && !parsing && onUserInterfaceThread())
        const_cast<Page *>(this)->parsePage();
}

void Page::setEditedHTML(QString html)
{
    // An edit follows the read of the page file: a later read would take the file's model over it.
    parseBeforeUse();
    html = HtmlUtils::escapeCarriageReturns(html);
    if (!editedHtml || *editedHtml != html)
        markChanged();
    delete editedHtml;
    editedHtml = new QString(html);
    parseContent(*editedHtml);
}

void Page::setPairingFlag(int flag)
{
    flags = (flags & LayoutBlank) | flag;
}

int Page::getPageIndex() const
{
    return book ? book->indexOfPage(const_cast<Page *>(this)) : -1;
}

bool Page::isBookModified() const
{
    return book && book->isModified();
}

void Page::setBookModified()
{
    if (book)
        book->setModified();
}

QString Page::resolveInPageFolder(const QString &href) const
{
    // Joined as text, as QDir joins them: a page's read resolves several of its links.
    if (filePath.isEmpty())
        return QDir::cleanPath(QDir::current().absoluteFilePath(href));
    if (QFileUtils::isAbsolutePath(href))
        return QDir::cleanPath(href);
    const QString folder = QFileUtils::folderOf(filePath);
    return QDir::cleanPath(href.isEmpty() ? folder : folder + QLatin1Char('/') + href);
}

QString Page::writeBound(const QString &absolutePath) const
{
    // A page without its book has no folder to bound it: its writes are refused.
    Q_UNUSED(absolutePath)
    return book ? book->packageRoot() : QString();
}

bool Page::mayWrite(const QString &absolutePath)
{
    if (book && book->isInsideBook(absolutePath))
        return true;
    logger()->warn(QStringLiteral("Refused to write outside the book folder: %1").arg(absolutePath));
    emit emitConsoleMessage(tr("Refused to write %1: it lies outside the book folder").arg(absolutePath));
    return false;
}

QString Page::createdStyleSheetPath(const QString &siblingHref) const
{
    const QString pageFolder = QFileInfo(filePath).absolutePath();
    // All of the file name but its last suffix: "scan.001.xhtml" and "scan.002.xhtml" are two pages.
    const QString stem = kStylePrefix + QFileInfo(filePath).completeBaseName();
    QString folder = pageFolder;
    if (!siblingHref.trimmed().isEmpty()) {
        const QString candidate = QFileInfo(QDir(pageFolder), siblingHref).absolutePath();
        const QString candidateFile = QDir(candidate).absoluteFilePath(stem + QStringLiteral(".css"));
        // A sibling that leads out of the book does not take the page's sheet with it.
        if (QFileInfo(candidate).isDir() && (!book || book->isInsideBook(candidateFile)))
            folder = candidate;
    }
    // Pages of several folders link one sibling folder, where their file names meet.
    QString path = QDir::cleanPath(QDir(folder).absoluteFilePath(stem + QStringLiteral(".css")));
    for (int n = 2; sheetTaken(path); ++n)
        path = QDir::cleanPath(QDir(folder).absoluteFilePath(QStringLiteral("%1-%2.css").arg(stem).arg(n)));
    return QDir(pageFolder).relativeFilePath(path);
}

bool Page::sheetTaken(const QString &path) const
{
    if (!book)
        return false;
    for (const QString &bookSheet : {book->fontsCssPath(), book->templateCssPath()}) {
        if (!bookSheet.isEmpty() && QDir::cleanPath(QFileInfo(bookSheet).absoluteFilePath()) == path)
            return true;
    }
    return pageWithSheet(path, false) != nullptr;
}

Page *Page::pageWithSheet(const QString &path, bool earlierOnly) const
{
    if (!book)
        return nullptr;
    if (PageSheetIndex *index = book->sheetIndex())
        return index->pageWithSheet(path, this, earlierOnly);
    for (int i = 0; i < book->pageCount(); ++i) {
        Page *other = book->page(i);
        if (other == this) {
            if (earlierOnly)
                return nullptr;
            continue;
        }
        // A page not read yet has not learnt its sheet.
        other->parsePage();
        if (other->sheetPath() == path)
            return other;
    }
    return nullptr;
}

QString Page::sheetPath() const
{
    return pageCssPath.isEmpty() ? QString() : resolveInPageFolder(pageCssPath);
}

void Page::sheetPathChanged()
{
    if (book && book->sheetIndex())
        book->sheetIndex()->sheetChanged(this);
}

PageSheetIndex::PageSheetIndex(FixedLayoutBook *book)
    : m_book(book)
{
    // A save inside a save keeps the outer one's index.
    if (m_book && !m_book->m_sheetIndex)
        m_book->m_sheetIndex = this;
}

PageSheetIndex::~PageSheetIndex()
{
    if (m_book && m_book->m_sheetIndex == this)
        m_book->m_sheetIndex = nullptr;
}

Page *PageSheetIndex::pageWithSheet(const QString &path, const Page *asking, bool earlierOnly)
{
    // The page list does not change while the book saves; should it, the index starts again.
    const auto stale = [this](const Page *page) {
        const auto it = m_place.constFind(page);
        return it != m_place.constEnd() && (it.value() >= m_book->pageCount() || m_book->page(it.value()) != page);
    };
    if (m_read > m_book->pageCount() || stale(asking)) {
        m_read = 0;
        m_place.clear();
        m_sheetOf.clear();
        m_pagesWith.clear();
        m_skipped.clear();
    }
    readUpTo(earlierOnly ? asking : nullptr, asking);
    const int askingPlace = m_place.value(asking, m_book->pageCount());
    Page *first = nullptr;
    int firstPlace = earlierOnly ? askingPlace : m_book->pageCount();
    for (Page *page : m_pagesWith.value(path)) {
        const int place = m_place.value(page);
        if (page != asking && place < firstPlace) {
            first = page;
            firstPlace = place;
        }
    }
    return first;
}

void PageSheetIndex::readUpTo(const Page *until, const Page *asking)
{
    const bool known = until && m_place.contains(until);
    const int end = known ? m_place.value(until) : m_book->pageCount();
    // A page passed unread while it asked is read by a later page's question, as a scan would.
    for (int i = 0; i < m_skipped.size();) {
        Page *page = m_skipped.at(i);
        if (page != asking && m_place.value(page) < end) {
            m_skipped.removeAt(i);
            page->parsePage();
        } else {
            ++i;
        }
    }
    if (known)
        return;
    while (m_read < m_book->pageCount()) {
        Page *page = m_book->page(m_read);
        // A page not read yet has not learnt its sheet.
        if (page == asking)
            m_skipped.append(page);
        else
            page->parsePage();
        add(page);
        if (page == until)
            return;
    }
}

void PageSheetIndex::add(Page *page)
{
    m_place.insert(page, m_read++);
    const QString sheet = page->sheetPath();
    m_sheetOf.insert(page, sheet);
    if (!sheet.isEmpty())
        m_pagesWith[sheet].append(page);
}

void PageSheetIndex::sheetChanged(const Page *page)
{
    // A page not read yet is read with its sheet as it is then.
    const auto it = m_sheetOf.find(page);
    if (it == m_sheetOf.end())
        return;
    const QString sheet = page->sheetPath();
    if (sheet == it.value())
        return;
    if (!it.value().isEmpty()) {
        auto pages = m_pagesWith.find(it.value());
        pages->removeOne(const_cast<Page *>(page));
        if (pages->isEmpty())
            m_pagesWith.erase(pages);
    }
    it.value() = sheet;
    if (!sheet.isEmpty())
        m_pagesWith[sheet].append(const_cast<Page *>(page));
}

void Page::addBookStyleSheetLinks(QWebElement root)
{
    if (!book)
        return;
    const QString fontsCss = book->fontsCssPath();
    if (!fontsCss.isEmpty() && QFileInfo::exists(fontsCss)) {
        logger()->info(QStringLiteral("Adding book level link tag for font css"));
        HtmlUtils::setCreatedStyleSheetLink(root, kCreatedStyleAttribute, kFontStyleMarker,
                                            QFileUtils::relativePath(filePath, fontsCss));
    } else {
        // A page never links a style sheet the book does not have.
        QWebElementCollection stale = root.findAll(createdLinkSelector(kFontStyleMarker));
        for (int i = 0; i < stale.count(); ++i)
            stale.at(i).removeFromDocument();
    }
    const QString templateCss = book->templateCssPath();
    if (!templateCss.isEmpty() && QFileInfo::exists(templateCss)) {
        logger()->info(QStringLiteral("Adding book level link tag for template css"));
        HtmlUtils::setCreatedStyleSheetLink(root, kCreatedStyleAttribute, kTemplateStyleMarker,
                                            QFileUtils::relativePath(filePath, templateCss));
    }
}

void Page::linkBookStyleSheets(PageDocument &page) const
{
    if (!book || !usesBookStyleSheets())
        return;
    const QString fontsCss = book->fontsCssPath();
    const bool fonts = !fontsCss.isEmpty() && QFileInfo::exists(fontsCss);
    page.setStyleSheetLink(kCreatedStyleAttribute, kFontStyleMarker,
                           fonts ? QFileUtils::relativePath(filePath, fontsCss) : QString());
    const QString templateCss = book->templateCssPath();
    if (!templateCss.isEmpty() && QFileInfo::exists(templateCss))
        page.setStyleSheetLink(kCreatedStyleAttribute, kTemplateStyleMarker,
                               QFileUtils::relativePath(filePath, templateCss));
}

void Page::extractCreatedStyleSheets(QWebElement root)
{
    QWebElementCollection links = root.findAll(createdLinkSelector(kCreatedStyleAttribute));
    if (links.count() == 0) {
        logger()->info(QStringLiteral("%1 created stylesheet not found").arg(kProductName));
        return;
    }
    QString href = links.at(links.count() - 1).attribute(QStringLiteral("href"));
    if (!href.isEmpty() && book && !book->isInsideBook(resolveInPageFolder(href))) {
        logger()->warn(QStringLiteral("Refused page style sheet outside the book folder: %1").arg(href));
        emit emitConsoleMessage(tr("Refused the page style sheet %1: it lies outside the book folder").arg(href));
        href.clear();
    } else if (QFileInfo(resolveInPageFolder(href)).size() > QDomUtils::kLargestDocument) {
        logger()->warn(QStringLiteral("Refused page style sheet larger than a page may be: %1").arg(href));
        reportToConsole(sheetSizeRefusal(href));
        href.clear();
    } else {
        pageCssPath = href;
        sheetPathChanged();
    }

    const QString templateHref = HtmlUtils::findCreatedStyleSheetHref(root, kCreatedStyleAttribute, kTemplateStyleMarker);
    if (!templateHref.isEmpty() && book) {
        logger()->info(QStringLiteral("Obtained book level template CSS path from HTML"));
        book->setTemplateCssPath(resolveInPageFolder(templateHref));
    }
    const QString fontHref = HtmlUtils::findCreatedStyleSheetHref(root, kCreatedStyleAttribute, kFontStyleMarker);
    if (!fontHref.isEmpty() && book) {
        logger()->info(QStringLiteral("Obtained book level font CSS path from HTML"));
        book->setFontsCssPath(resolveInPageFolder(fontHref));
    }

    logger()->info(QStringLiteral("Removing the %1 created style sheet links from DOM").arg(kProductName));
    for (int i = 0; i < links.count(); ++i)
        links.at(i).removeFromDocument();

    if (!href.isEmpty() && !pageLevelCss) {
        logger()->info(QStringLiteral("Reading the content from %1 created style sheet").arg(kProductName));
        pageLevelCss = new QString(readNotedSheet(resolveInPageFolder(href)));
    } else {
        logger()->info(QStringLiteral("%1 created stylesheet not found and already stripped.").arg(kProductName));
        logger()->debug(filePath);
    }
}

bool Page::applyPageLevelCSS(QWebElement root, QString css)
{
    return notePageLevelCSS(
        css,
        [&root] {
            const QWebElement firstLink = root.findFirst(QStringLiteral("link"));
            return firstLink.isNull() ? QString() : firstLink.attribute(QStringLiteral("href"));
        },
        [&root, this] {
            HtmlUtils::setCreatedStyleSheetLink(root, kCreatedStyleAttribute, kCreatedStyleAttribute, pageCssPath);
        });
}

bool Page::applyPageLevelCSS(PageDocument &page, QString css)
{
    return notePageLevelCSS(
        css, [&page] { return page.firstLinkHref(); },
        [&page, this] { page.setStyleSheetLink(kCreatedStyleAttribute, kCreatedStyleAttribute, pageCssPath); });
}

bool Page::notePageLevelCSS(const QString &css, const std::function<QString()> &firstLinkHref,
                            const std::function<void()> &linkSheet)
{
    sheetNoted = false;
    sheetRefused = false;
    // Pages could share one sheet once: the first in the book keeps it, the others get their own.
    if (!pageCssPath.isEmpty() && pageWithSheet(resolveInPageFolder(pageCssPath), true)) {
        logger()->info(QStringLiteral("The page style sheet %1 of %2 is an earlier page's: the page gets its own")
                           .arg(pageCssPath, filePath));
        pageCssPath.clear();
        sheetPathChanged();
    }
    if (css.isEmpty()) {
        logger()->warn(QStringLiteral("No %1 created styles available for this page").arg(kProductName));
        if (pageCssPath.isEmpty())
            return true;
        if (!mayWrite(resolveInPageFolder(pageCssPath))) {
            sheetRefused = true;
            return false;
        }
    } else {
        if (pageCssPath.isEmpty()) {
            pageCssPath = createdStyleSheetPath(firstLinkHref());
            sheetPathChanged();
        }
        if (!mayWrite(resolveInPageFolder(pageCssPath))) {
            sheetRefused = true;
            return false;
        }
        linkSheet();
    }
    // Showing or reading a page writes nothing: the sheet goes to disk with the page, at save.
    sheetNoted = true;
    notedSheetCss = css;
    return true;
}

bool Page::storePageLevelCSS()
{
    if (!sheetNoted || pageCssPath.isEmpty())
        return true;
    const QString path = resolveInPageFolder(pageCssPath);
    if (!mayWrite(path))
        return false;
    if (notedSheetCss.isEmpty()) {
        if (QFileInfo::exists(path) && !Vellor::Files::removeInside(writeBound(path), path)) {
            logger()->warn(QStringLiteral("Page style sheet %1 could not be removed").arg(path));
            emit emitConsoleMessage(tr("The page style sheet %1 could not be removed").arg(path));
            return false;
        }
        return true;
    }
    // A sheet that already holds the text is left as it is.
    if (QFileUtils::fileHolds(path, notedSheetCss.toUtf8())) {
        sheetStamp.noteFile(path);
        return true;
    }
    if (!QFileUtils::writePlainTextFileInside(writeBound(path), path, notedSheetCss, sheetStamp.linkPutInPlace(path))) {
        logger()->error(QStringLiteral("Page style sheet %1 could not be written").arg(path));
        emit emitConsoleMessage(tr("The page style sheet %1 could not be written").arg(path));
        return false;
    }
    sheetStamp.noteFile(path);
    return true;
}

bool Page::onUserInterfaceThread() const
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && thread() == app->thread();
}

QString Page::nameOrFileName() const
{
    if (!parsed || !pageName.isEmpty())
        return pageName;
    if (!filePath.isEmpty())
        return QFileInfo(filePath).fileName();
    return QFileInfo(imagePath).fileName();
}

} // namespace Vellor
