#pragma once

// Serialized searches chain iterated-width sub-searches from subgoal to subgoal:
// each sub-search starts where the previous one stopped (with its path cost reset
// to 0) and runs until the subgoal strategy accepts a state reached from its start;
// the sub-plans are joined into one plan. The search ends when the goal strategy
// accepts the end of the joined plan, when a sub-search makes no progress or fails,
// when a subgoal state repeats, or when the budget of sub-searches is spent.

#include "dremo/planning/interrupt.hpp"
#include "dremo/planning/search/search.hpp"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace dremo::planning {

namespace serialized {

template<typename Tag, typename SubSolver>
class EventHandler
{
public:
    virtual ~EventHandler() = default;
    virtual void on_start_search() = 0;
    virtual void on_start_subsearch(std::uint32_t subsearch) = 0;
    /// Statistics and solved width (if any) of a finished sub-search.
    virtual void on_subsearch_statistics(const SearchStatistics& statistics, std::optional<std::uint32_t> width) = 0;
    virtual void on_end_subsearch(std::uint32_t subsearch, SearchStatus status) = 0;
    virtual void on_end_search(SearchStatus status) = 0;
    virtual void on_solved(const Plan<Tag>& plan) = 0;
};

template<typename Derived, typename Tag, typename SubSolver>
class EventHandlerBase : public EventHandler<Tag, SubSolver>
{
public:
    void on_start_search() override { self().on_start_search_impl(); }
    void on_start_subsearch(std::uint32_t subsearch) override { self().on_start_subsearch_impl(subsearch); }
    void on_subsearch_statistics(const SearchStatistics& statistics, std::optional<std::uint32_t> width) override
    {
        self().on_subsearch_statistics_impl(statistics, width);
    }
    void on_end_subsearch(std::uint32_t subsearch, SearchStatus status) override { self().on_end_subsearch_impl(subsearch, status); }
    void on_end_search(SearchStatus status) override { self().on_end_search_impl(status); }
    void on_solved(const Plan<Tag>& plan) override { self().on_solved_impl(plan); }

    void on_start_search_impl() {}
    void on_start_subsearch_impl(std::uint32_t) {}
    void on_subsearch_statistics_impl(const SearchStatistics&, std::optional<std::uint32_t>) {}
    void on_end_subsearch_impl(std::uint32_t, SearchStatus) {}
    void on_end_search_impl(SearchStatus) {}
    void on_solved_impl(const Plan<Tag>&) {}

private:
    Derived& self() { return static_cast<Derived&>(*this); }
};

/// Keeps the statistics and the width of every sub-search.
template<typename Tag, typename SubSolver>
class DefaultEventHandler : public EventHandlerBase<DefaultEventHandler<Tag, SubSolver>, Tag, SubSolver>
{
public:
    void on_start_search_impl()
    {
        m_statistics.clear();
        m_widths.clear();
    }
    void on_subsearch_statistics_impl(const SearchStatistics& statistics, std::optional<std::uint32_t> width)
    {
        m_statistics.push_back(statistics);
        m_widths.push_back(width);
    }

    const std::vector<SearchStatistics>& get_subsearch_statistics() const noexcept { return m_statistics; }
    const std::vector<std::optional<std::uint32_t>>& get_widths() const noexcept { return m_widths; }

private:
    std::vector<SearchStatistics> m_statistics;
    std::vector<std::optional<std::uint32_t>> m_widths;
};

template<typename Tag, typename SubSolver>
struct Options
{
    std::optional<Node<Tag>> start_node;
    std::shared_ptr<EventHandler<Tag, SubSolver>> event_handler;
    /// When a sub-search stops: the next subgoal.
    std::shared_ptr<GoalStrategy<Tag>> subgoal_strategy;
    /// When the whole search stops.
    std::shared_ptr<GoalStrategy<Tag>> goal_strategy;
    std::uint32_t max_num_subsearches = 0xFFFFFFFF;
};

}

namespace siw {

/// Widths of the sub-searches of one serialized iterated-width search.
struct Statistics
{
    std::optional<std::uint32_t> max_width;
    double sum_width = 0.0;
    std::uint32_t num_widths = 0;

