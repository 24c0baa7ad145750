#include "PageDocument.h"

#include "web/core/XmlEntityPolicy.h"

#include <libxml/HTMLparser.h>
#include <libxml/SAX2.h>
#include <libxml/hash.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace {

const char *const kXhtmlNamespace = "http://www.w3.org/1999/xhtml";
// Elements nested deeper are not followed (the writer recurses): as deep as libxml2 reads with
// XML_PARSE_HUGE in its later versions.
const int kElementDepthLimit = 2048;

// Every reader here goes by the web layer's rule for the process's libxml2.
void initLibxml()
{
    Vellor::Utils::XmlEntityPolicy::refuseExternalEntities();
    // The XML reader stops 256 elements deep. Its huge option would lift that, and with it
    // every limit on entity expansion, so the depth alone is raised. It is a process-wide
    // setting: written once, before any page is read on any thread, and only ever raised.
    static std::once_flag once;
    std::call_once(once, [] {
        if (xmlParserMaxDepth < unsigned(kElementDepthLimit))
            xmlParserMaxDepth = kElementDepthLimit;
    });
}

QString str(const xmlChar *s)
{
    return s ? QString::fromUtf8(reinterpret_cast<const char *>(s)) : QString();
}

bool named(const xmlNode *n, const char *name)
{
    return n && n->type == XML_ELEMENT_NODE && xmlStrcasecmp(n->name, BAD_CAST name) == 0;
}

QString attribute(const xmlNode *n, const QString &name)
{
    for (const xmlAttr *a = n->properties; a; a = a->next) {
        QString full = str(a->name);
        if (a->ns && a->ns->prefix)
            full = str(a->ns->prefix) + QLatin1Char(':') + full;
        if (full == name) {
            xmlChar *value = xmlNodeGetContent(reinterpret_cast<const xmlNode *>(a));
            const QString result = str(value);
            xmlFree(value);
            return result;
        }
    }
    return QString();
}

bool hasAttribute(const xmlNode *n, const QString &name)
{
    for (const xmlAttr *a = n->properties; a; a = a->next) {
        QString full = str(a->name);
        if (a->ns && a->ns->prefix)
            full = str(a->ns->prefix) + QLatin1Char(':') + full;
        if (full == name)
            return true;
    }
    return false;
}

// Depth-first, in document order; stops when visit returns false.
template <typename Visit>
bool walk(const xmlNode *n, Visit &&visit)
{
    for (; n; n = n->next) {
        if (n->type == XML_ELEMENT_NODE) {
            if (!visit(n))
                return false;
            if (!walk(n->children, visit))
                return false;
        }
    }
    return true;
}

bool insideDiv(const xmlNode *n)
{
    for (const xmlNode *p = n->parent; p && p->type == XML_ELEMENT_NODE; p = p->parent) {
        if (named(p, "div"))
            return true;
    }
    return false;
}

bool isXmlChar(uint c)
{
    if (c < 0x20)
        return c == 0x9 || c == 0xA || c == 0xD;
    return !(c >= 0xD800 && c <= 0xDFFF) && c != 0xFFFE && c != 0xFFFF && c <= 0x10FFFF;
}

QString escaped(const QString &text, bool attributeValue, QChar quote = QLatin1Char('"'))
{
    QString r;
    r.reserve(text.size() + 16);
    const QVector<uint> codes = text.toUcs4();
    for (uint c : codes) {
        if (!isXmlChar(c))
            r += QChar(0xFFFD);
        else if (c == '&')
            r += QLatin1String("&amp;");
        else if (c == '<')
            r += QLatin1String("&lt;");
        else if (c == '>')
            r += QLatin1String("&gt;");
        else if (attributeValue && c == quote.unicode())
            r += quote == QLatin1Char('"') ? QLatin1String("&quot;") : QLatin1String("&apos;");
        else if (attributeValue && (c == '\n' || c == '\r' || c == '\t'))
            r += QStringLiteral("&#x%1;").arg(c, 0, 16);
        // Written raw, a reader takes it for a line end and reads a line feed.
        else if (c == '\r')
            r += QLatin1String("&#13;");
        else
            r += QString::fromUcs4(&c, 1);
    }
    return r;
}

QString onlyXmlChars(const QString &text)
{
    QString r;
    const QVector<uint> codes = text.toUcs4();
    for (uint c : codes)
        r += isXmlChar(c) ? QString::fromUcs4(&c, 1) : QString(QChar(0xFFFD));
    return r;
}

const QSet<QString> &voidElements()
{
    static const QSet<QString> names = {"area", "base", "br", "col", "embed", "hr", "img", "input",
                                        "link", "meta", "param", "source", "track", "wbr"};
    return names;
}

const char *const kXmlNamespace = "http://www.w3.org/XML/1998/namespace";
const char *const kXmlnsNamespace = "http://www.w3.org/2000/xmlns/";
// Text that internal entities of one reference may grow to; past it the reference is dropped
// (entities that refer to each other grow exponentially).
const int kEntityTextLimit = 1 << 20;
const int kEntityDepthLimit = 40;
// Text that all entity references of a page, in its text and its attributes, may grow to:
// past it the page is refused, as N references of one entity cost N times its text.
const qint64 kPageEntityTextLimit = 1 << 20;
// Entity text the XML reader may look up while it reads one page (it expands an entity of an
// attribute once to check it).
const qint64 kPageEntityReadLimit = 8 << 20;

bool isNcName(const QString &name)
{
    return !name.isEmpty() && xmlValidateNCName(BAD_CAST name.toUtf8().constData(), 0) == 0;
}

xmlDocPtr readXml(const QByteArray &utf8);

// Panel data is JSON: it reads best, and is stored, in single quotes with plain double
// quotes inside.
QString attributeText(const QString &value)
{
    const QChar quote = value.contains(QLatin1Char('"')) && !value.contains(QLatin1Char('\''))
                            ? QLatin1Char('\'') : QLatin1Char('"');
    return quote + escaped(value, true, quote) + quote;
}

// An HTML parser lower-cases every name; inside SVG these are the names as XML spells them
// (the case adjustments of the HTML parsing rules).
const QHash<QString, QString> &svgNames()
{
    static const QHash<QString, QString> names = [] {
        QHash<QString, QString> h;
        for (const char *name :
             {"attributeName", "attributeType", "baseFrequency", "baseProfile", "calcMode", "clipPathUnits",
              "diffuseConstant", "edgeMode", "filterUnits", "glyphRef", "gradientTransform", "gradientUnits",
              "kernelMatrix", "kernelUnitLength", "keyPoints", "keySplines", "keyTimes", "lengthAdjust",
              "limitingConeAngle", "markerHeight", "markerUnits", "markerWidth", "maskContentUnits", "maskUnits",
              "numOctaves", "pathLength", "patternContentUnits", "patternTransform", "patternUnits", "pointsAtX",
              "pointsAtY", "pointsAtZ", "preserveAlpha", "preserveAspectRatio", "primitiveUnits", "refX", "refY",
              "repeatCount", "repeatDur", "requiredExtensions", "requiredFeatures", "specularConstant",
              "specularExponent", "spreadMethod", "startOffset", "stdDeviation", "stitchTiles", "surfaceScale",
              "systemLanguage", "tableValues", "targetX", "targetY", "textLength", "viewBox", "viewTarget",
              "xChannelSelector", "yChannelSelector", "zoomAndPan", "altGlyph", "altGlyphDef", "altGlyphItem",
              "animateColor", "animateMotion", "animateTransform", "clipPath", "feBlend", "feColorMatrix",
              "feComponentTransfer", "feComposite", "feConvolveMatrix", "feDiffuseLighting", "feDisplacementMap",
              "feDistantLight", "feDropShadow", "feFlood", "feFuncA", "feFuncB", "feFuncG", "feFuncR",
              "feGaussianBlur", "feImage", "feMerge", "feMergeNode", "feMorphology", "feOffset", "fePointLight",
              "feSpecularLighting", "feSpotLight", "feTile", "feTurbulence", "foreignObject", "linearGradient",
              "radialGradient", "textPath"}) {
            const QString spelled = QString::fromLatin1(name);
            h.insert(spelled.toLower(), spelled);
        }
        return h;
    }();
    return names;
}

class XhtmlWriter
{
public:
    QString out;
    bool fromHtml = false;
    int svgDepth = 0;
    xmlDocPtr doc = nullptr;
    // What XML cannot hold, as the page wrote it.
    QStringList dropped;
    // Later top-level elements and text, written at the end of the root: XML has one root.
    QVector<const xmlNode *> strays;
    const xmlNode *rootElement = nullptr;
    // Prefixes declared where the writer is.
    QSet<QString> prefixes;
    // Declarations already tried, and whether they read back.
    QHash<QString, bool> readBack;
    int entityDepth = 0;
    int entityStart = 0;
    bool entityOverflow = false;
    int elementDepth = 0;
    // Markup nested past the limit (an entity's, the document's was checked when read) was not written.
    bool tooDeep = false;
    // Characters written by the names the page's file uses, and the entities the written
    // internal subset declares: what the file names keeps its names.
    QHash<uint, QString> characterNames;
    QSet<QString> declaredEntities;

