/*
 * Binds goal strategies, search options and three search entry points (breadth-first, iterated
 * width, serialized iterated width) once per tag, with Python names prefixed Ground or Lifted.
 * Each entry point first locks the use families of the task and of the generator's task. It then
 * builds its solver chain from the task, the generator and the options, filling any option left as
 * None with default-constructed options. The solvers nest: IW runs over a BrFS solver and SIW over
 * an IW solver, so each call takes the options of every layer it builds.
 */
#include "bindings.hpp"
#include "dremo/planning/search/serialized.hpp"
#include "max_time.hpp"
#include "use_locks.hpp"

#include <nanobind/stl/optional.h>
#include <nanobind/stl/shared_ptr.h>

namespace nb = nanobind;

namespace pydremo::bindings {

using namespace dremo::planning;

namespace {

// Adds the limit and start fields shared by BrFS and IW options; SIW options bind their own fields
// instead. start_node and goal_strategy accept None from Python.
template<typename Options>
void bind_limits(nb::class_<Options>& c)
{
    c.def_rw("max_num_states", &Options::max_num_states, "Most states the search may reach.");
    roravoz::shared::def_max_time(c, &Options::max_time, "Time limit of the search: a datetime.timedelta, a float of seconds, or None.");
    c.def_rw("start_node", &Options::start_node, nb::arg("value").none(),
             "Where the search starts, a node of the search's successor generator; the initial node when None.")
        .def_rw("goal_strategy", &Options::goal_strategy, nb::arg("value").none(), "The goal test, made for the search's task; the task's goal when None.");
}

/// A search grows the generator's state repository and, for lifted tasks, the task's
/// ground actions and atoms, so it holds the families of both, like every other search.
template<typename Tag>
std::vector<UseMutex*> search_families(const std::shared_ptr<Task<Tag>>& task, const std::shared_ptr<SuccessorGenerator<Tag>>& generator)
{
    // A null task, or a generator without a task, contributes nothing. The list is not
    // deduplicated here, so a generator over the same task adds that task's mutex a second time.
    std::vector<UseMutex*> mutexes;
    if (task)
        mutexes.push_back(&task->get_use_mutex());
    if (generator && generator->get_task())
        mutexes.push_back(&generator->get_task()->get_use_mutex());
    return mutexes;
}

}

template<typename Tag>
void bind_planning_searches(nb::module_& m)
{
    using GS = GoalStrategy<Tag>;
    // Each goal test first checks the strategy against the given task or states, with
    // check_goal_strategy and check_goal_strategy_state, and only then calls into the strategy.
    nb::class_<GS>(m, tagged<Tag>("GoalStrategy").c_str(), "Decides when a search has reached its goal.")
        .def(
            "test_static_goal",
            [](GS& self, const Task<Tag>& task) {
                check_goal_strategy(self, task, "goal strategy", "the given task");
                return self.test_static_goal(task);
            },
            nb::arg("task"))
        .def(
            "test_dynamic_goal",
            [](GS& self, const StateView<Tag>& source, const StateView<Tag>& target) {
                // Source is checked before target; the string argument names which state the check
                // concerns.
                check_goal_strategy_state(self, source, "source");
                check_goal_strategy_state(self, target, "target");
                return self.test_dynamic_goal(source, target);
            },
            nb::arg("source"),
            nb::arg("target"));
    // Both concrete strategies are built from the task they are made for and appear in Python as
    // subclasses of the tag's GoalStrategy.
    nb::class_<ConjunctiveGoalStrategy<Tag>, GS>(m, tagged<Tag>("ConjunctiveGoalStrategy").c_str(), "The task's goal holds in the target state.")
        .def(nb::init<std::shared_ptr<Task<Tag>>>(), nb::arg("task"));
    nb::class_<SerializedGoalStrategy<Tag>, GS>(m,
                                                tagged<Tag>("SerializedGoalStrategy").c_str(),
                                                "More goal literals hold in the target state than in the source state.")
        .def(nb::init<std::shared_ptr<Task<Tag>>>(), nb::arg("task"));

    using BO = brfs::Options<Tag>;
    nb::class_<BO> brfs_options(m, tagged<Tag>("BrFSOptions").c_str(), "Options of breadth-first search.");
    // __copy__ returns a value copy, so copy.copy in Python gives an independent options object.
    brfs_options.def(nb::init<>()).def("__copy__", [](const BO& self) { return BO(self); });
    bind_limits(brfs_options);

    using IO = iw::Options<Tag>;
    nb::class_<IO> iw_options(m, tagged<Tag>("IWOptions").c_str(), "Options of iterated-width search.");
    iw_options.def(nb::init<>()).def("__copy__", [](const IO& self) { return IO(self); });
    bind_limits(iw_options);

    using SO = siw::Options<Tag>;
    // SIW options bind only start, strategy and sub-search count fields. The state and time limits
    // here are those of the IW and BrFS options given to find_solution_siw.
    nb::class_<SO>(m, tagged<Tag>("SIWOptions").c_str(), "Options of serialized iterated-width search.")
        .def(nb::init<>())
        .def("__copy__", [](const SO& self) { return SO(self); })
        .def_rw("start_node", &SO::start_node, nb::arg("value").none())
        .def_rw("subgoal_strategy", &SO::subgoal_strategy, nb::arg("value").none(), "When a sub-search stops; progress towards the goal when None.")
        .def_rw("goal_strategy", &SO::goal_strategy, nb::arg("value").none(), "When the whole search stops; the task's goal when None.")
        .def_rw("max_num_subsearches", &SO::max_num_subsearches);

    m.def(
        "find_solution_brfs",
        [](std::shared_ptr<Task<Tag>> task, std::shared_ptr<SuccessorGenerator<Tag>> generator, std::optional<BO> options) {
            // The locks are taken before the solver is built and stay held until the lambda
            // returns, covering the whole search.
            UseLocks locks;
            roravoz::shared::lock_families(locks, search_families(task, generator));
            // search_families must read task and generator before they are moved into the solver,
            // since the moved-from pointers are empty afterwards. Options passed as None become
            // default BO options.
            brfs::Solver<Tag> solver(std::move(task), std::move(generator), options.value_or(BO {}));
            return solver.find_solution();
        },
        nb::arg("task"),
        nb::arg("successor_generator"),
        nb::arg("options") = nb::none(),
        "Breadth-first search; plans are shortest in number of actions.");
    m.def(
        "find_solution_iw",
        [](std::shared_ptr<Task<Tag>> task,
           std::shared_ptr<SuccessorGenerator<Tag>> generator,
           std::uint32_t max_arity,
           std::optional<IO> options,
           std::optional<BO> brfs_options) {
            UseLocks locks;
            roravoz::shared::lock_families(locks, search_families(task, generator));
            // IW is driven through a BrFS solver built here with brfs_options, which carries the
            // state and time limits of each IW run.
            brfs::Solver<Tag> solver(std::move(task), std::move(generator), brfs_options.value_or(BO {}));
            return iw::find_solution(solver, max_arity, options.value_or(IO {}));
        },
        nb::arg("task"),
        nb::arg("successor_generator"),
        nb::arg("max_arity"),
        nb::arg("options") = nb::none(),
        nb::arg("brfs_options") = nb::none(),
        "Iterated width IW(0), ..., IW(max_arity); the goal test is made against the start state.");
    m.def(
        "find_solution_siw",
        [](std::shared_ptr<Task<Tag>> task,
           std::shared_ptr<SuccessorGenerator<Tag>> generator,
           std::uint32_t max_arity,
           std::optional<SO> options,
           std::optional<IO> iw_options,
           std::optional<BO> brfs_options) {
            UseLocks locks;
            roravoz::shared::lock_families(locks, search_families(task, generator));
            // A temporary BrFS solver is handed to the IW solver, which siw::find_solution then
            // uses for its IW(max_arity) sub-searches.
            iw::Solver<Tag> solver(brfs::Solver<Tag>(std::move(task), std::move(generator), brfs_options.value_or(BO {})),
                                   max_arity,
                                   iw_options.value_or(IO {}));
            return siw::find_solution(solver, options.value_or(SO {}));
        },
        nb::arg("task"),
        nb::arg("successor_generator"),
        nb::arg("max_arity"),
        nb::arg("options") = nb::none(),
        nb::arg("iw_options") = nb::none(),
        nb::arg("brfs_options") = nb::none(),
        "Serialized iterated width: IW(max_arity) sub-searches from subgoal to subgoal (by default, states where more goal literals "
        "hold) until the goal holds.");
}

// Explicit instantiations for both tags; bind_planning calls both.
template void bind_planning_searches<GroundTag>(nb::module_&);
template void bind_planning_searches<LiftedTag>(nb::module_&);

}
