#include "FixedLayoutBook.h"

#include "BookPath.h"
#include "Constants.h"
#include "Href.h"
#include "NcxDocument.h"
#include "OPFDocument.h"
#include "Page.h"
#include "PageDocument.h"
#include "QFileUtils.h"
#include "TocDocument.h"
#include "platform/FileWrite.h"
#include "platform/Logger.h"
#include "platform/WholeFile.h"
#include "web/core/CSSUtils.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <exception>

namespace Vellor {

namespace {

const QString kBookLogId = QStringLiteral("lx-book-log");
const QString kBookLogMediaType = QStringLiteral("orvane/data-log");
const QString kDefaultBookLogPath = QStringLiteral("misc/lx_book.log");
const qint64 kBookLogMaxSize = 524288;
const int kBookLogBackups = 1;

PX_LOGGER("FixedLayoutBook")

bool sameFileContents(const QString &a, const QString &b)
{
    QFile fa;
    QFile fb;
    if (!Files::openRegular(a, &fa) || !Files::openRegular(b, &fb) || fa.size() != fb.size())
        return false;
    // In pieces: a font may be tens of megabytes.
    for (;;) {
        const QByteArray pa = fa.read(1 << 20);
        if (pa != fb.read(1 << 20))
            return false;
        if (pa.isEmpty())
            return fb.atEnd();
    }
}

// A relative path as a URL path: what a URL reader takes for something else (an escape, a
// query, a fragment, a folder) escaped; blanks and quotes stay, the string around it holds them.
QString urlPath(const QString &path)
{
    QString url;
    for (const QChar c : path) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || QStringLiteral("%#?\\").contains(c))
            url += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            url += c;
    }
    return url;
}

// A package may not name an empty creator or publisher: none is written, and the one the
// book was read from goes when the author clears it.
void setOptionalEntry(OPFDocument *opf, const QString &tag, const QString &text)
{
    if (!text.isEmpty()) {
        opf->setMetaValue(tag, text, {});
        return;
    }
    QDomElement first = opf->elementsByTagName(tag).item(0).toElement();
    if (!first.isNull())
        first.parentNode().removeChild(first);
}

// An EPUB 3 package says which pages hold scripts or inline SVG: a page written anew (Detect
// Panels keeps only its image) keeps what its item says true.
void declarePageContent(OPFDocument *opf, const QDir &opfDir, const QString &pageFile)
{
    if (!opf->documentElement().attribute(QStringLiteral("version")).startsWith(QLatin1Char('3')))
        return;
    const QDomNodeList items = opf->elementsByTagName(QStringLiteral("item"));
    for (int i = 0; i < items.count(); ++i) {
        QDomElement item = items.item(i).toElement();
        if (Href::resolve(opfDir, item.attribute(QStringLiteral("href"))) != pageFile)
            continue;
        const PageDocument page(QFileUtils::readDocumentText(pageFile));
        if (page.isNull())
            return;
        QStringList words = item.attribute(QStringLiteral("properties")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QStringList before = words;
        for (const auto &content : {qMakePair(QStringLiteral("scripted"), QStringLiteral("script")),
                                    qMakePair(QStringLiteral("svg"), QStringLiteral("svg"))}) {
            words.removeAll(content.first);
            if (page.hasElement(content.second))
                words.append(content.first);
        }
        if (QSet<QString>(words.cbegin(), words.cend()) == QSet<QString>(before.cbegin(), before.cend()))
            return;
        if (words.isEmpty())
            item.removeAttribute(QStringLiteral("properties"));
        else
            item.setAttribute(QStringLiteral("properties"), words.join(QLatin1Char(' ')));
        return;
    }
}

} // namespace

