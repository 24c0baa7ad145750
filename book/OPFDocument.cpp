/*
 * Keeps the OPF package of a book as a DOM tree in memory, reading or creating it once through
 * initOrLoad() and writing it back through save(). Handles to the metadata, manifest and spine
 * elements are kept as members, so that the editing methods change the tree directly. Spine
 * itemrefs lead to manifest items by id, and the guide's "toc" reference leads to the contents
 * page by href, so most page changes touch two of these parts together. m_manifestIndex answers
 * lookups by id or href and is told of each item added, removed or given another href; skipping
 * that call would leave it out of step with the tree. m_disk remembers the bytes last read or
 * written, which lets save() notice that another program changed the file and skip a write that
 * would change nothing.
 */
#include "OPFDocument.h"

#include <QHash>
#include <QSet>

#include "BookPath.h"
#include "BookType.h"
#include "Href.h"
#include "QDomUtils.h"
#include "QFileUtils.h"
#include "platform/FileWrite.h"
#include "platform/Logger.h"
#include "platform/WholeFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

using Vellor::Log::Logger;

namespace {

const QString kOpfNamespace = QStringLiteral("http://www.idpf.org/2007/opf");
const QString kDcNamespace = QStringLiteral("http://purl.org/dc/elements/1.1/");
const QString kXhtmlMediaType = QStringLiteral("application/xhtml+xml");
const QString kNcxMediaType = QStringLiteral("application/x-dtbncx+xml");
const QString kPageProgressionDirection = QStringLiteral("page-progression-direction");

// Page pairing bits and their spine words.
enum Flag { FacingPageLeft = 1, FacingPageRight = 2, PageSpreadLeft = 4, PageSpreadRight = 8, LayoutBlank = 16 };

PX_LOGGER("FixedLayoutBook.OPFDocument")

// A node's identity, to look it up in a hash: QDomNode compares its private part and offers
// no hash of it.
struct DomNodeKey : QDomNode
{
    // Naming impl through the derived type is what gives access to the protected member; the
    // member pointer it yields belongs to QDomNode and so works on any node. Two handles to the
    // same node give the same address, which holds as a key only while some handle keeps the node
    // alive.
    static const void *of(const QDomNode &node) { return node.*(&DomNodeKey::impl); }
};

// The search goes down through all levels below root, in document order, and a null element comes
// back when the tag is absent. A document needs its own branch because converting it to an element
// gives a null one.
QDomElement firstElement(const QDomNode &root, const QString &tag)
{
    if (root.isDocument())
        return root.toDocument().elementsByTagName(tag).item(0).toElement();
    return root.toElement().elementsByTagName(tag).item(0).toElement();
}

} // namespace

// Only the path is stored here. The file is not touched and the element members stay null until
// initOrLoad() or load() fills them.
OPFDocument::OPFDocument(const QString &opfPath)
    : QObject(nullptr)
    , QDomDocument()
{
    logger()->info(QStringLiteral("Creating OPF document"));
    logger()->debug(opfPath);
    m_opfPath = opfPath;
}

OPFDocument::~OPFDocument() = default;

// Works once: a second call returns the first result without reading the file again, so edits held
// in memory are not lost to a reload.
bool OPFDocument::initOrLoad()
{
    if (m_initialized) {
        logger()->warn(QStringLiteral("Already Initialized OPF file."));
        return m_loadResult;
    }
    logger()->info(QStringLiteral("Initializing OPF file"));
    if (QFileInfo::exists(m_opfPath)) {
        // The bytes parsed are the bytes a later save compares the file with; the folder is
        // looked at first, so that one swapped during the read reads as another at the save.
        const FileStamp::Folder folder = FileStamp::folderIdentity(m_opfPath);
        const Vellor::WholeFile file = Vellor::WholeFile::read(m_opfPath, Vellor::FileKind::XmlDocument);
        if (file.isRead()) {
            // The read above reports too many attributes as an outcome of its own, so the bytes
            // need not be scanned for them a second time.
            m_loadResult = loadBytes(file.bytes(), true);
            if (m_loadResult)
                m_disk.note(m_opfPath, file.bytes(), folder);
        } else if (file.outcome() == Vellor::WholeFile::Outcome::TooLarge
                   || file.outcome() == Vellor::WholeFile::Outcome::TooManyAttributes) {
            m_loadResult = file.outcome() == Vellor::WholeFile::Outcome::TooLarge ? refuseTooLarge()
                                                                                  : refuseManyAttributes();
        } else {
            // Nothing read parses as no package: the reader's own message says so.
            logger()->error(file.message());
            m_loadResult = loadBytes(QByteArray());
        }
    } else {
        // Builds the tree in memory only; the file comes into being with the first save().
        create();
    }
    m_initialized = true;
    return m_loadResult;
}

void OPFDocument::create()
{
    // The three children are created in the order the OPF format asks for: metadata, manifest,
    // spine. The members set here share their nodes with the tree, so what is later appended
    // through them is part of the document.
    QDomElement package = createElement(QStringLiteral("package"));
    package.setAttribute(QStringLiteral("version"), QStringLiteral("2.0"));
    package.setAttribute(QStringLiteral("unique-identifier"), QUuid::createUuid().toString());
    package.setAttribute(QStringLiteral("xmlns"), kOpfNamespace);

    m_metadata = createElement(QStringLiteral("metadata"));
    // The prefixes are declared as plain attributes because elements such as dc:source are later
    // made with createElement(), which takes the prefix as part of the name and declares nothing.
    m_metadata.setAttribute(QStringLiteral("xmlns:dc"), kDcNamespace);
    m_metadata.setAttribute(QStringLiteral("xmlns:opf"), kOpfNamespace);
    m_manifest = createElement(QStringLiteral("manifest"));
    m_spine = createElement(QStringLiteral("spine"));

    package.appendChild(m_metadata);
    package.appendChild(m_manifest);
    package.appendChild(m_spine);
    appendChild(package);
}

