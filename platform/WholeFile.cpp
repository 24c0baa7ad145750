#include "WholeFile.h"

#include "FileWrite.h"
#include "XmlText.h"

#include <QFile>
#include <QSet>
#include <QTextCodec>
#include <QVector>

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Vellor {

namespace {

// The messages go to the log and into the messages of the layers above, which say what was
// refused in the user's language.
QString english(const char *text)
{
    return QString::fromLatin1(text);
}

QString kindName(FileKind kind)
{
    switch (kind) {
    case FileKind::Document:
    case FileKind::XmlDocument:
        return english("document");
    case FileKind::Sheet:
        return english("style sheet");
    case FileKind::Script:
        return english("script");
    case FileKind::Text:
        return english("text file");
    case FileKind::Font:
        return english("font");
    case FileKind::Image:
        return english("image");
    case FileKind::Media:
        return english("video or audio file");
    }
    return QString();
}

class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// Reads until count bytes or the end; the number read, or -1 with errno.
qint64 readFully(int fd, char *into, qint64 count)
{
    qint64 done = 0;
    while (done < count) {
        const ssize_t got = ::read(fd, into + done, size_t(std::min<qint64>(count - done, 1 << 30)));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

QString notRead(const QString &path, int code)
{
    return english("The file %1 could not be read: %2").arg(path, QString::fromLocal8Bit(std::strerror(code)));
}

// Where the file open at fd lies, every link resolved, as the system names it; empty when the
// system cannot tell (no /proc) or it is no file of a folder (a pipe made by pipe()).
QByteArray openedLocation(int fd)
{
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    QByteArray location(PATH_MAX + 1, Qt::Uninitialized);
    const ssize_t length = ::readlink(link.constData(), location.data(), size_t(location.size()));
    if (length <= 0 || length >= location.size() || location.at(0) != '/')
        return QByteArray();
    location.resize(int(length));
    return location;
}

// folder's real location, every link resolved; empty when it has none.
QByteArray realFolder(const QString &folder)
{
    char *resolved = ::realpath(QFile::encodeName(folder).constData(), nullptr);
    if (!resolved)
        return QByteArray();
    const QByteArray location(resolved);
    std::free(resolved);
    return location;
}

// An absolute name of no empty, "." or ".." part.
bool isCleanAbsolute(const QString &name)
{
    if (!name.startsWith(QLatin1Char('/')))
        return false;
    int start = 1;
    while (start < name.size()) {
        int end = name.indexOf(QLatin1Char('/'), start);
        if (end < 0)
            end = name.size();
        const QStringRef part = name.midRef(start, end - start);
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
        start = end + 1;
        if (start == name.size())
            return false;
    }
    return true;
}

// A regular file at path opened by the system only if every step to it stays beneath folder,
// links included: no other program can move it out between the check and the read. -1 when
// the system cannot tell (no such call, a link by an absolute name, a name not spelled under
// folder): the caller then judges by the names.
int openRegularBeneath(const QString &folder, const QString &path, struct stat *info, bool *noLinkOnTheWay)
{
    *noLinkOnTheWay = false;
#ifdef SYS_openat2
    QString root = folder;
    while (root.size() > 1 && root.endsWith(QLatin1Char('/')))
        root.chop(1);
    if (!root.startsWith(QLatin1Char('/')) || !path.startsWith(root + QLatin1Char('/')) || path.contains(QChar(0)))
        return -1;
    const QString relative = path.mid(root.size() + 1);
    for (const QStringRef &name : relative.splitRef(QLatin1Char('/'))) {
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
            return -1;
    }
    struct open_how how;
    std::memset(&how, 0, sizeof how);
    // Non-blocking: a pipe put at the name must not hang the open.
    how.flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    // A clean name with no link anywhere on it lies where it reads: one walk, no folder opened.
    if (isCleanAbsolute(root)) {
        how.resolve = RESOLVE_NO_MAGICLINKS | RESOLVE_NO_SYMLINKS;
        const int fd = int(::syscall(SYS_openat2, AT_FDCWD, QFile::encodeName(path).constData(), &how, sizeof how));
        if (fd >= 0) {
            if (::fstat(fd, info) != 0 || !S_ISREG(info->st_mode)) {
                ::close(fd);
                return -1;
            }
            *noLinkOnTheWay = true;
            return fd;
        }
    }
    const Descriptor rootFd(::open(QFile::encodeName(root).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (rootFd.fd() < 0)
        return -1;
    // First without any link on the way, so that the file's status is also its name's; a link
    // inside the folder is then followed as before.
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS | RESOLVE_NO_SYMLINKS;
    const QByteArray name = QFile::encodeName(relative);
    int fd = int(::syscall(SYS_openat2, rootFd.fd(), name.constData(), &how, sizeof how));
    *noLinkOnTheWay = fd >= 0;
    if (fd < 0) {
        how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
        fd = int(::syscall(SYS_openat2, rootFd.fd(), name.constData(), &how, sizeof how));
    }
    if (fd < 0)
        return -1;
    // Only a regular file: a folder reached could be folder itself, which is not inside it.
    if (::fstat(fd, info) != 0 || !S_ISREG(info->st_mode)) {
        ::close(fd);
        *noLinkOnTheWay = false;
        return -1;
    }
    return fd;
#else
    Q_UNUSED(folder)
    Q_UNUSED(path)
    Q_UNUSED(info)
    return -1;
#endif
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isNameStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || uchar(c) >= 0x80;
}

bool startsWith(const char *p, const char *end, const char *text)
{
    const size_t length = std::strlen(text);
    return size_t(end - p) >= length && std::memcmp(p, text, length) == 0;
}

// Just past the first text at or after p; end when there is none.
const char *pastText(const char *p, const char *end, const char *text)
{
    const size_t length = std::strlen(text);
    for (; p < end; ++p) {
        p = static_cast<const char *>(std::memchr(p, text[0], size_t(end - p)));
        if (!p)
            return end;
        if (startsWith(p, end, text))
            return p + length;
    }
    return end;
}

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A character of a tag or attribute name to libxml2's HTML reader.
bool isLibxmlNameChar(char c)
{
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == ':' || c == '-' || c == '_' || c == '.';
}

bool isLibxmlNameStart(char c)
{
    return isAsciiLetter(c) || c == ':' || c == '_' || c == '.';
}

// libxml2's HTML reader takes at most this many characters for a tag or attribute name and reads
// the rest of a longer one as the next attribute's name (or, not starting as a name, as junk).
constexpr int kLibxmlNameChars = 100;

// Just past the name libxml2's HTML reader takes at q.
const char *pastLibxmlName(const char *q, const char *end)
{
    const char *const stop = q + std::min<ptrdiff_t>(end - q, kLibxmlNameChars);
    while (q < stop && isLibxmlNameChar(*q))
        ++q;
    return q;
}

// An entity value as declared, or an attribute value as an HTML reader takes it: its character
// references replaced by what they spell (UTF-8). The HTML forms ("&#X", no ';') are taken
// too: read so, an entity value spells markup its XML reader refuses, which only counts more.
QByteArray withCharacterReferences(const char *p, const char *end)
{
    QByteArray text;
    text.reserve(int(end - p));
    while (p < end) {
        const char *amp = static_cast<const char *>(std::memchr(p, '&', size_t(end - p)));
        if (!amp || !startsWith(amp, end, "&#")) {
            const char *next = amp ? amp + 1 : end;
            text.append(p, int(next - p));
            p = next;
            continue;
        }
        text.append(p, int(amp - p));
        const bool hex = amp + 2 < end && (amp[2] == 'x' || amp[2] == 'X');
        const char *digits = amp + (hex ? 3 : 2);
        const char *q = digits;
        uint code = 0;
        while (q < end && q - digits < 8 && (hex ? std::isxdigit(uchar(*q)) : std::isdigit(uchar(*q)))) {
            const int digit = std::isdigit(uchar(*q)) ? *q - '0' : std::tolower(uchar(*q)) - 'a' + 10;
            code = code * (hex ? 16 : 10) + uint(digit);
            ++q;
        }
        if (q == digits) {
            text.append(amp, int(q - amp));
            p = q;
            continue;
        }
        text += QString::fromUcs4(&code, 1).toUtf8();
        p = q < end && *q == ';' ? q + 1 : q;
    }
    return text;
}

// Just past the first '>' at or after p; end when there is none.
const char *pastBracket(const char *p, const char *end)
{
    const char *close = static_cast<const char *>(std::memchr(p, '>', size_t(end - p)));
    return close ? close + 1 : end;
}

// After "<!--": just past the end an HTML reader gives the comment ("-->", "--!>", and with
// abrupt, "<!-->" and "<!--->" at once); end when there is none. Each '-' is looked at once.
const char *pastHtmlComment(const char *p, const char *end, bool abrupt)
{
    if (abrupt && p < end && *p == '>')
        return p + 1;
    if (abrupt && startsWith(p, end, "->"))
        return p + 2;
    while (p < end) {
        p = static_cast<const char *>(std::memchr(p, '-', size_t(end - p)));
        if (!p)
            return end;
        const char *q = p;
        while (q < end && *q == '-')
            ++q;
        if (q - p >= 2) {
            if (q < end && *q == '>')
                return q + 1;
            if (startsWith(q, end, "!>"))
                return q + 2;
        }
        p = q;
    }
    return end;
}

// How one reader takes the markup. Each reading is followed on its own: a region one reader
// skips is markup to another, and counting it as markup for every reader could take a quote in
// it as opening a value that swallows the very tag another reader sees.
struct Reading
{
    enum Raw { NoRaw, EngineRaw, LibxmlRaw };
    bool html;           // "<?" and "<!" run to the first '>'; comments end at "--!>" too
    bool abruptComments; // "<!-->" and "<!--->" are whole comments
    Raw raw;             // which elements hold raw text
    bool noscriptRaw;    // with scripts enabled, noscript holds raw text
    bool realCdata;      // "<![CDATA[" runs to "]]>" (XML, and HTML inside SVG or MathML)
    bool libxml;         // tags, declarations and instructions as libxml2's HTML reader takes them
    bool tracksForeign;  // raw text and character data as inside SVG or MathML or not
};

// XML (Qt's readers, libxml2, the page engine's XML pages): script and style hold markup.
constexpr Reading kXml{false, false, Reading::NoRaw, false, true, false, false};
// The page engine's HTML, with scripts on and off: all of it outside SVG and MathML, all of it
// inside, and inside from an <svg> or <math> to its end or to an HTML element that ends it.
constexpr Reading kEngineScripted{true, true, Reading::EngineRaw, true, false, false, false};
constexpr Reading kEngineUnscripted{true, true, Reading::EngineRaw, false, false, false, false};
constexpr Reading kEngineForeign{true, true, Reading::NoRaw, false, true, false, false};
constexpr Reading kEngineMixedScripted{true, true, Reading::EngineRaw, true, false, false, true};
constexpr Reading kEngineMixedUnscripted{true, true, Reading::EngineRaw, false, false, false, true};
// libxml2's HTML reader.
constexpr Reading kLibxmlHtml{true, false, Reading::LibxmlRaw, false, false, true, false};

// The HTML elements whose start tag ends SVG or MathML content.
bool leavesForeignContent(const char *name, size_t length)
{
    static const char *const names[] = {
        "b",  "big", "blockquote", "body", "br",      "center", "code", "dd",   "div",    "dl",     "dt",
        "em", "embed", "h1",       "h2",   "h3",      "h4",     "h5",   "h6",   "head",   "hr",     "i",
        "img", "li", "listing",    "menu", "meta",    "nobr",   "ol",   "p",    "pre",    "ruby",   "s",
        "small", "span", "strong", "strike", "sub",   "sup",    "table", "tt",  "u",      "ul",     "var"};
    for (const char *candidate : names) {
        if (length == std::strlen(candidate) && qstrnicmp(name, candidate, uint(length)) == 0)
            return true;
    }
    return false;
}

struct Scan
{
    const char *p;
    const char *end;
    int limit;
    Reading reading;
    int most = 0;
    int attributesDeclared = 0;
    int foreignDepth = 0; // open <svg> and <math> elements, when the reading tracks them

    bool inForeign() const { return reading.tracksForeign ? foreignDepth > 0 : reading.realCdata; }

    void note(int count) { most = std::max(most, count); }
    bool done() const { return most > limit; }

    // Whether the element of this name holds raw text in this reading.
    bool holdsRawText(const char *name, size_t length) const
    {
        const auto is = [&](const char *raw) {
            return length == std::strlen(raw) && qstrnicmp(name, raw, uint(length)) == 0;
        };
        if (reading.tracksForeign && foreignDepth > 0)
            return false;
        switch (reading.raw) {
        case Reading::NoRaw:
            return false;
        case Reading::LibxmlRaw:
            return is("script") || is("style");
        case Reading::EngineRaw:
            return is("script") || is("style") || is("xmp") || is("iframe") || is("noembed") || is("noframes")
                || is("textarea") || is("title") || is("plaintext") || (reading.noscriptRaw && is("noscript"));
        }
        return false;
    }

    // At the "<" of the closing tag that ends raw text of name; end when there is none.
    const char *closingOfRaw(const char *from, const char *name, size_t length) const
    {
        if (length == 9 && qstrnicmp(name, "plaintext", 9) == 0)
            return end;
        const auto named = [&](const char *q) {
            if (size_t(end - q) < length || qstrnicmp(q, name, uint(length)) != 0)
                return false;
            const char *after = q + length;
            if (after == end)
                return true;
            return reading.libxml ? !isLibxmlNameChar(*after) : isSpace(*after) || *after == '/' || *after == '>';
        };
        // The engine's script text escapes its closing tag inside "<!--" once it opens another
        // "<script": the script runs on past the first "</script>".
        const bool escapes = reading.raw == Reading::EngineRaw && length == 6 && qstrnicmp(name, "script", 6) == 0;
        enum { Text, Escaped, DoublyEscaped } state = Text;
        for (const char *q = from; q < end; ++q) {
            if (escapes && state != Text && *q == '-') {
                const char *dashes = q;
                while (q < end && *q == '-')
                    ++q;
                if (q - dashes >= 2 && q < end && *q == '>')
                    state = Text;
                --q;
                continue;
            }
            if (*q != '<')
                continue;
            if (escapes && state == Text && startsWith(q, end, "<!--")) {
                state = Escaped;
                ++q; // at '!': the dashes after it may close at once ("<!-->")
                continue;
            }
            if (q + 1 < end && q[1] == '/' && named(q + 2)) {
                if (state != DoublyEscaped)
                    return q;
                state = Escaped;
            } else if (state == Escaped && named(q + 1)) {
                state = DoublyEscaped;
            }
        }
        return end;
    }

    // After "<" or "</" and a name's first character: the attributes up to the tag's ">". An end
    // tag's attributes count too: HTML readers take them as a start tag's.
    void tag(bool start)
    {
        const char *name = p;
        while (p < end && !isSpace(*p) && *p != '>' && *p != '/')
            ++p;
        const size_t nameLength = size_t(p - name);
        int count = 0;
        enum { Between, Name, AfterName, Value } state = Between;
        bool closed = false;
        while (p < end) {
            const char c = *p;
            if (state == Value) {
                // An unquoted value (HTML) runs to a blank or the tag's end.
                if (isSpace(c)) {
                    state = Between;
                } else if (c == '>') {
                    break;
                }
                ++p;
                continue;
            }
            if (c == '>')
                break;
            if (isSpace(c)) {
                if (state == Name)
                    state = AfterName;
                ++p;
                continue;
            }
            // An '=' where a name is due starts one in HTML.
            if (c == '=' && state != Between) {
                ++p;
                while (p < end && isSpace(*p))
                    ++p;
                if (p < end && (*p == '"' || *p == '\'')) {
                    const char *close = static_cast<const char *>(std::memchr(p + 1, *p, size_t(end - p - 1)));
                    p = close ? close + 1 : end;
                    state = Between;
                } else {
                    state = Value;
                }
                continue;
            }
            if (c == '/') {
                closed = p + 1 < end && p[1] == '>';
                state = Between;
                ++p;
                continue;
            }
            if (state != Name) {
                ++count;
                if (count > limit)
                    break;
                state = Name;
            }
            ++p;
        }
        note(count);
        if (p < end)
            ++p;
        if (reading.tracksForeign) {
            const bool foreignRoot = (nameLength == 3 && qstrnicmp(name, "svg", 3) == 0)
                                     || (nameLength == 4 && qstrnicmp(name, "math", 4) == 0);
            if (foreignRoot && start && !closed)
                ++foreignDepth;
            else if (foreignRoot && !start)
                foreignDepth = std::max(0, foreignDepth - 1);
            else if (start && foreignDepth > 0 && leavesForeignContent(name, nameLength))
                foreignDepth = 0;
        }
        if (start && !closed && !done() && holdsRawText(name, nameLength))
            p = closingOfRaw(p, name, nameLength);
    }
    // After "<!" that opens no comment nor character data: a document type declaration with its
    // internal subset, or a declaration of that subset. Attribute lists declare attributes each
    // element of a name gains; an entity's text is markup too, read where it is referred to.
    void declaration()
    {
        const bool attributeList = startsWith(p, end, "ATTLIST");
        const bool entity = startsWith(p, end, "ENTITY");
        int tokens = 0;
        bool inToken = false;
        int depth = 0;
        while (p < end && !done()) {
            const char c = *p;
            if (c == '"' || c == '\'') {
                const char *close = static_cast<const char *>(std::memchr(p + 1, c, size_t(end - p - 1)));
                const char *stop = close ? close : end;
                if (entity) {
                    const QByteArray value = withCharacterReferences(p + 1, stop);
                    Scan inner{value.constData(), value.constData() + value.size(), limit, reading};
                    inner.markup();
                    note(inner.most);
                }
                p = close ? close + 1 : end;
                ++tokens;
                inToken = false;
                continue;
            }
            if (c == '[') {
                ++p;
                subset();
                continue;
            }
            if (c == '>' && depth == 0) {
                ++p;
                break;
            }
            const bool blank = isSpace(c);
            if (!blank && !inToken && depth == 0)
                ++tokens;
            inToken = !blank;
            if (c == '(')
                ++depth;
            else if (c == ')')
                depth = std::max(0, depth - 1);
            ++p;
        }
        // Each attribute of a list takes at least a name, a type and a default.
        if (attributeList)
            attributesDeclared += std::max(0, tokens - 2) / 3;
        note(attributesDeclared);
    }

    // Inside "[" of a document type declaration, up to its "]".
    void subset()
    {
        while (p < end && !done()) {
            const char c = *p;
            if (c == ']') {
                ++p;
                return;
            }
            if (c == '<') {
                ++p;
                if (startsWith(p, end, "!--"))
                    p = pastText(p + 3, end, "-->");
                else if (startsWith(p, end, "?"))
                    p = pastText(p + 1, end, "?>");
                else if (startsWith(p, end, "!")) {
                    ++p;
                    declaration();
                }
                continue;
            }
            ++p;
        }
    }

    const char *skipBlanks(const char *q) const
    {
        while (q < end && isSpace(*q))
            ++q;
        return q;
    }

    // Just past the quoted literal at q, if one starts there.
    const char *pastLiteral(const char *q) const
    {
        if (q >= end || (*q != '"' && *q != '\''))
            return q;
        const char *close = static_cast<const char *>(std::memchr(q + 1, *q, size_t(end - q - 1)));
        return close ? close + 1 : end;
    }

    // After "<", as libxml2's HTML reader goes on: what it cannot read as markup it takes as text.
    void libxmlMarkup()
    {
        if (startsWith(p, end, "!--")) {
            p = pastHtmlComment(p + 3, end, false);
        } else if (startsWith(p, end, "!") && size_t(end - p) >= 8 && qstrnicmp(p + 1, "DOCTYPE", 7) == 0) {
            // Its identifiers are quoted: a '>' in one ends nothing.
            const char *q = skipBlanks(p + 8);
            while (q < end && (isLibxmlNameChar(*q) || uchar(*q) >= 0x80))
                ++q;
            q = skipBlanks(q);
            const bool isPublic = size_t(end - q) >= 6 && qstrnicmp(q, "PUBLIC", 6) == 0;
            if (isPublic || (size_t(end - q) >= 6 && qstrnicmp(q, "SYSTEM", 6) == 0)) {
                q = pastLiteral(skipBlanks(q + 6));
                if (isPublic)
                    q = pastLiteral(skipBlanks(q));
            }
            p = pastBracket(q, end);
        } else if (startsWith(p, end, "?")) {
            if (p + 1 < end && (isNameStart(p[1])))
                p = pastBracket(p + 1, end);
            else
                ++p;
        } else if (startsWith(p, end, "/")) {
            ++p;
            if (p < end && isLibxmlNameStart(*p))
                p = pastBracket(p, end);
        } else if (p < end && isAsciiLetter(*p)) {
            libxmlTag();
        }
    }

    // After "<" and a letter: libxml2 reads names of a few characters, skips to a blank what
    // is no name, and stops at '>' wherever it is not in a quoted value.
    void libxmlTag()
    {
        const char *name = p;
        p = pastLibxmlName(p, end);
        const size_t nameLength = size_t(p - name);
        int count = 0;
        bool closed = false;
        p = skipBlanks(p);
        while (p < end && *p != '>' && !startsWith(p, end, "/>") && count <= limit) {
            if (isLibxmlNameStart(*p)) {
                p = pastLibxmlName(p, end);
                ++count;
                p = skipBlanks(p);
                if (p < end && *p == '=') {
                    p = skipBlanks(p + 1);
                    if (p < end && (*p == '"' || *p == '\''))
                        p = pastLiteral(p);
                    else
                        while (p < end && !isSpace(*p) && *p != '>')
                            ++p;
                }
            } else {
                while (p < end && !isSpace(*p) && *p != '>' && !startsWith(p, end, "/>"))
                    ++p;
            }
            p = skipBlanks(p);
        }
        note(count);
        if (startsWith(p, end, "/>")) {
            closed = true;
            p += 2;
        } else if (p < end) {
            ++p;
        }
        if (!closed && !done() && holdsRawText(name, nameLength))
            p = closingOfRaw(p, name, nameLength);
    }

    void markup()
    {
        while (p < end && !done()) {
            p = static_cast<const char *>(std::memchr(p, '<', size_t(end - p)));
            if (!p)
                break;
            ++p;
            if (reading.libxml) {
                libxmlMarkup();
                continue;
            }
            if (startsWith(p, end, "!--")) {
                p = reading.html ? pastHtmlComment(p + 3, end, reading.abruptComments) : pastText(p + 3, end, "-->");
            } else if (startsWith(p, end, "![CDATA[")) {
                // Outside SVG and MathML an HTML reader takes it for a comment ending at '>'.
                p = inForeign() ? pastText(p + 8, end, "]]>") : pastBracket(p + 8, end);
            } else if (startsWith(p, end, "?")) {
                p = reading.html ? pastBracket(p + 1, end) : pastText(p + 1, end, "?>");
            } else if (startsWith(p, end, "!")) {
                ++p;
                if (reading.html)
                    p = pastBracket(p, end);
                else
                    declaration();
            } else if (p < end && *p == '/') {
                ++p;
                if (p < end && (reading.html ? isAsciiLetter(*p) : isNameStart(*p)))
                    tag(false);
                else if (reading.html)
                    p = pastBracket(p, end);
            } else if (p < end && (reading.html ? isAsciiLetter(*p) : isNameStart(*p))) {
                tag(true);
            }
        }
        p = end;
    }
};

} // namespace

// Sound because each attribute a reading counts begins at its own byte, and that byte
// follows a blank, '/' or a quote, and is itself none of blank, '>', '/':
// - tag(): a name starts an attribute only when the state is not Name; the state leaves Name at
//   a blank, at '/' (Between) and after a quoted value (Between, just past its quote); an
//   unquoted value ends at a blank; the tag's name ends at a blank, '/' or '>'. So the byte
//   before is a blank, '/' or a quote; '>' ends the tag and '/' never counts.
// - libxmlTag(): an attribute is a name start (never blank, '>' or '/') reached after blanks
//   are skipped, after a quoted literal, or after junk that runs to a blank; or it is the rest
//   of a name (the tag's too) past kLibxmlNameChars characters, all of one run of bytes none of
//   blank, quote, '/' or '>': each byte kLibxmlNameChars, 2 * kLibxmlNameChars... into such a
//   run is counted too.
// - an entity's text, without character references, is scanned as part of these same bytes,
//   so its attributes are positions here too.
// Declared attribute lists are counted otherwise (tokens of "<!ATTLIST"): a text that holds
// "ATTLIST" gets no bound, nor one that declares entities and holds character references.
// Counting every such position of the document over-counts any single element.
int WholeFile::attributeBound(const QByteArray &text)
{
    // An entity's character references may spell any markup, blanks and quotes included.
    if (text.contains("ATTLIST") || (text.contains("ENTITY") && text.contains("&#")))
        return std::numeric_limits<int>::max();
    static const auto table = [] {
        std::array<unsigned char, 256> kinds{};
        for (const char c : {' ', '\t', '\n', '\r', '\f'})
            kinds[uchar(c)] = 1 | 2; // may come before an attribute; cannot start one
        for (const char c : {'"', '\''})
            kinds[uchar(c)] = 1;
        kinds[uchar('/')] = 1 | 2;
        kinds[uchar('>')] = 2;
        return kinds;
    }();
    int count = 0;
    int untilPiece = kLibxmlNameChars + 1;
    const uchar *p = reinterpret_cast<const uchar *>(text.constData());
    const uchar *const end = p + text.size();
    for (bool after = false; p < end; ++p) {
        const unsigned char kind = table[*p];
        count += after && !(kind & 2);
        after = kind & 1;
        if (kind) {
            untilPiece = kLibxmlNameChars + 1;
        } else if (--untilPiece == 0) {
            ++count;
            untilPiece = kLibxmlNameChars;
        }
    }
    return count;
}

qint64 WholeFile::largest(FileKind kind)
{
    switch (kind) {
    case FileKind::Document:
    case FileKind::XmlDocument:
    case FileKind::Sheet:
    case FileKind::Script:
    case FileKind::Text:
        return kLargestText;
    case FileKind::Font:
        return kLargestFont;
    case FileKind::Image:
        return kLargestImage;
    case FileKind::Media:
        return kLargestMedia;
    }
    return kLargestText;
}

bool WholeFile::hasTooManyAttributes(const QByteArray &bytes, bool xmlOnly)
{
    // Wide texts, and texts of a charset they name, are counted as the texts they decode to.
    // One reading's pass costs about what the bound does, which a long package passes anyway.
    if (!xmlOnly && wideReadings(bytes).isEmpty() && declaredReadings(bytes).isEmpty()
        && attributeBound(bytes) <= kMostAttributes)
        return false;
    return mostAttributes(bytes, kMostAttributes, xmlOnly) > kMostAttributes;
}

int WholeFile::mostAttributes(const QByteArray &bytes, int limit, bool xmlOnly)
{
    static const QVector<Reading> every{kXml, kEngineScripted, kEngineUnscripted, kEngineForeign,
                                        kEngineMixedScripted, kEngineMixedUnscripted, kLibxmlHtml};
    static const QVector<Reading> xml{kXml};
    const QVector<Reading> &readings = xmlOnly ? xml : every;
    const auto scanned = [limit, &readings](const QByteArray &text) {
        int most = 0;
        for (const Reading &reading : readings) {
            Scan scan{text.constData(), text.constData() + text.size(), limit, reading};
            scan.markup();
            most = std::max(most, scan.most);
            if (most > limit)
                break;
        }
        return most;
    };
    int most = scanned(bytes);
    // Markup of UTF-16 and UTF-32, or of a charset the document names, is counted as the text it
    // decodes to by the page readers; the XML readers decode only as below.
    if (most <= limit && !xmlOnly) {
        for (const QByteArray &text : wideReadings(bytes) + declaredReadings(bytes)) {
            most = std::max(most, scanned(text));
            if (most > limit)
                break;
        }
    }
    // The XML readers parse the one text XmlText decodes, whatever the charsets named above.
    if (xmlOnly && most <= limit && XmlText::codec(bytes)->mibEnum() != 106)
        most = std::max(most, scanned(XmlText::decode(bytes).toUtf8()));
    return most;
}

QVector<QByteArray> WholeFile::wideReadings(const QByteArray &bytes)
{
    // The readers take UTF-16 and UTF-32 for what a byte order mark or the spelling of the first
    // '<' says.
    const auto starts = [&bytes](const char *prefix, int size) { return bytes.startsWith(QByteArray(prefix, size)); };
    QVector<int> wide;
    if (starts("\xFF\xFE\0\0", 4) || starts("<\0\0\0", 4))
        wide << 1019;
    if (starts("\0\0\xFE\xFF", 4) || starts("\0\0\0<", 4))
        wide << 1018;
    if (starts("\xFE\xFF", 2) || starts("\0<", 2))
        wide << 1013;
    if (starts("\xFF\xFE", 2) || starts("<\0", 2))
        wide << 1014;
    QVector<QByteArray> texts;
    for (const int mib : qAsConst(wide)) {
        if (QTextCodec *codec = QTextCodec::codecForMib(mib))
            texts << codec->toUnicode(bytes).toUtf8();
    }
    return texts;
}

QVector<QByteArray> WholeFile::declaredReadings(const QByteArray &bytes)
{
    // As the page readers take it: the charset a meta element names (Qt's decoder looks in the
    // first 1,024 bytes, the page engine to the end of the head and through character
    // references: every "charset" is taken), and the encoding of the XML declaration.
    QVector<QTextCodec *> codecs{QTextCodec::codecForHtml(bytes, nullptr)};
    QSet<QByteArray> names;
    // The engine reads a meta element's value with its character references.
    const QByteArray text =
        bytes.contains("&#") ? withCharacterReferences(bytes.constData(), bytes.constData() + bytes.size()) : bytes;
    const char *const end = text.constData() + text.size();
    for (const char *p = text.constData(); end - p > 7; ++p) {
        if ((*p | 0x20) != 'c' || qstrnicmp(p, "charset", 7) != 0)
            continue;
        const char *q = p + 7;
        while (q < end && (isSpace(*q) || *q == '=' || *q == '"' || *q == '\''))
            ++q;
        const char *nameEnd = q;
        const auto nameChar = [](char c) {
            return std::isalnum(uchar(c)) || c == '-' || c == '_' || c == '.' || c == ':';
        };
        while (nameEnd < end && nameEnd - q < 40 && nameChar(*nameEnd))
            ++nameEnd;
        const QByteArray name(q, int(nameEnd - q));
        if (!name.isEmpty() && !names.contains(name)) {
            names.insert(name);
            if (QTextCodec *codec = QTextCodec::codecForName(name))
                codecs << codec;
        }
    }
    const int declarationStart = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    if (bytes.mid(declarationStart, 5) == "<?xml") {
        const int close = bytes.indexOf("?>", declarationStart);
        const QByteArray declaration = bytes.mid(declarationStart, close < 0 ? 256 : close - declarationStart);
        const auto isQuote = [](char c) { return c == '"' || c == '\''; };
        int quote = declaration.indexOf("encoding");
        while (quote >= 0 && quote < declaration.size() && !isQuote(declaration.at(quote)))
            ++quote;
        const bool quoted = quote >= 0 && quote < declaration.size();
        const int end = quoted ? declaration.indexOf(declaration.at(quote), quote + 1) : -1;
        if (end > quote)
            codecs << QTextCodec::codecForName(declaration.mid(quote + 1, end - quote - 1).trimmed());
    }
    // ASCII, UTF-8, ISO 8859, KOI8 and the Windows code pages keep ASCII's bytes as they are.
    const auto keepsAscii = [](int mib) {
        return mib == 3 || (mib >= 4 && mib <= 13) || mib == 106 || (mib >= 109 && mib <= 112) || mib == 2084
               || mib == 2088 || (mib >= 2250 && mib <= 2258);
    };
    // A reader takes one charset, the first it knows: a few decodings cover what real pages
    // name, and a page naming many cannot make the count cost as many passes.
    constexpr int kMostDecodings = 8;
    // A byte order mark is read so whatever a page names: wideReadings has that text.
    const bool marked = bytes.startsWith("\xFE\xFF") || bytes.startsWith("\xFF\xFE")
                        || bytes.startsWith(QByteArray("\0\0\xFE\xFF", 4));
    const auto wide = [](int mib) { return mib >= 1013 && mib <= 1019; };
    QVector<QByteArray> texts;
    QVector<int> taken;
    for (QTextCodec *codec : qAsConst(codecs)) {
        const int mib = codec ? codec->mibEnum() : 0;
        if (!codec || keepsAscii(mib) || (marked && wide(mib)) || taken.contains(mib) || taken.size() == kMostDecodings)
            continue;
        taken << mib;
        texts << codec->toUnicode(bytes).toUtf8();
    }
    return texts;
}

WholeFile WholeFile::read(const QString &path, FileKind kind)
{
    return open(path, kind, true);
}

WholeFile WholeFile::read(const QString &path, FileKind kind, struct stat *opened)
{
    return open(path, kind, true, opened);
}

WholeFile WholeFile::check(const QString &path, FileKind kind)
{
    return open(path, kind, false);
}

WholeFile WholeFile::embedded(const QString &path, FileKind kind, bool readIt)
{
    // A resource of the program's own, shown as a book's file is (the CSS editor's read-only
    // sheets): it never changes, and is judged by the byte bound of its kind alone.
    WholeFile file;
    QFile resource(path);
    if (!resource.open(QIODevice::ReadOnly)) {
        file.m_message = english("The file %1 could not be read: %2").arg(path, resource.errorString());
        return file;
    }
    file.m_size = resource.size();
    if (file.m_size > largest(kind)) {
        file.m_outcome = Outcome::TooLarge;
        file.m_message = english("The %1 %2 holds %3 bytes, more than the %4 bytes a book's %1 may hold: it is not "
                                   "read")
                             .arg(kindName(kind), path)
                             .arg(file.m_size)
                             .arg(largest(kind));
        return file;
    }
    file.m_outcome = Outcome::Read;
    if (readIt) {
        const QByteArray bytes = resource.read(file.m_size);
        file.m_bytes = bytes.isNull() ? QByteArray("") : bytes;
    }
    return file;
}

WholeFile WholeFile::open(const QString &path, FileKind kind, bool readIt, struct stat *opened)
{
    if (opened)
        *opened = {};
    if (path.startsWith(QLatin1Char(':')))
        return embedded(path, kind, readIt);
    WholeFile file;
    // Non-blocking: a pipe put at the name must not hang the open; a regular file ignores it.
    const int fd = path.isEmpty() ? -1 : ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat info;
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        const int code = errno;
        if (fd >= 0)
            ::close(fd);
        file.m_message = english("The file %1 could not be read: %2").arg(path, QString::fromLocal8Bit(std::strerror(code)));
        return file;
    }
    if (opened)
        *opened = info;
    return fromDescriptor(fd, info, path, kind, readIt);
}

WholeFile WholeFile::readInside(const QString &folder, const QString &path, FileKind kind, bool *inside,
                                struct stat *atName)
{
    if (atName)
        *atName = {};
    struct stat info;
    bool noLinkOnTheWay = false;
    const int fd = openInside(folder, path, &info, &noLinkOnTheWay, inside);
    if (fd >= 0) {
        if (atName && noLinkOnTheWay)
            *atName = info;
        return fromDescriptor(fd, info, path, kind, true);
    }
    const int code = errno;
    if (*inside && path.startsWith(QLatin1Char(':')))
        return read(path, kind);
    WholeFile file;
    file.m_message = *inside ? notRead(path, code)
                             : english("%1 lies outside the folder %2: it is not read").arg(path, folder);
    return file;
}

WholeFile WholeFile::openJudged(const QString &path, FileKind kind)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char(':')))
        return open(path, kind, false);
    // Non-blocking: a pipe put at the name must not hang the open.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    struct stat info;
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        const int code = errno;
        if (fd >= 0)
            ::close(fd);
        WholeFile file;
        file.m_message = notRead(path, code);
        return file;
    }
    return keptOpen(fd, info, path, kind);
}

