#include "ComicPage.h"

#include "BookMetadata.h"
#include "Constants.h"
#include "FixedLayoutBook.h"
#include "HtmlUtils.h"
#include "ImageUtils.h"
#include "PanelMarkup.h"
#include "PageDocument.h"
#include "PanelOrder.h"
#include "QDomUtils.h"
#include "QFileUtils.h"
#include "import/core/ImageProbe.h"
#include "import/core/RegionDetector.h"
#include "platform/Logger.h"
#include "platform/WholeFile.h"
#include "platform/image/ImageBound.h"
#include "web/core/JSUtils.h"
#include "web/core/LXQWebView.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPair>
#include <QSet>
#include <QTemporaryFile>
#include <QTextStream>
#include <QThread>
#include <QUrl>
#include <QVector>
#include <QWebElementCollection>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

#include <memory>

namespace Vellor {

namespace {

PX_LOGGER("FixedLayoutBook.ComicBook.ComicPage")

// The HTML parser moves white space after the body into it: a page read as the file has it
// and saved again would end in one more blank line each time.
QString withoutSpaceAfterBody(const QString &html)
{
    int end = html.size();
    while (end > 0 && html.at(end - 1).isSpace())
        --end;
    const QLatin1String closeHtml("</html>");
    const QLatin1String closeBody("</body>");
    if (end < closeHtml.size() || html.midRef(end - closeHtml.size(), closeHtml.size()).compare(closeHtml, Qt::CaseInsensitive) != 0)
        return html;
    int bodyEnd = end - closeHtml.size();
    while (bodyEnd > 0 && html.at(bodyEnd - 1).isSpace())
        --bodyEnd;
    if (bodyEnd < closeBody.size()
        || html.midRef(bodyEnd - closeBody.size(), closeBody.size()).compare(closeBody, Qt::CaseInsensitive) != 0)
        return html;
    return html.left(bodyEnd) + closeHtml;
}

// The same for the file's bytes, which may be in any encoding: the tags and blanks are ASCII.
QByteArray withoutSpaceAfterBody(const QByteArray &bytes)
{
    return withoutSpaceAfterBody(QString::fromLatin1(bytes)).toLatin1();
}

const QString kComicEditScript = QStringLiteral(":/js/js/comic-edit.js");

// The entry script with the scripts it requires, fetched as one.
QString comicEditScripts()
{
    return kComicEditScript + QLatin1Char('?') + JSUtils::kWithRequiresQuery;
}

const QString kEditingStyleClass = QStringLiteral("data-app-orvn-lx-editing-style");
const QString kInjectedStyleClass = QStringLiteral("data-app-orvn-lx-injected-style");

// The editor's own sheets (id, address) that toolView.js links as comic-edit.js runs, unless an
// element of that id is there already. Linked in the design HTML just before that script, they
// are requested while the scripts load, in the same order among the page's sheets, and the
// script finds them; the saved and noted page leaves them out by class.
const QVector<QPair<QString, QString>> kEditorSheets = {
    {QStringLiteral("common-css"), QStringLiteral("qrc:/css/css/common.css")},
    {QStringLiteral("cx-css"), QStringLiteral("qrc:/css/css/comic-edit.css")},
    {QStringLiteral("jquery-css"), QStringLiteral("qrc:/css/css/jquery-ui.css")},
    {QStringLiteral("contextmenu-css"), QStringLiteral("qrc:/contextmenu/contextmenu/jquery.contextMenu.css")},
    {QStringLiteral("lxdraggable-css"), QStringLiteral("qrc:/css/css/lxdraggable.css")},
};

// The ids of the elements the script could find when comic-edit.js runs: those parsed before it.
QSet<QString> idsBefore(const QWebElement &root, const QWebElement &head, const QWebElement &script)
{
    QSet<QString> ids;
    for (const QWebElement &e : {root, head}) {
        if (e.hasAttribute(QStringLiteral("id")))
            ids.insert(e.attribute(QStringLiteral("id")));
    }
    for (QWebElement child = head.firstChild(); !child.isNull() && child != script; child = child.nextSibling()) {
        if (child.hasAttribute(QStringLiteral("id")))
            ids.insert(child.attribute(QStringLiteral("id")));
        for (const QWebElement &inner : child.findAll(QStringLiteral("[id]")))
            ids.insert(inner.attribute(QStringLiteral("id")));
    }
    return ids;
}

void linkEditorSheets(QWebElement &root)
{
    QWebElement head = root.findFirst(QStringLiteral("head"));
    QWebElement script;
    for (QWebElement child = head.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.tagName().compare(QLatin1String("script"), Qt::CaseInsensitive) == 0
            && (child.attribute(QStringLiteral("src")) == QLatin1String("qrc") + comicEditScripts()
                || child.attribute(QStringLiteral("src")) == QLatin1String("qrc") + kComicEditScript))
            script = child;
    }
    if (script.isNull())
        return;
    const QSet<QString> ids = idsBefore(root, head, script);
    QStringList markups;
    for (const auto &sheet : kEditorSheets) {
        if (!ids.contains(sheet.first))
            markups << QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"%1\" id=\"%2\" class=\"%3\">")
                           .arg(sheet.second, sheet.first, kInjectedStyleClass);
    }
    // No fragment parses in a head: all are parsed at the document element at once, and moved.
    QWebElement document = head.document();
    const QWebElement before = document.lastChild();
    document.appendInside(markups.join(QString()));
    QList<QWebElement> made;
    for (QWebElement e = before.isNull() ? document.firstChild() : before.nextSibling(); !e.isNull(); e = e.nextSibling())
        made << e;
    bool parsed = made.size() == markups.size();
    for (int i = 0; parsed && i < made.size(); ++i)
        parsed = made.at(i).tagName().compare(QLatin1String("link"), Qt::CaseInsensitive) == 0;
    if (!parsed) {
        // The script links them as before.
        for (QWebElement &e : made)
            e.removeFromDocument();
        return;
    }
    for (QWebElement &e : made)
        script.prependOutside(e);
}

