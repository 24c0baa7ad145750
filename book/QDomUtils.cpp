/*
 * Compares two page texts and writes DOM trees as XML bytes that do not depend on hash order. The
 * comparison first reduces both bodies to a bare text form and, only if those agree, parses both
 * pages and looks for a counterpart to each model link tag. For writing, a short-lived Writer
 * walks the tree recursively into a text stream, sorting attributes by rank and adding layout
 * whitespace only where no text adjoins it. Characters XML forbids are replaced on the way out, so
 * that the result can be parsed again.
 */
#include "QDomUtils.h"

#include "platform/Logger.h"
#include "platform/XmlText.h"

#include <QDomDocument>
#include <QDomNamedNodeMap>
#include <QDomNodeList>
#include <QTextStream>

#include <algorithm>

using Vellor::Log::Logger;

namespace {

PX_LOGGER("QDomUtils")

QString bodyOf(const QString &html)
{
    const int start = html.indexOf(QLatin1String("<body"));
    const int end = html.lastIndexOf(QLatin1String("</body>"), -1, Qt::CaseInsensitive);
    if (start < 0 && end < 0)
        return html;
    // The 7 added to end is the length of "</body>", which keeps the closing tag in the result.
    // With no opening tag, everything before it is kept too.
    if (start < 0)
        return html.left(end + 7);
    // Also taken when there is no closing tag, since end is then -1: the text runs from the
    // opening tag to its end.
    if (end < start)
        return html.mid(start);
    return html.mid(start, end + 7 - start);
}

// Reduces markup to a form fit only for comparing, since closing tags lose their slash as well.
// Differences in quoting, whitespace runs and self-closing vanish: <br/> and <br> both give <br>,
// and a="1" and a='1' both give a=1.
QString normalized(const QString &body)
{
    QString s = body.simplified();
    s.remove(QLatin1Char('/'));
    s.remove(QLatin1Char('"'));
    s.remove(QLatin1String("&quot;"));
    s.remove(QLatin1Char('\''));
    return s;
}

// A view link qualifies when it has as many attributes as the model link and every one of
// its attribute names is also on the model link.
bool linkMatches(const QDomElement &modelLink, const QDomElement &viewLink)
{
    const QDomNamedNodeMap viewAttrs = viewLink.attributes();
    // Names are unique within an element, so equal counts plus every view name found on the model
    // link mean the same set of names. Values are not compared.
    if (viewAttrs.count() != modelLink.attributes().count())
        return false;
    for (int i = 0; i < viewAttrs.count(); ++i) {
        const QString name = viewAttrs.item(i).nodeName();
        if (!modelLink.hasAttribute(name)) {
            logger()->debug(QStringLiteral("Failed matching attribute %1").arg(name));
            return false;
        }
        logger()->debug(QStringLiteral("Matched attribute %1").arg(name));
    }
    return true;
}

// Attributes the book's documents use, in the order a reader expects them; others follow
// alphabetically.
int attributeRank(const QString &name)
{
    static const QStringList order = {
        QStringLiteral("version"), QStringLiteral("unique-identifier"), QStringLiteral("xmlns"),
        QStringLiteral("xmlns:dc"), QStringLiteral("xmlns:opf"), QStringLiteral("id"),
        QStringLiteral("idref"), QStringLiteral("type"), QStringLiteral("title"),
        QStringLiteral("href"), QStringLiteral("media-type"), QStringLiteral("linear"),
        QStringLiteral("properties"), QStringLiteral("toc"), QStringLiteral("name"),
        QStringLiteral("content")};
    const int i = order.indexOf(name);
    // Unlisted names all share the rank just past the list, 16, so the caller has to break ties by
    // name to get a fixed order.
    return i < 0 ? order.size() : i;
}

// XML 1.0 allows neither these characters nor references to them, although Qt's parser
// takes the references: what was loaded must load again, so each becomes U+FFFD.
const QChar kReplacement(0xFFFD);

// Judges a single UTF-16 unit, so either half of a surrogate pair is refused. Callers must
// recognise a valid pair before asking.
bool isXmlChar(QChar c)
{
    const ushort u = c.unicode();
    if (u < 0x20)
        return u == 0x9 || u == 0xA || u == 0xD;
    return !c.isSurrogate() && u != 0xFFFE && u != 0xFFFF;
}

// Unpaired surrogates and characters XML does not allow, replaced.
QString xmlChars(const QString &text)
{
    QString r;
    r.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            r += c;
            // The increment consumes the low half here; otherwise the next round would see it
            // alone and replace it.
            r += text.at(++i);
        } else {
            r += isXmlChar(c) ? c : kReplacement;
        }
    }
    return r;
}

class Writer
{
public:
    Writer(QTextStream &out, int indent) : m_out(out), m_indent(indent) {}

