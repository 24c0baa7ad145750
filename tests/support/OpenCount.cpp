/*
 * Counts opens of a path through an inotify descriptor that lives as long as the object. The
 * constructor starts the watch, and opens() drains the queued events into a running total, so
 * repeated calls add up rather than start again.
 */
#include "OpenCount.h"

#include <QFile>

#include <sys/inotify.h>
#include <unistd.h>

OpenCount::OpenCount(const QString &path)
    : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    m_watching = m_fd >= 0 && ::inotify_add_watch(m_fd, QFile::encodeName(path).constData(), IN_OPEN) >= 0;
}

OpenCount::~OpenCount()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int OpenCount::opens()
{
    alignas(struct inotify_event) char buffer[4096];
    for (;;) {
        // The descriptor is non-blocking, so an empty queue makes read() fail and ends the loop
        // instead of waiting.
        const ssize_t got = m_fd >= 0 ? ::read(m_fd, buffer, sizeof buffer) : -1;
        if (got <= 0)
            return m_opens;
        for (ssize_t at = 0; at < got;) {
            const auto *event = reinterpret_cast<const struct inotify_event *>(buffer + at);
            m_opens += (event->mask & IN_OPEN) ? 1 : 0;
            // Events vary in size: a fixed header, then len bytes of name.
            at += ssize_t(sizeof(struct inotify_event) + event->len);
        }
    }
}
