// A binding tree made in many short steps (each call to build_until stops after one step)
// takes the same schemas and yields the same items on every state as one made at once.
// When a task's shared binding tree takes steps: in place of preparing joins expected to
// cost more, and as a function of what the joins have cost; steps stop at the time given.
// Filling late atoms counts what it takes beyond the clock's reads. The estimate follows
// conditions without parameters as relaxed reachability does.
// The joins a generator prepares serve the task's later generators.
#include "data_tasks.hpp"
#include "../test_names.hpp"
#include "dremo/formalism/planning_domain.hpp"
#include "dremo/planning/search/search.hpp"
#include "dremo/planning/successors/binding_tree_estimate.hpp"
#include "dremo/planning/successors/binding_tree_schedule.hpp"
#include "dremo/planning/successors/schema_joins.hpp"
#include "dremo/planning/successors/state_blocks.hpp"
#include "dremo/planning/use_lock.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

using namespace dremo::planning;

namespace {

class BindingTreeSteps : public testing::TestWithParam<std::string>
{
};

TEST_P(BindingTreeSteps, MadeInStepsAsMadeAtOnce)
{
    const auto task = load_data_task(GetParam());
    const UseLocks locks({ &task->get_use_mutex() });
    BindingTree at_once, in_steps;
    ASSERT_TRUE(at_once.build_until(*task, ThreadCpuClock::time_point::max()));
    std::size_t calls = 1;
    while (!in_steps.build_until(*task, ThreadCpuClock::time_point::min()))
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

/// A clock for timing late atoms that moves on by `g_clock_step` at each read.
ThreadCpuClock::duration g_clock_step {};
ThreadCpuClock::rep g_clock_now = 0;
ThreadCpuClock::time_point stepping_clock() noexcept
{
    g_clock_now += g_clock_step.count();
    return ThreadCpuClock::time_point(ThreadCpuClock::duration(g_clock_now));
}

TEST(BindingTreeLateAtoms, FillingCostsWhatItTakesBeyondTheClockReads)
{
    const auto read = ThreadCpuClock::read_cost();
    const ThreadCpuClock::duration us = std::chrono::microseconds(1);
    const auto per_timing = std::int64_t(BindingTree::late_fills_per_timing);
    EXPECT_EQ(BindingTree::late_fill_cost(read), ThreadCpuClock::duration::zero());
    EXPECT_EQ(BindingTree::late_fill_cost(read / 2), ThreadCpuClock::duration::zero());
    EXPECT_EQ(BindingTree::late_fill_cost(read + us), us * per_timing);

    // Trees made before any state hold every atom late; the states of a search number them.
    // A fill that costs nothing past the clock's reads never has the match tree made again;
    // one that costs as much as making it, after the first timed fill.
    unsetenv("DREMO_BINDING_TREE");
    const auto task = load_data_task("blocks4/p03");
    const UseLocks locks({ &task->get_use_mutex() });
    struct Case
    {
        ThreadCpuClock::duration step;
        bool made_again;
    };
    const Case cases[] = { { read, false }, { read + std::chrono::seconds(1), true } };
    std::vector<std::unique_ptr<BindingTree>> trees;
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        trees.push_back(std::make_unique<BindingTree>());
        ASSERT_TRUE(trees.back()->build_until(*task, ThreadCpuClock::time_point::max()));
        ASSERT_EQ(trees.back()->match_trees_made(), 1U);
    }
    const auto [states, generator] = make_lifted_generation(task);
    std::vector<Transition> transitions;
    SourceState source;
    std::vector<std::uint32_t> items;
    const auto num_states = std::uint32_t(BindingTree::late_fills_per_timing * 12);
    for (std::uint32_t s = 0; s < num_states && s < states->size(); ++s)
    {
        source.load(*states, s, task->get_static_derived_atoms().blocks());
        for (std::size_t i = 0; i < std::size(cases); ++i)
        {
            g_clock_step = cases[i].step;
            trees[i]->time_late_atoms_with(&stepping_clock);
            trees[i]->select(task->get_atoms(), source.fluent, source.derived, items);
        }
        generator->expand(s, transitions);
    }
    ASSERT_GE(states->size(), num_states);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(trees[i]->match_trees_made() > 1, cases[i].made_again) << "a fill of " << cases[i].step.count() << " ns between reads";
}

using Nanoseconds = SharedBindingTree::Nanoseconds;

/// Counts an expansion without the tree that took `whole` in CPU time (on a steady clock
/// that runs as fast), `making_successors` of it making successors, as a generator does.
void count_expansion(SharedBindingTree& shared, const Task<LiftedTag>& task, Nanoseconds whole, Nanoseconds making_successors = Nanoseconds::zero())
{
    const auto sampled = shared.count_expansion();
    shared.after_expansion(task, whole, sampled ? std::optional(SharedBindingTree::Sample { whole, making_successors }) : std::nullopt);
}

std::shared_ptr<Task<LiftedTag>> task_from_text(const std::string& domain_text, const std::string& problem_text)
{
    namespace dfp = dremo::formalism::planning;
    const auto domain = dfp::PlanningDomain::from_text(domain_text);
    const auto problem = dfp::Problem::from_text(domain, problem_text);
    return std::make_shared<Task<LiftedTag>>(problem.repository, problem.task.get_index());
}

TEST(BindingTreeEstimate, ConditionsWithoutParametersAdmitABindingOnceTheirAtomsAreReached)
{
    // A chain of steps, each after the one before; a step after an atom no effect adds; one
    // after an atom that a schema with parameters adds; one after a static atom the task
    // lacks, one after a static atom it has; one after a derived atom of an axiom without
    // parameters.
    const std::string domain = R"((define (domain chain) (:requirements :strips :typing :derived-predicates)
        (:types node)
        (:constants n1 n2 - node)
        (:predicates (at ?n - node) (made ?n - node) (link ?a ?b - node) (never) (both) (done-made) (done-link) (done-link-2) (done-both) (done-never))
        (:derived (both) (and (at n1) (at n2)))
        (:action step-1 :parameters () :precondition (at n1) :effect (at n2))
        (:action step-2 :parameters () :precondition (at n2) :effect (made n1))
        (:action make :parameters (?n - node) :precondition (made n1) :effect (made ?n))
        (:action after-make :parameters () :precondition (made n2) :effect (done-made))
        (:action after-never :parameters () :precondition (never) :effect (done-never))
        (:action after-missing-link :parameters () :precondition (and (at n1) (link n2 n1)) :effect (done-link))
        (:action after-link :parameters () :precondition (and (at n1) (link n1 n2)) :effect (done-link-2))
        (:action after-both :parameters () :precondition (both) :effect (done-both))))";
    const auto task = task_from_text(domain, "(define (problem chain-1) (:domain chain) (:init (at n1) (link n1 n2)) (:goal (done-made)))");
    const ReachableSizes sizes(*task);
    const auto& schemas = task->get_model().schemas;
    const std::vector<std::pair<std::string, double>> expected { { "step-1", 1.0 },    { "step-2", 1.0 },           { "after-make", 1.0 }, { "after-never", 0.0 },
                                                                 { "after-link", 1.0 }, { "after-missing-link", 0.0 }, { "after-both", 1.0 } };
    for (const auto& [name, bindings] : expected)
    {
        const auto it = std::find_if(schemas.begin(), schemas.end(), [&](const SchemaModel& s) { return s.name == name; });
        ASSERT_NE(it, schemas.end()) << name;
        const auto i = std::uint32_t(it - schemas.begin());
        EXPECT_TRUE(sizes.schema_without_parameters(i)) << name;
        EXPECT_EQ(sizes.schema_bindings(i), bindings) << name;
    }
    // The initial atoms and those of (made ?n), which `make` may add, are there from the
    // start; the rounds reach (at n2) and the done- atoms of steps waiting for those, then
    // (both), then (done-both), then nothing.
    EXPECT_EQ(sizes.ground_rounds(), 4U);
}

