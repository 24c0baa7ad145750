#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

namespace Vellor {
namespace Utils {

// How the web engine and the pages' script engine run in this program. They read their
// options from the environment once, when the web settings are first made. A value already in
// the environment is kept, so each can still be changed for one run.
class ScriptEngineOptions
{
public:
    // Call once the application object exists and before any page or web setting is made.
    // The options are in the environment only while the engine reads them: the programs the
    // editor starts (previewer, converter, what a link opens) get the environment it was
    // started with.
    static void apply();
    // Each option's name and the value apply gives it.
    static QList<QPair<QByteArray, QByteArray>> values();

private:
    ScriptEngineOptions() = delete;
};

} // namespace Utils
} // namespace Vellor
