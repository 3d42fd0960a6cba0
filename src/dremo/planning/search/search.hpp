#pragma once

// Breadth-first search and iterated width. Both report every generated
// successor to the breadth-first event handler; IW runs on a breadth-first
// solver and prunes states that make no tuple of at most k atoms true for the
// first time.

#include "dremo/planning/search/goal_strategy.hpp"
#include "dremo/planning/states/search_nodes.hpp"
#include "dremo/planning/search/search_status.hpp"
#include "dremo/planning/successors/successor_generator.hpp"
#include "common/flat_hash.hpp"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dremo::planning {

class NoveltyTable;

struct SearchStatistics
{
    std::uint64_t num_generated = 0;
    std::uint64_t num_expanded = 0;
    std::uint64_t num_goal_tests = 0;
    std::uint64_t num_pruned = 0;
    std::chrono::system_clock::time_point start_time {};
    std::chrono::system_clock::time_point end_time {};
};

/// Given to a search by a procedure that has checked, once for all the searches it runs,
/// every options record and solver it runs them with (check_search_inputs), and that gives
/// each search a start node of the successor generator's states and strategies of the task
/// or of no task: the search checks none of them again.
struct InputsChecked
{
    explicit InputsChecked() = default;
};

inline constexpr InputsChecked inputs_checked {};

namespace brfs {

template<typename Tag>
class EventHandler
{
public:
    virtual ~EventHandler() = default;
    virtual void on_expand_node(const Node<Tag>& node) = 0;
    virtual void on_expand_goal_node(const Node<Tag>& node) = 0;
    /// Every successor the search generates, including duplicates.
    virtual void on_generate_node(const LabeledNode<Tag>& node) = 0;
    virtual void on_prune_node(const LabeledNode<Tag>& node) = 0;
    virtual void on_duplicate_node(const LabeledNode<Tag>& node) = 0;
    virtual void on_start_search(const Node<Tag>& start) = 0;
    virtual void on_finish_layer(double g) = 0;
    virtual void on_end_search() = 0;
    virtual void on_solved(const Plan<Tag>& plan) = 0;
    virtual void on_unsolvable() = 0;
    virtual const SearchStatistics& get_statistics() const = 0;
};

/// Counts events and times the search.
template<typename Tag>
class DefaultEventHandler : public EventHandler<Tag>
{
public:
    void on_expand_node(const Node<Tag>&) override { ++m_statistics.num_expanded; }
    void on_expand_goal_node(const Node<Tag>&) override {}
    void on_generate_node(const LabeledNode<Tag>&) override { ++m_statistics.num_generated; }
    void on_prune_node(const LabeledNode<Tag>&) override { ++m_statistics.num_pruned; }
    void on_duplicate_node(const LabeledNode<Tag>&) override { ++m_statistics.num_pruned; }
    void on_start_search(const Node<Tag>&) override
    {
        m_statistics = {};
        m_statistics.start_time = std::chrono::system_clock::now();
    }
    void on_finish_layer(double) override {}
    void on_end_search() override { m_statistics.end_time = std::chrono::system_clock::now(); }
    void on_solved(const Plan<Tag>&) override {}
    void on_unsolvable() override {}
    const SearchStatistics& get_statistics() const override { return m_statistics; }

private:
    SearchStatistics m_statistics;
};

template<typename Tag>
struct Options
{
    /// Where the search starts; the task's initial node when absent.
    std::optional<Node<Tag>> start_node;
    std::shared_ptr<EventHandler<Tag>> event_handler;
    /// The task's conjunctive goal when empty.
    std::shared_ptr<GoalStrategy<Tag>> goal_strategy;
    /// Most states the search may reach (the start included).
    std::uint32_t max_num_states = 0xFFFFFFFF;
    std::optional<std::chrono::nanoseconds> max_time;
};

template<typename Tag>
class Solver
{
public:
    Solver(std::shared_ptr<Task<Tag>> task, std::shared_ptr<SuccessorGenerator<Tag>> successor_generator, Options<Tag> options = {});

    /// Breadth-first search; plans are shortest in number of actions. Statuses:
    /// SOLVED, UNSOLVABLE (no goal reachable, or the static goal fails),
    /// OUT_OF_STATES, OUT_OF_TIME.
    SearchResult<Tag> find_solution();

