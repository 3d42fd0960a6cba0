/*
 * Tests quon's record storage with GoogleTest. RepositorySlot holds the records of one kind, drops
 * duplicates by their identifying members and gives out dense indices. SlotRepository links a slot
 * set to a parent, so a child's numbering carries on after its ancestors, kind by kind. View
 * equality and IndexVariant's tagged access are also tested. Each test builds its own slots or
 * repositories, so no state is shared between tests.
 */
#include "quon/index.hpp"
#include "quon/repository_slot.hpp"
#include "quon/view.hpp"
#include "quon/slot_repository.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace {

// Tag types only: they pick the Data specializations below and give each kind its own index type.
struct PairKind;
struct ListKind;

template<typename T>
using TestIndex = quon::Index<T>;

}

namespace quon {

// The index field is left out of identifying_members, so records that differ only in index count
// as the same content.
template<>
struct Data<PairKind>
{
    TestIndex<PairKind> index;
    std::uint32_t a = 0;
    bool b = false;

    auto identifying_members() const { return std::tie(a, b); }
};

// The whole vector identifies a list record, in order: {1,2,3} and {3,2,1} get different indices.
template<>
struct Data<ListKind>
{
    TestIndex<ListKind> index;
    std::vector<std::uint32_t> items;

    auto identifying_members() const { return std::tie(items); }
};

}

