#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

namespace Vellor {
namespace Utils {

// How the pages' script engine runs in this program. The engine reads its options from the
// environment when the first page is made: call before. A value already in the environment
// is kept, so each can still be changed for one run.
class ScriptEngineOptions
{
public:
    static void apply();
    // Each option's name and the value apply gives it.
    static QList<QPair<QByteArray, QByteArray>> values();

private:
    ScriptEngineOptions() = delete;
};

} // namespace Utils
} // namespace Vellor
