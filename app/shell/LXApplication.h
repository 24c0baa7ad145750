#pragma once
// The editor's application object: opens a book when the desktop sends a file-open event,
// and keeps the event loop alive when a standard exception escapes an event handler.

#include <QApplication>

class LXApplication : public QApplication
{
    Q_OBJECT

public:
    LXApplication(int &argc, char **argv);
    ~LXApplication() override;

    bool event(QEvent *e) override;
    bool notify(QObject *receiver, QEvent *e) override;
};