// Parses from any device instead of the file at m_opfPath. Nothing is noted in m_disk and
// m_initialized stays as it was. The device is closed at the end even if the caller had opened it,
// and one that cannot be opened yields no bytes, which loadBytes() then reports as a parse error.
bool OPFDocument::load(QIODevice *device)
{
    // A file within the bound is read as large as it is; what a stream holds, or what the file
    // gained since, in pieces up to just past the bound: never a buffer of the bound's size.
    QByteArray bytes;
    if (device->isOpen() || device->open(QIODevice::ReadOnly)) {
        if (!device->isSequential() && device->size() <= QDomUtils::kLargestDocument)
            bytes = device->read(device->size() - device->pos());
        // atEnd() may be true for a sequential device while more data is still to come, so for
        // such a device only an empty read ends the loop.
        while (bytes.size() <= QDomUtils::kLargestDocument && (device->isSequential() || !device->atEnd())) {
            // A piece is at most 65536 bytes, and the last is cut so that the total stops at
            // kLargestDocument + 1. That one byte over the bound is what tells a document that is
            // too large from one that fits exactly.
            const QByteArray piece = device->read(qMin<qint64>(64 << 10, QDomUtils::kLargestDocument + 1 - bytes.size()));
            if (piece.isEmpty())
                break;
            bytes += piece;
        }
    }
    device->close();
    if (bytes.size() > QDomUtils::kLargestDocument)
        return refuseTooLarge();
    return loadBytes(bytes);
}

bool OPFDocument::refuseTooLarge()
{
    // Shifting by 20 turns bytes into MB for the message: a bound of 8388608 would read as 8. The
    // result is false in every case, so callers can return this call directly, and the tree is
    // left as it was.
    m_errorString = tr("The package %1 is larger than %2 MB, more than the package of a book may be: it is not "
                       "opened.")
                        .arg(m_opfPath)
                        .arg(QDomUtils::kLargestDocument >> 20);
    logger()->error(m_errorString);
    return false;
}

bool OPFDocument::refuseManyAttributes()
{
    m_errorString = tr("The package %1 has an element with more than %2 attributes, more than the package of a "
                       "book may have: it is not opened.")
                        .arg(m_opfPath)
                        .arg(Vellor::WholeFile::kMostAttributes);
    logger()->error(m_errorString);
    return false;
}

// The attributes are counted before the parser sees the bytes, so a refused package leaves the
// present tree untouched. Pass attributesJudged only for bytes whose attributes were already
// counted on reading.
bool OPFDocument::loadBytes(const QByteArray &bytes, bool attributesJudged)
{
    if (!attributesJudged && Vellor::WholeFile::hasTooManyAttributes(bytes, true))
        return refuseManyAttributes();
    QString message;
    int line = 0;
    int column = 0;
    // Namespace processing is off, so names keep their prefix as written. That is why the metadata
    // lookups ask for whole names such as "dc:title".
    const bool ok = setContent(QDomUtils::xmlText(bytes), false, &message, &line, &column);
    if (ok) {
        // The handles must be taken anew, since setContent() has replaced the tree they pointed
        // into.
        m_metadata = firstElement(*this, QStringLiteral("metadata"));
        m_manifest = firstElement(*this, QStringLiteral("manifest"));
        m_spine = firstElement(*this, QStringLiteral("spine"));
    } else {
        m_errorString = tr("OPF parse error: %1 on line %2 at column %3").arg(message).arg(line).arg(column);
        logger()->error(m_errorString);
    }

    // In memory the spine lists the pages only; the save puts the contents page back first.
    const QString href = tocHref();
    if (!href.isEmpty()) {
        // Follows guide reference, manifest item and itemref in turn. With a reference to
        // toc.xhtml and an item of that href whose id is "toc", the itemref naming "toc" leaves
        // the spine. The item and the reference stay, and they are what addTocToSpine() needs to
        // build the itemref again.
        const QDomElement item = QDomUtils::getChildElementByAttribute(m_manifest, QStringLiteral("href"), href);
        if (!item.isNull()) {
            QDomElement ref = QDomUtils::getChildElementByAttribute(m_spine, QStringLiteral("idref"),
                                                                    item.attribute(QStringLiteral("id")));
            if (!ref.isNull())
                m_spine.removeChild(ref);
        }
    }

    return ok;
}

namespace {
// One asker serves all the documents of the program. Being a local static, it is constructed on
// first use, so it does not depend on the order in which other statics are set up.
OPFDocument::OverwriteAsker &overwriteAsker()
{
    static OPFDocument::OverwriteAsker asker;
    return asker;
}
} // namespace

void OPFDocument::setOverwriteAsker(const OverwriteAsker &asker)
{
    overwriteAsker() = asker;
}

bool OPFDocument::hasOverwriteAsker()
{
    return bool(overwriteAsker());
}

// With no asker set the answer is yes, so a program that cannot put the question still gets to
// write.
bool OPFDocument::askOverwrite(const QString &opfPath, const QStringList &changedFiles, ReadBy readBy)
{
    const OverwriteAsker &asker = overwriteAsker();
    return !asker || asker(opfPath, changedFiles, readBy);
}

// Decides whether save() may go ahead. Without an asker the disk is not even compared. A refusal
// leaves m_disk alone, so the next save() finds the same difference and asks again.
bool OPFDocument::mayWrite()
{
    const OverwriteAsker &asker = overwriteAsker();
    if (!asker || !isChangedOnDisk())
        return true;
    logger()->warn(QStringLiteral("The package %1 changed on disk since it was read").arg(m_opfPath));
    if (!asker(m_opfPath, {m_opfPath}, ReadBy::Book)) {
        logger()->info(QStringLiteral("Package not written: it changed on disk"));
        return false;
    }
    logger()->info(QStringLiteral("Writing over the package changed on disk"));
    // The agreed state of the file becomes the one last read before anything is written. If the
    // write then fails, the author is not asked a second time about the same change.
    acceptFileOnDisk();
    return true;
}

QString OPFDocument::bookFolder() const
{
    return BookPath::packageRoot(m_opfPath);
}

// The steps depend on their order: first permission, because mayWrite() may note a new state of
// the file, then the comparison with what the file holds, then the write. False means that the
// write was refused or failed; finding the file already up to date counts as success.
bool OPFDocument::save()
{
    logger()->info(QStringLiteral("Saving OPF"));
    logger()->debug(m_opfPath);
    // Every write of the package, whatever asked for it, keeps another program's save unless told.
    if (!mayWrite())
        return false;

    const QByteArray bytes = QDomUtils::toByteArray(*this, 4);
    // Replacing a file with its own bytes would only cost a write, a sync and a rename.
    if (m_disk.holds(m_opfPath, bytes)) {
        logger()->debug(QStringLiteral("The package file holds it already; not written"));
        return true;
    }
    QString error;
    bool opened = false;
    // Both calls are given the book's folder as the bound for the write and report through opened
    // how far they got. They differ in whether the name is replaced, which is chosen when m_disk
    // says that a link was put in place there.
    const bool written = m_disk.linkPutInPlace(m_opfPath)
                             ? Vellor::Files::replaceWholeInside(bookFolder(), m_opfPath, bytes, &error, &opened)
                             : Vellor::Files::writeWholeInside(bookFolder(), m_opfPath, bytes, &error, &opened);
    if (!written) {
        // opened separates a file that could not be opened at all from one whose writing failed
        // later, for which error holds the reason.
        if (opened)
            logger()->error(QStringLiteral("Failed to write OPF: %1").arg(error));
        else
            logger()->error(QStringLiteral("Failed to open OPF for saving"));
        logger()->debug(m_opfPath);
        // Put in place before a later step failed: the file holds this document, not another
        // program's save.
        if (QFileUtils::fileHolds(m_opfPath, bytes))
            m_disk.noteUnsafe(m_opfPath, bytes);
        return false;
    }
    // From here on isChangedOnDisk() compares with the bytes just written. Without this note our
    // own save would look like another program's.
    m_disk.note(m_opfPath, bytes);
    return true;
}

