/*
 * Implements a text object that holds raw bytes with their encoding, a byte-offset selection and a
 * reading cursor, and reports failures through a stored error id. Reading, comparing, copying and
 * converting work on the selection, while appending extends the whole text and then selects all of
 * it. Bytes reach the buffer through append(), which has reserve() make room, or through
 * convert(), which builds a fresh buffer and passes it to takeBuffer(). Stepping through
 * characters rests on charLengthAt() and decodeAt(), so both must agree with the type and code
 * page stored beside the bytes. Conversion between encodings goes through UTF-16, with
 * CodePageConverter doing the work for most code pages.
 */
#include "String.h"

#include "CodePageConverter.h"

#include <climits>
#include <cstring>
#include <new>

namespace {

// Code that fills the buffer leaves these two bytes past m_length and zeroes them, so that
// wideView() and byteView() can return the buffer as it is.
const int kSpare = 2;     // room for a one- or two-byte NUL after the text
const int kGrowSlack = 22; // appends reserve this much extra so small appends rarely reallocate

int foldAscii(uint32_t c, bool fold)
{
    if (fold && c >= 'A' && c <= 'Z')
        return int(c - 'A' + 'a');
    return int(c);
}

} // namespace

String::String() = default;

// A null pointer gives an empty text that is already UTF-16, so a later appendChar() has an
// encoding to work with.
String::String(const char16_t *wide)
    : m_type(TypeUtf16)
    , m_codePage(CodePageUtf16)
{
    if (!wide)
        return;
    size_t units = 0;
    while (wide[units])
        ++units;
    // The limit is in units: doubling it and adding the spare and slack bytes must still fit an
    // int, because lengths and offsets are ints.
    if (units > size_t(INT_MAX / 2 - kSpare - kGrowSlack)) {
        recordError(ErrorOutOfMemory);
        return;
    }
    append(wide, int(units * 2), TypeUtf16, CodePageUtf16);
}

// The members start from their in-class defaults, so the assignment finds no old buffer to clear.
String::String(const String &other)
{
    *this = other;
}

String::String(String &&other) noexcept
{
    *this = std::move(other);
}

// Copies only the selected bytes of other, and they become the whole text here: copying "a/b" with
// "b" selected gives "b". Type, code page, mark and wipe flag come along; quiet flag, error, state
// and cursor do not.
String &String::operator=(const String &other)
{
    // Assigning a text to itself keeps all its bytes and just widens the selection, since clear()
    // below would destroy the source.
    if (this == &other) {
        selectAll();
        return *this;
    }
    clear();
    m_type = other.m_type;
    m_codePage = other.m_codePage;
    m_mark = other.m_mark;
    m_wipe = other.m_wipe;
    const int count = other.m_selEnd - other.m_selStart;
    if (count > 0) {
        // clear() has already emptied the selection, so a failed allocation leaves an empty text
        // with the error recorded.
        if (!reserve(count)) {
            m_length = 0;
            return *this;
        }
        std::memcpy(m_data, other.m_data + other.m_selStart, size_t(count));
        m_length = count;
        m_data[m_length] = m_data[m_length + 1] = 0;
    }
    selectAll();
    return *this;
}

// Takes over the buffer itself, so selection, cursor, error and state stay as they were in other,
// unlike in a copy. The old buffer is released first, while m_wipe still holds this object's own
// setting.
String &String::operator=(String &&other) noexcept
{
    if (this == &other)
        return *this;
    freeBuffer();
    m_quiet = other.m_quiet;
    m_error = other.m_error;
    m_state = other.m_state;
    m_reserved = other.m_reserved;
    m_type = other.m_type;
    m_codePage = other.m_codePage;
    m_selStart = other.m_selStart;
    m_selEnd = other.m_selEnd;
    m_cursor = other.m_cursor;
    m_mark = other.m_mark;
    m_cursorReset = other.m_cursorReset;
    m_wipe = other.m_wipe;
    m_capacity = other.m_capacity;
    m_length = other.m_length;
    m_data = other.m_data;
    // From here the buffer has a single owner; without this both destructors would delete it. The
    // source stays usable as an empty text that keeps its type and code page.
    other.m_data = nullptr;
    other.m_capacity = 0;
    other.m_length = 0;
    other.m_selStart = other.m_selEnd = 0;
    other.m_cursor = -1;
    return *this;
}

