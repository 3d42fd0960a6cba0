// The novelty tables, whole states and successors that are tested only on tuples with an
// atom the step made true, answer as the written-out test of all tuples on every state of
// IW(k) runs, and the iterated-width search prunes exactly the states that a search with
// that test prunes.
#include "data_tasks.hpp"
#include "../test_names.hpp"
#include "dremo/planning/search/novelty.hpp"
#include "dremo/planning/search/search.hpp"
#include "dremo/planning/use_lock.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <vector>

using namespace dremo::planning;

namespace {

template<typename Tag>
struct Loaded
{
    std::shared_ptr<Task<Tag>> task;
    std::shared_ptr<StateRepository<Tag>> states;
    std::shared_ptr<SuccessorGenerator<Tag>> generator;
};

/// Takes the task's family into `locks` before making its generator, for the caller's use. The
/// caller declares what it loads before the locks, so that they are released before the
/// repository that holds the mutex goes.
template<typename Tag>
Loaded<Tag> load(const std::string& name, UseLocks& locks)
{
    auto lifted = load_data_task(name);
    locks.lock({ &lifted->get_use_mutex() });
    std::shared_ptr<Task<Tag>> task;
    if constexpr (std::is_same_v<Tag, GroundTag>)
        task = ground(lifted);
    else
        task = lifted;
    auto execution = std::make_shared<quon::ExecutionContext>();
    auto states = std::make_shared<StateRepository<Tag>>(0, task, std::make_shared<AxiomEvaluator<Tag>>(0, task, execution));
    auto generator = std::make_shared<SuccessorGenerator<Tag>>(0, task, execution, states);
    return { task, states, generator };
}

std::vector<std::uint64_t> copy(std::span<const std::uint64_t> blocks) { return { blocks.begin(), blocks.end() }; }

/// Expanded and pruned states of one IW(arity) run that never meets a goal, as the search counts them.
struct RunCounts
{
    std::uint64_t expanded = 0;
    /// Duplicates and states that are not novel.
    std::uint64_t pruned = 0;
    bool operator==(const RunCounts&) const = default;
};

/// The novelty test written out: every tuple of at most `arity` atoms of each state, kept in an ordered set.
class TupleSet
{
public:
    explicit TupleSet(std::uint32_t arity) : m_arity(arity) {}

    bool insert(std::span<const std::uint64_t> fluent, std::span<const std::uint64_t> derived)
    {
        std::vector<std::uint64_t> atoms;
        for (std::size_t p = 0; p < fluent.size() * 64; ++p)
            if (test_bit(fluent, p))
                atoms.push_back(2 * p);
        for (std::size_t a = 0; a < derived.size() * 64; ++a)
            if (test_bit(derived, a))
                atoms.push_back(2 * a + 1);
        std::vector<std::uint64_t> tuple;
        return insert_from(atoms, 0, tuple);
    }

private:
    bool insert_from(const std::vector<std::uint64_t>& atoms, std::size_t from, std::vector<std::uint64_t>& tuple)
    {
        bool novel = m_tuples.insert(tuple).second;
        if (tuple.size() < m_arity)
            for (std::size_t i = from; i < atoms.size(); ++i)
            {
                tuple.push_back(atoms[i]);
                novel |= insert_from(atoms, i + 1, tuple);
                tuple.pop_back();
            }
        return novel;
    }

