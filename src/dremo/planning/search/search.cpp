/*
 * Runs breadth-first search over a successor generator's states, either plain (brfs::Solver) or as
 * iterated width, which repeats it for arities from 0 up to a maximum and prunes states a
 * NoveltyTable finds not novel. Each run records reached states with their parent, action and g in
 * a Workspace's Visits, densely for states created since the search began, and plans are read back
 * along the parent links. The goal is tested when a state is generated, before novelty pruning.
 * Iterated width can forget the states it created, keeping only the path to the goal, renumbered.
 */
#include "dremo/planning/search/search.hpp"

#include "common/flat_hash.hpp"
#include "dremo/planning/interrupt.hpp"
#include "dremo/planning/search/novelty.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace dremo::planning {

namespace {

using Clock = std::chrono::steady_clock;

// The default state limit is the largest 32-bit number; with no deadline there is no time limit.
struct Limits
{
    std::uint32_t max_num_states = 0xFFFFFFFF;
    std::optional<Clock::time_point> deadline;

    bool out_of_time() const { return deadline && Clock::now() > *deadline; }
};

// When adding the time to now would overflow the clock, no deadline is set, the same as having no
// time limit.
std::optional<Clock::time_point> deadline_after(const std::optional<std::chrono::nanoseconds>& max_time)
{
    if (!max_time)
        return std::nullopt;
    const auto now = Clock::now();
    if (*max_time > Clock::time_point::max() - now)
        return std::nullopt;
    return now + std::chrono::duration_cast<Clock::duration>(*max_time);
}

/// The goal test of a search: a given strategy, or the task's goal read straight from the state's bits.
/// `derived` is the search's room for derived atoms; it may serve the search's other readers as well.
template<typename Tag>
class GoalTest
{
public:
    GoalTest(std::shared_ptr<GoalStrategy<Tag>> strategy,
             const Task<Tag>& task,
             StateRepository<Tag>& states,
             const StateView<Tag>& start,
             DerivedAtomsBuffer& derived) :
        m_strategy(std::move(strategy)), m_task(task), m_states(states), m_owner(states.shared_from_this()), m_start(start), m_derived(derived)
    {
    }

    /// Whether the goal can hold at all; the dynamic test is set up only once it can.
    bool test_static()
    {
        // Without a strategy, the goal's static literals are checked against the task's static
        // atoms.
        if (!(m_strategy ? m_strategy->test_static_goal(m_task) : all_static_literals_hold(m_task.get_goal(), m_task.get_static_atoms())))
            return false;
        // Binds the strategy to the start state once, so each later test is a call of the bound
        // function.
        if (m_strategy)
            m_from_start = m_strategy->bind_source(m_start);
        return true;
    }

