#pragma once

#include "BookMetadata.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QSet>
#include <QObject>
#include <QString>
#include <QStringList>

#include <future>
#include <memory>
#include <vector>

class NcxDocument;
struct NcxReadAhead;
class QDomElement;
class OPFDocument;
class TocDocument;

namespace Vellor {

namespace Log {
class Appender;
}

class Page;
class PageReadAhead;
class PageSheetIndex;

// The open book: the in-memory model of one book package on disk. Abstract; its kinds
// supply the page class, the book type and what is written into the package.
class FixedLayoutBook : public QObject
{
    Q_OBJECT

public:
    ~FixedLayoutBook() override;

    virtual void generateOPF() = 0;
    virtual int bookType() const = 0;
    // Creates the kind's page for an existing page file, with the book as parent.
    virtual Page *addPage(QString pagePath, QString title) = 0;
    // Rebuilds spine and manifest from the pages and writes pages, the contents page the
    // package lists, package and NCX. False when any of them could not be written; the book
    // then stays modified, as it does when the record holds what only writeOPF writes.
    virtual bool save();
    using NcxAhead = std::future<std::shared_ptr<const NcxReadAhead>>;
    // Starts reading, on a thread of its own, the outline a package at opfPath most often has
    // (beside it, under the usual name), so that it is read while the package is.
    static NcxAhead readNcxAhead(const QString &opfPath);

    // Saving (FixedLayoutBookSave.cpp)
    void writeOPF();
    // Rebuilds the outline from the pages when the editor generated it (or it is empty); an
    // outline the author made is kept, less the entries whose page left the book.
    void generateNCX(bool rebuild);
    // Builds the HTML contents page from the outline (or drops it when the editor generates
    // the outline); the page is written by the next save whose package lists it.
    void generateTocPage();
    // Copies the font into the fonts folder and adds its style-sheet rule and manifest item.
    // False (nothing referenced) when the font could not be embedded.
    bool addFont(QString fontFile);
    void setUpBookLog();
    void addBookLogToManifest();
    QString bookLogPath() const { return m_bookLogPath; }

    // Page list changes (FixedLayoutBookPages.cpp)
    // Null for an unknown book type or an index outside 0 .. pageCount.
    Page *insertPage(int bookType, int index);
    void deletePage(Page *page, bool deleteFile);
    // Deletes the pages as deletePage would one after another, in the order given, and leaves
    // the same files on disk, with one save for all of them (two when the first deletion's save
    // would write a page or keep a new file). A page named twice is deleted once.
    void deletePages(const QList<Page *> &pages, bool deleteFiles);
    // Takes a page that never reached the package out of the book, with its empty image copy;
    // nothing is written. For a page whose image could not be written.
    void dropNewPage(Page *page);
    // Takes pages that a stopped action added (none reached the package) back out of the book,
    // with the image copies made for them: their scaling jobs still queued never run, a running
    // one ends first. The book is left modified only when it was before them. Nothing is written.
    void takeBackNewPages(const QList<Page *> &pages, bool wasModified);
    // A file inside the book made for a page before any save (a new page's image copy). Once
    // a save writes a page that shows it, it is the book's; until then closing the book
    // removes it, so that Discard leaves the files as the last save did.
    void noteNewFile(const QString &path);
    // toIndex outside 0 .. pageCount - 1 is refused.
    void movePages(const QList<Page *> &pages, int toIndex);

    int pageCount() const;
    Page *page(int index) const;
    int indexOfPage(Page *page) const;

    OPFDocument *opfDocument() const { return m_opfDocument; }
    NcxDocument *ncxDocument() const { return m_ncxDocument; }
    TocDocument *tocDocument() const { return m_tocDocument; }

    BookMetadata bookMetadata() const { return m_metadata; }
    void setBookMetadata(const BookMetadata &metadata);

