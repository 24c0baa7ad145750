/*
 * Rewrites HTML text and adds style-sheet links and scripts to the head of a QtWebKit document.
 * The text functions scan a string and return it as it came when nothing needs changing. The
 * document functions find the head, have the new element parsed and moved there, and set its
 * attributes afterwards; scripts are first tried in a single parse, with one parse each as the
 * fallback. Without a head nothing is added.
 */
#include "HtmlUtils.h"

#include <QRegularExpression>
#include <QWebElementCollection>

namespace {
// Put straight before a resource path: ":/a.js" becomes "qrc:/a.js".
const QString kResourceScheme = QStringLiteral("qrc");

// The value goes into the selector without quotes, so it has to be a plain CSS identifier; one
// with a blank in it makes the selector invalid.
QString linkSelector(const QString &attribute, const QString &value)
{
    return QStringLiteral("link[%1=%2]").arg(attribute, value);
}

// A parse that added nothing leaves the previous last child in place, hence the comparison with
// it. Case is ignored because HTML documents report tag names in upper case and XHTML ones as
// written.
bool isNewElement(const QWebElement &candidate, const QWebElement &previous, const QString &tag)
{
    return !candidate.isNull() && candidate != previous
        && candidate.tagName().compare(tag, Qt::CaseInsensitive) == 0;
}

// The script elements injectScripts makes one by one, written and parsed at once: a page's
// editor scripts cost a millisecond a page one parse each. As in appendToHead, they are parsed
// at the document element and moved. False, leaving the document as it was, when the parse
// gives anything else than those scripts.
bool appendScriptsInOneParse(QWebElement head, const QStringList &scriptPaths, const QString &markerClass)
{
    QString markup;
    for (const QString &path : scriptPaths) {
        // Both values are filled in by one call, so a "%2" inside a path is not taken for the
        // second placeholder.
        markup += QStringLiteral("<script type=\"text/javascript\" src=\"%1\" class=\"%2\"> </script>")
                      .arg((kResourceScheme + path).toHtmlEscaped(), markerClass.toHtmlEscaped());
    }
    QWebElement document = head.document();
    // Every element after this one comes from the parse below; when it is null the document
    // element had no child elements and the walk starts at the first.
    const QWebElement before = document.lastChild();
    document.appendInside(markup);
    // Gathered into a list before any is moved or removed, since either would change what
    // nextSibling returns.
    QList<QWebElement> made;
    for (QWebElement e = before.isNull() ? document.firstChild() : before.nextSibling(); !e.isNull();
         e = e.nextSibling())
        made << e;
    bool parsed = made.size() == scriptPaths.size();
    for (int i = 0; parsed && i < made.size(); ++i)
        parsed = made.at(i).tagName().compare(QLatin1String("script"), Qt::CaseInsensitive) == 0;
    if (!parsed) {
        for (QWebElement &e : made)
            e.removeFromDocument();
        return false;
    }
    // Appending an element that is already in the document moves it. Going through the list in
    // order keeps the scripts in the order of their paths.
    for (QWebElement &e : made)
        head.appendInside(e);
    return true;
}

// Appends the element written by one of the markups as the head's last child and returns it.
// QtWebKit parses no fragment in the context of a head element, so the element is parsed at
// the document element and moved; XHTML documents need the self-closed form.
QWebElement appendToHead(QWebElement head, const QStringList &markups, const QString &tag)
{
    for (const QString &markup : markups) {
        // Remembered to tell an added element from one that was already last, which may have the
        // same tag.
        const QWebElement previous = head.lastChild();
        head.appendInside(markup);
        if (isNewElement(head.lastChild(), previous, tag))
            return head.lastChild();

        QWebElement document = head.document();
        const QWebElement documentLast = document.lastChild();
        document.appendInside(markup);
        QWebElement created = document.lastChild();
        if (isNewElement(created, documentLast, tag)) {
            // This moves the element and does not copy it, so the handle returned is the one now
            // in the head.
            head.appendInside(created);
            return created;
        }
    }
    return QWebElement();
}
} // namespace

QString HtmlUtils::escapeCarriageReturns(const QString &html)
{
    if (!html.contains(QLatin1Char('\r')))
        return html;
    // The back reference makes a script end at its own end tag and not at that of a style. An
    // element or comment that is never closed does not match, so its carriage returns are escaped
    // like other text.
    static const QRegularExpression kept(QStringLiteral("<!--.*?-->|<(script|style)\\b.*?</\\1\\s*>"),
                                         QRegularExpression::CaseInsensitiveOption
                                             | QRegularExpression::DotMatchesEverythingOption);
    const auto escaped = [](QString text) { return text.replace(QLatin1Char('\r'), QLatin1String("&#13;")); };
    QString out;
    int at = 0;
    QRegularExpressionMatchIterator it = kept.globalMatch(html);
    while (it.hasNext()) {
        // Text before each match is escaped and the match itself copied as it is: in
        // "a\r<!--\r-->\r" the first and last carriage returns become "&#13;" and the one in the
        // comment stays.
        const QRegularExpressionMatch match = it.next();
        out += escaped(html.mid(at, match.capturedStart() - at));
        out += match.captured();
        at = match.capturedEnd();
    }
    out += escaped(html.mid(at));
    return out;
}