String::~String()
{
    freeBuffer();
}

// A later error replaces an earlier one, and a quiet text keeps whatever id it had. Callers that
// need the first failure must read error() before going on.
void String::recordError(int id) const
{
    if (!m_quiet)
        m_error = id;
}

// Leaves m_length and the selection untouched. reserve() depends on this when it swaps buffers;
// other callers must set them themselves.
void String::freeBuffer()
{
    if (m_data && m_wipe)
        std::memset(m_data, 0, size_t(m_capacity));
    delete[] m_data;
    m_data = nullptr;
    m_capacity = 0;
}

// Ensures room for a text of the given total length, not for that many more bytes; the NUL spare
// is added here. An existing text is carried over, and a failure leaves the old buffer in place.
bool String::reserve(int bytes)
{
    if (bytes < 0 || bytes > INT_MAX - kSpare - kGrowSlack) {
        recordError(ErrorOutOfMemory);
        return false;
    }
    if (bytes + kSpare <= m_capacity)
        return true;
    // From an empty buffer, reserve(10) allocates 10 + 2 + 22 = 34 bytes, so the text can grow to
    // 32 bytes before the next allocation.
    const int capacity = bytes + kSpare + kGrowSlack;
    unsigned char *fresh = new (std::nothrow) unsigned char[size_t(capacity)];
    if (!fresh) {
        recordError(ErrorOutOfMemory);
        return false;
    }
    std::memset(fresh, 0, size_t(capacity));
    if (m_data && m_length > 0)
        std::memcpy(fresh, m_data, size_t(m_length));
    // Must come after the copy above, as it deletes the bytes being copied.
    freeBuffer();
    m_data = fresh;
    m_capacity = capacity;
    return true;
}

// Takes ownership of bytes, which must come from new[] because freeBuffer() uses delete[]. The
// caller has already written the two NUL bytes after length and sets type and code page
// afterwards.
bool String::takeBuffer(unsigned char *bytes, int length, int capacity)
{
    freeBuffer();
    m_data = bytes;
    m_length = length;
    m_capacity = capacity;
    selectAll();
    return true;
}

// Keeps the allocation for reuse, and also the type, code page, error, state, mark and wipe flag.
// With m_wipe the full capacity is zeroed, since bytes of an earlier, longer text may lie beyond
// m_length.
void String::clear()
{
    if (m_data) {
        if (m_wipe)
            std::memset(m_data, 0, size_t(m_capacity));
        else
            m_data[0] = m_data[1] = 0;
    }
    m_length = 0;
    m_selStart = m_selEnd = 0;
    m_cursor = -1;
    m_cursorReset = false;
}

void String::selectAll()
{
    m_selStart = 0;
    m_selEnd = m_length;
    m_cursor = -1;
}

// Only leaves a request: cursor() reports the old position until nextChar() acts on it.
void String::resetCursor()
{
    m_cursorReset = true;
}

int String::typeOfCodePage(int codePage)
{
    switch (codePage) {
    case 932: case 936: case 949: case 950: case 50220: case 51932: case 52936: case 65000: case 65001:
        return TypeMultiByte;
    case CodePageUtf16:
        return TypeUtf16;
    case CodePageUnknown:
        return TypeNone;
    // Any number not listed counts as single-byte, including CodePage7Bit.
    default:
        return TypeSingleByte;
    }
}

// The old text is gone even when this fails. Since clear() runs before the bytes are read, they
// must not point into this text's own buffer.
bool String::setBytes(const void *bytes, int count, int type, int codePage)
{
    clear();
    m_type = type;
    m_codePage = codePage;
    if (count < 0) {
        recordError(ErrorBytesMissing);
        return false;
    }
    return append(bytes, count, type, codePage);
}

