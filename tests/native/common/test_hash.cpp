/*
 * Pins the exact outputs of the quon hash helpers and the bounds of to_uint_checked, so a change
 * to any formula shows up as a changed value. Hashes of doubles must agree with double_equal,
 * which treats the two zeros as equal and NaN as equal to NaN.
 */
#include "common/hash.hpp"
#include "common/to_uint.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

using namespace quon;

TEST(Hash, CombineIntoZeroSeed)
{
    std::uint64_t seed = 0;
    hash_combine(seed, 0);
    // Combining a zero value into a zero seed leaves only the combine formula's constant, which
    // fixes that constant.
    EXPECT_EQ(seed, 0x9e3779b9ULL);
}

TEST(Hash, U32MemberTupleValues)
{
    const std::pair<std::uint32_t, std::uint64_t> cases[] = {
        { 0u, 0x13c6ef3b1ULL },
        { 1u, 0x13c6ef3b4ULL },
        { 5u, 0x13c6ef3b8ULL },
        { 0xFFFFFFFFu, 0x23c6ef3b2ULL },
    };
    for (auto [v, expected] : cases)
    {
        EXPECT_EQ(hash_u32_member_tuple(v), expected) << v;
        // A lone uint32 must hash the same through hash_record as through hash_u32_member_tuple.
        EXPECT_EQ(hash_record(v), expected) << v;
    }
}

TEST(Hash, DoubleRules)
{
    Hash<double> h;
    // Both zeros hash to 0 and every NaN hashes to one fixed value, matching double_equal; other
    // values fall back to std::hash.
    EXPECT_EQ(h(0.0), 0u);
    EXPECT_EQ(h(-0.0), 0u);
    EXPECT_EQ(h(std::nan("")), 0x9e3779b97f4a7c15ULL);
    EXPECT_EQ(h(1.5), std::hash<double> {}(1.5));
    EXPECT_TRUE(double_equal(std::nan(""), std::nan("")));
    EXPECT_TRUE(double_equal(0.0, -0.0));
    EXPECT_FALSE(double_equal(1.0, 2.0));
}

TEST(Hash, PairHasNoFinalAddition)
{
    std::uint64_t seed = 0;
    hash_combine(seed, 3);
    hash_combine(seed, 4);
    // A pair hashes to exactly two combines into a zero seed, with nothing applied afterwards.
    EXPECT_EQ((Hash<std::pair<std::uint32_t, std::uint32_t>> {}({ 3, 4 })), seed);
}

// Block hashes are summed: blocks that trade bits, or their places, or a block that moves
// to another place, must still give different hashes.
TEST(Hash, BlocksThatTradeBitsOrPlacesDiffer)
{
    const std::vector<std::uint64_t> cases[] = {
        {},
        { 0 },
        { 0, 0 },
        { 1, 0 },
        { 0, 1 },
        { 2, 0 },
        { 3, 0 },
        { 1, 1 },
        { 1, 2 },
        { 2, 1 },
        { 0, 0, 1 },
        { 0, 1, 0 },
        { 1, 0, 0 },
        { 0x8000000000000000ULL, 0 },
        { 0, 0x8000000000000000ULL },
        { 0x9e3779b97f4a7c15ULL, 0 },
        { 0, 0x9e3779b97f4a7c15ULL },
    };
    // Every pair of cases is compared, which includes the empty list against { 0 } and { 0 }
    // against { 0, 0 }, so the number of blocks must affect the hash.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        for (std::size_t j = i + 1; j < std::size(cases); ++j)
            EXPECT_NE(hash_blocks(cases[i]), hash_blocks(cases[j])) << i << " " << j;
}

TEST(ToUintChecked, Bounds)
{
    EXPECT_EQ(to_uint_checked(0), 0u);
    // 2^32 - 1 is the largest value that fits; 2^32 throws overflow_error.
    EXPECT_EQ(to_uint_checked(4294967295ULL), 0xFFFFFFFFu);
    try
    {
        to_uint_checked(4294967296ULL);
        FAIL() << "expected overflow_error";
    }
    catch (const std::overflow_error& e)
    {
        EXPECT_STREQ(e.what(), "Value does not fit into uint_t.");
    }
}
