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
    // The number of a value, adding it when it is new.
    auto find_or_add = [&](std::uint64_t value) {
        return table.find_or_push_back(keys.hash(value), [&](std::uint32_t n) { return keys.values[n] == value; }, [&](std::uint32_t n) {
            ASSERT_EQ(n, keys.values.size());
            keys.values.push_back(value);
        });
    };
    for (int round = 0; round < 40; ++round)
    {
        // Append fresh keys like a repository does, then forget a suffix like truncate does.
        const auto target = keys.values.size() + rng() % 300;
        while (keys.values.size() < target)
        {
            const std::uint64_t value = rng() % 100000;
            const auto before = keys.values.size();
            const auto [number, added] = find_or_add(value);
            ASSERT_EQ(added, keys.values.size() == before + 1);
            ASSERT_EQ(keys.values[number], value);
        }
        // Odd rounds truncate at once, which erases few numbers one by one and places
        // the kept ones anew when many go; every third round forgets up to everything.
        const auto keep = round % 3 == 2 ? rng() % (keys.values.size() + 1) : keys.values.size() - rng() % (keys.values.size() / 2 + 1);
        if (round % 2 == 1)
        {
            table.truncate(keep);
            keys.values.resize(keep);
        }
        while (keys.values.size() > keep)
        {
            table.pop_back(keys.hash(keys.values.back()));
            keys.values.pop_back();
        }
        ASSERT_EQ(table.size(), keys.values.size());
        for (std::uint32_t n = 0; n < keys.values.size(); ++n)
            ASSERT_EQ(find_or_add(keys.values[n]), std::make_pair(n, false)) << "round " << round;
        // A value never added is new, and gets the next number.
        const std::uint64_t fresh = 100000 + round;
        const auto next = static_cast<std::uint32_t>(keys.values.size());
        ASSERT_EQ(find_or_add(fresh), std::make_pair(next, true));
    }
}

TEST(CompactIndexTable, FullTableKeepsItsLargestNumbersInTheFewestSlotBytes)
{
    // 921 numbers fill 1024 slots to the limit: 10 number bits and 6 hash bits make 2-byte slots.
    Keys keys;
    quon::CompactIndexTable<HashOf> table(HashOf { &keys });
    auto find_or_add = [&](std::uint64_t value) {
        return table.find_or_push_back(keys.hash(value), [&](std::uint32_t n) { return keys.values[n] == value; }, [&](std::uint32_t) { keys.values.push_back(value); });
    };
    for (std::uint64_t value = 0; value < 921; ++value)
        ASSERT_TRUE(find_or_add(value).second);
    EXPECT_EQ(table.capacity(), 1024u);
    EXPECT_EQ(table.memory_usage(), 1024u * 2 + sizeof(std::uint64_t));
    for (std::uint32_t n = 0; n < keys.values.size(); ++n)
        ASSERT_EQ(find_or_add(keys.values[n]), std::make_pair(n, false));
    ASSERT_EQ(find_or_add(5000), std::make_pair(std::uint32_t(921), true));
    EXPECT_EQ(table.capacity(), 2048u);
}