    void document(const QDomDocument &doc)
    {
        // The declaration read in may say anything, and an instruction in its place may name
        // an encoding that readers take for it: the one written says what this writer does.
        // A document that starts with neither is UTF-8 without one, as created packages are.
        if (doc.firstChild().isProcessingInstruction())
            m_out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" << '\n';
        // The doctype goes out once, before the first node that is not the XML declaration. The
        // doctype's own node is skipped below, or it would be written twice.
        bool doctypeDone = false;
        for (QDomNode n = doc.firstChild(); !n.isNull(); n = n.nextSibling()) {
            if (n.isProcessingInstruction() && n.nodeName() == QLatin1String("xml"))
                continue;
            if (!doctypeDone) {
                if (!doc.doctype().isNull() && !doc.doctype().name().isEmpty())
                    doc.doctype().save(m_out, m_indent);
                doctypeDone = true;
            }
            if (n.isDocumentType())
                continue;
            node(n, 0);
        }
    }

private:
    // QString would take a negative count badly as a width, so an indent of 0 or -1 gives no
    // padding at any depth.
    QString pad(int depth) const { return QString(m_indent < 1 ? 0 : depth * m_indent, QLatin1Char(' ')); }

    void newline()
    {
        // An indent of 0 still breaks lines, only -1 suppresses them. Comments and instructions
        // write their line ends directly and do not pass through here.
        if (m_indent != -1)
            m_out << '\n';
    }

    // Takes decoded text, so an ampersand is escaped even where the text reads "&lt;". A ">" is
    // escaped only after "]]", which may not appear in character data: "a]]>b" becomes "a]]&gt;b".
    // Line breaks and tabs in attribute values become references such as "&#x9;", because a parser
    // would turn the raw characters into spaces; a carriage return in text would likewise be read
    // back as a line feed.
    QString encode(const QString &str, bool quotes, bool attributeValue, bool eols) const
    {
        QString r;
        r.reserve(str.size());
        for (int i = 0; i < str.size(); ++i) {
            const QChar c = str.at(i);
            if (c.isHighSurrogate() && i + 1 < str.size() && str.at(i + 1).isLowSurrogate()) {
                r += c;
                r += str.at(++i);
            } else if (!isXmlChar(c))
                r += kReplacement;
            else if (c == QLatin1Char('<'))
                r += QLatin1String("&lt;");
            else if (quotes && c == QLatin1Char('"'))
                r += QLatin1String("&quot;");
            else if (c == QLatin1Char('&'))
                r += QLatin1String("&amp;");
            else if (c == QLatin1Char('>') && i >= 2 && str.at(i - 1) == QLatin1Char(']')
                     && str.at(i - 2) == QLatin1Char(']'))
                r += QLatin1String("&gt;");
            else if (attributeValue && (c == QChar(0xA) || c == QChar(0xD) || c == QChar(0x9)))
                r += QStringLiteral("&#x%1;").arg(c.unicode(), 0, 16);
            else if (eols && c == QChar(0xD))
                r += QLatin1String("&#xd;");
            else
                r += c;
        }
        return r;
    }

    // Whitespace written beside text would become part of that text when read back. A null node,
    // meaning no neighbour, counts as no text and so allows layout.
    static bool isTextLike(const QDomNode &n) { return !n.isNull() && (n.isText() || n.isCDATASection()); }

    void children(const QDomNode &parent, int depth)
    {
        for (QDomNode c = parent.firstChild(); !c.isNull(); c = c.nextSibling())
            node(c, depth);
    }

    void node(const QDomNode &n, int depth)
    {
        if (n.isElement()) {
            // QDomCDATASection derives from QDomText, so CDATA is tested before text to keep its
            // content from being written in escaped form.
            element(n.toElement(), depth);
        } else if (n.isCDATASection()) {
            QString value = xmlChars(n.nodeValue());
            // The terminator is split over two sections: "a]]>b" is written as
            // "<![CDATA[a]]]]><![CDATA[>b]]>", which reads back as the same characters.
            value.replace(QLatin1String("]]>"), QLatin1String("]]]]><![CDATA[>"));
            m_out << "<![CDATA[" << value << "]]>";
        } else if (n.isText()) {
            m_out << encode(n.nodeValue(), !n.parentNode().isElement(), false, true);
        } else if (n.isComment()) {
            if (!isTextLike(n.previousSibling()))
                m_out << pad(depth);
            // One pass is not enough: "---" first becomes "- --", then "- - -". A hyphen left at
            // the end gets a space after it, as "--->" would not be well formed.
            QString value = xmlChars(n.nodeValue());
            // "--" cannot stand inside a comment.
            while (value.contains(QLatin1String("--")))
                value.replace(QLatin1String("--"), QLatin1String("- -"));
            m_out << "<!--" << value;
            if (value.endsWith(QLatin1Char('-')))
                m_out << ' ';
            m_out << "-->";
            if (!isTextLike(n.nextSibling()))
                m_out << '\n';
        } else if (n.isProcessingInstruction()) {
            const QDomProcessingInstruction pi = n.toProcessingInstruction();
            QString data = xmlChars(pi.data());
            // "?>" would end the instruction early, so it is broken up with a space.
            data.replace(QLatin1String("?>"), QLatin1String("? >"));
            m_out << "<?" << pi.target() << ' ' << data << "?>" << '\n';
        } else if (n.isEntityReference()) {
            m_out << '&' << n.nodeName() << ';';
        } else {
            n.save(m_out, m_indent);
        }
    }

