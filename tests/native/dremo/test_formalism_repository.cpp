/*
 * Checks how repositories chain: a child repository continues its parent's numbering for each
 * record kind, interns against the whole chain, and makes its parent refuse new records. It also
 * checks that predicate kinds are numbered separately and that ground actions are stored as
 * binding rows for each schema, shared along the chain.
 */
#include "dremo/formalism/repository.hpp"

#include <gtest/gtest.h>

using namespace dremo::formalism;
using namespace dremo::formalism::planning;
using quon::Data;
using quon::formalism::Repository;

namespace {

// Interns an object by name and returns its index, whether the object was just created or found
// earlier in the chain.
ObjectIndex add_object(Repository& repository, const std::string& name)
{
    return repository.get_or_create(Data<ObjectKind> { {}, name, {} }).first.index;
}

}

TEST(FormalismRepository, ChildNumbersAfterParentAndWalksTheChain)
{
    auto root = std::make_shared<Repository>();
    const auto a = add_object(*root, "a");
    const auto b = add_object(*root, "b");
    EXPECT_EQ(a.value, 0u);
    EXPECT_EQ(b.value, 1u);

    auto child = std::make_shared<Repository>(root);
    // The child's own objects start after the parent's two, at 2.
    EXPECT_EQ(child->get_first_index<ObjectKind>(), 2u);
    const auto c = add_object(*child, "c");
    EXPECT_EQ(c.value, 2u);
    // Interning walks the chain: an ancestor's record keeps its index.
    EXPECT_EQ(add_object(*child, "a").value, 0u);
    EXPECT_EQ(child->own_size<ObjectKind>(), 1u);

    EXPECT_EQ(child->get(a).name, "a");
    EXPECT_EQ(child->get(c).name, "c");
    EXPECT_EQ(&child->get_owner(a), root.get());
    EXPECT_EQ(&child->get_owner(c), child.get());
    // Index 3 lies past every object in the chain, and the root cannot see the child's index 2, so
    // both lookups throw.
    EXPECT_THROW(child->get(ObjectIndex { 3 }), std::out_of_range);
    EXPECT_THROW(root->get(c), std::out_of_range);

    // Two tasks of one domain number their own records alike.
    auto sibling = std::make_shared<Repository>(root);
    // A sibling also starts at 2, so an index only has meaning in the repository chain it came
    // from.
    EXPECT_EQ(add_object(*sibling, "d").value, 2u);
}

TEST(FormalismRepository, ParentIsFrozenOnceItHasAChild)
{
    auto root = std::make_shared<Repository>();
    add_object(*root, "a");
    auto child = std::make_shared<Repository>(root);
    // Adding a new object to a frozen parent throws, but looking up an existing one still returns
    // index 0 and leaves the count at 1.
    EXPECT_THROW(add_object(*root, "z"), std::logic_error);
    EXPECT_EQ(add_object(*root, "a").value, 0u);
    EXPECT_EQ(root->size<ObjectKind>(), 1u);
}

TEST(FormalismRepository, PredicateKindsAreNumberedSeparately)
{
    Repository repository;
    const auto s = repository.get_or_create(Data<Predicate<StaticTag>> { {}, "road", 2 }).first.index;
    const auto f = repository.get_or_create(Data<Predicate<FluentTag>> { {}, "at", 2 }).first.index;
    const auto d = repository.get_or_create(Data<Predicate<DerivedTag>> { {}, "above", 2 }).first.index;
    // Each predicate kind has its own counter, so all three get index 0.
    EXPECT_EQ(s.value, 0u);
    EXPECT_EQ(f.value, 0u);
    EXPECT_EQ(d.value, 0u);
}

TEST(FormalismRepository, GroundActionBindingsAreRowsAlongTheChain)
{
    auto root = std::make_shared<Repository>();
    const auto a = add_object(*root, "a");
    const auto move = root->get_or_create(Data<Action> { {}, "move", { { "?x", {} }, { "?y", {} } }, {}, {}, {}, {} }).first.index;
    const auto stay = root->get_or_create(Data<Action> { {}, "stay", {}, {}, {}, {}, {} }).first.index;
    const auto& first = get_or_create_ground_action(*root, move, { a.value, a.value });
    EXPECT_EQ(first.binding, 0u);

    auto child = std::make_shared<Repository>(root);
    const auto b = add_object(*child, "b");
    const auto& second = get_or_create_ground_action(*child, move, { a.value, b.value });
    EXPECT_EQ(second.index.value, 1u);
    // The child's binding (a b) becomes row 1 of move, after the root's row 0; interning (a a)
    // again finds the root's index 0.
    EXPECT_EQ(second.binding, 1u);
    EXPECT_EQ(get_or_create_ground_action(*child, move, { a.value, a.value }).index.value, 0u);
    const auto& nullary = get_or_create_ground_action(*child, stay, {});
    // stay has its own rows, so its first binding is row 0.
    EXPECT_EQ(nullary.binding, 0u);

    EXPECT_EQ(to_string(*child, second.index), "(move a b)");
    EXPECT_EQ(to_string(*child, nullary.index), "(stay)");
    const auto [owner, packed] = quon::formalism::get_action_binding(quon::formalism::make_view(second.index, *child));
    EXPECT_EQ(owner, child.get());
    // The packed value holds the schema index in the upper 32 bits and the row in the lower ones,
    // here move's row 1.
    EXPECT_EQ(packed, (std::uint64_t(move.value) << 32) | 1u);
    // move has only rows 0 and 1, so row 2 throws.
    EXPECT_THROW(child->get_binding(move, 2), std::out_of_range);
}
