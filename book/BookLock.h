#pragma once
// Marks a book folder as open in this editor, so that a second editor does not edit the same
// package and lose the first one's pages on its next save. The mark is a hidden file in the
// book folder holding an flock: the system drops the flock when the holder ends in any way,
// so a mark left by a crash is recognised as stale and taken over. The file also names the
// holder (process id and host) for the message that another editor sees. Only a plain file
// is ever opened as the mark: a link, folder or special file of that name is left untouched.

#include <QString>

namespace Vellor {

class BookLock
{
public:
    enum class Result {
        Taken,         // this editor holds the book now
        HeldElsewhere, // another running editor holds it; holderPid() and holderHost() name it
        Unavailable,   // no mark could be made (a read-only folder): nothing is held
        NotAMark       // the mark's name is taken by something that is not a mark this user can lock
    };

    static const QString kFileName;

    explicit BookLock(const QString &bookDirectory);
    ~BookLock();
    BookLock(const BookLock &) = delete;
    BookLock &operator=(const BookLock &) = delete;

    Result tryLock();
    // Removes the mark; also done by the destructor.
    void unlock();

    bool isLocked() const { return m_fd >= 0; }
    // What the last tryLock found.
    Result result() const { return m_result; }
    // False when the book must not be opened here: another editor holds it, or the mark's name
    // is taken by something else.
    bool allowsOpen() const { return m_result == Result::Taken || m_result == Result::Unavailable; }
    // The holder's process id and host as the mark names them, after HeldElsewhere.
    qint64 holderPid() const { return m_holderPid; }
    QString holderHost() const { return m_holderHost; }
    // True after Taken when a mark of an editor that ended without removing it was found.
    bool tookOverStaleMark() const { return m_stale; }
    QString path() const { return m_path; }
    QString bookDirectory() const { return m_bookDirectory; }

private:
    Result take();
    bool readHolder(int fd);

    QString m_bookDirectory;
    QString m_path;
    int m_fd = -1;
    Result m_result = Result::Unavailable;
    qint64 m_holderPid = 0;
    QString m_holderHost;
    bool m_stale = false;
};

} // namespace Vellor
