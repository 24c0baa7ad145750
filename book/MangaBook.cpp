/*
 * Opens or creates a manga book on top of the fixed-layout base class, which does the package
 * work. Both ways end by building the table of contents from the NCX document and the metadata, so
 * those must be ready first. Pages are made as MangaPage objects, and the book type is set again
 * before the package is written.
 */
#include "MangaBook.h"

#include "BookType.h"
#include "MangaPage.h"
#include "OPFDocument.h"
#include "TocDocument.h"
#include "platform/Logger.h"

#include <QDir>
#include <QMap>

namespace Vellor {

PX_LOGGER("FixedLayoutBook.ComicBook")

MangaBook::MangaBook(const QString &opfPath)
    : MangaBook(opfPath, std::unique_ptr<OPFDocument>())
{
}

MangaBook::MangaBook(const QString &opfPath, std::unique_ptr<OPFDocument> package, NcxAhead ncxAhead)
    : FixedLayoutBook(opfPath, std::move(package), std::move(ncxAhead))
{
    setUpBookLog();
    logger()->info(QStringLiteral("Opening Manga book"));
    logger()->debug(opfPath);
    m_bookDirectory = QFileInfo(opfPath).absoluteDir().absolutePath();
    createBookFolders();
    parseOPF();
    // Set after parsing and before the TocDocument is built, so the metadata handed over names
    // this kind of book.
    m_metadata.bookType = MangaBookType;
    initBookFolders();
    m_tocDocument = new TocDocument(m_ncxDocument, m_metadata);
}

MangaBook::MangaBook(const QString &title, const QString &bookDirectory)
    : FixedLayoutBook()
{
    logger()->info(QStringLiteral("Creating manga book "));
    logger()->debug(title);
    logger()->debug(QDir(bookDirectory).absolutePath());
    // The base was constructed without a path, so the package has to exist before the steps below
    // use m_opfPath and m_opfDocument.
    createPackage(title, bookDirectory, 2, 2, false);

    setUpBookLog();
    loadNcx(QFileInfo(m_opfPath));
    m_metadata.setTocPage(m_opfDocument->tocHref());
    m_tocDocument = new TocDocument(m_ncxDocument, m_metadata);
}

MangaBook::~MangaBook() = default;

int MangaBook::bookType() const
{
    return MangaBookType;
}

Page *MangaBook::addPage(QString filePath, QString title)
{
    logger()->info(QStringLiteral("Adding page"));
    logger()->debug(filePath);
    // Only constructs the page with this book as its owner book; nothing here puts it into a page
    // list.
    return new MangaPage(filePath, title, this);
}

void MangaBook::generateOPF()
{
    logger()->info(QStringLiteral("Generating manga book OPF..."));
    // A record from the metadata dialog must not turn the book into another kind.
    m_metadata.bookType = bookType();
    writeOPF();
    // The book stays marked as modified when save() returns false.
    m_modified = !save();
}

} // namespace Vellor
