#include "ScriptEngineOptions.h"

#include <QtGlobal>

namespace Vellor {
namespace Utils {

QList<QPair<QByteArray, QByteArray>> ScriptEngineOptions::values()
{
    return {
        // The pages' scripts run once per page shown, briefly: compiling them to machine code
        // costs more than it gains (a comic page with 20 panels opened about a third faster
        // without).
        {"JSC_useJIT", "false"},
        // Every page shown leaves a whole script world behind. With the engine's own pacing,
        // made for browsers, these pile up to 30 MB before the first full collection, and each
        // page meanwhile fills memory never touched before: at 12 to 15 us a memory page on the
        // machine measured, a third of showing a comic page. Collected soon after they are
        // left, in the pauses between pages, their memory serves the next page. A collection
        // may take at most a quarter of the time it waits for.
        {"JSC_percentCPUPerMBForFullTimer", "0.1"},
        {"JSC_collectionTimerMaxPercentCPU", "0.25"},
    };
}

void ScriptEngineOptions::apply()
{
    for (const auto &option : values()) {
        if (!qEnvironmentVariableIsSet(option.first.constData()))
            qputenv(option.first.constData(), option.second);
    }
}

} // namespace Utils
} // namespace Vellor