void FixedLayoutBook::writeOPF()
{
    OPFDocument *opf = m_opfDocument;
    if (!opf)
        return;
    if (m_tocPageStale) {
        m_tocPageStale = false;
        if (m_tocDocument && m_tocDocument->isGeneratedByApp())
            generateTocPage();
    }
    m_packageBehind = false;
    opf->setMetaValue(QStringLiteral("dc:title"), m_metadata.title(), {});
    opf->setMetaValue(QStringLiteral("dc:language"), m_metadata.language(), {});
    setOptionalEntry(opf, QStringLiteral("dc:creator"), m_metadata.author());
    setOptionalEntry(opf, QStringLiteral("dc:publisher"), m_metadata.publisher());
    opf->stampSource(m_metadata.updateSourceStamp());

    const QString meta = QStringLiteral("meta");
    opf->setMetaValue(meta, QString(), OPFDocument::metaAttributes(QStringLiteral("orientation-lock"),
                                                      BookMetadata::orientationName(m_metadata.orientation())));
    opf->setMetaValue(meta, QString(), OPFDocument::metaAttributes(QStringLiteral("primary-writing-mode"),
                                                      BookMetadata::writingModeName(m_metadata.writingMode())));
    const int mode = m_metadata.writingMode();
    opf->syncPageProgressionDirection(mode == BookMetadata::HorizontalRl || mode == BookMetadata::VerticalRl);
    opf->setMetaValue(meta, QString(), OPFDocument::metaAttributes(QStringLiteral("original-resolution"),
                                                      QStringLiteral("%1x%2").arg(m_metadata.originalWidth())
                                                          .arg(m_metadata.originalHeight())));
    opf->setMetaValue(meta, QString(), OPFDocument::metaAttributes(QStringLiteral("fixed-layout"), QStringLiteral("true")));
    opf->setMetaValue(meta, QString(), OPFDocument::metaAttributes(QStringLiteral("region-mag"),
                                                      int(m_metadata.bookType) == 2 ? QStringLiteral("false")
                                                                                    : QStringLiteral("true")));
    opf->setCoverImage(m_metadata.coverImage());
    // Replacing the reference removes the old page's file: never one outside the book.
    const QString oldToc = opf->tocHref();
    if (!oldToc.isEmpty() && oldToc != m_metadata.tocPage()
        && !isInsideBook(QFileInfo(m_opfPath).absoluteDir().absoluteFilePath(oldToc)))
        opf->removeTocReference();
    opf->setTocReference(m_metadata.tocPage());
}

bool FixedLayoutBook::isPackageChangedOnDisk() const
{
    return m_opfDocument && m_opfDocument->isChangedOnDisk();
}

void FixedLayoutBook::acceptPackageOnDisk()
{
    if (m_opfDocument)
        m_opfDocument->acceptFileOnDisk();
}

QStringList FixedLayoutBook::changedFilesToWrite() const
{
    QStringList changed;
    if (m_opfDocument && m_opfDocument->isChangedOnDisk())
        changed.append(m_opfPath);
    if (m_ncxDocument && m_ncxDocument->isChangedOnDisk())
        changed.append(m_ncxDocument->path());
    if (writesTocPage(m_outlineRebuildAhead) && m_tocDocument->isChangedOnDisk())
        changed.append(m_tocDocument->path());
    for (const Page *page : m_pages)
        changed.append(page->changedFilesToWrite());
    return changed;
}

void FixedLayoutBook::acceptFilesOnDisk()
{
    if (m_opfDocument)
        m_opfDocument->acceptFileOnDisk();
    if (m_ncxDocument)
        m_ncxDocument->acceptFileOnDisk();
    // Only when it was asked about: a contents page this save leaves alone stays theirs.
    if (writesTocPage(m_outlineRebuildAhead))
        m_tocDocument->acceptFileOnDisk();
    for (Page *page : m_pages)
        page->acceptFilesOnDisk();
}

bool FixedLayoutBook::writesTocPage(bool outlineRebuilt) const
{
    if (!m_tocDocument || !m_ncxDocument)
        return false;
    if (m_tocDocument->isUnsaved())
        return true;
    if (!m_tocDocument->isGeneratedByApp())
        return false;
    // generateTocPage drops the page of an outline the editor generates, and writes the others.
    if (outlineRebuilt)
        return hasHandMadeOutline();
    return m_tocPageStale && !m_ncxDocument->isGenerated();
}