    double get_average_width() const noexcept { return num_widths ? sum_width / num_widths : 0.0; }
};

template<typename Tag>
class EventHandler : public serialized::EventHandler<Tag, iw::Solver<Tag>>
{
public:
    virtual const Statistics& get_statistics() const = 0;
};

template<typename Derived, typename Tag>
class EventHandlerBase : public EventHandler<Tag>
{
public:
    void on_start_search() override
    {
        m_statistics = {};
        self().on_start_search_impl();
    }
    void on_start_subsearch(std::uint32_t subsearch) override { self().on_start_subsearch_impl(subsearch); }
    void on_subsearch_statistics(const SearchStatistics& statistics, std::optional<std::uint32_t> width) override
    {
        if (width)
        {
            m_statistics.max_width = m_statistics.max_width ? std::max(*m_statistics.max_width, *width) : *width;
            m_statistics.sum_width += *width;
            ++m_statistics.num_widths;
        }
        self().on_subsearch_statistics_impl(statistics, width);
    }
    void on_end_subsearch(std::uint32_t subsearch, SearchStatus status) override { self().on_end_subsearch_impl(subsearch, status); }
    void on_end_search(SearchStatus status) override { self().on_end_search_impl(status); }
    void on_solved(const Plan<Tag>& plan) override { self().on_solved_impl(plan); }
    const Statistics& get_statistics() const override { return m_statistics; }

    void on_start_search_impl() {}
    void on_start_subsearch_impl(std::uint32_t) {}
    void on_subsearch_statistics_impl(const SearchStatistics&, std::optional<std::uint32_t>) {}
    void on_end_subsearch_impl(std::uint32_t, SearchStatus) {}
    void on_end_search_impl(SearchStatus) {}
    void on_solved_impl(const Plan<Tag>&) {}

private:
    Derived& self() { return static_cast<Derived&>(*this); }
    Statistics m_statistics;
};

template<typename Tag>
class DefaultEventHandler : public EventHandlerBase<DefaultEventHandler<Tag>, Tag>
{
};

template<typename Tag>
struct Options
{
    std::optional<Node<Tag>> start_node;
    std::shared_ptr<EventHandler<Tag>> event_handler;
    std::shared_ptr<GoalStrategy<Tag>> subgoal_strategy;
    std::shared_ptr<GoalStrategy<Tag>> goal_strategy;
    std::uint32_t max_num_subsearches = 0xFFFFFFFF;
};

}


