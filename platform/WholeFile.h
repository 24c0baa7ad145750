#pragma once
// The one reader of a book's files that are read whole. A file is opened once; what is not a
// regular file is refused; its size is checked against the bound of its kind before anything
// is read; then exactly what it holds is read, never a buffer of the bound's size. A document
// is also refused when one of its elements has more attributes than any book's: the readers
// (Qt's, libxml2, the page engine) compare each attribute with every earlier one of its element,
// so such an element costs time in the square of their number.

#include <QByteArray>
#include <QVector>
#include <QString>
#include <QtGlobal>

#include <memory>

struct stat;

namespace Vellor {

enum class FileKind {
    Document, // XML or HTML handed to a parser or a view: a page, container, SVG
    XmlDocument, // XML that only Qt's XML readers parse: a package, an outline
    Sheet,    // a style sheet
    Script,   // a script a page loads
    Text,     // any other text file a page loads
    Font,     // a font, read whole to be renamed or copied
    Image,    // image bytes; what an image may decode to is bounded by its pixels elsewhere
    Media     // video or audio, served from the file, never held whole
};

class WholeFile
{
public:
    enum class Outcome {
        Read,              // bytes holds the file (check: it may be read)
        Unreadable,        // missing, or the system refused to open or read it
        NotAFile,          // a folder, a pipe, a device
        TooLarge,          // larger than its kind's bound
        TooManyAttributes, // a document with an element past kMostAttributes
    };

    // Real pages give one element tens of attributes at most; 1,024 costs the readers about half
    // a million comparisons (milliseconds), while 100,000 cost minutes.
    static constexpr int kMostAttributes = 1024;
    // Parsed, a text costs many times its size in memory and work.
    static constexpr qint64 kLargestText = 16 << 20;
    // The largest CJK fonts hold about 20 MB.
    static constexpr qint64 kLargestFont = 64 << 20;
    // Four bytes a pixel at the image gate's 2^28 pixels.
    static constexpr qint64 kLargestImage = qint64(1) << 30;
    // Media is served from its file in pieces: the bound only keeps out what no book carries.
    static constexpr qint64 kLargestMedia = qint64(4) << 30;

    // The most bytes a file of kind may hold.
    static qint64 largest(FileKind kind);

    // The file at path, read whole when its kind allows it (see the outcomes).
    static WholeFile read(const QString &path, FileKind kind);
    // As read; opened takes the status of the file the system opened at path (zeroed when none
    // was), which a name changed meanwhile no longer shows.
    static WholeFile read(const QString &path, FileKind kind, struct stat *opened);
    // As read, but nothing is read: whether the file is a regular file within its kind's byte
    // bound. The attributes of a document are not looked at.
    static WholeFile check(const QString &path, FileKind kind);
    // As read, for a file that must lie inside folder as Files::liesInside judges it (links
    // followed): inside tells whether it does, and a file outside is not read. When the system
    // can tell, the file judged inside is the very file read. atName takes that file's status
    // when it is also the name's own (no link on the way); it is zeroed otherwise.
    static WholeFile readInside(const QString &folder, const QString &path, FileKind kind, bool *inside,
                                struct stat *atName = nullptr);
    // As check, but a regular file (within its bound or not) stays open: descriptor() is the very
    // file judged, to be read in pieces or judged again as another kind (readAs) without its name
    // being looked up again, which by then may lead to another file.
    static WholeFile openJudged(const QString &path, FileKind kind);
    // As openJudged, for a file that must lie inside folder as readInside judges it: a file
    // outside is not kept open.
    static WholeFile openJudgedInside(const QString &folder, const QString &path, FileKind kind, bool *inside);

    // The most attributes one element of the markup in bytes has as any of the readers would
    // see it, counted without parsing in one pass for each way of reading it (XML, the page
    // engine's HTML with scripts on and off and inside SVG, libxml2's HTML); a region is skipped
    // only in the readings that skip it. Script text that merely looks like a tag with more
    // attributes than the bound thus counts: an XML reader takes it for one. The count stops
    // once it passes limit.
    static int mostAttributes(const QByteArray &bytes, int limit = kMostAttributes, bool xmlOnly = false);
    // At least mostAttributes(text) for a text of 8-bit units, in one cheap pass: the bytes that
    // could each start an attribute in some reading (INT_MAX when it declares attribute lists).
    static int attributeBound(const QByteArray &text);
    // Whether mostAttributes passes kMostAttributes; attributeBound settles most documents
    // without its passes. With xmlOnly, only as an XML reader reads the text (and the texts it
    // decodes to): for bytes that go to no other reader.
    static bool hasTooManyAttributes(const QByteArray &bytes, bool xmlOnly = false);
    // The UTF-8 texts a document of UTF-16 or UTF-32 decodes to, one for each reading its byte
    // order mark or the spelling of its first '<' allows; none for a document of 8-bit units.
    static QVector<QByteArray> wideReadings(const QByteArray &bytes);
    // The UTF-8 text a document of 8-bit units decodes to when its meta element or its XML
    // declaration names a charset whose markup need not be ASCII bytes (UTF-7, EBCDIC, UTF-16);
    // none when it names none, or one ASCII's letters, blanks and signs are bytes of.
    static QVector<QByteArray> declaredReadings(const QByteArray &bytes);

    bool isRead() const { return m_outcome == Outcome::Read; }
    Outcome outcome() const { return m_outcome; }
    // The file's bytes; null unless read (an empty file gives an empty, not a null, array).
    const QByteArray &bytes() const { return m_bytes; }
    // The file's size as the system gave it when opened; -1 when it could not be opened.
    qint64 size() const { return m_size; }
    // Why the file was not read: it names the file, its size and the bound passed. Empty when read.
    QString message() const { return m_message; }
    // The regular file openJudged opened, open while this or a copy lives; -1 when none is.
    int descriptor() const { return m_open ? *m_open : -1; }
    // The file openJudged opened, judged as kind and read whole from its start; Unreadable when
    // none is open.
    WholeFile readAs(FileKind kind) const;

private:
    WholeFile() = default;
    static WholeFile open(const QString &path, FileKind kind, bool readIt, struct stat *opened = nullptr);
    // Takes over fd, open on path, whose status is info.
    static WholeFile fromDescriptor(int fd, const struct stat &info, const QString &path, FileKind kind, bool readIt);
    // An embedded resource (":/..."), which the system cannot open.
    static WholeFile embedded(const QString &path, FileKind kind, bool readIt);
    // The file at path opened without waiting, and whether it lies inside folder: judged by where
    // the file opened lies, not by its name. -1 when it could not be opened.
    static int openInside(const QString &folder, const QString &path, struct stat *info, bool *noLinkOnTheWay,
                          bool *inside);
    // Keeps the regular file fd open in the result; closes any other.
    static WholeFile keptOpen(int fd, const struct stat &info, const QString &path, FileKind kind);

    Outcome m_outcome = Outcome::Unreadable;
    QByteArray m_bytes;
    qint64 m_size = -1;
    QString m_message;
    QString m_path;
    std::shared_ptr<const int> m_open;
};

} // namespace Vellor
