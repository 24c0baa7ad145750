/*
 * Converts text between UTF-16 and code pages in two separate ways. decode and encode go through
 * iconv in fixed-size chunks and replace what cannot be converted, so bad input does not make them
 * fail. decodeUtf8 and encodeUtf8 do without iconv: they carry invalid bytes through UTF-16 as
 * lone low surrogates, so that the original bytes come back.
 */
#include "CodePageConverter.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>

namespace {

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
// The byte order is named outright because plain "UTF-16" lets iconv add or expect a byte order
// mark.
const char *const kNativeUtf16 = "UTF-16BE";
#else
const char *const kNativeUtf16 = "UTF-16LE";
#endif

// Owns one iconv descriptor for the length of a conversion. Copying is barred because two owners
// would close the same descriptor twice.
class Iconv
{
public:
    Iconv(const std::string &to, const std::string &from)
        : m_cd(iconv_open(to.c_str(), from.c_str()))
    {
    }
    ~Iconv()
    {
        if (valid())
            iconv_close(m_cd);
    }
    Iconv(const Iconv &) = delete;
    Iconv &operator=(const Iconv &) = delete;
    // iconv_open reports failure as (iconv_t)-1, not as null.
    bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t handle() const { return m_cd; }

private:
    iconv_t m_cd;
};

// Writes one code point as one to four bytes: U+20AC becomes E2 82 AC. Surrogates are not checked
// here; encodeUtf8 sorts them out beforehand.
void appendUtf8(std::string &out, uint32_t c)
{
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (c >> 18)));
        out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

} // namespace

