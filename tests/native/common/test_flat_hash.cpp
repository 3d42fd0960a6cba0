/*
 * Checks the gtl flat hash containers: at() throws out_of_range with a fixed message, a map
 * follows std::map through a seeded random mix of insert, erase and lookup, and a set inserts,
 * rejects duplicates, erases and iterates correctly.
 */
#include "common/flat_hash.hpp"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <stdexcept>

TEST(FlatHashMap, AtThrowsTheLibraryMessage)
{
    gtl::flat_hash_map<std::uint32_t, int> map;
    map[3] = 7;
    EXPECT_EQ(map.at(3), 7);
    try
    {
        map.at(4);
        FAIL();
    }
    catch (const std::out_of_range& e)
    {
        EXPECT_STREQ(e.what(), "phmap at(): lookup non-existent key");
    }
}

TEST(FlatHashMap, AgreesWithStdMapUnderRandomOperations)
{
    gtl::flat_hash_map<std::uint32_t, std::uint32_t> map;
    std::map<std::uint32_t, std::uint32_t> reference;
    std::mt19937 rng(7);
    for (int step = 0; step < 20000; ++step)
    {
        // Keys come from only 512 values, so over 20000 steps the three operations keep hitting
        // the same keys.
        const std::uint32_t key = rng() % 512;
        switch (rng() % 3)
        {
            case 0:
                map.insert_or_assign(key, step);
                reference[key] = step;
                break;
            case 1:
                EXPECT_EQ(map.erase(key), reference.erase(key));
                break;
            default:
                EXPECT_EQ(map.contains(key), reference.count(key) == 1);
        }
        // Size is checked after every step, so a fault shows up at the step that causes it.
        ASSERT_EQ(map.size(), reference.size());
    }
    // The hash map's iteration order is unspecified, so its entries are copied into an ordered map
    // before comparing.
    std::map<std::uint32_t, std::uint32_t> collected(map.begin(), map.end());
    EXPECT_EQ(collected, reference);
    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_FALSE(map.contains(0));
}

TEST(FlatHashSet, InsertEraseIterate)
{
    gtl::flat_hash_set<std::uint32_t> set;
    for (std::uint32_t i = 0; i < 100; ++i)
        EXPECT_TRUE(set.insert(i * 7).second);
    // 14 is 2 * 7, which is already present, so the insert reports no change.
    EXPECT_FALSE(set.insert(14).second);
    EXPECT_EQ(set.erase(14), 1u);
    EXPECT_EQ(set.erase(14), 0u);
    std::uint64_t sum = 0;
    for (auto x : set)
        sum += x;
    // The inserted values are 0, 7, ..., 693, which sum to 7 * 4950 = 34650; removing 14 leaves
    // 34636.
    EXPECT_EQ(sum, 7u * (99u * 100u / 2u) - 14u);
}