bool OPFDocument::isChangedOnDisk() const
{
    return m_disk.isChanged(m_opfPath);
}

void OPFDocument::acceptFileOnDisk()
{
    m_disk.noteFile(m_opfPath);
}

// ---- Metadata

QString OPFDocument::metaValue(const QString &name, bool isMeta) const
{
    // isMeta picks between two ways of storing a value: a meta element with name and content
    // attributes, or an element such as dc:title with the value as its text. Missing and empty
    // both give an empty string; hasMeta() tells them apart.
    if (isMeta) {
        return QDomUtils::getChildElementByAttribute(m_metadata, QStringLiteral("name"), name)
            .attribute(QStringLiteral("content"), QStringLiteral(""));
    }
    const QDomElement e = firstElement(m_metadata, name);
    const QDomNode first = e.firstChild();
    // Only the first child is looked at, so an element that begins with something other than text
    // counts as having no value.
    return first.isText() ? first.nodeValue() : QString(QStringLiteral(""));
}

bool OPFDocument::hasMeta(const QString &name, bool isMeta) const
{
    if (isMeta)
        return !QDomUtils::getChildElementByAttribute(m_metadata, QStringLiteral("name"), name).isNull();
    return !firstElement(m_metadata, name).isNull();
}

// Writes one metadata entry, making it if need be. Several meta elements stand side by side, so
// for the tag "meta" the entry is picked by its name attribute, which the map must therefore
// contain; for other tags the first element of that name is the one changed. Attributes the map
// does not mention keep their values. Nothing happens when the document has no metadata element.
void OPFDocument::setMetaValue(const QString &tag, const QString &text, QMap<QString, QString> attributes)
{
    if (m_metadata.isNull())
        return;
    QDomElement element;
    if (firstElement(m_metadata, tag).isNull()) {
        element = createElement(tag);
        m_metadata.appendChild(element);
    } else if (tag == QLatin1String("meta")) {
        // Some meta element exists at this point, though perhaps under another name. When
        // setBookType() has just written "fixed-layout" into a fresh package, the search for
        // "region-mag" finds nothing, and a second meta is appended instead of the first being
        // overwritten.
        element = QDomUtils::getChildElementByAttribute(m_metadata, QStringLiteral("name"),
                                                        attributes[QStringLiteral("name")]);
        if (element.isNull()) {
            element = createElement(tag);
            m_metadata.appendChild(element);
        }
    } else {
        element = firstElement(m_metadata, tag);
        QDomNode first = element.firstChild();
        // The old text has to go first, since the new text is appended and would otherwise run on
        // from it. With an empty text the element is left without its leading text.
        if (first.isText())
            element.removeChild(first);
    }
    if (!text.isEmpty())
        element.appendChild(createTextNode(text));
    for (auto it = attributes.cbegin(); it != attributes.cend(); ++it)
        element.setAttribute(it.key(), it.value());
}

int OPFDocument::bookType() const
{
    // The comparison is exact, including case. A package without the entry, or with any other word
    // in it, gives the unknown type.
    const QString type = metaValue(QStringLiteral("book-type"), true);
    if (type == QLatin1String("comic"))
        return Vellor::ComicBookType;
    if (type == QLatin1String("children"))
        return Vellor::ChildrensBookType;
    return Vellor::UnknownBookType;
}

void OPFDocument::setBookType(const QString &type)
{
    const QString name = QStringLiteral("name");
    const QString content = QStringLiteral("content");
    // The three calls differ in the name attribute, by which setMetaValue() finds its entry, so
    // setting the type again updates the same three elements. The type is stored as given, and
    // bookType() recognises only "comic" and "children".
    setMetaValue(QStringLiteral("meta"), QString(), {{name, QStringLiteral("fixed-layout")}, {content, QStringLiteral("true")}});
    setMetaValue(QStringLiteral("meta"), QString(), {{name, QStringLiteral("region-mag")}, {content, QStringLiteral("true")}});
    setMetaValue(QStringLiteral("meta"), QString(), {{name, QStringLiteral("book-type")}, {content, type}});
}

void OPFDocument::stampSource(const QString &stamp)
{
    const QDomNodeList sources = m_metadata.elementsByTagName(QStringLiteral("dc:source"));
    // The node list is live and shrinks as elements are removed. The nodes are copied out first,
    // because removing while counting through it would skip every other one.
    QList<QDomNode> old;
    for (int i = 0; i < sources.count(); ++i)
        old.append(sources.item(i));
    for (QDomNode &n : old)
        n.parentNode().removeChild(n);

    const QDomElement title = firstElement(m_metadata, QStringLiteral("dc:title"));
    if (title.isNull()) {
        logger()->warn(QStringLiteral("Cannot stamp source! dc:title not found!"));
        return;
    }
    QDomElement source = createElement(QStringLiteral("dc:source"));
    source.appendChild(createTextNode(stamp));
    // The stamp goes beside the title, not straight into the metadata element, because the title
    // may lie deeper, inside a wrapper element.
    title.parentNode().appendChild(source);
}

CoverImage OPFDocument::coverImage() const
{
    // The "cover" meta holds the id of a manifest item, not a path. If the meta or the item is
    // missing the result is an empty CoverImage; otherwise the href is handed out as the package
    // has it.
    const QString id = metaValue(QStringLiteral("cover"), true);
    if (id.isEmpty())
        return CoverImage();
    const QDomElement item = manifestItem(id);
    if (item.isNull())
        return CoverImage();
    return CoverImage(id, item.attribute(QStringLiteral("href")));
}

