#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

#include <time.h>

namespace dremo::planning {

/// The calling thread's CPU time, as a std::chrono clock: what the thread has run, whatever
/// else runs on the machine. A time point belongs to the thread that read it: only the
/// difference of two points read on one thread is a duration. A read is a system call (some
/// 0.3 us here), several times a steady_clock read, so hot loops read it on samples.
struct ThreadCpuClock
{
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<ThreadCpuClock>;
    static constexpr bool is_steady = true;

    static time_point now() noexcept
    {
        timespec ts {};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return time_point(duration(std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec));
    }

    /// What an interval between two reads counts of the reads themselves: the least of a few
    /// intervals with nothing between the reads, measured at the first call.
    static duration read_cost() noexcept
    {
        static const duration cost = [] {
            auto least = duration::max();
            for (int i = 0; i < 16; ++i)
            {
                const auto first = now();
                least = std::min(least, now() - first);
            }
            return least;
        }();
        return cost;
    }
};

}
