#pragma once

#include "dremo/planning/successors/binding_tree.hpp"
#include "dremo/planning/tasks/task.hpp"
#include "dremo/planning/thread_cpu_clock.hpp"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace dremo::planning {

class PreparedJoins;

/// The binding tree of a task, shared by its lifted successor generators
/// (Task<LiftedTag>::shared_binding_tree makes it with the first of them), and when its
/// steps are made. Until the tree is made, generators join every schema.
///
/// Every time below is the thread's CPU time. What the joins cost (`paid`) is what joining
/// has taken in the expansions without the tree: each expansion's steady-clock time, times
/// the share of joins in the sampled expansions (one in `expansions_per_sample`, whose
/// successors are timed apart), times the thread's CPU time per steady-clock time in them;
/// what those expansions took besides (`rest`) is counted likewise. What preparing the
/// task's joins took (PreparedJoins::preparing) counts with `paid`. What the tree's steps may take in all
/// (`allowance`):
/// - once the tree has taken steps with the first generator or in place of preparing (it
///   started early), as much as the joins have cost, preparing and joining: it goes on as
///   the joins are paid;
/// - once the joins have cost the tree's estimate (BindingTree::expected_cost) plus `rest`
///   plus `held_joins`, as much as the joins have cost. Where the search's first tree costs
///   no less than its estimate, that is no later than the latest point at which making the
///   tree keeps a search within twice what it costs with the tree made at once, plus
///   `held_joins`; before it, a search without the tree costs less than that;
/// - otherwise, during the task's first `held_expansions` expansions, nothing;
/// - after them, once `paid` reaches `estimate_low_by` times the estimate, as much as
///   `paid`;
/// - before that, `building_share` of what `paid` has grown past `unshared_joins`.
/// Besides, with the first generator, a tree expected to cost at most `at_once_total` in
/// all and `at_once_per_schema` per schema takes steps for up to `estimate_low_by` times
/// `at_once_total`; and the first expansion, which prepares the joins in batches, lets the
/// tree's steps take as long as preparing has taken once the joins left are expected (at
/// the mean of the latest batch) to cost `estimate_low_by` times the estimate, and prepares
/// no more once it is made. Time that steps take counts against the allowance,
/// whichever rule gave it.
///
/// Used by one generator at a time, under the task's family lock.
class SharedBindingTree
{
public:
    using Nanoseconds = std::chrono::duration<double, std::nano>;

    /// One expansion in this many (the first among them) is sampled.
    static constexpr std::uint64_t expansions_per_sample = 8;
    /// What a sampled expansion took in the thread's CPU time, and what making its successors
    /// took on the steady clock.
    struct Sample
    {
        Nanoseconds cpu;
        Nanoseconds making_successors;
    };
    static constexpr Nanoseconds at_once_total = std::chrono::microseconds(250);
    static constexpr Nanoseconds at_once_per_schema = std::chrono::nanoseconds(2500);
    static constexpr std::uint64_t held_expansions = 256;
    static constexpr Nanoseconds held_joins = std::chrono::microseconds(250);
    static constexpr Nanoseconds unshared_joins = std::chrono::milliseconds(2);
    static constexpr double building_share = 0.5;
    static constexpr double estimate_low_by = 2.0;

    /// The environment variable DREMO_BINDING_TREE, read when the first generator of a task
    /// is made, sets the tree's time for tests and measurements: "eager" makes it with that
    /// generator, "never" never makes it. `prepared` are the task's joins, whose preparing
    /// counts with what the joins cost.
    SharedBindingTree(const Task<LiftedTag>& task, std::shared_ptr<const PreparedJoins> prepared);

