// Cycle search on small graphs, and the serialized search driven by small goal
// strategies on a switch-and-lamp task.

#include "fixture.hpp"
#include "velka/kr/ps/base/proof.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ps_test {
namespace {

using Graph = velka::graphs::StaticGraph<std::uint32_t, std::uint32_t>;
using Builder = velka::graphs::StaticGraphBuilder<std::uint32_t, std::uint32_t>;

// A named graph, its vertex count, its edges in insertion order, and the expected cycle as a
// vertex list that repeats its first vertex at the end; the list is empty when there is no cycle.
struct CycleCase
{
    const char* name;
    std::uint32_t num_vertices;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> edges;
    std::vector<std::uint32_t> cycle;
};

class CycleSearch : public testing::TestWithParam<CycleCase>
{
};

// Vertices 0 to n-1 are added first, so every edge endpoint exists when the edge is added.
TEST_P(CycleSearch, FindsTheFirstBackEdgeCycle)
{
    const auto& c = GetParam();
    Builder builder;
    for (std::uint32_t v = 0; v < c.num_vertices; ++v)
        builder.add_vertex(v);
    // Each edge gets a distinct label, numbered in insertion order.
    std::uint32_t label = 0;
    for (const auto& [s, t] : c.edges)
        builder.add_directed_edge(s, t, label++);
    const Graph graph(builder);
    EXPECT_EQ(base::find_cycle(graph), c.cycle);
}

// The last argument names each instance after its name field, so a failure reads as, for example,
// Graphs/CycleSearch.FindsTheFirstBackEdgeCycle/triangle.
INSTANTIATE_TEST_SUITE_P(Graphs,
                         CycleSearch,
                         testing::Values(CycleCase { "empty", 0, {}, {} },
                                         CycleCase { "self_loop", 1, { { 0, 0 } }, { 0, 0 } },
                                         CycleCase { "triangle", 3, { { 0, 1 }, { 1, 2 }, { 2, 0 } }, { 0, 1, 2, 0 } },
                                         CycleCase { "tail_into_cycle", 4, { { 0, 1 }, { 1, 2 }, { 2, 3 }, { 3, 1 } }, { 1, 2, 3, 1 } },
                                         CycleCase { "dag_with_forward_edge", 3, { { 0, 1 }, { 0, 2 }, { 1, 2 } }, {} },
                                         // The cycle 3 -> 4 -> 3 is met first from root 0; 1 <-> 2 later.
                                         CycleCase { "two_cycles", 5, { { 0, 3 }, { 1, 2 }, { 2, 1 }, { 3, 4 }, { 4, 3 } }, { 3, 4, 3 } },
                                         // Edges added as 1 -> 0 then 0 -> 1 are renumbered by source.
                                         CycleCase { "renumbered", 2, { { 1, 0 }, { 0, 1 } }, { 0, 1, 0 } }),
                         [](const auto& info) { return std::string(info.param.name); });

// One cycle through all 200000 vertices, closed only by the last edge back to 0, so the result
// must hold every vertex: 0, 1, ..., n-1, 0, which is n + 1 entries.
TEST(CycleSearchDepth, LongChainClosedAtTheEnd)
{
    constexpr std::uint32_t n = 200000;
    Builder builder;
    for (std::uint32_t v = 0; v < n; ++v)
        builder.add_vertex(v);
    for (std::uint32_t v = 0; v + 1 < n; ++v)
        builder.add_directed_edge(v, v + 1, 0);
    builder.add_directed_edge(n - 1, 0, 1);
    const auto cycle = base::find_cycle(Graph(builder));
    ASSERT_EQ(cycle.size(), n + 1);
    EXPECT_EQ(cycle.front(), 0u);
    // The entry just before the closing 0 is the chain's last vertex.
    EXPECT_EQ(cycle[n - 1], n - 1);
    EXPECT_EQ(cycle.back(), 0u);
}

// ---------------------------------------------------------------------------------------
// Serialized search

const char* const switch_domain = R"((define (domain switch)
  (:predicates (on) (lit))
  (:action turn-on :parameters () :precondition (not (on)) :effect (on))
  (:action turn-off :parameters () :precondition (on) :effect (not (on)))
  (:action light :parameters () :precondition (and (on) (not (lit))) :effect (lit))))";