bool FixedLayoutBook::mayWritePackage(bool outlineRebuilt)
{
    // Without anyone to ask (console tools) the book is written as before.
    if (!m_opfDocument || !OPFDocument::hasOverwriteAsker())
        return true;
    const bool wasAhead = m_outlineRebuildAhead;
    m_outlineRebuildAhead = outlineRebuilt;
    const QStringList changed = changedFilesToWrite();
    if (changed.isEmpty()) {
        m_outlineRebuildAhead = wasAhead;
        return true;
    }
    logger()->warn(QStringLiteral("Changed on disk since the book read them: %1").arg(changed.join(QStringLiteral(", "))));
    // One question for the whole save, before any file is written.
    if (OPFDocument::askOverwrite(m_opfPath, changed)) {
        logger()->info(QStringLiteral("Writing over the files changed on disk"));
        acceptFilesOnDisk();
        m_outlineRebuildAhead = wasAhead;
        return true;
    }
    m_outlineRebuildAhead = wasAhead;
    logger()->info(QStringLiteral("Book not saved: files of it changed on disk"));
    if (changed == QStringList{m_opfPath})
        emit emitConsoleMessage(tr("The book was not saved: its package %1 was changed on disk by another "
                                   "program. Your changes are kept in the editor.")
                                    .arg(m_opfPath));
    else
        emit emitConsoleMessage(tr("The book was not saved: these files of it were changed on disk by another "
                                   "program: %1. Your changes are kept in the editor.")
                                    .arg(changed.join(QStringLiteral(", "))));
    m_modified = true;
    return false;
}

bool FixedLayoutBook::save()
{
    OPFDocument *opf = m_opfDocument;
    if (!opf) {
        logger()->error(QStringLiteral("No package document to save"));
        return false;
    }
    // Asked before any file is written, so that Cancel leaves the whole book on disk as it is.
    if (!mayWritePackage())
        return false;
    // Every file is synced as it is written; each folder once, at the end.
    Vellor::Files::SyncBatch syncs;
    // Each page saved asks whether an earlier page has its sheet.
    PageSheetIndex sheets(this);

    logger()->info(QStringLiteral("Saving pages..."));
    QStringList failed;
    QVector<OPFDocument::SpinePage> spinePages;
    spinePages.reserve(static_cast<int>(m_pages.size()));
    // A page's file may name the book's sheets: each page is read before they are looked up.
    for (const Page *page : m_pages)
        page->parseBeforeUse();
    // Pages write no book sheet: whether each exists is asked once, not once a page.
    const bool fontsSheet = QFileInfo::exists(fontsCssPath());
    const bool templateSheet = QFileInfo::exists(templateCssPath());
    // The images named by page files that hold their pages now.
    QSet<QString> namedImages;
    // New pages whose file could not be written: the package and outline on disk must not name
    // them; the next save lists them again.
    QSet<const Page *> unwritten;
    for (Page *page : m_pages) {
        // A page whose file already holds it is not written again.
        const bool writes = page->needsSave(fontsSheet, templateSheet);
        if (writes && !page->save()) {
            failed.append(page->getFilePath());
            if (!QFileInfo(page->getFilePath()).isFile()) {
                unwritten.insert(page);
                continue;
            }
        } else {
            if (writes)
                declarePageContent(opf, QFileInfo(m_opfPath).absoluteDir(),
                                   QFileInfo(page->getFilePath()).absoluteFilePath());
            if (!page->getImagePath().isEmpty())
                namedImages.insert(QFileInfo(page->getImagePath()).absoluteFilePath());
        }
        spinePages.append({QFileInfo(page->getFilePath()).absoluteFilePath(), page->pageFlags()});
    }
    opf->setSpinePages(spinePages);
    opf->addTocToSpine();
    listEditorStyleSheets();
    const QString navFailed = repointNavigationDocument();
    if (!navFailed.isEmpty())
        failed.append(navFailed);
    const QDir opfDir = QFileInfo(m_opfPath).absoluteDir();

    if (!m_ncxDocument) {
        m_ncxDocument = new NcxDocument(opfDir.absoluteFilePath(kNcxFileName), opf);
        if (!m_ncxDocument->isLoaded())
            logger()->warn(QStringLiteral("Failed to create NCX File"));
    }

    keepOutlineInStep(unwritten);
    addBookLogToManifest();

    // The contents page before the package that lists it; one the package does not list yet
    // waits for the save that lists it.
    if (m_tocDocument && m_tocDocument->isUnsaved() && packageListsTocPage() && !m_tocDocument->save())
        failed.append(m_tocDocument->path());

    // Each document goes to a file beside its own and is then put in place, so a failure
    // leaves the previous file whole.
    if (!opf->save()) {
        failed.append(m_opfPath);
    } else {
        // The package on disk lists those pages: their new images are the book's now, whatever
        // fails after this, and Discard leaves them.
        QStringList unnamed;
        for (const QString &path : qAsConst(m_newFiles)) {
            if (!namedImages.contains(path))
                unnamed.append(path);
        }
        m_newFiles = unnamed;
    }
    if (!m_ncxDocument->save())
        failed.append(m_ncxDocument->path());
    QString syncError;
    if (!syncs.finish(&syncError))
        failed.append(syncError);

    if (!failed.isEmpty()) {
        logger()->error(QStringLiteral("Saving the book failed: %1").arg(failed.join(QStringLiteral(", "))));
        emit emitConsoleMessage(tr("ERROR: The book could not be saved completely; not written: %1")
                                    .arg(failed.join(QStringLiteral(", "))));
        m_modified = true;
        return false;
    }
    forgetSavedNewFiles();
    // A record writeOPF did not take into the package is still to be saved.
    m_modified = m_packageBehind;
    return true;
}

