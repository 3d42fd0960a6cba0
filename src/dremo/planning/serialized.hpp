/*
 * Declares the event interfaces, recording handlers and option records of serialized searches.
 * There are two layers: a generic one parameterised by the sub-solver, and one for iterated-width
 * sub-solvers that also adds up the widths reached by the sub-searches. Each handler family pairs
 * a virtual interface with a CRTP base whose overrides forward to the Derived class's methods of
 * the same name ending in _impl. The base supplies empty defaults, so a handler defines only the
 * callbacks it cares about. Options bundle the start node, the handler, the subgoal and goal
 * strategies, and a cap on the number of sub-searches.
 */
#pragma once

// Records and handler interfaces of serialized searches, which chain
// iterated-width sub-searches from subgoal to subgoal. The searches themselves
// are written by their users on top of iw::find_solution.

#include "dremo/planning/search.hpp"

#include <cstdint>
#include <memory>
#include <optional>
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

// Each override calls the Derived method of the same name with _impl appended, through
// static_cast. Derived must therefore pass itself as the first template argument. A Derived method
// with that name hides the empty default here, because lookup starts in Derived.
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
    // Clearing here lets one handler serve several searches in turn; without it, the records of
    // earlier searches would pile up.
    void on_start_search_impl()
    {
        m_statistics.clear();
        m_widths.clear();
    }
    // Both vectors grow together, so entry i of each belongs to the i-th reported sub-search, and
    // a sub-search with no solved width records nullopt.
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
    // Defaults to the largest std::uint32_t value.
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

    // Yields 0.0 when no width was recorded, so there is no division by zero; for widths 2 and 3,
    // sum 5 and count 2 give 2.5.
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
    // The record is reset before forwarding, so the Derived implementation already sees empty
    // statistics for the new search.
    void on_start_search() override
    {
        m_statistics = {};
        self().on_start_search_impl();
    }
    void on_start_subsearch(std::uint32_t subsearch) override { self().on_start_subsearch_impl(subsearch); }
    void on_subsearch_statistics(const SearchStatistics& statistics, std::optional<std::uint32_t> width) override
    {
        // Only sub-searches that report a width count; for widths 1, none and 3, max_width is 3,
        // sum_width is 4 and num_widths is 2, so the average is 2.0.
        if (width)
        {
            // The first recorded width seeds the maximum.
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

// Adds nothing to the base; its collected widths are read through get_statistics.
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

}