bool String::append(const void *bytes, int count, int type, int codePage)
{
    if (count < 0 || (count > 0 && !bytes)) {
        recordError(ErrorBytesMissing);
        return false;
    }
    // An empty text takes the encoding of what is appended, whatever it was set to before, and
    // does so even when count is 0.
    if (m_length == 0) {
        m_type = type;
        m_codePage = codePage;
    } else if (m_type != type || m_codePage != codePage) {
        // UTF-16 with an unknown code page mixes with code page 65002, and the text keeps the code
        // page it had. Other differences are refused, because one type and code page describe all
        // the bytes.
        const bool wideMix = m_type == TypeUtf16 && type == TypeUtf16
            && (m_codePage == CodePageUnknown || m_codePage == CodePageUtf16)
            && (codePage == CodePageUnknown || codePage == CodePageUtf16);
        if (!wideMix) {
            recordError(ErrorMixedEncoding);
            return false;
        }
    }
    if (count == 0) {
        selectAll();
        return true;
    }
    const unsigned char *src = static_cast<const unsigned char *>(bytes);
    if (m_data && src >= m_data && src < m_data + m_capacity) {
        // Bytes of this very text: growing the buffer would free them first.
        std::string copy(reinterpret_cast<const char *>(src), size_t(count));
        // The copy lies outside the buffer, so this call goes past the check and recurses only
        // once.
        return append(copy.data(), count, type, codePage);
    }
    // Subtracting from INT_MAX keeps the test itself from overflowing; m_length + count is
    // computed only after it has passed.
    if (count > INT_MAX - m_length - kSpare - kGrowSlack || !reserve(m_length + count)) {
        recordError(ErrorOutOfMemory);
        return false;
    }
    std::memmove(m_data + m_length, bytes, size_t(count));
    m_length += count;
    m_data[m_length] = m_data[m_length + 1] = 0;
    m_selStart = 0;
    m_selEnd = m_length;
    return true;
}

bool String::append(const String &other)
{
    // Appends the selection to the whole text: "abc" with "c" selected becomes "abcc". The
    // temporary fixes the source bytes before this text changes.
    if (&other == this) {
        String copy(other);
        return append(copy);
    }
    const bool ok = append(other.m_data ? other.m_data + other.m_selStart : nullptr,
                           other.m_selEnd - other.m_selStart, other.m_type, other.m_codePage);
    // Wiping is passed on but never switched off here: once wiped text has been added, the result
    // is wiped too.
    if (ok)
        m_wipe = m_wipe || other.m_wipe;
    return ok;
}

bool String::append(const char16_t *wide)
{
    String other(wide);
    return append(other);
}

// Encodes one character in the text's own encoding and hands it to append(). A text of TypeNone is
// refused, so an empty one needs its encoding set first.
bool String::appendChar(uint32_t c)
{
    unsigned char buf[8];
    int n = 0;
    switch (m_type) {
    case TypeSingleByte:
        buf[n++] = (unsigned char)(c & 0xFF);
        break;
    case TypeUtf16: {
        char16_t units[2];
        int count = 1;
        // Characters above 0xFFFF need a surrogate pair. For 0x1F600 the remainder is 0xF600: its
        // upper bits 0x3D give 0xD83D, its lower ten bits 0x200 give 0xDC00 + 0x200 = 0xDE00.
        if (m_codePage == CodePageUtf16 && c > 0xFFFF && c <= 0x10FFFF) {
            units[0] = char16_t(0xD800 + ((c - 0x10000) >> 10));
            units[1] = char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
            count = 2;
        } else {
            units[0] = char16_t(c & 0xFFFF);
        }
        std::memcpy(buf, units, size_t(count) * 2);
        n = count * 2;
        break;
    }
    case TypeMultiByte:
        if (m_codePage == CodePageUtf8) {
            if (c < 0x80) {
                buf[n++] = (unsigned char)c;
            } else {
                // Up to six bytes, as the original UTF-8 definition allows.
                int trail = c < 0x800 ? 1 : c < 0x10000 ? 2 : c < 0x200000 ? 3 : c < 0x4000000 ? 4 : 5;
                static const unsigned char leads[] = {0, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC};
                // The lead byte carries the bits left above the six-bit groups. 0x20AC has two
                // trail bytes: 0xE0 | 2 = 0xE2, then 0x82 and 0xAC.
                buf[0] = (unsigned char)(leads[trail] | (c >> (6 * trail)));
                for (int i = 1; i <= trail; ++i)
                    buf[i] = (unsigned char)(0x80 | ((c >> (6 * (trail - i))) & 0x3F));
                n = trail + 1;
            }
        } else if (c < 256) {
            buf[n++] = (unsigned char)c;
        } else {
            // Two-byte characters are passed as lead * 256 + trail, the same form decodeAt()
            // returns for them.
            buf[n++] = (unsigned char)((c >> 8) & 0xFF);
            buf[n++] = (unsigned char)(c & 0xFF);
        }
        break;
    default:
        recordError(ErrorNoEncoding);
        return false;
    }
    return append(buf, n, m_type, m_codePage);
}

