#pragma once

#include "FileStamp.h"
#include "PageReadAhead.h"

#include <QFuture>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWebElement>

#include <atomic>
#include <functional>
#include <memory>

class PageDocument;

// Markers of the style-sheet links that the editor generates in a page.
extern const QString kCreatedStyleAttribute;
extern const QString kFontStyleMarker;
extern const QString kTemplateStyleMarker;

namespace Vellor {

namespace Log { class Logger; }
namespace Utils { class LXQWebView; }

class FixedLayoutBook;
class Page;

// Pairing flags of a page, as written into the spine.
enum PageFlag {
    FacingPageLeft = 1,
    FacingPageRight = 2,
    PageSpreadLeft = 4,
    PageSpreadRight = 8,
    LayoutBlank = 16
};

// The record of a page's last image-scaling job.
class ScalingJob
{
public:
    ScalingJob() = default;
    // Starts page's scaling task on the global thread pool.
    ScalingJob(const QString &imagePath, const QRect &rect, Page *page);
    // The record of a copy made elsewhere: no task runs.
    ScalingJob(const QString &imagePath, const QRect &rect)
        : m_imagePath(imagePath), m_rect(rect)
    {
    }

    QString imagePath() const { return m_imagePath; }
    QRect rect() const { return m_rect; }
    QFuture<void> future() const { return m_future; }

private:
    QFuture<void> m_future;
    QString m_imagePath;
    QRect m_rect;
};

// One page of a fixed-layout book: an XHTML file that shows one page image.
class Page : public QObject
{
    Q_OBJECT

public:
    // The book owns the page as its Qt parent; its page list only orders them.
    Page(const QString &filePath, FixedLayoutBook *book);
    ~Page() override;

    // Each returns a new string that the caller deletes.
    virtual QString *getHTML() = 0;
    virtual QString *getDesignViewHTML() = 0;
    virtual QString *getEditedHTML() = 0;
    // Keeps html as the page's text and reads the model out of it; a different text is a change.
    virtual void setEditedHTML(QString html);
    // The page's own text (the caller must not delete it); null when the page keeps none.
    virtual QString *getPageLevelCSS() const { return pageLevelCss; }

    // Writes the page file. On failure the page stays dirty, the failure is logged and
    // announced on the console, and false is returned.
    virtual bool save();
    // Whether save has anything to write: the page changed since its file was read or
    // written, the file is missing or not yet XHTML, or its book style-sheet links are stale.
    bool needsSave() const;
    // The same, with whether the book's fonts and template sheets exist, looked up once for a
    // save of every page rather than once a page.
    bool needsSave(bool fontsSheetExists, bool templateSheetExists) const;
    // The files save would write over that another program changed since the page read or
    // wrote them: the page file and its page-level style sheet, when the page is written
    // from its model.
    QStringList changedFilesToWrite() const;
    // Takes those files as they are now, so that saving writes over them.
    void acceptFilesOnDisk();
    virtual void setDirty();
    virtual bool isDirty() const;
    // Reads the page file (or the page made for a spine image) into the model, once.
    virtual void parsePage();
    // Whether the model holds what the page file says (a page made on the open's worker is
    // read on first use).
    bool isParsed() const { return parsed; }
    // For what reads the model: parses a page not parsed yet where that is allowed (on the
    // user-interface thread), never inside its own parse.
    void parseBeforeUse() const;
    // The name set from the package or the outline, or by the author; a page without one is
    // parsed first, as the name then falls back on its file's or its image's.
    virtual QString getPageName() const;

    QString getFilePath() const { return filePath; }
    FixedLayoutBook *getBook() const { return book; }
    // Read from the page file: a page not parsed yet is parsed first (on the user-interface
    // thread).
    QString getImagePath() const;
    // Made when first asked for after the image changed (a scaled decode), not at every parse;
    // a page not parsed yet is parsed first.
    QPixmap *getThumbnail() const;
    // Whether getThumbnail answers without decoding the image; never before the page is parsed,
    // as only the parse finds the image.
    bool isThumbnailMade() const { return parsed && !thumbnailStale; }
    // Counts the changes of the thumbnail: one made elsewhere is for the image of that count.
    int thumbnailGeneration() const { return thumbnailChanges; }
    // Takes a thumbnail made off the user-interface thread (ImageUtils::loadThumbnail of the
    // page image, as getThumbnail makes it); refused when the page's thumbnail changed since
    // generation or is made already.
    bool takeThumbnail(int generation, const QImage &image);

