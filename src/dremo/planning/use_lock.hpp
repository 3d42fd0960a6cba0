#pragma once

// Serializing the uses of planning objects that grow while they are used. Searching a
// task grows records shared by every object of its family: the lifted task's ground
// actions and atom numbering, the formalism repository's ground atoms and actions, and
// the state repositories and generators built over them. A family is the set of tasks
// over one formalism repository (lifted tasks of one problem and their ground tasks), or
// a task built from a model alone with its ground tasks. A call that may run in several
// threads holds its family's mutex for the whole use.

#include "common/use_mutex.hpp"
#include "dremo/planning/interrupt.hpp"

#include <algorithm>
#include <chrono>
#include <functional>
#include <mutex>
#include <vector>

namespace dremo::planning {

/// Recursive, so that a call made from within a use on the same thread does not wait for
/// itself; it knows its holder, so that code that needs it held can check.
using UseMutex = quon::UseMutex;

/// Holds the mutexes of one or more families for the lifetime of the object. Waiting
/// polls for an interrupt, so a thread waiting for another's long search stops on it
/// like any long call. Mutexes are taken in address order, so that two holders of
/// overlapping sets cannot wait for each other.
class UseLocks
{
public:
    UseLocks() = default;
    explicit UseLocks(std::vector<UseMutex*> mutexes) { lock(std::move(mutexes)); }
    UseLocks(const UseLocks&) = delete;
    UseLocks& operator=(const UseLocks&) = delete;
    ~UseLocks() { unlock(); }

    /// Takes only what can be taken at once; false (holding nothing) when another
    /// thread holds one of them.
    bool try_lock(std::vector<UseMutex*> mutexes)
    {
        order(mutexes);
        for (auto* mutex : mutexes)
        {
            if (!mutex->try_lock())
            {
                unlock();
                return false;
            }
            m_held.push_back(mutex);
        }
        return true;
    }

    void lock(std::vector<UseMutex*> mutexes)
    {
        order(mutexes);
        try
        {
            for (auto* mutex : mutexes)
            {
                while (!mutex->try_lock_for(std::chrono::milliseconds(5)))
                    check_interrupt();
                m_held.push_back(mutex);
            }
        }
        catch (...)
        {
            unlock();
            throw;
        }
    }

    void unlock() noexcept
    {
        while (!m_held.empty())
        {
            m_held.back()->unlock();
            m_held.pop_back();
        }
    }

private:
    static void order(std::vector<UseMutex*>& mutexes)
    {
        std::erase(mutexes, nullptr);
        std::sort(mutexes.begin(), mutexes.end(), std::less<UseMutex*>());
        mutexes.erase(std::unique(mutexes.begin(), mutexes.end()), mutexes.end());
    }

    std::vector<UseMutex*> m_held;
};

}