    const std::shared_ptr<Task<Tag>>& get_task() const noexcept { return m_task; }
    const std::shared_ptr<SuccessorGenerator<Tag>>& get_successor_generator() const noexcept { return m_successor_generator; }
    const Options<Tag>& get_options() const noexcept { return m_options; }
    Options<Tag>& get_options() noexcept { return m_options; }

private:
    std::shared_ptr<Task<Tag>> m_task;
    std::shared_ptr<SuccessorGenerator<Tag>> m_successor_generator;
    Options<Tag> m_options;
};

template<typename Tag>
SearchResult<Tag> find_solution(Solver<Tag>& solver)
{
    return solver.find_solution();
}

}

namespace iw {

template<typename Tag>
class EventHandler
{
public:
    virtual ~EventHandler() = default;
    virtual void on_start_search(const Node<Tag>& start) = 0;
    virtual void on_start_arity_search(std::uint32_t arity) = 0;
    virtual void on_end_arity_search(std::uint32_t arity, SearchStatus status) = 0;
    virtual void on_end_search() = 0;
    /// The width at which the goal was reached.
    virtual void on_solved(std::uint32_t width) = 0;
    virtual const SearchStatistics& get_statistics() const = 0;
    virtual std::optional<std::uint32_t> get_width() const = 0;
};

template<typename Derived, typename Tag>
class EventHandlerBase : public EventHandler<Tag>
{
public:
    void on_start_search(const Node<Tag>& start) override
    {
        m_width.reset();
        m_statistics = {};
        m_statistics.start_time = std::chrono::system_clock::now();
        self().on_start_search_impl(start);
    }
    void on_start_arity_search(std::uint32_t arity) override { self().on_start_arity_search_impl(arity); }
    void on_end_arity_search(std::uint32_t arity, SearchStatus status) override { self().on_end_arity_search_impl(arity, status); }
    void on_end_search() override
    {
        m_statistics.end_time = std::chrono::system_clock::now();
        self().on_end_search_impl();
    }
    void on_solved(std::uint32_t width) override { m_width = width; }
    const SearchStatistics& get_statistics() const override { return m_statistics; }
    std::optional<std::uint32_t> get_width() const override { return m_width; }

    void on_start_search_impl(const Node<Tag>&) {}
    void on_start_arity_search_impl(std::uint32_t) {}
    void on_end_arity_search_impl(std::uint32_t, SearchStatus) {}
    void on_end_search_impl() {}

protected:
    SearchStatistics m_statistics;

private:
    Derived& self() { return static_cast<Derived&>(*this); }
    std::optional<std::uint32_t> m_width;
};

template<typename Tag>
class DefaultEventHandler : public EventHandlerBase<DefaultEventHandler<Tag>, Tag>
{
};

template<typename Tag>
struct Options
{
    /// Where the search starts; the task's initial node when absent.
    std::optional<Node<Tag>> start_node;
    std::shared_ptr<EventHandler<Tag>> event_handler;
    /// The task's conjunctive goal when empty. Called as test_dynamic_goal(start state, reached state).
    std::shared_ptr<GoalStrategy<Tag>> goal_strategy;
    /// Most states one width-bounded run may keep (the start included).
    std::uint32_t max_num_states = 0xFFFFFFFF;
    std::optional<std::chrono::nanoseconds> max_time;
};

/// The memory of iterated-width runs: the states reached with their parents, the open
/// list and the novelty table. A procedure that runs one iterated-width search per
/// subgoal passes the same workspace to each, so that a run costs what it touches instead
/// of building its tables afresh. Serves one search at a time; never shared between
/// threads.
class Workspace
{
public:
    struct Visit
    {
        std::uint32_t parent;
        const ActionData* action;
        double g;
    };