// Nothing is true at the start. The reachable states are {}, {on}, {on, lit} and, after turn-off
// from the third, {lit}. The shortest plan is turn-on then light, which is 2 steps.
const char* const switch_problem = "(define (problem p) (:domain switch) (:init) (:goal (lit)))";

using G = dp::GroundTag;

/// Accepts (source, target) when the test on the two states holds.
class TestGoal : public dp::GoalStrategy<G>
{
public:
    explicit TestGoal(std::function<bool(const dp::StateView<G>&, const dp::StateView<G>&)> test) : m_test(std::move(test)) {}
    // The static test always passes, so the dynamic test alone decides.
    bool test_static_goal(const dp::Task<G>&) override { return true; }
    bool test_dynamic_goal(const dp::StateView<G>& source, const dp::StateView<G>& target) override { return m_test(source, target); }

private:
    std::function<bool(const dp::StateView<G>&, const dp::StateView<G>&)> m_test;
};

/// Writes every event as a word.
class Recorder : public dp::serialized::EventHandlerBase<Recorder, G, dp::iw::Solver<G>>
{
public:
    // Each event appends a word and a space, except the end event, so a finished run reads "start
    // ... end" followed by the status number. In the expectations below, SOLVED appears as 7, LOOP
    // as 6, EXHAUSTED as 5 and OUT_OF_TIME as 1.
    void on_start_search_impl() { events += "start "; }
    void on_start_subsearch_impl(std::uint32_t i) { events += "sub" + std::to_string(i) + " "; }
    void on_subsearch_statistics_impl(const dp::SearchStatistics&, std::optional<std::uint32_t> width)
    {
        // "-" stands for a sub-search that reports no width.
        events += "width" + (width ? std::to_string(*width) : std::string("-")) + " ";
    }
    void on_end_subsearch_impl(std::uint32_t, dp::SearchStatus status) { events += "endsub" + std::to_string(int(status)) + " "; }
    void on_end_search_impl(dp::SearchStatus status) { events += "end" + std::to_string(int(status)); }
    void on_solved_impl(const dp::Plan<G>& plan) { events += "solved" + std::to_string(plan.get_length()) + " "; }

    std::string events;
};

class Serialized : public testing::Test
{
protected:
    // Every test gets a fresh switch task, so cached actions and state indices never carry over
    // between tests.
    Serialized() : task(Task::from_texts(switch_domain, switch_problem)) {}

    dp::StateView<G> initial() { return space().state(space().states->get_initial_state_index()); }
    StateSpace<G>& space() { return task->ground; }

    // The recorder is attached to every run, and tests that run twice clear its events in between.
    // Each call builds a new IW solver of the given width over a breadth-first solver on the
    // fixture's task and generator.
    dp::SearchResult<G> run(dp::serialized::Options<G, dp::iw::Solver<G>> options, std::uint32_t width = 0, dp::iw::Options<G> iw_options = {})
    {
        options.event_handler = recorder;
        dp::iw::Solver<G> solver(dp::brfs::Solver<G>(space().task, space().generator), width, std::move(iw_options));
        return dp::serialized::find_solution(solver, options);
    }

    std::shared_ptr<dp::GoalStrategy<G>> task_goal() { return std::make_shared<dp::ConjunctiveGoalStrategy<G>>(space().task); }
    std::shared_ptr<dp::GoalStrategy<G>> never() { return std::make_shared<base::detail::NeverGoalStrategy<G>>(); }
    std::shared_ptr<dp::GoalStrategy<G>> always() { return std::make_shared<TestGoal>([](const auto&, const auto&) { return true; }); }
    /// The switch changes between source and target.
    std::shared_ptr<dp::GoalStrategy<G>> toggles()
    {
        // Captures this so that switched_on can use the fixture's generator and the cached
        // turn-off action.
        return std::make_shared<TestGoal>([this](const auto& s, const auto& t) { return switched_on(s) != switched_on(t); });
    }

