#pragma once
// The one stop of the editor's long actions: open (unpack, Zeno extraction, parse), PDF and TIFF
// import, Add Pages, Detect Panels in All Pages, validation, build, an update download. Each loop
// of such an action asks requested() between its steps. The program's end (TERM, INT, HUP) stops
// every action; Cancel stops the action whose stop it requests. A loop that polls events outside
// an event loop never hears a quit: it hears this.

#include <atomic>
#include <memory>

namespace Vellor {

class Stop
{
public:
    // A stop of one action, not yet requested. Copies share it: hand one to each worker.
    Stop();

    // Stops the action; from any thread.
    void request() const;
    // Whether the action is to stop: its own request, or the program's end.
    bool requested() const;
    // Whether the action's own request stopped it (Cancel), whatever the program does.
    bool cancelled() const;

    // Every action stops and no new one runs: the program is ending. Safe in a signal handler.
    static void endProgram() noexcept;
    static bool programEnding() noexcept;

private:
    std::shared_ptr<std::atomic<bool>> m_requested;
};

} // namespace Vellor
