#pragma once
// Answers the modal dialogs, message boxes and script alerts, confirmations and prompts that
// open while a test runs a call, and remembers what they said.

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;

namespace PxTest {

class ModalAnswerer : public QObject
{
    Q_OBJECT
public:
    // What to do with one dialog; returns false to leave it open for the next poll.
    using Answer = std::function<bool(QWidget *dialog)>;

    explicit ModalAnswerer(QObject *parent = nullptr);

    // Answers are used in order; when they run out, every further dialog is accepted.
    void queue(const Answer &answer) { m_answers << answer; }
    void queueAccept();
    void queueReject();
    // Presses the button whose text, without mnemonics, equals text (never in a progress dialog).
    void queueButton(const QString &text);
    // Types text into an input dialog and accepts it.
    void queueText(const QString &text);
    // Chooses path in a file dialog (open, save or folder) and accepts it.
    void queueFileName(const QString &path);
    // Presses Cancel in a progress dialog once it is shown.
    void queueCancelProgress();

    int answered() const { return m_titles.size(); }
    QStringList titles() const { return m_titles; }
    // The text of message boxes and the label of input dialogs.
    QStringList texts() const { return m_texts; }

    // A progress dialog is not a question: accept leaves it open for the next answer.
    static bool accept(QWidget *dialog);
    static bool reject(QWidget *dialog);

private:
    void poll();

    QTimer m_timer;
    QList<Answer> m_answers;
    QStringList m_titles;
    QStringList m_texts;
    QWidget *m_current = nullptr;
};

} // namespace PxTest