    /// What the tree's steps may take in all once preparing the joins has taken `preparing`,
    /// joining them in `expansions` expansions has cost `paid` and those expansions have
    /// taken `rest` besides, for a tree expected to cost `expected` that started early or not
    /// (`started_early`).
    static Nanoseconds allowance(Nanoseconds preparing, Nanoseconds paid, Nanoseconds rest, Nanoseconds expected, std::uint64_t expansions,
                                 bool started_early) noexcept;
    /// Whether a tree expected to cost `expected`, for a task of `num_schemas` schemas, takes
    /// steps with the first generator.
    static bool made_at_once(Nanoseconds expected, std::size_t num_schemas) noexcept;
    /// Whether the `left` joins still to prepare, at the mean of the `prepared` ones that took
    /// `preparing`, are expected to take at least `estimate_low_by` times the estimate
    /// `expected` of the tree; false before any join is prepared.
    static bool tree_cheaper_than_preparing(Nanoseconds expected, Nanoseconds preparing, std::size_t prepared, std::size_t left) noexcept;

    /// The tree, once made; nullptr before.
    BindingTree* tree() noexcept { return m_tree.made() ? &m_tree : nullptr; }
    /// The schemas generators join, ascending: every schema until the tree is made.
    std::span<const std::uint32_t> joined_schemas() const noexcept { return m_tree.made() ? m_joined_schemas : m_all_schemas; }
    /// What the tree's steps have taken so far.
    Nanoseconds building() const noexcept { return m_building; }
    /// Whether the tree has taken steps with the first generator or in place of preparing.
    bool started_early() const noexcept { return (m_at_once || m_replaces_preparing) && m_building > Nanoseconds::zero(); }
    /// What the joins of the expansions without the tree have cost so far.
    Nanoseconds paid() const noexcept { return m_paid; }
    /// What the expansions without the tree have taken besides their joins so far.
    Nanoseconds rest() const noexcept { return m_rest; }

    /// Whether the tree's steps take the place of preparing joins, before preparing one more
    /// when the latest batch of `prepared` joins took `preparing` and `left` are still to
    /// prepare: from the first time the tree is cheaper than preparing those left
    /// (tree_cheaper_than_preparing) on. Its steps may then take as long as preparing has
    /// taken in all (build), and once it is made the joins left need not be prepared.
    bool replaces_preparing(Nanoseconds preparing, std::size_t prepared, std::size_t left) noexcept;
    /// Counts an expansion about to run without the tree; true if it is to be sampled.
    bool count_expansion() noexcept { return m_expansions++ % expansions_per_sample == 0; }
    /// After an expansion without the tree that took `whole` on the steady clock, with its
    /// sample if it is sampled: the tree's steps take what the allowance gives.
    void after_expansion(const Task<LiftedTag>& task, Nanoseconds whole, const std::optional<Sample>& sample);
    /// Makes the tree in steps while what its steps have taken stays under `allowed`, with at
    /// least one step where the time left covers the next one if it is the last
    /// (BindingTree::expected_last_step).
    void build(const Task<LiftedTag>& task, Nanoseconds allowed);

private:
    /// The schemas the tree does not take, once it is made.
    void note_made();

    std::shared_ptr<const PreparedJoins> m_prepared;
    BindingTree m_tree;
    std::vector<std::uint32_t> m_all_schemas;
    std::vector<std::uint32_t> m_joined_schemas;  ///< those the tree does not take, once made
    Nanoseconds m_expected {};
    bool m_never = false;
    bool m_at_once = false;  ///< the tree took steps with the first generator
    bool m_replaces_preparing = false;  ///< the tree was found cheaper than preparing
    std::uint64_t m_expansions = 0;  ///< without the tree
    Nanoseconds m_sampled {};        ///< the sampled expansions, on the steady clock
    Nanoseconds m_sampled_joins {};  ///< what their joins took, on the steady clock
    Nanoseconds m_sampled_cpu {};    ///< what they took in the thread's CPU time
    Nanoseconds m_paid {};           ///< what the joins took, in the thread's CPU time
    Nanoseconds m_rest {};           ///< what the expansions took besides
    Nanoseconds m_building {};       ///< the tree's steps so far
};

}
