#include "ScriptEngineOptions.h"

#include <QWebSettings>
#include <QtGlobal>

namespace Vellor {
namespace Utils {

QList<QPair<QByteArray, QByteArray>> ScriptEngineOptions::values()
{
    return {
        // The pages' scripts run once per page shown, briefly: compiling them to machine code
        // costs more than it gains.
        {"JSC_useJIT", "false"},
        // Every page shown leaves a whole script world behind. With the engine's own pacing,
        // made for browsers, many pile up before the first full collection, and each page
        // meanwhile fills memory never touched before, which is slow to touch the first time.
        // Collected soon after they are left, in the pauses between pages, their memory serves
        // the next page. A collection may take at most a quarter of the time it waits for.
        {"JSC_percentCPUPerMBForFullTimer", "0.1"},
        {"JSC_collectionTimerMaxPercentCPU", "0.25"},
        // The web engine's own allocator gives the memory of a page's decoded picture back to
        // the system within a second; the next page shown after a pause (the author read the
        // page, or held a key) then touches all of its picture's memory anew, which costs as
        // much again as decoding it. The system's allocator keeps it for the next page.
        {"Malloc", "1"},
    };
}

void ScriptEngineOptions::apply()
{
    QList<QByteArray> added;
    for (const auto &option : values()) {
        if (!qEnvironmentVariableIsSet(option.first.constData())) {
            qputenv(option.first.constData(), option.second);
            added << option.first;
        }
    }
    // Making the global settings starts the engine, which reads its options now and never again.
    QWebSettings::globalSettings();
    for (const QByteArray &name : added)
        qunsetenv(name.constData());
}

} // namespace Utils
} // namespace Vellor