    int pageFlags() const { return flags; }
    void setPageFlags(int pageFlags) { flags = pageFlags; }
    // Replaces the pairing bits and keeps the blank-layout bit.
    void setPairingFlag(int flag);
    // A name set here is the author's (a rename, or one kept from an earlier rename); an empty
    // one gives the page its default back.
    void setPageName(const QString &name)
    {
        pageName = name;
        nameGiven = !name.isEmpty();
    }
    // Whether the page's name is one the author gave, not one made up from its place or file.
    bool isNameGiven() const { return nameGiven; }
    int getPageIndex() const;
    bool isBookModified() const;
    void setBookModified();

    // As getImagePath, parsed first.
    QString pageCssHref() const;

    // A name of the page's own, unique in the book: no other page's sheet and no book sheet.
    QString createdStyleSheetPath(const QString &siblingHref) const;
    void addBookStyleSheetLinks(QWebElement root);
    // The same links set in the page file's own document.
    void linkBookStyleSheets(PageDocument &page) const;
    void extractCreatedStyleSheets(QWebElement root);
    // Links the page-level style sheet in root and notes css for it (empty: the sheet goes);
    // the sheet's file follows only at save, with the page's own. False when the sheet would
    // lie outside the book folder.
    bool applyPageLevelCSS(QWebElement root, QString css);
    // The same in a page read as XML.
    bool applyPageLevelCSS(PageDocument &page, QString css);

    // Image scaling (built with the scaling job).
    void scaleImage(const QString &imagePath, const QString &nameSuffix, const QRect &rect);
    bool isScaling() const;
    // What scaleImage(sourcePath, nameSuffix, QRect()) followed by updateThumbnail(sourcePath,
    // QRect()) make, from a copy made already from the decoded source (copy, in the format
    // scaleImage chooses, as PageImageScaler::writeWithinLimits wrote it at the book's limit,
    // showing an image of copySize) and its thumbnail: the copy's bytes go into the book under
    // the name scaleImage would give them. Nothing is decoded.
    void takeScaledCopy(const QString &sourcePath, const QString &nameSuffix, const QString &copy,
                        const QSize &copySize, const QImage &thumbnailImage);
    // Whether the last scaling left no usable image copy (unreadable source, a write that
    // failed): such a page shows nothing and must not stay in the book.
    bool imageCopyFailed() const { return copyFailed.load(); }
    // The image the last scaling started from.
    QString scaledFrom() const { return scalingJob.imagePath(); }
    void scaleImageTask(const QString &imagePath, const QRect &rect);
    bool saveScaledImage(const QImage &image, qint64 sizeLimit, QImage *result);
    void updateThumbnail(const QString &imagePath, const QRect &rect);
    static QSize fitSize(const QSize &image, const QSize &box);

    // The page file as an HTML reader (a web view) must get it: an XHTML file's empty elements
    // written out, since "<title/>" read as HTML takes the whole page into the title.
    QByteArray pageFileForView() const;

signals:
    void emitConsoleMessage(QString message);
    void emitConsoleDebugMessage(QString message);

protected:
    // A page read from the package: its name, and the page size from the book's metadata.
    Page(const QString &filePath, const QString &pageName, FixedLayoutBook *book);
    // A new page whose scaled images go to imageFolder; dirty until its file is written.
    Page(const QString &imageFolder, const QString &filePath, const QString &pageName, FixedLayoutBook *book);
    // imageSize, its header read first when the parse left it to be read.
    QSize knownImageSize() const;
    // A copy being made gives the size: nothing left to read from a header.
    void imageSizeKnown();
    // The size of the image as it is now on disk, read by the caller.
    void imageSizeMeasured(const QSize &size);

