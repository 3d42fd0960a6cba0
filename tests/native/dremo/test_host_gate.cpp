#include "dremo/planning/interrupt.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace dremo::planning;

namespace {

/// Runs `child` in a child made by fork(): its exit status is 0 when `child` returns true, 1
/// when it returns false. -1 when the child has not exited within ten seconds (it is killed).
template<typename Child>
int status_of_forked_child(Child&& child)
{
    const pid_t pid = fork();
    if (pid == 0)
        _exit(child() ? 0 : 1);
    for (int i = 0; i < 1000; ++i)
    {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

/// Whether a thread other than the calling one passes the gate.
bool another_thread_enters()
{
    bool entered = false;
    std::thread(
        [&]
        {
            entered = host_gate::enter();
            if (entered)
                host_gate::leave();
        })
        .join();
    return entered;
}

}

TEST(HostGate, AChildForkedWhileAThreadEntersStartsWithAGateThatCountsNoThread)
{
    std::atomic<bool> entered = false;
    std::atomic<bool> release = false;
    std::thread entering(
        [&]
        {
            EXPECT_TRUE(host_gate::enter());
            entered = true;
            while (!release)
                std::this_thread::yield();
            host_gate::leave();
        });
    while (!entered)
        std::this_thread::yield();
    // The entering thread does not exist in the child: closing there waits for no thread, and
    // then shuts out the child's other threads.
    const int status = status_of_forked_child(
        []
        {
            const bool open = another_thread_enters();
            host_gate::close();
            return open && !another_thread_enters();
        });
    release = true;
    entering.join();
    EXPECT_EQ(status, 0);
}

TEST(HostGate, AChildForkedAfterTheGateClosedStartsWithAnOpenGate)
{
    // The gate closes in a child of the test, which forks again.
    const int status = status_of_forked_child(
        []
        {
            host_gate::close();
            return !another_thread_enters() && status_of_forked_child(&another_thread_enters) == 0;
        });
    EXPECT_EQ(status, 0);
}

TEST(HostGate, ClosingInsideItsOwnEntriesWaitsOnlyForTheOtherThreads)
{
    // The gate closes in a child of the test: the closing thread has entered twice (a call made
    // by code that runs between enter() and leave()), and another thread leaves after a while.
    const int status = status_of_forked_child(
        []
        {
            std::atomic<bool> entered = false;
            std::atomic<bool> closing = false;
            std::atomic<bool> left = false;
            std::thread other(
                [&]
                {
                    host_gate::enter();
                    entered = true;
                    while (!closing)
                        std::this_thread::yield();
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                    left = true;
                    host_gate::leave();
                });
            while (!entered)
                std::this_thread::yield();
            host_gate::enter();
            host_gate::enter();
            closing = true;
            host_gate::close();
            const bool waited_for_the_other = left;
            other.join();
            // The closing thread still enters; the others are refused.
            const bool closer_enters = host_gate::enter();
            host_gate::leave();
            host_gate::leave();
            host_gate::leave();
            return waited_for_the_other && closer_enters && !another_thread_enters();
        });
    EXPECT_EQ(status, 0);
}

TEST(HostGate, AChildForkedInsideAnEntryLeavesItThereAndClosesLater)
{
    // The child's gate counts the entry it inherits: leaving it there, then letting another
    // thread through, leaves a gate that closes at once from outside any entry.
    host_gate::enter();
    const int status = status_of_forked_child(
        []
        {
            host_gate::leave();
            const bool open = another_thread_enters();
            host_gate::close();
            return open && !another_thread_enters();
        });
    host_gate::leave();
    EXPECT_EQ(status, 0);
}