    // Takes a state number. Without a strategy, the goal's dynamic part is read from the state's
    // fluent and derived blocks, evaluated into the shared `derived` buffer.
    bool operator()(std::uint32_t state)
    {
        if (m_strategy)
            return m_from_start(StateView<Tag>(StateIndex<Tag> { state }, m_owner));
        const auto fluent = m_states.get_fluent_blocks(state, m_derived);
        const auto derived = m_states.get_derived_blocks(state, m_derived);
        return m_task.get_goal().dynamic.holds([&](std::uint32_t p) { return test_bit(fluent, p); },
                                               [&](std::uint32_t a) { return test_bit(derived, a); });
    }

private:
    std::shared_ptr<GoalStrategy<Tag>> m_strategy;
    const Task<Tag>& m_task;
    StateRepository<Tag>& m_states;
    // Shared once: the views handed to the strategy share the repository too.
    std::shared_ptr<StateRepository<Tag>> m_owner;
    // Held by reference: the caller's start state must outlive the test.
    const StateView<Tag>& m_start;
    std::function<bool(const StateView<Tag>&)> m_from_start;
    DerivedAtomsBuffer& m_derived;
};

template<typename Tag>
struct RunResult
{
    SearchStatus status;
    std::optional<std::uint32_t> goal_state;
    // Whether the novelty test pruned any state; iterated width stops widening after a run where
    // none was pruned.
    bool pruned_any = false;
};

using Visit = iw::Workspace::Visit;

/// Breadth-first from `start`; `novel(parent, state)` decides whether a new state is kept
/// for expansion. Every generated successor goes to the handler first. States numbered
/// `first_new` and above were created by the search that runs it.
template<typename Tag, typename Novel>
RunResult<Tag> breadth_first(SuccessorGenerator<Tag>& generator,
                             const Node<Tag>& start,
                             GoalTest<Tag>& goal,
                             brfs::EventHandler<Tag>* handler,
                             const Limits& limits,
                             iw::Workspace& workspace,
                             std::uint32_t first_new,
                             Novel&& novel)
{
    auto& states = *generator.get_state_repository();
    const auto start_index = start.get_state().get_index().value;
    auto& visits = workspace.start_run(first_new);
    auto& queue = workspace.m_queue;
    auto& transitions = workspace.m_transitions;
    // The start gets the parent 0xFFFFFFFF and no action; walks along parent links stop at the
    // start before reading them.
    visits.emplace(start_index, Visit { 0xFFFFFFFF, nullptr, start.get_g() });
    // The start is tested before the state limit, so a start that meets the goal solves even with
    // a limit of zero.
    if (goal(start_index))
        return { SearchStatus::SOLVED, start_index };
    if (limits.max_num_states < 1)
        return { SearchStatus::OUT_OF_STATES, std::nullopt };

    RunResult<Tag> result { SearchStatus::EXHAUSTED, std::nullopt };
    InterruptPoller interrupts;
    // The queue is a vector walked by `head` and never popped, so it holds every state kept in
    // this run until the next start_run clears it.
    queue.push_back({ start_index, start.get_g() });
    double layer_g = -1.0;
    for (std::size_t head = 0; head < queue.size(); ++head)
    {
        interrupts.poll();
        if (limits.out_of_time())
            return { SearchStatus::OUT_OF_TIME, std::nullopt, result.pruned_any };
        const auto [state, g] = queue[head];
        if (handler)
        {
            // layer_g starts at -1 so no layer ends before the first; a layer ends when the g of
            // the expanded node changes.
            if (g != layer_g && layer_g >= 0.0)
                handler->on_finish_layer(layer_g);
            layer_g = g;
            handler->on_expand_node(Node<Tag>(states.get_state(state), g));
        }
        generator.expand(state, transitions);
        for (const auto& t : transitions)
        {
            interrupts.poll();
            // succ_g adds the action's cost; the queue stays in generation order whatever the
            // costs are.
            const auto succ_g = g + t.action->cost;
            std::optional<LabeledNode<Tag>> labeled;
            if (handler)
            {
                // The labeled node is built only when there is a handler, and is reused for its
                // duplicate or prune event.
                labeled.emplace(generator.make_action_view(*t.action), Node<Tag>(states.get_state(t.successor), succ_g));
                handler->on_generate_node(*labeled);
            }
            // A state reached before, pruned ones included, is a duplicate, so a pruned state is
            // never tried again in this run.
            if (visits.contains(t.successor))
            {
                if (handler)
                    handler->on_duplicate_node(*labeled);
                continue;
            }
            // The limit counts visits, the start included: with a limit of 3, the third new
            // successor found after the start ends the run.
            if (visits.size() >= limits.max_num_states)
                return { SearchStatus::OUT_OF_STATES, std::nullopt, result.pruned_any };
            visits.emplace(t.successor, Visit { state, t.action, succ_g });
            // The goal is tested before novelty, so a goal state is found even when it would be
            // pruned.
            if (goal(t.successor))
                return { SearchStatus::SOLVED, t.successor, result.pruned_any };
            // The callback gets the expanded state as parent; consecutive calls share that parent
            // until the next expansion.
            if (!novel(state, t.successor))
            {
                result.pruned_any = true;
                if (handler)
                    handler->on_prune_node(*labeled);
                continue;
            }
            queue.push_back({ t.successor, succ_g });
        }
    }
    return result;
}

// Follows parent links from the goal back to the start, then reverses them into plan order; `at`
// throws if a link leads to a state that was not reached.
template<typename Tag>
Plan<Tag> extract_plan(SuccessorGenerator<Tag>& generator,
                       const Node<Tag>& start,
                       std::uint32_t goal_state,
                       const iw::Workspace::Visits& visits)
{
    auto& states = *generator.get_state_repository();
    std::vector<LabeledNode<Tag>> steps;
    for (auto s = goal_state; s != start.get_state().get_index().value;)
    {
        const auto& visit = visits.at(s);
        steps.emplace_back(generator.make_action_view(*visit.action), Node<Tag>(states.get_state(s), visit.g));
        s = visit.parent;
    }
    std::reverse(steps.begin(), steps.end());
    return Plan<Tag>(start, std::move(steps));
}

/// Forgets the states numbered `first_created` and above, except those on the path from
/// the start to `goal_state`, which are created again in path order; returns the goal's
/// new number. The table of reached states is rewritten for the path's new numbers.
template<typename Tag>
std::uint32_t keep_only_path(StateRepository<Tag>& states,
                             const Node<Tag>& start,
                             std::uint32_t goal_state,
                             std::uint32_t first_created,
                             iw::Workspace::Visits& visits)
{
    std::vector<std::uint32_t> path;
    for (auto s = goal_state; s != start.get_state().get_index().value; s = visits.at(s).parent)
        path.push_back(s);
    std::reverse(path.begin(), path.end());
    // The fluent blocks of the path states created by the search are copied before truncation
    // discards those states.
    std::vector<std::vector<std::uint64_t>> created;
    DerivedAtomsBuffer buffer;
    for (const auto s : path)
        if (s >= first_created)
        {
            const auto blocks = states.get_fluent_blocks(s, buffer);
            created.emplace_back(blocks.begin(), blocks.end());
        }
    states.truncate(first_created);
    // The path's visits are copied too, since clearing the visits below drops them.
    std::vector<iw::Workspace::Visit> path_visits;
    for (const auto s : path)
        path_visits.push_back(visits.at(s));
    visits.clear(first_created);
    auto parent = start.get_state().get_index().value;
    // The start goes back in first with its sentinel parent, as breadth_first puts it.
    visits.emplace(parent, iw::Workspace::Visit { 0xFFFFFFFF, nullptr, start.get_g() });
    std::size_t next = 0;
    for (std::size_t i = 0; i < path.size(); ++i)
    {
        // Path states numbered below first_created keep their numbers; created ones are made again
        // in path order and take new numbers, and each visit links to its parent's new number.
        const auto s = path[i] >= first_created ? states.get_or_create_state(created[next++]).first : path[i];
        visits.emplace(s, iw::Workspace::Visit { parent, path_visits[i].action, path_visits[i].g });
        parent = s;
    }
    return parent;
}

/// The given start node (checked by check_search_inputs), or the initial node.
template<typename Tag>
Node<Tag> start_of(const std::optional<Node<Tag>>& start, SuccessorGenerator<Tag>& generator)
{
    return start ? *start : generator.get_initial_node();
}

}