QDomElement styleSheetLink(QDomDocument &doc, const QString &href, const QString &marker)
{
    QDomElement link = doc.createElement(QStringLiteral("link"));
    link.setAttribute(QStringLiteral("type"), QStringLiteral("text/css"));
    link.setAttribute(QStringLiteral("rel"), QStringLiteral("stylesheet"));
    link.setAttribute(QStringLiteral("href"), href);
    link.setAttribute(kCreatedStyleAttribute, marker);
    return link;
}

} // namespace

ComicPage::ComicPage(const QString &filePath, const QString &pageName, FixedLayoutBook *book)
    : Page(filePath, pageName, book)
{
    parseWhereAllowed();
}

ComicPage::ComicPage(const QString &imageFolder, const QString &filePath, const QString &pageName,
                     FixedLayoutBook *book)
    : Page(imageFolder, filePath, pageName, book)
{
    parseWhereAllowed();
}

Log::Logger *ComicPage::kindLogger() const
{
    return logger();
}

// ---- Generated page document ----

QString *ComicPage::getHTML()
{
    QDomDocument doc(QStringLiteral("html"));
    QDomElement html = doc.createElement(QStringLiteral("html"));
    doc.appendChild(html);
    html.appendChild(createHead(doc));
    html.appendChild(createBody(doc));
    // Qt's own writer orders attributes by the process's hash seed: a page made twice must
    // read the same.
    return new QString(QString::fromUtf8(QDomUtils::toByteArray(doc, 4)));
}