bool String::appendNumber(uint64_t value, unsigned radix)
{
    // A radix that the digits 0-9 and A-Z cannot express falls back to decimal.
    if (radix < 2 || radix > 36)
        radix = 10;
    // The longest result is 64 digits, for a 64-bit value in radix 2.
    char digits[72];
    int n = 0;
    // Digits come out lowest first and are written back to front below: 254 in radix 16 is stored
    // as "EF" and appended as "FE". The loop runs at least once, so 0 gives "0".
    do {
        const unsigned d = unsigned(value % radix);
        digits[n++] = char(d < 10 ? '0' + d : 'A' + d - 10);
        value /= radix;
    } while (value);
    if (m_type == TypeNone && m_length == 0) {
        m_type = TypeUtf16;
        m_codePage = CodePageUtf16;
    }
    while (n > 0) {
        if (!appendChar(uint32_t(digits[--n])))
            return false;
    }
    return true;
}

// Bytes that follow the character that starts at offset, never past end.
int String::charLengthAt(int offset, int end) const
{
    // The result includes the lead byte, and 0 is returned only at or past the end; scanning loops
    // use that to stop.
    if (offset >= end)
        return 0;
    // Counts one 16-bit unit, so a surrogate pair is two characters to the iteration and selection
    // methods. An odd last byte counts as a character of length 1.
    if (m_type == TypeUtf16)
        return end - offset >= 2 ? 2 : end - offset;
    if (m_type != TypeMultiByte)
        return 1;
    const unsigned char b = m_data[offset];
    int more = 0;
    switch (m_codePage) {
    case 932:
        more = ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) ? 1 : 0;
        break;
    case 936:
        more = (b >= 0xA1 && b <= 0xFE) ? 1 : 0;
        break;
    case 949:
    case 950:
        more = (b >= 0x81 && b <= 0xFE) ? 1 : 0;
        break;
    case 51932:
        more = b == 0x8F ? 2 : ((b == 0x8E || (b >= 0xA1 && b <= 0xFE)) ? 1 : 0);
        break;
    case CodePageUtf8:
        more = (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3
             : (b & 0xFC) == 0xF8 ? 4 : (b & 0xFE) == 0xFC ? 5 : 0;
        break;
    // Multi-byte code pages without a lead-byte rule here, such as 50220, are stepped through byte
    // by byte, with the error recorded.
    default:
        recordError(ErrorConversion);
        more = 0;
        break;
    }
    // A character cut off by the end of the text counts as its lead byte alone.
    if (more > end - offset - 1)
        more = 0;
    return 1 + more;
}

// Returns the character at offset and stores its byte length in len. A length of 0 means there was
// nothing to read, which the return value 0 alone does not tell.
uint32_t String::decodeAt(int offset, int end, int *len) const
{
    const int n = charLengthAt(offset, end);
    *len = n;
    if (n <= 0)
        return 0;
    const unsigned char *p = m_data + offset;
    switch (m_type) {
    case TypeUtf16: {
        if (n < 2)
            return p[0];
        char16_t unit;
        std::memcpy(&unit, p, 2);
        return unit;
    }
    case TypeMultiByte:
        if (n == 1)
            return p[0];
        if (m_codePage == CodePageUtf8) {
            // The mask drops the length bits of the lead byte. For 0xE2 0x82 0xAC, n is 3 and the
            // mask 0x0F: 2, then 2 * 64 + 2 = 0x82, then 0x82 * 64 + 0x2C = 0x20AC.
            uint32_t c = p[0] & (0x7F >> n);
            for (int i = 1; i < n; ++i) {
                // A broken sequence yields its lead byte as a character of length 1, so a caller
                // that steps by len goes on with the byte right after it.
                if ((p[i] & 0xC0) != 0x80) {
                    *len = 1;
                    return p[0];
                }
                c = (c << 6) | (p[i] & 0x3F);
            }
            return c;
        }
        if (n == 2)
            return uint32_t(p[0]) * 256 + p[1];
        return p[0];
    case TypeSingleByte:
        return p[0];
    default:
        recordError(ErrorNoEncoding);
        return p[0];
    }
}