    /// The states one run reached, with how. States numbered from the first one the run
    /// may create are consecutive and sit in a vector by number; older ones in a hash map.
    class Visits
    {
    public:
        /// Empties the table; states numbered `first_new` and above go to the vector.
        void clear(std::uint32_t first_new);
        bool contains(std::uint32_t state) const noexcept
        {
            if (state < m_first_new)
                return m_older.contains(state);
            const std::size_t i = state - m_first_new;
            return i < m_newer_end && (m_newer_reached[i / 64] >> (i % 64) & 1U);
        }
        /// The visit of a reached state (std::out_of_range for another).
        const Visit& at(std::uint32_t state) const;
        /// Adds a state not reached before.
        void emplace(std::uint32_t state, const Visit& visit)
        {
            const std::size_t i = state - m_first_new;
            if (state < m_first_new || i >= m_newer.size()) [[unlikely]]
            {
                emplace_slow(state, visit);
                return;
            }
            m_newer_end = std::max(m_newer_end, i + 1);
            auto& reached = m_newer_reached[i / 64];
            const auto bit = std::uint64_t(1) << (i % 64);
            if (reached & bit)
                return;
            reached |= bit;
            m_newer[i] = visit;
            ++m_size;
        }
        std::size_t size() const noexcept { return m_size; }
        /// Room held, in states.
        std::size_t capacity() const noexcept { return m_older.capacity() + m_newer.capacity(); }
        /// Gives up the memory held.
        void release();

    private:
        /// An older state, or a newer one past the vector's room.
        void emplace_slow(std::uint32_t state, const Visit& visit);

        std::uint32_t m_first_new = 0;
        std::size_t m_size = 0;
        gtl::flat_hash_map<std::uint32_t, Visit> m_older;
        std::vector<Visit> m_newer;
        std::vector<std::uint64_t> m_newer_reached;
        /// Past the last state put in the vector since the last clear.
        std::size_t m_newer_end = 0;
    };

    Workspace();
    ~Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    /// The emptied table of reached states for a new run whose new states are numbered
    /// `first_new` and above (the open list emptied too).
    Visits& start_run(std::uint32_t first_new);
    const Visits& get_visits() const noexcept { return m_visits; }
    Visits& get_visits() noexcept { return m_visits; }
    /// The novelty table for the states of one repository (by its unique number); a
    /// fresh one when the last search used another repository.
    NoveltyTable& get_novelty_table(std::uint32_t state_repository);

    /// States to expand, with their path costs.
    std::vector<std::pair<std::uint32_t, double>> m_queue;
    std::vector<Transition> m_transitions;
    /// When set, a search that no breadth-first event handler watches forgets, at its end,
    /// the states it created and does not return: the state repository keeps the states
    /// of the plan (created again in plan order) and nothing else of the search.
    bool forget_unreturned_states = false;

private:
    Visits m_visits;
    std::unique_ptr<NoveltyTable> m_novelty;
    std::uint32_t m_novelty_owner = 0xFFFFFFFF;
};

/// Iterated width: IW(0), IW(1), ..., IW(max_arity) from the start node until one
/// reaches a state the goal strategy accepts. Statuses: SOLVED (plan, goal node,
/// width reported to the handler), EXHAUSTED (no run reached a goal),
/// OUT_OF_STATES, OUT_OF_TIME, UNSOLVABLE (the static goal fails).
template<typename Tag>
SearchResult<Tag> find_solution(brfs::Solver<Tag>& solver, std::uint32_t max_arity, const Options<Tag>& options);
/// The same, with the tables of `workspace`.
template<typename Tag>
SearchResult<Tag> find_solution(brfs::Solver<Tag>& solver, std::uint32_t max_arity, const Options<Tag>& options, Workspace& workspace);
/// The same, for a sub-search of a procedure that has checked its inputs.
template<typename Tag>
SearchResult<Tag> find_solution(brfs::Solver<Tag>& solver, std::uint32_t max_arity, const Options<Tag>& options, Workspace& workspace, InputsChecked);

template<typename Tag>
class Solver
{
public:
    Solver(brfs::Solver<Tag> brfs_solver, std::uint32_t max_arity, Options<Tag> options = {}) :
        m_brfs_solver(std::move(brfs_solver)), m_max_arity(max_arity), m_options(std::move(options))
    {
    }

    SearchResult<Tag> find_solution() { return iw::find_solution(m_brfs_solver, m_max_arity, m_options); }

    brfs::Solver<Tag>& get_brfs_solver() noexcept { return m_brfs_solver; }
    const brfs::Solver<Tag>& get_brfs_solver() const noexcept { return m_brfs_solver; }
    std::uint32_t get_max_arity() const noexcept { return m_max_arity; }
    const Options<Tag>& get_options() const noexcept { return m_options; }
    Options<Tag>& get_options() noexcept { return m_options; }

private:
    brfs::Solver<Tag> m_brfs_solver;
    std::uint32_t m_max_arity;
    Options<Tag> m_options;
};

}

