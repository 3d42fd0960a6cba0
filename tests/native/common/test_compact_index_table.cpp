#include "common/compact_index_table.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

/// Keys live outside the table, as a repository's states do; few distinct hashes force
/// long runs, runs that wrap around the end, and shifts across them on erase.
struct Keys
{
    std::vector<std::uint64_t> values;
    std::uint64_t hash(std::uint64_t value) const { return value % 5; }
};

struct HashOf
{
    const Keys* keys;
    std::uint64_t operator()(std::uint32_t number) const noexcept { return keys->hash(keys->values[number]); }
};

}

TEST(CompactIndexTable, FindsExactlyTheLiveNumbersThroughGrowthAndTruncation)
{
    Keys keys;
    quon::CompactIndexTable<HashOf> table(HashOf { &keys });
    std::mt19937 rng(11);
    auto find = [&](std::uint64_t value) {
        return table.find(keys.hash(value), [&](std::uint32_t n) { return keys.values[n] == value; });
    };
    for (int round = 0; round < 40; ++round)
    {
        // Append fresh keys like a repository does, then forget a suffix like truncate does.
        const auto target = keys.values.size() + rng() % 300;
        while (keys.values.size() < target)
        {
            const std::uint64_t value = rng() % 100000;
            if (find(value) != table.npos)
                continue;
            keys.values.push_back(value);
            table.push_back(keys.hash(value));
        }
        const auto keep = keys.values.size() - rng() % (keys.values.size() / 2 + 1);
        while (keys.values.size() > keep)
        {
            table.pop_back(keys.hash(keys.values.back()));
            keys.values.pop_back();
        }
        ASSERT_EQ(table.size(), keys.values.size());
        for (std::uint32_t n = 0; n < keys.values.size(); ++n)
            ASSERT_EQ(find(keys.values[n]), n) << "round " << round;
        for (int probe = 0; probe < 50; ++probe)
        {
            const std::uint64_t value = 100000 + rng() % 1000;
            ASSERT_EQ(find(value), table.npos);
        }
    }
}
