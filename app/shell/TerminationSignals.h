#pragma once
// SIGTERM, SIGINT and SIGHUP end the program through its event loop, like a quit, so that the
// exit clean-up (window, book, worker threads) runs instead of the process vanishing midway.
// The handler also stops every long action at once (Vellor::Stop::endProgram).

#include <QObject>

class QSocketNotifier;

class TerminationSignals final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TerminationSignals)

public:
    // Installs the handlers for the process; one object at a time.
    explicit TerminationSignals(QObject *parent = nullptr);
    // Restores the default handling.
    ~TerminationSignals() override;

signals:
    // On the thread of this object, after the handler returned.
    void received(int signalNumber);

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
};