    // Escaped text with each character that has a name written by it. Escaping adds only ASCII,
    // which no name stands for.
    QString named(const QString &text) const
    {
        // No name stands for a character below U+00A0.
        const auto mayBeNamed = [](QChar c) { return c.unicode() >= 0xA0; };
        if (characterNames.isEmpty() || std::none_of(text.cbegin(), text.cend(), mayBeNamed))
            return text;
        QString r;
        r.reserve(text.size());
        for (const QChar c : text) {
            const auto name = mayBeNamed(c) ? characterNames.constFind(c.unicode()) : characterNames.constEnd();
            if (name == characterNames.constEnd())
                r += c;
            else
                r += QLatin1Char('&') + name.value() + QLatin1Char(';');
        }
        return r;
    }

    // An entity that the written doctype declares as the document does: referred to, not written out.
    bool keptReference(const xmlChar *name) const
    {
        if (declaredEntities.isEmpty() || !doc)
            return false;
        const xmlEntity *entity = xmlGetDocEntity(doc, name);
        return entity && entity->etype == XML_INTERNAL_GENERAL_ENTITY && entity->_private == nullptr
               && declaredEntities.contains(str(name));
    }

    // An attribute's value, quoted, its references to declared entities kept.
    QString attributeValue(const xmlAttr *a)
    {
        xmlChar *content = xmlNodeGetContent(reinterpret_cast<const xmlNode *>(a));
        const QString value = str(content);
        xmlFree(content);
        bool keeps = false;
        for (const xmlNode *c = a->children; c && !keeps; c = c->next)
            keeps = c->type == XML_ENTITY_REF_NODE && keptReference(c->name);
        if (!keeps)
            return named(attributeText(value));
        const QChar quote = attributeText(value).at(0);
        QString r = quote;
        for (const xmlNode *c = a->children; c; c = c->next) {
            if (c->type == XML_ENTITY_REF_NODE && keptReference(c->name)) {
                r += QLatin1Char('&') + str(c->name) + QLatin1Char(';');
                continue;
            }
            xmlChar *part = xmlNodeGetContent(c);
            r += named(escaped(str(part), true, quote));
            xmlFree(part);
        }
        return r + quote;
    }

    QString xmlName(const QString &name) const
    {
        return fromHtml && svgDepth > 0 ? svgNames().value(name, name) : name;
    }

    void children(const xmlNode *n, bool raw)
    {
        for (; n; n = n->next)
            node(n, raw);
    }

    void node(const xmlNode *n, bool raw)
    {
        switch (n->type) {
        case XML_ELEMENT_NODE:
            element(n);
            break;
        case XML_TEXT_NODE:
            out += raw ? onlyXmlChars(str(n->content)) : named(escaped(str(n->content), false));
            break;
        case XML_CDATA_SECTION_NODE: {
            QString value = onlyXmlChars(str(n->content));
            value.replace(QLatin1String("]]>"), QLatin1String("]]]]><![CDATA[>"));
            out += QLatin1String("<![CDATA[") + value + QLatin1String("]]>");
            break;
        }
        case XML_COMMENT_NODE: {
            QString value = onlyXmlChars(str(n->content));
            // The web view turns the XML declaration into a comment; it is written anew.
            if (value.trimmed().startsWith(QLatin1String("?xml")))
                break;
            while (value.contains(QLatin1String("--")))
                value.replace(QLatin1String("--"), QLatin1String("- -"));
            if (value.endsWith(QLatin1Char('-')))
                value += QLatin1Char(' ');
            out += QLatin1String("<!--") + value + QLatin1String("-->");
            break;
        }
        case XML_PI_NODE: {
            const QString target = str(n->name);
            if (target.compare(QLatin1String("xml"), Qt::CaseInsensitive) == 0)
                break;
            QString data = onlyXmlChars(str(n->content));
            if (!isNcName(target)) {
                dropped << QLatin1String("<?") + target + QLatin1Char(' ') + data + QLatin1String("?>");
                break;
            }
            data.replace(QLatin1String("?>"), QLatin1String("? >"));
            out += QLatin1String("<?") + target + QLatin1Char(' ') + data + QLatin1String("?>");
            break;
        }
        case XML_ENTITY_REF_NODE:
            entityReference(n, raw);
            break;
        default:
            break;
        }
    }

    // Internal entities are written out, as the doctype that declares them is not written;
    // nothing outside the page is ever read, so an external entity has no text to write.
    void entityReference(const xmlNode *n, bool raw)
    {
        const xmlEntity *entity = doc ? xmlGetDocEntity(doc, n->name) : nullptr;
        const QString reference = QLatin1Char('&') + str(n->name) + QLatin1Char(';');
        if (keptReference(n->name)) {
            out += reference;
            return;
        }
        if (!entity || (entity->etype != XML_INTERNAL_GENERAL_ENTITY && entity->etype != XML_INTERNAL_PREDEFINED_ENTITY)) {
            dropped << reference;
            return;
        }
        const bool outermost = entityDepth == 0;
        if (outermost) {
            entityStart = out.size();
            entityOverflow = false;
        }
        if (entityDepth >= kEntityDepthLimit || out.size() - entityStart > kEntityTextLimit)
            entityOverflow = true;
        if (!entityOverflow) {
            ++entityDepth;
            if (entity->children)
                children(entity->children, raw);
            else
                out += raw ? onlyXmlChars(str(entity->content)) : named(escaped(str(entity->content), false));
            --entityDepth;
        }
        if (outermost && entityOverflow) {
            out.truncate(entityStart);
            dropped << reference;
        }
    }

    static QString qualified(const xmlNs *ns, const xmlChar *name)
    {
        const QString local = str(name);
        return ns && ns->prefix ? str(ns->prefix) + QLatin1Char(':') + local : local;
    }

    bool isQName(const QString &name) const
    {
        const int colon = name.indexOf(QLatin1Char(':'));
        if (colon < 0)
            return isNcName(name);
        return isNcName(name.left(colon)) && isNcName(name.mid(colon + 1));
    }

    // A name XML can write here: a qualified name whose prefix is declared.
    bool writable(const QString &name) const
    {
        if (!isQName(name))
            return false;
        const int colon = name.indexOf(QLatin1Char(':'));
        if (colon < 0)
            return true;
        const QString prefix = name.left(colon);
        return prefix == QLatin1String("xml") || prefixes.contains(prefix);
    }

    void element(const xmlNode *n)
    {
        if (elementDepth >= kElementDepthLimit) {
            tooDeep = true;
            return;
        }
        const bool svg = fromHtml && xmlStrcasecmp(n->name, BAD_CAST "svg") == 0;
        if (svg)
            ++svgDepth;
        ++elementDepth;
        writeElement(n);
        --elementDepth;
        if (svg)
            --svgDepth;
    }

    // Without entity substitution libxml2 keeps references in a declaration's value as it
    // reads them ("&amp;" as "&#38;").
    QString namespaceHref(const xmlNs *ns) const
    {
        if (!ns->href || !xmlStrchr(ns->href, '&'))
            return str(ns->href);
        xmlNodePtr list = xmlStringGetNodeList(doc, ns->href);
        xmlChar *value = xmlNodeListGetString(doc, list, 1);
        const QString href = str(value);
        xmlFree(value);
        xmlFreeNodeList(list);
        return href;
    }

    // A declaration of prefix (empty: the default namespace) that XML allows, and that reads
    // back: libxml2 takes a namespace name that is not a URI reference for a fault.
    bool validDeclaration(const QString &prefix, const QString &value)
    {
        if (!validDeclarationName(prefix, value))
            return false;
        const QString attr = prefix.isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + prefix;
        const QString text = attr + QLatin1Char('=') + attributeText(value);
        const auto known = readBack.constFind(text);
        if (known != readBack.constEnd())
            return known.value();
        xmlDocPtr parsed = readXml((QLatin1String("<a ") + text + QLatin1String("/>")).toUtf8());
        if (parsed)
            xmlFreeDoc(parsed);
        readBack.insert(text, parsed != nullptr);
        return parsed != nullptr;
    }

    static bool validDeclarationName(const QString &prefix, const QString &value)
    {
        if (value == QLatin1String(kXmlnsNamespace))
            return false;
        if (prefix.isEmpty())
            return value != QLatin1String(kXmlNamespace);
        if (!isNcName(prefix) || prefix == QLatin1String("xmlns") || value.isEmpty())
            return false;
        return (prefix == QLatin1String("xml")) == (value == QLatin1String(kXmlNamespace));
    }

