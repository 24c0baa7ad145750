#pragma once
// Named loggers over spdlog, shaped like the editor's logging conventions: one logger per
// class under a dotted name, levels DEBUG/INFO/WARN/ERROR, a root that owns the appenders,
// and appenders that can be added and removed while the program runs.

#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

namespace spdlog {
class logger;
namespace sinks { class sink; }
}

namespace Vellor {
namespace Log {

enum class Level { Debug = 0, Info = 1, Warn = 2, Error = 3 };

QString levelName(Level level);

// An output of the root logger. Wraps one spdlog sink with the TTCC layout.
class Appender
{
public:
    virtual ~Appender();
    std::shared_ptr<spdlog::sinks::sink> sink() const { return m_sink; }

protected:
    explicit Appender(std::shared_ptr<spdlog::sinks::sink> sink);

private:
    std::shared_ptr<spdlog::sinks::sink> m_sink;
};

// Rolls "name" over to "name.1" .. "name.N" when it would grow past maxFileSize;
// creates a missing folder and appends to an existing file. With a bound, the file, its folder
// and the backups are opened, made, renamed and removed only inside it (Files::*Inside), so a
// folder or file swapped for a link never leads the log elsewhere; throws when it can't be opened.
class RollingFileAppender : public Appender
{
public:
    RollingFileAppender(const QString &filePath, qint64 maxFileSize, int maxBackupIndex,
                        const QString &bound = QString());
    QString filePath() const { return m_path; }

private:
    QString m_path;
};

class Logger
{
public:
    // The logger of that name, created on first use; lives until the process ends.
    static Logger *logger(const QString &name);
    static Logger *rootLogger();

    // Attaches or detaches an appender on the root, so every logger writes to it.
    static void addAppender(const std::shared_ptr<Appender> &appender);
    static void removeAppender(const std::shared_ptr<Appender> &appender);
    static void setRootLevel(Level level);
    static Level rootLevel();

    QString name() const { return m_name; }
    bool isDebugEnabled() const;

    // Whether every message of this logger is HTML (the console's messages): a file then writes
    // its text, references decoded, also when it holds no tag. Other messages lose their tags
    // only when they hold one.
    void setMessagesAreMarkup(bool markup);

    void debug(const QString &message) const;
    void info(const QString &message) const;
    void warn(const QString &message) const;
    void error(const QString &message) const;
    void log(Level level, const QString &message) const;

private:
    explicit Logger(const QString &name);
    QString m_name;
    std::shared_ptr<spdlog::logger> m_logger;
};

// While one lives, the lines this thread logs reach each log file together, in one write, when
// the outermost ends (a page's parse logs a handful of lines within microseconds, and each
// write costs the file system more than the line). A line of another thread writes them first,
// so each file keeps the order this process logged them in. Held lines are written at 4 KiB, so
// a kill takes no more than that; keep scopes to work that never waits.
class LinesTogether
{
public:
    LinesTogether();
    ~LinesTogether();
    LinesTogether(const LinesTogether &) = delete;
    LinesTogether &operator=(const LinesTogether &) = delete;
};

// Writes the lines LinesTogether holds now, taking no lock that may be held: for a crash report,
// whose process ends before the scope would.
void writeHeldLinesAtCrash();

} // namespace Log
} // namespace Vellor

// One logger line per file: PX_LOGGER("FixedLayoutBook.Page") at file scope defines the file's
// logger(), which looks its logger up once.
#define PX_LOGGER(name)                                                                            \
    static Vellor::Log::Logger *logger()                                                           \
    {                                                                                              \
        static Vellor::Log::Logger *const fileLogger = Vellor::Log::Logger::logger(QStringLiteral(name)); \
        return fileLogger;                                                                         \
    }