QDomElement ComicPage::createHead(QDomDocument &doc)
{
    logger()->info(QStringLiteral("Creating head tag for comic page"));
    QDomElement head = doc.createElement(QStringLiteral("head"));
    head.appendChild(styleSheetLink(doc, QFileUtils::relativePath(filePath, book->templateCssPath()),
                                    kTemplateStyleMarker));
    // The fonts style sheet exists only once a font was added.
    if (QFileInfo::exists(book->fontsCssPath()))
        head.appendChild(styleSheetLink(doc, QFileUtils::relativePath(filePath, book->fontsCssPath()),
                                        kFontStyleMarker));
    if (!pageCssPath.isEmpty()) {
        logger()->info(QStringLiteral("Creating page level CSS link"));
        head.appendChild(styleSheetLink(doc, pageCssPath, kCreatedStyleAttribute));
    }
    QDomElement meta = doc.createElement(QStringLiteral("meta"));
    meta.setAttribute(QStringLiteral("name"), QStringLiteral("generator"));
    meta.setAttribute(QStringLiteral("content"), BookMetadata::buildId());
    head.appendChild(meta);
    // A page that stated its size keeps it, and a page made for an image of another tool's
    // spine joins a fixed-layout package: there every page states its size.
    if (!ownViewport.isEmpty()
        || (book && !book->imageShownBy(filePath).isEmpty() && pageSize.isValid())) {
        QDomElement viewport = doc.createElement(QStringLiteral("meta"));
        viewport.setAttribute(QStringLiteral("name"), QStringLiteral("viewport"));
        viewport.setAttribute(QStringLiteral("content"),
                              !ownViewport.isEmpty() ? ownViewport
                                                     : QStringLiteral("width=%1, height=%2")
                                                           .arg(pageSize.width())
                                                           .arg(pageSize.height()));
        head.appendChild(viewport);
    }
    QDomElement title = doc.createElement(QStringLiteral("title"));
    // Always a text node: an empty-element title would swallow the page when read as HTML.
    title.appendChild(doc.createTextNode(imagePath.isEmpty() ? QString() : QFileInfo(imagePath).baseName()));
    head.appendChild(title);
    return head;
}

QString ComicPage::relativeImageSrc() const
{
    return QFileUtils::percentEncode(QFileUtils::relativePath(filePath, imagePath));
}

QDomElement ComicPage::createBody(QDomDocument &doc)
{
    logger()->info(QStringLiteral("Creating body tag for comic page"));
    completeScaling();

    QDomElement body = doc.createElement(QStringLiteral("body"));
    QDomElement frame = doc.createElement(QStringLiteral("div"));
    frame.setAttribute(QStringLiteral("class"), QStringLiteral("fs"));
    body.appendChild(frame);
    QDomElement imageDiv = doc.createElement(QStringLiteral("div"));
    frame.appendChild(imageDiv);
    QDomElement image = doc.createElement(QStringLiteral("img"));
    image.setAttribute(QStringLiteral("src"), relativeImageSrc());
    image.setAttribute(QStringLiteral("class"), QStringLiteral("singlePage"));
    imageDiv.appendChild(image);

    if (pageCssPath.isEmpty()) {
        logger()->info(QStringLiteral("Creating page level CSS as there is none"));
        setPageLevelCSS(PanelMarkup::defaultPageLevelCss(displaySize, pageSize));
    }

    const int count = static_cast<int>(regions.size());
    for (int i = 0; i < count; ++i)
        frame.appendChild(appendRegionMarkup(doc, regions[i], i + 1));
    for (int i = 0; i < count; ++i)
        frame.appendChild(appendRegionTextHolder(doc, i + 1));
    return body;
}

QDomElement ComicPage::appendRegionMarkup(QDomDocument &doc, const PanelRegion &region, int n)
{
    const PanelMarkup::Geometry geometry{pageSize, displaySize, magnificationFactor};
    return PanelMarkup::regionContainer(doc, region, n, relativeImageSrc(), geometry);
}

QDomElement ComicPage::appendRegionTextHolder(QDomDocument &doc, int n)
{
    return PanelMarkup::regionTextHolder(doc, n);
}

QString *ComicPage::createRegionStyle(const PanelRegion &region)
{
    return new QString(PanelMarkup::regionStyle(region, PanelMarkup::Geometry{pageSize, displaySize, magnificationFactor}));
}

void ComicPage::computeTargetStyles(const PanelRegion &region, QString *targetStyle, QString *imageStyle)
{
    const PanelMarkup::Geometry geometry{pageSize, displaySize, magnificationFactor};
    PanelMarkup::targetStyles(region, geometry, targetStyle, imageStyle);
}

