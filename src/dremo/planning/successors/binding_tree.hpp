#pragma once

#include "dremo/planning/grounding/relaxed_reachability.hpp"
#include "dremo/planning/matching/match_tree.hpp"
#include "dremo/planning/matching/match_tree_tuner.hpp"
#include "dremo/planning/tasks/task.hpp"
#include "dremo/planning/thread_cpu_clock.hpp"

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <tuple>
#include <vector>

namespace dremo::planning {

class ReachableSizes;

/// The bindings of the schemas whose static literals and equalities admit few, each
/// the item of a match tree whose condition is the binding's fluent and derived
/// literals: a state yields its applicable (schema, binding) pairs as a ground task
/// yields its actions, without a join. Items are numbered by schema, then binding.
///
/// The tree's propositions are the registry's atom numbers (fluent atoms, then derived
/// atoms past them), so that it reads a state's blocks as they are. An atom that the
/// registry had not numbered when the tree was made (no state held it) has a
/// proposition of its own past those; once the registry numbers it, each state sets
/// that proposition from the atom's bit, and when such atoms add up the tree is made
/// again with their numbers.
class BindingTree
{
public:
    static constexpr std::size_t max_schema_bindings = std::size_t(1) << 15;
    static constexpr std::size_t max_items = std::size_t(1) << 16;

    BindingTree();
    ~BindingTree();
    BindingTree(const BindingTree&) = delete;
    BindingTree& operator=(const BindingTree&) = delete;

    /// Makes the tree in steps, until it is made or the thread's CPU time has reached
    /// `deadline` (a step takes at most about what matching one condition against the atoms
    /// reached so far takes; the clock is read on fewer steps as the deadline is further
    /// off, none with `time_point::max()`); true once made.
    ///
    /// The tree takes every schema's bindings that relaxed reachability finds, if they are
    /// at most `max_items`; otherwise the bindings static literals admit of the schemas that
    /// admit at most `max_schema_bindings`, up to `max_items` in all. Literals of the derived
    /// predicates static atoms decide count as static ones. An exception (an interrupt)
    /// leaves the tree to be made again from the start.
    bool build_until(const Task<LiftedTag>& task, ThreadCpuClock::time_point deadline);
    /// What making the tree of a task is expected to cost (binding_tree_estimate.cpp), from
    /// sizes known before making it: the number of schemas and axioms, those without
    /// parameters apart, with the rounds relaxed reachability is expected to take, and per
    /// schema and axiom the bindings it is expected to find (ReachableSizes), times its
    /// fluent and derived literals and its conditional effects, at the costs below.
    /// binding_tree_benchmark sets the estimate against the time taken.
    static std::chrono::nanoseconds expected_cost(const Task<LiftedTag>& task);
    /// The sizes expected_cost weighs: conditions (schemas and axioms) with parameters and
    /// without, the rounds relaxed reachability is expected to take
    /// (ReachableSizes::ground_rounds), the bindings it is expected to find, the tests of
    /// their fluent and derived literals, axiom bindings, and bindings with conditional
    /// effects to match.
    struct CostTerms
    {
        double conditions = 0.0;
        double ground_conditions = 0.0;
        double rounds = 0.0;
        double bindings = 0.0;
        double tests = 0.0;
        double axiom_bindings = 0.0;
        double effect_bindings = 0.0;
    };
    static CostTerms expected_cost_terms(const Task<LiftedTag>& task);
    /// Nanoseconds: for the task; per schema and axiom with parameters (a condition relaxed
    /// reachability matches each round); per one without (matched once, with no join) and
    /// per such condition and round (which grows with the atoms the rounds reach); per
    /// binding, per test of a fluent or derived literal of a binding, per axiom binding and
    /// per binding with conditional effects to match.
    static constexpr double cost_base = 5000.0;
    static constexpr double cost_per_condition = 1500.0;
    static constexpr double cost_per_ground_condition = 150.0;
    static constexpr double cost_per_ground_condition_round = 2.0;
    static constexpr double cost_per_binding = 200.0;
    static constexpr double cost_per_test = 30.0;
    static constexpr double cost_per_axiom_binding = 300.0;
    static constexpr double cost_per_effect_binding = 1000.0;
    /// What the next step is expected to take where it is the last, which makes the match
    /// tree of all items: `last_step_per_test` per test of their conditions (30-120 ns on the
    /// problems binding_tree_benchmark reads, some third of the whole tree). Zero otherwise.
    std::chrono::nanoseconds expected_last_step() const noexcept;
    static constexpr double last_step_per_test = 60.0;
    bool made() const noexcept { return m_phase == Phase::Made; }
    /// Once made: per schema, whether the tree takes it.
    const std::vector<char>& taken() const noexcept { return m_taken; }

    bool empty() const noexcept { return m_schema_of.empty(); }
    std::size_t num_items() const noexcept { return m_schema_of.size(); }
    std::uint32_t schema_of(std::uint32_t item) const noexcept { return m_schema_of[item]; }
    std::span<const std::uint32_t> binding_of(std::uint32_t item) const noexcept
    {
        return { m_bindings.data() + m_binding_offsets[item], m_binding_offsets[item + 1] - m_binding_offsets[item] };
    }
    /// The items of a schema among ascending items, from `cursor` on (past the items of
    /// earlier schemas), which it leaves past the schema's items.
    std::span<const std::uint32_t> items_of(std::uint32_t schema, std::span<const std::uint32_t> items, std::size_t& cursor) const noexcept
    {
        while (cursor < items.size() && items[cursor] < m_first_item[schema])
            ++cursor;
        const auto first = cursor;
        while (cursor < items.size() && items[cursor] < m_first_item[schema + 1])
            ++cursor;
        return items.subspan(first, cursor - first);
    }