TEST(BindingTreeEstimate, ExpectsTheItemsOfTasksWithoutParameters)
{
    // On tasks written out ground, the bindings expected are the tree's items, and every
    // schema counts as a condition without parameters.
    for (const auto* name : { "petri-net-alignment/p01", "petri-alignment/p02", "timed-trucks/p02", "ground-trucks/p01" })
    {
        SCOPED_TRACE(name);
        const auto task = load_data_task(name);
        const UseLocks locks({ &task->get_use_mutex() });
        BindingTree tree;
        ASSERT_TRUE(tree.build_until(*task, ThreadCpuClock::time_point::max()));
        const auto terms = BindingTree::expected_cost_terms(*task);
        EXPECT_EQ(terms.conditions, 0.0);
        EXPECT_EQ(terms.ground_conditions, double(task->get_model().schemas.size()));
        EXPECT_EQ(terms.bindings, double(tree.num_items()));
        EXPECT_LT(terms.bindings, terms.ground_conditions);
    }
}

TEST(SharedBindingTreeSchedule, InPlaceOfPreparingOnceTheJoinsLeftAreExpectedToCostTwiceTheEstimate)
{
    const Nanoseconds expected = std::chrono::microseconds(100);
    const auto limit = expected * SharedBindingTree::estimate_low_by;
    const Nanoseconds microsecond = std::chrono::microseconds(1);
    struct Case
    {
        Nanoseconds preparing;
        std::size_t prepared, left;
        bool in_place;
    };
    const Case cases[] = {
        { Nanoseconds::zero(), 0, 40, false },  // nothing to go by before the first join
        { limit / 10.0, 1, 10, true },          // the ten left cost the limit
        { limit / 10.0 - microsecond, 1, 10, false },
        { limit / 5.0, 2, 10, true },           // by the mean of those prepared
        { limit / 5.0 - microsecond, 2, 10, false },
        { limit * 3.0, 30, 5, false },          // past the limit in all, but not what is left
    };
    for (const auto& c : cases)
        EXPECT_EQ(SharedBindingTree::tree_cheaper_than_preparing(expected, c.preparing, c.prepared, c.left), c.in_place)
            << c.preparing.count() << " ns for " << c.prepared << " joins, " << c.left << " left";
}