    // With indent 2, an element a holding only an empty b gives "<a>", then "  <b/>" and "</a>" on
    // their own lines. If b stands between two texts, neither padding nor line breaks are added
    // around it.
    void element(const QDomElement &e, int depth)
    {
        if (!isTextLike(e.previousSibling()))
            m_out << pad(depth);
        m_out << '<' << e.tagName();

        const QDomNamedNodeMap attrs = e.attributes();
        QVector<QDomAttr> sorted;
        for (int i = 0; i < attrs.count(); ++i)
            sorted.append(attrs.item(i).toAttr());
        // Rank first, then name: attribute names do not repeat within an element, so no two
        // compare equal and the order is fully determined.
        std::sort(sorted.begin(), sorted.end(), [](const QDomAttr &a, const QDomAttr &b) {
            const int ra = attributeRank(a.name()), rb = attributeRank(b.name());
            return ra != rb ? ra < rb : a.name() < b.name();
        });
        for (const QDomAttr &a : sorted)
            m_out << ' ' << a.name() << "=\"" << encode(a.value(), true, true, false) << '"';

        if (e.hasChildNodes()) {
            m_out << '>';
            if (!isTextLike(e.firstChild()))
                newline();
            children(e, depth + 1);
            if (!isTextLike(e.lastChild()))
                m_out << pad(depth);
            m_out << "</" << e.tagName() << '>';
        } else {
            m_out << "/>";
        }
        if (!isTextLike(e.nextSibling()))
            newline();
    }

    // Held by reference: the stream must outlive the Writer.
    QTextStream &m_out;
    int m_indent;
};

} // namespace

QString QDomUtils::xmlText(const QByteArray &bytes)
{
    return Vellor::XmlText::decode(bytes);
}

QDomElement QDomUtils::getChildElementByAttribute(const QDomNode &parent, const QString &attribute,
                                                  const QString &value)
{
    // Searches in document order and does not descend into grandchildren. When nothing matches,
    // the result is a null element.
    for (QDomNode n = parent.firstChild(); !n.isNull(); n = n.nextSibling()) {
        const QDomElement e = n.toElement();
        // A node that is not an element reads every attribute as "".
        if (e.attribute(attribute, QString()) == value)
            return e;
    }
    return QDomElement();
}

bool QDomUtils::compareHTML(const QString &modelHtml, const QString &viewHtml)
{
    // The text check comes first, so pages whose bodies differ are never parsed.
    if (normalized(bodyOf(modelHtml)) != normalized(bodyOf(viewHtml))) {
        logger()->debug(QStringLiteral("HTML content not same"));
        return false;
    }
    logger()->debug(QStringLiteral("HTML content same"));

    QDomDocument modelDoc;
    QDomDocument viewDoc;
    modelDoc.setContent(modelHtml);
    viewDoc.setContent(viewHtml);
    const QDomNodeList modelLinks = modelDoc.elementsByTagName(QStringLiteral("link"));
    const QDomNodeList viewLinks = viewDoc.elementsByTagName(QStringLiteral("link"));

    // Runs from model to view only: a view link without a counterpart does not fail the
    // comparison, and one view link may serve several model links.
    for (int i = 0; i < modelLinks.count(); ++i) {
        const QDomElement modelLink = modelLinks.item(i).toElement();
        bool found = false;
        for (int j = 0; j < viewLinks.count() && !found; ++j)
            found = linkMatches(modelLink, viewLinks.item(j).toElement());
        if (!found) {
            logger()->debug(QStringLiteral("Failed to find view link tag in model"));
            return false;
        }
        logger()->debug(QStringLiteral("A link tag matched in model and view"));
    }
    return true;
}

QByteArray QDomUtils::toByteArray(const QDomDocument &document, int indent)
{
    QByteArray bytes;
    {
        // The inner scope matters: destroying the stream flushes its buffer into bytes, which
        // would otherwise be returned incomplete.
        QTextStream out(&bytes, QIODevice::WriteOnly);
        // Must precede any output and agree with the encoding named in the declaration the Writer
        // emits.
        out.setCodec("UTF-8");
        Writer(out, indent).document(document);
    }
    return bytes;
}
