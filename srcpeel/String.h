#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Text of the extraction tool: bytes plus the encoding they are in, a selection,
// a cursor and an error state. Paths and arguments are held as UTF-16 (code page 65002).
// Failures never throw: they leave an error id in the object.
class String
{
public:
    enum Type { TypeNone = 0, TypeSingleByte = 1, TypeUtf16 = 2, TypeMultiByte = 3 };
    enum : int { CodePageUnknown = -1, CodePageUtf16 = 65002, CodePageUtf8 = 65001, CodePage7Bit = 20105 };
    enum ErrorId : int {
        ErrorReservedName = 101,
        ErrorOutOfMemory = 1001,
        ErrorBytesMissing = 1002,
        ErrorNoEncoding = 1003,
        ErrorConversion = 1004,
        ErrorBeforeStart = 1006,
        ErrorDecoding = 1008,
        ErrorMixedEncoding = 1009
    };
    enum StateId : int { StatePastEnd = 1001, StateLossy = 1002 };

    String();
    String(const char16_t *wide);
    String(const String &other);
    String(String &&other) noexcept;
    String &operator=(const String &other);
    String &operator=(String &&other) noexcept;
    ~String();

    // Paths from and to the system: Linux names are bytes, usually UTF-8; bytes that are
    // not valid UTF-8 travel as U+DC80..U+DCFF so that every name comes back unchanged.
    static String fromSystem(const char *bytes);
    static String fromSystem(const char *bytes, size_t count);
    std::string toSystem() const;
    static String fromUtf8(const std::string &utf8) { return fromSystem(utf8.data(), utf8.size()); }
    std::string toUtf8() const { return toSystem(); }
    std::u16string toU16() const;

    static int typeOfCodePage(int codePage);

    // Raw content.
    bool setBytes(const void *bytes, int count, int type, int codePage);
    void clear();
    bool append(const void *bytes, int count, int type, int codePage);
    bool append(const String &other);
    bool append(const char16_t *wide);
    bool appendChar(uint32_t codePoint);
    bool appendNumber(uint64_t value, unsigned radix);

    bool convert(int type, int codePage);

    // 0 when equal (or, with prefix, when other is a prefix of this selection), else -1/1.
    int compare(const String &other, bool foldAscii = false, bool prefix = false) const;
    int compare(const char16_t *literal, bool foldAscii = false, bool prefix = false) const;
    bool operator==(const String &other) const { return compare(other) == 0; }
    bool operator!=(const String &other) const { return compare(other) != 0; }

    // Iteration over the selection.
    uint32_t nextChar();
    uint32_t charAt(int position);
    void resetCursor();

    // Selection helpers. All positions are byte offsets into the text.
    void selectAll();
    bool selectToLast(char16_t a, char16_t b, bool includeChar);
    bool selectAfterLast(char16_t a, char16_t b, bool includeChar);
    bool selectFolder();   // up to the last separator, without it
    bool selectFileName(); // after the last separator
    bool selectBaseName(); // file name without the part from its last "."
    bool selectChars(int first, int last); // character positions, last exclusive
    void crop();
    bool dropTrailingSeparator();
    int charCount() const;
    bool replaceAll(const String &from, const String &to);

    // NUL-terminated view of the text (the buffer always keeps two spare bytes).
    const char16_t *wideView() const;
    const char *byteView() const;

    const unsigned char *data() const { return m_data; }
    int length() const { return m_length; }
    bool isEmpty() const { return m_length == 0; }
    int type() const { return m_type; }
    int codePage() const { return m_codePage; }
    int selStart() const { return m_selStart; }
    int selEnd() const { return m_selEnd; }
    int selectionLength() const { return m_selEnd - m_selStart; }
    int cursor() const { return m_cursor; }
    int error() const { return m_error; }
    int state() const { return m_state; }
    int mark() const { return m_mark; }
    bool quiet() const { return m_quiet; }
    bool wipe() const { return m_wipe; }
    void setQuiet(bool quiet) { m_quiet = quiet; }
    void setWipe(bool wipe) { m_wipe = wipe; }
    void setMark(int mark) { m_mark = mark; }
    void setState(int state) { m_state = state; }
    void clearError() const { m_error = 0; }
    // Error recording is part of the text's diagnostics, also for texts passed as const.
    void recordError(int id) const;

    static const char16_t kSeparator = u'/';

private:
    bool reserve(int bytes);
    void freeBuffer();
    bool takeBuffer(unsigned char *bytes, int length, int capacity);
    int unitSize() const { return m_type == TypeUtf16 ? 2 : 1; }
    int charLengthAt(int offset, int end) const;
    uint32_t decodeAt(int offset, int end, int *len) const;
    int lastIndexOf(char16_t a, char16_t b) const;
    bool decodeToUtf16(const unsigned char *bytes, int count, std::u16string &out);
    bool encodeFromUtf16(const std::u16string &in, int type, int codePage, std::string &out, bool &lossy);

    bool m_quiet = false;
    mutable int m_error = 0;
    int m_state = 0;
    int m_reserved = 0;
    int m_type = TypeNone;
    int m_codePage = CodePageUnknown;
    int m_selStart = 0;
    int m_selEnd = 0;
    int m_cursor = -1;
    int m_mark = -1;
    bool m_cursorReset = false;
    bool m_wipe = false;
    int m_capacity = 0;
    int m_length = 0;
    unsigned char *m_data = nullptr;
};
