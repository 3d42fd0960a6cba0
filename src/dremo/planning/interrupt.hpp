#pragma once

// Cooperative interruption of long native calls. Loops that may run for long (grounding,
// searches, state-graph generation, proofs) call poll_interrupt() once per unit of work;
// every few thousand calls, and at most every few milliseconds, it runs the hook that the
// host installed. The Python extensions install a hook that runs pending signal handlers
// and throws the Python error they raise (KeyboardInterrupt on Ctrl-C), so the exception
// unwinds the native call like any other error. Without a hook, polling does nothing.

#include <cstdint>

namespace dremo::planning {

using InterruptHook = void (*)();

/// Installs the hook (nullptr removes it). Process-wide; every thread polls the same hook.
void set_interrupt_hook(InterruptHook hook) noexcept;

/// Runs the hook now, if one is installed; whatever the hook throws propagates.
void check_interrupt();

namespace detail {
inline thread_local std::uint32_t interrupt_poll_counter = 0;
void check_interrupt_if_due();
}

/// Cheap enough for inner loops: a thread-local counter, and a clock read every
/// 1024 calls.
inline void poll_interrupt()
{
    if ((++detail::interrupt_poll_counter & 1023U) == 0)
        detail::check_interrupt_if_due();
}

/// poll_interrupt with a counter of its own, for the hottest loops of one object or call:
/// code in a shared library reaches a thread-local counter through a library call.
class InterruptPoller
{
public:
    void poll()
    {
        if ((++m_calls & 1023U) == 0)
            detail::check_interrupt_if_due();
    }

private:
    std::uint32_t m_calls = 0;
};

}
