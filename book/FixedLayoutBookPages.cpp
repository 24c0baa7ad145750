#include "FixedLayoutBook.h"

#include "BookType.h"
#include "ComicPage.h"
#include "MangaPage.h"
#include "NcxDocument.h"
#include "OPFDocument.h"
#include "Page.h"
#include "QFileUtils.h"
#include "TocDocument.h"
#include "platform/FileWrite.h"
#include "platform/Logger.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace Vellor {

PX_LOGGER("FixedLayoutBook")

Page *FixedLayoutBook::insertPage(int bookType, int index)
{
    if (bookType != ComicBookType && bookType != MangaBookType)
        return nullptr;
    if (index < 0 || index > pageCount()) {
        logger()->warn(QStringLiteral("Refused to insert a page at %1: the book has %2 pages").arg(index).arg(pageCount()));
        return nullptr;
    }

    const QString title = QStringLiteral("Page-%1").arg(m_pageNumberCounter);
    const QString path = QFileUtils::uniqueFilePath(m_htmlDirectory, QStringLiteral("Page-%1").arg(pageCount()),
                                                    QStringLiteral("html"));
    Page *page = nullptr;
    if (bookType == ComicBookType)
        page = new ComicPage(m_scaledImagesDirectory, path, title, this);
    else
        page = new MangaPage(m_scaledImagesDirectory, path, title, this);
    ++m_pageNumberCounter;

    connect(page, SIGNAL(emitConsoleMessage(QString)), this, SIGNAL(emitConsoleMessage(QString)));
    m_pages.insert(m_pages.begin() + index, page);
    m_modified = true;
    return page;
}

void FixedLayoutBook::deletePage(Page *page, bool deleteFile)
{
    if (!page)
        return;
    const QString path = page->getFilePath();
    takeOutPage(page);
    updateOutline();
    if (m_tocDocument && m_tocDocument->isGeneratedByApp())
        generateTocPage();

    // The file goes only once the package no longer lists it: a save the author refused
    // must not leave a package naming a missing page.
    const bool saved = save();
    if (deleteFile)
        removeDeletedPageFile(path, saved);
    // The save wrote the book; only what writeOPF alone puts into the package is left.
    m_modified = !saved || m_packageBehind;
}

void FixedLayoutBook::deletePages(const QList<Page *> &pages, bool deleteFiles)
{
    QList<Page *> doomed;
    QSet<Page *> seen;
    for (Page *page : pages) {
        if (page && !seen.contains(page)) {
            seen.insert(page);
            doomed.append(page);
        }
    }
    if (doomed.isEmpty())
        return;
    // Deleted one by one, the first deletion's save writes every page that needs it, those
    // deleted next among them, and makes the new files the pages show the book's; the saves
    // after it write only the package, the outline and the contents page, which the last one
    // leaves as one save of them all does.
    bool pagesToWrite = !m_newFiles.isEmpty();
    if (!pagesToWrite && doomed.size() > 1) {
        for (const Page *page : m_pages)
            page->parseBeforeUse();
        const bool fontsSheet = QFileInfo::exists(fontsCssPath());
        const bool templateSheet = QFileInfo::exists(templateCssPath());
        for (const Page *page : m_pages) {
            if (page->needsSave(fontsSheet, templateSheet)) {
                pagesToWrite = true;
                break;
            }
        }
    }
    if (pagesToWrite || doomed.size() == 1) {
        deletePage(doomed.takeFirst(), deleteFiles);
        if (doomed.isEmpty())
            return;
    }
    QStringList paths;
    for (Page *page : qAsConst(doomed))
        paths.append(page->getFilePath());
    takeOutPages(doomed);
    updateOutline();
    if (m_tocDocument && m_tocDocument->isGeneratedByApp())
        generateTocPage();
    const bool saved = save();
    if (deleteFiles) {
        for (const QString &path : qAsConst(paths))
            removeDeletedPageFile(path, saved);
    }
    m_modified = !saved || m_packageBehind;
}

void FixedLayoutBook::takeOutPage(Page *page)
{
    const QString path = page->getFilePath();
    const auto it = std::find(m_pages.begin(), m_pages.end(), page);
    if (it != m_pages.end()) {
        logger()->info(QString::asprintf("Deleting page from index %d", int(it - m_pages.begin())));
        m_pages.erase(it);
        delete page;
    }
    if (m_opfDocument)
        m_opfDocument->removeFromSpine(path);
}

