#include "Logger.h"

#include "FileWrite.h"

#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/spdlog.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QRegularExpression>
#include <QThread>

#include <atomic>
#include <string>
#include <thread>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace Vellor {
namespace Log {

namespace {

// How deep this thread is in LinesTogether scopes.
thread_local int t_linesTogether = 0;

spdlog::level::level_enum toSpd(Level level)
{
    switch (level) {
    case Level::Debug: return spdlog::level::debug;
    case Level::Info: return spdlog::level::info;
    case Level::Warn: return spdlog::level::warn;
    case Level::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

Level fromSpd(spdlog::level::level_enum level)
{
    switch (level) {
    case spdlog::level::trace:
    case spdlog::level::debug: return Level::Debug;
    case spdlog::level::info: return Level::Info;
    case spdlog::level::warn: return Level::Warn;
    default: return Level::Error;
    }
}

// Level names as the TTCC layout writes them.
class LevelFlag : public spdlog::custom_flag_formatter
{
public:
    void format(const spdlog::details::log_msg &msg, const std::tm &, spdlog::memory_buf_t &dest) override
    {
        // Spelt as levelName spells them, without making a string for every line.
        static const spdlog::string_view_t names[] = {"DEBUG", "INFO", "WARN", "ERROR"};
        const spdlog::string_view_t name = names[int(fromSpd(msg.level))];
        dest.append(name.data(), name.data() + name.size());
    }
    std::unique_ptr<custom_flag_formatter> clone() const override { return std::make_unique<LevelFlag>(); }
};

// A message in HTML (colours, bold, line breaks) reads as its text in a file: the tags go and
// the character references are written out. A message not known to be HTML is taken as HTML
// only when it holds a tag, and otherwise stays as it is.
QString plainText(const QString &message, bool markup)
{
    static const QRegularExpression tag(
        QStringLiteral("<\\s*/?\\s*(a|b|i|u|s|p|br|hr|h[1-6]|em|tt|ul|ol|li|div|pre|sub|sup|big|small|font|span|"
                       "code|table|tr|td|th|strong|center|html|body|qt)(?=[\\s/>])[^<>]*>"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression reference(QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[a-zA-Z]{2,6});"));
    // Every tag begins with "<": most messages are passed without running the expression.
    if (!markup && (!message.contains(QLatin1Char('<')) || !message.contains(tag)))
        return message;
    QString text;
    int from = 0;
    for (auto it = tag.globalMatch(message); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        text += message.midRef(from, m.capturedStart() - from);
        // Tags that break a line keep the words around them apart.
        const QString name = m.captured(1).toLower();
        if (name == QLatin1String("br") || name == QLatin1String("p") || name == QLatin1String("li")
            || name == QLatin1String("div") || name == QLatin1String("tr"))
            text += QLatin1Char(' ');
        from = m.capturedEnd();
    }
    text += message.midRef(from);
    static const QHash<QString, QChar> named{{QStringLiteral("lt"), QLatin1Char('<')},
                                             {QStringLiteral("gt"), QLatin1Char('>')},
                                             {QStringLiteral("amp"), QLatin1Char('&')},
                                             {QStringLiteral("quot"), QLatin1Char('"')},
                                             {QStringLiteral("apos"), QLatin1Char('\'')},
                                             {QStringLiteral("nbsp"), QChar(0xa0)}};
    QString out;
    from = 0;
    for (auto it = reference.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1);
        QString decoded = m.captured(0);
        if (name.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const bool hex = name.size() > 1 && (name.at(1) == QLatin1Char('x') || name.at(1) == QLatin1Char('X'));
            const uint code = name.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
            if (ok && code > 0 && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff))
                decoded = QString::fromUcs4(&code, 1);
        } else if (named.contains(name)) {
            decoded = named.value(name);
        }
        out += text.midRef(from, m.capturedStart() - from) + decoded;
        from = m.capturedEnd();
    }
    out += text.midRef(from);
    return out;
}

bool isMarkupLogger(spdlog::string_view_t name);

// The message as plainText gives it.
class PlainMessageFlag : public spdlog::custom_flag_formatter
{
public:
    void format(const spdlog::details::log_msg &msg, const std::tm &, spdlog::memory_buf_t &dest) override
    {
        // Without a "<" there is no tag, and a message not known to be HTML stays as it is.
        const char *payload = msg.payload.data();
        if (!std::memchr(payload, '<', msg.payload.size()) && !isMarkupLogger(msg.logger_name)) {
            dest.append(payload, payload + msg.payload.size());
            return;
        }
        const QByteArray text = plainText(QString::fromUtf8(msg.payload.data(), int(msg.payload.size())),
                                          isMarkupLogger(msg.logger_name))
                                    .toUtf8();
        dest.append(text.constData(), text.constData() + text.size());
    }
    std::unique_ptr<custom_flag_formatter> clone() const override { return std::make_unique<PlainMessageFlag>(); }
};

// TTCC with ISO 8601 dates: "2026-12-12 08:31:43.123 [thread] LEVEL logger - message"; a file
// takes the message as plain text.
std::unique_ptr<spdlog::formatter> ttccFormatter(bool plainMessage = false)
{
    auto formatter = std::make_unique<spdlog::pattern_formatter>();
    formatter->add_flag<LevelFlag>('*');
    formatter->add_flag<PlainMessageFlag>('&');
    formatter->set_pattern(plainMessage ? "%Y-%m-%d %H:%M:%S.%e [%t] %* %n - %&" : "%Y-%m-%d %H:%M:%S.%e [%t] %* %n - %v");
    return formatter;
}

// Appends through a descriptor opened inside the bound and rotates with the gate's renames, so
// that the check and every write act on the same folders.
class RollingSink : public spdlog::sinks::base_sink<std::mutex>
{
public:
    RollingSink(const QString &path, qint64 maxSize, int maxBackups, const QString &bound)
        : m_path(path), m_bound(bound), m_maxSize(maxSize), m_maxBackups(maxBackups)
    {
        const QString folder = QFileInfo(path).absolutePath();
        QString why;
        if (m_bound.isEmpty()) {
            // Unbounded: the folder it names is the bound, made by path as before.
            m_bound = folder;
            if (!QDir().mkpath(folder))
                throw spdlog::spdlog_ex("Failed creating folder " + folder.toStdString());
        } else if (!QFileInfo(folder).isDir() && !Files::makeFoldersInside(m_bound, folder, &why)) {
            throw spdlog::spdlog_ex(why.toStdString());
        }
        if (!openFile(&why))
            throw spdlog::spdlog_ex(why.toStdString());
        m_remembered = remember(this);
    }

protected:
    void sink_it_(const spdlog::details::log_msg &msg) override
    {
        spdlog::memory_buf_t out;
        formatter_->format(msg, out);
        const qint64 length = qint64(out.size());
        // A sink a crash cannot reach holds nothing.
        const bool holding = t_linesTogether > 0 && m_remembered;
        // Lines held for another thread, or for this one out of its scope now, go first.
        if (!m_held.empty() && (!holding || m_heldBy != std::this_thread::get_id()))
            writeHeld();
        // Held lines count as written: a fresh file too stays within its size.
        if ((m_size > 0 || !m_held.empty()) && m_size + qint64(m_held.size()) + length > m_maxSize) {
            writeHeld();
            rollOver();
        }
        if (m_fd < 0) {
            // Dropped, and counted: the roll-over is tried again once as much as a whole file is.
            m_size += length;
            return;
        }
        if (holding && m_held.size() + out.size() <= kHeldMost) {
            m_held.append(out.data(), out.size());
            m_heldBy = std::this_thread::get_id();
            return;
        }
        writeHeld();
        writeOut(out.data(), out.size());
    }
    // Lines reach the file as they are logged, or at the end of the scope that holds them.
    void flush_() override
    {
        if (!m_held.empty() && (t_linesTogether == 0 || m_heldBy != std::this_thread::get_id()))
            writeHeld();
    }

public:
    ~RollingSink() override
    {
        writeHeld();
        closeFile();
        forget(this);
    }
    // The held lines now, for a sink taken off the root.
    void writeHeldNow()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        writeHeld();
    }
    // At a crash: the held lines as they stand, unless a thread is amid a line of this sink.
    void writeHeldAtCrash()
    {
        if (!mutex_.try_lock())
            return;
        writeHeld();
        mutex_.unlock();
    }
    static bool remember(RollingSink *sink)
    {
        for (std::atomic<RollingSink *> &slot : s_live) {
            RollingSink *none = nullptr;
            if (slot.compare_exchange_strong(none, sink))
                return true;
        }
        return false;
    }
    static void forget(RollingSink *sink)
    {
        for (std::atomic<RollingSink *> &slot : s_live) {
            RollingSink *mine = sink;
            slot.compare_exchange_strong(mine, nullptr);
        }
    }
    // The sinks a crash writes the held lines of; one not found room for holds none.
    static std::atomic<RollingSink *> s_live[8];

private:
    bool openFile(QString *why)
    {
        m_fd = Files::openAppendInside(m_bound, m_path, why);
        if (m_fd < 0)
            return false;
        struct stat st;
        m_size = ::fstat(m_fd, &st) == 0 ? qint64(st.st_size) : 0;
        return true;
    }
    void closeFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    QString backup(int index) const { return m_path + QLatin1Char('.') + QString::number(index); }
    static bool present(const QString &path)
    {
        struct stat st;
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
    }
    void writeHeld()
    {
        if (m_held.empty())
            return;
        if (m_fd >= 0)
            writeOut(m_held.data(), m_held.size());
        m_held.clear();
    }
    void writeOut(const char *p, size_t left)
    {
        while (left > 0) {
            const ssize_t n = ::write(m_fd, p, left);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            p += n;
            left -= size_t(n);
            m_size += n;
        }
    }
    // Whether the open file is still the one at the log's name, and not moved away meanwhile
    // (by another editor that shares the log, or with its folder).
    bool openFileAtName() const
    {
        struct stat open;
        struct stat named;
        return m_fd >= 0 && ::fstat(m_fd, &open) == 0
               && ::lstat(QFile::encodeName(m_path).constData(), &named) == 0 && open.st_dev == named.st_dev
               && open.st_ino == named.st_ino;
    }
    // The file never grows past its size. The names move while the file stays open, and the
    // file is replaced only once the new one is open. When another editor sharing the log moved
    // the file away first, a new file takes the free name. A rotation refused or failed (a name
    // the bound refuses, a folder where a backup goes) is not tried again at every line: the file
    // still at the log's name starts again, with a line that says why, as a log without backups
    // does; a file no longer there is left, and the lines are dropped. Either way the next try
    // comes once a whole file's worth of lines has come.
    void rollOver()
    {
        if (m_maxBackups <= 0 && m_fd >= 0) {
            if (!startAgain(QString()))
                dropLines();
            return;
        }
        QString why;
        bool ok = true;
        if (m_maxBackups > 0 && present(m_path)) {
            if (present(backup(m_maxBackups)))
                ok = Files::removeInside(m_bound, backup(m_maxBackups), &why);
            for (int i = m_maxBackups - 1; ok && i >= 1; --i) {
                if (present(backup(i)))
                    ok = Files::renameInside(m_bound, backup(i), backup(i + 1), &why);
            }
            ok = ok && Files::renameInside(m_bound, m_path, backup(1), &why);
        }
        if (!ok && !present(m_path))
            ok = true;
        const int fd = ok ? Files::openAppendInside(m_bound, m_path, &why) : -1;
        if (fd >= 0) {
            m_rollOverFailing = false;
            closeFile();
            m_fd = fd;
            struct stat st;
            m_size = ::fstat(m_fd, &st) == 0 ? qint64(st.st_size) : 0;
            return;
        }
        // Said once for a run of refusals, not once a try.
        if (!m_rollOverFailing)
            std::fprintf(stderr, "Log %s not rolled over: %s\n", qPrintable(m_path), qPrintable(why));
        m_rollOverFailing = true;
        if (!openFileAtName() || !startAgain(why))
            dropLines();
    }
    void dropLines()
    {
        closeFile();
        m_size = 0;
    }
    // Empties the file through the descriptor already checked; with a reason, its first line
    // says why the lines before it are gone.
    bool startAgain(const QString &why)
    {
        if (::ftruncate(m_fd, 0) != 0)
            return false;
        m_size = 0;
        if (why.isEmpty())
            return true;
        const QByteArray text =
            QStringLiteral("Log not rolled over, the lines before were dropped: %1").arg(why).toUtf8();
        const spdlog::details::log_msg note(spdlog::string_view_t("Logger"), spdlog::level::warn,
                                            spdlog::string_view_t(text.constData(), size_t(text.size())));
        spdlog::memory_buf_t out;
        formatter_->format(note, out);
        writeOut(out.data(), out.size());
        return true;
    }

    QString m_path;
    QString m_bound;
    qint64 m_maxSize;
    int m_maxBackups;
    qint64 m_size = 0;
    int m_fd = -1;
    bool m_rollOverFailing = false;
    // What a kill can take from the file: a page parse's lines fit many times over.
    static constexpr size_t kHeldMost = 4 << 10;
    // Lines of one thread's LinesTogether scope, not written yet.
    std::string m_held;
    std::thread::id m_heldBy;
    bool m_remembered = false;
};

std::atomic<RollingSink *> RollingSink::s_live[8];

struct Registry
{
    std::mutex mutex;
    QHash<QString, Logger *> loggers;
    std::shared_ptr<spdlog::sinks::dist_sink_mt> root = std::make_shared<spdlog::sinks::dist_sink_mt>();
    std::atomic<int> level{int(Level::Debug)};
    QSet<QByteArray> markupLoggers;
    std::atomic<int> markupCount{0};
};

Registry &registry()
{
    static Registry *r = new Registry; // never destroyed: loggers are used until exit
    return *r;
}

bool isMarkupLogger(spdlog::string_view_t name)
{
    Registry &r = registry();
    // Asked for every line: without such loggers the lock is not taken.
    if (r.markupCount.load() == 0)
        return false;
    std::lock_guard<std::mutex> lock(r.mutex);
    return !r.markupLoggers.isEmpty()
           && r.markupLoggers.contains(QByteArray::fromRawData(name.data(), int(name.size())));
}

} // namespace

QString levelName(Level level)
{
    switch (level) {
    case Level::Debug: return QStringLiteral("DEBUG");
    case Level::Info: return QStringLiteral("INFO");
    case Level::Warn: return QStringLiteral("WARN");
    case Level::Error: return QStringLiteral("ERROR");
    }
    return QString();
}

Appender::Appender(std::shared_ptr<spdlog::sinks::sink> sink) : m_sink(std::move(sink))
{
    m_sink->set_formatter(ttccFormatter());
    m_sink->set_level(spdlog::level::trace);
}

Appender::~Appender() = default;

RollingFileAppender::RollingFileAppender(const QString &filePath, qint64 maxFileSize, int maxBackupIndex,
                                         const QString &bound)
    : Appender(std::make_shared<RollingSink>(filePath, maxFileSize, maxBackupIndex, bound)), m_path(filePath)
{
    sink()->set_formatter(ttccFormatter(true));
}

Logger::Logger(const QString &name) : m_name(name)
{
    m_logger = std::make_shared<spdlog::logger>(name.toStdString(), registry().root);
    m_logger->set_level(spdlog::level::trace);
    m_logger->flush_on(spdlog::level::trace);
}

Logger *Logger::logger(const QString &name)
{
    Registry &r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    Logger *&l = r.loggers[name];
    if (!l)
        l = new Logger(name);
    return l;
}

Logger *Logger::rootLogger() { return logger(QStringLiteral("root")); }

void Logger::addAppender(const std::shared_ptr<Appender> &appender)
{
    if (appender)
        registry().root->add_sink(appender->sink());
}

void Logger::removeAppender(const std::shared_ptr<Appender> &appender)
{
    if (!appender)
        return;
    registry().root->remove_sink(appender->sink());
    // Lines held for a scope still open would otherwise wait for the appender's end.
    if (auto *rolling = dynamic_cast<RollingSink *>(appender->sink().get()))
        rolling->writeHeldNow();
}

void Logger::setRootLevel(Level level) { registry().level = int(level); }
Level Logger::rootLevel() { return Level(registry().level.load()); }

bool Logger::isDebugEnabled() const { return rootLevel() == Level::Debug; }

void Logger::setMessagesAreMarkup(bool markup)
{
    Registry &r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (markup)
        r.markupLoggers.insert(m_name.toUtf8());
    else
        r.markupLoggers.remove(m_name.toUtf8());
    r.markupCount = r.markupLoggers.size();
}

void Logger::log(Level level, const QString &message) const
{
    if (int(level) < registry().level.load())
        return;
    const QByteArray text = message.toUtf8();
    m_logger->log(toSpd(level), spdlog::string_view_t(text.constData(), size_t(text.size())));
}

LinesTogether::LinesTogether()
{
    ++t_linesTogether;
}

LinesTogether::~LinesTogether()
{
    if (--t_linesTogether == 0)
        registry().root->flush();
}

void writeHeldLinesAtCrash()
{
    for (std::atomic<RollingSink *> &slot : RollingSink::s_live) {
        if (RollingSink *sink = slot.load())
            sink->writeHeldAtCrash();
    }
}

void Logger::debug(const QString &message) const { log(Level::Debug, message); }
void Logger::info(const QString &message) const { log(Level::Info, message); }
void Logger::warn(const QString &message) const { log(Level::Warn, message); }
void Logger::error(const QString &message) const { log(Level::Error, message); }

} // namespace Log
} // namespace Vellor