TEST(SharedBindingTreeSchedule, TheStepsNeverTakeMoreThanTheJoinsCost)
{
    const Nanoseconds unshared = SharedBindingTree::unshared_joins;
    const Nanoseconds held = SharedBindingTree::held_joins;
    const auto first = SharedBindingTree::held_expansions;
    const Nanoseconds millisecond = std::chrono::milliseconds(1);
    const Nanoseconds zero = Nanoseconds::zero();
    const auto share = SharedBindingTree::building_share;
    struct Case
    {
        Nanoseconds expected, preparing, paid, rest;
        std::uint64_t expansions;
        bool started_early;
        Nanoseconds allowance;
    };
    // An estimate well past the unshared joins, and one under them.
    const auto high = unshared * 10.0, low = unshared / 4.0;
    const Case cases[] = {
        // Once the joins, preparing and joining, have cost the estimate, what the expansions
        // took besides, and the held joins: as much as the joins have cost, from the first
        // expansion on, whatever the estimate says.
        { low, zero, low + held, zero, 1, false, low + held },
        { low, low, held, zero, 1, false, low + held },
        { low, zero, low + held + millisecond, millisecond, 1, false, low + held + millisecond },
        { low, zero, low * 6.0, zero, 0, false, low * 6.0 },
        { high, zero, high + held, zero, 1, false, high + held },
        // Short of that, the first expansions are held back.
        { low, zero, low + held - millisecond / 1000.0, zero, 1, false, zero },
        { low, zero, low + held / 2.0, zero, 1, false, zero },
        { low, zero, low + held + millisecond, millisecond * 1.1, first - 1, false, zero },
        { high, zero, unshared + millisecond, zero, first - 1, false, zero },
        // After them, once twice the estimate is paid, as much as was paid, not preparing.
        { low, low, low * 2.0, high, first, false, low * 2.0 },
        // Before that, a share of what was paid past the unshared joins.
        { high, zero, unshared, zero, first, false, zero },
        { high, zero, unshared + millisecond, zero, first, false, millisecond * share },
        { high, high * 0.5, unshared + millisecond, zero, first, false, millisecond * share },
        { high, zero, high, millisecond, first * 10, false, (high - unshared) * share },
        // A tree started early (with the first generator or in place of preparing) goes on as
        // the joins are paid, preparing and joining, from the first expansion on: nothing held.
        { high, zero, high * 6.0, zero, 1, true, high * 6.0 },
        { high, zero, unshared + millisecond, high, first - 1, true, unshared + millisecond },
        { high, millisecond, millisecond / 10.0, zero, 1, true, millisecond * 1.1 },
        { high, millisecond, zero, zero, 0, true, millisecond },
    };
    for (const auto& c : cases)
    {
        const auto allowance = SharedBindingTree::allowance(c.preparing, c.paid, c.rest, c.expected, c.expansions, c.started_early);
        EXPECT_DOUBLE_EQ(allowance.count(), c.allowance.count())
            << "expected " << c.expected.count() << " ns, preparing " << c.preparing.count() << " ns, paid " << c.paid.count() << " ns, rest "
            << c.rest.count() << " ns in " << c.expansions << " expansions, " << (c.started_early ? "started early" : "not started early");
        EXPECT_LE(allowance, c.preparing + c.paid);
    }
}