namespace serialized {

/// x snapped to a multiple of 1e-12 (halves away from zero), so that joined path costs
/// do not drift; NaN and infinities are kept.
inline double quantize12(double x) noexcept
{
    if (std::isnan(x) || std::fabs(x) > DBL_MAX)
        return x;
    return std::round(x / 1e-12) * 1e-12;
}

/// Throws std::invalid_argument when a strategy is missing.
template<typename Tag>
void require_strategies(const Options<Tag, iw::Solver<Tag>>& options)
{
    if (!options.subgoal_strategy)
        throw std::invalid_argument("serialized::find_solution(...): subgoal strategy is required.");
    if (!options.goal_strategy)
        throw std::invalid_argument("serialized::find_solution(...): goal strategy is required.");
}

/// Throws std::invalid_argument when a strategy is missing, or when a start node or strategy
/// of these options or of the solver's belongs to another task or state repository
/// (check_search_inputs).
template<typename Tag>
void check_serialized_search_inputs(const iw::Solver<Tag>& solver, const Options<Tag, iw::Solver<Tag>>& options)
{
    require_strategies(options);
    const auto& base_solver = solver.get_brfs_solver();
    const auto& task = *base_solver.get_task();
    const auto& generator = *base_solver.get_successor_generator();
    check_search_inputs(base_solver);
    check_search_inputs(solver.get_options(), task, generator);
    check_search_inputs(options, task, generator);
}

/// Serialized iterated-width search, for a procedure that has checked its inputs: neither it
/// nor its sub-searches check them again. Statuses: SOLVED (the goal strategy accepts the
/// end of the joined plan; with max_num_subsearches 0 the start node alone, untested), LOOP
/// (a subgoal state started an earlier sub-search; `loop` holds the plan positions),
/// EXHAUSTED (a sub-search stopped at its own start short of the goal, or the budget is
/// spent), FAILED (a sub-search solved without plan), or the failing sub-search's own
/// status. Throws std::invalid_argument before any event when a strategy is missing, or when
/// no start node is given and no sub-search may run.
template<typename Tag>
SearchResult<Tag> find_solution(iw::Solver<Tag>& solver, const Options<Tag, iw::Solver<Tag>>& options, InputsChecked)
{
    require_strategies(options);
    auto handler = options.event_handler ? options.event_handler : std::make_shared<DefaultEventHandler<Tag, iw::Solver<Tag>>>();
    auto& goal = *options.goal_strategy;
    const auto& given_start = options.start_node ? options.start_node : solver.get_options().start_node;

    SearchResult<Tag> result;
    if (options.max_num_subsearches == 0)
    {
        if (!given_start)
            throw std::invalid_argument("serialized::find_solution(...): start node is required if max_num_subsearches is 0.");
        result.status = SearchStatus::SOLVED;
        result.plan.emplace(*given_start);
        result.goal_node = *given_start;
        handler->on_start_search();
        handler->on_solved(*result.plan);
        handler->on_end_search(SearchStatus::SOLVED);
        return result;
    }

    handler->on_start_search();
    struct Visited
    {
        StateView<Tag> state;
        double g;
        std::uint64_t position;
    };
    std::vector<Visited> visited;
    std::optional<Node<Tag>> current = given_start;
    std::optional<Node<Tag>> plan_start;
    std::vector<LabeledNode<Tag>> steps;
    auto joined_plan = [&] { return Plan<Tag>(*plan_start, steps); };
    auto end_node = [&] { return steps.empty() ? *plan_start : steps.back().get_node(); };

    if (current)
    {
        visited.push_back({ current->get_state(), current->get_g(), 0 });
        if (goal.test_dynamic_goal(current->get_state(), current->get_state()))
        {
            result.status = SearchStatus::SOLVED;
            result.plan.emplace(*current);
            result.goal_node = *current;
            handler->on_solved(*result.plan);
            handler->on_end_search(SearchStatus::SOLVED);
            return result;
        }
    }

    iw::Workspace workspace;
    // Only the sub-plans' states outlive the sub-searches.
    workspace.forget_unreturned_states = true;
    for (std::uint32_t i = 0; i < options.max_num_subsearches; ++i)
    {
        poll_interrupt();
        auto brfs_solver = solver.get_brfs_solver();
        auto iw_options = solver.get_options();
        iw_options.start_node = current;
        iw_options.goal_strategy = options.subgoal_strategy;

        handler->on_start_subsearch(i);
        auto r = iw::find_solution(brfs_solver, solver.get_max_arity(), iw_options, workspace, inputs_checked);
        if (!plan_start && r.plan)
        {
            plan_start = r.plan->get_start_node();
            if (visited.empty())
                visited.push_back({ plan_start->get_state(), plan_start->get_g(), 0 });
        }
        if (const auto& iw_handler = iw_options.event_handler)
        {
            const auto width = iw_handler->get_width();
            handler->on_subsearch_statistics(iw_handler->get_statistics(), width);
        }
        handler->on_end_subsearch(i, r.status);
        if (r.status != SearchStatus::SOLVED)
        {
            handler->on_end_search(r.status);
            return r;
        }
        if (!r.plan || !r.goal_node)
        {
            handler->on_end_search(SearchStatus::FAILED);
            result.status = SearchStatus::FAILED;
            return result;
        }
        const auto source = steps.empty() ? *plan_start : steps.back().get_node();
        if (r.plan->get_length() == 0)
        {
            result.status = plan_start && goal.test_dynamic_goal(plan_start->get_state(), source.get_state()) ? SearchStatus::SOLVED : SearchStatus::EXHAUSTED;
            if (plan_start)
            {
                result.plan = joined_plan();
                result.goal_node = source;
            }
            if (result.plan && result.status == SearchStatus::SOLVED)
                handler->on_solved(*result.plan);
            handler->on_end_search(result.status);
            return result;
        }
        double g0 = r.plan->get_start_node().get_g();
        double c = source.get_g();
        for (const auto& step : r.plan->get_labeled_succ_nodes())
        {
            const auto g = step.get_node().get_g();
            c = quantize12(g - g0 + c);
            steps.emplace_back(step.get_label(), Node<Tag>(step.get_node().get_state(), c));
            g0 = g;
        }
        if (plan_start && goal.test_dynamic_goal(plan_start->get_state(), r.goal_node->get_state()))
        {
            result.status = SearchStatus::SOLVED;
            result.plan = joined_plan();
            result.goal_node = steps.back().get_node();
            handler->on_solved(*result.plan);
            handler->on_end_search(SearchStatus::SOLVED);
            return result;
        }
        const auto goal_index = r.goal_node->get_state().get_index();
        for (const auto& entry : visited)
        {
            if (entry.state.get_index() == goal_index)
            {
                result.status = SearchStatus::LOOP;
                result.plan = joined_plan();
                result.goal_node = steps.back().get_node();
                result.loop = std::make_pair(entry.position, static_cast<std::uint64_t>(steps.size()));
                handler->on_end_search(SearchStatus::LOOP);
                return result;
            }
        }
        current = Node<Tag>(r.goal_node->get_state(), 0.0);
        visited.push_back({ r.goal_node->get_state(), 0.0, steps.size() });
    }

    result.status = SearchStatus::EXHAUSTED;
    if (plan_start)
    {
        result.plan = joined_plan();
        result.goal_node = end_node();
    }
    handler->on_end_search(SearchStatus::EXHAUSTED);
    return result;
}

/// Serialized iterated-width search, as above, with its inputs checked first
/// (check_serialized_search_inputs), since the start node is goal-tested, or taken as the
/// plan, before any sub-search runs.
template<typename Tag>
SearchResult<Tag> find_solution(iw::Solver<Tag>& solver, const Options<Tag, iw::Solver<Tag>>& options)
{
    check_serialized_search_inputs(solver, options);
    return find_solution(solver, options, inputs_checked);
}

}