// Walks the markup by hand: i runs from one '<' to the next, p and q run through the attributes of
// a start tag. A value written as "{&quot;a&quot;:1}" comes out as '{"a":1}'. Values already in
// single quotes are left alone, so a second run changes nothing.
QString HtmlUtils::normalizeMagnifyAttributes(const QString &html)
{
    // The attribute is looked for in start tags only: a page's text, comments and scripts may
    // hold its name and quotes of their own.
    static const QLatin1String attribute("data-app-orvn-magnify");
    const int size = html.size();
    // Past the end this gives a null character, which is no letter, quote or '=', so looking ahead
    // needs no bounds check of its own.
    const auto at = [&html, size](int i) { return i < size ? html.at(i) : QChar(); };
    const auto startsAt = [&html](int i, QLatin1String text) {
        return html.midRef(i, text.size()).compare(text, Qt::CaseInsensitive) == 0;
    };
    // Returns the position just after the end mark, or the text's size when the mark is missing,
    // which ends the scan.
    const auto skipTo = [&html, size](int from, QLatin1String end) {
        const int found = html.indexOf(end, from, Qt::CaseInsensitive);
        return found < 0 ? size : found + end.size();
    };
    const auto isSpace = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')
                                              || c == QLatin1Char('\r') || c == QLatin1Char('\f'); };
    // One pass, copying the text between attributes: a page may hold thousands of them.
    QString result;
    int copied = 0;
    int i = 0;
    while (i < size) {
        i = html.indexOf(QLatin1Char('<'), i);
        if (i < 0)
            break;
        if (startsAt(i, QLatin1String("<!--"))) {
            i = skipTo(i + 4, QLatin1String("-->"));
            continue;
        }
        if (startsAt(i, QLatin1String("<![CDATA["))) {
            i = skipTo(i + 9, QLatin1String("]]>"));
            continue;
        }
        const QChar next = at(i + 1);
        if (next == QLatin1Char('!') || next == QLatin1Char('?') || next == QLatin1Char('/')) {
            i = skipTo(i + 2, QLatin1String(">"));
            continue;
        }
        // A '<' without an ASCII letter after it, as in "a < b", is text and opens no tag.
        if (!(next.isLetter() && next.unicode() < 128)) {
            ++i;
            continue;
        }
        int p = i + 1;
        while (p < size && !isSpace(html.at(p)) && html.at(p) != QLatin1Char('>') && html.at(p) != QLatin1Char('/'))
            ++p;
        const QString tag = html.mid(i + 1, p - i - 1).toLower();
        // Attributes up to the tag's end.
        while (p < size && html.at(p) != QLatin1Char('>')) {
            if (isSpace(html.at(p)) || html.at(p) == QLatin1Char('/')) {
                ++p;
                continue;
            }
            const int nameStart = p;
            // A '=' ends a name except as its first character, where it belongs to the name, as
            // HTML parsers read it.
            while (p < size && !isSpace(html.at(p)) && html.at(p) != QLatin1Char('>') && html.at(p) != QLatin1Char('/')
                   && (html.at(p) != QLatin1Char('=') || p == nameStart))
                ++p;
            // The length is compared too, so a longer name that only begins with this one is not
            // taken for it.
            const bool ours = p - nameStart == attribute.size() && startsAt(nameStart, attribute);
            int q = p;
            while (q < size && isSpace(html.at(q)))
                ++q;
            // An attribute without a value. p stays behind its name, which took at least one
            // character, so the loop still moves on.
            if (at(q) != QLatin1Char('='))
                continue;
            ++q;
            while (q < size && isSpace(html.at(q)))
                ++q;
            const QChar quote = at(q);
            if (quote != QLatin1Char('"') && quote != QLatin1Char('\'')) {
                // An unquoted value ends at white space or '>' only; a '/' belongs to it, as in
                // href=a/b.
                while (q < size && !isSpace(html.at(q)) && html.at(q) != QLatin1Char('>'))
                    ++q;
                p = q;
                continue;
            }
            int close = html.indexOf(quote, q + 1);
            // An unclosed quote takes the rest of the text: p ends up past the size, which stops
            // both loops.
            if (close < 0)
                close = size;
            if (ours && quote == QLatin1Char('"') && close < size) {
                // result stays null until the first value is rewritten, and the test at the end
                // relies on that. The sixteenth on top leaves room for growth: 16000 characters
                // reserve 17000.
                if (result.isNull())
                    result.reserve(size + size / 16);
                // Copies what lies between the last rewritten value and this one's opening quote,
                // the attribute name and '=' included.
                result += html.midRef(copied, q - copied);
                QString value = html.mid(q + 1, close - q - 1);
                // An apostrophe would end the value once single quotes enclose it, so it becomes a
                // reference. Other character references stay as they are.
                value.replace(QLatin1Char('\''), QStringLiteral("&apos;"));
                value.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
                result += QLatin1Char('\'') + value + QLatin1Char('\'');
                copied = close + 1;
            }
            p = close + 1;
        }
        i = p + 1;
        // What raw-text elements hold is no markup.
        const bool rawText = tag == QLatin1String("script") || tag == QLatin1String("style")
            || tag == QLatin1String("textarea") || tag == QLatin1String("title");
        // A self-closed element, as XHTML allows, has no content to skip.
        if (rawText && p < size && html.at(p - 1) != QLatin1Char('/')) {
            // Stops at the '<' of the end tag, which the next round skips like any other end tag.
            // If there is none, the scan ends and the remaining text is copied unchanged.
            i = html.indexOf(QLatin1String("</") + tag, i, Qt::CaseInsensitive);
            if (i < 0)
                break;
        }
    }
    if (result.isNull())
        return html;
    result += html.midRef(copied);
    return result;
}

