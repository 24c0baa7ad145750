/*
 * Collects log records in memory through a spdlog sink and answers queries about them. The sink
 * and the appender share one State by shared_ptr, so the records last as long as either of them.
 * Writing and reading take the State's mutex, so other threads may go on logging while a test
 * looks.
 */
#include "tests/support/CaptureAppender.h"

#include <spdlog/sinks/base_sink.h>

#include <mutex>

namespace Vellor {
namespace Log {

struct CaptureAppender::State
{
    mutable std::mutex mutex;
    QVector<Record> records;
};

namespace {

// Trace counts as Debug, and a level without a case of its own, such as critical, becomes Error.
Level levelOf(spdlog::level::level_enum level)
{
    switch (level) {
    case spdlog::level::trace:
    case spdlog::level::debug: return Level::Debug;
    case spdlog::level::info: return Level::Info;
    case spdlog::level::warn: return Level::Warn;
    default: return Level::Error;
    }
}

class CaptureSink : public spdlog::sinks::base_sink<std::mutex>
{
public:
    explicit CaptureSink(std::shared_ptr<CaptureAppender::State> state) : m_state(std::move(state)) {}

protected:
    void sink_it_(const spdlog::details::log_msg &msg) override
    {
        spdlog::memory_buf_t out;
        formatter_->format(msg, out);
        QString line = QString::fromUtf8(out.data(), int(out.size()));
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        CaptureAppender::Record r{levelOf(msg.level),
                                  QString::fromUtf8(msg.logger_name.data(), int(msg.logger_name.size())),
                                  QString::fromUtf8(msg.payload.data(), int(msg.payload.size())), line};
        // The base sink's own mutex only keeps sink calls apart; records() and clear() take this
        // one.
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->records.append(r);
    }
    void flush_() override {}

private:
    std::shared_ptr<CaptureAppender::State> m_state;
};

} // namespace

CaptureAppender::CaptureAppender() : CaptureAppender(std::make_shared<State>()) {}

// The base class is initialised before m_state, so the sink copies the pointer before the move
// empties it.
CaptureAppender::CaptureAppender(std::shared_ptr<State> state)
    : Appender(std::make_shared<CaptureSink>(state)), m_state(std::move(state))
{
}

QVector<CaptureAppender::Record> CaptureAppender::records() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->records;
}

bool CaptureAppender::contains(const QString &loggerName, Level level, const QString &message) const
{
    // The loop runs over a copy, so the mutex is free again before the first comparison.
    for (const Record &r : records())
        if (r.logger == loggerName && r.level == level && r.message == message)
            return true;
    return false;
}

bool CaptureAppender::containsText(const QString &fragment) const
{
    for (const Record &r : records())
        if (r.message.contains(fragment))
            return true;
    return false;
}

void CaptureAppender::clear()
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->records.clear();
}

} // namespace Log
} // namespace Vellor
