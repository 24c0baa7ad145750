#pragma once
// Keeps every record of the root logger in memory so that tests can assert log lines.

#include "platform/Logger.h"

#include <QString>
#include <QVector>

#include <memory>

namespace Vellor {
namespace Log {

class CaptureAppender : public Appender
{
public:
    struct Record
    {
        Level level;
        QString logger;
        QString message;
        QString line; // as laid out by the TTCC layout, without the line break
    };

    CaptureAppender();
    QVector<Record> records() const;
    bool contains(const QString &loggerName, Level level, const QString &message) const;
    bool containsText(const QString &fragment) const;
    void clear();

    struct State;

private:
    explicit CaptureAppender(std::shared_ptr<State> state);
    std::shared_ptr<State> m_state;
};

} // namespace Log
} // namespace Vellor