int String::charCount() const
{
    int count = 0;
    int len = 0;
    for (int pos = m_selStart; pos < m_selEnd; pos += len) {
        len = charLengthAt(pos, m_selEnd);
        if (len <= 0)
            break;
        ++count;
    }
    return count;
}

// The cursor stays on the character last returned. The first call, or one after resetCursor(),
// returns the first selected character; later calls step over the current one first.
uint32_t String::nextChar()
{
    int len = 0;
    if (m_cursor < 0 || m_cursorReset) {
        m_cursor = m_selStart;
        m_cursorReset = false;
    } else if (m_cursor < m_selEnd) {
        len = charLengthAt(m_cursor, m_selEnd);
        m_cursor += len > 0 ? len : 1;
    }
    // The cursor is held at the end, so further calls also return 0. StatePastEnd tells this from
    // a NUL character within the text.
    if (m_cursor >= m_selEnd) {
        m_cursor = m_selEnd;
        m_state = StatePastEnd;
        return 0;
    }
    return decodeAt(m_cursor, m_selEnd, &len);
}

// Walks from the start of the selection on each call, since characters may differ in length, and
// leaves the cursor alone. For a full pass nextChar() does less work.
uint32_t String::charAt(int position)
{
    if (position < 0) {
        recordError(ErrorBeforeStart);
        return 0;
    }
    int len = 0;
    int index = 0;
    for (int pos = m_selStart; pos < m_selEnd; pos += len) {
        const uint32_t c = decodeAt(pos, m_selEnd, &len);
        if (len <= 0)
            break;
        if (index++ == position)
            return c;
    }
    m_state = StatePastEnd;
    return 0;
}

// Compares decoded values rather than bytes, so texts in different encodings can match. The first
// difference decides the order.
int String::compare(const String &other, bool fold, bool prefix) const
{
    int a = m_selStart, b = other.m_selStart;
    for (;;) {
        const bool endA = a >= m_selEnd;
        const bool endB = b >= other.m_selEnd;
        // The end of other is tested first, which makes prefix work: "abc" against "ab" gives 1,
        // or 0 with prefix. "ab" against "abc" gives -1 either way.
        if (endB)
            return (endA || prefix) ? 0 : 1;
        if (endA)
            return -1;
        int la = 0, lb = 0;
        const int ca = foldAscii(decodeAt(a, m_selEnd, &la), fold);
        const int cb = foldAscii(other.decodeAt(b, other.m_selEnd, &lb), fold);
        if (ca != cb)
            return ca < cb ? -1 : 1;
        a += la > 0 ? la : 1;
        b += lb > 0 ? lb : 1;
    }
}

int String::compare(const char16_t *literal, bool fold, bool prefix) const
{
    String other(literal);
    return compare(other, fold, prefix);
}

// Scans forward although it wants the last match: going backwards, a trail byte of a multi-byte
// character could be mistaken for a character of its own. Callers looking for one character pass
// it twice.
int String::lastIndexOf(char16_t a, char16_t b) const
{
    int found = -1;
    int len = 0;
    for (int pos = m_selStart; pos < m_selEnd; pos += len) {
        const uint32_t c = decodeAt(pos, m_selEnd, &len);
        if (len <= 0)
            break;
        if (c == a || c == b)
            found = pos;
    }
    return found;
}