    void declare(const QString &prefix, const QString &value, QSet<QString> &written, QString &into)
    {
        const QString attr = prefix.isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + prefix;
        if (written.contains(attr))
            return;
        if (!validDeclaration(prefix, value)) {
            dropped << attr + QLatin1Char('=') + attributeText(value);
            return;
        }
        written.insert(attr);
        if (!prefix.isEmpty())
            prefixes.insert(prefix);
        into += QLatin1Char(' ') + attr + QLatin1Char('=') + attributeText(value);
    }

    void writeElement(const xmlNode *n)
    {
        const bool root = n == rootElement;
        const QSet<QString> outerPrefixes = prefixes;
        QString name = xmlName(qualified(n->ns, n->name));

        QString attributes;
        QSet<QString> written;
        for (const xmlNs *ns = n->nsDef; ns; ns = ns->next) {
            // libxml2 reads an entity's markup outside the page's default namespace; written
            // out, it takes the namespace where it is referred to, as XML reads it.
            if (entityDepth > 0 && !ns->prefix && (!ns->href || !*ns->href))
                continue;
            declare(str(ns->prefix), namespaceHref(ns), written, attributes);
        }
        // HTML keeps a written xmlns as a plain attribute.
        for (const xmlAttr *a = n->properties; a; a = a->next) {
            const QString attr = qualified(a->ns, a->name);
            if (attr != QLatin1String("xmlns") && !attr.startsWith(QLatin1String("xmlns:")))
                continue;
            xmlChar *value = xmlNodeGetContent(reinterpret_cast<const xmlNode *>(a));
            declare(attr.mid(6), str(value), written, attributes);
            xmlFree(value);
        }
        if (root && !written.contains(QStringLiteral("xmlns"))) {
            written.insert(QStringLiteral("xmlns"));
            attributes += QLatin1String(" xmlns=\"") + QLatin1String(kXhtmlNamespace) + QLatin1Char('"');
        }
        if (root && fromHtml)
            declareKnownPrefixes(n, written, attributes);

        if (!writable(name)) {
            dropped << QLatin1Char('<') + name + QLatin1Char('>');
            if (!root) {
                // The element goes, what it holds stays.
                prefixes = outerPrefixes;
                children(n->children, false);
                return;
            }
            name = QStringLiteral("html");
        }

        for (const xmlAttr *a = n->properties; a; a = a->next) {
            const QString attr = xmlName(qualified(a->ns, a->name));
            if (attr == QLatin1String("xmlns") || attr.startsWith(QLatin1String("xmlns:")) || written.contains(attr))
                continue;
            written.insert(attr);
            const QString text = attr + QLatin1Char('=') + attributeValue(a);
            if (writable(attr))
                attributes += QLatin1Char(' ') + text;
            else
                dropped << text;
        }
        out += QLatin1Char('<') + name + attributes;

        const QString lower = name.toLower();
        if (voidElements().contains(lower) && !(root && !strays.isEmpty())) {
            out += QLatin1String("/>");
            prefixes = outerPrefixes;
            return;
        }
        out += QLatin1Char('>');
        const bool rawText = lower == QLatin1String("script") || lower == QLatin1String("style");
        if (rawText)
            rawContent(n);
        else
            children(n->children, false);
        if (root) {
            for (const xmlNode *stray : qAsConst(strays))
                node(stray, false);
        }
        out += QLatin1String("</") + name + QLatin1Char('>');
        prefixes = outerPrefixes;
    }

    // Markup that HTML parsing kept with prefixed names (epub:type, xlink:href) but without
    // their declaration, as a page the design view wrote: the root declares the prefixes that
    // the formats of a book define.
    void declareKnownPrefixes(const xmlNode *root, QSet<QString> &written, QString &into)
    {
        static const QList<QPair<QString, QString>> known = {
            {QStringLiteral("epub"), QStringLiteral("http://www.idpf.org/2007/ops")},
            {QStringLiteral("xlink"), QStringLiteral("http://www.w3.org/1999/xlink")}};
        QSet<QString> used;
        walk(root, [&](const xmlNode *e) {
            for (const xmlAttr *a = e->properties; a; a = a->next) {
                const QString name = str(a->name);
                const int colon = name.indexOf(QLatin1Char(':'));
                if (!a->ns && colon > 0)
                    used.insert(name.left(colon));
            }
            return true;
        });
        for (const auto &prefix : known) {
            const QString attr = QStringLiteral("xmlns:") + prefix.first;
            if (!used.contains(prefix.first) || written.contains(attr))
                continue;
            written.insert(attr);
            prefixes.insert(prefix.first);
            into += QLatin1Char(' ') + attr + QLatin1String("=\"") + prefix.second + QLatin1Char('"');
        }
    }

    // Script and style text read by an HTML parser as it stands and by an XML parser through
    // a commented section, so both readers see the same text.
    void rawContent(const xmlNode *n)
    {
        QString text;
        bool onlyText = true;
        for (const xmlNode *c = n->children; c; c = c->next) {
            if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE)
                text += str(c->content);
            else
                onlyText = false;
        }
        if (!onlyText) {
            children(n->children, false);
            return;
        }
        text = onlyXmlChars(text);
        // Read back as XML, the commented section written here leaves "/**/" at both ends.
        const QLatin1String emptyComment("/**/");
        if (!fromHtml && text.startsWith(emptyComment) && text.endsWith(emptyComment) && text.size() >= 8)
            text = text.mid(4, text.size() - 8);
        // Read back as HTML, it is still there as written.
        const QLatin1String open("/*<![CDATA[*/");
        const QLatin1String close("/*]]>*/");
        if (text.startsWith(open) && text.endsWith(close) && text.size() >= open.size() + close.size())
            text = text.mid(open.size(), text.size() - open.size() - close.size());
        if (!text.contains(QLatin1Char('<')) && !text.contains(QLatin1Char('&')) && !text.contains(QLatin1String("]]>"))) {
            out += text;
            return;
        }
        text.replace(QLatin1String("]]>"), QLatin1String("]]]]><![CDATA[>"));
        out += QLatin1String("/*<![CDATA[*/") + text + QLatin1String("/*]]>*/");
    }
};

} // namespace

struct PageDocument::Data
{
    xmlDocPtr doc = nullptr;
    // What the queries found, kept while the document is unchanged: a page read ahead is
    // asked on another thread first.
    bool imagesFound = false;
    const xmlNode *imageInDiv = nullptr;
    const xmlNode *imageInBody = nullptr;
    const xmlNode *imageInSvg = nullptr;
    bool imageSrcKnown = false;
    QString imageSrc;
    QHash<QString, QString> metaContents;
    QHash<QString, int> elementCounts;
    void forgetFound()
    {
        imagesFound = false;
        imageSrcKnown = false;
        imageSrc.clear();
        metaContents.clear();
        elementCounts.clear();
    }
    ~Data()
    {
        if (doc)
            xmlFreeDoc(doc);
    }
};

