#pragma once
// Sends Qt's own messages (qWarning, qCritical, ...) to the application log as well, under the
// logger "Qt", and on to the previous handler (the terminal).

class QtMessageLog
{
public:
    static void install();

private:
    QtMessageLog() = delete;
};
