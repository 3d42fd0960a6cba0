// A binding tree made in many short steps (each call to build_until stops after one step)
// takes the same schemas and yields the same items on every state as one made at once.
// When a task's shared binding tree is made: the schedule as a function of what the joins
// have paid, and the tree made with the first generator where the estimate admits it. The
// joins a generator prepares serve the task's later generators.
#include "data_tasks.hpp"
#include "../test_names.hpp"
#include "dremo/planning/search/search.hpp"
#include "dremo/planning/successors/binding_tree.hpp"
#include "dremo/planning/successors/schema_joins.hpp"
#include "dremo/planning/successors/state_blocks.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

using namespace dremo::planning;

namespace {

class BindingTreeSteps : public testing::TestWithParam<std::string>
{
};

TEST_P(BindingTreeSteps, MadeInStepsAsMadeAtOnce)
{
    const auto task = load_data_task(GetParam());
    BindingTree at_once, in_steps;
    ASSERT_TRUE(at_once.build_until(*task, BindingTree::Clock::time_point::max()));
    std::size_t calls = 1;
    while (!in_steps.build_until(*task, BindingTree::Clock::time_point::min()))
        ++calls;
    EXPECT_GT(calls, 2U);
    EXPECT_EQ(in_steps.taken(), at_once.taken());
    ASSERT_EQ(in_steps.num_items(), at_once.num_items());

    const auto [states, generator] = make_lifted_generation(task);
    std::vector<Transition> transitions;
    SourceState source;
    std::vector<std::uint32_t> expected, items;
    std::size_t selected = 0;
    for (std::uint32_t s = 0; s < states->size() && s < 2000; ++s)
    {
        source.load(*states, s, task->get_static_derived_atoms().blocks());
        at_once.select(task->get_atoms(), source.fluent, source.derived, expected);
        in_steps.select(task->get_atoms(), source.fluent, source.derived, items);
        ASSERT_EQ(items, expected) << "state " << s;
        selected += items.size();
        generator->expand(s, transitions);
    }
    if (!at_once.empty())
        EXPECT_GT(selected, 0U);
}

INSTANTIATE_TEST_SUITE_P(DataTasks,
                         BindingTreeSteps,
                         testing::Values("gripper/p02", "blocks4/p03", "delivery/p03", "blocks-derived/p03", "childsnack/p03", "ferry/p03",
                                         "folding-passes/bench-1", "settlements/bench-1"),
                         [](const testing::TestParamInfo<std::string>& info) { return test_name(info.param); });

using Nanoseconds = SharedBindingTree::Nanoseconds;

TEST(SharedBindingTreeSchedule, MadeAtOnceExactlyWhenTheEstimateIsWithinBothLimits)
{
    constexpr auto total = SharedBindingTree::at_once_total;
    constexpr auto per_schema = SharedBindingTree::at_once_per_schema;
    const auto schemas_at_total = static_cast<std::size_t>(total / per_schema);
    struct Case
    {
        Nanoseconds expected;
        std::size_t num_schemas;
        bool at_once;
    };
    const Case cases[] = {
        { Nanoseconds::zero(), 1, true },
        { per_schema * 4.0, 4, true },                             // at the limit per schema
        { per_schema * 4.0 + Nanoseconds(1), 4, false },           // past it
        { total, schemas_at_total, true },                         // at both limits
        { total + Nanoseconds(1), 10 * schemas_at_total, false },  // past the total, within the limit per schema
        { total / 2.0, 10, false },                                // within the total, past the limit per schema
    };
    for (const auto& c : cases)
        EXPECT_EQ(SharedBindingTree::made_at_once(c.expected, c.num_schemas), c.at_once)
            << c.expected.count() << " ns for " << c.num_schemas << " schemas";
}

TEST(SharedBindingTreeSchedule, TheStepsTakeTheirShareOfWhatTheJoinsPaidPastTheUnpaidOnesUntilTwiceTheEstimate)
{
    const Nanoseconds unpaid = SharedBindingTree::unpaid_joins;
    const auto settled = SharedBindingTree::unpaid_expansions;
    // An estimate well past the unpaid joins.
    const auto expected = unpaid * 10.0;
    const auto outright = expected * SharedBindingTree::estimate_low_by;
    const Nanoseconds millisecond = std::chrono::milliseconds(1);
    const auto share = SharedBindingTree::building_share;
    struct Case
    {
        Nanoseconds paid;
        std::uint64_t expansions;
        Nanoseconds allowance;
    };
    const Case cases[] = {
        { Nanoseconds::zero(), settled, Nanoseconds::zero() },
        { unpaid / 2.0, settled, Nanoseconds::zero() },
        { unpaid, settled, Nanoseconds::zero() },
        { unpaid + millisecond, settled, millisecond * share },
        { outright - millisecond, settled, (outright - millisecond - unpaid) * share },
        { outright, settled, Nanoseconds::max() },
        { outright * 3.0, settled * 10, Nanoseconds::max() },
        // The first expansions pay nothing, whatever their joins took.
        { unpaid + millisecond, settled - 1, Nanoseconds::zero() },
        { outright * 3.0, settled - 1, Nanoseconds::zero() },
        { outright * 3.0, 0, Nanoseconds::zero() },
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(SharedBindingTree::allowance(c.paid, expected, c.expansions).count(), c.allowance.count())
            << "paid " << c.paid.count() << " ns in " << c.expansions << " expansions";
}

/// A task of `n` switches, each turned on by an action of its own without parameters: many
/// schemas of one binding each.
std::shared_ptr<Task<LiftedTag>> one_binding_schemas_task(std::size_t n)
{
    namespace dfp = dremo::formalism::planning;
    std::string predicates, actions, init;
    for (std::size_t i = 0; i < n; ++i)
    {
        const auto s = std::to_string(i);
        predicates += " (off-" + s + ") (on-" + s + ")";
        actions += "(:action turn-on-" + s + " :parameters () :precondition (off-" + s + ") :effect (and (on-" + s + ") (not (off-" + s + "))))\n";
        init += " (off-" + s + ")";
    }
    const auto domain = dfp::PlanningDomain::from_text("(define (domain switches) (:requirements :strips) (:predicates" + predicates + ")\n" + actions + ")");
    const auto problem = dfp::Problem::from_text(domain, "(define (problem switches-1) (:domain switches) (:init" + init + ") (:goal (on-0)))");
    return std::make_shared<Task<LiftedTag>>(problem.repository, problem.task.get_index());
}

TEST(SharedBindingTreeSchedule, MadeWithTheFirstGeneratorWhereTheEstimateAdmitsItOrWhenEager)
{
    struct Case
    {
        std::string label;
        std::shared_ptr<Task<LiftedTag>> task;
        bool eager;            ///< with DREMO_BINDING_TREE=eager
        bool estimate_admits;  ///< the tree at once
        bool made;             ///< with the first generator
    };
    const Case cases[] = {
        { "many schemas of one binding each", one_binding_schemas_task(40), false, true, true },
        { "blocks4/p01", load_data_task("blocks4/p01"), false, false, false },
        { "blocks4/p01, eager", load_data_task("blocks4/p01"), true, false, true },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        const auto num_schemas = c.task->get_model().schemas.size();
        EXPECT_EQ(SharedBindingTree::made_at_once(BindingTree::expected_cost(*c.task), num_schemas), c.estimate_admits);
        if (c.eager)
            setenv("DREMO_BINDING_TREE", "eager", 1);
        else
            unsetenv("DREMO_BINDING_TREE");
        const auto generation = make_lifted_generation(c.task);
        unsetenv("DREMO_BINDING_TREE");
        EXPECT_EQ(c.task->shared_binding_tree()->tree() != nullptr, c.made);
    }
}


TEST(PreparedJoins, ALaterGeneratorOfTheTaskPreparesNothingAndMakesTheSameSuccessors)
{
    // blocks4 does not make its tree with the first generator: its first expansion joins every
    // schema, preparing the joins. A second generator of the task, with its own states and
    // atom set, joins at most those schemas (fewer once the tree is made) and takes their
    // joins as they are.
    unsetenv("DREMO_BINDING_TREE");
    const auto task = load_data_task("blocks4/p03");
    const auto expand_all = [&] {
        const auto [states, generator] = make_lifted_generation(task);
        std::vector<Transition> transitions;
        std::vector<std::pair<const ActionData*, std::uint32_t>> all;
        for (std::uint32_t s = 0; s < states->size(); ++s)
        {
            generator->expand(s, transitions);
            for (const auto& t : transitions)
                all.emplace_back(t.action, t.successor);
        }
        return all;
    };
    const auto first = expand_all();
    const auto prepared = task->prepared_joins();
    const auto preparing = prepared->preparing();
    EXPECT_GT(preparing.count(), 0);
    EXPECT_EQ(expand_all(), first);
    EXPECT_EQ(prepared->preparing(), preparing);
    EXPECT_EQ(task->prepared_joins(), prepared);
}

}