    /// Whether turn-off applies, found as the action that leads from the state after
    /// turn-on back to the initial state.
    bool switched_on(const dp::StateView<G>& state)
    {
        std::vector<dp::Transition> transitions;
        space().generator->expand(state.get_index().value, transitions);
        for (const auto& t : transitions)
            if (t.action == turn_off())
                return true;
        return false;
    }

    const dp::ActionData* turn_off()
    {
        // A cached result is returned; a null result is recomputed on the next call.
        if (m_turn_off)
            return m_turn_off;
        std::vector<dp::Transition> first, second;
        space().generator->expand(initial().get_index().value, first);
        // The initial state has (on) false, so turn-on is its only applicable action, and
        // first.at(0) leads to {on}. From there, light goes to {on, lit}, and only turn-off
        // returns to the initial state.
        space().generator->expand(first.at(0).successor, second);
        for (const auto& t : second)
            if (t.successor == initial().get_index().value)
                m_turn_off = t.action;
        return m_turn_off;
    }

    std::unique_ptr<Task> task;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    const dp::ActionData* m_turn_off = nullptr;
};

// The checks run in a fixed order: the subgoal strategy is reported missing even when the goal
// strategy is missing too, then the goal strategy, then a zero budget without a start node. The
// empty recorder shows that each refusal comes before the start event.
TEST_F(Serialized, MissingStrategiesAndStartNodeThrowBeforeAnyEvent)
{
    auto expect_message = [&](dp::serialized::Options<G, dp::iw::Solver<G>> options, const char* message)
    {
        try
        {
            run(options);
            FAIL() << "no exception";
        }
        catch (const std::invalid_argument& e)
        {
            EXPECT_STREQ(e.what(), message);
        }
        EXPECT_EQ(recorder->events, "");
    };
    dp::serialized::Options<G, dp::iw::Solver<G>> options;
    expect_message(options, "serialized::find_solution(...): subgoal strategy is required.");
    options.goal_strategy = task_goal();
    expect_message(options, "serialized::find_solution(...): subgoal strategy is required.");
    options.goal_strategy = nullptr;
    options.subgoal_strategy = toggles();
    expect_message(options, "serialized::find_solution(...): goal strategy is required.");
    options.goal_strategy = task_goal();
    options.max_num_subsearches = 0;
    expect_message(options, "serialized::find_solution(...): start node is required if max_num_subsearches is 0.");
}

TEST_F(Serialized, NoSubsearchesSolveAtTheStartNodeWithoutGoalTest)
{
    // With a zero sub-search budget and no start node in these options, the start node comes from
    // the IW options. The goal strategy never() is not consulted, and the start cost of 3.0
    // carries into the goal node.
    dp::serialized::Options<G, dp::iw::Solver<G>> options { std::nullopt, nullptr, toggles(), never(), 0 };
    dp::iw::Options<G> iw_options;
    iw_options.start_node = dp::Node<G>(initial(), 3.0);
    const auto result = run(options, 0, iw_options);
    EXPECT_EQ(result.status, dp::SearchStatus::SOLVED);
    ASSERT_TRUE(result.plan && result.goal_node);
    EXPECT_EQ(result.plan->get_length(), 0u);
    EXPECT_EQ(result.goal_node->get_g(), 3.0);
    EXPECT_EQ(recorder->events, "start solved0 end7");
}

TEST_F(Serialized, StartNodeAtTheGoalSolvesWithoutSubsearch)
{
    // The goal strategy accepts the start node at once, so no sub-search runs despite a budget of
    // 5.
    dp::serialized::Options<G, dp::iw::Solver<G>> options { dp::Node<G>(initial(), 0.0), nullptr, toggles(), always(), 5 };
    const auto result = run(options);
    EXPECT_EQ(result.status, dp::SearchStatus::SOLVED);
    EXPECT_EQ(result.plan->get_length(), 0u);
    EXPECT_EQ(recorder->events, "start solved0 end7");
}