void FixedLayoutBook::listEditorStyleSheets()
{
    OPFDocument *opf = m_opfDocument;
    if (!opf)
        return;
    const QDir opfDir = QFileInfo(m_opfPath).absoluteDir();
    QStringList sheets;
    for (const QString &bookSheet : {templateCssPath(), fontsCssPath()}) {
        if (!bookSheet.isEmpty() && QFileInfo(bookSheet).isFile())
            sheets.append(QDir::cleanPath(QFileInfo(bookSheet).absoluteFilePath()));
    }
    QSet<QString> pageSheets;
    for (const Page *page : m_pages) {
        const QString href = page->pageCssHref();
        if (href.isEmpty())
            continue;
        const QString path = QDir::cleanPath(QFileInfo(page->getFilePath()).absoluteDir().absoluteFilePath(href));
        if (QFileInfo(path).isFile() && !pageSheets.contains(path)) {
            pageSheets.insert(path);
            sheets.append(path);
        }
    }
    QSet<QString> listed;
    QList<QDomElement> gone;
    const QDomNodeList items = opf->elementsByTagName(QStringLiteral("item"));
    for (int i = 0; i < items.count(); ++i) {
        const QDomElement item = items.item(i).toElement();
        const QString file = Href::resolve(opfDir, item.attribute(QStringLiteral("href")));
        if (file.isEmpty())
            continue;
        listed.insert(file);
        if (QFileInfo(file).fileName().startsWith(kStylePrefix)
            && item.attribute(QStringLiteral("media-type")) == QLatin1String("text/css") && !QFileInfo::exists(file))
            gone.append(item);
    }
    for (const QDomElement &item : qAsConst(gone))
        opf->removeManifestItemByHref(Href::resolve(opfDir, item.attribute(QStringLiteral("href"))));
    for (const QString &sheet : qAsConst(sheets)) {
        if (listed.contains(sheet) || !isInsideBook(sheet))
            continue;
        opf->addManifestItem(Href::fromPath(opfDir.relativeFilePath(sheet)),
                             opf->freeIdFor(QFileInfo(sheet).completeBaseName()), QStringLiteral("text/css"), false);
    }
}