TEST(SharedBindingTreeSchedule, ATreeStartedInPlaceOfPreparingGoesOnAsTheJoinsArePaid)
{
    // Steps taken in place of preparing are not lost: from the first expansion on, the tree
    // takes steps as soon as the joins, preparing and joining, have cost more than they took,
    // long before the joins would start a tree not started early, until it is made.
    unsetenv("DREMO_BINDING_TREE");
    const auto task = load_data_task("blocks4/p03");
    const UseLocks locks({ &task->get_use_mutex() });
    SharedBindingTree shared(*task, task->prepared_joins());
    ASSERT_EQ(shared.tree(), nullptr);
    // One join prepared in a nanosecond with a billion left: the tree takes one step.
    const Nanoseconds nanosecond(1.0);
    task->prepared_joins()->note_preparing(std::chrono::nanoseconds(1));
    ASSERT_TRUE(shared.replaces_preparing(nanosecond, 1, 1'000'000'000));
    shared.build(*task, nanosecond);
    const auto one_step = shared.building();
    ASSERT_GT(one_step, Nanoseconds::zero());
    ASSERT_EQ(shared.tree(), nullptr);
    ASSERT_LT(one_step * 2.0, SharedBindingTree::unshared_joins);

    // Expansions whose joins cost twice that step each, half of the expansion, in CPU time:
    // the joins never cost more than the rest by the estimate, so only having started early
    // gives the tree steps, however long a step takes on this build.
    std::uint64_t expansions = 0;
    const auto expand = [&] {
        count_expansion(shared, *task, one_step * 4.0, one_step * 2.0);
        ++expansions;
    };
    expand();
    EXPECT_GT(shared.building(), one_step) << "the first expansion's joins pay for more steps";
    EXPECT_EQ(SharedBindingTree::allowance(task->prepared_joins()->preparing(), shared.paid(), shared.rest(), BindingTree::expected_cost(*task),
                                           expansions, false),
              Nanoseconds::zero());
    while (!shared.tree() && expansions < 1'000'000)
        expand();
    ASSERT_NE(shared.tree(), nullptr);
    EXPECT_GT(shared.paid(), Nanoseconds::zero());
}

TEST(SharedBindingTreeSchedule, JoinsThatCostMoreThanTheTreeAndTheRestStartItWithinTheFirstExpansions)
{
    // Expansions that are all joins, of 50 us each: once they have cost the tree's estimate
    // plus the held joins, the tree takes steps, long before the first expansions held back
    // are past; expansions of which joins are a tenth, no step in as many expansions.
    unsetenv("DREMO_BINDING_TREE");
    const auto task = load_data_task("blocks4/p03");
    const UseLocks locks({ &task->get_use_mutex() });
    const Nanoseconds whole = std::chrono::microseconds(50);
    const auto expected = BindingTree::expected_cost(*task);
    const auto gate = Nanoseconds(expected) + SharedBindingTree::held_joins;
    const auto expansions = std::uint64_t(gate / whole) + 2;
    ASSERT_LT(expansions, SharedBindingTree::held_expansions);
    for (const double joins_share : { 1.0, 0.1 })
    {
        SharedBindingTree shared(*task, task->prepared_joins());
        for (std::uint64_t i = 0; i < expansions; ++i)
            count_expansion(shared, *task, whole, whole * (1.0 - joins_share));
        EXPECT_EQ(shared.building() > Nanoseconds::zero(), joins_share == 1.0) << "joins a share of " << joins_share << " of each expansion";
        EXPECT_LE(shared.building().count(), (shared.paid() + whole * 4.0).count());
    }
}

TEST(SharedBindingTreeSchedule, ATreeStartedOnAShareOfTheJoinsStaysOnIt)
{
    // tidy-arm's tree is expected to cost well past the unshared joins: once the first
    // expansions are past and the joins have cost more than those, the tree takes steps for a
    // share of what they cost past them. Those steps do not start it early: it stays on the
    // share, far under what the joins cost. (What the steps take may pass the share by a step
    // or more: the clock is read on some steps only.)
    unsetenv("DREMO_BINDING_TREE");
    const auto task = load_data_task("tidy-arm/bench-1");
    const UseLocks locks({ &task->get_use_mutex() });
    SharedBindingTree shared(*task, task->prepared_joins());
    ASSERT_EQ(shared.building(), Nanoseconds::zero());
    const Nanoseconds paid = SharedBindingTree::unshared_joins * 1.25;
    ASSERT_GT(BindingTree::expected_cost(*task), paid);
    const auto expansions = SharedBindingTree::held_expansions + 1;
    for (std::uint64_t i = 0; i < expansions; ++i)
        count_expansion(shared, *task, paid / double(expansions));
    ASSERT_GT(shared.building(), Nanoseconds::zero());
    ASSERT_EQ(shared.tree(), nullptr);
    EXPECT_FALSE(shared.started_early());
    const auto allowed = SharedBindingTree::allowance(task->prepared_joins()->preparing(), shared.paid(), shared.rest(), BindingTree::expected_cost(*task),
                                                      expansions, shared.started_early());
    EXPECT_EQ(allowed, (shared.paid() - SharedBindingTree::unshared_joins) * SharedBindingTree::building_share);
    EXPECT_LT(allowed, shared.paid() / 2.0);
}

TEST(SharedBindingTreeSchedule, ATreeIsMadeWithTheFirstGeneratorWhenExpectedTinyInAllAndPerSchema)
{
    const Nanoseconds total = SharedBindingTree::at_once_total, per_schema = SharedBindingTree::at_once_per_schema;
    const Nanoseconds nanosecond = std::chrono::nanoseconds(1);
    struct Case
    {
        Nanoseconds expected;
        std::size_t schemas;
        bool at_once;
    };
    const Case cases[] = {
        { total, std::size_t(total / per_schema), true },
        { total + nanosecond, 1000, false },
        { per_schema * 10.0, 10, true },
        { per_schema * 10.0 + nanosecond, 10, false },
        { Nanoseconds::zero(), 1, true },
    };
    for (const auto& c : cases)
        EXPECT_EQ(SharedBindingTree::made_at_once(c.expected, c.schemas), c.at_once) << c.expected.count() << " ns, " << c.schemas << " schemas";
}

TEST(SharedBindingTreeSchedule, StepsStopAtTheTimeGivenAndCountIt)
{
    // A step outlasts a nanosecond, so given one the tree takes one step, counts it and is not
    // made; given no more than it has taken it takes none; given enough it is made.
    unsetenv("DREMO_BINDING_TREE");
    const auto task = load_data_task("blocks4/p03");
    const UseLocks locks({ &task->get_use_mutex() });
    SharedBindingTree shared(*task, task->prepared_joins());
    ASSERT_EQ(shared.tree(), nullptr);
    ASSERT_EQ(shared.building(), Nanoseconds::zero());
    shared.build(*task, Nanoseconds(1.0));
    EXPECT_EQ(shared.tree(), nullptr);
    const auto after_one = shared.building();
    EXPECT_GT(after_one, Nanoseconds::zero());
    shared.build(*task, after_one);
    EXPECT_EQ(shared.building(), after_one);
    shared.build(*task, Nanoseconds::max());
    ASSERT_NE(shared.tree(), nullptr);
    EXPECT_GT(shared.building(), after_one);
    EXPECT_EQ(shared.joined_schemas().size() + std::count(shared.tree()->taken().begin(), shared.tree()->taken().end(), 1), task->get_model().schemas.size());
}

TEST(SharedBindingTreeSchedule, OnceTheTreeIsCheaperThanPreparingItReplacesPreparingForGood)
{
    unsetenv("DREMO_BINDING_TREE");
    const auto task = load_data_task("blocks4/p03");
    const UseLocks locks({ &task->get_use_mutex() });
    SharedBindingTree shared(*task, task->prepared_joins());
    const Nanoseconds expected = BindingTree::expected_cost(*task);
    const auto schemas = task->get_model().schemas.size();
    // The joins left would take less than twice the estimate.
    EXPECT_FALSE(shared.replaces_preparing(expected / double(schemas), 1, schemas - 1));
    // A join of a nanosecond with a billion left: the tree is cheaper; from then on, whatever
    // the mean says.
    EXPECT_TRUE(shared.replaces_preparing(Nanoseconds(1.0), 1, 1'000'000'000));
    EXPECT_TRUE(shared.replaces_preparing(Nanoseconds(1.0), 2, 1));
    EXPECT_EQ(shared.building(), Nanoseconds::zero());
}

TEST(SharedBindingTreeSchedule, TheJoinsArePaidInCpuTimeWhateverTheSteadyClockSays)
{
    // A task's first expansions (too few to start the tree), with given times: the
    // joins' share of the sampled ones, and their CPU time per steady-clock time, price every
    // expansion. On a busy machine the same work takes longer on the steady clock and as long
    // in CPU time: it pays the same.
    unsetenv("DREMO_BINDING_TREE");
    const auto task = load_data_task("blocks4/p03");
    const UseLocks locks({ &task->get_use_mutex() });
    const Nanoseconds us = std::chrono::microseconds(1);
    struct Case
    {
        double slower;  // steady-clock time per CPU time
        Nanoseconds paid;
    };
    for (const auto c : { Case { 1.0, us * 75.0 * 4.0 }, Case { 2.0, us * 75.0 * 4.0 }, Case { 4.0, us * 75.0 * 4.0 } })
    {
        SharedBindingTree shared(*task, task->prepared_joins());
        // A sampled expansion of 100 us of CPU time, a quarter of it making successors, then
        // three that take as long on the steady clock.
        for (int i = 0; i < 4; ++i)
        {
            ASSERT_EQ(shared.count_expansion(), i == 0);
            const auto sample = i == 0 ? std::optional(SharedBindingTree::Sample { us * 100.0, us * 25.0 * c.slower }) : std::nullopt;
            shared.after_expansion(*task, us * 100.0 * c.slower, sample);
        }
        EXPECT_NEAR(shared.paid().count(), c.paid.count(), 1e-6) << c.slower << " times slower on the steady clock";
        EXPECT_NEAR(shared.rest().count(), (us * 25.0 * 4.0).count(), 1e-6) << c.slower << " times slower on the steady clock";
        EXPECT_EQ(shared.building(), Nanoseconds::zero());
    }
}

TEST(SharedBindingTreeSchedule, NeverTakesNoStep)
{
    setenv("DREMO_BINDING_TREE", "never", 1);
    const auto task = load_data_task("blocks4/p03");
    const UseLocks locks({ &task->get_use_mutex() });
    const auto [states, generator] = make_lifted_generation(task);
    unsetenv("DREMO_BINDING_TREE");
    std::vector<Transition> transitions;
    for (std::uint32_t s = 0; s < states->size(); ++s)
        generator->expand(s, transitions);
    EXPECT_EQ(task->shared_binding_tree()->tree(), nullptr);
    EXPECT_EQ(task->shared_binding_tree()->building(), Nanoseconds::zero());
    EXPECT_FALSE(task->shared_binding_tree()->replaces_preparing(Nanoseconds(1e12), 1, 1'000'000));
}

/// A task of `n` switches, each turned on by an action of its own without parameters: many
/// schemas of one binding each.
std::shared_ptr<Task<LiftedTag>> one_binding_schemas_task(std::size_t n)
{
    std::string predicates, actions, init;
    for (std::size_t i = 0; i < n; ++i)
    {
        const auto s = std::to_string(i);
        predicates += " (off-" + s + ") (on-" + s + ")";
        actions += "(:action turn-on-" + s + " :parameters () :precondition (off-" + s + ") :effect (and (on-" + s + ") (not (off-" + s + "))))\n";
        init += " (off-" + s + ")";
    }
    return task_from_text("(define (domain switches) (:requirements :strips) (:predicates" + predicates + ")\n" + actions + ")",
                          "(define (problem switches-1) (:domain switches) (:init" + init + ") (:goal (on-0)))");
}

TEST(SharedBindingTreeSchedule, ATreeMadeInPlaceOfPreparingJoinsMakesTheSameSuccessors)
{
    // The tree found cheaper than preparing before the first expansion, and preparing noted
    // as an hour: at the first point where the tree may take the place of preparing, after
    // the second batch of joins, it is made, in the middle of the expansion. Its successors
    // are those of a tree made with the first generator, in order.
    unsetenv("DREMO_BINDING_TREE");
    const auto expand_all = [](const std::shared_ptr<Task<LiftedTag>>& task, bool in_place_of_preparing) {
        const UseLocks locks({ &task->get_use_mutex() });
        const auto [states, generator] = make_lifted_generation(task);
        const auto shared = task->shared_binding_tree();
        const auto prepared = task->prepared_joins();
        if (in_place_of_preparing)
        {
            EXPECT_EQ(shared->tree(), nullptr);
            EXPECT_TRUE(shared->replaces_preparing(Nanoseconds(1.0), 1, 1'000'000'000));
            prepared->note_preparing(std::chrono::hours(1));
        }
        std::vector<Transition> transitions;
        std::vector<std::tuple<std::uint32_t, std::vector<std::uint32_t>, std::uint32_t>> all;
        for (std::uint32_t s = 0; s < states->size() && s < 2000; ++s)
        {
            generator->expand(s, transitions);
            for (const auto& t : transitions)
                all.emplace_back(t.action->schema, t.action->binding, t.successor);
            if (s == 0 && in_place_of_preparing)
            {
                EXPECT_NE(shared->tree(), nullptr);
                EXPECT_EQ(prepared->num_prepared(), 3U);
            }
        }
        return all;
    };
    for (const auto* name : { "many schemas of one binding each", "blocks4/p01", "childsnack/p03", "settlements/bench-1" })
    {
        SCOPED_TRACE(name);
        const auto load = [&] { return std::string(name).starts_with("many") ? one_binding_schemas_task(1000) : load_data_task(name); };
        const auto in_place = expand_all(load(), true);
        setenv("DREMO_BINDING_TREE", "eager", 1);
        const auto eager = load();
        {
            const UseLocks locks({ &eager->get_use_mutex() });
            ASSERT_NE(eager->shared_binding_tree()->tree(), nullptr);
        }
        unsetenv("DREMO_BINDING_TREE");
        EXPECT_EQ(in_place, expand_all(eager, false));
    }
}

TEST(SharedBindingTreeSchedule, ATaskOfOneSchemaPreparesItsJoinInTheFirstExpansion)
{
    // With no join left to weigh against the tree, the first expansion prepares the one it has
    // and the tree takes no step in its place. (What the expansion's joins cost may start the
    // tree after it, on a build slow enough, as a sanitizer's.)
    unsetenv("DREMO_BINDING_TREE");
    const auto task = load_data_task("visitall/p02");
    const UseLocks locks({ &task->get_use_mutex() });
    ASSERT_EQ(task->get_model().schemas.size(), 1U);
    const auto [states, generator] = make_lifted_generation(task);
    std::vector<Transition> transitions;
    generator->expand(0, transitions);
    EXPECT_FALSE(task->shared_binding_tree()->started_early());
    EXPECT_EQ(task->prepared_joins()->num_prepared(), 1U);
}

TEST(PreparedJoins, ALaterGeneratorOfTheTaskPreparesNothingAndMakesTheSameSuccessors)
{
    // blocks4 does not make its tree with the first generator: its first expansion joins every
    // schema, preparing the joins. A second generator of the task, with its own states and
    // atom set, joins at most those schemas (fewer once the tree is made) and takes their
    // joins as they are.
    unsetenv("DREMO_BINDING_TREE");
    const auto task = load_data_task("blocks4/p03");
    const UseLocks locks({ &task->get_use_mutex() });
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