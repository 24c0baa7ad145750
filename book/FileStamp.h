#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// What a file of the book held when the editor last read or wrote it, so that a save can tell
// whether another program changed it meanwhile. The size and time spare reading it again while
// nobody touched it.
class FileStamp
{
public:
    // Notes bytes as what the file at path holds now (just read from it or written to it).
    void note(const QString &path, const QByteArray &bytes);
    // Notes what the file holds now; forgets it when it cannot be read.
    void noteFile(const QString &path);
    void forget() { m_known = false; }
    bool isKnown() const { return m_known; }

    // Whether the file at path holds other bytes than noted. False when nothing was noted and
    // when no file is there any more (nothing of another program's is lost then).
    bool isChanged(const QString &path) const;

private:
    bool m_known = false;
    mutable qint64 m_size = 0;
    mutable QDateTime m_modified;
    QByteArray m_hash;
};
