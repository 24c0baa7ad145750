#pragma once
// Opens a book file (OPF, EPUB or Zeno) off the user-interface thread. The finished book is
// handed to the user-interface thread and belongs to whoever takes it from book().

#include <QString>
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

signals:
    void emitConsoleMessage(QString msg);

protected:
    void run() override;

private:
    QString m_filePath;
    Vellor::FixedLayoutBook *m_book = nullptr;
};