QString FixedLayoutBook::repointNavigationDocument()
{
    if (!m_opfDocument || m_imagePages.isEmpty())
        return QString();
    const QDir opfDir = QFileInfo(m_opfPath).absoluteDir();
    QString navPath;
    const QDomNodeList items = m_opfDocument->elementsByTagName(QStringLiteral("item"));
    for (int i = 0; i < items.count() && navPath.isEmpty(); ++i) {
        const QDomElement item = items.item(i).toElement();
        if (item.attribute(QStringLiteral("properties")).split(QLatin1Char(' ')).contains(QStringLiteral("nav")))
            navPath = Href::resolve(opfDir, item.attribute(QStringLiteral("href")));
    }
    if (navPath.isEmpty() || !QFileInfo::exists(navPath) || !isInsideBook(navPath))
        return QString();
    // Only pages that still show their image in the spine.
    QHash<QString, QString> pageOfImage;
    for (const Page *page : m_pages) {
        const QString image = imageShownBy(page->getFilePath());
        if (!image.isEmpty())
            pageOfImage.insert(QDir::cleanPath(image), QDir::cleanPath(QFileInfo(page->getFilePath()).absoluteFilePath()));
    }
    // Another tool's file: one that cannot be read whole is left as it is.
    const bool navReadAsLink = Files::linkAtName(navPath);
    QString refusal;
    const QByteArray bytes = QFileUtils::readDocumentFile(navPath, nullptr, &refusal);
    if (bytes.isNull()) {
        // Its links would still lead to the images the new pages replace: the save has failed.
        logger()->error(QStringLiteral("Navigation document %1 not read; its links are left as they are: %2")
                            .arg(navPath, refusal));
        emit emitConsoleMessage(tr("The navigation document %1 could not be read, and still leads to the images the "
                                   "new pages show: it is kept as it is (%2)")
                                    .arg(navPath, refusal));
        return navPath;
    }
    const QString text = QString::fromUtf8(bytes);
    const QDir navDir = QFileInfo(navPath).absoluteDir();
    // The document is another tool's: only the values of the links change, every other byte stays.
    static const QRegularExpression link(QStringLiteral("(\\shref\\s*=\\s*)([\"'])([^\"'<>]*)\\2"));
    QString out;
    int last = 0;
    QRegularExpressionMatchIterator it = link.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString value = m.captured(3);
        const QString page = pageOfImage.value(Href::resolve(navDir, QString(value).replace(QLatin1String("&amp;"), QLatin1String("&"))));
        if (page.isEmpty())
            continue;
        out += text.midRef(last, m.capturedStart(3) - last);
        out += Href::fromPath(navDir.relativeFilePath(page)).toHtmlEscaped();
        last = m.capturedEnd(3);
    }
    if (last == 0)
        return QString();
    out += text.midRef(last);
    logger()->info(QStringLiteral("The navigation document %1 now leads to the pages made for spine images").arg(navPath));
    if (!QFileUtils::writePlainTextFileInside(packageRoot(), navPath, out, !navReadAsLink)) {
        logger()->error(QStringLiteral("The navigation document %1 could not be written").arg(navPath));
        return navPath;
    }
    return QString();
}

bool FixedLayoutBook::packageListsTocPage() const
{
    return m_opfDocument && !m_metadata.tocPage().isEmpty() && m_opfDocument->tocHref() == m_metadata.tocPage();
}

void FixedLayoutBook::generateNCX(bool rebuild)
{
    if (!m_ncxDocument)
        return;
    if (rebuild && hasHandMadeOutline()) {
        keepOutlineOfRemainingPages();
        const QStringList missing = pagesMissingFromOutline();
        if (!missing.isEmpty()) {
            logger()->info(QStringLiteral("Pages not in the hand-made table of contents: %1")
                               .arg(missing.join(QStringLiteral(", "))));
            emit emitConsoleMessage(tr("The table of contents was edited by hand and does not list these pages: %1")
                                        .arg(missing.join(QStringLiteral(", "))));
        }
    } else {
        m_ncxDocument->clearNavMap();
        if (rebuild)
            rebuildOutline();
    }
    if (m_tocDocument && m_tocDocument->isGeneratedByApp())
        generateTocPage();
}

bool FixedLayoutBook::hasHandMadeOutline() const
{
    return m_ncxDocument && !m_ncxDocument->isGenerated() && !m_ncxDocument->getNavPoints().isEmpty();
}

void FixedLayoutBook::rebuildOutline(const QSet<const Page *> &left)
{
    m_ncxDocument->clearNavMap();
    const QDir bookDir = m_ncxDocument->getBookDir();
    int number = 1;
    for (Page *page : m_pages) {
        if (left.contains(page))
            continue;
        QString label = page->getPageName();
        if (label.isEmpty())
            label = QStringLiteral("Page-%1").arg(number);
        m_ncxDocument->appendNavPoint(Href::fromPath(bookDir.relativeFilePath(page->getFilePath())), label);
        ++number;
    }
    m_ncxDocument->setGenerated(true);
}