namespace {

// The deepest nesting of elements in the list that starts at first, counted without recursion.
int elementDepth(const xmlNode *first)
{
    int deepest = 0;
    int depth = 0;
    const xmlNode *n = first;
    while (n) {
        if (n->type == XML_ELEMENT_NODE) {
            deepest = std::max(deepest, depth + 1);
            if (n->children) {
                ++depth;
                n = n->children;
                continue;
            }
        }
        while (!n->next && depth > 0) {
            n = n->parent;
            --depth;
        }
        n = n->next;
    }
    return deepest;
}

// Why the XML reader gave no document. A page too deep is not XML to it either: the HTML
// reader decides how deep it is.
enum class XmlRefusal { None, NotXml, Entities };

struct EntityReadBudget
{
    qint64 left = kPageEntityReadLimit;
    bool spent = false;
};

// The reader runs on one thread at a time per page; each thread counts its own.
thread_local EntityReadBudget *entityReadBudget = nullptr;

// Marks the entities the reader declares for the character names of the XHTML DTDs.
char xhtmlCharacterMark;

bool isXhtmlCharacter(const xmlEntity *entity)
{
    return entity && entity->_private == &xhtmlCharacterMark;
}

using Vellor::Utils::XmlEntityPolicy;

// What one read learns as it goes (the parser context's private data).
struct ReadState
{
    // The XHTML entity sets the internal subset pulls in.
    int entitySets = XmlEntityPolicy::NoEntitySet;
    // Where the document type declaration ends, in bytes; -1 until the reader is past it.
    qint64 doctypeEnd = -1;
};

// A reference in the internal subset to an entity that names an XHTML entity set pulls that
// set in; the set is never read, its names are known.
xmlEntityPtr notedParameterEntity(void *context, const xmlChar *name)
{
    const xmlParserCtxtPtr ctxt = static_cast<xmlParserCtxtPtr>(context);
    xmlEntityPtr entity = xmlSAX2GetParameterEntity(context, name);
    ReadState *state = static_cast<ReadState *>(ctxt->_private);
    if (entity && state && ctxt->inSubset == 1 && entity->etype == XML_EXTERNAL_PARAMETER_ENTITY)
        state->entitySets |= XmlEntityPolicy::xhtmlEntitySet(reinterpret_cast<const char *>(entity->ExternalID),
                                                             reinterpret_cast<const char *>(entity->SystemID));
    return entity;
}

// Whether the document type names an XHTML DTD, which defines every HTML character name.
bool namesXhtmlDtd(const xmlDtd *dtd)
{
    static const QRegularExpression xhtmlSystem(QStringLiteral("^https?://www\\.w3\\.org/TR/xhtml[^\\s]*\\.dtd$"));
    return str(dtd->ExternalID).startsWith(QLatin1String("-//W3C//DTD XHTML "))
           || xhtmlSystem.match(str(dtd->SystemID)).hasMatch();
}

// Whether the page's XHTML DTD, or an XHTML entity set its internal subset pulls in, defines name.
bool definesCharacter(xmlParserCtxtPtr ctxt, const xmlDtd *dtd, const xmlChar *name)
{
    if (namesXhtmlDtd(dtd))
        return true;
    const ReadState *state = static_cast<const ReadState *>(ctxt->_private);
    return state && (state->entitySets & XmlEntityPolicy::entitySetOf(reinterpret_cast<const char *>(name)));
}

// The XHTML DTDs and entity sets, never read, define the HTML character names: a page naming
// one of them may use those names undeclared, and means their characters. Declared in its
// internal subset as met.
xmlEntityPtr xhtmlCharacterEntity(xmlParserCtxtPtr ctxt, const xmlChar *name)
{
    const xmlDtd *dtd = ctxt && ctxt->myDoc ? ctxt->myDoc->intSubset : nullptr;
    if (!dtd || ctxt->inSubset || !definesCharacter(ctxt, dtd, name))
        return nullptr;
    const htmlEntityDesc *character = htmlEntityLookup(name);
    if (!character)
        return nullptr;
    const uint code = character->value;
    const QByteArray text = QString::fromUcs4(&code, 1).toUtf8();
    xmlEntityPtr entity = xmlAddDocEntity(ctxt->myDoc, name, XML_INTERNAL_GENERAL_ENTITY, nullptr, nullptr,
                                          reinterpret_cast<const xmlChar *>(text.constData()));
    if (entity)
        entity->_private = &xhtmlCharacterMark;
    return entity;
}

// Every internal entity the reader expands or checks is looked up here first, nested ones
// included: counting their text bounds the reader's work on a page whatever libxml2 checks.
xmlEntityPtr countedEntity(void *context, const xmlChar *name)
{
    xmlEntityPtr entity = xmlSAX2GetEntity(context, name);
    if (!entity)
        entity = xhtmlCharacterEntity(static_cast<xmlParserCtxtPtr>(context), name);
    EntityReadBudget *budget = entityReadBudget;
    // A character is shorter than the reference to it: it costs no more than the page's own text.
    if (!entity || !budget || isXhtmlCharacter(entity))
        return entity;
    budget->left -= qint64(entity->length) + 1;
    if (budget->left >= 0)
        return entity;
    budget->spent = true;
    const xmlParserCtxtPtr ctxt = static_cast<xmlParserCtxtPtr>(context);
    // Not well-formed, libxml2 looks the name up no further by itself.
    ctxt->wellFormed = 0;
    xmlStopParser(ctxt);
    return nullptr;
}

// A character name is read as the character itself, as written literally: a page that names
// many costs what the same page with the characters does, and no node of it refers to an
// entity that a copy of it into another page would not know.
void characterOrReference(void *context, const xmlChar *name)
{
    const xmlParserCtxtPtr ctxt = static_cast<xmlParserCtxtPtr>(context);
    const xmlEntity *entity = ctxt->myDoc ? xmlGetDocEntity(ctxt->myDoc, name) : nullptr;
    if (isXhtmlCharacter(entity))
        xmlSAX2Characters(context, entity->content, entity->length);
    else
        xmlSAX2Reference(context, name);
}

// An attribute value as libxml2 hands it over, its character names replaced by their
// characters; null when it names none. Other references stay as they are ("&#38;" for "&").
QByteArray withCharacters(const xmlDoc *doc, const xmlChar *value, const xmlChar *end)
{
    const char *at = reinterpret_cast<const char *>(value);
    const char *const stop = reinterpret_cast<const char *>(end);
    QByteArray text;
    const char *copied = at;
    while (at < stop) {
        const char *amp = static_cast<const char *>(memchr(at, '&', size_t(stop - at)));
        if (!amp)
            break;
        const char *semicolon = static_cast<const char *>(memchr(amp, ';', size_t(stop - amp)));
        if (!semicolon)
            break;
        at = semicolon + 1;
        if (amp[1] == '#')
            continue;
        const QByteArray name(amp + 1, int(semicolon - amp - 1));
        const xmlEntity *entity = xmlGetDocEntity(doc, reinterpret_cast<const xmlChar *>(name.constData()));
        if (!isXhtmlCharacter(entity))
            continue;
        text.append(copied, int(amp - copied));
        text.append(reinterpret_cast<const char *>(entity->content), entity->length);
        copied = at;
    }
    if (copied == reinterpret_cast<const char *>(value))
        return QByteArray();
    text.append(copied, int(stop - copied));
    return text;
}

// The same in attribute values: libxml2 would make a node of each reference.
void elementWithCharacters(void *context, const xmlChar *localname, const xmlChar *prefix, const xmlChar *uri,
                           int namespaceCount, const xmlChar **namespaces, int attributeCount, int defaultedCount,
                           const xmlChar **attributes)
{
    const xmlParserCtxtPtr ctxt = static_cast<xmlParserCtxtPtr>(context);
    QVector<const xmlChar *> rewritten;
    QVector<QByteArray> values;
    values.reserve(attributeCount);
    for (int i = 0; i < attributeCount && ctxt->myDoc; ++i) {
        const xmlChar *value = attributes[5 * i + 3];
        const xmlChar *end = attributes[5 * i + 4];
        if (!value || !end || !memchr(value, '&', size_t(end - value)))
            continue;
        const QByteArray text = withCharacters(ctxt->myDoc, value, end);
        if (text.isNull())
            continue;
        if (rewritten.isEmpty())
            rewritten = QVector<const xmlChar *>(attributes, attributes + 5 * attributeCount);
        values.append(text);
        // Its closing NUL tells libxml2 that the value may hold references still.
        const xmlChar *data = reinterpret_cast<const xmlChar *>(values.last().constData());
        rewritten[5 * i + 3] = data;
        rewritten[5 * i + 4] = data + text.size();
    }
    xmlSAX2StartElementNs(context, localname, prefix, uri, namespaceCount, namespaces, attributeCount,
                          defaultedCount, rewritten.isEmpty() ? attributes : rewritten.data());
}

xmlDocPtr readXml(const QByteArray &utf8, XmlRefusal *refusal)
{
    if (refusal)
        *refusal = XmlRefusal::NotXml;
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt)
        return nullptr;
    ctxt->sax->getEntity = countedEntity;
    ctxt->sax->reference = characterOrReference;
    ctxt->sax->startElementNs = elementWithCharacters;
    ctxt->sax->getParameterEntity = notedParameterEntity;
    ReadState state;
    ctxt->_private = &state;
    EntityReadBudget budget;
    EntityReadBudget *const outer = entityReadBudget;
    entityReadBudget = &budget;
    // No entity substitution and no DTD loading: libxml2 then reads no external entity or
    // subset, so a page can neither copy a local file into itself nor wait on one. No huge
    // option: it would lift libxml2's own limits on entities.
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA;
    xmlDocPtr doc = xmlCtxtReadMemory(ctxt, utf8.constData(), utf8.size(), nullptr, "UTF-8", options);
    entityReadBudget = outer;
    const bool wellFormed = ctxt->wellFormed && ctxt->nsWellFormed && !budget.spent;
    if (refusal && wellFormed)
        *refusal = XmlRefusal::None;
    // libxml2's own check finds entities that grow far beyond the page as a loop.
    else if (refusal && (budget.spent || ctxt->errNo == XML_ERR_ENTITY_LOOP))
        *refusal = XmlRefusal::Entities;
    xmlFreeParserCtxt(ctxt);
    if (doc && !wellFormed) {
        xmlFreeDoc(doc);
        doc = nullptr;
    }
    return doc;
}

xmlDocPtr readXml(const QByteArray &utf8)
{
    return readXml(utf8, nullptr);
}

// What the internal entities referred to in a document grow to, written out: each entity is
// measured once, so a measure costs no more than the entities' own nodes.
class EntityGrowth
{
public:
    explicit EntityGrowth(const xmlDoc *doc) : m_doc(doc) {}