namespace {

using quon::Data;
using PairSlot = quon::RepositorySlot<PairKind>;
using ListSlot = quon::RepositorySlot<ListKind>;

// The index is left empty for the slot to assign, and b defaults to false, so pair(7) and pair(7,
// false) are the same content.
Data<PairKind> pair(std::uint32_t a, bool b = false) { return Data<PairKind> { {}, a, b }; }

// CRTP: the repository passes itself as the first argument, and the TypeList fixes which kinds get
// a slot; a null parent makes a root.
class TestRepository : public quon::SlotRepository<TestRepository, quon::TypeList<PairKind, ListKind>>
{
public:
    explicit TestRepository(const TestRepository* parent = nullptr) : SlotRepository(parent) {}
};

// Compile-time check of the storage mode: the pair slot uses no pointer table, the list slot does.
static_assert(!PairSlot::pointer_table);
static_assert(ListSlot::pointer_table);

TEST(RepositorySlot, PositionsAcrossSegmentBoundaries)
{
    PairSlot slot(nullptr);
    const Data<PairKind>* first = nullptr;
    // 225 records is one past the 224 boundary, so the last insert opens a fourth segment.
    for (std::uint32_t i = 0; i < 225; ++i)
    {
        auto [index, created] = slot.get_or_create(pair(i));
        EXPECT_EQ(index, i);
        EXPECT_TRUE(created);
        if (i == 0)
            first = &slot.get(0);
        // Segment k holds 32 * 2^k records: boundaries after 32, 96 and 224 records.
        const std::uint64_t expected_segments = i < 32 ? 1 : i < 96 ? 2 : i < 224 ? 3 : 4;
        EXPECT_EQ(slot.num_segments(), expected_segments) << "after storing position " << i;
    }
    // Checks positions on both sides of each boundary, and that the index stored in each record
    // equals its position.
    for (std::uint32_t position : { 0u, 31u, 32u, 95u, 96u, 223u, 224u })
    {
        EXPECT_EQ(slot.get(position).a, position);
        EXPECT_EQ(slot.get(position).index.value, position);
    }
    // The address taken before any growth must still match, so new segments never move earlier
    // records.
    EXPECT_EQ(&slot.get(0), first) << "records never move";
    EXPECT_EQ(slot.size(), 225u);
}

TEST(RepositorySlot, DeduplicatesByContentIgnoringIndex)
{
    PairSlot slot(nullptr);
    slot.get_or_create(pair(7, true));
    slot.get_or_create(pair(7, false));
    auto record = pair(7, true);
    // A nonzero index on the probe must not change the lookup; get_or_create overwrites it with
    // the found index 0.
    record.index.value = 12345;
    auto [index, created] = slot.get_or_create(record);
    EXPECT_EQ(index, 0u);
    EXPECT_FALSE(created);
    EXPECT_EQ(record.index.value, 0u) << "the index is written back";
    EXPECT_EQ(slot.size(), 2u);
    // find looks up without inserting; absent content gives nullopt.
    EXPECT_EQ(slot.find(pair(7, false)), std::optional<std::uint32_t>(1));
    EXPECT_EQ(slot.find(pair(8, false)), std::nullopt);
}

TEST(RepositorySlot, ContentHashSeedsWithTheMemberCountAndIgnoresTheIndex)
{
    // h = 2 (members); h ^= v + 0x9e3779b9 + (h << 6) + (h >> 2) per member; then + 0x9e3779b9.
    auto record = pair(7, true);
    // The expected constants are fixed outputs of the formula above. Changing the member order or
    // the seed changes them, and the repeat after setting the index shows the index is not hashed.
    EXPECT_EQ(quon::hash_record_content<PairKind>(record), 0x296bcc0c41u);
    record.index.value = 99;
    EXPECT_EQ(quon::hash_record_content<PairKind>(record), 0x296bcc0c41u);
    EXPECT_EQ(quon::hash_record_content<PairKind>(pair(0xFFFFFFFF, false)), 0x69abcc16b6u);
}

TEST(RepositorySlot, PointerTableDeduplicatesVariableSizeRecords)
{
    ListSlot slot(nullptr);
    // An empty vector is a record of its own and gets index 1.
    EXPECT_EQ(slot.get_or_create(Data<ListKind> { {}, { 1, 2, 3 } }).first, 0u);
    EXPECT_EQ(slot.get_or_create(Data<ListKind> { {}, {} }).first, 1u);
    EXPECT_EQ(slot.get_or_create(Data<ListKind> { {}, { 1, 2, 3 } }), std::make_pair(0u, false));
    EXPECT_EQ(slot.get_or_create(Data<ListKind> { {}, { 3, 2, 1 } }), std::make_pair(2u, true));
    const auto* address = &slot.get(0);
    // A hundred more inserts grow the storage; record 0 keeps its address, and the contents of
    // records 0 and 2 are unchanged.
    for (std::uint32_t i = 0; i < 100; ++i)
        slot.get_or_create(Data<ListKind> { {}, { i, i, i, i } });
    EXPECT_EQ(&slot.get(0), address);
    EXPECT_EQ(slot.get(0).items, (std::vector<std::uint32_t> { 1, 2, 3 }));
    EXPECT_EQ(slot.get(2).items, (std::vector<std::uint32_t> { 3, 2, 1 }));
}

TEST(RepositorySlot, ClearAndRefillGiveTheSameIndicesWithoutNewSegments)
{
    PairSlot slot(nullptr);
    for (std::uint32_t i = 0; i < 100; ++i)
        slot.get_or_create(pair(i * 3));
    const auto segments = slot.num_segments();
    // clear empties the records but keeps the segments, so the refill starts again at index 0 and
    // num_segments stays the same.
    slot.clear();
    EXPECT_EQ(slot.size(), 0u);
    EXPECT_THROW(slot.get(5), std::out_of_range) << "a stale index raises";
    for (std::uint32_t i = 0; i < 100; ++i)
        EXPECT_EQ(slot.get_or_create(pair(i * 3)), std::make_pair(i, true));
    EXPECT_EQ(slot.num_segments(), segments);
}

TEST(RepositorySlot, ReadsOutsideTheRecordsRaise)
{
    PairSlot slot(nullptr);
    EXPECT_THROW(slot.get(0), std::out_of_range);
    slot.get_or_create(pair(1));
    EXPECT_NO_THROW(slot.get(0));
    EXPECT_THROW(slot.get(1), std::out_of_range);
    // Even the largest uint32 index is checked against size and throws.
    EXPECT_THROW(slot.get(0xFFFFFFFF), std::out_of_range);
    EXPECT_FALSE(slot.contains(1));
    EXPECT_TRUE(slot.contains(0));
}

// The grandparent holds 5 pairs; the parent holds 10 pairs and 1 list. So the child's pair base is
// 5+10 = 15 and its list base is 0+1 = 1, counted separately per kind.
TEST(SlotRepository, ChildNumbersAfterItsParentKindByKind)
{
    TestRepository grandparent;
    for (std::uint32_t i = 0; i < 5; ++i)
        grandparent.get_or_create(pair(i));
    TestRepository parent(&grandparent);
    EXPECT_EQ(parent.get_slot<PairKind>().index_base(), 5u);
    for (std::uint32_t i = 0; i < 10; ++i)
        parent.get_or_create(pair(100 + i));
    parent.get_or_create(Data<ListKind> { {}, { 4 } });

    TestRepository child(&parent);
    EXPECT_EQ(child.get_root(), &grandparent);
    EXPECT_EQ(child.get_parent(), &parent);
    EXPECT_EQ(child.get_slot<PairKind>().index_base(), 15u);
    EXPECT_EQ(child.get_slot<ListKind>().index_base(), 1u);

    auto [index, created] = child.get_or_create(pair(999));
    EXPECT_EQ(index.value, 15u);
    EXPECT_TRUE(created);
    // Lookups below the base reach the record in the parent chain.
    EXPECT_EQ(child.get(TestIndex<PairKind> { 3 }).a, 3u);
    // Index 7 falls in the parent's range 5..14, at offset 2, so a = 100+2 = 102. Index 16 is past
    // the child's only record (15), so it throws.
    EXPECT_EQ(child.get(TestIndex<PairKind> { 7 }).a, 102u);
    EXPECT_EQ(child.get(TestIndex<ListKind> { 0 }).items, std::vector<std::uint32_t> { 4 });
    EXPECT_THROW(child.get(TestIndex<PairKind> { 16 }), std::out_of_range);
}

TEST(SlotRepository, ClearRecomputesTheBaseFromTheParent)
{
    TestRepository parent;
    TestRepository child(&parent);
    // The base is fixed when the child is built. Records added to the parent later only show up
    // once child.clear() recomputes the base, giving 4.
    EXPECT_EQ(child.get_slot<PairKind>().index_base(), 0u);
    for (std::uint32_t i = 0; i < 4; ++i)
        parent.get_or_create(pair(i));
    child.clear();
    EXPECT_EQ(child.get_slot<PairKind>().index_base(), 4u);
    EXPECT_EQ(child.get_or_create(pair(50)).first.value, 4u);

    // A root has no parent, so its base stays 0 after clear.
    parent.clear();
    EXPECT_EQ(parent.size(), 0u);
    EXPECT_EQ(parent.get_slot<PairKind>().index_base(), 0u);
}

}