void OPFDocument::setCoverImage(const CoverImage &cover)
{
    if (cover.path().isEmpty())
        return;
    setMetaValue(QStringLiteral("meta"), QString(),
                 {{QStringLiteral("name"), QStringLiteral("cover")}, {QStringLiteral("content"), cover.id()}});
    QString href = cover.path();
    // Manifest hrefs are relative to the package's folder, so an absolute path is converted before
    // it is stored.
    if (QFileInfo(href).isAbsolute())
        href = QFileInfo(m_opfPath).absoluteDir().relativeFilePath(href);
    const int dot = href.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot < 0 ? QString() : href.mid(dot + 1).toLower();
    // The lower-cased suffix gives the media type: images/Cover.PNG becomes image/png. Passing
    // true for replace means that an item already holding the cover's id is pointed at the new
    // picture instead of being reported as a clash.
    addManifestItem(href, cover.id(), QStringLiteral("image/") + suffix, true);
}

// ---- Manifest

QString OPFDocument::freeItemId() const
{
    // Counting the manifest's children can land on an id still in use (items removed, or ids
    // of another producer formed the same way): move on to the next free number.
    int n = m_manifestIndex.childCount(m_manifest);
    QString id;
    do {
        // With three children the first try is item-3. If an item already has that id, item-4 is
        // tried, and so on until one is free.
        id = QStringLiteral("item-%1").arg(n++);
    } while (!manifestItem(id).isNull());
    return id;
}

QString OPFDocument::freeIdFor(const QString &name) const
{
    QString base;
    // Characters other than ASCII letters, digits, '-', '.' and '_' become '_', and a '_' is put
    // in front when the first one may not start a name: "7 up" turns into "7_up" and then "_7_up".
    for (const QChar c : name) {
        const bool ascii = c.unicode() < 0x80;
        const bool nameChar = ascii && (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('.')
                                        || c == QLatin1Char('_'));
        base += nameChar ? c : QLatin1Char('_');
    }
    // A name starts with a letter or '_'.
    if (base.isEmpty() || !(base.at(0).isLetter() || base.at(0) == QLatin1Char('_')))
        base.prepend(QLatin1Char('_'));
    // Ids are unique in the whole document, not only among the items.
    QSet<QString> taken;
    // A walk with its own stack instead of recursion, so deep nesting costs no call depth. The
    // order of the visit does not matter, as only the ids are gathered.
    QList<QDomElement> pending{documentElement()};
    while (!pending.isEmpty()) {
        const QDomElement element = pending.takeLast();
        if (element.hasAttribute(QStringLiteral("id")))
            taken.insert(element.attribute(QStringLiteral("id")));
        for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            pending.append(child);
    }
    QString id = base;
    // Numbering starts at 2, so the plain name counts as the first: with "toc" and "toc-2" taken
    // the result is "toc-3".
    for (int n = 2; taken.contains(id); ++n)
        id = QStringLiteral("%1-%2").arg(base).arg(n);
    return id;
}

// Makes sure that href is in the manifest and returns the id it is listed under, for an itemref to
// name. The result is a null string when href is empty, there is no manifest, or the id belongs to
// another item and replace is false. Callers such as addPage() pass it straight on, and
// addSpineItem() ignores an empty id.
QString OPFDocument::addManifestItem(const QString &href, const QString &id, const QString &mediaType, bool replace)
{
    if (href.isEmpty() || m_manifest.isNull())
        return QString();

    // A file already listed keeps its item: the id and media type asked for are ignored, and the
    // id returned may differ from the one passed in. This is what keeps one href from being listed
    // twice.
    const QDomElement byHref = m_manifestIndex.find(m_manifest, QStringLiteral("href"), href);
    if (!byHref.isNull())
        return byHref.attribute(QStringLiteral("id"));

    // No id asked for: a generated one is always free, so an item without an id is no clash.
    QString itemId = id;
    if (itemId.isEmpty()) {
        itemId = freeItemId();
    } else {
        QDomElement byId = manifestItem(itemId);
        if (!byId.isNull()) {
            if (!replace) {
                logger()->error(QStringLiteral("ID clash while adding manifest item: ") + itemId);
                return QString();
            }
            const QString oldHref = byId.attribute(QStringLiteral("href"), QString());
            byId.setAttribute(QStringLiteral("href"), href);
            // The index is handed the old href because the item itself now carries only the new
            // one.
            m_manifestIndex.renamed(byId, QStringLiteral("href"), oldHref);
            byId.setAttribute(QStringLiteral("media-type"), mediaType);
            return itemId;
        }
    }

    QDomElement item = createElement(QStringLiteral("item"));
    item.setAttribute(QStringLiteral("id"), itemId);
    item.setAttribute(QStringLiteral("href"), href);
    item.setAttribute(QStringLiteral("media-type"), mediaType);
    m_manifest.appendChild(item);
    m_manifestIndex.appended(m_manifest, item);
    return itemId;
}

// Takes out the manifest item only. Itemrefs that name the id stay in the spine, so the caller has
// to deal with those.
void OPFDocument::removeManifestItem(const QString &id)
{
    const QDomElement item = manifestItem(id);
    if (item.isNull()) {
        logger()->warn(QStringLiteral("No manifest item found with id %1").arg(id));
        return;
    }
    if (m_manifest.removeChild(item).isNull())
        logger()->warn(QStringLiteral("Failed to remvoe manifest item with id %1").arg(id));
    else
        m_manifestIndex.removed(m_manifest, item);
}

QString OPFDocument::relativeToPackage(const QString &path) const
{
    QString rel = path;
    // Brings a path to the form the manifest uses. For a package in /books/a, the path
    // /books/a/text/p1.xhtml becomes text/p1.xhtml; a relative path is only cleaned, so
    // text/./p1.xhtml gives the same.
    if (QFileInfo(path).isAbsolute())
        rel = QFileInfo(m_opfPath).absoluteDir().relativeFilePath(path);
    return QDir::cleanPath(rel);
}

QString OPFDocument::removeManifestItemByHref(const QString &path)
{
    QDomElement item = m_manifestIndex.find(m_manifest, QStringLiteral("href"), relativeToPackage(path));
    if (item.isNull()) {
        // Written by another tool, the href may be encoded or lead through other folders.
        const QDir opfDir = QFileInfo(m_opfPath).absoluteDir();
        const QString file = QDir::cleanPath(opfDir.absoluteFilePath(path));
        // The slow way, taken only when the index has no such href: each item's href is resolved
        // to a file and compared with the file asked for. The walk stops at the first match.
        for (QDomElement e = m_manifest.firstChildElement(); !e.isNull() && item.isNull(); e = e.nextSiblingElement()) {
            if (Href::resolve(opfDir, e.attribute(QStringLiteral("href"))) == file)
                item = e;
        }
    }
    if (item.isNull())
        return QString();
    m_manifest.removeChild(item);
    m_manifestIndex.removed(m_manifest, item);
    // The handle still reads the item after its removal from the tree. A null result means that no
    // item was found or that it had no id attribute, while an id that is present but empty is not
    // null; both forms of removeFromSpine() rely on that difference.
    return item.attribute(QStringLiteral("id"));
}

