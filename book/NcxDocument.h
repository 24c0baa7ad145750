#pragma once

#include "FileStamp.h"
#include "platform/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNode>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QVector>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

#include <sys/stat.h>

class OPFDocument;

// The titles of an NCX's navigation points, taken once, to look many pages up quickly with
// the rule of NcxDocument::getPageTitle.
class NcxTitles
{
public:
    // The name kept for the page, else the label of its first entry.
    QString title(const QString &pagePath) const;
    // The label of the page's first entry only.
    QString outlineTitle(const QString &pagePath) const;
    // Whether the head keeps a name for the page.
    bool isKept(const QString &pagePath) const { return m_kept.contains(QDir::cleanPath(pagePath)); }

private:
    friend class NcxDocument;
    QHash<QString, QString> m_kept;            // kept page names by relative page path
    QVector<QPair<QString, QString>> m_points; // src and title, in document order
    QHash<QString, QVector<int>> m_byFileName; // last path part, lower case -> points
    QVector<int> m_others;                     // points whose src has no file name
};

// The book's NCX table of contents ("toc.ncx"), kept as a DOM document while the book is open.
// The file at a path read and parsed on any thread ahead of the document made of it, which
// takes it only while the file at its name is still the one read.
struct NcxReadAhead
{
    QString path;
    std::optional<Vellor::WholeFile> file;
    QDomDocument parsed;
    bool parsedWhole = false;
    QString error;
    int line = 0;
    int column = 0;
    QByteArray hash;
    // NcxDocument::pageTitles of the tree parsed whole.
    std::optional<NcxTitles> titles;
    // The status of the file read (a regular file at the name before and after the read).
    struct stat atName {};
    // The folder the name stood in before the read (device, inode).
    std::pair<quint64, quint64> folder{0, 0};
};

class NcxDocument : public QDomDocument
{
    Q_DECLARE_TR_FUNCTIONS(NcxDocument)

public:
    using ReadAhead = NcxReadAhead;
    static std::shared_ptr<const ReadAhead> readAhead(const QString &path);

    // Loads the NCX at ncxPath, or creates it from the template and the package's spine.
    // ahead: the file read ahead, taken when it is the file at ncxPath still.
    NcxDocument(const QString &ncxPath, OPFDocument *opf, const ReadAhead *ahead = nullptr);
    ~NcxDocument();

    // Writes the document to its file. False (and logged) when nothing was written: the file
    // cannot be replaced, or it existed but could not be read, so writing would lose it.
    bool save();

    void appendNavPoint(const QString &src, const QString &title);
    QDomNode createNavPoint(const QString &title, const QString &pagePath, QDomNode parent);
    void clearNavMap();

    void setGenerated(bool generated);
    bool isGenerated() const;

    // Whether another program changed the file since this document read or wrote it.
    bool isChangedOnDisk() const { return m_disk.isChanged(m_path); }
    // Takes the file as it is now for the one last read, so that saving writes over it.
    void acceptFileOnDisk() { m_disk.noteFile(m_path); }

    // True when the file was read, or created, without error.
    bool isLoaded() const { return m_loaded; }
    // Why the file was not read, for the author; empty when it was, or when only the log says.
    QString errorString() const { return m_errorString; }
    QString path() const { return m_path; }

    QDir getBookDir() const;
    // The folder the file must really lie in to be written: the book's.
    QString bookFolder() const;
    QDomNode getNavMap() const;
    QList<QDomNode> getNavPoints() const;
    static QList<QDomNode> getChildNavPoints(const QDomNode &parent);
    // Whether node is the NCX element localName, written with or without a prefix.
    static bool isNcxElement(const QDomNode &node, const QString &localName);
    static QString getNavLabel(const QDomNode &navPoint);
    QString getContentPath(const QDomNode &navPoint) const;

    // Outline upkeep; page paths are absolute. Entries whose page is not one of pagePaths are
    // removed, their sub-entries taking their place; the labels of the removed entries.
    QStringList removeNavPointsNotIn(const QSet<QString> &pagePaths);
    // The absolute, clean paths of the pages that entries lead to.
    QSet<QString> listedPages() const;
    // Entries that name oldPage name newPage instead (a fragment is kept); how many did.
    int repointContent(const QString &oldPage, const QString &newPage);

    QString getPageTitle(const QString &pagePath) const;
    NcxTitles pageTitles() const;
    // pageTitles() of the file as it was read, once, when the document was made of a read ahead
    // and nothing has been asked of it since; nothing otherwise.
    std::optional<NcxTitles> takeTitlesAsRead() { return std::exchange(m_titlesAsRead, std::nullopt); }
    // Names the author gave that the outline cannot give back (a page it does not list, or
    // lists under another label), kept in the head so that reopening finds them. Keys are page paths
    // relative to getBookDir(); setting replaces all of them, in the order given.
    QHash<QString, QString> keptPageNames() const;
    static QHash<QString, QString> keptPageNamesOf(const QDomDocument &document);
    static NcxTitles titlesOf(const QDomDocument &document, const QDir &bookDir);
    void setKeptPageNames(const QVector<QPair<QString, QString>> &names);
    void setPageTitle(const QString &pagePath, const QString &title);

private:
    void createFromSpine();
    bool takeParsed(const ReadAhead &ahead, QString *error, int *line, int *column);
    std::optional<NcxTitles> m_titlesAsRead;
    QDomElement buildNavPoint(const QString &title, const QString &src);
    QDomElement generatedMeta() const;
    int navPointCount() const;
    QString contentPage(const QDomElement &navPoint) const;
    // The name a new element gets: with the prefix the file gives its NCX elements.
    QString ncxName(const QString &localName) const;

    QString m_path;
    QString m_errorString;
    FileStamp m_disk;
    QDir m_bookDir;
    QDomElement m_navMap;
    QString m_prefix;
    OPFDocument *m_opf = nullptr;
    // navPoint elements in the document, counted once and then kept; -1 until counted.
    mutable int m_navPointCount = -1;
    bool m_loaded = false;
    // The file on disk could not be read: never overwrite it with what we hold.
    bool m_readFailed = false;
};