void FixedLayoutBook::takeOutPages(const QList<Page *> &pages)
{
    QStringList paths;
    paths.reserve(pages.size());
    for (Page *page : pages)
        paths.append(page->getFilePath());
    const QSet<Page *> doomed(pages.begin(), pages.end());
    std::vector<Page *> kept;
    kept.reserve(m_pages.size());
    QList<Page *> gone;
    for (Page *page : m_pages) {
        if (doomed.contains(page)) {
            logger()->info(QString::asprintf("Deleting page from index %d", int(kept.size())));
            gone.append(page);
        } else {
            kept.push_back(page);
        }
    }
    m_pages.swap(kept);
    qDeleteAll(gone);
    if (m_opfDocument)
        m_opfDocument->removeFromSpine(paths);
}

void FixedLayoutBook::removeDeletedPageFile(const QString &path, bool saved)
{
    // The path came from the package: only files of this book are removed.
    if (!isInsideBook(path)) {
        logger()->warn(QStringLiteral("Refused to delete %1: it lies outside the book folder").arg(path));
        emit emitConsoleMessage(tr("Refused to delete %1: it lies outside the book folder").arg(path));
    } else if (!saved) {
        logger()->warn(QStringLiteral("File %1 kept: the package still lists it").arg(path));
    } else if (QString why; !Files::removeInside(packageRoot(), path, &why)) {
        logger()->warn(QStringLiteral("File %1 could not be deleted: %2").arg(path, why));
        emit emitConsoleMessage(tr("File %1 could not be deleted: %2").arg(path, why));
    }
}

void FixedLayoutBook::dropNewPage(Page *page)
{
    const auto it = std::find(m_pages.begin(), m_pages.end(), page);
    if (it == m_pages.end())
        return;
    logger()->info(QString::asprintf("Dropping the new page at index %d", int(it - m_pages.begin())));
    m_pages.erase(it);
    const QString image = page->getImagePath();
    delete page;
    // Only the copy reserved for the page, which holds nothing.
    const QFileInfo copy(image);
    if (!image.isEmpty() && isInsideBook(image) && copy.isFile() && copy.size() == 0)
        Files::removeInside(packageRoot(), image);
}

void FixedLayoutBook::takeBackNewPages(const QList<Page *> &pages, bool wasModified)
{
    QStringList copies;
    for (Page *page : pages) {
        const auto it = std::find(m_pages.begin(), m_pages.end(), page);
        if (it == m_pages.end())
            continue;
        m_pages.erase(it);
        const QString path = page->getImagePath();
        // Ends the page's scaling first: the copy is complete or never started when removed.
        delete page;
        const QString image = QFileInfo(path).absoluteFilePath();
        if (!path.isEmpty() && m_newFiles.removeAll(image) > 0)
            copies << image;
    }
    logger()->info(QStringLiteral("Took back %1 new pages of a stopped action").arg(pages.size()));
    removeNewFiles(copies);
    m_modified = wasModified;
}

void FixedLayoutBook::noteNewFile(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (!path.isEmpty() && isInsideBook(absolute) && !m_newFiles.contains(absolute))
        m_newFiles.append(absolute);
}

void FixedLayoutBook::forgetSavedNewFiles()
{
    if (m_newFiles.isEmpty())
        return;
    QSet<QString> shown;
    for (const Page *page : m_pages)
        shown.insert(QFileInfo(page->getImagePath()).absoluteFilePath());
    QStringList orphans;
    for (const QString &path : qAsConst(m_newFiles)) {
        if (!shown.contains(path))
            orphans.append(path);
    }
    m_newFiles.clear();
    // A page made and deleted between two saves: its copy was never listed anywhere.
    removeNewFiles(orphans);
}

void FixedLayoutBook::removeNewFiles(const QStringList &paths)
{
    for (const QString &path : paths) {
        if (!isInsideBook(path) || !QFileInfo(path).isFile())
            continue;
        if (Files::removeInside(packageRoot(), path))
            logger()->info(QStringLiteral("Removed %1, made for a page no save wrote").arg(path));
        else
            logger()->warn(QStringLiteral("File %1, made for a page no save wrote, could not be removed").arg(path));
    }
}

void FixedLayoutBook::movePages(const QList<Page *> &pages, int toIndex)
{
    if (toIndex < 0 || toIndex >= pageCount()) {
        logger()->warn(QStringLiteral("Refused to move pages to %1: the book has %2 pages").arg(toIndex).arg(pageCount()));
        return;
    }
    for (Page *page : pages) {
        const int from = indexOfPage(page);
        if (from < 0)
            continue;
        logger()->info(QString::asprintf("Moving page from %d to %d", from, toIndex));
        m_pages.erase(m_pages.begin() + from);
        m_pages.insert(m_pages.begin() + toIndex, page);
        if (toIndex < from)
            ++toIndex;
    }
    updateOutline();
    // The table of contents page follows the new order when the book is saved, not before.
    m_tocPageStale = true;
    m_modified = true;
}

} // namespace Vellor