    std::uint32_t m_arity;
    std::set<std::vector<std::uint64_t>> m_tuples;
};

/// IW(arity) from `start`, decided by the written-out test; the table's test of whole states
/// and its successor test, with all atoms in bit rows and with most of them in the hash set,
/// must give the same answer on every new state.
template<typename Tag>
RunCounts reference_run(Loaded<Tag>& loaded, std::uint32_t start, std::uint32_t arity, bool& pruned_novelty)
{
    auto& states = *loaded.states;
    TupleSet reference(arity);
    NoveltyTable full(arity);
    NoveltyTable successor(arity);
    NoveltyTable few_rows(arity, 64);
    DerivedAtomsBuffer buffer;
    const auto start_derived = copy(states.get_derived_blocks(start, buffer));
    const auto start_fluent = copy(states.get_fluent_blocks(start, buffer));
    const auto start_novel = reference.insert(start_fluent, start_derived);
    EXPECT_EQ(full.insert(start_fluent, start_derived), start_novel);
    EXPECT_EQ(successor.insert(start_fluent, start_derived), start_novel);
    EXPECT_EQ(few_rows.insert(start_fluent, start_derived), start_novel);
    std::vector<std::uint32_t> queue { start };
    gtl::flat_hash_set<std::uint32_t> seen;
    seen.insert(start);
    std::vector<Transition> transitions;
    RunCounts counts;
    pruned_novelty = false;
    for (std::size_t head = 0; head < queue.size(); ++head)
    {
        const auto parent = queue[head];
        ++counts.expanded;
        loaded.generator->expand(parent, transitions);
        const auto parent_fluent = copy(states.get_fluent_blocks(parent, buffer));
        const auto parent_derived = copy(states.get_derived_blocks(parent, buffer));
        few_rows.set_parent(parent_fluent, parent_derived);
        for (const auto& t : transitions)
        {
            if (!seen.insert(t.successor).second)
            {
                ++counts.pruned;
                continue;
            }
            const auto fluent = copy(states.get_fluent_blocks(t.successor, buffer));
            const auto derived = copy(states.get_derived_blocks(t.successor, buffer));
            const bool novel = reference.insert(fluent, derived);
            EXPECT_EQ(full.insert(fluent, derived), novel) << "arity " << arity << ", state " << t.successor;
            EXPECT_EQ(successor.insert_successor(parent_fluent, parent_derived, fluent, derived), novel)
                << "arity " << arity << ", state " << t.successor << " reached from " << parent;
            EXPECT_EQ(few_rows.insert_successor(fluent, derived), novel) << "arity " << arity << ", state " << t.successor << " reached from " << parent;
            if (novel)
                queue.push_back(t.successor);
            else
            {
                ++counts.pruned;
                pruned_novelty = true;
            }
        }
    }
    return counts;
}

template<typename Tag>
class NeverGoal : public GoalStrategy<Tag>
{
public:
    bool test_static_goal(const Task<Tag>&) override { return true; }
    bool test_dynamic_goal(const StateView<Tag>&, const StateView<Tag>&) override { return false; }
};

/// Counts of the last run of the search (the handler restarts with every run).
template<typename Tag>
RunCounts search_run(Loaded<Tag>& loaded, std::uint32_t start, std::uint32_t arity, iw::Workspace& workspace)
{
    auto handler = std::make_shared<brfs::DefaultEventHandler<Tag>>();
    brfs::Options<Tag> brfs_options;
    brfs_options.event_handler = handler;
    brfs::Solver<Tag> solver(loaded.task, loaded.generator, brfs_options);
    iw::Options<Tag> options;
    options.start_node = loaded.generator->get_node(start);
    options.goal_strategy = std::make_shared<NeverGoal<Tag>>();
    const auto result = iw::find_solution(solver, arity, options, workspace);
    EXPECT_EQ(result.status, SearchStatus::EXHAUSTED);
    return { handler->get_statistics().num_expanded, handler->get_statistics().num_pruned };
}

struct Case
{
    std::string problem;
    std::uint32_t arity;

    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.problem << " width " << c.arity; }
};

class PlanningNovelty : public testing::TestWithParam<Case>
{
};

