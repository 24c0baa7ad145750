#pragma once
// Opens a book file (OPF, EPUB or Zeno) off the user-interface thread. The finished book is
// handed to the user-interface thread and belongs to whoever takes it from book().

#include <QString>
#include <QStringList>
#include <QThread>

namespace Vellor {
class FixedLayoutBook;
}

class OpenBookThread : public QThread
{
    Q_OBJECT

public:
    OpenBookThread(QString filePath, QObject *parent);

    Vellor::FixedLayoutBook *book() const { return m_book; }
    // The folder this open unpacked an EPUB or Zeno book into; empty for a package opened as it is.
    QString unpackedFolder() const { return m_unpackedFolder; }
    // Where the book was unpacked and where an earlier unpacked copy of it is, for the console.
    QStringList unpackMessages() const { return m_unpackMessages; }

signals:
    void emitConsoleMessage(QString msg);

protected:
    void run() override;

private:
    void noteUnpacking(const QString &opfPath);

    QString m_filePath;
    Vellor::FixedLayoutBook *m_book = nullptr;
    QString m_unpackedFolder;
    QStringList m_unpackMessages;
};