TEST_F(Serialized, SubgoalsJoinIntoOnePlanToTheGoal)
{
    // Progress towards the goal: turn-on changes nothing counted, so width 1 is needed
    // to reach (lit) in one sub-search from the initial state.
    dp::serialized::Options<G, dp::iw::Solver<G>> options { std::nullopt, nullptr, std::make_shared<dp::SerializedGoalStrategy<G>>(space().task), task_goal(), 10 };
    dp::iw::Options<G> iw_options;
    iw_options.event_handler = std::make_shared<dp::iw::DefaultEventHandler<G>>();
    const auto result = run(options, 1, iw_options);
    ASSERT_EQ(result.status, dp::SearchStatus::SOLVED);
    ASSERT_EQ(result.plan->get_length(), 2u);
    // The costs continue along the plan (1, then 2), and the goal node is the plan's last state.
    EXPECT_EQ(result.plan->get_labeled_succ_nodes()[0].get_node().get_g(), 1.0);
    EXPECT_EQ(result.plan->get_labeled_succ_nodes()[1].get_node().get_g(), 2.0);
    EXPECT_EQ(result.goal_node->get_state().get_index(), result.plan->get_labeled_succ_nodes()[1].get_node().get_state().get_index());
    EXPECT_EQ(recorder->events, "start sub0 width1 endsub7 solved2 end7");
}

TEST_F(Serialized, ToggledSwitchLoopsAndBudgetEndsTheSearch)
{
    // on, then off again: the second subgoal is the initial state.
    dp::serialized::Options<G, dp::iw::Solver<G>> options { std::nullopt, nullptr, toggles(), task_goal(), 10 };
    auto result = run(options);
    ASSERT_EQ(result.status, dp::SearchStatus::LOOP);
    EXPECT_EQ(result.loop, std::make_pair(std::uint64_t(0), std::uint64_t(2)));
    ASSERT_EQ(result.plan->get_length(), 2u);
    // Each sub-search starts at cost 0; the joined costs keep counting.
    EXPECT_EQ(result.plan->get_labeled_succ_nodes()[1].get_node().get_g(), 2.0);
    EXPECT_EQ(recorder->events, "start sub0 endsub7 sub1 endsub7 end6");

    recorder->events.clear();
    // A budget of one sub-search stops after reaching {on}, which leaves a 1-step partial plan and
    // the EXHAUSTED status.
    options.max_num_subsearches = 1;
    result = run(options);
    EXPECT_EQ(result.status, dp::SearchStatus::EXHAUSTED);
    EXPECT_EQ(result.plan->get_length(), 1u);
    EXPECT_EQ(recorder->events, "start sub0 endsub7 end5");
}

TEST_F(Serialized, SubgoalAtTheSubsearchStartEndsWithoutProgress)
{
    // always() accepts the sub-search's own start, so the first sub-search ends where it began,
    // and the result is EXHAUSTED with an empty plan.
    dp::serialized::Options<G, dp::iw::Solver<G>> options { std::nullopt, nullptr, always(), task_goal(), 10 };
    const auto result = run(options);
    EXPECT_EQ(result.status, dp::SearchStatus::EXHAUSTED);
    ASSERT_TRUE(result.plan);
    EXPECT_EQ(result.plan->get_length(), 0u);
}

TEST_F(Serialized, FailingSubsearchStatusPassesThrough)
{
    // never() accepts nothing, so the sub-search can only end by a limit or by running out of
    // states, and its status becomes the overall status.
    dp::serialized::Options<G, dp::iw::Solver<G>> options { std::nullopt, nullptr, never(), task_goal(), 10 };
    dp::iw::Options<G> iw_options;
    iw_options.max_time = std::chrono::nanoseconds(0);
    auto result = run(options, 0, iw_options);
    EXPECT_EQ(result.status, dp::SearchStatus::OUT_OF_TIME);
    EXPECT_EQ(recorder->events, "start sub0 endsub1 end1");

    recorder->events.clear();
    iw_options.max_time.reset();
    // A one-state limit stops the sub-search with no plan to return.
    iw_options.max_num_states = 1;
    result = run(options, 0, iw_options);
    EXPECT_EQ(result.status, dp::SearchStatus::OUT_OF_STATES);
    EXPECT_FALSE(result.plan);

    recorder->events.clear();
    // A limit far above the four reachable states lets the sub-search explore everything and end
    // EXHAUSTED.
    iw_options.max_num_states = 0xFFFFFFFF;
    result = run(options, 0, iw_options);
    EXPECT_EQ(result.status, dp::SearchStatus::EXHAUSTED);
}