    // The text of every reference in the document, in element content and in attribute
    // values, up to just past the limit.
    qint64 ofDocument()
    {
        qint64 total = 0;
        int depth = 0;
        const xmlNode *n = m_doc->children;
        while (n && total <= kPageEntityTextLimit) {
            if (n->type == XML_ENTITY_REF_NODE)
                total = add(total, ofEntity(n->name, 0));
            if (n->type == XML_ELEMENT_NODE) {
                // The page's own text is not counted, only what references add to it.
                for (const xmlAttr *a = n->properties; a; a = a->next) {
                    for (const xmlNode *part = a->children; part; part = part->next) {
                        if (part->type == XML_ENTITY_REF_NODE)
                            total = add(total, ofEntity(part->name, 0));
                    }
                }
                if (n->children) {
                    ++depth;
                    n = n->children;
                    continue;
                }
            }
            while (!n->next && depth > 0) {
                n = n->parent;
                --depth;
            }
            n = n->next;
        }
        return total;
    }

private:
    static qint64 add(qint64 a, qint64 b) { return std::min(a + b, kPageEntityTextLimit + 1); }

    qint64 ofAttributes(const xmlNode *element, int depth)
    {
        qint64 total = 0;
        for (const xmlAttr *a = element->properties; a; a = a->next)
            total = add(total, ofList(a->children, depth));
        return total;
    }

    qint64 ofEntity(const xmlChar *name, int depth)
    {
        const xmlEntity *entity = xmlGetDocEntity(m_doc, name);
        if (!entity || entity->etype == XML_INTERNAL_PREDEFINED_ENTITY)
            return 0;
        const auto known = m_sizes.constFind(entity);
        if (known != m_sizes.constEnd())
            return known.value();
        // One being measured refers to itself: no end to it.
        qint64 size = kPageEntityTextLimit + 1;
        m_sizes.insert(entity, size);
        if (depth <= kElementDepthLimit)
            size = entity->children ? ofList(entity->children, depth + 1) : entity->length;
        m_sizes.insert(entity, size);
        return size;
    }

    qint64 ofList(const xmlNode *n, int depth)
    {
        if (depth > kElementDepthLimit)
            return kPageEntityTextLimit + 1;
        qint64 total = 0;
        for (; n && total <= kPageEntityTextLimit; n = n->next) {
            switch (n->type) {
            case XML_ELEMENT_NODE:
                total = add(total, xmlStrlen(n->name) + ofAttributes(n, depth + 1) + ofList(n->children, depth + 1));
                break;
            case XML_ENTITY_REF_NODE:
                total = add(total, ofEntity(n->name, depth + 1));
                break;
            default:
                total = add(total, xmlStrlen(n->content));
                break;
            }
        }
        return total;
    }

    const xmlDoc *m_doc;
    QHash<const xmlEntity *, qint64> m_sizes;
};

// How deep elements nest as the writer writes them: the elements of an internal entity count
// where it is referred to. Each entity is measured once.
class WrittenDepth
{
public:
    explicit WrittenDepth(const xmlDoc *doc) : m_doc(doc) {}

    // The deepest element of the list that starts at first, one of its own elements being 1.
    int ofList(const xmlNode *first, int entityDepth)
    {
        int deepest = 0;
        int depth = 0;
        const xmlNode *n = first;
        while (n) {
            if (n->type == XML_ELEMENT_NODE) {
                deepest = std::max(deepest, depth + 1);
                if (n->children) {
                    ++depth;
                    n = n->children;
                    continue;
                }
            } else if (n->type == XML_ENTITY_REF_NODE) {
                deepest = std::max(deepest, depth + ofEntity(n->name, entityDepth));
            }
            while (!n->next && depth > 0) {
                n = n->parent;
                --depth;
            }
            n = n->next;
        }
        return deepest;
    }

private:
    int ofEntity(const xmlChar *name, int entityDepth)
    {
        const xmlEntity *entity = xmlGetDocEntity(m_doc, name);
        // The writer writes no other entity, nor one nested deeper than its limit.
        if (!entity || entity->etype != XML_INTERNAL_GENERAL_ENTITY || !entity->children
            || entityDepth >= kEntityDepthLimit)
            return 0;
        const auto known = m_depths.constFind(entity);
        if (known != m_depths.constEnd())
            return known.value();
        // One being measured refers to itself: the reader has refused such a page already.
        m_depths.insert(entity, 0);
        const int depth = ofList(entity->children, entityDepth + 1);
        m_depths.insert(entity, depth);
        return depth;
    }

    const xmlDoc *m_doc;
    QHash<const xmlEntity *, int> m_depths;
};

bool entitiesOverflow(const xmlDoc *doc)
{
    const xmlDtd *subset = doc->intSubset;
    if (!subset || !subset->entities)
        return false;
    return EntityGrowth(doc).ofDocument() > kPageEntityTextLimit;
}

// The page read as XML with the limits the writer keeps; null when it is none.
xmlDocPtr readPageXml(const QByteArray &utf8, XmlRefusal *refusal)
{
    xmlDocPtr doc = readXml(utf8, refusal);
    if (!doc)
        return nullptr;
    XmlRefusal found = XmlRefusal::None;
    if (elementDepth(doc->children) > kElementDepthLimit)
        found = XmlRefusal::NotXml;
    else if (entitiesOverflow(doc))
        found = XmlRefusal::Entities;
    if (refusal)
        *refusal = found;
    if (found == XmlRefusal::None)
        return doc;
    xmlFreeDoc(doc);
    return nullptr;
}

} // namespace

PageDocument::PageDocument(const QString &text)
    : d(std::make_unique<Data>())
{
    initLibxml();
    const QByteArray utf8 = text.toUtf8();
    if (utf8.isEmpty())
        return;
    XmlRefusal refusal = XmlRefusal::None;
    d->doc = readPageXml(utf8, &refusal);
    m_xml = d->doc != nullptr;
    // XML whose entities grow too large is no page, nor would its text read as HTML be.
    if (refusal == XmlRefusal::Entities) {
        m_whole = false;
        m_entitiesTooLarge = true;
        return;
    }
    if (!d->doc) {
        htmlParserCtxtPtr ctxt = htmlNewParserCtxt();
        if (!ctxt) {
            m_whole = false;
            return;
        }
        // libxml2 has no HTML_PARSE_HUGE: the HTML reader takes the XML option.
        d->doc = htmlCtxtReadMemory(ctxt, utf8.constData(), utf8.size(), nullptr, "UTF-8",
                                    HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET
                                        | HTML_PARSE_NODEFDTD | XML_PARSE_HUGE);
        // A recovering reader gives up only when it halts, and keeps what it read till then.
        if (!d->doc || ctxt->disableSAX || ctxt->instate == XML_PARSER_EOF)
            m_whole = false;
        htmlFreeParserCtxt(ctxt);
    }
    if (d->doc && elementDepth(d->doc->children) > kElementDepthLimit) {
        xmlFreeDoc(d->doc);
        d->doc = nullptr;
        m_xml = false;
        m_whole = false;
    }
}

PageDocument::~PageDocument() = default;

bool PageDocument::isNull() const
{
    return !d->doc || !xmlDocGetRootElement(d->doc);
}

int PageDocument::depth() const
{
    return d->doc ? WrittenDepth(d->doc).ofList(d->doc->children, 0) : 0;
}

bool PageDocument::isWellFormedXml(const QString &text)
{
    initLibxml();
    // The reader's answer: XML it refuses is no page.
    xmlDocPtr doc = readPageXml(text.toUtf8(), nullptr);
    if (!doc)
        return false;
    xmlFreeDoc(doc);
    return true;
}

namespace {

struct ImageFind
{
    const xmlNode *inDiv = nullptr;
    const xmlNode *inBody = nullptr;
    const xmlNode *inSvg = nullptr;
};

bool insideSvg(const xmlNode *n)
{
    for (const xmlNode *p = n->parent; p && p->type == XML_ELEMENT_NODE; p = p->parent) {
        if (named(p, "svg"))
            return true;
    }
    return false;
}

// An SVG image names its file by xlink:href, or by href in SVG 2.
QString svgImageHref(const xmlNode *n)
{
    const QString xlink = attribute(n, QStringLiteral("xlink:href"));
    return xlink.isEmpty() ? attribute(n, QStringLiteral("href")) : xlink;
}

ImageFind findImages(xmlDocPtr doc)
{
    ImageFind found;
    if (!doc)
        return found;
    walk(xmlDocGetRootElement(doc), [&](const xmlNode *n) {
        if (!found.inSvg && named(n, "image") && insideSvg(n) && !svgImageHref(n).isEmpty())
            found.inSvg = n;
        if (!named(n, "img"))
            return true;
        if (!found.inBody) {
            for (const xmlNode *p = n->parent; p && p->type == XML_ELEMENT_NODE; p = p->parent) {
                if (named(p, "body")) {
                    found.inBody = n;
                    break;
                }
            }
        }
        if (insideDiv(n)) {
            found.inDiv = n;
            return false;
        }
        return true;
    });
    return found;
}

} // namespace

