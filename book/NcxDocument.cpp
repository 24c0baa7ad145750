/*
 * Keeps a book's NCX table of contents as a live QDom tree that can be loaded, built, searched,
 * edited and saved. The constructor either takes an existing file, reusing a parse from
 * readAhead() when the bytes are identical, or builds an outline from the package's spine and
 * writes it at once. Later edits change the tree in memory and reach the disk through save(),
 * which refuses once a read or parse has failed. The cached navMap, its prefix and the navPoint
 * count are shared by the editing methods and must stay in step with the tree. Title lookups go
 * either through the tree or through an NcxTitles table, a snapshot that later edits do not touch.
 */
#include "NcxDocument.h"

#include <algorithm>

#include "Href.h"
#include "OPFDocument.h"
#include "QDomUtils.h"
#include "QFileUtils.h"
#include "platform/FileWrite.h"
#include "platform/Logger.h"
#include "platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// The ":/" path lies in the Qt resources, so initNcxResources() must have run before it is read.
const QString kTemplatePath = QStringLiteral(":/html/ncx/template.toc.ncx");
const QString kNcxHref = QStringLiteral("toc.ncx");
// Head meta holding one kept page name, as {"src": ..., "name": ...}.
const QString kPageNameMeta = QStringLiteral("orvn-lx-page-name");

PX_LOGGER("FixedLayoutBook.NcxDocument")

const QString kNcxNamespace = QStringLiteral("http://www.daisy.org/z3986/2005/ncx/");

// The namespace a prefix stands for at node, from the declarations around it; the default
// namespace for an empty prefix.
QString namespaceAt(const QDomNode &node, const QString &prefix)
{
    const QString declaration = prefix.isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + prefix;
    // The walk goes outwards, so the nearest declaration wins, as XML scoping requires. Documents
    // are parsed with namespace processing off, which is why xmlns is found here as an ordinary
    // attribute.
    for (QDomNode n = node; !n.isNull(); n = n.parentNode()) {
        const QDomElement e = n.toElement();
        if (!e.isNull() && e.hasAttribute(declaration))
            return e.attribute(declaration);
    }
    return QString();
}

// Descendants of root that are the NCX element localName, in document order.
QList<QDomElement> ncxElements(const QDomNode &root, const QString &localName, bool firstOnly = false)
{
    QList<QDomElement> found;
    QDomNode n = root.firstChild();
    // An iterative depth-first walk: children first, then the next sibling, then upwards. A match
    // is entered as well, so nested navPoints are found after the one that holds them.
    while (!n.isNull()) {
        if (NcxDocument::isNcxElement(n, localName)) {
            found.append(n.toElement());
            if (firstOnly)
                break;
        }
        if (n.hasChildNodes()) {
            n = n.firstChild();
            continue;
        }
        // Climbs to the nearest ancestor that has a next sibling. The test against root is needed
        // when root is an element inside a larger tree: without it the walk would run on into
        // root's own siblings, and a search in one navPoint would return parts of the next.
        while (!n.isNull() && n.nextSibling().isNull() && n != root)
            n = n.parentNode();
        if (n.isNull() || n == root)
            break;
        n = n.nextSibling();
    }
    return found;
}

QDomElement firstNcxElement(const QDomNode &root, const QString &localName)
{
    const QList<QDomElement> found = ncxElements(root, localName, true);
    return found.isEmpty() ? QDomElement() : found.first();
}

// Looks at direct children alone, unlike ncxElements(), so what belongs to a nested element is not
// taken for the parent's own.
QList<QDomElement> ncxChildren(const QDomNode &parent, const QString &localName)
{
    QList<QDomElement> found;
    for (QDomNode n = parent.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (NcxDocument::isNcxElement(n, localName))
            found.append(n.toElement());
    }
    return found;
}

QString prefixOf(const QDomElement &element)
{
    const int colon = element.tagName().indexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : element.tagName().left(colon);
}

} // namespace

bool NcxDocument::isNcxElement(const QDomNode &node, const QString &localName)
{
    const QDomElement element = node.toElement();
    if (element.isNull())
        return false;
    const QString tag = element.tagName();
    const int colon = tag.indexOf(QLatin1Char(':'));
    // For "ncx:navPoint" the colon is at 3 and "navPoint" is compared. Without a colon the index
    // is -1, so the comparison starts at 0 and covers the whole tag. This cheap test comes before
    // the namespace lookup, which climbs the ancestors.
    if (tag.midRef(colon + 1) != localName)
        return false;
    const QString ns = namespaceAt(node, colon < 0 ? QString() : tag.left(colon));
    // An unprefixed NCX that declares no namespace is still read as one.
    return ns == kNcxNamespace || (colon < 0 && ns.isEmpty());
}

// New elements take the prefix the navMap has, so they fall in its namespace and isNcxElement()
// finds them again. With the prefix "ncx", "navPoint" becomes "ncx:navPoint".
QString NcxDocument::ncxName(const QString &localName) const
{
    return m_prefix.isEmpty() ? localName : m_prefix + QLatin1Char(':') + localName;
}

