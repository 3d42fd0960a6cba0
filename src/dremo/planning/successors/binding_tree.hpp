#pragma once

#include "dremo/planning/grounding/relaxed_reachability.hpp"
#include "dremo/planning/matching/match_tree.hpp"
#include "dremo/planning/matching/match_tree_tuner.hpp"
#include "dremo/planning/tasks/task.hpp"

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <tuple>
#include <vector>

namespace dremo::planning {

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

    using Clock = std::chrono::steady_clock;

    BindingTree();
    ~BindingTree();
    BindingTree(const BindingTree&) = delete;
    BindingTree& operator=(const BindingTree&) = delete;

    /// Makes the tree in steps, until it is made or `deadline` has passed (a step takes
    /// at most about what matching one condition against the atoms reached so far takes);
    /// true once made. The tree takes every schema's bindings that relaxed reachability
    /// finds, if they are at most `max_items`; otherwise the bindings static literals admit
    /// of the schemas that admit at most `max_schema_bindings`, up to `max_items` in all.
    /// Literals of the derived predicates static atoms decide count as static ones. An
    /// exception (an interrupt) leaves the tree to be made again from the start.
    bool build_until(const Task<LiftedTag>& task, Clock::time_point deadline);
    /// What making the tree of a task is expected to cost, from sizes known before making
    /// it: the number of schemas and axioms, and per schema and axiom the bindings its
    /// static literals admit (an upper bound on those relaxed reachability finds), times its
    /// fluent and derived literals and its conditional effects. Calibrated on the problems of data/ and on public
    /// planning problems (binding_tree_benchmark): half the estimates lie within 1.74 times
    /// the time taken, 90% within 8.5 times; it errs high far more often than low (2 of 129
    /// below half), and up to a thousand times high where static literals admit many
    /// bindings that relaxed reachability never reaches (such a tree waits longer).
    static Clock::duration expected_cost(const Task<LiftedTag>& task);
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
    std::size_t m_numbered_when_made = 0;
    std::vector<std::uint64_t> m_late_words;
};

/// What the lifted successor generators of one task share (Task<LiftedTag> makes it with
/// its first generator): the binding tree, and what decides when to make it. Until the tree
/// is made, generators join every schema, preparing each schema's join on its first use.
/// BindingTree::expected_cost, known before the tree is made, decides when:
/// - A tree expected to cost little, in all and per schema, is made with the first
///   generator: joining a task of many schemas that each admit few bindings costs more in
///   the first states (preparing every join) than such a tree, and a tree made after them
///   no longer saves that.
/// - Otherwise joins pay for the tree, as renting pays for buying: the tree is made once
///   the expansions that joined have cost some times what it is expected to cost. A search
///   that stops before costs what its joins cost; a tree that saves little per state (and
///   is made after the joins were prepared) costs a short search a small share more; a
///   task of a tree of tens of milliseconds is searched for thousands of states first.
/// Used by one generator at a time, as the task is.
class SharedBindingTree
{
public:
    /// The tree, once made; nullptr before.
    BindingTree* tree() noexcept { return m_tree.made() ? &m_tree : nullptr; }
    /// The schemas generators join, ascending: every schema until the tree is made.
    std::span<const std::uint32_t> joined_schemas() const noexcept { return m_tree.made() ? m_joined_schemas : m_all_schemas; }

    /// Counts the time a generator took to expand a state while the tree was not made
    /// (joins, ground actions and successor states alike), and spends what that has paid
    /// on the next steps of making the tree.
    void after_joins(const Task<LiftedTag>& task, BindingTree::Clock::duration joined);

    /// With the environment variable DREMO_BINDING_TREE=eager (read when the first
    /// generator of a task is made), the tree is made with that generator, whatever it is
    /// expected to cost: tests and measurements of the tree itself use it.
    explicit SharedBindingTree(const Task<LiftedTag>& task);

private:
    /// Made with the first generator when expected to cost at most this in all, and at most
    /// `at_once_per_schema` per schema (about what preparing a schema's join and joining it
    /// on the first few states costs).
    static constexpr auto at_once_total = std::chrono::microseconds(250);
    static constexpr auto at_once_per_schema = std::chrono::nanoseconds(2500);
    /// Otherwise joins pay this many times the expected cost before the tree is made, or,
    /// when that comes first, `joins_ahead` plus `joins_per_expected_cost_ahead` times it.
    /// Short searches of tasks of cheap trees lose at most an eighth or so to a tree made
    /// late (the estimate is rough, and such a tree may save little per state); a costly
    /// tree waits about twice its cost, so a search of some thousands of states has it.
    static constexpr double joins_per_expected_cost = 8.0;
    static constexpr auto joins_ahead = std::chrono::milliseconds(2);
    static constexpr double joins_per_expected_cost_ahead = 2.0;
    /// Once paid for, the tree's steps may take up to this many times its expected cost
    /// (the estimate is off by up to about that for most tasks), and past that a share of
    /// the join time since it was paid for.
    static constexpr double expected_slack = 2.0;
    static constexpr double building_share = 0.5;

    /// Makes the tree in steps until `allowed` time has gone to making it in all.
    void build(const Task<LiftedTag>& task, BindingTree::Clock::duration allowed);
    /// The schemas the tree does not take, once it is made.
    void note_made();

    BindingTree m_tree;
    std::vector<std::uint32_t> m_all_schemas;
    std::vector<std::uint32_t> m_joined_schemas;  ///< those the tree does not take, once made
    BindingTree::Clock::duration m_expected {};
    BindingTree::Clock::duration m_joined {};
    BindingTree::Clock::duration m_building {};
};

}
