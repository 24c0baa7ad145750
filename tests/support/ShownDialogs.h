#pragma once
// Records the label of every progress dialog the moment it is shown. A busy dialog that closes
// itself may come and go between two polls of the modal-dialog answerer.

#include <QApplication>
#include <QEvent>
#include <QProgressDialog>
#include <QStringList>

namespace PxTest {

class ShownDialogs : public QObject
{
public:
    ShownDialogs() { qApp->installEventFilter(this); }
    ~ShownDialogs() override { qApp->removeEventFilter(this); }

    QStringList progressLabels() const { return m_labels; }

    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *progress = qobject_cast<QProgressDialog *>(object))
                m_labels << progress->labelText();
        }
        return false;
    }

private:
    QStringList m_labels;
};

} // namespace PxTest