QDomElement OPFDocument::manifestItem(const QString &id) const
{
    return m_manifestIndex.find(m_manifest, QStringLiteral("id"), id);
}

QString OPFDocument::ncxHref() const
{
    // The spine's toc attribute holds the id of the NCX item, not its path. The href comes back as
    // the package has it, and empty if either step finds nothing.
    const QString toc = m_spine.attribute(QStringLiteral("toc"));
    if (toc.isEmpty())
        return QString();
    return manifestItem(toc).attribute(QStringLiteral("href"));
}

void OPFDocument::addNcxItem(const QString &href)
{
    if (m_spine.isNull() || m_manifest.isNull())
        return;
    if (m_spine.hasAttribute(QStringLiteral("toc"))) {
        logger()->debug(QStringLiteral("NCX already present."));
        return;
    }
    if (!manifestItem(QStringLiteral("ncx")).isNull()) {
        logger()->debug(QStringLiteral("Other element with ncx id present in manifest"));
        return;
    }
    // The attribute and the item's id must be the same word, since ncxHref() goes from one to the
    // other. Both checks above come before any change, so a package that already has a toc
    // attribute or an item with this id is left as it was.
    m_spine.setAttribute(QStringLiteral("toc"), QStringLiteral("ncx"));
    QDomElement item = createElement(QStringLiteral("item"));
    item.setAttribute(QStringLiteral("id"), QStringLiteral("ncx"));
    item.setAttribute(QStringLiteral("href"), href);
    item.setAttribute(QStringLiteral("media-type"), kNcxMediaType);
    QDomElement manifest = firstElement(*this, QStringLiteral("manifest"));
    manifest.appendChild(item);
    m_manifestIndex.appended(manifest, item);
    // Unlike the other methods that edit the manifest, this one writes the package at once, with
    // all other changes still pending in memory.
    save();
}

// ---- Spine

QString OPFDocument::pageProgressionDirection() const
{
    return m_spine.attribute(kPageProgressionDirection).trimmed().toLower();
}

void OPFDocument::syncPageProgressionDirection(bool rightToLeft)
{
    // Only corrects a direction the package already states; a spine without the attribute does not
    // gain one.
    if (m_spine.isNull() || !m_spine.hasAttribute(kPageProgressionDirection))
        return;
    // "default" leaves the choice to the reader, which reads left to right: kept for such books.
    if ((pageProgressionDirection() == QLatin1String("rtl")) == rightToLeft)
        return;
    m_spine.setAttribute(kPageProgressionDirection, rightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr"));
}

// The index counts itemref elements, not all children of the spine. An index outside the range
// gives a null element, whose attributes read as empty. The list is gathered anew on each call, so
// going through the whole spine is cheaper with spineEntries().
QDomElement OPFDocument::itemref(int index) const
{
    if (index < 0)
        return QDomElement();
    return m_spine.elementsByTagName(QStringLiteral("itemref")).item(index).toElement();
}

int OPFDocument::spineItemCount() const
{
    return m_spine.elementsByTagName(QStringLiteral("itemref")).count();
}

QDomElement OPFDocument::itemNamedBy(const QDomElement &itemref) const
{
    // No idref names no item: not the first one without an id.
    const QString idref = itemref.attribute(QStringLiteral("idref"));
    return idref.isEmpty() ? QDomElement() : manifestItem(idref);
}

QString OPFDocument::spineItemHref(int index) const
{
    const QDomElement ref = itemref(index);
    if (ref.isNull())
        return QString();
    return itemNamedBy(ref).attribute(QStringLiteral("href"));
}

QString OPFDocument::spineItemMediaType(int index) const
{
    const QDomElement ref = itemref(index);
    if (ref.isNull())
        return QString();
    return itemNamedBy(ref).attribute(QStringLiteral("media-type"));
}

// Reads the whole spine in one pass. An itemref that names no item still gets an entry, with empty
// href and media type, so that positions agree with the index the other methods take. The itemref
// in an entry shares its node with the tree and can be handed to the overloads that take an
// element.
QVector<OPFDocument::SpineEntry> OPFDocument::spineEntries() const
{
    QVector<SpineEntry> entries;
    const QDomNodeList refs = m_spine.elementsByTagName(QStringLiteral("itemref"));
    const int count = refs.count();
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QDomElement ref = refs.item(i).toElement();
        const QDomElement item = itemNamedBy(ref);
        entries.append({item.attribute(QStringLiteral("href")), ref.attribute(QStringLiteral("properties")),
                        item.attribute(QStringLiteral("media-type")), ref});
    }
    return entries;
}

void OPFDocument::replaceSpineItem(int index, const QString &href)
{
    replaceSpineItem(itemref(index), href);
}

void OPFDocument::replaceSpineItem(QDomElement itemref, const QString &href)
{
    // The new page is registered before the itemref is pointed at it, so the idref does not name a
    // missing item. The itemref keeps its place and properties, and the item it named before stays
    // in the manifest.
    const QString id = addManifestItem(href, QString(), kXhtmlMediaType, false);
    if (!itemref.isNull() && !id.isEmpty())
        itemref.setAttribute(QStringLiteral("idref"), id);
}

void OPFDocument::removeSpineItemAt(int index)
{
    removeSpineItem(itemref(index));
}

void OPFDocument::removeSpineItem(QDomElement itemref)
{
    if (!itemref.isNull())
        itemref.parentNode().removeChild(itemref);
}

QString OPFDocument::spineItemProperties(int index) const
{
    return itemref(index).attribute(QStringLiteral("properties"));
}

void OPFDocument::addSpineItem(const QString &idref, int pageFlags)
{
    // An empty idref is what arrives from addPage() when the manifest refused the page; without
    // this check an itemref naming nothing would be written.
    if (idref.isEmpty())
        return;
    QDomElement ref = createElement(QStringLiteral("itemref"));
    ref.setAttribute(QStringLiteral("idref"), idref);
    ref.setAttribute(QStringLiteral("linear"), QStringLiteral("yes"));
    const QString properties = flagsToProperties(pageFlags);
    if (pageFlags != 0 && !properties.isEmpty())
        ref.setAttribute(QStringLiteral("properties"), properties);
    m_spine.appendChild(ref);
}