WholeFile WholeFile::openJudgedInside(const QString &folder, const QString &path, FileKind kind, bool *inside)
{
    struct stat info;
    bool noLinkOnTheWay = false;
    const int fd = openInside(folder, path, &info, &noLinkOnTheWay, inside);
    if (fd >= 0)
        return keptOpen(fd, info, path, kind);
    const int code = errno;
    if (*inside && path.startsWith(QLatin1Char(':')))
        return open(path, kind, false);
    WholeFile file;
    file.m_message = *inside ? notRead(path, code)
                             : english("%1 lies outside the folder %2: it is not read").arg(path, folder);
    return file;
}

WholeFile WholeFile::readAs(FileKind kind) const
{
    struct stat info;
    // A second descriptor of the same open file: it shares the reading position, which starts over.
    const int fd = m_open ? ::dup(*m_open) : -1;
    if (fd < 0 || ::lseek(fd, 0, SEEK_SET) != 0 || ::fstat(fd, &info) != 0) {
        const int code = m_open ? errno : EBADF;
        if (fd >= 0)
            ::close(fd);
        WholeFile file;
        file.m_message = notRead(m_path, code);
        return file;
    }
    return fromDescriptor(fd, info, m_path, kind, true);
}

int WholeFile::openInside(const QString &folder, const QString &path, struct stat *info, bool *noLinkOnTheWay,
                          bool *inside)
{
    const int beneath = openRegularBeneath(folder, path, info, noLinkOnTheWay);
    if (beneath >= 0) {
        *inside = true;
        return beneath;
    }
    *noLinkOnTheWay = false;
    const int fd = path.isEmpty() || path.startsWith(QLatin1Char(':'))
        ? -1
        : ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0 || ::fstat(fd, info) != 0) {
        const int code = fd < 0 ? (path.isEmpty() ? ENOENT : errno) : errno;
        if (fd >= 0)
            ::close(fd);
        // Nothing was opened, so nothing is read: the names are all there is to judge.
        *inside = Files::liesInside(folder, path);
        errno = code;
        return -1;
    }
    const QByteArray location = openedLocation(fd);
    const QByteArray root = realFolder(folder);
    if (location.isEmpty() || root.isEmpty())
        *inside = Files::liesInside(folder, path);
    else
        *inside = location.size() > root.size() + 1 && location.startsWith(root == "/" ? root : root + '/');
    if (!*inside) {
        ::close(fd);
        return -1;
    }
    return fd;
}

