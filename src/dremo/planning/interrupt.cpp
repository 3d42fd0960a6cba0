#include "dremo/planning/interrupt.hpp"

#include <atomic>
#include <chrono>

namespace dremo::planning {

namespace {

std::atomic<InterruptHook> g_hook { nullptr };

// Checking the hook costs more than a poll (the Python hook may take the interpreter
// lock), so it runs at most every few milliseconds per thread: Ctrl-C still stops a
// call within a small fraction of a second.
constexpr auto check_interval = std::chrono::milliseconds(20);
thread_local std::chrono::steady_clock::time_point t_last_check {};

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

}

}
