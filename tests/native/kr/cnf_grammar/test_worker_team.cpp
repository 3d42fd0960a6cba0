// The worker team behind parallel feature generation: every item runs once, only the
// calling thread polls, and a poll that throws stops the run and leaves the team usable.

#include "velka/kr/dl/cnf_grammar/worker_team.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using velka::kr::dl::cnf_grammar::WorkerTeam;

TEST(WorkerTeam, RunsEveryItemOnceAndPollsOnTheCallingThreadOnly)
{
    for (const std::uint32_t threads : { 1u, 4u })
    {
        WorkerTeam team(threads);
        const auto caller = std::this_thread::get_id();
        for (int round = 0; round < 3; ++round)
        {
            std::vector<std::atomic<int>> runs(5000);
            std::atomic<bool> polled_elsewhere { false };
            team.run(
                runs.size(),
                [&](std::size_t item, std::uint32_t worker)
                {
                    EXPECT_LT(worker, team.size());
                    runs[item].fetch_add(1);
                },
                [&] { polled_elsewhere = polled_elsewhere || std::this_thread::get_id() != caller; });
            for (const auto& count : runs)
                ASSERT_EQ(count.load(), 1);
            EXPECT_FALSE(polled_elsewhere.load());
        }
    }
}

TEST(WorkerTeam, AThrowingPollStopsTheRunAndTheTeamStaysUsable)
{
    WorkerTeam team(4);
    std::atomic<std::size_t> started { 0 };
    int polls = 0;
    // Far more items than could ever run: only the stop ends this run.
    const auto endless = std::size_t(1) << 40;
    EXPECT_THROW(team.run(
                     endless,
                     [&](std::size_t, std::uint32_t) { started.fetch_add(1); },
                     [&]
                     {
                         if (++polls == 10)
                             throw std::runtime_error("interrupted");
                     }),
                 std::runtime_error);
    EXPECT_LT(started.load(), endless);

    std::atomic<std::size_t> done { 0 };
    team.run(100, [&](std::size_t, std::uint32_t) { done.fetch_add(1); }, [] {});
    EXPECT_EQ(done.load(), 100u);
}

}