/// Throws std::invalid_argument unless the node's state is one of the generator's state
/// repository. A search reads the node by its state's number, which in another repository
/// (another task's, or that of another context of the same task) names another state or none.
template<typename Tag>
void check_start_node(const Node<Tag>& start, const SuccessorGenerator<Tag>& generator)
{
    if (start.get_state().get_state_repository() != generator.get_state_repository())
        throw std::invalid_argument("The start node's state belongs to another state repository than the successor generator's.");
}

/// Throws std::invalid_argument when the strategy reads the goal of another task object than
/// `task`: it would read `task` and its states by that task's proposition numbers. `role` is
/// the strategy's option ("goal strategy", "subgoal strategy"); `whose` names `task` ("the
/// search's task", or "the given task" when the strategy itself is asked about it).
template<typename Tag>
void check_goal_strategy(const GoalStrategy<Tag>& strategy, const Task<Tag>& task, std::string_view role, std::string_view whose = "the search's task")
{
    if (const auto* own = strategy.get_task(); own && own != &task)
        throw std::invalid_argument("The " + std::string(role) + " belongs to another task than " + std::string(whose) + ".");
}

/// The same for a state a strategy is asked about directly, outside a search.
template<typename Tag>
void check_goal_strategy_state(const GoalStrategy<Tag>& strategy, const StateView<Tag>& state, std::string_view role)
{
    const auto* own = strategy.get_task();
    if (own && (!state.get_state_repository() || state.get_state_repository()->get_task().get() != own))
        throw std::invalid_argument("The " + std::string(role) + " state belongs to another task than the goal strategy's.");
}

/// Checks what an options record of a search (breadth-first, iterated-width or serialized)
/// gives the search to start from and to stop at: its start node against the successor
/// generator, its goal and subgoal strategies against the task. Every search checks the
/// records it is given this way, including those whose start node or strategy it replaces,
/// so that an input of another task is refused wherever it is put; a procedure that runs
/// many searches checks its records once and runs them with inputs_checked.
template<typename Tag, typename Options>
void check_search_inputs(const Options& options, const Task<Tag>& task, const SuccessorGenerator<Tag>& generator)
{
    if (options.start_node)
        check_start_node(*options.start_node, generator);
    if constexpr (requires { options.subgoal_strategy; })
    {
        if (options.subgoal_strategy)
            check_goal_strategy(*options.subgoal_strategy, task, "subgoal strategy");
    }
    if (options.goal_strategy)
        check_goal_strategy(*options.goal_strategy, task, "goal strategy");
}

/// check_search_inputs for a breadth-first solver's own options.
template<typename Tag>
void check_search_inputs(const brfs::Solver<Tag>& solver)
{
    check_search_inputs(solver.get_options(), *solver.get_task(), *solver.get_successor_generator());
}

extern template class brfs::Solver<GroundTag>;
extern template class brfs::Solver<LiftedTag>;
extern template SearchResult<GroundTag> iw::find_solution<GroundTag>(brfs::Solver<GroundTag>&, std::uint32_t, const iw::Options<GroundTag>&);
extern template SearchResult<LiftedTag> iw::find_solution<LiftedTag>(brfs::Solver<LiftedTag>&, std::uint32_t, const iw::Options<LiftedTag>&);
extern template SearchResult<GroundTag> iw::find_solution<GroundTag>(brfs::Solver<GroundTag>&, std::uint32_t, const iw::Options<GroundTag>&, iw::Workspace&);
extern template SearchResult<LiftedTag> iw::find_solution<LiftedTag>(brfs::Solver<LiftedTag>&, std::uint32_t, const iw::Options<LiftedTag>&, iw::Workspace&);
extern template SearchResult<GroundTag> iw::find_solution<GroundTag>(brfs::Solver<GroundTag>&, std::uint32_t, const iw::Options<GroundTag>&, iw::Workspace&,
                                                                     InputsChecked);
extern template SearchResult<LiftedTag> iw::find_solution<LiftedTag>(brfs::Solver<LiftedTag>&, std::uint32_t, const iw::Options<LiftedTag>&, iw::Workspace&,
                                                                     InputsChecked);

}
