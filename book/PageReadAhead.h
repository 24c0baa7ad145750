#pragma once

#include "platform/WholeFile.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

#include <sys/stat.h>

class PageDocument;

namespace Vellor {

// Reads an opened book's page files, and the sheets they link, on threads of their own while
// the window reads the pages one by one: a page's read then finds its file read and parsed.
// Nothing is logged or said here; a file that is not a plain regular page (a link, a refusal,
// an error) is left to the page's own read, which says what it says of it. What was read is
// handed out only while the file at its name is still the one read.
class PageReadAhead
{
public:
    struct Sheet
    {
        QString href;
        QString path;
        // As WholeFile::readInside gave it, with its judgement.
        WholeFile file;
        bool inside;
        // Its bytes' hash and text, and the status of its name now (a regular file).
        QByteArray hash;
        QString text;
        struct stat atName {};
    };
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
        // The sheet the page's last sheetLink names, when it was read with the page.
        std::optional<Sheet> sheet;
    };

    // Starts reading paths, in their order; root is the folder the sheets must lie inside,
    // linkAttribute the attribute that marks the links to read and which of them names the sheet.
    PageReadAhead(const QStringList &paths, const QString &root, const QString &linkAttribute,
                  const QString &sheetLink);
    // Stops the reads and waits for the ones under way.
    ~PageReadAhead();
    PageReadAhead(const PageReadAhead &) = delete;
    PageReadAhead &operator=(const PageReadAhead &) = delete;

    // What was read of the file at path, when it is still the file read; false when it was not
    // read ahead (it is then not read ahead any more). Waits for a read under way.
    bool take(const QString &path, Read *read);
    // Whether no file is being read or waits to be: each was read or left to its page's read.
    bool isDone() const;
    // Hands a taken read back, to be freed on the reading threads.
    void giveBack(Read &&read);
    // href joined to the folder of the page file at pagePath, as a page resolves its links.
    static QString resolveIn(const QString &pagePath, const QString &href);

    struct State;

private:
    std::shared_ptr<State> m_state;
};

} // namespace Vellor