    // For the constructors: a page made on the open-book worker thread is parsed later, on
    // the user-interface thread, by the first call that needs the model.
    void parseWhereAllowed();
    // Reads the kind's model out of a page text.
    virtual void parseContent(const QString &html) { Q_UNUSED(html) }
    // Reads the kind's model out of the page file, parsed and as text.
    virtual void parseFile(const PageDocument &file, const QString &text);
    // The logger the kind's parsing reports to.
    virtual Log::Logger *kindLogger() const;
    // Takes back a view hiddenView gave out.
    struct HiddenViewRelease
    {
        void operator()(Utils::LXQWebView *view) const;
    };
    using HiddenView = std::unique_ptr<Utils::LXQWebView, HiddenViewRelease>;
    // An offscreen view for one operation on the page's document: HTML only, no network, no
    // script. It
    // holds nothing of an earlier operation, as a new view would.
    static HiddenView hiddenView();
    // The text of the page file; for a page made for an image of the spine that has no file
    // yet, a page that shows the image.
    // bytes: the file's own, when the text was read from it; null when it could not be read.
    QString pageFileText(QByteArray *bytes);
    // The page file's text as a view or an edit takes it; empty when the page is refused
    // (sizeRefusal), so that no view decodes what it carries.
    QString pageFileTextForView() const;
    // The page's model no longer matches its file.
    void markChanged()
    {
        fileCurrent = false;
        changedBeforeRead = changedBeforeRead || (!parsed && !parsing);
    }
    // Notes what the page file holds, as read or just written.
    void noteFileContents(const PageDocument &file);
    // depth: file.depth(), when known already.
    void noteFileContents(const PageDocument &file, const QHash<QString, QStringList> &links, int depth);
    // The page file's own XHTML document type (PageDocument::xhtmlDoctypeOf); empty when none.
    QString fileXhtmlDoctype() const;
    // What the author is told of a page whose entities grow past the reader's bound.
    QString entitiesRefusal() const;
    // What the author is told of a page file larger than a page may be (or carrying inline an
    // image past the image gate's bounds), and of such a sheet.
    QString sizeRefusal() const;
    QString sheetSizeRefusal(const QString &href) const;
    // Says message where the book's listeners hear it, also while the page is being made.
    void reportToConsole(const QString &message);
    // Whether the page file is now past a bound of a document (bytes, attributes of one element),
    // or carries inline an image past the image gate's bounds.
    bool fileLargerThanAPage() const;
    // Learns the generated style sheets from a parsed page, as extractCreatedStyleSheets does
    // from a web view's document (nothing is removed: the parsed document is not kept).
    void takeCreatedStyleSheets(const PageDocument &doc);
    // The text of the page's sheet at path, its stamp noted.
    QString readNotedSheet(const QString &path);
    // The sheet's text from bytes just read from path, noted as what the file holds.
    // atName: the sheet's status as its bytes were read, when known (a regular file's).
    // folder: where the name stood before the read, when looked at then.
    QString notedSheet(const QString &path, const QByteArray &bytes, const struct stat &atName = {},
                       const FileStamp::Folder &folder = {0, 0});
    // The page image named by a parsed page, resolved against the page's folder; empty, and
    // said on the console, when the page shows no image.
    QString imagePathIn(const PageDocument &doc, bool anyImage);
    QString resolveImageSrc(const QString &src) const;
    // Whether the kind links the book's style sheets in its pages.
    virtual bool usesBookStyleSheets() const { return false; }
    // Page files are read only on the thread of the application object (web views live there).
    bool onUserInterfaceThread() const;
    // The name a parsed page goes by: its own, else its file's, else its image's.
    QString nameOrFileName() const;
    // The page's folder-relative href resolved to an absolute path.
    QString resolveInPageFolder(const QString &href) const;
    // Whether the book lets the page write or remove that file; reports a refusal.
    bool mayWrite(const QString &absolutePath);
    // The folder a file of this page must really lie in: the book's.
    QString writeBound(const QString &absolutePath) const;
    // Writes (or removes) the sheet applyPageLevelCSS noted; false when that failed.
    bool storePageLevelCSS();
    // Whether the absolute, clean path is a book sheet or another page's sheet.
    bool sheetTaken(const QString &path) const;
    // Another page of the book whose page-level sheet is that absolute, clean path; with
    // earlierOnly, only a page before this one.
    Page *pageWithSheet(const QString &path, bool earlierOnly) const;
    // The page's sheet as an absolute, clean path; empty when it has none.
    QString sheetPath() const;
    // Tells the book's sheet index, while a save keeps one, that pageCssPath changed.
    void sheetPathChanged();
    // What both forms of applyPageLevelCSS do: firstLinkHref gives the page's first link's
    // href, linkSheet links the sheet at pageCssPath.
    bool notePageLevelCSS(const QString &css, const std::function<QString()> &firstLinkHref,
                          const std::function<void()> &linkSheet);