namespace {

// Whether path ends with tail at a path boundary, so "a/Page-11.html" is not taken for
// "1.html". An empty tail never matches.
bool endsWithPath(const QString &path, const QString &tail, Qt::CaseSensitivity cs)
{
    if (tail.isEmpty() || !path.endsWith(tail, cs))
        return false;
    if (path.length() == tail.length())
        return true;
    // The character just before the tail decides. For "a/Page-11.html" (14 long) and "1.html" (6
    // long) it is at index 7, a "1", so there is no match; for "a/1.html" it is the slash. A tail
    // that begins with a slash brings its own boundary.
    const QChar before = path.at(path.length() - tail.length() - 1);
    return before == QLatin1Char('/') || before == QLatin1Char('\\') || tail.startsWith(QLatin1Char('/'));
}

// A content element's src for matching a page path by its end. Only a whole page names it: an
// entry leading into a page (a fragment) is taken as written, as is a path without escapes.
QString srcPath(const QDir &ncxFolder, const QDomElement &content)
{
    const QString src = content.attribute(QStringLiteral("src"));
    // A src with a fragment keeps its "#" part here, so it does not match the end of a plain page
    // path. Without a "%" there is nothing to decode, and the resolve below is spared.
    if (!Href::fragment(src).isEmpty() || !src.contains(QLatin1Char('%')))
        return src;
    // The decoded form is used only if resolving the src leads to that same file. Otherwise the
    // "%" is taken as part of the real file name and the src stays as written.
    const QString decoded = Href::path(src);
    // A book of the editor may keep a '%' in a file name as it was.
    return Href::resolve(ncxFolder, src) == QDir::cleanPath(ncxFolder.absoluteFilePath(decoded)) ? decoded : src;
}

} // namespace

// Q_INIT_RESOURCE declares a function of its own and so may not be used inside a namespace; that
// is why this stands outside the unnamed ones around it.
static void initNcxResources()
{
    Q_INIT_RESOURCE(bookcore);
}

namespace {

// The limit is 524288 bytes; a file of exactly that size is still read ahead, as the test is
// "greater than".
const qint64 kLargestOutlineAhead = 512 * 1024;

bool regularAt(const QString &path, struct stat *st)
{
    // lstat does not follow a link in the last part of the path, so a symbolic link is not regular
    // here and is not read ahead.
    return ::lstat(QFile::encodeName(path).constData(), st) == 0 && S_ISREG(st->st_mode);
}

// Equal means the same inode on the same device with the same size, mode and times. The change
// time is compared too, because a program can set the modification time back after a write, while
// the change time moves on.
bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size && a.st_mode == b.st_mode
           && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec
           && a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

} // namespace

// Does the costly part of opening, the parse and the title table, before a document exists. Each
// early return gives a result whose file is unset, which the constructor takes as nothing read
// ahead, so callers need not tell the cases apart.
std::shared_ptr<const NcxDocument::ReadAhead> NcxDocument::readAhead(const QString &path)
{
    // Nothing is logged here: the document says what it says of the file when it is made.
    auto ahead = std::make_shared<ReadAhead>();
    // A larger outline is read by the book itself: one it never takes (the package names
    // another, or the open fails) would cost the open its parse.
    struct stat before;
    // The folder first: one swapped during the read reads as another at the save.
    const FileStamp::Folder folder = FileStamp::folderIdentity(path);
    if (!regularAt(path, &before) || before.st_size > kLargestOutlineAhead)
        return ahead;
    // A folder on the way swapped and back leaves the name's status as it was: the file read
    // must be the one that status is of.
    struct stat opened;
    Vellor::WholeFile file = Vellor::WholeFile::read(path, Vellor::FileKind::XmlDocument, &opened);
    struct stat after;
    // Three states must agree: the name before the read, the file that was opened, and the name
    // afterwards. A replacement at either moment makes one of them differ, and the result is given
    // up.
    if (!sameFile(before, opened) || !regularAt(path, &after) || !sameFile(before, after))
        return ahead;
    if (!file.isRead())
        return ahead;
    {
        // A failed parse is kept with its message and position, so the constructor can report the
        // same error without parsing again. The titles are made only from a whole parse.
        ahead->parsedWhole = ahead->parsed.setContent(QDomUtils::xmlText(file.bytes()), false, &ahead->error,
                                                      &ahead->line, &ahead->column);
        ahead->hash = FileStamp::hashOf(file.bytes());
        if (ahead->parsedWhole)
            ahead->titles = titlesOf(ahead->parsed, QFileInfo(path).absoluteDir());
    }
    // Moved last, since the parse and the hash above still take their bytes from it.
    ahead->file = std::move(file);
    ahead->atName = before;
    ahead->folder = folder;
    ahead->path = path;
    return ahead;
}

// QDomDocument copies are shallow: after the assignment this document and ahead.parsed share their
// nodes, and an edit through one shows in the other. The return value and the three outputs stand
// for those of setContent, so the constructor can use either call in one condition.
bool NcxDocument::takeParsed(const ReadAhead &ahead, QString *error, int *line, int *column)
{
    // As setContent leaves this document, whole or not.
    QDomDocument::operator=(ahead.parsed);
    *error = ahead.error;
    *line = ahead.line;
    *column = ahead.column;
    return ahead.parsedWhole;
}