namespace CodePageConverter {

// Gives a name for any number, known or not; whether a converter exists shows only when iconv_open
// is tried with it.
std::string iconvName(int codePage)
{
    switch (codePage) {
    case 1200: return "UTF-16LE";
    case 1201: return "UTF-16BE";
    case 12000: return "UTF-32LE";
    case 12001: return "UTF-32BE";
    case 20127: return "ASCII";
    case 20866: return "KOI8-R";
    case 21866: return "KOI8-U";
    case 10000: return "MACINTOSH";
    case 20932:
    case 51932: return "EUC-JP";
    case 50220:
    case 50221:
    case 50222: return "ISO-2022-JP";
    case 51949: return "EUC-KR";
    case 51936: return "EUC-CN";
    case 54936: return "GB18030";
    case 52936: return "HZ";
    case 65000: return "UTF-7";
    case 65001: return "UTF-8";
    default:
        break;
    }
    // 28591 gives ISO-8859-1 and 28605 gives ISO-8859-15.
    if (codePage >= 28591 && codePage <= 28606)
        return "ISO-8859-" + std::to_string(codePage - 28590);
    return "CP" + std::to_string(codePage);
}

// Returns true even when bytes had to be replaced; false means a negative code page or no
// converter. out is emptied in either case.
bool decode(int codePage, const unsigned char *bytes, size_t count, std::u16string &out)
{
    out.clear();
    if (codePage < 0)
        return false;
    Iconv cd(kNativeUtf16, iconvName(codePage));
    if (!cd.valid())
        return false;
    char *in = const_cast<char *>(reinterpret_cast<const char *>(bytes));
    size_t inLeft = count;
    char16_t chunk[512];
    while (inLeft > 0) {
        char *o = reinterpret_cast<char *>(chunk);
        size_t oLeft = sizeof(chunk);
        const size_t r = iconv(cd.handle(), &in, &inLeft, &o, &oLeft);
        // Appended before the error is looked at, since iconv has already converted the input in
        // front of the bad byte.
        out.append(chunk, (sizeof(chunk) - oLeft) / 2);
        if (r != size_t(-1))
            break;
        // The chunk is full; in and inLeft have moved on, so the next round continues where this
        // one stopped.
        if (errno == E2BIG)
            continue;
        // Invalid or cut-off input: one replacement character per bad byte, as the system decoders do.
        out.push_back(u'\uFFFD');
        // EINVAL means that the input ends inside a character. With more than one byte left, only
        // the first is dropped and the rest is tried again.
        if (errno == EINVAL && inLeft <= 1) {
            inLeft = 0;
            break;
        }
        ++in;
        --inLeft;
        // Puts the converter back into its initial shift state, so that the skipped byte does not
        // affect what follows.
        iconv(cd.handle(), nullptr, nullptr, nullptr, nullptr);
    }
    return true;
}

// count is in UTF-16 units, not bytes. Characters that cannot be converted set lossy but still
// return true.
bool encode(int codePage, const char16_t *units, size_t count, std::string &out, bool &lossy)
{
    out.clear();
    lossy = false;
    if (codePage < 0)
        return false;
    Iconv cd(iconvName(codePage), kNativeUtf16);
    if (!cd.valid())
        return false;
    char *in = const_cast<char *>(reinterpret_cast<const char *>(units));
    size_t inLeft = count * 2;
    char chunk[1024];
    bool flushed = false;
    // The loop ends only after the closing call has succeeded, so even empty input makes that call
    // once. For ISO-2022-JP it can write the escape sequence back to ASCII.
    while (!flushed) {
        char *o = chunk;
        size_t oLeft = sizeof(chunk);
        size_t r;
        if (inLeft > 0) {
            r = iconv(cd.handle(), &in, &inLeft, &o, &oLeft);
        } else {
            r = iconv(cd.handle(), nullptr, nullptr, &o, &oLeft); // shift back to the initial state
            flushed = r != size_t(-1);
        }
        out.append(chunk, sizeof(chunk) - oLeft);
        if (r != size_t(-1))
            continue;
        if (errno == E2BIG)
            continue;
        // A character the code page cannot hold: the default character, as the system does.
        lossy = true;
        // The question mark goes through the same converter so that it takes the target's form,
        // such as 00 3F in UTF-16BE. A plain byte is used only if that fails too.
        char16_t qUnit = u'?';
        char *qp = reinterpret_cast<char *>(&qUnit);
        size_t qLeft = 2;
        char outQ[16];
        char *oq = outQ;
        size_t oqLeft = sizeof(outQ);
        if (iconv(cd.handle(), &qp, &qLeft, &oq, &oqLeft) != size_t(-1))
            out.append(outQ, sizeof(outQ) - oqLeft);
        else
            out.push_back('?');
        // A surrogate pair is skipped as a whole, so one lost character gives one question mark,
        // not two.
        size_t skip = 2;
        if (inLeft >= 4) {
            char16_t u0, u1;
            std::memcpy(&u0, in, 2);
            std::memcpy(&u1, in + 2, 2);
            if (u0 >= 0xD800 && u0 <= 0xDBFF && u1 >= 0xDC00 && u1 <= 0xDFFF)
                skip = 4;
        }
        if (skip > inLeft)
            skip = inLeft;
        in += skip;
        inLeft -= skip;
    }
    return true;
}

void decodeUtf8(const unsigned char *bytes, size_t count, bool skipLeadingTrail, std::u16string &out)
{
    out.clear();
    // One unit per byte is the upper limit, since even a four-byte sequence gives just two units.
    out.reserve(count);
    size_t i = 0;
    if (skipLeadingTrail) {
        while (i < count && bytes[i] >= 0x80 && bytes[i] <= 0xBF)
            ++i;
    }
    while (i < count) {
        const unsigned char b = bytes[i];
        if (b < 0x80) {
            out.push_back(char16_t(b));
            ++i;
            continue;
        }
        // The lead byte tells how many trail bytes follow; -1 marks a byte that cannot start a
        // sequence. The test below also makes sure that all trail bytes lie inside the input.
        int more = (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
        uint32_t c = 0;
        bool ok = more > 0 && size_t(more) < count - i;
        if (ok) {
            // Keeps the payload bits of the lead byte: for E2, more is 2, the mask is 0x0F and c
            // starts as 2.
            c = b & (0x3F >> more);
            for (int k = 1; k <= more; ++k) {
                const unsigned char t = bytes[i + size_t(k)];
                if ((t & 0xC0) != 0x80) {
                    ok = false;
                    break;
                }
                c = (c << 6) | (t & 0x3F);
            }
        }
        // Rejects overlong forms: C0 80 would decode to 0, below the minimum of 0x80. ok is tested
        // first because more may be -1, which is no valid index.
        static const uint32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        if (ok && (c < minimum[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)))
            ok = false;
        if (!ok) {
            // Not UTF-8: keep the byte itself so that it can be written back unchanged.
            out.push_back(char16_t(0xDC00 + b));
            // Only one byte is given up, so the next gets its own try: E2 41 yields U+DCE2 and
            // then the letter A.
            ++i;
            continue;
        }
        if (c > 0xFFFF) {
            // U+1F600 leaves 0xF600 after the subtraction and becomes D83D DE00.
            out.push_back(char16_t(0xD800 + ((c - 0x10000) >> 10)));
            out.push_back(char16_t(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            out.push_back(char16_t(c));
        }
        i += size_t(more) + 1;
    }
}

std::string encodeUtf8(const char16_t *units, size_t count)
{
    std::string out;
    out.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const uint32_t u = units[i];
        // Pairs must be tested before the kept bytes, because the low half of a pair may lie in
        // the same range: D83D DC80 is U+1F480, not a stray byte 80.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00u));
            ++i;
        } else if (u >= 0xDC80 && u <= 0xDCFF) {
            out.push_back(char(u - 0xDC00));
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            // Other lone surrogates stand for no byte and have no UTF-8 form, so the replacement
            // character is written.
            appendUtf8(out, 0xFFFD);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

} // namespace CodePageConverter