/// The message of the std::invalid_argument that `call` throws; empty when it throws none.
template<typename Call>
std::string invalid_argument_message(Call&& call)
{
    // Exceptions of any other type pass through to the caller.
    try
    {
        call();
    }
    catch (const std::invalid_argument& e)
    {
        return e.what();
    }
    return {};
}

TEST_F(Serialized, StartNodeOrStrategyOfAnotherTaskIsRefusedBeforeAnyEvent)
{
    // The same switch read again: another task object, whose states and propositions are
    // numbered apart from this one's even where the numbers agree.
    const auto other = Task::from_texts(switch_domain, switch_problem);
    // A start node whose state belongs to the other task's repository.
    const auto other_start = dp::Node<G>(other->ground.state(other->ground.states->get_initial_state_index()), 0.0);
    const auto other_goal = std::make_shared<dp::ConjunctiveGoalStrategy<G>>(other->ground.task);
    // Without sub-searches the start node was the plan, untested.
    const dp::serialized::Options<G, dp::iw::Solver<G>> from_other { other_start, nullptr, toggles(), always(), 0 };
    EXPECT_EQ(invalid_argument_message([&] { run(from_other); }), "The start node's state belongs to another state repository than the successor generator's.");
    dp::iw::Options<G> iw_options;
    iw_options.start_node = other_start;
    EXPECT_EQ(invalid_argument_message([&] { run({ std::nullopt, nullptr, toggles(), always(), 5 }, 0, iw_options); }),
              "The start node's state belongs to another state repository than the successor generator's.");
    EXPECT_EQ(invalid_argument_message([&] { run({ std::nullopt, nullptr, toggles(), other_goal, 5 }); }),
              "The goal strategy belongs to another task than the search's task.");
    EXPECT_EQ(invalid_argument_message([&] { run({ std::nullopt, nullptr, other_goal, task_goal(), 5 }); }),
              "The subgoal strategy belongs to another task than the search's task.");
    // All four refusals happen before the start event.
    EXPECT_EQ(recorder->events, "");
}

TEST(SketchProcedures, MissingContextIsRefused)
{
    const auto task = Task::from_texts(switch_domain, switch_problem);
    Sketches sketches(task->domain);
    // An empty sketch is enough, because the missing context is rejected first.
    const auto sketch = sketches.parse("(sketch (:features) (:rules))", task->domain);
    const std::shared_ptr<velka::datasets::TaskSearchContext<G>> missing;
    EXPECT_EQ(invalid_argument_message([&] { base::execute_proof(missing, sketch, base::SketchSearchOptions<G> {}); }),
              "The task search context is missing.");
    EXPECT_EQ(invalid_argument_message([&] { base::execute_find(missing, sketch, base::SketchSearchOptions<G> {}); }),
              "The task search context is missing.");
}

TEST(Quantize12, SnapsToMultiplesOfATrillionth)
{
    // The value is rounded to the nearest multiple of 1e-12: 1 + 1e-14 snaps to 1.0, and 0.1 + 0.2
    // lands on the same grid point as 0.3. NaN and negative infinity pass through unchanged.
    EXPECT_EQ(dp::serialized::quantize12(1.0 + 1e-14), 1.0);
    EXPECT_EQ(dp::serialized::quantize12(0.1 + 0.2), std::round(0.3 / 1e-12) * 1e-12);
    EXPECT_TRUE(std::isnan(dp::serialized::quantize12(std::nan(""))));
    EXPECT_EQ(dp::serialized::quantize12(-INFINITY), -INFINITY);
}

}
}