bool String::selectToLast(char16_t a, char16_t b, bool includeChar)
{
    const int at = lastIndexOf(a, b);
    // Without a match the selection collapses to its start, unlike selectAfterLast(), which leaves
    // it as it was.
    if (at < 0) {
        m_selEnd = m_selStart;
        m_cursor = -1;
        return false;
    }
    int len = 0;
    decodeAt(at, m_selEnd, &len);
    m_selEnd = includeChar ? at + len : at;
    m_cursor = -1;
    return true;
}

bool String::selectAfterLast(char16_t a, char16_t b, bool includeChar)
{
    const int at = lastIndexOf(a, b);
    // With no separator in a path the whole selection is already the file name, so it stays.
    if (at < 0)
        return false;
    int len = 0;
    decodeAt(at, m_selEnd, &len);
    m_selStart = includeChar ? at : at + len;
    m_cursor = -1;
    return true;
}

bool String::selectFolder()
{
    return selectToLast(kSeparator, kSeparator, false);
}

// The result tells whether a name remains, not whether a separator was found: "a" gives true,
// while "a/" selects nothing and gives false.
bool String::selectFileName()
{
    selectAfterLast(kSeparator, kSeparator, false);
    return m_selEnd > m_selStart;
}

bool String::selectBaseName()
{
    selectFileName();
    // selectToLast() empties the selection when there is no ".", so the full name is remembered
    // and put back. "a.tar.gz" becomes "a.tar", while "a" stays "a".
    const int start = m_selStart, end = m_selEnd;
    if (!selectToLast(u'.', u'.', false)) {
        m_selStart = start;
        m_selEnd = end;
    }
    return m_selEnd > m_selStart;
}

// Positions count from the start of the current selection. Nothing changes unless both ends are
// found.
bool String::selectChars(int first, int last)
{
    if (first < 0 || last < first) {
        recordError(ErrorBeforeStart);
        return false;
    }
    int index = 0, len = 0, start = -1, end = -1;
    int pos = m_selStart;
    for (; pos < m_selEnd; pos += len) {
        if (index == first)
            start = pos;
        if (index == last)
            end = pos;
        len = charLengthAt(pos, m_selEnd);
        if (len <= 0)
            break;
        ++index;
    }
    // A position just behind the last character is valid but is not met inside the loop. For the
    // UTF-16 text "abc", selectChars(1, 3) finds start 2 in the loop and sets end to 6 here.
    if (start < 0 && index == first)
        start = pos;
    if (end < 0 && index == last)
        end = pos;
    if (start < 0 || end < 0) {
        m_state = StatePastEnd;
        return false;
    }
    m_selStart = start;
    m_selEnd = end;
    m_cursor = -1;
    return true;
}

// Makes the selection the whole text, which the views need because they begin at the buffer's
// first byte.
void String::crop()
{
    const int count = m_selEnd - m_selStart;
    if (m_data && m_selStart > 0)
        std::memmove(m_data, m_data + m_selStart, size_t(count));
    if (m_data) {
        // Clears the bytes cut off and at the same time writes the two NULs after the shortened
        // text.
        std::memset(m_data + count, 0, size_t(m_capacity - count));
    }
    m_length = count;
    selectAll();
}

// Only narrows the selection, by one separator per call: "a//" becomes "a/". The bytes stay until
// crop() or a copy drops them.
bool String::dropTrailingSeparator()
{
    const int unit = unitSize();
    if (m_selEnd - m_selStart <= unit) // a lone "/" is the root and stays
        return false;
    int len = 0;
    const int last = m_selEnd - unit;
    if (decodeAt(last, m_selEnd, &len) == kSeparator && len == unit) {
        m_selEnd = last;
        m_cursor = -1;
        return true;
    }
    return false;
}

