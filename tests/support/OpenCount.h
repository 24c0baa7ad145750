#pragma once
// Counts the opens of one file by what inotify saw, not by timing: each open is queued as it
// happens, so none of those made before opens() is still to come.

#include <QString>

class OpenCount
{
public:
    explicit OpenCount(const QString &path);
    ~OpenCount();
    OpenCount(const OpenCount &) = delete;
    OpenCount &operator=(const OpenCount &) = delete;

    bool watching() const { return m_watching; }
    // The opens of the file since it was watched.
    int opens();

private:
    int m_fd;
    bool m_watching = false;
    int m_opens = 0;
};
