#include "Logger.h"

#include <spdlog/details/file_helper.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/spdlog.h>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QThread>

#include <atomic>
#include <cstdio>

namespace Vellor {
namespace Log {

namespace {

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
        const QByteArray name = levelName(fromSpd(msg.level)).toLatin1();
        dest.append(name.constData(), name.constData() + name.size());
    }
    std::unique_ptr<custom_flag_formatter> clone() const override { return std::make_unique<LevelFlag>(); }
};

// TTCC with ISO 8601 dates: "2026-12-12 08:31:43.123 [thread] LEVEL logger - message".
std::unique_ptr<spdlog::formatter> ttccFormatter()
{
    auto formatter = std::make_unique<spdlog::pattern_formatter>();
    formatter->add_flag<LevelFlag>('*');
    formatter->set_pattern("%Y-%m-%d %H:%M:%S.%e [%t] %* %n - %v");
    return formatter;
}

class RollingSink : public spdlog::sinks::base_sink<std::mutex>
{
public:
    RollingSink(const QString &path, qint64 maxSize, int maxBackups)
        : m_path(path), m_maxSize(maxSize), m_maxBackups(maxBackups)
    {
        m_file.open(spdlog::filename_t(path.toStdString()), false);
        m_size = qint64(m_file.size());
    }

protected:
    void sink_it_(const spdlog::details::log_msg &msg) override
    {
        spdlog::memory_buf_t out;
        formatter_->format(msg, out);
        if (m_size > 0 && m_size + qint64(out.size()) > m_maxSize)
            rollOver();
        m_file.write(out);
        m_size += qint64(out.size());
    }
    void flush_() override { m_file.flush(); }

private:
    void rollOver()
    {
        m_file.close();
        if (m_maxBackups > 0) {
            QFile::remove(m_path + "." + QString::number(m_maxBackups));
            for (int i = m_maxBackups - 1; i >= 1; --i)
                QFile::rename(m_path + "." + QString::number(i), m_path + "." + QString::number(i + 1));
            QFile::rename(m_path, m_path + ".1");
        }
        m_file.open(spdlog::filename_t(m_path.toStdString()), true);
        m_size = 0;
    }

    QString m_path;
    qint64 m_maxSize;
    int m_maxBackups;
    qint64 m_size = 0;
    spdlog::details::file_helper m_file;
};

struct Registry
{
    std::mutex mutex;
    QHash<QString, Logger *> loggers;
    std::shared_ptr<spdlog::sinks::dist_sink_mt> root = std::make_shared<spdlog::sinks::dist_sink_mt>();
    std::atomic<int> level{int(Level::Debug)};
};

Registry &registry()
{
    static Registry *r = new Registry; // never destroyed: loggers are used until exit
    return *r;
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

RollingFileAppender::RollingFileAppender(const QString &filePath, qint64 maxFileSize, int maxBackupIndex)
    : Appender(std::make_shared<RollingSink>(filePath, maxFileSize, maxBackupIndex)), m_path(filePath)
{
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
    if (appender)
        registry().root->remove_sink(appender->sink());
}

void Logger::setRootLevel(Level level) { registry().level = int(level); }
Level Logger::rootLevel() { return Level(registry().level.load()); }

bool Logger::isDebugEnabled() const { return rootLevel() == Level::Debug; }

void Logger::log(Level level, const QString &message) const
{
    if (int(level) < registry().level.load())
        return;
    const QByteArray text = message.toUtf8();
    m_logger->log(toSpd(level), spdlog::string_view_t(text.constData(), size_t(text.size())));
}

void Logger::debug(const QString &message) const { log(Level::Debug, message); }
void Logger::info(const QString &message) const { log(Level::Info, message); }
void Logger::warn(const QString &message) const { log(Level::Warn, message); }
void Logger::error(const QString &message) const { log(Level::Error, message); }

} // namespace Log
} // namespace Vellor