template<typename Tag>
void check(const Case& c)
{
    Loaded<Tag> loaded;
    UseLocks locks;
    loaded = load<Tag>(c.problem, locks);
    const auto initial = loaded.states->get_initial_state_index();
    std::vector<Transition> transitions;
    loaded.generator->expand(initial, transitions);
    ASSERT_FALSE(transitions.empty());
    const auto other = transitions.back().successor;

    // One workspace for every search: what a search leaves behind must not change the next.
    iw::Workspace workspace;
    for (const auto start : { initial, other, initial })
    {
        // The search runs IW(0), ..., IW(arity) and stops after a run that prunes no state as not novel.
        RunCounts last;
        for (std::uint32_t arity = 0; arity <= c.arity; ++arity)
        {
            bool pruned_novelty = false;
            last = reference_run(loaded, start, arity, pruned_novelty);
            if (!pruned_novelty)
                break;
        }
        EXPECT_EQ(search_run(loaded, start, c.arity, workspace), last) << c.problem << " from state " << start;
    }
}

TEST_P(PlanningNovelty, SuccessorTestEqualsTheFullTestGround) { check<GroundTag>(GetParam()); }
TEST_P(PlanningNovelty, SuccessorTestEqualsTheFullTestLifted) { check<LiftedTag>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Domains,
                         PlanningNovelty,
                         testing::Values(Case { "gripper/p01", 1 },
                                         Case { "gripper/bench-20", 2 },
                                         Case { "blocks4/bench-7", 2 },
                                         Case { "spanner/p04", 2 },
                                         Case { "delivery/p02", 3 },
                                         // derived atoms
                                         Case { "blocks-derived/p02", 1 },
                                         Case { "blocks-derived/p03", 2 },
                                         Case { "lights/bench-1", 2 },
                                         Case { "pieces/p02", 2 }),
                         [](const testing::TestParamInfo<Case>& info) { return test_name(info.param.problem + "_w" + std::to_string(info.param.arity)); });

}

namespace {

template<typename Tag>
std::vector<std::vector<std::uint64_t>> plan_states(const SearchResult<Tag>& result)
{
    std::vector<std::vector<std::uint64_t>> states;
    for (const auto& step : result.plan->get_labeled_succ_nodes())
    {
        const auto& state = step.get_node().get_state();
        DerivedAtomsBuffer buffer;
        states.push_back(copy(state.get_state_repository()->get_fluent_blocks(state.get_index().value, buffer)));
    }
    return states;
}

/// Serialized IW(2) with and without forgetting the states a sub-search does not return:
/// the same plans, a repository that holds the plan's states only, and interning that
/// still finds every state afterwards (a breadth-first search counts the same states).
template<typename Tag>
void check_forgetting(const std::string& problem)
{
    SearchResult<Tag> results[2];
    std::uint32_t sizes[2];
    for (const bool forget : { false, true })
    {
        Loaded<Tag> loaded;
        UseLocks locks;
        loaded = load<Tag>(problem, locks);
        auto& states = *loaded.states;
        const auto initial = loaded.generator->get_initial_node();
        iw::Workspace workspace;
        workspace.forget_unreturned_states = forget;
        brfs::Solver<Tag> solver(loaded.task, loaded.generator);
        iw::Options<Tag> options;
        options.start_node = initial;
        options.goal_strategy = std::make_shared<SerializedGoalStrategy<Tag>>(loaded.task);
        auto& result = results[forget];
        result = iw::find_solution(solver, 2, options, workspace);
        ASSERT_EQ(result.status, SearchStatus::SOLVED) << problem;
        if (forget)
        {
            // The initial state and the plan's states, numbered along the plan.
            ASSERT_EQ(states.size(), result.plan->get_length() + 1) << problem;
            for (std::size_t i = 0; i < result.plan->get_length(); ++i)
                EXPECT_EQ(result.plan->get_labeled_succ_nodes()[i].get_node().get_state().get_index().value, i + 1);
            EXPECT_EQ(result.goal_node->get_state().get_index().value, result.plan->get_length());
        }
        brfs::Options<Tag> everything;
        everything.goal_strategy = std::make_shared<NeverGoal<Tag>>();
        EXPECT_EQ(brfs::Solver<Tag>(loaded.task, loaded.generator, everything).find_solution().status, SearchStatus::UNSOLVABLE);
        sizes[forget] = states.size();
        std::vector<Transition> transitions;
        for (std::uint32_t s = 0; s < states.size(); ++s)
        {
            loaded.generator->expand(s, transitions);
            for (const auto& t : transitions)
                ASSERT_LT(t.successor, states.size());
        }
    }
    EXPECT_EQ(results[0].plan->get_length(), results[1].plan->get_length());
    for (std::size_t i = 0; i < results[0].plan->get_length(); ++i)
        EXPECT_EQ(results[0].plan->get_labeled_succ_nodes()[i].get_label().get_index(), results[1].plan->get_labeled_succ_nodes()[i].get_label().get_index());
    EXPECT_EQ(plan_states(results[0]), plan_states(results[1]));
    EXPECT_EQ(results[0].goal_node->get_g(), results[1].goal_node->get_g());
    EXPECT_EQ(sizes[0], sizes[1]) << problem;
}

class PlanningForgetting : public testing::TestWithParam<std::string>
{
};

TEST_P(PlanningForgetting, KeepsThePlanAndFindsEveryStateAgainGround) { check_forgetting<GroundTag>(GetParam()); }
TEST_P(PlanningForgetting, KeepsThePlanAndFindsEveryStateAgainLifted) { check_forgetting<LiftedTag>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Domains,
                         PlanningForgetting,
                         testing::Values("gripper/p03", "blocks4/p02", "blocks-derived/p02", "pieces/p02", "delivery/p02"),
                         [](const testing::TestParamInfo<std::string>& info) { return test_name(info.param); });

}