// Constructing with a path where no file exists has effects outside the object: it writes a new
// NCX and adds an item to the package. opf may be null; then the new outline holds what the
// template has, without spine entries.
NcxDocument::NcxDocument(const QString &ncxPath, OPFDocument *opf, const ReadAhead *ahead)
    : m_path(ncxPath)
    , m_opf(opf)
{
    initNcxResources();
    m_bookDir = QFileInfo(m_path).absoluteDir();

    if (QFileInfo::exists(m_path)) {
        logger()->info(QStringLiteral("NCX file exists %1").arg(m_path));
        // Read again, always: only the very bytes read ahead are taken as parsed ahead. A status
        // can stay the same over a write (through a mapping, within a coarse clock's tick). The
        // folder is looked at first: one swapped during the read reads as another at the save.
        const FileStamp::Folder folder = FileStamp::folderIdentity(m_path);
        const Vellor::WholeFile file = Vellor::WholeFile::read(m_path, Vellor::FileKind::XmlDocument);
        // A different path, an unset or failed read, or a single differing byte drops the read
        // ahead, and the bytes just read are parsed afresh below.
        if (ahead && (ahead->path != m_path || !ahead->file || !file.isRead() || file.bytes() != ahead->file->bytes()))
            ahead = nullptr;
        QString error;
        int line = 0;
        int column = 0;
        if (file.outcome() == Vellor::WholeFile::Outcome::TooLarge) {
            // Left as it is: read, it would cost far more than any book's outline.
            m_errorString = tr("The table of contents %1 is larger than %2 MB, more than that of a book may be: it is "
                               "neither read nor written.")
                                .arg(m_path)
                                .arg(QDomUtils::kLargestDocument >> 20);
            logger()->error(m_errorString);
            // Makes save() refuse, so the file is not replaced by the empty tree this document now
            // has. The navMap looked up below is then null, and appendNavPoint() does nothing.
            m_readFailed = true;
        } else if (file.outcome() == Vellor::WholeFile::Outcome::TooManyAttributes) {
            m_errorString = tr("The table of contents %1 has an element with more than %2 attributes, more than the "
                               "table of contents of a book may have: it is neither read nor written.")
                                .arg(m_path)
                                .arg(Vellor::WholeFile::kMostAttributes);
            logger()->error(m_errorString);
            m_readFailed = true;
        } else if (!file.isRead()) {
            logger()->warn(QStringLiteral("NCX file %1 could not be opened").arg(m_path));
            logger()->warn(file.message());
            m_readFailed = true;
            return;
        } else if (!(ahead ? takeParsed(*ahead, &error, &line, &column)
                           : setContent(QDomUtils::xmlText(file.bytes()), false, &error, &line, &column))) {
            logger()->error(QStringLiteral("NCX parse error: %1 on line %2 at column %3")
                                .arg(error).arg(line).arg(column));
            // Here too save() is blocked: what the parser left may be a part of the outline, and
            // writing it would lose the rest of the file.
            m_readFailed = true;
        } else if (ahead) {
            m_loaded = true;
            // The table holds strings, not nodes, so it keeps the titles as they were in the file
            // while the tree is edited; pageTitles() gives those of the tree as it stands.
            m_titlesAsRead = ahead->titles;
            struct stat now;
            // The bytes were found equal to those read ahead, so the hash made then is valid and
            // need not be computed again. If the name no longer leads to a regular file, the bytes
            // and the folder seen in this constructor are noted instead.
            if (regularAt(m_path, &now))
                m_disk.noteRead(m_path, ahead->hash, now, ahead->folder);
            else
                m_disk.note(m_path, file.bytes(), folder);
        } else {
            m_loaded = true;
            m_disk.note(m_path, file.bytes(), folder);
        }
        // Cached for the appending methods. The prefix must be taken from the navMap before
        // anything is built, because ncxName() puts it on each new element.
        m_navMap = firstNcxElement(*this, QStringLiteral("navMap"));
        m_prefix = prefixOf(m_navMap);
        return;
    }

    logger()->debug(QStringLiteral("No NCX found at %1").arg(m_path));
    createFromSpine();
}

NcxDocument::~NcxDocument() = default;