namespace brfs {

template<typename Tag>
Solver<Tag>::Solver(std::shared_ptr<Task<Tag>> task, std::shared_ptr<SuccessorGenerator<Tag>> successor_generator, Options<Tag> options) :
    m_task(std::move(task)), m_successor_generator(std::move(successor_generator)), m_options(std::move(options))
{
    if (!m_task)
        throw std::invalid_argument("brfs::Solver: the task is empty.");
    if (!m_successor_generator)
        throw std::invalid_argument("brfs::Solver: the successor generator is empty.");
    if (m_successor_generator->get_task() != m_task)
        throw std::invalid_argument("brfs::Solver: the successor generator belongs to another task.");
}

template<typename Tag>
SearchResult<Tag> Solver<Tag>::find_solution()
{
    check_search_inputs(*this);
    auto& generator = *m_successor_generator;
    const auto start = start_of(m_options.start_node, generator);
    auto* handler = m_options.event_handler.get();
    if (handler)
        handler->on_start_search(start);
    DerivedAtomsBuffer derived;
    GoalTest<Tag> goal(m_options.goal_strategy, *m_task, *generator.get_state_repository(), start.get_state(), derived);
    SearchResult<Tag> result;
    if (!goal.test_static())
    {
        result.status = SearchStatus::UNSOLVABLE;
        if (handler)
        {
            handler->on_unsolvable();
            handler->on_end_search();
        }
        return result;
    }
    const Limits limits { m_options.max_num_states, deadline_after(m_options.max_time) };
    iw::Workspace workspace;
    // Numbers from the repository's current size up belong to states this search creates, which
    // the visits store densely; the callback keeps every state.
    const auto run = breadth_first(generator, start, goal, handler, limits, workspace, generator.get_state_repository()->size(), [](std::uint32_t, std::uint32_t) {
        return true;
    });
    const auto& visits = workspace.get_visits();
    // With nothing pruned, an exhausted run saw every reachable state, so EXHAUSTED is reported as
    // UNSOLVABLE.
    result.status = run.status == SearchStatus::EXHAUSTED ? SearchStatus::UNSOLVABLE : run.status;
    if (run.goal_state)
    {
        result.plan = extract_plan(generator, start, *run.goal_state, visits);
        // The goal node's g is the one stored with its visit.
        result.goal_node = Node<Tag>(generator.get_state_repository()->get_state(*run.goal_state), visits.at(*run.goal_state).g);
        if (handler)
        {
            handler->on_expand_goal_node(*result.goal_node);
            handler->on_solved(*result.plan);
        }
    }
    else if (handler && result.status == SearchStatus::UNSOLVABLE)
        handler->on_unsolvable();
    if (handler)
        handler->on_end_search();
    return result;
}

// Solver is compiled here for both the ground and the lifted tag.
template class Solver<GroundTag>;
template class Solver<LiftedTag>;

}