namespace {

TEST(View, ReadsItsRecordAndComparesByIndexAndRepositoryNumber)
{
    // View compares the index together with the repository's get_index. first and second hold
    // different records at index 0, yet their views are equal.
    struct Numbered : quon::SlotRepository<Numbered, quon::TypeList<PairKind>>
    {
        explicit Numbered(std::uint64_t number) : SlotRepository(nullptr), number(number) {}
        std::uint64_t get_index() const { return number; }
        std::uint64_t number;
    };
    Numbered first(0), second(0), third(1);
    const auto index = first.get_or_create(pair(4)).first;
    second.get_or_create(pair(9));
    using PairView = quon::View<quon::Index<PairKind>, Numbered>;
    EXPECT_EQ(PairView(index, &first).get_data().a, 4u);
    EXPECT_EQ(PairView(index, &first), PairView(index, &second)) << "equal numbers and indices";
    EXPECT_FALSE(PairView(index, &first) == PairView(index, &third));
}

}

#include "quon/index_variant.hpp"

namespace {

struct Left;
struct Right;

TEST(IndexVariant, HoldsOneTypedIndexAndRefusesToReadWhenEmpty)
{
    using V = quon::IndexVariant<quon::Index<Left>, quon::Index<Right>>;
    // A default-constructed variant is empty and reports tag 255.
    const V empty;
    EXPECT_FALSE(empty.has_value());
    EXPECT_EQ(empty.tag(), 255);
    try
    {
        empty.visit([](auto) { return 0; });
        FAIL();
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "variant::apply: no value");
    }
    const V copy = empty;  // copying an empty variant is fine
    EXPECT_EQ(copy, empty);

    const V right(quon::Index<Right> { 7 });
    EXPECT_EQ(right.tag(), 1);
    EXPECT_TRUE(right.holds<quon::Index<Right>>());
    EXPECT_EQ(right.get<quon::Index<Right>>().value, 7u);
    // Reading an alternative other than the held one throws runtime_error.
    EXPECT_THROW(right.get<quon::Index<Left>>(), std::runtime_error);
    EXPECT_EQ(right.visit([](auto index) { return index.value + 1; }), 8u);
    // The same value 7 under a different tag compares unequal.
    EXPECT_NE(right, V(quon::Index<Left> { 7 }));
}

}
