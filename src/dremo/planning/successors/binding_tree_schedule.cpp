/*
 * Decides when the shared binding tree takes its building steps and how much thread CPU time they
 * may use. The constructor settles this from the environment, or lets a cheap tree start at once.
 * replaces_preparing latches once the tree is found cheaper than the joins still to prepare.
 * after_expansion turns each expansion's steady-clock time into CPU time spent on joins and time
 * spent besides, then calls build with the allowance. build runs the tree up to a CPU deadline and
 * adds what the steps took to m_building, and note_made lists the schemas the finished tree leaves
 * to the generators.
 */
#include "dremo/planning/successors/binding_tree_schedule.hpp"

#include "dremo/planning/successors/schema_joins.hpp"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <numeric>
#include <string_view>

namespace dremo::planning {

SharedBindingTree::SharedBindingTree(const Task<LiftedTag>& task, std::shared_ptr<const PreparedJoins> prepared) :
    m_prepared(std::move(prepared)), m_expected(BindingTree::expected_cost(task))
{
    const auto num_schemas = task.get_model().schemas.size();
    m_all_schemas.resize(num_schemas);
    // Schemas are numbered 0 to n-1; joined_schemas returns this full list until the tree is made.
    std::iota(m_all_schemas.begin(), m_all_schemas.end(), 0U);
    const char* when = std::getenv("DREMO_BINDING_TREE");
    if (when && std::string_view(when) == "never")
        m_never = true;
    else if (when && std::string_view(when) == "eager")
        build(task, Nanoseconds::max());
    else if (made_at_once(m_expected, num_schemas))
    {
        m_at_once = true;
        // The at-once budget is estimate_low_by times at_once_total, that is 2 × 250 µs = 500 µs.
        build(task, at_once_total * estimate_low_by);
    }
}

bool SharedBindingTree::made_at_once(Nanoseconds expected, std::size_t num_schemas) noexcept
{
    // Both bounds must hold. With 10 schemas the per-schema bound is 25 µs and is the tighter one.
    // With 200 schemas it is 500 µs, so the 250 µs total bound decides.
    return expected <= at_once_total && expected <= at_once_per_schema * double(num_schemas);
}

SharedBindingTree::Nanoseconds SharedBindingTree::allowance(Nanoseconds preparing, Nanoseconds paid, Nanoseconds rest, Nanoseconds expected,
                                                            std::uint64_t expansions, bool started_early) noexcept
{
    const auto joins = preparing + paid;
    if (started_early || joins >= expected + rest + held_joins)
        return joins;
    if (expansions < held_expansions)
        return Nanoseconds::zero();
    if (paid >= expected * estimate_low_by)
        return paid;
    // Example: with paid at 3 ms, the allowance is (3 − 2) × 0.5 = 0.5 ms. With paid at or below 2
    // ms, the allowance is zero.
    return paid > unshared_joins ? (paid - unshared_joins) * building_share : Nanoseconds::zero();
}

bool SharedBindingTree::tree_cheaper_than_preparing(Nanoseconds expected, Nanoseconds preparing, std::size_t prepared, std::size_t left) noexcept
{
    // Example: 4 joins prepared in 1 ms with 20 left project 5 ms. A 2 ms estimate doubled is 4
    // ms, so the result is true. With nothing prepared the result is false, which also avoids
    // dividing by zero.
    return prepared > 0 && preparing / double(prepared) * double(left) >= expected * estimate_low_by;
}

bool SharedBindingTree::replaces_preparing(Nanoseconds preparing, std::size_t prepared, std::size_t left) noexcept
{
    // Once true, the flag stays true. In "never" mode it is never set.
    if (!m_never && !m_replaces_preparing)
        m_replaces_preparing = tree_cheaper_than_preparing(m_expected, preparing, prepared, left);
    return m_replaces_preparing;
}

void SharedBindingTree::after_expansion(const Task<LiftedTag>& task, Nanoseconds whole, const std::optional<Sample>& sample)
{
    assert(task.get_use_mutex().held_by_this_thread());
    if (sample)
    {
        m_sampled += whole;
        // The joins are what the expansion took besides making successors. The min keeps the
        // difference from going negative.
        m_sampled_joins += whole - std::min(sample->making_successors, whole);
        m_sampled_cpu += std::max(sample->cpu, Nanoseconds::zero());
    }
    // Until one expansion is sampled there are no ratios to divide by.
    if (m_sampled <= Nanoseconds::zero())
        return;
    const auto cpu_per_steady = std::min(1.0, m_sampled_cpu / m_sampled);
    const auto joins_share = m_sampled_joins / m_sampled;
    // Example: whole 10 µs, joins_share 0.6 and CPU ratio 0.9 add 5.4 µs to paid and 3.6 µs to
    // rest.
    m_paid += whole * joins_share * cpu_per_steady;
    m_rest += whole * (1.0 - joins_share) * cpu_per_steady;
    if (!m_never)
        build(task, allowance(m_prepared->preparing(), m_paid, m_rest, m_expected, m_expansions, started_early()));
}

void SharedBindingTree::note_made()
{
    m_joined_schemas.clear();
    for (std::uint32_t i = 0; i < m_tree.taken().size(); ++i)
        if (!m_tree.taken()[i])
            m_joined_schemas.push_back(i);
}

void SharedBindingTree::build(const Task<LiftedTag>& task, Nanoseconds allowed)
{
    assert(task.get_use_mutex().held_by_this_thread());
    // build does nothing once the tree is made, or when the allowance cannot cover what was
    // already spent plus the expected last step.
    if (m_tree.made() || allowed <= m_building + m_tree.expected_last_step())
        return;
    const auto start = ThreadCpuClock::now();
    // Past an hour is as good as no deadline, and keeps the time point in range.
    const auto left = std::min<Nanoseconds>(allowed - m_building, std::chrono::hours(1));
    // An unlimited allowance, as used by "eager", builds with no deadline at all.
    const auto deadline = allowed == Nanoseconds::max() ? ThreadCpuClock::time_point::max()
                                                        : start + std::chrono::duration_cast<ThreadCpuClock::duration>(left);
    bool made = false;
    try
    {
        made = m_tree.build_until(task, deadline);
    }
    catch (...)
    {
        // The tree starts over (build_until), and so does what it has taken.
        m_building = {};
        throw;
    }
    // Steps from every call add up, so later allowances are measured against the total.
    m_building += ThreadCpuClock::now() - start;
    if (made)
        note_made();
}

}
