#pragma once

#include "CoverImage.h"
#include "FileStamp.h"
#include "ManifestIndex.h"

#include <QByteArray>
#include <QDateTime>
#include <QDomDocument>
#include <QDomElement>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QIODevice;

// The OPF 2.0 package document of one book, held as a DOM tree. Holders may edit the tree
// with plain DOM calls and then save it; manifest items are added, removed and renamed through
// the calls below, which keep the index they are found by.
class OPFDocument : public QObject, public QDomDocument
{
    Q_OBJECT

public:
    // The attributes of a meta element with that name and content.
    static QMap<QString, QString> metaAttributes(const QString &name, const QString &content);

    explicit OPFDocument(const QString &opfPath);
    ~OPFDocument() override;

    // Loads the file at the path, or creates an empty package in memory when there is none.
    // Runs once; later calls report the first result.
    bool initOrLoad();
    QString errorString() const { return m_errorString; }
    QString opfPath() const { return m_opfPath; }
    // The folder every file of the book really lies in (BookPath::packageRoot).
    QString bookFolder() const;

    // Writes the whole tree to the path. The file is written beside and then put in place, so
    // a failed save leaves the previous file whole. Returns false when it could not be written.
    bool save();
    using QDomDocument::save;

    void create();
    // Reads the package from device, up to the bound of a document (QDomUtils::kLargestDocument)
    // and of the attributes of one element (Vellor::WholeFile::kMostAttributes).
    bool load(QIODevice *device);

    // Whether the file at the path holds other bytes than this document last read from it or
    // wrote to it: another program (or another editor) saved the package meanwhile. False
    // before the first read or write, and when the file is gone.
    bool isChangedOnDisk() const;
    // Takes the file as it is now for the one last read, so that saving writes over it.
    void acceptFileOnDisk();
    // Who read the changed files last (or wrote them): the book, or the CSS editor, which reads
    // each style sheet when it first shows it. The question names the right one.
    enum class ReadBy { Book, CssEditor };
    // Asked once before a save writes over files of the book changed on disk (changedFiles,
    // the package among them or not); true writes over them. None installed (console tools)
    // writes as before.
    using OverwriteAsker =
        std::function<bool(const QString &opfPath, const QStringList &changedFiles, ReadBy readBy)>;
    static void setOverwriteAsker(const OverwriteAsker &asker);
    static bool hasOverwriteAsker();
    // The installed asker's answer; true when none is installed.
    static bool askOverwrite(const QString &opfPath, const QStringList &changedFiles, ReadBy readBy = ReadBy::Book);
    // Whether the package may be written now: unchanged on disk, or the asker said so.
    bool mayWrite();

    // Metadata
    QString metaValue(const QString &name, bool isMeta) const;
    bool hasMeta(const QString &name, bool isMeta) const;
    void setMetaValue(const QString &tag, const QString &text, QMap<QString, QString> attributes);
    int bookType() const;
    void setBookType(const QString &type);
    void stampSource(const QString &stamp);
    CoverImage coverImage() const;
    void setCoverImage(const CoverImage &cover);

    // Manifest
    QString addManifestItem(const QString &href, const QString &id, const QString &mediaType, bool replace);
    void removeManifestItem(const QString &id);
    QString removeManifestItemByHref(const QString &path);
    QDomElement manifestItem(const QString &id) const;
    // The manifest item an itemref's idref names; none for an itemref without one.
    QDomElement itemNamedBy(const QDomElement &itemref) const;
    // An id named after name that no element of the document has: an XML name (other
    // characters become '_'), "-2", "-3"... added until it is free.
    QString freeIdFor(const QString &name) const;
    QString ncxHref() const;
    void addNcxItem(const QString &href);

    // Spine and page pairing
    int spineItemCount() const;
    QString spineItemHref(int index) const;
    QString spineItemProperties(int index) const;
    QString spineItemMediaType(int index) const;
    struct SpineEntry
    {
        QString href;
        QString properties;
        QString mediaType;
        QDomElement itemref;
    };
    // Every spine item at once, as spineItemHref, spineItemProperties and spineItemMediaType
    // give them one by one, with its itemref. The calls below that take an index find the
    // itemref by walking the spine; those that take the itemref do not.
    QVector<SpineEntry> spineEntries() const;
    // Points the spine item at a new XHTML item for href; the item it named stays listed.
    void replaceSpineItem(int index, const QString &href);
    void replaceSpineItem(QDomElement itemref, const QString &href);
    // Takes the itemref out of the spine; the item it named stays listed.
    void removeSpineItemAt(int index);
    void removeSpineItem(QDomElement itemref);
    void addSpineItem(const QString &idref, int pageFlags);
    void addPage(const QString &href, int pageFlags);
    void removeSpineItem(const QString &idref);
    void removeFromSpine(const QString &href);
    // As removeFromSpine for each, walking the spine once.
    void removeFromSpine(const QStringList &hrefs);
    void clearSpine();
    // The spine item stays in the package as it is, though the book holds no page for it.
    void keepSpineItem(int index);
    void keepSpineItem(const QDomElement &itemref);
    struct SpinePage
    {
        QString path; // absolute
        int flags;
    };
    // Makes the spine list the pages in order. An itemref already naming a page's file stays,
    // with its item's href and id and the properties the editor does not manage; a kept one
    // stays after the page it followed; any other goes with its item (the contents page's
    // item stays).
    void setSpinePages(const QVector<SpinePage> &pages);
    // The words of properties with the page pairing set to pageFlags, the others as they were.
    static QString mergeProperties(const QString &properties, int pageFlags);
    // The spine's page-progression-direction: "rtl", "ltr", "default", or empty when not stated.
    QString pageProgressionDirection() const;
    // A spine that states a direction is kept in step with the book's; one that states none
    // (as the editor's own books) is left so, since the book's direction is its metadata entry.
    void syncPageProgressionDirection(bool rightToLeft);
    static QString flagsToProperties(int pageFlags);
    static int propertiesToFlags(const QString &properties);

    // Guide and the table-of-contents page
    QString tocHref() const;
    void setTocReference(const QString &tocPage);
    void removeTocReference();
    void addTocToSpine();
    bool isTocItem(int spineIndex) const;

private:
    // Parses bytes, refused past the attribute bound unless the file reader judged them
    // already; false with errorString when not loaded.
    bool loadBytes(const QByteArray &bytes, bool attributesJudged = false);
    // Note why the package is not read; always false.
    bool refuseTooLarge();
    bool refuseManyAttributes();
    QDomElement guide() const;
    QDomElement itemref(int index) const;
    QString relativeToPackage(const QString &path) const;
    QString freeItemId() const;
    QString tocItemId() const;

    QString m_opfPath;
    FileStamp m_disk;
    QDomElement m_metadata;
    QDomElement m_manifest;
    QDomElement m_spine;
    mutable ManifestIndex m_manifestIndex;
    // The kept itemrefs, and each one's node for looking it up.
    QList<QDomElement> m_keptSpineItems;
    QSet<const void *> m_keptNodes;
    QString m_errorString;
    bool m_initialized = false;
    bool m_loadResult = true;
};
