#include "MangaBook.h"

#include "MangaPage.h"
#include "OPFDocument.h"
#include "TocDocument.h"
#include "platform/Logger.h"

#include <QDir>
#include <QMap>

namespace Vellor {

namespace {

Log::Logger *logger()
{
    return Log::Logger::logger(QStringLiteral("FixedLayoutBook.ComicBook"));
}

QMap<QString, QString> metaAttributes(const QString &name, const QString &content)
{
    QMap<QString, QString> attributes;
    attributes.insert(QStringLiteral("name"), name);
    attributes.insert(QStringLiteral("content"), content);
    return attributes;
}

} // namespace

MangaBook::MangaBook(const QString &opfPath)
    : FixedLayoutBook(opfPath)
{
    setUpBookLog();
    logger()->info(QStringLiteral("Opening Manga book"));
    logger()->debug(opfPath);
    m_bookDirectory = QFileInfo(opfPath).absoluteDir().absolutePath();
    createBookFolders();
    parseOPF();
    m_metadata.bookType = 2;
    initBookFolders();
    m_tocDocument = new TocDocument(m_ncxDocument, m_metadata);
}

MangaBook::MangaBook(const QString &title, const QString &bookDirectory)
    : FixedLayoutBook()
{
    m_bookDirectory = QDir(bookDirectory).absolutePath();
    logger()->info(QStringLiteral("Creating manga book "));
    logger()->debug(title);
    logger()->debug(m_bookDirectory);
    m_metadata.setTitle(title);
    // The contents page is written only inside the record's book folder.
    m_metadata.setBookDirectory(m_bookDirectory);
    m_metadata.setOrientation(2);
    m_metadata.bookType = 2;
    m_pages.clear();
    initBookFolders();
    createBookFolders();
    m_opfDocument = new OPFDocument(m_opfPath);
    m_opfDocument->initOrLoad();

    const QString meta = QStringLiteral("meta");
    m_opfDocument->setMetaValue(meta, QString(), metaAttributes(QStringLiteral("book-type"), QStringLiteral("comic")));
    m_opfDocument->setMetaValue(meta, QString(), metaAttributes(QStringLiteral("zero-gutter"), QStringLiteral("true")));
    m_opfDocument->setMetaValue(meta, QString(), metaAttributes(QStringLiteral("zero-margin"), QStringLiteral("true")));
    m_opfDocument->setMetaValue(meta, QString(), metaAttributes(QStringLiteral("fixed-layout"), QStringLiteral("true")));
    m_opfDocument->setMetaValue(meta, QString(), metaAttributes(QStringLiteral("generator"), QStringLiteral("Panelora-1.0")));

    setUpBookLog();
    loadNcx(QFileInfo(m_opfPath));
    m_metadata.setTocPage(m_opfDocument->tocHref());
    m_tocDocument = new TocDocument(m_ncxDocument, m_metadata);
}

MangaBook::~MangaBook() = default;

int MangaBook::bookType() const
{
    return 2;
}

Page *MangaBook::addPage(QString filePath, QString title)
{
    logger()->info(QStringLiteral("Adding page"));
    logger()->debug(filePath);
    return new MangaPage(filePath, title, this);
}

void MangaBook::generateOPF()
{
    logger()->info(QStringLiteral("Generating manga book OPF..."));
    // A record from the metadata dialog must not turn the book into another kind.
    m_metadata.bookType = bookType();
    writeOPF();
    m_modified = !save();
}

} // namespace Vellor