// Appends the page at the end of the spine. A page already in the manifest gets another itemref to
// the same item.
void OPFDocument::addPage(const QString &href, int pageFlags)
{
    addSpineItem(addManifestItem(href, QString(), kXhtmlMediaType, false), pageFlags);
}

void OPFDocument::removeSpineItem(const QString &idref)
{
    const QDomElement ref = QDomUtils::getChildElementByAttribute(m_spine, QStringLiteral("idref"), idref);
    if (!ref.isNull())
        m_spine.removeChild(ref);
}

void OPFDocument::removeFromSpine(const QString &href)
{
    const QString id = removeManifestItemByHref(href);
    if (!id.isNull())
        removeSpineItem(id);
}

void OPFDocument::removeFromSpine(const QStringList &hrefs)
{
    // How many itemrefs each id still loses: one a removed item, the first in the spine.
    QHash<QString, int> pending;
    for (const QString &href : hrefs) {
        // The manifest items go first, one by one, and the itemrefs are then taken out in a single
        // pass over the spine. If two items with the id "p1" are removed, the count for "p1" is 2
        // and the first two itemrefs naming it go.
        const QString id = removeManifestItemByHref(href);
        // An item without an id matches the first spine child without an idref, as one by one.
        if (id.isEmpty() && !id.isNull())
            removeSpineItem(id);
        else if (!id.isNull())
            ++pending[id];
    }
    const QString idref = QStringLiteral("idref");
    for (QDomElement ref = m_spine.firstChildElement(); !ref.isNull() && !pending.isEmpty();) {
        // The next sibling is fetched before the removal, because a node taken out of the tree no
        // longer leads to it.
        const QDomElement next = ref.nextSiblingElement();
        const auto it = pending.find(ref.attribute(idref));
        if (it != pending.end()) {
            m_spine.removeChild(ref);
            if (--it.value() == 0)
                pending.erase(it);
        }
        ref = next;
    }
}

void OPFDocument::clearSpine()
{
    if (!m_spine.hasChildNodes())
        return;
    const QDomNodeList refs = m_spine.elementsByTagName(QStringLiteral("itemref"));
    QList<QDomElement> all;
    for (int i = 0; i < refs.count(); ++i)
        all.append(refs.item(i).toElement());
    // What isTocItem() asks of each position, taken once. Clearing from the end leaves every
    // earlier itemref at its place, and the contents page's item is never the one removed.
    const QString tocId = tocItemId();
    // isTocItem() finds an itemref by its position in the whole document, not just in the spine,
    // so the same list is read here to give the same answers.
    QVector<QString> docIdrefs;
    if (!tocId.isEmpty()) {
        const QDomNodeList docRefs = elementsByTagName(QStringLiteral("itemref"));
        for (int i = 0; i < docRefs.count() && i < all.size(); ++i)
            docIdrefs.append(docRefs.item(i).toElement().attribute(QStringLiteral("idref")));
    }
    for (int i = all.size() - 1; i >= 0; --i) {
        const QDomElement ref = all.at(i);
        const QString idref = ref.attribute(QStringLiteral("idref"));
        const bool tocItem = !tocId.isEmpty() && i < docIdrefs.size() && docIdrefs.at(i) == tocId;
        // An itemref that names nothing, or the contents page, loses only its place in the spine;
        // for the others the manifest item goes too. When two itemrefs name one item, the second
        // finds it gone already and removeManifestItem() just logs that.
        if (!idref.isEmpty() && !tocItem)
            removeManifestItem(idref);
        if (m_spine.removeChild(ref).isNull())
            logger()->info(QStringLiteral("Node not delete from spine(id:%1)").arg(idref));
    }
}

void OPFDocument::keepSpineItem(int index)
{
    keepSpineItem(itemref(index));
}

// Marks an itemref that setSpinePages() must not drop although no page matches it. Marking it
// twice has no further effect.
void OPFDocument::keepSpineItem(const QDomElement &itemref)
{
    if (!itemref.isNull() && !m_keptNodes.contains(DomNodeKey::of(itemref))) {
        // This list also keeps the node alive. Without it the node could be freed and its address,
        // which m_keptNodes goes by, be used again for an unrelated itemref.
        m_keptSpineItems.append(itemref);
        m_keptNodes.insert(DomNodeKey::of(itemref));
    }
}