double ComicPage::snapToPixel(double percent, int pixels)
{
    return PanelMarkup::snapToPixel(percent, pixels);
}

bool ComicPage::regionLessThan(const PanelRegion &a, const PanelRegion &b)
{
    return panelLessThan(a.toRectF(), b.toRectF());
}

void ComicPage::sortRegions()
{
    if (regions.size() >= 2 && !regionsSorted)
        readingOrderSort(regions, &ComicPage::regionLessThan);
    regionsSorted = true;
}

// ---- Design view, edited HTML and parsing ----

void ComicPage::loadIntoView(Utils::LXQWebView *view)
{
    parseBeforeUse();
    QWebFrame *frame = view->page()->mainFrame();
    if (!regenerateHtml && editedHtml && !editedHtml->isEmpty()) {
        logger()->info(QStringLiteral("Loading HTML already edited HTML"));
        // A page kept in its own text is its file once saved; its text and the view's
        // serialisation of the file never read the same.
        if (!(ownTextOrNull() && fileCurrent) && !editedMatchesFile(frame)) {
            logger()->info(QStringLiteral("Book is dirty, file and model are different"));
            setBookModified();
        } else {
            logger()->debug(QStringLiteral("Book not dirty"));
        }
        frame->setHtml(withoutSpaceAfterBody(*editedHtml), QUrl());
        return;
    }
    if (QFileUtils::fileExists(filePath) && !regenerateHtml) {
        logger()->info(QStringLiteral("Reading HTML for comic page from file for loading HTML"));
        frame->setContent(withoutSpaceAfterBody(pageFileForView()), QString(), QUrl());
    } else {
        logger()->info(QStringLiteral("Generating HTML for comic page for loading HTML"));
        QString *html = getHTML();
        frame->setHtml(*html, QUrl());
        delete html;
        regenerateHtml = false;
        markChanged();
    }
    // Taking the file's own text is no change to the page.
    const bool current = fileCurrent;
    Page::setEditedHTML(frame->toHtml());
    fileCurrent = current;
    takeOwnTextFromFile();
}

void ComicPage::takeOwnTextFromFile()
{
    ownText = QString();
    // A page the editor generated, or one made anew, is written from its model.
    if (generatedByApp || !fileCurrent || !QFileUtils::fileExists(filePath))
        return;
    const QString text = QFileUtils::readDocumentText(filePath);
    if (PageDocument::isWellFormedXml(text))
        ownText = text;
}

bool ComicPage::editedMatchesFile(QWebFrame *frame)
{
    const bool exists = QFileUtils::fileExists(filePath);
    const QByteArray bytes = exists ? QFileUtils::readDocumentFile(filePath) : QByteArray();
    FileComparison &last = lastFileComparison;
    if (last.valid && last.fileExists == exists && last.file == bytes && last.edited == *editedHtml)
        return last.same;
    // Compared with the page file as this view serialises it: the fresh view holds nothing,
    // and comparing with it would mark the book modified whenever the page is only looked at.
    QString stored;
    if (exists) {
        frame->setContent(withoutSpaceAfterBody(pageFileForView()), QString(), QUrl());
        stored = frame->toHtml();
    }
    last.edited = *editedHtml;
    last.file = bytes;
    last.fileExists = exists;
    last.same = QDomUtils::compareHTML(*editedHtml, stored);
    last.valid = true;
    return last.same;
}

QString *ComicPage::getDesignViewHTML()
{
    parsePage();
    logger()->info(QStringLiteral("Get design view HTML for comic page"));
    completeScaling();
    auto view = hiddenView();
    loadIntoView(view.get());
    QWebFrame *frame = view->page()->mainFrame();
    QWebElement root = frame->documentElement();
    prepareDesignView(root);
    return new QString(frame->toHtml());
}

void ComicPage::prepareDesignView(QWebElement &root)
{
    logger()->info(QStringLiteral("Modifying HTML for design view"));
    HtmlUtils::injectScripts(
        root, JSUtils::scriptsToInject(kComicEditScript, !root.findFirst(QStringLiteral("script")).isNull()), QString());
    linkEditorSheets(root);
    addBookStyleSheetLinks(root);
    extractCreatedStyleSheets(root);
    QWebElement head = root.findFirst(QStringLiteral("head"));
    injectEditingStyle(head);
}