    bool dirty = false;
    QString filePath;
    QString pageCssPath;
    QString *pageLevelCss = nullptr;
    QString *editedHtml = nullptr;
    QString pageName;
    bool nameGiven = false;
    FixedLayoutBook *book = nullptr;
    ScalingJob scalingJob;
    QString imagePath;
    QString imageFolder;
    QSize imageSize{-1, -1};
    // The parse found the image: its header is read when its size is first wanted, so that
    // a long book's pages are read without opening every image.
    bool imageSizeToRead = false;
    mutable QMutex imageSizeLock;
    QSize displaySize{-1, -1};
    QSize pageSize{-1, -1};
    int flags = 0;
    QPixmap *thumbnail = nullptr;
    bool thumbnailStale = false;
    int thumbnailChanges = 0;
    bool parsed = false;
    bool parsing = false;
    // While a file is read: its generated sheets' links, walked once for every reader of them.
    const PageDocument *linksWalkedIn = nullptr;
    const QHash<QString, QStringList> *linksWalked = nullptr;
    // The model was changed before the page file was first read: the read must not take the
    // file for what the page holds.
    bool changedBeforeRead = false;
    bool fileCurrent = false;
    // The file's entities grow past the reader's bound: no edit replaces it.
    bool fileEntitiesRefused = false;
    // The file nests elements deeper than the web view keeps: no edit replaces it.
    bool fileTooDeepForView = false;
    // The file was larger than a page may be when it was read: not read, and no edit replaces it.
    bool fileTooLarge = false;
    FileStamp fileStamp;
    FileStamp sheetStamp;
    bool fileLinksFonts = false;
    bool fileLinksTemplate = false;
    bool noImageSaid = false;
    // What applyPageLevelCSS noted for the sheet's file, kept until save writes it.
    bool sheetNoted = false;
    QString notedSheetCss;
    // Set when the book refused the sheet's file: the page that links it must not be written.
    bool sheetRefused = false;
    // Set by the scaling task on its worker thread.
    std::atomic<bool> copyFailed{false};

    friend class PageSheetIndex;
};

// The pages' own sheets by absolute, clean path, kept while a book saves: each saved page asks
// whether a page before it has its sheet, and a new sheet's name must be no page's, which
// scanning every page would make quadratic in the book. Pages are read into it in book order,
// as far as a question needs, as a scan would read them; a page tells it when its sheet changes.
class PageSheetIndex
{
public:
    explicit PageSheetIndex(FixedLayoutBook *book);
    ~PageSheetIndex();
    PageSheetIndex(const PageSheetIndex &) = delete;
    PageSheetIndex &operator=(const PageSheetIndex &) = delete;

    // What Page::pageWithSheet answers, asked by asking.
    Page *pageWithSheet(const QString &path, const Page *asking, bool earlierOnly);
    void sheetChanged(const Page *page);

private:
    // Reads pages in book order until the given one has been passed (null: all of them);
    // asking itself is not read, as a scan would skip it.
    void readUpTo(const Page *until, const Page *asking);
    void add(Page *page);

    FixedLayoutBook *m_book;
    // Pages read, in book order: their places and their sheets.
    int m_read = 0;
    QHash<const Page *, int> m_place;
    QHash<const Page *, QString> m_sheetOf;
    QHash<QString, QVector<Page *>> m_pagesWith;
    // Pages read without parsing because they were asking: parsed by the next other question.
    QVector<Page *> m_skipped;
};

} // namespace Vellor