void NcxDocument::createFromSpine()
{
    // Made whole in memory and written once below: a first write that fails leaves no file,
    // never an empty or half-made one.
    QByteArray ncx = QFileUtils::readFile(kTemplatePath);
    // A null package element, when there is no OPF, gives empty attributes below, so the document
    // type stays and no identifier is looked for.
    const QDomElement package = m_opf ? m_opf->documentElement() : QDomElement();
    // An EPUB 3 package's NCX may declare no external document type.
    if (package.attribute(QStringLiteral("version")).startsWith(QLatin1Char('3')))
        ncx = QString::fromUtf8(ncx).remove(QRegularExpression(QStringLiteral("<!DOCTYPE[^>]*>\\s*"))).toUtf8();
    // The navMap has to be set before the spine is walked. If the template does not parse it stays
    // null, appendNavPoint() adds nothing, and no uid is written.
    if (setContent(ncx, false)) {
        m_navMap = firstNcxElement(*this, QStringLiteral("navMap"));
        m_prefix = prefixOf(m_navMap);
        m_loaded = true;
        // The NCX names the book by the package's identifier.
        const QString uidId = package.attribute(QStringLiteral("unique-identifier"));
        // Takes the first dc:identifier whose id is the one the package names and whose text is
        // not blank. If there is none, uid stays empty and the second loop leaves the template's
        // dtb:uid as it is.
        QString uid;
        const QDomNodeList identifiers = m_opf ? m_opf->elementsByTagName(QStringLiteral("dc:identifier")) : QDomNodeList();
        for (int i = 0; i < identifiers.count() && uid.isEmpty() && !uidId.isEmpty(); ++i) {
            if (identifiers.item(i).toElement().attribute(QStringLiteral("id")) == uidId)
                uid = identifiers.item(i).toElement().text().trimmed();
        }
        const QDomNodeList metas = elementsByTagName(QStringLiteral("meta"));
        for (int i = 0; i < metas.count() && !uid.isEmpty(); ++i) {
            QDomElement meta = metas.item(i).toElement();
            if (meta.attribute(QStringLiteral("name")) == QLatin1String("dtb:uid"))
                meta.setAttribute(QStringLiteral("content"), uid);
        }
    }

    if (m_opf) {
        const QDomNodeList itemrefs = m_opf->elementsByTagName(QStringLiteral("itemref"));
        const QDomNodeList items = m_opf->elementsByTagName(QStringLiteral("item"));
        // Taken once: asked item by item, a spine of hundreds of pages is walked hundreds of times.
        const QVector<OPFDocument::SpineEntry> spine = m_opf->spineEntries();
        // Looks up manifest items by id in place of a scan of the manifest for each itemref. A
        // list is kept per id because an id may occur twice: each such item then gets its own
        // entry, in manifest order. The stored position serves the log alone.
        QHash<QString, QVector<QPair<int, QDomElement>>> itemsById;
        for (int j = 0; j < items.count(); ++j) {
            const QDomElement item = items.item(j).toElement();
            itemsById[item.attribute(QStringLiteral("id"))].append({j, item});
        }
        for (int i = 0; i < itemrefs.count(); ++i) {
            // Entry i of the spine is taken to belong to itemref i; an itemref past the end of the
            // spine entries counts as having no properties.
            const QString properties = i < spine.size() ? spine.at(i).properties : QString();
            // Compared as a whole word of the list: "layout-blank page-spread-left" is skipped,
            // while "layout-blank-2" is not.
            if (properties.split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(QStringLiteral("layout-blank")))
                continue;
            const QString idref = itemrefs.item(i).toElement().attribute(QStringLiteral("idref"));
            // An idref with no manifest item yields an empty list and so no entry. The idref
            // itself becomes the title.
            for (const auto &item : itemsById.value(idref)) {
                logger()->debug(QStringLiteral("Found %1 at %2 in spine and at %3 in menifest").arg(idref).arg(i).arg(item.first));
                appendNavPoint(item.second.attribute(QStringLiteral("href")), idref);
            }
        }
    }

    // Set before the save, so the mark is in the file from its first write.
    setGenerated(true);
    save();
    if (m_opf)
        m_opf->addNcxItem(kNcxHref);
}

// Returns true if the file holds the tree afterwards, which includes the case where it did already
// and nothing was written. The guards come first, so a missing path, a failed read or an empty
// tree never reaches the writing below.
bool NcxDocument::save()
{
    if (m_path.isEmpty()) {
        logger()->info(QStringLiteral("No NCX file yet, cant save NCX"));
        return false;
    }
    if (m_readFailed) {
        logger()->error(QStringLiteral("NCX file %1 could not be read; it is left as it is").arg(m_path));
        return false;
    }
    if (documentElement().isNull()) {
        logger()->error(QStringLiteral("NCX document %1 is empty; not written").arg(m_path));
        return false;
    }
    logger()->info(QStringLiteral("Saving NCX"));
    logger()->debug(m_path);

    // Attributes in a fixed order, so that two saves of one tree give the same bytes.
    const QByteArray bytes = QDomUtils::toByteArray(*this, 4);
    if (m_disk.holds(m_path, bytes)) {
        logger()->debug(QStringLiteral("The NCX file holds it already; not written"));
        return true;
    }
    QString error;
    const bool written = m_disk.linkPutInPlace(m_path)
                             ? Vellor::Files::replaceWholeInside(bookFolder(), m_path, bytes, &error)
                             : Vellor::Files::writeWholeInside(bookFolder(), m_path, bytes, &error);
    if (!written) {
        logger()->warn(QStringLiteral("Can not write NCX file"));
        logger()->debug(m_path + QStringLiteral(": ") + error);
        return false;
    }
    // Noted only after a write that succeeded, so the record does not claim bytes that did not
    // reach the file.
    m_disk.note(m_path, bytes);
    return true;
}

QString NcxDocument::bookFolder() const
{
    return m_opf ? m_opf->bookFolder() : m_bookDir.absolutePath();
}