// Replaces within the selection but keeps the text around it; afterwards the whole text is
// selected. An empty from has nothing to match and counts as success.
bool String::replaceAll(const String &from, const String &to)
{
    const int fromLen = from.m_selEnd - from.m_selStart;
    if (fromLen <= 0)
        return true;
    if ((from.m_type != m_type || (to.m_type != m_type && to.selectionLength() > 0))) {
        recordError(ErrorMixedEncoding);
        return false;
    }
    const int toLen = to.m_selEnd - to.m_selStart;
    std::string out;
    out.append(reinterpret_cast<const char *>(m_data), size_t(m_selStart));
    int len = 0;
    for (int pos = m_selStart; pos < m_selEnd; pos += len) {
        // Matches are tested only where a character starts. The scan goes on behind the match in
        // the source, so inserted text is not searched again: "a" to "aa" turns "aba" into
        // "aabaa".
        if (m_selEnd - pos >= fromLen && std::memcmp(m_data + pos, from.m_data + from.m_selStart, size_t(fromLen)) == 0) {
            out.append(reinterpret_cast<const char *>(to.m_data ? to.m_data + to.m_selStart : nullptr), size_t(toLen));
            len = fromLen;
            continue;
        }
        len = charLengthAt(pos, m_selEnd);
        if (len <= 0)
            break;
        out.append(reinterpret_cast<const char *>(m_data + pos), size_t(len));
    }
    out.append(reinterpret_cast<const char *>(m_data) + m_selEnd, size_t(m_length - m_selEnd));
    if (out.size() > size_t(INT_MAX - kSpare - kGrowSlack)) {
        recordError(ErrorOutOfMemory);
        return false;
    }
    // Saved so that append() can be given the same encoding after the text has been emptied.
    const int type = m_type, codePage = m_codePage;
    const bool w = m_wipe;
    clear();
    m_wipe = w;
    return append(out.data(), int(out.size()), type, codePage);
}

// Shows the whole text regardless of the selection. The pointer belongs to this object and is no
// longer valid once the buffer is replaced or freed.
const char16_t *String::wideView() const
{
    if (!m_data)
        return u"";
    return reinterpret_cast<const char16_t *>(m_data);
}

const char *String::byteView() const
{
    if (!m_data)
        return "";
    return reinterpret_cast<const char *>(m_data);
}

std::u16string String::toU16() const
{
    if (m_type == TypeUtf16) {
        // Halving the byte count drops an odd last byte.
        std::u16string out(size_t(selectionLength() / 2), u'\0');
        if (!out.empty())
            std::memcpy(&out[0], m_data + m_selStart, out.size() * 2);
        return out;
    }
    String copy(*this);
    copy.convert(TypeUtf16, CodePageUtf16);
    return copy.toU16();
}

bool String::decodeToUtf16(const unsigned char *bytes, int count, std::u16string &out)
{
    if (m_codePage == CodePage7Bit) {
        out.resize(size_t(count));
        for (int i = 0; i < count; ++i)
            out[size_t(i)] = char16_t(bytes[i] & 0x7F);
        return true;
    }
    if (m_codePage == CodePageUtf8) {
        CodePageConverter::decodeUtf8(bytes, size_t(count), true, out);
        return true;
    }
    return CodePageConverter::decode(m_codePage, bytes, size_t(count), out);
}

// Sets lossy when a character has no exact form in the target, which convert() turns into
// StateLossy.
bool String::encodeFromUtf16(const std::u16string &in, int type, int codePage, std::string &out, bool &lossy)
{
    (void)type;
    lossy = false;
    if (codePage == CodePage7Bit) {
        out.clear();
        out.reserve(in.size());
        for (size_t i = 0; i < in.size(); ++i) {
            uint32_t c = in[i];
            // A surrogate pair is joined first so that it yields one output byte, not two.
            if (c >= 0xD800 && c <= 0xDBFF && i + 1 < in.size() && in[i + 1] >= 0xDC00 && in[i + 1] <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (in[i + 1] - 0xDC00);
                ++i;
            }
            if ((c & 0x7F) != c)
                lossy = true;
            // Keeps the low seven bits: 0xE9 becomes 0x69, with lossy set.
            out.push_back(char(c & 0x7F));
        }
        return true;
    }
    if (codePage == CodePageUtf8) {
        out = CodePageConverter::encodeUtf8(in.data(), in.size());
        return true;
    }
    return CodePageConverter::encode(codePage, in.data(), in.size(), out, lossy);
}

