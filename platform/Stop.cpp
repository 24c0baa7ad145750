/*
 * Joins a flag shared by all copies of one stop with a process-wide flag that nothing here resets;
 * requested() heeds both, cancelled() only the first.
 */
#include "Stop.h"

namespace Vellor {

namespace {

// Lock-free, so that a signal handler may set it.
std::atomic<bool> ending{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the program's end is set from a signal handler");

} // namespace

Stop::Stop()
    : m_requested(std::make_shared<std::atomic<bool>>(false))
{
}

void Stop::request() const
{
    // Const still holds: the shared flag changes, not the pointer.
    m_requested->store(true);
}

bool Stop::requested() const
{
    return m_requested->load() || programEnding();
}

bool Stop::cancelled() const
{
    return m_requested->load();
}

void Stop::endProgram() noexcept
{
    ending.store(true);
}

bool Stop::programEnding() noexcept
{
    return ending.load();
}

} // namespace Vellor