namespace {

ImageFind foundImages(PageDocument::Data *d)
{
    if (!d->imagesFound) {
        const ImageFind found = findImages(d->doc);
        d->imageInDiv = found.inDiv;
        d->imageInBody = found.inBody;
        d->imageInSvg = found.inSvg;
        d->imagesFound = true;
    }
    ImageFind found;
    found.inDiv = d->imageInDiv;
    found.inBody = d->imageInBody;
    found.inSvg = d->imageInSvg;
    return found;
}

} // namespace

QString PageDocument::imageSrc() const
{
    if (d->imageSrcKnown)
        return d->imageSrc;
    const ImageFind found = foundImages(d.get());
    const xmlNode *img = found.inDiv ? found.inDiv : found.inBody;
    // Pages of other tools often draw the page image in an inline SVG.
    d->imageSrc = img ? attribute(img, QStringLiteral("src")) : found.inSvg ? svgImageHref(found.inSvg) : QString();
    d->imageSrcKnown = true;
    return d->imageSrc;
}

bool PageDocument::imageOutsideDiv() const
{
    const ImageFind found = foundImages(d.get());
    return !found.inDiv && found.inBody;
}

int PageDocument::countElements(const QString &tag, const QString &attributeName, const QString &value) const
{
    if (!d->doc)
        return 0;
    const QString key = tag + QChar(0) + attributeName + QChar(0) + value;
    const auto known = d->elementCounts.constFind(key);
    if (known != d->elementCounts.constEnd())
        return known.value();
    const QByteArray name = tag.toUtf8();
    int count = 0;
    walk(xmlDocGetRootElement(d->doc), [&](const xmlNode *n) {
        if (named(n, name.constData()) && hasAttribute(n, attributeName) && attribute(n, attributeName) == value)
            ++count;
        return true;
    });
    d->elementCounts.insert(key, count);
    return count;
}

bool PageDocument::hasElement(const QString &tag) const
{
    if (!d->doc)
        return false;
    const QByteArray name = tag.toUtf8();
    bool found = false;
    walk(xmlDocGetRootElement(d->doc), [&](const xmlNode *n) {
        found = named(n, name.constData());
        return !found;
    });
    return found;
}

QString PageDocument::metaContent(const QString &name) const
{
    if (!d->doc)
        return QString();
    const auto known = d->metaContents.constFind(name);
    if (known != d->metaContents.constEnd())
        return known.value();
    QString content;
    walk(xmlDocGetRootElement(d->doc), [&](const xmlNode *n) {
        if (named(n, "meta") && attribute(n, QStringLiteral("name")) == name) {
            content = attribute(n, QStringLiteral("content"));
            return false;
        }
        return true;
    });
    d->metaContents.insert(name, content);
    return content;
}

QStringList PageDocument::linkHrefs(const QString &attributeName, const QString &value) const
{
    return linkHrefsByValue(attributeName).value(value);
}

QHash<QString, QStringList> PageDocument::linkHrefsByValue(const QString &attributeName) const
{
    QHash<QString, QStringList> hrefs;
    if (!d->doc)
        return hrefs;
    walk(xmlDocGetRootElement(d->doc), [&](const xmlNode *n) {
        if (named(n, "link") && hasAttribute(n, attributeName))
            hrefs[attribute(n, attributeName)] << attribute(n, QStringLiteral("href"));
        return true;
    });
    return hrefs;
}

void PageDocument::setStyleSheetLink(const QString &attributeName, const QString &value, const QString &href)
{
    d->forgetFound();
    if (!d->doc)
        return;
    QList<xmlNodePtr> old;
    xmlNodePtr head = nullptr;
    walk(xmlDocGetRootElement(d->doc), [&](const xmlNode *n) {
        if (!head && named(n, "head"))
            head = const_cast<xmlNodePtr>(n);
        if (named(n, "link") && hasAttribute(n, attributeName) && attribute(n, attributeName) == value)
            old << const_cast<xmlNodePtr>(n);
        return true;
    });
    // A link already as asked stays where it is.
    if (old.size() == 1 && !href.isEmpty() && attribute(old.first(), QStringLiteral("href")) == href)
        return;
    for (xmlNodePtr n : qAsConst(old)) {
        xmlUnlinkNode(n);
        xmlFreeNode(n);
    }
    if (!head || href.isEmpty())
        return;
    xmlNodePtr link = xmlNewDocNode(d->doc, head->ns, BAD_CAST "link", nullptr);
    const auto set = [link](const QString &name, const QString &text) {
        xmlNewProp(link, BAD_CAST name.toUtf8().constData(), BAD_CAST text.toUtf8().constData());
    };
    set(attributeName, value);
    set(QStringLiteral("href"), href);
    set(QStringLiteral("rel"), QStringLiteral("stylesheet"));
    set(QStringLiteral("type"), QStringLiteral("text/css"));
    xmlAddChild(head, link);
}

namespace {

// After the internal subset: where the document type declaration ends. Nothing after it is read.
void doctypeEnded(void *context, const xmlChar *, const xmlChar *, const xmlChar *)
{
    const xmlParserCtxtPtr ctxt = static_cast<xmlParserCtxtPtr>(context);
    ReadState *state = static_cast<ReadState *>(ctxt->_private);
    if (state && ctxt->inputNr == 1 && ctxt->input && ctxt->wellFormed)
        state->doctypeEnd = ctxt->input->cur - ctxt->input->base;
    xmlStopParser(ctxt);
}

// The document type declaration that starts at byte start of utf8, as written, when its
// internal subset is well-formed and pulls in an XHTML entity set; empty otherwise. cut is set
// when the text ends inside it.
QString doctypeWithEntitySets(const QByteArray &utf8, int start, bool *cut)
{
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt)
        return QString();
    ctxt->sax->getParameterEntity = notedParameterEntity;
    ctxt->sax->externalSubset = doctypeEnded;
    ReadState state;
    ctxt->_private = &state;
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    xmlDocPtr doc = xmlCtxtReadMemory(ctxt, utf8.constData(), utf8.size(), nullptr, "UTF-8", options);
    if (state.doctypeEnd < 0 && cut)
        *cut = ctxt->input && ctxt->input->cur >= ctxt->input->end;
    xmlFreeParserCtxt(ctxt);
    if (doc)
        xmlFreeDoc(doc);
    if (state.doctypeEnd <= start || state.doctypeEnd > utf8.size() || state.entitySets == XmlEntityPolicy::NoEntitySet)
        return QString();
    const QString doctype = QString::fromUtf8(utf8.mid(start, int(state.doctypeEnd) - start));
    return doctype.startsWith(QLatin1String("<!DOCTYPE")) && doctype.endsWith(QLatin1Char('>')) ? doctype : QString();
}

// What a document type written before a page defines: the character names of an XHTML DTD or of
// the entity sets its internal subset pulls in, and the entities that subset declares.
struct DoctypeNames
{
    bool allCharacters = false;
    int entitySets = XmlEntityPolicy::NoEntitySet;
    QSet<QString> entities;

    bool definesCharacter(const QByteArray &name) const
    {
        return allCharacters || (entitySets & XmlEntityPolicy::entitySetOf(name.constData()));
    }
};

void noteDeclaredEntity(void *payload, void *data, const xmlChar *name)
{
    const xmlEntity *entity = static_cast<const xmlEntity *>(payload);
    if (entity && entity->etype == XML_INTERNAL_GENERAL_ENTITY)
        static_cast<QSet<QString> *>(data)->insert(str(name));
}

DoctypeNames namesOfDoctype(const QString &doctype)
{
    DoctypeNames names;
    if (doctype.isEmpty())
        return names;
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt)
        return names;
    ctxt->sax->getParameterEntity = notedParameterEntity;
    ReadState state;
    ctxt->_private = &state;
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    const QByteArray text = (doctype + QLatin1String("<html/>")).toUtf8();
    xmlDocPtr doc = xmlCtxtReadMemory(ctxt, text.constData(), text.size(), nullptr, "UTF-8", options);
    // A document type that does not read as written defines nothing the writer may rely on.
    if (doc && ctxt->wellFormed && doc->intSubset) {
        names.allCharacters = namesXhtmlDtd(doc->intSubset);
        names.entitySets = state.entitySets;
        if (doc->intSubset->entities)
            xmlHashScan(static_cast<xmlHashTablePtr>(doc->intSubset->entities), noteDeclaredEntity, &names.entities);
    }
    xmlFreeParserCtxt(ctxt);
    if (doc)
        xmlFreeDoc(doc);
    return names;
}

// Characters XML allows in a public identifier.
bool isPubidChar(QChar c)
{
    const ushort u = c.unicode();
    return u < 0x80 && (c.isLetterOrNumber() || u == 0x20 || u == 0xD || u == 0xA
                        || QLatin1String("-'()+,./:=?;!*#@$_%").contains(c));
}