void ComicPage::injectEditingStyle(QWebElement &head)
{
    QWebElement style = HtmlUtils::appendElementToHead(head, {QStringLiteral("<style> </style>")},
                                                       QStringLiteral("style"));
    if (style.isNull()) {
        logger()->error(QStringLiteral("The editing style could not be added to the page"));
        return;
    }
    style.addClass(kEditingStyleClass);
    const QString folder = QFileInfo(filePath).absolutePath();
    const QString href = pageCssPath.isEmpty()
        ? QUrl::fromLocalFile(folder).toString() + QLatin1Char('/')
        : QUrl::fromLocalFile(QFileInfo(QDir(folder), pageCssPath).absoluteFilePath()).toString();
    style.setAttribute(QStringLiteral("href"), href);
    if (pageLevelCss && !pageLevelCss->trimmed().isEmpty())
        style.setInnerXml(*pageLevelCss);
}

QString *ComicPage::getEditedHTML()
{
    logger()->info(QStringLiteral("Get edited HTML for comic page"));
    // A page made on the open's worker is read on first use: the page made from its model
    // needs its image.
    parsePage();
    if (!ownTextOrNull() || regenerateHtml || !editedHtml) {
        auto view = hiddenView();
        loadIntoView(view.get());
        if (!ownTextOrNull()) {
            QWebFrame *frame = view->page()->mainFrame();
            QWebElement root = frame->documentElement();
            if (pageLevelCss && !pageLevelCss->trimmed().isEmpty()) {
                logger()->info(QStringLiteral("Added the page level created stylesheet to the HTML"));
                applyPageLevelCSS(root, *pageLevelCss);
            }
            addBookStyleSheetLinks(root);
            return new QString(HtmlUtils::escapeCarriageReturns(frame->toHtml()));
        }
    }
    // Read as XML, not through a view: nothing of it is lost or run.
    PageDocument page(ownText);
    if (pageLevelCss && !pageLevelCss->trimmed().isEmpty())
        applyPageLevelCSS(page, *pageLevelCss);
    linkBookStyleSheets(page);
    return new QString(page.toXhtml());
}

void ComicPage::setEditedHTML(QString html)
{
    if (html.isEmpty()) {
        logger()->warn(QStringLiteral("New Edited HTML is empty!!!"));
        return;
    }
    Page::setEditedHTML(html);
    // The author's own text of a page of another tool is kept as written when it is XML.
    ownText = !generatedByApp && PageDocument::isWellFormedXml(html) ? html : QString();
}

void ComicPage::setDesignedHTML(const QString &html)
{
    if (html.isEmpty()) {
        logger()->warn(QStringLiteral("New Edited HTML is empty!!!"));
        return;
    }
    if (!editedHtml && !regenerateHtml && ownText.isNull())
        takeOwnTextFromFile();
    if (!ownText.isNull()) {
        PageDocument page(ownText);
        if (page.isXml() && page.takePanelsFrom(PageDocument(html))) {
            logger()->info(QStringLiteral("The edited panels go into the page's own text"));
            const QString kept = page.toXhtml();
            Page::setEditedHTML(kept);
            ownText = kept;
            return;
        }
        logger()->info(QStringLiteral("The page has no place for the panels; it is written as the design view wrote it"));
    }
    Page::setEditedHTML(html);
    ownText = QString();
}

void ComicPage::setPageLevelCSS(const QString &css)
{
    parseBeforeUse();
    if (css.isEmpty()) {
        logger()->warn(QStringLiteral("New page level CSS is empty !!!"));
        return;
    }
    if (!pageLevelCss || *pageLevelCss != css)
        markChanged();
    if (pageLevelCss) {
        logger()->info(QStringLiteral("Discarding earlier page level CSS"));
        delete pageLevelCss;
        pageLevelCss = nullptr;
    }
    logger()->info(QStringLiteral("Setting new page level CSS"));
    pageLevelCss = new QString(css);
}

