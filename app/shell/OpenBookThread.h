#pragma once
// Opens a book file (OPF, EPUB or Zeno) off the user-interface thread. The finished book is
// handed to the user-interface thread and belongs to whoever takes it from book(). The book
// folder is marked as open before the book is read, since reading it writes into the folder:
// a book that another editor holds is not read at all. requestInterruption(), and the program's
// end (Vellor::Stop), end the srcpeel run of a Zeno book and the unpacking of an EPUB or Zeno
// book, set aside what they wrote, and leave the book unread when they come before the reading.

#include <QString>
#include <QStringList>
#include <QThread>

#include <memory>

namespace Vellor {
class BookLock;
class FixedLayoutBook;
}

class OpenBookThread : public QThread
{
    Q_OBJECT

public:
    // heldLock, when given, is the mark already taken for the book's folder.
    OpenBookThread(QString filePath, std::unique_ptr<Vellor::BookLock> heldLock, QObject *parent);
    ~OpenBookThread() override;

    Vellor::FixedLayoutBook *book() const { return m_book; }
    // The folder's mark after the run: null when no book file was found; released when the
    // mark was taken but no book came of it.
    std::unique_ptr<Vellor::BookLock> takeLock();
    // The folder this open unpacked an EPUB or Zeno book into; empty for a package opened as it is.
    QString unpackedFolder() const { return m_unpackedFolder; }
    // Where the book was unpacked and where an earlier unpacked copy of it is, for the console.
    QStringList unpackMessages() const { return m_unpackMessages; }
    // Whether the run removed what a save cut short left in the book (it held the book's mark).
    bool leftoversRemoved() const { return m_leftoversRemoved; }

signals:
    // Plain text, which the shell escapes for the console.
    void emitConsoleMessage(QString msg);

protected:
    void run() override;

private:
    void open();
    void noteUnpacking(const QString &opfPath);

    QString m_filePath;
    Vellor::FixedLayoutBook *m_book = nullptr;
    std::unique_ptr<Vellor::BookLock> m_lock;
    QString m_unpackedFolder;
    bool m_leftoversRemoved = false;
    QStringList m_unpackMessages;
};