// A negative value means "not counted". The first call walks the whole document, nested points
// included; after that the appending methods add one each, which spares a walk per entry while a
// long outline is built. Code that adds or removes points must update the count or reset it to -1.
int NcxDocument::navPointCount() const
{
    if (m_navPointCount < 0)
        m_navPointCount = ncxElements(*this, QStringLiteral("navPoint")).size();
    return m_navPointCount;
}

// Returns a detached element; the caller appends it and keeps the count. The number is the count
// plus one: with 4 navPoints in the document the new one gets the id "toc-5" and playOrder 5.
QDomElement NcxDocument::buildNavPoint(const QString &title, const QString &src)
{
    const int n = navPointCount() + 1;
    QDomElement navPoint = createElement(ncxName(QStringLiteral("navPoint")));
    navPoint.setAttribute(QStringLiteral("id"), QStringLiteral("toc-%1").arg(n));
    navPoint.setAttribute(QStringLiteral("playOrder"), QString::number(n));
    QDomElement label = createElement(ncxName(QStringLiteral("navLabel")));
    QDomElement text = createElement(ncxName(QStringLiteral("text")));
    text.appendChild(createTextNode(title));
    label.appendChild(text);
    navPoint.appendChild(label);
    QDomElement content = createElement(ncxName(QStringLiteral("content")));
    content.setAttribute(QStringLiteral("src"), src);
    navPoint.appendChild(content);
    return navPoint;
}

// src goes into the attribute as given, so it must already be a reference relative to the NCX;
// createNavPoint() takes a file path instead, and its title comes first. Does nothing without a
// navMap.
void NcxDocument::appendNavPoint(const QString &src, const QString &title)
{
    if (m_navMap.isNull())
        return;
    // An uncounted document stays uncounted: the walk in navPointCount() will find the new point
    // by itself, and adding one to -1 would wrongly give 0.
    if (!m_navMap.appendChild(buildNavPoint(title, src)).isNull() && m_navPointCount >= 0)
        ++m_navPointCount;
}

QDomNode NcxDocument::createNavPoint(const QString &title, const QString &pagePath, QDomNode parent)
{
    // The file path is made relative to the NCX folder and then turned into a reference, the form
    // a content src needs.
    QDomElement navPoint = buildNavPoint(title, Href::fromPath(m_bookDir.relativeFilePath(pagePath)));
    if (parent.isNull())
        return QDomNode();
    const QDomNode appended = parent.appendChild(navPoint);
    // Counted only when it hangs in this document: a parent may be a detached node.
    QDomNode top = appended;
    while (!top.parentNode().isNull())
        top = top.parentNode();
    if (!appended.isNull() && top == *this && m_navPointCount >= 0)
        ++m_navPointCount;
    return appended;
}

void NcxDocument::clearNavMap()
{
    while (!m_navMap.isNull() && m_navMap.hasChildNodes())
        m_navMap.removeChild(m_navMap.lastChild());
    // Reset to "not counted" and not to 0, as the count covers the whole document and not the
    // navMap alone.
    m_navPointCount = -1;
}

QDomElement NcxDocument::generatedMeta() const
{
    const QDomElement head = firstNcxElement(*this, QStringLiteral("head"));
    if (head.isNull())
        return QDomElement();
    return QDomUtils::getChildElementByAttribute(head, QStringLiteral("name"), QStringLiteral("generated"));
}

// Changes the existing mark where there is one, so repeated calls do not pile up metas. Without a
// head there is nowhere to put it and the call does nothing; isGenerated() then gives false.
void NcxDocument::setGenerated(bool generated)
{
    QDomElement head = firstNcxElement(*this, QStringLiteral("head"));
    if (head.isNull())
        return;
    const QString value = generated ? QStringLiteral("true") : QStringLiteral("false");
    QDomElement meta = generatedMeta();
    if (!meta.isNull()) {
        meta.setAttribute(QStringLiteral("content"), value);
        return;
    }
    meta = createElement(ncxName(QStringLiteral("meta")));
    meta.setAttribute(QStringLiteral("name"), QStringLiteral("generated"));
    meta.setAttribute(QStringLiteral("content"), value);
    head.appendChild(meta);
}

bool NcxDocument::isGenerated() const
{
    const QDomElement meta = generatedMeta();
    return !meta.isNull() && meta.attribute(QStringLiteral("content")) == QLatin1String("true");
}

QDir NcxDocument::getBookDir() const
{
    return m_bookDir;
}

QDomNode NcxDocument::getNavMap() const
{
    return m_navMap;
}

// Gives the top level alone; deeper levels are reached by calling getChildNavPoints() on each
// point.
QList<QDomNode> NcxDocument::getNavPoints() const
{
    const QDomNode navMap = firstNcxElement(*this, QStringLiteral("navMap"));
    if (navMap.isNull())
        return QList<QDomNode>();
    return getChildNavPoints(navMap);
}

QList<QDomNode> NcxDocument::getChildNavPoints(const QDomNode &parent)
{
    QList<QDomNode> result;
    for (QDomNode child = parent.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (isNcxElement(child, QStringLiteral("navPoint")))
            result.append(child);
    }
    return result;
}