// Rebuilds the spine in the order of pages. An itemref whose item resolves to a page's file is
// used again, so its id and its other attributes survive; a page without one is added anew.
// Itemrefs marked by keepSpineItem() stay behind the page they followed. The remaining ones are
// dropped, together with their manifest items if nothing still uses them.
void OPFDocument::setSpinePages(const QVector<SpinePage> &pages)
{
    if (m_spine.isNull())
        return;
    const QDir opfDir = QFileInfo(m_opfPath).absoluteDir();
    const QString tocId = tocItemId();
    QHash<QString, QDomElement> items;
    for (QDomElement e = m_manifest.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString id = e.attribute(QStringLiteral("id"));
        // Where two items share an id, the first in the manifest counts.
        if (!items.contains(id))
            items.insert(id, e);
    }

    // The itemrefs as they are, and which file each names.
    QList<QDomElement> refs;
    for (QDomElement ref = m_spine.firstChildElement(QStringLiteral("itemref")); !ref.isNull();
         ref = ref.nextSiblingElement(QStringLiteral("itemref")))
        refs.append(ref);
    QHash<QString, QList<int>> refsByFile;
    for (int i = 0; i < refs.size(); ++i) {
        const QString idref = refs[i].attribute(QStringLiteral("idref"));
        // The contents page and itemrefs that name no item take no part in the matching, so a page
        // in the list cannot claim them.
        if (idref.isEmpty() || idref == tocId || !items.contains(idref))
            continue;
        const QString file = Href::resolve(opfDir, items.value(idref).attribute(QStringLiteral("href")));
        if (!file.isEmpty())
            refsByFile[file].append(i);
    }

    QVector<int> refOfPage(pages.size(), -1);
    QVector<int> pageOfRef(refs.size(), -1);
    for (int p = 0; p < pages.size(); ++p) {
        QList<int> &candidates = refsByFile[QDir::cleanPath(pages[p].path)];
        if (candidates.isEmpty())
            continue;
        // Each itemref is handed out once. If a file is named by itemrefs 0 and 4, the first page
        // with that file takes 0 and the second takes 4; a third finds none left and gets a new
        // itemref.
        refOfPage[p] = candidates.takeFirst();
        pageOfRef[refOfPage[p]] = p;
    }

    // A kept itemref follows the page whose itemref came before it; -1: before every page.
    QHash<int, QList<QDomElement>> keptAfter;
    QSet<QString> keptIds;
    int lastPage = -1;
    for (int i = 0; i < refs.size(); ++i) {
        if (pageOfRef[i] >= 0) {
            // This is the page's place in the new order, not the old. With a spine of A, K, B
            // where K is kept, and pages B, A, the itemref A belongs to page 1, so K is stored
            // under 1 and the result is B, A, K.
            lastPage = pageOfRef[i];
        } else if (m_keptNodes.contains(DomNodeKey::of(refs[i]))) {
            keptAfter[lastPage].append(refs[i]);
            keptIds.insert(refs[i].attribute(QStringLiteral("idref")));
        }
    }

    // The ids still needed must all be known before the first item is removed: a dropped itemref
    // may name the same item as one that stays, and that item must survive.
    QSet<QString> usedIds = keptIds;
    for (int p = 0; p < pages.size(); ++p) {
        if (refOfPage[p] >= 0)
            usedIds.insert(refs[refOfPage[p]].attribute(QStringLiteral("idref")));
    }
    for (int i = 0; i < refs.size(); ++i) {
        const QString idref = refs[i].attribute(QStringLiteral("idref"));
        // Every itemref is detached, including those to be used again, because they are appended
        // in the new order below. The handles in refs keep the detached nodes alive until then.
        m_spine.removeChild(refs[i]);
        if (pageOfRef[i] < 0 && !m_keptNodes.contains(DomNodeKey::of(refs[i])) && !idref.isEmpty() && idref != tocId
            && !usedIds.contains(idref) && items.contains(idref)) {
            removeManifestItem(idref);
            // Another dropped itemref may name the same id; recording it here avoids a second
            // attempt to remove the item.
            usedIds.insert(idref);
        }
    }

    for (const QDomElement &ref : keptAfter.value(-1))
        m_spine.appendChild(ref);
    for (int p = 0; p < pages.size(); ++p) {
        if (refOfPage[p] >= 0) {
            QDomElement ref = refs[refOfPage[p]];
            const QString old = ref.attribute(QStringLiteral("properties"));
            // Changes only the pairing words of the old attribute. It is written back only when it
            // differs, and removed when no word is left.
            const QString merged = mergeProperties(old, pages[p].flags);
            if (merged != old) {
                if (merged.isEmpty())
                    ref.removeAttribute(QStringLiteral("properties"));
                else
                    ref.setAttribute(QStringLiteral("properties"), merged);
            }
            m_spine.appendChild(ref);
        } else {
            addPage(Href::fromPath(opfDir.relativeFilePath(pages[p].path)), pages[p].flags);
        }
        for (const QDomElement &ref : keptAfter.value(p))
            m_spine.appendChild(ref);
    }
}

// Replaces the pairing words in a properties value and keeps the others, which now follow them.
// "svg facing-page-left" with the flag FacingPageRight gives "facing-page-right svg", and with no
// flags just "svg".
QString OPFDocument::mergeProperties(const QString &properties, int pageFlags)
{
    static const QStringList managed = {QStringLiteral("page-spread-left"), QStringLiteral("page-spread-right"),
                                        QStringLiteral("facing-page-left"), QStringLiteral("facing-page-right"),
                                        QStringLiteral("layout-blank")};
    const int pairing = FacingPageLeft | FacingPageRight | PageSpreadLeft | PageSpreadRight | LayoutBlank;
    // When the words already say what the flags say, the text is returned untouched, spacing and
    // order included. The mask leaves out bits of pageFlags that have no word here, which would
    // otherwise make the two sides differ each time.
    if (propertiesToFlags(properties) == (pageFlags & pairing))
        return properties;
    const QStringList words = properties.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList merged = flagsToProperties(pageFlags).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &word : words) {
        if (!managed.contains(word))
            merged.append(word);
    }
    return merged.join(QLatin1Char(' '));
}

QString OPFDocument::flagsToProperties(int pageFlags)
{
    QString properties;
    // At most one pairing word is written, spread before facing and left before right: the flags 1
    // and 4 together give only "page-spread-left". The blank mark is separate and adds to it, so 2
    // and 16 give "facing-page-right layout-blank".
    if (pageFlags & PageSpreadLeft)
        properties = QStringLiteral("page-spread-left");
    else if (pageFlags & PageSpreadRight)
        properties = QStringLiteral("page-spread-right");
    else if (pageFlags & FacingPageLeft)
        properties = QStringLiteral("facing-page-left");
    else if (pageFlags & FacingPageRight)
        properties = QStringLiteral("facing-page-right");
    if (pageFlags & LayoutBlank)
        properties += QStringLiteral(" layout-blank");
    return properties;
}

int OPFDocument::propertiesToFlags(const QString &properties)
{
    // Words that are not known here are ignored, and each known one sets its bit, so the result
    // can hold more pairing bits than flagsToProperties() would write back.
    int flags = 0;
    const QStringList words = properties.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &word : words) {
        if (word == QLatin1String("page-spread-left"))
            flags |= PageSpreadLeft;
        else if (word == QLatin1String("page-spread-right"))
            flags |= PageSpreadRight;
        else if (word == QLatin1String("facing-page-left"))
            flags |= FacingPageLeft;
        else if (word == QLatin1String("facing-page-right"))
            flags |= FacingPageRight;
        else if (word == QLatin1String("layout-blank"))
            flags |= LayoutBlank;
    }
    return flags;
}

// ---- Guide

QDomElement OPFDocument::guide() const
{
    return firstElement(*this, QStringLiteral("guide"));
}

QString OPFDocument::tocHref() const
{
    return QDomUtils::getChildElementByAttribute(guide(), QStringLiteral("type"), QStringLiteral("toc"))
        .attribute(QStringLiteral("href"));
}