void FixedLayoutBook::keepOutlineOfRemainingPages()
{
    QSet<QString> files;
    for (Page *page : m_pages)
        files.insert(QDir::cleanPath(QFileInfo(page->getFilePath()).absoluteFilePath()));
    // The contents page is no page of the list, but an entry for it still leads somewhere.
    if (!m_metadata.tocPage().isEmpty())
        files.insert(QDir::cleanPath(QFileInfo(m_opfPath).absoluteDir().absoluteFilePath(m_metadata.tocPage())));
    const QStringList removed = m_ncxDocument->removeNavPointsNotIn(files);
    if (removed.isEmpty())
        return;
    logger()->info(QStringLiteral("Removed from the table of contents: %1").arg(removed.join(QStringLiteral(", "))));
    emit emitConsoleMessage(tr("Removed from the table of contents, their pages are no longer in the book: %1")
                                .arg(removed.join(QStringLiteral(", "))));
}

QStringList FixedLayoutBook::pagesMissingFromOutline() const
{
    const QSet<QString> listed = m_ncxDocument->listedPages();
    QStringList missing;
    for (Page *page : m_pages) {
        if (!listed.contains(QDir::cleanPath(QFileInfo(page->getFilePath()).absoluteFilePath())))
            missing.append(page->getPageName());
    }
    return missing;
}

void FixedLayoutBook::keepOutlineInStep(const QSet<const Page *> &left)
{
    if (!m_ncxDocument || !m_ncxDocument->isLoaded())
        return;
    // Only the editor's own outline: any other stays as it is until a Build.
    if (m_ncxDocument->isGenerated())
        rebuildOutline(left);
    const NcxTitles titles = m_ncxDocument->pageTitles();
    const QDir bookDir = m_ncxDocument->getBookDir();
    QVector<QPair<QString, QString>> kept;
    for (Page *page : m_pages) {
        const QString path = bookDir.relativeFilePath(page->getFilePath());
        // A made-up name is made again at the next open, from the page's place then.
        if (!page->isNameGiven())
            continue;
        const QString name = page->getPageName();
        if (!name.isEmpty() && titles.outlineTitle(path) != name)
            kept.append({path, name});
    }
    m_ncxDocument->setKeptPageNames(kept);
}

void FixedLayoutBook::updateOutline()
{
    if (!m_ncxDocument)
        return;
    if (hasHandMadeOutline())
        keepOutlineOfRemainingPages();
    else
        rebuildOutline();
}

void FixedLayoutBook::generateTocPage()
{
    const QString before = m_metadata.tocPage();
    const auto noteRecord = [this, &before] {
        if (m_metadata.tocPage() != before) {
            m_packageBehind = true;
            m_modified = true;
        }
    };
    m_tocPageStale = false;
    if (m_ncxDocument && m_ncxDocument->isGenerated()) {
        logger()->debug(QStringLiteral("LX generated NCX"));
        m_metadata.setTocPage(QString());
        if (m_tocDocument)
            m_tocDocument->dropUnsaved();
        noteRecord();
        return;
    }
    const bool epub3 = m_opfDocument
        && m_opfDocument->documentElement().attribute(QStringLiteral("version")).startsWith(QLatin1Char('3'));
    // An EPUB 3 reader expects an XHTML page to be named so.
    if (m_metadata.tocPage().isEmpty())
        m_metadata.setTocPage(QFileUtils::uniqueFilePath(m_htmlDirectory, kTocName,
                                                         epub3 ? QStringLiteral("xhtml") : QStringLiteral("html")));

    const QString tocPath =
        QDir::cleanPath(QFileInfo(m_opfPath).absoluteDir().absoluteFilePath(m_metadata.tocPage()));
    // The page is written here; a reference out of the book is not followed.
    if (!isInsideBook(tocPath)) {
        logger()->warn(QStringLiteral("Table of contents page %1 lies outside the book folder; not written")
                           .arg(tocPath));
        emit emitConsoleMessage(tr("The table of contents page %1 lies outside the book folder and is not written")
                                    .arg(tocPath));
        noteRecord();
        return;
    }
    m_metadata.setTocPage(tocPath);
    if (m_tocDocument) {
        const QSize resolution(m_metadata.originalWidth(), m_metadata.originalHeight());
        m_tocDocument->setPackageForm(epub3, epub3 && isPrePaginated() && !resolution.isEmpty() ? resolution : QSize());
        m_tocDocument->load(m_metadata);
        // Built here, written by the next save with the outline and package it follows.
        m_tocDocument->build();
    }
    // The page lies inside the book with links relative to its own folder; a copy beside the
    // package would break them, so it stays where it is.
    m_metadata.setTocPage(QFileInfo(m_opfPath).absoluteDir().relativeFilePath(tocPath));
    noteRecord();
    // A page to write is a change: Close asks, and Discard leaves the file as it is.
    if (m_tocDocument && m_tocDocument->isUnsaved())
        m_modified = true;
}