QString NcxDocument::getNavLabel(const QDomNode &navPoint)
{
    const QDomElement label = firstNcxElement(navPoint.toElement(), QStringLiteral("navLabel"));
    if (label.isNull())
        return QString();
    const QDomElement text = firstNcxElement(label, QStringLiteral("text"));
    if (text.isNull() || text.firstChild().isNull())
        return QString();
    return text.firstChild().nodeValue();
}

// Gives a path with the platform's separators, or a null string with a warning if there is no
// content or no src. contentPage() keeps the form Href::resolve gives, so compare page sets with
// that one and not with this.
QString NcxDocument::getContentPath(const QDomNode &navPoint) const
{
    const QDomElement content = firstNcxElement(navPoint.toElement(), QStringLiteral("content"));
    if (content.isNull()) {
        logger()->warn(QStringLiteral("Empty Nav List"));
        return QString();
    }
    if (!content.hasAttribute(QStringLiteral("src"))) {
        logger()->warn(QStringLiteral("Attribute src is not found"));
        return QString();
    }
    return QDir::toNativeSeparators(Href::resolve(m_bookDir, content.attribute(QStringLiteral("src"))));
}

// The first navPoint in document order whose src ends pagePath wins, whatever the case of the
// letters. Kept page names are not consulted, unlike in NcxTitles::title(). The tree is walked on
// every call, so many pages are better looked up through pageTitles().
QString NcxDocument::getPageTitle(const QString &pagePath) const
{
    const QList<QDomElement> navPoints = ncxElements(*this, QStringLiteral("navPoint"));
    logger()->debug(QStringLiteral("Searching for path %1 in ncx with nav points %2").arg(pagePath).arg(navPoints.size()));
    for (int i = 0; i < navPoints.size(); ++i) {
        const QDomElement content = firstNcxElement(navPoints.at(i), QStringLiteral("content"));
        if (content.isNull()) {
            logger()->warn(QStringLiteral("Content node not found for navPoint %1").arg(i));
            continue;
        }
        if (!content.hasAttribute(QStringLiteral("src")))
            continue;
        if (!endsWithPath(pagePath, srcPath(m_bookDir, content), Qt::CaseInsensitive))
            continue;
        const QDomElement text = firstNcxElement(navPoints.at(i), QStringLiteral("text"));
        const QString title = text.firstChild().nodeValue();
        logger()->info(QStringLiteral("Match found, returning %1 as page title").arg(title));
        return title;
    }
    logger()->warn(QStringLiteral("returning null string"));
    return QString();
}

namespace {

// The key for lookups by file name. It is lowercased because the match it prepares ignores case.
// "text/Page1.HTML" gives "page1.html"; a path ending in a slash gives an empty string.
QString lastPathPart(const QString &path)
{
    const int cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1).toLower();
}

} // namespace

NcxTitles NcxDocument::pageTitles() const
{
    return titlesOf(*this, m_bookDir);
}

NcxTitles NcxDocument::titlesOf(const QDomDocument &document, const QDir &bookDir)
{
    // One walk for the whole outline: each navPoint takes the first content and the first text
    // below it in document order, as a search from the point itself finds them.
    struct Point
    {
        QDomNode node;
        QDomElement content;
        QDomElement text;
    };
    QVector<Point> points;
    // The indices in points of the navPoints the walk is inside now, outermost first.
    QVector<int> open;
    const auto localNameIs = [](const QDomElement &element, QLatin1String name) {
        const QString tag = element.tagName();
        return tag.midRef(tag.indexOf(QLatin1Char(':')) + 1) == name;
    };
    const auto enter = [&](const QDomNode &n) {
        const QDomElement element = n.toElement();
        if (element.isNull())
            return;
        // The local name is tested first because isNcxElement() may climb all ancestors for the
        // namespace, which would be slow for every element of a long outline.
        if (localNameIs(element, QLatin1String("navPoint")) && isNcxElement(n, QStringLiteral("navPoint"))) {
            open.append(points.size());
            points.append({n, QDomElement(), QDomElement()});
        } else if (!open.isEmpty() && localNameIs(element, QLatin1String("content"))
                   && isNcxElement(n, QStringLiteral("content"))) {
            // Offered to each open point, not just the innermost. If point 0 has no content yet
            // when its child, point 1, meets one, both take it; a content met later for point 0 is
            // then ignored.
            for (int index : qAsConst(open)) {
                if (points[index].content.isNull())
                    points[index].content = element;
            }
        } else if (!open.isEmpty() && localNameIs(element, QLatin1String("text"))
                   && isNcxElement(n, QStringLiteral("text"))) {
            for (int index : qAsConst(open)) {
                if (points[index].text.isNull())
                    points[index].text = element;
            }
        }
    };
    // Called as the walk moves past a node, before it goes to the parent or the next sibling. A
    // missed call would leave a closed navPoint open, and it could then take the content or text
    // of a later one.
    const auto leave = [&](const QDomNode &n) {
        if (!open.isEmpty() && points[open.last()].node == n)
            open.removeLast();
    };
    const QDomNode root = document;
    QDomNode n = root.firstChild();
    while (!n.isNull()) {
        enter(n);
        if (n.hasChildNodes()) {
            n = n.firstChild();
            continue;
        }
        while (!n.isNull() && n.nextSibling().isNull() && n != root) {
            leave(n);
            n = n.parentNode();
        }
        if (n.isNull() || n == root)
            break;
        leave(n);
        n = n.nextSibling();
    }

    NcxTitles titles;
    for (const Point &point : qAsConst(points)) {
        if (point.content.isNull() || !point.content.hasAttribute(QStringLiteral("src")))
            continue;
        const QString src = srcPath(bookDir, point.content);
        const QString title = point.text.firstChild().nodeValue();
        // Points without a src are left out, so this index is counted anew. It still grows in
        // document order, which outlineTitle() relies on to find the earliest match.
        const int index = titles.m_points.size();
        titles.m_points.append({src, title});
        const QString name = lastPathPart(src);
        if (name.isEmpty())
            titles.m_others.append(index);
        else
            titles.m_byFileName[name].append(index);
    }
    titles.m_kept = keptPageNamesOf(document);
    return titles;
}

