#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <thread>

namespace quon {

/// A recursive timed mutex that knows which thread holds it, so that code which must run
/// under it can check that it does (held_by_this_thread).
class UseMutex
{
public:
    void lock()
    {
        m_mutex.lock();
        note_locked();
    }
    bool try_lock()
    {
        if (!m_mutex.try_lock())
            return false;
        note_locked();
        return true;
    }
    template<typename Rep, typename Period>
    bool try_lock_for(const std::chrono::duration<Rep, Period>& timeout)
    {
        if (!m_mutex.try_lock_for(timeout))
            return false;
        note_locked();
        return true;
    }
    void unlock()
    {
        if (--m_depth == 0)
            m_owner.store(std::thread::id(), std::memory_order_relaxed);
        m_mutex.unlock();
    }

    /// Whether the calling thread holds the mutex. Only the holder writes the owner, so the
    /// answer is exact for the calling thread.
    bool held_by_this_thread() const noexcept { return m_owner.load(std::memory_order_relaxed) == std::this_thread::get_id(); }

private:
    void note_locked() noexcept
    {
        if (m_depth++ == 0)
            m_owner.store(std::this_thread::get_id(), std::memory_order_relaxed);
    }

    std::recursive_timed_mutex m_mutex;
    std::atomic<std::thread::id> m_owner {};
    std::size_t m_depth = 0;  ///< written by the holder only
};

}