bool FixedLayoutBook::isPrePaginated() const
{
    if (!m_opfDocument)
        return false;
    const QDomNodeList metas = m_opfDocument->elementsByTagName(QStringLiteral("meta"));
    for (int i = 0; i < metas.count(); ++i) {
        const QDomElement meta = metas.item(i).toElement();
        if (meta.attribute(QStringLiteral("property")).trimmed() == QLatin1String("rendition:layout")
            && meta.text().trimmed() == QLatin1String("pre-paginated"))
            return true;
    }
    return false;
}

bool FixedLayoutBook::addFont(QString fontFile)
{
    logger()->info(QStringLiteral("Copying font"));
    logger()->debug(m_fontsDirectory);
    if (!m_opfDocument || m_fontsDirectory.isEmpty())
        return false;

    const QFileInfo source(fontFile);
    const QString target = m_fontsDirectory + QLatin1Char('/') + source.fileName();
    const bool alreadyEmbedded = QFileInfo(target).isFile() && sameFileContents(fontFile, target);
    bool copiedNow = false;
    if (!alreadyEmbedded) {
        // Read once, within a font's bound: a file past it is no font of a book's.
        const WholeFile font = WholeFile::read(fontFile, FileKind::Font);
        QString error = font.message();
        if (!font.isRead() || !makeBookFolder(m_fontsDirectory)
            || !Files::createInside(packageRoot(), target, font.bytes(), &error)) {
            // Another font of that name, or no font at all: the book must not point to it.
            logger()->error(QStringLiteral("Failed to copy font."));
            logger()->debug(error);
            logger()->debug(fontFile);
            emit emitConsoleMessage(tr("ERROR: The font %1 could not be embedded").arg(fontFile));
            if (font.outcome() == WholeFile::Outcome::TooLarge)
                emit emitConsoleMessage(tr("The font %1 holds %2 bytes, more than the %3 bytes a font of a book may "
                                           "hold: it is not embedded")
                                            .arg(fontFile)
                                            .arg(font.size())
                                            .arg(WholeFile::kLargestFont));
            else if (!font.isRead())
                emit emitConsoleMessage(font.message());
            return false;
        }
        copiedNow = true;
    }

    const QFileInfo copied(target);
    const QString sheetFolder = QFileInfo(m_fontsCssPath).absolutePath();
    // The whole name is the family: "Anime Ace 2.0 BB", not "Anime Ace 2".
    const QString family = copied.completeBaseName();
    const QString rule = QStringLiteral("@font-face {\n")
        + QStringLiteral("font-family: ") + CSSUtils::quotedString(family) + QStringLiteral(";\n")
        + QStringLiteral("font-style: normal;\n")
        + QStringLiteral("font-weight: normal;\n")
        + QStringLiteral("src: url(") + CSSUtils::quotedString(urlPath(QDir(sheetFolder).relativeFilePath(target)))
        + QStringLiteral(");\n")
        + QStringLiteral("}\n");

    bool sheetTooLarge = false;
    const bool sheetReadAsLink = Files::linkAtName(m_fontsCssPath);
    QString sheet = QFileUtils::readSheetText(m_fontsCssPath, &sheetTooLarge);
    if (!sheet.contains(QLatin1String("@charset"), Qt::CaseInsensitive))
        sheet.prepend(QStringLiteral("@charset UTF-8;\n"));
    if (!sheet.contains(rule))
        sheet.append(rule);
    if (sheetTooLarge || !isInsideBook(m_fontsCssPath)
        || !QFileUtils::writeTextFileInside(packageRoot(), m_fontsCssPath, sheet, !sheetReadAsLink)) {
        logger()->error(QStringLiteral("Failed to write the fonts style sheet %1").arg(m_fontsCssPath));
        emit emitConsoleMessage(tr("ERROR: The font %1 could not be embedded").arg(fontFile));
        if (copiedNow)
            Files::removeInside(packageRoot(), target);
        return false;
    }

    const QString href = QFileInfo(m_opfPath).absoluteDir().relativeFilePath(target);
    m_opfDocument->addManifestItem(href, m_opfDocument->freeIdFor(family),
                                   QStringLiteral("application/x-font-") + copied.suffix(), false);
    m_modified = true;
    return true;
}

