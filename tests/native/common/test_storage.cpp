/*
 * Checks two storage containers. For SegmentedVector, it tests the arithmetic that maps an index
 * to a segment and a position, that growing never moves existing elements, and that clear keeps
 * the segments for reuse. For IndexedHashSet, it tests that values are numbered in order of first
 * insertion, that an equal value returns the existing number and keeps the stored element, and
 * that a moved set still finds its values.
 */
#include "common/indexed_hash_set.hpp"
#include "common/segmented_vector.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace quon;

TEST(SegmentedVector, SegmentAndPositionArithmetic)
{
    using A = SegmentArithmetic<32>;
    struct Case
    {
        std::uint64_t index, segment, position;
    };
    // With a first segment of 32, segments hold 32, 64 and 128 items and start at 0, 32 and 96;
    // for example, 223 is in segment 2 at position 223 - 96 = 127.
    const Case cases[] = { { 0, 0, 0 }, { 31, 0, 31 }, { 32, 1, 0 }, { 95, 1, 63 }, { 96, 2, 0 }, { 223, 2, 127 }, { 224, 3, 0 } };
    for (auto c : cases)
    {
        EXPECT_EQ(A::segment_of(c.index), c.segment) << c.index;
        EXPECT_EQ(A::position_of(c.index, c.segment), c.position) << c.index;
    }
    EXPECT_EQ(A::total_capacity(3), 224u);
    // With a first segment of 16, index 16 is the first item of segment 1.
    EXPECT_EQ((SegmentArithmetic<16>::segment_of(16)), 1u);
}

TEST(SegmentedVector, GrowthKeepsAddressesAndClearKeepsSegments)
{
    SegmentedVector<std::string> v;
    const std::string* first = &v.push_back("0");
    for (int i = 1; i < 32; ++i)
        v.push_back(std::to_string(i));
    EXPECT_EQ(v.num_segments(), 1u);
    EXPECT_EQ(v.capacity(), 32u);
    v.push_back("32");
    EXPECT_EQ(v.num_segments(), 2u);
    EXPECT_EQ(v.capacity(), 96u);
    for (int i = 33; i <= 96; ++i)
        v.push_back(std::to_string(i));
    EXPECT_EQ(v.num_segments(), 3u);
    EXPECT_EQ(v.capacity(), 224u);
    // After growing to three segments, the first element has the same address, so segments are
    // added and never reallocated.
    EXPECT_EQ(first, &v[0]);
    for (int i = 0; i <= 96; ++i)
        EXPECT_EQ(v[i], std::to_string(i));

    v.clear();
    EXPECT_EQ(v.size(), 0u);
    EXPECT_EQ(v.capacity(), 224u);
    // After clear, the next push reuses the very first slot, because the segments were kept.
    EXPECT_EQ(&v.push_back("again"), first);
}

TEST(IndexedHashSet, InternsInOrderOfFirstInsertion)
{
    IndexedHashSet<std::string, std::hash<std::string>> set;
    EXPECT_EQ(set.insert("a"), std::make_pair(0u, true));
    EXPECT_EQ(set.insert("b"), std::make_pair(1u, true));
    EXPECT_EQ(set.insert("a"), std::make_pair(0u, false));
    EXPECT_EQ(set.size(), 2u);
    for (int i = 0; i < 1000; ++i)
        set.insert(std::to_string(i));
    EXPECT_EQ(set.size(), 1002u);
    // "500" is already present and was inserted after "a", "b" and "0" to "499", so its number is
    // 2 + 500 = 502.
    EXPECT_EQ(set.insert("500").first, 502u);
    EXPECT_EQ(set[502], "500");
    EXPECT_EQ(set.find("b"), 1u);
    EXPECT_FALSE(set.find("zz").has_value());

    set.clear();
    EXPECT_EQ(set.size(), 0u);
    EXPECT_EQ(set.insert("z"), std::make_pair(0u, true));
}

namespace {
struct Keyed
{
    int key;
    int payload;
    // Equality looks at the key only, so { 1, 20 } is a duplicate of { 1, 10 } and the first
    // payload stays.
    bool operator==(const Keyed& other) const { return key == other.key; }
};
struct KeyedHash
{
    std::uint64_t operator()(const Keyed& k) const { return k.key; }
};
}

TEST(IndexedHashSet, KeepsFirstOfEqualValuesAndSurvivesMove)
{
    IndexedHashSet<Keyed, KeyedHash> set;
    set.insert({ 1, 10 });
    set.insert({ 1, 20 });
    EXPECT_EQ(set[0].payload, 10);
    auto moved = std::move(set);
    // The moved-to set still finds key 1 at number 0 and gives the next new key number 1.
    EXPECT_EQ(moved.insert({ 1, 30 }), std::make_pair(0u, false));
    EXPECT_EQ(moved.insert({ 2, 30 }), std::make_pair(1u, true));
}
