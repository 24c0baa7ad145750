#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

#include <sys/stat.h>

class PageDocument;

namespace Vellor {

// Reads an opened book's page files on threads of their own while the window reads the pages
// one by one: a page's read then finds its file read and parsed. Nothing is logged or said here;
// a file that is not a plain regular page of a modest size (a link, a refusal, an error, an image
// carried inline) is left to the page's own read, which says what it says of it. What was read is
// handed out only while the file at its name is still the one read and holds the bytes read. What is held, read or being
// read, stays within a bound; a page's sheet is read by the page, which judges where it lies.
class PageReadAhead
{
public:
    struct Read
    {
        QByteArray bytes;
        QByteArray hash;
        QString text;
        std::unique_ptr<PageDocument> document;
        int depth = 0;
        QHash<QString, QStringList> links;
        // The status of the page file's name now (a regular file).
        struct stat atName {};
        // The folder the name stood in before the read (device, inode).
        std::pair<quint64, quint64> folder{0, 0};
    };

    // Starts reading paths, in their order; linkAttribute: the attribute of the links walked.
    PageReadAhead(const QStringList &paths, const QString &linkAttribute);
    // Stops the reads and waits for the ones under way (each of a page of modest size).
    ~PageReadAhead();
    PageReadAhead(const PageReadAhead &) = delete;
    PageReadAhead &operator=(const PageReadAhead &) = delete;

    // What was read of the file at path, when it is still the file read; false when it was not
    // read ahead (it is then not read ahead any more). Waits for a read under way.
    bool take(const QString &path, Read *read);
    // Whether no file is being read, and none will be until a read is taken or handed back: each
    // was read or left to its page's read, or the reads wait for room.
    bool isDone() const;
    // What a page file of bytes is reckoned to hold once read and parsed: what its read reserves.
    static qint64 reservedFor(qint64 bytes);
    // Hands a taken read back, to be freed on the reading threads.
    void giveBack(Read &&read);

    struct State;

private:
    std::shared_ptr<State> m_state;
};

} // namespace Vellor