void FixedLayoutBook::setUpBookLog()
{
    if (m_bookDirectory.isEmpty())
        return;

    m_bookLogPath = kDefaultBookLogPath;
    if (m_opfDocument) {
        const QDomElement item = m_opfDocument->manifestItem(kBookLogId);
        const QString href = item.isNull() ? QString() : item.attribute(QStringLiteral("href"));
        if (!href.isEmpty()) {
            if (isInsideBook(m_bookDirectory + QLatin1Char('/') + href))
                m_bookLogPath = href;
            else
                logger()->warn(QStringLiteral("Book log %1 lies outside the book folder; %2 is used")
                                   .arg(href, kDefaultBookLogPath));
        }
    }

    if (m_bookLogAppender) {
        Log::Logger::removeAppender(m_bookLogAppender);
        m_bookLogAppender.reset();
    }
    const QString path = QFileInfo(m_bookDirectory + QLatin1Char('/') + m_bookLogPath).absoluteFilePath();
    // Opened, appended and rotated only inside the book: a folder or file of the book linked out
    // of it, before or while the book is open, takes no log.
    try {
        m_bookLogAppender =
            std::make_shared<Log::RollingFileAppender>(path, kBookLogMaxSize, kBookLogBackups, packageRoot());
    } catch (const std::exception &e) {
        logger()->warn(QStringLiteral("Book log %1 not kept: %2").arg(path, QString::fromLocal8Bit(e.what())));
        return;
    }
    Log::Logger::addAppender(m_bookLogAppender);
}

void FixedLayoutBook::addBookLogToManifest()
{
    if (!m_opfDocument || m_bookLogPath.isEmpty())
        return;
    // Replacing matters only when the listed href was refused: the item then names the file
    // the log really goes to.
    m_opfDocument->addManifestItem(m_bookLogPath, kBookLogId, kBookLogMediaType, true);
}


void FixedLayoutBook::createPackage(const QString &title, const QString &bookDirectory, int orientation, int bookType,
                                    bool regionMagnification)
{
    m_bookDirectory = QDir(bookDirectory).absolutePath();
    m_metadata.setTitle(title);
    // The contents page is written only inside the record's book folder.
    m_metadata.setBookDirectory(m_bookDirectory);
    m_metadata.setOrientation(orientation);
    m_metadata.bookType = bookType;
    m_pages.clear();
    initBookFolders();
    createBookFolders();
    m_opfDocument = new OPFDocument(m_opfPath);
    m_opfDocument->initOrLoad();

    // Whatever writes the package first (the NCX's item) must leave one that opens again.
    m_opfDocument->setMetaValue(QStringLiteral("dc:title"), title, {});
    const QString meta = QStringLiteral("meta");
    const auto set = [&](const QString &name, const QString &content) {
        m_opfDocument->setMetaValue(meta, QString(), OPFDocument::metaAttributes(name, content));
    };
    set(QStringLiteral("book-type"), QStringLiteral("comic"));
    set(QStringLiteral("zero-gutter"), QStringLiteral("true"));
    set(QStringLiteral("zero-margin"), QStringLiteral("true"));
    if (regionMagnification)
        set(QStringLiteral("region-mag"), QStringLiteral("true"));
    set(QStringLiteral("fixed-layout"), QStringLiteral("true"));
    set(QStringLiteral("generator"), QStringLiteral("Panelora-1.0"));
}

} // namespace Vellor