QHash<QString, QString> NcxDocument::keptPageNames() const
{
    return keptPageNamesOf(*this);
}

// Broken JSON gives an empty object, and an entry lacking src or name is skipped. Of two entries
// for one cleaned path the first wins. With no head the list of metas is empty, and so is the
// result.
QHash<QString, QString> NcxDocument::keptPageNamesOf(const QDomDocument &document)
{
    QHash<QString, QString> names;
    const QDomElement head = firstNcxElement(document, QStringLiteral("head"));
    for (const QDomElement &meta : ncxChildren(head, QStringLiteral("meta"))) {
        if (meta.attribute(QStringLiteral("name")) != kPageNameMeta)
            continue;
        const QJsonObject entry =
            QJsonDocument::fromJson(meta.attribute(QStringLiteral("content")).toUtf8()).object();
        const QString src = entry.value(QStringLiteral("src")).toString();
        const QString name = entry.value(QStringLiteral("name")).toString();
        if (!src.isEmpty() && !name.isEmpty() && !names.contains(QDir::cleanPath(src)))
            names.insert(QDir::cleanPath(src), name);
    }
    return names;
}

// Replaces the whole set: the old metas go first, so an empty list clears them all. Each src is
// stored as given and cleaned when read back, and other metas in the head are left alone.
void NcxDocument::setKeptPageNames(const QVector<QPair<QString, QString>> &names)
{
    QDomElement head = firstNcxElement(*this, QStringLiteral("head"));
    if (head.isNull())
        return;
    QList<QDomElement> old;
    for (const QDomElement &meta : ncxChildren(head, QStringLiteral("meta"))) {
        if (meta.attribute(QStringLiteral("name")) == kPageNameMeta)
            old.append(meta);
    }
    for (QDomElement &meta : old)
        head.removeChild(meta);
    for (const auto &name : names) {
        QJsonObject entry;
        entry.insert(QStringLiteral("src"), name.first);
        entry.insert(QStringLiteral("name"), name.second);
        QDomElement meta = createElement(ncxName(QStringLiteral("meta")));
        meta.setAttribute(QStringLiteral("name"), kPageNameMeta);
        meta.setAttribute(QStringLiteral("content"),
                          QString::fromUtf8(QJsonDocument(entry).toJson(QJsonDocument::Compact)));
        head.appendChild(meta);
    }
}

// A kept name goes before the outline. It is found by the whole cleaned path, not by its end, so
// pagePath must have the form in which the src was kept.
QString NcxTitles::title(const QString &pagePath) const
{
    const auto kept = m_kept.constFind(QDir::cleanPath(pagePath));
    return kept != m_kept.cend() ? kept.value() : outlineTitle(pagePath);
}

QString NcxTitles::outlineTitle(const QString &pagePath) const
{
    // A src that ends the page path ends it with the same file name.
    const QVector<int> named = m_byFileName.value(lastPathPart(pagePath));
    int best = -1;
    for (int i : named) {
        if (endsWithPath(pagePath, m_points[i].first, Qt::CaseInsensitive)) {
            best = i;
            break;
        }
    }
    // The entries without a file name can still match, for example with a src ending in a slash,
    // and must not lose to a later point. If the file name gave index 7 and index 3 matches here,
    // 3 is taken, as a walk in document order would do.
    for (int i : m_others) {
        if ((best < 0 || i < best) && endsWithPath(pagePath, m_points[i].first, Qt::CaseInsensitive)) {
            best = i;
            break;
        }
    }
    return best < 0 ? QString() : m_points[best].second;
}

