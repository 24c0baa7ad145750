#include "FixedLayoutBook.h"

#include "BookLock.h"
#include "BookPath.h"
#include "Constants.h"
#include "Href.h"
#include "NcxDocument.h"
#include "OPFDocument.h"
#include "QDomUtils.h"
#include "Page.h"
#include "QFileUtils.h"
#include "TocDocument.h"
#include "platform/FileWrite.h"
#include "platform/Logger.h"

#include <QDir>
#include <QDirIterator>

#include <algorithm>
#include <system_error>

namespace Vellor {

PX_LOGGER("FixedLayoutBook")

namespace {

// Guide references (hrefs relative to the package document) that name oldFile name newFile.
void repointGuideReferences(OPFDocument *opf, const QString &oldFile, const QString &newFile)
{
    const QDir opfDir = QFileInfo(opf->opfPath()).absoluteDir();
    const QDomNodeList references = opf->elementsByTagName(QStringLiteral("reference"));
    for (int i = 0; i < references.count(); ++i) {
        QDomElement reference = references.item(i).toElement();
        const QString href = reference.attribute(QStringLiteral("href"));
        if (Href::resolve(opfDir, href) != oldFile)
            continue;
        reference.setAttribute(QStringLiteral("href"),
                               Href::fromPath(opfDir.relativeFilePath(newFile)) + Href::fragment(href));
    }
}

} // namespace

FixedLayoutBook::FixedLayoutBook()
    : QObject(nullptr)
{
}

FixedLayoutBook::FixedLayoutBook(const QString &opfPath)
    : FixedLayoutBook(opfPath, std::unique_ptr<OPFDocument>())
{
}

FixedLayoutBook::NcxAhead FixedLayoutBook::readNcxAhead(const QString &opfPath)
{
    const QString usualNcx = QFileInfo(opfPath).absoluteDir().absoluteFilePath(kNcxFileName);
    try {
        return std::async(std::launch::async, [usualNcx] { return NcxDocument::readAhead(usualNcx); });
    } catch (const std::system_error &) {
        // No thread to be had: the book reads its outline itself.
        return NcxAhead();
    }
}

FixedLayoutBook::FixedLayoutBook(const QString &opfPath, std::unique_ptr<OPFDocument> package, NcxAhead ncxAhead)
    : QObject(nullptr)
    , m_opfPath(opfPath)
{
    m_bookDirectory = QDir(QFileInfo(opfPath).absoluteDir()).absolutePath();
    m_packageRoot = BookPath::packageRoot(opfPath);
    // Nobody listens while the book is made: what it says waits for the one who takes it.
    m_recordingOpen = true;
    connect(this, &FixedLayoutBook::emitConsoleMessage, this, [this](const QString &message) {
        if (m_recordingOpen)
            m_openMessages.append(message);
    });

    if (!ncxAhead.valid())
        ncxAhead = readNcxAhead(opfPath);
    if (package) {
        m_opfDocument = package.release();
    } else {
        m_opfDocument = new OPFDocument(m_opfPath);
        m_opfDocument->initOrLoad();
    }

    loadNcx(QFileInfo(m_opfPath), &ncxAhead);
    m_metadata.setTocPage(m_opfDocument->tocHref());
}

FixedLayoutBook::~FixedLayoutBook()
{
    // The pages are children; they end before the documents they use, not after this body.
    // Each waits for its scaling job, so no image copy is written after this.
    qDeleteAll(findChildren<Page *>(QString(), Qt::FindDirectChildrenOnly));
    m_pages.clear();
    m_readAhead.reset();
    removeNewFiles(m_newFiles);
    delete m_opfDocument;
    delete m_ncxDocument;
    delete m_tocDocument;
    if (m_bookLogAppender) {
        Log::Logger::removeAppender(m_bookLogAppender);
        m_bookLogAppender.reset();
    }
}

bool FixedLayoutBook::makeBookFolder(const QString &folder)
{
    QString error;
    if (QDir(folder).exists() || Files::makeFoldersInside(packageRoot(), folder, &error))
        return true;
    logger()->warn(QStringLiteral("Folder %1 not made: %2").arg(folder, error));
    return false;
}

void FixedLayoutBook::createBookFolders()
{
    m_htmlDirectory = m_bookDirectory + QLatin1Char('/') + kHtmlFolder;
    makeBookFolder(m_htmlDirectory);
    // Made by the first font added: an empty folder in a package is a finding of EPUB checkers.
    m_fontsDirectory = m_bookDirectory + QLatin1Char('/') + kFontsFolder;
    m_templateCssPath = QDir(m_htmlDirectory).absoluteFilePath(kTemplateCssFileName);
    m_fontsCssPath = QDir(m_htmlDirectory).absoluteFilePath(kFontsCssFileName);
}

void FixedLayoutBook::initBookFolders()
{
    // The book's own folder bounds the rest: the author chose where it goes.
    if (!QDir(m_bookDirectory).exists())
        QDir().mkpath(m_bookDirectory);
    m_htmlDirectory = m_bookDirectory + QLatin1Char('/') + kHtmlFolder;
    makeBookFolder(m_htmlDirectory);
    // Made by the first image copied into it, as the fonts folder.
    m_scaledImagesDirectory = m_htmlDirectory + QLatin1Char('/') + kScaledImagesFolder;
    if (m_opfPath.isEmpty())
        m_opfPath = m_bookDirectory + QLatin1Char('/') + kOpfFileName;
    // The title names a file in the book folder; separators in it must not lead elsewhere.
    QString fileTitle = m_metadata.title();
    fileTitle.replace(QLatin1Char('/'), QLatin1Char('_'));
    fileTitle.replace(QLatin1Char('\\'), QLatin1Char('_'));
    for (QChar &c : fileTitle) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    m_outputPath = m_bookDirectory + QLatin1Char('/') + fileTitle + QStringLiteral(".zeno");
}

void FixedLayoutBook::loadNcx(const QFileInfo &opfFile, NcxAhead *readAhead)
{
    QString href = m_opfDocument ? m_opfDocument->ncxHref() : QString();
    if (Href::path(href).isEmpty())
        href = kNcxFileName;
    QString path = Href::resolve(opfFile.absoluteDir(), href);
    const QString fallback = opfFile.absoluteDir().absoluteFilePath(kNcxFileName);
    if (!isInsideBook(path)) {
        if (path != fallback && isInsideBook(fallback)) {
            logger()->warn(QStringLiteral("NCX %1 lies outside the book folder; using %2").arg(href, kNcxFileName));
            emit emitConsoleMessage(tr("The table of contents %1 lies outside the book folder: %2 is used instead")
                                        .arg(href, kNcxFileName));
        } else {
            // Read where it leads, never written: it may be another book's.
            logger()->warn(QStringLiteral("NCX %1 lies outside the book folder %2; it is not written")
                               .arg(fallback, packageRoot()));
            emit emitConsoleMessage(BookPath::refusal(fallback, packageRoot()));
        }
        path = fallback;
    }
    std::shared_ptr<const NcxDocument::ReadAhead> ahead;
    try {
        if (readAhead && readAhead->valid())
            ahead = readAhead->get();
    } catch (const std::exception &) {
        // The read ahead failed (memory): the book reads its outline itself.
    }
    delete m_ncxDocument;
    m_ncxDocument = new NcxDocument(path, m_opfDocument, ahead && ahead->path == path ? ahead.get() : nullptr);
    if (!m_ncxDocument->errorString().isEmpty())
        emit emitConsoleMessage(m_ncxDocument->errorString());
}

void FixedLayoutBook::parseOPF()
{
    logger()->info(QStringLiteral("Parsing OPF..."));
    readPackageMetadata();
    readOriginalResolution();
    m_metadata.setCoverImage(m_opfDocument->coverImage());
    m_metadata.setBookDirectory(m_bookDirectory);
    addSpinePages();
    // The open is over; what the book says later goes to those connected by then.
    m_recordingOpen = false;
}

void FixedLayoutBook::readPackageMetadata()
{
    const OPFDocument *opf = m_opfDocument;
    m_metadata.setTitle(opf->metaValue(QStringLiteral("dc:title"), false));
    m_metadata.setAuthor(opf->metaValue(QStringLiteral("dc:creator"), false));
    m_metadata.setPublisher(opf->metaValue(QStringLiteral("dc:publisher"), false));
    m_metadata.setLanguage(opf->metaValue(QStringLiteral("dc:language"), false));
    m_metadata.setSource(opf->metaValue(QStringLiteral("dc:source"), false));
    m_metadata.setOrientation(BookMetadata::orientationFromName(opf->metaValue(QStringLiteral("orientation-lock"), true)));
    m_metadata.setWritingMode(BookMetadata::writingModeFromName(opf->metaValue(QStringLiteral("primary-writing-mode"), true)));
    // Books of other tools state their reading direction in the spine only; where it is stated
    // it decides, and the metadata entry keeps the vertical bit.
    const QString direction = opf->pageProgressionDirection();
    if (direction == QLatin1String("rtl") || direction == QLatin1String("ltr"))
        m_metadata.setRightToLeft(direction == QLatin1String("rtl") ? 1 : 0);
}

void FixedLayoutBook::readOriginalResolution()
{
    const QString resolution = m_opfDocument->metaValue(QStringLiteral("original-resolution"), true);
    const int x = resolution.indexOf(QLatin1Char('x'));
    const QString widthText = x < 0 ? resolution : resolution.left(x);
    const QString heightText = x < 0 ? resolution : resolution.mid(x + 1);
    bool widthOk = false;
    bool heightOk = false;
    int width = widthText.toInt(&widthOk, 10);
    int height = heightText.toInt(&heightOk, 10);
    if (!widthOk)
        width = 800;
    if (!heightOk)
        height = 1280;
    if (!widthOk || !heightOk)
        emit emitConsoleMessage(tr("WARNING: Invalid Original Resolution"));
    m_metadata.setOriginalWidth(width);
    m_metadata.setOriginalHeight(height);
}

void FixedLayoutBook::addSpinePages()
{
    OPFDocument *opf = m_opfDocument;
    // Taken once: item by item, a spine of hundreds of pages is searched hundreds of times.
    const QVector<OPFDocument::SpineEntry> spine = opf->spineEntries();
    // The open's outline is as read: its titles were taken as it was read.
    const std::optional<NcxTitles> asRead = m_ncxDocument ? m_ncxDocument->takeTitlesAsRead() : std::nullopt;
    const NcxTitles titles = asRead ? *asRead : m_ncxDocument ? m_ncxDocument->pageTitles() : NcxTitles();
    const int count = spine.size();
    logger()->debug(QStringLiteral("%1 pagess in OPF").arg(count));
    const QDir opfDir(m_bookDirectory);
    QList<QDomElement> notPages;
    QStringList pagePaths;
    pagePaths.reserve(count);
    for (const OPFDocument::SpineEntry &item : spine)
        pagePaths << Href::resolve(opfDir, item.href);
    // Checked at once: the book folder and each page folder are resolved once, not once a page.
    QVector<qint64> regularSizes;
    const QVector<bool> inside = BookPath::eachInside(packageRoot(), pagePaths, &regularSizes);
    // The pages are read ahead while the window reads them one by one.
    QStringList readAhead;
    for (int i = 0; i < count; ++i) {
        if (inside[i] && regularSizes[i] >= 0 && !isImageItem(spine[i].mediaType, pagePaths[i])
            && isPageItem(spine[i].mediaType, pagePaths[i]))
            readAhead << pagePaths[i];
    }
    if (!readAhead.isEmpty())
        m_readAhead = std::make_unique<PageReadAhead>(readAhead, kCreatedStyleAttribute);
    const QString ncxFolder = m_ncxDocument ? m_ncxDocument->getBookDir().absolutePath() : QString();
    for (int i = 0; i < count; ++i) {
        const OPFDocument::SpineEntry &item = spine[i];
        QString pagePath = pagePaths[i];
        if (logger()->isDebugEnabled()) {
            logger()->debug(QStringLiteral("Parsing page %1").arg(i));
            logger()->debug(QStringLiteral("Opening page: ") + pagePath);
        }
        // One status for both checks of the file: the inside check's, when the name is a
        // regular file itself.
        const QFileInfo file(pagePath);
        const bool known = regularSizes[i] >= 0;
        const bool isFile = known || file.isFile();
        const qint64 fileSize = known ? regularSizes[i] : file.size();

        // A page left out stays in the package as it is: the save keeps its item and itemref.
        if (!isSpineFileInBook(pagePath, item.href, inside[i], !pagePath.isEmpty() && isFile)) {
            opf->keepSpineItem(item.itemref);
            continue;
        }

        QString title;
        bool titleKept = false;
        if (m_ncxDocument) {
            const QString relative = QFileUtils::relativeFilePath(m_ncxDocument->getBookDir(), ncxFolder, pagePath);
            title = titles.title(relative);
            titleKept = titles.isKept(relative);
        }

        const bool image = isImageItem(item.mediaType, pagePath);
        if (!image && !isPageItem(item.mediaType, pagePath)) {
            // Neither a page nor an image: saving would write a page over it. It stays in the
            // manifest as it is, out of the spine.
            logger()->warn(QStringLiteral("Spine item %1 (%2) is no page; left out").arg(pagePath, item.mediaType));
            emit emitConsoleMessage(tr("The spine item %1 (%2) is no page and is left out of the pages")
                                        .arg(item.href, item.mediaType));
            notPages.append(item.itemref);
            continue;
        }
        if (image)
            pagePath = putPageInPlaceOfImage(pagePath, item.itemref);
        if (title.isEmpty())
            title = QStringLiteral("Page-%1").arg(i + 1);
        if (!fitsInAPage(pagePath, image ? QFileInfo(pagePath).size() : fileSize)) {
            opf->keepSpineItem(item.itemref);
            continue;
        }

        if (!addSpinePage(pagePath, title, titleKept, item.properties))
            opf->keepSpineItem(item.itemref);
    }
    for (const QDomElement &itemref : qAsConst(notPages))
        opf->removeSpineItem(itemref);
    m_pageNumberCounter = count + 1;
}

bool FixedLayoutBook::addSpinePage(const QString &path, const QString &title, bool titleKept,
                                   const QString &properties)
{
    Page *newPage = addPage(path, title);
    if (!newPage) {
        logger()->warn(QStringLiteral("Page %1 could not be opened; left out").arg(path));
        return false;
    }
    // A kept name is one the author gave: it is kept again at the next save.
    if (titleKept)
        newPage->setPageName(title);
    newPage->setPageFlags(OPFDocument::propertiesToFlags(properties));
    connect(newPage, &Page::emitConsoleMessage, this, &FixedLayoutBook::emitConsoleMessage);
    m_pages.push_back(newPage);
    return true;
}

bool FixedLayoutBook::isSpineFileInBook(const QString &path, const QString &href, bool inside, bool isFile)
{
    if (!isFile) {
        const QString named = path.isEmpty() ? href : path;
        logger()->warn(QStringLiteral("File Not Found : %1").arg(named));
        emit emitConsoleMessage(tr("File Not Found : %1").arg(named));
        return false;
    }
    // Saving writes every page back: a page outside the package would be written there.
    if (!inside) {
        logger()->warn(QStringLiteral("Page %1 lies outside the book folder; left out").arg(path));
        emit emitConsoleMessage(tr("Page %1 lies outside the book folder and is left out").arg(path));
        return false;
    }
    return true;
}

QString FixedLayoutBook::putPageInPlaceOfImage(const QString &imagePath, const QDomElement &itemref)
{
    // Saving writes every page as XHTML: written over the image it would destroy it. The image
    // gets a page of its own beside it instead.
    const QFileInfo image(imagePath);
    QString newPage = QDir::cleanPath(
        QFileUtils::uniqueFilePath(image.absolutePath(), image.completeBaseName(), QStringLiteral("xhtml")));
    for (int n = 1; m_imagePages.contains(newPage); ++n)
        newPage = QDir::cleanPath(QFileUtils::uniqueFilePath(
            image.absolutePath(), image.completeBaseName() + QStringLiteral("-%1").arg(n), QStringLiteral("xhtml")));
    m_imagePages.insert(newPage, image.absoluteFilePath());
    m_opfDocument->replaceSpineItem(itemref, Href::fromPath(QDir(m_bookDirectory).relativeFilePath(newPage)));
    // The contents and the guide lead to the page now, so the page keeps its title.
    const QString imageFile = QDir::cleanPath(image.absoluteFilePath());
    if (m_ncxDocument)
        m_ncxDocument->repointContent(imageFile, newPage);
    repointGuideReferences(m_opfDocument, imageFile, newPage);
    logger()->info(QStringLiteral("Spine item %1 is an image; page %2 shows it").arg(imagePath, newPage));
    // The page says so on the console when it is first read, once the book is shown.
    return newPage;
}

bool FixedLayoutBook::fitsInAPage(const QString &path, qint64 size)
{
    // Read whole and parsed, a page takes many times its size in memory.
    if (size <= QDomUtils::kLargestDocument)
        return true;
    logger()->warn(QStringLiteral("Page %1 is larger than a page may be; left out").arg(path));
    emit emitConsoleMessage(tr("The page %1 is larger than %2 MB, more than a page of a book may be: it is left "
                               "out, and kept as it is")
                                .arg(path)
                                .arg(QDomUtils::kLargestDocument >> 20));
    return false;
}

int FixedLayoutBook::pageCount() const
{
    return static_cast<int>(m_pages.size());
}

Page *FixedLayoutBook::page(int index) const
{
    if (index < 0 || index >= pageCount())
        return nullptr;
    return m_pages[static_cast<size_t>(index)];
}

int FixedLayoutBook::indexOfPage(Page *page) const
{
    const auto it = std::find(m_pages.begin(), m_pages.end(), page);
    return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

void FixedLayoutBook::setBookMetadata(const BookMetadata &metadata)
{
    m_metadata = metadata;
    if (m_tocDocument)
        m_tocDocument->load(m_metadata);
    m_packageBehind = true;
    m_modified = true;
}

void FixedLayoutBook::setTemplateCssPath(QString path)
{
    if (path.isEmpty() || path == m_templateCssPath)
        return;
    if (!isInsideBook(path)) {
        logger()->warn(QStringLiteral("Template style sheet %1 lies outside the book folder; refused").arg(path));
        emit emitConsoleMessage(tr("Refused the style sheet %1: it lies outside the book folder").arg(path));
        return;
    }
    m_templateCssPath = path;
}

void FixedLayoutBook::setFontsCssPath(QString path)
{
    if (path.isEmpty() || path == m_fontsCssPath)
        return;
    if (!isInsideBook(path)) {
        logger()->warn(QStringLiteral("Fonts style sheet %1 lies outside the book folder; refused").arg(path));
        emit emitConsoleMessage(tr("Refused the style sheet %1: it lies outside the book folder").arg(path));
        return;
    }
    m_fontsCssPath = path;
}

bool FixedLayoutBook::isImageItem(const QString &mediaType, const QString &path)
{
    if (mediaType.startsWith(QLatin1String("image/"), Qt::CaseInsensitive))
        return true;
    if (mediaType.contains(QLatin1String("html"), Qt::CaseInsensitive))
        return false;
    static const QStringList suffixes = {"jpg", "jpeg", "png", "gif", "svg", "tif", "tiff", "bmp", "webp"};
    return suffixes.contains(QFileInfo(path).suffix().toLower());
}

bool FixedLayoutBook::isPageItem(const QString &mediaType, const QString &path)
{
    if (!mediaType.isEmpty())
        return mediaType.contains(QLatin1String("html"), Qt::CaseInsensitive);
    static const QStringList suffixes = {"xhtml", "html", "htm", "xml"};
    return suffixes.contains(QFileInfo(path).suffix().toLower());
}

QString FixedLayoutBook::imageShownBy(const QString &pagePath) const
{
    return m_imagePages.value(QDir::cleanPath(QFileInfo(pagePath).absoluteFilePath()));
}

bool FixedLayoutBook::isInsideBook(const QString &path) const
{
    return BookPath::isInside(packageRoot(), path);
}

namespace {

// The folders inside the book that this editor writes a book's files in: the package's, those
// of the items it lists and of the pages, and the editor's own folders of the book.
QStringList writeFolders(const FixedLayoutBook &book)
{
    QStringList files{book.opfPath(), book.templateCssPath(), book.fontsCssPath()};
    if (book.ncxDocument())
        files << book.ncxDocument()->path();
    if (book.tocDocument())
        files << book.tocDocument()->path();
    if (!book.bookLogPath().isEmpty())
        files << book.bookDirectory() + QLatin1Char('/') + book.bookLogPath();
    for (int i = 0; i < book.pageCount(); ++i)
        files << book.page(i)->getFilePath();
    if (book.opfDocument()) {
        const QDir opfFolder = QFileInfo(book.opfPath()).absoluteDir();
        const QDomNodeList items = book.opfDocument()->elementsByTagName(QStringLiteral("item"));
        for (int i = 0; i < items.count(); ++i) {
            const QString href = items.item(i).toElement().attribute(QStringLiteral("href"));
            if (!Href::path(href).isEmpty())
                files << Href::resolve(opfFolder, href);
        }
    }
    QStringList folders{book.bookDirectory(), book.htmlDirectory(), book.fontsDirectory(),
                        book.scaledImagesDirectory()};
    for (const QString &file : qAsConst(files)) {
        if (!file.isEmpty())
            folders << QFileInfo(file).absolutePath();
    }
    QStringList inside;
    for (const QString &folder : qAsConst(folders)) {
        if (folder.isEmpty())
            continue;
        const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
        // Asked of a file in it: the package's own folder is no folder inside itself.
        if (!inside.contains(clean) && book.isInsideBook(clean + QStringLiteral("/file")))
            inside << clean;
    }
    return inside;
}

} // namespace

QStringList FixedLayoutBook::removeWriteLeftovers()
{
    QStringList removed;
    const QString root = packageRoot();
    if (root.isEmpty())
        return removed;
    const QString ownFolder = QDir::cleanPath(QFileInfo(m_bookDirectory).absoluteFilePath());
    // Only where this editor writes the book's files, each folder by itself: a folder below
    // one of them may be another book's (a copy unpacked into this book's folder, open in
    // another editor that is writing it now), and a large tree is not walked.
    for (const QString &folder : writeFolders(*this)) {
        // One pass over the names: a page folder holds hundreds of files and few, if any, leftovers.
        bool othersBook = false;
        QStringList names;
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        while (it.hasNext()) {
            it.next();
            const QString name = it.fileName();
            // A folder holding another book's package or mark is that book's to tidy.
            if (folder != ownFolder
                && (name.endsWith(QLatin1String(".opf"), Qt::CaseInsensitive)
                    || name.compare(BookLock::kFileName, Qt::CaseInsensitive) == 0)) {
                othersBook = true;
                break;
            }
            if (Files::isTemporaryName(name))
                names << name;
        }
        if (othersBook)
            continue;
        std::sort(names.begin(), names.end(),
                  [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        const QDir dir(folder);
        for (const QString &name : qAsConst(names)) {
            const QFileInfo info(dir, name);
            // Links are not followed: what lies behind one is not the book's to tidy.
            if (info.isSymLink() || !info.isFile())
                continue;
            const QString path = info.absoluteFilePath();
            QString why;
            if (Files::removeInside(root, path, &why)) {
                logger()->info(QStringLiteral("Removed %1, left by a save that was cut short").arg(path));
                removed << path;
            } else {
                logger()->warn(QStringLiteral("%1, left by a save that was cut short, stays: %2").arg(path, why));
            }
        }
    }
    return removed;
}

QStringList FixedLayoutBook::takeOpenMessages()
{
    QStringList messages;
    messages.swap(m_openMessages);
    return messages;
}

void FixedLayoutBook::setModified()
{
    m_modified = true;
}

bool FixedLayoutBook::isSaveEnabled() const
{
    return m_saveBlockCount.loadAcquire() == 0;
}

bool FixedLayoutBook::isBuildEnabled() const
{
    return pageCount() > 0 && m_buildBlockCount.loadAcquire() == 0;
}

void FixedLayoutBook::setSaveEnabled(bool enable)
{
    m_saveBlockCount.fetchAndAddOrdered(enable ? 1 : -1);
    emit valuesChanged();
}

void FixedLayoutBook::setBuildEnabled(bool enable)
{
    m_buildBlockCount.fetchAndAddOrdered(enable ? 1 : -1);
    emit valuesChanged();
}

} // namespace Vellor
