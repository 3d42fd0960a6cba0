#pragma once

// Releasing the interpreter lock for native work, and taking it back, in calls that may
// still run when the interpreter shuts down. Once it is finalizing, CPython ends a thread
// that asks for the lock by unwinding it from inside the request (or, in newer versions,
// by blocking it for good); an unwind that meets a native frame which may not throw aborts
// the whole process, and a thread that asks after finalization has ended crashes.
//
// So a thread that released the lock passes the process-wide gate of dremo/planning/
// interrupt.hpp before it asks for the lock again. Python runs the atexit handlers on the
// thread that will finalize, holding the lock, before finalization starts; the last of them
// closes the gate (interpreter_exit.hpp), lets through the threads that entered it before,
// and waits until they hold the lock. From then on every other thread that comes back stops
// where it is, as a pure-Python daemon thread does, and the process exits around it; the
// finalizing thread itself (running a __del__ that calls the library, say) passes as
// before. A thread stops holding none of the library's locks, so the finalizing thread
// never waits for it: a call is unwound up to where it released the interpreter lock (by
// dremo::planning::HostClosed from its next interrupt poll) before its thread stops.

#include "dremo/planning/interrupt.hpp"

#include <nanobind/nanobind.h>

#include <chrono>
#include <optional>
#include <thread>
#include <type_traits>

namespace roravoz::shared {

/// Blocks the calling thread until the process exits. It holds no interpreter state, and
/// whatever it holds stays alive, so the rest of the shutdown cannot read freed memory.
[[noreturn]] inline void park_until_exit() noexcept
{
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}

/// Takes the interpreter lock back for a thread that released it, or parks the thread when
/// the interpreter is shutting down; `drop` first releases what the thread still holds.
template<typename Drop>
void take_back_interpreter(PyThreadState* state, Drop&& drop) noexcept
{
    if (!dremo::planning::host_gate::enter())
    {
        drop();
        park_until_exit();
    }
    PyEval_RestoreThread(state);
    dremo::planning::host_gate::leave();
}

struct HoldNothing
{
    void operator()() const noexcept {}
};

/// Runs `body` with the thread marked as running without the interpreter lock, which it
/// released as `state`. When the gate unwinds `body`, the thread parks; on any other
/// exception it takes the lock back and rethrows.
template<typename Body>
void run_released(PyThreadState* state, Body&& body)
{
    try
    {
        const dremo::planning::WithoutHostLock mark;
        body();
    }
    catch (const dremo::planning::HostClosed&)
    {
        park_until_exit();
    }
    catch (...)
    {
        take_back_interpreter(state, HoldNothing {});
        throw;
    }
}

/// Runs `body` without the interpreter lock and returns what it returns, holding the lock
/// again. During shutdown the thread does not come back: it parks once `body` has been
/// unwound, or, when `body` has returned, after `drop` has released what `body` left held
/// for the caller (a lock, say). `body` must not touch Python objects.
template<typename Body, typename Drop = HoldNothing>
auto without_interpreter(Body&& body, Drop&& drop = {})
{
    using Result = decltype(body());
    PyThreadState* const state = PyEval_SaveThread();
    if constexpr (std::is_void_v<Result>)
    {
        run_released(state, body);
        take_back_interpreter(state, drop);
    }
    else
    {
        std::optional<Result> result;
        run_released(state, [&] { result.emplace(body()); });
        take_back_interpreter(state, drop);
        return std::move(*result);
    }
}

}