namespace iw {

template<typename Tag>
SearchResult<Tag> find_solution(brfs::Solver<Tag>& solver, std::uint32_t max_arity, const Options<Tag>& options, Workspace& workspace)
{
    // Checks the solver's inputs and the options against its task and generator, then runs the
    // overload that skips the checks.
    check_search_inputs(solver);
    check_search_inputs(options, *solver.get_task(), *solver.get_successor_generator());
    return find_solution(solver, max_arity, options, workspace, inputs_checked);
}

template<typename Tag>
SearchResult<Tag> find_solution(brfs::Solver<Tag>& solver, std::uint32_t max_arity, const Options<Tag>& options, Workspace& workspace, InputsChecked)
{
    auto& generator = *solver.get_successor_generator();
    auto& states = *generator.get_state_repository();
    const auto start = start_of(options.start_node, generator);
    auto* handler = options.event_handler.get();
    // Two handlers: the iterated width one sees the arities, and the solver's one sees each
    // breadth-first run inside them.
    auto* brfs_handler = solver.get_options().event_handler.get();
    if (handler)
        handler->on_start_search(start);
    // The goal test and the novelty table read each new state one after the other: one evaluation serves both.
    DerivedAtomsBuffer derived;
    GoalTest<Tag> goal(options.goal_strategy, *solver.get_task(), states, start.get_state(), derived);
    SearchResult<Tag> result;
    auto finish = [&](SearchStatus status) {
        result.status = status;
        if (handler)
            handler->on_end_search();
        return result;
    };
    if (!goal.test_static())
        return finish(SearchStatus::UNSOLVABLE);

    // The tighter of the two state limits applies; the options' time limit replaces the solver's
    // when it is set.
    const Limits limits { std::min(options.max_num_states, solver.get_options().max_num_states),
                          deadline_after(options.max_time ? options.max_time : solver.get_options().max_time) };
    // States this search creates and does not return are forgotten at its end when nothing
    // else saw them.
    const bool forget_states = workspace.forget_unreturned_states && !brfs_handler;
    const auto first_created = states.size();
    // Returns the goal's number after forgetting: unchanged when nothing is forgotten, or its new
    // number when only the path is kept.
    auto forget = [&](std::optional<std::uint32_t> goal_state) -> std::optional<std::uint32_t> {
        if (!forget_states || states.size() == first_created)
            return goal_state;
        if (!goal_state)
        {
            states.truncate(first_created);
            return goal_state;
        }
        return keep_only_path(states, start, *goal_state, first_created, workspace.get_visits());
    };
    // One table per repository, reused across arities and searches so its atom numbering and
    // storage carry over.
    auto& novelty = workspace.get_novelty_table(states.get_unique_number());
    DerivedAtomsBuffer parent_derived;
    // A 64-bit counter lets a max_arity of 2^32-1 still end the loop, where a 32-bit one would
    // wrap to 0.
    for (std::uint64_t next = 0; next <= max_arity; ++next)
    {
        const auto arity = static_cast<std::uint32_t>(next);
        if (handler)
            handler->on_start_arity_search(arity);
        if (brfs_handler)
            brfs_handler->on_start_search(start);
        // Reset for each arity: tuples recorded by a narrower run must not prune states in this
        // one.
        novelty.reset(arity);
        const auto start_index = start.get_state().get_index().value;
        // Under arity 0 this makes the start the only novel state: every successor is then pruned,
        // so only the goal test at generation can find a plan among the start's successors.
        novelty.insert(states.get_fluent_blocks(start_index, derived), states.get_derived_blocks(start_index, derived));
        // Every state that is expanded had all its tuples recorded, so its successors are
        // tested only on the tuples with an atom they gained.
        auto parent = std::numeric_limits<std::uint64_t>::max();
        // The states the narrower runs created are this search's too: numbered by the dense table.
        const auto run = breadth_first(generator, start, goal, brfs_handler, limits, workspace, first_created, [&](std::uint32_t p, std::uint32_t s) {
            if (p != parent)
            {
                // The parent is read into its own buffer so the successor's evaluation, which the
                // goal test left in `derived`, is not replaced.
                novelty.set_parent(states.get_fluent_blocks(p, parent_derived), states.get_derived_blocks(p, parent_derived));
                parent = p;
            }
            return novelty.insert_successor(states.get_fluent_blocks(s, derived), states.get_derived_blocks(s, derived));
        });
        if (brfs_handler)
            brfs_handler->on_end_search();
        if (handler)
            handler->on_end_arity_search(arity, run.status);
        if (run.status == SearchStatus::SOLVED)
        {
            // Forgetting may renumber the goal, so the plan is read after it, from the rewritten
            // visits.
            const auto goal_state = *forget(run.goal_state);
            const auto& visits = workspace.get_visits();
            result.plan = extract_plan(generator, start, goal_state, visits);
            result.goal_node = Node<Tag>(states.get_state(goal_state), visits.at(goal_state).g);
            if (handler)
                handler->on_solved(arity);
            return finish(SearchStatus::SOLVED);
        }
        if (run.status != SearchStatus::EXHAUSTED)
        {
            // Out of states or out of time: every created state is forgotten, and the run's status
            // is returned as it is.
            forget(std::nullopt);
            return finish(run.status);
        }
        // A run that pruned nothing saw every reachable state: wider runs cannot do better.
        if (!run.pruned_any)
            break;
    }
    // Every arity up to max_arity exhausted, or a run pruned nothing; the result is EXHAUSTED, not
    // UNSOLVABLE.
    forget(std::nullopt);
    return finish(SearchStatus::EXHAUSTED);
}

template<typename Tag>
SearchResult<Tag> find_solution(brfs::Solver<Tag>& solver, std::uint32_t max_arity, const Options<Tag>& options)
{
    // A fresh workspace for each call, so nothing carries over between calls.
    Workspace workspace;
    return find_solution(solver, max_arity, options, workspace);
}

Workspace::Workspace() = default;
Workspace::~Workspace() = default;

// With a capacity of 100000 after a run of 2000 visits, 16 × 2000 = 32000 is below it, so the
// table is released.
Workspace::Visits& Workspace::start_run(std::uint32_t first_new)
{
    // A table far larger than the last run needed is dropped rather than wiped, so that
    // one large run does not make every later small one pay for its size.
    if (m_visits.capacity() > 1024 && m_visits.capacity() > 16 * std::max<std::size_t>(m_visits.size(), 64))
        m_visits.release();
    m_visits.clear(first_new);
    m_queue.clear();
    return m_visits;
}

// Only the reached-bit words that cover the first m_newer_end entries are wiped, rounded up to
// whole words; the hash of older states is emptied.
void Workspace::Visits::clear(std::uint32_t first_new)
{
    m_first_new = first_new;
    m_size = 0;
    if (!m_older.empty())
        m_older.clear();
    std::fill_n(m_newer_reached.begin(), (m_newer_end + 63) / 64, 0);
    m_newer_end = 0;
}

const Workspace::Visit& Workspace::Visits::at(std::uint32_t state) const
{
    if (!contains(state))
        throw std::out_of_range("State " + std::to_string(state) + " was not reached.");
    // Older states are looked up in the hash, newer ones by their offset from m_first_new.
    return state < m_first_new ? m_older.at(state) : m_newer[state - m_first_new];
}

// Older states go to the hash and are counted only when they were not there before. The first new
// state, with nothing allocated, grows m_newer to 64 entries and the bitmap to one word, then
// emplace runs again with room.
void Workspace::Visits::emplace_slow(std::uint32_t state, const Visit& visit)
{
    if (state < m_first_new)
    {
        m_size += m_older.emplace(state, visit).second ? 1 : 0;
        return;
    }
    // New states come one after the other: room for many at once.
    const std::size_t i = state - m_first_new;
    m_newer.resize(std::max<std::size_t>({ i + 1, 2 * m_newer.size(), 64 }));
    m_newer_reached.resize((m_newer.size() + 63) / 64, 0);
    emplace(state, visit);
}

void Workspace::Visits::release()
{
    // Assigning empty containers frees their memory, which clearing would keep.
    m_older = {};
    m_newer = {};
    m_newer_reached = {};
    m_newer_end = 0;
    m_size = 0;
}

NoveltyTable& Workspace::get_novelty_table(std::uint32_t state_repository)
{
    // Atom numbers are those of one task's states.
    if (!m_novelty || m_novelty_owner != state_repository)
    {
        m_novelty = std::make_unique<NoveltyTable>();
        m_novelty_owner = state_repository;
    }
    return *m_novelty;
}

// Explicit instantiations of each find_solution overload for the ground and the lifted tag.
template SearchResult<GroundTag> find_solution<GroundTag>(brfs::Solver<GroundTag>&, std::uint32_t, const Options<GroundTag>&);
template SearchResult<LiftedTag> find_solution<LiftedTag>(brfs::Solver<LiftedTag>&, std::uint32_t, const Options<LiftedTag>&);
template SearchResult<GroundTag> find_solution<GroundTag>(brfs::Solver<GroundTag>&, std::uint32_t, const Options<GroundTag>&, Workspace&);
template SearchResult<LiftedTag> find_solution<LiftedTag>(brfs::Solver<LiftedTag>&, std::uint32_t, const Options<LiftedTag>&, Workspace&);
template SearchResult<GroundTag> find_solution<GroundTag>(brfs::Solver<GroundTag>&, std::uint32_t, const Options<GroundTag>&, Workspace&, InputsChecked);
template SearchResult<LiftedTag> find_solution<LiftedTag>(brfs::Solver<LiftedTag>&, std::uint32_t, const Options<LiftedTag>&, Workspace&, InputsChecked);

}

}