void ComicPage::parseFile(const PageDocument &file, const QString &)
{
    parseDocument(file, file.isNull());
}

void ComicPage::parseContent(const QString &html)
{
    if (!onUserInterfaceThread()) {
        logger()->warn(QStringLiteral("Comic Page Parsing: Non UI Thread"));
        return;
    }
    parseDocument(PageDocument(html), html.isEmpty());
}

void ComicPage::parseDocument(const PageDocument &doc, bool empty)
{
    logger()->info(QStringLiteral("Parsing comic Page content to update the model"));
    // Reading the model out of a page needs no layout and no script: no web view.
    if (!empty) {
        takeCreatedStyleSheets(doc);
        imagePath = imagePathIn(doc, false);
        imageFolder = QFileUtils::folderOf(imagePath);
        logger()->info(QStringLiteral("Parsing comic page for counting number of panes"));
        paneCount = doc.countElements(QStringLiteral("a"), QStringLiteral("class"), PanelMarkup::kMagnifyClass);
        ownViewport = doc.metaContent(QStringLiteral("viewport")).trimmed();
        if (doc.metaContent(QStringLiteral("generator")).startsWith(BookMetadata::productCode())) {
            logger()->info(QStringLiteral("Page generated by %1").arg(kProductName));
            generatedByApp = true;
        } else {
            logger()->info(QStringLiteral("Non %1 generated page").arg(kProductName));
            generatedByApp = false;
        }
    }
    // A job still writing the copy would race with the sizes read here.
    completeScaling();
    if (empty && imagePath.isEmpty()) {
        logger()->debug(QStringLiteral("New page without an image yet: its size comes with the image"));
        return;
    }
    // The header says the size, read when it is first wanted; the pixels are decoded only for
    // a thumbnail that is shown. A page that shows no image was reported as such when its image
    // was looked for.
    if (imagePath.isEmpty())
        return;
    {
        QMutexLocker lock(&imageSizeLock);
        imageSizeToRead = true;
    }
    parsed = true;
    updateThumbnail(QString(), QRect());
}

QString ComicPage::findImagePath(QWebElement root) const
{
    logger()->info(QStringLiteral("Parsing comic page for image path"));
    QWebElement image = root.findFirst(QStringLiteral("div img"));
    // Other tools put the page image straight into the body.
    if (image.isNull())
        image = root.findFirst(QStringLiteral("body img"));
    return resolveImageSrc(image.attribute(QStringLiteral("src")));
}

int ComicPage::countPanes(QWebElement root) const
{
    logger()->info(QStringLiteral("Parsing comic page for counting number of panes"));
    return root.findAll(QStringLiteral("a[class=%1]").arg(PanelMarkup::kMagnifyClass)).count();
}

QString ComicPage::findGenerator(QWebElement root) const
{
    return root.findFirst(QStringLiteral("meta[name=generator]")).attribute(QStringLiteral("content"));
}

void ComicPage::completeScaling()
{
    if (!isScaling())
        return;
    logger()->info(QStringLiteral("Finishing the background scaling of the page image on this thread"));
    // Runs the job here when it is still queued, else waits for the pool thread.
    scalingJob.future().waitForFinished();
}

// ---- Panel detection ----

Comic::PaneDetectionParams ComicPage::getPaneDetectionParams() const
{
    return paneDetectionParams;
}

void ComicPage::setPaneDetectionParams(Comic::PaneDetectionParams params)
{
    paneDetectionParams = params;
}

std::vector<PanelRegion> ComicPage::toPercentRegions(std::vector<RegionDetection::DetectedRegion> detected,
                                                     int imageWidth, int imageHeight)
{
    std::vector<PanelRegion> result;
    result.reserve(detected.size());
    const double w = imageWidth;
    const double h = imageHeight;
    for (const auto &r : detected)
        result.emplace_back(r.x / w * 100, r.y / h * 100, r.width / w * 100, r.height / h * 100);
    return result;
}

QString ComicPage::elapsedSeconds(qint64 milliseconds)
{
    return QString::number(milliseconds / 1000.0, 'g', 2);
}

