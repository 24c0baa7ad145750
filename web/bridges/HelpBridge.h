#pragma once
// The help page's "bridge"; help.js calls linkActivated with the href of every clicked link.

#include <QObject>

class HelpBridge final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(HelpBridge)

public:
    explicit HelpBridge(QObject *parent);

signals:
    void linkActivated(QString link);
};