bool onlyXmlCharsIn(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (!isXmlChar(text.at(i).unicode()))
            return false;
    }
    return true;
}

// The doctype whose name starts after at, when it names a W3C XHTML DTD by its public and system
// identifiers, without its internal subset; empty otherwise.
QString doctypeNamingXhtml(const QString &text, int at, bool *cut)
{
    const auto endsTooSoon = [&] {
        if (cut)
            *cut = true;
        return QString();
    };
    static const QRegularExpression head(QStringLiteral(
        "\\G[ \\t\\r\\n]+([A-Za-z_][A-Za-z0-9._:-]*)[ \\t\\r\\n]+PUBLIC[ \\t\\r\\n]+(?:\"([^\"]*)\"|'([^'\"]*)')"
        "[ \\t\\r\\n]+(?:\"([^\"]*)\"|'([^'\"]*)')[ \\t\\r\\n]*[>\\[]"));
    const QRegularExpressionMatch match = head.match(text, at, QRegularExpression::NormalMatch,
                                                     QRegularExpression::AnchoredMatchOption);
    if (!match.hasMatch())
        return text.indexOf(QLatin1Char('>'), at) < 0 ? endsTooSoon() : QString();
    const QString publicId = match.captured(2) + match.captured(3);
    const QString systemId = match.captured(4) + match.captured(5);
    if (!publicId.startsWith(QLatin1String("-//W3C//DTD XHTML ")))
        return QString();
    // A page read as HTML may hold what XML refuses there: written, the page would not be XML.
    if (!std::all_of(publicId.cbegin(), publicId.cend(), isPubidChar) || !onlyXmlCharsIn(systemId))
        return QString();
    return QStringLiteral("<!DOCTYPE %1 PUBLIC \"%2\" \"%3\">").arg(match.captured(1), publicId, systemId);
}

} // namespace

QString PageDocument::xhtmlDoctypeOf(const QString &text, bool *cut)
{
    if (cut)
        *cut = false;
    const auto endsTooSoon = [&] {
        if (cut)
            *cut = true;
        return QString();
    };
    int at = text.startsWith(QChar(0xfeff)) ? 1 : 0;
    const auto skipSpace = [&] {
        while (at < text.size() && (text.at(at) == QLatin1Char(' ') || text.at(at) == QLatin1Char('\t')
                                    || text.at(at) == QLatin1Char('\r') || text.at(at) == QLatin1Char('\n')))
            ++at;
    };
    const auto skipPast = [&](const QString &end) {
        const int found = text.indexOf(end, at);
        at = found < 0 ? text.size() : found + end.size();
        return found >= 0;
    };
    // What may come before a doctype: the XML declaration, comments, instructions, blanks.
    for (;;) {
        skipSpace();
        if (text.midRef(at, 4) == QLatin1String("<!--")) {
            at += 4;
            if (!skipPast(QStringLiteral("-->")))
                return endsTooSoon();
        } else if (text.midRef(at, 2) == QLatin1String("<?")) {
            if (!skipPast(QStringLiteral("?>")))
                return endsTooSoon();
        } else {
            break;
        }
    }
    const QStringRef rest = text.midRef(at);
    if (rest.size() < 9 && (QLatin1String("<!DOCTYPE").startsWith(rest) || QLatin1String("<!--").startsWith(rest)))
        return endsTooSoon();
    if (!rest.startsWith(QLatin1String("<!DOCTYPE")))
        return QString();
    const QString named = doctypeNamingXhtml(text, at + 9, cut);
    if (!named.isEmpty() || (cut && *cut) || text.indexOf(QLatin1Char('['), at) < 0)
        return named;
    // No XHTML DTD: an internal subset that pulls in the XHTML entity sets stands for one.
    initLibxml();
    // The reader counts from past a byte order mark.
    const int mark = text.startsWith(QChar(0xfeff)) ? 1 : 0;
    return doctypeWithEntitySets(text.midRef(mark).toUtf8(), text.midRef(mark, at - mark).toUtf8().size(), cut);
}

QString PageDocument::toXhtml(QStringList *dropped, bool *whole, const QString &ownDoctype,
                              const QStringList &characterNames) const
{
    XhtmlWriter writer;
    writer.fromHtml = !m_xml;
    writer.doc = d->doc;
    if (!ownDoctype.isEmpty()) {
        initLibxml();
        const DoctypeNames defined = namesOfDoctype(ownDoctype);
        // A page of an XHTML DTD is written with its characters, as its readers expect.
        for (const QString &name : defined.allCharacters ? QStringList() : characterNames) {
            const QByteArray latin = name.toLatin1();
            const htmlEntityDesc *character = htmlEntityLookup(reinterpret_cast<const xmlChar *>(latin.constData()));
            if (character && character->value <= 0xFFFF && defined.definesCharacter(latin)
                && !writer.characterNames.contains(character->value))
                writer.characterNames.insert(character->value, name);
        }
        // The references of an HTML page were read as text: only XML keeps them.
        if (m_xml)
            writer.declaredEntities = defined.entities;
    }
    const QString declaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    const QString doctype = ownDoctype.isEmpty() ? QStringLiteral("<!DOCTYPE html>\n") : ownDoctype + QLatin1Char('\n');
    writer.out = declaration + doctype;
    const QString empty = QStringLiteral("<html xmlns=\"%1\"><head><title></title></head><body></body></html>\n")
                              .arg(QLatin1String(kXhtmlNamespace));
    if (!d->doc) {
        if (whole)
            *whole = m_whole;
        return writer.out + empty;
    }
    // XML has one root: later top-level elements and text are written at its end.
    const xmlNode *root = xmlDocGetRootElement(d->doc);
    writer.rootElement = root;
    for (const xmlNode *n = d->doc->children; n; n = n->next) {
        const bool misc = n->type == XML_COMMENT_NODE || n->type == XML_PI_NODE || n->type == XML_DTD_NODE;
        if (root && !misc && n != root)
            writer.strays << n;
        else if (!root && !misc && !str(n->content).trimmed().isEmpty())
            writer.dropped << str(n->content).trimmed();
    }
    // What an XML page puts before its doctype (a style-sheet instruction) stays before it.
    const xmlNode *dtd = nullptr;
    for (const xmlNode *n = d->doc->children; n && m_xml && !dtd; n = n->next) {
        if (n->type == XML_DTD_NODE)
            dtd = n;
    }
    const xmlNode *start = d->doc->children;
    if (dtd) {
        writer.out = declaration;
        for (; start != dtd; start = start->next) {
            if (start->type == XML_COMMENT_NODE || start->type == XML_PI_NODE) {
                const int before = writer.out.size();
                writer.node(start, false);
                if (writer.out.size() > before)
                    writer.out += QLatin1Char('\n');
            }
        }
        writer.out += doctype;
    }
    bool afterRoot = false;
    for (const xmlNode *n = start; n; n = n->next) {
        if (n == root) {
            writer.node(n, false);
            writer.out += QLatin1Char('\n');
            afterRoot = true;
        } else if (n->type == XML_COMMENT_NODE || n->type == XML_PI_NODE) {
            writer.node(n, false);
        }
    }
    if (!afterRoot)
        writer.out += empty;
    if (whole)
        *whole = m_whole && !writer.tooDeep;
    if (dropped) {
        // Named, not quoted whole: a dropped attribute may hold a page's worth of text.
        const int shown = 120;
        dropped->clear();
        for (const QString &content : qAsConst(writer.dropped))
            *dropped << (content.size() > shown ? content.left(shown - 3) + QLatin1String("...") : content);
    }
    return writer.out;
}

QStringList PageDocument::characterNamesIn(const QString &text)
{
    static const QSet<QString> xmlOwn = {QStringLiteral("amp"), QStringLiteral("lt"), QStringLiteral("gt"),
                                         QStringLiteral("quot"), QStringLiteral("apos")};
    QStringList names;
    QSet<QString> seen;
    const int size = text.size();
    // A page that names a character names it again and again: the last name is not looked up.
    QStringRef last;
    for (int at = text.indexOf(QLatin1Char('&')); at >= 0; at = text.indexOf(QLatin1Char('&'), at)) {
        int end = ++at;
        while (end < size && end - at < 16 && text.at(end).unicode() < 0x80 && text.at(end).isLetterOrNumber())
            ++end;
        if (end == at || end >= size || text.at(end) != QLatin1Char(';'))
            continue;
        const QStringRef ref = text.midRef(at, end - at);
        at = end;
        if (ref == last)
            continue;
        last = ref;
        const QString name = ref.toString();
        if (seen.contains(name) || xmlOwn.contains(name))
            continue;
        seen.insert(name);
        const QByteArray latin = name.toLatin1();
        if (htmlEntityLookup(reinterpret_cast<const xmlChar *>(latin.constData())))
            names << name;
    }
    return names;
}