    /// How many match trees have been made: the first, and each one made again for late atoms.
    std::uint64_t match_trees_made() const noexcept { return m_match_trees_made; }
    /// What filling late atoms is counted to have cost, for a fill that one state in
    /// `late_fills_per_timing` times as `measured` between two reads of the clock: the
    /// interval less what the reads count of themselves (ThreadCpuClock::read_cost), for each
    /// of the states it stands for.
    static ThreadCpuClock::duration late_fill_cost(ThreadCpuClock::duration measured) noexcept;
    /// One state in this many times filling the late atoms' words.
    static constexpr std::uint64_t late_fills_per_timing = 64;
    /// The clock that times filling late atoms: the thread's CPU clock, or one a test sets.
    using ClockRead = ThreadCpuClock::time_point (*)() noexcept;
    void time_late_atoms_with(ClockRead clock) noexcept { m_late_clock = clock; }

    /// Replaces `items` by the items whose conditions hold in a state, ascending.
    void select(const AtomRegistry& registry, std::span<const std::uint64_t> fluent_blocks, std::span<const std::uint64_t> derived_blocks, std::vector<std::uint32_t>& items);

    /// The ground action of an item, made at its first use and then remembered.
    const ActionData& action_of(Task<LiftedTag>& task, std::uint32_t item)
    {
        auto& action = m_actions[item];
        if (!action)
            action = &task.get_or_create_action(m_schema_of[item], binding_of(item));
        return *action;
    }

private:
    static constexpr std::uint32_t none = 0xFFFFFFFF;

    enum class Phase
    {
        Reachability,  ///< relaxed reachability, one condition a step
        Items,         ///< the items of one schema a step
        Tree,
        Made
    };
    struct Reachability;

    /// One step of relaxed reachability; true when it is done.
    bool reachability_step(const Task<LiftedTag>& task);
    /// Takes the bindings of schema `m_next` as items, if the tree takes the schema.
    void items_step(const Task<LiftedTag>& task);
    /// Ranks the propositions and makes the tree.
    void tree_step(const Task<LiftedTag>& task);
    void restart();
    /// Numbers the propositions from the registry as it is now, and makes the tree.
    void make_tree(const AtomRegistry& registry);
    /// Notes the atoms the registry numbered since the last call.
    void sync(const AtomRegistry& registry);
    /// Makes the tree again if the tuner finds a cheaper test order, which later trees keep.
    void retune();
    /// The items' conditions as (proposition, value) tests, under the current numbering.
    std::vector<std::pair<std::uint32_t, bool>> proposition_tests() const;

    std::vector<std::uint32_t> m_schema_of;  ///< per item
    std::vector<std::uint32_t> m_first_item;  ///< per schema, and one past the last
    std::vector<std::uint32_t> m_binding_offsets;
    std::vector<std::uint32_t> m_bindings;

    /// The key of an atom conditions name, made at its first mention.
    std::uint32_t key_of(PredicateKind kind, std::uint32_t predicate, std::span<const std::uint32_t> objects);

    /// Per item, its condition as (atom key, value) pairs, from m_condition_offsets[item].
    std::vector<std::uint32_t> m_condition_offsets;
    std::vector<std::pair<std::uint32_t, bool>> m_conditions;
    /// The atoms conditions name, numbered per kind in a registry of their own; per key,
    /// its kind, predicate, own number and the task registry's number (or none).
    AtomRegistry m_key_atoms;
    std::array<std::vector<std::uint32_t>, num_predicate_kinds> m_key_of_local;
    std::vector<PredicateKind> m_key_kind;
    std::vector<std::uint32_t> m_key_predicate;
    std::vector<std::uint32_t> m_key_local;
    std::vector<std::uint32_t> m_key_atom;
    std::vector<std::uint32_t> m_objects;  ///< scratch
    /// Per key, its place in the test order: the share of its predicate's atoms the initial
    /// state holds, until the tuner finds a cheaper order.
    std::vector<double> m_key_rank;
    std::array<std::size_t, num_predicate_kinds> m_num_synced {};

    MatchTree m_tree;
    MatchTreeTuner m_tuner;
    std::vector<std::uint32_t> m_proposition_of;  ///< per key, in the tree
    Phase m_phase = Phase::Reachability;
    std::unique_ptr<Reachability> m_reachability;
    /// What the static literals of each schema admit, made when relaxed reachability finds
    /// too many bindings and the items phase enumerates what static literals admit instead.
    std::unique_ptr<ReachableSizes> m_sizes;
    bool m_all_reachable = false;
    std::size_t m_next = 0;  ///< the next schema of the items phase
    std::vector<char> m_taken;
    std::vector<const ActionData*> m_actions;  ///< per item, its action once made
    std::size_t m_derived_base = 0;  ///< proposition of derived atom 0
    std::size_t m_late_base = 0;     ///< proposition of the first atom numbered after the tree was made
    std::vector<std::uint32_t> m_late_of_key;  ///< per key without a number when the tree was made: its place past m_late_base
    std::size_t m_num_late = 0;
    /// The late atoms numbered since the tree was made: (place, kind, number).
    std::vector<std::tuple<std::uint32_t, PredicateKind, std::uint32_t>> m_late_numbered;
    std::vector<std::uint64_t> m_late_words;
    std::uint64_t m_late_fills = 0;
    ThreadCpuClock::duration m_late_cost {};  ///< what setting late atoms has cost since the tree was made
    ThreadCpuClock::duration m_make_cost {};  ///< what making the match tree last took
    std::uint64_t m_match_trees_made = 0;
    ClockRead m_late_clock = &ThreadCpuClock::now;
};

}
