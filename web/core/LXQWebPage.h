#pragma once

#include <QWebPage>

// Script alerts become message boxes, script console output goes to the log.
class LXQWebPage : public QWebPage
{
    Q_OBJECT
public:
    explicit LXQWebPage(QObject *parent = nullptr);

protected:
    void javaScriptAlert(QWebFrame *frame, const QString &msg) override;
    void javaScriptConsoleMessage(const QString &message, int lineNumber, const QString &sourceID) override;
};
