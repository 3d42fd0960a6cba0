// The named sketches on instances of their domains: they parse, print as their
// descriptions, and lead from the initial state to the goal when each next state is the
// closest one that a rule accepts; where an optimal plan passes through their subgoals,
// every segment of the plan is accepted by a rule.

#include "fixture.hpp"

#include <gtest/gtest.h>

#include <string>

namespace ps_test {
namespace {

using base::dl::SketchFactory;
using base::dl::SketchSpecification;

// One case of the suite: the named sketch to build, the data directory of its domain, a problem
// file in it, and whether the optimal-plan check at the end of the test runs.
struct Instance
{
    SketchSpecification specification;
    const char* domain;
    const char* problem;
    // When false, the test returns after the safety check; the spanner instances set it false.
    bool optimal_plan_decomposes;
};

// Lets gtest show a failing parameter by its files, for example "gripper/p01.pddl".
void PrintTo(const Instance& c, std::ostream* out) { *out << c.domain << "/" << c.problem; }

class NamedSketches : public testing::TestWithParam<Instance>
{
};

// Joins the compile-time data root, the domain directory and a file name; path("gripper",
// "p01.pddl") gives RORAVOZ_DATA_DIR followed by "/gripper/p01.pddl", and domain.pddl is read from
// the same directory.
std::string path(const char* domain, const char* file) { return std::string(RORAVOZ_DATA_DIR) + "/" + domain + "/" + file; }

TEST_P(NamedSketches, SolveTheirInstances)
{
    const auto& c = GetParam();
    const auto task = Task::from_files(path(c.domain, "domain.pddl"), path(c.domain, c.problem));
    Sketches sketches(task->domain);
    const auto sketch = SketchFactory::create(c.specification, task->domain, *sketches.repository);
    const auto description = SketchFactory::create_description(c.specification);
    // The sketch must print exactly as its description, and parsing that description into the same
    // repository must give back the entry with the same index, so print and parse agree in both
    // directions.
    EXPECT_EQ(to_string(sketch), description);
    EXPECT_EQ(sketches.parse(description, task->domain).get_index(), sketch.get_index());

    auto& space = task->ground;
    // Every goal test below passes the initial state as the source, so only the target state
    // decides.
    dp::ConjunctiveGoalStrategy<dp::GroundTag> goal(space.task);
    const auto initial = space.state(space.states->get_initial_state_index());

    // Follow the sketch: from each state, breadth first to the closest state some rule accepts.
    auto strategy = std::make_shared<base::SketchGoalStrategy<dp::GroundTag>>(sketch);
    auto current = initial;
    int subgoals = 0;
    // Each round searches breadth-first from the current state for the closest state that some
    // rule accepts relative to that start, then moves there; the loop ends once the current state
    // meets the task goal.
    while (!goal.test_dynamic_goal(initial, current))
    {
        // A sketch that cycles would otherwise loop forever; 100 rounds is the cap that turns this
        // into a failure.
        ASSERT_LT(subgoals, 100) << "the sketch does not terminate";
        const auto result = space.search(current, strategy);
        ASSERT_EQ(result.status, dp::SearchStatus::SOLVED) << "no subgoal after " << subgoals << " subgoals";
        current = result.goal_node->get_state();
        ++subgoals;
    }
    // At least one subgoal is required, so an instance whose initial state is already a goal would
    // fail here.
    EXPECT_GT(subgoals, 0);

    // Safety: from every solvable non-goal state, every reachable state that a rule accepts
    // is solvable again, and some reachable state is accepted.
    std::vector<std::vector<std::uint32_t>> successors;
    std::vector<dp::Transition> out;
    // The bound is re-read on every pass, so successor states that expand adds to the repository
    // are expanded in turn, and the loop leaves successors with one entry per state in the
    // repository.
    for (std::uint32_t s = 0; s < space.states->size(); ++s)
    {
        out.clear();
        space.generator->expand(s, out);
        successors.emplace_back();
        for (const auto& t : out)
            successors.back().push_back(t.successor);
    }
    // Taken after the expansion, so n equals successors.size() and indexes every vector below.
    const auto n = static_cast<std::uint32_t>(space.states->size());
    std::vector<char> solvable(n, 0);
    // Goal states seed the solvable set.
    for (std::uint32_t s = 0; s < n; ++s)
        solvable[s] = goal.test_dynamic_goal(initial, space.state(s));
    // Backward fixpoint: a pass marks a state solvable when any successor is, and passes repeat
    // until one changes nothing. For the chain 0 -> 1 -> 2 with goal 2, the first pass marks 1 (0
    // is visited before 1 becomes solvable), the second marks 0, the third changes nothing.
    for (bool changed = true; changed;)
    {
        changed = false;
        for (std::uint32_t s = 0; s < n; ++s)
            for (const auto t : successors[s])
                if (!solvable[s] && solvable[t])
                    solvable[s] = changed = true;
    }
    for (std::uint32_t s = 0; s < n; ++s)
    {
        // Dead ends and goal states are skipped; only solvable non-goal states must have an
        // accepted, solvable next subgoal.
        if (!solvable[s] || goal.test_dynamic_goal(initial, space.state(s)))
            continue;
        // Breadth-first over all states reachable from s. s is marked first and is never tested as
        // a target, so a rule accepting s from itself does not count.
        std::vector<char> reached(n, 0);
        std::vector<std::uint32_t> queue { s };
        reached[s] = 1;
        bool accepted = false;
        for (std::size_t i = 0; i < queue.size(); ++i)
            for (const auto t : successors[queue[i]])
                if (!reached[t])
                {
                    reached[t] = 1;
                    queue.push_back(t);
                    // The rule is tested against s as the source, not against the state that led
                    // to t, in the same way that a sub-search compares each state with its start.
                    if (base::find_compatible_rule(*strategy, space.state(s), space.state(t)))
                    {
                        accepted = true;
                        EXPECT_TRUE(solvable[t]) << "a rule leads from state " << s << " to the dead end " << t;
                    }
                }
        // Together with the check above, a rule-following search from any solvable non-goal state
        // finds a subgoal, and that subgoal is never a dead end.
        EXPECT_TRUE(accepted) << "no rule accepts any state reachable from state " << s;
    }

    if (!c.optimal_plan_decomposes)
        return;
    // No start and no goal strategy: breadth-first from the initial state to the task goal, so the
    // plan has the fewest steps.
    const auto optimal = space.search();
    ASSERT_EQ(optimal.status, dp::SearchStatus::SOLVED);
    // The plan's states in order, starting with its start node.
    std::vector<dp::StateView<dp::GroundTag>> path_states { optimal.plan->get_start_node().get_state() };
    for (const auto& step : optimal.plan->get_labeled_succ_nodes())
        path_states.push_back(step.get_node().get_state());
    // Greedy split: from step i, take the first later step j that a rule accepts from i, then
    // continue from j. If rules accept (p0, p2) and (p2, p3), the segments are 0 to 2 and 2 to 3.
    // There is no backtracking, so only the earliest accepted step is ever tried.
    std::size_t i = 0;
    while (i + 1 < path_states.size())
    {
        std::size_t j = i + 1;
        while (j < path_states.size() && !base::find_compatible_rule(*strategy, path_states[i], path_states[j]))
            ++j;
        ASSERT_LT(j, path_states.size()) << "no rule accepts a segment of the plan from step " << i;
        i = j;
    }
}

INSTANTIATE_TEST_SUITE_P(Instances,
                         NamedSketches,
                         testing::Values(Instance { SketchSpecification::GRIPPER_MELVANE_ET_AL_AAAI2021, "gripper", "p01.pddl", true },
                                         Instance { SketchSpecification::GRIPPER_MELVANE_ET_AL_AAAI2021, "gripper", "p02.pddl", true },
                                         Instance { SketchSpecification::BLOCKS3OPS_MELVANE_ET_AL_AAAI2021, "blocks3", "p01.pddl", true },
                                         Instance { SketchSpecification::BLOCKS3OPS_MELVANE_ET_AL_AAAI2021, "blocks3", "p02.pddl", true },
                                         Instance { SketchSpecification::BLOCKS3OPS_MELVANE_ET_AL_AAAI2021, "blocks3", "p03.pddl", true },
                                         Instance { SketchSpecification::SPANNER_MELVANE_ET_AL_AAAI2021, "spanner", "p01.pddl", false },
                                         Instance { SketchSpecification::SPANNER_MELVANE_ET_AL_AAAI2021, "spanner", "p02.pddl", false },
                                         Instance { SketchSpecification::DELIVERY_MELVANE_ET_AL_AAAI2021, "delivery", "p01.pddl", true },
                                         Instance { SketchSpecification::DELIVERY_MELVANE_ET_AL_AAAI2021, "delivery", "p02.pddl", true }));

}
}