// A real conversion keeps only the selection, as the new whole text. The new buffer is built
// completely before the old one is given up, so a failure leaves the text and its encoding
// unchanged.
bool String::convert(int type, int codePage)
{
    // When there is nothing to convert, the bytes outside the selection stay and become selected
    // again.
    if (m_type == type && m_codePage == codePage) {
        selectAll();
        return true;
    }
    // With one side unknown there is no mapping to apply, so only the label changes and the bytes
    // stay as they are.
    if (m_type == type && (m_codePage == CodePageUnknown || codePage == CodePageUnknown)) {
        m_codePage = codePage;
        selectAll();
        return true;
    }
    const int count = m_selEnd - m_selStart;
    // An empty selection can take on any encoding, even from or to TypeNone; this must come before
    // the check that refuses TypeNone.
    if (count == 0) {
        clear();
        m_type = type;
        m_codePage = codePage;
        return true;
    }
    if (m_type == TypeNone || type == TypeNone) {
        recordError(ErrorConversion);
        return false;
    }

    std::u16string wide;
    if (m_type == TypeUtf16) {
        wide.resize(size_t(count / 2));
        if (!wide.empty())
            std::memcpy(&wide[0], m_data + m_selStart, wide.size() * 2);
    } else if (!decodeToUtf16(m_data + m_selStart, count, wide)) {
        recordError(ErrorDecoding);
        return false;
    }

    std::string bytes;
    if (type == TypeUtf16) {
        bytes.assign(reinterpret_cast<const char *>(wide.data()), wide.size() * 2);
    } else {
        bool lossy = false;
        if (!encodeFromUtf16(wide, type, codePage, bytes, lossy)) {
            recordError(ErrorConversion);
            return false;
        }
        if (lossy)
            m_state = StateLossy;
    }
    if (bytes.size() > size_t(INT_MAX - kSpare - kGrowSlack)) {
        recordError(ErrorOutOfMemory);
        return false;
    }
    // No growth slack here, so the next append that adds bytes usually reallocates.
    const int capacity = int(bytes.size()) + kSpare;
    unsigned char *fresh = new (std::nothrow) unsigned char[size_t(capacity)];
    if (!fresh) {
        recordError(ErrorOutOfMemory);
        return false;
    }
    std::memcpy(fresh, bytes.data(), bytes.size());
    fresh[bytes.size()] = fresh[bytes.size() + 1] = 0;
    takeBuffer(fresh, int(bytes.size()), capacity);
    m_type = type;
    m_codePage = codePage;
    return true;
}

String String::fromSystem(const char *bytes)
{
    return fromSystem(bytes, bytes ? std::strlen(bytes) : 0);
}

String String::fromSystem(const char *bytes, size_t count)
{
    // Starting from an empty literal sets UTF-16 at once, so even an empty or failed result has
    // that encoding.
    String out(u"");
    std::u16string wide;
    CodePageConverter::decodeUtf8(reinterpret_cast<const unsigned char *>(bytes), count, false, wide);
    if (wide.size() > size_t(INT_MAX / 2 - kSpare - kGrowSlack)) {
        out.recordError(ErrorOutOfMemory);
        return out;
    }
    out.append(wide.data(), int(wide.size() * 2), TypeUtf16, CodePageUtf16);
    return out;
}

std::string String::toSystem() const
{
    if (m_type == TypeUtf16) {
        const size_t units = size_t(selectionLength() / 2);
        std::u16string wide(units, u'\0');
        if (units)
            std::memcpy(&wide[0], m_data + m_selStart, units * 2);
        return CodePageConverter::encodeUtf8(wide.data(), wide.size());
    }
    // The bytes are already UTF-8 and go out unchanged, with no check or repair.
    if (m_type == TypeMultiByte && m_codePage == CodePageUtf8)
        return std::string(reinterpret_cast<const char *>(m_data + m_selStart), size_t(selectionLength()));
    // Other encodings are converted in a copy, as this text is const. On success the copy is
    // UTF-16, so the call below ends in the first branch; a failure returns an empty string and
    // its error id is lost with the copy.
    String copy(*this);
    if (!copy.convert(TypeUtf16, CodePageUtf16))
        return std::string();
    return copy.toSystem();
}
