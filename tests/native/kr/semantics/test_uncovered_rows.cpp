// The pair-testing shortcut for counts of objects whose pairs of a task-level relation a
// state's predicate does not all hold, against the general walk on every state.

#include "fixture.hpp"
#include "velka/kr/dl/semantics/uncovered_rows.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace semantics_test {
namespace {

struct ShortcutCase
{
    std::string constructor;
    bool recognised;
    /// Whether the relation depends on the task alone, so the shortcut answers.
    bool answers;
};

void PrintTo(const ShortcutCase& c, std::ostream* os) { *os << c.constructor; }

class UncoveredRows : public ::testing::TestWithParam<ShortcutCase>
{
};

/// Compares the shortcut with the general walk on every state of `space` right after it
/// is generated, so that a lifted task's atoms are registered while the shortcut is in use.
template<typename C, typename Tag>
void compare_while_generating(Evaluator& evaluator,
                              const ConstructorView<BaseFamilyTag, C>& view,
                              UncoveredRowsFeature& shortcut,
                              Builder& builder,
                              StateSpace<Tag>& space,
                              const ShortcutCase& c,
                              const char* flavour)
{
    const dp::UseLocks locks({ &space.task->get_use_mutex() });
    auto context = std::make_shared<quon::ExecutionContext>();
    dp::SuccessorGenerator<Tag> generator(0, space.task, context, space.states);
    std::vector<dp::Transition> transitions;
    for (std::uint32_t s = 0; s < space.states->size(); ++s)
    {
        const auto state = space.state(s);
        const auto value = shortcut.evaluate(view.get_repository(), state, builder);
        ASSERT_EQ(value.has_value(), c.answers) << flavour << " state " << s;
        if (value)
        {
            EXPECT_EQ(*value, static_cast<std::uint32_t>(evaluator.evaluate(view, state).get_data().value)) << flavour << " state " << s;
        }
        generator.expand(s, transitions);
    }
    EXPECT_GT(space.states->size(), 4u) << flavour;
}

template<typename C>
void compare_on_toy_task(const ShortcutCase& c)
{
    auto& task = toy_task();
    Evaluator evaluator(task.domain);
    const auto view = evaluator.parse<C>(c.constructor);
    auto shortcut = UncoveredRowsFeature::recognise(view.get_repository(), view.get_index());
    ASSERT_EQ(shortcut.has_value(), c.recognised);
    if (!shortcut)
        return;
    // State spaces of their own, generated as the comparison goes; one shortcut serves both
    // state repositories in turn, and the first again.
    StateSpace<dp::LiftedTag> lifted(std::make_shared<dp::Task<dp::LiftedTag>>(task.problem.repository, task.problem.task.get_index()));
    StateSpace<dp::GroundTag> ground(dp::ground(std::make_shared<dp::Task<dp::LiftedTag>>(task.problem.repository, task.problem.task.get_index())));
    Builder builder;
    compare_while_generating(evaluator, view, *shortcut, builder, lifted, c, "lifted");
    compare_while_generating(evaluator, view, *shortcut, builder, ground, c, "ground");
    compare_while_generating(evaluator, view, *shortcut, builder, lifted, c, "lifted again");
}

TEST_P(UncoveredRows, AgreesWithTheGeneralWalkOnEveryState)
{
    const auto& c = GetParam();
    if (c.constructor.starts_with("(b_"))
        compare_on_toy_task<BooleanTag>(c);
    else
        compare_on_toy_task<NumericalTag>(c);
}

// The toy task's goal holds (at o3 c2), not (at o4 c1), (reach o3 c2). Static next is the
// chain 0 -> 1 -> 2, link the cycle 0 <-> 1; at and reach may pair objects that no
// reachable atom pairs. o3 starts at c0 and o4 at c1.
INSTANTIATE_TEST_SUITE_P(
    Table,
    UncoveredRows,
    ::testing::Values(
        // Rows of one pair, tested a block at a time; any number of negations.
        ShortcutCase { R"((n_count (c_not (c_subset (r_atomic_goal "at" true) (r_atomic_state "at")))))", true, true },
        ShortcutCase { R"((n_count (c_subset (r_atomic_goal "at" true) (r_atomic_state "at"))))", true, true },
        ShortcutCase { R"((b_nonempty (c_not (c_not (c_not (c_subset (r_atomic_goal "at" true) (r_atomic_state "at")))))))", true, true },
        // A derived predicate, and the negated state relation.
        ShortcutCase { R"((b_nonempty (c_not (c_subset (r_atomic_goal "reach" true) (r_atomic_state "reach")))))", true, true },
        ShortcutCase { R"((n_count (c_not (c_subset (r_atomic_goal "at" false) (r_atomic_state "at" false)))))", true, true },
        // Static relations: pairs without any atom, and rows of several pairs.
        ShortcutCase { R"((n_count (c_not (c_subset (r_atomic_state "link") (r_atomic_state "at")))))", true, true },
        ShortcutCase { R"((n_count (c_subset (r_transitive_closure (r_atomic_state "next")) (r_atomic_state "reach" false))))", true, true },
        ShortcutCase { R"((n_count (c_not (c_subset (r_or (r_atomic_goal "at" true) (r_atomic_state "next")) (r_atomic_state "reach")))))", true, true },
        ShortcutCase { R"((b_nonempty (c_subset (r_inverse (r_atomic_state "next")) (r_atomic_state "at" false))))", true, true },
        // Pairs whose atoms a lifted task registers only once a state holds them.
        ShortcutCase { R"((n_count (c_not (c_subset (r_restriction (r_universal) (c_nominal "c1")) (r_atomic_state "at")))))", true, true },
        ShortcutCase { R"((n_count (c_subset (r_universal) (r_atomic_state "at" false))))", true, true },
        // A relation that reads the state leaves the feature to the general walk.
        ShortcutCase { R"((n_count (c_not (c_subset (r_atomic_state "at") (r_atomic_state "reach")))))", true, false },
        // Other shapes are not recognised.
        ShortcutCase { R"((n_count (c_subset (r_atomic_goal "at" true) (r_inverse (r_atomic_state "at")))))", false, false },
        ShortcutCase { R"((n_count (c_and (c_subset (r_atomic_goal "at" true) (r_atomic_state "at")) (c_top))))", false, false },
        ShortcutCase { R"((n_count (r_atomic_state "at")))", false, false },
        ShortcutCase { R"((b_nonempty (r_atomic_goal "at" true)))", false, false }));

TEST(UncoveredRowsAfterClear, AClearedConstructorRepositoryLeavesTheFeatureToTheGeneralWalk)
{
    auto& task = toy_task();
    Evaluator evaluator(task.domain);
    const auto state = task.ground.state(0);
    const auto missing = evaluator.parse<NumericalTag>(R"((n_count (c_not (c_subset (r_atomic_goal "at" true) (r_atomic_state "at")))))");
    auto shortcut = UncoveredRowsFeature::recognise(*evaluator.constructors, missing.get_index());
    ASSERT_TRUE(shortcut.has_value());
    Builder builder;
    EXPECT_EQ(shortcut->evaluate(*evaluator.constructors, state, builder), std::optional<std::uint32_t>(1));
    // The index names another constructor now; the shortcut read the old one's records.
    evaluator.constructors->clear();
    const auto objects = evaluator.parse<NumericalTag>(R"((n_count (c_top)))");
    ASSERT_EQ(objects.get_index(), missing.get_index()) << "the fixture needs the index to be given again";
    EXPECT_EQ(shortcut->evaluate(*evaluator.constructors, state, builder), std::nullopt);
}

}
}
