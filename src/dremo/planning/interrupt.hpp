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
/// Polls per check of the hook (a power of two).
inline constexpr std::uint32_t polls_per_check = 1024;
inline thread_local std::uint32_t interrupt_poll_counter = 0;
void check_interrupt_if_due();
/// Makes the calling thread's next poll_interrupt() run the hook, whatever the polls and
/// the time since the last check: a test places an interrupt at a known poll with it.
void check_interrupt_at_next_poll() noexcept;
}

/// Cheap enough for inner loops: a thread-local counter, and a clock read every
/// 1024 calls.
inline void poll_interrupt()
{
    if ((++detail::interrupt_poll_counter & (detail::polls_per_check - 1)) == 0)
        detail::check_interrupt_if_due();
}

/// poll_interrupt with a counter of its own, for the hottest loops of one object or call:
/// code in a shared library reaches a thread-local counter through a library call.
class InterruptPoller
{
public:
    void poll()
    {
        if ((++m_calls & (detail::polls_per_check - 1)) == 0)
            detail::check_interrupt_if_due();
    }

private:
    std::uint32_t m_calls = 0;
};

// Calls that run without the host's lock (the Python interpreter lock) take it back at
// the end, and to run the hook. A host that shuts down must not be entered again by such a
// thread: it closes the gate below first, on the thread that shuts it down, and the other
// threads stay out for good. The state is process-wide, so that every extension loaded
// over this library passes one gate. A child made by fork() starts with a gate of its own,
// open and counting only the entries of the thread that forked.

/// Marks the calling thread as running without the host's lock while it lives (nested
/// marks count), so that a poll knows whether the hook must take the lock first.
class WithoutHostLock
{
public:
    WithoutHostLock() noexcept;
    ~WithoutHostLock();
    WithoutHostLock(const WithoutHostLock&) = delete;
    WithoutHostLock& operator=(const WithoutHostLock&) = delete;
};

bool runs_without_host_lock() noexcept;

/// Thrown by the hook of a thread that runs without the host's lock once the gate is
/// closed to it: it unwinds the call, freeing whatever the call holds, up to where the
/// thread released the lock, and the thread stops there. Not a std::exception, so that no
/// handler of ordinary errors takes it for one.
struct HostClosed
{
};

namespace host_gate {

/// The calling thread is about to take the host's lock back: true, and the thread counts
/// as entering until it calls leave(); false once the gate is closed, unless the calling
/// thread closed it.
bool enter() noexcept;

/// The entering thread holds the host's lock again (or is done with it).
void leave() noexcept;

/// Closes the gate to every thread but the calling one, then waits until the other threads
/// that entered before have left. It does not wait for the calling thread's own entries
/// (when it closes from code the host runs between enter() and leave()): they leave after
/// it returns. The caller must not hold the host's lock meanwhile.
void close() noexcept;

}

}
