/*
 * Checks that UseLocks, a guard built from a list of UseMutex pointers, avoids deadlock between
 * overlapping sets, that try_lock takes all or nothing, and that an interrupt hook can end a
 * blocked wait. HeldByAnotherThread supplies the contention. Its constructor returns only once a
 * helper thread holds the mutex, and release or the destructor lets that thread drop it and then
 * joins.
 */
#include "dremo/planning/interrupt.hpp"
#include "dremo/planning/use_lock.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

using namespace dremo::planning;

namespace {

/// Holds `mutex` in a thread of its own from construction until `release`.
class HeldByAnotherThread
{
public:
    // The lambda reads m_held and m_release through this, which works because both are declared
    // before m_thread and so exist when the thread starts.
    explicit HeldByAnotherThread(UseMutex& mutex) :
        m_thread(
            [this, &mutex]
            {
                const UseLocks locks({ &mutex });
                m_held = true;
                while (!m_release)
                    std::this_thread::yield();
            })
    {
        // Wait until the helper holds the lock, so each test begins with the mutex already taken.
        while (!m_held)
            std::this_thread::yield();
    }
    ~HeldByAnotherThread() { release(); }

    void release()
    {
        m_release = true;
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::atomic<bool> m_held { false }, m_release { false };
    std::thread m_thread;
};

}

// The second thread's order is reversed and repeats b; 4000 uses means every one of the 2 × 2000
// acquisitions completed.
TEST(UseLocks, OverlappingSetsTakenInAnyOrderNeverWaitForEachOther)
{
    UseMutex a, b, c;
    std::atomic<int> uses { 0 };
    const auto hammer = [&](std::vector<UseMutex*> order)
    {
        for (int i = 0; i < 2000; ++i)
        {
            UseLocks locks(order);
            ++uses;
        }
    };
    std::thread first(hammer, std::vector<UseMutex*> { &a, &b, &c });
    std::thread second(hammer, std::vector<UseMutex*> { &c, &b, &a, &b });
    first.join();
    second.join();
    EXPECT_EQ(uses.load(), 4000);
}

TEST(UseLocks, TryLockTakesAllOrNothing)
{
    UseMutex a, b;
    HeldByAnotherThread holder(b);
    UseLocks locks;
    EXPECT_FALSE(locks.try_lock({ &a, &b }));
    // Nothing stays held: another thread can take `a`.
    std::thread other([&] { EXPECT_TRUE(a.try_lock()); a.unlock(); });
    other.join();
    holder.release();
    EXPECT_TRUE(locks.try_lock({ &a, &b }));
    // Recursive: the holder's own calls do not wait for it.
    const UseLocks again({ &a, &b });
}

TEST(UseLocks, WaitingStopsWithWhatTheInterruptHookThrowsAndReleasesWhatItTook)
{
    UseMutex a, b;
    HeldByAnotherThread holder(b);
    set_interrupt_hook([] { throw std::runtime_error("interrupted"); });
    EXPECT_THROW(UseLocks({ &a, &b }), std::runtime_error);
    set_interrupt_hook(nullptr);
    std::thread other([&] { EXPECT_TRUE(a.try_lock()); a.unlock(); });
    other.join();
    holder.release();
}
