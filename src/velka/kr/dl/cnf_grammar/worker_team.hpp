#pragma once

// A fixed team of helper threads that, together with the calling thread, runs numbered
// items of work. Only the calling thread runs the poll between its items, so a poll that
// needs the host (the interpreter lock, its signal handlers) never runs on a helper. The
// work itself must not throw: items record their own failures for the caller to read.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace velka::kr::dl::cnf_grammar {

class WorkerTeam
{
public:
    /// `num_threads` counts the calling thread: 1 runs everything on it.
    explicit WorkerTeam(std::uint32_t num_threads)
    {
        // A thread the system refuses leaves a smaller team, which does the same work.
        for (std::uint32_t number = 1; number < num_threads; ++number)
        {
            try
            {
                m_helpers.emplace_back([this, number] { help(number); });
            }
            catch (const std::system_error&)
            {
                break;
            }
        }
    }

    WorkerTeam(const WorkerTeam&) = delete;
    WorkerTeam& operator=(const WorkerTeam&) = delete;

    ~WorkerTeam()
    {
        {
            std::lock_guard lock(m_mutex);
            m_shutdown = true;
        }
        m_wake.notify_all();
        for (auto& helper : m_helpers)
            helper.join();
    }

    std::uint32_t size() const noexcept { return static_cast<std::uint32_t>(m_helpers.size() + 1); }

    /// Runs work(item, worker number) for every item below `count`, the calling thread being
    /// worker 0, and returns when all are done. When `poll` throws, no further item starts;
    /// the helpers finish the items they hold and the exception propagates.
    template<typename Work, typename Poll>
    void run(std::size_t count, Work&& work, Poll&& poll)
    {
        if (m_helpers.empty())
        {
            for (std::size_t item = 0; item < count; ++item)
            {
                poll();
                work(item, 0u);
            }
            return;
        }
        const auto job = [&](std::size_t item, std::uint32_t worker) { work(item, worker); };
        {
            std::lock_guard lock(m_mutex);
            m_job = &invoke<decltype(job)>;
            m_job_data = &job;
            m_count = count;
            m_next.store(0, std::memory_order_relaxed);
            m_active = m_helpers.size();
            ++m_round;
        }
        m_wake.notify_all();
        try
        {
            for (std::size_t item; (item = m_next.fetch_add(1, std::memory_order_relaxed)) < count;)
            {
                poll();
                work(item, 0u);
            }
        }
        catch (...)
        {
            m_next.store(count, std::memory_order_relaxed);
            wait_for_helpers();
            throw;
        }
        wait_for_helpers();
    }

private:
    template<typename Job>
    static void invoke(const void* job, std::size_t item, std::uint32_t worker)
    {
        (*static_cast<const Job*>(job))(item, worker);
    }

    void help(std::uint32_t number)
    {
        std::uint64_t seen = 0;
        while (true)
        {
            void (*job)(const void*, std::size_t, std::uint32_t) = nullptr;
            const void* job_data = nullptr;
            std::size_t count = 0;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [&] { return m_shutdown || m_round != seen; });
                if (m_shutdown)
                    return;
                seen = m_round;
                job = m_job;
                job_data = m_job_data;
                count = m_count;
            }
            for (std::size_t item; (item = m_next.fetch_add(1, std::memory_order_relaxed)) < count;)
                job(job_data, item, number);
            {
                std::lock_guard lock(m_mutex);
                if (--m_active == 0)
                    m_done.notify_one();
            }
        }
    }

    void wait_for_helpers()
    {
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [&] { return m_active == 0; });
    }

    std::vector<std::thread> m_helpers;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    bool m_shutdown = false;
    std::uint64_t m_round = 0;
    std::size_t m_active = 0;
    void (*m_job)(const void*, std::size_t, std::uint32_t) = nullptr;
    const void* m_job_data = nullptr;
    std::size_t m_count = 0;
    std::atomic<std::size_t> m_next { 0 };
};

}