    QString bookDirectory() const { return m_bookDirectory; }
    QString opfPath() const { return m_opfPath; }
    QString outputPath() const { return m_outputPath; }
    QString htmlDirectory() const { return m_htmlDirectory; }
    // The fonts and scaled-images folders are made when a file first goes in (makeBookFolder).
    QString fontsDirectory() const { return m_fontsDirectory; }
    QString scaledImagesDirectory() const { return m_scaledImagesDirectory; }
    // Makes folder and those missing above it when it lies inside the book (Files::makeFoldersInside);
    // true when it is there. A refusal is logged.
    bool makeBookFolder(const QString &folder);
    QString templateCssPath() const { return m_templateCssPath; }
    QString fontsCssPath() const { return m_fontsCssPath; }
    // Both refuse (and report) a path outside the book folder: the book writes these files.
    void setTemplateCssPath(QString path);
    void setFontsCssPath(QString path);

    // The folder of the whole package (see BookPath::packageRoot); the book folder for a new book.
    QString packageRoot() const { return m_packageRoot.isEmpty() ? m_bookDirectory : m_packageRoot; }
    // Whether path lies inside the package, so that the book may write or remove it.
    bool isInsideBook(const QString &path) const;
    // Removes the temporary files a save cut short (a kill, a power cut) left in the book, this
    // editor's own only (Vellor::Files::isTemporaryName); returns the files removed.
    QStringList removeWriteLeftovers();
    // What the book said while it was opened, before anyone could listen; once.
    QStringList takeOpenMessages();
    // The image a page made at open for an image in the spine shows; empty for other pages.
    QString imageShownBy(const QString &pagePath) const;
    // Whether a spine item of that media type and path is an image rather than a page.
    static bool isImageItem(const QString &mediaType, const QString &path);
    // Whether it is an (X)HTML page.
    static bool isPageItem(const QString &mediaType, const QString &path);

    // Whether the package document on disk changed since the book read or last wrote it
    // (another editor saved it); a save would write over that.
    bool isPackageChangedOnDisk() const;
    // The author chose to write over the package as it is on disk now.
    void acceptPackageOnDisk();
    // The files a save writes whole (the package, the NCX, pages written from their model and
    // their sheets, the kind's own sheets) that another program changed since the book read or
    // last wrote them.
    virtual QStringList changedFilesToWrite() const;
    // The author chose to write over those files as they are on disk now.
    virtual void acceptFilesOnDisk();
    // Whether the book may be saved now; asks once when any file it writes changed on disk,
    // and when told no reports the book unsaved and keeps it modified. outlineRebuilt: the
    // save rebuilds the outline first (a Build, a deleted page), which rewrites the contents
    // page the editor made.
    bool mayWritePackage(bool outlineRebuilt = false);

    // The pages' sheets while a save runs; null otherwise.
    PageSheetIndex *sheetIndex() const { return m_sheetIndex; }
    // The page files read ahead since the open; null when none are.
    PageReadAhead *readAhead() const { return m_readAhead.get(); }

    bool isModified() const { return m_modified; }
    void setModified();

    bool isSaveEnabled() const;
    bool isBuildEnabled() const;
    // Safe from any thread: each call is one atomic step of the counter.
    void setSaveEnabled(bool enable);
    void setBuildEnabled(bool enable);

signals:
    // Plain text, which the shell escapes for the console.
    void emitConsoleMessage(QString message);
    void valuesChanged();

protected:
    // For the kinds' create constructors: an empty book.
    FixedLayoutBook();
    // For the kinds' open constructors: reads the package document and the NCX.
    explicit FixedLayoutBook(const QString &opfPath);
    // The same with the package document at opfPath already read.
    // The outline read ahead (readNcxAhead), or nothing: it is read ahead from here then.
    FixedLayoutBook(const QString &opfPath, std::unique_ptr<OPFDocument> package, NcxAhead ncxAhead = NcxAhead());

