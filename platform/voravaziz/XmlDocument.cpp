/*
 * Builds an element tree from XML or HTML text by recursive descent and answers lookups on it by
 * local name. XmlDocument::parse makes a Parser for one text; run checks the encoding, walks what
 * surrounds the root and hands the root tag to element, which calls itself for children. The steps
 * share one position in the text, and the line number of an error is counted up to where that
 * position stopped. Inner steps leave their reason in message, which run turns into the final
 * error.
 */
#include "XmlDocument.h"

#include <algorithm>
#include <cstring>

namespace {

// Bytes from 0x80 up count as name characters, so a name in any script passes byte by byte without
// being decoded. Whether those bytes form valid UTF-8 was settled by run beforehand.
bool isNameStart(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
}

bool isNameChar(unsigned char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Expects a code point up to 0x10FFFF, which reference has checked. The lead byte carries the
// sequence length and the top bits, and the following bytes take six bits apiece: 0xE9 becomes
// 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29).
void appendUtf8(std::string &out, unsigned long cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Offset of the first byte that is not valid UTF-8, or npos.
size_t invalidUtf8At(const std::string &s)
{
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = s[i];
        int extra = 0;
        unsigned long cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return i;
        }
        // A sequence cut short by the end of the text is reported at its lead byte; this test also
        // keeps the loop below inside the string.
        if (i + extra >= s.size())
            return i;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char d = s[i + k];
            if ((d & 0xC0) != 0x80)
                return i;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Smallest code point that needs this many continuation bytes; a lower one is an overlong
        // form. The bytes C0 AF decode to 0x2F, below 0x80, and are refused. Surrogates and values
        // past 0x10FFFF are refused too.
        static const unsigned long minimum[] = {0, 0x80, 0x800, 0x10000};
        if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return i;
        i += extra + 1;
    }
    return std::string::npos;
}

// The lambda takes unsigned char because tolower is undefined for negative values, which bytes
// above 0x7F would be where char is signed.
std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Compares exactly, so the name must already be in lower case.
bool isVoidElement(const std::string &name)
{
    static const char *const names[] = {"area", "base", "br", "col", "embed", "hr", "img", "input",
                                        "link", "meta", "param", "source", "track", "wbr"};
    for (const char *n : names)
        if (name == n)
            return true;
    return false;
}

// Good for one run: pos, hasDoctype and message are not reset. The text is held by reference and
// must outlive the parser.
class Parser
{
public:
    Parser(const std::string &text, bool html) : s(text), html(html) {}

    std::unique_ptr<XmlElement> run(std::string &error)
    {
        std::unique_ptr<XmlElement> root;
        if (s.compare(0, 3, "\xEF\xBB\xBF") == 0)
            pos = 3;
        // The whole text is checked before any parsing, so later steps can copy bytes above 0x7F
        // as they are. Moving pos to the bad byte makes fail report its line.
        const size_t bad = invalidUtf8At(s);
        if (bad != std::string::npos) {
            pos = bad;
            return fail(error, "the text is not valid UTF-8");
        }
        // One loop serves both sides of the root element, with root telling which side it is on.
        // The longer openers are tested before the plain '<', which would otherwise send a comment
        // or document type to element as a start tag.
        while (pos < s.size()) {
            if (isSpace(s[pos])) {
                ++pos;
            } else if (starts("<?")) {
                if (!skipPast("?>"))
                    return fail(error, "unterminated processing instruction");
            } else if (starts("<!--")) {
                if (!skipComment())
                    return fail(error, "unterminated or malformed comment");
            } else if (lower(s.substr(pos, 9)) == "<!doctype") {
                if (root)
                    return fail(error, "document type after the root element");
                if (!skipDoctype())
                    return fail(error, "unterminated document type");
                // From here on reference lets unknown named entities through, since the document
                // type may declare them.
                hasDoctype = true;
            } else if (s[pos] == '<') {
                if (root)
                    return fail(error, "more than one root element");
                root = element();
                if (!root)
                    return fail(error, message);
            } else {
                return fail(error, "text outside the root element");
            }
        }
        if (!root)
            return fail(error, "no root element");
        return root;
    }

private:
    const std::string &s;
    const bool html;
    size_t pos = 0;
    bool hasDoctype = false;
    std::string message;