QString PageDocument::firstLinkHref() const
{
    QString href;
    if (!d->doc)
        return href;
    walk(xmlDocGetRootElement(d->doc), [&](const xmlNode *n) {
        if (!named(n, "link"))
            return true;
        href = attribute(n, QStringLiteral("href"));
        return false;
    });
    return href;
}

namespace {

bool hasClass(const xmlNode *n, const QString &name)
{
    return attribute(n, QStringLiteral("class")).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).contains(name);
}

// Whether the walk from first (and its siblings) finds an element that visit accepts.
template <typename Accept>
const xmlNode *findElement(const xmlNode *first, Accept &&accept)
{
    const xmlNode *found = nullptr;
    walk(first, [&](const xmlNode *n) {
        if (!accept(n))
            return true;
        found = n;
        return false;
    });
    return found;
}

const xmlNode *panelFrame(xmlDocPtr doc)
{
    if (!doc)
        return nullptr;
    return findElement(xmlDocGetRootElement(doc), [](const xmlNode *n) {
        return named(n, "div") && hasClass(n, QStringLiteral("fs"));
    });
}

// The page image as the page script finds it: the img of that class, else the first img, else
// the first image of an inline SVG.
const xmlNode *imageIn(const xmlNode *scope)
{
    if (!scope)
        return nullptr;
    const xmlNode *img = findElement(scope->children, [](const xmlNode *n) {
        return named(n, "img") && hasClass(n, QStringLiteral("singlePage"));
    });
    if (!img)
        img = findElement(scope->children, [](const xmlNode *n) { return named(n, "img"); });
    if (!img)
        img = findElement(scope->children, [](const xmlNode *n) { return named(n, "image") && insideSvg(n); });
    return img;
}

// The views the panels of the frame name (their anchors' targetId).
QSet<QString> panelViewIds(const xmlNode *frame)
{
    QSet<QString> ids;
    walk(frame->children, [&](const xmlNode *n) {
        if (named(n, "a")) {
            const QJsonObject json = QJsonDocument::fromJson(
                attribute(n, QStringLiteral("data-app-orvn-magnify")).toUtf8()).object();
            const QString id = json.value(QStringLiteral("targetId")).toString();
            if (!id.isEmpty())
                ids.insert(id);
        }
        return true;
    });
    return ids;
}

bool holds(const xmlNode *ancestor, const xmlNode *n)
{
    for (const xmlNode *p = n; p; p = p->parent) {
        if (p == ancestor)
            return true;
    }
    return false;
}

// A child of the frame that the page script writes again: the image's block, a panel, a view.
bool rewrittenChild(const xmlNode *c, const xmlNode *image, const QSet<QString> &views)
{
    if (c->type != XML_ELEMENT_NODE)
        return false;
    if ((image && holds(c, image)) || named(c, "a") || views.contains(attribute(c, QStringLiteral("id"))))
        return true;
    return findElement(c->children, [](const xmlNode *n) { return named(n, "a"); }) != nullptr;
}

bool blank(const xmlNode *n)
{
    return n->type == XML_TEXT_NODE && str(n->content).trimmed().isEmpty();
}

// The page's own image element with what the design view's differs in: its class and a new src.
void takeImageAttributes(xmlNodePtr kept, const xmlNode *designed)
{
    for (const xmlAttr *a = designed->properties; a; a = a->next) {
        if (a->ns)
            continue;
        const QString name = str(a->name);
        xmlChar *raw = xmlNodeGetContent(reinterpret_cast<const xmlNode *>(a));
        const QString value = str(raw);
        xmlFree(raw);
        const QByteArray key = name.toUtf8();
        if (!hasAttribute(kept, name)) {
            xmlSetProp(kept, BAD_CAST key.constData(), BAD_CAST value.toUtf8().constData());
        } else if (name == QLatin1String("class")) {
            QString classes = attribute(kept, name);
            for (const QString &token : value.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
                if (!hasClass(kept, token))
                    classes += (classes.trimmed().isEmpty() ? QString() : QStringLiteral(" ")) + token;
            }
            xmlSetProp(kept, BAD_CAST key.constData(), BAD_CAST classes.toUtf8().constData());
        } else if (name == QLatin1String("src")) {
            const QString own = attribute(kept, name);
            if (QUrl::fromPercentEncoding(own.toUtf8()) != QUrl::fromPercentEncoding(value.toUtf8()))
                xmlSetProp(kept, BAD_CAST key.constData(), BAD_CAST value.toUtf8().constData());
        }
    }
}

} // namespace

bool PageDocument::takePanelsFrom(const PageDocument &designed)
{
    d->forgetFound();
    if (!m_xml || !d->doc || !designed.d->doc)
        return false;
    const xmlNode *designedFrame = panelFrame(designed.d->doc);
    if (!designedFrame)
        return false;
    const xmlNode *designedImage = imageIn(designedFrame);
    const QSet<QString> designedViews = panelViewIds(designedFrame);

    xmlNodePtr frame = const_cast<xmlNodePtr>(panelFrame(d->doc));
    const xmlNode *image = nullptr;
    // The node of this page that the design view's image block stands for.
    xmlNodePtr holder = nullptr;
    xmlNodePtr replaced = nullptr;
    if (frame) {
        image = imageIn(frame);
        for (xmlNodePtr c = frame->children; c && image && !holder; c = c->next) {
            if (holds(c, image))
                holder = c;
        }
    } else {
        const xmlNode *body = findElement(xmlDocGetRootElement(d->doc), [](const xmlNode *n) { return named(n, "body"); });
        image = imageIn(body);
        for (xmlNodePtr c = body ? body->children : nullptr; c && image && !holder; c = c->next) {
            if (holds(c, image))
                holder = c;
        }
        if (!holder)
            return false;
        replaced = holder;
    }

    // What goes into the frame: designed's rewritten children with the blanks between them,
    // the image's block being this page's own holder.
    QVector<xmlNodePtr> made;
    const xmlNode *first = nullptr;
    const xmlNode *last = nullptr;
    for (const xmlNode *c = designedFrame->children; c; c = c->next) {
        if (rewrittenChild(c, designedImage, designedViews)) {
            if (!first)
                first = c;
            last = c;
        }
    }
    for (const xmlNode *c = first; c; c = c->next) {
        if (c->type == XML_ELEMENT_NODE && !rewrittenChild(c, designedImage, designedViews))
            continue;
        if (c->type != XML_ELEMENT_NODE && !blank(c))
            continue;
        xmlNodePtr copy = nullptr;
        if (holder && designedImage && holds(c, designedImage)) {
            // The page's own node, moved: a copy would declare its namespace anew.
            copy = holder;
            if (named(image, "img") && named(designedImage, "img"))
                takeImageAttributes(const_cast<xmlNodePtr>(image), designedImage);
        } else {
            copy = xmlDocCopyNode(const_cast<xmlNodePtr>(c), d->doc, 1);
        }
        if (copy && !made.contains(copy))
            made.append(copy);
        if (c == last)
            break;
    }

    if (replaced) {
        // The frame itself is designed's, around the page's own holder.
        xmlNodePtr newFrame = xmlDocCopyNode(const_cast<xmlNodePtr>(designedFrame), d->doc, 2);
        if (!newFrame) {
            for (xmlNodePtr n : qAsConst(made))
                xmlFreeNode(n);
            return false;
        }
        xmlAddPrevSibling(replaced, newFrame);
        xmlUnlinkNode(replaced);
        if (!made.contains(replaced))
            xmlFreeNode(replaced);
        for (xmlNodePtr n : qAsConst(made))
            xmlAddChild(newFrame, n);
        return true;
    }

    // The frame's rewritten children, and the blanks between them, go; its other content stays.
    const QSet<QString> views = panelViewIds(frame);
    xmlNodePtr firstOld = nullptr;
    xmlNodePtr lastOld = nullptr;
    for (xmlNodePtr c = frame->children; c; c = c->next) {
        if (rewrittenChild(c, image, views)) {
            if (!firstOld)
                firstOld = c;
            lastOld = c;
        }
    }
    // The new children go where the old ones began.
    xmlNodePtr previous = firstOld ? firstOld->prev : frame->last;
    for (xmlNodePtr c = firstOld; c;) {
        xmlNodePtr next = c->next;
        const bool end = c == lastOld;
        if (rewrittenChild(c, image, views) || blank(c)) {
            xmlUnlinkNode(c);
            if (!made.contains(c))
                xmlFreeNode(c);
        }
        if (end)
            break;
        c = next;
    }
    for (xmlNodePtr n : qAsConst(made)) {
        if (previous)
            previous = xmlAddNextSibling(previous, n);
        else if (frame->children)
            previous = xmlAddPrevSibling(frame->children, n);
        else
            previous = xmlAddChild(frame, n);
    }
    return true;
}