WholeFile WholeFile::keptOpen(int fd, const struct stat &info, const QString &path, FileKind kind)
{
    if (!S_ISREG(info.st_mode))
        return fromDescriptor(fd, info, path, kind, false);
    const int judged = ::dup(fd);
    if (judged < 0) {
        const int code = errno;
        ::close(fd);
        WholeFile file;
        file.m_message = notRead(path, code);
        return file;
    }
    WholeFile file = fromDescriptor(judged, info, path, kind, false);
    file.m_path = path;
    file.m_open = std::shared_ptr<const int>(new int(fd), [](const int *kept) {
        ::close(*kept);
        delete kept;
    });
    return file;
}

WholeFile WholeFile::fromDescriptor(int descriptor, const struct stat &info, const QString &path, FileKind kind,
                                    bool readIt)
{
    const Descriptor fd(descriptor);
    WholeFile file;
    const qint64 bound = largest(kind);
    const auto unreadable = [&file, &path](int code) {
        file.m_message = english("The file %1 could not be read: %2").arg(path, QString::fromLocal8Bit(std::strerror(code)));
        return file;
    };
    file.m_size = info.st_size;
    if (!S_ISREG(info.st_mode)) {
        file.m_outcome = Outcome::NotAFile;
        file.m_message = english("%1 is not a regular file: it is not read").arg(path);
        return file;
    }
    const auto tooLarge = [&](qint64 size) {
        file.m_outcome = Outcome::TooLarge;
        file.m_size = size;
        file.m_message = english("The %1 %2 holds %3 bytes, more than the %4 bytes a book's %1 may hold: it is not "
                                   "read")
                             .arg(kindName(kind), path)
                             .arg(size)
                             .arg(bound);
        return file;
    };
    if (info.st_size > bound)
        return tooLarge(info.st_size);
    if (!readIt) {
        file.m_outcome = Outcome::Read;
        return file;
    }
    // Exactly what the file holds; then whatever it gained since, as long as it stays in bound.
    QByteArray bytes(int(info.st_size), Qt::Uninitialized);
    const qint64 got = readFully(fd.fd(), bytes.data(), bytes.size());
    if (got < 0)
        return unreadable(errno);
    bytes.resize(int(got));
    if (got == info.st_size) {
        char more[4096];
        for (;;) {
            const qint64 extra = readFully(fd.fd(), more, sizeof more);
            if (extra <= 0)
                break;
            if (bytes.size() + extra > bound)
                return tooLarge(bytes.size() + extra);
            bytes.append(more, int(extra));
        }
    }
    if (kind == FileKind::Document || kind == FileKind::XmlDocument) {
        if (hasTooManyAttributes(bytes, kind == FileKind::XmlDocument)) {
            file.m_outcome = Outcome::TooManyAttributes;
            file.m_size = bytes.size();
            file.m_message = english("The document %1 has an element with more than %2 attributes, more than any "
                                       "element of a book has: it is not read")
                                 .arg(path)
                                 .arg(kMostAttributes);
            return file;
        }
    }
    file.m_outcome = Outcome::Read;
    file.m_size = bytes.size();
    file.m_bytes = bytes.isNull() ? QByteArray("") : bytes;
    return file;
}

} // namespace Vellor