    // For the kinds' create constructors: the record, the folders and a new package with the
    // metadata both kinds write ("region-mag" only where panels are magnified).
    void createPackage(const QString &title, const QString &bookDirectory, int orientation, int bookType,
                       bool regionMagnification);
    void createBookFolders();
    void initBookFolders();
    // readAhead: the outline read ahead at some path, taken when it is the outline's.
    void loadNcx(const QFileInfo &opfFile, NcxAhead *readAhead = nullptr);
    // The outline after a page command: a generated one follows the pages, a hand-made one
    // keeps its entries for the pages that remain.
    void updateOutline();
    bool hasHandMadeOutline() const;
    void rebuildOutline(const QSet<const Page *> &left = {});
    void keepOutlineOfRemainingPages();
    // A deleted page leaves the page list (and is destroyed when it was in it) and the package.
    void takeOutPage(Page *page);
    // As takeOutPage for each, in one pass over the pages and the spine.
    void takeOutPages(const QList<Page *> &pages);
    // Removes a deleted page's file once a save wrote the package without it.
    void removeDeletedPageFile(const QString &path, bool saved);
    // At every save: an outline the editor generated follows the pages as a Build would
    // rebuild it, and each page name the outline cannot give back is kept beside it.
    void keepOutlineInStep(const QSet<const Page *> &left = {});
    // Names of the pages that no entry of the outline leads to.
    QStringList pagesMissingFromOutline() const;
    // Whether the save that comes writes the contents page (see mayWritePackage).
    bool writesTocPage(bool outlineRebuilt) const;
    // Whether the package lays its pages out at a fixed size (EPUB 3 rendition).
    bool isPrePaginated() const;
    // Whether the package's guide names the record's contents page.
    bool packageListsTocPage() const;
    // The new files a save made part of the book are no longer removed at close; those of
    // pages gone before any save are removed now.
    void forgetSavedNewFiles();
    void removeNewFiles(const QStringList &paths);
    // Fills the record from the package and creates one page per spine item.
    void parseOPF();
    // The steps of parseOPF: the record's fields the package states, its page size (a default
    // when it states none), then one page per spine item.
    void readPackageMetadata();
    void readOriginalResolution();
    void addSpinePages();
    // Whether a spine item's file exists inside the book (inside: isInsideBook of path; isFile:
    // whether path names a regular file); says why not when it does not.
    bool isSpineFileInBook(const QString &path, const QString &href, bool inside, bool isFile);
    // Makes the page that shows a spine image in its place (spine, contents, guide); its path.
    QString putPageInPlaceOfImage(const QString &imagePath, const QDomElement &itemref);
    // Whether a page file of size bytes is small enough to be read as a page; says why not when
    // it is not.
    bool fitsInAPage(const QString &path, qint64 size);
    // Opens the page of a spine item and appends it to the pages; false when it cannot be opened.
    bool addSpinePage(const QString &path, const QString &title, bool titleKept, const QString &properties);
    // Lists in the manifest every style sheet the editor wrote for the book or its pages, and
    // takes out the items of its page sheets that are gone: a reader takes only listed files.
    void listEditorStyleSheets();
    // The package's navigation document leads to the pages made for spine images, not to the
    // images, which left the spine. Written only when a link changes; returns the document's
    // path when that failed or it could not be read (not a file, past a document's bound), else
    // nothing.
    QString repointNavigationDocument();

    BookMetadata m_metadata;
    QString m_bookDirectory;
    QString m_packageRoot;
    QStringList m_openMessages;
    bool m_recordingOpen = false;
    QString m_htmlDirectory;
    QString m_fontsDirectory;
    QString m_opfPath;
    QString m_outputPath;
    QString m_scaledImagesDirectory;
    std::vector<Page *> m_pages;
    QAtomicInt m_saveBlockCount{0};
    QAtomicInt m_buildBlockCount{0};
    int m_pageNumberCounter = 0;
    // New page file -> the spine image it stands for, until the page is first saved.
    QHash<QString, QString> m_imagePages;
    bool m_modified = false;
    // Pages were moved since the table of contents page was last written.
    bool m_tocPageStale = false;
    // The record holds what only writeOPF puts into the package (a new or dropped contents page).
    bool m_packageBehind = false;
    // Set while mayWritePackage asks for a save that rebuilds the outline.
    bool m_outlineRebuildAhead = false;
    // See noteNewFile.
    QStringList m_newFiles;
    OPFDocument *m_opfDocument = nullptr;
    NcxDocument *m_ncxDocument = nullptr;
    TocDocument *m_tocDocument = nullptr;
    QString m_templateCssPath;
    QString m_fontsCssPath;
    QString m_bookLogPath;
    std::shared_ptr<Log::Appender> m_bookLogAppender;
    PageSheetIndex *m_sheetIndex = nullptr;
    std::unique_ptr<PageReadAhead> m_readAhead;
    friend class PageSheetIndex;
};

} // namespace Vellor