namespace {

/// The progress goal counts its literals word by word: it must judge every pair of states
/// as counting them one by one does, with negative and derived goal literals too.
template<typename Tag>
void check_progress_goal(const std::string& problem)
{
    Loaded<Tag> loaded;
    UseLocks locks;
    loaded = load<Tag>(problem, locks);
    auto& states = *loaded.states;
    std::vector<std::uint32_t> reached { states.get_initial_state_index() };
    std::vector<Transition> transitions;
    for (std::size_t head = 0; head < reached.size() && reached.size() < 60; ++head)
    {
        loaded.generator->expand(reached[head], transitions);
        for (const auto& t : transitions)
            if (std::find(reached.begin(), reached.end(), t.successor) == reached.end())
                reached.push_back(t.successor);
    }
    SerializedGoalStrategy<Tag> strategy(loaded.task);
    const auto& goal = loaded.task->get_goal();
    std::vector<std::uint32_t> counts;
    for (const auto s : reached)
        counts.push_back(count_satisfied_goal_literals(goal, StateContext<Tag>::from(states.get_state(s))));
    ASSERT_NE(*std::min_element(counts.begin(), counts.end()), *std::max_element(counts.begin(), counts.end())) << problem;
    for (std::size_t i = 0; i < reached.size(); ++i)
        for (std::size_t j = 0; j < reached.size(); ++j)
            ASSERT_EQ(strategy.test_dynamic_goal(states.get_state(reached[i]), states.get_state(reached[j])), counts[i] < counts[j])
                << problem << ": states " << reached[i] << " and " << reached[j];
}

class PlanningProgressGoal : public testing::TestWithParam<std::string>
{
};

TEST_P(PlanningProgressGoal, CountsAsTheLiteralsDoGround) { check_progress_goal<GroundTag>(GetParam()); }
TEST_P(PlanningProgressGoal, CountsAsTheLiteralsDoLifted) { check_progress_goal<LiftedTag>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Domains,
                         PlanningProgressGoal,
                         // positive fluent goals; negative and derived goals
                         testing::Values("gripper/p03", "blocks-derived/p03", "folding/p01"),
                         [](const testing::TestParamInfo<std::string>& info) { return test_name(info.param); });

}
