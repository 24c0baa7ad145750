#pragma once

namespace Vellor {
namespace Utils {

// How long one run of script may hold the program: the script engine stops a run that goes on
// longer, an endless loop of a page's own script or of a handler of its, in every view. The
// engine stops it without asking anyone, so no view waits for an answer that cannot come.
class ScriptTimeLimit
{
public:
    // The limit the editor gives the engine (ScriptEngineOptions).
    static const int kDefaultMs = 5000;

    // Call once, with the limit the engine runs with, before a script runs long; 0 installs
    // nothing. The engine's timer may ring before the time is up, and the engine forgets such a
    // ring, so the run would never be stopped: the rings are held back until the time is up.
    static void install(int milliseconds);
    // The limit installed, 0 when none: a call into a page's script that lasted this long was
    // stopped by the engine.
    static int milliseconds();

private:
    ScriptTimeLimit() = delete;
};

} // namespace Utils
} // namespace Vellor