    std::unique_ptr<XmlElement> fail(std::string &error, const std::string &what)
    {
        size_t line = 1;
        for (size_t i = 0; i < pos && i < s.size(); ++i)
            if (s[i] == '\n')
                ++line;
        error = "line " + std::to_string(line) + ": " + what;
        return nullptr;
    }

    // Near the end of the text compare sees a shorter piece and reports a difference, so no length
    // test is needed. pos must not be past the end, where compare throws.
    bool starts(const char *t) const { return s.compare(pos, std::strlen(t), t) == 0; }

    // Leaves pos unmoved when t is not found, so the error names the line where the construct
    // began.
    bool skipPast(const char *t)
    {
        const size_t at = s.find(t, pos);
        if (at == std::string::npos)
            return false;
        pos = at + std::strlen(t);
        return true;
    }

    // XML forbids "--" inside a comment, so the first one after the opener has to be the start of
    // "-->". With "<!-- a -- b -->" the search stops at the middle pair, finds a space after it
    // and fails.
    bool skipComment()
    {
        const size_t at = s.find("--", pos + 4);
        if (at == std::string::npos || at + 2 >= s.size() || s[at + 2] != '>')
            return false;
        pos = at + 3;
        return true;
    }

    // A '>' inside quotes or inside the bracketed subset does not end the declaration. In
    // <!DOCTYPE a [<!ENTITY b "c">]> the first '>' is met with bracket at 1 and passed over; the
    // last one, with bracket back at 0, ends it. The 9 is the length of "<!doctype".
    bool skipDoctype()
    {
        int bracket = 0;
        char quote = 0;
        for (pos += 9; pos < s.size(); ++pos) {
            const char c = s[pos];
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '[') {
                ++bracket;
            } else if (c == ']') {
                --bracket;
            } else if (c == '>' && bracket <= 0) {
                ++pos;
                return true;
            }
        }
        return false;
    }

    // On failure neither pos nor out is changed.
    bool name(std::string &out)
    {
        if (pos >= s.size() || !isNameStart(s[pos]))
            return false;
        const size_t start = pos;
        while (pos < s.size() && isNameChar(s[pos]))
            ++pos;
        out = s.substr(start, pos - start);
        return true;
    }

    void skipSpace()
    {
        while (pos < s.size() && isSpace(s[pos]))
            ++pos;
    }

