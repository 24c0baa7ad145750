/*
 * Opens, creates and saves a book of comic pages on top of FixedLayoutBook. Opening and creating
 * both load the border settings, write the template style sheet from them and then build the table
 * of contents. updateStyleSheet, changedFilesToWrite and acceptFilesOnDisk share a stamp of the
 * sheet and the path it was taken for. The stamp counts only while that path is still the
 * template's path; otherwise it speaks of another file.
 */
#include "ComicBook.h"

#include <QFileInfo>

#include "BookPath.h"
#include "BookType.h"
#include "ComicPage.h"
#include "Constants.h"
#include "OPFDocument.h"
#include "QFileUtils.h"
#include "TocDocument.h"
#include "platform/FileWrite.h"
#include "platform/Logger.h"

#include <QDir>
#include <QMap>

namespace Vellor {

PX_LOGGER("FixedLayoutBook.ComicBook")

ComicBook::ComicBook(const QString &opfPath)
    : ComicBook(opfPath, std::unique_ptr<OPFDocument>())
{
}

ComicBook::ComicBook(const QString &opfPath, std::unique_ptr<OPFDocument> package, NcxAhead ncxAhead)
    : FixedLayoutBook(opfPath, std::move(package), std::move(ncxAhead))
{
    setUpBookLog();
    logger()->info(QStringLiteral("Opening comic book"));
    logger()->debug(opfPath);
    m_bookDirectory = QFileInfo(opfPath).absoluteDir().absolutePath();
    createBookFolders();
    parseOPF();
    // Asked after parseOPF, so that only a book still without an orientation becomes portrait.
    if (m_metadata.orientation() == BookMetadata::None)
        m_metadata.setOrientation(BookMetadata::Portrait);
    m_metadata.bookType = ComicBookType;
    initBookFolders();
    // Must come before updateStyleSheet, which fills the sheet with the colour and width loaded
    // here.
    loadBorderSettings();
    updateStyleSheet();
    m_tocDocument = new TocDocument(m_ncxDocument, m_metadata);
}

ComicBook::ComicBook(const QString &title, const QString &bookDirectory)
    : FixedLayoutBook()
{
    logger()->info(QStringLiteral("Creating comic book "));
    logger()->debug(title);
    logger()->debug(QDir(bookDirectory).absolutePath());
    createPackage(title, bookDirectory, 0, 0, true);

    loadBorderSettings();
    setUpBookLog();
    updateStyleSheet();
    loadNcx(QFileInfo(m_opfPath));
    // Set before the TocDocument is made, as that is given m_metadata.
    m_metadata.setTocPage(m_opfDocument->tocHref());
    m_tocDocument = new TocDocument(m_ncxDocument, m_metadata);
}

ComicBook::~ComicBook() = default;

int ComicBook::bookType() const
{
    return ComicBookType;
}

Page *ComicBook::addPage(QString filePath, QString title)
{
    logger()->info(QStringLiteral("Adding page"));
    logger()->debug(filePath);
    return new ComicPage(filePath, title, this);
}

void ComicBook::generateOPF()
{
    logger()->info(QStringLiteral("Generating comic book OPF..."));
    // Asked before the style sheet is written too: Cancel leaves every file as it is.
    if (!mayWritePackage())
        return;
    // The style sheet belongs to the same save as the pages: one sync of each folder.
    Vellor::Files::SyncBatch syncs;
    writeOPF();
    // The border goes into the package document, so it has to be there before save() runs.
    writeBorderMetas();
    // Pages link the template only when it exists: a first save writes it before them too.
    if (!QFileInfo::exists(templateCssPath()))
        updateStyleSheet();
    const bool saved = save();
    // Runs even when save() failed, so that one failure does not hold back the other file. A sheet
    // made just above is known by its stamp and need not be written twice.
    const bool styled = updateStyleSheet();
    QString syncError;
    // Called here and not left to the end of the scope, because its result decides whether the
    // book stays modified.
    const bool synced = syncs.finish(&syncError);
    if (!synced)
        logger()->error(QStringLiteral("Could not sync the book's folder %1").arg(syncError));
    // A failed write leaves the book modified, so that it is saved again.
    m_modified = !(saved && styled && synced);
}

Comic::PaneDetectionParams ComicBook::getPaneDetectionParams() const
{
    return paneDetectionParams;
}

void ComicBook::setPaneDetectionParams(Comic::PaneDetectionParams params)
{
    paneDetectionParams = params;
    for (Page *page : m_pages) {
        ComicPage *comicPage = qobject_cast<ComicPage *>(page);
        // A page that overrides the book's setting keeps its own parameters. The cast gives null
        // for a page that is no ComicPage, and such a page is passed over.
        if (comicPage && !comicPage->getPaneDetectionParams().overrideBookSetting)
            comicPage->setPaneDetectionParams(paneDetectionParams);
    }
}

void ComicBook::loadBorderSettings()
{
    // Without a package document, or with the meta empty, the default is used; the width below
    // follows the same rule.
    QString color = m_opfDocument ? m_opfDocument->metaValue(kBorderColorMeta, true) : QString();
    if (color.isEmpty())
        color = kDefaultBorderColor;
    QString width = m_opfDocument ? m_opfDocument->metaValue(kBorderWidthMeta, true) : QString();
    if (width.isEmpty())
        width = kDefaultBorderWidth;
    m_metadata.borderColor = QColor(color);
    // Text that is no whole number gives 0 and not the default: "2px" becomes 0, "2" becomes 2.
    m_metadata.borderWidth = width.toInt(nullptr, 10);
}

void ComicBook::writeBorderMetas()
{
    if (!m_opfDocument)
        return;
    const QString meta = QStringLiteral("meta");
    // name() writes the colour as #rrggbb, so "red" read from a package is stored as #ff0000,
    // without any alpha.
    m_opfDocument->setMetaValue(meta, QString(), OPFDocument::metaAttributes(kBorderColorMeta, m_metadata.borderColor.name()));
    m_opfDocument->setMetaValue(meta, QString(),
                                OPFDocument::metaAttributes(kBorderWidthMeta, QString::number(m_metadata.borderWidth)));
}

bool ComicBook::updateStyleSheet()
{
    logger()->info(QStringLiteral("Saving stylesheet"));
    logger()->debug(m_templateCssPath);
    // Starts from the built-in template each time: a sheet already written has no placeholders
    // left to replace.
    QString css = QFileUtils::readTextFile(QStringLiteral(":/css/css/template-style.css"));
    css.replace(kBorderColorPlaceholder, m_metadata.borderColor.name());
    css.replace(kBorderWidthPlaceholder, QString::number(m_metadata.borderWidth));
    // Checked before the shortcuts below, so that a path outside the book fails even when the file
    // there already holds the right text.
    if (!isInsideBook(m_templateCssPath)) {
        logger()->error(QStringLiteral("The style sheet %1 lies outside the book folder; not written").arg(m_templateCssPath));
        emit emitConsoleMessage(BookPath::refusal(m_templateCssPath, packageRoot()));
        return false;
    }
    const QByteArray bytes = css.toUtf8();
    // Known only for the sheet this book last wrote, or took as it was on disk.
    if (m_templateStampPath == m_templateCssPath && m_templateStamp.holds(m_templateCssPath, bytes)) {
        logger()->debug(QStringLiteral("The style sheet holds it already; not written"));
        return true;
    }
    // Every open makes the sheet again: a file that holds it already is taken as it is.
    if (m_templateStampPath != m_templateCssPath) {
        const QFileInfo info(m_templateCssPath);
        // A link is not taken over here, even when its target holds the same text. The contents
        // are compared last, for a regular file only.
        if (info.isFile() && !info.isSymLink() && QFileUtils::fileHolds(m_templateCssPath, bytes)) {
            m_templateStamp.note(m_templateCssPath, bytes);
            m_templateStampPath = m_templateCssPath;
            return true;
        }
    }
    // Stays false for a sheet that has no stamp under this path yet.
    const bool replaceLink =
        m_templateStampPath == m_templateCssPath && m_templateStamp.linkPutInPlace(m_templateCssPath);
    if (!QFileUtils::writePlainTextFileInside(packageRoot(), m_templateCssPath, css, replaceLink)) {
        logger()->error(QStringLiteral("Failed to write the style sheet %1").arg(m_templateCssPath));
        emit emitConsoleMessage(tr("ERROR: The style sheet %1 could not be written").arg(m_templateCssPath));
        return false;
    }
    // Noted only after a successful write. After a failure the old stamp and path remain, so the
    // new text does not pass for written.
    m_templateStamp.noteFile(m_templateCssPath);
    m_templateStampPath = m_templateCssPath;
    return true;
}

QStringList ComicBook::changedFilesToWrite() const
{
    QStringList changed = FixedLayoutBook::changedFilesToWrite();
    // A sheet that was neither written nor taken over at this path has no stamp to compare with,
    // and is not listed.
    if (m_templateStampPath == m_templateCssPath && m_templateStamp.isChanged(m_templateCssPath))
        changed.append(m_templateCssPath);
    return changed;
}

void ComicBook::acceptFilesOnDisk()
{
    FixedLayoutBook::acceptFilesOnDisk();
    // The file as it is now becomes the one later changes are measured against. Without a stamp
    // for this path there is nothing to renew.
    if (m_templateStampPath == m_templateCssPath)
        m_templateStamp.noteFile(m_templateCssPath);
}

} // namespace Vellor