// Makes tocPage the contents page of the book; a blank name takes the contents page out instead.
// If the old page has a manifest item, that item is pointed at the new page and keeps its id, so
// references by id still hold. The old page's file is then deleted from disk during this call, not
// at the next save().
void OPFDocument::setTocReference(const QString &tocPage)
{
    logger()->debug(QStringLiteral("Toc %1").arg(tocPage));
    if (tocPage.trimmed().isEmpty()) {
        logger()->debug(QStringLiteral("Deleting HTML TOC from book"));
        removeTocReference();
        return;
    }

    QDomElement guideElement = guide();
    if (guideElement.isNull()) {
        QDomElement package = firstElement(*this, QStringLiteral("package"));
        if (package.isNull())
            return;
        logger()->debug(QStringLiteral("No guide node in opf, creating one"));
        guideElement = createElement(QStringLiteral("guide"));
        package.appendChild(guideElement);
    } else {
        logger()->debug(QStringLiteral("guide node found"));
    }

    // Stays false when there was no old reference or it led to no manifest item; only then does
    // the new page need an item of its own at the end.
    bool exists = false;
    const QDomElement old = QDomUtils::getChildElementByAttribute(guideElement, QStringLiteral("type"), QStringLiteral("toc"));
    if (!old.isNull()) {
        logger()->debug(QStringLiteral("removing old toc reference node"));
        const QString oldHref = old.attribute(QStringLiteral("href"));
        QDomElement item = m_manifestIndex.find(m_manifest, QStringLiteral("href"), oldHref);
        if (!item.isNull()) {
            exists = true;
            // The same page again: this return must come before the changes below, which would
            // delete the very file that stays in use.
            if (oldHref == tocPage)
                return;
            guideElement.removeChild(old);
            item.setAttribute(QStringLiteral("href"), tocPage);
            m_manifestIndex.renamed(item, QStringLiteral("href"), oldHref);
            const QString packageDir = QFileInfo(m_opfPath).absolutePath();
            const QString oldFile = QDir(packageDir).filePath(oldHref);
            // The href comes from the package: never delete what lies outside the book.
            if (!BookPath::isInside(packageDir, oldFile))
                logger()->warn(QStringLiteral("File %1 lies outside the book and is not deleted").arg(oldHref));
            else if (!Vellor::Files::removeInside(bookFolder(), oldFile))
                logger()->warn(QStringLiteral("File %1 could not be deleted").arg(oldHref));
        } else {
            guideElement.removeChild(old);
        }
    }

    QDomElement reference = createElement(QStringLiteral("reference"));
    reference.setAttribute(QStringLiteral("type"), QStringLiteral("toc"));
    reference.setAttribute(QStringLiteral("title"), QStringLiteral("Contents"));
    reference.setAttribute(QStringLiteral("href"), tocPage);
    guideElement.appendChild(reference);

    // An id "toc" may already name another tool's page: that item is left as it is.
    if (!exists)
        addManifestItem(tocPage, freeIdFor(QStringLiteral("toc")), kXhtmlMediaType, false);
}

// Takes the contents page out of spine, manifest and guide. Its file is left on disk, unlike in
// setTocReference(). The reference goes last, and if it leads to no manifest item it is the only
// thing removed.
void OPFDocument::removeTocReference()
{
    QDomElement guideElement = guide();
    if (guideElement.isNull())
        return;
    const QDomElement reference = QDomUtils::getChildElementByAttribute(guideElement, QStringLiteral("type"), QStringLiteral("toc"));
    if (reference.isNull())
        return;
    const QDomElement item = m_manifestIndex.find(m_manifest, QStringLiteral("href"),
                                                  reference.attribute(QStringLiteral("href")));
    if (!item.isNull()) {
        const QDomElement ref = QDomUtils::getChildElementByAttribute(m_spine, QStringLiteral("idref"),
                                                                      item.attribute(QStringLiteral("id")));
        if (!ref.isNull())
            m_spine.removeChild(ref);
        m_manifest.removeChild(item);
        m_manifestIndex.removed(m_manifest, item);
    }
    guideElement.removeChild(reference);
}

// The counterpart of the step in loadBytes() that takes the contents page out of the spine. save()
// does not call it, so it has to run before save() for the written spine to contain the page.
// Calling it again adds nothing, because an itemref already there is found first.
void OPFDocument::addTocToSpine()
{
    const QString href = tocHref();
    if (href.isEmpty() || m_spine.isNull())
        return;
    const QDomElement item = m_manifestIndex.find(m_manifest, QStringLiteral("href"), href);
    const QString id = item.attribute(QStringLiteral("id"));
    if (item.isNull() || id.isEmpty()) {
        logger()->debug(QStringLiteral("toc: manifest item empty"));
        return;
    }
    if (QDomUtils::getChildElementByAttribute(m_spine, QStringLiteral("idref"), id).isNull()) {
        logger()->debug(QStringLiteral("toc not found in spine"));
        // Name the item actually found: a package from elsewhere may give the page another id.
        QDomElement ref = createElement(QStringLiteral("itemref"));
        ref.setAttribute(QStringLiteral("idref"), id);
        ref.setAttribute(QStringLiteral("linear"), QStringLiteral("yes"));
        // In Qt a null reference node puts the new child first, so the contents page comes before
        // the pages; appendChild() would put it last.
        m_spine.insertBefore(ref, QDomNode());
    }
}

// Stricter than tocHref(): with no guide, or with more than one, there is no answer, and
// isTocItem() then says no for each position. The manifest is searched in the tree itself, without
// the index.
QString OPFDocument::tocItemId() const
{
    const QDomNodeList guides = elementsByTagName(QStringLiteral("guide"));
    if (guides.count() != 1) {
        logger()->debug(QStringLiteral("OPF has %1 guide items").arg(guides.count()));
        return QString();
    }
    const QString href = QDomUtils::getChildElementByAttribute(guides.item(0), QStringLiteral("type"), QStringLiteral("toc"))
                             .attribute(QStringLiteral("href"));
    if (href.isEmpty())
        return QString();
    const QDomElement item = QDomUtils::getChildElementByAttribute(firstElement(*this, QStringLiteral("manifest")),
                                                                   QStringLiteral("href"), href);
    return item.attribute(QStringLiteral("id"));
}

bool OPFDocument::isTocItem(int spineIndex) const
{
    const QString id = tocItemId();
    // The empty id has to be ruled out first, or an itemref without an idref would compare equal
    // to it and pass for the contents page.
    if (id.isEmpty() || spineIndex < 0 || spineIndex >= spineItemCount())
        return false;
    return elementsByTagName(QStringLiteral("itemref")).item(spineIndex).toElement().attribute(QStringLiteral("idref")) == id;
}

QMap<QString, QString> OPFDocument::metaAttributes(const QString &name, const QString &content)
{
    // Builds the map in the form setMetaValue() wants for the tag "meta", with the name it uses to
    // find the entry and the content to store.
    QMap<QString, QString> attributes;
    attributes.insert(QStringLiteral("name"), name);
    attributes.insert(QStringLiteral("content"), content);
    return attributes;
}