    // At '&': appends the character it stands for.
    bool reference(std::string &out)
    {
        const size_t end = s.find(';', pos);
        // HTML allows a bare ampersand, so one with no near ';', or with white space, '<' or
        // another '&' before it, is copied as text. In "a & b;" the space comes before the ';', so
        // just the '&' is appended and parsing goes on after it.
        if (html && (end == std::string::npos || end - pos > 32 || s.find_first_of(" \t\r\n<&", pos + 1) < end)) {
            out += s[pos++];
            return true;
        }
        // Leaves at most 11 characters between '&' and ';'. That bounds the digits given to stoul
        // below: nine hexadecimal or ten decimal ones, which fit a 64-bit unsigned long.
        if (end == std::string::npos || end - pos > 12) {
            message = "'&' that starts no reference";
            return false;
        }
        const std::string ref = s.substr(pos + 1, end - pos - 1);
        pos = end + 1;
        if (!ref.empty() && ref[0] == '#') {
            const bool hex = ref.size() > 1 && (ref[1] == 'x');
            const std::string digits = ref.substr(hex ? 2 : 1);
            // stoul throws when it finds no digits, accepts a sign and stops quietly at the first
            // stray character, so the digits are checked before the call. For "&#xE9;" they are
            // "E9", which gives 233.
            if (digits.empty() || digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") != std::string::npos) {
                message = "malformed character reference &" + ref + ";";
                return false;
            }
            const unsigned long cp = std::stoul(digits, nullptr, hex ? 16 : 10);
            // Refuses zero, surrogates and values beyond Unicode, so a numeric reference cannot
            // put invalid UTF-8 into the tree.
            if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
                message = "character reference to a character XML does not allow: &" + ref + ";";
                return false;
            }
            appendUtf8(out, cp);
            return true;
        }
        static const char *names[] = {"amp", "lt", "gt", "quot", "apos"};
        static const char *chars[] = {"&", "<", ">", "\"", "'"};
        // The five names XML predefines come before the fallback below, so they are resolved even
        // when a document type is present.
        for (int i = 0; i < 5; ++i)
            if (ref == names[i]) {
                out += chars[i];
                return true;
            }
        // Entities of a declared document type (such as XHTML's &nbsp;) are left to its reader.
        if ((html || hasDoctype) && !ref.empty() && isNameStart(ref[0])) {
            out += "&" + ref + ";";
            return true;
        }
        message = "undeclared entity &" + ref + ";";
        return false;
    }

    // Called with pos at '<'. On success pos is just past the element; on failure the result is
    // null and message is set. The first loop reads attributes, the second reads content, and an
    // element that ends in its start tag returns from the first.
    std::unique_ptr<XmlElement> element()
    {
        auto e = std::make_unique<XmlElement>();
        ++pos;
        if (!name(e->name)) {
            message = "malformed start tag";
            return nullptr;
        }
        if (html)
            e->name = lower(e->name);
        for (;;) {
            const size_t before = pos;
            skipSpace();
            if (pos >= s.size()) {
                message = "unterminated start tag <" + e->name + ">";
                return nullptr;
            }
            if (starts("/>")) {
                pos += 2;
                return e;
            }
            if (s[pos] == '>') {
                ++pos;
                // A void element has no content or end tag, so going on to the content loop would
                // swallow its siblings as children.
                if (html && isVoidElement(lower(e->name)))
                    return e;
                break;
            }
            std::string attrName;
            if (before == pos || !name(attrName)) {
                message = "malformed attribute in <" + e->name + ">";
                return nullptr;
            }
            if (html)
                attrName = lower(attrName);
            skipSpace();
            if (html && (pos >= s.size() || s[pos] != '=')) {
                e->attributes.emplace_back(attrName, std::string());
                continue;
            }
            if (pos >= s.size() || s[pos] != '=') {
                message = "attribute " + attrName + " without a value in <" + e->name + ">";
                return nullptr;
            }
            ++pos;
            skipSpace();
            const bool quoted = pos < s.size() && (s[pos] == '"' || s[pos] == '\'');
            if (!quoted && !html) {
                message = "unquoted value of attribute " + attrName + " in <" + e->name + ">";
                return nullptr;
            }
            const char quote = quoted ? s[pos++] : '\0';
            std::string value;
            // A quoted value runs to the same kind of quote, so the other kind may stand inside
            // it. An unquoted one runs to white space or '>', and takes a slash with it: in <a
            // href=b/> the value is "b/" and the tag stays open.
            while (pos < s.size() && (quoted ? s[pos] != quote : !isSpace(s[pos]) && s[pos] != '>')) {
                if (s[pos] == '<') {
                    message = "'<' in the value of attribute " + attrName;
                    return nullptr;
                }
                if (s[pos] == '&') {
                    if (!reference(value))
                        return nullptr;
                } else {
                    value += s[pos++];
                }
            }
            if (pos >= s.size()) {
                message = "unterminated value of attribute " + attrName;
                return nullptr;
            }
            // The closing quote belongs to the value and is passed over. After an unquoted value
            // the space or '>' stays, because the next round has to see it.
            if (quoted)
                ++pos;
            // HTML names were put in lower case above, so A and a clash there, while in XML they
            // are two attributes.
            for (const auto &a : e->attributes)
                if (a.first == attrName) {
                    message = "attribute " + attrName + " given twice in <" + e->name + ">";
                    return nullptr;
                }
            e->attributes.emplace_back(attrName, value);
        }
        const std::string lowerName = lower(e->name);
        // Script and style text may hold '<' and '&' that are not markup, so it is copied
        // untouched up to "</" followed by the element's own name. Other "</" pairs are stepped
        // over. pos is left on the end tag, which the content loop then checks like any other.
        if (html && (lowerName == "script" || lowerName == "style")) {
            size_t end = pos;
            while ((end = s.find("</", end)) != std::string::npos && lower(s.substr(end + 2, lowerName.size())) != lowerName)
                end += 2;
            if (end == std::string::npos) {
                message = "element <" + e->name + "> is not closed";
                return nullptr;
            }
            e->text += s.substr(pos, end - pos);
            pos = end;
        }
        // Content up to the matching end tag.
        for (;;) {
            if (pos >= s.size()) {
                message = "element <" + e->name + "> is not closed";
                return nullptr;
            }
            if (starts("</")) {
                pos += 2;
                std::string endName;
                // XML compares the names as written, prefix and case included.
                if (!name(endName) || (html ? lower(endName) != lowerName : endName != e->name)) {
                    message = "end tag </" + endName + "> does not match <" + e->name + ">";
                    return nullptr;
                }
                skipSpace();
                if (pos >= s.size() || s[pos] != '>') {
                    message = "malformed end tag </" + endName + ">";
                    return nullptr;
                }
                ++pos;
                return e;
            }
            // The special openers are tested before the plain '<' below, which takes whatever is
            // left as a child's start tag.
            if (starts("<!--")) {
                if (!skipComment()) {
                    message = "unterminated or malformed comment";
                    return nullptr;
                }
            } else if (starts("<![CDATA[")) {
                const size_t end = s.find("]]>", pos);
                if (end == std::string::npos) {
                    message = "unterminated CDATA section";
                    return nullptr;
                }
                // The 9 is the length of "<![CDATA[". The content is copied as it stands, so
                // "&amp;" in it remains five characters.
                e->text += s.substr(pos + 9, end - pos - 9);
                pos = end + 3;
            } else if (starts("<?")) {
                if (!skipPast("?>")) {
                    message = "unterminated processing instruction";
                    return nullptr;
                }
            } else if (s[pos] == '<') {
                // Each nested element takes one more call, so stack use grows with the depth of
                // the document. When a child fails, its message is kept and the null result
                // travels up to run.
                auto child = element();
                if (!child)
                    return nullptr;
                e->children.push_back(std::move(child));
            } else if (s[pos] == '&') {
                if (!reference(e->text))
                    return nullptr;
            } else {
                // Text before and after a child is joined, and where the child stood is not kept:
                // in <p>a<b>c</b>d</p> the text of p is "ad".
                e->text += s[pos++];
            }
        }
    }
};

} // namespace

