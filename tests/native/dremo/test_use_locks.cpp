#include "dremo/planning/interrupt.hpp"
#include "dremo/planning/use_lock.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

using namespace dremo::planning;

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
    std::atomic<bool> held { false }, release { false };
    std::thread holder(
        [&]
        {
            const UseLocks locks({ &b });
            held = true;
            while (!release)
                std::this_thread::yield();
        });
    while (!held)
        std::this_thread::yield();
    UseLocks locks;
    EXPECT_FALSE(locks.try_lock({ &a, &b }));
    // Nothing stays held: another thread can take `a`.
    std::thread other([&] { EXPECT_TRUE(a.try_lock()); a.unlock(); });
    other.join();
    release = true;
    holder.join();
    EXPECT_TRUE(locks.try_lock({ &a, &b }));
    // Recursive: the holder's own calls do not wait for it.
    const UseLocks again({ &a, &b });
}

TEST(UseLocks, WaitingStopsWithWhatTheInterruptHookThrowsAndReleasesWhatItTook)
{
    UseMutex a, b;
    std::atomic<bool> held { false }, release { false };
    std::thread holder(
        [&]
        {
            const UseLocks locks({ &b });
            held = true;
            while (!release)
                std::this_thread::yield();
        });
    while (!held)
        std::this_thread::yield();
    set_interrupt_hook([] { throw std::runtime_error("interrupted"); });
    EXPECT_THROW(UseLocks({ &a, &b }), std::runtime_error);
    set_interrupt_hook(nullptr);
    std::thread other([&] { EXPECT_TRUE(a.try_lock()); a.unlock(); });
    other.join();
    release = true;
    holder.join();
}
