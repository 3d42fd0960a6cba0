#include "dremo/planning/interrupt.hpp"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>

#include <pthread.h>

namespace dremo::planning {

namespace {

std::atomic<InterruptHook> g_hook { nullptr };

// Checking the hook costs more than a poll (the Python hook may take the interpreter
// lock), so it runs at most every few milliseconds per thread: Ctrl-C still stops a
// call within a small fraction of a second.
constexpr auto check_interval = std::chrono::milliseconds(20);
thread_local std::chrono::steady_clock::time_point t_last_check {};

thread_local std::uint32_t t_without_host_lock = 0;

struct HostGate
{
    std::mutex mutex;
    std::condition_variable left;
    bool closed = false;
    std::thread::id closer;
    /// Entries of all threads that have not left yet.
    std::size_t entering = 0;
};

// Entries of the calling thread that have not left yet: more than one when the host runs
// code between enter() and leave() that enters again (a signal handler that makes a call).
// close() waits only for the entries of the other threads, since the closing thread's own
// entries leave only after close() has returned.
thread_local std::size_t t_entering = 0;

// A child made by fork() runs only the thread that forked: the other threads the parent's
// gate counts as entering, and any thread that held its mutex, do not exist in it. The
// child gets a gate of its own, open and counting the forking thread's own entries, which
// it leaves in the child; the parent's copy is left as it is, since its mutex may be
// locked for good.
void renew_gate_in_child() noexcept;

// Made at its first use, by whichever translation unit or thread comes first, which also
// registers renew_gate_in_child once. Never destroyed: threads that still run native code
// while the process exits may reach it after static destructors have run.
HostGate*& current_gate() noexcept
{
    static HostGate* gate = []
    {
        pthread_atfork(nullptr, nullptr, &renew_gate_in_child);
        return new HostGate;
    }();
    return gate;
}

// Makes the gate when the library is loaded, if nothing used it before: a child forked while
// another thread is making it would wait for good for the making to end.
[[maybe_unused]] HostGate* const g_gate_at_load = current_gate();

void renew_gate_in_child() noexcept
{
    auto* const gate = new HostGate;
    gate->entering = t_entering;
    current_gate() = gate;
}

HostGate& host_gate_state() { return *current_gate(); }

}

WithoutHostLock::WithoutHostLock() noexcept { ++t_without_host_lock; }

WithoutHostLock::~WithoutHostLock() { --t_without_host_lock; }

bool runs_without_host_lock() noexcept { return t_without_host_lock != 0; }

namespace host_gate {

bool enter() noexcept
{
    auto& gate = host_gate_state();
    const std::lock_guard lock(gate.mutex);
    if (gate.closed && gate.closer != std::this_thread::get_id())
        return false;
    ++gate.entering;
    ++t_entering;
    return true;
}

void leave() noexcept
{
    auto& gate = host_gate_state();
    const std::lock_guard lock(gate.mutex);
    --t_entering;
    --gate.entering;
    if (gate.closed)
        gate.left.notify_all();
}

void close() noexcept
{
    auto& gate = host_gate_state();
    std::unique_lock lock(gate.mutex);
    if (!gate.closed)
    {
        gate.closed = true;
        gate.closer = std::this_thread::get_id();
    }
    // Only the other threads leave while the calling thread waits.
    gate.left.wait(lock, [&] { return gate.entering == t_entering; });
}

}

void set_interrupt_hook(InterruptHook hook) noexcept { g_hook.store(hook, std::memory_order_release); }

void check_interrupt()
{
    if (const auto hook = g_hook.load(std::memory_order_acquire))
        hook();
}

namespace detail {

void check_interrupt_if_due()
{
    const auto now = std::chrono::steady_clock::now();
    if (now - t_last_check < check_interval)
        return;
    t_last_check = now;
    check_interrupt();
}

void check_interrupt_at_next_poll() noexcept
{
    interrupt_poll_counter = polls_per_check - 1;
    t_last_check = std::chrono::steady_clock::now() - check_interval;
}

}

}
