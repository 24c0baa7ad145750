/*
 * Drives modal dialogs from a timer, so a test can make a blocking call and still have its dialogs
 * answered from the nested event loop. The queue methods store callables; poll() offers the
 * visible modal dialog to the first one and drops it once it returns true. An answer that returns
 * false stays at the head and holds back those behind it, so answers must be queued in the order
 * the dialogs appear.
 */
#include "tests/support/ModalAnswerer.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace PxTest {

ModalAnswerer::ModalAnswerer(QObject *parent)
    : QObject(parent)
{
    // The timer runs for the object's whole life, so an answerer that merely exists already
    // accepts dialogs, even with nothing queued.
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::poll);
    m_timer.start();
}

bool ModalAnswerer::accept(QWidget *dialog)
{
    if (qobject_cast<QProgressDialog *>(dialog))
        return false;
    if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
        // Prefers the default button, then Ok, then Yes, then the first button. Clicking, unlike
        // accept(), lets the box record which button was pressed.
        QAbstractButton *button = box->defaultButton();
        if (!button)
            button = box->button(QMessageBox::Ok);
        if (!button)
            button = box->button(QMessageBox::Yes);
        if (!button && !box->buttons().isEmpty())
            button = box->buttons().first();
        if (button) {
            button->click();
            return true;
        }
    }
    if (auto *d = qobject_cast<QDialog *>(dialog)) {
        d->accept();
        return true;
    }
    dialog->close();
    return true;
}

bool ModalAnswerer::reject(QWidget *dialog)
{
    if (auto *progress = qobject_cast<QProgressDialog *>(dialog)) {
        progress->cancel();
        return true;
    }
    if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
        // Without an escape button the box falls through to the plain QDialog reject below.
        if (QAbstractButton *escape = box->escapeButton()) {
            escape->click();
            return true;
        }
    }
    if (auto *d = qobject_cast<QDialog *>(dialog)) {
        d->reject();
        return true;
    }
    dialog->close();
    return true;
}

void ModalAnswerer::queueAccept()
{
    queue(&ModalAnswerer::accept);
}

void ModalAnswerer::queueReject()
{
    queue(&ModalAnswerer::reject);
}

void ModalAnswerer::queueButton(const QString &text)
{
    // A dialog without a matching button stays open and is searched again at the next poll.
    // Mnemonic marks are stripped first, so "&Save" matches "Save".
    queue([text](QWidget *dialog) {
        // A busy dialog's Cancel is pressed only by queueCancelProgress.
        if (qobject_cast<QProgressDialog *>(dialog))
            return false;
        for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
            if (button->text().remove(QLatin1Char('&')) == text) {
                button->click();
                return true;
            }
        }
        return false;
    });
}

void ModalAnswerer::queueText(const QString &text)
{
    queue([text](QWidget *dialog) {
        if (auto *input = qobject_cast<QInputDialog *>(dialog)) {
            input->setTextValue(text);
            input->accept();
            return true;
        }
        return false;
    });
}

void ModalAnswerer::queueFileName(const QString &path)
{
    queue([path](QWidget *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        if (!files)
            return false;
        // selectFile() leaves the name field alone while it has the focus, and the folder
        // model fills in a thread: type the path into the field, as a user would.
        files->setDirectory(QFileInfo(path).absolutePath());
        if (auto *edit = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            edit->setText(path);
        else
            files->selectFile(path);
        // accept() is protected in QFileDialog, so it is invoked by name. The dialog may refuse
        // the path and stay open; visibility then decides whether the same answer is tried again.
        QMetaObject::invokeMethod(files, "accept");
        return !files->isVisible();
    });
}

void ModalAnswerer::queueCancelProgress()
{
    queue([](QWidget *dialog) {
        auto *progress = qobject_cast<QProgressDialog *>(dialog);
        if (!progress)
            return false;
        progress->cancel();
        return true;
    });
}

void ModalAnswerer::poll()
{
    QWidget *dialog = QApplication::activeModalWidget();
    if (!dialog || !dialog->isVisible())
        return;
    // A dialog left open is seen at many polls but recorded once. Each branch adds exactly one
    // text, perhaps empty, which keeps titles and texts at matching indexes.
    if (dialog != m_current) {
        m_current = dialog;
        m_titles << dialog->windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            m_texts << box->text();
        else if (auto *input = qobject_cast<QInputDialog *>(dialog))
            m_texts << input->labelText();
        else if (auto *progress = qobject_cast<QProgressDialog *>(dialog))
            m_texts << progress->labelText();
        else
            m_texts << QString();
    }
    // Works on a copy, which stays valid if the queue changes while the answer runs.
    const Answer answer = m_answers.isEmpty() ? Answer(&ModalAnswerer::accept) : m_answers.first();
    if (answer(dialog)) {
        if (!m_answers.isEmpty())
            m_answers.removeFirst();
        // Forgetting the pointer lets a later dialog be recorded even if it is allocated at the
        // same address.
        m_current = nullptr;
    }
}

} // namespace PxTest