namespace siw {

/// The serialized options of a serialized iterated-width search: progress towards the task's
/// goal (SerializedGoalStrategy) as the subgoal and the task's goal as the goal, unless the
/// options give others. Installs a default iterated-width handler in the solver when it has
/// none, so that the widths of the sub-searches reach the handler.
template<typename Tag>
serialized::Options<Tag, iw::Solver<Tag>> serialized_search_options(iw::Solver<Tag>& solver, const Options<Tag>& options)
{
    serialized::Options<Tag, iw::Solver<Tag>> result;
    result.start_node = options.start_node;
    result.event_handler = options.event_handler ? options.event_handler : std::make_shared<DefaultEventHandler<Tag>>();
    const auto& task = solver.get_brfs_solver().get_task();
    result.subgoal_strategy = options.subgoal_strategy ? options.subgoal_strategy : std::make_shared<SerializedGoalStrategy<Tag>>(task);
    result.goal_strategy = options.goal_strategy ? options.goal_strategy : std::make_shared<ConjunctiveGoalStrategy<Tag>>(task);
    result.max_num_subsearches = options.max_num_subsearches;
    if (!solver.get_options().event_handler)
        solver.get_options().event_handler = std::make_shared<iw::DefaultEventHandler<Tag>>();
    return result;
}

/// Serialized iterated width with the options above.
template<typename Tag>
SearchResult<Tag> find_solution(iw::Solver<Tag>& solver, const Options<Tag>& options)
{
    return serialized::find_solution(solver, serialized_search_options(solver, options));
}

/// The same, for a procedure that has checked its inputs.
template<typename Tag>
SearchResult<Tag> find_solution(iw::Solver<Tag>& solver, const Options<Tag>& options, InputsChecked)
{
    return serialized::find_solution(solver, serialized_search_options(solver, options), inputs_checked);
}

}

}