// Cuts at the first colon, so "dc:title" gives "title".
std::string XmlElement::localName() const
{
    const size_t colon = name.find(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

// The first match in written order wins when two attributes differ just by prefix. An attribute
// with an empty value looks the same as an absent one here; hasAttribute tells them apart.
std::string XmlElement::attribute(const std::string &local) const
{
    for (const auto &a : attributes) {
        const size_t colon = a.first.find(':');
        if ((colon == std::string::npos ? a.first : a.first.substr(colon + 1)) == local)
            return a.second;
    }
    return std::string();
}

bool XmlElement::hasAttribute(const std::string &local) const
{
    for (const auto &a : attributes) {
        const size_t colon = a.first.find(':');
        if ((colon == std::string::npos ? a.first : a.first.substr(colon + 1)) == local)
            return true;
    }
    return false;
}

// The pointers belong to the tree and are valid as long as it lives.
std::vector<const XmlElement *> XmlElement::childrenNamed(const std::string &local) const
{
    std::vector<const XmlElement *> out;
    for (const auto &c : children)
        if (c->localName() == local)
            out.push_back(c.get());
    return out;
}

const XmlElement *XmlElement::firstChild(const std::string &local) const
{
    for (const auto &c : children)
        if (c->localName() == local)
            return c.get();
    return nullptr;
}

// Adds to out without clearing it, so results of several calls can be gathered. The element itself
// is not tested, and a match is still searched for matches inside it.
void XmlElement::collect(const std::string &local, std::vector<const XmlElement *> &out) const
{
    for (const auto &c : children) {
        if (c->localName() == local)
            out.push_back(c.get());
        c->collect(local, out);
    }
}

bool XmlDocument::looksLikeHtml(const std::string &path, const std::string &text)
{
    const std::string name = lower(path);
    if (name.size() >= 6 && name.compare(name.size() - 6, 6, ".xhtml") == 0)
        return false;
    // The first 64 bytes are enough for a byte order mark, some white space and the declaration.
    // An empty text counts as HTML.
    const std::string head = text.substr(0, 64);
    size_t at = head.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (at < head.size() && isSpace(head[at]))
        ++at;
    return head.compare(at, 5, "<?xml") != 0;
}

// Replaces the tree, so element pointers from an earlier parse become invalid, even when this
// parse fails and leaves root null.
bool XmlDocument::parse(const std::string &text, bool html)
{
    m_error.clear();
    Parser parser(text, html);
    m_root = parser.run(m_error);
    return m_root != nullptr;
}