bool ComicPage::detectRegions()
{
    // The image and the panels it is measured against are the page file's.
    parseBeforeUse();
    completeScaling();
    const QSize size = knownImageSize();
    if (size.width() < 1 || size.height() < 1) {
        logger()->error(QStringLiteral("Scaling failed to return scaled size for pane detection"));
        emit emitConsoleMessage(tr("Panel detection failed: the page image cannot be read %1").arg(imagePath));
        return false;
    }
    // Read once, without blocking and only as a regular file within the image bound, and judged
    // by those bytes: the detector, the copy and the size all come from them, never from the
    // name looked up again, which by then may lead to a pipe, a huge file or another image.
    const Vellor::WholeFile image = Vellor::WholeFile::read(imagePath, Vellor::FileKind::Image);
    QString refusal;
    if (!image.isRead() || !Vellor::ImageBound::allowsData(image.bytes(), imagePath, &refusal)) {
        logger()->error(QStringLiteral("Panel detection could not read the image %1").arg(imagePath));
        emit emitConsoleMessage(refusal.isEmpty()
                                    ? tr("Panel detection failed: the page image cannot be read %1").arg(imagePath)
                                    : refusal);
        return false;
    }
    logger()->info(QStringLiteral("<font style=\"color:orange\">Beginning Region Detection %1 </font>").arg(imagePath));
    const qint64 start = QDateTime::currentMSecsSinceEpoch();

    RegionDetection::RegionDetector detector;
    detector.setMargins(paneDetectionParams.rightMargin, paneDetectionParams.leftMargin,
                        paneDetectionParams.topMargin, paneDetectionParams.bottomMargin);

    // A private copy, created exclusively, so that runs and users cannot collide on it.
    QTemporaryFile copy(QDir::temp().absoluteFilePath(QStringLiteral("px2-XXXXXX")));
    const QByteArray &bytes = image.bytes();
    const bool copied = copy.open() && copy.write(bytes) == bytes.size() && copy.flush();
    if (copied)
        logger()->info(QStringLiteral("copied %1 to %2").arg(imagePath, copy.fileName()));
    else
        logger()->warn(QStringLiteral("Failed to copy %1 to %2. Using original file name.")
                           .arg(imagePath, copy.fileName()));

    const QColor background = paneDetectionParams.backgroundColor;
    std::vector<RegionDetection::DetectedRegion> detected;
    QSize measured;
    if (copied) {
        const std::string path = copy.fileName().toStdString();
        detected = detector.detect(path, background.red(), background.green(), background.blue());
        // An empty result also comes from an image the detector cannot read; that is a failed
        // run, not a page without panels.
        if (!detected.empty() || RegionDetection::isReadableImage(path))
            measured = ImageUtils::imageSize(copy.fileName());
    } else {
        // The bytes read are the original file's: decoded from memory, with the size decoded.
        int width = 0;
        int height = 0;
        detected = detector.detectData(bytes, imagePath, background.red(), background.green(), background.blue(),
                                       &width, &height);
        measured = QSize(width, height);
    }
    copy.remove();
    // The panels are placed by the size of the image the detector read: the file may have been
    // replaced since its size was last read.
    if (measured.isEmpty()) {
        logger()->error(QStringLiteral("Panel detection could not read the image %1").arg(imagePath));
        emit emitConsoleMessage(tr("Panel detection failed: the page image cannot be read %1").arg(imagePath));
        return false;
    }
    imageSizeMeasured(measured);

    regions = toPercentRegions(detected, measured.width(), measured.height());
    const qint64 elapsed = QDateTime::currentMSecsSinceEpoch() - start;
    logger()->info(QStringLiteral("%1 Found Regions in %2 %3 ( %4 sec) %5 %6")
                    .arg(QStringLiteral("<font style=\"color:green\">"), imagePath, QStringLiteral("<b>"),
                         elapsedSeconds(elapsed), QStringLiteral("</b>"), QStringLiteral("</font>")));
    regionsSorted = false;
    sortRegions();
    regenerateHtml = true;
    ownText = QString();
    markChanged();
    return true;
}

} // namespace Vellor