// Existing links are not looked at, so calling this twice with one path adds two links.
void HtmlUtils::addStyleSheetLink(QWebElement root, const QString &resourcePath)
{
    const QWebElementCollection heads = root.findAll(QStringLiteral("head"));
    if (heads.count() == 0)
        return;
    QWebElement link = appendToHead(heads.first(), {QStringLiteral("<link>"), QStringLiteral("<link/>")},
                                    QStringLiteral("link"));
    if (link.isNull())
        return;
    link.setAttribute(QStringLiteral("rel"), QStringLiteral("stylesheet"));
    link.setAttribute(QStringLiteral("href"), kResourceScheme + resourcePath);
    link.setAttribute(QStringLiteral("type"), QStringLiteral("text/css"));
}

void HtmlUtils::setCreatedStyleSheetLink(QWebElement root, const QString &attribute, const QString &value,
                                         const QString &href)
{
    // Old links go before the head is looked up: without a head they are removed and no new one is
    // made.
    const QWebElementCollection old = root.findAll(linkSelector(attribute, value));
    for (QWebElement element : old)
        element.removeFromDocument();

    QWebElement head = root.findFirst(QStringLiteral("head"));
    if (head.isNull())
        return;
    QWebElement link = appendToHead(head, {QStringLiteral("<link>"), QStringLiteral("<link/>")},
                                    QStringLiteral("link"));
    if (link.isNull())
        return;
    link.setAttribute(attribute, value);
    // Written as given, without the "qrc" scheme that addStyleSheetLink puts in front.
    link.setAttribute(QStringLiteral("href"), href);
    link.setAttribute(QStringLiteral("rel"), QStringLiteral("stylesheet"));
    link.setAttribute(QStringLiteral("type"), QStringLiteral("text/css"));
}

QString HtmlUtils::findCreatedStyleSheetHref(QWebElement root, const QString &attribute, const QString &value)
{
    const QWebElementCollection links = root.findAll(linkSelector(attribute, value));
    if (links.count() == 0)
        return QString();
    return links.last().attribute(QStringLiteral("href"));
}

void HtmlUtils::injectScripts(QWebElement root, const QStringList &scriptPaths, const QString &markerClass)
{
    QWebElement head = root.findFirst(QStringLiteral("head"));
    if (head.isNull() || scriptPaths.isEmpty())
        return;
    // A failed attempt has removed what it made, so the loop below starts afresh and adds no
    // script twice.
    if (appendScriptsInOneParse(head, scriptPaths, markerClass))
        return;
    for (const QString &path : scriptPaths) {
        // The blank keeps the element from being written as an empty element.
        QWebElement script = appendToHead(head, {QStringLiteral("<script> </script>")}, QStringLiteral("script"));
        // Scripts added in earlier rounds stay in the head.
        if (script.isNull())
            return;
        script.setAttribute(QStringLiteral("type"), QStringLiteral("text/javascript"));
        script.setAttribute(QStringLiteral("src"), kResourceScheme + path);
        script.addClass(markerClass);
    }
}

QWebElement HtmlUtils::appendElementToHead(QWebElement head, const QStringList &markups, const QString &tag)
{
    return appendToHead(head, markups, tag);
}