// Matches the other way round from getPageTitle(): the entry's resolved path must end with
// pagePath, and case counts. So "text/p1.html" finds an entry that resolves to
// "/book/text/p1.html". Only the first match is changed, and an empty pagePath matches nothing.
void NcxDocument::setPageTitle(const QString &pagePath, const QString &title)
{
    const QString cleanPage = QDir::cleanPath(pagePath);
    const QList<QDomElement> navPoints = ncxElements(*this, QStringLiteral("navPoint"));
    logger()->debug(QStringLiteral("Searching for path %1 in ncx with nav points %2").arg(cleanPage).arg(navPoints.size()));
    for (int i = 0; i < navPoints.size(); ++i) {
        QDomElement navPoint = navPoints.at(i);
        const QDomElement content = firstNcxElement(navPoint, QStringLiteral("content"));
        if (content.isNull()) {
            logger()->warn(QStringLiteral("Content node not found for navPoint %1").arg(i));
            continue;
        }
        const QString resolved = Href::resolve(m_bookDir, content.attribute(QStringLiteral("src")));
        if (!endsWithPath(resolved, cleanPage, Qt::CaseSensitive))
            continue;
        QDomElement text = firstNcxElement(navPoint, QStringLiteral("text"));
        if (text.isNull()) {
            // A label without its text element is given one, so the title is not lost.
            QDomElement label = firstNcxElement(navPoint, QStringLiteral("navLabel"));
            if (label.isNull()) {
                label = createElement(ncxName(QStringLiteral("navLabel")));
                // Put in front, because the NCX format wants navLabel before content.
                navPoint.insertBefore(label, navPoint.firstChild());
            }
            text = createElement(ncxName(QStringLiteral("text")));
            label.appendChild(text);
        }
        if (text.firstChild().isNull())
            text.appendChild(createTextNode(title));
        else
            text.firstChild().setNodeValue(title);
        logger()->info(QStringLiteral("Match found, setting %1 as page title").arg(title));
        return;
    }
    logger()->warn(QStringLiteral("%1 not set.").arg(title));
}

namespace {

// Takes a direct child only, so a point without a content of its own is not judged by the page of
// a point nested in it.
QDomElement contentOf(const QDomElement &navPoint)
{
    const QList<QDomElement> content = ncxChildren(navPoint, QStringLiteral("content"));
    return content.isEmpty() ? QDomElement() : content.first();
}

} // namespace

QString NcxDocument::contentPage(const QDomElement &navPoint) const
{
    return Href::resolve(m_bookDir, contentOf(navPoint).attribute(QStringLiteral("src")));
}

QSet<QString> NcxDocument::listedPages() const
{
    QSet<QString> pages;
    const QList<QDomElement> points = ncxElements(*this, QStringLiteral("navPoint"));
    for (int i = 0; i < points.size(); ++i) {
        const QString page = contentPage(points.at(i));
        if (!page.isEmpty())
            pages.insert(page);
    }
    return pages;
}

// Drops the points whose page is not in the set, but keeps their children by moving them up a
// level. pagePaths must have the form contentPage() gives, since the lookup is exact. Returns the
// labels of the dropped points in document order.
QStringList NcxDocument::removeNavPointsNotIn(const QSet<QString> &pagePaths)
{
    QStringList removed;
    // Taken before any change: the list of a live node list shifts as points go.
    const QList<QDomElement> live = ncxElements(*this, QStringLiteral("navPoint"));
    QList<QDomElement> points;
    for (int i = 0; i < live.size(); ++i)
        points.append(live.at(i));
    for (QDomElement point : qAsConst(points)) {
        if (pagePaths.contains(contentPage(point)))
            continue;
        removed.append(getNavLabel(point));
        // Asked anew for each point, as its parent may have changed. With A holding B and C, and A
        // and B to go: B and C are moved in front of A, A is removed, then B is removed from A's
        // old parent, and C stays.
        QDomNode parent = point.parentNode();
        // The children are listed before the first one moves, so taking them out of point does not
        // disturb the loop. Inserting each before point keeps their order and their place in the
        // outline.
        for (const QDomNode &child : getChildNavPoints(point))
            parent.insertBefore(child, point);
        parent.removeChild(point);
    }
    // If nothing was removed, the ids and play orders in the file stay as they are. With three
    // points left they become toc-1 to toc-3, and the next one built is toc-4.
    if (!removed.isEmpty()) {
        // Numbered again as one pass would number them, so the next entry gets a free id.
        const QList<QDomElement> left = ncxElements(*this, QStringLiteral("navPoint"));
        for (int i = 0; i < left.size(); ++i) {
            QDomElement point = left.at(i);
            point.setAttribute(QStringLiteral("id"), QStringLiteral("toc-%1").arg(i + 1));
            point.setAttribute(QStringLiteral("playOrder"), QString::number(i + 1));
        }
        m_navPointCount = left.size();
    }
    return removed;
}

// Changes each entry that leads to oldPage, not just the first, and returns how many there were.
// The whole path must be equal, so oldPage needs the form Href::resolve gives, apart from what
// cleanPath evens out. Titles and numbering are left alone.
int NcxDocument::repointContent(const QString &oldPage, const QString &newPage)
{
    const QString from = QDir::cleanPath(oldPage);
    const QList<QDomElement> points = ncxElements(*this, QStringLiteral("navPoint"));
    int count = 0;
    for (int i = 0; i < points.size(); ++i) {
        const QDomElement point = points.at(i);
        if (contentPage(point) != from)
            continue;
        QDomElement content = contentOf(point);
        const QString src = content.attribute(QStringLiteral("src"));
        // The fragment is put back after the new path, so an entry leading into a page keeps its
        // target there. content is a handle on the node in the tree, so setting its attribute
        // changes the document itself.
        content.setAttribute(QStringLiteral("src"), Href::fromPath(m_bookDir.relativeFilePath(newPage)) + Href::fragment(src));
        ++count;
    }
    return count;
}
