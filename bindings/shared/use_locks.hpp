#pragma once

// Taking the use locks of planning task families from a binding. Waiting for another
// thread's use must not keep the interpreter lock: that thread takes it to poll for
// interrupts, and a Python thread holding it would block every other one.

#include "dremo/planning/use_lock.hpp"
#include "interpreter_lock.hpp"

#include <nanobind/nanobind.h>

#include <optional>
#include <utility>
#include <vector>

namespace roravoz::shared {

/// Takes the mutexes at once when free; otherwise waits for them without the interpreter lock.
inline void lock_families(dremo::planning::UseLocks& locks, const std::vector<dremo::planning::UseMutex*>& mutexes)
{
    if (locks.try_lock(mutexes))
        return;
    without_interpreter([&] { locks.lock(mutexes); }, [&] { locks.unlock(); });
}

/// Takes the families of the states' tasks: evaluating over a state reads its repository
/// and task, which a search in another thread may be growing.
template<typename... States>
void lock_families_of(dremo::planning::UseLocks& locks, const States&... states)
{
    lock_families(locks, { &states.get_state_repository()->get_task()->get_use_mutex()... });
}

/// Constructs a holder whose constructor may wait for another thread's use.
template<typename Holder, typename... Args>
void emplace_without_interpreter(std::optional<Holder>& holder, Args&&... args)
{
    without_interpreter([&] { holder.emplace(std::forward<Args>(args)...); }, [&] { holder.reset(); });
}

}
